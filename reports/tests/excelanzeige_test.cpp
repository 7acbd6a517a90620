// How workbook cells read on screen: the general format, number format codes (fixed, thousands,
// percent, scientific, literal texts, sections), dates and times in the 1900 date system, text
// sections, raw values, the explanation of a cell and the header text of a column. Expected
// texts are worked out by hand from the rules in excelanzeige.h; serial days checked against
// the calendar (45292 is 2024-01-01, a Monday).
#include "excelanzeige.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The first character is the decimal separator, the second groups thousands. Cases that pass
// `{u',', u'.'}` swap them, so 2.5 reads "2,5".
const TZahlTrenner Punkt{u'.', u','};

// One table row: `wert` is formatted with `code` and must give `erwartet`. Both texts are decoded
// as UTF-8, which the euro sign in one of the codes needs.
struct Fall {
    double wert;
    const char* code;
    const char* erwartet;
};

// The eleven places include sign, decimal point and exponent: "0.333333333" and "1.23457E+11" both
// fill them exactly. Trailing zeros are dropped, so 123456.789012, cut to 123456.7890, shows as
// "123456.789". For small values the form with more significant digits wins: 0.000012345678 would
// keep five as 0.000012346 but has six as 1.23457E-05.
TEST(ExcelAnzeige, GeneralFormatFitsElevenCharacters)
{
    const Fall faelle[] = {
        {0, "", "0"},
        {1.5, "", "1.5"},
        {-2, "General", "-2"},
        {1.0 / 3, "", "0.333333333"},
        {-1.0 / 3, "", "-0.33333333"},   // the sign takes one place
        {123456.789012, "", "123456.789"},
        {12345678901, "", "12345678901"}, // eleven digits still fit
        {123456789012, "", "1.23457E+11"},
        {0.1 + 0.2, "", "0.3"},
        {0.0001234, "", "0.0001234"},     // as many digits as the exponent form
        {0.000012345678, "", "1.23457E-05"}, // the exponent form shows more digits
        {1e-10, "", "1E-10"},
        {1e100, "", "1E+100"},
        {7, "@", "7"},                    // a text format leaves numbers general
    };
    // The rows share one expectation, so value and code are streamed to tell which row failed.
    for (const Fall& f : faelle)
        EXPECT_EQ(ExcelZahlText(f.wert, QString::fromUtf8(f.code), Punkt), QString::fromUtf8(f.erwartet))
            << f.wert << " " << f.code;
    EXPECT_EQ(ExcelAllgemeinText(2.5, TZahlTrenner{u',', u'.'}), "2,5");
    // Infinity has no digits to show and gives the same hash marks as a date out of range, while
    // NaN gives an error text even under a fixed format.
    EXPECT_EQ(ExcelAllgemeinText(HUGE_VAL, Punkt), "#######");
    EXPECT_EQ(ExcelZahlText(std::nan(""), "0.00", Punkt), "#NUM!");
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A percent code scales before
// rounding: 0.256 becomes 25.6 and then "26%". With a second section the number's own minus is
// dropped, because that section writes its own sign or brackets. An empty third section shows zero
// as nothing.
TEST(ExcelAnzeige, NumberFormatCodes)
{
    const Fall faelle[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.14159, "0.00", "3.14"},
        {1234567, "#,##0", "1,234,567"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {0.256, "0%", "26%"},
        {0.256, "0.00%", "25.60%"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012345, "0.00E+00", "1.23E-04"},
        {-1234.5, "#,##0.00;[Red](#,##0.00)", "(1,234.50)"},
        {1234.5, "#,##0.00;[Red](#,##0.00)", "1,234.50"},
        {0, "0.00;-0.00;\"zero\"", "zero"},
        {0, "0;-0;;@", ""},
        {1234.5, "\"$\"#,##0.00", "$1,234.50"},
        {1234.5, "[$€-407] #,##0.00", "€ 1,234.50"},
        {1234567, "#,##0,", "1,235"},     // a trailing comma divides by a thousand
        {1.24, "0.0_)", "1.2 "},
        {5, "0\\x", "5x"},
        {1.5, "General", "1.5"},
        {-1.5, "# ?/?", "-1.5"},          // fractions fall back to the general format
        {3, "0\\/0", "0/3"},             // an escaped slash is no fraction; the last
                                          // placeholder takes the one digit
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ExcelZahlText(f.wert, QString::fromUtf8(f.code), Punkt), QString::fromUtf8(f.erwartet))
            << f.wert << " " << f.code;
    // the separators follow the caller
    EXPECT_EQ(ExcelZahlText(-1234.5, "#,##0.00", TZahlTrenner{u',', u'.'}), "-1.234,50");
}

// The whole part of a serial counts days, the fraction is the time: .75 is 18:00, and 1.5 under
// `[h]` is 36 hours. 45352.9999999 lies under a hundredth of a second before midnight, so it must
// round before the date is split off, or day and time would disagree. Serials below 0 or above
// 2958465 have no date and show hash marks.
TEST(ExcelAnzeige, DatesAndTimes)
{
    const Fall faelle[] = {
        {45352, "yyyy-mm-dd", "2024-03-01"},
        {45352.75, "dd.mm.yyyy hh:mm", "01.03.2024 18:00"},
        {45352.75, "d mmm yy h:mm AM/PM", "1 Mar 24 6:00 PM"},
        {45352, "dddd, mmmm d", "Friday, March 1"},
        {45292, "ddd d/m/yy", "Mon 1/1/24"},
        {0.5, "h:mm:ss", "12:00:00"},
        {1.5, "[h]:mm", "36:00"},
        {31.0 / 1440, "mm:ss", "31:00"},          // "m" before seconds counts minutes
        {45352 + 1.5 / 86400, "hh:mm:ss.0", "00:00:01.5"},
        {0.25, "h:mm am/pm", "6:00 am"},
        {0.75, "h A/P", "6 P"},
        {45352.9999999, "yyyy-mm-dd hh:mm", "2024-03-02 00:00"}, // rounding carries into the day
        // the invented leap day of 1900 and its neighbours
        {59, "yyyy-mm-dd", "1900-02-28"},
        {60, "yyyy-mm-dd", "1900-02-29"},
        {61, "yyyy-mm-dd", "1900-03-01"},
        {1, "yyyy-mm-dd", "1900-01-01"},
        {0, "yyyy-mm-dd", "1900-01-00"},
        {2958465, "yyyy-mm-dd", "9999-12-31"},
        {2958466, "yyyy-mm-dd", "#######"},
        {-1, "yyyy-mm-dd", "#######"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ExcelZahlText(f.wert, QString::fromUtf8(f.code), Punkt), QString::fromUtf8(f.erwartet))
            << f.wert << " " << f.code;
    // Without a format code the time is added only when the serial has a fraction.
    EXPECT_EQ(ExcelDatumZeitText(45352), "2024-03-01");
    EXPECT_EQ(ExcelDatumZeitText(45352.5), "2024-03-01 12:00:00");
}

// Text uses the fourth section, or a single section holding `@`, which stands for the text itself.
// A colour such as `[Blue]` leaves no trace, and a code without a text section returns the text
// unchanged.
TEST(ExcelAnzeige, TextSections)
{
    EXPECT_EQ(ExcelTextMitFormat("abc", "0;-0;0;\"Text: \"@"), "Text: abc");
    EXPECT_EQ(ExcelTextMitFormat("abc", "@"), "abc");
    EXPECT_EQ(ExcelTextMitFormat("abc", "[Blue]@\" !\""), "abc !");
    EXPECT_EQ(ExcelTextMitFormat("abc", "0.00"), "abc");
}

// Cells are addressed by row, then column, so (1, 2) is B1. The number format is reached through
// the sheet's styles, which is why the display functions take the sheet along with the cell.
class ExcelZellen : public testing::Test {
protected:
    void SetUp() override
    {
        blatt.name = "Werte";
        blatt.zelle(1, 1) = zahl(1.5);
        // The reference is to the cell stored in the sheet, not to the temporary, so the style
        // change below reaches the stored cell.
        TExcelZelle& datum = blatt.zelle(1, 2) = zahl(45352.5);
        blatt.stilAendern(datum, [](TExcelStil& s) { s.zahlformat = "dd.mm.yyyy"; });
        blatt.zelle(1, 3).art = TExcelZelle::Art::Wahr;
        blatt.zelle(1, 3).zahl = 1;
        blatt.zelle(1, 4).art = TExcelZelle::Art::Fehler;
        blatt.zelle(1, 4).text = "#DIV/0!";
        TExcelZelle& text = blatt.zelle(1, 5);
        text.art = TExcelZelle::Art::Text;
        text.text = "a < b";
        // The one flag set here is bold; the explanation test looks for it as `font-weight:700`.
        blatt.stilAendern(text, [](TExcelStil& s) { s.schrift = TZellenSchrift{"", 0, true, false, false, 0}; });
        TExcelZelle& formel = blatt.zelle(2, 2);
        formel.art = TExcelZelle::Art::Formel;
        formel.text = "=A1*3";
        // The result is stored by hand (A1 is 1.5, times 3 is 4.5), so the tests need no
        // recalculation.
        formel.ergebnisArt = TExcelZelle::Art::Zahl;
        formel.zahl = 4.5;
        blatt.stilAendern(formel, [](TExcelStil& s) { s.zahlformat = "0.00"; });
    }
    static TExcelZelle zahl(double w)
    {
        TExcelZelle z;
        z.art = TExcelZelle::Art::Zahl;
        z.zahl = w;
        return z;
    }
    TExcelBlatt blatt;
};

// The shown text follows the number format, the raw value ignores it: the same 4.5 reads "4.50"
// and "4.5". Booleans differ in case as well, "TRUE" shown and "True" raw.
TEST_F(ExcelZellen, ShownAndRawTexts)
{
    EXPECT_EQ(ExcelZellAnzeige(blatt, *blatt.finde(1, 2), Punkt), "01.03.2024");
    EXPECT_EQ(ExcelZellRohwert(*blatt.finde(1, 2), Punkt), "45352.5"); // dates stay serial days
    EXPECT_EQ(ExcelZellAnzeige(blatt, *blatt.finde(2, 2), Punkt), "4.50");
    EXPECT_EQ(ExcelZellRohwert(*blatt.finde(2, 2), Punkt), "4.5");
    EXPECT_EQ(ExcelZellAnzeige(blatt, *blatt.finde(1, 3), Punkt), "TRUE");
    EXPECT_EQ(ExcelZellRohwert(*blatt.finde(1, 3), Punkt), "True");
    EXPECT_EQ(ExcelZellAnzeige(blatt, *blatt.finde(1, 4), Punkt), "#DIV/0!");
    EXPECT_EQ(ExcelZellRohwert(*blatt.finde(1, 5), Punkt), "a < b");
}

TEST_F(ExcelZellen, ValueExplanations)
{
    EXPECT_EQ(ExcelWertBeschreibung(blatt, nullptr, Punkt), "empty");
    EXPECT_EQ(ExcelWertBeschreibung(blatt, blatt.finde(1, 1), Punkt),
              "a double: 1.5\nThe value is displayed as: 1.5\n");
    // The cell is stored as a plain number; its date format makes it a DateTime. The value line
    // keeps the noon that the format hides.
    EXPECT_EQ(ExcelWertBeschreibung(blatt, blatt.finde(1, 2), Punkt),
              "a DateTime value: 2024-03-01 12:00:00\nThe value is displayed as: 01.03.2024");
    EXPECT_EQ(ExcelWertBeschreibung(blatt, blatt.finde(1, 3), Punkt), "a boolean: True");
    EXPECT_EQ(ExcelWertBeschreibung(blatt, blatt.finde(1, 4), Punkt), "an error: #DIV/0!");
    // Only the start and two details of the HTML are compared: the bold style and the escaped `<`,
    // which would otherwise open a tag.
    const QString text = ExcelWertBeschreibung(blatt, blatt.finde(1, 5), Punkt);
    EXPECT_TRUE(text.startsWith("a string: a < b\nIn html: <!DOCTYPE HTML")) << text.toStdString();
    EXPECT_TRUE(text.contains("font-weight:700")) << text.toStdString();
    EXPECT_TRUE(text.contains("a &lt; b")) << text.toStdString();

    // For a formula the explanation gives the formula first, then its result in the wording used
    // for a plain value, including the final line break.
    EXPECT_EQ(ExcelZellErklaerung(blatt, 2, 2, Punkt),
              "Active sheet is \"Werte\"\nCell B2 contains the Formula: =A1*3\n"
              "The result of the formula is a double: 4.5\nThe value is displayed as: 4.50\n");
    EXPECT_EQ(ExcelZellErklaerung(blatt, 1, 1, Punkt),
              "Active sheet is \"Werte\"\nCell A1 is a double: 1.5\nThe value is displayed as: 1.5\n");
    // Row 7, column 3 was never filled, so a missing cell must read as empty.
    EXPECT_EQ(ExcelZellErklaerung(blatt, 7, 3, Punkt), "Active sheet is \"Werte\"\nCell C7 is empty");
}

// Empty rows must not leave doubled, leading or trailing spaces in the joined header, while spaces
// inside a row's text stay.
TEST(ExcelAnzeige, ColumnHeaderSkipsEmptyRows)
{
    EXPECT_EQ(SpaltenKopfText({"Summe", "", "Zusammen"}), "Summe Zusammen");
    EXPECT_EQ(SpaltenKopfText({"", "Wert", ""}), "Wert");
    EXPECT_EQ(SpaltenKopfText({"", "", ""}), "");
    EXPECT_EQ(SpaltenKopfText({"a b", "c"}), "a b c");
}

} // namespace
