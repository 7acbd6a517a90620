/*
 * Takes an analysis run from its presets through the report head to the single output entries,
 * choosing the computing routine by the global Analyseart at each stage. AnalyseStarten comes
 * first: it discards earlier results, sets the presets and yields the function marks and the
 * renewal question code that later steps expect in the run context. AnalyseVorbereiten then writes
 * the head, and AnalyseSchritt handles one entry per call. Letter, table and comparison list
 * travel between them in that context.
 */
#include "analysestart.h"

#include "analyseobjekte.h"
#include "bestesuche.h"
#include "erneuerungsausgabe.h"
#include "ersatzteilplanung.h"
#include "ergebnistexte.h"
#include "grafikseiten.h"
#include "grafikzustand.h"
#include "hauptauswertung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stichprobendoku.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"
#include "vergleich.h"
#include "versuchsplan.h"
#include "zahlentext.h"

namespace {

// The automatic chart limits start at the sample minimum while a run works; the user's own
// choice is back when the routine returns, so it is never saved with the run's value.
class LaufGrafikGrenze {
public:
    // Saving here and restoring in the destructor covers the early returns too, for example a
    // test-plan dialog that is not confirmed.
    LaufGrafikGrenze() : alt_(ArtAutoGrafikGrenze) { ArtAutoGrafikGrenze = 1; }
    ~LaufGrafikGrenze() { ArtAutoGrafikGrenze = alt_; }
    // A copy would write the saved value back a second time, at the end of its own lifetime.
    LaufGrafikGrenze(const LaufGrafikGrenze&) = delete;
    LaufGrafikGrenze& operator=(const LaufGrafikGrenze&) = delete;

private:
    Integer alt_;
};

// The main evaluation for letter `ergart` without report head; the context's letter is the
// caller's again afterwards.
bool hauptauswertung(TReportSeiten& bericht, TAnalyseLaufKontext& kontext, char16_t ergart,
                     const TQuantile* werte = nullptr,
                     const std::vector<Integer>& funktionsArten = {}, bool mitKopf = false) {
    const char16_t gemerkt = kontext.Ergart;
    // Hauptauswertung has no parameter for the letter, so it is lent to the context for the
    // duration of the call.
    kontext.Ergart = ergart;
    const bool ok =
        Hauptauswertung(1, QString(), Analyseart, funktionsArten, mitKopf, bericht, kontext, werte);
    kontext.Ergart = gemerkt;
    return ok;
}

// The run context made of fields held apart, written back when it goes.
class KontextAusFeldern {
public:
    // Works on copies: the caller's variables keep their old values until this object is
    // destroyed, and they must outlive it because references to them are kept.
    KontextAusFeldern(TIntAnzFeld& fuMark, std::array<VEPARA, ReihenHoechstzahl>& veListe,
                      Integer& ofrs, KopfRec& kopf, DatMat& matrix, char16_t& ergart)
        : fuMark_(fuMark), veListe_(veListe), ofrs_(ofrs), kopf_(kopf), matrix_(matrix),
          ergart_(ergart) {
        k.MyFuMark = fuMark;
        k.VELISTE = veListe;
        k.OFRS = ofrs;
        k.BKopf = kopf;
        k.BMatrix = matrix;
        k.Ergart = ergart;
    }
    ~KontextAusFeldern() {
        fuMark_ = k.MyFuMark;
        veListe_ = k.VELISTE;
        ofrs_ = k.OFRS;
        kopf_ = k.BKopf;
        matrix_ = k.BMatrix;
        ergart_ = k.Ergart;
    }
    KontextAusFeldern(const KontextAusFeldern&) = delete;
    KontextAusFeldern& operator=(const KontextAusFeldern&) = delete;
    TAnalyseLaufKontext k;

private:
    TIntAnzFeld& fuMark_;
    std::array<VEPARA, ReihenHoechstzahl>& veListe_;
    Integer& ofrs_;
    KopfRec& kopf_;
    DatMat& matrix_;
    char16_t& ergart_;
};

} // namespace

