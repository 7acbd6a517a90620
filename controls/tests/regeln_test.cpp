// Rules of the dialogs: accepted results, question-dialog answers and size, input rows, keys.
#include "controls_fixture.h"
#include "dialogregeln.h"
#include "fensterregeln.h"
#include "monatsnamen.h"
#include "tastenfilter.h"

using Regeln = ControlsTest;

TEST_F(Regeln, IstOKErgebnisNurFuerDieSechsCodes) {
    // The range includes 0, a negative number and many values between the codes, so accepting an
    // extra code in this range fails here.
    for (int r = -1; r <= 300; ++r) {
        const bool erwartet = r == 1 || r == 5 || r == 66 || r == 77 || r == 88 || r == 99;
        EXPECT_EQ(IstOKErgebnis(r), erwartet) << r;
    }
}

TEST_F(Regeln, KritAnzahlVorauswahlUndErgebnis) {
    // The number of answers is forced into 1 to 5, the size of the code array below.
    EXPECT_EQ(KritAnzahlBegrenzen(0), 1);
    EXPECT_EQ(KritAnzahlBegrenzen(6), 5);
    EXPECT_EQ(KritAnzahlBegrenzen(3), 3);
    // 68 stands at answers 2 and 4 on purpose, to show which of two equal codes is preselected.
    const std::array<Word, 5> codes{78, 68, 84, 68, 38};
    EXPECT_EQ(KritVorauswahl(68, codes), 2) << "first equal code of 2..5 wins";
    EXPECT_EQ(KritVorauswahl(84, codes), 3);
    EXPECT_EQ(KritVorauswahl(78, codes), 1);
    EXPECT_EQ(KritVorauswahl(12345, codes), 1) << "no match preselects answer 1";
    // Answers count from 1, so answer 3 reads codes[2], which is 84. Answer 0 means nothing was
    // chosen and gives 27.
    EXPECT_EQ(KritErgebnisCode(3, 3, codes), 84);
    EXPECT_EQ(KritErgebnisCode(0, 3, codes), 27);
    // codes[3] does hold 68, but with three answers on show it must not be returned.
    EXPECT_EQ(KritErgebnisCode(4, 3, codes), 27) << "an index beyond the answers is cancel";
    EXPECT_EQ(KritBeschriftung(QStringLiteral("~Nume~risch")), QStringLiteral("Numerisch"));
    EXPECT_EQ(KritBeschriftung(QStringLiteral("~~~")), QString());
}

TEST_F(Regeln, KritBreiteUndHoehe) {
    // max(text, 600) x 1.3 = 780 for short texts; 90 % of a narrower screen.
    EXPECT_EQ(KritDialogBreite(200, 1920), 780);
    // 700 x 1.3 = 910. For 3000 the product 3900 exceeds 90 % of 1920, so the width stops at 1728.
    EXPECT_EQ(KritDialogBreite(700, 1920), 910);
    EXPECT_EQ(KritDialogBreite(3000, 1920), 1728);
    // 150 %: 780 scaled up is 1170.
    EXPECT_EQ(KritDialogBreite(200, 1920, 144), 1170);
    // 461 - (7 - 3) x 25 - 25 (hidden second label) + 50.
    EXPECT_EQ(KritDialogHoehe(461, 3, 25), 386);
    // At 150 % the row height of 25 becomes 37.5 and is rounded to 38, while 461, 25 and 50 enter
    // unscaled: 461 - 152 - 25 + 50 = 334.
    EXPECT_EQ(KritDialogHoehe(461, 3, 25, 144), 461 - 4 * 38 - 25 + 50);
}

TEST_F(Regeln, SelZeilenHoeheUndText) {
    // At least one and at most seven rows are visible; this limit is also why 20 rows give the
    // same height as 7 below.
    EXPECT_EQ(SelSichtbareZeilen(3), 3);
    EXPECT_EQ(SelSichtbareZeilen(0), 1);
    EXPECT_EQ(SelSichtbareZeilen(12), 7);
    // 40 + 35 + 25 x (3 + 2) + 50
    EXPECT_EQ(SelDialogHoehe(40, 35, 25, 3), 250);
    EXPECT_EQ(SelDialogHoehe(40, 35, 25, 20), SelDialogHoehe(40, 35, 25, 7));
    EXPECT_EQ(SelDialogTitel("A", "B"), QStringLiteral("\r\nA\r\nB"));
    QStringList werte{QString(), QStringLiteral("  x  "), QStringLiteral(" y ")};
    // The explicit NUL at the end checks that control characters are trimmed along with blanks.
    werte[0] = QString::fromUtf8(" \t1,5", 5) + QChar(0);
    // The count of 2 limits the trimming, so the third value keeps its blanks. SelDialogText uses
    // the same count and ends every value with a line break.
    SelWerteTrimmen(werte, 2);
    EXPECT_EQ(werte, (QStringList{"1,5", "x", " y "}));
    EXPECT_EQ(SelDialogText(werte, 2), QStringLiteral("1,5\r\nx\r\n"));
}

