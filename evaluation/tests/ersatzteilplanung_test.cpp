// The spare-parts planning kernel on the real renewal calculation: exponential lives renew as
// a Poisson process, so counts, renewal functions and the maximal useful life have closed
// forms; the dialogs are recording fakes.

#include "kennwert_fixture.h"

#include "ausgabegrenzen.h"
#include "auswertungsdienste.h"
#include "grafikzustand.h"
#include "erneuerungsgrafik.h"
#include "ergebnistexte.h"
#include "ersatzteilplanung.h"
#include "bestesverteilung.h"
#include "modellvorgaben.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "stichvorgaben.h"
#include "undefiniert.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

// Runs the planning on the real calculation and answers its dialogs with lambdas that record each
// question. By default F is exponential with mean 100, F1 follows from T and G is a fixed
// duration, which keeps the expected values computable by hand. A test replaces single answers by
// installing its own lambda.
class ErsatzteilPlanungTest : public KennwertTest {
protected:
    void SetUp() override {
        KennwertTest::SetUp();
        ErneuMerkStandard();
        Ve_in_pro = false;
        TAnalyseVorgabe& a = *AnalyseVorgabe;
        a.fUGrZeich = 0;
        a.fOGrZeich = 1000;
        // Planning changes this switch while it runs; 3 is the value the tests look for
        // afterwards, on success as well as on refusal or cancelling.
        a.fP3Sch = 3;
        a.fMiNuZeit = 0;
        a.fRepDauer = 0;
        ErneuRech->fSicherErneu = 0.9L;
        Modell(1, 0.01L); // exponential, mean 100
        // Records each switching of the hourglass cursor, so a test can see that it was turned off
        // again on the way out.
        SanduhrSetzen.installieren([this](bool an) { sanduhr.push_back(an); });
        // The set-up dialog accepts: F, F1 (residual life from T) and G (repair duration).
        ErneuerungsVorgabenDialog.installieren([this](Integer modus, bool f1Fest) {
            dialoge.push_back({modus, f1Fest});
            TAnalyseVorgabe& v = *AnalyseVorgabe;
            // With F1 and G not from samples and both switches on, the planning needs a type and
            // parameters for F alone, so one type question is expected.
            ErneuRech->fSti1 = ErneuRech->fSti3 = false;
            ErneuRech->fSti2 = fAusStichprobe;
            v.fReSch = v.fRepSch = true;
            return true;
        });
        // The answer 1 is the exponential type; the parameter dialog below then supplies its rate
        // 0.01, again a mean of 100.
        ErneuerungsTypWahl.installieren([this](const QString& kontext, Integer) {
            typFragen.append(kontext);
            return Integer{1};
        });
        ErneuerungsParameterDialog.installieren([this](const QString& titel, const QString&) {
            parameterFragen.append(titel);
            ParaRech->fPar1 = 0.01L;
            return true;
        });
    }
    void TearDown() override {
        // The installed lambdas capture `this` or locals of a test, so none may be called once the
        // test has ended. The result texts and remembered choices are global and would otherwise
        // reach the next test.
        ErsatzteilPlanungZuruecksetzen();
        AusgabeKlassenZuruecksetzen();
        ErneuMerkStandard();
        DiagnoseTextSetzen(QString());
        KennwertTest::TearDown();
    }

    // A planning question on the dialogs (no given values, no limits).
    static Integer Frage(char16_t buchstabe, Integer art) {
        // The letter names the quantity to be solved for, as 'O' for the objects, and the number
        // after it is the question. The two closing zeros are the durations, which come from the
        // dialog here.
        return ErsatzteilPlanung(false, false, false, 1, buchstabe, art, 0, 0);
    }
    // A run with given durations (no dialogs).
    static Integer MitVorgaben(Integer art, Extended repDauer, Extended miNuZeit,
                               bool grenzen = false) {
        // The second argument switches to given values: F is then the model currently set, and the
        // durations come from the call. The letter is 0, as no planning quantity is solved for.
        return ErsatzteilPlanung(grenzen, true, false, 1, 0, art, repDauer, miNuZeit);
    }

