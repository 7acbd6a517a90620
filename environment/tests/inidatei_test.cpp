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
