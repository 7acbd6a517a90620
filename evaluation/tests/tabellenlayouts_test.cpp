// The column layouts of the result tables and the row-limit warning.
#include "auswertung_fixture.h"

#include "optionswerte.h"
#include "tabellenlayouts.h"
#include "zahlentext.h"

namespace {

class TabellenLayoutTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        // The percent option is global. It is saved after the base set-up and put back before the
        // base tear-down, so tests may switch it freely.
        prozent_ = Ve_in_pro;
    }
    void TearDown() override {
        Ve_in_pro = prozent_;
        AuswertungTest::TearDown();
    }

private:
    bool prozent_ = true;
};

TEST_F(TabellenLayoutTest, RecurrenceTableHeadsCarryThePercentUnitOnlyWithThePercentOption) {
    for (const bool prozent : {true, false}) {
        Ve_in_pro = prozent;
        KopfRec kopf;
        // A marker value: finding 77 again shows that the layout did not write the field.
        kopf.FoSumme = 77;
        ErneuerungsTabelle(kopf, 6);
        EXPECT_EQ(kopf.SpaZa, 4);
        EXPECT_EQ(kopf.SpaTi[3], "Vorwärtsrek.");
        // Here the percent sign stands in the unit field, whereas question 7 carries it in the
        // title.
        EXPECT_EQ(kopf.SpaEi[3], prozent ? "[%]" : "");
        EXPECT_EQ(kopf.SpaTi[4], "Rückwärtsrek.");
        EXPECT_EQ(kopf.SpaFo[3], 3);
        EXPECT_EQ(kopf.SpaBr[3], 16);
        EXPECT_EQ(kopf.SpaNk[3], DezZahl);
        EXPECT_EQ(kopf.SpaTi[1], "Kls.");
        EXPECT_EQ(kopf.SpaTi[2], "LD-Wert");
        // The renewal layout leaves the summary byte to its caller.
        EXPECT_EQ(kopf.FoSumme, 77);
    }
}

TEST_F(TabellenLayoutTest, RenewalTableByQuestionKind) {
    Ve_in_pro = true;
    // letzte is the expected SpaZa and spalte the column that is looked at. Kinds with two rows
    // have two columns checked, and a null oben means that the title is not compared.
    struct Fall {
        Integer frage;
        int letzte;
        size_t spalte;
        const char* oben;
        const char* unten;
        int format, breite;
    };
    const Fall faelle[] = {
        {1, 4, 2, "Planungsgröße", "", 3, 40},      {4, 4, 1, "Wert", "", 3, 20},
        {5, 4, 3, "Funktion", "H(t)", 3, 16},       {7, 4, 3, "Momentanverf. [%]", "", 3, 16},
        {7, 4, 4, "Intervallverf. [%]", "", 3, 16}, {10, 3, 3, "Aufgabenverf. [%]", "", 3, 16},
        {20, 4, 3, "Verteilung", "Fr(t) in [%]", 2, 10}, {20, 4, 4, "Dichte", "Fr(t)", 2, 10},
        {21, 3, 2, "Nutzungs-", "dauer", 2, 10},    {21, 3, 3, nullptr, "RND", 2, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.frage);
        // A new head for every row, so no text is left over from the kind before.
        KopfRec kopf;
        // Placed in column 3 beforehand to show below whether the layout has written there.
        kopf.SpaTi[3] = QStringLiteral("alt");
        ErneuerungsTabelle(kopf, f.frage);
        EXPECT_EQ(kopf.SpaZa, f.letzte);
        if (f.oben) {
            EXPECT_EQ(kopf.SpaTi[f.spalte], QString::fromUtf8(f.oben));
        }
        EXPECT_EQ(kopf.SpaEi[f.spalte], QString::fromUtf8(f.unten));
        EXPECT_EQ(kopf.SpaFo[f.spalte], f.format);
        EXPECT_EQ(kopf.SpaBr[f.spalte], f.breite);
        // The planning texts are text rows; their third column is not touched.
        if (f.frage <= 4) {
            EXPECT_TRUE(kopf.KoSpa);
            EXPECT_EQ(kopf.SpaTi[3], "alt");
        }
    }
    Ve_in_pro = false;
    KopfRec kopf;
    ErneuerungsTabelle(kopf, 7);
    EXPECT_EQ(kopf.SpaTi[3], "Momentanverf.");
}

