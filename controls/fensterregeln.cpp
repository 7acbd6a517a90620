/*
 * Supplies the wait window's seconds and texts and the resolutions offered for graphic export.
 * AufloesungsListe and AufloesungNachIndex read the same table, so a position in the displayed
 * list leads to the numbers shown there.
 */
#include "fensterregeln.h"

#include "runden.h"
#include "skalierung.h"
#include "stringtabelle.h"

#include <array>

namespace {

// The row order is the list order; moving or inserting a row changes what an index means.
constexpr std::array<std::array<int, 2>, 7> kAufloesungen{{{2560, 1440},
                                                           {1920, 1200},
                                                           {1680, 1050},
                                                           {1600, 1200},
                                                           {1440, 900},
                                                           {1400, 1050},
                                                           {1366, 768}}};

} // namespace

int WarteSekunden(long long vergangeneMs) {
    // Dividing as Extended keeps the fraction for the rounding: 2500 ms gives 2 and 3500 ms gives
    // 4.
    return RundenGeradeInt(static_cast<Extended>(vergangeneMs) / 1000);
}

QString WarteSekundenText(int sekunden, const QString& vorgabeText) {
    return QString::number(sekunden) + QStringLiteral(" Sek.") + vorgabeText;
}

QString StartFensterTitel() {
    return StringTabellenText("Programm ") + StringTabellenText(" wird gestartet");
}

QString StartFensterText(const QString& dateiname, const QString& programmordner) {
    return dateiname + QStringLiteral("\r\n") + StringTabellenText("Programmpfad:") +
           programmordner + QStringLiteral("\r\n") + QStringLiteral("Bitte warten...");
}

QStringList AufloesungsListe() {
    QStringList liste;
    for (const auto& a : kAufloesungen)
        liste << QStringLiteral("%1 x %2").arg(a[0]).arg(a[1]);
    return liste;
}

bool AufloesungNachIndex(int index, int& breite, int& hoehe) {
    // An index of -1 (nothing selected) fails here too, and both outputs keep their old values.
    if (index < 0 || index >= static_cast<int>(kAufloesungen.size())) return false;
    breite = kAufloesungen[static_cast<std::size_t>(index)][0];
    hoehe = kAufloesungen[static_cast<std::size_t>(index)][1];
    return true;
}
