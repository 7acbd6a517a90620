// Day numbers count from 1899-12-30 (computed once with Python's datetime:
// (date(y, m, d) - date(1899, 12, 30)).days): 2020-01-02 = 43832, 2020-02-01 = 43862,
// 2021-03-12 = 44267.
#include "zeiteinheiten.h"

#include "datumtext.h"
#include "statistik_fixture.h"
#include "undefiniert.h"

#include <QDate>

using ZeiteinheitenTest = StatistikTest;

// Codes 1 to 4 divide by 30.4375, 91.3125, 182.625 and 365.25 days, so 730.5 days in code 4 give
// 2; code 5 multiplies by the factor (2 * 24 = 48) and code 7 returns the days and ignores it.
TEST(ZeitEinheiten, TageInEinheit) {
    const struct {
        bool aufrunden;
        int einheit;
        Extended tage, faktor, erwartet;
    } faelle[] = {
        {false, 4, 730.5L, 0, 2},
        {false, 1, 0, 0, 1 / 30.4375L},
        {false, 1, -60, 0, -60 / 30.4375L},
        {false, 1, -49, 0, 1 / 30.4375L},
        {true, 2, 100, 0, 2},
        {false, 3, 365.25L, 0, 2},
        {false, 5, 2, 24, 48},
        {false, 7, 12.5L, 3, 12.5L},
        {false, 0, std::numeric_limits<Extended>::quiet_NaN(), 0, 1},
    };
    // The rows pin the edge cases: 0 and -49 days both count as one day (1 / 30.4375) while -60
    // stays negative, rounding up turns 100 / 91.3125 = 1.095 into 2, and code 0 gives 1 even for
    // NaN.
    for (const auto& f : faelle)
        EXPECT_EQ(TageInEinheit(f.aufrunden, f.einheit, f.tage, f.faktor), f.erwartet)
            << f.einheit << " " << double(f.tage);
    EXPECT_EQ(ZeitEinheitTage(2), 91.3125L);
    EXPECT_EQ(ZeitEinheitTage(9), 0);
}

// A span within one day counts as a whole month, which is 1 in code 1 and 1/12 in code 4. With the
// dates swapped the span stays positive: 182.625 / 91.3125 = 2.
TEST(ZeitEinheiten, SpannenUndDifferenzen) {
    const TDateTime d = 44267;
    EXPECT_EQ(DatumsspanneInEinheit(false, 1, d, d, 0), 1);
    EXPECT_EQ(DatumsspanneInEinheit(false, 4, d, d, 0), 1.0L / 12);
    EXPECT_EQ(DatumsspanneInEinheit(true, 4, d, d + 400, 0), 2);
    EXPECT_EQ(DatumsspanneInEinheit(false, 2, d + 182.625, d, 0), 2);
    EXPECT_EQ(DatumsspanneInEinheit(false, 5, d, d + 3, 24), 72);
    // The codes mean other lengths here than in DatumsspanneInEinheit: 4 counts quarters (365.25 /
    // 91.3125 = 4), 2 weeks (14 / 7), 5 half-years and 9 days, again without a sign.
    EXPECT_EQ(DatumsDifferenz(4, d, d + 365.25), 4);
    EXPECT_EQ(DatumsDifferenz(2, d + 14, d), 2);
    EXPECT_EQ(DatumsDifferenz(5, d, d + 365.25), 2);
    EXPECT_EQ(DatumsDifferenz(9, d, d - 3), 3);
    // Rounding goes towards plus infinity, so 1.2 days become 2 but -9.5 become -9; an end date as
    // far before the start as 50 is before 40000 gives 0.
    EXPECT_EQ(TageZwischenAufgerundet(40000, 50), 0);
    EXPECT_EQ(TageZwischenAufgerundet(39999, 40000.2), 2);
    EXPECT_EQ(TageZwischenAufgerundet(40000, 39990.5), -9);
    EXPECT_EQ(ZahlMitFuehrendenNullen(7, 3), "007");
    // The width is a minimum, so longer numbers are not cut.
    EXPECT_EQ(ZahlMitFuehrendenNullen(1234, 3), "1234");
}

TEST_F(ZeiteinheitenTest, DatumUndZeitLesen) {
    // A date without a year takes the current one, so the expected value for "1.2" has to be
    // computed at run time.
    const int jahr = QDate::currentDate().year();
    TDateTime w = 0;
    EXPECT_TRUE(TextInDatum(QStringLiteral("1.2.20"), w));
    EXPECT_EQ(w, 43862);
    EXPECT_TRUE(TextInDatum(QStringLiteral("01.02.2020."), w));
    EXPECT_EQ(w, 43862);
    EXPECT_TRUE(TextInDatum(QStringLiteral("1.2"), w));
    EXPECT_EQ(w, DatumZeitInWert(QDate(jahr, 2, 1)));
    // Refused are a day the calendar lacks and, under the German format, slashes as separators.
    EXPECT_FALSE(TextInDatum(QStringLiteral("31.02.2020"), w));
    EXPECT_FALSE(TextInDatum(QStringLiteral("1/2/2020"), w));
    EXPECT_TRUE(TextInDatumZeit(QStringLiteral("12.03.2021 18:00"), w));
    EXPECT_EQ(w, 44267.75);
    EXPECT_TRUE(TextInZeit(QStringLiteral("14:30"), w));
    EXPECT_EQ(w, 14.5 / 24);
    EXPECT_FALSE(TextInZeit(QStringLiteral("25:00"), w));
    EXPECT_FALSE(TextInZeit(QStringLiteral("14:30 Uhr"), w));

    // From here the month comes first, so 2/1/2020 is the same 43862 as 1.2.20 above; the checks
    // before this line need the German format.
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    EXPECT_TRUE(TextInDatum(QStringLiteral("2/1/2020"), w));
    EXPECT_EQ(w, 43862);
    EXPECT_TRUE(TextInZeit(QStringLiteral("2:30 PM"), w));
    EXPECT_EQ(w, 14.5 / 24);
    // On the 12-hour clock 12 AM is hour 0, and an hour of 13 is refused.
    EXPECT_TRUE(TextInZeit(QStringLiteral("12:00 AM"), w));
    EXPECT_EQ(w, 0);
    EXPECT_FALSE(TextInZeit(QStringLiteral("13:00 PM"), w));
}