TEST_F(TabellenLayoutTest, ParameterTableMarksItsLongTextColumn) {
    KopfRec mit;
    ParameterTabelle(true, mit, 1);
    EXPECT_EQ(mit.SpezialKopfArt, 5555);
    EXPECT_FALSE(mit.KoSpa);
    EXPECT_EQ(mit.SpaZa, 9);
    EXPECT_EQ(mit.SpaTi[0], "Stichprobe: ");
    EXPECT_EQ(mit.SpaFo[0], 20);
    EXPECT_EQ(mit.SpaBr[0], 40);
    EXPECT_EQ(mit.SpaEi[1], "Bemerkung");
    EXPECT_EQ(mit.SpaTi[4], "tø");
    // Built from the global QW1, so the expected title follows the configured percentage.
    EXPECT_EQ(mit.SpaTi[7], QString::number(QW1) + "%-Q.");
    // Columns 10 and 11 get titles although SpaZa ends at 9, so their format codes are not part of
    // the sum below.
    EXPECT_EQ(mit.SpaTi[10], "Var.K.");
    EXPECT_EQ(mit.SpaNk[10], 3);
    EXPECT_EQ(mit.SpaTi[11], " Modalw.");
    // 1 + 20 + 3 + eight number columns of code 2.
    EXPECT_EQ(mit.FoSumme, 40);

    KopfRec ohne;
    ParameterTabelle(false, ohne, 0);
    EXPECT_EQ(ohne.SpaZa, 5);
    EXPECT_EQ(ohne.SpaTi[0], "Verteilung");
    EXPECT_EQ(ohne.SpaTi[1], "Nr.");
    EXPECT_EQ(ohne.SpaBr[1], 3);
    // 30 in all: the start value 1, the text column with 20, the number column with 1 and four
    // value columns with 2 each.
    EXPECT_EQ(ohne.FoSumme, 1 + 20 + 1 + 4 * 2);
}

TEST_F(TabellenLayoutTest, SummaryByteAddsTheFormatCodesOfTheShownColumns) {
    KopfRec beste, werte, kenn, fkt, fktArt;
    BesteVerteilungTabelle(beste);
    FunktionswerteTabelle(werte);
    KenngroessenKonfidenzTabelle(kenn);
    fkt.SpaTi[5] = QStringLiteral("alt");
    // Kind 2 names its function in the column heads and ends at column 4, so the old text in
    // column 5 stays. With -1 a fifth column for the kind is shown, which raises the sum from 12
    // to 14.
    FunktionsKonfidenzTabelle(fkt, 2);
    FunktionsKonfidenzTabelle(fktArt, -1);
    EXPECT_EQ(beste.FoSumme, 10);
    EXPECT_EQ(werte.FoSumme, 1 + 3 + 1 + 2 + 2 + 2 + 2); // the frequency column is not shown
    EXPECT_EQ(werte.SpaTi[6], "Häufigkt");
    EXPECT_EQ(kenn.FoSumme, 1 + 3 + 4 * 2);
    EXPECT_EQ(fkt.FoSumme, 1 + 3 + 4 * 2);
    EXPECT_EQ(fkt.SpaZa, 4);
    EXPECT_EQ(fkt.SpaEi[2], "Zuverl.Funktion");
    EXPECT_EQ(fkt.SpaTi[5], "alt");
    EXPECT_EQ(fktArt.SpaZa, 5);
    EXPECT_EQ(fktArt.SpaTi[5], "Fkt.-Art");
    EXPECT_EQ(fktArt.FoSumme, 1 + 3 + 5 * 2);
}

TEST_F(TabellenLayoutTest, RowLimitWarnsAbove500Rows) {
    // Quiet mode is switched off explicitly, since the test expects a message.
    Ruhemodus = false;
    // 500 rows are still allowed and 501 is the first count to warn; true means that the limit is
    // exceeded.
    EXPECT_FALSE(MaxZeilenWarnung(500));
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(MaxZeilenWarnung(501));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Maximal darstellbare Zeilenanzahl von: 500 überschritten !\r\n"
                            "Unvollständige Bildschirmausgabe !");
}

} // namespace
