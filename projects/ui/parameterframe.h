#pragma once
// The entry of a distribution type and its parameters for the analyses with given
// parameters. It writes straight into the presets, the parameter record and the sample
// description.

#include "analyseobjekte.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

class TParameterFrame : public QWidget {
    Q_OBJECT
public:
    explicit TParameterFrame(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QCheckBox* cxCheckBoxBayesWeibull; // "WeiBayes-Schätzung"
    QListWidget* ListBox1;             // "<number>=<short name>"
    QWidget* PanelParameterN;
    QWidget* PanelPar1;
    QWidget* PanelPar2;
    QWidget* PanelPar3;
    QLineEdit* Par1Edit;
    QLineEdit* Par2Edit;
    QLineEdit* Par3Edit;
    QLabel* Label5; // "Par. 3" or "UGr."
    QLineEdit* Edit1; // lifetime unit of charts
    QWidget* PanelOgr;
    QLineEdit* Edit2; // "OGr."

    int ItemindexMerk = -1;  // list position chosen last
    Integer Wahl_Ivert = -1; // distribution of the chosen entry
    QString Wahl_Verteilung; // text of the chosen entry
    TIntAnzFeld MyWahl_FuMark{}; // distributions allowed

    // Rebuilds the list from the marks (test distributions 27..30 with `mitTests`).
    void InitFrame(const TIntAnzFeld& marken, bool mitTests);
    // Takes the chosen entry into the presets and shows the rows its type uses.
    void ParameterAbfrage();
    // Shows the current presets and parameters.
    void ParameterZuweisung();
    // Takes every entry into the analysis objects and checks them; never shows a message.
    bool ParameterOK();
    // Shows the WeiBayes box; with `zulassen` only the shape is entered (Weibull, t0 0). The
    // analysis presets' WeiBayes switch follows the box while it is shown.
    void WeibullBayesInit(bool anzeigen, bool zulassen);

private:
    bool mitTests_ = true;
};

// Creates the frame once on `eltern` ("Parameterframe_" + the parent's name) with the marks.
TParameterFrame* ParameterframeAnlegen(const TIntAnzFeld& marken, QWidget* eltern,
                                       TParameterFrame*& frame);
