#pragma once
// Rules of the program's modal dialogs that do not need a widget: accepted modal results,
// the question dialog's answers and geometry, and the multi-field input dialog's rows.

#include "basistypen.h"
#include "skalierung.h"

#include <QString>
#include <QStringList>
#include <array>

// Modal results: 1 OK, 2 cancel (also the close box), 5 ignore; 66, 77, 88, 99 step buttons.
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
// True for the accepted modal results 1, 5, 66, 77, 88 and 99.
bool IstOKErgebnis(int modalErgebnis);

// Code that the question dialog returns when it was cancelled.
constexpr Word KritAbbruchCode = 27;
// Answer count clamped to 1..5.
int KritAnzahlBegrenzen(int anzahl);
// Index 1..5 of the answer to preselect: the first of codes 2..5 equal to `ergebnis`, else 1.
int KritVorauswahl(Word ergebnis, const std::array<Word, 5>& codes);
// Caption of an answer: every "~" removed, then the display-text hook.
QString KritBeschriftung(const QString& antwort);
// The code for the chosen index 1..anzahl; 27 for 0 or an index beyond the answers.
Word KritErgebnisCode(int index, int anzahl, const std::array<Word, 5>& codes);
// Dialog width: the widest caption (at least 600) times 1.3, rounded, scaled up; 90 % of the
// screen width (rounded) when the screen is narrower than that.
int KritDialogBreite(int groessteTextBreite, int bildschirmBreite, int dpi = FensterDPI);
// Dialog height: the designed height less the unused answer rows and the hidden text
// panels, plus 50.
int KritDialogHoehe(int designHoehe, int sichtbareAntworten, int versteckteTexthoehen,
                    int dpi = FensterDPI);

// Number of entry rows of the multi-field input dialog.
constexpr int SelZeilenMax = 7;
// Number of rows shown for `anzahl` values: 1..7.
int SelSichtbareZeilen(int anzahl);
// Form height: scaled (title + button panel + row height x (rows + 2) + 50). The rows are
// those shown, so a call with more than seven values does not make a form taller than its
// content.
int SelDialogHoehe(int titelHoehe, int stepPanelHoehe, int zeilenHoehe, int anzahl,
                   int dpi = FensterDPI);
// Title text: CR LF, line 1, CR LF, line 2, through the display-text hook.
QString SelDialogTitel(const QString& zeile1, const QString& zeile2);
// Trims the first `anzahl` values in place (blanks, tabs and NUL at both ends).
void SelWerteTrimmen(QStringList& werte, int anzahl);
// The values in order, each followed by CR LF (the text left in `LetzterDialogText`).
QString SelDialogText(const QStringList& werte, int anzahl);
