// The chart dashboard without widgets: the slots, the board's limit, fonts, the dashboard file
// with its chart files and its bad input; the image lists on highly scaled screens.

#include "bildlisten.h"
#include "dashboardmodell.h"
#include "grafikdatei.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a chart with one title line and one series whose points are (i, i * i + 0.5). For
// `punkte` = 3 these are (0, 0.5), (1, 1.5) and (2, 4.5). Charts with different point counts
// therefore have different series, which lets a test notice swapped charts.
TGrafikModell Grafik(const QString& titel, int punkte) {
    TGrafikModell m;
    m.Titel.Zeilen = {titel};
    TGrafikReihe r;
    r.Titel = titel + QStringLiteral(" Reihe");
    for (int i = 0; i < punkte; ++i)
        r.Punkte.push_back({QString(), double(i), double(i * i) + 0.5});
    m.Reihen.push_back(r);
    return m;
}

// Sorting by name makes the result independent of the file system's order. Tests compare the
// complete list, so a surplus file fails them just as a missing one does.
QStringList Dateien(const QTemporaryDir& ordner) {
    return QDir(ordner.path()).entryList(QDir::Files, QDir::Name);
}

TEST(Dashboard, FiveSingleChartsFillTheSlotsInTurnAndOnlyTheLastSlotIsSaved) {
    TDashboard d;
    std::vector<int> plaetze;
    for (int i = 1; i <= 5; ++i)
        plaetze.push_back(AddEinzelGrafik(d, Grafik(QString::number(i), 2)));
    // Slots are numbered from 1 in the result but from 0 in `Einzel`; the fifth chart wraps round
    // and replaces the first one in slot 1.
    EXPECT_EQ(plaetze, (std::vector<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(d.Einzel[0].Titel.Zeilen, QStringList{QStringLiteral("5")});

    QTemporaryDir ordner;
    QString fehler;
    ASSERT_TRUE(DashboardSpeichern(d, ordner.filePath(QStringLiteral("e.DASH")),
                                   QStringLiteral("DashFrame1"), fehler))
        << fehler.toStdString();
    // Although four slots are filled, just the slot used last is written, here slot 1 with chart
    // "5". Its file name carries the slot number.
    EXPECT_EQ(Dateien(ordner),
              (QStringList{QStringLiteral("DBE_1_e.TEE"), QStringLiteral("e.DASH")}));
    QStringList zeilen;
    ASSERT_TRUE(TextDateiZeilenLesen(ordner.filePath(QStringLiteral("e.DASH")), zeilen));
    // The first line is the head, skipped here. The second is the number of board charts, the
    // third the number of the single slot, not a count of filled slots: it reads 1 with four slots
    // in use.
    EXPECT_EQ(zeilen.mid(1), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));

    DasboardReset(d);
    EXPECT_EQ(AddEinzelGrafik(d, Grafik(QStringLiteral("neu"), 1)), 1)
        << "a reset starts at slot 1 again";
}

// Covers the round trip of board charts. The charts get 3, 4 and 5 points, so loading them in the
// wrong order would make the comparison of the series fail.
TEST(Dashboard, ThreeBoardChartsAreSavedBesideTheFileAndLoadBackEqual) {
    TDashboard d;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            AddGrafik(d, Grafik(QStringLiteral("G%1").arg(i), 3 + i), QStringLiteral("Quelle")));
    // Chart names and list entries count from 1, while the chart files count from 0: the chart at
    // index 2 is "Chart3", is listed with "(3)" and lies in `DB_2_x.TEE`.
    EXPECT_EQ(d.Board[2].Name, QStringLiteral("Chart3"));
    EXPECT_EQ(ChartListe(d), (QStringList{QStringLiteral("G0 (1)"), QStringLiteral("G1 (2)"),
                                          QStringLiteral("G2 (3)")}));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("x.DASH"));
    QString fehler;
    ASSERT_TRUE(DashboardSpeichern(d, datei,
                                   DashKopfzeile(QStringLiteral("DashFrame1"),
                                                 QStringLiteral("18.12.2026 07:30:00"),
                                                 QStringLiteral("RECHNER_anna_")),
                                   fehler));
    EXPECT_EQ(Dateien(ordner),
              (QStringList{QStringLiteral("DB_0_x.TEE"), QStringLiteral("DB_1_x.TEE"),
                           QStringLiteral("DB_2_x.TEE"), QStringLiteral("x.DASH")}));
    TDashKopf kopf;
    ASSERT_TRUE(DashboardKopfLesen(datei, kopf, fehler));
    EXPECT_EQ(kopf.Kopf, QStringLiteral("DashFrame1|18.12.2026 07:30:00|RECHNER_anna_"));
    EXPECT_EQ(kopf.N, 3);
    EXPECT_EQ(kopf.E, 0);

    TDashboard geladen;
    // Puts an old chart into slot 1 before loading, so that the last check can tell whether
    // loading clears what was there.
    AddEinzelGrafik(geladen, Grafik(QStringLiteral("alt"), 1));
    QStringList uebersprungen;
    DashboardLaden(geladen, datei, kopf, uebersprungen);
    EXPECT_TRUE(uebersprungen.isEmpty());
    // Has to stop the test on failure, since the loop below indexes three entries.
    ASSERT_EQ(geladen.Board.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(geladen.Board[i].Modell.Reihen, d.Board[i].Modell.Reihen) << i;
    EXPECT_FALSE(geladen.EinzelBelegt[0]) << "loading starts from an empty dashboard";
}

