#pragma once
// The dialog "Vorgaben für Versuchsplanung": N, T and r of a test plan, the test description,
// and for the plans without replacement the sample they are taken from.

#include "dialoglauf.h"
#include "versuchsplan.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAnalyseVorgabe;

class TVersuchsDialog : public TBasisDialog {
    Q_OBJECT
public:
    // Builds the form for plan `plan` with the presets and the remembered description.
    TVersuchsDialog(TAnalyseVorgabe& vorgabe, Integer plan, QWidget* parent = nullptr);
    // The edited texts.
    TVersuchsplanTexte Texte() const;
    // OK closes only when the values pass the check; otherwise the collected text is shown.
    void done(int ergebnis) override;
    // "Stichprobe": reads a sample and, when it fits the plan, takes N, r and T from it.
    void BitBtn1Click();

    QLabel* Panel2;
    QLineEdit* Edit1; // T
    QLineEdit* Edit2; // N
    QLineEdit* Edit3; // r
    QLineEdit* Edit4; // lifetime characteristic
    QLineEdit* Edit5; // designation
    QLineEdit* Edit6; // comment
    QCheckBox* CheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* BitBtn1;
    int HilfeIndex = 9300;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void setzeTexte(const TVersuchsplanTexte& texte);
    TAnalyseVorgabe& vorgabe_;
    Integer plan_;
};

// Runs the dialog through `DialogLauf`; on OK the values are taken into the presets.
bool VersuchsplanDialogAusfuehren(TAnalyseVorgabe& vorgabe, Integer plan);
