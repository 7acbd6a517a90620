#pragma once
// The edition's string table. Texts are looked up by their German wording (and, where the
// program uses one, a numeric identifier); the German edition returns them unchanged, the
// English edition its translation. Which table is linked is chosen per executable.

#include <QString>

// The string-table text whose German wording is `deutsch`.
QString StringTabellenText(const char* deutsch);

// The string-table text with the identifier `id`; `deutsch` is its German wording.
QString StringTabellenText(int id, const char* deutsch);

// True in the English edition.
bool EnglischeAusgabe();

// The edition's logical executable name ("durmex.exe", "durmex_en.exe"); INI, registry,
// mutex and protocol names derive from it, never from argv[0].
QString LogischerProgrammName();