    struct Aufruf {
        Integer modus;
        bool f1Fest;
    };
    std::vector<Aufruf> dialoge;
    std::vector<bool> sanduhr;
    QStringList typFragen, parameterFragen;
    bool fAusStichprobe = false;
};

TEST_F(ErsatzteilPlanungTest, ObjectsForAStockWriteTheAnswerIntoThePlanningInputs) {
    // scipy: Poisson(50).ppf(0.9) interpolated gives 58.679392 parts for 5 objects with mean
    // life 100 over 1000.
    PlanungsVorgaben = {0, 58.679392L, 0.9L, 0, 1000};
    // Five objects with mean life 100 over a time of 1000 give 5 * 1000 / 100 = 50 expected
    // renewals, the parameter of the Poisson distribution above. Solving backwards from 58.679392
    // parts at a certainty of 0.9 must therefore lead to about 5 objects.
    ASSERT_EQ(Frage(u'O', 3), 1);
    EXPECT_NEAR(static_cast<double>(PlanungsVorgaben.objekte), 5, 0.05);
    EXPECT_EQ(PlanungsVorgaben.stueck, 58.679392L) << "inputs stay";
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 3);
    ASSERT_EQ(dialoge.size(), 1u);
    EXPECT_EQ(dialoge[0].modus, 1);
    EXPECT_FALSE(dialoge[0].f1Fest);
    // F1 and G are given by durations, so a type is asked for F only.
    EXPECT_EQ(typFragen, QStringList{QStringLiteral("Verteilung F ")});
    EXPECT_TRUE(parameterFragen.value(0).startsWith(QStringLiteral("Verteilung F - ")));
    EXPECT_TRUE(ErgebnisTextF.startsWith(QStringLiteral("F: ")));
    EXPECT_TRUE(ErgebnisTextF1.startsWith(QStringLiteral(" T = ")));
    EXPECT_TRUE(ErgebnisTextG.startsWith(QStringLiteral(" E(Y) =")));
    // The joint text is built from the three parts in the order F, F1, G, and F's part is also
    // remembered as its data source for a later run that keeps F.
    EXPECT_EQ(ErgebnisTextErneuerung, ErgebnisTextF + ErgebnisTextF1 + ErgebnisTextG);
    EXPECT_EQ(ErneuMerk.Me_DatenQF, ErgebnisTextF);
    EXPECT_TRUE(DiagnoseText.isEmpty());
    EXPECT_FALSE(AuswertungsDatum.isEmpty());
    EXPECT_EQ(sanduhr, (std::vector<bool>{true, false}));
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 3);
}

TEST_F(ErsatzteilPlanungTest, FewerThanOneObjectIsRefusedForCountCertaintyAndTime) {
    for (char16_t b : {u'E', u'S', u'Z'}) {
        meldungen.clear();
        // The fourth value, the number of objects, is 0 and thus below the minimum. The stock of 5
        // shows afterwards that a refusal writes no result.
        PlanungsVorgaben = {0, 5, 0.9L, 0, 1000};
        EXPECT_EQ(Frage(b, 0), 0) << char(b);
        // Stops the test here if there is no message, because the next line reads the first
        // element.
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen[0].split(QStringLiteral("\r\n")),
                  (QStringList{QStringLiteral("Ungültige Vorgabe für"), QStringLiteral("Objektanzahl"),
                               QStringLiteral("Muß >= 1 sein !"), QStringLiteral("Abbruch !")}));
        EXPECT_EQ(PlanungsVorgaben.stueck, 5);
        EXPECT_EQ(AnalyseVorgabe->fP3Sch, 3);
    }
}

