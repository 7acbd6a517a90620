// The characteristic-value page table, the descriptions and the choice of the listed items.
#include "kennwert_fixture.h"

#include "auswertungsdienste.h"
#include "ergebnistexte.h"
#include "kennwerttabellen.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "zinsinflation.h"

#include <QVector>

namespace {

// A grid of texts that grows as the table asks.
class Gitter : public TZellenTabelle {
public:
    int RowCount() const override { return zeilen_.size(); }
    int ColCount() const override { return spalten_; }
    // The column comes first in the arguments but the row first in the storage, so the indices are
    // swapped here and in ZelleSetzen. Neither checks its range: a new grid has no rows, so
    // GroesseSetzen has to run before a cell is read or written.
    QString Zelle(int s, int z) const override { return zeilen_[z][s]; }
    void ZelleSetzen(int s, int z, const QString& t) override { zeilen_[z][s] = t; }
    // Each row is resized, not just the new ones, so that all rows have the same width. Cells
    // inside both the old and the new size keep their text, and added cells are empty.
    void GroesseSetzen(int spalten, int zeilen) override {
        spalten_ = spalten;
        zeilen_.resize(zeilen);
        for (auto& z : zeilen_)
            z.resize(spalten);
    }
    // Only recorded for the tests to check; it changes neither the cells nor the size.
    void FesteZeilenSetzen(int n) override { fest = n; }
    // Starts at row 1 to leave out the heading, so entry 0 of the list is table row 1.
    QStringList Spalte(int s) const {
        QStringList l;
        for (int z = 1; z < zeilen_.size(); ++z)
            l.append(zeilen_[z][s]);
        return l;
    }
    int fest = 0;

private:
    // Kept apart from the rows because a grid without rows could not tell its width.
    int spalten_ = 0;
    QVector<QVector<QString>> zeilen_;
};

// Runs the tables on a Weibull model, shape 2 and scale 250, with five failures and one censored
// value, and records the notifications sent to the windows.
class KennwertTabellenTest : public KennwertTest {
protected:
    void SetUp() override {
        KennwertTest::SetUp();
        AlleFensterPort.installieren([this](Word n) { nachrichten.append(n); });
        Stichprobe({100, 150, 200, 260, 330}, {400});
        Modell(2, 2, 250);
    }
    // The port's function holds a pointer to this test object, so it is removed before the object
    // goes away. The selection flags outlive a test as well and return to their standard here.
    void TearDown() override {
        AlleFensterPort.zuruecksetzen();
        ErgebnisAuswahlStandard();
        KennwertTest::TearDown();
    }
    QList<Word> nachrichten;
};

TEST_F(KennwertTabellenTest, KurzeTabelleMitKopfUndStandardliste) {
    // Fixed bounds make the quantile rows predictable: 100.5 marked '<' below, and 150 with a
    // blank mark above.
    AuswertungsWeg.quantilMarken = [](bool, bool, Extended) {
        return TQuantilGrenzen{123.4L, 100.5L, 150, u' ', u'<', u' '};
    };
    Gitter g;
    KennwerteSeitenTabelle(g, false);
    ASSERT_EQ(g.ColCount(), 5);
    const QStringList kopf{QStringLiteral("Nr. "), QStringLiteral("Kenngröße"),
                           QStringLiteral("Untere KG"), QStringLiteral("Kennwert"),
                           QStringLiteral("Obere KG")};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(g.Zelle(s, 0), kopf[s]);
    // Items in the order the short table lists them, which is not by number. The first column
    // counts rows instead: item 16 stands in row 2 and is numbered 2.
    const Integer standard[] = {1,  16, 4,  66, 5, 6,  2,  3,  68, 15, 9,  10,
                                80, 35, 36, 37, 7, 27, 17, 18, 19, 46, 49, 82};
    // 24 items and the heading row.
    ASSERT_EQ(g.RowCount(), 25);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(standard[i]);
        EXPECT_EQ(g.Zelle(0, i + 1), QString::number(i + 1));
        EXPECT_EQ(g.Zelle(1, i + 1), ErgebnisBezeichnung(standard[i], true));
    }
    EXPECT_EQ(g.fest, 1);
    EXPECT_EQ(g.Zelle(3, 1), VerteilungsTypKurztext(2)) << "the type's short name";
    // Row 3 is item 4; its 6 agrees with the five failures plus one censored value of the sample.
    EXPECT_EQ(g.Zelle(3, 3), QStringLiteral("6"));
    // Item 17 (row 19): the marked lower bound keeps its number, no "ohne".
    EXPECT_EQ(g.Zelle(2, 19).left(1), QStringLiteral("<"));
    EXPECT_TRUE(g.Zelle(2, 19).contains(QStringLiteral("100,5")));
    // A blank mark puts nothing before the number, so the text begins with the digits.
    EXPECT_TRUE(g.Zelle(4, 19).startsWith(QStringLiteral("150")));
}

TEST_F(KennwertTabellenTest, VolleTabelleOhneGrenzKennwerte) {
    // With all items selected, an absent bound item cannot be explained by its flag.
    ErgebnisAuswahl.fill(1);
    Gitter g;
    KennwerteSeitenTabelle(g, true);
    const QStringList namen = g.Spalte(1);
    // Without this minimum an empty table would pass all the absence checks below.
    ASSERT_GT(namen.size(), 20);
    const Integer grenzen[] = {20, 22, 23, 25, 26, 28, 29, 31, 32, 34, 45, 47, 48, 50, 51, 53,
                               54, 56, 57, 58, 59, 62, 65, 71, 72, 73, 74, 75, 76, 77, 78};
    for (Integer nr : grenzen) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(namen.contains(ErgebnisBezeichnung(nr, true)));
    }
    EXPECT_TRUE(namen.contains(ErgebnisBezeichnung(21, true)));
    EXPECT_TRUE(namen.contains(ErgebnisBezeichnung(16, true)));
    // Only selected items are listed.
    ErgebnisAuswahl.fill(0);
    ErgebnisAuswahl[21] = 1;
    Gitter h;
    KennwerteSeitenTabelle(h, true);
    EXPECT_EQ(h.Spalte(1), QStringList{ErgebnisBezeichnung(21, true)});
}

