#pragma once
// The about box: product, edition and version, the system's language and the maker's data
// with a small logo.

#include "dialoglauf.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TAboutBoxDU : public TBasisDialog {
    Q_OBJECT
public:
    explicit TAboutBoxDU(QWidget* parent = nullptr);
    ~TAboutBoxDU() override;

    QLabel* ProductName;
    QLabel* Label2;        // "Verfahren"
    QLabel* Label1;        // the edition
    QLabel* VersionsLabel; // "Programmversion"
    QLineEdit* Label4;     // the version text, read-only
    QLabel* SprachLabel;   // the system's language
    QLabel* Copyright;
    QWidget* Panel5;
    QLabel* Image_TLX;     // the logo, shown with the box
    QPlainTextEdit* Memo1; // the maker's data
    QPushButton* OKButton; // "Schließen"

protected:
    void showEvent(QShowEvent* e) override;
};

// The box while it is shown; null otherwise.
extern TAboutBoxDU* AboutBoxDU;

// "System: " and the name of the system's language in that language (at most 100 characters).
QString SystemSprachText();
// The maker's data: name, web and support address (each line only when given).
QString HerstellerDatenText(const QString& webAdresse, const QString& supportAdresse);
// Shows the about box modally (through the dialog runner), filled with the version text, the
// language and the maker's data with the main window's web and support addresses.
void AboutBoxZeigen(const QString& webAdresse, const QString& supportAdresse);
