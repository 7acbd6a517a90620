#pragma once
// The tab "Stichprobenumfang": the table of upper confidence bounds over sample sizes and event
// counts, its chart, print and spreadsheet export; and the proportion estimate dialog
// "Schätzung von Anteilswerten" (rules in stichumfang.h).

#include "dialoglauf.h"
#include "stichumfang.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TGrafikFrame;
class TOKGTabellenModell;
class TRadioGruppe;

class TStichUmfangFrame : public QWidget {
    Q_OBJECT
public:
    explicit TStichUmfangFrame(QWidget* eltern);

    bool Ergda = false; // results present
    TOKGTabelle Tabelle;
    TGrafikFrame* MyFormDia = nullptr;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *cxTabSheet1, *TabSheet2; // "Analyse", "Grafik", "Erläuterungen"
    QLabel* Panel1;          // the confidence caption
    QPushButton* StartBtn;   // "Analysestart"
    QPushButton* BitBtn1;    // "Schätzung von Einzelwerten"
    QTableView* StringGrid1;
    QPlainTextEdit *Memo1, *Memo2;
    QMenu* PopupMenu1;
    QAction *NeueAnalyse1, *Grafik1, *Tabelledrucken1, *ExportzuExcel1;

    void FormCreate();
    void FormShow();
    // Tells the main window the values 0, 0.
    void FormActivate();
    // Asks the table settings and fills the table (progress, Esc stops); true with results.
    bool StartBtnClick();
    // The chart of the required sample sizes; without results the message.
    void Grafik1Click();
    void Tabelledrucken1Click();
    void ExportzuExcel1Click();

private:
    // False (with "Keine Berechnungsergebnisse vorhanden !") before the first analysis.
    bool ErgebnisseDa();
    TOKGTabellenModell* modell_;
};

// Creates the frame once, named "Stichumfangframe" + the sheet's name, filling the sheet.
TStichUmfangFrame* StichUmfangFrameErzeugen(TStichUmfangFrame*& frame, QWidget* seite);

// The dialog "Schätzung von Anteilswerten".
class TOKGTestForm : public TBasisDialog {
    Q_OBJECT
public:
    explicit TOKGTestForm(QWidget* eltern = nullptr);

    QLineEdit *PAEdit, *BEAEdit, *KNEdit, *OKGEdit;
    TRadioGruppe* OutputWahlRadioGroup;
    QLabel* KorrektLabel;
    QPushButton *StartBtn, *BitBtn2;

    // The target field emptied and read-only, the others editable; then the calculation.
    void OutputWahlRadioGroupClick();
    // Reads the three inputs and computes the target; shows collected messages.
    void InputTestundBerechnung();

protected:
    void showEvent(QShowEvent* e) override;
};

// The dialog of the run (created on first use) shown modally.
void OKGTestZeigen();
// The dialog while it exists (tests).
extern QPointer<TOKGTestForm> OKGTestForm;
