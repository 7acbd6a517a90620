/*
 * Leads a spare-parts planning from the settings to the result. The distributions F, F1 and G each
 * come from a sample, from parameters or from a replacing duration, become the shared current
 * model and are copied to their own renewal slots before the next one takes its place. Then the
 * renewal calculation runs, and the asked quantity returns to `PlanungsVorgaben`. Dialogs are
 * reached through ports whose defaults answer like a cancelled dialog, and failures travel in
 * `RechenStatus`. Guard objects put shared settings back on each way out, and further functions
 * supply curve values, parameter checks and a chi-square rate limit.
 */
#include "ersatzteilplanung.h"
#include "bestesverteilung.h"

#include "analyseobjekte.h"
#include "ausgabegrenzen.h"
#include "auswertungsdienste.h"
#include "chiquadrat.h"
#include "empirisch.h"
#include "erneuerungsgrafik.h"
#include "erneuerungsrechnung.h"
#include "ergebnistexte.h"
#include "grafikzustand.h"
#include "kennwerte.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "undefiniert.h"
#include "verteilungstypen.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

// Outlives a run: its quantities are the input of the next planning, and a successful run
// overwrites just the one asked for.
TErsatzteilPlanung PlanungsVorgaben{0, 0, 0, 0, 0};
QString ErgebnisTextF, ErgebnisTextF1, ErgebnisTextG, ErgebnisTextErneuerung;
QString AuswertungsDatum;
bool MaximalwertVerwendet = false;
// Indexed by `TVerteilungsPlatz::index`, so 0 is F, 1 is F1 and 2 is G.
std::array<bool, 3> AutomatischeTypwahl{true, true, true};
// The durations as wanted before any adjustment to the maximum; `NutzungsdauerAnpassungText`
// compares against them.
TErneuerungsDauern GemerkteErneuerungsDauern{UndefiniertWert, UndefiniertWert};

Port<bool(Integer, bool)> ErneuerungsVorgabenDialog("ErneuerungsVorgabenDialog",
                                                    PortBedarf::Programm,
                                                    [](Integer, bool) { return false; });
Port<bool(const QString&)> ErneuerungsDatenquelleDialog("ErneuerungsDatenquelleDialog",
                                                        PortBedarf::Programm,
                                                        [](const QString&) { return false; });
Port<bool(const QString&, const QString&)>
    ErneuerungsParameterDialog("ErneuerungsParameterDialog", PortBedarf::Programm,
                               [](const QString&, const QString&) { return false; });
Port<bool(const QString&)> ErneuerungsStichprobeLesen("ErneuerungsStichprobeLesen",
                                                      PortBedarf::Programm,
                                                      [](const QString&) { return false; });
// A negative answer means no choice and ends the planning; 0 and above is taken as the type.
Port<Integer(const QString&, Integer)>
    ErneuerungsTypWahl("ErneuerungsTypWahl", PortBedarf::Programm,
                       [](const QString&, Integer) { return Integer{-1}; });
Port<Integer(const QString&)> EinEreignisTypWahl("EinEreignisTypWahl", PortBedarf::Programm,
                                                 [](const QString&) { return Integer{-1}; });
// The file name is filled only for data matrix kind 'A'. An empty name later keeps the planning
// from deriving a file for G from the sample of F.
Port<TStichprobenQuelle()>
    AktuelleStichprobenQuelle("AktuelleStichprobenQuelle", PortBedarf::Vorgabe, [] {
        return TStichprobenQuelle{AktuelleStichprobenbezeichnung(),
                                  DatenmatrixArt == u'A' ? Stichprobenfile : QString()};
    });

