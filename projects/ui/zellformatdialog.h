#pragma once
// The data sheet's format-cells dialog: pages for number format, alignment, font, border and
// fill, showing what the selected cells share; a field left empty stays mixed.

#include "dialoglauf.h"
#include "zellformat.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QTabWidget;

class TZellformatDialog : public TBasisDialog {
    Q_OBJECT
public:
    // The pages in their order.
    enum TSeite { Zahlen, Ausrichtung, Schrift, Rahmen, Ausfuellen };
    // The dialog preset with `wahl`, opened on page `seite`.
    TZellformatDialog(const TZellformatWahl& wahl, TSeite seite, QWidget* parent = nullptr);
    // The choices as they stand (empty fields for what is still mixed).
    TZellformatWahl Wahl() const;

private:
    QTabWidget* seiten_ = nullptr;
    QComboBox *zahlformat_ = nullptr, *horizontal_ = nullptr, *vertikal_ = nullptr,
              *schriftName_ = nullptr, *schriftGroesse_ = nullptr, *links_ = nullptr,
              *rechts_ = nullptr, *oben_ = nullptr, *unten_ = nullptr, *fuellung_ = nullptr,
              *muster_ = nullptr;
    QCheckBox *umbrechen_ = nullptr, *fett_ = nullptr, *kursiv_ = nullptr,
              *unterstrichen_ = nullptr, *durchgestrichen_ = nullptr;
    QSpinBox* einzug_ = nullptr;
};
