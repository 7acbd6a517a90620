// Expected texts are worked out by hand from the decimal value: round half away from zero at
// the last shown digit, exponent form d.ddd with the exponent of the leading digit.
#include "zahlformat.h"

#include "statistik_fixture.h"

#include <limits>

namespace {

// The decimal separator comes first, the thousands separator second.
const TZahlTrenner Englisch{u'.', u','};
const TZahlTrenner Deutsch{u',', u'.'};

} // namespace

TEST(GleitText, AlleVierFormen) {
    const struct {
        Extended x;
        TGleitFormat form;
        // The precision counts significant digits. The second number means decimals in the forms
        // Fest and Zahl, but the minimum number of exponent digits in Allgemein and Exponent, so
        // 1.5e20 with 3 ends in E020.
        int praezision, stellen;
        const char* englisch;
    } faelle[] = {
        {1234.5678L, TGleitFormat::Allgemein, 15, 0, "1234.5678"},
        {0.0001L, TGleitFormat::Allgemein, 15, 0, "0.0001"},
        {0.00001L, TGleitFormat::Allgemein, 15, 0, "1E-5"},
        {1e20L, TGleitFormat::Allgemein, 15, 0, "1E20"},
        {1.5e20L, TGleitFormat::Allgemein, 15, 3, "1.5E020"},
        {999999999999999.0L, TGleitFormat::Allgemein, 15, 0, "999999999999999"},
        {1e15L, TGleitFormat::Allgemein, 15, 0, "1E15"},
        {2.0L / 3, TGleitFormat::Allgemein, 15, 0, "0.666666666666667"},
        {-1.5L, TGleitFormat::Allgemein, 15, 0, "-1.5"},
        {0, TGleitFormat::Allgemein, 15, 0, "0"},
        {1e11L, TGleitFormat::Exponent, 7, 2, "1.000000E+11"},
        {5e-8L, TGleitFormat::Exponent, 7, 2, "5.000000E-08"},
        {0, TGleitFormat::Exponent, 7, 2, "0.000000E+00"},
        {-123.456L, TGleitFormat::Exponent, 4, 0, "-1.235E+2"},
        {9.9996L, TGleitFormat::Exponent, 4, 4, "1.000E+0001"},
        {2.5L, TGleitFormat::Fest, 18, 0, "3"},
        {0.125L, TGleitFormat::Fest, 18, 2, "0.13"},
        {-3e-7L, TGleitFormat::Fest, 18, 6, "-0.000000"},
        {3e-7L, TGleitFormat::Fest, 18, 6, "0.000000"},
        {1234.5678L, TGleitFormat::Fest, 5, 3, "1234.600"},
        {123456.0L, TGleitFormat::Fest, 5, 2, "1.2346E5"},
        {1e20L, TGleitFormat::Fest, 18, 2, "1E20"},
        {1234567.891L, TGleitFormat::Zahl, 18, 2, "1,234,567.89"},
        {-1234.0L, TGleitFormat::Zahl, 18, 0, "-1,234"},
        {999.9995L, TGleitFormat::Zahl, 18, 3, "1,000.000"},
        {123.0L, TGleitFormat::Zahl, 18, 1, "123.0"},
    };
    // Rounding to the precision comes before the decimals are filled: 1234.5678 with five digits
    // becomes 1234.6 and is then padded to 1234.600. If the integer part has more digits than the
    // precision, Fest falls back to exponent form, as for 123456. A carry may raise the exponent:
    // 9.9996 with four digits becomes 1.000E+0001.
    for (const auto& f : faelle)
        EXPECT_EQ(GleitText(f.x, f.form, f.praezision, f.stellen, Englisch),
                  QString::fromLatin1(f.englisch))
            << f.englisch;
}

TEST(GleitText, DeutscheTrennerUndSonderwerte) {
    EXPECT_EQ(GleitText(1234567.891L, TGleitFormat::Zahl, 18, 2, Deutsch), "1.234.567,89");
    EXPECT_EQ(GleitText(1e11L, TGleitFormat::Exponent, 7, 2, Deutsch), "1,000000E+11");
    EXPECT_EQ(GleitText(0.5L, TGleitFormat::Allgemein, 15, 0, Deutsch), "0,5");
    // Without a thousands separator the number form shows plain digits.
    EXPECT_EQ(GleitText(1234.5L, TGleitFormat::Zahl, 18, 1, TZahlTrenner{u',', QChar()}), "1234,5");
    const Extended inf = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(
        GleitText(std::numeric_limits<Extended>::quiet_NaN(), TGleitFormat::Zahl, 18, 2, Deutsch),
        "NAN");
    // Special values ignore the form, the digit counts and the separators.
    EXPECT_EQ(GleitText(inf, TGleitFormat::Exponent, 7, 2, Deutsch), "INF");
    EXPECT_EQ(GleitText(-inf, TGleitFormat::Allgemein, 15, 0, Deutsch), "-INF");
}