TEST_F(ZeiteinheitenTest, DatumZeitTextUndUmrechnung) {
    // A whole day number prints without a time; any fraction adds one.
    EXPECT_EQ(DatumZeitText(44267), "12.03.2021");
    EXPECT_EQ(DatumZeitText(44267.5), "12.03.2021 12:00:00");
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    EXPECT_EQ(DatumZeitText(44267.25), "3/12/2021 6:00:00 AM");
    EXPECT_EQ(DatumZeitText(44267.5), "3/12/2021 12:00:00 PM");
    // Before day 0 the fraction still counts forward from midnight: -1.25 is day -1 plus 0.25 of a
    // day, 6:00 on 29 December, not 18:00 on the 28th.
    EXPECT_EQ(WertInDatumZeit(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(DatumZeitInWert(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
    // Three million days lead past the year 9999, which yields an invalid QDateTime.
    EXPECT_FALSE(WertInDatumZeit(3e6).isValid());
}

TEST_F(ZeiteinheitenTest, DatumAusTextGenau) {
    TDateTime w = 0;
    QString norm;
    EXPECT_TRUE(DatumAusTextGenau(QStringLiteral("12 Mar 2021"), w, norm));
    EXPECT_EQ(w, 44267);
    // A date with a month name is normalised without a leading zero in the month, whereas the
    // plain day number below gives "12.03.2021".
    EXPECT_EQ(norm, "12.3.2021");
    EXPECT_TRUE(DatumAusTextGenau(QStringLiteral("12. März 2021"), w, norm));
    EXPECT_EQ(w, 44267);
    EXPECT_TRUE(DatumAusTextGenau(QStringLiteral("44267"), w, norm));
    EXPECT_EQ(w, 44267);
    EXPECT_EQ(norm, "12.03.2021");
    EXPECT_TRUE(DatumAusTextGenau(QStringLiteral("Beginn 14:45:30 Uhr"), w, norm));
    EXPECT_EQ(norm, "14:45:30");
    // 53130 / 86400 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(w, (14 * 3600 + 45 * 60 + 30) / 86400.0, 1e-12);

    // Blank text and a null string both fail but leave different values, 1 and 0, so only the
    // result tells failure from a real day number.
    EXPECT_FALSE(DatumAusTextGenau(QStringLiteral("   "), w, norm));
    EXPECT_EQ(w, 1);
    EXPECT_FALSE(DatumAusTextGenau(QString(), w, norm));
    EXPECT_EQ(w, 0);
    // More than 5000 days ahead: rejected with the value 1.
    EXPECT_FALSE(DatumAusTextGenau(QStringLiteral("80000"), w, norm));
    EXPECT_EQ(w, 1);
    // No date: the failure shows in the result and the undefined value, not today's date.
    EXPECT_FALSE(DatumAusTextGenau(QStringLiteral("xyz"), w, norm));
    EXPECT_TRUE(WertUndefiniert(w));
    EXPECT_TRUE(WertUndefiniert(DatumAusText(QStringLiteral("xyz"))));
    EXPECT_EQ(DatumAusText(QStringLiteral("12.03.2021")), 44267);
}

TEST_F(ZeiteinheitenTest, DatumAusTextEnglischMitMonatsnamen) {
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    TDateTime w = 0;
    QString norm;
    // The whole month word is replaced ("March" leaves no "ch" behind), and the number that
    // came from the name is the month whatever the position.
    for (const char* text : {"March 12, 2021", "12 March 2021", "12-Mar-2021", "12/Mar/2021",
                             "2021 Mar 12", "12 MAR 21"}) {
        EXPECT_TRUE(DatumAusTextGenau(QString::fromLatin1(text), w, norm)) << text;
        EXPECT_EQ(w, 44267) << text;
    }
    // This is the normal form of the last text in the list, "12 MAR 21": the month moves to the
    // front and the two-digit year stays.
    EXPECT_EQ(norm, "3/12/21");
    EXPECT_TRUE(DatumAusTextGenau(QStringLiteral("Start 12:30 PM"), w, norm));
    EXPECT_EQ(norm, "12:30 PM");
    // 12 PM adds no further twelve hours: noon is 0.5 and the half hour 0.5 / 24.
    EXPECT_EQ(w, 0.5 + 0.5 / 24);
}

// Words around the time go, but AM or PM stays, set off by one space even if the input had none;
// text without a time is only trimmed.
TEST_F(ZeiteinheitenTest, ZeitTextBereinigen) {
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"Beginn 12:30:15 Uhr", "12:30:15"},
                  {"9:30 PM", "9:30 PM"},
                  {"um 12:30 PM", "12:30 PM"},
                  {"12:30PM", "12:30 PM"},
                  {"  ohne  ", "ohne"},
                  {"x 9:30", "9:30"}};
    for (const auto& f : faelle) {
        // The function edits its argument in place, so each row needs its own copy.
        QString t = QString::fromUtf8(f.ein);
        ZeitTextBereinigen(t);
        EXPECT_EQ(t, QString::fromUtf8(f.aus)) << f.ein;
    }
}
