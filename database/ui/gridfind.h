#pragma once
// The grid find dialog "Suchkriterien festlegen": up to three search texts per column of a
// string grid, joined by AND or OR, compared exactly, as part of the cell or by sound; the hit
// is selected in the grid. It stays on top without blocking, so the search can be repeated.

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;
class TRadioGruppe;
class TStringAlignGrid;

class TGridFindForm : public QDialog {
    Q_OBJECT
public:
    explicit TGridFindForm(QWidget* parent = nullptr);
    ~TGridFindForm() override;

    TStringAlignGrid* QueryGrid;
    QLabel* Label1;
    QPushButton* CancelBtn;
    QPushButton* BitBtn3; // "Weitersuchen"
    QPushButton* BitBtn2; // "Neue Suche "
    QPushButton* BitBtn1; // "Tabelle löschen"
    QCheckBox* CheckBox1; // "Unscharfe Suche"
    QCheckBox* CheckBox2; // "Teilsuche"
    QCheckBox* CheckBox3; // "Schreibweise"
    TRadioGruppe* RadioGroup1;

    // The searched grid.
    QPointer<TStringAlignGrid> QueryTable;
    // The name of the searched grid when the dialog was shown.
    QString Merkname;
    // Collects the criteria and searches: from the first data row (`neu`) or from the row after
    // the grid's current one.
    void OKBtnClick(bool neu);
    // Empties the search cells.
    void BitBtn1Click();
    // One row per column of the searched grid, its header text in column 0, the search cells
    // empty.
    void QueryGridFuellen();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// The one find dialog (none while it is closed).
extern QPointer<TGridFindForm> GridFindForm;
// Frees a find dialog still open and makes a new one for the grid.
void GridSucheVorbereiten(TStringAlignGrid* grid);
// `GridSucheVorbereiten`, then shows the dialog without blocking.
void GridSucheZeigen(TStringAlignGrid* grid);
