#pragma once
// The dialog "Datenquelle auswählen": built-in test series, sample text files of the recent
// list with a preview, or a simulation; optionally the offer to keep the sample read.

#include "dialoglauf.h"
#include "stichprobenwahl.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TStepByStep;

class TStichAuswahlDialog : public TBasisDialog {
    Q_OBJECT
public:
    // Builds the form on the choice `auswahl` (source, series, file, censoring kind, offer).
    explicit TStichAuswahlDialog(const TStichAuswahl& auswahl, QWidget* parent = nullptr);
    // The choice as it stands.
    const TStichAuswahl& Auswahl() const { return auswahl_; }
    // An accepted result (other than the offer button) closes only on a valid choice: a
    // series in the list, an existing file; otherwise the reason is shown.
    void done(int ergebnis) override;

    QWidget* Panel5;                 // the read sample's caption
    QWidget* Panel6;                 // the offer button
    QPushButton* BitBtnAktiveStichprobe;
    QLabel* Panel7;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QListWidget* Einzelbox;
    QPlainTextEdit* Memo1;
    QWidget* Panel4;
    QPushButton* BitBtn1;            // "Stichprobe wählen"
    QPushButton* BitBtn2;            // "Liste löschen"
    QCheckBox* CheckBox1;            // "Komplette Anzeige"
    QGroupBox* RadioGroup1;          // "Datenquelle"
    QButtonGroup* Quellen;
    QGroupBox* RadioGroup2;          // "Zensierungsart"
    QButtonGroup* Zensierungsarten;
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;

    // Shows what the source needs and fills the list.
    void RadioGroup1Click();
    // The selected entry becomes the chosen series or file; a file is previewed.
    void EinzelboxClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void TestReihenEinlesen();
    void TextdateienEinlesen();
    void BitBtn1Click();
    void BitBtn2Click();
    TStichAuswahl auswahl_;
};

// Runs the dialog through `DialogLauf` on `auswahl`; the modal result, the choice taken over
// when it is an accepted one.
int StichAuswahlDialogAusfuehren(TStichAuswahl& auswahl);
