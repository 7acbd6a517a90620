// Output-limit, class and sample-size inputs: the checks, the proposals, and that only
// accepted values are stored.

#include "auswertung_fixture.h"

#include "ausgabegrenzen.h"
#include "binomialplanung.h"
#include "grafikzustand.h"
#include "undefiniert.h"

#include <QRegularExpression>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs the dialogs without a window: the installed handler plays the user from a queue of answers.
// The limits and presets are global, so SetUp clears or remembers them and TearDown puts them
// back; otherwise one test's accepted values would show up as the next one's proposals.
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
            // The values are recorded before the answer overwrites them, so gezeigt holds what the
            // dialog proposed, one entry per round.
            gezeigt.push_back(werte);
            titel = texte.value(1);
            // An exhausted queue counts as cancel. Without this a dialog that repeats until the
            // input is valid would never end.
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
    // Copy of the sample-size presets from before the test, written back in TearDown.
    TOKG_Record gemerkt;
};

TEST_F(AusgabegrenzenTest, OutputLimitsRepeatUntilValidAndStoreOnlyThen)
{
    // Equal limits are refused, and the third argument additionally demands limits above zero: 0
    // to 10 fails with it, 1 to 10 passes.
    EXPECT_EQ(AusgabegrenzenFehler(10, 10, false), "Ungültige Grenzenvorgabe !");
    EXPECT_EQ(AusgabegrenzenFehler(0, 10, true), "Grenzwerte müssen > 0 sein !");
    EXPECT_EQ(AusgabegrenzenFehler(UndefiniertWert, 10, false), "Ungültige Grenzenvorgabe !");
    EXPECT_TRUE(AusgabegrenzenFehler(1, 10, true).isEmpty());

    // Two refused rounds and a cancel. The unreadable "abc" leaves the upper limit at 10 from the
    // round before, so 20 to 10 is refused with the same message.
    antworten = {QStringList{"10", "10"}, QStringList{"20", "abc"}, std::nullopt};
    EXPECT_FALSE(AusgabegrenzenDialog({}, {}, 1));
    EXPECT_EQ(meldungen.count("Ungültige Grenzenvorgabe !"), 2) << "10/10, then 20 against the kept upper limit 10";
    EXPECT_EQ(gezeigt[0], (QStringList{"0", "500"})) << "both remembered limits 0: the upper becomes 500";
    EXPECT_EQ(LetzteUGrZeich, 0) << "cancel stores nothing";

    // The first answer fails on its lower limit 0, the second is accepted and must reach both the
    // analysis record and the remembered limits.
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
    // The dialog for months opens with its own 0 and 48 although 800 is the remembered upper limit
    // by now, and it accepts a lower limit of 0.
    EXPECT_EQ(gezeigt[0], (QStringList{"0", "48"}));
}

// Class counts and the proposed minimal width are rounded with halves to even. Limits 0..5000
// with width 1 give 5000 classes; 5000 / 2000 = 2.5 goes to 2, so the proposal is 2 + 1 = 3 (not
// 4); 7000 / 2000 = 3.5 goes to 4, proposal 5. A range of 4001 with width 2 is 2000.5 classes,
// to the even 2000: accepted. In the spare-parts check a count of 0.5 goes to 0 and is refused,
// 1.5 goes to 2 and passes, and 2000.5 goes to 2000 and passes.
TEST_F(AusgabegrenzenTest, ClassCountsRoundHalvesToEven)
{
    const struct {
        Extended ogr, breite;
        bool ok;
        // Width expected back from the check: the given one when it is accepted, the proposal when
        // it is refused.
        Extended neueBreite;
        Integer anzahl;
    } klassierung[] = {
        {5000, 1, false, 3, 0}, {7000, 1, false, 5, 0}, {9000, 1, false, 5, 0},
        {4001, 2, true, 2, 2000}, {4003, 2, false, 3, 0}, {5, 2, true, 2, 2}, {7, 2, true, 2, 4},
    };
    for (const auto& f : klassierung) {
        const TKlassenPruefung p = KlassierungPruefen(0, f.ogr, f.breite, false);
        EXPECT_EQ(p.ok, f.ok) << double(f.ogr);
        EXPECT_EQ(p.breite, f.neueBreite) << double(f.ogr);
        // The class count is compared only for accepted input; the 0 in the refused rows is a
        // filler.
        if (f.ok) {
            EXPECT_EQ(p.anzahl, f.anzahl) << double(f.ogr);
        }
    }
    EXPECT_TRUE(KlassierungPruefen(0, 5000, 1, false).meldung.endsWith("Minimale Breite: 3"));

    const struct {
        Extended ogr, breite;
        bool ok;
        Integer anzahl;
    } ausgabe[] = {{1, 2, false, 0}, {3, 2, true, 2}, {4001, 2, true, 2000}, {4003, 2, false, 0}};
    for (const auto& f : ausgabe) {
        const TKlassenPruefung p = AusgabeKlassenPruefen(0, f.ogr, f.breite, false);
        EXPECT_EQ(p.ok, f.ok) << double(f.ogr);
        if (f.ok) {
            EXPECT_EQ(p.anzahl, f.anzahl) << double(f.ogr);
        }
    }
}

