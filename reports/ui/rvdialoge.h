#pragma once
// The editing actions' own dialogs: paragraph, table, hyperlink, symbol, find and replace,
// list kind and picture size. Each shows its values in public controls and runs through the
// dialog runner; accept gives 1, cancel 2.

#include "dialoglauf.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// Paragraph: alignment, indents, spacing and line spacing.
class TAbsatzDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TAbsatzDialog(QWidget* parent = nullptr);
    QComboBox* Ausrichtung;   // left, centre, right, justified
    QSpinBox* EinzugLinks;    // pixels
    QSpinBox* EinzugRechts;
    QSpinBox* EinzugErsteZeile;
    QSpinBox* AbstandVor;
    QSpinBox* AbstandNach;
    QComboBox* Zeilenabstand; // 100 %, 150 %, 200 %
};

// A new table (`eigenschaften` false: rows and columns) or the current table's look.
class TTabellenDialog : public TBasisDialog {
    Q_OBJECT
public:
    TTabellenDialog(bool eigenschaften, QWidget* parent = nullptr);
    QSpinBox* Zeilen;
    QSpinBox* Spalten;
    QDoubleSpinBox* Rahmen;    // border width
    QDoubleSpinBox* Innenabstand;
    QDoubleSpinBox* Zellabstand;
    QSpinBox* Breite;          // percent of the text width
};

// A link: shown text and target.
class THyperlinkDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit THyperlinkDialog(QWidget* parent = nullptr);
    QLineEdit* Text;
    QLineEdit* Ziel;
};

// A character chosen from a table of symbols.
class TSymbolDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TSymbolDialog(QWidget* parent = nullptr);
    // The chosen character (null when none).
    QChar Zeichen() const;
    QTableWidget* Tabelle;
};

// Find, or find and replace.
class TSuchDialog : public TBasisDialog {
    Q_OBJECT
public:
    TSuchDialog(bool ersetzen, QWidget* parent = nullptr);
    QLineEdit* Suchen;
    QLineEdit* Ersetzen;    // null when only finding
    QCheckBox* GrossKlein;
    QCheckBox* Alle;        // replace every occurrence; null when only finding
};

// The kind of a list.
class TListenDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TListenDialog(QWidget* parent = nullptr);
    QComboBox* Art; // none, bullets, circles, squares, 1., a., A., i., I.
};

// The shown size of a picture.
class TBildDialog : public TBasisDialog {
    Q_OBJECT
public:
    explicit TBildDialog(QWidget* parent = nullptr);
    QSpinBox* Breite;
    QSpinBox* Hoehe;
};
