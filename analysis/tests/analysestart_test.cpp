// The analysis start and its steps: samples needed by kind, the start by kind (question codes,
// step count, target rate, test-plan dialog), the dispatch of the output entries with the
// status check, the renewal table and the comparisons.

#include "analysestart.h"

#include "analyse_fixture.h"
#include "analyseobjekte.h"
#include "erneuerungsausgabe.h"
#include "auswertungsdienste.h"
#include "ergebnistexte.h"
#include "ersatzteilplanung.h"
#include "grafikzustand.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "stichvorgaben.h"
#include "testreihenstichprobe.h"
#include "parametervorgabe.h"
#include "reportdokument.h"
#include "reportseiten.h"
#include "schaetzschalter.h"
#include "stichprobenliste.h"
#include "stichprobenobjekt.h"
#include "stichprobenwahl.h"
#include "undefiniert.h"
#include "vergleich.h"
#include "versuchsplan.h"

#include <cmath>

namespace {

// A project panel with the choices a test sets.
struct Panel : TProjektPanel {
    // Kept as text because the panel hands over what was typed: a test can feed a decimal comma
    // such as "0,5" or something that is no number at all.
    QString soll = QStringLiteral("10");
    bool sollAn = true;
    std::vector<int> markiert; // distributions ticked in the selection (kind 4)
    bool ZeichenGrenzenMerken(bool) override { return true; }
    QString SollAusfallrateEingabe() override { return soll; }
    bool SollAusfallrateGewaehlt() override { return sollAn; }
    // The whole field is cleared first, so ticks of an earlier start cannot survive. The index is
    // the distribution number itself, {2, 6} setting f[2] and f[6], and the return value is the
    // number of ticks, 0 when nothing is selected.
    int FumarkAbfrage(TIntAnzFeld& f) override {
        f.fill(0);
        for (int d : markiert)
            f[size_t(d)] = 1;
        return static_cast<int>(markiert.size());
    }
};

// The start and its steps read and write global options, presets and dialog services, so the
// fixture saves the options before each test and puts them back afterwards. The panel, run context
// and report are members and thus new for each test; Starten fills the context, and the step calls
// in the tests then work on the same one.
class AnalyseStartTest : public AnalyseTest {
protected:
    void SetUp() override {
        AnalyseTest::SetUp();
        // The order in this array is the contract with TearDown, which writes the three options
        // back by index.
        optionen_ = {SVO_StichAnzahl, ArtAutoGrafikGrenze, ZeiKlaZaNeu};
        veInPro_ = Ve_in_pro;
        modell_ = ModellAuswahl;
        // Reset before the test as well as after it, so the result does not depend on what ran
        // earlier in the same process.
        LaufEinstellungenZuruecksetzen();
        ErsatzteilPlanungZuruecksetzen();
        grenzen_ = GemerkteZeichenGrenzen;
    }
    void TearDown() override {
        LaufEinstellungenZuruecksetzen();
        ErsatzteilPlanungZuruecksetzen();
        ErsatzteilPlanungTrennen();
        // Tests store lambdas here that capture their local vectors by reference. Left in place,
        // the next renewal calculation would write into objects that no longer exist.
        AuswertungsWeg.erneuerungsRechnung = nullptr;
        // The same holds for these two input services, whose replacements also capture locals of
        // the test body.
        MehrfeldZahlenEingabe.zuruecksetzen();
        AuswahlFrageDienst.zuruecksetzen();
        GrafikZustandZuruecksetzen();
        GemerkteZeichenGrenzen = grenzen_;
        VergleichZuruecksetzen();
        VersuchsplanZuruecksetzen();
        StichprobenlisteFreigeben();
        SVO_StichAnzahl = optionen_[0];
        ArtAutoGrafikGrenze = optionen_[1];
        ZeiKlaZaNeu = optionen_[2];
        Ve_in_pro = veInPro_;
        ModellAuswahl = modell_;
        BesteVerteilungModus = false;
        SVO_Modellauswahl = false;
        SollAusfallrateAn = GrafikZusatztextAn = false;
        SollAusfallrate = 0;
        GrafikZusatztext.clear();
        // The base class goes last, mirroring SetUp, so that the objects it provides still exist
        // while the settings above are reset.
        AnalyseTest::TearDown();
    }
    // Sets the global kind and starts the run with the fixture's own context. On return `schritte`
    // holds the step count and kontext.OFRS the question code; `wert` enters the count, so the
    // default 1 gives 1 + 15 + 4 = 20 steps for kind 6.
    bool Starten(Integer art, Integer versuchsplan = 0, Integer wert = 1) {
        Analyseart = art;
        return AnalyseStarten(schritte, wert, kontext.OFRS, versuchsplan, kontext.MyFuMark, panel);
    }
    QString Text() { return bericht.Bericht().Dokument().toPlainText(); }
    // A Weibull model of shape `b` and scale `t` as the current model.
    static void Weibull(Extended b, Extended t) {
        // Distribution 2 is the Weibull. The third parameter is cleared too, because a value left
        // from an earlier model would change the expected numbers.
        AnalyseVorgabe->fIVert = 2;
        ParaRech->fPar1 = b;
        ParaRech->fPar2 = t;
        ParaRech->fPar3 = 0;
    }

