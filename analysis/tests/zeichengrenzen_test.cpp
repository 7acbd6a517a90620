/*
 * Checks how the lower and upper drawing limits are stored, judged, completed, derived from
 * quantiles and confirmed. The functions work on the two globals LDNetzUnten and LDNetzOben, so
 * the cases set these or pass values that end up there. The fixture zeroes both and deletes the
 * ini file around each test, because a stored limit would change the next result.
 */
#include "zeichengrenzen.h"

#include "analyseobjekte.h"
#include "dienstattrappen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "statistik_fixture.h"

#include <QFile>
#include <cmath>

namespace {

class GrenzenTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        QFile::remove(ProgrammIniDatei());
        LDNetzUnten = LDNetzOben = 0;
    }
    void TearDown() override {
        QFile::remove(ProgrammIniDatei());
        LDNetzUnten = LDNetzOben = 0;
        StatistikTest::TearDown();
    }
    // Stands in for the message services and records the boxes, so the tests can read their texts.
    DienstAttrappen dienste;
};

TEST_F(GrenzenTest, IniSchreibenUndLesenFehlendeOderUnbrauchbareWerteGebenMinusEins) {
    LDNetzGrenzenIni('R');
    EXPECT_EQ(LDNetzUnten, -1);
    EXPECT_EQ(LDNetzOben, -1);
    LDNetzUnten = 0.25;
    LDNetzOben = 1234.5;
    LDNetzGrenzenIni('W');
    LDNetzUnten = LDNetzOben = 0;
    LDNetzGrenzenIni('R');
    EXPECT_DOUBLE_EQ(static_cast<double>(LDNetzUnten), 0.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(LDNetzOben), 1234.5);
    // "nan" and "inf" can convert to a floating-point value, so a successful conversion alone is
    // not enough to accept a limit.
    for (const char* text : {"nan", "inf", "-inf", "abc", ""}) {
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString("Optionen", "LDNetz_Ugrzeich", text);
        LDNetzGrenzenIni('R');
        EXPECT_EQ(LDNetzUnten, -1) << text;
    }
}

TEST_F(GrenzenTest, UngueltigeGrenzen) {
    struct Fall {
        Extended unten, oben;
        bool ungueltig;
    };
    // 1e-50 is positive and below the upper limit, yet counts as invalid. NaN needs its own case
    // because comparisons with it are false.
    const Fall faelle[] = {{1, 500, false}, {0, 500, true}, {-1, 5, true}, {5, 5, true},
                           {7, 3, true},    {1e-50L, 1, true}, {NAN, 5, true}, {1, INFINITY, true}};
    for (const Fall& f : faelle) {
        LDNetzUnten = f.unten;
        LDNetzOben = f.oben;
        EXPECT_EQ(ZeichengrenzenUngueltig(), f.ungueltig) << static_cast<double>(f.unten);
    }
}

TEST_F(GrenzenTest, UntereGrenzeErgaenzen) {
    struct Fall {
        Extended unten, oben, erwartet;
    };
    // A lower limit of 0 or less is filled in by the size of the upper one: 1 for 10 and 500, 0.1
    // for 5 and 9.9, 0.01 for 0.5. A positive lower limit stays, and without a positive upper
    // limit nothing changes.
    const Fall faelle[] = {{0, 500, 1}, {0, 10, 1}, {0, 9.9L, 0.1L}, {-3, 5, 0.1L}, {0, 0.5L, 0.01L}, {2, 500, 2}, {0, 0, 0}, {0, -4, 0}};
    for (const Fall& f : faelle) {
        LDNetzUnten = f.unten;
        LDNetzOben = f.oben;
        UntereGrenzeErgaenzen();
        EXPECT_NEAR(static_cast<double>(LDNetzUnten), static_cast<double>(f.erwartet), 1e-15)
            << static_cast<double>(f.oben);
    }
}

TEST_F(GrenzenTest, GrenzenAusQuantilenDesWeibullmodells) {
    ParaRech->fPar1 = 2;
    ParaRech->fPar2 = 250;
    ParaRech->fPar3 = 0;
    ASSERT_TRUE(GrenzenAusQuantilen(2, 10, 90));
    // 250 * sqrt(-ln 0.9) and 250 * sqrt(-ln 0.1).
    EXPECT_NEAR(static_cast<double>(LDNetzUnten), 81.14778, 1e-3);
    EXPECT_NEAR(static_cast<double>(LDNetzOben), 379.35670, 1e-3);
    // Reversed percentages, and 0 and 100 %, where the Weibull quantile is zero or infinite.
    for (auto [a, b] : {std::pair{90, 10}, std::pair{0, 50}, std::pair{50, 100}}) {
        dienste.boxen.clear();
        // A marker value: a refused call must leave the limits as they were.
        LDNetzUnten = 1;
        EXPECT_FALSE(GrenzenAusQuantilen(2, a, b));
        ASSERT_EQ(dienste.boxen.size(), 1u);
        EXPECT_EQ(dienste.boxen[0].text, "Ungültige Quantilvorgaben");
        EXPECT_EQ(LDNetzUnten, 1);
    }
}

TEST_F(GrenzenTest, BestaetigenNachPapierart) {
    // An empty text means accepted and stored; otherwise the text is the message. Kind 6 takes
    // negative limits, kind 2 does not.
    EXPECT_EQ(GrenzenBestaetigen(6, -50, 50), QString());
    EXPECT_EQ(LDNetzUnten, -50);
    EXPECT_EQ(GrenzenBestaetigen(6, 50, 50), "Ungültige Zeichengrenzen!");
    EXPECT_EQ(GrenzenBestaetigen(2, -50, 50), "Ungültige Zeichengrenzen!");
    EXPECT_EQ(GrenzenBestaetigen(2, 0, 500), "Ungültige Zeichengrenzen!");
    EXPECT_EQ(GrenzenBestaetigen(7, 3, 500), QString());
    EXPECT_EQ(LDNetzUnten, 3);
    EXPECT_EQ(LDNetzOben, 500);
}

TEST_F(GrenzenTest, UnbeaufsichtigteGrenzenWerdenImmerGueltig) {
    struct Fall {
        Extended unten, oben;
    };
    // No sample: lower 0 and lower = upper and non-positive upper still give valid limits.
    const Fall faelle[] = {{0, 500}, {5, 5}, {0, 0}, {-1, -1}, {NAN, NAN}};
    for (const Fall& f : faelle) {
        // Unlike GrenzenBestaetigen, this call replaces unusable limits, NaN included, instead of
        // refusing them.
        GrenzenFuerLauf(f.unten, f.oben);
        EXPECT_FALSE(ZeichengrenzenUngueltig()) << static_cast<double>(f.unten);
    }
    // The lower limit becomes 1, the same value UntereGrenzeErgaenzen gives for 0 and 500, and
    // both limits are also written to the ini file.
    GrenzenFuerLauf(0, 500);
    EXPECT_EQ(LDNetzUnten, 1);
    TIniDatei ini(ProgrammIniDatei());
    EXPECT_TRUE(ini.ValueExists("Optionen", "LDNetz_Ugrzeich"));
    EXPECT_TRUE(ini.ValueExists("Optionen", "LDNetz_Ogrzeich"));
}

} // namespace
