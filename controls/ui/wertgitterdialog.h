#pragma once
// The value grid dialog: a two-column table of row texts and editable values, with a key
// filter by character kind, a supplement put in front of or behind every value, a row count,
// and buttons that clear, fit the columns, save the table to a text file and read it back.

#include "dialoglauf.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TMultiEingabe : public TBasisDialog {
    Q_OBJECT
public:
    explicit TMultiEingabe(QWidget* parent = nullptr);

    int ZeichenArt = 0; // 0 any key, 1 integer, 2 real number, 3 date and time
    QWidget* Panel3;    // supplement
    QLineEdit* Edit1;
    QPushButton* VornKnopf;
    QPushButton* HintenKnopf;
    QTableWidget* Tabelle; // column 0 the row text, column 1 the value
    QLabel* Panel4;        // text line
    QSpinBox* RxSpinEdit1; // number of value rows
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* LoeschenKnopf;
    QPushButton* SpaltenKnopf;
    QPushButton* SpeichernKnopf;
    QPushButton* EinlesenKnopf;

    // Value rows with their texts and values.
    void ZeilenSetzen(const QStringList& texte, const QStringList& werte);
    // The values of column 1, one per value row.
    QStringList Werte() const;
    // Puts the supplement in front of or behind every value; an empty one is refused.
    void Ergaenzen(bool vorn);
    void Loeschen();
    // Saves the rows as "<text> TAB <value>" lines; reads such a file back.
    bool TabelleSpeichern(const QString& datei) const;
    bool TabelleEinlesen(const QString& datei);

protected:
    void showEvent(QShowEvent* e) override;
};

// The one value grid dialog, or none.
extern QPointer<TMultiEingabe> MultiEingabeFenster;
// Replaces the dialog by a new one; false when it could not be made.
bool MultiEingabeFensterErzeugen();
// Rows "<name> 1".."<name> <anzahl>" with empty values. True on OK: the dialog stays open in
// `MultiEingabeFenster` for the caller to read and free; otherwise it is freed.
bool MultiEingabeDialog(int anzahl, const QString& titel, const QString& zeilenname,
                        const QString& kopftext, int zeichenArt);
// Rows labelled from `beschriftungen` with the values of `werte` (at least `anzahl` of them,
// else "Ungültige Übergabewerte für Listendialog !"); on OK the values come back.
bool ListenEingabeDialog(int anzahl, const QString& titel, QStringList& werte,
                         const QStringList& beschriftungen);
