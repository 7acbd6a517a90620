#include "verteilungsgruppen.h"

#include "analyseobjekte.h"
#include "optionstexte.h"
#include "optionswerte.h"
#include "stringtabelle.h"
#include "undefiniert.h"

TParameterMerker ParameterMerker;

Integer VerteilungsAnzahl(bool mitTests, bool mitReihen) {
    if (mitReihen) return 40;
    return mitTests ? 30 : 21;
}

bool VerteilungsTypGueltig(Integer gruppe, Integer n, bool testsZulassen) {
    if (n >= 27 && n <= 30) return testsZulassen;
    const bool parametrisch = n >= 1 && n <= 21;
    const bool reihe = n >= 37 && n <= 40;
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
    switch (art) {
    case 0:
        text = StringTabellenText("Beste Verteilung");
        break;
    case 1:
        text = StringTabellenText("Beste parametrische Verteilung");
        break;
    case 2:
        text = StringTabellenText("Beste nichtparametrische Verteilung");
        break;
    default:
        text.clear();
    }
}

void VersuchsplanText(Integer art, QString& text) {
    switch (art) {
    case 1:
        text = QStringLiteral("N,O,T-Versuchsplan");
        break;
    case 2:
        text = QStringLiteral("N,E,T-Versuchsplan");
        break;
    case 3:
        text = QStringLiteral("N,O,r-Versuchsplan");
        break;
    case 4:
        text = QStringLiteral("N,E,r-Versuchsplan");
        break;
    default:
        text = StringTabellenText("Ungültige Versuchsplanart");
    }
}

Integer AbschnittsNummerNachArt(Integer art, Integer& nummer, Integer versatz) {
    switch (art) {
    case 0:
    case 6:
        nummer = 1400;
        break;
    case 1:
        nummer = 1000;
        break;
    case 2:
        nummer = 1100;
        break;
    case 3:
        nummer = 1200;
        break;
    case 4:
        nummer = 1250;
        break;
    case 5:
        nummer = 1300;
        break;
    case 7:
        nummer = 8000;
        break;
    case 8:
        nummer = 6000;
        break;
    case 9:
        nummer = 9000;
        break;
    case 10:
        nummer = 10000;
        break;
    case 11:
        nummer = 7000;
        break;
    case 12:
        nummer = 11000;
        break;
    case 13:
        nummer = 2000;
        break;
    case 14:
        nummer = 6675;
        break;
    case 15:
        nummer = 5000;
        break;
    case 16:
        nummer = 3000;
        break;
    case 17:
        nummer = 4000;
        break;
    case 20:
        nummer = 3500;
        break;
    case 21:
        nummer = 3600;
        break;
    default:
        nummer = 0;
    }
    if (versatz > 0) nummer += versatz;
    return art;
}

void AbschnittsNummer(QChar buchstabe, Integer& nummer, Integer a, Integer b) {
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

void LDMerkmalGrafikSetzen(const QString& text, bool beibehalten) {
    if (!beibehalten) LD_MERKMAL_GRA = text.left(255);
}

void ProjektZeitraumPruefen() {
    if (ProSTART.isEmpty()) ProSTART = HeuteKurzDatumText();
    if (ProENDE.isEmpty()) ProENDE = HeuteKurzDatumText();
    TDateTime t = 0;
    if (!OptionsTextAlsDatumZeit(ProSTART, t) || !OptionsTextAlsDatumZeit(ProENDE, t))
        ProSTART = ProENDE = HeuteKurzDatumText();
}

void KlassierungsWahlSetzen() {
    KlassierungsWahl = true;
}

void ParameterMerkerLoeschen() {
    ParameterMerker.gueltig = false;
    ParameterMerker.werte.fill(UndefiniertWert);
}
