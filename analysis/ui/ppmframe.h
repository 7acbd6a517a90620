#pragma once
// The ppm calculator: converts failure fractions, ppm, failure and fit rates of the exponential
// model (rules in ppmumrechnung.h), shows the calculation messages and hands the resulting
// exponential model to the distribution graphics.

#include "basistypen.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TRadioGruppe;

class TppmDlgFrame : public QWidget {
    Q_OBJECT
public:
    explicit TppmDlgFrame(QWidget* eltern);

    // Working values; Lambda and fit are undefined while their fields are hidden.
    Extended lam = 0, ppm = 0, F = 0, t = 0, d = 0, r = 0, fitwert = 0;
    Integer fc = 0;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    TRadioGruppe* RadioGroup1;
    QWidget *Panel5, *Panel10, *Panel4, *Panel7, *Panel6, *Panel9, *Panel1FIT;
    QLineEdit *Edit2, *Edit7, *Edit1, *Edit4, *Edit3, *Edit6, *cxCalcEditFIT;
    QLabel* Label6;
    QLineEdit *Edit5, *Edit8;
    QPushButton *cxButton1, *cxButton2, *BitBtn2, *BitBtn3;
    QPlainTextEdit *Memo1, *Memo2;

    // The explanation, then the chosen kind.
    void FormCreate();
    // Shows the page "Berechnung".
    void FormShow();
    // Shows the inputs of the chosen kind, clears the results, no model to draw.
    void RadioGroup1Click();
    // "Umrechnung": false when a field is no number (the message shown, nothing computed).
    bool BitBtn2Click();
    // "Grafik Exponentialverteilung": the model and its range to the distribution graphics.
    void BitBtn3Click();
};

// Creates the frame once, named "ppmUmrechnungsframe" + the panel's name, filling the panel.
TppmDlgFrame* ppmUmrechnungsframeErzeugen(TppmDlgFrame*& frame, QWidget* panel);
