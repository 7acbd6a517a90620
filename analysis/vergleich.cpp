/*
 * Each model to compare is fitted through global state (`StichEin`, `AktStichKopf`, `ParaRech`,
 * `AnalyseVorgabe`), and its results are copied at once into `VELISTE` of the run context. A
 * comparison takes several calls of `Vergleich`: one with `mitKopf` clears the list, writes the
 * head and does the fitting; later calls without it only read the list and write the table or
 * chart chosen by `ergart`. An entry with `VEIVERT` above 0 is what those later calls take as
 * fitted. They walk the same candidates again, so marks, ticks and repetitions must stay unchanged
 * between the calls.
 */
#include "vergleich.h"

#include "analyseobjekte.h"
#include "bestesverteilung.h"
#include "empirisch.h"
#include "modellauswertung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "grafikseiten.h"
#include "schaetzschalter.h"
#include "stichprobendoku.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichprobenobjekt.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "tabellenlayouts.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>

std::array<Extended, 2> VergleichsZeichenGrenzen{UndefiniertWert, UndefiniertWert};
bool HomogenitaetsTestAn = false;
Port<bool()> ModellAuswahlDialogDienst{"ModellAuswahlDialogDienst", PortBedarf::Programm,
                                       [] { return false; }};

namespace {

// The distribution numbers a sample allows: only exponential or only Weibull for samples with
// too few usable events.
bool zugelassen(Integer p, const TIntAnzFeld& marken, Integer auswertbar) {
    // The mark is needed in every case; `auswertbar` can only narrow the choice further. With
    // marks on 2 and 5, a value of 1 leaves only 2, a value of 0 leaves nothing, and 2 leaves
    // both.
    if (marken[size_t(p)] != 1) return false;
    if (auswertbar == 0) return p == 1;
    if (auswertbar == 1) return p == 2;
    return true;
}

// One row of the comparison table for entry `e` numbered `nr` (from 1).
void tabellenZeile(TAnalyseLaufKontext& kontext, Integer nr, const VEPARA& e, bool stichproben) {
    // The order here is the column order of the table, and the column numbers in the loop below
    // refer to it; inserting a value shifts both.
    const Extended werte[] = {Extended(nr), e.VEP1,  e.VEP2,  e.VEP3,  e.VEEW, e.VEST,
                              e.VEQ1,       e.VEQ2,  e.VEQ3,  e.VEVAR, e.VEMOD, e.VESI};
    for (int c = 0; c < 12; ++c) {
        // Rounded are `VEP3`, `VEEW`, `VEST`, the three quantiles and `VEMOD`; the row number,
        // `VEP1`, `VEP2`, `VEVAR` and `VESI` go in unrounded.
        const bool runden = (c >= 3 && c <= 8) || c == 10;
        // The matrix is stored column by column: row 2 of column 3 lands at index 3 *
        // `DatMatZeilen` + 1.
        kontext.BMatrix[size_t(c * DatMatZeilen + nr - 1)] =
            runden ? ZahlAufAnzeigeRunden(werte[c]) : werte[c];
    }
    const QString name = VerteilungsTypText(e.VEIVERT);
    // The sample's name and comment come from `AktStichKopf`, not from `e`, so the sample
    // belonging to the entry must be the current one when the row is written.
    ErgebnisZeilentexte[size_t(nr - 1)] =
        stichproben ? AktStichKopf.KNam + u'\n' + AktStichKopf.Komm + u'\n' + name + u'\n' +
                          e.VEBEMERKUNG
                    : name + u'\n' + e.VEBEMERKUNG;
}

} // namespace

QString VergleichsArtText(bool stichproben) {
    return stichproben ? QStringLiteral("Stichproben") : QStringLiteral("Verteilungs");
}

