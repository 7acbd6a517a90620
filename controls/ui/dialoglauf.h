#pragma once
// How the program runs its modal dialogs. Every dialog goes through `DialogLauf`, so a test
// replaces the modal loop: its runner shows the dialog, drives it and returns the result.

#include "port.h"

#include <QDialog>

// Runs a dialog modally and returns its modal result. Default: QDialog::exec.
extern Port<int(QDialog&)> DialogLauf;

// Base of the program's dialogs: Esc and the close box give modal result 2 (cancel), an
// accept gives 1, as the dialogs' close handlers expect.
class TBasisDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBasisDialog(QWidget* parent = nullptr);
    void accept() override { done(1); }
    void reject() override { done(2); }
};
