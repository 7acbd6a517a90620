#pragma once
// The shared histories of the history combo boxes: one sorted, case-blind list of earlier
// entries per history id, loaded from "<home>/<last part of the id>.txt" when the first box of
// the id joins and written back when the last one leaves (keep flag off) or at program end.

#include <QString>
#include <QStringList>

// Keep every history until program end (shared by all history combo boxes).
extern bool HistorieBehalten;
// Folder of the history files; empty: the home folder.
extern QString HistorienOrdner;

// Start-up (trace step "HistCombInit") and program end (every history written and freed).
void HistorienInitialisieren();
void HistorienFinalisieren();
// The file of a history: the folder, the id's last part, ".txt"; empty for an id without a
// usable name.
QString HistorienDatei(const QString& id);
// A box joins the history `id` (loading the file for the first one); its entries.
QStringList HistorieAnmelden(const QString& id);
// A box leaves: the last one writes and frees the list when the keep flag is off.
void HistorieAbmelden(const QString& id);
// The entries of a history (empty when nobody joined it).
QStringList HistorieEintraege(const QString& id);
// Adds a text (untrimmed) unless it is blank, the id has no box or the list holds it in any
// letter case; true when added.
bool HistorieHinzufuegen(const QString& id, const QString& text);
// Deletes the history file and empties the list; without a file nothing happens (false).
bool HistorieLoeschen(const QString& id);
// Completion: the first entry not smaller than `text` (ignoring case) when it begins with
// `text` in the same letter case; empty otherwise.
QString HistorieErgaenzung(const QStringList& eintraege, const QString& text);
// Largest history file read (1 MiB); larger, binary or unreadable files leave it empty.
inline constexpr qint64 MaxHistorienDatei = 1 << 20;
