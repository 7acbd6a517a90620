/*
 * Shows a table in a grid with a context menu for Excel export, printing and column fitting.
 * MatrixAnzeigeFrameAnlegen creates the frame once, places it and has AnzeigeArt fill the grid.
 * The print and export methods then work on whatever the grid holds and take their heading from
 * the window title.
 */
#include "matrixanzeige.h"

#include "druckwerkzeuge.h"
#include "exceltool.h"
#include "formanpassung.h"
#include "gitteranpassung.h"
#include "gitterzellen.h"
#include "kennwertbeschreibung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "sortgrid.h"
#include "werkzeuge.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TMatrixAnzeigeFrame::TMatrixAnzeigeFrame(int art, QWidget* eltern)
    : QWidget(eltern),
      ArtAnz(art),
      StringGrid1(new TStringAlignGrid(this)),
      Panel1(new QWidget(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), Panel1)),
      BitBtn2(new QPushButton(QStringLiteral("Abbrechen"), Panel1)),
      PopupMenu1(new QMenu(this))
{
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setFont(QFont(QStringLiteral("Arial")));
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    auto* knoepfe = new QHBoxLayout(Panel1);
    knoepfe->addStretch();
    knoepfe->addWidget(BitBtn1);
    knoepfe->addWidget(BitBtn2);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(StringGrid1, 1);
    l->addWidget(Panel1);
    ExportzuExcel1 = PopupMenu1->addAction(QStringLiteral("Export zu Excel"), this, [this] { ExportzuExcel(); });
    ExportzuExcel1->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    Tabelledrucken1 = PopupMenu1->addAction(QStringLiteral("Tabelle drucken"), this, [this] { Tabelledrucken(); });
    Tabelledrucken1->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    Grafik1 = PopupMenu1->addAction(QStringLiteral("Grafik"));
    Grafik1->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    Anzeigeanpassen1 = PopupMenu1->addAction(QStringLiteral("Anzeige anpassen"), this, [this] { Anzeigeanpassen(); });
    // Attached to the frame as well, so that the shortcuts work without the menu being open.
    for (QAction* a : PopupMenu1->actions())
        addAction(a);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the reported position refers to the viewport, not to the frame of the
    // grid, so it is mapped from there.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(p)); });
    // The form's creation: status reset, no buttons on the tab.
    RechenStatus = 0;
    Panel1->setVisible(ArtAnz != 3);
}

// Fills the grid for kind 3; for another kind the content stays as it is. ArtAnz is not changed
// here, so the number must match the one given to the constructor, which decided on the buttons.
void TMatrixAnzeigeFrame::AnzeigeArt(int art)
{
    // An embedded frame shows no title bar, but this text is the heading of the print preview and
    // of the Excel export.
    setWindowTitle(QStringLiteral("Kenngrößenbeschreibung"));
    if (art == 3) {
        TGitterZellen zellen(*StringGrid1);
        KennwertBeschreibungsTabelle(zellen);
        StringGrid1->setFixedRows(1);
        StringGrid1->setFixedCols(2);
    }
    Grafik1->setVisible(false);
    // Follows the filling, since the widths are to fit the new content.
    GridSpaltenbreiteAnpassen(StringGrid1, 0, 0, 0);
}

void TMatrixAnzeigeFrame::Anzeigeanpassen()
{
    KomponentenTagSetzen(this, 0);
    FrameAnpassen(this);
    GridSpaltenbreiteAnpassen(StringGrid1, 0, 0, 0);
}

void TMatrixAnzeigeFrame::Tabelledrucken()
{
    Anzeigeanpassen();
    GridDruckvorschau(windowTitle(), StringGrid1);
    Anzeigeanpassen();
}

void TMatrixAnzeigeFrame::ExportzuExcel()
{
    // Each call returns the row for the next one, so the heading lines follow one another.
    int r = ZeileToExcel(0, DruckKopfzeile(false));
    r = ZeileToExcel(r, BenutzerAngabenText());
    ZeileToExcel(r, windowTitle());
    TGitterZellen zellen(*StringGrid1);
    // The table starts at the fixed position 5 and does not follow r; additional heading lines
    // must fit above it.
    GridToExcel(5, zellen);
}

void MatrixAnzeigeFrameAnlegen(int art, TMatrixAnzeigeFrame*& frame, QWidget* eltern)
{
    // An existing frame is kept unchanged, even when a different kind or parent is passed.
    if (frame)
        return;
    frame = new TMatrixAnzeigeFrame(art, eltern);
    frame->setObjectName(QStringLiteral("MatrixGitterframe") + (eltern ? eltern->objectName() : QString()));
    FrameEinsetzen(frame, eltern, false);
    frame->AnzeigeArt(art);
    HauptformWerteMelden(0, 0);
    FrameAnpassen(frame);
}
