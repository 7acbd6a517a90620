#include "textcodec.h"

#include <QFile>
#include <QStringEncoder>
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

// UTF-16 and UTF-32 files, with BOM or (UTF-16) without, read as the text they hold; damaged
// ones are refused by name instead of being read as bytes full of zeros.
TEST(TextCodec, Utf16UndUtf32) {
    const QString text = QStringLiteral("Prüfung 1,5\r\nλ € 7:2\r\n");
    struct Fall {
        const char* name;
        QStringConverter::Encoding kodierung;
        bool bom;
    };
    const Fall faelle[] = {
        {"UTF-16 LE", QStringConverter::Utf16LE, true},
        {"UTF-16 BE", QStringConverter::Utf16BE, true},
        {"UTF-16 LE without BOM", QStringConverter::Utf16LE, false},
        {"UTF-16 BE without BOM", QStringConverter::Utf16BE, false},
        {"UTF-32 LE", QStringConverter::Utf32LE, true},
        {"UTF-32 BE", QStringConverter::Utf32BE, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringEncoder enc(f.kodierung, f.bom ? QStringConverter::Flag::WriteBom
                                              : QStringConverter::Flag::Default);
        const QByteArray bytes = enc.encode(text);
        bool ok = false;
        EXPECT_EQ(TextDekodieren(bytes, &ok), text);
        EXPECT_TRUE(ok);
    }

    QTemporaryDir dir;
    const QString gut = dir.filePath(QStringLiteral("gut.txt"));
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.txt"));
    QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = enc.encode(text);
    for (const auto& [pfad, inhalt] : {std::pair{gut, bytes}, std::pair{kaputt, bytes + 'x'}}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(gut, zeilen));
    EXPECT_EQ(zeilen, (QStringList{"Prüfung 1,5", "λ € 7:2"}));
    // An odd byte count or an unpaired surrogate is no UTF-16 text.
    QString fehler;
    EXPECT_FALSE(TextDateiZeilenLesen(kaputt, zeilen, &fehler));
    EXPECT_TRUE(fehler.contains(kaputt)) << fehler.toStdString();
    bool ok = true;
    TextDekodieren(QByteArray("\xFF\xFE\x00\xD8" "a\x00", 6), &ok);
    EXPECT_FALSE(ok);
    // Plain text keeps its reading: no zero bytes, no UTF-16.
    EXPECT_EQ(TextDekodieren(QByteArray("ab")), QStringLiteral("ab"));
}

// A bound on the bytes read: a file up to it is read, a larger one (also a sparse one far above
// it) is refused before it is read, by its name and size.
TEST(TextCodec, EineGrenzeWeistGroessereDateienMitNameUndGroesseAb) {
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        qint64 groesse;
        qint64 grenze;
        bool gelesen;
    };
    const Fall faelle[] = {
        {"ohne Grenze", 100, -1, true},
        {"genau an der Grenze", 100, 100, true},
        {"ein Byte darüber", 101, 100, false},
        {"leer bei Grenze 0", 0, 0, true},
        {"dünn besetzt, 300 MB", 300LL << 20, 1 << 20, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = dir.filePath(QString::fromUtf8(f.name) + QStringLiteral(".txt"));
        {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            ASSERT_TRUE(datei.resize(f.groesse));
        }
        QString text = QStringLiteral("alt"), fehler;
        QStringList zeilen;
        EXPECT_EQ(TextDateiLesen(pfad, text, &fehler, f.grenze), f.gelesen);
        EXPECT_EQ(TextDateiZeilenLesen(pfad, zeilen, &fehler, f.grenze), f.gelesen);
        if (f.gelesen) {
            EXPECT_EQ(text.size(), f.groesse);
            continue;
        }
        EXPECT_TRUE(text.isEmpty());
        EXPECT_TRUE(zeilen.isEmpty());
        EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::number(f.groesse))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::number(f.grenze))) << fehler.toStdString();
    }
}