TEST_F(ErsatzteilPlanungTest, ACancelledDialogEndsTheRunWithEverythingPutBack) {
    // A type of -1 is how the type choice reports cancelling.
    const auto abbruch = [](const QString&, Integer) { return Integer{-1}; };
    const std::vector<std::function<void()>> abbrueche{
        [] { ErneuerungsVorgabenDialog.installieren([](Integer, bool) { return false; }); },
        [&] { ErneuerungsTypWahl.installieren(abbruch); },
        [] {
            ErneuerungsParameterDialog.installieren(
                [](const QString&, const QString&) { return false; });
        },
    };
    for (const auto& installieren : abbrueche) {
        installieren();
        sanduhr.clear();
        PlanungsVorgaben = {0, 0, 0.9L, 1, 1000};
        // The limits differ from those of SetUp, and the run is started with its limits switch on,
        // so the checks below can tell values put back from values that were replaced.
        AnalyseVorgabe->fUGrZeich = 100;
        AnalyseVorgabe->fOGrZeich = 900;
        EXPECT_EQ(ErsatzteilPlanung(true, false, false, 1, u'E', 1, 0, 0), 0);
        EXPECT_EQ(PlanungsVorgaben.stueck, 0);
        EXPECT_EQ(AnalyseVorgabe->fP3Sch, 3);
        EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 100);
        EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 900);
        // A run that ends early may never have turned the hourglass on; if it did, the last call
        // must have turned it off.
        EXPECT_TRUE(sanduhr.empty() || !sanduhr.back());
    }
}

// With given durations the current model is F; the renewal function of a Poisson process
// with rate 0.01 is H(t) = 0.01 t.
TEST_F(ErsatzteilPlanungTest, GivenValuesRunWithoutDialogsOnTheCurrentModel) {
    AnalyseVorgabe->fUGrZeich = 100;
    // The limits switch is on in this call, which moves the lower limit from 100 to 0.
    ASSERT_EQ(MitVorgaben(5, 0, 0, true), 1);
    EXPECT_TRUE(dialoge.empty());
    EXPECT_TRUE(typFragen.empty());
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 0) << "with limits the grid starts at 0";
    EXPECT_EQ(ErneuMerk.Me_IVertF, 1);
    // At t = 500 the renewal function is 0.01 * 500 = 5. Variant 2 gives its derivative, the
    // constant rate 0.01. The tolerances allow for the numerical solution on a grid.
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(1, 5, 500)), 5, 0.02);
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(2, 5, 500)), 0.01, 1e-4);
    EXPECT_FALSE(MaximalwertVerwendet);

    // A given repair duration goes straight into the presets and into G's text, without a
    // distribution for G.
    ASSERT_EQ(MitVorgaben(5, 3, 0), 1);
    EXPECT_EQ(AnalyseVorgabe->fRepDauer, 3);
    EXPECT_EQ(ErgebnisTextG, QStringLiteral(" E(Y) =3"));
}

TEST_F(ErsatzteilPlanungTest, AUsefulLifeAboveItsMaximumIsReplacedWithoutADialogForGivenValues) {
    // The largest useful life is the 99 % quantile of F: 100 ln 100 = 460.517.
    ASSERT_EQ(MitVorgaben(20, 0, 5000), 1);
    EXPECT_TRUE(MaximalwertVerwendet);
    EXPECT_NEAR(static_cast<double>(AnalyseVorgabe->fMiNuZeit), 460.517, 0.01);
    EXPECT_TRUE(ErgebnisTextF1.startsWith(QStringLiteral(" T = 460")));
    EXPECT_TRUE(ErgebnisTextF1.endsWith(QStringLiteral(" (Vorgabe von 5000 (angepasst)")))
        << ErgebnisTextF1.toStdString();
    EXPECT_TRUE(NutzungsdauerAnpassungText(false).startsWith(
        QStringLiteral("Mittlere Nutzungsdauer angepasst von 5000 auf 460")));
}

