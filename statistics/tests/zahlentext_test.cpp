/*
 * Pins down how number texts are read and how numbers are written, in German and English format.
 * The readers differ mainly in what they report on failure, and the formatters in when they switch
 * to exponent form, so the tables set them side by side. Separators come from the global
 * FormatKopie and decimals from globals such as StiStel, DezZahl and ExpoAnzeige, which a test
 * must set before the call. The last test compares the sorting parser bit by bit with the C
 * library.
 */
#include "zahlentext.h"

#include "sortzahl.h"
#include "statistik_fixture.h"
#include "undefiniert.h"

#include <QObject>
#include <cstdlib>
#include <cstring>

namespace {

class ZahlTextTest : public StatistikTest {
protected:
    // The tests change StiStel, DezZahl and ExpoAnzeige freely, so the number options are reset
    // here after the base set-up and again in TearDown before the base class cleans up.
    void SetUp() override {
        StatistikTest::SetUp();
        ZahlOptionenZuruecksetzen();
    }
    void TearDown() override {
        ZahlOptionenZuruecksetzen();
        StatistikTest::TearDown();
    }
};

struct TLeseFall {
    const char* text;
    bool ok;
    Extended wert;
};

// The value is compared for failing texts too, since TextInWert writes its output even when it
// returns false: 0 for unreadable text, UndefiniertWert for words like "ohne". Starting at -99
// exposes a call that leaves it alone.
void TextInWertPruefenTabelle(const std::initializer_list<TLeseFall>& faelle) {
    for (const auto& f : faelle) {
        Extended x = -99;
        EXPECT_EQ(TextInWert(QString::fromUtf8(f.text), x), f.ok) << f.text;
        EXPECT_EQ(x, f.wert) << f.text;
    }
}

} // namespace

TEST_F(ZahlTextTest, TextInWertDeutsch) {
    TextInWertPruefenTabelle({
        {"1.234,5", true, 1234.5L},
        {"1,234.5", true, 1234.5L},
        {"2.5", true, 2.5L},
        {" 7 ", true, 7},
        {"12'345", true, 12345},
        {"1.234.567,89", true, 1234567.89L},
        {"1,234,567.89", true, 1234567.89L},
        {"12 345", true, 12345},
        {"1.5e3", true, 1500},
        {"-1.5", true, -1.5L},
        // Repeated separators that group no thousands make no number (and never a date).
        {"01.02.2020", false, 0},
        {"12.05.2023", false, 0},
        {"1.2.3", false, 0},
        {"1,5,3", false, 0},
        {"1.234.56", false, 0},
        {"1234.567.890", false, 0},
        {"1.234,5,6", false, 0},
        // A lone separator before exactly three digits stays a thousands separator.
        {"1.234", true, 1234},
        {"-1.500", true, -1500},
        // Any other lone separator is a decimal separator (English sample files).
        {"100.5", true, 100.5L},
        {"0.75", true, 0.75L},
        {"0.234", true, 0.234L},
        {".5", true, 0.5L},
        {"1234.567", true, 1234.567L},
        {"1'234.5", true, 1234.5L},
        // Number texts are never read as dates.
        {"12.05", true, 12.05L},
        {"NAN", false, UndefiniertWert},
        {"ohne", false, UndefiniertWert},
        {"-INF", false, UndefiniertWert},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
    });
}

TEST_F(ZahlTextTest, TextInWertEnglisch) {
    // TextInWert takes its format from this global, so it must be switched before the table runs.
    // Slash dates are then read with the month first.
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    TextInWertPruefenTabelle({
        {"1,5", true, 1.5L},
        {"1,234", true, 1234},
        {"1.234,5", true, 1234.5L},
        {"1,234.5", true, 1234.5L},
        {"100,5", true, 100.5L},
        {"12'345", true, 12345},
        {"1,2,3", false, 0},
        {"1.5.3", false, 0},
        {"1,234,567", true, 1234567},
        // 2 January 2020 and 1 February 2020 12:00 as day numbers since 1899-12-30.
        {"1/2/2020", true, 43832},
        {"2/1/2020 12:00 PM", true, 43862.5L},
        {"NAN", false, UndefiniertWert},
    });
}

