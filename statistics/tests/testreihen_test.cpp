/*
 * Checks the built-in test series through single values, scattered values, and the header and
 * description built from them. A series is addressed by its number and a one-based element, with a
 * flag choosing between censored and uncensored values. A series or element out of range yields
 * the marker 9999. Some calls also leave results in globals, which the tests read right after the
 * call.
 */
#include "statistik_fixture.h"

#include "stichvorgaben.h"
#include "testreihen.h"

class TestreihenTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        StichVorgabenZuruecksetzen();
    }
};

TEST_F(TestreihenTest, WerteUndGrenzen) {
    struct Fall {
        Integer reihe, element;
        bool zensiert;
        Extended wert;
    };
    // Censored and uncensored values are indexed separately: series 12 holds 23 uncensored and 10
    // censored ones, so element 11 is past the end only with the flag set.
    const Fall faelle[] = {
        {4, 1, false, 175},
        {4, 10, false, 200},
        {4, 11, false, 9999},
        {13, 1, false, 9999},
        {0, 1, false, 9999},
        {12, 1, true, 3650},
        {12, 1, false, 1066},
        {12, 11, true, 9999},
        {12, 23, false, 868},
        {9, 31, false, 833},
        {10, 31, false, 50},
        {7, 1, false, 7000},
        {7, 3, false, 7000},
        {7, 4, false, 27000},
        // Past the end the marker is not scaled like a value (readers loop until 9999).
        {7, 64, false, 9999},
        {7, 0, false, 9999},
        {8, 1, false, 0},
        {6, 100, false, 179},
        {11, 43, false, 567},
        {1, 2, true, 1},
        {5, 30, false, 189},
        // 471 * 798 / 519 + 35 = 759.19..., 471 * 48 / 519 + 2 = 45.56...
        {9, 63, false, 759},
        {10, 63, false, 46},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Testreihenwert(f.reihe, f.element, f.zensiert), f.wert)
            << f.reihe << "/" << f.element;
    EXPECT_NEAR(Testreihenwert(3, 1, false), -0.11554973822L, 1e-18L);
}

TEST_F(TestreihenTest, Gestreut) {
    EXPECT_NEAR(TestreihenwertGestreut(true, 1, 2, false), 0.75L, 1e-18L);
    EXPECT_NEAR(TestreihenwertGestreut(true, 1, 1, false), 0.375L, 1e-18L);
    // The scattered value is 1.25 times the plain one: -0.11554973822 * 1.25 = -0.144437172775.
    EXPECT_NEAR(TestreihenwertGestreut(true, 3, 1, false), -0.144437172775L, 1e-12L);
    EXPECT_EQ(TestreihenwertGestreut(true, 12, 1, true), 3650);
    EXPECT_EQ(TestreihenwertGestreut(false, 4, 2, false), 331);
    // With this global off, the same call that just gave a negative value returns 0.
    MinusZensierung = false;
    EXPECT_EQ(TestreihenwertGestreut(true, 3, 1, false), 0);
}

TEST_F(TestreihenTest, KopfUndBeschreibung) {
    Kanal_Head kopf;
    // Filled beforehand so that the check below proves the call empties it.
    kopf.M_Komm = QStringLiteral("alt");
    TestreihenKopf(7, kopf, true);
    EXPECT_EQ(kopf.KNam, QStringLiteral("Testdaten (07)"));
    EXPECT_EQ(kopf.Komm, QStringLiteral("Ausfälle Motor Neu+Reg."));
    EXPECT_EQ(kopf.Anz, 63);
    EXPECT_EQ(kopf.MinWert, 7000);
    EXPECT_EQ(kopf.MaxWert, 519000);
    EXPECT_TRUE(kopf.M_Komm.isEmpty());
    EXPECT_EQ(LD_MERKMAL_GRA, QStringLiteral("Kilometer"));

    // Reusing the filled header shows that an unknown series clears the name and count left by
    // series 7.
    TestreihenKopf(13, kopf, false);
    EXPECT_TRUE(kopf.KNam.isEmpty());
    EXPECT_EQ(kopf.Anz, 0);

    QString text;
    TestreihenBeschreibung(12, text);
    EXPECT_EQ(text, QStringLiteral("12 Testdaten (12)/Wechsel Azimutbremsbelag wegen Verschleiß/"
                                   "Betriebstage/ Werte: 23/ Rechtszens.: 10"));
    EXPECT_EQ(TestreihenStichKopf.AnzReze, 10);
    TestreihenText(4, text);
    // Series 4 has no censored values, so the text ends after the value count.
    EXPECT_EQ(text, QStringLiteral("4 Testdaten (04)/10 Datenwerte/Kilometer/ Werte: 10"));
}
