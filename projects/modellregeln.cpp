/*
 * Holds the decisions behind the model selection: checks of input values, the lock of the model
 * choice for samples with few events, and the translation between distribution numbers, list
 * entries and marks. Most functions work on their arguments alone; the lock keeps its state in the
 * `TModellWahlMerker` of the caller, who passes the same one at each check.
 */
#include "modellregeln.h"

#include "ergebnistexte.h"
#include "stringtabelle.h"
#include "verteilungsgruppen.h"

// The bounds differ: 0.001 itself is accepted, 0.999 is refused. NaN fails both comparisons and is
// refused as well.
bool SignifikanzGueltig(double niveau) { return niveau >= 0.001 && niveau < 0.999; }

QString SignifikanzFehlerText() {
    return StringTabellenText("Signifikanzniveau") + QStringLiteral("\r\n") +
           StringTabellenText(" ist ungültig");
}

bool LDBereichGueltig(Extended minimum, Extended maximum) { return maximum > minimum; }

QString LDBereichFehlerText() { return StringTabellenText("LD-Maximium <= LD-Minimum !"); }

// A negative count is treated like 0.
TEreignisBeschraenkung EreignisBeschraenkung(bool stichprobeGeladen, Integer ereignisse) {
    if (!stichprobeGeladen || ereignisse > 1) return {};
    return {false, ereignisse <= 0 ? StringTabellenText("Keine Ereignisse (nur Expon. möglich)")
                                   : StringTabellenText("1 Ereignis (nur Expon./Weibull möglich)")};
}

bool ModellWahlSperreFolgen(TModellWahlMerker& merker, bool frei, const TModellWahl& aktuell,
                            TModellWahl& zurueck) {
    if (!frei) {
        // Stored at the first locked check only. While the lock lasts, `aktuell` may already be
        // the forced choice, and storing it again would lose the user's own.
        if (!merker.gesperrt) merker.eigene = aktuell;
        merker.gesperrt = true;
        return false;
    }
    if (!merker.gesperrt) return false;
    merker.gesperrt = false;
    zurueck = merker.eigene;
    return true;
}

std::vector<Integer> AuswahlVerteilungsNummern(bool mitTests, bool mitReihen) {
    std::vector<Integer> l;
    const Integer n = VerteilungsAnzahl(mitTests, mitReihen);
    for (Integer d = 1; d <= n; ++d)
        if (VerteilungsTypGueltig(0, d, mitTests) && !VerteilungsTypKurztext(d).isEmpty())
            l.push_back(d);
    return l;
}

Integer FumarkAusHaken(const std::vector<Integer>& nummern, const std::vector<bool>& haken,
                       Integer n, TIntAnzFeld& marken) {
    Integer anzahl = 0;
    // Clearing comes first so that numbers missing from the list end up as 0. The size of `marken`
    // limits both loops, whatever `n` says.
    for (Integer d = 1; d <= n && d < static_cast<Integer>(marken.size()); ++d)
        marken[static_cast<size_t>(d)] = 0;
    for (size_t k = 0; k < nummern.size() && k < haken.size(); ++k) {
        const Integer d = nummern[k];
        if (d < 1 || d > n || d >= static_cast<Integer>(marken.size()) || !haken[k]) continue;
        marken[static_cast<size_t>(d)] = 1;
        ++anzahl;
    }
    return anzahl;
}

std::vector<Integer> ParameterListeNummern(const TIntAnzFeld& marken, bool mitTests) {
    std::vector<Integer> l;
    const Integer n = VerteilungsAnzahl(mitTests, false);
    for (Integer d = 1; d <= n; ++d) {
        // For 27..30 `mitTests` alone decides and the mark is not looked at; 22..26 fail even with
        // a mark set.
        const bool zulaessig = d >= 27 && d <= 30
                                   ? mitTests
                                   : (d < 22 || d > 26) && marken[static_cast<size_t>(d)] != 0;
        if (zulaessig && VerteilungsTypGueltig(0, d, mitTests)) l.push_back(d);
    }
    return l;
}

QString ParameterListenText(Integer nummer) {
    return QString::number(nummer) + QStringLiteral("=") + VerteilungsTypKurztext(nummer);
}

QString GemeinsameEinheit(const QStringList& bezeichnungen) {
    QString einheit;
    bool erste = true;
    for (const QString& b : bezeichnungen) {
        const Integer n = ErgebnisNummer(b);
        // An unknown label is skipped and does not count as the first unit.
        if (n < 0) continue;
        const QString e = ErgebnisEinheitText(n);
        // The flag is needed because an empty unit is a valid first one: "" followed by "h" counts
        // as different.
        if (erste) {
            einheit = e;
            erste = false;
        } else if (e != einheit) {
            return StringTabellenText("verschiedene Einheiten");
        }
    }
    return einheit;
}
