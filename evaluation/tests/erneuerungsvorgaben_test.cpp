// The rules of the renewal set-up dialog on its plain state record.
#include "auswertung_fixture.h"

#include "erneuerungsvorgaben.h"
#include "modellvorgaben.h"
#include "stichvorgaben.h"
#include "undefiniert.h"

namespace {

// The dialog functions read and write globals, so the remembered choices and the dialog module's
// own state are put back to their defaults before and after each test; a leftover would change how
// the next dialog opens.
class ErneuerungsVorgabenTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        Ruhemodus = false;
        ErneuMerkStandard();
        ErneuerungsVorgabenZuruecksetzen();
        // The characteristic text is global as well, and a test below overwrites it with "Laufzeit
        // in km", so the old value is kept for TearDown.
        merkmal_ = LD_MERKMAL_GRA;
    }
    void TearDown() override {
        LD_MERKMAL_GRA = merkmal_;
        ErneuMerkStandard();
        ErneuerungsVorgabenZuruecksetzen();
        AuswertungTest::TearDown();
    }
    // The state as the dialog shows it for question `frage`.
    TENInitZustand Oeffnen(Integer frage) {
        // The question must stand in the presets before the two calls, as they take no question
        // argument. Opening also writes presets: for question 21 it turns fMiNuZeit from 7 to 0,
        // so a test sets values that must survive after this call.
        AnalyseVorgabe->fFrageSch = frage;
        TENInitZustand z;
        ENInitVorbereiten(z);
        ENInitZeigen(z);
        return z;
    }

private:
    QString merkmal_;
};

TEST_F(ErneuerungsVorgabenTest, ResidualLifeCharacteristicOpensWithItsPanelAndFixedSources) {
    AnalyseVorgabe->fMiNuZeit = 7;
    AnalyseVorgabe->fRepDauer = 3;
    AnalyseVorgabe->fQuMRest = 2;
    const TENInitZustand z = Oeffnen(21);
    EXPECT_TRUE(z.rndPanel.sichtbar);
    EXPECT_FALSE(z.panelF1.sichtbar);
    EXPECT_FALSE(z.panelG.sichtbar);
    EXPECT_FALSE(z.begriffe.sichtbar);
    EXPECT_FALSE(z.gruppe[2].aktiv);
    EXPECT_EQ(z.sicherheitText, "0,9"); // the mean's setting proposes 0.9 ...
    EXPECT_EQ(AnalyseVorgabe->fQuMRest, 2); // ... but keeps the preset until accepted
    EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 0);
    EXPECT_EQ(AnalyseVorgabe->fRepDauer, 0);
    EXPECT_TRUE(AnalyseVorgabe->fReSch);
    EXPECT_TRUE(AnalyseVorgabe->fRepSch);
    EXPECT_EQ(z.titel, "Vorgaben für " + ErneuerungsFrageText());
    EXPECT_FALSE(Oeffnen(5).rndPanel.sichtbar);
    EXPECT_TRUE(Oeffnen(5).begriffe.sichtbar);
}

TEST_F(ErneuerungsVorgabenTest, QuantileLevelOutsideItsRangeKeepsTheDialogOpen) {
    struct Fall {
        Integer item;
        const char* text;
        bool ok;
        Extended niveau;
    };
    // Item 0, the mean, needs no level and stores the marker 2, so its empty text passes. Item 1
    // needs a finite level within range: 0,95 and 0,999 are stored, 1,5 and 0,001 lie outside, and
    // "1e9999" overflows. After a refusal the 0.5 set before each case must still be there.
    const Fall faelle[] = {{0, "", true, 2},          {1, "0,95", true, 0.95L}, {1, "0,999", true, 0.999L},
                           {1, "1,5", false, 0.5L},   {1, "0,001", false, 0.5L}, {1, "abc", false, 0.5L},
                           {1, "", false, 0.5L},      {1, "nan", false, 0.5L},   {1, "1e9999", false, 0.5L},
                           {1, "-0,5", false, 0.5L}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        AnalyseVorgabe->fQuMRest = 0.5L;
        meldungen.clear();
        TENInitZustand z = Oeffnen(21);
        // The choice is set by hand and then reported through the click handler, which shows or
        // hides the level's panel. The text comes after the click, so it is the one ENInitPruefen
        // reads, whatever the click left there.
        z.item[7] = f.item;
        ENGruppe7Klick(z);
        EXPECT_EQ(z.sicherheitsPanel.sichtbar, f.item == 1);
        z.sicherheitText = QString::fromUtf8(f.text);
        EXPECT_EQ(ENInitPruefen(z), f.ok);
        EXPECT_EQ(AnalyseVorgabe->fQuMRest, f.niveau);
        if (f.ok) {
            EXPECT_EQ(ErneuMerk.Me_RNDIndex, f.item);
        } else {
            EXPECT_EQ(meldungen, QStringList{"Ungültige Vorgabe für\r\nPlanungssicherheit\r\nAbbruch !"});
        }
    }
}

