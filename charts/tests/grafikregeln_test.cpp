// Series colours, bar and line widths, the record's value range, the program caption and the
// renewal graphic titles.

#include "grafikregeln.h"

#include "charts_fixture.h"
#include "erneuerungstitel.h"
#include "undefiniert.h"

namespace {

class GrafikRegelnTest : public ChartsTest {};

// ReihenFarbe reads a fixed table up to index 21, in which some entries stand for the default
// colour, and draws random colours beyond it.
TEST_F(GrafikRegelnTest, TabellenFarben) {
    TGrafikModell m;
    const std::pair<int, TFarbe> faelle[] = {{0, 0x008000}, {1, 0xFF0000}, {7, 0x000000},
                                             {11, 0x800000}, {17, FarbeStandard},
                                             {20, 0x0000FF}, {21, FarbeStandard}};
    for (const auto& [index, farbe] : faelle)
        EXPECT_EQ(ReihenFarbe(index, m), farbe) << index;
    // From index 22 on: random 24-bit colours, repeatable with the same seed.
    ReihenFarbenZufallStarten(3);
    const TFarbe a = ReihenFarbe(22, m);
    // Each random colour uses up the sequence, so the seed has to be set again before the same
    // index can give the same colour.
    ReihenFarbenZufallStarten(3);
    EXPECT_EQ(ReihenFarbe(22, m), a);
    // Nothing may be set above the low 24 bits, whatever is drawn.
    for (int i = 22; i < 300; ++i)
        EXPECT_EQ(ReihenFarbe(i, m) & ~0xFFFFFFu, 0u) << i;
}

// Whatever the source of a colour (table, random or theme palette), white and the chart's
// background are replaced, as such a series could not be seen.
TEST_F(GrafikRegelnTest, FarbeNieWeissNochHintergrund) {
    TGrafikModell m;
    // This is the table colour of index 1, so that index is forced to move to another one.
    m.Hintergrund = 0xFF0000;
    EXPECT_NE(ReihenFarbe(1, m), 0xFF0000u);
    EXPECT_NE(ReihenFarbe(18, m), 0xFF0000u);
    // The range covers the whole table and many random colours, which begin at 22.
    for (int i = 0; i <= 200; ++i) {
        const TFarbe f = ReihenFarbe(i, m);
        EXPECT_NE(f, FarbeWeiss) << i;
        EXPECT_NE(f, m.Hintergrund) << i;
    }
    // A theme palette wins over the table unless complex graphics are on or no theme is set.
    m.Palette = {0x112233, FarbeWeiss};
    // The palette has two entries and is used in turn: index 2 wraps to entry 0. Index 1 hits the
    // white entry, which has to be replaced.
    EXPECT_EQ(ReihenFarbe(2, m), 0x112233u);
    EXPECT_NE(ReihenFarbe(1, m), FarbeWeiss);
    KomplexGrafikAktiv = true;
    EXPECT_EQ(ReihenFarbe(0, m), 0x008000u);
    KomplexGrafikAktiv = false;
    // -1 means that no theme is set; it stays so for the two calls below, which therefore work on
    // the table.
    GrafikThemeVorgabe = -1;
    EXPECT_EQ(ReihenFarbe(0, m), 0x008000u);
    // The table gives 0x008000 for index 0, exactly the colour to avoid, so the substitute comes
    // back. Index 7 gives black, which is not excluded and stays.
    EXPECT_EQ(ReihenFarbeAusser(0, 0x008000, 0x123456, m), 0x123456u);
    EXPECT_EQ(ReihenFarbeAusser(7, 0x008000, 0x123456, m), 0u);
}

// With XLesen on, the width follows the X range rounded to a whole number: 0 gives 20, up to 30
// gives 65, up to 50 gives 50, up to 70 gives 35, up to 100 gives 25, and anything above gives 20.
// So 30.4 counts as 30 and gives 65, while 30.6 counts as 31 and gives 50.
TEST_F(GrafikRegelnTest, BalkenUndLinienBreite) {
    EXPECT_EQ(BalkenBreite(g()), 80);
    g().XLesen = true;
    const std::pair<double, int> faelle[] = {{0, 20},  {1, 65},  {30, 65},  {31, 50}, {50, 50},
                                             {51, 35}, {70, 35}, {71, 25},  {100, 25},
                                             {101, 20}, {30.4, 65}, {30.6, 50},
                                             // halves to the even whole number: 30.5 is 30,
                                             // 50.5 is 50, 70.5 is 70, 100.5 is 100, 31.5 is 32
                                             {30.5, 65}, {50.5, 50}, {70.5, 35}, {100.5, 25},
                                             {31.5, 50}};
    for (const auto& [spanne, breite] : faelle) {
        // The offset of 5 shows that only the distance counts, not the position.
        g().XMin = 5;
        g().XMax = 5 + spanne;
        EXPECT_EQ(BalkenBreite(g()), breite) << spanne;
        g().XMin = 5 + spanne; // the range counts whatever the order
        g().XMax = 5;
        EXPECT_EQ(BalkenBreite(g()), breite) << spanne;
    }
    // A thickness of 0 is raised to 1, so a line keeps a visible width.
    Liniendicke = 0;
    EXPECT_EQ(LinienBreite(), 1);
    Liniendicke = 3;
    EXPECT_EQ(LinienBreite(), 3);
}

TEST_F(GrafikRegelnTest, DatenSpanneUeberDefinierteWerte) {
    // Both start at -1, so the fallback range 0 to 100 for a record without data must really be
    // written.
    double mn = -1, mx = -1;
    DatenSpanne(g(), mn, mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 100);
    // 2 points x 2 groups make four values count. Undefined and NaN are passed over, which leaves
    // 4 and -3; the 1000 at index 4 lies behind the used part and must not raise the maximum.
    g().nPts = 2;
    g().nGroup = 2;
    g().Data[0] = UndefiniertWert;
    g().Data[1] = 4;
    g().Data[2] = -3;
    g().Data[3] = std::numeric_limits<Extended>::quiet_NaN();
    g().Data[4] = 1000; // beyond nPts x nGroup
    DatenSpanne(g(), mn, mx);
    EXPECT_EQ(mn, -3);
    EXPECT_EQ(mx, 4);
}

// BalkenStapelArt stays 3 throughout, so the two refusals come from the style and the chart type
// alone: all the conditions have to hold together.
TEST_F(GrafikRegelnTest, ProzentStapelUndTitelBreite) {
    g().nGType = 3;
    g().nStyle = 0;
    BalkenStapelArt = 3;
    EXPECT_TRUE(ProzentStapel(g()));
    g().nStyle = 2;
    EXPECT_FALSE(ProzentStapel(g()));
    g().nStyle = 0;
    g().nGType = 0;
    EXPECT_FALSE(ProzentStapel(g()));
    EXPECT_EQ(TitelBreite(800), 100);
    // Width / 8 to the nearest whole number, halves to even: 100.5 -> 100, 101.5 -> 102.
    EXPECT_EQ(TitelBreite(804), 100);
    EXPECT_EQ(TitelBreite(812), 102);
}

// HinweiseTrennen moves overlapping labels apart with the given gap, here 2 pixels. The first
// label keeps its place and later ones give way up or down, depending on which side of it their
// centre lies. Sizes and X stay as they are, and a label that touches nothing is not moved.
TEST_F(GrafikRegelnTest, HinweiseUeberlappenNicht) {
    // Mean and median labels a few pixels apart, a third label on top of both, a fourth far off.
    std::vector<QRectF> k = {QRectF(100, 200, 80, 14), QRectF(110, 206, 70, 14), QRectF(105, 196, 60, 14),
                             QRectF(300, 50, 60, 14)};
    const std::vector<QRectF> vorher = k;
    HinweiseTrennen(k, 2);
    for (std::size_t i = 0; i < k.size(); ++i) {
        EXPECT_EQ(k[i].size(), vorher[i].size());
        EXPECT_EQ(k[i].x(), vorher[i].x()) << "only vertical moves";
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(k[i].intersects(k[j])) << i << " " << j;
    }
    EXPECT_EQ(k[0], vorher[0]);
    EXPECT_EQ(k[3], vorher[3]);
    // The first label spans 200 to 214, and 214 + 2 = 216.
    EXPECT_DOUBLE_EQ(k[1].top(), 216); // below the first, 2 pixels clear
    // Its centre is 196 + 7 = 203 against 207 for the first, so its lower edge goes to 200 - 2 =
    // 198.
    EXPECT_DOUBLE_EQ(k[2].bottom(), 198); // its centre lies above the first's: it goes up
}

TEST_F(GrafikRegelnTest, ProgrammKennung) {
    // The three switches are global, so all are cleared first to see the bare program name.
    DienstOptionen.betreiberKennung = DienstOptionen.datumKennung = DienstOptionen.zeitKennung =
        false;
    EXPECT_EQ(ProgrammKennung(), QStringLiteral("DUR-MEX"));
    DienstOptionen.betreiberKennung = true;
    DienstOptionen.betreiber = QStringLiteral("Meier");
    DienstOptionen.unternehmen = QStringLiteral("Werk");
    EXPECT_EQ(ProgrammKennung(), QStringLiteral("DUR-MEX Meier-Werk"));
    DienstOptionen.datumKennung = true;
    // Only the beginning is compared, because the rest depends on the day of the run.
    EXPECT_TRUE(ProgrammKennung().startsWith(QStringLiteral("DUR-MEX Meier-Werk ")));
}

// The title depends on two globals, the method and the process kind, and on the graphic number.
// Combinations without a title of their own must leave the passed text alone, which is why it is
// preset to "alt".
TEST_F(GrafikRegelnTest, ErneuerungsTitel) {
    struct Fall {
        Integer methode, art, grafik;
        const char* titel;
    };
    const Fall faelle[] = {
        {6, 4, 1, "alt"},
        {6, 4, 2, "alt"},
        {6, 5, 2, "alt"},
        {6, 5, 1, "Mittl.Restnutzungsd."},
        {3, 0, 1, "Grafik Verteilung F(t)"},
        {3, 0, 2, "Grafik Dichte f(t)"},
        {3, 0, 3, "alt"},
        {6, 0, 2, "Grafik Ern.-Dichte h(t)"},
        {6, 1, 1, "Momentanverfügbarkeit"},
        {6, 2, 7, "Aufgabenverfügbarkeit"},
        {6, 3, 2, "Rückwärtsrek."},
    };
    for (const Fall& f : faelle) {
        ErneuerungsMethode = f.methode;
        ProzessArt = f.art;
        QString titel = QStringLiteral("alt");
        ErneuerungsGrafikTitel(f.grafik, titel);
        // The expected titles contain umlauts and are stored as UTF-8 bytes, so they need an
        // explicit conversion.
        EXPECT_EQ(titel, QString::fromUtf8(f.titel)) << f.methode << " " << f.art << " " << f.grafik;
    }
    ErneuerungsMethode = 2;
    EXPECT_FALSE(ErneuerungMitStichprobe());
    // For method 2 the answer depends on whether a run is active. The flag stays on for method 6,
    // so there the method alone gives false.
    ErneuerungLaeuft = true;
    EXPECT_TRUE(ErneuerungMitStichprobe());
    ErneuerungsMethode = 6;
    EXPECT_FALSE(ErneuerungMitStichprobe());
    ProzessArt = VersuchsplanNr = StichprobenAusgabe = 4;
    ErneuerungsEinstellungenZuruecksetzen();
    // The method goes back to 1 and not to 0 like the other three settings.
    EXPECT_EQ(ErneuerungsMethode, 1);
    EXPECT_EQ(ProzessArt + VersuchsplanNr + StichprobenAusgabe, 0);
}

} // namespace