namespace {

QString Kurz(Extended x) { return VariantZahlKurz(static_cast<double>(x)); }

// Drawing limits kept around a renewal calculation, put back on every exit.
class ZeichengrenzenSicherung {
public:
    ZeichengrenzenSicherung()
        : unten_(AnalyseVorgabe->fUGrZeich), oben_(AnalyseVorgabe->fOGrZeich) {}
    ~ZeichengrenzenSicherung() {
        if (aktiv_) Zurueck();
    }
    // Can be called in the middle of a run: the saved values stay and the destructor remains
    // armed, so later changes are undone as well.
    void Zurueck() const {
        AnalyseVorgabe->fUGrZeich = unten_;
        AnalyseVorgabe->fOGrZeich = oben_;
    }
    // The limits stay as they are now (a planning run that ended well).
    void Behalten() { aktiv_ = false; }
    ZeichengrenzenSicherung(const ZeichengrenzenSicherung&) = delete;
    ZeichengrenzenSicherung& operator=(const ZeichengrenzenSicherung&) = delete;

private:
    Extended unten_, oben_;
    bool aktiv_ = true;
};

// What a planning run puts back however it ends: `fP3Sch` and the hourglass always, the
// drawing limits unless the run succeeded.
class PlanungsSicherung {
public:
    // `fP3Sch` is only saved here, not changed; the steps of the run may set it freely.
    PlanungsSicherung() : p3Sch_(AnalyseVorgabe->fP3Sch) {}
    ~PlanungsSicherung() {
        AnalyseVorgabe->fP3Sch = p3Sch_;
        if (sanduhr_) SanduhrSetzen(false);
    }
    // The flag lets a repeated pass of the planning loop call this again without a second
    // switch-on, so each switch-on is matched by one switch-off.
    void SanduhrAn() {
        if (!sanduhr_) SanduhrSetzen(true);
        sanduhr_ = true;
    }
    void SanduhrAus() {
        if (sanduhr_) SanduhrSetzen(false);
        sanduhr_ = false;
    }
    // As a member it is destroyed after the destructor body, so the drawing limits return last,
    // unless `Behalten` was called.
    ZeichengrenzenSicherung grenzen;
    PlanungsSicherung(const PlanungsSicherung&) = delete;
    PlanungsSicherung& operator=(const PlanungsSicherung&) = delete;

private:
    Integer p3Sch_;
    bool sanduhr_ = false;
};

// One question letter: its question kind and the planning quantity it answers (0 none).
struct TFrageBuchstabe {
    char16_t buchstabe;
    Integer art;
};
// The first four kinds must follow the order of `PlanungsGroessen`, since kind - 1 is used as its
// index. The others lie outside that table and have no quantity to write back.
constexpr TFrageBuchstabe kFrageBuchstaben[] = {{u'E', 1}, {u'S', 2},  {u'O', 3}, {u'Z', 4},
                                                 {u'N', 5}, {u'K', 6},  {u'V', 7}, {u'R', 20}};

// The result 0 means no known letter; the planning then uses the question kind given by number.
Integer FrageVonBuchstabe(char16_t buchstabe) {
    for (const TFrageBuchstabe& f : kFrageBuchstaben)
        if (f.buchstabe == buchstabe) return f.art;
    return 0;
}

// Where one renewal distribution (F, F1, G) comes from and where it goes.
struct TVerteilungsPlatz {
    // Not the slot number: index 0 (F) uses the slots ending in 2, index 1 (F1) those in 1 and
    // index 2 (G) those in 3.
    Integer index; // 0 F, 1 F1, 2 G (automatic-choice setting)
    const char16_t* quelleKontext;
    const char16_t* typKontext;
    const char16_t* parameterKontext;
    const char16_t* textAnfang;
    Integer TErneuMerk::*typMerk;
    Extended TErneuMerk::*par1Merk;
    Extended TErneuMerk::*par2Merk;
    Extended TErneuMerk::*par3Merk;
    QString TErneuMerk::*datenQ;
    bool TErneuMerk::*beibehalten;
    // True takes the distribution from a sample, false from parameters.
    bool TErneuRech::*ausStichprobe;
    char16_t TAnalyseVorgabe::*methode;
    Integer TAnalyseVorgabe::*typ;
    Extended TErneuRech::*pa1;
    Extended TErneuRech::*pa2;
    Extended TErneuRech::*pa3;
    QString* text;
};

const TVerteilungsPlatz kPlatzF{0,
                                u"Datenquelle für F",
                                u"Verteilung F ",
                                u"Verteilung F - ",
                                u"F: ",
                                &TErneuMerk::Me_IVertF,
                                &TErneuMerk::Me_Par1F,
                                &TErneuMerk::Me_Par2F,
                                &TErneuMerk::Me_Par3F,
                                &TErneuMerk::Me_DatenQF,
                                &TErneuMerk::Me_BeibehaltenF,
                                &TErneuRech::fSti2,
                                &TAnalyseVorgabe::fMethSch2,
                                &TAnalyseVorgabe::fIVer2,
                                &TErneuRech::fPa21,
                                &TErneuRech::fPa22,
                                &TErneuRech::fPa23,
                                &ErgebnisTextF};
const TVerteilungsPlatz kPlatzF1{1,
                                 u"Datenquelle für F1",
                                 u"Verteilung F1",
                                 u"Verteilung F1 - ",
                                 u" F1: ",
                                 &TErneuMerk::Me_IVertF1,
                                 &TErneuMerk::Me_Par1F1,
                                 &TErneuMerk::Me_Par2F1,
                                 &TErneuMerk::Me_Par3F1,
                                 &TErneuMerk::Me_DatenQF1,
                                 &TErneuMerk::Me_BeibehaltenF1,
                                 &TErneuRech::fSti1,
                                 &TAnalyseVorgabe::fMethSch1,
                                 &TAnalyseVorgabe::fIVer1,
                                 &TErneuRech::fPa11,
                                 &TErneuRech::fPa12,
                                 &TErneuRech::fPa13,
                                 &ErgebnisTextF1};
const TVerteilungsPlatz kPlatzG{2,
                                u"Datenquelle für G",
                                u"Verteilung G",
                                u"Verteilung G - ",
                                u" G: ",
                                &TErneuMerk::Me_IVertG,
                                &TErneuMerk::Me_Par1G,
                                &TErneuMerk::Me_Par2G,
                                &TErneuMerk::Me_Par3G,
                                &TErneuMerk::Me_DatenQG,
                                &TErneuMerk::Me_BeibehaltenG,
                                &TErneuRech::fSti3,
                                &TAnalyseVorgabe::fMethSch3,
                                &TAnalyseVorgabe::fIVer3,
                                &TErneuRech::fPa31,
                                &TErneuRech::fPa32,
                                &TErneuRech::fPa33,
                                &ErgebnisTextG};

// The series estimate now current becomes the series of distribution `satz` (1 F1, 2 F, 3 G).
void ReiheUebernehmen(Integer satz) {
    TNipaRech& n = *NipaRech;
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    if (satz == 2) {
        ErneuVorgabenUebernehmen(2);
    } else if (satz == 1) {
        n.fUGrNop1 = n.fUGrNop;
        n.fOGrNop1 = n.fOGrNop;
        n.fRei1 = n.fReiI;
        n.fAnfVer1 = n.fAnfVerNop;
        // A series type is stored less 36, unlike a parametric type, which goes into the slot
        // unchanged.
        a.fIVer1 = a.fIVert - 36;
    } else {
        n.fUGrNop3 = n.fUGrNop;
        n.fOGrNop3 = n.fOGrNop;
        n.fRei3 = n.fReiI;
        n.fAnfVer3 = n.fAnfVerNop;
        a.fIVer3 = a.fIVert - 36;
        ErneuRech->fEWRep = n.fNopEW;
        ErneuRech->fStreuRep = n.fNopStreu;
    }
    // Indexed by `satz` itself, 1 to 3, without a shift to 0.
    ErneuReihenKoeffizienten[static_cast<size_t>(satz)] = n.fReiKoff;
}

// The parametric model now current becomes distribution `d`: remembered, its renewal slots
// and moments set; returns its parameter text.
QString ParameterUebernehmen(const TVerteilungsPlatz& d) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    TErneuMerk& m = ErneuMerk;
    const TParaRech& p = *ParaRech;
    // The remembered values are loaded into the current model again when `AusParametern` next asks
    // for this distribution.
    m.*d.typMerk = a.fIVert;
    m.*d.par1Merk = p.fPar1;
    m.*d.par2Merk = p.fPar2;
    m.*d.par3Merk = p.fPar3;
    a.*d.methode = u'P';
    a.*d.typ = a.fIVert;
    e.*d.pa1 = p.fPar1;
    e.*d.pa2 = p.fPar2;
    e.*d.pa3 = p.fPar3;
    // Has to run before the moments are read below, or they would still belong to the previous
    // model.
    ParKennwerte();
    // F and G carry a mean and spread of their own in the renewal record; nothing of the kind is
    // set for F1.
    if (d.index == 0) {
        e.fEWErneu = ErwartungswertWahl(true);
        e.fStreuErneu = p.fStreu;
    } else if (d.index == 2) {
        e.fEWRep = ErwartungswertWahl(true);
        e.fStreuRep = p.fStreu;
    }
    QString text;
    ParameterTextGenau(text);
    return text;
}