TEST_F(ErneuerungsVorgabenTest, VisibleFieldsAreCheckedEachWithItsMessage) {
    ErneuMerk.Me_ItemIndex2 = 2; // F1 as residual life from T: the field shows
    ErneuMerk.Me_ItemIndex3 = 1; // G by parameters: no repair-duration field
    // The remembered items decide the opening state, so they are set first. Question 6 adds the
    // reference time for recurrence, panel2 with edit4.
    TENInitZustand z = Oeffnen(6);
    ASSERT_TRUE(z.edit1.sichtbar);
    ASSERT_TRUE(z.panel2.sichtbar);
    EXPECT_FALSE(z.edit2.sichtbar);
    AnalyseVorgabe->fRekurZeit = 5;
    AnalyseVorgabe->fMiNuZeit = 1;
    z.edit1Text = "abc";
    z.edit4Text = "0";
    // Both fields are wrong, and the check does not stop at the first: it collects two messages in
    // field order. A reference time of "0" is refused.
    EXPECT_FALSE(ENInitPruefen(z));
    EXPECT_EQ(meldungen, (QStringList{"Restnutzungsdauervorgabe ungültig !",
                                      "Vorgabe zur Bezugszeit für Rekurrenz ungültig !"}));
    EXPECT_EQ(AnalyseVorgabe->fRekurZeit, 5); // nothing stored
    EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 1);
    for (const char* text : {"", "1e9999", "nan", "-1"}) {
        meldungen.clear();
        z.edit1Text = text;
        z.edit4Text = "4";
        EXPECT_FALSE(ENInitPruefen(z)) << text;
        EXPECT_EQ(meldungen, QStringList{"Restnutzungsdauervorgabe ungültig !"}) << text;
        EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 1);
    }
    z.edit1Text = "12,5";
    z.edit4Text = "4";
    EXPECT_TRUE(ENInitPruefen(z));
    EXPECT_EQ(AnalyseVorgabe->fMiNuZeit, 12.5L);
    EXPECT_EQ(AnalyseVorgabe->fRekurZeit, 4);

    // Without the recurrence question the reference time is undefined.
    TENInitZustand y = Oeffnen(5);
    EXPECT_TRUE(ENInitPruefen(y));
    EXPECT_TRUE(WertUndefiniert(AnalyseVorgabe->fRekurZeit));
}

TEST_F(ErneuerungsVorgabenTest, TimeFieldsTakeOnlyNumberKeys) {
    FormatKopieSetzen(DeutscheFormatEinstellungen());
    // The filter judges one key, not the text: 'E' passes although "E" alone is no number, which
    // is left to ENInitPruefen. Backspace has to pass too, or a typing error could not be removed.
    const std::pair<char16_t, bool> tasten[] = {{u'5', true}, {u'E', true}, {u'e', true}, {u',', true},
                                                {u'-', true}, {u'+', true}, {u'!', true}, {u'\b', true},
                                                {u'a', false}, {u'x', false}, {u'D', false}, {u' ', false}};
    for (const auto& [taste, zugelassen] : tasten)
        EXPECT_EQ(ENTasteZulassen(QChar(taste)), zugelassen) << char(taste);
}

TEST_F(ErneuerungsVorgabenTest, CancelKeepsTheFixedChoicesAndTheRememberedItems) {
    for (const Integer frage : {8, 9, 20, 21}) {
        SCOPED_TRACE(frage);
        // Each value starts different from the one expected after the run, so the checks pass only
        // if the run sets it although the dialog is cancelled.
        ErneuMerk.Me_ItemIndex2 = 0;
        ErneuMerk.Me_ItemIndex3 = 0;
        AnalyseVorgabe->fFrageSch = frage;
        AnalyseVorgabe->fReSch = AnalyseVorgabe->fRepSch = false;
        AnalyseVorgabe->fRepDauer = 5;
        bool gezeigt = false;
        // The callback stands in for the modal dialog: it receives the prepared state, and its
        // result decides between accepting and cancelling.
        EXPECT_FALSE(ErneuerungsVorgabenAusfuehren(false, [&gezeigt](TENInitZustand&) {
            gezeigt = true;
            return false;
        }));
        EXPECT_TRUE(gezeigt);
        EXPECT_TRUE(AnalyseVorgabe->fReSch);
        EXPECT_TRUE(AnalyseVorgabe->fRepSch);
        EXPECT_EQ(AnalyseVorgabe->fRepDauer, 0);
        EXPECT_EQ(ErneuMerk.Me_ItemIndex2, 2);
        EXPECT_EQ(ErneuMerk.Me_ItemIndex3, 2);
        EXPECT_EQ(ENRestnutzungMerk, AnalyseVorgabe->fMiNuZeit);
    }
}