TEST_F(ErsatzteilPlanungTest, AUsefulLifeAboveItsMaximumIsAskedOtherwise) {
    struct Fall {
        char16_t antwort;
        Integer ergebnis;
        bool maximal;
    };
    // 'M' accepts the maximum and lets the run finish with 1. Code 27 is the Escape key: the run
    // ends with 0 and the flag for the used maximum stays false.
    for (const Fall f : {Fall{u'M', 1, true}, Fall{27, 0, false}}) {
        QStringList fragen;
        GrafikAuswahlFrage.installieren(
            [&](const QString& frage, const QString& a1, char16_t, const QString& a2, char16_t,
                char16_t) {
                fragen << frage << a1 << a2;
                return f.antwort;
            });
        ErneuerungsVorgabenDialog.installieren([](Integer, bool) {
            ErneuRech->fSti1 = ErneuRech->fSti2 = ErneuRech->fSti3 = false;
            AnalyseVorgabe->fReSch = AnalyseVorgabe->fRepSch = true;
            // The excessive life enters through the dialog here, not as a given value, and this is
            // what leads to the question instead of a silent replacement.
            AnalyseVorgabe->fMiNuZeit = 5000;
            return true;
        });
        EXPECT_EQ(Frage(0, 5), f.ergebnis);
        // Three strings are recorded per question, so a size of 3 also shows that it was put
        // exactly once.
        ASSERT_EQ(fragen.size(), 3);
        EXPECT_EQ(fragen[0], QStringLiteral("Nutzungsdauer 5000,00 zu groß !\r\n Maximalwert ist 460,52"));
        EXPECT_EQ(fragen[1], QStringLiteral("Neuen Wert eingeben"));
        EXPECT_EQ(fragen[2], QStringLiteral("Maximalwert verwenden"));
        EXPECT_EQ(MaximalwertVerwendet, f.maximal);
        if (f.maximal) {
            EXPECT_TRUE(ErgebnisTextF1.endsWith(QStringLiteral(" (Vorgabe von 5000 (angepasst)")));
        }
    }
}

// Kept distributions are taken as remembered: F exponential with mean 100, G with mean 2 and
// its own mean in the cycle. Failures then form a delayed renewal process with cycle mean 102
// and variance 100^2 + 2^2: H(t) -> t/102 + (10004 + 102^2) / (2 102^2) - 100/102.
TEST_F(ErsatzteilPlanungTest, KeptDistributionsAreNotAskedAgain) {
    TErneuMerk& m = ErneuMerk;
    // Only F and G are kept. Their types, parameters and moments are filled in by hand as an
    // earlier run would have left them: rate 0.01 gives mean 100 and variance 10000, rate 0.5
    // gives mean 2.
    m.Me_BeibehaltenF = m.Me_BeibehaltenG = true;
    m.Me_DatenQF = QStringLiteral("F:  Gemerkt");
    m.Me_DatenQG = QStringLiteral(" G: Gemerkt");
    m.IVer2M = m.IVer3M = 1;
    m.Pa21M = 0.01L;
    m.EwErneuM = 100;
    m.StreuErneuM = 10000;
    m.Pa31M = 0.5L;
    m.EWREPM = 2;
    ErneuerungsVorgabenDialog.installieren([](Integer, bool) {
        ErneuRech->fSti1 = ErneuRech->fSti2 = ErneuRech->fSti3 = false;
        AnalyseVorgabe->fReSch = true;
        AnalyseVorgabe->fRepSch = false;
        AnalyseVorgabe->fRepDauer = 9; // stands only for a G replaced by it
        return true;
    });
    Extended mittelG = -1;
    // Wraps the real calculation to catch G's mean at the moment it is used; it must be the
    // remembered 2 and not the duration 9 from the dialog.
    AuswertungsWeg.erneuerungsRechnung = [&] {
        mittelG = ErneuRech->fEWRep;
        ErneuerungsRechnung();
    };
    ASSERT_EQ(Frage(0, 5), 1);
    EXPECT_TRUE(typFragen.empty());
    EXPECT_EQ(ErgebnisTextF, QStringLiteral("F:  Gemerkt"));
    EXPECT_EQ(ErgebnisTextG, QStringLiteral(" G: Gemerkt"));
    EXPECT_EQ(mittelG, 2);
    // With numbers: 500 / 102 = 4.902, the second term is 20408 / 20808 = 0.981 and the last
    // 0.980, together about 4.902. The limit formula can be used since t = 500 is several cycles
    // long.
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(1, 5, 500)),
                500.0 / 102 + (10004.0 + 102 * 102) / (2 * 102 * 102) - 100.0 / 102, 0.01);

    // Given values clear the keep flags: F is the current model again.
    m.Me_BeibehaltenF = true;
    ASSERT_EQ(MitVorgaben(5, 0, 0), 1);
    EXPECT_FALSE(m.Me_BeibehaltenF);
    EXPECT_NE(ErgebnisTextF, QStringLiteral("F:  Gemerkt"));
}

