#pragma once
// The graphic export size dialog (two spin edits, a list of common resolutions, the current
// monitor's resolution) and two small window routines.

#include "dialoglauf.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

class TFensterGroesseDlg : public TBasisDialog {
    Q_OBJECT
public:
    TFensterGroesseDlg();

    QWidget* FensterForm = nullptr; // a form to resize; always none here
    QGroupBox* GroupBox1;
    QSpinBox* BreiteSpin;
    QSpinBox* HoeheSpin;
    QListWidget* ListBox1;
    QLabel* cxLabel1;
    QPushButton* cxButtonBS;
    QPushButton* cxButton2;
    QPushButton* Button3;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* cxButton1;

    // "Bildschirmauflösung": the size of the monitor that shows the main window.
    void BildschirmAufloesungUebernehmen();
    // "Auswahl aktivieren": the chosen list entry, or a message when none is chosen.
    void AuswahlAktivieren();

protected:
    void showEvent(QShowEvent* e) override;
};

// Asks for a width and height in pixels; true (and the new values) on OK.
bool FensterGroesseDialog(int& breite, int& hoehe);
// Asks for the graphic export size options, then makes them the export size in force.
bool GrafikExportGroesseVorgeben();
// The main window's minimal size: 1024 x 746.
void MinimalesFenster(QWidget* hauptfenster);
// Brings a visible control to the front when the flag is set.
void SteuerelementNachVorn(QWidget* w, bool nachVorn);
