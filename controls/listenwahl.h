#pragma once
// Rules of the list dialogs: moving entries between the excluded and the included list, the
// counter text, the pre-selection, the size of the single-choice dialog, and the help context
// a new dialog takes.

#include <QList>
#include <QString>
#include <QStringList>

// Moves the selected entries (indexes into `quelle`) to the end of `ziel`, walking the source
// from its last entry to its first (so they arrive in reverse order). Returns the index to
// select in the source afterwards: the first selected index, the last entry when the list
// became shorter, 0 when nothing was selected; -1 for an empty source.
int EintraegeVerschieben(QStringList& quelle, QStringList& ziel, const QList<int>& ausgewaehlt);
// Appends all entries of `quelle` to `ziel` and empties the source.
void AlleVerschieben(QStringList& quelle, QStringList& ziel);
// "Ausgewählt <right> von <right + left>".
QString ListenZaehlerText(int rechts, int links);
// The index of the pre-selection, the first entry when it is empty or not listed (-1 for an
// empty list).
int VorauswahlIndex(const QStringList& liste, const QString& vorauswahl);
// Height of the single-choice dialog: scaled (entries × 16 + 110) when below the screen
// height, else the present height.
int EinzelwahlHoehe(int anzahl, int bildschirmHoehe, int aktuelleHoehe);
// Width of the single-choice dialog: the widest entry (at least 500) + 20.
int EinzelwahlBreite(int breitesterEintrag);
// The help context of a new dialog: the active form's, else (0 or no form) the remembered one;
// the result is remembered.
int HilfeContextErmitteln(bool formAktiv, int aktiverKontext);
// Forgets the remembered help context (tests).
void HilfeContextZuruecksetzen();