void AnalyseVorbereiten(TIntAnzFeld& FuMark, std::array<VEPARA, ReihenHoechstzahl>& VeListe,
                        bool KonfBeiVergleich, TReportSeiten& Bericht, Integer& OFRS,
                        KopfRec& Kopf, DatMat& Matrix, char16_t& Ergart, TProjektPanel& ProFrame) {
    KontextAusFeldern felder(FuMark, VeListe, OFRS, Kopf, Matrix, Ergart);
    AnalyseVorbereiten(felder.k, KonfBeiVergleich, Bericht, ProFrame);
}

bool AnalyseSchritt(Integer Eintrag, TIntAnzFeld& FuMark,
                    std::array<VEPARA, ReihenHoechstzahl>& VeListe, bool KonfBeiVergleich,
                    TReportSeiten& Bericht, Integer& OFRS, KopfRec& Kopf, DatMat& Matrix,
                    char16_t& Ergart, TProjektPanel& ProFrame) {
    // The return value is formed before the destructor of felder runs, so the fields are written
    // back after the step, also when it reports false.
    KontextAusFeldern felder(FuMark, VeListe, OFRS, Kopf, Matrix, Ergart);
    return AnalyseSchritt(Eintrag, felder.k, KonfBeiVergleich, Bericht, ProFrame);
}

Integer ErneuerungsFrageFuerProzessart(Integer prozessart) {
    // The index is the process kind, so kind 3 gives question 6. A kind outside 0 to 5 gives 0, on
    // which AnalyseStarten refuses the run.
    static constexpr Integer fragen[] = {5, 7, 10, 6, 20, 21};
    return prozessart >= 0 && prozessart <= 5 ? fragen[prozessart] : 0;
}

Integer AnalyseStichprobenBedarf() {
    switch (Analyseart) {
    case 0:
    case 1:
    case 2:
    case 4: return 0;
    case 7: return SVO_StichAnzahl <= 1 ? 2 : 1;
    case 8: return 1;
    // Kinds 3, 5 and 6 end here, as does any unknown value.
    default: return -1;
    }
}

bool AnalyseStarten(Integer& Schritte, Integer Wert, Integer& OFRS, Integer Versuchsplan,
                    TIntAnzFeld& FuMark, TProjektPanel& ProFrame) {
    LaufGrafikGrenze grenze;
    // Nothing an earlier run computed may reach this run's report: what this run does not
    // compute shows as not computed.
    SchaetzErgebnisseVerwerfen();
    MaximalwertVerwendet = false;
    // Stays set on each return from here, including the refused starts that return false.
    AnalyseLaeuft = true;
    GrafikZusatztext = ProFrame.GrafikZusatztextEingabe();
    GrafikZusatztextAn = ProFrame.GrafikZusatztextGewaehlt();
    SollAusfallrateAn = ProFrame.SollAusfallrateGewaehlt();
    // A target rate that is no number switches the target line off without a message.
    const Extended soll = TextInZahl(ProFrame.SollAusfallrateEingabe());
    if (WertUndefiniert(soll))
        SollAusfallrateAn = false;
    else
        SollAusfallrate = soll;
    if (StichprobeVorhanden()) ProFrame.AnalyseGestartet = true;

    Schritte = 1;
    if (Analyseart == 4) Schritte = ProFrame.FumarkAbfrage(FuMark);
    if (Analyseart == 7) Schritte = Wert;
    // Kind 4 with three ticked distributions gives 3 + 15 + 4 = 22 steps, kind 1 gives 1 + 15 + 4
    // = 20.
    Schritte += AusgabeEintraege + 4;
    // Kinds 0, 1, 2 and 4 work on the current sample and are therefore not in this list; kind 6 is
    // not emptied here either.
    if (Analyseart == 3 || Analyseart == 5 || Analyseart == 7 || Analyseart == 8)
        LeereDatenMatrix();

    TAnalyseVorgabe& a = *AnalyseVorgabe;
    // Neutral values come before the switch, so that a case sets just what differs and nothing
    // remains from the previous run's kind. Kinds 1 and 8 go on with these values unchanged.
    BesteVerteilungModus = false;
    P3ErstSetzen();
    EmpKonfNachModus();
    a.fVpSch = 0;
    switch (Analyseart) {
    case 0:
        a.fIVert = 0;
        BesteVerteilungModus = true;
        EmpKonfSetzen(true, true);
        break;
    case 2:
    case 3:
        ParameterVorgabeEinstellen();
        ModellAuswahl.KonfSchVorgabe = false;
        ModellAuswahl.VertKlasVorgabe = 1;
        ModellAuswahl.IVertVorgabe = a.fIVert;
        break;
    case 4:
        ModellAuswahl.KonfSchVorgabe = false;
        ModellAuswahl.VertKlasVorgabe = 0;
        ModellAuswahl.IVertVorgabe = 0;
        // Without a ticked distribution the run stops before fFuMark is overwritten, so ParaRech
        // keeps its former marks.
        if (ProFrame.FumarkAbfrage(FuMark) < 1) return false;
        ParaRech->fFuMark = FuMark;
        break;
    case 5:
        Versuchsplanart = Versuchsplan;
        a.fVpSch = Versuchsplan;
        // Repeated because fVpSch was still 0 at the call before the switch and now holds the
        // chosen plan.
        EmpKonfNachModus();
        ModellAuswahl.VertKlasVorgabe = 0;
        ModellAuswahl.IVertVorgabe = 1;
        a.fIVert = 1;
        RechenStatus = 0;
        if (!VersuchsplanDialog(a, a.fVpSch)) {
            // Takes the plan out of the presets again when the dialog is not confirmed.
            a.fVpSch = 0;
            return false;
        }
        break;
    case 6: {
        ProFrame.ZeichenGrenzenMerken(false);
        OFRS = ErneuerungsFrageFuerProzessart(ProzessArt);
        if (OFRS == 0) return false;
        ZeichenGrenzenUebernehmen();
        // The set-up dialog keeps the presets' durations; the drawing limits it leaves are the
        // renewal output limits.
        if (ErsatzteilPlanung(false, false, false, 1, 0, OFRS, a.fRepDauer, a.fMiNuZeit) != 1)
            return false;
        break;
    }
    case 7: EmpKonfNachModus(); break;
    default: break;
    }
    return true;
}

