/*
 * Turns the state of the current fit into captions and reads typed names back into model numbers.
 * The caption functions share `ParameterKern`, which asks `ParameterBelegung` which parameters the
 * type uses and appends location or limits and, on request, the method; the bias or WeiBayes note
 * is added afterwards. Results go into reference arguments whose former content is replaced. The
 * admissibility check works on the same `AnalyseVorgabe` and `ParaRech` values and also decides
 * whether the Weibull paper shows the fit or its defaults.
 */
#include "parametertexte.h"

#include "analyseobjekte.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "parameterbereiche.h"
#include "schaetzschalter.h"
#include "undefiniert.h"
#include "verteilungstypen.h"
#include "zahlentext.h"

#include <QVariant>
#include <algorithm>
#include <array>
#include <exception>

Port<void(const QString&)> ParameterHinweisDialog("ParameterHinweisDialog", PortBedarf::Programm,
                                                  [](const QString& text) { Meldung(text, 0); });

namespace {

// Result items whose values are times of the sample and take its decimal places.
constexpr std::array<Integer, 25> kZeitartigeItems = {2,  3,  7,  8,  9,  15, 17, 18, 19,
                                                      37, 38, 39, 45, 46, 47, 63, 64, 65,
                                                      68, 70, 72, 79, 80, 85, 86};

// The value is narrowed to double because `QVariant` holds no extended type, so digits beyond
// double precision are lost before formatting.
QString Kurz(Extended x) { return ParameterZahlKurz(QVariant(static_cast<double>(x))); }

// Parameters, location and (optionally) method of the current fit, without the note.
QString ParameterKern(bool exakt, bool mitVerfahren) {
    bool p1 = false, p2 = false, lage = false;
    ParameterBelegung(p1, p2, lage);
    QString s, teil;
    if (p1) {
        // Both branches format Par1 alike, since item 35 also ends in `Kurz`. The `exakt` flag
        // makes a difference only for Par2 of type 2, which item 36 writes through
        // `ZahlFormatieren`.
        if (exakt) teil = Kurz(ParaRech->fPar1);
        else ErgebnisWertFormatieren(35, 0, teil, ParaRech->fPar1);
        s += QStringLiteral("P1=") + teil;
    }
    if (p2) {
        if (exakt) teil = Kurz(ParaRech->fPar2);
        else ErgebnisWertFormatieren(36, 0, teil, ParaRech->fPar2);
        s += QStringLiteral(" P2=") + teil;
    }
    // Called for each type, as type 19 shows its limits here whatever `lage` says. The text brings
    // its own leading blank, so two blanks precede "P3=", and one blank is added even when it is
    // empty.
    DrittParameterText(lage, teil);
    s += u' ' + teil;
    // Without loaded sample data the method is left out, even if the caller asked for it.
    if (mitVerfahren && StichDatenGeladen) {
        SchaetzverfahrenKurzText(ParaRech->fBestPS, false, teil);
        s += u' ' + teil;
    }
    return u' ' + s;
}

} // namespace

void SchaetzverfahrenKurzText(Integer verfahren, bool inKlammern, QString& text) {
    QString name;
    switch (verfahren) {
    case 0: name = QStringLiteral("ML"); break;
    case 1: name = QStringLiteral("KQ"); break;
    case 2: name = QStringLiteral("MM"); break;
    case 3: name = QStringLiteral("VP"); break;
    case 4: name = QStringLiteral("PV"); break;
    case 9: name = QStringLiteral("BS"); break;
    // Codes 5 to 8 and anything outside 0..9 end up here too.
    default: name = QStringLiteral("UBK"); break;
    }
    name += QStringLiteral("-Schätzung");
    text = inKlammern ? QStringLiteral(" (") + name + QStringLiteral(") ") : name;
}

void BiasKorrekturText(QString& text) {
    if (AnalyseVorgabe->fIVert == 2 && StichDatenGeladen)
        text = AnalyseVorgabe->fBiasKorr ? QStringLiteral(" (mit Bias-Korrektur) ")
                                         : QStringLiteral(" (ohne Bias-Korrektur) ");
    else
        text.clear();
}

void WeiBayesOderBiasText(QString& text) {
    // The WeiBayes note takes precedence: while the switch is on, no bias note appears, even for a
    // Weibull fit on loaded data.
    if (WeiBayesSchalter)
        text = QStringLiteral(" (") + QStringLiteral("WeiBayes") + QStringLiteral(")");
    else
        BiasKorrekturText(text);
}

void ErgebnisWertFormatieren(Integer item, Integer stellen, QString& text, Extended wert) {
    const bool zeitartig =
        std::find(kZeitartigeItems.begin(), kZeitartigeItems.end(), item) != kZeitartigeItems.end();
    // The item list is tried first, and `stellen` matters only in the last branch. Callers with
    // item 35 or 36 can therefore pass 0.
    if (zeitartig)
        text = ZahlFormatieren(wert);
    else if (item == 35)
        text = Kurz(wert);
    else if (item == 36)
        text = AnalyseVorgabe->fIVert == 2 ? ZahlFormatieren(wert) : Kurz(wert);
    else
        text = ZahlFormatierenMitStellen(18, stellen, wert);
}

