// Main-window settings and recent files across a restart, bad stored values, the start page,
// help contexts and document names.
#include "hauptfenster_fixture.h"
#include "inidatei.h"

namespace {

class Einstellungen : public HauptfensterTest {
protected:
    QString ini() const { return ordner.filePath("durmex.INI"); }
    THauptfensterEinstellungen lesen() const {
        TIniDatei datei(ini());
        THauptfensterEinstellungen e;
        EinstellungenLesenSchreiben(datei, 'R', e);
        return e;
    }
    void schreiben(THauptfensterEinstellungen& e) const {
        TIniDatei datei(ini());
        EinstellungenLesenSchreiben(datei, 'W', e);
    }
    void roh(const QString& schluessel, const QString& wert) const {
        TIniDatei(ini()).WriteString("Optionen", schluessel, wert);
    }
};

TEST_F(Einstellungen, RoundTripKeepsSkinPageAndRecentOrder) {
    const QString a = Datei("a.txt"), b = Datei("b.TXT"), c = Datei("c.txt");
    THauptfensterEinstellungen e;
    e.StandardSkin = "Office2007Blue";
    e.DU_ActivePageIndex = 12;
    EXPECT_TRUE(e.UpdateOrdner.isEmpty());
    e.UpdateOrdner = "https://updates.example/durmex/";
    for (const QString& d : {a, b, c})
        ASSERT_TRUE(LetzteDateiMerken(e, d));
    EXPECT_EQ(e.LetzteDateien, (QStringList{c, b, a}));
    schreiben(e);
    TIniDatei datei(ini());
    EXPECT_EQ(datei.ReadString("Optionen", "StandardSkin", ""), "Office2007Blue");
    EXPECT_EQ(datei.ReadInteger("Optionen", "DU_ActivePageIndex", -1), 12);
    EXPECT_EQ(datei.ReadInteger("Optionen", "Ribbon_DateiAnzahl", -1), 3);
    EXPECT_EQ(datei.ReadString("Optionen", "Ribbon_Datei1", ""), c);

    // Restart: same order; a file deleted meanwhile disappears; a re-added file moves up.
    QFile::remove(b);
    THauptfensterEinstellungen neu = lesen();
    EXPECT_EQ(neu.StandardSkin, "Office2007Blue");
    EXPECT_EQ(neu.UpdateOrdner, "https://updates.example/durmex/");
    EXPECT_EQ(neu.DU_ActivePageIndex, 12);
    EXPECT_EQ(neu.LetzteDateien, (QStringList{c, a}));
    ASSERT_TRUE(LetzteDateiMerken(neu, a));
    EXPECT_EQ(neu.LetzteDateien, (QStringList{a, c}));
    schreiben(neu);
    EXPECT_EQ(TIniDatei(ini()).ReadInteger("Optionen", "Ribbon_DateiAnzahl", -1), 2);
    EXPECT_FALSE(TIniDatei(ini()).ValueExists("Optionen", "Ribbon_Datei3"));
    EXPECT_EQ(lesen().LetzteDateien, (QStringList{a, c}));
}

TEST_F(Einstellungen, OnlyExistingFilesOfAKnownKindAreTaken) {
    THauptfensterEinstellungen e;
    EXPECT_FALSE(LetzteDateiMerken(e, ""));
    EXPECT_FALSE(LetzteDateiMerken(e, ordner.filePath("fehlt.txt")));
    EXPECT_FALSE(LetzteDateiMerken(e, ordner.path())); // a folder
    EXPECT_FALSE(LetzteDateiMerken(e, Datei("bild.png")));
    DateiArtAusDatei.installieren([](const QString& d) { return d.endsWith(".png") ? 7 : 0; });
    EXPECT_FALSE(LetzteDateiMerken(e, Datei("probe.txt"))); // kind 0
    EXPECT_TRUE(LetzteDateiMerken(e, Datei("bild.png")));
    EXPECT_EQ(e.LetzteDateien.size(), 1);
}

TEST_F(Einstellungen, BadStoredValuesReadAsDefaults) {
    const QString a = Datei("a.txt"), b = Datei("b.txt");
    struct Fall {
        const char* seite;
        int erwartet;
    };
    for (const Fall& f : {Fall{"14", 0}, Fall{"-1", 0}, Fall{"zwei", 0}, Fall{"13", 13}}) {
        roh("DU_ActivePageIndex", f.seite);
        EXPECT_EQ(lesen().DU_ActivePageIndex, f.erwartet) << f.seite;
    }
    roh("StandardSkin", "Unbekannt");
    EXPECT_EQ(lesen().StandardSkin, "Office2007Green");

    // Entries: 1 empty, 2 a folder, 3 missing, 4 and 6 files; no key 5.
    roh("Ribbon_Datei1", "");
    roh("Ribbon_Datei2", ordner.path());
    roh("Ribbon_Datei3", ordner.filePath("fehlt.txt"));
    roh("Ribbon_Datei4", b);
    roh("Ribbon_Datei6", a);
    for (const char* anzahl : {"2000000000", "-3", "viele"}) {
        roh("Ribbon_DateiAnzahl", anzahl);
        EXPECT_EQ(lesen().LetzteDateien, (QStringList{b, a})) << anzahl;
    }
    roh("Ribbon_DateiAnzahl", "4");
    EXPECT_EQ(lesen().LetzteDateien, (QStringList{b}));
}

TEST_F(HauptfensterTest, StartPageHelpContextAndDocumentName) {
    const std::vector<std::pair<int, int>> start{{0, 0},  {1, 1},  {6, 6},  {7, 0},   {8, 0},
                                                 {9, 0},  {10, 0}, {11, 11}, {12, 12}, {13, 13},
                                                 {14, 0}, {-1, 0}};
    for (const auto& [gespeichert, seite] : start)
        EXPECT_EQ(StartSeite(gespeichert), seite) << gespeichert;

    const std::vector<std::pair<int, int>> hilfe{{0, 5},  {1, 14},  {2, 20},  {3, 29},
                                                 {4, 28}, {5, 31},  {6, 8370}, {7, 33},
                                                 {8, 35}, {9, 41},  {10, 42}, {11, 43},
                                                 {12, 5}, {13, 5},  {-1, 5}};
    for (const auto& [seite, kontext] : hilfe)
        EXPECT_EQ(Hilfekontext(seite), kontext) << seite;

    MethodenString.installieren([](bool lang) { return lang ? QString("Zuverlässigkeitsanalyse lang") : QString("kurz"); });
    for (int seite : {0, 1, 2, 6})
        EXPECT_EQ(Dokumentname(seite), "Zuverlässigkeitsanalyse lang") << seite;
    EXPECT_EQ(Dokumentname(3), "Grafik");
    EXPECT_EQ(Dokumentname(8), "Dichtefunktion/Kennwerte");
    EXPECT_EQ(Dokumentname(12), "Protokoll");
}

} // namespace
