#pragma once
// The wait window (always on top, counts the seconds while the program starts or works) and
// the error-list dialog (a multi-line error text in a memo).

#include "dialoglauf.h"
#include "port.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class TFwait : public QWidget {
    Q_OBJECT
public:
    TFwait();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Panel1;
    QLabel* AppIcon;
    QLabel* Panel2;
    QTimer* Timer1;
    int VorgabeZeit = 0;
    QString VorgabeText;
    int SekundenAnzahl = 0;
    qint64 WaitStartZeit = 0;
    qint64 WaitAktZeit = 0;
    bool Merker = false;

    // One timer tick: the seconds since the start, then " Sek." and the preset text.
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
};

// The open wait window (null when none).
extern QPointer<TFwait> Fwait;

// Creates and shows the wait window with caption and text; the flag is kept without effect.
void WarteFensterZeigen(const QString& titel, const QString& text, bool merker);
// The wait window of the program start; `ControlsInitialisieren` installs it as the
// environment's port `StartFensterZeigen`.
void StartWarteFensterZeigen();
// Marks the start as finished, restores the cursor, clears the status text and closes the
// wait window.
void WarteFensterSchliessen();

class TFehlerAnzeigeDlg : public TBasisDialog {
    Q_OBJECT
public:
    TFehlerAnzeigeDlg();

    QWidget* Panel3;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QPlainTextEdit* Memo1;
    QLabel* Panel2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void showEvent(QShowEvent* e) override;
};

// Shows the error text (caption and tab caption when given); true when closed with OK.
bool FehlerListeAnzeigen(const QString& text, const QString& titel, const QString& registerTitel);
