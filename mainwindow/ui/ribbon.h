#pragma once
// The main window's ribbon: the application menu button, the quick-access bar, the tabs with
// their groups of command buttons, the document name, and the skin colours it is drawn in.
// The commands are the window's actions; the ribbon only shows them.

#include "hauptaktionen.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The colours of a skin.
struct TSkinFarben {
    QString akzent;     // title and tab row
    QString flaeche;    // group area
    QString rahmen;     // group borders
    QString text;       // text on the group area
    QString seite;      // window background
};
// The colours of a skin by name (an unknown name gives the default skin's).
TSkinFarben SkinFarben(const QString& name);

class TRibbon : public QWidget {
    Q_OBJECT
public:
    // Builds the ribbon from the window's actions (by command name).
    TRibbon(const QHash<QString, QAction*>& aktionen, QWidget* eltern);

    QToolButton* AnwendungsKnopf;  // opens the application menu
    QMenu* AnwendungsMenue;        // commands and the recent files
    QWidget* Schnellzugriff;       // quick-access bar "DUR-MEX"
    QMenu* SchnellzugriffMenue;    // its context menu
    QTabBar* Tabs;                 // "Analyse", "Stichprobe", "Sonstiges"
    QStackedWidget* Gruppen;       // one row of groups per tab
    QLabel* Dokumentname;          // the document name
    QComboBox* SkinListe;          // "Layout"
    QComboBox* DatenblattListe;    // "Datenblatt auswählen"

    // Shows the recent files in the application menu; a click emits `dateiGewaehlt`.
    void LetzteDateienSetzen(const QStringList& dateien);
    // Shows or hides the tab groups (the tabs stay).
    void GruppenZeigen(bool zeigen);
    bool GruppenSichtbar() const;
    // Draws the ribbon in the skin's colours.
    void SkinAnwenden(const QString& name);
    // The button showing a command in the tab groups; null when none.
    QToolButton* Knopf(const QString& befehl) const;

signals:
    void dateiGewaehlt(const QString& datei);

private:
    QWidget* GruppeBauen(const TRibbonGruppe& gruppe, const QHash<QString, QAction*>& aktionen);
    void MenueFuellen();

    QHash<QString, QAction*> aktionen_;
    QHash<QString, QToolButton*> knoepfe_;
    QStringList letzteDateien_;
};
