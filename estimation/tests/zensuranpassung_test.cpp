/*
 * Checks the warning about events later than the last right-censored value, the texts and prefixes
 * of the adjustment modes, and the choice of the sample folder. The tests work through global
 * state such as the data matrix, AnpassungsModus and StichprobenOrdner, so each sets what it needs
 * before the call it checks.
 */
#include "stichprobe_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "zensuranpassung.h"

#include <QDir>

using Zensuranpassung = StichprobeTest;

namespace {

// 2 events out of 10 values (20 %) and 8 right-censored values up to 100.
void StichprobeSetzen(Extended letztesEreignis) {
    // Index 0 of a column holds the count and the values start at 1; column 1 takes the events,
    // column 2 the right-censored values.
    DatenMatrixSchreiben(1, 0, 2);
    DatenMatrixSchreiben(1, 1, 50);
    DatenMatrixSchreiben(1, 2, letztesEreignis);
    DatenMatrixSchreiben(2, 0, 8);
    for (Integer r = 1; r <= 8; ++r)
        DatenMatrixSchreiben(2, r, 20 + 10 * r);
}

} // namespace

TEST_F(Zensuranpassung, WarnungNurBeiSpaetemEreignis) {
    // 120 lies above the last censored value 100 and 2 of 10 events are 20 %, below 40 %, so both
    // conditions hold.
    StichprobeSetzen(120);
    EXPECT_EQ(DatenMatrixLesen(2, 8), 100);
    const QString text = AnpassungsWarnung(true);
    EXPECT_EQ(text, QStringLiteral("Größtes Ereignis ist größer als letzte Rechtszensierung und "
                                   "Ereignisanteil < 40%, ggf. Stichprobe anpassen!"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, 6);
    EXPECT_EQ(GruppenGrenzen.EreignisAnteil, 20);
    EXPECT_EQ(GruppenGrenzen.RechtsZensAnteil, 80);
    EXPECT_TRUE(GruppenGrenzen.LinksZensOben);
    EXPECT_EQ(StichEin->fUmfang, 10);

    // The share stays at 20 %; 90 below 100 alone keeps the warning away.
    StichprobeSetzen(90);
    EXPECT_TRUE(AnpassungsWarnung(true).isEmpty());
    DatenMatrixSchreiben(2, 0, 0);
    StichprobeSetzen(120);
    // Must follow StichprobeSetzen, which writes the count 8 again.
    DatenMatrixSchreiben(2, 0, 0);
    EXPECT_TRUE(AnpassungsWarnung(false).isEmpty()); // no right-censored values
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(Zensuranpassung, Texte) {
    EXPECT_EQ(AnpassungsText(1), QStringLiteral(" angepasst pessimistisch (3 %)"));
    EXPECT_EQ(AnpassungsText(2), QStringLiteral(" angepasst optimistisch"));
    // An unlisted mode still gets the general suffix, while 0 gets none.
    EXPECT_EQ(AnpassungsText(7), QStringLiteral(" angepasst"));
    EXPECT_TRUE(AnpassungsText(0).isEmpty());
    EXPECT_TRUE(AnpassungsartText(3).isEmpty());
    EXPECT_EQ(AnpassungsartText(0), QStringLiteral("Keine Anpassung"));
    AnpassungsModus = 5;
    EXPECT_EQ(AnpassungsPraefix(), QStringLiteral("B_"));
    AnpassungsModus = 1;
    EXPECT_EQ(AnpassungsPraefix(), QStringLiteral("P_"));
    EXPECT_TRUE(AktuellerOrdner().endsWith(u'/'));
}

TEST_F(Zensuranpassung, OrdnerwahlMerktDenStichprobenordner) {
    QString start;
    // Replaces the dialog: records the start folder it is offered and answers with the test
    // folder.
    OrdnerDialog.installieren([this, &start](const QString&, const QString& s) {
        start = s;
        return ordner.path();
    });
    StichprobenOrdner = ordner.path();
    EXPECT_EQ(StichprobenVerzeichnisWaehlen(), ordner.path());
    EXPECT_EQ(start, QDir(ordner.path()).absolutePath());
    EXPECT_EQ(StichprobenOrdner, ordner.path());
    OrdnerDialog.zuruecksetzen();
    // With the replacement removed the choice comes back empty, and that must not overwrite the
    // remembered folder.
    EXPECT_TRUE(StichprobenVerzeichnisWaehlen().isEmpty());
    EXPECT_EQ(StichprobenOrdner, ordner.path());
}