// The model now current (parametric or series) becomes distribution `d`; returns its
// parameter text (empty for a series).
QString ModellUebernehmen(const TVerteilungsPlatz& d) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    // A series has no parameters to remember, so only its type is kept and the remembered
    // parameters stay as they were.
    if (!IstReihentyp(a.fIVert)) return ParameterUebernehmen(d);
    ErneuMerk.*d.typMerk = a.fIVert;
    a.*d.methode = u'N';
    // Turns the table index into the series number: 0 becomes 2, 1 becomes 1 and 2 becomes 3.
    ReiheUebernehmen(d.index == 0 ? 2 : d.index == 1 ? 1 : 3);
    return {};
}

// Distribution `d` from a sample: data source, type, fit. False ends the planning.
bool AusStichprobe(const TVerteilungsPlatz& d, const QString& dntDatei, QString& quelle,
                   QString& parameter) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    // The given file is tried first and counts only if a sample is there afterwards. Without a
    // file name, or if reading fails, the data source dialog is asked.
    const bool dntGelesen = !dntDatei.isEmpty() && ErneuerungsStichprobeLesen(dntDatei) &&
                            StichprobeVorhanden();
    if (!dntGelesen &&
        (!ErneuerungsDatenquelleDialog(QString::fromUtf16(d.quelleKontext)) ||
         !StichprobeVorhanden()))
        return false;
    quelle = AktuelleStichprobenQuelle().name;
    const QString kontext = QString::fromUtf16(d.typKontext);
    // Leaves the choice in `fIVert`, where the fit below picks it up; a negative choice ends the
    // planning.
    if (!ErneuerungsVerteilungWaehlen(AutomatischeTypwahl[static_cast<size_t>(d.index)],
                                      ErneuMerk.*d.typMerk, kontext))
        return false;
    // Cleared so that `StatusKontrolle` judges this fit and not an earlier step.
    RechenStatus = 0;
    WegAufruf(AuswertungsWeg.besteVerteilung, BesteVerteilungBestimmen, 0, a.fIVert);
    if (!StatusKontrolle()) return false;
    // Takes over whatever model is current, so it must follow the fit directly.
    parameter = ModellUebernehmen(d);
    return true;
}

