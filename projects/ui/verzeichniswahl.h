#pragma once
// The project-folder dialog "Projektverzeichnis auswählen bzw. anlegen": a folder tree (the
// explorer frame without its list) with the current folder, a new-subfolder line and OK/Cancel.
// The folder choice of the project wizard goes through `ProjektordnerWaehlen` (projects/); this
// dialog is offered beside it and opened by no command.

#include "dialoglauf.h"

#include <QString>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TShellBasisFrame;

class TTLX_Verzeichniswahl : public TBasisDialog {
    Q_OBJECT
public:
    explicit TTLX_Verzeichniswahl(QWidget* eltern = nullptr);

    // The folder the dialog returns.
    QString AusgewaehlterOrdner;
    // Makes an existing folder (text longer than 3 characters) current and shown.
    void SetPfad(const QString& ordner);
    // "Unterordner anlegen": a subfolder named by `Edit1` in the chosen folder, after a Yes.
    void UnterordnerAnlegen();

    TShellBasisFrame* MyShellFrame = nullptr;
    QLabel* Panel4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

    void done(int ergebnis) override;

protected:
    bool event(QEvent* e) override;
};

// Shows the dialog from `start`; the chosen folder on OK, else empty.
QString ProjektverzeichnisDialog(const QString& start);