TEST_F(AusgabegrenzenTest, ClassWidthsAreProposedSoTheyCanPass)
{
    // 6000 / 2000 is exactly 3, and the proposal still adds one: 4.
    TKlassenPruefung p = KlassierungPruefen(0, 6000, 1, false);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.breite, 4);
    EXPECT_TRUE(p.meldung.endsWith("Minimale Breite: 4"));
    // A range of 1 with width 0.0001 would give 10000 classes. The proposal is 1 / 2000 = 0.0005
    // here, not a whole number plus one, and it leads to exactly 2000 classes, which the next
    // check accepts.
    p = KlassierungPruefen(0, 1, 0.0001L, false);
    EXPECT_DOUBLE_EQ(double(p.breite), 0.0005);
    EXPECT_TRUE(KlassierungPruefen(0, 1, p.breite, false).ok) << "the proposal passes";
    EXPECT_FALSE(KlassierungPruefen(10, 5, 1, false).ok);
    EXPECT_EQ(KlassierungPruefen(0, 100, 10, false).anzahl, 10);
    // With the last argument true the lower limit is also held against fPar3, so 0 is refused
    // below 5 although the same limits and width passed just before.
    ParaRech->fPar3 = 5;
    EXPECT_TRUE(KlassierungPruefen(0, 100, 10, true).meldung.startsWith("Untere Grenze muß >= sein als"));

    // The output classes follow another proposal rule: 1000 with width 0.1 is refused as 10000
    // classes, and the proposed 10 gives 100 classes, far from the limit.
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
    // Width 1 gives 6000 classes and is refused; width 4 gives 6000 / 4 = 1500, the count returned
    // in n.
    antworten = {QStringList{"0", "6000", "1"}, QStringList{"0", "6000", "4"}};
    Extended u = 0, o = 0, b = 0;
    Integer n = 0;
    EXPECT_TRUE(KlassierungsVorgabeDialog(false, u, o, n, b));
    EXPECT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(n, 1500);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 6000);
    EXPECT_EQ(LetzteOGrZeich, 6000);

    // Limits 0..5000 with width 1: the dialog comes back proposing width 3 (2.5 to the even 2,
    // plus 1).
    antworten = {QStringList{"0", "5000", "1"}, std::nullopt};
    gezeigt.clear();
    meldungen.clear();
    EXPECT_FALSE(KlassierungsVorgabeDialog(false, u, o, n, b));
    ASSERT_EQ(gezeigt.size(), 2u);
    // The proposal is matched as text, so both "3" and a form with decimal zeros after a comma or
    // point are accepted.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3([.,]0*)?$")).match(gezeigt[1].value(2)).hasMatch())
        << gezeigt[1].value(2).toStdString();
    EXPECT_TRUE(meldungen.contains("Klassenbreite ungeeignet !\nMinimale Breite: 3"));

    // Unreadable input brings the message and no stored classes; the cancel then ends the dialog.
    antworten = {QStringList{"abc", "", "nan"}, std::nullopt};
    EXPECT_FALSE(AusgabeKlassenDialog(false));
    EXPECT_TRUE(meldungen.contains("Ungültige Zahlenwerte !"));
    EXPECT_EQ(KlassenAnzahl, 0) << "nothing stored";
}

TEST_F(AusgabegrenzenTest, SampleSizePresetsAreStoredOnlyWhenValid)
{
    // Copy for comparison, since a successful dialog overwrites the global presets.
    const TOKG_Record vorher = OKGVorgaben;
    // Minimum and maximum are both 10, which the check refuses; the queue is empty afterwards, so
    // a further round would be a cancel.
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
    // The decimal comma is read: "0,9" has to arrive as 0.9.
    antworten = {QStringList{"2", "60", "1", "6", "0,9"}};
    EXPECT_TRUE(StichprobenumfangVorgabenDialog());
    EXPECT_EQ(OKGVorgaben.OK_MaxUmfang, 60);
    EXPECT_DOUBLE_EQ(double(OKGVorgaben.OK_Konfidenz), 0.9);
}

} // namespace