// Distribution `d` by parameters: asked, or with given values the current ones checked.
bool AusParametern(const TVerteilungsPlatz& d, bool vorgaben, QString& parameter) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    if (!vorgaben) {
        const TErneuMerk& m = ErneuMerk;
        const Integer typ = ErneuerungsTypWahl(QString::fromUtf16(d.typKontext), m.*d.typMerk);
        if (typ < 0) return false;
        a.fIVert = typ;
        // The model still holds the distribution handled before; the remembered parameters of this
        // one replace it before the dialog opens.
        ParaRech->fPar1 = m.*d.par1Merk;
        ParaRech->fPar2 = m.*d.par2Merk;
        ParaRech->fPar3 = m.*d.par3Merk;
        if (!ErneuerungsParameterDialog(QString::fromUtf16(d.parameterKontext) +
                                            VerteilungsTypText(typ),
                                        ErneuerungsFrageText()))
            return false;
    }
    // Applies to entered and given values alike. On refusal `RechenStatus` names the type and
    // nothing is copied to the slots.
    if (!ErneuerungsParameterPruefen()) return false;
    parameter = ModellUebernehmen(d);
    return true;
}

// One distribution block of the planning. `ersatz` is true when F1 (G) is replaced by the
// residual life of F (the repair duration); `ersatzText` is then its text. False ends the
// planning.
bool VerteilungHolen(const TVerteilungsPlatz& d, bool vorgaben, bool ruhig, bool ersatz,
                     const QString& ersatzText, const QString& dntDatei) {
    TErneuMerk& m = ErneuMerk;
    // Three cases follow: fetch the distribution, replace it by a duration, or keep the earlier
    // one. Given values and quiet runs override the keep flag.
    const bool neu = !(m.*d.beibehalten) || vorgaben || ruhig;
    if (neu && !ersatz) {
        QString quelle, parameter;
        const bool ok = ErneuRech->*d.ausStichprobe
                            ? AusStichprobe(d, dntDatei, quelle, parameter)
                            : AusParametern(d, vorgaben, parameter);
        if (!ok) return false;
        if (!ruhig) {
            QString& text = *d.text;
            text = QString::fromUtf16(d.textAnfang) + quelle + u' ' +
                   VerteilungsTypText(AnalyseVorgabe->fIVert) + u' ' + parameter;
            // Must compare before the new text is remembered below, or the two would always be
            // equal. Only a changed F takes the class limits from the sample; F1 and G leave them
            // alone.
            if (d.index == 0 && text != m.Me_DatenQF) {
                KlassenUGr = StichEin->fUGr;
                KlassenOGr = StichEin->fOGr;
            }
            m.*d.datenQ = text;
        }
        ErneuVerteilungenMerken(false);
    } else if (neu) {
        if (!ruhig) *d.text = ersatzText;
        if (!ruhig) m.*d.datenQ = ersatzText;
    } else {
        *d.text = m.*d.datenQ;
    }
    return true;
}

