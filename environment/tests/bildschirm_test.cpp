// Screen-scaling arithmetic (for device-pixel sizes) and base constants.
#include "bildschirm.h"
#include "dienstattrappen.h"
#include "dienstoptionen.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(Bildschirm, ScalingByDpi) {
    struct Fall {
        int dpi, prozent;
        bool dpiModus;
        double faktor;
        bool zulaessig;
    };
    // The percentage is rounded up: 97 dpi is 101.04 % and gives 102, yet DPI mode stays off and
    // the factor stays 1.0. Below 96 dpi the factor does not drop under 1.0 either. The 75 % and
    // 225 % rows lie outside the supported range of 100 to 200 %.
    const Fall faelle[] = {
        {96, 100, false, 1.0, true}, {97, 102, false, 1.0, true},   {120, 125, true, 1.25, true},
        {144, 150, true, 1.5, true}, {216, 225, true, 2.25, false}, {72, 75, false, 1.0, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SkalierungProzent(f.dpi), f.prozent) << f.dpi;
        EXPECT_EQ(DPIModusAktiv(f.dpi), f.dpiModus) << f.dpi;
        EXPECT_DOUBLE_EQ(SkalierungsFaktor(f.dpi), f.faktor) << f.dpi;
        // False asks for the verdict alone, without the warning box.
        EXPECT_EQ(SkalierungPruefen(false, f.dpi), f.zulaessig) << f.dpi;
    }
}

TEST(Bildschirm, RoundingAndSizeScaling) {
    EXPECT_EQ(SkaliertRunden(10, 120), 12); // 12.5 to even
    EXPECT_EQ(SkaliertAufrunden(10, 120), 13);
    EXPECT_EQ(SkaliertRunden(10, 96), 10);
    EXPECT_EQ(DPIGroesseSkalieren(100, 0, 144), 150);
    // The results fit 100 × 1.5 = 150 for a second argument of 0 and 100 × 1.5 × 2 = 300 for 2. At
    // 96 dpi the size comes back unchanged despite the 2.
    EXPECT_EQ(DPIGroesseSkalieren(100, 2, 144), 300);
    EXPECT_EQ(DPIGroesseSkalieren(100, 2, 96), 100);
    // With the option off, 144 dpi no longer scales the size and SkaliertAufrunden() returns its
    // input, while SkaliertRunden() goes on scaling.
    DienstOptionen.dpiModusAktivieren = false;
    EXPECT_EQ(DPIGroesseSkalieren(100, 0, 144), 100);
    EXPECT_EQ(SkaliertAufrunden(10, 120), 10);
    EXPECT_EQ(SkaliertRunden(10, 120), 12); // out of DPI mode too
    // The options are global, so they go back to their defaults for the tests that follow.
    DienstOptionen = {};
}

TEST(Bildschirm, WarningTextAndMonitorTexts) {
    DienstAttrappen fakes;
    EXPECT_FALSE(SkalierungPruefen(true, 216));
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text,
              "Die im Windows eingestellte Skalierung von 225 %\r\nwird vom Programm nicht "
              "vollständig  unterstützt.\r\nBitte wählen Sie nach Möglichkeit eine Skalierung im "
              "Bereich von 100 bis 200 %");
    MonitorAbfrage.installieren([] { return TMonitorAngaben{1920, 1080, 120}; });
    // Clears the remembered dpi, so that the 120 of the fake monitor counts.
    GemerkteDPI = 0;
    EXPECT_EQ(MonitorKennung(), "1920|1080|120");
    EXPECT_EQ(BildschirmText(), "Bildschirmauflösung (BxH): 1920 x 1080 DPI = 120");
    EXPECT_EQ(SkalierungText(), "DPI Scaling: 125 % -> Skalierungsfaktor = 1.25");
    MonitorAbfrage.zuruecksetzen();
}

TEST(Bildschirm, BaseConstants) {
    EXPECT_EQ(ZeilenhoeheAusSchrift(9), 20);
    EXPECT_EQ(ZeilenhoeheAusSchrift(4), 16);
    EXPECT_EQ(DatumsReihenfolge("YMD"), 2);
    EXPECT_EQ(DatumsReihenfolge("dmy"), 1);
    EXPECT_EQ(DatumsReihenfolge("dym"), 5);
    // A pattern of four letters is no known order and gives 255.
    EXPECT_EQ(DatumsReihenfolge("dmyy"), 255);
    EXPECT_TRUE(SicherungsTag(55));
    EXPECT_FALSE(SicherungsTag(5));
    GrafikExportGroesseSetzen(true);
    EXPECT_EQ(GrafikExportBreiteAktuell, 600);
    EXPECT_EQ(GrafikExportHoeheAktuell, 400);
    GrafikExportGroesseSetzen(false);
    EXPECT_EQ(GrafikExportBreiteAktuell, 800);
    EXPECT_EQ(GrafikExportGroesseText(), "Grafikexport (BxH)=800x600");
    EXPECT_FALSE(BatchAnalyseAktiv());
    EXPECT_FALSE(BatchOderMehrfachlauf());
    QString kurz = "abc";
    // The limit applies to the whole result: three letters are there, so only two of the new ones
    // fit.
    KurzTextAnhaengen(kurz, "defgh", 5);
    EXPECT_EQ(kurz, "abcde");
    // The separator follows the default locale; it is set back afterwards because it holds for the
    // whole process.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ZahlMitTausendertrennung(1234567), "1.234.567");
    QLocale::setDefault(QLocale::c());
}

} // namespace
