#include "textcodec.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextCodec, LesenNachKodierung) {
    // UTF-8 with and without BOM, and Windows-1252 bytes that are no valid UTF-8.
    EXPECT_EQ(TextDekodieren(QByteArray("\xEF\xBB\xBF" "Pr\xC3\xBC" "fung")), QStringLiteral("Prüfung"));
    EXPECT_EQ(TextDekodieren(QByteArray("Pr\xC3\xBC" "fung")), QStringLiteral("Prüfung"));
    EXPECT_EQ(TextDekodieren(QByteArray("Pr\xFC" "fung \x80 \x84")), QStringLiteral("Prüfung € „"));
}

TEST(TextCodec, SchreibenWindows1252OderUtf8MitBom) {
    EXPECT_EQ(TextKodieren(QStringLiteral("Prüfung €")), QByteArray("Pr\xFC" "fung \x80"));
    const QString griechisch = QStringLiteral("λ = 0,5");
    EXPECT_TRUE(TextKodieren(griechisch).startsWith("\xEF\xBB\xBF"));
    // Round trip through both encodings loses nothing.
    for (const QString& s : {QStringLiteral("Prüfung € „x“"), griechisch})
        EXPECT_EQ(TextDekodieren(TextKodieren(s)), s);
}

TEST(TextCodec, ZeilenUndAtomaresSchreiben) {
    EXPECT_EQ(TextInZeilen(QStringLiteral("a\r\nb\nc\rd\r\n")),
              (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(TextInZeilen(QStringLiteral("a\r\n\r\nb")), (QStringList{"a", "", "b"}));

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(pfad, {QStringLiteral("ä"), QStringLiteral("b")}));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xE4\r\nb\r\n"));
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(pfad, zeilen));
    EXPECT_EQ(zeilen, (QStringList{"ä", "b"}));

    QString fehler;
    EXPECT_FALSE(TextDateiSchreiben(dir.filePath(QStringLiteral("fehlt/x.txt")), "x", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