bool FrageIn(Integer frage, std::initializer_list<Integer> arten) {
    for (Integer a : arten)
        if (a == frage) return true;
    return false;
}

void ErneuerungsTextSetzen() {
    ErgebnisTextErneuerung = ErgebnisTextF + ErgebnisTextF1 + ErgebnisTextG;
}

} // namespace

// Returns 1 with the asked quantity in `PlanungsVorgaben`, or 0 after a cancelled dialog, an
// invalid object count or an unacceptable status. `vorgaben` takes the durations from the
// arguments and skips the settings, type and parameter dialogs; `ruhig` skips the settings dialog
// and leaves the texts of the distributions as they are while fetching.
Integer ErsatzteilPlanung(bool mitGrenzen, bool vorgaben, bool ruhig, Integer modus,
                          char16_t buchstabe, Integer frageArt, Extended repDauer,
                          Extended miNuZeit) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    TErneuMerk& m = ErneuMerk;
    PlanungsSicherung sicherung;
    if (vorgaben || ruhig) m.Me_BeibehaltenF = m.Me_BeibehaltenF1 = m.Me_BeibehaltenG = false;
    // A known letter wins over `frageArt`: 'Z' with kind 7 gives 4, while an unknown letter leaves
    // 7.
    const Integer gesucht = FrageVonBuchstabe(buchstabe);
    const Integer frage = gesucht > 0 ? gesucht : frageArt;

    // Repeats only when the user wants to enter another service life; every other path leaves by a
    // return.
    for (;;) {
        RechenStatus = 0;
        a.fVpSch = 0;
        if (vorgaben) {
            a.fMiNuZeit = miNuZeit;
            a.fRepDauer = repDauer;
        }
        AuswertungsDatum = QLocale::system().toString(QDateTime::currentDateTime(),
                                                      QLocale::ShortFormat);
        if (!ruhig) {
            a.fFrageSch = frage;
            if (!vorgaben && !ErneuerungsVorgabenDialog(modus, frage == 20)) return 0;
        }
        if (vorgaben) ErneuStandardVorgaben();

        // Written as a negation so that NaN is refused along with 0 or 0.5. The letter 'O' is
        // exempt because the object count is then the answer.
        if ((buchstabe == u'E' || buchstabe == u'S' || buchstabe == u'Z') &&
            !(PlanungsVorgaben.objekte >= 1)) {
            AuswertungsMeldung(QStringLiteral("Ungültige Vorgabe für\r\nObjektanzahl\r\n"
                                              "Muß >= 1 sein !\r\nAbbruch !"),
                               1, true);
            return 0;
        }

        // Set again because a quiet run skips the assignment above, and the dialog or the presets
        // may have run since.
        a.fFrageSch = frage;
        if (gesucht >= 1 && gesucht <= static_cast<Integer>(PlanungsGroessen.size())) {
            for (const auto& [ziel, quelle] : PlanungsGroessen)
                e.*quelle = PlanungsVorgaben.*ziel;
            // The asked quantity starts from 0. For 'S', `gesucht` is 2, so entry 1 clears
            // `fSicherErneu` after all four were copied.
            e.*PlanungsGroessen[static_cast<size_t>(gesucht - 1)].second = 0;
        } else if (gesucht > 0) {
            e.fAnzObjekt = PlanungsVorgaben.objekte;
            e.fPlanungsZeit = PlanungsVorgaben.planungsZeit;
            e.fSicherErneu = PlanungsVorgaben.sicherheit;
        }
        if (!ruhig) {
            ErgebnisTextF.clear();
            ErgebnisTextF1.clear();
            ErgebnisTextG.clear();
            ErgebnisTextErneuerung.clear();
        }
        ErneuVerteilungenMerken(true);

        if (!VerteilungHolen(kPlatzF, vorgaben, ruhig, false, {}, {})) return 0;
        // Read directly after F, because fetching F1 may load another sample and change the
        // current source. The name later serves to find the sample file for G.
        const QString fDatei = e.fSti2 ? AktuelleStichprobenQuelle().datei : QString();
        if (!VerteilungHolen(kPlatzF1, vorgaben, ruhig, a.fReSch,
                             QStringLiteral(" T = ") + Kurz(a.fMiNuZeit), {}))
            return 0;
        // A fixed repair duration is G's mean; a G kept from an earlier run keeps its own.
        if (a.fRepSch) e.fEWRep = a.fRepDauer;
        if (!VerteilungHolen(kPlatzG, vorgaben, ruhig, a.fRepSch,
                             QStringLiteral(" E(Y) =") + Kurz(a.fRepDauer),
                             fDatei.isEmpty() ? QString() : DNTDateiName(true, fDatei)))
            return 0;

        // Kind 5 with `mitGrenzen`, for example, starts the lower drawing limit at 0 and then asks
        // for the output classes, unless values are given. Kinds 1 to 4, 8 and 9 go back to the
        // limits found on entry.
        if (!FrageIn(frage, {1, 2, 3, 4, 8, 9}) && mitGrenzen) {
            if (frage != 20 && frage != 21) a.fUGrZeich = 0;
            if (!vorgaben && !AusgabeKlassenDialog(false)) return 0;
        } else {
            sicherung.grenzen.Zurueck();
        }

        ErneuerungsauswahlSetzen(frage);
        sicherung.SanduhrAn();
        // Noted before the calculation, because an adjustment to the maximum overwrites
        // `fMiNuZeit`.
        GemerkteErneuerungsDauern = {a.fMiNuZeit, a.fRepDauer};
        // The text names only distributions relevant to the question: kind 20 keeps F1 but drops
        // G, kinds 8, 9 and 21 drop both.
        if (FrageIn(frage, {8, 9, 21})) ErgebnisTextF1.clear();
        if (FrageIn(frage, {8, 9, 20, 21})) ErgebnisTextG.clear();
        ErneuerungsTextSetzen();
        DiagnoseTextSetzen(ErneuerungsFrageText() + u' ' + ErgebnisTextErneuerung);
        MaximalwertVerwendet = false;

        if (!RechenStatusZulaessig()) return 0;
        ErneuerungRechnen(false);

        bool nochmal = false;
        // Status 51 reports a service life above the possible maximum in `fMiNuMax`.
        while (RechenStatus == 51) {
            // Given values allow no question, so the calculation is repeated once with the
            // maximum; a status that remains is judged after the loop.
            if (vorgaben) {
                ErneuerungRechnen(true);
                break;
            }
            sicherung.SanduhrAus(); // the question waits for the user
            const Extended vorgabe = GemerkteErneuerungsDauern.nutzungsdauer;
            const char16_t wahl = GrafikAuswahlFrage(
                QStringLiteral("Nutzungsdauer ") + VariantZahlFest(static_cast<double>(vorgabe), 2) +
                    QStringLiteral(" zu groß !\r\n Maximalwert ist ") +
                    VariantZahlFest(static_cast<double>(e.fMiNuMax), 2),
                QStringLiteral("Neuen Wert eingeben"), u'N',
                QStringLiteral("Maximalwert verwenden"), u'M', u'M');
            if (wahl == u'M') {
                // Must be set before the text is built, since `NutzungsdauerAnpassungText` returns
                // nothing without it.
                MaximalwertVerwendet = true;
                ErgebnisTextF1 = QStringLiteral(" T = ") + Kurz(a.fMiNuZeit) +
                                 NutzungsdauerAnpassungText(true);
                RechenStatus = 0;
            } else if (wahl == u'N') {
                // A flag is needed because `continue` at this place would only repeat the inner
                // loop.
                nochmal = true;
                break;
            } else {
                return 0;
            }
        }
        if (nochmal) continue;
        // Joined a second time because the text of F1 may now mention the adjusted duration.
        ErneuerungsTextSetzen();

        if (!RechenStatusZulaessig()) {
            // With given values the caller learns of the failure only by the 0 and `RechenStatus`.
            if (!vorgaben) AuswertungsMeldung(StatusText(RechenStatus), 1, true);
            return 0;
        }
        DiagnoseTextSetzen(QString());
        if (gesucht >= 1 && gesucht <= static_cast<Integer>(PlanungsGroessen.size())) {
            const auto [ziel, quelle] = PlanungsGroessen[static_cast<size_t>(gesucht - 1)];
            PlanungsVorgaben.*ziel = e.*quelle;
        }
        // Reached only on success; every earlier return lets the guard put the drawing limits
        // back.
        sicherung.grenzen.Behalten();
        return 1;
    }
}