TEST_F(Regeln, TastenfilterDeutschUndEnglisch) {
    struct Fall {
        bool deutsch;
        bool ganz, real;
        QChar taste;
        QString text;
        QChar erwartet;
    };
    // A null character as result means that the key is swallowed.
    const QChar kein;
    // Integer fields take digits, minus and Backspace (8). Real fields turn the other language's
    // decimal key into their own and refuse a second separator. With neither flag every key
    // passes, and with both set the real rules win, as the last case shows.
    const Fall faelle[] = {
        {true, true, false, u'a', "", kein},   {true, true, false, u'.', "", kein},
        {true, true, false, u',', "", kein},   {true, true, false, u'7', "", u'7'},
        {true, true, false, u'-', "", u'-'},   {true, true, false, QChar(8), "", QChar(8)},
        {true, false, true, u'.', "1", u','},  {true, false, true, u',', "1,5", kein},
        {true, false, true, u'E', "1", u'E'},  {true, false, true, u'x', "", kein},
        {false, false, true, u',', "1", u'.'}, {false, false, true, u'.', "1.", kein},
        {true, false, false, u'x', "", u'x'},  {true, true, true, u'.', "", u','},
    };
    for (const Fall& f : faelle) {
        // The filter reads the separators from the shared format copy, so the language must be set
        // before each call.
        FormatKopieSetzen(f.deutsch ? DeutscheFormatEinstellungen()
                                    : EnglischeFormatEinstellungen());
        EXPECT_EQ(SelZeileTasteFiltern(f.taste, f.ganz, f.real, f.text), f.erwartet)
            << f.deutsch << f.ganz << f.real << " key " << int(f.taste.unicode());
    }
}

TEST_F(Regeln, TextTrimmenAnBeidenEnden) {
    // TextTrimmen changes its argument and also returns the result, so both are checked. The blank
    // between a and b stays.
    QString t = QChar(0) + QStringLiteral("\t a b \t") + QChar(0);
    EXPECT_EQ(TextTrimmen(t), QStringLiteral("a b"));
    EXPECT_EQ(t, QStringLiteral("a b"));
    QString leer = QStringLiteral(" \t ");
    EXPECT_EQ(TextTrimmen(leer), QString());
}

TEST_F(Regeln, WarteSekundenRundenHalbeAufGerade) {
    EXPECT_EQ(WarteSekunden(2400), 2);
    // 2.5 seconds becomes 2 but 3.5 becomes 4: halves go to the even neighbour, so rounding every
    // half up would fail here.
    EXPECT_EQ(WarteSekunden(2500), 2);
    EXPECT_EQ(WarteSekunden(3500), 4);
    EXPECT_EQ(WarteSekundenText(4, QString()), QStringLiteral("4 Sek."));
    EXPECT_EQ(StartFensterText("durmex", "/opt/d/"),
              QStringLiteral("durmex\r\nProgrammpfad:/opt/d/\r\nBitte warten..."));
    EXPECT_EQ(StartFensterTitel(), QStringLiteral("Programm  wird gestartet"));
}

TEST_F(Regeln, ExportGroesseUndAufloesungen) {
    EXPECT_EQ(AufloesungsListe().last(), QStringLiteral("1366 x 768"));
    EXPECT_EQ(AufloesungsListe().first(), QStringLiteral("2560 x 1440"));
    int b = 0, h = 0;
    // Index 6 is the last of seven entries. The calls with -1 and 7 test the first invalid index
    // on either side.
    EXPECT_TRUE(AufloesungNachIndex(6, b, h));
    EXPECT_EQ(b, 1366);
    EXPECT_EQ(h, 768);
    EXPECT_FALSE(AufloesungNachIndex(-1, b, h));
    EXPECT_FALSE(AufloesungNachIndex(7, b, h));
}

TEST_F(Regeln, MonatsnamenMonatWeiseMitEnglischerVorgabe) {
    TFormatEinstellungen f;
    // The callback gets months from 1 to 12, while the name lists count from 0, so month 3 appears
    // at index 2. K and L show whether the short or long name was requested.
    MonatsnamenSetzen(f, [](int m, bool lang) {
        if (m == 3) return QString(); // this month the locale has nothing
        return QStringLiteral("%1%2").arg(lang ? "L" : "K").arg(m);
    });
    ASSERT_EQ(f.ShortMonthNames.size(), 12);
    EXPECT_EQ(f.ShortMonthNames[0], QStringLiteral("K1"));
    // The English name fills only the gap; the neighbouring months keep what the callback
    // returned.
    EXPECT_EQ(f.ShortMonthNames[2], QStringLiteral("Mar"));
    EXPECT_EQ(f.LongMonthNames[2], QStringLiteral("March"));
    EXPECT_EQ(f.LongMonthNames[11], QStringLiteral("L12"));
    // Runs on the same f again: no name from the first call may remain when the callback returns
    // nothing at all.
    MonatsnamenSetzen(f, [](int, bool) { return QString(); });
    EXPECT_EQ(f.ShortMonthNames.join(" "),
              QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"));
    EXPECT_EQ(f.LongMonthNames[8], QStringLiteral("September"));
}
