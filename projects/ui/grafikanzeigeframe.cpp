/*
 * Displays one picture in a resizable box and offers it for copying, saving and printing.
 * BildLaden decodes a file into Image1->Bild, the single picture that painting, export and
 * printing read; while it is null they do nothing. The two check boxes only switch the flags of
 * Image1 and request a repaint. The drawing place is computed anew from flags, picture size and
 * box size at each paint, so the stored picture itself is never scaled.
 */
#include "grafikanzeigeframe.h"

#include "dateivorschau.h"
#include "druckwerkzeuge.h"
#include "formanpassung.h"
#include "grafikbilder.h"
#include "grafikexport.h"
#include "meldung.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

int GrafikAnzeigeZaehler = 0;

QToolButton* AnzeigeKnopf(QToolBar* leiste, const char* name, const QString& hinweis, QStyle::StandardPixmap symbol) {
    auto* k = new QToolButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setIcon(leiste->style()->standardIcon(symbol));
    leiste->addWidget(k);
    return k;
}

} // namespace

// An 800 by 600 picture in a 400 by 400 box scales to 400 by 300 and is placed at (0, 50). With
// strecken false and proportional true it takes the same path because zuGross holds, while a 100
// by 50 picture then stays at its own size at (0, 0). An empty picture or box gives an empty
// rectangle.
QRect BildZielRechteck(const QSize& bild, const QSize& box, bool strecken, bool proportional) {
    if (bild.isEmpty() || box.isEmpty()) return {};
    const bool zuGross = bild.width() > box.width() || bild.height() > box.height();
    if (!strecken && !(proportional && zuGross)) return QRect(QPoint(0, 0), bild);
    if (!proportional) return QRect(QPoint(0, 0), box);
    const QSize ziel = bild.scaled(box, Qt::KeepAspectRatio);
    return QRect(QPoint((box.width() - ziel.width()) / 2, (box.height() - ziel.height()) / 2), ziel);
}

TBildFlaeche::TBildFlaeche(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Image1"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBildFlaeche::paintEvent(QPaintEvent*) {
    if (Bild.isNull()) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(Zielrechteck(), Bild);
}

TGrafikAnzeigeFrame::TGrafikAnzeigeFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton1 = AnzeigeKnopf(leiste, "ToolButton1", QStringLiteral("Grafik in \r\nZwischenablage \r\nkopieren"),
                        QStyle::SP_FileDialogContentsView);
    ToolButton2 = AnzeigeKnopf(leiste, "ToolButton2", QStringLiteral("Grafik als\r\nDatei speichern"),
                        QStyle::SP_DialogSaveButton);
    ToolButton3 = AnzeigeKnopf(leiste, "ToolButton3", QStringLiteral("Grafik drucken"), QStyle::SP_FileDialogDetailedView);
    CheckBox1 = new QCheckBox(QStringLiteral("Grafik strecken"), leiste);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("Seitenverhältnis beibehalten"), leiste);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    leiste->addSeparator();
    leiste->addWidget(CheckBox1);
    leiste->addWidget(CheckBox2);
    aussen->addWidget(leiste);
    Image1 = new TBildFlaeche(this);
    aussen->addWidget(Image1, 1);
    // The boxes take their state from the defaults of Image1, so Image1 has to exist by now. The
    // toggled handlers are connected afterwards and do not run for this first setting.
    CheckBox1->setChecked(Image1->Stretch);
    CheckBox2->setChecked(Image1->Proportional);

    connect(ToolButton1, &QToolButton::clicked, this, [this] { GrafikExport(1); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { GrafikExport(2); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { GrafikDrucken(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        Image1->Stretch = an;
        Image1->update();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) {
        Image1->Proportional = an;
        Image1->update();
    });
}

bool TGrafikAnzeigeFrame::BildLaden(const QString& datei) {
    // The size is asked before the picture is decoded: a file may claim any size.
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(true);
    QImage bild;
    // A refused size leaves bild null and so ends in the same message as a file that cannot be
    // decoded.
    if (BildGroesseErlaubt(leser.size())) bild = leser.read();
    if (bild.isNull()) {
        Meldung(datei + QStringLiteral("\r\n") + QStringLiteral("kann nicht geladen werden!"), 1);
        return false;
    }
    Image1->Bild = bild;
    Image1->update();
    // The name changes only together with the picture, because GrafikDrucken passes both on as a
    // pair.
    datei_ = datei;
    return true;
}

void TGrafikAnzeigeFrame::GrafikExport(int nummer) {
    if (Image1->Bild.isNull()) return;
    if (nummer == 1) BitmapInZwischenablage(Image1->Bild);
    if (nummer == 2) AlsGrafikSpeichern(Image1->Bild, QString());
}

void TGrafikAnzeigeFrame::GrafikDrucken() {
    if (!Image1->Bild.isNull()) BildDruckvorschau(QFileInfo(datei_).fileName(), Image1->Bild);
}

TGrafikAnzeigeFrame* GrafikAnzeigeFrameAnlegen(TGrafikAnzeigeFrame*& frame, QWidget* eltern) {
    // The name argument is formed on each call, before FrameErzeugen runs; the empty function
    // means that the viewer needs no further setup.
    return FrameErzeugen(frame, eltern, FrameNameLaufend(QStringLiteral("GrafikAnzeigeframe"), GrafikAnzeigeZaehler),
                         [](TGrafikAnzeigeFrame&) {});
}
