#pragma once
// The Home page's tile portal: two groups of tiles that send the main window's numbered
// messages or open the maker's web pages. The user drags tiles to new places (the layout file
// keeps the order), selects them with the right mouse button and makes them larger or smaller
// on the action bar; a double click on the free area shows the settings panel (tile size,
// centring, group arrangement, "Zurücksetzen" of the layout file). The rules are in
// `kachelportal.h`.

#include "kachelportal.h"
#include "rahmenschnittstellen.h"

#include <QToolButton>
#include <QWidget>
#include <map>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class THomeMetroFrame;

// One tile: a coloured square (two cells wide when large) with its caption at the bottom.
class TKachelKnopf : public QToolButton {
    Q_OBJECT
public:
    TKachelKnopf(const TKachel& kachel, THomeMetroFrame* frame, QWidget* eltern);
    const QString name;
    bool ausgewaehlt = false;
    // The caption's lines (the stored line breaks).
    QStringList Zeilen() const;
    // The caption's font for the tile's present size: as large as fits, at least 8 pixels.
    QFont Schrift() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    THomeMetroFrame* frame_;
    QColor farbe_;
    QPoint druckPunkt_;
};

// The tile control: places the tiles and takes them when they are dropped.
class TKachelFeld : public QWidget {
    Q_OBJECT
public:
    TKachelFeld(THomeMetroFrame* frame, QWidget* eltern);
    // The mime type a dragged tile carries its name in.
    static QString MimeTyp();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    THomeMetroFrame* frame_;
};

class THomeMetroFrame : public QWidget, public THomeRahmenDienst {
    Q_OBJECT
public:
    explicit THomeMetroFrame(QWidget* eltern);

    // THomeRahmenDienst: the main window shows the tile page whenever it shows Home.
    void ErsteKachelseite() override { KachelSeiteAktivieren(); }
    // Makes the tile page visible and active.
    void KachelSeiteAktivieren();
    // Without `setzen`: each tile's "Metro_" key sets its size.
    void KachelFormat(bool setzen);
    // Stores the layout in the layout file while `Statussichern` holds; a failure sets the
    // diagnostic text to "Fehler".
    void MetroStatusSave();
    // Applies what this build offers and the centring switches.
    void Schalterausblenden();
    // The tile size for the frame's size (or the fixed one), the size label, the arrangement.
    void FrameResize();
    // Places the tiles for the present size.
    void Anordnen();

    // A tile was clicked: its message to the main window, or its web page.
    void KachelKlick(const QString& name);
    // Selects or deselects a tile; the action bar follows.
    void KachelAuswaehlen(const QString& name, bool an);
    QStringList Auswahl() const;
    // Shows the action bar and its buttons by the selection.
    void AktionsleisteZeigen();
    void AktionsleisteAktualisieren();
    // A tile dropped at `punkt` of the tile control: it takes the place of the tile there (or
    // the end of the group whose area it is); the layout is saved. False when nothing moved.
    bool KachelAblegen(const QString& name, const QPoint& punkt);
    // Shows or hides the settings panel.
    void EinstellungenUmschalten();

    TKachelKnopf* Kachel(const QString& name) const;

    bool Statussichern = false;
    int HilfeKontext = 5;
    int Groesse = 0; // the tile size in force
    std::vector<TKachelLage> Lage;

    QLabel* Titel;                 // "KXV-Home-Portal"
    QWidget* Einstellungspanel;    // hidden until a double click
    QSpinBox* Schalterbreite;
    QLabel* Bildschirmaufloesung;
    QCheckBox* FesteKachelgroesse;
    QCheckBox* HorizontalZentrieren;
    QCheckBox* VertikalZentrieren;
    QPushButton* Zuruecksetzen;
    QRadioButton* VertikalAnordnen;
    QRadioButton* HorizontalAnordnen;
    QScrollArea* Kachelseite;      // the tile page
    TKachelFeld* dxTileControl1;
    QWidget* Aktionsleiste;
    QToolButton* ExitKnopf;
    QToolButton* GroesserKnopf;
    QToolButton* KleinerKnopf;
    QToolButton* AuswahlKnopf;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void EinstellungenBauen();
    void AktionsleisteBauen();
    void GroesseSetzen(bool gross);

    std::map<QString, TKachelKnopf*> kacheln_;
};

// Creates the frame into `eltern` unless `frame` already holds one; returns it. The frame
// registry docks it.
THomeMetroFrame* HomeMetroFrameAnlegen(THomeMetroFrame*& frame, QWidget* eltern);
