#include "stringtabelle.h"

// The German edition: the German wording as the code gives it.
QString StringTabellenText(const char* deutsch) { return QString::fromUtf8(deutsch); }

QString StringTabellenText(int, const char* deutsch) { return QString::fromUtf8(deutsch); }

QString StringTabellenTextZurId(int id) { return TabellenTextZurId(id, false); }

bool EnglischeAusgabe() { return false; }

QString LogischerProgrammName() { return QStringLiteral("durmex.exe"); }
