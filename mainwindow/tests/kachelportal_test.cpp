// The tile portal's rules: tile table, tile size, action bar, moving tiles, the layout file,
// the portal settings and the arrangement.
#include "hauptfenster_fixture.h"
#include "inidatei.h"
#include "kachelportal.h"
#include "nachrichten.h"
#include "sicheredatei.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class Kachelportal : public HauptfensterTest {
protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        MetroEinstellungen = {};
    }
    void TearDown() override {
        MetroEinstellungen = {};
        HauptfensterTest::TearDown();
    }
    static std::vector<QString> Namen(const std::vector<TKachelLage>& lage, int gruppe) {
        std::vector<QString> namen;
        for (const TKachelLage& l : lage)
            if (l.gruppe == gruppe) namen.push_back(l.name);
        return namen;
    }
};

TEST_F(Kachelportal, TileSizeFollowsTheFrameUnlessFixed) {
    struct Fall {
        int breite, hoehe, panel, groesse;
    };
    const Fall faelle[] = {
        {1600, 900, 0, 135},  {1600, 1000, 0, 170}, {1200, 700, 0, 110}, {1000, 500, 0, 80},
        {1500, 1200, 0, 200}, {1499, 1200, 0, 160}, {1290, 1000, 0, 160}, {1289, 1000, 0, 130},
        {1100, 1000, 0, 130}, {1099, 1000, 0, 90},  {1400, 800, 0, 125}, {1400, 751, 0, 125},
        {1400, 750, 0, 110},  {1400, 521, 0, 110},  {1400, 520, 0, 80},
        // the visible settings panel's height comes off before the ratio and the height limits
        {1600, 1000, 100, 135}, {1400, 900, 100, 125}, {1400, 1000, 300, 110},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(KachelGroesse(f.breite, f.hoehe, false, 160, f.panel), f.groesse)
            << f.breite << " x " << f.hoehe << " panel " << f.panel;
    for (const auto& [b, h] : {std::pair{1600, 900}, {800, 400}, {2500, 1400}})
        EXPECT_EQ(KachelGroesse(b, h, true, 150, 0), 150);
    EXPECT_EQ(KachelGroesse(1000, 800, true, 0, 0), KachelBreiteMin);
    EXPECT_EQ(KachelGroesse(1000, 800, true, -7, 0), KachelBreiteMin);
    EXPECT_EQ(KachelGroesse(1000, 800, true, 100000, 0), KachelBreiteMax);
}

TEST_F(Kachelportal, EachOfferedTileSendsItsNumber) {
    namespace N = Nachricht;
    const std::pair<const char*, Word> faelle[] = {
        {"Analyse-\r\nVorgaben", 1126},      {"Datenblatt\r\nerzeugen", 1127},
        {"Protokoll \r\nsenden", 1129},      {"KXV im Web", 1130},
        {"\r\nUpdates", 1128},               {"Projekt öffnen \r\noder erstellen", 1125},
        {"Kennwerte-\r\nUmrechnung", 1132},  {"Formeln \r\nDichte", 1133},
        {"Grafik \r\nVerteilungen", 1131},   {"Kenngrößen", 1134},
        {"Standard-\r\nVorgaben", 1135},     {"Hilfe-\r\nSystem", 1195},
    };
    for (const auto& [caption, nummer] : faelle) {
        const auto it = std::find_if(Kacheln().begin(), Kacheln().end(),
                                     [&](const TKachel& k) { return k.caption == QString::fromUtf8(caption); });
        ASSERT_NE(it, Kacheln().end()) << caption;
        EXPECT_EQ(it->nummer, nummer) << caption;
        EXPECT_TRUE(it->angeboten) << caption;
    }
    // The picture tile works as "KXV im Web"; the web tiles open their address settings.
    EXPECT_EQ(KachelNachName("tlPhotos")->nummer, N::KachelInternet);
    EXPECT_EQ(KachelNachName("FacebookPanel")->adresse, "FacebookAdresse");
    EXPECT_EQ(KachelNachName("NeuigkeitenPanel")->adresse, "NeuigkeitenAdresse");
    EXPECT_EQ(KachelNachName("NeuigkeitenPanel")->caption, "Neuigkeiten von der KXV");
    QStringList verborgen;
    for (const TKachel& k : Kacheln())
        if (!k.angeboten) verborgen << k.caption;
    EXPECT_EQ(verborgen, QStringList({"KWB\r\nanzeigen\r\n", "Fehlerbaum", "Life Cycle Cost/\r\nMaintenance Task Analysis ",
                                      "OLAP", "Kalender", "Testversion"}));
}

TEST_F(Kachelportal, ActionBarFollowsTheSelection) {
    struct Fall {
        std::vector<bool> auswahl;
        bool groesser, kleiner, zuruecksetzen;
    };
    const Fall faelle[] = {
        {{}, false, false, false},
        {{false}, true, false, true},
        {{true}, false, true, true},
        {{false, false}, true, false, true},
        {{true, false}, false, false, true},
    };
    for (const Fall& f : faelle) {
        const TAktionsleiste a = KachelAktionsleiste(f.auswahl);
        EXPECT_EQ(a.groesser, f.groesser) << f.auswahl.size();
        EXPECT_EQ(a.kleiner, f.kleiner) << f.auswahl.size();
        EXPECT_EQ(a.zuruecksetzen, f.zuruecksetzen) << f.auswahl.size();
    }
}

TEST_F(Kachelportal, AMovedTileTakesThePlaceAndTheOthersCloseUp) {
    std::vector<TKachelLage> lage = KachelDesignLage();
    KachelLageOrdnen(lage);
    // Forward within group 0: the first tile to the place of the fourth.
    ASSERT_TRUE(KachelVerschieben(lage, "EinstellungenPanel", 0, 3));
    std::vector<QString> g0 = Namen(lage, 0);
    EXPECT_EQ(std::vector<QString>(g0.begin(), g0.begin() + 5),
              (std::vector<QString>{"DatenblattPanel", "tlPhotos", "SupportPanel", "EinstellungenPanel", "InternetPanel"}));
    // Into the other group, at its start; then beyond its end.
    ASSERT_TRUE(KachelVerschieben(lage, "AnalysePanel", 1, 0));
    EXPECT_EQ(Namen(lage, 1).front(), "AnalysePanel");
    EXPECT_EQ(Namen(lage, 0).size(), 13u);
    ASSERT_TRUE(KachelVerschieben(lage, "DatenblattPanel", 1, 99));
    EXPECT_EQ(Namen(lage, 1).back(), "DatenblattPanel");
    for (int g : {0, 1}) {
        int erwartet = 0;
        for (const TKachelLage& l : lage)
            if (l.gruppe == g) {
                EXPECT_EQ(l.platz, erwartet++);
            }
    }
    EXPECT_FALSE(KachelVerschieben(lage, "Unbekannt", 0, 0));
    EXPECT_FALSE(KachelVerschieben(lage, "InternetPanel", 2, 0));
}

TEST_F(Kachelportal, LayoutFileRoundTripAndDamagedFilesGiveTheDesign) {
    const QString datei = ordner.filePath("KXVHomePortal3_durmex.INI");
    std::vector<TKachelLage> lage = KachelDesignLage();
    KachelLageOrdnen(lage);
    ASSERT_TRUE(KachelVerschieben(lage, "UpdatePanel", 1, 1));
    lage.front().gross = true;
    ASSERT_TRUE(KachelLayoutSchreiben(datei, lage));
    EXPECT_EQ(KachelLayoutLesen(datei), lage);

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray gut = f.readAll();
    f.close();
    const auto ersetzt = [&](const char* von, const char* nach) { return QByteArray(gut).replace(von, nach); };
    const std::pair<const char*, QByteArray> kaputt[] = {
        {"garbage", QByteArray("\x01\xff\xfe garbage \n[[[\n=")},
        {"unknown tile", ersetzt("EinstellungenPanel=", "FremdePanel=")},
        {"two tiles on one place", ersetzt("DatenblattPanel=0,1,", "DatenblattPanel=0,0,")},
        {"huge numbers", ersetzt("DatenblattPanel=0,1,", "DatenblattPanel=0,99999999999999999999,")},
        {"group 5", ersetzt("DatenblattPanel=0,1,", "DatenblattPanel=5,1,")},
        {"a tile missing", ersetzt("SupportPanel=0,3,0\n", "")},
        {"a tile twice", gut + "SupportPanel=1,50,0\n"},
        {"other version", ersetzt("Version=1", "Version=2")},
        {"no version", ersetzt("Version=1\n", "")},
        {"empty", QByteArray()},
    };
    for (const auto& [was, inhalt] : kaputt) {
        EXPECT_NE(inhalt, gut) << was;
        ASSERT_TRUE(DateiSicherSchreiben(datei, inhalt)) << was;
        EXPECT_TRUE(KachelLayoutLesen(datei).empty()) << was;
    }
    // A file of 100 MB is not read at all.
    QFile gross(datei);
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.write(gut) > 0 && gross.resize(100LL << 20));
    gross.close();
    EXPECT_TRUE(KachelLayoutLesen(datei).empty());
    EXPECT_TRUE(KachelLayoutLesen(ordner.filePath("fehlt.INI")).empty());
}

