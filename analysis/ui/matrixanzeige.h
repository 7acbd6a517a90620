#pragma once
// The read-only table frame of the characteristic-value descriptions (display kind 3): number,
// label, unit and description of every result item, with print preview and spreadsheet export.

#include <QWidget>

class QAction;
class QMenu;
class QPushButton;
class TStringAlignGrid;

class TMatrixAnzeigeFrame : public QWidget {
    Q_OBJECT
public:
    TMatrixAnzeigeFrame(int art, QWidget* eltern);

    const int ArtAnz;
    TStringAlignGrid* StringGrid1;
    QWidget* Panel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QMenu* PopupMenu1;
    QAction* ExportzuExcel1;
    QAction* Tabelledrucken1;
    QAction* Grafik1;
    QAction* Anzeigeanpassen1;

    // Builds the table of the display kind.
    void AnzeigeArt(int art);
    void Anzeigeanpassen();
    void Tabelledrucken();
    void ExportzuExcel();
};

// Creates the frame once on `eltern`, named "MatrixGitterframe" + the parent's name.
void MatrixAnzeigeFrameAnlegen(int art, TMatrixAnzeigeFrame*& frame, QWidget* eltern);