void AnalyseVorbereiten(TAnalyseLaufKontext& kontext, bool KonfBeiVergleich,
                        TReportSeiten& Bericht, TProjektPanel&) {
    LaufGrafikGrenze grenze;
    switch (Analyseart) {
    case 4:
        Vergleich(false, KonfBeiVergleich, kontext.MyFuMark, true, Bericht, kontext,
                  kontext.Ergart);
        break;
    // The letter & matches no output branch of ErneuerungsAusgabe, so this call writes the heading
    // and the renewal settings but no table or chart.
    case 6: ErneuerungsAusgabe(kontext.OFRS, true, Bericht, kontext, u'&'); break;
    case 7: StichprobenVergleich(KonfBeiVergleich, true, Bericht, kontext, kontext.Ergart); break;
    // The one call that asks for the report head; the null pointer and the empty list just fill
    // the places before that argument.
    default: hauptauswertung(Bericht, kontext, u'K', nullptr, {}, true); break;
    }
}

void StichprobenAusgabe(TReportSeiten& Bericht, TProjektPanel& ProFrame) {
    LaufGrafikGrenze grenze;
    // Stands before the return below because the drawing limits are taken for each kind, even when
    // no sample table follows.
    ProFrame.ZeichenGrenzenMerken(false);
    const bool mitStichprobe =
        Analyseart == 0 || Analyseart == 1 || Analyseart == 2 || Analyseart == 4;
    if (!mitStichprobe || Stichprobenausgabeart <= 0 || Stichprobenausgabeart > 3) return;
    // The panel returns these by value, so a change to the locals does not reach its controls.
    Extended minKla = ProFrame.MinKla(), maxKla = ProFrame.MaxKla(), brKla = ProFrame.BrKla();
    Integer zaKla = ProFrame.ZaKla();
    // Choice 1 becomes mode 0, while 2 and 3 pass through unchanged; mode 1 is not requested from
    // here.
    const Integer modus = Stichprobenausgabeart == 1 ? 0 : Stichprobenausgabeart;
    StichprobenTabelle(modus, Bericht.Bericht(), minKla, maxKla, brKla, zaKla);
}

