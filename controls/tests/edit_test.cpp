// Rules of the number, exponent, time, date and date-time edits and the date arithmetic.
#include "controls_fixture.h"
#include "datumeditregeln.h"
#include "datumsarithmetik.h"
#include "datumtext.h"
#include "editregeln.h"
#include "konvertierung.h"
#include "uhr.h"

using Edits = ControlsTest;

namespace {

TDateTime W(int j, int m, int t) { return DatumZeitInWert(QDate(j, m, t)); }

// Types each character through the key rule and the key-release rule, as a user would.
template <typename Taste, typename Los>
TEditZustand Tippen(TEditZustand z, const QString& zeichen, Taste taste, Los los) {
    // The order matters: the key rule judges the character against the current state,
    // TasteAnwenden carries out its verdict, and the release rule then tidies the text. The next
    // character starts from that tidied state.
    for (QChar c : zeichen)
        z = los(TasteAnwenden(taste(z, c)));
    return z;
}

// Typing starts in an empty edit unless a state is passed in.
TEditZustand ZahlTippen(const QString& s, const TZahlEditArt& art, TEditZustand z = {}) {
    return Tippen(
        z, s, [&](const TEditZustand& x, QChar c) { return ZahlEditTaste(x, c, art); },
        [&](const TEditZustand& x) { return ZahlEditLoslassen(x, art); });
}

} // namespace

