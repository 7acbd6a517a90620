/*
 * Binds the evaluation code's question and input ports to modal dialogs, so that code asks through
 * a port and never names a widget. Small lambdas adapt each port's signature to its dialog,
 * dropping, fixing or converting arguments. Three of the ports share the helper Frage, which pads
 * its answers to the five slots of the question dialog. Some results travel through globals of the
 * dialog units, so the order of setting, showing and reading matters.
 */
#include "auswertungsanbindung.h"

#include "ausgabegrenzen.h"
#include "auswahldialoge.h"
#include "auswertungsdienste.h"
#include "dialoglauf.h"
#include "erneuerungsvorgabendialog.h"
#include "ersatzteilplanung.h"
#include "grafikzustand.h"
#include "kritdialog.h"
#include "listenwahldialog.h"
#include "vergleichsgrafik.h"
#include "wertgitterdialog.h"

#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace {

// The question dialog with up to five named answers; the chosen code or 27.
Word Frage(const QString& frage, const QStringList& antworten, const QList<Word>& codes,
           Word vorwahl) {
    std::array<QString, 5> a;
    std::array<Word, 5> c{};
    // The shortest of the two lists and the five slots decides: six answers with four codes show
    // four, and the rest are dropped silently. Unused slots stay empty with code 0.
    const int anzahl = std::min<int>({5, int(antworten.size()), int(codes.size())});
    for (int i = 0; i < anzahl; ++i) {
        a[size_t(i)] = antworten[i];
        c[size_t(i)] = codes[i];
    }
    // Goes in as the preselected code and comes back as the dialog leaves it.
    Word ergebnis = vorwahl;
    KritDialogAnzeigen(frage, a[0], a[1], a[2], a[3], a[4], c[0], c[1], c[2], c[3], c[4], ergebnis,
                       static_cast<Byte>(anzahl));
    return ergebnis;
}

// "Lebensdauer pro Jahr vorgeben": the value grid with one row per sample name and real-number
// keys in the value column; on OK the values of the rows, as the user left them.
bool LebensdauerProJahrDialog(const QStringList& namen, QStringList& werte) {
    if (!MultiEingabeFensterErzeugen()) return false;
    TMultiEingabe& d = *MultiEingabeFenster;
    d.ZeichenArt = 2;
    d.setWindowTitle(QStringLiteral("Lebensdauer pro Jahr vorgeben"));
    d.Tabelle->setHorizontalHeaderLabels(
        {QStringLiteral("Stichprobe: "), QStringLiteral("LD pro Jahr")});
    d.ZeilenSetzen(namen, werte);
    d.SpaltenKnopf->click();
    const bool ok = DialogLauf(d) == 1;
    // The rows are read while the window still exists, because d refers to the object deleted
    // next. After a cancel werte keeps the caller's values.
    if (ok) werte = d.Werte();
    delete MultiEingabeFenster.data();
    return ok;
}

} // namespace

void AuswertungDialogeAnschliessen() {
    ErneuerungsVorgabenDialog.installieren(
        [](Integer, bool f1Fest) { return ErneuerungsVorgabenDialogZeigen(f1Fest); });
    // The planning kernel's type choices: the list of parametric and series types with the
    // default preselected, and the model of a one-event sample.
    ErneuerungsTypWahl.installieren([](const QString& kontext, Integer vorgabe) {
        // The call below has no parameter for the default, so it is handed over in this shared
        // variable and must be set first.
        LetzteModellWahl = vorgabe;
        return VerteilungstypWaehlen(kontext, false, false, false, true);
    });
    EinEreignisTypWahl.installieren(EinEreignisVerteilungWaehlen);
    FrageMitAntworten.installieren(Frage);
    FunktionsArtFrage.installieren([](const QString& frage, bool alleArten, char16_t vorwahl) {
        QStringList antworten{QStringLiteral("Verteilung"), QStringLiteral("Dichte")};
        // Answers and codes pair by index, so both lists must grow together: two entries normally,
        // four with alleArten.
        QList<Word> codes{u'V', u'D'};
        if (alleArten) {
            antworten << QStringLiteral("Ausfallrate")
                      << QStringLiteral("Zuverlässigkeitsfunktion");
            codes << u'A' << u'Z';
        }
        return static_cast<char16_t>(Frage(frage, antworten, codes, vorwahl));
    });
    GrafikAuswahlFrage.installieren([](const QString& frage, const QString& antwort1,
                                       char16_t code1, const QString& antwort2, char16_t code2,
                                       char16_t vorwahl) {
        return static_cast<char16_t>(Frage(frage, {antwort1, antwort2}, {code1, code2}, vorwahl));
    });
    EinzelAuswahlDienst.installieren([](const QString& titel, const QString& vorwahl,
                                        const QStringList& liste, QString& gewaehlt) {
        // A cancel leaves gewaehlt untouched; the choice itself arrives in the shared
        // EinzelwahlText and is copied at once.
        if (!EinzelAuswahlDialog(titel, vorwahl, true, liste)) return false;
        gewaehlt = EinzelwahlText;
        return true;
    });
    AusgabegrenzenDialogDienst.installieren(
        [](Extended faktor) { return AusgabegrenzenDialog(QString(), QString(), faktor); });
    AusgabegrenzenMonateDienst.installieren(AusgabegrenzenMonateDialog);
    LebensdauerProJahrDienst.installieren(LebensdauerProJahrDialog);
}

// Mirrors the installation port by port; a port added there needs its reset here.
void AuswertungDialogeLoesen() {
    ErneuerungsVorgabenDialog.zuruecksetzen();
    ErneuerungsTypWahl.zuruecksetzen();
    EinEreignisTypWahl.zuruecksetzen();
    FrageMitAntworten.zuruecksetzen();
    FunktionsArtFrage.zuruecksetzen();
    GrafikAuswahlFrage.zuruecksetzen();
    EinzelAuswahlDienst.zuruecksetzen();
    AusgabegrenzenDialogDienst.zuruecksetzen();
    AusgabegrenzenMonateDienst.zuruecksetzen();
    LebensdauerProJahrDienst.zuruecksetzen();
}