TEST_F(ZahlTextTest, TextInWertUhrzeitOhneDatum) {
    Extended x = 0;
    EXPECT_TRUE(TextInWert(QStringLiteral("12:30"), x));
    // A time without a date is a fraction of a day: 12:30 is 12.5 hours of 24, about 0.5208.
    EXPECT_NEAR(double(x), 12.5 / 24, 1e-12);
    EXPECT_EQ(TextInWertUndefiniert(QStringLiteral("xyz")), UndefiniertWert);
    EXPECT_EQ(TextInWertUndefiniert(QStringLiteral("1,5")), 1.5L);
}

// Unlike TextInWert, this reader has no success flag and returns UndefiniertWert for unreadable or
// empty text, so a failure cannot be mistaken for a real 0. A currency sign after the number is
// dropped, whereas the letters "EUR" make the text invalid.
TEST_F(ZahlTextTest, TextInZahlDeutsch) {
    const struct {
        const char* text;
        Extended wert;
    } faelle[] = {
        {"", UndefiniertWert},
        {"abc", UndefiniertWert},
        {"1.234,5", 1234.5L},
        {"1,5", 1.5L},
        {"1.234.567", 1234567},
        {"1.2.3", UndefiniertWert},
        {"1,5,3", UndefiniertWert},
        {"12.05.2023", UndefiniertWert},
        {"1,234,567.89", 1234567.89L},
        {"12 345", 12345},
        {"1.500", 1500},
        {"12,50 €", 12.5L},
        {"12,50 EUR", UndefiniertWert},
        // Read as decimals, not as 15, 75, 1005 and 1.2345.
        {"1.5", 1.5L},
        {"0.75", 0.75L},
        {"100.5", 100.5L},
        {"1,234.5", 1234.5L},
        // Comparison and percent signs are dropped, not read as decimal separators.
        {"<5", 5},
        {"50%", 50},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TextInZahl(QString::fromUtf8(f.text)), f.wert) << f.text;
    EXPECT_EQ(TextInZahlMitVorgabe(QStringLiteral("x"), 7), 7);
}

// Empty text leaves the variable alone, so 42 survives, while unreadable text overwrites it with
// UndefiniertWert. TextInDouble instead writes 0 on failure.
TEST_F(ZahlTextTest, TextInWertPruefenUndDouble) {
    Extended w = 42;
    EXPECT_FALSE(TextInWertPruefen(QString(), w));
    EXPECT_EQ(w, 42);
    EXPECT_FALSE(TextInWertPruefen(QStringLiteral("abc"), w));
    EXPECT_EQ(w, UndefiniertWert);
    EXPECT_TRUE(TextInWertPruefen(QStringLiteral("1.234,5"), w));
    EXPECT_EQ(w, 1234.5L);
    double d = 5;
    EXPECT_FALSE(TextInDouble(QStringLiteral("abc"), d));
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(TextInDouble(QStringLiteral("2,25"), d));
    EXPECT_EQ(d, 2.25);
}

