#pragma once
// The connection dialogs: the database choice "Datenbank-Auswahl" over the named connections,
// the login "Datenbank Login" (user and password, the password never stored) and the alias
// editor (driver and its fields, with a connection test through the alias layer).

#include "aliaswahl.h"
#include "dialoglauf.h"

#include <QMap>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

// The database choice: the sorted alias names and, below them, the connection text of the
// marked one.
class TFChooseDB : public TBasisDialog {
    Q_OBJECT
public:
    explicit TFChooseDB(QWidget* parent = nullptr);
    QSplitter* Splitter1;
    QListWidget* ListBox1;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    // Shows the connection text of the marked alias (nothing when none is marked).
    void ListBox1Click();

protected:
    void showEvent(QShowEvent* e) override;
};

// Lets the user pick a named connection, the names holding `filter` only; the chosen alias, or
// an empty text when cancelled or nothing is marked.
QString DatenbankWaehlen(const QString& filter);

// The login "Datenbank Login": user name (preset) and password.
class TDatenbankLogin : public TBasisDialog {
    Q_OBJECT
public:
    explicit TDatenbankLogin(QWidget* parent = nullptr);
    QLineEdit* Benutzer;
    QLineEdit* Passwort;
};
// The login dialog behind the port `DatenbankLoginDialog`: false when cancelled.
bool DatenbankLoginZeigen(QString& benutzer, QString& passwort);

// The alias editor: the Qt driver (from the installed drivers) and that driver's fields; "Test"
// opens the connection through the alias layer (with the login where it needs one).
class TAliasEditor : public TBasisDialog {
    Q_OBJECT
public:
    TAliasEditor(const QString& alias, QWidget* parent = nullptr);
    QComboBox* Treiber;
    QMap<TVerbindungsFeld, QLineEdit*> Felder;
    QMap<TVerbindungsFeld, QLabel*> Beschriftungen;
    QLabel* TextAnzeige;
    QLabel* TestErgebnis;
    QPushButton* TestBtn;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    // Fills driver and fields from a connection text.
    void TextSetzen(const QString& text);
    // The driver and the field values as they stand.
    TVerbindungsAngaben Angaben() const;
    // Opens the connection of the fields; true when it opened. The result stands in the dialog.
    bool Testen();

private:
    void FelderZeigen();
    void Pruefen();
    QString bisher_;
};
// The alias editor behind the port `AliasEditorDialog`: true with the new text on OK.
bool AliasEditorZeigen(const QString& alias, QString& text);
