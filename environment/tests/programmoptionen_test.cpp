/*
 * Binds INI keys to plain variables through the option table and moves their values to and from a
 * temporary file. The table is global, so the fixture empties it, registers its own entries and
 * empties it again afterwards. Reading and writing each open the file anew, which means values
 * pass between them only through the disk. The tests change variables or write the file by hand,
 * run one direction and then compare memory or raw text.
 */
#include "inidatei.h"
#include "programmoptionen.h"
#include "textcodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small table of every storage kind, walked against a file of its own.
struct OptionsTabelleTest : ::testing::Test {
    QTemporaryDir dir;
    QString pfad;
    bool schalter = false;
    Integer zahl = 0;
    Word wort = 0;
    SmallInt kurz = 0;
    Byte byte = 0;
    double gleit = 0;
    Extended lang = 0;
    Extended anteil = 0;
    QString text;
    char16_t zeichen = 0;
    Integer nurGeschrieben = 0;
    Integer nurGelesen = 0;
    Integer inAndererSektion = 0;
    Integer mitBlank = 0;

    void SetUp() override {
        pfad = dir.filePath(QStringLiteral("t.INI"));
        // Removes entries registered elsewhere, which could otherwise end up in the test file.
        OptionenTabelleLeeren();
        std::vector<TOptionsEintrag> l;
        // The final `true` makes the default literal: a missing key sets the variable back to it.
        // Zahl, the next entry, lacks that mark, so its 7 comes only from OptionenVorgabenSetzen
        // and a missing key leaves the variable as it is.
        l.push_back(
            OptionsEintrag(QStringLiteral("Schalter"), &schalter, QStringLiteral("T"), true, true));
        l.push_back(
            OptionsEintrag(QStringLiteral("Zahl"), &zahl, QStringLiteral("T"), TOptionsWert(7LL)));
        l.push_back(OptionsEintrag(QStringLiteral("Wort"), &wort, QStringLiteral("T"), {}));
        l.push_back(OptionsEintrag(QStringLiteral("Kurz"), &kurz, QStringLiteral("T"), {}));
        l.push_back(OptionsEintrag(QStringLiteral("Byte"), &byte, QStringLiteral("T"), {}));
        l.push_back(OptionsEintrag(QStringLiteral("Gleit"), &gleit, QStringLiteral("T"), {}));
        l.push_back(OptionsEintrag(QStringLiteral("Lang"), &lang, QStringLiteral("T"), {}));
        TOptionsEintrag a = OptionsEintrag(QStringLiteral("Anteil"), &anteil, QStringLiteral("T"),
                                           TOptionsWert(Extended(0.9L)), true);
        // Stored as a whole number of ten-thousandths: 0.9 is written as 9000, and 9500 is read as
        // 0.95.
        a.form = TOptionsForm::Zehntausendstel;
        l.push_back(std::move(a));
        TOptionsEintrag t =
            OptionsEintrag(QStringLiteral("Text"), &text, QStringLiteral("T"), TOptionsWert());
        // Short texts are cut to 255 characters.
        t.form = TOptionsForm::KurzText;
        l.push_back(std::move(t));
        l.push_back(OptionsEintrag(QStringLiteral("Zeichen"), &zeichen, QStringLiteral("T"),
                                   QStringLiteral("&"), true));
        TOptionsEintrag w = OptionsEintrag(QStringLiteral("NurGeschrieben"), &nurGeschrieben,
                                           QStringLiteral("T"), {});
        // Goes to the file but is ignored on reading; NurGelesen below is the reverse.
        w.lesen = false;
        l.push_back(std::move(w));
        TOptionsEintrag r =
            OptionsEintrag(QStringLiteral("NurGelesen"), &nurGelesen, QStringLiteral("T"), {});
        r.schreiben = false;
        l.push_back(std::move(r));
        TOptionsEintrag s =
            OptionsEintrag(QStringLiteral("Anders"), &inAndererSektion, QStringLiteral("T"), {});
        // Overrides the section "Optionen" that the other entries use.
        s.sektion = QStringLiteral("Datenbankverweis");
        l.push_back(std::move(s));
        l.push_back(
            OptionsEintrag(QStringLiteral(" MitBlank"), &mitBlank, QStringLiteral("T"), {}));
        // The order of registration is the order of keys in a new file, which the text comparison
        // below relies on.
        OptionenRegistrieren(std::move(l));
    }
    // The entries hold addresses of fixture members, and each test has a fixture of its own. Left
    // in place, they would point to destroyed variables.
    void TearDown() override { OptionenTabelleLeeren(); }

