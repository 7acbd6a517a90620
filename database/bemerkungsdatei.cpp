/*
 * Names, writes and reads remarks files so that entry i of the list and line i + 1 of the file
 * stay the same column.
 */
#include "bemerkungsdatei.h"

#include "homeordner.h"
#include "textcodec.h"

#include <QFileInfo>

QString BemName(const QString& alias, const QString& tabelle) {
    const QString home = HomeVerzeichnis();
    if (home.isEmpty()) return {};
    return home + DateinamenBereinigen(alias + u'_' + tabelle) + QStringLiteral(".BEM");
}

bool BemWrite(const QString& datei, const QStringList& beschreibungen, QString* fehler) {
    QStringList zeilen;
    zeilen.reserve(beschreibungen.size());
    for (QString b : beschreibungen) {
        // `b` is a copy, so the caller's list keeps its breaks; a CR LF pair becomes two blanks.
        for (QChar& c : b)
            if (c == u'\r' || c == u'\n') c = u' ';
        zeilen << b;
    }
    return TextDateiZeilenSchreiben(datei, zeilen, true, fehler);
}

bool BemRead(const QString& datei, int anzahl, QStringList& beschreibungen, QString* fehler) {
    // Filled before the first return, so the caller can index `anzahl` entries even after a
    // failure.
    beschreibungen = QStringList();
    for (int i = 0; i < anzahl; ++i)
        beschreibungen << QString();
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) return false;
    QStringList zeilen;
    if (!TextDateiZeilenLesen(datei, zeilen, fehler, BemDateiGroesstens)) return false;
    for (int i = 0; i < anzahl && i < zeilen.size(); ++i)
        beschreibungen[i] = zeilen[i];
    return true;
}
