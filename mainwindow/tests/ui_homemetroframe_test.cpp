// The tile portal offscreen: tiles and their messages, the action bar, dragging and the layout
// file, the settings panel.
#include "homemetroframe.h"
#include "homeordner.h"
#include "inidatei.h"
#include "nachrichten.h"
#include "sicheredatei.h"
#include "protokoll.h"
#include "werkzeuge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <memory>

namespace {

// The frame runs without a main window: one handler claims that there is one, the other collects
// the message numbers that tiles and buttons send. Layout file, ini file and settings are global,
// so they are cleared before and after each test.
class HomePortal : public ::testing::Test {
protected:
    void SetUp() override {
        zuruecksetzen();
        HauptfensterVorhanden.installieren([] { return true; });
        HauptformNachrichtPort.installieren([this](Word n) { nummern.push_back(n); });
    }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        HauptformNachrichtPort.zuruecksetzen();
        HauptfensterVorhanden.zuruecksetzen();
        // Assigning an empty value puts every setting back to its default, so that one test's tile
        // width or arrangement does not reach the next.
        MetroEinstellungen = {};
        QFile::remove(KachelLayoutDatei());
        QFile::remove(ProgrammIniDatei());
        DiagnoseTextSetzen(QString());
    }
    // A frame shown at `groesse`.
    std::unique_ptr<THomeMetroFrame> Frame(QSize groesse = QSize(800, 600)) {
        auto f = std::make_unique<THomeMetroFrame>(nullptr);
        // Resized before showing, so the first visible arrangement is already worked out for this
        // size.
        f->resize(groesse);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        return f;
    }
    // Plays a finished drag: the tile's name travels as mime data, and the drop lands on the
    // centre of the tile auf.
    static void Fallen(THomeMetroFrame& f, const QString& name, const QString& auf) {
        QMimeData daten;
        daten.setData(TKachelFeld::MimeTyp(), name.toUtf8());
        // A tile's geometry is given in the coordinates of the tile control, and the event goes to
        // that control, so the point needs no conversion.
        const QPointF punkt = f.Kachel(auf)->geometry().center();
        QDropEvent e(punkt, Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        // Straight to the control, as the drag manager hands it over (the application's event
        // filter passes drops only during a real drag).
        static_cast<QObject*>(f.dxTileControl1)->event(&e);
    }
    static std::vector<QString> Reihenfolge(const THomeMetroFrame& f) {
        std::vector<QString> namen;
        for (const TKachelLage& l : f.Lage)
            namen.push_back(l.name);
        return namen;
    }
    std::vector<Word> nummern;
};

TEST_F(HomePortal, OfferedTilesSendTheirNumbersReadableAndApart) {
    auto f = Frame();
    for (const TKachel& k : Kacheln()) {
        // Tiles that are not offered exist as buttons too; they are only kept invisible.
        TKachelKnopf* knopf = f->Kachel(k.name);
        ASSERT_TRUE(knopf);
        EXPECT_EQ(knopf->isVisible(), k.angeboten) << k.name.toStdString();
        if (!k.angeboten) continue;
        // The caption fits its tile in a readable size.
        const QFontMetrics m(knopf->Schrift());
        // pixelSize() gives -1 for a font sized in points, so this check also demands a size set
        // in pixels.
        EXPECT_GE(knopf->Schrift().pixelSize(), 10) << k.name.toStdString();
        // Each line of the caption is measured by itself and must leave ten pixels free: on a tile
        // 150 wide a line may take up to 140.
        for (const QString& z : knopf->Zeilen())
            EXPECT_LE(m.horizontalAdvance(z), knopf->width() - 10) << z.toStdString();
        EXPECT_TRUE(f->dxTileControl1->rect().contains(knopf->geometry())) << k.name.toStdString();
        // A tile with the number 0 has no message to send, so there is no click to test.
        if (!k.nummer) continue;
        // Emptied before each click, so that the comparison finds exactly the one number of this
        // tile.
        nummern.clear();
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(nummern, std::vector<Word>{k.nummer}) << k.name.toStdString();
    }
    EXPECT_EQ(f->Titel->text(), "KXV-Home-Portal");
}

TEST_F(HomePortal, ActionBarShowsWhatTheSelectionAllows) {
    auto f = Frame();
    EXPECT_FALSE(f->Aktionsleiste->isVisible());
    // This tile starts in the small size, so at first only the button for enlarging is offered;
    // after its use the two size buttons change places.
    TKachelKnopf* klein = f->Kachel("SupportPanel");
    QTest::mouseClick(klein, Qt::RightButton);
    EXPECT_TRUE(f->Aktionsleiste->isVisible());
    EXPECT_EQ(f->Auswahl(), QStringList{"SupportPanel"});
    EXPECT_TRUE(f->GroesserKnopf->isVisible());
    EXPECT_FALSE(f->KleinerKnopf->isVisible());
    EXPECT_TRUE(f->AuswahlKnopf->isVisible());
    const int breite = klein->width();
    QTest::mouseClick(f->GroesserKnopf, Qt::LeftButton);
    EXPECT_GT(klein->width(), breite);
    EXPECT_FALSE(f->GroesserKnopf->isVisible());
    EXPECT_TRUE(f->KleinerKnopf->isVisible());
    // A large and a small tile together: neither size button.
    QTest::mouseClick(f->Kachel("DatenblattPanel"), Qt::RightButton);
    EXPECT_FALSE(f->GroesserKnopf->isVisible());
    EXPECT_FALSE(f->KleinerKnopf->isVisible());
    QTest::mouseClick(f->AuswahlKnopf, Qt::LeftButton);
    EXPECT_TRUE(f->Auswahl().isEmpty());
    // Two pixels from the corner there is no tile. A right click there opens the bar without a
    // selection, so the exit button is offered but none that needs a selected tile.
    QTest::mouseClick(f->dxTileControl1, Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(f->Aktionsleiste->isVisible());
    EXPECT_TRUE(f->ExitKnopf->isVisible());
    EXPECT_FALSE(f->GroesserKnopf->isVisible() || f->KleinerKnopf->isVisible() || f->AuswahlKnopf->isVisible());
    // Selecting and resizing go on inside the frame and send nothing to the main window.
    EXPECT_TRUE(nummern.empty());
}

TEST_F(HomePortal, ADropSavesTheOrderUntilTheFileIsReset) {
    {
        // The block ends this frame's life, so the next one can know the new order only from the
        // file.
        auto f = Frame();
        Fallen(*f, "EinstellungenPanel", "SupportPanel");
        ASSERT_TRUE(QFile::exists(KachelLayoutDatei()));
        EXPECT_LT(f->Kachel("DatenblattPanel")->x(), f->Kachel("EinstellungenPanel")->x());
    }
    // The next frame reads the new order.
    auto f = Frame();
    // The expected layout is the design with the same move applied by KachelVerschieben, so the
    // test needs no hand-written list of positions.
    std::vector<TKachelLage> neu = KachelDesignLage();
    ASSERT_TRUE(KachelVerschieben(neu, "EinstellungenPanel", 0, 3));
    EXPECT_EQ(f->Lage, neu);
    // "Zurücksetzen": the file goes, 1141 goes out, no later drop writes the file again, and the
    // next frame shows the design layout.
    QTest::mouseClick(f->Zuruecksetzen, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(KachelLayoutDatei()));
    EXPECT_EQ(nummern, std::vector<Word>{Nachricht::KachelLayoutZurueckgesetzt});
    Fallen(*f, "DichtePanel", "AnalysePanel");
    // After the reset a drop still moves the tile in the running frame, here into group 0; only
    // the writing of the file has stopped.
    EXPECT_EQ(std::find_if(f->Lage.begin(), f->Lage.end(), [](const TKachelLage& l) { return l.name == "DichtePanel"; })->gruppe, 0);
    EXPECT_FALSE(QFile::exists(KachelLayoutDatei()));
    EXPECT_EQ(Frame()->Lage, KachelDesignLage());
}

TEST_F(HomePortal, ADamagedLayoutFileGivesTheDesignAndAFailedSaveSaysFehler) {
    ASSERT_TRUE(DateiSicherSchreiben(KachelLayoutDatei(), QByteArray("[KachelLayout]\nVersion=1\nOLAP=0,0,0\n")));
    auto f = Frame();
    // The layout must equal the design as a whole; the single entry of the file may not be mixed
    // in.
    EXPECT_EQ(f->Lage, KachelDesignLage());
    // A folder in the file's place: the save fails.
    QFile::remove(KachelLayoutDatei());
    // mkpath creates a folder under the file's own name, and a file cannot be written where a
    // folder stands.
    ASSERT_TRUE(QDir().mkpath(KachelLayoutDatei()));
    Fallen(*f, "EinstellungenPanel", "SupportPanel");
    EXPECT_EQ(DiagnoseText, "Fehler");
    // The clean-up in TearDown uses QFile::remove, which does not delete folders, so the folder
    // has to go here or the next test would find it.
    QDir(KachelLayoutDatei()).removeRecursively();
}

TEST_F(HomePortal, SettingsPanelStoresItsValues) {
    {
        TIniDatei ini(ProgrammIniDatei());
        // With false stored for this tile it starts small, so its width equals the basic size
        // Groesse.
        ini.WriteBool("Optionen", "Metro_AnalysePanel", false);
    }
    auto f = Frame(QSize(1000, 700));
    EXPECT_EQ(f->Kachel("AnalysePanel")->width(), f->Groesse);
    EXPECT_FALSE(f->Einstellungspanel->isVisible());
    // A double click on the free corner shows the panel, and a second one hides it.
    QTest::mouseDClick(f->dxTileControl1, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(f->Einstellungspanel->isVisible());
    EXPECT_EQ(f->Bildschirmaufloesung->text(), "Fenstergröße:\r\n1000 x 700");
    // The panel's height goes into the calculation as the last argument, so the tiles are sized
    // for the space left while it is open.
    EXPECT_EQ(f->Groesse, KachelGroesse(1000, 700, false, 160, f->Einstellungspanel->sizeHint().height()));
    // The controls take effect at once, with no button to confirm: the global settings are
    // compared right after the clicks.
    f->HorizontalAnordnen->click();
    f->FesteKachelgroesse->click();
    f->HorizontalZentrieren->click();
    f->Schalterbreite->setValue(150);
    EXPECT_EQ(MetroEinstellungen.Gruppenanordnung, 1);
    EXPECT_TRUE(MetroEinstellungen.KachelBreiteFest);
    EXPECT_TRUE(MetroEinstellungen.HorizontalZentrieren);
    // The setting nobody clicked has to stay off, which shows that the two centring boxes are not
    // mixed up.
    EXPECT_FALSE(MetroEinstellungen.VertikalZentrieren);
    EXPECT_EQ(MetroEinstellungen.KachelBreite, 150);
    EXPECT_EQ(f->Kachel("SupportPanel")->width(), 150);
    // Side by side: the second group right of the first.
    EXPECT_GT(f->Kachel("DichtePanel")->x(), f->Kachel("EinstellungenPanel")->x());
    // A fixed size holds at every size; a second double click hides the panel.
    f->resize(1400, 900);
    EXPECT_EQ(f->Kachel("SupportPanel")->width(), 150);
    QTest::mouseDClick(f->dxTileControl1, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(f->Einstellungspanel->isVisible());
    EXPECT_EQ(f->Kachel("SupportPanel")->width(), 150);
}

} // namespace
