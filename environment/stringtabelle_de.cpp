#include "stringtabelle.h"

QString StringTabellenText(const char* deutsch) { return QString::fromUtf8(deutsch); }

QString StringTabellenText(int, const char* deutsch) { return QString::fromUtf8(deutsch); }

bool EnglischeAusgabe() { return false; }

QString LogischerProgrammName() { return QStringLiteral("durmex.exe"); }
