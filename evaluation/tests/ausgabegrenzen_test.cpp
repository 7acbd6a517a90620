// Output-limit, class and sample-size inputs: the checks, the proposals, and that only
// accepted values are stored.

#include "auswertung_fixture.h"

#include "ausgabegrenzen.h"
#include "binomialplanung.h"
#include "grafikzustand.h"
#include "undefiniert.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace {

class AusgabegrenzenTest : public AuswertungTest {
protected:
    void SetUp() override
    {
        AuswertungTest::SetUp();
        AusgabeKlassenZuruecksetzen();
        LetzteUGrZeich = LetzteOGrZeich = 0;
        gemerkt = OKGVorgaben;
        // Each dialog takes the next answer (nothing: cancel) and records what it showed.
        GrenzenEingabeDialog.installieren([this](QStringList& werte, const QStringList& texte, int) {
            gezeigt.push_back(werte);
            titel = texte.value(1);
            if (antworten.empty())
                return false;
            const std::optional<QStringList> a = antworten.front();
            antworten.pop_front();
            if (!a)
                return false;
            werte = *a;
            return true;
        });
    }
    void TearDown() override
    {
        GrenzenEingabeDialog.zuruecksetzen();
        OKGVorgaben = gemerkt;
        AusgabeKlassenZuruecksetzen();
        LetzteUGrZeich = LetzteOGrZeich = 0;
        AuswertungTest::TearDown();
    }
    std::deque<std::optional<QStringList>> antworten;
    std::vector<QStringList> gezeigt;
    QString titel;
    TOKG_Record gemerkt;
};

TEST_F(AusgabegrenzenTest, OutputLimitsRepeatUntilValidAndStoreOnlyThen)
{
    EXPECT_EQ(AusgabegrenzenFehler(10, 10, false), "Ungültige Grenzenvorgabe !");
    EXPECT_EQ(AusgabegrenzenFehler(0, 10, true), "Grenzwerte müssen > 0 sein !");
    EXPECT_EQ(AusgabegrenzenFehler(UndefiniertWert, 10, false), "Ungültige Grenzenvorgabe !");
    EXPECT_TRUE(AusgabegrenzenFehler(1, 10, true).isEmpty());

    antworten = {QStringList{"10", "10"}, QStringList{"20", "abc"}, std::nullopt};
    EXPECT_FALSE(AusgabegrenzenDialog({}, {}, 1));
    EXPECT_EQ(meldungen.count("Ungültige Grenzenvorgabe !"), 2) << "10/10, then 20 against the kept upper limit 10";
    EXPECT_EQ(gezeigt[0], (QStringList{"0", "500"})) << "both remembered limits 0: the upper becomes 500";
    EXPECT_EQ(LetzteUGrZeich, 0) << "cancel stores nothing";

    antworten = {QStringList{"0", "1e9999"}, QStringList{"2", "800"}};
    EXPECT_TRUE(AusgabegrenzenPositivDialog("Grenzen", true, 1));
    EXPECT_TRUE(meldungen.contains("Grenzwerte müssen > 0 sein !"));
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 2);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 800);
    EXPECT_EQ(LetzteOGrZeich, 800);
    EXPECT_TRUE(titel.startsWith("Grenzen\nAngaben in "));

    antworten = {QStringList{"0", "48"}};
    gezeigt.clear();
    EXPECT_TRUE(AusgabegrenzenMonateDialog(1));
    EXPECT_EQ(gezeigt[0], (QStringList{"0", "48"}));
}

TEST_F(AusgabegrenzenTest, ClassWidthsAreProposedSoTheyCanPass)
{
    TKlassenPruefung p = KlassierungPruefen(0, 6000, 1, false);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.breite, 4);
    EXPECT_TRUE(p.meldung.endsWith("Minimale Breite: 4"));
    p = KlassierungPruefen(0, 1, 0.0001L, false);
    EXPECT_DOUBLE_EQ(double(p.breite), 0.0005);
    EXPECT_TRUE(KlassierungPruefen(0, 1, p.breite, false).ok) << "the proposal passes";
    EXPECT_FALSE(KlassierungPruefen(10, 5, 1, false).ok);
    EXPECT_EQ(KlassierungPruefen(0, 100, 10, false).anzahl, 10);
    ParaRech->fPar3 = 5;
    EXPECT_TRUE(KlassierungPruefen(0, 100, 10, true).meldung.startsWith("Untere Grenze muß >= sein als"));

    p = AusgabeKlassenPruefen(0, 1000, 0.1L, false);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.breite, 10);
    EXPECT_TRUE(p.meldung.endsWith("Vorgeschlagene Klassenbreite: 10"));
    EXPECT_EQ(AusgabeKlassenPruefen(5, 5, 1, false).meldung, "Untere Grenze >= Obere Grenze !");
    EXPECT_EQ(AusgabeKlassenPruefen(UndefiniertWert, 5, 1, false).meldung,
              "Unzulässige Zahlenwerte für Ausgabegrenzen !");
}

TEST_F(AusgabegrenzenTest, TheClassDialogStoresTheAcceptedLimits)
{
    antworten = {QStringList{"0", "6000", "1"}, QStringList{"0", "6000", "4"}};
    Extended u = 0, o = 0, b = 0;
    Integer n = 0;
    EXPECT_TRUE(KlassierungsVorgabeDialog(false, u, o, n, b));
    EXPECT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(n, 1500);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 6000);
    EXPECT_EQ(LetzteOGrZeich, 6000);

    antworten = {QStringList{"abc", "", "nan"}, std::nullopt};
    EXPECT_FALSE(AusgabeKlassenDialog(false));
    EXPECT_TRUE(meldungen.contains("Ungültige Zahlenwerte !"));
    EXPECT_EQ(KlassenAnzahl, 0) << "nothing stored";
}

TEST_F(AusgabegrenzenTest, SampleSizePresetsAreStoredOnlyWhenValid)
{
    const TOKG_Record vorher = OKGVorgaben;
    antworten = {QStringList{"10", "10", "0", "5", "0,95"}};
    EXPECT_FALSE(StichprobenumfangVorgabenDialog());
    EXPECT_EQ(OKGVorgaben.OK_MinUmfang, vorher.OK_MinUmfang) << "declined: the presets stay";
    TOKG_Record r = vorher;
    r.OK_MinUmfang = 10;
    r.OK_MaxUmfang = 10;
    EXPECT_TRUE(StichprobenumfangFehler(r).contains("Minimale Umfang >= Maximaler Umfang"));
    r = vorher;
    r.OK_Konfidenz = 1.5L;
    EXPECT_TRUE(StichprobenumfangFehler(r).contains("Ungültiges Konfidenzniveau"));

    antworten = {QStringList{"", "50", "0", "5", "0,9"}};
    EXPECT_FALSE(StichprobenumfangVorgabenDialog()) << "an empty count is refused";
    antworten = {QStringList{"2", "60", "1", "6", "0,9"}};
    EXPECT_TRUE(StichprobenumfangVorgabenDialog());
    EXPECT_EQ(OKGVorgaben.OK_MaxUmfang, 60);
    EXPECT_DOUBLE_EQ(double(OKGVorgaben.OK_Konfidenz), 0.9);
}

} // namespace
