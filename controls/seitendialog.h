#pragma once
// Rules of the step-by-step page dialog and of the check-box dialog: which buttons a page
// dialog enables and its step text, the height cut of a check-box dialog with fewer choices,
// the guard on the number of choices, and the list mode's reading back of the choices.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The buttons and step text of a page dialog.
struct TSchalterZustand {
    bool zurueck = false, vor = false, ok = false;
    bool schritteSichtbar = false; // "Zurück", "Vor" and the step text shown
    int n = 0;                     // number of the active page among the visible ones (0: none)
    int m = 0;                     // visible pages
    QString text;                  // "Schritt <n> von <m>"
};
// From the visibility of the pages' tabs and the active page's index.
TSchalterZustand SchalterZustand(const QList<bool>& tabSichtbar, int aktiv);
// The next (or previous) page with a visible tab; the active one when there is none.
int NaechsteSeite(const QList<bool>& tabSichtbar, int aktiv, bool vorwaerts);

// Choice i (1..100) at index i; index 0 unused.
using TKreuzFeld = std::array<bool, 101>;
// Pixels a check-box dialog of `hoehe` loses for `anzahl` (< 6) choices.
int KreuzDialogKuerzung(int hoehe, int anzahl);
// True for at most 100 choices; otherwise the error `text` (or "Auswahlmenge zu groß ").
bool AuswahlMengePruefen(const QString& text, int anzahl);
// Splits the labels of choices 1..anzahl (non-empty ones) into the included and the excluded.
void KreuzListenAufteilen(const TKreuzFeld& felder, int anzahl, const QStringList& beschriftungen,
                          QStringList& rechts, QStringList& links);
// Reads the included list back into the choices, each choice with its own state: of several
// choices with the same label, as many count as the label occurs on the right (those ticked
// before first). Returns the number chosen.
int KreuzListeUebernehmen(TKreuzFeld& felder, int anzahl, const QStringList& beschriftungen,
                          const QStringList& rechts);