TEST_F(ErsatzteilPlanungTest, AFailedRenewalShowsItsStatusAndKeepsTheInputs) {
    // The replacement calculates nothing and only sets an error status, so the planning has to
    // notice the failure by the status.
    AuswertungsWeg.erneuerungsRechnung = [] { RechenStatus = 56; };
    PlanungsVorgaben = {0, 0, 0.9L, 1, 1000};
    EXPECT_EQ(Frage(u'E', 1), 0);
    EXPECT_EQ(meldungen, QStringList{StatusText(56)});
    EXPECT_EQ(PlanungsVorgaben.stueck, 0);
    EXPECT_FALSE(DiagnoseText.isEmpty()) << "the diagnosis names the question and F, F1, G";
    meldungen.clear();
    // The same failure with given values returns 0 too, but without a message box, so such a
    // caller has to read RechenStatus.
    EXPECT_EQ(MitVorgaben(5, 0, 0), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << "given values report through the status only";
}

// F from a sample: the data source is asked, the type found by the best-distribution search;
// a companion file ".DNT" of F's sample file is G's sample and spares the second question, a
// companion that cannot be read does not.
TEST_F(ErsatzteilPlanungTest, SamplesGiveFAndACompanionFileGivesG) {
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("probe.txt"));
    // Both files stay empty: they only have to exist, since the lambdas below supply the samples
    // in place of reading them.
    for (const QString& name : {datei, DNTDateiName(false, datei)}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ErneuerungsVorgabenDialog.installieren([](Integer, bool) {
        ErneuRech->fSti1 = false;
        ErneuRech->fSti2 = ErneuRech->fSti3 = true;
        AnalyseVorgabe->fReSch = true;
        AnalyseVorgabe->fRepSch = false;
        return true;
    });
    QStringList quellen;
    ErneuerungsDatenquelleDialog.installieren([&](const QString& kontext) {
        quellen << kontext;
        Stichprobe({50, 80, 120, 160, 210});
        return true;
    });
    AktuelleStichprobenQuelle.installieren([&] { return TStichprobenQuelle{"Probe", datei}; });
    std::vector<Integer> fits;
    // Records which model the search was asked for and then sets the exponential with mean 100 for
    // F and G alike, so fEWRep is 100 below whichever sample was loaded.
    AuswertungsWeg.besteVerteilung = [&](Integer, Integer modell) {
        fits.push_back(modell);
        Modell(1, 0.01L);
    };
    for (const bool lesbar : {true, false}) {
        quellen.clear();
        fits.clear();
        QStringList gelesen;
        ErneuerungsStichprobeLesen.installieren([&](const QString& name) {
            gelesen << name;
            if (lesbar) Stichprobe({2, 3, 4});
            return lesbar;
        });
        ASSERT_EQ(Frage(0, 7), 1) << lesbar;
        // The companion is tried in both passes; only the failed reading leads to the second data
        // source question, the one for G.
        EXPECT_EQ(gelesen, QStringList{DNTDateiName(false, datei)});
        EXPECT_EQ(quellen, lesbar ? QStringList{QStringLiteral("Datenquelle für F")}
                                  : (QStringList{QStringLiteral("Datenquelle für F"),
                                                 QStringLiteral("Datenquelle für G")}));
        // Two entries, one fit for F and one for G. A requested model of 0 means that the search
        // chooses the type itself.
        EXPECT_EQ(fits, (std::vector<Integer>{0, 0})) << "automatic choice: best distribution";
        EXPECT_TRUE(ErgebnisTextF.startsWith(QStringLiteral("F: Probe ")));
        EXPECT_TRUE(ErgebnisTextG.startsWith(QStringLiteral(" G: Probe ")));
        EXPECT_EQ(ErneuMerk.Me_IVertF, 1);
        EXPECT_EQ(AnalyseVorgabe->fMethSch3, u'P');
        EXPECT_NEAR(static_cast<double>(ErneuRech->fEWRep), 100, 1e-9);
    }
}

TEST_F(ErsatzteilPlanungTest, TheTypeOfASampleFollowsItsEventCount) {
    Ruhemodus = false; // the information on an empty sample is shown
    // Answering with the proposal plus one shows that the proposal reaches the dialog: 6 becomes 7
    // in the last case.
    ErneuerungsTypWahl.installieren([](const QString&, Integer vorgabe) { return vorgabe + 1; });
    EinEreignisTypWahl.installieren([](const QString&) { return Integer{2}; });
    struct Fall {
        Integer ereignisse;
        bool automatisch;
        Integer typ;
        bool meldung;
    };
    // Without events the type is 0 either way, with a message only in automatic mode. A single
    // event leads to its own choice, here 2. From three events the automatic mode leaves 0 for the
    // best-distribution search, while by hand the type dialog decides.
    for (const Fall f : {Fall{0, true, 0, true}, Fall{0, false, 0, false}, Fall{1, true, 2, false},
                         Fall{3, true, 0, false}, Fall{3, false, 7, false}}) {
        meldungen.clear();
        StichEin->fNa = f.ereignisse;
        // Type 9 is none of the expected results, so a type left unset would be noticed.
        AnalyseVorgabe->fIVert = 9;
        EXPECT_TRUE(ErneuerungsVerteilungWaehlen(f.automatisch, 6, QStringLiteral("F")));
        EXPECT_EQ(AnalyseVorgabe->fIVert, f.typ) << f.ereignisse << f.automatisch;
        EXPECT_EQ(!meldungen.isEmpty(), f.meldung);
    }
    // With the replacement answer removed, the choice for a single event gives no type: the call
    // returns false and leaves -1.
    EinEreignisTypWahl.zuruecksetzen();
    StichEin->fNa = 1;
    EXPECT_FALSE(ErneuerungsVerteilungWaehlen(true, 6, QStringLiteral("F")));
    EXPECT_EQ(AnalyseVorgabe->fIVert, -1);
}

TEST_F(ErsatzteilPlanungTest, InadmissibleParametersGiveFalseAndStatusNineteenPlusType) {
    Modell(2, -1, 100); // Weibull with a negative shape
    EXPECT_FALSE(ErneuerungMitVorgaben(5, 0, 0));
    // The status carries the refused type on top of 19, so type 2 gives 21.
    EXPECT_EQ(RechenStatus, 19 + 2);
    Modell(1, 0.01L);
    EXPECT_TRUE(ErneuerungMitVorgaben(5, 0, 0));
    EXPECT_EQ(AnalyseVorgabe->fIVer2, 1);
    EXPECT_NEAR(static_cast<double>(ErneuRech->fEWErneu), 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(1, 5, 300)), 3, 0.02);
}