TEST(Dashboard, BadDashboardFilesGiveMessagesOrSkippedCharts) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("b.DASH"));
    TDashKopf kopf;
    QString fehler;
    struct Fall {
        QStringList zeilen;
        bool ok;
        int n, e;
    };
    // A number too large for an int is cut to the board's limit, and a negative count becomes 0.
    // The single slot is not cut: 9 is no slot and becomes 0, meaning none, while 4 is kept. Text
    // instead of a number, or a missing third line, makes the whole head invalid.
    const Fall faelle[] = {
        {{QStringLiteral("k"), QStringLiteral("99999999999"), QStringLiteral("9")},
         true,
         DashboardPlaetze,
         0},
        {{QStringLiteral("k"), QStringLiteral("-3"), QStringLiteral("4")}, true, 0, 4},
        {{QStringLiteral("k"), QStringLiteral("../../etc"), QStringLiteral("1")}, false, 0, 0},
        {{QStringLiteral("k"), QStringLiteral("2")}, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(TextDateiZeilenSchreiben(datei, f.zeilen));
        EXPECT_EQ(DashboardKopfLesen(datei, kopf, fehler), f.ok)
            << f.zeilen.join(u'|').toStdString();
        // The numbers are compared just for accepted heads; after a refusal the test expects
        // nothing of `kopf`.
        if (f.ok) {
            EXPECT_EQ(std::pair(kopf.N, kopf.E), std::pair(f.n, f.e))
                << f.zeilen.join(u'|').toStdString();
        }
    }
    EXPECT_FALSE(DashboardKopfLesen(ordner.filePath(QStringLiteral("fehlt.DASH")), kopf, fehler));
    // A valid head padded out above the bound (sparsely, up to 300 MB) is refused unread.
    for (const qint64 groesse : {DashboardDateiGroesstens + 1, qint64(300) << 20}) {
        // Written anew for each size, so that the head itself is valid and the size is the sole
        // reason for the refusal.
        ASSERT_TRUE(TextDateiZeilenSchreiben(
            datei, {QStringLiteral("k"), QStringLiteral("1"), QStringLiteral("0")}));
        QFile f(datei);
        ASSERT_TRUE(f.resize(groesse));
        EXPECT_FALSE(DashboardKopfLesen(datei, kopf, fehler));
        // The message must name the path and the exact size in bytes, for the second pass
        // 314572800.
        EXPECT_TRUE(fehler.contains(datei + QStringLiteral(" ist mit ") + QString::number(groesse)))
            << fehler.toStdString();
    }

    // Missing and damaged chart files are skipped; the others load.
    ASSERT_TRUE(TextDateiSchreiben(TeeDateiname(datei, false, 1), QStringLiteral("kaputt")));
    QString meldung;
    ASSERT_TRUE(GrafikDateiSpeichern(Grafik(QStringLiteral("gut"), 2),
                                     TeeDateiname(datei, false, 2), meldung));
    TDashboard d;
    QStringList uebersprungen;
    // The head is passed directly because `datei` is still the oversized file from the loop above.
    // It announces board charts 0 to 2 and single slot 1.
    DashboardLaden(d, datei, {QStringLiteral("k"), 3, 1}, uebersprungen);
    ASSERT_EQ(d.Board.size(), 1u);
    EXPECT_EQ(d.Board[0].Modell.Titel.Zeilen, QStringList{QStringLiteral("gut")});
    // Board chart 0 and the single chart have no file, and board chart 1 is damaged, which makes
    // three. Chart 2 loads and moves up to index 0, so a gap leaves no empty place on the board.
    EXPECT_EQ(uebersprungen.size(), 3);
    // The slot number is taken over from the head even though that slot's chart could not be
    // loaded.
    EXPECT_EQ(d.DashBoardNummerEinzel, 1);
}

