/*
 * Checks routines that clean texts, identifiers, number texts and typed keys against fixed pairs
 * of input and expected output. Many routines change their argument in place, so those tests first
 * put the input in a named variable and compare it after the call; others return the result. Table
 * tests run one row after the other and print the row's input on a mismatch, which tells which row
 * failed. The tests share only the helper `Text` and can run in any order.
 */
#include "textbereinigung.h"

#include <QObject>

#include <limits>

#include <gtest/gtest.h>

namespace {

// Gets no length, so it stops at the first NUL; an input with NULs inside needs `fromUtf8` with a
// byte count.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(TextTrimmen, EntferntBlanksTabsUndNulAnBeidenEnden) {
    // The count 10 takes in both NULs; without it the text would end after the tab and the blank.
    QString t = QString::fromUtf8("\t \0 a b\0\t ", 10);
    EXPECT_EQ(TextTrimmen(t), QStringLiteral("a b"));
    EXPECT_EQ(t, QStringLiteral("a b"));

    // Blanks at the ends go too, not just both "&".
    QString z = QStringLiteral("  &Datei&  ");
    ZeichenEntfernen(u'&', z);
    EXPECT_EQ(z, QStringLiteral("Datei"));
}

TEST(EinfacheTexte, WiederholungenUndPlatzhalter) {
    // The number passed is not the length: 2 gives five dashes here, and 0 still gives three
    // overlines below.
    EXPECT_EQ(ZeichenWiederholen(2, u'-'), QStringLiteral("-----"));
    EXPECT_EQ(UeberstrichLinie(0), Text("¯¯¯"));
    EXPECT_EQ(PlatzhalterText(), QString(12, QChar(0xA4)));
    EXPECT_EQ(TabulatorKette(3), QStringLiteral("\t\t\t"));
    EXPECT_EQ(NullenAuffuellen(7, 3), QStringLiteral("007"));
    EXPECT_EQ(NullenAuffuellen(1234, 3), QStringLiteral("1234"));
    // The sign counts towards the width, so -5 in width 3 gets one zero; 1234 is wider than 3 and
    // is not cut.
    EXPECT_EQ(NullenAuffuellen(-5, 3), QStringLiteral("-05"));
    // The underscore goes together with the digits.
    EXPECT_EQ(ZiffernEntfernen(QStringLiteral("Form_12A")), QStringLiteral("FormA"));
    EXPECT_EQ(SenkrechtstrichZuZeilenumbruch(QStringLiteral("a|b")), QStringLiteral("a\rb"));
    QString tilde = QStringLiteral("a~b");
    TildeZuZeilenumbruch(tilde);
    EXPECT_EQ(tilde, QStringLiteral("a\r\nb"));
    EXPECT_EQ(ZeichenAnzahl(QStringLiteral("1.234.5"), u'.'), 2);
}

TEST(IstGanzzahlText, VorzeichenNurVorn) {
    // A sign needs a digit after it, and a leading blank is refused, not trimmed.
    const struct {
        const char* text;
        bool erwartet;
    } faelle[] = {{"+12", true},  {"-7", true}, {"0", true},    {"1-2", false}, {"+", false},
                  {"1e3", false}, {"", false},  {"1,0", false}, {"1.0", false}, {" 1", false}};
    for (const auto& f : faelle)
        EXPECT_EQ(IstGanzzahlText(Text(f.text)), f.erwartet) << f.text;
}

TEST(ZahlZuGross, GrenzeBei1e10) {
    // The limit itself still passes, and the magnitude counts, not the sign. NaN needs care: every
    // ordered comparison with it is false, so a plain `>` would let it through.
    EXPECT_FALSE(ZahlZuGross(1e10L));
    EXPECT_TRUE(ZahlZuGross(-2e10L));
    EXPECT_TRUE(ZahlZuGross(std::numeric_limits<Extended>::quiet_NaN()));
}

TEST(UmlauteErsetzen, NurDasErsteVorkommenJedesBuchstabens) {
    // The second "ü" and the second "ß" stay, while "Ä" and the first "ß" become "Ae" and "ss".
    QString t = Text("Müller-Lüdenscheid Äß ß");
    UmlauteErsetzen(t);
    EXPECT_EQ(t, Text("Mueller-Lüdenscheid Aess ß"));
}