// Variant 1 picks the first curve of a diagram kind, any other number the second. Branches that
// return at once bypass the percent scaling at the end; kind 10 ignores the variant.
Extended ErneuerungswertNachGrafikart(Integer variante, Integer art, Extended t) {
    const bool erste = variante == 1;
    Extended v = UndefiniertWert;
    switch (art) {
    case 5: return erste ? ErneuerungsfunktionWert(0, t) : ErneuerungsdichteWert(t);
    case 6: v = erste ? VorwaertsRekurrenzWert(t) : RueckwaertsRekurrenzWert(t); break;
    case 7: v = erste ? MomentanVerfuegbarkeitWert(t) : IntervallVerfuegbarkeitWert(t); break;
    case 10: v = VorwaertsRekurrenzWert(t); break;
    case 20:
        // The density keeps its unit; only the distribution is a share.
        if (!erste) return RestlebensdauerWert(u'D', t);
        v = RestlebensdauerWert(u'V', t);
        break;
    case 21: return erste ? ZahlAufAnzeigeRunden(RestnutzungsdauerWert(t)) : UndefiniertWert;
    default: return UndefiniertWert;
    }
    // A share of 0.25 becomes 25 when percent is chosen. The undefined marker must not be scaled,
    // or callers could no longer recognise it.
    return Ve_in_pro && !WertUndefiniert(v) ? v * 100 : v;
}

