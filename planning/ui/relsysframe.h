#pragma once
// The tab "K aus N-Systeme": the user describes a k-out-of-n system, starts the calculation
// with "Neue Analyse", reads the report in the memo and the key results in the result panels,
// copies them and prints the report. The rules (what the options show, the reading and the
// validation of the inputs) live in relsysregeln.h; the frame only shows them.

#include "relsysbasis.h"
#include "relsysregeln.h"

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;
class TRadioGruppe;

// A caption with its line edit.
struct TBeschriftetesEdit {
    QWidget* panel = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
};

class TRelSysEingabeFrame : public QWidget {
    Q_OBJECT
public:
    explicit TRelSysEingabeFrame(QWidget* eltern);

    TRelsysvorgaben MySysVorgaben;
    Extended SystemZuv = 0; // last system reliability, undefined when none

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    TBeschriftetesEdit LabeledEditK, LabeledEditN, LabeledEditSimAnzahl, LabeledEdit4, LabeledEdit5,
        LabeledEdit3, LabeledEdit2, LabeledEdit1, LabeledEditP1, LabeledEditP2, LabeledEditP3;
    TBeschriftetesEdit RepP1, RepP2, RepP3;
    TRadioGruppe *RadioGroupRedundanz, *RadioGroupBerechnungsart, *RadioGroupRepArt, *RepFolgeRadioGroup,
        *RadioGroupCCF, *RadioGroupVorgabeArt, *RadioGroupWerteArt, *RadioGroupParameterArt;
    QWidget *PanelRepVerteilung, *Panel7, *PanelAwkt, *Panel9, *PanelVert, *Panel10, *PanelVG, *PanelVT, *PanelAW;
    QComboBox *ComboBox1, *ComboBox2;
    QTableWidget *VODDataGrid1, *VODDataGrid2;
    QPlainTextEdit* Memo1;
    QWidget *Panel3, *Panel11, *Panel15, *Panel5, *Ersatzteilpanel;
    QLineEdit *ErgEdit, *Edit2, *Edit3, *Edit1, *ETEdit, *SicherheitEdit;
    QLabel* Label10; // caption of the failure rate
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *cxButton1;
    QSpinBox* cxSpinEditZL;
    QLabel* RxClock1;

    void InitSysFrame();
    // Runs at every option change: clears the memo, reads k and n and shows the fitting inputs.
    void EingabeKontrolle();
    // Reads and checks the inputs into `MySysVorgaben`; false with the failed rules in the memo.
    bool SystemZuvVorgabenOK();
    // "Neue Analyse".
    void BitBtn1Click();
    void AusfallRateBerechnen();
    // "Ergebnis drucken".
    void BitBtn3Click();
    // "Rechner".
    void cxButton1Click();
    // The memo's lines.
    QStringList MemoZeilen() const;

private:
    // The right side: memo, result panels, buttons, time limit and clock.
    void ErgebnisteilAufbauen(QHBoxLayout* seite);
    void ErgebnisseLoeschen();
    void MemoSetzen(const QStringList& zeilen);
    void VerteilungslistenFuellen(bool nurExponential);
    void ComboBox1Change();
    void ComboBox2Change();
    // Marks the parameter cells of a grid-1 row "ohne" where its type does not use them.
    void ParameterZellenMarkieren(int zeile);
    // False with "Kein gültiges Ergebnis vorhanden!" when there is no result.
    bool KeinErgebnis();
    void Kopieren(const QString& text);
    TRelsysOptionen OptionenLesen() const;
    TRelsysEingabe EingabeLesen() const;
    void ErgebnisZeigen(QWidget* panel, QLineEdit* edit, Extended wert);

    bool aufbau_ = true;
    QStringList typNamen_; // the distribution types offered
    QStringList memo_;
};
