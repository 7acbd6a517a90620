#pragma once
// The button frame at the bottom of the program's modal dialogs: "OK" (1) and "Abbruch" (2);
// the step buttons "Zurück" (66), "Vor" (77), "Start" (88), "Sprung" (99) and the step
// text stay hidden because this program never shows steps.

#include "dialogregeln.h"

#include <QFrame>

class QDialog;
class QLabel;
class QPushButton;

class TStepByStep : public QFrame {
    Q_OBJECT
public:
    // `eigentuemer` is the dialog that a button ends with its modal result.
    explicit TStepByStep(QDialog* eigentuemer, QWidget* parent = nullptr);

    QWidget* BasisPanel;
    QPushButton* ToolButton4; // OK
    QPushButton* ToolButton5; // Abbruch
    QPushButton* ToolButton3; // Start
    QPushButton* SprungBitBtn;
    QPushButton* ToolButton1; // Zurück
    QPushButton* ToolButton2; // Vor
    QLabel* Label1;
    // Whether the frame shows steps (always false here).
    bool StepAnzeige = false;

    // Shows OK and Abbruch only, clears the step text and focuses OK.
    void StepAnsichtAnpassen();

private:
    QPushButton* knopf(const char* text, const char* hinweis, int ergebnis);
    QDialog* eigentuemer_;
};

// Creates the frame once per variable on the dialog's panel (shown, filled), adapts its view
// and ends with `FrameAnpassen`. A second call reuses the frame.
void StepByStepErzeugen(TStepByStep*& frame, QDialog* eigentuemer, QWidget* panel);