TEST_F(ErneuerungsVorgabenTest, KeptSourcesLockTheirControls) {
    // The remembered source text and the keep flag together lock F, that is gruppe[1] and
    // gruppe[4]. F1 has no text and stays free under the same flag.
    ErneuMerk.Me_DatenQF = "F: Probe.txt Weibull";
    ENVorgabenBeibehalten = true;
    TENInitZustand z = Oeffnen(5);
    EXPECT_TRUE(z.beibehalten);
    EXPECT_FALSE(z.gruppe[1].aktiv);
    EXPECT_FALSE(z.gruppe[4].aktiv);
    EXPECT_EQ(z.memo[0], "F: Probe.txt Weibull");
    EXPECT_TRUE(z.gruppe[2].aktiv); // nothing remembered for F1
    EXPECT_TRUE(z.memo[1].isEmpty());

    // Choosing another evaluation of F's sample frees F and clears its memo.
    ENAuswertungKlick(z, 0);
    EXPECT_TRUE(z.gruppe[1].aktiv);
    EXPECT_TRUE(z.memo[0].isEmpty());
    EXPECT_FALSE(ErneuMerk.Me_BeibehaltenF);

    // Unticked on closing, every keep flag is cleared and the state remembered.
    TENInitZustand y = Oeffnen(5);
    y.beibehalten = false;
    ENInitSchliessen(y);
    EXPECT_FALSE(ErneuMerk.Me_BeibehaltenF);
    EXPECT_FALSE(ENVorgabenBeibehalten);
}

TEST_F(ErneuerungsVorgabenTest, AcceptedChoicesGoIntoThePresets) {
    AnalyseVorgabe->fFrageSch = 5;
    EXPECT_TRUE(ErneuerungsVorgabenAusfuehren(false, [](TENInitZustand& z) {
        // By index: item[1] = 0 takes F from a sample, item[2] = 1 gives F1 by parameters, item[3]
        // = 2 makes G a fixed duration read from edit2, and item[4] = 1 turns off the automatic
        // choice for F, hence the leading false in ENBesteVerteilung.
        z.item = {0, 0, 1, 2, 1, 0, 0, 0}; // F sample (special model), F1 by parameters, G MDT
        z.edit2Text = "3";
        return ENInitPruefen(z);
    }));
    // The digits in fSti1, fSti2 and fSti3 stand for F1, F and G in that order, so F's sample
    // shows in fSti2.
    EXPECT_TRUE(ErneuRech->fSti2);
    EXPECT_FALSE(ErneuRech->fSti1);
    EXPECT_FALSE(ErneuRech->fSti3);
    EXPECT_FALSE(AnalyseVorgabe->fReSch);
    EXPECT_TRUE(AnalyseVorgabe->fRepSch);
    EXPECT_EQ(AnalyseVorgabe->fRepDauer, 3);
    EXPECT_EQ(ENBesteVerteilung, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(ErneuMerk.Me_ItemIndex4, 1);

    // No source is a sample: the data matrix is emptied and the characteristic taken.
    EXPECT_TRUE(ErneuerungsVorgabenAusfuehren(false, [](TENInitZustand& z) {
        z.item = {0, 1, 1, 1, 0, 0, 0, 0};
        z.edit3Text = "Laufzeit in km";
        return true;
    }));
    EXPECT_EQ(LD_MERKMAL_GRA, "Laufzeit in km");

    // A negative T found after closing gives false with its message.
    meldungen.clear();
    // This callback accepts without calling ENInitPruefen, which refuses a negative text itself,
    // so the message comes from the check made after closing.
    EXPECT_FALSE(ErneuerungsVorgabenAusfuehren(false, [](TENInitZustand& z) {
        z.item[2] = 2;
        z.edit1Text = "-2";
        return true;
    }));
    EXPECT_EQ(meldungen, QStringList{"Restnutzungsdauer < 0 "});
}

TEST_F(ErneuerungsVorgabenTest, PlanningFlagsTakeThePresetsOrFixF1) {
    AnalyseVorgabe->fFrageSch = 5;
    ENEinmalUebernehmen = true;
    bool gezeigt = false;
    // The callback would return true as well, so the result alone proves nothing; gezeigt staying
    // false shows that the one-time flag skipped the dialog. The flag is used up by this run.
    EXPECT_TRUE(ErneuerungsVorgabenAusfuehren(false, [&gezeigt](TENInitZustand&) { return gezeigt = true; }));
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(ENEinmalUebernehmen);
    EXPECT_TRUE(ErneuMerk.Me_BeibehaltenF);

    // This flag is used up by opening the dialog, which locks F1's panel and fixes F1 to a
    // residual life with T = 0.
    ENIntervallplanung = true;
    const TENInitZustand z = Oeffnen(5);
    EXPECT_FALSE(z.panelF1.aktiv);
    EXPECT_EQ(z.item[2], 2);
    EXPECT_EQ(z.edit1Text, "0");
    EXPECT_TRUE(z.label9.sichtbar);
    EXPECT_FALSE(z.label4.sichtbar);
    EXPECT_FALSE(ENIntervallplanung);
}

} // namespace
