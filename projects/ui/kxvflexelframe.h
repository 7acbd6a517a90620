#pragma once
// The read-only workbook viewer: an .xls/.xlsx/.xlsm workbook (read through the workbook layer,
// excellesen.h) shown sheet by sheet in a string grid with one tab per sheet, values formatted
// as the workbook's number formats show them or raw, the selected cell's text and formula, an
// explanation of a cell's value and a column analysis listing every column's header text.

#include "excelmappe.h"
#include "kxvframe.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTabBar;
class QToolButton;
class TStringAlignGrid;
class TStringGridSchalterFrame;

class TKXVFlexelFrame : public QWidget, public TKXVFrame {
    Q_OBJECT
public:
    explicit TKXVFlexelFrame(QWidget* eltern = nullptr);
    ~TKXVFlexelFrame() override;

    // ---- the form ----
    QTabBar* Tabs;
    QStatusBar* StatusBar;
    TStringAlignGrid* SheetData;
    QLabel* Panel1;        // cell position
    QLineEdit* SheetName;  // the shown sheet's name
    QToolButton* cxButton1; // runs "Excel-Datei öffnen"
    QToolButton* cxButtonFormat; // "Format values"
    QCheckBox* CheckBox1;  // "Analyse": shows the analysis panel
    QLineEdit* EditFormel; // the selected cell's formula
    QLineEdit* FmtBox;     // the selected cell's formatted text
    QWidget* PanelAnalyse;
    QSplitter* SplitterAnalyse;
    QToolButton* cxButton2; // "Analyse": runs the column analysis
    QSpinBox* cxSpinEditersteKZ;  // "1. Kopfzeile für Analyse"
    QSpinBox* cxSpinEditAnzahlKZ; // "Anzahl Kopfzeilen"
    QAction* ActionOpen;
    QAction* ActionValueInCurrentCell;
    QAction* ActionFormatValues;
    QMenu* PopupMenu;

    // ---- the state ----
    std::unique_ptr<TExcelMappe> Xls; // the open workbook, none when no file is loaded
    QString ExcelFileName;
    bool XLSEditorAktiv = false;
    TStringGridSchalterFrame* MyStringGridSchalterFrameAnalyse = nullptr;

    // Loads a workbook and shows its active sheet formatted; on failure the messages are shown
    // and the previous workbook and display stay. True when loaded.
    bool ExcelDateiLaden(const QString& dateiName);
    // The open dialog "Excel-Datei öffnen", then `ExcelDateiLaden`; false when cancelled, and
    // a cancel changes nothing.
    bool SheetLaden();
    // The open action: `SheetLaden`.
    void OpenSpreadSheet() { SheetLaden(); }
    // True when a workbook is open; otherwise false and, with `zeigen`, the message.
    bool ExcelDateiAktiv(bool zeigen);
    // Row and column count of the shown sheet; -1 without a workbook.
    int ExcelRowcount() const;
    int ExcelColcount() const;
    // The counts of the shown sheet, whatever `blatt` says.
    void SheetSizeAbfrage(int blatt, int& zeilen, int& spalten) const;
    // Index and name of the selected tab.
    int PageIndexAbfragen() const;
    QString CaptionAktuellesSheet() const;
    // The formatted text of the sheet cell at (zeile + 1, spalte + 1); empty without a workbook
    // or for negative positions.
    QString ReadCellText(int spalte, int zeile) const;
    // Selects the tab of that sheet name (compared upper-cased) and shows it; otherwise the
    // first tab is shown and the answer is false; false without a workbook.
    bool TabSeitenAuswahl(const QString& blattName);
    // The analysis title: the analysis text (only the file name when `kurz`) + "- Reiter " +
    // the sheet name.
    QString ReportTitelAbfrage(bool kurz) const;
    // Shows or hides the analysis panel and its splitter.
    void AnalysepanelInit(bool zeigen);
    // Explains the value of sheet cell (zeile, spalte) (1-based) in a message.
    void AnalizeFile(int zeile, int spalte);
    // The formula text of a sheet cell, empty when it holds none.
    QString AnalizeFormula(int zeile, int spalte) const;
    // The explanation of one cell's value (see `ExcelWertBeschreibung`).
    QString FormatValue(int zeile, int spalte) const;
    // Runs the column analysis into the result-table frame.
    void SpaltenAnalyse();
    // Shows the selected sheet formatted (`formatiert`) or raw.
    void BlattAnzeigen(bool formatiert);
    // Empties the grid and frees the workbook.
    void ExceldateiFreigeben();
    // Accepted and without effect.
    void R1C1AnzeigeAktivieren(bool) {}
    void RecalcAktivieren(bool) {}
    void SchalterAnzeige(bool) {}
    void ScrollbarsAktivieren(bool) {}

    // The last cell value read (its text) and formula.
    QString CellWert;
    QString Fmla;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void formularAufbauen();
    QString StatusText() const;
    void aktionenAnlegen();
    void zelleAnzeigen(int spalte, int zeile);
    void reiterGeklickt();
    const TExcelBlatt* gezeigtesBlatt() const;
    int gezeigterIndex() const;
    void groesseAnpassen();
};

// Creates the workbook viewer on `eltern`, filling it; `editorAktiv` goes to `XLSEditorAktiv`.
TKXVFlexelFrame* FlexelFrameAnlegen(QWidget* eltern, bool editorAktiv);
