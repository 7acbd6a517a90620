/*
 * Runs the number prompts and builds filter strings for file dialogs. The prompts get their input
 * query and Yes/No question as callbacks and all end in `Ablauf`, which repeats query, conversion
 * and limit check and writes the target only on success. The integer prompt goes through the
 * double prompt, then checks the integer range and rounds. The filter functions work on
 * "name|pattern" pairs joined by "|".
 */
#include "zahleingabe.h"

#include "meldung.h"
#include "runden.h"
#include "stringtabelle.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

QString BereichsText(Extended unten, Extended oben) {
    return StringTabellenText("Bereichsvorgabe: >=") + GleitTextAllgemein(unten) +
           StringTabellenText(" und ") + GleitTextAllgemein(oben);
}

bool AusserhalbGrenzen(Extended wert, Extended unten, Extended oben) {
    // A limit of 0 switches its side off: with limits 0 and 10 the value -5 passes and 11 does
    // not.
    return (wert < unten && unten != 0) || (wert > oben && oben != 0);
}

namespace {

// The loop both prompts share; `lesen` converts a text, false when it is no number.
template <typename T, typename Lesen>
bool Ablauf(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage, T& wert, QString text,
            Lesen&& lesen, T unten, T oben) {
    for (;;) {
        // `text` lives across the rounds and the query edits it by reference, so a repeat offers
        // the last entry again and not the start text.
        if (!abfrage(text)) return false;
        // Read into a local first, so a refused number never reaches the caller's `wert`.
        T gelesen = 0;
        if (!lesen(text, gelesen)) {
            if (frage(StringTabellenText("Ungültige Zahleneingabe !\r\nEingabe Wiederholen ?")))
                continue;
            return false;
        }
        if (AusserhalbGrenzen(gelesen, unten, oben)) {
            if (frage(StringTabellenText("Zahleneingabe außerhalb zulässiger Grenzen !\r\n") +
                      BereichsText(unten, oben) + StringTabellenText("\r\nEingabe Wiederholen ?")))
                continue;
            return false;
        }
        wert = gelesen;
        return true;
    }
}

QString FestText(Extended wert, int praezision, int stellen) {
    // The clamps keep the format arguments in range; a precision of 0 becomes 1.
    return GleitText(wert, TGleitFormat::Fest, std::clamp(praezision, 1, 18), std::clamp(stellen, 0, 18));
}

} // namespace

bool ZahlEingabeAblauf(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage, Extended& wert,
                       int praezision, int stellen, Extended unten, Extended oben) {
    const QString start = praezision > 0 ? FestText(wert, praezision, stellen) : GleitTextAllgemein(wert);
    return Ablauf<Extended>(abfrage, frage, wert, start,
                            [](const QString& t, Extended& w) { return TextInWert(t, w); }, unten, oben);
}

bool ZahlEingabeAblaufDouble(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage,
                             double& wert, int praezision, int stellen, double unten, double oben) {
    // An infinite or NaN result counts as no number, so it leads to the repeat question and not to
    // the limit check.
    return Ablauf<double>(
        abfrage, frage, wert, FestText(wert, praezision, stellen),
        [](const QString& t, double& w) { return TextInDouble(t, w) && std::isfinite(w); }, unten, oben);
}

bool GanzzahlEingabeAblauf(const TEingabeAbfrage& abfrage, const TJaNeinFrage& frage,
                           Integer& wert, Integer unten, Integer oben) {
    double zahl = wert;
    // The limits apply before rounding: with an upper limit of 10, an entry of 10.4 is refused
    // although it lies nearest to 10.
    if (!ZahlEingabeAblaufDouble(abfrage, frage, zahl, 16, 0, unten, oben)) return false;
    // Both ends of the integer range are checked.
    if (zahl >= 2147483647.0 || zahl < -2147483648.0) {
        Meldung(StringTabellenText("Wert ist außerhalb des zulässigen Bereichs !"), 1);
        // This refusal comes after the loop, so it offers no repeat; `wert` keeps its old value.
        return false;
    }
    wert = RundenGeradeInt(zahl);
    return true;
}

QString DateiverweisFilter(const QString& filter, bool standardFilter) {
    if (!standardFilter && !filter.isEmpty()) return filter;
    const QString standard = StringTabellenText("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    // The given filter goes in front, so its first pair keeps index 1.
    return filter.isEmpty() ? standard : filter + u'|' + standard;
}

int DateiverweisFilterIndex(const QString& filter, const QString& endung) {
    if (endung.isEmpty()) return 1;
    const auto p = filter.indexOf(endung, 0, Qt::CaseInsensitive);
    if (p < 0) return 1;
    // Each complete pair before the match contributes two "|". In the standard filter "*.*" first
    // occurs after two of them, giving 1 + 2 / 2 = 2. A match in the pattern half has one more
    // "|", which the integer division drops.
    return 1 + static_cast<int>(filter.left(p + 1).count(u'|')) / 2;
}

QString SpeichernFilter(const QString& zusatzFilter) {
    const QString filter =
        StringTabellenText("Textdateien (*.TXT)|*.TXT") + StringTabellenText("|Down-Time-Dateien (*") +
        QStringLiteral(".DNT") + StringTabellenText(")|*") + QStringLiteral(".DNT") +
        StringTabellenText("|Tabellenkalkulation (*.XLS)|*.XLS") +
        StringTabellenText("|DAT-Dateien (*.DAT)|*.DAT") + StringTabellenText("|CSV-Dateien (*.CSV)|*.CSV") +
        u'|' + StringTabellenText("Alle Dateien|*.*");
    // "*.*" adds nothing, as the list already ends with an entry for all files.
    if (zusatzFilter.isEmpty() || zusatzFilter == QLatin1String("*.*")) return filter;
    return zusatzFilter + u'|' + filter;
}

QString FilterEndung(const QString& filter) {
    // A filter ending in "*.txt" gives "txt"; one ending in "*.*" gives "*.*" itself.
    return filter.right(3);
}

QStringList DialogFilterListe(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList liste;
    // Walks name and pattern in pairs; a last name without a pattern is dropped.
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        // A name already ending in a bracket stays as it is; "Daten" with "*.a;*.b" becomes "Daten
        // (*.a *.b)".
        QString name = teile[i];
        // Qt reads the patterns from the brackets of the name.
        if (!name.contains(u'(') || !name.endsWith(u')'))
            name += QStringLiteral(" (") + QString(teile[i + 1]).replace(u';', u' ') + u')';
        liste << name;
    }
    // A text without any "|" forms no pair and is passed on whole as the only filter.
    if (liste.isEmpty() && !filter.isEmpty()) liste << filter;
    return liste;
}
