#pragma once
// The drawing-limits dialog "Vorgaben für Grafikausgabe": the lower and upper drawing limit of a
// reliability chart and, in its full form, the curve to draw.

#include "dialoglauf.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Index of the curve chosen last in either list (starts at 0).
extern int GrafikVorgabeLetzteWahl;

// The form. OK is refused while the limits are no numbers or not lower below upper; a refused
// pair never reaches the presets.
class TGrafikVorgabeDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TGrafikVorgabeDialog(QWidget* parent = nullptr);
    // Fills the curve list `art` (0 parametric, 1 empirical) and selects `index`.
    void ListeSetzen(int art, int index);
    // Index of the selected curve, -1 when none.
    int GewaehlterIndex() const;
    // Checks the limits; valid ones go into the presets and the remembered limits, then the
    // dialog closes with 1.
    void accept() override;

    QGroupBox* RadioGroup1;  // "Gewünschten Funktionsverlauf auswählen"
    QButtonGroup* Auswahl;   // the curve items, ids 0..n-1
    QGroupBox* GroupBox1;    // "Ausgabegrenzen vorgeben"
    QLabel* Label3;          // unit line
    QLineEdit *Edit1, *Edit2; // lower, upper limit
    QPushButton *cxButton2, *cxButton1; // round the lower, the upper limit
    QPushButton *OKBtn, *CancelBtn, *Button1; // OK, cancel, "Stichprobengrenzen"

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* e) override;
};

// Shows the dialog: `art` 0 the parametric, 1 the empirical list; `nurGrenzen` the limits only.
// Returns 27 on cancel, else 'V' for the limits-only form and the chosen curve's code (27 for
// any other `art`).
char16_t GrafikVorgabeDialogZeigen(int art, bool nurGrenzen);
