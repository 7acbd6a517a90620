#pragma once
// The program's question dialog: a question, one to five answers as radio buttons, each with
// a 16-bit code; the chosen code comes back, 27 when the dialog was cancelled.

#include "basistypen.h"
#include "dialoglauf.h"

#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;
class TStepByStep;

class TAuswahlDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TAuswahlDialog(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* GroupBoxWahl;
    std::array<QRadioButton*, 7> RadioButton{};
    QLabel* Panel3;
    QLabel* Panel4;
    QLabel* Zusatzpanel;
    QWidget* StepPanel;
    TStepByStep* MyStepFrame = nullptr;

    // Selected answer: 0 none, 1..7 the radio button.
    int Auswahl = 0;
    // Checks radio button 2..7, any other value the first one.
    void WahlBtnZuweisen(int index);
    // Each text panel is visible exactly when its text is not empty.
    void LabelanzeigeAnpassen();
    // Sizes the dialog for its visible answers on a screen of the given width.
    void GroesseAnpassen(int bildschirmBreite);

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* e) override;
};

// Runs one question; returns the chosen answer index (0 when cancelled).
int KritDialog(const QString& frage, const std::array<QString, 5>& antworten, int anzahl,
               int vorauswahl);

// Shows the question with `Anzahl` (1..5) answers; `Ergebnis` holds the code to preselect on
// entry and the chosen code (or 27) on return.
void KritDialogAnzeigen(const QString& Frage, const QString& Antwort1, const QString& Antwort2,
                        const QString& Antwort3, const QString& Antwort4, const QString& Antwort5,
                        Word Code1, Word Code2, Word Code3, Word Code4, Word Code5, Word& Ergebnis,
                        Byte Anzahl);
