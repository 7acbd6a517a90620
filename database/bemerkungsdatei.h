#pragma once
// Remarks files (".BEM"): the column descriptions of a table on a database that keeps none of
// its own, one text file per alias and table in the home folder. Line k holds the description
// of column k (counted from 1, in the table's column order), nothing else; the file is written
// in Windows-1252 where every character fits (else UTF-8 with BOM), lines ended by CR LF.

#include <QString>
#include <QStringList>

// "<home>/" + the alias, "_" and the table, cleaned for a file name, + ".BEM"; empty while no
// home folder is known.
QString BemName(const QString& alias, const QString& tabelle);
// Writes one line per description (line breaks inside a description become blanks, so the
// lines stay one per column); the old file stays whole on failure. False with the reason in
// `fehler` when the file cannot be written.
bool BemWrite(const QString& datei, const QStringList& beschreibungen, QString* fehler = nullptr);
// Largest remarks file that is read (a line per column).
inline constexpr qint64 BemDateiGroesstens = 4 * 1024 * 1024;
// Reads the descriptions of at most `anzahl` columns: lines beyond are ignored, missing lines
// give empty descriptions. False (and every description empty) when there is no such file or
// it cannot be read; a file above `BemDateiGroesstens` is not read, with the reason in `fehler`.
bool BemRead(const QString& datei, int anzahl, QStringList& beschreibungen,
             QString* fehler = nullptr);
