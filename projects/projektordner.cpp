#include "projektordner.h"

#include "homeordner.h"
#include "meldung.h"
#include "werkzeuge.h"
#include "zensuranpassung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

bool VerzeichnisLeer(const QString& ordner) {
    QString pfad = ordner;
    if (pfad.size() > 1 && (pfad.endsWith(u'/') || pfad.endsWith(u'\\'))) pfad.chop(1);
    // Stops at the first entry: a folder of many files is not listed whole.
    QDirIterator it(pfad, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return !it.hasNext();
}

bool ProjektordnerPruefen(const QString& ordner, Integer modus) {
    // The test file of an earlier write test lies inside the folder, whether or not the folder
    // text ends with a separator; a file of that name beside the folder is not ours.
    const QString dummy = PfadVerbinden(ordner, QStringLiteral("dummy.dat"));
    if (!ordner.isEmpty() && QFileInfo(dummy).isFile()) QFile::remove(dummy);
    if (VerzeichnisLeer(ordner)) {
        QString fehler;
        SchreibrechtePruefen(ordner, true, fehler);
        return fehler.isEmpty();
    }
    // Nothing is deleted here: with modus 1 the folder is used as it is, so the question asks
    // just that; the other modus asks before the caller empties the folder.
    const QString frage = modus == 1
                              ? QStringLiteral("Vorhandene Dateien bleiben erhalten.\r\n"
                                               "Verzeichnis trotzdem als Projektordner verwenden ?")
                              : QStringLiteral("Nur die Projektdateien (Projektdatei, Reports, \"Stichproben\", "
                                               "\"Tabellen\", \"Zusatzdokumente\") werden ersetzt.\r\n"
                                               "Verzeichnis als Projektordner verwenden ?");
    return FrageJaNein(QStringLiteral("Ausgewählter Projektordner: !\r\n") + ordner +
                       QStringLiteral("\r\nist nicht leer !\r\n") + frage);
}

QString ProjektordnerWaehlen(const QString& start) {
    for (;;) {
        const QString ordner = VerzeichnisWaehlen(QStringLiteral("Projektordner wählen"), start);
        if (ordner.isEmpty() || ProjektordnerPruefen(ordner, 1)) return ordner;
    }
}