TEST_F(Edits, DatumsarithmetikGegenKalender) {
    // The ISO week can belong to the neighbouring year: 1 January 2021 is a Friday and still in
    // week 53 of 2020, while 31 December 2024 is a Tuesday and already in week 1 of 2025.
    EXPECT_EQ(Kalenderwoche(W(2021, 1, 1)), 53);
    EXPECT_EQ(Kalenderwoche(W(2024, 12, 31)), 1);
    EXPECT_EQ(Kalenderwoche(W(2026, 12, 16)), 51);
    // In ISO counting 4 January is always in week 1 and 28 December always in the year's last
    // week, so these two dates check each year without a table.
    for (int j = 1900; j <= 2100; ++j) {
        ASSERT_EQ(Kalenderwoche(W(j, 1, 4)), 1) << j;
        const int w = Kalenderwoche(W(j, 12, 28));
        ASSERT_TRUE(w == 52 || w == 53) << j;
    }
    EXPECT_EQ(Kalenderwoche(std::nan("")), 0);
    EXPECT_EQ(TageImMonat(2000, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is no leap year, whereas 2000 is.
    EXPECT_EQ(TageImMonat(1900, 2), 28);
    EXPECT_EQ(TageImMonat(2023, 4), 30);
    EXPECT_FALSE(DatumGueltig(0, 1, 1));
    EXPECT_FALSE(DatumGueltig(2023, 2, 29));
    EXPECT_TRUE(DatumGueltig(2024, 2, 29));
    EXPECT_FALSE(DatumGueltig(10000, 1, 1));
    EXPECT_TRUE(DatumswertGueltig(0));
    EXPECT_FALSE(DatumswertGueltig(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(DatumswertGueltig(1e12));
    // Empty text means "no date" and gives 0 when the flag is false. With true it stands for
    // today, as checked below with a fixed clock.
    EXPECT_EQ(TextZuDatum(QString(), false), 0);
    EXPECT_EQ(TextZuDatum(QStringLiteral("16.12.2026"), false), W(2026, 12, 16));
    EXPECT_THROW(TextZuDatum(QStringLiteral("31.02.2023"), false), EConvertError);
    // The clock is pinned to 06:00 so that a time part left in the result would show up as a
    // difference of 0.25.
    JetztZeit.installieren([] { return QDateTime(QDate(2026, 12, 16), QTime(6, 0)); });
    EXPECT_EQ(TextZuDatum(QString(), true), W(2026, 12, 16)) << "today without the time";
    // The fixture does not restore the clock, so the test has to do it before other tests run.
    JetztZeit.zuruecksetzen();
}

TEST_F(Edits, MonatsblattUndSchritte) {
    // January 2023 starts on a Sunday, May 2023 on a Monday; weeks start on Monday.
    const int jan = MonatsVersatz(2023, 1, TDayOfWeekName::Mon);
    // Columns count from 0 and rows from 1; 0 marks a cell without a day. As 1 January is a
    // Sunday, it sits in column 6 of row 1, and the 2nd opens row 2.
    EXPECT_EQ(MonatsZellenTag(jan, 6, 1, 31), 1);
    EXPECT_EQ(MonatsZellenTag(jan, 5, 1, 31), 0);
    EXPECT_EQ(MonatsZellenTag(jan, 0, 2, 31), 2);
    const int mai = MonatsVersatz(2023, 5, TDayOfWeekName::Mon);
    EXPECT_EQ(MonatsZellenTag(mai, 0, 1, 31), 1);
    int s, z;
    // This is the inverse of the cell lookup. For 31 May, 30 days after a Monday the 1st, 30 = 4 *
    // 7 + 2 leads to column 2 in row 5, and looking that cell up must return 31.
    TagesZelle(mai, 31, s, z);
    EXPECT_EQ(MonatsZellenTag(mai, s, z, 31), 31);
    EXPECT_EQ(SpaltenWochentag(6, TDayOfWeekName::Mon), TDayOfWeekName::Sun);
    // When the target month is shorter, the day is cut to its last day instead of running over
    // into the following month.
    EXPECT_EQ(NaechstesJahr(QDate(2024, 2, 29)), QDate(2025, 2, 28));
    EXPECT_EQ(NaechsterMonat(QDate(2023, 1, 31)), QDate(2023, 2, 28));
    EXPECT_EQ(VorigerMonat(QDate(2023, 3, 31)), QDate(2023, 2, 28));
    EXPECT_FALSE(NaechstesJahr(QDate(9999, 6, 1)).isValid()) << "never wraps past 9999";
    EXPECT_EQ(KalenderTitel(QDate(2026, 12, 16), true), QStringLiteral("Dez. 2026, 51. KW"));
    EXPECT_EQ(KalenderTitel(QDate(2021, 1, 1), true), QStringLiteral("Jan. 2021, 53. KW"));
    EXPECT_EQ(KalenderTitel(QDate(2026, 12, 16), false), QStringLiteral("Dezember, 2026"));
}

TEST_F(Edits, ZahlEditTastenUndKuerzen) {
    TZahlEditArt komma{TDecimalSeparatorKind::dsComma, -1, false};
    // Either separator key is accepted and turned into the edit's own one, so a point typed here
    // becomes a comma.
    EXPECT_EQ(ZahlTippen("1.", komma).text, QStringLiteral("1,"));
    EXPECT_EQ(ZahlTippen("1.,.5", komma).text, QStringLiteral("1,5")) << "one separator";
    // The letters, the carriage return and, as negatives are off, the minus are all dropped
    // without disturbing the digits.
    EXPECT_EQ(ZahlTippen("1a-b2\r", komma).text, QStringLiteral("12"));
    TZahlEditArt keins{TDecimalSeparatorKind::dsNone, -1, false};
    EXPECT_EQ(ZahlTippen("1,.2", keins).text, QStringLiteral("12"));
    komma.nachKomma = 2;
    EXPECT_EQ(ZahlTippen("1,2345", komma).text, QStringLiteral("1,23")) << "cut, not rounded";
    // Zero places leaves the text uncut here. The exponent edit tested further down differs: there
    // 0 removes the digits behind the separator.
    komma.nachKomma = 0;
    EXPECT_EQ(ZahlTippen("1,2345", komma).text, QStringLiteral("1,2345"));
    // The sign toggles at the front wherever the caret is, and only with negatives allowed.
    TZahlEditArt neg{TDecimalSeparatorKind::dsComma, -1, true};
    TEditZustand z = ZahlTippen("12", neg);
    // The caret moves with the text: the new sign pushes it from 2 to 3, and removing the sign
    // brings it back to 2.
    z = TasteAnwenden(ZahlEditTaste(z, u'-', neg));
    EXPECT_EQ(z.text, QStringLiteral("-12"));
    EXPECT_EQ(z.caret, 3);
    z = TasteAnwenden(ZahlEditTaste(z, u'-', neg));
    EXPECT_EQ(z.text, QStringLiteral("12"));
    EXPECT_EQ(z.caret, 2);
    // The global kind follows the format copy; the format copy is only read.
    TZahlEditArt global{TDecimalSeparatorKind::dsGlobal, -1, false};
    // The fixture's German settings supply the comma for this kind.
    EXPECT_EQ(ZahlTippen("3.2", global).text, QStringLiteral("3,2"));
    EXPECT_EQ(TrennerErsetzen("3,25", u',', u'.'), QStringLiteral("3.25"));
    EXPECT_EQ(FormatKopie.DecimalSeparator, QChar(u','));
}

TEST_F(Edits, ZahlEditEinfuegen) {
    struct Fall {
        const char* vorher;
        const char* clip;
        TDecimalSeparatorKind kind;
        int nachKomma;
        bool negativ;
        const char* erwartet; // nullptr: refused
    };
    // Pasting converts the separator and cuts surplus places. A minus is dropped when negatives
    // are off, and a lone minus toggles the sign of the text already there, so 5 becomes -5.
    // Letters, a tab, an exponent, a separator in an integer edit, or an integer beyond 32 bits
    // refuses the paste as a whole.
    const Fall faelle[] = {
        {"", "1.5", TDecimalSeparatorKind::dsComma, 3, false, "1,5"},
        {"", "1.23456", TDecimalSeparatorKind::dsComma, 3, false, "1,234"},
        {"", "-7", TDecimalSeparatorKind::dsComma, 3, false, "7"},
        {"", "-7", TDecimalSeparatorKind::dsComma, 3, true, "-7"},
        {"5", "-", TDecimalSeparatorKind::dsNone, -1, true, "-5"},
        {"12", "abc", TDecimalSeparatorKind::dsComma, 3, false, nullptr},
        {"12", "1\t2", TDecimalSeparatorKind::dsComma, 3, false, nullptr},
        {"12", "1e5", TDecimalSeparatorKind::dsComma, 3, false, nullptr},
        {"", "1,5", TDecimalSeparatorKind::dsNone, 3, false, nullptr},
        {"", "99999999999", TDecimalSeparatorKind::dsNone, -1, false, nullptr},
    };
    for (const Fall& f : faelle) {
        const TEditZustand z{QString::fromUtf8(f.vorher), int(strlen(f.vorher)), 0, 0};
        QString meldung;
        const auto e = ZahlEditEinfuegen(z, QString::fromUtf8(f.clip),
                                         {f.kind, f.nachKomma, f.negativ}, meldung);
        if (f.erwartet) {
            ASSERT_TRUE(e.has_value()) << f.clip;
            EXPECT_EQ(e->text, QString::fromUtf8(f.erwartet)) << f.clip;
        } else {
            EXPECT_FALSE(e.has_value()) << f.clip;
            EXPECT_TRUE(meldung.contains(QStringLiteral("ist kein gültiger"))) << meldung.toStdString();
        }
    }
    QString meldung;
    const QString riesig(1 << 20, u'x');
    EXPECT_FALSE(ZahlEditEinfuegen({}, riesig, {}, meldung).has_value());
    EXPECT_LT(meldung.size(), 120) << "the message quotes a cut text";
}

TEST_F(Edits, ExpoEditAnzeigeUndTasten) {
    TExpoEditArt art{TDecimalSeparatorKind::dsGlobal, 9, true, true};
    EXPECT_EQ(FormatExtend(1234.5L, art), QStringLiteral("1,2345E+3"));
    art.mitExpo = false;
    // Without exponent the number is written in fixed notation as long as it is small enough; 1e30
    // below falls back to E.
    EXPECT_EQ(FormatExtend(1234.5L, art), QStringLiteral("1234,5"));
    EXPECT_TRUE(FormatExtend(1e30L, art).contains(u'E')) << "too large for fixed notation";
    art.kind = TDecimalSeparatorKind::dsPoint;
    EXPECT_EQ(FormatExtend(0.25L, art), QStringLiteral("0.25")) << "the edit's own separator";
    Extended v = 0;
    QString meldung;
    EXPECT_TRUE(ExpoTextLesen(QStringLiteral("0.25"), art, v, meldung));
    EXPECT_EQ(v, 0.25L);
    // v still holds 0.25 here, so the following 0 proves that empty text is stored as zero and
    // does not just leave the old value.
    EXPECT_TRUE(ExpoTextLesen(QString(), art, v, meldung));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(ExpoTextLesen(QStringLiteral("1..2"), art, v, meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Gleitkommawert")));

    art = {TDecimalSeparatorKind::dsComma, 9, true, true};
    auto tippen = [&](const QString& s, TEditZustand z = {}) {
        return Tippen(
            z, s, [&](const TEditZustand& x, QChar c) { return ExpoEditTaste(x, c, art); },
            [&](const TEditZustand& x) { return ExpoEditLoslassen(x, art); });
    };
    // The keys are normalised while typing: the point becomes the edit's comma and the small e a
    // capital E.
    EXPECT_EQ(tippen("1.5e+3").text, QStringLiteral("1,5E+3"));
    EXPECT_EQ(tippen("1e-").text, QStringLiteral("1E-"));
    // Caret 2 in "1E-5" is directly behind the E, the one place where a typed sign replaces the
    // exponent's sign. At caret 3, behind the existing sign, the plus is ignored.
    EXPECT_EQ(tippen("+", {QStringLiteral("1E-5"), 2, 2, 0}).text, QStringLiteral("1E+5"))
        << "a sign typed behind E replaces the other";
    EXPECT_EQ(tippen("-", {QStringLiteral("1E-5"), 2, 2, 0}).text, QStringLiteral("1E-5"));
    EXPECT_EQ(tippen("+", {QStringLiteral("1E-5"), 3, 3, 0}).text, QStringLiteral("1E-5"));
    EXPECT_EQ(tippen("1ee5").text, QStringLiteral("1E5"));
    EXPECT_EQ(tippen("12-").text, QStringLiteral("-12")) << "'-' elsewhere toggles the mantissa";
    // A plus outside the exponent has no meaning and is dropped, as is the letter.
    EXPECT_EQ(tippen("1+2x").text, QStringLiteral("12"));
    art.mitExpo = false;
    art.nachKomma = 2;
    EXPECT_EQ(tippen("1,2345e").text, QStringLiteral("1,23"));
    art.nachKomma = 0;
    // Zero places still keeps the separator itself; only the digits behind it go.
    EXPECT_EQ(tippen("7,5").text, QStringLiteral("7,"));
}

TEST_F(Edits, ZeitEditUeberschreibtUndPrueft) {
    const QChar t = u':';
    auto tippen = [&](const QString& s, bool mitLeer) {
        // Typing starts at position 0 with one character selected, so digits overwrite the zeros
        // and the text keeps its five characters.
        TEditZustand z{NullZeit(t), 0, 0, 1};
        return Tippen(
            z, s, [&](const TEditZustand& x, QChar c) { return ZeitEditTaste(x, c, mitLeer, t); },
            [&](const TEditZustand& x) { return ZeitEditLoslassen(x, false); });
    };
    EXPECT_EQ(tippen("3", false).text, QStringLiteral("00:00")) << "first digit at most 2";
    EXPECT_EQ(tippen("2359", false).text, QStringLiteral("23:59")) << "the separator is skipped";
    // After the refused 6 the caret still stands on the minute tens, so the 0 lands there.
    EXPECT_EQ(tippen("2960", false).text, QStringLiteral("29:00")) << "6 refused for minute tens";
    EXPECT_EQ(tippen("12345", false).text, QStringLiteral("12:34")) << "nothing past the end";
    QString meldung;
    // The key rule checks digit by digit and lets 29 through as an hour. Only this check of the
    // finished text catches it.
    EXPECT_FALSE(ZeitTextPruefen(QStringLiteral("29:00"), t, meldung));
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("\nGültiger Bereich 00:00 - 23:59"))) << meldung.toStdString();
    EXPECT_TRUE(ZeitTextPruefen(LeerZeit(t), t, meldung));
    EXPECT_TRUE(ZeitTextPruefen(QStringLiteral("07:45"), t, meldung));
    // Backspace with the blank time allowed blanks the digit before the caret.
    TEditZustand z{QStringLiteral("12:34"), 4, 4, 0};
    // Caret 4 is behind the 3, which turns into a space so that the positions do not shift. At
    // caret 3 the character before is the separator, and with all five characters selected the
    // whole time becomes blank.
    z = TasteAnwenden(ZeitEditTaste(z, QChar(8), true, t));
    EXPECT_EQ(z.text, QStringLiteral("12: 4"));
    z.caret = 3;
    z = TasteAnwenden(ZeitEditTaste(z, QChar(8), true, t));
    EXPECT_EQ(z.text, QStringLiteral("12: 4")) << "the separator stays";
    z = TasteAnwenden(ZeitEditTaste({QStringLiteral("12:34"), 0, 0, 5}, QChar(8), true, t));
    EXPECT_EQ(z.text, LeerZeit(t));
    // Times are fractions of a day: 0.5 is noon and 1 / 1440 is one minute.
    EXPECT_EQ(ZeitEditText(0.5 + 1.0 / 1440, t), QStringLiteral("12:01"));
}

TEST_F(Edits, DatumEditTextLeseUndPopup) {
    EXPECT_EQ(DatumEditText(W(2024, 3, 1), TYearDigits::dyTwo), QStringLiteral("01.03.24"));
    EXPECT_EQ(DatumEditText(W(2024, 3, 1), TYearDigits::dyDefault), QStringLiteral("01.03.2024"));
    // Zero stands for no date and shows as empty text, as do a value below the smallest date and
    // NaN.
    EXPECT_EQ(DatumEditText(0, TYearDigits::dyDefault), QString());
    EXPECT_EQ(DatumEditText(KleinsterDatumsWert - 5, TYearDigits::dyDefault), QString());
    EXPECT_EQ(DatumEditText(std::nan(""), TYearDigits::dyDefault), QString());
    // An edit counts as empty when only separators and the given placeholder are left; a single
    // typed digit pair is enough to make it filled.
    EXPECT_TRUE(DatumEditLeer(QStringLiteral("  .  .    "), u' '));
    EXPECT_TRUE(DatumEditLeer(QStringLiteral("__.__.____"), u'_'));
    EXPECT_FALSE(DatumEditLeer(QStringLiteral("01.__.____"), u'_'));
    TDateTime w = 0;
    EXPECT_FALSE(DatumEditLesen(QStringLiteral("31.02.2023"), w));
    EXPECT_FALSE(DatumEditLesen(QStringLiteral("01.01.0000"), w));
    // English settings: written and read day first, whatever the locale's own order.
    FormatKopieSetzen(EnglischeFormatEinstellungen());
    EXPECT_EQ(DatumEditText(W(2024, 3, 5), TYearDigits::dyFour), QStringLiteral("05/03/2024"));
    ASSERT_TRUE(DatumEditLesen(QStringLiteral("05/03/2024"), w));
    EXPECT_EQ(w, W(2024, 3, 5));

    const QRect schirm(0, 0, 1000, 800);
    const QSize popup(187, 124);
    // Right edges are aligned and the popup opens below: x = 300 + 120 - 187 = 233 and y = 100 +
    // 22 = 122. At y = 750 it would end at 896, past 800, so it moves above to 750 - 124 = 626.
    EXPECT_EQ(PopupPosition({300, 100, 120, 22}, popup, schirm, TPopupAlign::epaRight),
              QPoint(233, 122));
    EXPECT_EQ(PopupPosition({300, 750, 120, 22}, popup, schirm, TPopupAlign::epaRight),
              QPoint(233, 626)) << "above near the bottom";
    EXPECT_EQ(PopupPosition({10, 100, 120, 22}, popup, schirm, TPopupAlign::epaRight),
              QPoint(10, 122)) << "left edges when right alignment leaves the screen";
    // Aligned left, the popup would reach 900 + 187 = 1087 and leave the screen, so the right
    // edges are used: 900 + 90 - 187 = 803. An edit that starts left of the screen gets x = 0.
    EXPECT_EQ(PopupPosition({900, 100, 90, 22}, popup, schirm, TPopupAlign::epaLeft),
              QPoint(803, 122));
    EXPECT_EQ(PopupPosition({-50, 100, 100, 22}, popup, schirm, TPopupAlign::epaLeft),
              QPoint(0, 122));
}

TEST_F(Edits, DateTimeDlgLayoutUndSchritte) {
    // The buttons are placed from the right: the clock at 200 - 3 - 24 = 173 and the calendar 24
    // further left at 149.
    const TDateTimeDlgLayout l = DateTimeDlgLayout(200, 24, 196, btnCalendar | btnClock);
    EXPECT_EQ(l.kalender, QRect(149, 0, 24, 21));
    EXPECT_EQ(l.uhr, QRect(173, 0, 24, 21));
    EXPECT_EQ(l.textBreite, 196 - 53);
    const TDateTimeDlgLayout i = DateTimeDlgLayout(200, 24, 196, btnCalendar | btnIncrement);
    // The arrow pair takes 10 pixels left of the calendar, at x = 163, with the two arrows
    // stacked.
    EXPECT_EQ(i.hoch, QRect(200 - 10 - 24 - 3, 0, 10, 10));
    EXPECT_EQ(i.runter.top(), 10);

    struct Fall {
        const char* text;
        TIncrementScale einheit;
        int anzahl;
        bool auf;
        const char* erwartet;
    };
    // Month and year steps cut the day to the target month, so 31 January goes to 28 February. A
    // time in the text survives a year step, and an hour step on a bare date starts at midnight
    // and writes the time out.
    const Fall faelle[] = {
        {"15.01.2023", TIncrementScale::Month, 1, false, "15.12.2022"},
        {"15.01.2023", TIncrementScale::Month, 13, false, "15.12.2021"},
        {"31.01.2023", TIncrementScale::Month, 1, true, "28.02.2023"},
        {"29.02.2024", TIncrementScale::Year, 1, true, "28.02.2025"},
        {"15.01.2023 10:30:00", TIncrementScale::Year, 2, true, "15.01.2025 10:30:00"},
        {"31.12.2023", TIncrementScale::Week, 1, true, "07.01.2024"},
        {"01.01.2023", TIncrementScale::Hour, 1, false, "31.12.2022 23:00:00"},
    };
    for (const Fall& f : faelle) {
        QString neu;
        EXPECT_EQ(DateTimeDlgSchritt(QString::fromUtf8(f.text), btnCalendar | btnClock, f.einheit,
                                     f.anzahl, f.auf, neu),
                  TSchrittErgebnis::Gesetzt)
            << f.text;
        EXPECT_EQ(neu, QString::fromUtf8(f.erwartet)) << f.text;
    }
    QString neu;
    // With the clock alone there is no date to borrow from: 00:10 minus 15 minutes wraps to 23:55.
    // A day step therefore changes nothing.
    EXPECT_EQ(DateTimeDlgSchritt("00:10", btnClock, TIncrementScale::Minute, 15, false, neu),
              TSchrittErgebnis::Gesetzt);
    EXPECT_EQ(neu, QStringLiteral("23:55:00"));
    EXPECT_EQ(DateTimeDlgSchritt("00:10", btnClock, TIncrementScale::Day, 1, true, neu),
              TSchrittErgebnis::Unveraendert);
    EXPECT_EQ(DateTimeDlgSchritt("  ", btnCalendar, TIncrementScale::Day, 1, true, neu),
              TSchrittErgebnis::Leer);
    EXPECT_EQ(DateTimeDlgSchritt("Montag", btnCalendar, TIncrementScale::Day, 1, true, neu),
              TSchrittErgebnis::Unlesbar);
    EXPECT_EQ(DateTimeDlgSchritt("31.12.9999", btnCalendar, TIncrementScale::Day, 1, true, neu),
              TSchrittErgebnis::Unlesbar)
        << "never past 9999";

    EXPECT_TRUE(IncrementGueltig(0));
    EXPECT_TRUE(IncrementGueltig(32767));
    EXPECT_FALSE(IncrementGueltig(32768));
    EXPECT_FALSE(IncrementGueltig(-1));
    EXPECT_EQ(UhrzeitFehler(23, 59, 59), QString());
    EXPECT_EQ(UhrzeitFehler(24, 0, 0), QStringLiteral("Ungültige Stunde"));
    EXPECT_EQ(UhrzeitFehler(13, 60, 0), QStringLiteral("Ungültige Minute"));
    EXPECT_EQ(UhrzeitFehler(13, 0, 60), QStringLiteral("Ungültige Sekunde"));
    // s = 10 is one past the last digit and sets off the whole chain: ds becomes 6, m 10, dm 6 and
    // h 24, each returning to 0.
    int h = 23, dm = 5, m = 9, ds = 5, s = 10;
    UhrUebertrag(h, dm, m, ds, s);
    EXPECT_EQ(std::tie(h, dm, m, ds, s), std::make_tuple(0, 0, 0, 0, 0));
}