TEST_F(KennwertTabellenTest, AuswahlDialog) {
    QStringList angeboten;
    // Plays the user: both lists are changed in place, and returning true confirms the dialog.
    ListenAuswahlDienst.installieren([&](const QString& titel, const QString& l, const QString& r,
                                         QStringList& links, QStringList& rechts) {
        EXPECT_EQ(titel, QStringLiteral("Analysekenngrößen (siehe Kenngrößenbeschreibung)"));
        EXPECT_EQ(l, QStringLiteral("Ausschließen"));
        EXPECT_EQ(r, QStringLiteral("Einschließen"));
        // Joins both sides, since an item may start on either one depending on its current flag.
        angeboten = links + rechts;
        links = angeboten;
        links.removeAll(QStringLiteral("Var.Koeff."));
        rechts = {QStringLiteral("Var.Koeff.")};
        return true;
    });
    EXPECT_EQ(KennwerteAuswahlDialog(), 1);
    Integer gesetzt = 0;
    // The flags are indexed by item number, negative ones included. A sum of 1 together with flag
    // 10 shows that the confirmed choice replaced the earlier selection instead of adding to it.
    for (Integer nr = -7; nr <= 86; ++nr)
        gesetzt += ErgebnisAuswahl[nr];
    EXPECT_EQ(gesetzt, 1);
    EXPECT_EQ(ErgebnisAuswahl[10], 1);
    EXPECT_FALSE(angeboten.contains(ErgebnisBezeichnung(4, true))) << "item 4 is not selectable";
    EXPECT_EQ(nachrichten, QList<Word>{1058});

    // An empty inclusion is refused with a message and the flags stay.
    Ruhemodus = false;
    // Confirms the dialog with everything moved to the excluded side.
    ListenAuswahlDienst.installieren([](const QString&, const QString&, const QString&,
                                        QStringList& links, QStringList& rechts) {
        links += rechts;
        rechts.clear();
        return true;
    });
    EXPECT_EQ(KennwerteAuswahlDialog(), 0);
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Es wurden keine Kenngrößen ausgewählt !")});
    EXPECT_EQ(ErgebnisAuswahl[10], 1);
    // The refused choice still sends one notification. It returns 0 just as a cancelled dialog
    // does, so this count is what tells the two apart.
    EXPECT_EQ(nachrichten.size(), 2);
    // Cancelled: nothing changes, no refresh.
    ListenAuswahlDienst.zuruecksetzen();
    EXPECT_EQ(KennwerteAuswahlDialog(), 0);
    EXPECT_EQ(nachrichten.size(), 2);
}

TEST_F(KennwertTabellenTest, BeschreibungenUndListe) {
    FIT = 1;
    // With FIT at 1 the rate items name their unit. The comparison is exact, so the blank at the
    // end of a text counts too.
    EXPECT_EQ(KennwertBeschreibung(20),
              QStringLiteral("Untere Konfidenzgrenze der Ausfallrate in fid (failures in "
                             "distance) zum Zeitpunkt des Erwartungswertes "));
    EXPECT_EQ(KennwertBeschreibung(24),
              QStringLiteral("Ausfallrate in fit (failures in time) zum Zeitpunkt des "
                             "Erwartungswertes "));
    EXPECT_EQ(KennwertBeschreibung(50),
              QStringLiteral("Obere Konfidenzgrenze der mittleren Ausfallrate in fit (failures "
                             "in time) berechnet über Exponentialverteilung "));
    EXPECT_EQ(KennwertBeschreibung(45),
              QStringLiteral("Untere Konfidenzgrenze MTBF-Wert(Meen Time between failures) "
                             "berechnet über Exponentialverteilung "));
    EXPECT_EQ(KennwertBeschreibung(86), QStringLiteral("Obere Konfidenzgrenze Erwartungswert"));
    EXPECT_EQ(KennwertBeschreibung(65),
              QStringLiteral("Restnutzungsdauer zum Zeitpunkt des Beobachtungsendes "));
    // The 100 matches the NFaktor that the base fixture sets.
    EXPECT_EQ(FlottenText(), QStringLiteral(" Flottengröße (Einbauplätze):100"));
    // Numbers without a description give an empty text, whether they lie inside the range of the
    // flags, such as 44, or outside it, such as -10.
    for (Integer nr : {-10, -9, -8, -4, -1, 44})
        EXPECT_TRUE(KennwertBeschreibung(nr).isEmpty());

    // This rule is not the one behind the short table, which lists items 1 and 4 for the same
    // model although both are refused here.
    EXPECT_TRUE(KennwertInErgebnisliste(21));
    EXPECT_FALSE(KennwertInErgebnisliste(20)) << "bound item";
    EXPECT_FALSE(KennwertInErgebnisliste(4)) << "not selectable";
    EXPECT_FALSE(KennwertInErgebnisliste(1)) << "not in the parametric model set";
    // Changing the model type alone turns the answer for item 1 around, so a result must not be
    // kept across a change of model.
    AnalyseVorgabe->fIVert = 38;
    EXPECT_TRUE(KennwertInErgebnisliste(1));
    EXPECT_FALSE(KennwertInErgebnisliste(35));
}

} // namespace
