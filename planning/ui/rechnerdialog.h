#pragma once
// The pocket calculator of the planning tabs: an expression line and its result.

#include "dialoglauf.h"

class QLabel;
class QLineEdit;

class TRechnerDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TRechnerDialog(QWidget* eltern = nullptr);
    QLineEdit* Ausdruck;
    QLineEdit* Ergebnis;
    // Computes the expression; "Fehler" for one that cannot be computed.
    void Rechnen();
};

// Shows the calculator through `DialogLauf`.
void TaschenrechnerZeigen(QWidget* eltern);
