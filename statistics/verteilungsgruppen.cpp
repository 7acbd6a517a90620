/*
 * Answers which distribution numbers from 1 to 40 a search may use, supplies captions and section
 * numbers for reports, and resets shared analysis state. The number checks rest on the type table
 * in verteilungstypen.h, so the ranges are not repeated here. Most other functions write their
 * result into a reference argument or into globals such as ParaRech, RechenStatus and ProSTART, so
 * callers see the effect there.
 */
#include "verteilungsgruppen.h"

#include "analyseobjekte.h"
#include "kanalkopf.h"
#include "optionstexte.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "verteilungstypen.h"
#include "vorgabenhilfen.h"
#include "zeiteinheiten.h"

TParameterMerker ParameterMerker;

Integer VerteilungsAnzahl(bool mitTests, bool mitReihen) {
    // The series types win over mitTests. The result is an upper bound for a loop, not a count of
    // usable types: 40 spans placeholders such as 22 to 26, which VerteilungsTypGueltig filters
    // out in groups 0 to 2.
    if (mitReihen) return 40;
    return mitTests ? 30 : 21;
}

bool VerteilungsTypGueltig(Integer gruppe, Integer n, bool testsZulassen) {
    // Decided before the group, so number 28 with testsZulassen passes even in group 2.
    if (IstTestverteilung(n)) return testsZulassen;
    const bool parametrisch = IstParametrischerTyp(n);
    const bool reihe = IstReihentyp(n);
    switch (gruppe) {
    case 0:
        return parametrisch || reihe;
    case 1:
        return parametrisch;
    case 2:
        return reihe;
    default:
        return true;
    }
}

void AlleVerteilungenMarkieren() {
    for (Integer n = 1; n <= 40; ++n)
        ParaRech->fFuMark[n] = VerteilungsTypGueltig(0, n, true) ? 1 : 0;
}

void BesteVerteilungText(Integer art, QString& text) {
    static const char* const namen[] = {"Beste Verteilung", "Beste parametrische Verteilung",
                                        "Beste nichtparametrische Verteilung"};
    text = ListenText(namen, art);
}

void VersuchsplanText(Integer art, QString& text) {
    static const char* const namen[] = {"N,O,T-Versuchsplan", "N,E,T-Versuchsplan",
                                        "N,O,r-Versuchsplan", "N,E,r-Versuchsplan"};
    text = art >= 1 && art <= 4 ? ListenText(namen, art, 1)
                                : StringTabellenText("Ungültige Versuchsplanart");
}

Integer AbschnittsNummerNachArt(Integer art, Integer& nummer, Integer versatz) {
    // Section numbers of the analysis kinds 0..21; 0 for kinds without a section.
    static constexpr Integer nummern[] = {1400, 1000, 1100,  1200, 1250,  1300, 1400, 8000,
                                          6000, 9000, 10000, 7000, 11000, 2000, 6675, 5000,
                                          3000, 4000, 0,     0,    3500,  3600};
    nummer = art >= 0 && art <= 21 ? nummern[art] : 0;
    // A negative offset is ignored, while a positive one also applies to kinds without a section:
    // kind 18 with offset 7 gives 7.
    if (versatz > 0) nummer += versatz;
    return art;
}

void AbschnittsNummer(QChar buchstabe, Integer& nummer, Integer a, Integer b) {
    // The position of a letter is its analysis kind, so the order must match the section table: Q
    // is third, kind 3, and with a + b = 20 yields 1220. Lower-case letters do not match.
    static constexpr char16_t buchstaben[] = u"DFQEAW";
    for (Integer art = 1; art <= 6; ++art)
        if (buchstabe == QChar(buchstaben[art - 1])) {
            AbschnittsNummerNachArt(art, nummer, a + b);
            return;
        }
}

void SternMarkeEntfernen(QString& text, QString& begleiter) {
    if (text.startsWith(QStringLiteral("* "))) {
        text.remove(0, 2);
        begleiter.clear();
    }
    if (text.contains(QChar(0x00AF))) begleiter.clear();
}

void StichKoepfeLoeschen() {
    KanalKopfLoeschen(AktStichKopf);
    KanalKopfLoeschen(TestreihenStichKopf);
}

void AnalyseZuruecksetzen() {
    RechenStatus = 0;
    TestreihenNummer = 0;
    StichprobeLoeschen();
    RechtsZensLoeschen();
    LinksZensLoeschen();
}

void LDMerkmalGrafik(QString& ueberschrift) {
    ueberschrift = StichDatenGeladen ? AktStichKopf.Dimension : LD_MERKMAL_GRA;
}

void LDMerkmalGrafikSetzen(const QString& text, bool beibehalten) {
    if (!beibehalten) LD_MERKMAL_GRA = text.left(255);
}

void ProjektZeitraumPruefen() {
    if (ProSTART.isEmpty()) ProSTART = HeuteKurzDatumText();
    if (ProENDE.isEmpty()) ProENDE = HeuteKurzDatumText();
    // Runs after empty dates are filled, so it catches unreadable entries; one bad date also
    // discards the other, keeping the period consistent.
    if (WertUndefiniert(DatumAusText(ProSTART)) || WertUndefiniert(DatumAusText(ProENDE)))
        ProSTART = ProENDE = HeuteKurzDatumText();
}

void KlassierungsWahlSetzen() {
    KlassierungsWahl = true;
}

void ParameterMerkerLoeschen() {
    ParameterMerker.gueltig = false;
    ParameterMerker.werte.fill(UndefiniertWert);
}
