// The best-distribution run with the user's marks kept, the candidate checks, the fit verdict
// and the start-up presets.

#include "modell_fixture.h"

#include "bestesverteilung.h"
#include "meldung.h"
#include "modellauswertung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rechenstatus.h"

#include <limits>
#include <stdexcept>

namespace {

class BesteVerteilungTest : public ModellTest {
protected:
    void SetUp() override {
        ModellTest::SetUp();
        // Ten usable events: no model adjustment.
        StichDatenGeladen = true;
        StichEin->fUmfang = StichEin->fNa = StichEin->fDirektUmfang = 10;
        // A mark pattern the fit must not leave changed.
        for (Integer i = 0; i <= 40; ++i)
            ParaRech->fFuMark[i] = (i % 3 == 0) ? 0 : 1;
        marken = ParaRech->fFuMark;
    }
    // A fit that records its call, clears every mark and leaves `modell` with `status`.
    void FitMitMarkenAenderung(Integer modell, Integer status) {
        // Model and status are captured by value because the handler runs after this helper has
        // returned. The two recorded numbers are the group and the demanded model as they reach
        // the fit.
        AuswertungsWeg.verteilungsanpassung = [=, this](Integer gruppe, Integer verlangt,
                                                        FunktionsKurvenRecord&) {
            aufrufe.emplace_back(gruppe, verlangt);
            ParaRech->fFuMark.fill(0);
            AnalyseVorgabe->fIVert = modell;
            RechenStatus = status;
        };
    }
    TIntAnzFeld marken{};
    std::vector<std::pair<Integer, Integer>> aufrufe;
};

TEST_F(BesteVerteilungTest, MarkenBleibenNachDerAnpassung) {
    FitMitMarkenAenderung(7, 0);
    EXPECT_TRUE(BesteVerteilungBestimmen(1, 0));
    // Group and model arrive unchanged, model 0 meaning that none is demanded.
    EXPECT_EQ(aufrufe, (std::vector<std::pair<Integer, Integer>>{{1, 0}}));
    EXPECT_EQ(ParaRech->fFuMark, marken);
    EXPECT_EQ(AnalyseVorgabe->fIVert, 7);
    // The hourglass is switched on once and off once.
    EXPECT_EQ(dienste->cursor, (std::vector<Byte>{1, 0}));
    // A failing fit (status 11: no candidate gave a result) is false without a message.
    FitMitMarkenAenderung(0, 11);
    EXPECT_FALSE(BesteVerteilungBestimmen(0, 0));
    EXPECT_EQ(ParaRech->fFuMark, marken);
    EXPECT_TRUE(dienste->boxen.empty());
}

TEST_F(BesteVerteilungTest, AusnahmeImFitGibtStatus98UndTitel) {
    QStringList angezeigt;
    AusnahmeAnzeige.installieren([&](const QString& t) { angezeigt.append(t); });
    // Clears the marks and sets model 7 before it throws. Restoring the marks must therefore also
    // work on the exception path, and the title can name the model that was being fitted.
    AuswertungsWeg.verteilungsanpassung = [](Integer, Integer, FunktionsKurvenRecord&) {
        ParaRech->fFuMark.fill(0);
        AnalyseVorgabe->fIVert = 7;
        throw std::runtime_error("Bereichsfehler");
    };
    EXPECT_FALSE(BesteVerteilungBestimmen(0, 6));
    EXPECT_EQ(RechenStatus, 98);
    // The exception does not leave the run: it ends as false with status 98, its text goes to the
    // display port, and marks and cursor are put back.
    EXPECT_EQ(ParaRech->fFuMark, marken);
    const QString titel =
        QStringLiteral("Beste Verteilung: Fehler bei ") + VerteilungsTypKurztext(7);
    EXPECT_EQ(FensterTitel, titel);
    EXPECT_EQ(DiagnoseText, titel);
    EXPECT_EQ(angezeigt, QStringList{QStringLiteral("Bereichsfehler")});
    EXPECT_EQ(dienste->cursor.back(), 0); // hourglass gone
}

TEST_F(BesteVerteilungTest, ZuWenigWerteOderKeineKandidaten) {
    FitMitMarkenAenderung(2, 0);
    // One value is too few: status 9. The check for an empty call list further down covers this
    // run too, so the fit must not have been started.
    StichEin->fUmfang = 1;
    EXPECT_FALSE(BesteVerteilungBestimmen(0, 0));
    EXPECT_EQ(RechenStatus, 9);
    StichEin->fUmfang = 10;
    // Group 0 with only series marked: no candidate, nothing fitted, status 54 reported.
    ParaRech->fFuMark.fill(0);
    for (Integer i = 37; i <= 40; ++i)
        ParaRech->fFuMark[i] = 1;
    // The expected pattern has to follow the changed marks, otherwise the comparison below would
    // use the one from SetUp.
    marken = ParaRech->fFuMark;
    EXPECT_FALSE(BesteVerteilungBestimmen(0, 0));
    EXPECT_EQ(RechenStatus, 54);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(ParaRech->fFuMark, marken);
    EXPECT_EQ(dienste->boxen.size(), 1u); // the status message of 54
    // A given model needs no candidate.
    EXPECT_TRUE(BesteVerteilungBestimmen(0, 6));
    EXPECT_EQ(aufrufe, (std::vector<std::pair<Integer, Integer>>{{0, 6}}));
}

TEST_F(BesteVerteilungTest, GruppenCodesUndEinEreignis) {
    FitMitMarkenAenderung(2, 0);
    // The code for the best parametric model is translated before the fit: it arrives as group 1
    // with model 0.
    EXPECT_TRUE(BesteVerteilungBestimmen(0, ModellBesteParametrisch));
    // One usable event: the best series model (66) becomes group 2 and model 0, which the
    // adjustment turns into Weibull.
    StichEin->fNa = 1;
    EXPECT_TRUE(BesteVerteilungBestimmen(0, ModellBesteReihe));
    EXPECT_EQ(aufrufe, (std::vector<std::pair<Integer, Integer>>{{1, 0}, {2, 2}}));
}

// Checks which marked types count as candidates for a group. A group without a candidate gives
// false and status 54, a found one leaves the status alone.
TEST_F(BesteVerteilungTest, FunktionsmarkenJeGruppe) {
    struct Fall {
        std::vector<Integer> markiert;
        Integer gruppe;
        bool gefunden;
    };
    // Type 37 counts for group 2 but the series do not for group 0; type 21 counts for group 0 but
    // not for group 2. Types 22 to 28, 31 and 36 do not count in the groups tried here.
    const Fall faelle[] = {
        {{37, 38, 39, 40}, 0, false}, {{37}, 2, true}, {{22, 23, 24, 25, 26}, 1, false},
        {{27, 28}, 0, false},         {{21}, 0, true}, {{21}, 2, false},
        {{31, 36}, 2, false},         {{1}, 1, true},
    };
    for (const Fall& f : faelle) {
        ParaRech->fFuMark.fill(0);
        for (Integer i : f.markiert)
            ParaRech->fFuMark[i] = 1;
        // Reset for each case, because a successful check does not clear the 54 left by an earlier
        // one.
        RechenStatus = 0;
        EXPECT_EQ(FunktionsmarkenPruefen(f.gruppe, false), f.gefunden) << f.markiert.front();
        EXPECT_EQ(RechenStatus, f.gefunden ? 0 : 54);
    }
    EXPECT_TRUE(dienste->boxen.empty());
    ParaRech->fFuMark.fill(0);
    // Only the second argument decides about the message: the loop above passed false and opened
    // no box.
    EXPECT_FALSE(FunktionsmarkenPruefen(1, true));
    EXPECT_EQ(Boxen(), QStringList{QStringLiteral("Keine gültigen Verteilungen ausgewählt,\r\n"
                                                  "überprüfen Sie die Verteilungsauswahl !")});
}

TEST_F(BesteVerteilungTest, AnpassungstestUrteilUndText) {
    AnalyseVorgabe->fIAnp = 0;
    AnalyseVorgabe->fSicherVor = 0.9L;
    struct Fall {
        Extended erg;
        bool angenommen;
        const char* text;
    };
    // The level itself still counts as accepted: 0.9 against 0.9 passes, 0.95 is rejected. An
    // undefined result is not accepted and gets its own text instead of a rejection.
    const Fall faelle[] = {
        {0.9L, true, "Kolmogorow-Anpassungstest: Annahme mit 0,9 (Konfidenzniveau: 0,9)"},
        {0.25L, true, "Kolmogorow-Anpassungstest: Annahme mit 0,25 (Konfidenzniveau: 0,9)"},
        {0.95L, false, "Kolmogorow-Anpassungstest: Ablehnung mit 0,95 (Konfidenzniveau: 0,9)"},
        {UndefiniertWert, false, "Anpassungstest nicht durchgeführt bzw. nicht möglich"},
    };
    for (const Fall& f : faelle) {
        ParaRech->fSicherErg = f.erg;
        EXPECT_EQ(AnpassungstestAngenommen(), f.angenommen);
        // The verdict obtained through the evaluation route has to agree with the direct call.
        EXPECT_EQ(WegAufruf(AuswertungsWeg.anpassungstest, AnpassungstestAngenommen), f.angenommen);
        QString text;
        AnpassungstestText(true, text);
        EXPECT_EQ(text, QString::fromUtf8(f.text));
    }
    ParaRech->fSicherErg = 0.5L;
    AnalyseVorgabe->fIAnp = 1;
    QString text;
    // With false the name of the test is left out and the text starts with the verdict.
    AnpassungstestText(false, text);
    EXPECT_EQ(text, QStringLiteral("Annahme mit 0,5 (Konfidenzniveau: 0,9)"));
    // A level that is not a number must not lead to acceptance, even though the result 0.5 is an
    // ordinary value.
    AnalyseVorgabe->fSicherVor = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_FALSE(AnpassungstestAngenommen());
    AnalyseVorgabe->fSicherVor = 0.9L;
    // Without loaded sample data there is no verdict either, although 0.5 against 0.9 was accepted
    // a moment ago.
    StichDatenGeladen = false;
    EXPECT_FALSE(AnpassungstestAngenommen());
    AnpassungstestText(true, text);
    EXPECT_EQ(text, QStringLiteral("Anpassungstest nicht durchgeführt bzw. nicht möglich"));
}

TEST_F(BesteVerteilungTest, VerteilungsauswahlkontrolleUndVorgaben) {
    ParaRech->fFuMark.fill(0);
    // A single marked series: nothing for the parametric group 1, one candidate each for groups 2
    // and 3.
    ParaRech->fFuMark[37] = 1;
    Ruhemodus = true; // the report is shown all the same
    EXPECT_EQ(Verteilungsauswahlkontrolle(1, false), 0);
    EXPECT_TRUE(dienste->boxen.empty());
    EXPECT_EQ(Verteilungsauswahlkontrolle(1, true), 0);
    EXPECT_EQ(Boxen(), QStringList{QStringLiteral(
                           "Keine gültige Verteilungsauswahl vorhanden!\r\n"
                           "Bitte überprüfen Sie die Verteilungsauswahl für beste Verteilung!")});
    EXPECT_EQ(Verteilungsauswahlkontrolle(3, true), 1);
    EXPECT_EQ(Verteilungsauswahlkontrolle(2, true), 1);
    ParaRech->fFuMark.fill(1); // test distributions and placeholders never count
    // The 25 are types 1 to 21 plus the four series 37 to 40. Group 0 thus includes the series
    // here, whereas FunktionsmarkenPruefen does not accept them for group 0.
    EXPECT_EQ(Verteilungsauswahlkontrolle(0, false), 25);
    EXPECT_EQ(Verteilungsauswahlkontrolle(1, false), 21);

    // Both reports go through the evaluation's message port: the selection check always, the
    // candidate check only outside quiet mode.
    std::vector<bool> immer;
    // The third argument tells the port to show the message even in quiet mode; recording it
    // separates the two reports without opening a box.
    AuswertungsMeldung.installieren([&](const QString&, Byte, bool i) {
        immer.push_back(i);
        return Word(1);
    });
    ParaRech->fFuMark.fill(0);
    Verteilungsauswahlkontrolle(1, true);
    FunktionsmarkenPruefen(1, true);
    EXPECT_EQ(immer, (std::vector<bool>{true, false}));

    // The start-up presets are written over whatever the test left, including the sample limits,
    // three parameters and the axis and title settings of the sample graphic.
    AuswertungsVorgabenSetzen();
    EXPECT_EQ(StichEin->fUGr, 0);
    EXPECT_EQ(StichEin->fOGr, 500);
    EXPECT_EQ(ParaRech->fPar1, 2);
    EXPECT_EQ(ParaRech->fPar2, 250);
    EXPECT_EQ(ParaRech->fPar3, 0);
    EXPECT_EQ(StichGrafTyp.Objekte, 10);
    EXPECT_EQ(StichGrafTyp.MinBeO, 0);
    EXPECT_EQ(StichGrafTyp.MaxBeO, 4);
    EXPECT_EQ(StichGrafTyp.IntBeo, 50);
    EXPECT_EQ(StichGrafTyp.MaX, 800);
    EXPECT_EQ(StichGrafTyp.Tit, QStringLiteral("Dichtungswechsel"));
    EXPECT_EQ(StichGrafTyp.TitX, QStringLiteral("Tausendkilometer"));
    EXPECT_EQ(StichGrafTyp.TitY, QStringLiteral("Fahrzeug "));
    EXPECT_EQ(StichGrafTyp.ObName, QStringLiteral("Fahrzeuge"));
}

} // namespace
