#include "homeordner.h"

#include "stringtabelle.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString StichTempOrdner;

QString HomeVerzeichnis() {
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(basis);
    return basis + u'/';
}

QString HomeUnterordner(const QString& name, bool mitTrenner) {
    const QString home = HomeVerzeichnis();
    const QString pfad = home + name;
    if (!QDir().mkpath(pfad)) return mitTrenner ? home : home.chopped(1);
    return mitTrenner ? pfad + u'/' : pfad;
}

QString ProgrammIniDatei() {
    return HomeVerzeichnis() + QFileInfo(LogischerProgrammName()).completeBaseName() +
           QStringLiteral(".INI");
}