// Makes the current model F and calculates without planning dialogs. The durations and the
// question kind are already stored when the parameter check refuses, so they stay changed after a
// false result.
bool ErneuerungMitVorgaben(Integer art, Extended repDauer, Extended miNuZeit) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    RechenStatus = 0;
    a.fVpSch = 0;
    a.fRepDauer = repDauer;
    a.fMiNuZeit = miNuZeit;
    a.fFrageSch = art;
    if (!ErneuerungsParameterPruefen()) return false;
    ErneuVorgabenUebernehmen(1);
    e.fEWRep = a.fRepDauer;
    a.fIVer2 = a.fIVert;
    // A series takes its slots from the estimate, a parametric model from `ParaRech`; the method
    // letter 'N' marks the series case.
    if (IstReihentyp(a.fIVert)) {
        a.fMethSch2 = u'N';
        ReiheUebernehmen(2);
    } else {
        const TParaRech& p = *ParaRech;
        ParKennwerte();
        e.fPa21 = p.fPar1;
        e.fPa22 = p.fPar2;
        e.fPa23 = p.fPar3;
        e.fEWErneu = ErwartungswertWahl(true);
        e.fStreuErneu = p.fStreu;
    }
    // Never released, so drawing limits changed by the calculation are put back even after
    // success.
    ZeichengrenzenSicherung grenzen;
    WegAufruf(AuswertungsWeg.erneuerungsRechnung, ErneuerungsRechnung);
    return RechenStatusZulaessig();
}

// With `maximum` the limit in `fMiNuMax` must come from an earlier calculation, as in the
// planning, which first runs with false. Drawing limits are put back in both cases.
bool ErneuerungRechnen(bool maximum) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    RechenStatus = 0;
    if (maximum) {
        MaximalwertVerwendet = true;
        a.fMiNuZeit = ErneuRech->fMiNuMax;
        ErgebnisTextF1 = QStringLiteral(" T = ") + Kurz(a.fMiNuZeit) +
                         NutzungsdauerAnpassungText(true);
    } else {
        // Only the normal run notes the duration; the run with the maximum leaves it, so the text
        // can name both old and new value.
        GemerkteErneuerungsDauern.nutzungsdauer = a.fMiNuZeit;
    }
    ZeichengrenzenSicherung grenzen;
    WegAufruf(AuswertungsWeg.erneuerungsRechnung, ErneuerungsRechnung);
    return RechenStatusZulaessig();
}

QString NutzungsdauerAnpassungText(bool kurz) {
    const Extended alt = GemerkteErneuerungsDauern.nutzungsdauer;
    const Extended neu = AnalyseVorgabe->fMiNuZeit;
    // Empty unless a wanted duration is known, it differs from the current one and the maximum was
    // used. With 12 wanted and 10 used, the long form ends in "von 12 auf 10".
    if (WertUndefiniert(alt) || WerteGleich(alt, neu) || !MaximalwertVerwendet) return {};
    if (kurz) return QStringLiteral(" (Vorgabe von ") + Kurz(alt) + QStringLiteral(" (angepasst)");
    return QStringLiteral("Mittlere Nutzungsdauer angepasst von ") + Kurz(alt) +
           QStringLiteral(" auf ") + Kurz(neu);
}

bool ErneuerungsParameterPruefen() {
    const Integer typ = AnalyseVorgabe->fIVert;
    if (IstReihentyp(typ)) return true; // a series estimate has no parameters to check
    // The check leaves status 3 for types without a rule: the previous status stays.
    const Integer status = RechenStatus;
    if (TypHatFunktionen(typ) && ParameterAktuellZulaessig()) {
        RechenStatus = status;
        return true;
    }
    // The status carries the refused type: type 3 gives 22.
    RechenStatus = 19 + typ;
    return false;
}