TEST_F(ErsatzteilPlanungTest, RenewalValuesByChartKind) {
    ASSERT_TRUE(ErneuerungMitVorgaben(7, 0, 0));
    // Without repair time the item is always available.
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(1, 7, 200)), 1, 1e-6);
    // This switch turns the availability into per cent, so the full availability reads 100 instead
    // of 1.
    Ve_in_pro = true;
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(2, 7, 200)), 100, 1e-4);
    // These pairs of variant and question have no curve, and the answer must be the undefined
    // marker rather than a number that could be drawn.
    for (const auto& [variante, art] : {std::pair{2, 21}, {1, 3}, {1, 11}})
        EXPECT_TRUE(WertUndefiniert(ErneuerungswertNachGrafikart(variante, art, 100)))
            << variante << " " << art;
}

// Reference: R qchisq(0.9, 2) = 4.605170, qchisq(0.9, 22) = 30.81328.
TEST_F(ErsatzteilPlanungTest, ChiSquareBoundOfAConstantRateLeavesTheModel) {
    // A Weibull model that has nothing to do with the bound is set first, so the checks below show
    // that the chi-square calculation puts type and parameters back.
    Modell(2, 1.5L, 200, 10);
    // The bound is the quantile with 2r + 2 degrees of freedom divided by 2t: for r = 0 and t =
    // 1000 that is 4.605170 / 2000 = 0.0023, for r = 10 and t = 752 it is 30.81328 / 1504 =
    // 0.0205.
    EXPECT_NEAR(static_cast<double>(ChiQuadratRateGrenze(0.9L, 1000, 0)), 4.605170 / 2000, 1e-9);
    EXPECT_NEAR(static_cast<double>(ChiQuadratRateGrenze(0.9L, 752, 10)), 30.81328 / 1504, 1e-8);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_EQ(ParaRech->fPar1, 1.5L);
    EXPECT_EQ(ParaRech->fPar2, 200);
    EXPECT_EQ(ParaRech->fPar3, 10);
    EXPECT_EQ(RechenStatus, 0);
    // Each case breaks one condition: the level must lie strictly between 0 and 1, the time must
    // be above 0 and the failure count must not be negative.
    for (const auto& [p, t, r] : {std::tuple{0.0L, 1000.0L, 0}, {1.0L, 1000.0L, 0},
                                  {0.9L, 0.0L, 0}, {0.9L, 1000.0L, -1}})
        EXPECT_TRUE(WertUndefiniert(ChiQuadratRateGrenze(p, t, r)));
}

