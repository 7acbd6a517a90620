#pragma once
// The probability-paper frame: the paper in a scroll area, a description panel with the memo
// of the estimates and the legend of the samples drawn, and the paper's commands.

#include "papiermodell.h"
#include "port.h"

#include <QImage>
#include <QWidget>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class QSplitter;
class QTableWidget;

// Lets the user choose a sample (context text, offer mode); false when none was chosen.
// Headless: true when a sample is loaded.
extern Port<bool(const QString& kontext, int modus)> StichprobeWaehlenDienst;
// Inserts a saved picture into a new workbook sheet at the row; false when not done.
// Headless: false.
extern Port<bool(const QString& datei, int zeile)> BildNachExcelDienst;

class TWeibullFrame : public QWidget {
    Q_OBJECT
public:
    explicit TWeibullFrame(QWidget* parent = nullptr);
    ~TWeibullFrame() override;

    // Makes sure a usable sample is loaded and evaluates it for the paper.
    bool WeibullAuswerten(bool erzwingen);
    // Resets the paper and draws it anew.
    void PapierZeichnen();
    // Appends the description of the current sample (memo line block and legend row).
    void WeibullmemoAnzeige();
    // A picture of that size with the paper drawn on a white ground.
    QImage WeibullBitmap(int breite, int hoehe);
    // Draws the paper on a printer (memo pages when the description is shown).
    void Drucken(QPrinter& drucker);
    // "LD-Netz " followed by the short name of the paper kind.
    QString LDNetzCaption() const;
    // Removes the items "Beschreibung anzeigen", "Stichprobe hinzufügen", "Ganzbildschirmanzeige".
    void OhneBeschreibung();
    // Adds the current sample's curves in the next colour.
    bool StichprobeHinzufuegen();
    // Recolours legend row `zeile` (>= 1) and its curves.
    void LinienfarbeSetzen(int zeile, TFarbe farbe);
    // Shows or hides the description panel.
    void BeschreibungAnzeigen(bool an);

    QString WeibullZusatztextIntern;
    TWeibullPapierRec MyWeibullPapierRec;
    bool NurGitter = false;
    int WahlCol = -1, WahlRow = -1;
    Integer VerteilungsTypGitter = PapierWeibull;

    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QWidget* Panel3;
    QPlainTextEdit* Memo1;
    QTableWidget* StringGrid1;
    QSplitter* RxSplitter1;
    QMenu* PopupMenu1;
    QAction* Drucken1;
    QAction* Gitterfarbe1;
    QAction* Zwischenablage1;
    QAction* AlsGrafik1;
    QAction* Excel1;
    QAction* Beschreibunganzeigen1;
    QAction* Ganzbildschirmanzeige1;
    QAction* Stichprobehinzufuegen1;

    // Paints the paper on the painter for a surface of h x w pixels.
    void PapierMalen(QPainter& p, int h, int w, bool drucker, bool hinzu = false);

private:
    void FarbeWaehlen(int zeile);
};

// Creates a paper frame on the parent; with `fragen` the kind and limits are asked for,
// otherwise a Weibull paper with limits from the sample. The frame stays without paper when
// no sample is chosen or a question is cancelled.
TWeibullFrame* WeibullFrameAnlegen(bool nurGitter, bool mitBeschreibung, bool mitVollbild,
                                   QWidget* parent, bool fragen);