TEST_F(ZahlTextTest, KleineTextPruefungen) {
    EXPECT_TRUE(IstNanOderInfText(QStringLiteral("ohne")));
    EXPECT_TRUE(IstNanOderInfText(QStringLiteral("-INF")));
    EXPECT_FALSE(IstNanOderInfText(QStringLiteral("nan")));
    EXPECT_FALSE(IstNanOderInfText(QStringLiteral("Infinity")));
    EXPECT_FALSE(IstNanOderInfText(QStringLiteral("ohne Wert")));
    EXPECT_TRUE(AlleZeichenInMenge(QString(), QStringLiteral("01")));
    EXPECT_TRUE(AlleZeichenInMenge(QStringLiteral("1001"), QStringLiteral("01")));
    EXPECT_FALSE(AlleZeichenInMenge(QStringLiteral("102"), QStringLiteral("01")));
    // The euro sign is not accepted even though the set contains exactly that character. An empty
    // text, by contrast, passes with any set because nothing in it can violate the rule.
    EXPECT_FALSE(AlleZeichenInMenge(QString(QChar(0x20AC)), QString(QChar(0x20AC))));
    EXPECT_EQ(VergleichsZeichen(QStringLiteral("x >= 5")), ">");
    EXPECT_EQ(VergleichsZeichen(QStringLiteral("5")), "");
    EXPECT_TRUE(WerteGleich(1, 1 + 1e-15L));
    EXPECT_FALSE(WerteGleich(1, 1.00001L));
    EXPECT_FALSE(WerteGleich(1, UndefiniertWert));
    EXPECT_TRUE(WertIstNull(1e-41L));
    EXPECT_FALSE(WertIstNull(UndefiniertWert));
    // The text is trimmed before the prefix is added. "ohne" gets no prefix, and a prefix already
    // present is not doubled, so the call can be repeated on its own result.
    EXPECT_EQ(TextVoranstellen(QStringLiteral(" 12 "), QStringLiteral("ca. ")), "ca. 12");
    EXPECT_EQ(TextVoranstellen(QStringLiteral("ohne"), QStringLiteral("ca. ")), "ohne");
    EXPECT_EQ(TextVoranstellen(QStringLiteral("ca. 12"), QStringLiteral("ca. ")), "ca. 12");
    EXPECT_EQ(TextOhne(), "ohne");
    EXPECT_EQ(OhneText(), "ohne");
}

// The deviation is taken relative to the second text: 1 against 3 is -2/3, rounded to -67. A
// reference of 0 and an unreadable text both return 0, which therefore does not prove that the two
// values agree.
TEST_F(ZahlTextTest, ProzentRechnungen) {
    EXPECT_EQ(ProzentAufschlag(QStringLiteral("100"), 10), "110");
    EXPECT_EQ(ProzentAufschlag(QStringLiteral("1,5"), 100), "3");
    EXPECT_EQ(ProzentAufschlag(QStringLiteral("abc"), 10), "");
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("110"), QStringLiteral("100")), 10);
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("1"), QStringLiteral("3")), -67);
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("1"), QStringLiteral("0")), 0);
    // 12.5 % and 37.5 % go to the even neighbour: 12 and 38; -12.5 % to -12.
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("9"), QStringLiteral("8")), 12);
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("11"), QStringLiteral("8")), 38);
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("7"), QStringLiteral("8")), -12);
    EXPECT_EQ(ProzentAbweichung(QStringLiteral("x"), QStringLiteral("1")), 0);
}

// Large values switch to exponent form above 1e10, with 1e10 itself still plain. The lower bound
// is ten to the power of minus DezZahl: 5e-8 needs an exponent at 6 but not at 8, where the bound
// is 1e-8. Zero, the undefined value and the small negative -3e-7 stay plain.
TEST_F(ZahlTextTest, ZahlBrauchtExponent) {
    const struct {
        int dezZahl;
        Extended x;
        bool erwartet;
    } faelle[] = {
        {6, 1e10L, false}, {6, 2e10L, true},   {6, 0.5L, false}, {6, 5e-8L, true},
        {6, 3e-7L, true},  {6, -3e-7L, false}, {6, 0, false},    {6, UndefiniertWert, false},
        {6, -5, false},    {8, 5e-8L, false},  {8, 5e-9L, true}, {9, 5e-9L, false},
    };
    for (const auto& f : faelle) {
        DezZahl = f.dezZahl;
        EXPECT_EQ(ZahlBrauchtExponent(f.x), f.erwartet) << double(f.x) << " DezZahl " << f.dezZahl;
    }
    DezZahl = 8;
    EXPECT_EQ(ExponentSchwelle(), 1e-8L);
    DezZahl = 7;
    EXPECT_EQ(ExponentSchwelle(), 1e-7L);
}

