#pragma once
// The check list of characteristic values or of distribution types. The project panel shows
// it in the distribution mode for the distribution comparison; a run reads its ticks as
// function marks.

#include "analyseobjekte.h"

#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;
class QButtonGroup;

class TKWAuswahlFrame : public QWidget {
    Q_OBJECT
public:
    explicit TKWAuswahlFrame(QWidget* parent = nullptr);

    QWidget* Panel1;          // tool bar, label and categories (value mode)
    QToolButton* ToolButton2; // "Markierungen zählen"
    QToolButton* ToolButton1; // "Markierung löschen"
    QLabel* Label1;
    QButtonGroup* RadioGroup1; // categories
    QLabel* Panel3;            // title line
    QListWidget* KWCheckListBox;
    QWidget* Panel4;
    QToolButton* cxButton1; // "Alles auswählen"
    QToolButton* cxButton2; // "Alles abwählen"

    QString KW_Auswahl;    // ticked texts joined by "-"
    bool ExpoAusfallrate = false; // a failure-rate item is ticked
    bool MitTestVerteilungenIntern = false;
    bool MitNipaVerteilungenIntern = false;

    // Fills the list with the selectable distributions (ticked by the best-search marks).
    void VerteilungenLesen(bool mitTestVerteilungen, bool mitNipaVerteilungen);
    // Marks 1..n from the ticks; the number of ticked distributions, "Keine Verteilungen
    // ausgewählt !" when none.
    Integer FumarkAbfrage(TIntAnzFeld& marken);
    // Joins the ticked texts, notes a failure-rate item, sets the label; the count.
    Integer MarkierungZaehlen();
    // The common unit of the ticked result items, appended to the label.
    QString KennwerteEinheit();
    // Unticks every entry.
    void MarkierungLoeschen();
    // Ticks or unticks every enabled entry.
    void AlleSetzen(bool haken);

private:
    std::vector<Integer> nummern_; // distribution number of each list entry
};

// Creates the frame once on `eltern` ("KWAuswahlframe_" + the parent's name): mode 0 values,
// mode 1 distributions; `spalten` below 1 become 6.
TKWAuswahlFrame* KWAuswahlframeAnlegen(int spalten, int modus, TKWAuswahlFrame*& frame,
                                       QWidget* eltern);
