// Scaling arithmetic, window geometry and the adaptation walk with its Tag marks.
#include "anpassung.h"
#include "controls_fixture.h"
#include "inidatei.h"
#include "pngskalierung.h"

#include <QTemporaryDir>
#include <map>

using Skalierung = ControlsTest;

TEST_F(Skalierung, ProzentModusUndFaktor) {
    struct Fall {
        int dpi, prozent;
        bool dpiModus;
        int aufgerundet25;
    };
    // 120 dpi is 125 %, the threshold of DPI mode; 96 and 115 stay below it.
    const Fall faelle[] = {{96, 100, false, 25},
                           {115, 120, false, 25},
                           {120, 125, true, 32},
                           {144, 150, true, 38},
                           {168, 175, true, 44}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(SkalierungProzent(f.dpi), f.prozent) << f.dpi;
        EXPECT_EQ(DPIModusAktiv(f.dpi), f.dpiModus) << f.dpi;
        EXPECT_EQ(SkaliertAufrunden(25, f.dpi), f.aufgerundet25) << f.dpi;
    }
    DienstOptionen.dpiModusAktivieren = false;
    EXPECT_FALSE(DPIModusAktiv(144));
    EXPECT_EQ(SkaliertAufrunden(25, 144), 25);
    EXPECT_EQ(SkaliertRunden(25, 144), 38) << "37.5 rounds to even";
    EXPECT_EQ(SkaliertRunden(96, 144), 144);
    DienstOptionen.dpiModusAktivieren = true;
    EXPECT_EQ(DPIGroesseSkalieren(19, 1, 144), 29) << "19 x 144 / 96 = 28.5, half away from zero";
    EXPECT_EQ(DPIGroesseSkalieren(19, 1, 96), 19);
    EXPECT_EQ(ZeilenhoeheAusSchrift(10), 21);
    EXPECT_EQ(ZeilenhoeheAusSchrift(4), 16);
}

TEST_F(Skalierung, SteuerelementBei150Prozent) {
    TSteuerelementGeometrie knopf{10, 75, 25, 500, 300};
    // 75 x 1.5 = 112.5 -> 113; x 0.95 = 107.35 -> 107; height 37.5 -> 38.
    const auto k =
        SteuerelementSkalierenRechnen(knopf, TSkalierArt::Knopf, TAusrichtung::Keine, 0, 144);
    EXPECT_EQ(k.breite, 107);
    EXPECT_EQ(k.hoehe, 38);
    EXPECT_EQ(k.links, 15);
    // At 120 % (115 dpi) nothing changes.
    const auto n =
        SteuerelementSkalierenRechnen(knopf, TSkalierArt::Knopf, TAusrichtung::Keine, 0, 115);
    EXPECT_EQ(n.breite, 75);
    EXPECT_EQ(n.hoehe, 25);
    // Too wide for the parent: width stays, the rejected width goes to the diagnostic text.
    TSteuerelementGeometrie breit{0, 300, 20, 400, 300};
    const auto b =
        SteuerelementSkalierenRechnen(breit, TSkalierArt::Standard, TAusrichtung::Keine, 0, 144);
    EXPECT_EQ(b.breite, 300);
    EXPECT_EQ(DiagnoseText, QStringLiteral("450"));
    EXPECT_EQ(b.hoehe, 30);
    // A fixed-height panel keeps its height, its width is scaled; Tag 9 keeps everything.
    const auto p = SteuerelementSkalierenRechnen({0, 100, 40, 400, 300}, TSkalierArt::HoeheFest,
                                                 TAusrichtung::Oben, 0, 144);
    EXPECT_EQ(p.breite, 100) << "a top-aligned control keeps its width";
    EXPECT_EQ(p.hoehe, 40);
    const auto f = SteuerelementSkalierenRechnen({0, 100, 40, 400, 300}, TSkalierArt::HoeheFest,
                                                 TAusrichtung::Links, 0, 144);
    EXPECT_EQ(f.breite, 150);
    EXPECT_EQ(f.hoehe, 40);
    const auto t9 =
        SteuerelementSkalierenRechnen(knopf, TSkalierArt::Knopf, TAusrichtung::Keine, 9, 144);
    EXPECT_EQ(t9.breite, 75);
}

