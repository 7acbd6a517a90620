#pragma once
// The dialog "Erweiterter Export": a result table written as semicolon text, tab text or an
// xlsx workbook to a file the user names.

#include "dialoglauf.h"

class QLineEdit;
class QPushButton;
class TRadioGruppe;
class TZellenTabelle;

class TErweiterterExportDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TErweiterterExportDialog(QWidget* parent = nullptr);
    TRadioGruppe* Format;
    QLineEdit* Datei;
    QPushButton* DateiBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void DateiWaehlen();
};

// Shows the dialog for the table; on OK writes the file (a failure named in a message). True
// when written.
bool ErweiterterExportZeigen(const TZellenTabelle& tabelle, const QString& titel);