TEST_F(Kachelportal, SettingsAreClampedAndWrittenBack) {
    const QString pfad = ordner.filePath("durmex.INI");
    {
        TIniDatei ini(pfad);
        TMetroEinstellungen e;
        MetroEinstellungenLesenSchreiben(ini, 'R', e);
        EXPECT_EQ(e.Gruppenanordnung, 0);
        EXPECT_FALSE(e.KachelBreiteFest);
        EXPECT_EQ(e.KachelBreite, 160);
        EXPECT_FALSE(e.HorizontalZentrieren || e.VertikalZentrieren);
    }
    for (const auto& [gespeichert, gelesen] : {std::pair{0, KachelBreiteMin}, {-3, KachelBreiteMin},
                                               {100000, KachelBreiteMax}, {150, 150}}) {
        TIniDatei ini(pfad);
        ini.WriteInteger("Optionen", "MetroKachelBreite", gespeichert);
        ini.WriteInteger("Optionen", "MetroGruppenanordnung", 7);
        TMetroEinstellungen e;
        MetroEinstellungenLesenSchreiben(ini, 'R', e);
        EXPECT_EQ(e.KachelBreite, gelesen) << gespeichert;
        EXPECT_EQ(e.Gruppenanordnung, 0);
    }
    TMetroEinstellungen e{1, true, 150, true, true};
    {
        TIniDatei ini(pfad);
        MetroEinstellungenLesenSchreiben(ini, 'W', e);
    }
    TIniDatei ini(pfad);
    EXPECT_EQ(ini.ReadInteger("Optionen", "MetroGruppenanordnung", -1), 1);
    EXPECT_TRUE(ini.ReadBool("Optionen", "MetroKachelBreiteFest", false));
    EXPECT_EQ(ini.ReadInteger("Optionen", "MetroKachelBreite", -1), 150);
    EXPECT_TRUE(ini.ReadBool("Optionen", "MetroKachelHorizontalZentrieren", false));
    EXPECT_TRUE(ini.ReadBool("Optionen", "MetroKachelVertikalZentrieren", false));
    // "Metro_<tile>" keys give sizes of their tiles only.
    ini.WriteBool("Optionen", "Metro_AnalysePanel", false);
    ini.WriteBool("Optionen", "Metro_SupportPanel", true);
    ini.WriteBool("Optionen", "Metro_Unbekannt", true);
    EXPECT_EQ(KachelFormatLesen(ini), (std::map<QString, bool>{{"AnalysePanel", false}, {"SupportPanel", true}}));
}

