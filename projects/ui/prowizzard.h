#pragma once
// The project wizard "Projekt-Startdialog": creates a project or opens an existing one (page
// "Projekt"), and sets how the project's new samples are described, censored, classed and
// handed over (pages "Stichproben" and "Vorgaben Nevada-Format"). It fills `Projektdaten` and
// `Stichprobendaten`, writes and reads the project file and checks that a new sample sheet
// does not clash with a sheet of the data sheet.

#include "projektdatei.h"
#include "standarddialog.h"

#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QGroupBox;
class TDatenblattRahmenDienst;
class TDateTimeDlg;
class THistoryComboBox;
class TRadioGruppe;

class TTLX_Prowizz_Dlg : public TTLX_Std_Dlg {
    Q_OBJECT
public:
    explicit TTLX_Prowizz_Dlg(QWidget* parent = nullptr);
    ~TTLX_Prowizz_Dlg() override;

    QWidget *TabSheet2, *TabSheet3;
    // Page "Projekt".
    TRadioGruppe* RadioGroup1;
    THistoryComboBox *HistoryComboBox3, *HistoryComboBox4, *HistoryComboBox5, *HistoryComboBox6;
    TDateTimeDlg *DateTimeDlg1, *DateTimeDlg2;
    QGroupBox* ProjektauswahlGroupBox;
    QPushButton* BitBtn6;
    THistoryComboBox* HistoryComboBox8;
    QListWidget* ListBox1;
    QWidget *Panel5, *Panel8;
    THistoryComboBox* HistoryComboBoxProOrdner;
    QPushButton* BitBtn4;
    // Page "Stichproben".
    THistoryComboBox *HistoryComboBox7, *HistoryComboBox9, *HistoryComboBox11, *HistoryComboBox12;
    QLabel* cxLabel1;
    TRadioGruppe *RadioGroup5, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup7;
    QGroupBox *KlassenGroupBox, *ObjektGroupBox;
    QLineEdit* Edit1;
    THistoryComboBox *HistoryComboBox1, *HistoryComboBox2, *HistoryComboBox10;
    QSpinBox *SpinEdit1, *SpinEdit3;
    QLineEdit* Anfangsdatum;
    // Page "Vorgaben Nevada-Format".
    QSpinBox *SpinEdit2, *SpinEdit4, *SpinEdit5, *SpinEdit6, *SpinEdit7, *SpinEdit8;
    QLineEdit *DateEdit1, *DateEdit2;
    TRadioGruppe* RadioGroup6;
    QPushButton* ProjektBitBtn; // "Erstellen"

    bool LoeschenOK = false;   // the user chose a new project folder
    int KonfigurationsArt = 1; // 1 project, 2 samples
    // The data sheet whose sheets a new sample sheet must not clash with (none: no check).
    TDatenblattRahmenDienst* Datenblatt = nullptr;

    // Sets the pages up for the configuration kind.
    void WizzardAnsichtAnpassen();
    // Mode "new" or "open" of the project page.
    void RadioGroup1Click();
    // The sample page's groups for the class and transfer kinds.
    void RadioGroup2Click();
    // Start numbers for the basis "Zahlen", start dates for the others.
    void RadioGroup6Click();
    // The project record into the page (`lesen`) or the page into the record (checked).
    bool ProjektKonfiguration(bool lesen, bool fragen);
    // The sample configuration into the pages (`lesen`) or the pages into the record (checked).
    bool StichprobenKonfiguration(bool lesen);
    // Fills the recent-projects list.
    void Letzte_Projekte_Lesen();
    // Opens the project file at `pfad` and shows it.
    void ProjektOeffnen(const QString& pfad);
    // Opens the project selected in the recent list; true when it could be read.
    bool VorhandenesProjektLaden();
    // In mode "open", selects and opens the first recent project.
    void ErstesProjektAuswaehlen();
    // In mode "open" on page "Projekt": a project file must be chosen and exist.
    bool ProjektAuswahlOK();
    // The sample description as the sheet name, shown as "Excel-Blatt: " + name.
    void BlattnameAnzeigen();
    // The example project, shown in the page.
    void BeispielprojektSetzen(bool erzwingen);
    // True when no sheet of the data sheet holds the new sample sheet's name.
    bool ExcelStichprobenKontrolle();

    void done(int ergebnis) override;

protected:
    void Zusatzanzeige() override;

private:
    void ProjektSeiteAnlegen();
    void StichprobenSeiteAnlegen();
    void NevadaSeiteAnlegen();
    void OrdnerWaehlen();
    void ProjektWaehlen();
    void SeiteGewechselt();
    bool SchliessenErlaubt();
    TStichprobenEingabe StichprobenEingabe() const;
    bool mitStichprobenblatt_ = false;
    int vorigeSeite_ = 0;
};

// Shows the wizard: kind 1 (project) and 2 (samples) modally, true when closed with OK; kind
// 3 opens the project file `pfad` without showing it, true when the file exists.
bool ProjektwizardZeigen(int art, const QString& pfad);
// Before a new sample sheet: without `ohneDialog` the wizard's sample page first (false when
// cancelled); then the sheet named after the sample description, unless the data sheet holds
// it already ("Tabellenblatt" + CR LF + name + CR LF + "existiert bereits, bitte andere
// Stichprobenbeschreibung wählen !"). True when the sheet was added.
bool StichprobenblattPruefen(TDatenblattRahmenDienst& datenblatt, bool ohneDialog);
// The one wizard while it lives (tests drive it through the dialog runner).
extern TTLX_Prowizz_Dlg* TLX_Prowizz_Dlg;