TEST(MaskenText, PlatzhalterAbschnitteUndLiterale) {
    const struct {
        const char* maske;
        Extended x;
        const char* aus;
    } faelle[] = {
        {"0.00000", 3.14159265L, "3.14159"},
        {"#,##0.00", 1234567.891L, "1,234,567.89"},
        {"#,##0.00", 0.5L, "0.50"},
        {"0.##", 1, "1"},
        {"0.##", 1.5L, "1.5"},
        {"#.##", 0.5L, ".5"},
        {"000", 7, "007"},
        {"0", 1234, "1234"},
        {".00", 12.5L, "12.50"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0E-0", 0.00012L, "1.2E-4"},
        {"0.0E-0", 12000, "1.2E4"},
        {"0.00;(0.00)", -1.5L, "(1.50)"},
        {"0.00", -1.5L, "-1.50"},
        {"0", -0.4L, "0"},
        {"0;-0;'null'", 0, "null"},
        {"0.0 'kg'", 2, "2.0 kg"},
        {"\"Wert: \"0", 3, "Wert: 3"},
        {"", 1.5L, "1.5"},
    };
    // A 0 in the mask forces a digit and # shows one only if present, so 0.5 gives ".5" with
    // "#.##". Integer digits beyond the mask are kept. A second section after the semicolon
    // replaces the automatic minus sign, hence "(1.50)" for -1.5. A negative value that rounds to
    // zero loses its sign: -0.4 gives "0".
    for (const auto& f : faelle)
        EXPECT_EQ(MaskenText(QString::fromLatin1(f.maske), f.x, Englisch),
                  QString::fromLatin1(f.aus))
            << f.maske;
    EXPECT_EQ(MaskenText(QStringLiteral("#,##0.00"), 1234.5L, Deutsch), "1.234,50");
}

// Blanks around the number are allowed, but inner blanks, thousands separators and incomplete
// exponents are refused. Underflow and overflow differ: 1e-5000 is accepted as 0, while 1e5000
// fails. Unlike TextInWert, a failed call must leave the output as it was, which the -99 checks.
TEST(TextInGleit, StrengeUmwandlung) {
    const struct {
        const char* text;
        char16_t dezimal;
        bool ok;
        Extended wert;
    } faelle[] = {
        {"1.5", u'.', true, 1.5L},  {" -2e3 ", u'.', true, -2000}, {"1,5", u',', true, 1.5L},
        {".5", u'.', true, 0.5L},   {"5.", u'.', true, 5},         {"+7", u'.', true, 7},
        {"1e-5000", u'.', true, 0}, {"0.1", u'.', true, 0.1L},     {"1,5", u'.', false, 0},
        {"1.5", u',', false, 0},    {"1 000", u'.', false, 0},     {"e5", u'.', false, 0},
        {"1e", u'.', false, 0},     {"1e5000", u'.', false, 0},    {"+", u'.', false, 0},
        {"", u'.', false, 0},       {"1.2.3", u'.', false, 0},     {"INF", u'.', false, 0},
    };
    for (const auto& f : faelle) {
        Extended x = -99;
        EXPECT_EQ(TextInGleit(QString::fromLatin1(f.text), x, QChar(f.dezimal)), f.ok) << f.text;
        if (f.ok)
            EXPECT_EQ(x, f.wert) << f.text;
        else
            EXPECT_EQ(x, -99) << f.text;
    }
}

using ZahlFormatKopieTest = StatistikTest;

// Without explicit separators each call reads the current FormatKopie, so after the switch to
// English the same "0,25" that was just accepted is refused.
TEST_F(ZahlFormatKopieTest, OhneTrennerAngabeGiltDieFormatKopie) {
    EXPECT_EQ(GleitText(1234.5L, TGleitFormat::Zahl, 18, 2), "1.234,50");
    EXPECT_EQ(GleitTextAllgemein(0.25L), "0,25");
    Extended x = 0;
    EXPECT_TRUE(TextInGleit(QStringLiteral("0,25"), x));
    EXPECT_EQ(x, 0.25L);
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    EXPECT_EQ(GleitText(1234.5L, TGleitFormat::Zahl, 18, 2), "1,234.50");
    EXPECT_EQ(MaskenText(QStringLiteral("0.000"), 2), "2.000");
    EXPECT_FALSE(TextInGleit(QStringLiteral("0,25"), x));
}