TEST_F(Kachelportal, ArrangementKeepsTilesApartAndCentres) {
    const std::vector<TKachelLage> lage = KachelDesignLage();
    const int s = 90;
    for (int anordnung : {0, 1}) {
        const TKachelAnordnung a = KachelnAnordnen(lage, s, 800, 550, anordnung, false, false);
        EXPECT_EQ(a.rechtecke.size(), 15u);
        EXPECT_EQ(a.rechtecke.count("dxTileControl1ItemOlap"), 0u);
        EXPECT_EQ(a.rechtecke.at("AnalysePanel").width(), 2 * s + KachelAbstand);
        EXPECT_EQ(a.rechtecke.at("SupportPanel").size(), QSize(s, s));
        for (const auto& [n1, r1] : a.rechtecke) {
            EXPECT_LE(r1.right() + 1 + KachelRand, std::max(800, a.groesse.width())) << n1.toStdString();
            for (const auto& [n2, r2] : a.rechtecke)
                if (n1 != n2) {
                    EXPECT_FALSE(r1.intersects(r2)) << n1.toStdString() << " " << n2.toStdString();
                }
        }
        const QRect g0 = a.rechtecke.at("EinstellungenPanel"), g1 = a.rechtecke.at("DichtePanel");
        if (anordnung == 0) {
            EXPECT_GT(g1.top(), a.rechtecke.at("FehleranteilePanel").bottom());
        } else {
            EXPECT_GT(g1.left(), a.rechtecke.at("AnalysePanel").right());
        }
        EXPECT_EQ(g0.topLeft(), QPoint(KachelRand, KachelRand));
    }
    // Centring moves everything by half the free room.
    const TKachelAnordnung links = KachelnAnordnen(lage, 60, 1000, 900, 0, false, false);
    const TKachelAnordnung mitte = KachelnAnordnen(lage, 60, 1000, 900, 0, true, true);
    const QPoint versatz((1000 - links.groesse.width()) / 2, (900 - links.groesse.height()) / 2);
    EXPECT_GT(versatz.x(), 0);
    EXPECT_GT(versatz.y(), 0);
    EXPECT_EQ(mitte.rechtecke.at("DichtePanel").topLeft(), links.rechtecke.at("DichtePanel").topLeft() + versatz);
}

} // namespace
