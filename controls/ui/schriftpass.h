#pragma once
// The user fonts on widgets and the look pass: each widget class has one look rule (its user
// font kind and the flat look); the first rule whose class the widget is or inherits decides.

#include "datenbasis.h"

#include <QFont>
#include <QString>
#include <functional>

class QComboBox;
class QFontDialog;
class QTableView;
class QWidget;

// A font as a Qt font (face, points, style); the colour stays with the widget's palette.
QFont SchriftAlsQFont(const TSchriftDaten& schrift);
// The font data of a Qt font with a colour.
TSchriftDaten SchriftDatenAusQFont(const QFont& font, TColor farbe = clWindowText);
// The font of a new Qt widget, as the start value of the user fonts.
TSchriftDaten PlattformSchrift();

// User font 1..3 as a Qt font (the application font when the fonts are not loaded).
QFont BenutzerQFont(int art);
// Makes the widget's font follow user font `art` (face and size; style kept; a face with
// "Euro Collection" only takes the size). Other kinds change nothing.
void SchriftAnpassen(QWidget* w, int art);
// Sets a grid's font and its header fonts, then repaints it.
void SchriftInGrid(QWidget* grid, const QFont& font);
// `SchriftInGrid` with user font 1.
void GridSchriftZuweisen(QWidget* grid);
// Sets a tree's item height (scaled) through its style sheet.
void BaumZeilenhoeheSetzen(QWidget* baum, int hoehe);

// The look pass for one widget. A widget without a parent is skipped (its name becomes the
// diagnostic text); Qt's own inner widgets ("qt_..." names) are left alone.
void KomponenteSchriftAnpassen(QWidget* w);
// Adds a look rule for a widget class; rules added later are tested first, so a subsystem
// can give its own widget class a rule ahead of its Qt base class.
void LookRegelRegistrieren(const char* klasse, std::function<void(QWidget*)> regel);
// Removes the rule for a widget class added last (a built-in rule when none was added).
void LookRegelEntfernen(const char* klasse);
// The class name of the rule that decides for this widget (empty when none).
QString LookRegelKlasse(const QWidget* w);

// Output font options "Ausgabefont" and "FontSize".
extern QString Ausgabefont;
extern int AusgabeFontSize;

// Lets the user choose user font 1, 2 or 3 (kinds 1, 2, 9) through the dialog runner; the
// fonts are written to the INI file and the open windows get the fonts again either way.
// True when the user confirmed.
bool SchriftDialogAusfuehren(QFontDialog& dialog, int art);

// Selects a text in a combo box, adding it to the items first when missing.
void ComboBoxTextWaehlen(QComboBox* box, const QString& text);
// Sizes a side panel (width) and a control (height) to the room a grid leaves in the outer
// panel, or to the grid's own size without one.
void GridPanelGroesseAnpassen(QWidget* aussen, QTableView* grid, QWidget* seite, QWidget* control);
