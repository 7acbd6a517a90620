#include "inidatei.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniDatei, SchreibtSofortUndLiestOhneGrossKlein) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("p.INI"));
    {
        TIniDatei ini(pfad);
        EXPECT_EQ(ini.ReadInteger("Optionen", "Fehlt", 7), 7);
        EXPECT_TRUE(ini.WriteBool("Optionen", "Schalter", true));
        EXPECT_TRUE(ini.WriteInteger("optionen", "Zahl", -12));
        EXPECT_TRUE(ini.WriteString("Andere", "Text", QStringLiteral("Grüße = ja")));
    }
    TIniDatei ini(pfad);
    EXPECT_TRUE(ini.ReadBool("OPTIONEN", "schalter", false));
    EXPECT_EQ(ini.ReadInteger("Optionen", "ZAHL", 0), -12);
    EXPECT_EQ(ini.ReadString("Andere", "Text", {}), QStringLiteral("Grüße = ja"));
    EXPECT_EQ(ini.ReadSection("Optionen"), (QStringList{"Schalter", "Zahl"}));
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    EXPECT_EQ(text, QStringLiteral("[Optionen]\r\nSchalter=1\r\nZahl=-12\r\n[Andere]\r\nText=Grüße = ja\r\n"));
}

TEST(IniDatei, BoolUndZahlenToleranz) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("b.ini"));
    ASSERT_TRUE(TextDateiSchreiben(pfad, QStringLiteral("; Kommentar\r\n[S]\r\nA=2\r\nB=x\r\nC=$10\r\n\r\n[T]\r\nD=0\r\n")));
    TIniDatei ini(pfad);
    EXPECT_TRUE(ini.ReadBool("S", "A", false));
    EXPECT_TRUE(ini.ReadBool("S", "B", true));
    EXPECT_FALSE(ini.ReadBool("T", "D", true));
    EXPECT_EQ(ini.ReadInteger("S", "C", 0), 16);
    // A new key goes to the end of its section, before the blank line; comments stay.
    ini.WriteString("S", "E", "5");
    ini.DeleteKey("S", "B");
    ini.EraseSection("T");
    QString text;
    ASSERT_TRUE(TextDateiLesen(pfad, text));
    EXPECT_EQ(text, QStringLiteral("; Kommentar\r\n[S]\r\nA=2\r\nC=$10\r\nE=5\r\n\r\n"));
}

TEST(IniDatei, StapelSpeichertEinmal) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("s.ini"));
    TIniDatei ini(pfad);
    ini.BatchBeginn();
    ini.WriteInteger("S", "A", 1);
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(ini.BatchEnde());
    EXPECT_EQ(TIniDatei(pfad).ReadInteger("S", "A", 0), 1);
}

TEST(IniDatei, GanzzahlTexte) {
    struct Fall {
        const char* text;
        bool ok;
        qint64 wert;
    };
    const Fall faelle[] = {
        {" 42 ", true, 42},  {"-7", true, -7},    {"$1F", true, 31},
        {"0xff", true, 255}, {"0XFF", true, 255}, {"$FFFFFFFF", true, 0xFFFFFFFFLL},
        {"", false, 0},      {"12a", false, 0},   {"$", false, 0}};
    for (const Fall& f : faelle) {
        qint64 wert = 0;
        EXPECT_EQ(GanzzahlTextLesen(QString::fromLatin1(f.text), wert), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(wert, f.wert) << f.text;
        }
    }
    // An INI integer outside the int range is no integer: the default comes back.
    QTemporaryDir dir;
    TIniDatei ini(dir.filePath(QStringLiteral("g.INI")));
    ASSERT_TRUE(ini.WriteString("S", "Gross", QStringLiteral("$FFFFFFFF")));
    EXPECT_EQ(ini.ReadInteger("S", "Gross", 3), 3);
}
