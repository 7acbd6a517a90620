// Look and layout commands and the output modes.

#include "grafikaussehen.h"

#include "charts_fixture.h"
#include "grafzeichnen.h"

namespace {

// Checks commands that change an existing chart model (axis split, colours, font sizes, neutral
// captions, sorting, themes, visibility) and the output modes that swap global drawing options for
// a while. A test fills `chart` through Reihen, sets the globals the command reads and compares
// the model afterwards. Commands often run one after another on the same model, so later
// expectations rest on what earlier calls left behind.
class GrafikAussehenTest : public ChartsTest {
protected:
    // Appends to the series already there, so repeated calls add up. The labels run backwards on
    // purpose, "b" with Y 1 before "a" with Y 4, which gives every series an unsorted start.
    void Reihen(std::initializer_list<const char*> titel, TReihenArt art = TReihenArt::Linie) {
        for (const char* t : titel) {
            TGrafikReihe r;
            r.Art = art;
            r.Titel = QString::fromUtf8(t);
            r.Punkte = {TGrafikPunkt{QStringLiteral("b"), 0, 1}, TGrafikPunkt{QStringLiteral("a"), 1, 4}};
            chart.Reihen.push_back(r);
        }
    }
    TGrafikModell chart;
};

TEST_F(GrafikAussehenTest, ZweiAchsenAufteilen) {
    BeiBedarf2GrafikAchsen = true;
    Reihen({"A", "B", "C"});
    chart.Links.Titel = QStringLiteral("Y");
    // Three line series are too few to split: title and axis assignment stay as they were,
    // although the option is on.
    ZweiAchsenAufteilen(chart, false);
    EXPECT_EQ(chart.Links.Titel, QStringLiteral("Y"));
    EXPECT_FALSE(chart.Reihen[2].RechteAchse);
    Reihen({"D"});
    Reihen({"M"}, TReihenArt::Punkte); // point series do not count
    // Now there are four line series: A and B stay left, C and D go right, and each axis title
    // joins its series titles with "|", replacing "Y". The point series M stays left and is
    // missing from both titles.
    ZweiAchsenAufteilen(chart, false);
    EXPECT_EQ(chart.Links.Titel, QStringLiteral("A|B"));
    EXPECT_EQ(chart.Rechts.Titel, QStringLiteral("C|D"));
    EXPECT_TRUE(chart.Reihen[2].RechteAchse && chart.Reihen[3].RechteAchse);
    EXPECT_FALSE(chart.Reihen[1].RechteAchse || chart.Reihen[4].RechteAchse);
    EXPECT_TRUE(chart.Rechts.Sichtbar);
    NurLinkeAchse(chart);
    EXPECT_FALSE(chart.Rechts.Sichtbar || chart.Reihen[3].RechteAchse);
}

TEST_F(GrafikAussehenTest, FarbenKorrigieren) {
    Reihen({"A", "B", "C"});
    // All three channels lie above 250, so this colour counts as near white and is replaced even
    // with both switches off.
    chart.Reihen[0].Farbe = 0xFBFCFD;
    chart.Reihen[1].Farbe = 0xFAFFFF; // one channel at 250: not near white
    chart.Reihen[2].Farbe = 0x008000;
    FarbenKorrigieren(chart, false, false);
    EXPECT_EQ(chart.Reihen[0].Farbe, 0xFF0000u); // the first table colour no series uses
    EXPECT_EQ(chart.Reihen[1].Farbe, 0xFAFFFFu);
    EXPECT_EQ(chart.Reihen[2].Farbe, 0x008000u);
    // With both switches on, colours that are not near white are replaced too: the green third
    // series becomes 0xFF00FF.
    FarbenKorrigieren(chart, true, true);
    EXPECT_EQ(chart.Reihen[1].Farbe, 0xFF0000u);
    EXPECT_EQ(chart.Reihen[2].Farbe, 0xFF00FFu);
}

TEST_F(GrafikAussehenTest, SchriftGroessenHinUndZurueck) {
    Reihen({"A", "B"});
    chart.Links.LabelSchrift.Groesse = 7;
    chart.Reihen[1].Marken.Schrift.Groesse = 5;
    const TGrafikModell vorher = chart;
    // The sign works against intuition: -1 enlarges every font checked here by one, 7 to 8 and 5
    // to 6, and +1 makes it smaller again.
    SchriftGroesseAendern(chart, -1);
    EXPECT_EQ(chart.Links.LabelSchrift.Groesse, 8);
    EXPECT_EQ(chart.Reihen[1].Marken.Schrift.Groesse, 6);
    EXPECT_EQ(chart.UnterTitel.Schrift.Groesse, 11);
    SchriftGroesseAendern(chart, 1);
    EXPECT_EQ(chart.Links.LabelSchrift.Groesse, 7);
    // Compared with the copy taken at the start, so a font changed by only one of the two calls
    // would show up.
    EXPECT_EQ(chart.Reihen[1].Marken.Schrift.Groesse, vorher.Reihen[1].Marken.Schrift.Groesse);
    EXPECT_EQ(chart.Fuss.Schrift.Groesse, vorher.Fuss.Schrift.Groesse);
    EXPECT_EQ(chart.Rechts.TitelSchrift.Groesse, vorher.Rechts.TitelSchrift.Groesse);
}

TEST_F(GrafikAussehenTest, AnonymisierenUndSortieren) {
    Reihen({"Motor", "Pumpe"});
    // A blank or empty name falls back to "Reihe" for series and "Wert" for points; the numbers
    // start at 1.
    Anonymisieren(chart, QStringLiteral("  "), QString(), true);
    EXPECT_EQ(chart.Reihen[0].Titel, QStringLiteral("Reihe 1"));
    EXPECT_EQ(chart.Reihen[1].Titel, QStringLiteral("Reihe 2"));
    EXPECT_EQ(chart.Reihen[1].Punkte[0].Label, QStringLiteral("Wert 1"));
    EXPECT_EQ(chart.Reihen[1].Punkte[1].Label, QStringLiteral("Wert 2"));
    // Pareto chart: the second series stays a Pareto line without marks.
    Anonymisieren(chart, QStringLiteral("S"), QStringLiteral("T"), true);
    // The prefix "Pareto" must survive the renaming, while the number follows the position: the
    // second series becomes "Pareto S 2", not the 1 written here.
    chart.Reihen[1].Titel = QStringLiteral("Pareto S 1");
    Anonymisieren(chart, QStringLiteral("S"), QStringLiteral("T"), true);
    EXPECT_EQ(chart.Reihen[1].Titel, QStringLiteral("Pareto S 2"));
    EXPECT_FALSE(chart.Reihen[1].Marken.Sichtbar);
    EXPECT_TRUE(chart.Reihen[0].Marken.Sichtbar);

    // "z" sorts behind "T 2", so sorting by label has to swap the points. The Y of 4 moves along
    // with its label, and X is renumbered from 1 to 0.
    chart.Reihen[0].Punkte[0].Label = QStringLiteral("z");
    chart.Unten.Kategorien = true;
    ReihenSortieren(chart, true);
    EXPECT_EQ(chart.Reihen[0].Punkte[0].Label, QStringLiteral("T 2"));
    EXPECT_EQ(chart.Reihen[0].Punkte[0].Y, 4);
    EXPECT_EQ(chart.Reihen[0].Punkte[0].X, 0);
}

TEST_F(GrafikAussehenTest, AusgabeModiStellenOptionenZurueck) {
    // Switched off before ever on: the options stay as they are.
    Liniendicke = 4;
    // Like the 4 above, this differs from the start value, so switching off a mode that was never
    // on would be noticed if it restored anything.
    Punkte_sichtbar = false;
    ReportGrafikModus(false);
    KomplexGrafikModus(false);
    EXPECT_EQ(Liniendicke, 4);
    EXPECT_FALSE(Punkte_sichtbar);
    ReportGrafikModus(true);
    EXPECT_EQ(Liniendicke, 1);
    EXPECT_EQ(GrafSchrifthoehe, 6);
    EXPECT_FALSE(RechterAchsentitelSichtbar);
    // Switching off brings back the values from before the mode, the 4 set by this test and not
    // the start value 3.
    ReportGrafikModus(false);
    EXPECT_EQ(Liniendicke, 4);
    EXPECT_EQ(GrafSchrifthoehe, 10);
    EXPECT_TRUE(RechterAchsentitelSichtbar);
    KomplexGrafikModus(true);
    // Changed while the mode is on; switching off still returns to the false from before it.
    Punkte_sichtbar = true;
    EXPECT_TRUE(KomplexGrafikAktiv);
    KomplexGrafikModus(false);
    EXPECT_FALSE(KomplexGrafikAktiv || Punkte_sichtbar);
    EXPECT_EQ(Liniendicke, 4);
}

TEST_F(GrafikAussehenTest, ThemaUndStandardAussehen) {
    Reihen({"A", "B"});
    ThemenPalette.installieren([](int n) { return std::vector<TFarbe>{0x111111u * (n + 1)}; });
    GrafikThemeVorgabe = 2;
    ThemaAnwenden(chart);
    EXPECT_EQ(chart.Thema, 2);
    EXPECT_EQ(chart.Reihen[1].Farbe, 0x333333u);
    // Beyond the built-in themes and the theme files: nothing applied, default colours kept.
    chart.Palette.clear();
    // Replaces the 2 left by the first theme, so a number applied in spite of the range would
    // show.
    chart.Thema = -1;
    GrafikThemeVorgabe = EingebauteThemen + 3;
    ThemaAnwenden(chart);
    EXPECT_EQ(chart.Thema, -1);
    EXPECT_EQ(chart.Reihen[0].Farbe, 0x008000u);
    EXPECT_EQ(chart.Reihen[1].Farbe, 0xFF0000u);

    // No theme this time; 3D and a foot line are set first so that StandardAussehen has something
    // to clear.
    GrafikThemeVorgabe = -1;
    chart.DreiD = true;
    chart.Fuss.Zeilen = {QStringLiteral("alt")};
    StandardAussehen(chart);
    EXPECT_FALSE(chart.DreiD);
    EXPECT_TRUE(chart.Fuss.Zeilen.isEmpty());
    EXPECT_TRUE(chart.Legende.Sichtbar);
    EXPECT_EQ(chart.Links.Min, 0); // Y axis from 0
    EXPECT_TRUE(chart.Unten.TitelSchrift.Kursiv);
}

TEST_F(GrafikAussehenTest, TitelUndAchsenWerte) {
    Reihen({"A", "Pareto A"});
    chart.Fuss.Zeilen = {QStringLiteral("Fuß")};
    TitelAnzeigen(chart, false);
    EXPECT_FALSE(chart.Titel.Sichtbar || chart.Fuss.Sichtbar);
    EXPECT_TRUE(chart.UnterFuss.Sichtbar); // no text: untouched
    // In this chart with a Pareto line only the left axis loses its labels; the right one keeps
    // them.
    AchsenWerteAnzeigen(chart, false);
    EXPECT_FALSE(chart.Links.Beschriftung);
    EXPECT_TRUE(chart.Rechts.Beschriftung);
    // The false is meant for this chart only: the global preset, true since the reset, must not
    // follow it.
    MarkenMitVorgabe(chart, false);
    EXPECT_TRUE(MarkerVorgabe);
}

} // namespace
