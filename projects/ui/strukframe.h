#pragma once
// The structure tree frame: a read-only tree of nodes with two numbers and five texts, a
// search line, a popup menu (expand, collapse, sort, font, node values, copy, print, node
// count) and the level coding that turns a selected node into the codes and names of its
// ancestors. Also the small page-control routines the sample list and the window use.

#include "strukturbaum.h"

#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class THistoryComboBox;
class TSuchBaum;

class TStrukFrame : public QWidget {
    Q_OBJECT
public:
    explicit TStrukFrame(QWidget* eltern = nullptr);

    TSuchBaum* TreeNT1;
    THistoryComboBox* Edit2;
    QToolBar* SuchLeiste;
    QToolButton *ToolButton1, *ToolButton2;
    QMenu* PopupMenu1;
    QAction *AllesAufklappen, *AllesZuklappen, *Sortieren, *FontAuswaehlen, *WerteAnzeigen,
        *BezeichnungKopieren, *BildKopieren, *Drucken, *KnotenanzahlAbfragen;

    // A change of the selection counts as a click.
    bool TreeAnzeigeAktiv = false;
    // The root node a reset starts below (set by the owner).
    QTreeWidgetItem* StartNode = nullptr;
    // The node of the last command.
    QTreeWidgetItem* SelectNode = nullptr;
    // The level coding (`EbenenAktiv`, `EbeneStart`, `EbenenAnzahl`, `Codierungen`,
    // `Bezeichnungen`).
    TEbenenCodierung Ebenen;

    // Shows or hides the search line and its tool bar.
    void SucheAnpassen(bool anzeigen);
    // The selected node's level coding, then message 1041 (Art 1: double click) or 1044 (Art
    // 2: click) to the active form. Nothing without a selected node.
    void BaumBefehl(int art);
    // Empties the coded levels.
    void AuswahlInit() { Ebenen.AuswahlInit(); }
    // The codes of the coded levels joined by "-".
    QString AuswahlTitel() const { return Ebenen.AuswahlTitel(); }
    // The number of nodes; the diagnostic text becomes "Knotenanzahl: " + number, shown (always)
    // with `anzeigen`.
    int Knotenanzahlabfragen(bool anzeigen);
    // Deletes every node and the level texts, with status-line steps.
    void KnotenReset();
    // "Werte anzeigen für ausgewählten Eintrag": the node's level, numbers and texts as lines.
    static QString KnotenWerteText(const QTreeWidgetItem* knoten);
    // The search: the upper-cased search text in the nodes' first text, from the first node or
    // after the selected one.
    void Suchen(bool vonAnfang);

private:
    void MenueAnlegen();
    void SortierenUmschalten();
    void SchriftWaehlen();
};

// Creates the frame on `eltern` when `frame` is empty, names it by a running number, shows
// the parent and fills it; level coding off.
TStrukFrame* StrukturbaumAnlegen(TStrukFrame*& frame, QWidget* eltern);

// Activates the page when it belongs to the page control, its tab is visible and the page
// control is visible.
void SeiteAktivieren(QTabWidget* seiten, QWidget* seite);
// The first page whose caption equals `titel` exactly, or nullptr.
QWidget* SeiteMitTitel(QTabWidget* seiten, const QString& titel);
// Hides the tabs of the pages from `start` to the last; nothing when `start` is not below the
// page count.
void SeitenAusblenden(int start, QTabWidget* seiten);
