#pragma once
// The small frames of the spare-parts tab: the Weibull parameter sliders (`TParSchiebFrame`),
// the two lifetime entries T and E(Y) (`TMiNuFrame`) and the list of distribution types that
// the element table accepts, a drag source (`TVerteilungsListenFrame`).

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// Three edits for the Weibull shape P1, scale P2 and location P3. A change sends message 1045
// to the owner, Enter message 1046.
class TParSchiebFrame : public QWidget {
    Q_OBJECT
public:
    explicit TParSchiebFrame(QWidget* eltern = nullptr);

    QLabel *Label1, *Label2, *Label6, *Label10;
    QLineEdit *Par1Edit, *Par2Edit, *Par3Edit;
    bool ParNeu = false;
    QPointer<QWidget> Besitzer; // receives the messages 1045 and 1046

    // The defaults of the probability paper ("2", "250", "0", or the current admissible fit).
    void InitSchieber();
    // Stores the three texts as the current Weibull model; false for a text that is no number
    // or inadmissible parameters (with their message).
    bool ParameterAuslesen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Senden(unsigned short nummer);
};

// Creates the slider frame once in `panel` (height 152), initialises it when a sample is
// loaded, and adapts it. `besitzer` receives its messages.
TParSchiebFrame* ParSchiebFrameAnlegen(TParSchiebFrame*& frame, QWidget* besitzer, QWidget* panel);

// The lifetime entries: mean usage duration T and mean maintenance duration E(Y).
class TMiNuFrame : public QWidget {
    Q_OBJECT
public:
    explicit TMiNuFrame(QWidget* eltern = nullptr);

    QLabel *Label1, *IHLabel, *NutzLabel;
    QWidget *PanelIHD, *PanelND;
    QLineEdit *IHEdit, *NutzEdit;
};

// Creates the lifetime-entry frame once in `panel` (named "MiNuFrame") and adapts it.
TMiNuFrame* MiNuFrameAnlegen(TMiNuFrame*& frame, QWidget* panel);

// The list "n=ShortName" of the distribution types 1..21.
class TVerteilungsListenFrame : public QWidget {
    Q_OBJECT
public:
    explicit TVerteilungsListenFrame(QWidget* eltern = nullptr);

    QLabel* Panel12;
    QListWidget* ListBox1;
    // Fills the list anew.
    void VertListeAnlegen();
};

// Creates the list frame once in `panel`, named "VertListFrame" + a running number.
TVerteilungsListenFrame* VertListFrameAnlegen(TVerteilungsListenFrame*& frame, QWidget* panel);
// Restarts the running number of the list frames (tests).
void VertListFrameZaehlerZuruecksetzen();