void DrittParameterText(bool mitLage, QString& text) {
    // Tested before `mitLage` because type 19 also reports a location in `ParameterBelegung`; in
    // the other order its limits would never be shown.
    if (AnalyseVorgabe->fIVert == 19)
        text = QStringLiteral(" [Ugr,Ogr]=[") + ZahlFormatieren(StichEin->fUGrSchaetz) +
               QStringLiteral(" ; ") + ZahlFormatieren(StichEin->fOGrSchaetz) +
               QStringLiteral("]");
    else if (mitLage)
        text = QStringLiteral(" P3= ") + ZahlFormatieren(ParaRech->fPar3);
    else
        text.clear();
}

void ParameterText(QString& text) {
    // `text` is assigned only once the whole caption is built, so after an exception it keeps its
    // former content and the user sees the message. `ParameterTextMitWerten` has no such handler
    // and passes exceptions on to its caller.
    try {
        QString hinweis;
        WeiBayesOderBiasText(hinweis);
        text = ParameterKern(false, true) + hinweis;
    } catch (const std::exception& e) {
        MeldungImmer(QString::fromUtf8(e.what()), 1);
    }
}

void ParameterTextMitWerten(bool mitHinweis, QString& text) {
    QString hinweis;
    if (mitHinweis) WeiBayesOderBiasText(hinweis);
    text = ParameterKern(true, false) + hinweis;
}

void ParameterTextGenau(QString& text) { ParameterTextMitWerten(true, text); }

void TextNachGleichheitszeichen(QString& text, QString& ergebnis) {
    const qsizetype gleich = text.indexOf(u'=');
    // Only the first "=" separates: "a = b=c" yields "b=c". A text without one is kept whole and
    // merely trimmed.
    QString rest = gleich >= 0 ? text.mid(gleich + 1) : text;
    // Blanks and control characters at both ends go, as a trim to code 32 would do.
    qsizetype a = 0, b = rest.size();
    // The test a < b stops the scan on a text made only of blanks, which then yields an empty
    // result.
    while (a < b && rest.at(a).unicode() <= 32)
        ++a;
    while (b > a && rest.at(b - 1).unicode() <= 32)
        --b;
    rest = rest.mid(a, b - a);
    text = rest;
    ergebnis = rest;
}

Integer VerteilungsTypAusName(const QString& text, bool mitReihen) {
    // Works on a copy because `TextNachGleichheitszeichen` overwrites its first argument as well.
    QString kopie = text, name;
    TextNachGleichheitszeichen(kopie, name);
    const Integer letzter = mitReihen ? 40 : 30;
    // The comparison is exact, including case, and the lowest matching number wins.
    for (Integer n = 1; n <= letzter; ++n)
        if (name == VerteilungsTypKurztext(n) || name == VerteilungsTypText(n)) return n;
    // The preset counts only with class 3. This fallback and the next are not limited by
    // `letzter`, so a current type of 38 is returned even without `mitReihen`. The result is at
    // least 1 on each path.
    if (ModellAuswahl.IVertVorgabe >= 1 && ModellAuswahl.VertKlasVorgabe == 3)
        return ModellAuswahl.IVertVorgabe;
    return AnalyseVorgabe->fIVert < 1 ? 2 : AnalyseVorgabe->fIVert;
}

bool IstNipaTyp(Integer typ) { return IstReihentyp(typ); }

Extended ErwartungswertAktuell() {
    return IstNipaTyp(AnalyseVorgabe->fIVert) ? NipaRech->fNopEW : ParaRech->fEW;
}

bool ParameterAktuellZulaessig() {
    return ParameterZulaessig(AnalyseVorgabe->fIVert, ParaRech->fPar1, ParaRech->fPar2);
}

bool ParameterVorgabenPruefen(bool meldung) {
    // A type without a rule passes here as well, because `ParameterZulaessig` answers true for it
    // and sets status 3.
    if (ParameterAktuellZulaessig()) return true;
    if (meldung)
        ParameterHinweisDialog(QStringLiteral("Ungültige Parametervorgaben") + u'\n' +
                               QStringLiteral("für gewählten Verteilungstyp !") + u'\n' +
                               ParameterBereichText(AnalyseVorgabe->fIVert));
    return false;
}

void WeibullPapierWerte(QString& unten, QString& oben, QString& form, QString& skala,
                        QString& lage) {
    // The defaults are written first so that the early return below leaves five complete entries.
    unten = QStringLiteral("10");
    oben = QStringLiteral("500");
    form = QStringLiteral("2");
    skala = QStringLiteral("250");
    lage = QStringLiteral("0");
    if (AnalyseVorgabe->fIVert != 2 || !ParameterAktuellZulaessig()) return;
    // Each limit is replaced on its own: with only the upper one defined, the lower entry stays at
    // "10" beside the fitted shape, scale and location.
    if (!WertUndefiniert(AnalyseVorgabe->fUGrZeich))
        unten = ZahlFormatieren(AnalyseVorgabe->fUGrZeich);
    if (!WertUndefiniert(AnalyseVorgabe->fOGrZeich))
        oben = ZahlFormatieren(AnalyseVorgabe->fOGrZeich);
    form = Kurz(ParaRech->fPar1);
    skala = Kurz(ParaRech->fPar2);
    lage = Kurz(ParaRech->fPar3);
}

void KlassenEinteilen(bool fortsetzen, Extended& x, THistogrammKlasse& klasse,
                      THistogrammLauf* lauf) {
    HistogrammKlassenwerte(fortsetzen, x, klasse, lauf);
}