    Panel panel;
    TAnalyseLaufKontext kontext;
    TReportSeitenOhneFenster bericht;
    Integer schritte = 0;

private:
    std::array<Integer, 3> optionen_{};
    std::array<Extended, 2> grenzen_{};
    bool veInPro_ = true;
    TModellAuswahlRecord modell_;
};

// Kinds 0, 1, 2 and 4 answer 0, while -1 is shared by kinds 3, 5 and 6 and by the numbers 9 and
// -1. Kind 7 depends on the option: with SVO_StichAnzahl 1 it needs 2 samples, with 3 it needs 1.
TEST_F(AnalyseStartTest, SamplesNeededByKind) {
    struct Fall {
        Integer art, anzahl, bedarf;
    } faelle[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {4, 1, 0},  {3, 1, -1}, {5, 1, -1},
                  {6, 1, -1}, {7, 1, 2}, {7, 3, 1}, {8, 1, 1}, {9, 1, -1}, {-1, 1, -1}};
    for (const Fall& f : faelle) {
        Analyseart = f.art;
        SVO_StichAnzahl = f.anzahl;
        EXPECT_EQ(AnalyseStichprobenBedarf(), f.bedarf) << f.art << " " << f.anzahl;
    }
}

TEST_F(AnalyseStartTest, ProcessKindsRunThePlanningKernelOnTheRememberedLimits) {
    // Starts at a value that is neither the user's 0 nor the run's 1, so a dialog that was not
    // called shows up in the check below.
    Integer waehrend = -1;
    // `fragen` records the question code as the dialog sees it, `gerechnet` as the kernel sees it.
    // Equal lists prove that each start passes through both exactly once, with the code unchanged
    // in between.
    std::vector<Integer> fragen, gerechnet;
    // The set-up dialog: F by parameters (exponential, rate 0.01), F1 and G replaced.
    ErneuerungsVorgabenDialog.installieren([&](Integer, bool) {
        // The option is read inside the dialog because that is a moment when the run is under way;
        // after the start it already has the user's value again.
        waehrend = ArtAutoGrafikGrenze;
        fragen.push_back(AnalyseVorgabe->fFrageSch);
        ErneuRech->fSti1 = ErneuRech->fSti2 = ErneuRech->fSti3 = false;
        AnalyseVorgabe->fReSch = AnalyseVorgabe->fRepSch = true;
        return true;
    });
    // Answer 1 selects the exponential distribution, which is why the result text below must begin
    // with that name.
    ErneuerungsTypWahl.installieren([](const QString&, Integer) { return Integer{1}; });
    ErneuerungsParameterDialog.installieren([](const QString&, const QString&) {
        ParaRech->fPar1 = 0.01L;
        return true;
    });
    // The replaced calculation only notes the question code, so this test checks order and
    // presets, not numbers.
    AuswertungsWeg.erneuerungsRechnung = [&] { gerechnet.push_back(AnalyseVorgabe->fFrageSch); };
    // These limits must arrive in fUGrZeich and fOGrZeich although the automatic limits option is
    // off for the user.
    GemerkteZeichenGrenzen = {0, 1000};
    ArtAutoGrafikGrenze = 0;
    ZeiKlaZaNeu = 299;
    // The process kinds 0 to 5 map to the question codes 5, 7, 10, 6, 20 and 21 in that order, so
    // the context ends with the code of the last one, 21.
    for (Integer p = 0; p <= 5; ++p) {
        ProzessArt = p;
        EXPECT_TRUE(Starten(6)) << p;
    }
    EXPECT_EQ(fragen, (std::vector<Integer>{5, 7, 10, 6, 20, 21}));
    EXPECT_EQ(gerechnet, fragen);
    EXPECT_EQ(kontext.OFRS, 21);
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 0);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 1000);
    EXPECT_EQ(ZeiKlaZaNeu, 299) << "the option keeps the number of output points";
    EXPECT_TRUE(ErgebnisTextF.startsWith(QStringLiteral("F:  Exponential")))
        << ErgebnisTextF.toStdString();
    // The automatic chart limits are the run's while it works and the user's afterwards.
    EXPECT_EQ(waehrend, 1);
    EXPECT_EQ(ArtAutoGrafikGrenze, 0);
    EXPECT_EQ(schritte, 1 + 15 + 4);

    // A process kind outside 0 to 5 is refused before the set-up dialog opens, hence still six
    // recorded questions.
    ProzessArt = 6;
    EXPECT_FALSE(Starten(6));
    EXPECT_EQ(fragen.size(), 6u);
    // With a valid process kind again, the cancelled dialog alone must be enough to stop the
    // start.
    ErneuerungsVorgabenDialog.installieren([](Integer, bool) { return false; });
    ProzessArt = 0;
    EXPECT_FALSE(Starten(6));
}

