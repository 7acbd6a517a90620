#pragma once
// The edition's string table. Texts are looked up by their German wording (and, where the
// program uses one, a numeric identifier); the German edition returns them unchanged, the
// English edition its translation. Which edition is linked is chosen per executable; both
// read the one table of stringtabelle.def.

#include <QString>

#include <span>

// The string-table text whose German wording is `deutsch`.
QString StringTabellenText(const char* deutsch);

// The string-table text with the identifier `id`; `deutsch` is its German wording.
QString StringTabellenText(int id, const char* deutsch);

// The string-table text with the identifier `id` in the edition's language; empty when the
// table holds no such identifier.
QString StringTabellenTextZurId(int id);

// True in the English edition.
bool EnglischeAusgabe();

// The edition's logical executable name ("durmex.exe", "durmex_en.exe"); INI, registry,
// mutex and protocol names derive from it, never from argv[0].
QString LogischerProgrammName();

// One entry of the string table: identifier (0 where none), German and English wording.
struct TStringTabellenEintrag {
    int id;
    const char* deutsch;
    const char* englisch;
};

// Every entry of the string table, sorted by German wording.
std::span<const TStringTabellenEintrag> StringTabelle();

// The English text of the entry with identifier `id` (when `id` is not 0 and the table holds
// it), else of the entry whose German wording is `deutsch`, preferring the one without
// identifier; `deutsch` itself when the table has neither.
QString EnglischerTabellenText(int id, const char* deutsch);

// The German (`englisch` false) or English text of the entry with identifier `id`; empty when
// the table holds none.
QString TabellenTextZurId(int id, bool englisch);
