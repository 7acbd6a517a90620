#pragma once
// The chart presets dialog for table data, "Vorgaben für grafische Ergebnisausgabe": the
// check-list frame with one or two lists and the value grid, the extra panel with cumulation
// and sorting, and the step frame's buttons. It shows a `TGrafikVorgabe` (charts/
// grafikvorgaben.h), whose entry routines fill and check it; not the drawing-limits dialog of
// grafikvorgabedlg.h.

#include "dialoglauf.h"
#include "grafikvorgaben.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class TKreuzFrame;
class TStepByStep;

class TGrafikVorgabeDlg : public TBasisDialog {
    Q_OBJECT
public:
    explicit TGrafikVorgabeDlg(QWidget* parent = nullptr);

    QWidget* Panel2;              // client panel
    QWidget* StepPanel;           // the step frame's buttons close the dialog
    TStepByStep* MyStepFrame = nullptr;
    QWidget* Panel1;              // hosts the check-list frame
    TKreuzFrame* MyKreuzFrame = nullptr;
    QWidget* PanelZusatz;         // extra options
    QCheckBox* cxCheckBoxKumulativ;
    QGroupBox* RadioGroupSort;
    QButtonGroup* Sortierung;     // ids 0..3

    // Shows the extra panel when either flag is set: the check box for `kumulativ`, the sort
    // radio group for `pareto`; hides it otherwise.
    void KumulativeAnzeige(bool kumulativ, bool pareto);
    // Fills lists, ticks, value grid and extra options from the description.
    void Fuellen(const TGrafikVorgabe& vorgabe);
    // Reads values, ticks and extra options back; false (message shown) when a value is no
    // number.
    bool Lesen(TGrafikVorgabe& vorgabe);

protected:
    void showEvent(QShowEvent* e) override;
};

// The dialog for `GrafikVorgabenZeigen`: created for one call, shown until a cancel or a
// confirmed answer that the check accepts.
bool GrafikVorgabenDialog(TGrafikVorgabe& vorgabe, const TVorgabePruefung& pruefung);