// Leaves the type in `fIVert`, 0 when none was fixed. Only a dialog can make it negative, so a
// sample without events still returns true.
bool ErneuerungsVerteilungWaehlen(bool automatisch, Integer vorgabe, const QString& text) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    const Integer ereignisse = StichEin->fNa;
    // The hint may try the type on the analysis presets: asked before the choice is set.
    const QString hinweis =
        ereignisse < 1 && automatisch ? VerteilungstypHinweis(vorgabe) : QString();
    a.fIVert = 0;
    if (ereignisse < 1) {
        if (automatisch)
            AuswertungsMeldung(QStringLiteral("Stichprobe ohne Ereignisse\r\n") + hinweis, 0,
                               false);
    } else if (ereignisse == 1) {
        a.fIVert = EinEreignisTypWahl(text);
    } else if (!automatisch) {
        a.fIVert = ErneuerungsTypWahl(text, vorgabe);
    }
    return a.fIVert >= 0;
}

// Sets the curve choice to 'B' for kinds 6, 7 and 10 and leaves everything alone for the rest; the
// result is true in every case.
bool ErneuerungsauswahlSetzen(Integer art) {
    if (art == 6) {
        AnalyseVorgabe->fFrageSch = art;
        ErneuerungsKurvenWahl.rekurrenz = u'B';
    } else if (art == 7 || art == 10) {
        AnalyseVorgabe->fFrageSch = art;
        ErneuerungsKurvenWahl.verfuegbarkeit = u'B';
    }
    return true;
}

// Limit of an event rate for `r` events in time `T`: the chi-square quantile with 2r + 2 degrees
// of freedom, divided by 2T. No events give 2 degrees and three give 8; a quantile of 4.6 with `T`
// = 1000 gives 0.0023.
Extended ChiQuadratRateGrenze(Extended p, Extended T, Integer r) {
    // The negated comparisons also refuse NaN, and the finite check refuses an infinite time.
    if (!(p > 0 && p < 1) || !(T > 0) || !std::isfinite(static_cast<double>(T)) || r < 0)
        return UndefiniertWert;
    const Integer status = RechenStatus;
    // The cast comes before the doubling, so a large `r` cannot overflow the integer range.
    const Extended q = ChiQuadratQuantilGenau(2 * static_cast<Extended>(r) + 2, p);
    if (WertUndefiniert(q)) return UndefiniertWert;
    // A successful quantile leaves the caller's status as it was; after an undefined one, the
    // status set by the quantile stays.
    RechenStatus = status;
    return q * 0.5L / T;
}

namespace {
// Repeats the starting values of the global definitions above, so a changed default has to be
// changed in both places.
void PlanungsStandZuruecksetzen() {
    PlanungsVorgaben = {0, 0, 0, 0, 0};
    ErgebnisTextF.clear();
    ErgebnisTextF1.clear();
    ErgebnisTextG.clear();
    ErgebnisTextErneuerung.clear();
    AuswertungsDatum.clear();
    MaximalwertVerwendet = false;
    AutomatischeTypwahl = {true, true, true};
    GemerkteErneuerungsDauern = {UndefiniertWert, UndefiniertWert};
}
} // namespace

void ErsatzteilPlanungInitialisieren() {
    // This 0.9 goes to the renewal record only; `PlanungsVorgaben` starts with a certainty of 0.
    ErneuRech->fSicherErneu = 0.9L;
    AnalyseVorgabe->fMiNuZeit = 0;
    AnalyseVorgabe->fRepDauer = 0;
    AnalyseVorgabe->fRekurZeit = 5;
    PlanungsStandZuruecksetzen();
}

// Resets the planning state and all seven ports, but not the renewal presets written by
// `ErsatzteilPlanungInitialisieren`. A new port needs its own line here.
void ErsatzteilPlanungZuruecksetzen() {
    PlanungsStandZuruecksetzen();
    ErneuerungsVorgabenDialog.zuruecksetzen();
    ErneuerungsDatenquelleDialog.zuruecksetzen();
    ErneuerungsParameterDialog.zuruecksetzen();
    ErneuerungsStichprobeLesen.zuruecksetzen();
    ErneuerungsTypWahl.zuruecksetzen();
    EinEreignisTypWahl.zuruecksetzen();
    AktuelleStichprobenQuelle.zuruecksetzen();
}
