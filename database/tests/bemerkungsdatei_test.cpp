// Remarks files: name, bytes on disk, reading back with more or fewer lines than columns.

#include "bemerkungsdatei.h"
#include "homeordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests write remarks files into temporary folders, compare their raw bytes through this
// helper, and read them back with BemRead. They pin down a format with one Windows-1252 line per
// column, where the position of a line ties it to its column. BemRead sizes the caller's list to
// the requested count whether it succeeds or fails. The helper gives an empty array for a file it
// cannot open.
QByteArray DateiBytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(BemerkungsDatei, NameIsTheCleanedAliasAndTableInTheHomeFolder) {
    const QString name =
        BemName(QStringLiteral("KXV_KWB_REPORTING"), QStringLiteral("dbo.KWB REPORTE"));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(name.startsWith(HomeVerzeichnis()));
    EXPECT_TRUE(name.endsWith(QStringLiteral("/KXV_KWB_REPORTING_dbo_KWB_REPORTE.BEM")));
}

TEST(BemerkungsDatei, WritesOneWindows1252LinePerColumnAndReadsThemBack) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("x.BEM"));
    QString fehler;
    ASSERT_TRUE(BemWrite(
        datei, {QStringLiteral("Gültigkeitsfilter"), QString(), QStringLiteral("zwei\r\nZeilen")},
        &fehler))
        << fehler.toStdString();
    // The line break inside the third remark becomes two spaces, one each for CR and LF; kept as
    // it was, it would shift the remarks of later columns by a line. The empty remark still takes
    // a line of its own.
    EXPECT_EQ(DateiBytes(datei), QByteArray("G\xFCltigkeitsfilter\r\n\r\nzwei  Zeilen\r\n"));

    QStringList gelesen;
    ASSERT_TRUE(BemRead(datei, 3, gelesen));
    EXPECT_EQ(gelesen, (QStringList{QStringLiteral("Gültigkeitsfilter"), QString(),
                                    QStringLiteral("zwei  Zeilen")}));
    // More columns than lines: the rest stay empty; fewer: the extra lines are ignored.
    ASSERT_TRUE(BemRead(datei, 5, gelesen));
    EXPECT_EQ(gelesen.size(), 5);
    EXPECT_EQ(gelesen[4], QString());
    ASSERT_TRUE(BemRead(datei, 1, gelesen));
    EXPECT_EQ(gelesen, QStringList{QStringLiteral("Gültigkeitsfilter")});
}

TEST(BemerkungsDatei, MissingOrUnwritableFilesFailWithoutHarm) {
    QTemporaryDir ordner;
    QStringList gelesen{QStringLiteral("alt")};
    EXPECT_FALSE(BemRead(ordner.filePath(QStringLiteral("fehlt.BEM")), 2, gelesen));
    // The old entry "alt" is gone even though the read failed, so a caller never shows remarks
    // left over from another table.
    EXPECT_EQ(gelesen, (QStringList{QString(), QString()}));
    EXPECT_FALSE(BemRead(ordner.path(), 1, gelesen)) << "a folder is no remarks file";
    // A file above the bound (sparse, up to 300 MB) is not read; the reason names it and its size.
    const QString gross = ordner.filePath(QStringLiteral("gross.BEM"));
    // The first size is the smallest one refused, the second is 314572800 bytes. Both need type
    // qint64, as the braced list takes a single type.
    for (const qint64 groesse : {BemDateiGroesstens + 1, qint64(300) << 20}) {
        ASSERT_TRUE(BemWrite(gross, {QStringLiteral("a")}));
        ASSERT_TRUE(QFile(gross).resize(groesse));
        QString grund;
        EXPECT_FALSE(BemRead(gross, 1, gelesen, &grund));
        EXPECT_EQ(gelesen, QStringList{QString()});
        EXPECT_TRUE(grund.contains(gross + QStringLiteral(" ist mit ") + QString::number(groesse)))
            << grund.toStdString();
    }

    QString fehler;
    EXPECT_FALSE(BemWrite(ordner.filePath(QStringLiteral("kein/ordner/x.BEM")),
                          {QStringLiteral("a")}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
