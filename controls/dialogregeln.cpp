/*
 * Computes results, captions and sizes for the modal dialogs from plain numbers and strings,
 * without keeping state. Answer numbers are 1-based here while the code array is 0-based, so
 * KritVorauswahl adds one and KritErgebnisCode subtracts one.
 */
#include "dialogregeln.h"

#include "dialogtexte.h"
#include "runden.h"

#include <algorithm>

bool IstOKErgebnis(int modalErgebnis) {
    switch (modalErgebnis) {
    case 1:
    case 5:
    case 66:
    case 77:
    case 88:
    case 99:
        return true;
    default:
        return false;
    }
}

int KritAnzahlBegrenzen(int anzahl) {
    return std::clamp(anzahl, 1, 5);
}

int KritVorauswahl(Word ergebnis, const std::array<Word, 5>& codes) {
    // Starts at the second code because answer 1 is the fallback anyway; with duplicate codes the
    // lowest index wins.
    for (int i = 1; i < 5; ++i)
        if (codes[static_cast<std::size_t>(i)] == ergebnis) return i + 1;
    return 1;
}

QString KritBeschriftung(const QString& antwort) {
    QString t = antwort;
    t.remove(u'~');
    return AnzeigeText(t);
}

Word KritErgebnisCode(int index, int anzahl, const std::array<Word, 5>& codes) {
    // The separate test against 5 protects the array access when anzahl itself is larger than 5.
    if (index < 1 || index > anzahl || index > 5) return KritAbbruchCode;
    return codes[static_cast<std::size_t>(index - 1)];
}

int KritDialogBreite(int groessteTextBreite, int bildschirmBreite, int dpi) {
    const int basis = std::max(groessteTextBreite, 600);
    const int breite = SkaliertAufrunden(RundenGeradeInt(basis * 1.3L), dpi);
    // A screen exactly as wide as the dialog keeps the full width. If scaling yields 780, a 700
    // wide screen gives 630.
    if (bildschirmBreite < breite) return RundenGeradeInt(bildschirmBreite * 0.9L);
    return breite;
}

int KritDialogHoehe(int designHoehe, int sichtbareAntworten, int versteckteTexthoehen, int dpi) {
    // The design has seven answer rows, so three visible answers take off four scaled rows. The
    // final 50 is not scaled, unlike the one in SelDialogHoehe.
    return designHoehe - (7 - sichtbareAntworten) * SkaliertAufrunden(25, dpi) -
           versteckteTexthoehen + 50;
}

int SelSichtbareZeilen(int anzahl) {
    return std::clamp(anzahl, 1, SelZeilenMax);
}

int SelDialogHoehe(int titelHoehe, int stepPanelHoehe, int zeilenHoehe, int anzahl, int dpi) {
    return SkaliertAufrunden(
        titelHoehe + stepPanelHoehe + zeilenHoehe * (SelSichtbareZeilen(anzahl) + 2) + 50, dpi);
}

QString SelDialogTitel(const QString& zeile1, const QString& zeile2) {
    return AnzeigeText(QStringLiteral("\r\n") + zeile1 + QStringLiteral("\r\n") + zeile2);
}

void SelWerteTrimmen(QStringList& werte, int anzahl) {
    for (int i = 0; i < anzahl && i < werte.size(); ++i)
        TextTrimmen(werte[i]);
}

QString SelDialogText(const QStringList& werte, int anzahl) {
    QString text;
    for (int i = 0; i < anzahl && i < werte.size(); ++i)
        text += werte.at(i) + QStringLiteral("\r\n");
    return text;
}
