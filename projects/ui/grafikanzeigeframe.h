#pragma once
// The picture viewer of the file preview: a picture (BMP, GIF, JPG) stretched into its box or at
// its own size, keeping its aspect ratio or not, with a tool bar to copy it to the clipboard,
// save it as BMP or GIF and print it.

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QToolButton;

// Where a picture of size `bild` is drawn in a box of size `box`: stretched fills the box
// (with `proportional` the largest rectangle of the picture's aspect, centred); not stretched
// the picture's own size at the top left, but with `proportional` a picture larger than the
// box is shrunk into it like a stretched one.
QRect BildZielRechteck(const QSize& bild, const QSize& box, bool strecken, bool proportional);

// The picture's box.
class TBildFlaeche : public QWidget {
public:
    explicit TBildFlaeche(QWidget* eltern = nullptr);
    QImage Bild;
    bool Stretch = true;
    bool Proportional = true;
    // Where the picture is drawn now.
    QRect Zielrechteck() const { return BildZielRechteck(Bild.size(), size(), Stretch, Proportional); }

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TGrafikAnzeigeFrame : public QWidget {
    Q_OBJECT
public:
    explicit TGrafikAnzeigeFrame(QWidget* eltern = nullptr);

    // Loads a picture file (its kind read from its content); a file that is no picture or whose
    // size passes what an image may take gives the message "<file> CR LF kann nicht geladen
    // werden!" and the picture shown stays. True when loaded.
    bool BildLaden(const QString& datei);
    // 1 copies the picture to the clipboard, 2 saves it through the dialog "Als Grafik speichern"
    // (BMP or GIF); other numbers do nothing.
    void GrafikExport(int nummer);
    // The printing system's preview of the picture.
    void GrafikDrucken();

    TBildFlaeche* Image1;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QCheckBox* CheckBox1; // "Grafik strecken"
    QCheckBox* CheckBox2; // "Seitenverhältnis beibehalten"

private:
    QString datei_;
};

// Creates the viewer on `eltern`, named "GrafikAnzeigeframe" + a running number, filling it.
TGrafikAnzeigeFrame* GrafikAnzeigeFrameAnlegen(TGrafikAnzeigeFrame*& frame, QWidget* eltern);
