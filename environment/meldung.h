#pragma once
// The one message box of the program. Kinds: 0 information, 1 error, 6 warning, 2.. questions
// (result 6 = Yes). While `Ruhemodus` is set the skippable kinds are not shown.

#include "basistypen.h"

#include <QString>

extern bool Ruhemodus;
extern bool FensterRuhemodus;

Word MeldungZeigen(bool ueberspringbar, const QString& text, Byte art);
// Skipped in quiet mode for information, error and warning kinds.
Word Meldung(const QString& text, Byte art);
// Always shown.
Word MeldungImmer(const QString& text, Byte art);
// Asks a Yes/No question; true for Yes.
bool FrageJaNein(const QString& text);
// Shows nothing.
void HinweisMeldung(const QString& text);
