// The skin colours on real widgets: the helper colours a window's controls when the skin
// changes and when a window becomes active, gated by the option and the skin painter.
#include "ui_fixture.h"

#include "datagridkxv.h"
#include "skinhelfer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class SkinFenster : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SkinHelferInitialisieren();
        auto* l = new QVBoxLayout(&form);
        panel = new QFrame(&form);
        eigen = new QFrame(&form);
        QPalette rot = eigen->palette();
        rot.setColor(QPalette::Window, Qt::red);
        eigen->setPalette(rot);
        knopf = new QPushButton(QStringLiteral("OK"), eigen);
        bildKnopf = new QPushButton(QIcon(QPixmap(8, 8)), QStringLiteral("Bild"), &form);
        imBild = new QPushButton(QStringLiteral("innen"), bildKnopf);
        grid = new QTableView(&form);
        grid->setModel(new QStandardItemModel(2, 2, grid));
        kxv = new TDataGridKXV(&form);
        combo = new QComboBox(&form);
        balken = new QProgressBar(&form);
        leiste = new QToolBar(&form);
        leistenKnopf = new QToolButton(leiste);
        flach = new QToolButton(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{panel, eigen, bildKnopf, grid, kxv, combo,
                                                          balken, leiste, flach})
            l->addWidget(w);
    }
    void TearDown() override {
        SkinHelferFinalisieren();
        UiTest::TearDown();
    }
    static QColor Farbe(TColor t) {
        std::uint8_t r, g, b;
        FarbeZerlegen(t, r, g, b);
        return QColor(r, g, b);
    }

    QWidget form;
    QFrame *panel, *eigen;
    QPushButton *knopf, *bildKnopf, *imBild;
    QTableView* grid;
    TDataGridKXV* kxv;
    QComboBox* combo;
    QProgressBar* balken;
    QToolBar* leiste;
    QToolButton *leistenKnopf, *flach;
};

TEST_F(SkinFenster, RegelnNachKlasse) {
    EXPECT_EQ(SkinRegelFuer(panel), TSkinRegel::Panel);
    EXPECT_EQ(SkinRegelFuer(bildKnopf), TSkinRegel::BildKnopf);
    EXPECT_EQ(SkinRegelFuer(knopf), TSkinRegel::Inhalt);
    EXPECT_EQ(SkinRegelFuer(grid), TSkinRegel::Gitter);
    EXPECT_EQ(SkinRegelFuer(kxv), TSkinRegel::DatenGitterKXV);
    EXPECT_EQ(SkinRegelFuer(combo), TSkinRegel::Editor);
    EXPECT_EQ(SkinRegelFuer(balken), TSkinRegel::Fortschritt);
    EXPECT_EQ(SkinRegelFuer(leiste), TSkinRegel::Inhalt);
    EXPECT_EQ(SkinRegelFuer(leistenKnopf), TSkinRegel::Inhalt);
    EXPECT_EQ(SkinRegelFuer(flach), TSkinRegel::Transparent);
    EXPECT_EQ(SkinRegelFuer(new QLabel(&form)), TSkinRegel::Transparent);
    // A frame made by a frame creator is no panel; its controls are still visited.
    QWidget frame(&form);
    frame.setProperty("DurmexFrame", true);
    EXPECT_EQ(SkinRegelFuer(&frame), TSkinRegel::Keine);
}

TEST_F(SkinFenster, SkinWechselFaerbtDieSteuerelemente) {
    SkinWechseln(QStringLiteral("Office2007Blue"));
    const TSkinFarbSatz blau = SkinFarbSatz("Office2007Blue");
    EXPECT_EQ(panel->palette().color(QPalette::Window), Farbe(blau.Inhalt));
    EXPECT_TRUE(panel->autoFillBackground());
    // A panel with its own colour keeps it; the button it holds is still coloured.
    EXPECT_EQ(eigen->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(knopf->palette().color(QPalette::Button), Farbe(blau.Inhalt));
    // A button with a glyph stays as it is; the button inside it is coloured.
    EXPECT_NE(bildKnopf->palette().color(QPalette::Button), Farbe(blau.Inhalt));
    EXPECT_EQ(imBild->palette().color(QPalette::Button), Farbe(blau.Inhalt));
    EXPECT_EQ(grid->palette().color(QPalette::Base), Farbe(blau.Inhalt));
    EXPECT_EQ(grid->horizontalHeader()->palette().color(QPalette::Button),
              Farbe(blau.FesteTrennlinie));
    EXPECT_EQ(kxv->horizontalHeader()->palette().color(QPalette::Button), Farbe(blau.Inhalt));
    EXPECT_EQ(combo->palette().color(QPalette::Base), Farbe(blau.EditorHintergrund));
    EXPECT_EQ(balken->palette().color(QPalette::Highlight), Farbe(blau.InhaltGerade));
    EXPECT_EQ(leiste->palette().color(QPalette::Window), Farbe(blau.Inhalt));
    EXPECT_EQ(leistenKnopf->palette().color(QPalette::Window), Farbe(blau.Inhalt));
    EXPECT_FALSE(flach->autoFillBackground());

    // The next skin colours again what the skin coloured, and still not the own colour.
    SkinWechseln(QStringLiteral("Office2007Black"));
    const TSkinFarbSatz schwarz = SkinFarbSatz("Office2007Black");
    EXPECT_EQ(panel->palette().color(QPalette::Window), Farbe(schwarz.Inhalt));
    EXPECT_EQ(eigen->palette().color(QPalette::Window), QColor(Qt::red));
}

TEST_F(SkinFenster, OhneOptionOderSkinMalerBleibtAlles) {
    const QPalette vorher = panel->palette();
    const QPalette knopfVorher = knopf->palette();
    AnpassungsOptionen.SkinAnwenden = false;
    SkinWechseln(QStringLiteral("Office2007Blue"));
    SkinFormAnwenden(&form);
    EXPECT_EQ(panel->palette(), vorher);
    EXPECT_EQ(knopf->palette(), knopfVorher);
    EXPECT_FALSE(panel->autoFillBackground());
    // A skin without a colour set has no skin painter: activating a window applies nothing.
    AnpassungsOptionen.SkinAnwenden = true;
    SkinWechseln(QStringLiteral("Unbekannt"));
    form.show();
    QApplication::setActiveWindow(&form);
    SkinHelfer->ActiveFormChanged();
    EXPECT_EQ(panel->palette(), vorher);
    // With a skin painter, the activated window takes the colours.
    SkinName = QStringLiteral("Office2007Silver");
    SkinHelfer->ActiveFormChanged();
    EXPECT_EQ(panel->palette().color(QPalette::Window),
              Farbe(SkinFarbSatz("Office2007Silver").Inhalt));
}

} // namespace