TEST(Dashboard, TheBoardHoldsSixteenChartsAndFontsChangeOnEveryChart) {
    TDashboard d;
    DashboardfontAnpassen(d, -1); // an empty dashboard: nothing to do
    for (int i = 0; i < DashboardPlaetze; ++i)
        ASSERT_TRUE(AddGrafik(d, Grafik(QStringLiteral("g"), 1), QString()));
    // A full board refuses the next chart by returning false and keeps its size; unlike the single
    // slots it does not start again at the front.
    EXPECT_FALSE(AddGrafik(d, Grafik(QStringLiteral("17"), 1), QString()));
    EXPECT_EQ(d.Board.size(), size_t(DashboardPlaetze));
    AddEinzelGrafik(d, Grafik(QStringLiteral("e"), 1));
    const int vorher = d.Board[0].Modell.Titel.Schrift.Groesse;
    DashboardfontAnpassen(d, -1); // "Schrift vergrößern"
    // The sign runs against the size: -1 makes the fonts one larger, on the board and in the
    // filled single slots alike.
    for (const TBoardGrafik& g : d.Board)
        EXPECT_EQ(g.Modell.Titel.Schrift.Groesse, vorher + 1);
    EXPECT_EQ(d.Einzel[0].Titel.Schrift.Groesse, vorher + 1);
    EXPECT_EQ(d.Einzel[1].Titel.Schrift.Groesse, TGrafikModell().Titel.Schrift.Groesse)
        << "an empty slot stays";
}

TEST(Dashboard, StandardViewFitsTheAxesToTheSeriesUnlessTheChartIsTaggedToKeepThem) {
    // Both axes get fixed ranges far smaller than the data, 0 to 5 against values up to 49.5 and 2
    // to 3 against X from 0 to 7, so an axis left as it was is bound to show.
    TGrafikModell m = Grafik(QStringLiteral("a"), 8); // X 0..7, Y 0.5..49.5
    m.Links.Automatisch = m.Links.AutoMin = m.Links.AutoMax = false;
    m.Links.Min = 0;
    m.Links.Max = 5;
    m.Unten.Automatisch = m.Unten.AutoMin = m.Unten.AutoMax = false;
    m.Unten.Min = 2;
    m.Unten.Max = 3;
    m.Unten.LabelStil = TLabelStil::Text;
    // Works on a copy, so that `m` serves as the unchanged comparison and then goes into the
    // second call with its fixed axes.
    TGrafikModell fest = m;
    EXPECT_FALSE(GrafikAchsenAnpassen(fest, GrafikAchsenFest));
    EXPECT_EQ(fest, m) << "a chart tagged 1234 keeps its axes";

    ASSERT_TRUE(GrafikAchsenAnpassen(m));
    double lo = 0, hi = 0;
    AchsenBereich(m, m.Links, lo, hi);
    // The left axis may round outwards, so the test sets bounds: it must contain 0.5 to 49.5 and
    // end at 100 or below. The bottom axis has to match the points exactly.
    EXPECT_LE(lo, 0.5);
    EXPECT_GE(hi, 49.5);
    EXPECT_LE(hi, 100) << "a rounded range, not a far one";
    AchsenBereich(m, m.Unten, lo, hi);
    EXPECT_EQ(std::pair(lo, hi), std::pair(0.0, 7.0)) << "the bottom axis spans the points";
    EXPECT_EQ(m.Unten.LabelStil, TLabelStil::Text) << "label styles stay";
    EXPECT_EQ(m.Links.LabelStil, TLabelStil::Auto);

    TDashboard d;
    // Hidden first, so the check proves that adding a chart switches its title on, for the board
    // and for the single slots.
    m.Titel.Sichtbar = false;
    AddGrafik(d, m, QString());
    AddEinzelGrafik(d, m);
    EXPECT_TRUE(d.Board[0].Modell.Titel.Sichtbar && d.Einzel[0].Titel.Sichtbar)
        << "charts on the dashboard show their titles";
}