TEST_F(ErsatzteilPlanungTest, RecurrenceAndAvailabilityQuestionsSelectBothCurves) {
    ErneuerungsauswahlSetzen(6);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 6);
    EXPECT_EQ(ErneuerungsKurvenWahl.rekurrenz, u'B');
    ErneuerungsauswahlSetzen(10);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 10);
    EXPECT_EQ(ErneuerungsKurvenWahl.verfuegbarkeit, u'B');
    // The curve selection is global, so the test puts it back itself.
    ErneuerungsKurvenWahl = {};
}

} // namespace

namespace {

// A series estimate as F: the renewal function tends to t/mu + (sigma^2 - mu^2) / (2 mu^2)
// with the series' own mean and variance; a type without functions is refused.
TEST_F(ErsatzteilPlanungTest, GivenValuesTakeASeriesEstimateAsItIs) {
    Stichprobe({12, 25, 31, 44, 52, 60, 71, 85, 93, 104, 118, 131, 150, 166, 190, 215, 240, 280});
    // Type 37 is fitted before the planning runs, because given values take the current model as F
    // without asking or fitting again.
    AnalyseVorgabe->fIVert = 37;
    RechenStatus = 0;
    WegAufruf(AuswertungsWeg.besteVerteilung, BesteVerteilungBestimmen, 2, 37);
    ASSERT_TRUE(RechenStatusZulaessig());
    ASSERT_EQ(AnalyseVorgabe->fIVert, 37);
    // Mean and variance are read before the planning run, so the expected limit rests on the
    // estimate itself and not on anything the run may leave behind.
    const double mu = static_cast<double>(NipaRech->fNopEW);
    const double varianz = static_cast<double>(NipaRech->fNopStreu);
    // The time 1500 checked below lies beyond the 1000 from SetUp, so the upper limit is raised
    // first.
    AnalyseVorgabe->fOGrZeich = 2000;
    ASSERT_EQ(MitVorgaben(5, 0, 0), 1);
    EXPECT_EQ(AnalyseVorgabe->fMethSch2, u'N');
    EXPECT_TRUE(ErgebnisTextF.contains(VerteilungsTypText(37)));
    EXPECT_NEAR(static_cast<double>(ErneuerungswertNachGrafikart(1, 5, 1500)),
                1500 / mu + (varianz - mu * mu) / (2 * mu * mu), 0.05);

    // Type 0 has no distribution functions, so the run is refused with status 19 + 0, following
    // the same rule as 19 + 2 for the Weibull case above.
    AnalyseVorgabe->fIVert = 0;
    EXPECT_EQ(MitVorgaben(5, 0, 0), 0);
    EXPECT_EQ(RechenStatus, 19);
}

} // namespace
