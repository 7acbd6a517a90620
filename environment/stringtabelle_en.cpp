#include "stringtabelle.h"

#include <QHash>

namespace {

// German wording -> English translation. A text without an entry stays German, as texts in
// code do in both editions.
const QHash<QString, QString>& uebersetzungen() {
    static const QHash<QString, QString> tabelle = {
        {QStringLiteral("Programm "), QStringLiteral("Program ")},
        {QStringLiteral(" wird gestartet"), QStringLiteral(" is starting")},
        {QStringLiteral("Programmpfad:"), QStringLiteral("Program path:")},
        {QStringLiteral("Warnung"), QStringLiteral("Warning")},
        {QStringLiteral("Fehler"), QStringLiteral("Error")},
        {QStringLiteral("Informationen"), QStringLiteral("Information")},
        {QStringLiteral("Bestätigen"), QStringLiteral("Confirm")},
        {QStringLiteral("Sie müssen in das Feld »%s« einen Wert eingeben!"),
         QStringLiteral("You have to enter a value into the field »%s«!")},
        {QStringLiteral("Feld %s ist nicht definiert!"), QStringLiteral("Field %s is not defined!")},
    };
    return tabelle;
}

} // namespace

QString StringTabellenText(const char* deutsch) {
    const QString de = QString::fromUtf8(deutsch);
    return uebersetzungen().value(de, de);
}

QString StringTabellenText(int, const char* deutsch) { return StringTabellenText(deutsch); }

bool EnglischeAusgabe() { return true; }

QString LogischerProgrammName() { return QStringLiteral("durmex_en.exe"); }
