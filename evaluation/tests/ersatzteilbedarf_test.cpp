/*
 * Checks the spare-parts demand call with the renewal calculation replaced by lambdas in
 * AuswertungsWeg, so that the handing over is tested and not the mathematics. ErsatzteilBedarfNeu
 * puts the question and the distributions into AnalyseVorgabe and ErneuRech, starts the single
 * calculation or the series, and copies the wanted result back into the plan. When the calculation
 * fails, the plan stays as it was and the status text is returned. The other tests cover the
 * mapping of planning kinds to questions, the division of stored renewal values and the VAT rate
 * in the settings store.
 */
#include "auswertung_fixture.h"

#include "ersatzteilbedarf.h"
#include "rechenstatus.h"
#include "registry.h"

#include <QTemporaryDir>

namespace {

using ErsatzteilBedarfTest = AuswertungTest;

TEST_F(ErsatzteilBedarfTest, FrageArtZuErneuerungsfrage) {
    // In these cases a kind up to 9 equals its question number, 10 leads to question 21, and 11
    // falls back to 0.
    const std::pair<Byte, Integer> faelle[] = {{0, 0}, {1, 1},   {4, 4}, {5, 5},
                                               {9, 9}, {10, 21}, {11, 0}};
    for (const auto& [art, frage] : faelle)
        EXPECT_EQ(ErneuerungsFrageFuerPlanung(art), frage);
}

TEST_F(ErsatzteilBedarfTest, PlanungSetztVerteilungenUndGibtStueckzahlZurueck) {
    // The run needs 1 here, as the lambda checks, and must put the 2 back at the end.
    AnalyseVorgabe->fP3Sch = 2;
    int einzelLaeufe = 0;
    AuswertungsWeg.erneuerungsRechnung = [&] {
        ++einzelLaeufe;
        EXPECT_EQ(AnalyseVorgabe->fP3Sch, 1);
        ErneuRech->fStuck = 17;
        ErneuRech->fSicherErneu = 0.5L; // not asked: must not come back
    };
    TErsatzteilPlanung plan{1, 0, 0.9L, 10, 5000};
    QString meldung;
    // Exponential with rate 0.01 (mean 100) as F; repair and residual switches 1 skip F1, G.
    EXPECT_TRUE(ErsatzteilBedarfNeu(false, 1, plan, {0.01, 0, 0}, 1, true, 3, {9, 9, 9}, 6, true, 0,
                                    {9, 9, 9}, 6, meldung));
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(einzelLaeufe, 1);
    EXPECT_EQ(plan.stueck, 17);
    EXPECT_EQ(plan.sicherheit, 0.9L);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 1);
    EXPECT_EQ(AnalyseVorgabe->fIVer2, 1);
    // The call passes the double 0.01, whose widened value need not equal 0.01L, hence the cast.
    EXPECT_EQ(ErneuRech->fPa21, static_cast<Extended>(0.01));
    EXPECT_NEAR(static_cast<double>(ErneuRech->fEWErneu), 100, 1e-9);
    EXPECT_EQ(ErneuRech->fEWRep, 3); // G skipped: the repair duration stays
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 2);
}

TEST_F(ErsatzteilBedarfTest, ReiheUndVerteilungG) {
    Integer reihenIntervalle = 0;
    AuswertungsWeg.ersatzteilReihe = [&](bool, Integer n, Integer stellen) {
        reihenIntervalle = n;
        EXPECT_EQ(stellen, -1);
    };
    TErsatzteilPlanung plan{10, 1, 2, 3, 4};
    QString meldung;
    // G exponential with rate 0.5: fEWRep becomes its mean 2.
    EXPECT_TRUE(ErsatzteilBedarfNeu(true, 12, plan, {0.01, 0, 0}, 1, false, 3, {0.1, 0, 0}, 1,
                                    false, 0, {0.5, 0, 0}, 1, meldung));
    EXPECT_EQ(reihenIntervalle, 12);
    EXPECT_EQ(AnalyseVorgabe->fFrageSch, 21);
    EXPECT_EQ(AnalyseVorgabe->fIVer3, 1);
    EXPECT_NEAR(static_cast<double>(ErneuRech->fEWRep), 2, 1e-9);
    EXPECT_EQ(ErneuRech->fPa11, static_cast<Extended>(0.1));
}

TEST_F(ErsatzteilBedarfTest, FehlerGibtStatustextUndLaesstPlanung) {
    // The calculation only leaves an error status, so the stock of 5 must not be overwritten.
    AuswertungsWeg.erneuerungsRechnung = [] { RechenStatus = 56; };
    AnalyseVorgabe->fP3Sch = 0;
    TErsatzteilPlanung plan{1, 5, 0.9L, 10, 5000};
    QString meldung;
    EXPECT_FALSE(ErsatzteilBedarfNeu(false, 1, plan, {0.01, 0, 0}, 1, true, 0, {}, 1, true, 0, {},
                                     1, meldung));
    EXPECT_EQ(meldung, StatusText(56));
    EXPECT_FALSE(meldung.isEmpty());
    EXPECT_EQ(plan.stueck, 5);
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 0);
}

TEST_F(ErsatzteilBedarfTest, SystemwertTeilen) {
    ErneuerungsWerte = {10, 20, 30};
    // Indices count from 0: 20 / 4 = 5 at index 1. With false the 10 stays undivided, and index 3
    // is already one past the last value.
    SystemwertTeilen(true, 1, 4);
    SystemwertTeilen(false, 0, 2);
    SystemwertTeilen(true, 3, 2); // outside: nothing
    SystemwertTeilen(true, -1, 2);
    SystemwertTeilen(true, 2, 0); // zero divisor: unchanged
    EXPECT_EQ(ErneuerungsWerte, (std::vector<Extended>{10, 5, 30}));
}

TEST_F(ErsatzteilBedarfTest, MehrwertsteuerImSpeicher) {
    QTemporaryDir ordner;
    RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("reg.ini")));
    Mehrwertsteuersatz = 0;
    UmrechnungswerteInitialisieren();
    EXPECT_EQ(Mehrwertsteuersatz, 16);
    UmrechnungswerteFinalisieren();
    // The -1 would come back if the entry were missing, so 16 proves that finalising stored the
    // rate.
    EXPECT_EQ(UmrechnungLesen(QStringLiteral("mehrwertsteuer"), -1), 16);

    EXPECT_TRUE(UmrechnungSchreiben(QStringLiteral("Mehrwertsteuer"), 19.25L));
    UmrechnungswerteInitialisieren();
    EXPECT_EQ(Mehrwertsteuersatz, 19.25L);
    EXPECT_EQ(UmrechnungLesen(QStringLiteral("FEHLT"), 7), 7);
    // The store must not keep pointing into the temporary directory, which is deleted when
    // `ordner` goes out of scope.
    RegistrySpeicherSetzen(QString());
}

} // namespace
