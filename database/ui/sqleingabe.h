#pragma once
// The one-line input dialog "SQL-Abfrage editieren" and the drawing of texts turned by 90
// degrees (reading upward) in a rectangle and in a grid cell.

#include "dialoglauf.h"

#include <QString>

class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QColor;
class QRect;

// The one-line input: a group box with the label, the hint line and the text field; OK and
// "Abbrechen".
class TSQLEingabe : public TBasisDialog {
    Q_OBJECT
public:
    explicit TSQLEingabe(QWidget* parent = nullptr);
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Panel2;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* e) override;
};

// Asks for one line: caption, hint line, label and preset; the Cancel button shown or not.
// True with the entered text on OK; otherwise false and an empty text, whatever was typed.
bool EingabeAbfrage(bool abbruchSichtbar, const QString& titel, const QString& hinweis,
                    QString& text, const QString& label, const QString& vorgabe);
// `EingabeAbfrage` with the Cancel button shown.
bool EingabeAbfrageMitAbbruch(const QString& titel, const QString& hinweis, const QString& vorgabe,
                              QString& text, const QString& label);

// Draws the text turned by 90 degrees (reading upward), centred in the rectangle; nothing for
// an empty text.
void SenkrechtenTextZeichnen(QPainter& maler, const QFont& schrift, const QRect& rechteck,
                             const QString& text);
// Fills a grid cell with the painter's brush and draws its text turned, in the font of that
// name and size (at most half the column width) and colour, placed by the alignment (0 left,
// 1 right, 2 centre). Returns the font size used.
int GridZelleSenkrechtZeichnen(QPainter& maler, const QString& text, int ausrichtung,
                               const QColor& farbe, int groesse, const QString& schriftName,
                               const QRect& rechteck, int spaltenbreite);
