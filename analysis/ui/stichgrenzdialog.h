#pragma once
// The dialog "Stichprobenbearbeitung": limits per value kind, the sample header and, when the
// sample suggests it, the censoring pre-adjustment.

#include "dialoglauf.h"
#include "stichprobenbegrenzung.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class TStepByStep;

class TStichGrenzDlg : public TBasisDialog {
    Q_OBJECT
public:
    // Builds the form from the start values; panels the censoring kind does not use are hidden.
    explicit TStichGrenzDlg(const TStichGrenzEingabe& eingabe, QWidget* parent = nullptr);
    // The values as entered.
    TStichGrenzEingabe Eingabe() const;
    // An accepted result closes only when the limits pass the check; otherwise the collected
    // text is shown and the dialog stays open.
    void done(int ergebnis) override;

    std::array<QWidget*, 3> Panels{};          // PanelA, PanelR, PanelL
    std::array<QCheckBox*, 6> CheckBoxen{};    // CheckBox1..6
    std::array<QLineEdit*, 6> Edits{};         // Edit1..6
    QPlainTextEdit* Memo1;
    QLineEdit* Edit7;                          // Kommentar
    QLineEdit* Edit8;                          // Beschreibung
    QLineEdit* Edit9;                          // Lebensdauereinheit
    QWidget* PanelAnpassung;
    QLabel* Label4;
    std::array<QRadioButton*, 3> Anpassung{};  // modes 0, 1, 2
    QSpinBox* cxSpinEdit1;
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TStichGrenzEingabe eingabe_;
};

// Runs the dialog through `DialogLauf`; true when confirmed.
bool StichGrenzDialogAusfuehren(TStichGrenzEingabe& eingabe);
