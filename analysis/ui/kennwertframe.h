#pragma once
// The tab "Kennwerte": the ppm calculator, the conversion of availability characteristics, the
// fault-tree basic-event models and the date converter, one page each (rules in
// ppmumrechnung.h and ftamodelle.h).

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TDateTimeDlg;
class TFTAModFrame;
class TRadioGruppe;
class TppmDlgFrame;

// The conversion between MUT/MDT, availability and rates of a repairable item.
class TSystemRechnungsFrame : public QWidget {
    Q_OBJECT
public:
    explicit TSystemRechnungsFrame(QWidget* eltern);

    int Umrechnungsart = 0;
    double lambda = 0.125, my = 0.5, MUT = 8, MDT = 2, A = 0.8, U = 0.2, H = 0.1;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2; // "Umrechnung", "Formeln"
    TRadioGruppe* RadioGroupUWahl2; // "Eingabe von"
    QGroupBox *GroupZeit, *GroupVerf, *GroupRaten;
    QLineEdit *Edit2, *Edit7;            // MUT, MDT
    QLineEdit *Edit1, *Edit4, *Edit3;    // A, U, H
    QLineEdit *cxCalcEdit2, *cxCalcEdit1; // LAMBDA, MY
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn2;

    // Reads and checks the inputs of the kind; false with "Ungültige Vorgaben für:" and the
    // names shown.
    bool Werteabfrage();
    // Opens the inputs of the kind and resets the others (focus on the first input).
    void FTAAnsichtanpassen(bool Aktivieren);
    // "Umrechnung": true when the results were written.
    bool BitBtn2Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The check when a field is left; false (message shown) when its value is refused.
    bool FeldPruefen(QLineEdit* feld);
};

// The date converter: a date text, its day number, and with the day-difference panels the days
// between two dates.
class TDateSQLFrame : public QWidget {
    Q_OBJECT
public:
    TDateSQLFrame(QWidget* eltern, bool tagesDifferenz);

    bool Anpassung = true;
    bool ZuweisungAktiv = false;
    TDateTimeDlg* DateTimeDlg1; // "Datumstext"
    QSpinBox* cxSpinEdit1;      // "Datumszahl"
    QLineEdit* Edit1;           // the day number with its fraction
    QWidget* Panel6;
    TDateTimeDlg *DateTimeDlg3, *DateTimeDlg2; // start and end date
    QWidget* Panel9;
    QPushButton* cxButton1; // "Tage"
    QLineEdit* Edit2;

    // "Tage": false (message shown, result unchanged) when a text is no date.
    bool TageClick();

private:
    void DatumstextGeaendert();
    void DatumszahlGeaendert();
};

class TKWUmRechFrame : public QWidget {
    Q_OBJECT
public:
    explicit TKWUmRechFrame(QWidget* eltern);

    QTabWidget* cxPageControl1;
    QWidget *cxTabSheet1, *cxTabSheet2, *cxTabSheet3, *Sonstiges;
    QWidget* Panel1; // host of the ppm calculator
    QGroupBox* cxGroupBox1; // "Datumsumrechnung"
    TppmDlgFrame* MyppmFrame = nullptr;
    TSystemRechnungsFrame* MySystemRechnungsFrame = nullptr;
    TFTAModFrame* MyFTAModFrame = nullptr;
    TDateSQLFrame* MyDateSQLFrame = nullptr;

    // Creates the four tools and shows "ppm-Umrechnung".
    void FormCreate();
};

// Creates the tab frame once, named "KWUmrechnung" + the sheet's name, filling the sheet.
TKWUmRechFrame* KWUmRechFrameErzeugen(TKWUmRechFrame*& frame, QWidget* seite);
