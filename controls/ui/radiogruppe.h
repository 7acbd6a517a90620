#pragma once
// A radio group: a titled box of radio buttons with the index of the checked one, laid out in
// rows or in a number of columns.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TRadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    // `spalten` above 1 fills the choices row by row into that many columns.
    TRadioGruppe(const QString& titel, const QStringList& eintraege, QWidget* parent, int spalten = 1);
    int ItemIndex() const;
    void SetItemIndex(int i);
    int Anzahl() const;
    // Appends a choice.
    void Hinzufuegen(const QString& text);
    QRadioButton* Knopf(int i) const;
signals:
    // The user clicked choice i.
    void Geklickt(int i);
    // Choice i became the checked one, by a click or by code (a restored setting).
    void Umgeschaltet(int i);

private:
    QButtonGroup* gruppe_;
    int spalten_;
};
