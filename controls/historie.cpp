/*
 * Holds the entry lists in one map keyed by history id and counts the boxes using each.
 * HistorieAnmelden reads the file when the id is not yet in the map, HistorieHinzufuegen changes
 * only memory, and the file is written when the last box leaves with the keep flag off, or by
 * HistorienFinalisieren. HistorienInitialisieren empties the map, so it has to run before the
 * first box joins.
 */
#include "historie.h"

#include "homeordner.h"
#include "protokoll.h"
#include "textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

bool HistorieBehalten = true;
QString HistorienOrdner;

namespace {

struct THistorie {
    QStringList eintraege; // sorted, case-blind, no duplicates
    // Boxes currently joined; it can be 0 while the list is still held because of
    // HistorieBehalten.
    int angemeldet = 0;
    bool dateiSperren = false; // a refused file is never overwritten
};

QHash<QString, THistorie>& Historien() {
    static QHash<QString, THistorie> historien;
    return historien;
}

// Every binary search here relies on this order, so a list must be sorted by it and by nothing
// else.
bool Kleiner(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Reads a history file; binary, oversized or unreadable files give nothing and are marked so
// they are never written over.
THistorie DateiLesen(const QString& pfad) {
    THistorie h;
    QFile f(pfad);
    if (pfad.isEmpty() || !f.exists()) return h;
    // Locked before the checks, so each early return below leaves the file protected. A file that
    // does not exist returned earlier unlocked and can be created later.
    h.dateiSperren = true;
    if (f.size() > MaxHistorienDatei || !f.open(QIODevice::ReadOnly)) return h;
    // Decoded first, so a history saved as UTF-16 is text and not zero bytes.
    bool ok = true;
    const QString text = TextDekodieren(f.readAll(), &ok);
    if (!ok) return h;
    for (const QChar c : text)
        if (c.unicode() < 32 && c != u'\r' && c != u'\n' && c != u'\t') return h;
    h.dateiSperren = false;
    QStringList& liste = h.eintraege;
    // The file need not be sorted. Of lines differing only in case the first one stays: "Abc"
    // followed by "abc" keeps "Abc".
    for (const QString& z : TextInZeilen(text)) {
        const auto pos = std::lower_bound(liste.begin(), liste.end(), z, Kleiner);
        if (pos == liste.end() || pos->compare(z, Qt::CaseInsensitive) != 0) liste.insert(pos, z);
    }
    return h;
}

void Schreiben(const QString& id, const THistorie& h) {
    const QString pfad = HistorienDatei(id);
    if (!pfad.isEmpty() && !h.dateiSperren)
        TextDateiZeilenSchreiben(pfad, h.eintraege); // errors are ignored
}

} // namespace

void HistorienInitialisieren() {
    ProgrammprotokollSchritt(QStringLiteral("HistCombInit"));
    Historien().clear();
    HistorieBehalten = true;
}

void HistorienFinalisieren() {
    for (auto it = Historien().cbegin(); it != Historien().cend(); ++it)
        Schreiben(it.key(), it.value());
    Historien().clear();
}

QString HistorienDatei(const QString& id) {
    QString name = id;
    // Both slash kinds count as separators, so "Form\Feld" gives "Feld.txt"; an id ending in a
    // slash has no name and gives an empty path.
    name.replace(u'\\', u'/');
    name = name.section(u'/', -1);
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return {};
    QString ordner = HistorienOrdner.isEmpty() ? HomeVerzeichnis() : HistorienOrdner;
    if (ordner.isEmpty()) return {};
    if (!ordner.endsWith(u'/')) ordner += u'/';
    return ordner + name + QStringLiteral(".txt");
}

QStringList HistorieAnmelden(const QString& id) {
    auto it = Historien().find(id);
    if (it == Historien().end()) it = Historien().insert(id, DateiLesen(HistorienDatei(id)));
    ++it->angemeldet;
    return it->eintraege;
}

void HistorieAbmelden(const QString& id) {
    auto it = Historien().find(id);
    if (it == Historien().end()) return;
    // The count drops even when the keep flag is on; the list then stays in the map and the next
    // join reuses it without reading the file.
    if (--it->angemeldet > 0 || HistorieBehalten) return;
    Schreiben(id, *it);
    Historien().erase(it);
}

QStringList HistorieEintraege(const QString& id) { return Historien().value(id).eintraege; }

bool HistorieHinzufuegen(const QString& id, const QString& text) {
    auto it = Historien().find(id);
    // The count is checked as well, because a kept list without boxes takes no new entries.
    if (text.trimmed().isEmpty() || it == Historien().end() || it->angemeldet <= 0) return false;
    QStringList& l = it->eintraege;
    const auto pos = std::lower_bound(l.begin(), l.end(), text, Kleiner);
    if (pos != l.end() && pos->compare(text, Qt::CaseInsensitive) == 0) return false;
    l.insert(pos, text);
    return true;
}

bool HistorieLoeschen(const QString& id) {
    const QString pfad = HistorienDatei(id);
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) return false;
    QFile::remove(pfad);
    auto it = Historien().find(id);
    if (it != Historien().end()) it->eintraege.clear();
    return true;
}

QString HistorieErgaenzung(const QStringList& eintraege, const QString& text) {
    // A prefix sorts before its extensions, so the first candidate is enough: with "Apfel" and
    // "Birne", "Bi" finds "Birne", while "bi" lands on the same entry but fails the case check. An
    // empty text returns the first entry.
    const auto pos = std::lower_bound(eintraege.begin(), eintraege.end(), text, Kleiner);
    if (pos != eintraege.end() && pos->startsWith(text, Qt::CaseSensitive)) return *pos;
    return {};
}