// The threshold is 150 %, that is 144 / 96 = 1.5, and it counts as reached. At 120 the factor is
// 1.25, so scaling stays off and the base remains 96; from 144 on the base follows the screen.
TEST(Bildlisten, OnlyFromHundredFiftyPercentAndOnlyOnce) {
    struct Fall {
        int dpi;
        bool aktiv;
        int basis;
    };
    // 96, 120, 144, 145 and 192 pixels per inch: 100, 125, 150, 151 and 200 %.
    for (const Fall& f : {Fall{96, false, 96}, Fall{120, false, 96}, Fall{144, true, 144},
                          Fall{145, true, 145}, Fall{192, true, 192}}) {
        EXPECT_EQ(BildlistenSkalierungAktiv(f.dpi, true), f.aktiv) << f.dpi;
        EXPECT_EQ(BasisDpi(f.dpi, true), f.basis) << f.dpi;
        // Where the scaling is active, `BasisDpi` lies within one of the screen's: 16 stays 16.
        if (f.aktiv) {
            EXPECT_EQ(BildGroesseSkalieren(GlyphGroesse, f.dpi, true), 16) << f.dpi;
        }
        // A fresh list for each case, because an adapted list keeps its mark in `Tag` and would be
        // left alone by the next call.
        TBildliste liste;
        QImage bild(16, 16, QImage::Format_ARGB32);
        bild.fill(Qt::red);
        liste.Bilder = {bild, bild};
        EXPECT_EQ(BildlisteSkalieren(liste, f.dpi, true), f.aktiv) << f.dpi;
        EXPECT_EQ(liste.Tag, f.aktiv ? BildlistenMarke : 0) << f.dpi;
        ASSERT_EQ(liste.Bilder.size(), 2);
        EXPECT_EQ(liste.Bilder[1].size(), QSize(16, 16));
        // The last corner pixel shows that the picture is still filled to its edge.
        EXPECT_EQ(liste.Bilder[1].pixelColor(15, 15), QColor(Qt::red));
        EXPECT_FALSE(BildlisteSkalieren(liste, f.dpi, true)) << "a second adaptation does nothing";
    }
    // At 144 the scaling would be active, so the false result comes from the switch alone.
    TBildliste aus;
    EXPECT_FALSE(BildlisteSkalieren(aus, 144, false)) << "the program's scaling switched off";
    // The glyphs lie side by side: three of 16 pixels give a width of 48 at the height of one
    // glyph.
    EXPECT_EQ(BitmapFuerGlyphen(3, 16, 144, true), QSize(48, 16));
    EXPECT_EQ(BitmapFuerGlyphen(2, 20, 96, true), QSize(40, 20));
    EXPECT_FALSE(LogoFrameErzeugen());
    EXPECT_FALSE(LogoFrameSuchen());
}

} // namespace
