#pragma once
// The choice of the distribution model of an analysis (best, best parametric, best
// non-parametric or one chosen distribution) with the test and comparison options, as a frame
// of the project panel and as a dialog.

#include "basistypen.h"
#include "dialoglauf.h"
#include "modellregeln.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TStepByStep;

class TModellAuswahlFrm : public QWidget {
    Q_OBJECT
public:
    explicit TModellAuswahlFrm(QWidget* parent = nullptr);

    QWidget* ToolBar1;
    QToolButton* ToolButton1; // options dialog
    QToolButton* ToolButton2; // standard presets
    QToolButton* ToolButton5; // Weibull (hidden)
    QToolButton* ToolButton4; // distributions of the best search
    QToolButton* ToolButton3; // characteristic values
    QToolButton* ToolButton6; // save the selection file
    QToolButton* ToolButton7; // load the selection file
    QLabel* Panel2;           // note on too few events
    QGroupBox* RadioGroup1;   // "Modell (zulässige Verteilungen)"
    QRadioButton* Wahl[4];
    QGroupBox* cxGroupBox1;   // "Verteilung"
    QComboBox* ComboBox1;
    QGroupBox* GroupboxT;     // "Testoptionen"
    QWidget* MinZeile;
    QLineEdit* MinEdit;
    QCheckBox* cxCheckBoxGrenzen;
    QLineEdit* Irtum;
    QCheckBox* cxCheckBoxHT;
    QWidget* MaxZeile;
    QLineEdit* MaxEdit;
    QGroupBox* GroupboxV;     // "Vergleichsoptionen"
    QSpinBox* StichSpin;
    QCheckBox* ModellCheckBox;
    QCheckBox* GrenzCheckBox;

    bool Angelegt = false;          // creation has finished
    bool ManuelleAnpassung = false; // the model is being set by code

    // The chosen model choice 0..3, -1 when none.
    int ModellWahl() const;
    // Takes the settings into the model-selection record and the options; false when invalid
    // (with `anzeige` the reason is shown).
    bool Modelloptionsabfrage(bool anzeige);
    // After a change of choice or distribution.
    bool OptionenAktualisieren();
    // Shows the record and options.
    void OptionenInit();
    // A chosen distribution outside 1..40 becomes Weibull; the combo box shows it.
    void ModellTextAnpassung();
    // Refills the distribution list and selects the record's distribution.
    void VerteilungslisteAnpassen(bool mitTV, bool mitBeste, bool mitNipa, bool erneuerung);
    // Restricts the choice for samples with 0 or 1 events; true when the choice is open.
    bool StichUmfangAbfragen();
    // Choice 3 without distribution: Weibull; other choices: none.
    void ModellAnpassen();
    // Sets distribution and choice by code.
    void ManuelleModellVorgabe(Integer verteilung, int wahl);
    // Shows the comparison and the test group.
    void ModellAnsichtanpassen(bool vergleich, bool test);
    // Shows the lines of the comparison range.
    void TestGrenzenAnzeigen(bool zeigen);
    // Hides "HG-Test" and ticks it.
    void AbfrageHTAusblenden();
    // Caption of the choice followed by `VerteilungsText`.
    QString VerteilungsAuswahlText() const;
    // ": " + the chosen distribution's short name for choice 3, else empty.
    QString VerteilungsText() const;

private:
    void FormCreate();
    void EigeneWahlZurueck(const TModellWahl& wahl);
    TModellWahlMerker sperre_;
};

// Creates the frame once on `eltern` ("ModellAuswahlFrm_" + the parent's name).
TModellAuswahlFrm* ModellauswahlAnlegen(bool mitToolbar, TModellAuswahlFrm*& frame,
                                        QWidget* eltern);

// The model dialog "Bitte das gewünschte Analysemodell auswählen !"; an accepting close needs
// valid settings and, with the test options, LD maximum above LD minimum.
class TModellAuswahlDlg : public TBasisDialog {
    Q_OBJECT
public:
    explicit TModellAuswahlDlg(QWidget* parent = nullptr);
    void done(int r) override;

    QWidget* ModellPanel;
    QWidget* StepPanel;
    TModellAuswahlFrm* Frame = nullptr;
    TStepByStep* MyStepFrame = nullptr;
};

// Shows the model dialog with the comparison and test groups as asked (`ohneHT`: "HG-Test"
// hidden and ticked, the range lines shown); true when it was accepted.
bool ModellAuswahlDialogZeigen(bool vergleich, bool test, bool ohneHT);

// Saves (`laden` false) or loads the characteristic-value selection through the dialogs
// "KG-Auswahl speichern" / "KG-Auswahl laden"; a refused file is reported and changes nothing.
void KGAuswahlDateiDialog(bool laden);