// A negative StiStel rounds before the decimal point: -2 turns 1234.5678 into 1.200 and -1 turns
// 1234.5 into 1.230. At 20 the number of decimals follows the size of the value, so 0.05 is shown
// with four and 123456.7 with none.
TEST_F(ZahlTextTest, ZahlFormatierenNachStiStel) {
    EXPECT_EQ(ZahlFormatieren(1234.5678L), "1.234,568");
    StiStel = -2;
    EXPECT_EQ(ZahlFormatieren(1234.5678L), "1.200");
    StiStel = -1;
    EXPECT_EQ(ZahlFormatieren(1234.5L), "1.230");
    StiStel = 20;
    EXPECT_EQ(ZahlFormatieren(0.05L), "0,0500");
    EXPECT_EQ(ZahlFormatieren(123456.7L), "123.457");
    EXPECT_EQ(ZahlFormatieren(UndefiniertWert), "ohne");
    StiStel = 3;
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    EXPECT_EQ(ZahlFormatieren(1234.5678L), "1,234.568");
}

// The result must equal what the user sees, including when the shown text contains thousands
// separators that have to be read back. Running both formats catches a mix-up of dot and comma,
// which would turn 1.234,568 into a different number.
TEST_F(ZahlTextTest, ZahlAufAnzeigeRundenLiestDenGezeigtenText) {
    for (bool englisch : {false, true}) {
        FormatKopieSetzen(englisch ? EnglischeFormatEinstellungen()
                                   : DeutscheFormatEinstellungen());
        StiStel = 3;
        EXPECT_EQ(ZahlAufAnzeigeRunden(1234.5678L), 1234.568L) << englisch;
        EXPECT_EQ(ZahlAufAnzeigeRunden(-0.0004L), 0) << englisch;
        StiStel = 0;
        EXPECT_EQ(ZahlAufAnzeigeRunden(1234.4L), 1234) << englisch;
        EXPECT_EQ(ZahlAufAnzeigeRunden(1234567.5L), 1234568) << englisch;
        EXPECT_EQ(ZahlAufAnzeigeRunden(UndefiniertWert), UndefiniertWert);
    }
}

TEST_F(ZahlTextTest, VariantFormen) {
    EXPECT_EQ(VariantZahlKurz(1.5), "1,5");
    EXPECT_EQ(VariantZahlKurz(2), "2");
    EXPECT_EQ(VariantZahlKurz(123456.789), "123456,789");
    EXPECT_EQ(VariantZahlKurz(1e10), "10000000000");
    EXPECT_EQ(VariantZahlKurz(1e11), "1,000000E+11");
    EXPECT_EQ(VariantZahlKurz(5e-8), "5,000000E-08");
    EXPECT_EQ(VariantZahlKurz(QVariant()), "ohne");
    EXPECT_EQ(VariantZahlKurz(double(UndefiniertWert)), "ohne");
    EXPECT_EQ(ParameterZahlKurz(0.25), "0,25");
    EXPECT_EQ(VariantZahlFest(2.5, 2), "2,50");
    EXPECT_EQ(VariantZahlFest(1e-7, 2), "1,000000E-07");
    EXPECT_EQ(VariantZahlFormatieren(1234.5, true, false, false, 2), "1.234,50");
    EXPECT_EQ(VariantUndefiniertText(3.0), "");
    // The switch forces exponent form in the short variant, but the fixed variant keeps its plain
    // decimals.
    ExpoAnzeige = true;
    EXPECT_EQ(VariantZahlKurz(1.5), "1,500000E+00");
    EXPECT_EQ(VariantZahlFest(1.5, 1), "1,5");
}

TEST_F(ZahlTextTest, ZahlFormatierenMitStellen) {
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 2, 1234.5L), "1.234,50");
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 0, 1234.5L), "1.235");
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 2, 2e10L), "2,000000E+10");
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 2, UndefiniertWert), "ohne");
    // ExpoLang 3 leaves three digits in the mantissa and ExpoHoch 3 pads the exponent to three,
    // giving 1,23E+003. With 0 decimals the plain form is kept despite ExpoAnzeige.
    ExpoLang = 3;
    ExpoHoch = 3;
    ExpoAnzeige = true;
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 2, 1234.5L), "1,23E+003");
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 0, 1234.5L), "1.235");
    // A blank thousands separator is removed from the text.
    TFormatEinstellungen blank = DeutscheFormatEinstellungen();
    blank.ThousandSeparator = u' ';
    FormatKopieSetzen(blank);
    ExpoAnzeige = false;
    EXPECT_EQ(ZahlFormatierenMitStellen(18, 1, 1234567.25L), "1234567,3");
    // The whole number function keeps the blank as a separator, in contrast to the call above.
    EXPECT_EQ(GanzzahlMitTausendern(1234567), "1 234 567");
    FormatKopieSetzen(DeutscheFormatEinstellungen());
    EXPECT_EQ(GanzzahlMitTausendern(-1234567), "-1.234.567");
}

