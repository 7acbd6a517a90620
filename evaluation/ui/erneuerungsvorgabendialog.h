#pragma once
// The renewal set-up dialog "Vorgaben für Verteilungsfunktionen": the sources of F, F1 and G,
// the residual-life start T, the repair duration, the reference time of the recurrence and the
// residual-life characteristic. It mirrors a `TENInitZustand`; every click and key goes through
// the rules of `erneuerungsvorgaben.h`.

#include "dialoglauf.h"
#include "erneuerungsvorgaben.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TENInitDialog : public TBasisDialog {
    Q_OBJECT
public:
    // The dialog over the prepared state `zustand`, which it changes while it runs.
    explicit TENInitDialog(TENInitZustand& zustand, QWidget* parent = nullptr);

    QPushButton* BitBtn1; // "Start"
    QPushButton* BitBtn2; // "Abbruch"
    QCheckBox* CheckBox1; // "Vorgaben beibehalten"
    QPushButton* Button1; // "Begriffe"
    std::array<QGroupBox*, 8> RadioGroup{};          // 1..7
    std::array<QButtonGroup*, 8> Knopfgruppe{};      // the buttons of radio groups 1..7
    QWidget *PanelF, *PanelF1, *PanelG, *Panel2, *Panel3, *Panel5, *Panel6, *RNDPanel,
        *SicherheitsPanel;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label9;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *SicherheitEdit;
    QPushButton *BitBtn3, *BitBtn5, *BitBtn4; // "F(t)", "F1(t)", "G(t)"
    QPlainTextEdit *MemoF, *MemoF1, *MemoG;

    // Shows the state: visibility, enabled controls, items, texts and caption.
    void Anzeigen();
    // The radio button of item `item` in group `gruppe`.
    QRadioButton* Knopf(int gruppe, int item) const;

    // "Start" closes only when the fields pass their check.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TENInitZustand& z_;
    bool anzeigen_ = false;
    void GruppeGeklickt(int gruppe, int item);
};

// Runs the set-up for the current question through the dialog runner; true when accepted and
// valid (the routine installed on the port `ErneuerungsVorgabenDialog`).
bool ErneuerungsVorgabenDialogZeigen(bool f1NichtMerken);