TEST(BezeichnerBereinigen, FesteFormen) {
    // First row: the ends are trimmed, ".", blanks and brackets each become "_", the last "_" is
    // dropped and "A" goes before the leading digit. In the second row only the first "ü" becomes
    // "ue"; the other turns into "_". The short form cuts 30 characters to 25: the first 24 and
    // the last one, "4".
    const struct {
        QString (*routine)(const QString&);
        const char* ein;
        const char* aus;
    } faelle[] = {
        {FeldnameBereinigen, " 1. Wert (kg) ", "A1__Wert__kg"},
        {FeldnameBereinigen, "Müller-Lüdenscheid", "Mueller_L_denscheid"},
        {FeldnameBereinigen, "_x", "A_x"},
        {FeldnameBereinigen, "   ", ""},
        {DateinamenTextBereinigen, "Prüfung (alt)", "Pruefung_(alt)"},
        // Mode 1 keeps codes from 191 up (accented letters) and drops "*".
        {DateinamenTextBereinigen, "Café über*", "Café_ueber"},
        {KurzBezeichnerBereinigen, "abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwx4"},
        {DateinameBereinigen, "  Prüf plan 2  ", "Pruef_plan_2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.routine(Text(f.ein)), Text(f.aus)) << f.ein;

    // General texts: no umlaut handling, so no trailing "_" is dropped; "ü" (252) stays in mode 1.
    EXPECT_EQ(TextBereinigen(Text("1 Prüfung."), false), Text("A1_Prüfung_"));
    // With all three flags off, no "A" goes before the 9, yet the ends are trimmed and the inner
    // blank becomes "_".
    QString ohneFlags = Text("  9 x ");
    EXPECT_EQ(BezeichnerBereinigen(false, false, false, 0, ohneFlags), QStringLiteral("9_x"));
    QString lang(250, u'a');
    EXPECT_EQ(FeldnameBereinigen(lang).size(), 200);
}

TEST(UnzulaessigeZeichen, ListeDerEntferntenZeichen) {
    QString behalten;
    // Each removed character is listed with its decimal code, the entries joined by "|".
    const QString entfernt = UnzulaessigeZeichenEntfernen(Text("Wert?; Öl_ä!"), behalten);
    EXPECT_EQ(behalten, Text("Wert; Ölä!"));
    EXPECT_EQ(entfernt, QStringLiteral("?= #63|_= #95"));
    EXPECT_EQ(NamensTextBereinigen(Text("  Probe@1  ")), QStringLiteral("Probe1"));
}

TEST(ZahlTextBereinigen, FiltertUndSchneidetKommentarAb) {
    // "/" (47) lies in the kept range too, so the comment must be cut off at "//" and not left to
    // the character filter.
    const struct {
        const char* ein;
        char16_t dezimal;
        const char* aus;
    } faelle[] = {{"1,5e3 // Kommentar", u',', "1,5e3"},
                  {" 12 345 kg", u',', "12345"},
                  {"1,5", u'.', "1,5"}, // "," lies in the kept range "+".."9"
                  {"#3: 2\t7", u',', "#3:27"},
                  {"1;5", u';', "1;5"}};
    for (const auto& f : faelle) {
        QString t = Text(f.ein);
        ZahlTextBereinigen(t, QChar(f.dezimal));
        EXPECT_EQ(t, Text(f.aus)) << f.ein;
    }
}

TEST(OemZeichenWandeln, TabelleUndUnveraenderteZeichen) {
    // "Ä" in code page 437 is 142, read as Windows-1252 it is "Ž" (381); "ü" is 129.
    QString aus;
    // "€" (8364) is byte 128 in Windows-1252, which code page 437 reads as "Ç" (199).
    OemZeichenWandeln(QString(QChar(381)) + QChar(129) + QStringLiteral("x") + QChar(8364), aus);
    EXPECT_EQ(aus, Text("Äüx") + QChar(199));
}

TEST(TastenFilter, DatumUndZahl) {
    // A refused key comes back as 0, an accepted one unchanged.
    auto datum = [](char16_t c) {
        QChar t(c);
        DatumTasteFiltern(t);
        return t.unicode();
    };
    EXPECT_EQ(datum(u'5'), u'5');
    EXPECT_EQ(datum(u'/'), u'/');
    EXPECT_EQ(datum(8), 8); // backspace
    EXPECT_EQ(datum(u'.'), 0);
    EXPECT_EQ(datum(u'a'), 0);

    // Both "." and "," turn into the given decimal separator, whichever was typed.
    auto gleit = [](char16_t c, char16_t dezimal) {
        QChar t(c);
        GleitkommaTasteFiltern(t, QChar(dezimal));
        return t.unicode();
    };
    EXPECT_EQ(gleit(u'.', u','), u',');
    EXPECT_EQ(gleit(u',', u'.'), u'.');
    EXPECT_EQ(gleit(u'e', u','), u'e');
    EXPECT_EQ(gleit(u'E', u','), u'E');
    EXPECT_EQ(gleit(u'x', u','), 0);
    EXPECT_EQ(gleit(u'-', u','), u'-');
    EXPECT_EQ(gleit(u' ', u','), 0);
    EXPECT_EQ(gleit(u'#', u','), u'#'); // 33..40 (cursor keys) pass
    EXPECT_EQ(gleit(u'q', u','), 0);

    // The filter also looks at the text already entered: "1,5" holds a separator, so a further one
    // is refused, while in "15" the "." becomes ",".
    QChar zweiter(u'.');
    ZahlTasteFiltern(zweiter, QStringLiteral("1,5"), u',');
    EXPECT_TRUE(zweiter.isNull());
    QChar erster(u'.');
    ZahlTasteFiltern(erster, QStringLiteral("15"), u',');
    EXPECT_EQ(erster, QChar(u','));

    // Any sender other than a line edit gets the plain filter (a second separator passes).
    QObject anderes;
    QChar taste(u'.');
    ZahlTasteFuerControl(&anderes, taste, u',');
    EXPECT_EQ(taste, QChar(u','));
}
