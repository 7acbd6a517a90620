#include "stringtabelle.h"

// The English edition: the table's English text; a text the table lacks stays German, as texts
// fixed in code do in both editions.
QString StringTabellenText(const char* deutsch) { return EnglischerTabellenText(0, deutsch); }

QString StringTabellenText(int id, const char* deutsch) { return EnglischerTabellenText(id, deutsch); }

QString StringTabellenTextZurId(int id) { return TabellenTextZurId(id, true); }

bool EnglischeAusgabe() { return true; }

QString LogischerProgrammName() { return QStringLiteral("durmex_en.exe"); }