TEST_F(AnalyseStartTest, ATargetRateThatIsNoNumberSwitchesTheLineOffAndTheRunStarts) {
    // The comma is the decimal sign. 0.5 has an exact binary form, so the comparison with 0.5L
    // needs no tolerance.
    panel.soll = QStringLiteral("0,5");
    EXPECT_TRUE(Starten(1));
    EXPECT_TRUE(SollAusfallrateAn);
    EXPECT_EQ(SollAusfallrate, 0.5L);
    EXPECT_TRUE(AnalyseLaeuft);
    // The panel still reports the target line as chosen; only the unreadable text turns the global
    // switch off, and the start goes on all the same.
    panel.soll = QStringLiteral("abc");
    EXPECT_TRUE(Starten(1));
    EXPECT_FALSE(SollAusfallrateAn);
}

TEST_F(AnalyseStartTest, StepCountsAndStartsThatDoNotGoOn) {
    // The third argument goes straight into the count: 3 + 15 + 4 = 22 steps.
    EXPECT_TRUE(Starten(7, 0, 3));
    EXPECT_EQ(schritte, 3 + 15 + 4);

    EXPECT_FALSE(Starten(4)); // no distribution ticked
    panel.markiert = {2, 6};
    EXPECT_TRUE(Starten(4));
    // For kind 4 the number of ticked distributions takes the place of that first term: two ticks
    // give 2 + 15 + 4 = 21, although `wert` is 1.
    EXPECT_EQ(schritte, 2 + 15 + 4);
    // The ticks must also reach the calculation parameters under their own numbers, and
    // distributions without a tick stay 0.
    EXPECT_EQ(ParaRech->fFuMark[6], 1);
    EXPECT_EQ(ParaRech->fFuMark[1], 0);

    Integer plan = -1;
    VersuchsplanDialogDienst.installieren([&plan](TAnalyseVorgabe&, Integer p) {
        plan = p;
        return false;
    });
    // The dialog receives plan number 3, but a cancelled dialog must not leave it behind in the
    // presets.
    EXPECT_FALSE(Starten(5, 3));
    EXPECT_EQ(plan, 3);
    EXPECT_EQ(AnalyseVorgabe->fVpSch, 0);
    // Once the dialog agrees, the plan number is kept in the preset and in the global, and
    // distribution 1 is set.
    VersuchsplanDialogDienst.installieren([](TAnalyseVorgabe&, Integer) { return true; });
    EXPECT_TRUE(Starten(5, 2));
    EXPECT_EQ(AnalyseVorgabe->fVpSch, 2);
    EXPECT_EQ(Versuchsplanart, 2);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 1);

    // Loaded here for the two starts that follow: kind 0 evaluates the sample, and kind 3 has to
    // find one for its removal to mean anything.
    ASSERT_TRUE(TestreiheEinlesen(false, 4));
    EXPECT_TRUE(Starten(0));
    EXPECT_TRUE(panel.AnalyseGestartet);
    EXPECT_TRUE(BesteVerteilungModus);
    // Kind 0 searches for the best distribution, so no single one is preset and the number is 0.
    EXPECT_EQ(AnalyseVorgabe->fIVert, 0);
    EXPECT_TRUE(Starten(3)); // given parameters without a sample: the sample goes
    EXPECT_FALSE(StichprobeVorhanden());
}