TEST_F(Skalierung, FensterGroesseRelativUndZentrieren) {
    const TRechteck monitor{0, 0, 1920, 1080};
    const TRechteck relativ = FensterGroesseRelativRechnen({0, 0, 800, 600}, monitor, 0.8, 0.95);
    EXPECT_EQ(relativ, (TRechteck{20, 20, 1536, 1026}));
    // Centring limits the height to 90 % (972) and places the form at 202, 64.
    EXPECT_EQ(FormZentrierenRechnen(relativ, monitor), (TRechteck{202, 64, 1536, 972}));
    // A fraction of 1 or more leaves that side.
    EXPECT_EQ(FensterGroesseRelativRechnen({30, 40, 800, 600}, monitor, 1.0, 0.5),
              (TRechteck{30, 40, 800, 540}));
    // On a second monitor the form stays on that monitor.
    EXPECT_EQ(FormZentrierenRechnen({0, 0, 800, 600}, {1920, 0, 1280, 1024}),
              (TRechteck{1920 + 10 + 240, 10 + 212, 800, 600}));
}

TEST_F(Skalierung, FormGroesseUndKleinerBildschirm) {
    const TRechteck monitor{0, 0, 1280, 800};
    EXPECT_EQ(FormGroesseSkalierenRechnen({0, 0, 700, 500}, monitor, false, 115),
              (TRechteck{0, 0, 700, 500}));
    // 150 %: 700 x 500 -> 1050 x 750, height limited to 720.
    EXPECT_EQ(FormGroesseSkalierenRechnen({0, 0, 700, 500}, monitor, false, 144),
              (TRechteck{0, 0, 1050, 720}));
    EXPECT_EQ(FormGroesseSkalierenRechnen({0, 0, 700, 500}, monitor, true, 144),
              (TRechteck{0, 0, 700, 500}));
    // 1024 x 768 less 20 x 80 is 1004 x 688: small.
    EXPECT_TRUE(KleinerBildschirmRechnen(1024 - 20, 768 - 80));
    EXPECT_FALSE(KleinerBildschirmRechnen(1025, 747));
    EXPECT_TRUE(KleinerBildschirmRechnen(1025, 746));
}

namespace {

// A component tree for the walk: Tag, kind, and what was done to it.
struct Knoten {
    int tag = 0;
    bool formOderFrame = false;
    int skaliert = 0;
    int schrift = 0;
    std::vector<Knoten*> kinder;
};

TAnpassungsZugriff<Knoten*> Zugriff() {
    TAnpassungsZugriff<Knoten*> z;
    z.tag = [](Knoten* k) { return k->tag; };
    z.tagSetzen = [](Knoten* k, int t) { k->tag = t; };
    z.istFormOderFrame = [](Knoten* k) { return k->formOderFrame; };
    z.skalieren = [](Knoten* k) { ++k->skaliert; };
    z.schriftAnpassen = [](Knoten* k) { ++k->schrift; };
    z.kinder = [](Knoten* k) { return k->kinder; };
    return z;
}

} // namespace

TEST_F(Skalierung, TagMarkenDerFormularPassagen) {
    Knoten knopf, frame{0, true, 0, 0, {&knopf}}, form{0, true, 0, 0, {&frame}};
    int bilder = 0;
    const std::function<void(Knoten*)> bildPass = [&](Knoten*) { ++bilder; };
    // Kind 1 in the creation handler, kind 2 in the show handler: Tag 17.
    FormAnpassenBasisWalk(&form, true, false, "F", true, false, Zugriff(), bildPass);
    FormAnpassenBasisWalk(&form, true, false, "F", false, true, Zugriff(), bildPass);
    EXPECT_EQ(form.tag, 17);
    EXPECT_EQ(frame.tag, 17);
    EXPECT_EQ(bilder, 1);
    EXPECT_EQ(DiagnoseText, QStringLiteral("F"));
    // The marks stop only the form itself: its controls are adapted again on every call.
    FormAnpassenBasisWalk(&form, true, false, "F", true, true, Zugriff(), bildPass);
    EXPECT_EQ(knopf.skaliert, 2);
    EXPECT_EQ(knopf.schrift, 2);
    EXPECT_EQ(form.schrift, 1);

    // A form that scales itself gets the image pass and the fonts, no control scaling: Tag 8.
    Knoten k2, selbst{0, true, 0, 0, {&k2}};
    FormAnpassenBasisWalk(&selbst, true, true, "S", true, false, Zugriff(), bildPass);
    FormAnpassenBasisWalk(&selbst, true, true, "S", false, true, Zugriff(), bildPass);
    EXPECT_EQ(selbst.tag, 8);
    EXPECT_EQ(k2.skaliert, 0);
    EXPECT_EQ(k2.schrift, 1);

    // Master switch off: nothing at all.
    AnpassungsOptionen.FontAnpassungAktivieren = false;
    Knoten k3, aus{0, true, 0, 0, {&k3}};
    FormAnpassenBasisWalk(&aus, true, false, "A", true, true, Zugriff(), bildPass);
    EXPECT_EQ(aus.tag, 0);
    EXPECT_EQ(k3.skaliert + k3.schrift, 0);
}