TEST_F(ZahlTextTest, Nachkommastellen) {
    // The counts do not fall steadily with size: 1 and 10.5 get five decimals, but 10 gets six. A
    // tiny value such as 1e-60 is treated like 0 and gets two.
    const struct {
        Extended x;
        int erwartet;
    } groesse[] = {{10, 6},   {10.5L, 5}, {1, 5},    {0.5L, 6},   {0, 2},      {2e7L, 0},
                   {-100, 5}, {1e6L, 1},  {0.1L, 6}, {0.001L, 8}, {5e-5L, 10}, {1e-60L, 2}};
    for (const auto& f : groesse)
        EXPECT_EQ(NachkommastellenNachGroesse(f.x), f.erwartet) << double(f.x);
    EXPECT_EQ(NachkommastellenAutomatisch(0), 0);
    EXPECT_EQ(NachkommastellenAutomatisch(5), 3);
    EXPECT_EQ(NachkommastellenAutomatisch(0.05L), 4);
    EXPECT_EQ(NachkommastellenAutomatisch(2e-12L), 12);
    StiStel = 0;
    EXPECT_EQ(StichNachkommastellen(0.05L), 0);
    // 16 is the last value taken literally. From 17 the count is automatic, so 0.05 gets 4 as in
    // NachkommastellenAutomatisch above.
    StiStel = 16;
    EXPECT_EQ(StichNachkommastellen(0.05L), 16);
    StiStel = 17;
    EXPECT_EQ(StichNachkommastellen(0.05L), 4);
}

TEST_F(ZahlTextTest, BereinigungUndTastenMitFormatKopie) {
    QString t = QStringLiteral("1,5e3 // Kommentar");
    ZahlTextBereinigen(t);
    EXPECT_EQ(t, "1,5e3");
    QChar taste(u'.');
    // The key filters change the character in place, and a null character means the key is
    // swallowed. A dot becomes the decimal comma here, but further down it is dropped because
    // "2,5" already has a separator.
    GleitkommaTasteFiltern(taste);
    EXPECT_EQ(taste, QChar(u','));
    taste = u'x';
    GleitkommaZeichenFiltern(taste);
    EXPECT_TRUE(taste.isNull());
    taste = u'.';
    ZahlTasteFiltern(taste, QStringLiteral("2,5"));
    EXPECT_TRUE(taste.isNull());
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    QObject sender;
    taste = u',';
    ZahlTasteFuerControl(&sender, taste);
    EXPECT_EQ(taste, QChar(u'.'));
}

// Plain decimals of up to 19 digits take a short road; every form rounds as the C library's
// conversion does, to the last bit and the sign of zero.
TEST_F(ZahlTextTest, SortTextZuZahlRundetWieDieCBibliothek) {
    for (const char* text :
         {"0.1", "-0", "-0.0", "1234.5", "0,3", "9999999999999999999", "18446744073709551615",
          "1.000000000000000000000000001", "0.000000000000000000000000001",
          "0.0000000000000000000000000001", "123456789.0123456789", "-2.2250738585072014",
          "3.14159265358979323846264338327950288", "00000000000000000000000012.5", ".5", "7."}) {
        QByteArray c(text);
        c.replace(',', '.');
        const Extended erwartet = std::strtold(c.constData(), nullptr);
        const Extended x = SortTextZuZahl(QString::fromLatin1(text));
        // Comparing bytes tells -0 from 0, which == would not. An x87 extended value occupies 10
        // bytes; the rest of the object is padding with no defined content and must be left out.
        EXPECT_EQ(std::memcmp(&x, &erwartet, 10), 0) << text;
    }
}