    void lesen() {
        TIniDatei ini(pfad);
        OptionsGruppeLesen(u'T', ini);
    }
    bool schreiben() {
        TIniDatei ini(pfad);
        return OptionsGruppeSchreiben(u'T', ini);
    }
};

} // namespace

TEST_F(OptionsTabelleTest, FehlendeSchluesselGebenLiteralOderWertImSpeicher) {
    OptionenVorgabenSetzen();
    EXPECT_TRUE(schalter);
    EXPECT_EQ(zahl, 7);
    EXPECT_EQ(zeichen, u'&');
    schalter = false;
    zahl = 11;
    anteil = 0.5L;
    zeichen = u'X';
    // The file doesn't exist yet, so this reads with every key missing.
    lesen();
    // Literal defaults come back, every other option keeps its value in memory.
    EXPECT_TRUE(schalter);
    EXPECT_EQ(zeichen, u'&');
    EXPECT_DOUBLE_EQ(static_cast<double>(anteil), 0.9);
    EXPECT_EQ(zahl, 11);
}

TEST_F(OptionsTabelleTest, WerteUndFormenImDateitext) {
    schalter = false;
    zahl = -12;
    wort = 65535;
    gleit = 0.1;
    // A third has no exact binary form, so any detour through double or too few digits would
    // change it on the way back.
    lang = 1.0L / 3;
    anteil = 0.9L;
    text = QString(300, u'a');
    zeichen = u'A';
    nurGeschrieben = 5;
    nurGelesen = 6;
    inAndererSektion = 3;
    mitBlank = 4;
    ASSERT_TRUE(schreiben());
    QString inhalt;
    ASSERT_TRUE(TextDateiLesen(pfad, inhalt));
    EXPECT_TRUE(
        inhalt.startsWith(QStringLiteral("[Optionen]\r\nSchalter=0\r\nZahl=-12\r\n"
                                         "Wort=65535\r\nKurz=0\r\nByte=0\r\nGleit=0.1\r\n")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\nAnteil=9000\r\n")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\nText=") + QString(255, u'a') + "\r\n"));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\r\nNurGeschrieben=5\r\n")));
    EXPECT_FALSE(inhalt.contains(QStringLiteral("NurGelesen")));
    // " MitBlank" was registered after Anders, yet the other section still stands last: the key
    // joins its own section instead of the end of the file.
    EXPECT_TRUE(inhalt.endsWith(QStringLiteral("[Datenbankverweis]\r\nAnders=3\r\n")));

    // Keeps the written value for comparison, then the variables are cleared so that a match can
    // come only from the file.
    const Extended drittel = lang;
    lang = 0;
    nurGeschrieben = 0;
    text.clear();
    lesen();
    EXPECT_EQ(lang, drittel); // 80-bit value read back exactly
    // The file contains 5, but the entry isn't read, so the cleared value remains.
    EXPECT_EQ(nurGeschrieben, 0);
    EXPECT_EQ(text.size(), 255);
    // A key with a leading blank is found again and not appended a second time.
    mitBlank = 0;
    lesen();
    EXPECT_EQ(mitBlank, 4);
    // A second save has to find the existing key despite its blank and replace the value in place.
    ASSERT_TRUE(schreiben());
    ASSERT_TRUE(TextDateiLesen(pfad, inhalt));
    EXPECT_EQ(inhalt.count(QStringLiteral("MitBlank=")), 1);
}

TEST_F(OptionsTabelleTest, GanzzahlenBehaltenDieBreiteIhrerVariablen) {
    // Written as raw text, because the variables themselves could never hold these oversized or
    // malformed values.
    ASSERT_TRUE(TextDateiSchreiben(pfad, QStringLiteral("[Optionen]\r\nWort=70000\r\nKurz=40000\r\n"
                                                        "Byte=300\r\nZahl=abc\r\nGleit=x1\r\n"
                                                        "Zeichen=\r\nAnteil=9500\r\n")));
    zahl = 3;
    gleit = 2.5;
    lesen();
    EXPECT_EQ(wort, 4464);          // 70000 mod 65536
    // 40000 is above 32767, the largest 16-bit signed value, and wraps to -25536.
    EXPECT_EQ(kurz, 40000 - 65536); // 16-bit signed
    EXPECT_EQ(byte, 44);            // 300 mod 256
    EXPECT_EQ(zahl, 3);             // not a number: value in memory
    EXPECT_EQ(gleit, 2.5);
    // This default is literal, so an empty value counts like a missing key.
    EXPECT_EQ(zeichen, u'&'); // empty: the default
    EXPECT_DOUBLE_EQ(static_cast<double>(anteil), 0.95);
}