void HomogenitaetstestText(bool stichproben, Integer n, std::span<VEPARA> liste) {
    // An entry number outside the list is ignored, and the comparison limits then stay as they are
    // too.
    if (n < 1 || n > static_cast<Integer>(liste.size())) return;
    VEPARA& e = liste[size_t(n - 1)];
    const TParaRech& p = *ParaRech;
    const TAnalyseVorgabe& a = *AnalyseVorgabe;
    // Resetting first keeps values of an earlier fit out of the fields that are not assigned
    // below.
    e = VEPARA{};
    e.VEIVERT = a.fIVert;
    e.VEP1 = p.fPar1;
    e.VEP2 = p.fPar2;
    e.VEP3 = p.fPar3;
    e.UPar1 = p.fUPar1;
    e.OPar1 = p.fOPar1;
    e.UPar2 = p.fUPar2;
    e.OPar2 = p.fOPar2;
    e.VEEW = p.fEW;
    e.VEST = p.fStandAb;
    e.VEVAR = p.fVariaKoeff;
    e.VEMOD = p.fModal;
    e.VESI = p.fSicherErg;
    // The quantile settings are percentages and the function takes a fraction: 10 becomes 0.1.
    e.VEQ1 = AktuellesQuantil(QW1 / 100.0L);
    e.VEQ2 = AktuellesQuantil(QW2 / 100.0L);
    e.VEQ3 = AktuellesQuantil(QW3 / 100.0L);
    e.VEUGR = StichEin->fUGr;
    e.VEOGR = StichEin->fOGr;
    e.VEUgrNop = NipaRech->fUGrNop;
    e.VEOgrNop = NipaRech->fOGrNop;
    e.VWeiBayesAnalyse = WeiBayesSchalter;
    e.KNam = stichproben ? AktStichKopf.KNam : VerteilungsTypText(a.fIVert);
    if (!stichproben) return;
    auto& [unten, oben] = VergleichsZeichenGrenzen;
    // An undefined limit is replaced by the first defined one, so no start value can distort the
    // range. Samples of 5 to 80 and 12 to 100 give 5 to 80 first, then 5 to 100. A sample without
    // a defined limit leaves that side alone.
    if (!WertUndefiniert(e.VEUGR) && (WertUndefiniert(unten) || e.VEUGR < unten)) unten = e.VEUGR;
    if (!WertUndefiniert(e.VEOGR) && (WertUndefiniert(oben) || e.VEOGR > oben)) oben = e.VEOGR;
}