TEST_F(AnalyseStartTest, AFailingStepWritesTheErrorBlockAndAnAcceptableWarningPasses) {
    Analyseart = 1;
    Weibull(2, 250);
    // The replaced kernel does nothing but set the status, which isolates the check after the
    // step: 97 ends it with false and an error block, 5 further down lets it pass.
    AuswertungsWeg.erneuerungsRechnung = [] { RechenStatus = 97; };
    EXPECT_FALSE(AnalyseSchritt(13, kontext, false, bericht, panel));
    EXPECT_TRUE(Text().contains(QStringLiteral("Fehlermeldungen: ")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Fehlernummer: 97")));

    // Without clearing, the error block of the first step would still be in the text and the last
    // check of this test would fail.
    bericht.AllesLoeschen();
    AuswertungsWeg.erneuerungsRechnung = [] { RechenStatus = 5; };
    // The field form writes the letter and question code back to the caller's fields.
    char16_t ergart = u'L';
    Integer ofrs = 0;
    EXPECT_TRUE(AnalyseSchritt(14, kontext.MyFuMark, kontext.VELISTE, false, bericht, ofrs,
                               kontext.BKopf, kontext.BMatrix, ergart, panel));
    EXPECT_EQ(ergart, u'P');
    EXPECT_EQ(ofrs, 5);
    EXPECT_FALSE(Text().contains(QStringLiteral("Fehlermeldungen")));
}

TEST_F(AnalyseStartTest, OnlyKindsWithAFittedModelGetTheCharacteristicValuePage) {
    for (Integer art : {0, 1, 5, 3}) {
        Analyseart = art;
        // Pages pile up in the report. Kind 5 follows kind 1 in the list and would otherwise find
        // the page of its predecessor.
        bericht.AllesLoeschen();
        // The step succeeds for all four kinds; leaving out the page is not a failure.
        EXPECT_TRUE(AnalyseSchritt(1, kontext, false, bericht, panel));
        EXPECT_EQ(bericht.SeitenTitel().contains(QStringLiteral("Kennwerte")), art == 1 || art == 3)
            << art;
    }
}

// Weibull 2/250: mean 250 Γ(1.5) = 221.5567, variance 250² (1 - Γ(1.5)²) = 13412.6; the
// renewal function approaches t/μ + (σ² - μ²)/(2μ²) and its density 1/μ.
// A renewal run from its start: the set-up dialog names F by parameters, the kernel computes
// the renewal function on the remembered limits, and the run tabulates it.
TEST_F(AnalyseStartTest, ARenewalRunTabulatesHAndItsDensityAtTheClassPoints) {
    Ve_in_pro = true;
    ErneuerungsVorgabenDialog.installieren([](Integer, bool) {
        ErneuRech->fSti1 = ErneuRech->fSti2 = ErneuRech->fSti3 = false;
        AnalyseVorgabe->fReSch = AnalyseVorgabe->fRepSch = true;
        return true;
    });
    ErneuerungsTypWahl.installieren([](const QString&, Integer) { return Integer{2}; });
    ErneuerungsParameterDialog.installieren([](const QString&, const QString&) {
        Weibull(2, 250);
        return true;
    });
    GemerkteZeichenGrenzen = {0, 1000};
    // Ten classes over 0 to 1000 give eleven points, 0, 100, ... 1000, which is the row count
    // checked below.
    AnalyseVorgabe->fHistKla = 10;
    ProzessArt = 0;
    ASSERT_TRUE(Starten(6));
    EXPECT_EQ(kontext.OFRS, 5);
    kontext.BKopf.NrLi = 0;
    // Has to come after the start, since it reports the options and the text of F that the start
    // has set, and before the step that fills the table.
    AnalyseVorbereiten(kontext, false, bericht, panel);
    EXPECT_TRUE(Text().contains(QStringLiteral("Erneuerungsoptionen: ")));
    EXPECT_TRUE(Text().contains(QStringLiteral("F:  Weibull")));
    ASSERT_TRUE(AnalyseSchritt(2, kontext, false, bericht, panel));
    // The matrix lies column by column in one flat array: column 1, row 3 is element DatMatZeilen
    // + 3 and holds the time 300.
    const auto wert = [this](int spalte, int zeile) {
        return static_cast<double>(kontext.BMatrix[size_t(spalte * DatMatZeilen + zeile)]);
    };
    EXPECT_EQ(kontext.BKopf.ZZahl, 11);
    // Header texts are counted one higher than the matrix columns: header 3 names the values read
    // with wert(2, ...).
    EXPECT_EQ(kontext.BKopf.SpaEi[3], QStringLiteral("H(t)"));
    for (int d = 0; d <= 10; ++d)
        EXPECT_DOUBLE_EQ(wert(1, d), 100.0 * d);
    EXPECT_NEAR(wert(2, 0), 0, 1e-6);
    // F(100) = 1 - exp(-0.16); H is F plus the second renewal and more, so little above.
    EXPECT_GT(wert(2, 1), 1 - std::exp(-0.16));
    // The upper bound is the Weibull's cumulative hazard (100/250)² = 0.16. With shape 2 the
    // hazard grows with age and each renewal resets it, so H stays below; the lower bound F(100)
    // is about 0.1479.
    EXPECT_LT(wert(2, 1), 0.16);
    const double mu = 221.5567, varianz = 13412.6;
    // The asymptote gives 4.5135 - 0.3634 = 4.1501 renewals. The tolerance of 0.01 leaves room for
    // the numerical solution and for 1000 being a finite time, about 4.5 mean lives.
    EXPECT_NEAR(wert(2, 10), 1000 / mu + (varianz - mu * mu) / (2 * mu * mu), 0.01);
    // Column 3 is the density, which has settled at 1/221.5567 = 0.004514 by then.
    EXPECT_NEAR(wert(3, 10), 1 / mu, 1e-4);
    EXPECT_TRUE(Text().contains(QStringLiteral("Funktionswertetabelle:")));
}

// Asking for a title also stores the question code in the presets, so the call is not a pure
// lookup. A code without a title returns a fixed text instead of an empty string.
TEST_F(AnalyseStartTest, RenewalTitlesSetTheQuestion) {
    EXPECT_EQ(ErneuerungsTitel(6), QStringLiteral("Rekurrenzzeiten "));
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 6);
    EXPECT_EQ(ErneuerungsTitel(20), QStringLiteral("Restnutzungsdauerfunktion"));
    EXPECT_EQ(ErneuerungsTitel(3), QStringLiteral("Unbekannter Analysetyp"));
    ErgebnisTextF = QStringLiteral(" F: Weibull ");
    kontext.BKopf.NrLi = 0;
    ErneuerungsAusgabe(6, true, bericht, kontext, u'&');
    EXPECT_TRUE(Text().contains(QStringLiteral("Erneuerungsoptionen: ")));
    EXPECT_TRUE(Text().contains(QStringLiteral("F: Weibull")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Bezugspunkt = ")));
}

TEST_F(AnalyseStartTest, AComparisonOfWeibullAndNormalGivesTwoNumberedRows) {
    ASSERT_TRUE(TestreiheEinlesen(false, 4));
    Analyseart = 4;
    kontext.MyFuMark.fill(0);
    // Distribution n is marked at index n here but lands in entry n - 1 of the result list: 2 goes
    // to entry 1 and 6 to entry 5, while entry 0 stays unused with distribution 0.
    kontext.MyFuMark[2] = kontext.MyFuMark[6] = 1;
    kontext.Ergart = u'&';
    AnalyseVorbereiten(kontext, false, bericht, panel);
    EXPECT_EQ(kontext.VELISTE[1].VEIVERT, 2);
    EXPECT_EQ(kontext.VELISTE[5].VEIVERT, 6);
    EXPECT_EQ(kontext.VELISTE[0].VEIVERT, 0);
    ASSERT_TRUE(AnalyseSchritt(3, kontext, false, bericht, panel));
    EXPECT_EQ(kontext.BKopf.ZZahl, 2);
    EXPECT_EQ(kontext.BKopf.SpezialKopfArt, 5555);
    // The first column holds the running row number, not the distribution number, and the rows
    // follow ascending distribution numbers: Weibull (2) before normal (6).
    EXPECT_EQ(kontext.BMatrix[0], 1);
    EXPECT_EQ(kontext.BMatrix[1], 2);
    EXPECT_TRUE(ErgebnisZeilentexte[0].startsWith(QStringLiteral("Weibullverteilung")));
    EXPECT_TRUE(ErgebnisZeilentexte[1].startsWith(QStringLiteral("Normalverteilung")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Parameter-/Quantiltabelle")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Verteilungsvergleich")));
}

TEST_F(AnalyseStartTest, ASampleUsedThreeTimesFillsThreeEntries) {
    ASSERT_TRUE(TestreiheEinlesen(false, 4));
    // The returned index 0 is used to address the list in the next line, so the test must stop
    // here if the sample was not stored.
    ASSERT_EQ(AktuelleStichprobeMerken(), 0);
    Stichprobenliste[0]->StichAusgewaehlt = true;
    // One selected sample and a count of 3 make the comparison use the same sample three times;
    // entry 3 must stay empty.
    SVO_StichAnzahl = 3;
    ModellAuswahl.VertKlasVorgabe = 3;
    // The preset distribution 2 is what each of the three entries has to carry, without a question
    // to the user.
    ModellAuswahl.IVertVorgabe = 2;
    EXPECT_TRUE(StichprobenVergleich(false, true, bericht, kontext, u'&'));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(kontext.VELISTE[size_t(n)].VEIVERT, 2) << n;
    EXPECT_EQ(kontext.VELISTE[3].VEIVERT, 0);
    EXPECT_EQ(VergleichsZeichenGrenzen[0], 91);
    EXPECT_EQ(VergleichsZeichenGrenzen[1], 345);
    EXPECT_TRUE(Text().contains(QStringLiteral("Stichprobe  3")));

    // A model choice asked per sample and cancelled ends the comparison.
    SVO_Modellauswahl = true;
    EXPECT_FALSE(StichprobenVergleich(false, true, bericht, kontext, u'&'));
}

} // namespace

namespace {

// The kernel's dialogs on the analysis: the parameter input works on the current parameters
// and leaves the simulation presets alone; the two-answer question goes to the radio-answer
// question.
TEST_F(AnalyseStartTest, ThePlanningKernelsDialogsUseTheAnalysisInputs) {
    // Connects the kernel's dialogs to the inputs of the analysis; TearDown disconnects them
    // again.
    ErsatzteilPlanungAnschliessen();
    // A copy by value, taken before the dialog runs, so a write to the presets would show as a
    // difference.
    const TSimulationsVorgabe simulation = SimulationsVorgabe;
    Weibull(2, 250);
    QStringList gezeigt;
    MehrfeldZahlenEingabe.installieren([&](QStringList& werte, int, const QStringList& texte,
                                           const TFeldSchalter&, const TFeldSchalter&,
                                           const TFeldSchalter&) {
        // The texts offered are kept before they are overwritten, and the caption is appended
        // behind them. It is found at index 4 because the dialog passes four values.
        gezeigt = werte;
        gezeigt << texte.value(1);
        werte[0] = QStringLiteral("1,5");
        werte[1] = QStringLiteral("300");
        return true;
    });
    ASSERT_TRUE(ErneuerungsParameterDialog(QStringLiteral("Verteilung F - Weibull"), QString()));
    EXPECT_EQ(gezeigt.value(0), QStringLiteral("2"));
    EXPECT_EQ(gezeigt.value(1), QStringLiteral("250"));
    EXPECT_EQ(gezeigt.value(4), QStringLiteral("Parametereingabe Verteilung F - Weibull"));
    EXPECT_EQ(ParaRech->fPar1, 1.5L);
    EXPECT_EQ(ParaRech->fPar2, 300);
    EXPECT_EQ(SimulationsVorgabe.p1, simulation.p1);
    EXPECT_EQ(SimulationsVorgabe.p2, simulation.p2);
    // After the reset the service answers like a cancelled dialog, and the parameters of the
    // previous input have to remain.
    MehrfeldZahlenEingabe.zuruecksetzen(); // cancelled
    EXPECT_FALSE(ErneuerungsParameterDialog(QStringLiteral("Verteilung F - Weibull"), QString()));
    EXPECT_EQ(ParaRech->fPar1, 1.5L);

    QList<Word> codes;
    AuswahlFrageDienst.installieren(
        [&](const QString&, const QStringList&, const QList<Word>& c, Word) {
            codes = c;
            // Picks the second code offered, 'M', which the question must hand back as its letter.
            return c.value(1);
        });
    EXPECT_EQ(GrafikAuswahlFrage(QStringLiteral("?"), QStringLiteral("Neuen Wert eingeben"), u'N',
                                 QStringLiteral("Maximalwert verwenden"), u'M', u'M'),
              u'M');
    // The last argument of the question is 'M' too, so the recorded codes show that the question
    // really reached the dialog, with the answers in their order.
    EXPECT_EQ(codes, (QList<Word>{u'N', u'M'}));
}

} // namespace