// The entry picks the result letter and the kind picks the routine. Entries that do not apply to
// the kind write nothing but still reach the status check at the end.
bool AnalyseSchritt(Integer Eintrag, TAnalyseLaufKontext& kontext, bool KonfBeiVergleich,
                    TReportSeiten& Bericht, TProjektPanel& ProFrame) {
    LaufGrafikGrenze grenze;
    // Cleared for each entry, so that a status left by an earlier entry does not count against
    // this one.
    RechenStatus = 0;
    const Integer art = Analyseart;
    switch (Eintrag) {
    case 0:
        if (art == 1) hauptauswertung(Bericht, kontext, u'L');
        break;
    case 1:
        hauptauswertung(Bericht, kontext, u'G');
        if (art >= 1 && art <= 3) Bericht.AddKennwerteSeite(QStringLiteral("Kennwerte"));
        break;
    case 2:
        if (art == 6)
            ErneuerungsAusgabe(kontext.OFRS, false, Bericht, kontext, u'F');
        else
            hauptauswertung(Bericht, kontext, u'F');
        break;
    case 3:
        if (art == 4) {
            // A failed comparison leaves at once and skips the RVAddFehlermeldung call at the end.
            if (!Vergleich(false, KonfBeiVergleich, kontext.MyFuMark, false, Bericht, kontext,
                           u'Q'))
                return false;
        } else if (art == 7) {
            StichprobenVergleich(KonfBeiVergleich, false, Bericht, kontext, u'Q');
        } else {
            hauptauswertung(Bericht, kontext, u'Q');
        }
        break;
    case 4: {
        const TQuantile quantile = ProFrame.QuantilVorgaben();
        // Uses the same letter as entry 3; the preset list is what sets this call apart.
        hauptauswertung(Bericht, kontext, u'Q', &quantile);
        break;
    }
    case 5: {
        const TQuantile werte = ProFrame.WertVorgaben();
        hauptauswertung(Bericht, kontext, u'W', &werte, ProFrame.WertFunktionsarten());
        break;
    }
    case 6: hauptauswertung(Bericht, kontext, u'O'); break;
    case 12:
        if (art == 1) {
            // Set here as well because hauptauswertung restores the letter it found; this way P is
            // still in the context after the entry.
            kontext.Ergart = u'P';
            hauptauswertung(Bericht, kontext, u'P');
        }
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 13:
    case 14: {
        // Indexed by entry minus 7, so entry 8 takes index 1, the letter Z. The 0 at index 5
        // stands for entry 12, which has its own case. Entry 14 has no slot, as it goes on with
        // the letter already in the context.
        static constexpr char16_t buchstaben[] = {u'V', u'Z', u'D', u'A', u'4', 0, u'V'};
        if (Eintrag != 14) kontext.Ergart = buchstaben[Eintrag - 7];
        const char16_t e = kontext.Ergart;
        if (art == 4) {
            if (!Vergleich(false, KonfBeiVergleich, kontext.MyFuMark, false, Bericht, kontext, e))
                return false;
        } else if (art == 6) {
            // Of the letters in the table, V from entries 7 and 13 and D from entry 9 lead to a
            // renewal chart; the others write nothing for this kind.
            if (e == u'D' || e == u'V') ErneuerungsAusgabe(kontext.OFRS, false, Bericht, kontext, e);
        } else if (art == 7) {
            StichprobenVergleich(KonfBeiVergleich, false, Bericht, kontext, e);
        } else if (Eintrag == 13 || Eintrag == 14) {
            // Kind 6 is handled in a branch above, so the question code chosen at its start is not
            // overwritten here.
            kontext.OFRS = 5;
            // Any result other than 1 leaves the chart page out; the step itself is still judged
            // by the status check below.
            if (ErsatzteilPlanung(false, true, false, 1, 0, kontext.OFRS, 0, 0) == 1) {
                kontext.Ergart = Eintrag == 13 ? u'F' : u'P';
                ErneuerungsGrafikSeite(kontext.OFRS, Bericht, kontext.Ergart);
            }
        } else {
            hauptauswertung(Bericht, kontext, e);
        }
        break;
    }
    default: break;
    }
    return RVAddFehlermeldung(Bericht.Bericht());
}
