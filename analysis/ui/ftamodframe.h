#pragma once
// The basic-event model form of the fault-tree tools: the model choice, its inputs, the two
// variant groups of the standby model and the four results (rules in ftamodelle.h).

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class TRadioGruppe;

class TFTAModFrame : public QWidget {
    Q_OBJECT
public:
    explicit TFTAModFrame(QWidget* eltern);

    TRadioGruppe* RadioGroup1; // "Modellauswahl"
    QLabel* Panel1;            // the English name of the chosen model
    QGroupBox* PanelPar;       // "Parametereingabe:"
    // Lambda1, Lambda2, Mue, MUT, MDT, U, h, MTTR, Tau, n, k, m.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11, *Edit12;
    QGroupBox* Panel8;          // "Varianten für Standby:"
    TRadioGruppe* RadioGroup3;  // "Ausfallrate nach Systemausfall"
    TRadioGruppe* RadioGroup2;  // "Einsatz IH-Teams"
    QPushButton* Button1;       // "Berechnung starten"
    QGroupBox* PanelErg;        // "Berechnungsergebnisse:"
    QLineEdit *Edit13, *Edit14, *Edit15, *Edit16; // MUT, MDT, U, h

    // The model's name and inputs.
    void RadioGroup1Click();
    // Reads the inputs of the model and shows the results or "Fehler: " + code; false when a
    // field is no number or the model failed.
    bool Button1Click();
};

// Creates a new frame each call, named "FtaModFrame" + a running counter, filling `seite`.
TFTAModFrame* FTAModFrameErzeugen(QWidget* seite);