bool Vergleich(bool stichproben, bool konfBeiVergleich, const TIntAnzFeld& fuMark, bool mitKopf,
               TReportSeiten& bericht, TAnalyseLaufKontext& kontext, char16_t ergart) {
    EmpKonfNachModus();
    const QString name = VergleichsArtText(stichproben) + QStringLiteral("vergleich");
    TReportDokument& dok = bericht.Bericht();
    KopfRec& kopf = kontext.BKopf;
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    // Distributions are numbered 1 to 40 and index the marks directly; samples are counted from 1
    // too but sit at `p - 1` in their list.
    const Integer kandidaten = stichproben ? static_cast<Integer>(Stichprobenliste.size()) : 40;
    if (mitKopf) {
        // Leaves before the list is cleared, so the entries of an earlier comparison survive when
        // there is nothing to compare.
        if (stichproben ? !StichprobenlisteBelegt()
                        : !StichprobeVorhanden() && !StichprobeWaehlen(name, 0))
            return true;
        // Later output calls take any entry with a positive `VEIVERT` as fitted; without this,
        // models of the previous comparison would turn up in the new table.
        kontext.VELISTE.fill(VEPARA{});
        VergleichsZeichenGrenzen = {UndefiniertWert, UndefiniertWert};
        bericht.ErsteSeiteBenennen(QStringLiteral("Ergebnisliste"));
        AbschnittsNummer(QChar(ergart), kopf.NrLi, ModellAuswahl.IVertVorgabe,
                         ModellAuswahl.VertKlasVorgabe);
        RVAddUeberschrift(dok, name, kopf.NrLi);
        RVAddKonfidenzniveau(dok);
        if (!stichproben) {
            StichprobenKopfText(false, QString(), AktStichKopf, dok, QString(), false, false);
        } else if (SVO_Modellauswahl) {
            RVAddModellvorgaben(dok);
        } else {
            RVAddAnalysevorgaben(dok, false);
            if (ModellAuswahl.VertKlasVorgabe < 2) RVAddAnalyseoptionen(dok, true);
        }
        a.fUGrZeich = StichEin->fUGr;
        a.fOGrZeich = StichEin->fOGr;
    }
    // The list number has to outlive the reset of the head record for the table.
    const Integer nrLi = kopf.NrLi;
    if (ergart == u'Q') {
        kopf = KopfRec{};
        kopf.NrLi = nrLi;
        kontext.BMatrix.fill(0);
        ErgebnisZeilentexteLeeren();
    }
    ParameterTabelle(true, kopf, stichproben ? 1 : 0);

    // A copy, because the loop changes `ParaRech->fFuMark`, and `fuMark` may refer to that same
    // field.
    TIntAnzFeld marken = fuMark;
    const Integer auswertbar = stichproben ? 2 : StichprobeAuswertbar(QString());
    const Integer wiederholungen = stichproben && SVO_StichAnzahl > 1 ? SVO_StichAnzahl : 1;
    Integer zahl = 0;
    // Counts the planned fits beforehand for the diagnostic text: three ticked samples with
    // `SVO_StichAnzahl` 2 give 6.
    for (Integer p = 1; p <= kandidaten; ++p) {
        if (stichproben ? Stichprobenliste[size_t(p - 1)]->StichAusgewaehlt
                        : zugelassen(p, marken, auswertbar))
            zahl += wiederholungen;
    }
    DiagnoseTextSetzen(QString::number(zahl));

    Integer n = 0; // entries computed so far
    for (Integer p = 1; p <= kandidaten; ++p) {
        for (Integer l = 1; l <= wiederholungen; ++l) {
            bool berechnet = false;
            Integer eintrag = 0;
            if (!stichproben) {
                if (!zugelassen(p, marken, auswertbar)) break;
                RechenStatus = 0;
                const Integer gemerkt = ParaRech->fFuMark[size_t(p)];
                // The candidate's mark is set only for the duration of the fit and then put back,
                // so the user's choice is unchanged after the loop.
                ParaRech->fFuMark[size_t(p)] = 1;
                // `HomogenitaetstestText` takes the distribution number of the entry from here, so
                // it must be set before the results are stored.
                a.fIVert = p;
                berechnet = mitKopf ? BesteVerteilungBestimmen(0, p)
                                    : kontext.VELISTE[size_t(p - 1)].VEIVERT > 0;
                ParaRech->fFuMark[size_t(p)] = gemerkt;
                // Distributions use their own number as entry, which leaves gaps: fits of 2 and 5
                // fill entries 2 and 5, but become consecutive rows of the table.
                eintrag = p;
            } else {
                TStichprobenobjekt& stich = *Stichprobenliste[size_t(p - 1)];
                if (!stich.StichAusgewaehlt) break;
                RechenStatus = 0;
                // A sample that cannot be loaded drops all its repetitions and uses up no entry
                // number.
                if (!stich.StichprobeToMatrix()) break;
                // Counted before the fit, so a failed fit keeps its number and its entry stays
                // cleared. That way the output calls reach the same numbers as the fitting call.
                // With two repetitions the third loaded sample has entries 5 and 6.
                eintrag = ++n;
                if (l == 1 && ergart == u'&' && HomogenitaetsTestAn)
                    DiagnoseTextSetzen(QStringLiteral("Homogenitätstest vorbereiten"));
                if (ergart == u'&') {
                    RVAddStichprobe(dok, eintrag);
                    StichprobenKopfText(false, QString(), AktStichKopf, dok, QString(), false,
                                        false);
                }
                if (mitKopf) {
                    // Both dialogs come up for each repetition, which lets one sample be fitted
                    // with different models. Cancelling ends the whole comparison, while entries
                    // already stored remain in the list.
                    if (SVO_Stichgrenzen && !StichprobenangabenDialog(true)) return false;
                    if (SVO_Modellauswahl &&
                        (!ModellAuswahlDialogDienst() || !EmpirischeVerteilungBerechnen()))
                        return false;
                    FunktionsKurvenRecord rec{};
                    berechnet = ParametrischeAuswertung(ModellAuswahl.KonfSchVorgabe ? 1 : 0,
                                                        ModellAuswahl.VertKlasVorgabe,
                                                        ModellAuswahl.IVertVorgabe, rec,
                                                        ModellAuswahl.IrtumsWktVorgabe);
                } else {
                    berechnet = kontext.VELISTE[size_t(eintrag - 1)].VEIVERT > 0;
                }
            }
            if (!berechnet) continue;
            if (mitKopf) {
                if (ergart == u'L')
                    StichprobenKopfText(true, QString(), AktStichKopf, dok, QString(), true,
                                        stichproben);
                // Must run before the source and title are set below, because it resets the whole
                // entry.
                HomogenitaetstestText(stichproben, eintrag, kontext.VELISTE);
                VEPARA& e = kontext.VELISTE[size_t(eintrag - 1)];
                if (stichproben) {
                    e.KQuelle = AktStichKopf.M_KNam;
                    e.KTitel = AktStichKopf.Komm;
                }
            }
            if (ergart == u'Q')
                tabellenZeile(kontext, ++kopf.ZZahl, kontext.VELISTE[size_t(eintrag - 1)],
                              stichproben);
        }
    }
    // The remaining letters, such as 'L' and '&', have written their output inside the loop and
    // add no page here.
    if (ergart == u'4' || ergart == u'A' || ergart == u'D' || ergart == u'V' || ergart == u'Z') {
        EmpKonfNachModus();
        VergleichsGrafikSeite(stichproben ? 1 : 0, konfBeiVergleich, kontext.VELISTE, ergart,
                              bericht);
    } else if (ergart == u'Q') {
        RVAddTabelle(true, QStringLiteral("Parameter-/Quantiltabelle"), kopf, kontext.BMatrix, dok,
                     false);
    }
    return true;
}

bool StichprobenVergleich(bool konfBeiVergleich, bool mitKopf, TReportSeiten& bericht,
                          TAnalyseLaufKontext& kontext, char16_t ergart) {
    // The marks are only passed along: in a sample comparison the candidates are picked by
    // `StichAusgewaehlt`.
    const TIntAnzFeld marken = ParaRech->fFuMark;
    return Vergleich(true, konfBeiVergleich, marken, mitKopf, bericht, kontext, ergart);
}

void VergleichZuruecksetzen() {
    VergleichsZeichenGrenzen = {UndefiniertWert, UndefiniertWert};
    ModellAuswahlDialogDienst.zuruecksetzen();
}
