// Rules of the value-entry frame: the check of an entered value, adding it with its function
// kind, and the grid's cell texts.
#include "controls_fixture.h"
#include "wertvorgabe.h"

using WertVorgabe = ControlsTest;

// The message is compared only by its beginning, so a row may give just its first line. With art 1
// the value must lie strictly between 0 and 100, so both ends are refused; with art 0 anything
// that parses passes. "1e999" is beyond the range of a double and has to be refused even there.
TEST_F(WertVorgabe, EingabePruefenVerweigertUngueltigeWerte) {
    struct Fall {
        const char* text;
        Integer art;
        bool ok;
        const char* meldungBeginn;
    };
    const Fall faelle[] = {
        {"", 1, false, "Bitte Quantil eingeben !"},
        {"   ", 0, false, "Bitte Quantil eingeben !"},
        {"abc", 1, false, "Ungültige Vorgabe !"},
        {"abc", 0, false, "Ungültige Vorgabe !"}, // refused, not raised out of the dialog
        {"1e999", 0, false, "Ungültige Vorgabe !"},
        {"0", 1, false, "Ungültige Vorgabe !\n0 % < Ausfall-Wkt < 100%"},
        {"100", 1, false, "Ungültige Vorgabe !\n0 % < Ausfall-Wkt < 100%"},
        {"150", 1, false, "Ungültige Vorgabe !\n0 % < Ausfall-Wkt < 100%"},
        {"-3", 1, false, "Ungültige Vorgabe !"},
        {"5", 1, true, ""},
        {"99,5", 1, true, ""},
        {"150", 0, true, ""}, // times may be any number
        {"0", 0, true, ""},
    };
    for (const Fall& f : faelle) {
        // Starts non-empty so that an accepted value must actively clear it. For accepted rows the
        // expected beginning is empty and matches anything, which leaves the isEmpty check to
        // decide.
        QString meldung = QStringLiteral("alt");
        EXPECT_EQ(WertVorgabeEingabePruefen(QString::fromUtf8(f.text), f.art, QStringLiteral("Quantil"), meldung), f.ok)
            << f.text << " " << f.art;
        const QString beginn = QString::fromUtf8(f.meldungBeginn);
        EXPECT_EQ(meldung.left(beginn.size()), beginn) << f.text;
        EXPECT_EQ(meldung.isEmpty(), f.ok) << f.text;
    }
}

// With a last argument of 1 the entry is a percentage, so "5" is stored as 0.05 and shown as
// "5,00%"; with 0 the number is stored as entered. The same typen array serves both halves and
// must still be empty when the second one starts.
TEST_F(WertVorgabe, AddierenNormiertUndHaeltDieTypenGleichLang) {
    TQuantile q;
    TIntegerArray typen;
    EXPECT_TRUE(WertVorgabeAddieren(q, typen, QStringLiteral("5"), 0, true, 1));
    EXPECT_EQ(q.QuantilArray(), std::vector<double>{0.05});
    EXPECT_TRUE(typen.empty()) << "quantiles carry no function kind";
    EXPECT_EQ(WertVorgabeZellText(q, typen, 1, 0, 1), QStringLiteral("5,00%"));
    EXPECT_EQ(WertVorgabeZellText(q, typen, 1, 0, 0), QStringLiteral("1"));
    WertVorgabeAddieren(q, typen, QStringLiteral("5"), 0, true, 1);
    EXPECT_EQ(q.Count(), 1) << "already listed";

    TQuantile f;
    // The stored kind is the selection index plus one: 3 becomes 4, and -1, no selection, becomes
    // 0.
    EXPECT_TRUE(WertVorgabeAddieren(f, typen, QStringLiteral("1000"), 3, true, 0));
    EXPECT_TRUE(WertVorgabeAddieren(f, typen, QStringLiteral("250,5"), -1, true, 0));
    // Refused entries must leave both arrays alone, which the two comparisons below confirm. They
    // also fix the order as that of entry, 1000 before 250.5.
    EXPECT_FALSE(WertVorgabeAddieren(f, typen, QStringLiteral("x"), 1, true, 0));
    EXPECT_FALSE(WertVorgabeAddieren(f, typen, QString(), 1, true, 0));
    EXPECT_EQ(f.QuantilArray(), (std::vector<double>{1000, 250.5}));
    EXPECT_EQ(typen, (TIntegerArray{4, 0}));
    EXPECT_EQ(WertVorgabeZellText(f, typen, 0, 0, 0), QStringLiteral("1 Lambda(t)"));
    EXPECT_EQ(WertVorgabeZellText(f, typen, 0, 0, 2), QStringLiteral("4"));
    EXPECT_EQ(WertVorgabeZellText(f, typen, 0, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(WertVorgabeZellText(f, typen, 0, 1, 1), QStringLiteral("250,5"));
    EXPECT_EQ(WertVorgabeZellText(f, typen, 0, 0, 1), QStringLiteral("1000"));

    // Value and kind have to go together, otherwise 250.5 would inherit kind 4.
    WertVorgabeLoeschen(f, typen, 0);
    EXPECT_EQ(f.QuantilArray(), std::vector<double>{250.5});
    EXPECT_EQ(typen, TIntegerArray{0});
}

TEST_F(WertVorgabe, FunktionsAuswahl) {
    const QStringList auswahl = WertVorgabeFunktionsAuswahl();
    ASSERT_EQ(auswahl.size(), 6);
    EXPECT_EQ(auswahl[0], QStringLiteral("(1) = F(t)"));
    EXPECT_EQ(auswahl[5], QStringLiteral("(6) = ppm(t)"));
    // Entry 3 is the text behind kind 4, the one the grid cell showed above.
    EXPECT_EQ(WertVorgabeAuswahlText(auswahl[3]), QStringLiteral("Lambda(t)"));
    EXPECT_EQ(WertVorgabeFunktionsText(0), QString());
}
