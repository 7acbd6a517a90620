#pragma once
// The dialog "Vorgaben für Lebensdauernetz": the paper's drawing limits, from the sample or
// from quantiles of the fitted model.

#include "basistypen.h"
#include "dialoglauf.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

class TWeibVorgabenDialog : public TBasisDialog {
    Q_OBJECT
public:
    // Limits from the INI file or the sample; `art` is the paper kind.
    explicit TWeibVorgabenDialog(Integer art, QWidget* parent = nullptr);
    // Puts the two limits into the edits.
    void GrenzenAnzeigen();
    // OK closes only with limits the paper kind accepts.
    void done(int ergebnis) override;

    QLineEdit* cxCalcEditOben;
    QLineEdit* cxCalcEditUnten;
    QSpinBox* SpinEditUQ;
    QSpinBox* cxSpinEditOQ;
    QPushButton* cxButton1;
    QPushButton* cxButton2;
    QPushButton* cxButton3;
    QPushButton* cxButton4;

private:
    Integer art_;
};

// Shows the dialog; on OK writes the limits to the INI file and returns true.
bool WeibVorgabenAbfragen(Integer art);