TEST_F(Skalierung, StatusTextUndArten) {
    EXPECT_EQ(AnpassungsStatusText(true, true, "Form1"),
              QStringLiteral("Skalierung und Schriftanpassung für Form1 ..."));
    EXPECT_EQ(AnpassungsStatusText(false, true, "X"), QStringLiteral("Schriftanpassung für X ..."));
    bool s = false, f = false;
    AnpassungsArtFlags(1, s, f);
    EXPECT_TRUE(s && !f);
    AnpassungsArtFlags(2, s, f);
    EXPECT_TRUE(!s && f);
    AnpassungsArtFlags(0, s, f);
    EXPECT_TRUE(s && f);
    EXPECT_EQ(RegisterBeschriftung("Daten", false), QStringLiteral("Daten   "));
    EXPECT_EQ(RegisterBeschriftung("Meine Daten", false), QStringLiteral("Meine Daten"));
    EXPECT_EQ(RegisterBeschriftung("Daten", true), QStringLiteral("Daten"));
}

TEST_F(Skalierung, OptionenLesenUndSchreiben) {
    QTemporaryDir dir;
    TIniDatei ini(dir.filePath("p.INI"));
    ASSERT_TRUE(ini.WriteBool("Optionen", "FontAnpassungAktivieren", false));
    AnpassungsOptionenLesenSchreiben(ini, 'R');
    EXPECT_FALSE(AnpassungsOptionen.FontAnpassungAktivieren);
    AnpassungsOptionen.RegisterPositionsIndex = 2;
    AnpassungsOptionenLesenSchreiben(ini, 'W');
    TIniDatei gelesen(dir.filePath("p.INI"));
    EXPECT_EQ(gelesen.ReadInteger("Optionen", "RegisterPositionsIndex", 0), 2);
    // Keys of the program options table are left to it.
    EXPECT_FALSE(gelesen.ValueExists("Optionen", "DPIModusAktivieren"));
}

TEST_F(Skalierung, VorgabenUndGridMasse) {
    EXPECT_EQ(SkalierteDPI(144), 144);
    EXPECT_EQ(SkalierteDPI(96), 96);
    // Report-table presets at 150 %: 40, 600, 90 -> 60, 900, 135; only once per run.
    int zelle = 40, tabelle = 600, spalte = 90;
    GroessenVorgabenSkalieren(zelle, tabelle, spalte, 144);
    EXPECT_EQ(std::tuple(zelle, tabelle, spalte), std::tuple(60, 900, 135));
    GroessenVorgabenSkalieren(zelle, tabelle, spalte, 144);
    EXPECT_EQ(zelle, 60);
    // Columns 50 + 60 with a 1-pixel grid line: 50 + 8 + 60 + 8 = 126.
    EXPECT_EQ(GridPanelMass({50, 60}, 1, 8), 126);
    EXPECT_EQ(GridPanelMass({50, 60}, 1, 8, 300), 174);
    EXPECT_EQ(GridPanelMass({50, 60}, 1, 8, 100), 3) << "at least scaled 3";
    EXPECT_EQ(GridPanelMass({}, 1, 3, -1, 144), 5);
}
