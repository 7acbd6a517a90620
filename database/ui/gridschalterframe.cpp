/*
 * Provides a string grid with a toolbar, a context menu and a memo below it, and the commands that
 * work on that grid. befehleAnlegen builds buttons and menu entries from two tables; an entry
 * either calls a method of the frame directly or sends a command name through TabellenBefehlDienst
 * to the routines in TabellenBefehle. The commands share the last chosen cell in WahlColF and
 * WahlRowF, the title in Analysetext and the adapter zellen_, through which printing, export and
 * calculation reach the cells. Callers obtain a frame from GridSchalterFrameAnlegen, which creates
 * one or resets an existing one, and set titles, memo and visible buttons afterwards. Actions are
 * found again by their object names, so a name in the tables and its use in Befehl have to agree.
 */
#include "gridschalterframe.h"

#include "auswahldialoge.h"
#include "dateidialoge.h"
#include "datagrid.h"
#include "datentabellenexport.h"
#include "erweiterterexportdialog.h"
#include "dialoglauf.h"
#include "ergebnistabelle.h"
#include "exceltool.h"
#include "farben.h"
#include "fensteranbindung.h"
#include "formatkopie.h"
#include "fortschritt.h"
#include "grafikbilder.h"
#include "grafikvorgaben.h"
#include "grafikframe.h"
#include "tabellengrafikfenster.h"
#include "gridfind.h"
#include "gridroutinen.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "formanpassung.h"
#include "gridzwischenablage.h"
#include "kritdialog.h"
#include "listenwahldialog.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "schriftpass.h"
#include "sortgrid.h"
#include "sqleingabe.h"
#include "stringtabelle.h"
#include "powerpointdialog.h"
#include "tabellenlayout.h"
#include "textbereinigung.h"
#include "werkzeuge.h"
#include "wordtools.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>

namespace {

// The slide export of the table with its title, memo and last chart; the word-processor table
// under `Gliederung`. An error of the export ends it with a message; files are replaced only
// when written whole.
void OfficeExport(TStringGridSchalterFrame& f, bool folien)
{
    // Exceptions must not leave a slot in Qt, and this runs from triggered actions, so a failed
    // export is turned into a message here.
    try {
        if (folien) {
            // Splitting an empty text would give a list with one empty line; an empty memo has to
            // arrive as an empty list.
            const QString text = f.Memo1->toPlainText();
            const QStringList memo = text.isEmpty() ? QStringList() : text.split(u'\n');
            GridToPowerpoint(f.Analysetext, &memo, f.Zellen(), f.FrameStringGrid,
                             f.InternChart ? &f.InternChart->CustomChart : nullptr);
        } else {
            TWordDokument* dokument = nullptr;
            GridToWordTabelle(QString(), f.Zellen(), 0, dokument, 1, f.Gliederung);
        }
    } catch (const std::exception& e) {
        MeldungImmer(QStringLiteral("Der Export ist fehlgeschlagen: ")
                         + QString::fromLocal8Bit(e.what()),
                     1);
    }
}

} // namespace

// Pairs each command name with its routine. The names are the ones befehleAnlegen passes to its
// dienst helper, so renaming one means changing both places. The list is built once at the first
// call and serves all frames, because each routine gets its frame as an argument.
const TTabellenBefehle& TabellenBefehle()
{
    using F = TStringGridSchalterFrame;
    static const TTabellenBefehle befehle{
        {QStringLiteral("Druckvorschau"), [](F& f) { f.Druckvorschau(); }},
        {QStringLiteral("SeiteEinrichten"), [](F& f) { f.SeiteEinrichten(); }},
        {QStringLiteral("Drucken"), [](F& f) { f.GridDrucken(); }},
        {QStringLiteral("Datentabelle"), [](F& f) { GridInDatenbanktabelle(f.Zellen()); }},
        {QStringLiteral("Word"), [](F& f) { OfficeExport(f, false); }},
        {QStringLiteral("Powerpoint"), [](F& f) { OfficeExport(f, true); }},
        {QStringLiteral("ErweiterterExport"),
         [](F& f) { ErweiterterExportZeigen(f.Zellen(), f.ExcelBlattTitelVorgabe); }},
        {QStringLiteral("GrafikSpalten"), [](F& f) { f.GrafikSpaltenErstellen(); }},
        {QStringLiteral("GrafikZeilen"), [](F& f) { f.ZeilenGrafikErstellen(true, 0, 0); }},
    };
    return befehle;
}

// Looks the name up from front to back and runs the first match. True means that the command is
// known and was started, not that it succeeded: the result of GridDrucken, for example, is dropped
// by its entry. An unknown name gives false, which the buttons turn into a message.
bool TabellenBefehlAusfuehren(const QString& befehl, TStringGridSchalterFrame& frame)
{
    for (const auto& [name, routine] : TabellenBefehle())
        if (name == befehl) {
            routine(frame);
            return true;
        }
    return false;
}

// The buttons and menu entries call this port instead of TabellenBefehlAusfuehren, so the routine
// behind the commands can be exchanged without touching the frame.
Port<bool(const QString&, TStringGridSchalterFrame&)> TabellenBefehlDienst{
    "TabellenBefehlDienst", PortBedarf::Vorgabe, TabellenBefehlAusfuehren};
// Called by Doppelklick with the file name found in the chosen row; true makes it show that name
// in the memo. The routine given here reports that nothing was read.
Port<bool(const QString&)> TabellenStichprobeLesen{"TabellenStichprobeLesen", PortBedarf::Programm,
                                                   [](const QString&) { return false; }};
// Doppelklick offers cell texts that are not files to this port; one true result is enough to keep
// a file of the same row from being read.
Port<bool(const QString&)> ListenStichprobeEinlesen{
    "ListenStichprobeEinlesen", PortBedarf::Programm, [](const QString&) { return false; }};

namespace {

// Counts the calls of GridSchalterFrameAnlegen, also those that reuse a frame, and goes into the
// object name of the frame.
int FrameZaehler = 0;
QString LetzterParentFrame;

// Marks cells as fixed by colour: zellenZuruecksetzen paints them with it and FarbeFesteZellen
// recognises them by comparing with it, so both need the same source.
QColor FesteFarbe() { return AlsQColor(SystemFarbe(15)); }
// The colour of untouched content cells. FarbeHintergrund compares with it to tell them from cells
// the user has coloured.
QColor InhaltFarbe() { return AlsQColor(SystemFarbe(5)); }

// Draws the header rows: centred on one line before the start column, turned from there on.
class TKopfDelegate : public QStyledItemDelegate {
public:
    // The grid is the parent and deletes the delegate. The reference to the frame lets paint read
    // the current header settings, so a changed setting needs just a repaint of the viewport.
    TKopfDelegate(TStringGridSchalterFrame& frame) : QStyledItemDelegate(frame.FrameStringGrid), frame_(frame) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TKopfzellenArt art = KopfzellenArt(index.column(), index.row(), frame_.VertikaleZeilenAnzahl,
                                                 frame_.VertkalStartSpalte);
        if (art == TKopfzellenArt::Normal) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        const QVariant hintergrund = index.data(Qt::BackgroundRole);
        p->save();
        // The base class is bypassed for these cells, so the background has to be filled by hand;
        // a cell without its own brush gets the button colour of the palette.
        p->fillRect(option.rect, hintergrund.canConvert<QBrush>() ? hintergrund.value<QBrush>()
                                                                    : option.palette.button());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (art == TKopfzellenArt::Zentriert) {
            p->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        } else {
            p->setBrush(hintergrund.canConvert<QBrush>() ? hintergrund.value<QBrush>()
                                                         : option.palette.button());
            const QFont schrift = option.font;
            // QFontInfo gives the size actually used in pixels, while QFont::pixelSize would
            // return -1 for a font set in points.
            GridZelleSenkrechtZeichnen(*p, text, 0, option.palette.color(QPalette::Text),
                                       QFontInfo(schrift).pixelSize(), schrift.family(), option.rect,
                                       option.rect.width());
        }
        // The painter is shared with the cells drawn next; without the restore the changed brush
        // would carry over to them.
        p->restore();
    }

private:
    TStringGridSchalterFrame& frame_;
};

} // namespace

// Decides how a header cell is drawn. Rows from vertikaleZeilen on are normal, so 0 switches the
// special drawing off. The start column counts from 1 while spalte counts from 0: with a start of
// 3, columns 0 and 1 are centred and column 2 is the first turned one. A start of 0 or 1 turns
// every column.
TKopfzellenArt KopfzellenArt(int spalte, int zeile, int vertikaleZeilen, int vertikalStartSpalte)
{
    if (zeile >= vertikaleZeilen)
        return TKopfzellenArt::Normal;
    return spalte + 1 < vertikalStartSpalte ? TKopfzellenArt::Zentriert : TKopfzellenArt::Vertikal;
}

// Chooses the message number for a click, 0 meaning none. A negative index column gives 1060 for
// any row. Otherwise the row must lie below the fixed rows and the index column must exist: with 1
// fixed row, 5 columns and index column 0, a click in row 0 gives 0 and one in row 1 gives 1199.
// The test for a row of at least 0 matters when no row is fixed and nothing is chosen (-1).
int KlickNachricht(int indexSpalte, int zeile, int festeZeilen, int spalten)
{
    if (indexSpalte < 0)
        return 1060;
    if (zeile >= festeZeilen && zeile >= 0 && indexSpalte < spalten)
        return 1199;
    return 0;
}

// ---- the frame ----

TStringGridSchalterFrame::TStringGridSchalterFrame(QWidget* eltern)
    : QWidget(eltern),
      BasisPanel(new QWidget(this)),
      PanelOben(new QWidget(BasisPanel)),
      GridSchalterToolBar(new QToolBar(PanelOben)),
      PanelGrid(new QWidget(PanelOben)),
      FrameStringGrid(new TStringAlignGrid(PanelGrid)),
      PanelR(new QWidget(PanelGrid)),
      PanelU(new QWidget(PanelGrid)),
      cxSplitter1(new QSplitter(Qt::Vertical, BasisPanel)),
      PanelUnten(new QWidget(BasisPanel)),
      Memo1(new QPlainTextEdit(PanelUnten)),
      PopupMenu1(new QMenu(this)),
      zellen_(*FrameStringGrid)
{
    // A first name only; GridSchalterFrameAnlegen replaces it with one that differs from the other
    // frames of the window.
    setObjectName(QStringLiteral("TStringGridSchalterFrame"));
    FrameKennzeichnen(this);
    GridSchalterToolBar->setObjectName(QStringLiteral("GridSchalterToolBar"));
    FrameStringGrid->setObjectName(QStringLiteral("FrameStringGrid"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // These two panels are the margins right of and below the grid. Three pixels is their minimum,
    // which RaenderAnpassen also keeps and PanelsMinimieren restores.
    PanelR->setFixedWidth(3);
    PanelU->setFixedHeight(3);

    auto* gridZeile = new QHBoxLayout;
    gridZeile->setContentsMargins(0, 0, 0, 0);
    gridZeile->addWidget(FrameStringGrid, 1);
    gridZeile->addWidget(PanelR);
    auto* gridLayout = new QVBoxLayout(PanelGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->addLayout(gridZeile, 1);
    gridLayout->addWidget(PanelU);
    auto* oben = new QVBoxLayout(PanelOben);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setSpacing(0);
    oben->addWidget(GridSchalterToolBar);
    oben->addWidget(PanelGrid, 1);
    auto* unten = new QVBoxLayout(PanelUnten);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addWidget(Memo1);
    cxSplitter1->addWidget(PanelOben);
    cxSplitter1->addWidget(PanelUnten);
    // The stretch factors refer to the order of the two addWidget calls: index 0 is the part with
    // the grid, index 1 the memo.
    cxSplitter1->setStretchFactor(0, 4);
    cxSplitter1->setStretchFactor(1, 1);
    auto* basis = new QVBoxLayout(BasisPanel);
    basis->setContentsMargins(0, 0, 0, 0);
    basis->addWidget(cxSplitter1);
    auto* ganz = new QVBoxLayout(this);
    ganz->setContentsMargins(0, 0, 0, 0);
    ganz->addWidget(BasisPanel);

    FrameStringGrid->setItemDelegate(new TKopfDelegate(*this));
    FrameStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FrameStringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(FrameStringGrid->viewport()->mapToGlobal(p)); });
    // Two filters are needed because a Qt item view receives mouse and tooltip events on its
    // viewport, but key presses on the view itself.
    FrameStringGrid->viewport()->installEventFilter(this);
    FrameStringGrid->installEventFilter(this);
    // The chosen cell is stored before klick runs, since klick takes the row for its message from
    // it.
    connect(FrameStringGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        WahlColF = i.column();
        WahlRowF = i.row();
        klick();
    });
    connect(FrameStringGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        WahlColF = i.column();
        WahlRowF = i.row();
        Doppelklick();
    });
    // Has to come before the first use of Befehl, which finds nothing until the actions exist and
    // whose result is used unchecked.
    befehleAnlegen();
    // The constructor's state.
    Befehl(QStringLiteral("Zeilenwertekumulieren1"))->setVisible(false);
    // Serves as the preset of the dialog in SpaltenbreiteVorgeben until the user enters another
    // width.
    MaxSpaltenbreite = 50;
    GridZeilenumbruch = false;
    FrameStringGrid->setWordWrapAn(false);
    ZahlenSpalten.clear();
    SummenSpaltenIntern = 0;
    SummenZeilenIntern = 0;
    zellenZuruecksetzen();
}

TStringGridSchalterFrame::~TStringGridSchalterFrame() { ZahlenSpalten.clear(); }

QAction* TStringGridSchalterFrame::Befehl(const QString& name) const
{
    // Searches all descendants, so it finds toolbar buttons as well as menu entries; a name must
    // therefore be unique across both. An unknown name gives null, and the callers here do not
    // test for it.
    return findChild<QAction*>(name);
}

// Creates the toolbar and the context menu from two tables of name, text and action. Both loops
// give each action its object name, by which Befehl finds it later.
void TStringGridSchalterFrame::befehleAnlegen()
{
    struct TSchalter {
        const char* name;
        const char* hinweis;
        std::function<void()> aktion;
    };
    // Makes a handler for a named command. The port is called when the action is triggered, not
    // while the table is built. Keeping the bare pointer is fine because the names are string
    // literals, which live as long as the program.
    auto dienst = [this](const char* befehl) {
        return [this, befehl] {
            if (!TabellenBefehlDienst(QString::fromLatin1(befehl), *this))
                Meldung(QStringLiteral("Dieser Befehl ist hier nicht verfügbar !"), 1);
        };
    };
    const std::vector<TSchalter> schalter{
        {"ToolButton1", "Tabellen-Layout\nanpassen", [this] { TabellenLayoutVorgabe(FrameStringGrid); }},
        {"ToolButton27", "Zeilen mit Nullwerten löschen", [this] { LeerzeilenLoeschen(false); }},
        {"ToolButton4", "Ausgewählte Zeile\nlöschen", [this] { ZeileLoeschen(); }},
        {"ToolButton5", "Ausgewählte\nSpalte löschen", [this] { SpalteLoeschen(); }},
        {"ToolButton2", "Spaltenbreite \noptimieren", [this] { SpaltenbreiteAnpassen(); }},
        {"ToolButton22", "Eintrag suchen", [this] { GridSucheZeigen(FrameStringGrid); }},
        {"ToolButton3", "Tabellenexport\nzu Microsoft-Excel", [this] { TabellenExportZuExcel(true); }},
        {"DruckerSetupButton", "Seiten-\nEinstellungen", dienst("SeiteEinrichten")},
        {"DruchVorschauToolButton", "Druck-\nVorschau", dienst("Druckvorschau")},
        {"ToolButton7", "Tabelle drucken", dienst("Drucken")},
        {"ToolButton8", "Tabellengrafik\naus Spalten\nerstellen", dienst("GrafikSpalten")},
        {"ToolButton9", "Tabellengrafik\nfür Zeilen\nerstellen", dienst("GrafikZeilen")},
        {"ToolButton26", "", [this] {
             ParetoAnalyseSpalte();
             // Set after the dialog whether or not the analysis ran; TabellenExportZuExcelEZ reads
             // it when it sets up the cell formatting.
             ExcelZellenFormatierung = true;
         }},
        {"ToolButton10", "Tabelle als\nTextdatei speichern", [this] { GridTextdateiSpeichern(); }},
        {"ToolButton11", "Tabelle aus \nTextdatei  einlesen", [this] { GridTextdateiLesen(); }},
        {"ToolButton13", "Tabelle\nals Datentabelle\nspeichern", dienst("Datentabelle")},
        {"ToolButton24", "Spaltenbreite vorgeben", [this] { SpaltenbreiteVorgeben(); }},
        {"ToolButton17", "Ränder\nanpassen", [this] { RaenderAnpassen(); }},
        {"ToolButton25", "Zeilenanzahl vorgeben", [this] { ZeilenanzahlVorgeben(); }},
        {"ToolButton6", "Tabelle löschen", [this] { TabelleLoeschen(); }},
        {"ToolButton12", "Datenimport", dienst("Datentabelle")},
        {"ToolButton14", "Hintergrundfarbe \nanpassen", [] {}},
        {"ToolButton19", "Farbe für feste Zellen\nzuweisen", [] {}},
        {"ToolButton21", "Farbe für ausgewählte Zelle setzen", [] {}},
        {"ToolButton15", "Tabelle in \nZwischenablage \nkopieren", [this] {
             // Copies a picture of the viewport, so only the rows and columns scrolled into view
             // reach the clipboard. GridAuswahlKopieren in the menu handles the selection instead.
             QApplication::clipboard()->setPixmap(FrameStringGrid->viewport()->grab());
         }},
        {"ToolButton16", "Tabelle als\nGrafik-Datei speichern", [] {}},
        {"ToolButton18", "Eindimensionale Stichprobe \nerstellen", [this] { EindimensionaleStichprobeErstellen(); }},
        {"ToolButtonPP", "Tabelle als\nPowerpoint-Folie\nexportieren", dienst("Powerpoint")},
        {"ToolButton20", "Erweiterter Export", dienst("ErweiterterExport")},
        {"ToolButton23", "Tabelle zu \nMicrosoft-Word\nexportieren", [this, dienst] {
             // Has to be set first, because OfficeExport hands Gliederung to the word-processor
             // table when the command runs.
             Gliederung = ExcelBlattTitelVorgabe;
             dienst("Word")();
         }},
    };
    for (const TSchalter& s : schalter) {
        // The caption is the first line of the hint without trailing blanks: "Spaltenbreite
        // \noptimieren" becomes "Spaltenbreite". The tooltip keeps the whole text.
        QAction* a = GridSchalterToolBar->addAction(QString::fromUtf8(s.hinweis).section(u'\n', 0, 0).trimmed());
        a->setObjectName(QString::fromLatin1(s.name));
        a->setToolTip(QString::fromUtf8(s.hinweis));
        // Giving the frame as context ends the connection when the frame is destroyed, so the
        // captured pointer is not used after that.
        connect(a, &QAction::triggered, this, s.aktion);
    }
    connect(Befehl(QStringLiteral("ToolButton14")), &QAction::triggered, this, [this] { FarbeHintergrund(); });
    connect(Befehl(QStringLiteral("ToolButton19")), &QAction::triggered, this, [this] { FarbeFesteZellen(); });
    connect(Befehl(QStringLiteral("ToolButton21")), &QAction::triggered, this, [this] { FarbeZelle(); });
    connect(Befehl(QStringLiteral("ToolButton16")), &QAction::triggered, this,
            [this] { GridAlsGrafikSpeichern(FrameStringGrid); });

    struct TEintrag {
        const char* name;
        const char* text;
        std::function<void()> aktion;
        bool pruefbar = false;
    };
    const std::vector<TEintrag> eintraege{
        {"GrafikSpalten1", "Grafik Spalten", dienst("GrafikSpalten")},
        {"GrafikZeilen1", "Grafik Zeilen", dienst("GrafikZeilen")},
        {"Tabelledrucken1", "Tabelle drucken", dienst("Drucken")},
        {"", "-", {}},
        {"StandardFontzuweisen1", "Standard-Font zuweisen", [this] { GridFontZuweisen(); }},
        {"Bereichsauswahl1", "Bereichsauswahl aktivieren (Eingabe deaktiviert)", [this] {
             // Qt changes the check mark before it sends triggered, so isChecked already gives the
             // new state here.
             QAction* a = Befehl(QStringLiteral("Bereichsauswahl1"));
             const bool an = a->isChecked();
             SetFrameGridReadOnly(an);
         }, true},
        {"Bereichkopieren1", "Bereich kopieren", [this] { GridAuswahlKopieren(FrameStringGrid); }},
        {"Allesauswaehlen1", "Alles auswählen", [this] { FrameStringGrid->selectAll(); }},
        {"AuswahlinZwischenablage1", "Auswahl in Zwischenablage kopieren", [this] { GridAuswahlKopieren(FrameStringGrid); }},
        {"TabellenZwischenablage1", "Tabellen-Zwischenablage einfügen", [this] { GridZwischenablageEinfuegen(FrameStringGrid); }},
        {"ExceleinfuegenausZwischenablage1", "Excel einfügen aus Zwischenablage", [this] { ExcelEinfuegen(); }},
        {"", "-", {}},
        {"ExportinTextdatei1", "Export in Textdatei", [this] { GridTextdateiSpeichern(); }},
        {"ExportzuExcel1", "Export zu Excel", [this] { TabellenExportZuExcel(true); }},
        {"", "-", {}},
        {"Kopfzeilevertikalausrichten1", "Kopfzeile vertikal ausrichten", [this] {
             // Switches by the number of turned rows, not by the check mark. If
             // ZeilenausrichtungAnpassen has set 2 turned rows, the click turns them off, and the
             // called method then sets the mark to match.
             Kopfzeilevertikalausrichten(VertikaleZeilenAnzahl < 1);
         }, true},
        {"Zellenhoeheanpassen1", "Zellenhöhe anpassen", [this] { FrameStringGrid->resizeRowsToContents(); }},
        {"Zellenbreiteanpassen1", "Zellenbreite anpassen", [this] { SpaltenbreiteAnpassen(); }},
        {"Zellenausrichtung1", "Zellenausrichtung ändern", [this] { ZellenausrichtungAendern(); }},
        {"Schaltereinblenden1", "Schalter einblenden", [this] {
             GridSchalterToolBar->setVisible(Befehl(QStringLiteral("Schaltereinblenden1"))->isChecked());
         }, true},
        {"Zeilenwertekumulieren1", "Zeilenwerte kumulieren", [this] { ZeilenwerteKumulieren(); }, true},
        {"Spaltenbelegung1", "Spaltenbelegung prüfen", [this] { SpaltenbelegungPruefen(); }},
        {"Zeilenumbruch1", "Zeilenumbruch", [this] {
             GridZeilenumbruch = Befehl(QStringLiteral("Zeilenumbruch1"))->isChecked();
             ZeilenUmbruchZuweisen();
         }, true},
        {"", "-", {}},
        {"Tabellekomplettleeren1", "Tabelle komplett leeren", [this] { FrameZellenLeeren(); }},
        {"Tabellenwerteentfernen1", "Tabellenwerte entfernen", [this] { TabellenwerteEntfernen(); }},
        {"ZeilenmitNullwerten1", "Zeilen mit Nullwerten löschen", [this] { LeerzeilenLoeschen(false); }},
        {"ArtderSortierung1", "Art der Sortierung abfragen", [] {
             // Reads the sort options without a frame, since they are not kept per frame.
             Meldung(QStringLiteral("Sortierungsvorgaben:\n") + SortArtText(SortVergleichsOptionen), 0);
         }},
        {"Sortierunganpassen1", "Sortierung anpassen", [this] { SortierungAnpassen(); }},
    };
    for (const TEintrag& e : eintraege) {
        // A dash as text stands for a separator; such an entry has neither name nor action and
        // must not reach the connect below.
        if (QString::fromLatin1(e.text) == QStringLiteral("-")) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setCheckable(e.pruefbar);
        connect(a, &QAction::triggered, this, e.aktion);
    }
    // Matches the toolbar, which starts visible. setChecked does not send triggered, so the
    // handler of the entry does not run here.
    Befehl(QStringLiteral("Schaltereinblenden1"))->setChecked(true);
}

// Brings the cells back to their initial look. Texts are emptied only outside the fixed rows and
// columns, so headers stay, while colours and fonts are reset everywhere, including those the user
// has set for single cells.
void TStringGridSchalterFrame::zellenZuruecksetzen()
{
    const int zeilen = FrameStringGrid->RowCount(), spalten = FrameStringGrid->ColCount();
    const int festZ = FrameStringGrid->FixedRows(), festS = FrameStringGrid->FixedCols();
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            const bool fest = r < festZ || c < festS;
            if (!fest)
                FrameStringGrid->setCells(c, r, QString());
            FrameStringGrid->setCellColor(c, r, fest ? FesteFarbe() : InhaltFarbe());
            FrameStringGrid->setCellFont(c, r, FrameStringGrid->font());
            FrameStringGrid->setCellFontColor(c, r, palette().color(QPalette::Text));
        }
}

// This method and the two after it hand the same grid a different tag number, so the one called
// last counts. LayoutSchalterAnzeigen uses this one, AnalyseSchalterAusblendenOM the next.
void TStringGridSchalterFrame::EinstellungenMerken() { KomponentenTagSetzen(FrameStringGrid, 0); }
void TStringGridSchalterFrame::OhneEinstellungenMerken() { KomponentenTagSetzen(FrameStringGrid, 33); }
void TStringGridSchalterFrame::MerkenAusschalten() { KomponentenTagSetzen(FrameStringGrid, 99); }

// Sets the number of fixed rows, leaving at least one row that is not fixed. A grid of 2 rows
// takes 0 or 1 and ignores 2; a negative number is ignored too. Callers must therefore set the row
// count first.
void TStringGridSchalterFrame::TopRowFestlegen(int TopZeile)
{
    if (TopZeile < 0 || TopZeile >= std::max(1, FrameStringGrid->RowCount()))
        return;
    FrameStringGrid->setFixedRows(TopZeile);
}

// Sizes the grid before the fixed parts, which have to fit into it. For the sizes 0 or less means
// unchanged; for the fixed parts 0 is a real value and a negative number means unchanged. So (5,
// 0, -1, 1) sets 5 columns and 1 fixed row and keeps the rest.
void TStringGridSchalterFrame::FrameTabelleInitialisieren(int Spalten, int Zeilen, int FesteSpalten,
                                                          int FesteZeilen)
{
    if (Spalten > 0)
        FrameStringGrid->setColCount(Spalten);
    if (Zeilen > 0)
        FrameStringGrid->setRowCount(Zeilen);
    if (FesteSpalten >= 0)
        FrameStringGrid->setFixedCols(FesteSpalten);
    if (FesteZeilen >= 0)
        FrameStringGrid->setFixedRows(FesteZeilen);
}

// Prepares the frame for a table the user fills in: the buttons for deleting rows, clearing and
// setting the row count are shown, one header row is fixed, no column is, and the cells are
// left-aligned.
void TStringGridSchalterFrame::LayoutSchalterAnzeigen()
{
    for (const char* n : {"ToolButton4", "ToolButton6", "ToolButton25"})
        Befehl(QString::fromLatin1(n))->setVisible(true);
    FrameStringGrid->setFixedCols(0);
    FrameStringGrid->setFixedRows(1);
    ZelleausrichtungAnpassen(1);
    EinstellungenMerken();
}

// Hides the buttons that change the table or pass it on as data; the context menu keeps its
// entries.
void TStringGridSchalterFrame::AnalyseSchalterAusblenden()
{
    for (const char* n : {"ToolButton4", "ToolButton5", "ToolButton6", "ToolButton12", "ToolButton13",
                          "ToolButton18", "ToolButton26", "ToolButtonPP"})
        Befehl(QString::fromLatin1(n))->setVisible(false);
}

void TStringGridSchalterFrame::AnalyseSchalterAusblendenOM()
{
    OhneEinstellungenMerken();
    AnalyseSchalterAusblenden();
    ZelleausrichtungAnpassen(1);
    FrameStringGrid->viewport()->update();
}

// Goes further than AnalyseSchalterAusblenden by also hiding the layout and both chart buttons,
// but leaves tag and alignment of the grid alone.
void TStringGridSchalterFrame::AnalyseSchalterAusblendenOS()
{
    for (const char* n : {"ToolButton1", "ToolButton4", "ToolButton5", "ToolButton6", "ToolButton8",
                          "ToolButton9", "ToolButton12", "ToolButton13", "ToolButton18", "ToolButton26",
                          "ToolButtonPP"})
        Befehl(QString::fromLatin1(n))->setVisible(false);
}

// Affects just the two toolbar buttons; the menu entry for the text file export stays available.
void TStringGridSchalterFrame::SpeicherSchalterAnzeige(bool Sichtbar)
{
    Befehl(QStringLiteral("ToolButton10"))->setVisible(Sichtbar);
    Befehl(QStringLiteral("ToolButton11"))->setVisible(Sichtbar);
}

void TStringGridSchalterFrame::SchalterWechsel(bool Anzeigen)
{
    // Setting the mark from code does not trigger the entry, so the toolbar has to be switched
    // separately.
    Befehl(QStringLiteral("Schaltereinblenden1"))->setChecked(Anzeigen);
    GridSchalterToolBar->setVisible(Anzeigen);
}

// Takes back the margins that RaenderAnpassen has widened.
void TStringGridSchalterFrame::PanelsMinimieren()
{
    PanelU->setFixedHeight(3);
    PanelR->setFixedWidth(3);
}

// Stops editing without touching the selection mode, unlike SetFrameGridReadOnly.
// Bereichswahlabfrage looks at the edit triggers alone and so returns true after this call as
// well.
void TStringGridSchalterFrame::GridReadOnly(bool Klicksortierung)
{
    FrameStringGrid->ClickSorting = Klicksortierung;
    FrameStringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Befehl(QStringLiteral("ToolButton1"))->setVisible(false);
}

// Couples editing and selecting: with editing off a contiguous range can be selected, with editing
// on just a single cell. The menu entry is not updated here; Bereichswahlabfrage does that.
void TStringGridSchalterFrame::SetFrameGridReadOnly(bool Setzen)
{
    FrameStringGrid->setEditTriggers(Setzen ? QAbstractItemView::NoEditTriggers
                                            : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                  | QAbstractItemView::AnyKeyPressed);
    FrameStringGrid->setSelectionMode(Setzen ? QAbstractItemView::ContiguousSelection
                                             : QAbstractItemView::SingleSelection);
}

void TStringGridSchalterFrame::BereichswahlAktivieren(bool Aktivieren) { SetFrameGridReadOnly(Aktivieren); }

// Takes the state from the grid itself instead of a stored flag and brings the menu mark in line
// with it, so it has a side effect although it reads like a plain query.
bool TStringGridSchalterFrame::Bereichswahlabfrage()
{
    const bool aus = FrameStringGrid->editTriggers() == QAbstractItemView::NoEditTriggers;
    Befehl(QStringLiteral("Bereichsauswahl1"))->setChecked(aus);
    return aus;
}

void TStringGridSchalterFrame::GridSortierung(bool Anschalten) { FrameStringGrid->ClickSorting = Anschalten; }
void TStringGridSchalterFrame::GridSortierungInit(bool Erlaubt) { FrameStringGrid->SortierungErlaubt = Erlaubt; }

// The options are shared, not stored in the frame: a preset made for one frame also changes how
// the others sort.
void TStringGridSchalterFrame::StandardSortierung()
{
    SortVergleichsOptionen.SortStyle = TSortStyle::ssNumeric;
    SortVergleichsOptionen.SortDirection = TSortDirection::sdDescending;
    SortVergleichsOptionen.SortCaseSensitive = false;
}

// Takes 1 for left, 2 for centred and 3 for right, the same codes ZellenausrichtungAendern uses in
// its dialog. Any other value leaves the alignment as it is.
void TStringGridSchalterFrame::ZelleausrichtungAnpassen(int Art)
{
    switch (Art) {
    case 1:
        FrameStringGrid->setAlignmentHorz(TAlignment::taLeftJustify);
        break;
    case 2:
        FrameStringGrid->setAlignmentHorz(TAlignment::taCenter);
        break;
    case 3:
        FrameStringGrid->setAlignmentHorz(TAlignment::taRightJustify);
        break;
    default:
        return;
    }
    FrameStringGrid->viewport()->update();
}

// StartSpalte counts from 1, as KopfzellenArt expects. Both values are stored before the widths
// are adjusted, because SpaltenbreiteAnpassen reads them to work out the height of the header
// rows.
void TStringGridSchalterFrame::ZeilenausrichtungAnpassen(int VertikaleZeilen, int StartSpalte)
{
    VertikaleZeilenAnzahl = VertikaleZeilen;
    VertkalStartSpalte = StartSpalte;
    SpaltenbreiteAnpassen();
    FrameStringGrid->viewport()->update();
}

void TStringGridSchalterFrame::Kopfzeilevertikalausrichten(bool Einschalten)
{
    // Switching on turns one header row from start column 1, which includes the first column;
    // switching off passes 0 rows, so all cells are drawn normally.
    ZeilenausrichtungAnpassen(Einschalten ? 1 : 0, Einschalten ? 1 : 0);
    Befehl(QStringLiteral("Kopfzeilevertikalausrichten1"))->setChecked(Einschalten);
}

void TStringGridSchalterFrame::SpaltenbreiteAnpassen()
{
    GridSpaltenbreiteOptimieren(FrameStringGrid);
    if (VertikaleZeilenAnzahl > 0) {
        // Turned header texts need the row height, not the column width.
        const QFontMetrics m(FrameStringGrid->font());
        int hoehe = 0;
        // Starts at the first turned column: with a start column of 3 this is index 2. The centred
        // cells before it do not count towards the height.
        for (int c = std::max(0, VertkalStartSpalte - 1); c < FrameStringGrid->ColCount(); ++c)
            for (int r = 0; r < VertikaleZeilenAnzahl && r < FrameStringGrid->RowCount(); ++r)
                hoehe = std::max(hoehe, m.horizontalAdvance(FrameStringGrid->Cells(c, r)) + 8);
        // A turned text needs its length as height: a longest text of 90 pixels gives 98 with the
        // margin. A row that is already higher keeps its height.
        for (int r = 0; r < VertikaleZeilenAnzahl && r < FrameStringGrid->RowCount(); ++r)
            FrameStringGrid->setRowHeight(r, std::max(FrameStringGrid->rowHeight(r), hoehe));
    }
    if (GridZeilenumbruch)
        FrameStringGrid->resizeRowsToContents();
}

void TStringGridSchalterFrame::ZeilenUmbruchZuweisen()
{
    // Called with the flag already set, both by the menu entry and by ZeilenUmbruchsetzen; it
    // brings mark, grid and display in line with it.
    Befehl(QStringLiteral("Zeilenumbruch1"))->setChecked(GridZeilenumbruch);
    FrameStringGrid->setWordWrapAn(GridZeilenumbruch);
    FrameStringGrid->viewport()->update();
}

void TStringGridSchalterFrame::ZeilenUmbruchsetzen(bool Setzen)
{
    // Switching the wrap on gives up the fixed columns; switching it off does not bring them back.
    if (Setzen)
        FrameStringGrid->setFixedCols(0);
    GridZeilenumbruch = Setzen;
    ZeilenUmbruchZuweisen();
}

void TStringGridSchalterFrame::GridFontZuweisen()
{
    FrameStringGrid->SchriftSetzen(BenutzerQFont(2));
}

void TStringGridSchalterFrame::GridFontAnpassen() { GridFontZuweisen(); }

// Colours the whole column, header included, like fixed cells. As a result FarbeFesteZellen
// recolours it together with them.
void TStringGridSchalterFrame::ErgebnisSpalteKennzeichnen(int Spalte)
{
    for (int r = 0; r < FrameStringGrid->RowCount(); ++r)
        FrameStringGrid->setCellColor(Spalte, r, FesteFarbe());
}

// Empties and hides the memo and keeps it out of the Excel export. The flag for charts is left
// alone, but an empty memo adds nothing to the chart title anyway.
void TStringGridSchalterFrame::MemoAus()
{
    MitMemoAusgeben = false;
    Memo1->clear();
    MemoAnzeigeanpassen(false);
}

// Fills the memo and has it included in the Excel export and the chart titles; a null pointer
// empties it and takes it out of both. Whether the memo is visible is left to MemoAnzeigeanpassen.
void TStringGridSchalterFrame::MemoZuweisen(const QStringList* MyMemo)
{
    if (MyMemo) {
        Memo1->setPlainText(MyMemo->join(u'\n'));
        MitMemoAusgeben = true;
        GrafikMitMemoAusgeben = true;
    } else {
        Memo1->clear();
        MitMemoAusgeben = false;
        GrafikMitMemoAusgeben = false;
    }
}

void TStringGridSchalterFrame::MemoAnzeigeanpassen(bool Sichtbarkeit) { PanelUnten->setVisible(Sichtbarkeit); }

// An empty text is allowed: ZeilenGrafikErstellen then takes the analysis title for the y axis and
// the top left cell for the x axis.
void TStringGridSchalterFrame::Achsenvorgabe(const QString& XVor, const QString& YVor)
{
    XAchsenBez = XVor;
    YAchsenBez = YVor;
}

namespace {

// Charts need the head row for their captions.
bool KopfzeileVorhanden(const TStringAlignGrid* grid)
{
    if (grid->FixedRows() >= 1)
        return true;
    Meldung(QStringLiteral("Für eine Tabellengrafik braucht die Tabelle eine feste Kopfzeile !"), 1);
    return false;
}

} // namespace

void TStringGridSchalterFrame::GrafikSpaltenErstellen()
{
    // The chart is remembered in InternChart, from where the slide export takes the last one made.
    if (KopfzeileVorhanden(FrameStringGrid))
        InternChart = KennwertGrafikFenster(GrafikTitel(), zellen_);
}

// Draws rows of the table as a chart. With Auswahl the user chooses the first and last column and
// the two arguments are overwritten; cancelling that dialog leaves axis titles and the last chart
// as they were. Without Auswahl the arguments count.
void TStringGridSchalterFrame::ZeilenGrafikErstellen(bool Auswahl, int StartSpalteV, int EndspalteV)
{
    if (!KopfzeileVorhanden(FrameStringGrid))
        return;
    if (Auswahl) {
        TVorgabeWerte werte;
        int x = -1, y = -1;
        if (!AchsenfeldWahl(GrafikTitel(), true, true, QStringLiteral("Anfangsspalte"), QStringLiteral("Endspalte"),
                            zellen_, {}, werte, x, y))
            return;
        StartSpalteV = x;
        EndspalteV = y;
    }
    // The replacement titles are stored in the frame, so later charts use them too until
    // Achsenvorgabe or a new GridSchalterFrameAnlegen changes them.
    if (YAchsenBez.isEmpty())
        YAchsenBez = Analysetext;
    if (XAchsenBez.isEmpty())
        XAchsenBez = FrameStringGrid->Cells(0, 0);
    TReihenGrafikVorgabe vorgabe;
    vorgabe.titel = GrafikTitel();
    vorgabe.xTitel = XAchsenBez;
    vorgabe.yTitel = YAchsenBez;
    vorgabe.mitWahl = Auswahl;
    // An empty choice takes the first or the last column.
    vorgabe.ersteSpalte = std::max(1, StartSpalteV + 1);
    // Both numbers move up by one: a start of 3 becomes 4 and an end of 4 becomes 5. A start of -1
    // or 0 gives 1, while an end of -1 gives 0.
    vorgabe.letzteSpalte = EndspalteV >= 0 ? EndspalteV + 1 : 0;
    vorgabe.spaltenSchritt = 1;
    InternChart = TabellenGrafikFenster(vorgabe, zellen_);
}

// Builds a title of several lines from the analysis title and, if wanted, the memo lines that are
// not blank, trimmed. "Analyse" with the memo lines "a", "" and " b " gives "Analyse", "a" and "b"
// below each other.
QString TStringGridSchalterFrame::GrafikTitel() const
{
    QString titel = Analysetext;
    if (GrafikMitMemoAusgeben)
        for (const QString& z : Memo1->toPlainText().split(u'\n'))
            if (!z.trimmed().isEmpty())
                titel += u'\n' + z.trimmed();
    return titel;
}

void TStringGridSchalterFrame::DruckTitelAnpassung(const QString& NeuerTitel)
{
    Analysetext = NeuerTitel;
    DruckVorgabenSetzen();
}

// Depends on the title and the current grid font. Preview and printing call it each time, so a
// font changed in between takes effect.
void TStringGridSchalterFrame::DruckVorgabenSetzen()
{
    DruckVorgaben = GridDruckVorgabenSetzen(Analysetext, FrameStringGrid->font());
}

std::vector<int> TStringGridSchalterFrame::spaltenBreiten() const
{
    std::vector<int> breiten;
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        breiten.push_back(FrameStringGrid->columnWidth(c));
    return breiten;
}

// Creates the printer at first use and keeps it, so preview, page setup and printing share the
// same settings.
QPrinter& TStringGridSchalterFrame::Drucker()
{
    if (!drucker_)
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Until the user has set the page up, the grid's width decides.
    if (!seiteVomBenutzer_) {
        int breite = 1;
        for (const int b : spaltenBreiten())
            breite += b;
        // Converts the width from the screen's resolution to 96 dpi: three columns of 100 pixels
        // give 301, which at 120 dpi becomes 240. The lower limit of 1 guards the division.
        GridSeiteEinrichten(*drucker_, breite * 96 / std::max(1, FrameStringGrid->logicalDpiX()));
    }
    return *drucker_;
}

void TStringGridSchalterFrame::SeiteEinrichten()
{
    QPageSetupDialog dialog(&Drucker(), this);
    // After OK, Drucker no longer adapts the page to the grid, so the user's choice lasts.
    // Cancelling leaves the automatic setup in force.
    if (DialogLauf(dialog) == QDialog::Accepted)
        seiteVomBenutzer_ = true;
}

void TStringGridSchalterFrame::Druckvorschau()
{
    DruckVorgabenSetzen();
    GridVorschauMitVorgaben(Drucker(), zellen_, spaltenBreiten(), FrameStringGrid->logicalDpiX(),
                            DruckVorgaben);
}

bool TStringGridSchalterFrame::GridDrucken()
{
    DruckVorgabenSetzen();
    return GridDruckenMitVorgaben(Drucker(), zellen_, spaltenBreiten(),
                                  FrameStringGrid->logicalDpiX(), DruckVorgaben);
}

void TStringGridSchalterFrame::abelledruckenvereinfacht1Click()
{
    TabelleDrucken(ExcelZusatzTitelVorgabe, FrameStringGrid, true);
}

bool TStringGridSchalterFrame::TabellenExportZuExcel(bool MitKopfangaben)
{
    // Starts the table at row 0 and drops the row reached, for callers that put nothing below it.
    int ez = 0;
    return TabellenExportZuExcelEZ(MitKopfangaben, ez);
}

// Writes heading, memo, extra title and table below each other. ez is the running row: it comes in
// as the start and goes out as the row reached, so several tables can follow one another. A result
// of 0 or less counts as failure.
bool TStringGridSchalterFrame::TabellenExportZuExcelEZ(bool MitKopfangaben, int& ez)
{
    if (MitKopfangaben) {
        // This call returns a number of rows, which is added; MemoToExcel takes the current row
        // and returns the new one, which therefore replaces ez.
        ez += ExcelKopfzeilenSchreiben(Analysetext);
        if (MitMemoAusgeben) {
            ez = MemoToExcel(ez, Memo1->toPlainText().split(u'\n'));
            // The user stopped the memo: the table after it is not written either.
            if (RechenStatus == StatusNutzerAbbruch)
                return false;
        }
    }
    if (!ExcelZusatzTitelVorgabe.isEmpty()) {
        ZeileToExcel(ez, ExcelZusatzTitelVorgabe);
        ExcelZeileVerbinden(ez, 8);
        // Moves on so that the table starts below the extra title instead of overwriting it.
        ++ez;
    }
    OleExcel().ExportFormatInit(!ExcelZellenFormatierung);
    ez = GridToExcelKern(-1, ez, zellen_, ExcelExportFarbig, ExcelBlattTitelVorgabe);
    // The Excel connection is not part of the frame; the setting is taken back so that it applies
    // to this table alone.
    OleExcel().ExportFormatInit(false);
    return ez > 0;
}

// Stores the limits for ZeilenwerteKumulieren and shows its menu entry, which the constructor
// hides because without these numbers there is nothing to cumulate by.
void TStringGridSchalterFrame::KumulationAktivieren(int StartSpalte, int SummenSpalten, int SummenZeilen)
{
    StartSpalteIntern = StartSpalte;
    SummenSpaltenIntern = SummenSpalten;
    SummenZeilenIntern = SummenZeilen;
    Befehl(QStringLiteral("Zeilenwertekumulieren1"))->setVisible(true);
}

// The first argument has no effect. The leading :: is needed here and in the next two methods:
// without it the name would mean the method itself, not the free function.
void TStringGridSchalterFrame::GridSummenbildung(bool, int StartSpalte)
{
    ::GridSummenbildung(zellen_, StartSpalte);
    FrameStringGrid->resizeRowsToContents();
}

void TStringGridSchalterFrame::GridZeilenFiltern(const QStringList& MyListe, bool Teilfilterung,
                                                 int Spalte, int SummenZeilen)
{
    ::GridZeilenFiltern(zellen_, MyListe, Teilfilterung, Spalte, SummenZeilen);
}

int TStringGridSchalterFrame::WertInSpalteSuchen(const QString& Wertvorgabe, int Spaltenvorgabe)
{
    return ::WertInSpalteSuchen(zellen_, Wertvorgabe, Spaltenvorgabe);
}

// Tells the parent widget that a table is in place; a frame without a parent sends nothing. It
// runs after clearing the cells and after reading a file.
void TStringGridSchalterFrame::ParentInitialisieren()
{
    LetzterParentFrame = objectName();
    if (parentWidget()) ControlNachricht(parentWidget(), Nachricht::TabelleAngelegt);
}

void TStringGridSchalterFrame::FrameZellenLeeren()
{
    // Hidden during the reset, so that the grid is not redrawn for the many single cell changes.
    FrameStringGrid->setVisible(false);
    zellenZuruecksetzen();
    FrameStringGrid->setVisible(true);
    ParentInitialisieren();
}

// The same reset as in FrameZellenLeeren, but without telling the parent.
void TStringGridSchalterFrame::TabellenwerteEntfernen() { zellenZuruecksetzen(); }

void TStringGridSchalterFrame::LeerzeilenLoeschen(bool Automatisch)
{
    // Calls from the program pass true and skip the question; button and menu entry pass false.
    if (!Automatisch
        && !FrageJaNein(QStringLiteral("Alle Zeilen mit ausschließlich Nullwerten bzw. Leereinträgen löschen?")))
        return;
    NullzeilenLoeschen(zellen_);
}

void TStringGridSchalterFrame::ZeileLoeschen()
{
    // Deletes the row chosen last; the letter tells the routine the direction, with u'S' in
    // SpalteLoeschen for a column.
    GridZeilenSpaltenLoeschen(u'A', zellen_, WahlRowF);
}

void TStringGridSchalterFrame::SpalteLoeschen()
{
    GridZeilenSpaltenLoeschen(u'S', zellen_, WahlColF);
}

void TStringGridSchalterFrame::TabelleLoeschen()
{
    if (!FrageJaNein(QStringLiteral("Tabelleninhalte löschen ?")))
        return;
    // Keeps just row 0. Unlike zellenZuruecksetzen it also empties fixed columns, and it leaves
    // colours and fonts as they are.
    for (int r = 1; r < FrameStringGrid->RowCount(); ++r)
        for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
            FrameStringGrid->setCells(c, r, QString());
}

void TStringGridSchalterFrame::SpaltenbreiteVorgeben()
{
    Integer breite = MaxSpaltenbreite;
    if (!GanzzahlEingabeDialog(QStringLiteral("Vorgabe Spaltenbreite"), QStringLiteral("Spaltenbreite"), breite, 5, 500))
        return;
    // Remembered as the preset for the next call, then given to every column alike; a cancelled
    // dialog changes neither.
    MaxSpaltenbreite = breite;
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        FrameStringGrid->setColumnWidth(c, breite);
}

void TStringGridSchalterFrame::ZeilenanzahlVorgeben()
{
    // The user counts rows without the header: a grid of 10 rows offers 9, and an entry of 20
    // gives 21 rows.
    Integer n = std::max(1, FrameStringGrid->RowCount() - 1);
    if (!GanzzahlEingabeDialog(QStringLiteral("Tabellenkonfiguration"), QStringLiteral("Zeilenanzahl (>=1)"), n, 1,
                               Integer(GrdMaxZeilen)))
        return;
    FrameStringGrid->setRowCount(n + 1);
}

void TStringGridSchalterFrame::GridTextdateiSpeichern()
{
    QString beschreibung = Analysetext;
    if (!EingabeAbfrageMitAbbruch(QStringLiteral("Beschreibung vorgeben"), QStringLiteral("Beschreibung zur Analyse"),
                                  Analysetext, beschreibung, QString())
        || beschreibung.trimmed().isEmpty())
        return;
    const QString datei = DateiDialogMitModus(false, QStringLiteral("Tabelle speichern"),
                                              QStringLiteral("Gitter-Tabellen (*.GRD);;Alle Dateien (*)"),
                                              QStringLiteral("GRD"), QString());
    if (datei.isEmpty())
        return;
    if (QFileInfo::exists(datei)
        && !FrageJaNein(QStringLiteral("Datei ") + datei + QStringLiteral(" existiert bereits. Überschreiben ?")))
        return;
    QString fehler;
    if (!GrdSchreiben(datei, zellen_, Analysetext, ZusatzoptionsText, fehler)) {
        MeldungImmer(fehler, 1);
        return;
    }
    // Sent only after the file was written; cancelling a dialog, declining to overwrite or a write
    // error ends the method before this.
    AktivesFormularNachricht(Nachricht::TabelleGespeichert);
}

void TStringGridSchalterFrame::GridTextdateiLesen()
{
    // A text left in ZusatzoptionsText is the caller's sign that extra options are wanted from the
    // file. It has to be read before the next line clears it for the result.
    const bool zusatzGewuenscht = !ZusatzoptionsText.isEmpty();
    ZusatzoptionsText.clear();
    const QString datei = DateiDialogMitModus(true, QStringLiteral("Tabelle einlesen"),
                                              QStringLiteral("Grid-Optionsdateien (*.GRD);;Alle Dateien (*)"),
                                              QStringLiteral("GRD"), QString());
    if (!datei.isEmpty()) {
        TGrdInhalt inhalt;
        QString fehler;
        if (!GrdLesen(datei, zusatzGewuenscht, inhalt, fehler)) {
            MeldungImmer(fehler, 1);
        } else if (inhalt.titel == Analysetext
                   || FrageJaNein(QStringLiteral("Datei-Inhalt:\n") + inhalt.titel
                                  + QStringLiteral("\nscheint nicht zur ausgewählten Tabelle:\n") + Analysetext
                                  + QStringLiteral("\nzu passen, trotzdem einlesen ?"))) {
            GrdAnwenden(zellen_, inhalt);
            // The extra text is optional in the file; without it ZusatzoptionsText stays empty,
            // which tells the caller that none was found.
            if (inhalt.zusatz)
                ZusatzoptionsText = *inhalt.zusatz;
        }
        GridSpaltenbreiteOptimieren(FrameStringGrid);
    }
    AktivesFormularNachricht(Nachricht::TabelleGelesen);
    ParentInitialisieren();
}

void TStringGridSchalterFrame::ParetoAnalyseSpalte()
{
    QStringList titel;
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        titel << FrameStringGrid->Cells(c, 0);
    if (titel.isEmpty()
        || !EinzelAuswahlDialog(QStringLiteral("Spalte auswählen für Paretoanalyse"), titel.first(), true, titel))
        return;
    // The dialog returns the header text, not the column number. If several columns carry the same
    // header, the leftmost one is taken.
    const int spalte = int(titel.indexOf(EinzelwahlText));
    Integer summen = 2;
    if (spalte < 0
        || !GanzzahlEingabeDialog(QStringLiteral("Vorgabe für Paretoanalyse"), QStringLiteral("Anzahl Summenzeilen"),
                                  summen, 0, 100))
        return;
    CursorSetzen(1);
    ParetoAnalyse(zellen_, spalte, summen);
    // Colours row 0 and column 0 like fixed cells again once the analysis has worked on the table.
    for (int r = 0; r < FrameStringGrid->RowCount(); ++r)
        FrameStringGrid->setCellColor(0, r, FesteFarbe());
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        FrameStringGrid->setCellColor(c, 0, FesteFarbe());
    CursorSetzen(0);
    GridSpaltenbreiteOptimieren(FrameStringGrid);
}

void TStringGridSchalterFrame::ZeilenwerteKumulieren()
{
    // The check mark says whether to cumulate or to take it back, so one menu entry serves both
    // directions with the same limits.
    ZeilenKumulieren(zellen_, StartSpalteIntern, SummenSpaltenIntern, SummenZeilenIntern,
                     Befehl(QStringLiteral("Zeilenwertekumulieren1"))->isChecked());
}

void TStringGridSchalterFrame::SpaltenbelegungPruefen()
{
    // Refuses -1, which means nothing was chosen, and also column 0.
    if (WahlColF < 1) {
        Meldung(QStringLiteral("Es ist keine Spalte ausgewählt!"), 1);
        return;
    }
    CursorSetzen(1);
    const auto b = SpaltenBelegung(zellen_, WahlColF);
    CursorSetzen(0);
    // An empty result stands for a cancelled count, so no numbers are shown.
    if (!b) {
        AbbruchMelden();
        return;
    }
    Meldung(QStringLiteral("Belegung für Spalte %1 %2\nBelegte Zeilen: %3\nLeere Zeilen: %4")
                .arg(WahlColF)
                .arg(FrameStringGrid->Cells(WahlColF, 0))
                .arg(b->belegt)
                .arg(b->leer),
            0);
}

void TStringGridSchalterFrame::SortierungAnpassen()
{
    // Offers the numeric order, the same style StandardSortierung sets. The results 1 to 4 follow
    // the order of the captions, so choosing "Datum" gives 4; another number keeps the present
    // style.
    Word ergebnis = 3;
    KritDialogAnzeigen(QStringLiteral("Art der Zeilensortierung"), QStringLiteral("Automatisch"),
                       QStringLiteral("Text"), QStringLiteral("Numerisch"), QStringLiteral("Datum"), QString(),
                       1, 2, 3, 4, 0, ergebnis, 4);
    switch (ergebnis) {
    case 1:
        SortVergleichsOptionen.SortStyle = TSortStyle::ssAutomatic;
        break;
    case 2:
        SortVergleichsOptionen.SortStyle = TSortStyle::ssAlphabetic;
        break;
    case 3:
        SortVergleichsOptionen.SortStyle = TSortStyle::ssNumeric;
        break;
    case 4:
        SortVergleichsOptionen.SortStyle = TSortStyle::ssDate;
        break;
    default:
        break;
    }
}

void TStringGridSchalterFrame::ZellenausrichtungAendern()
{
    // The preset is the present alignment, so confirming the dialog unchanged changes nothing. The
    // codes are those of ZelleausrichtungAnpassen.
    Word ergebnis = FrameStringGrid->AlignmentHorz() == TAlignment::taLeftJustify ? 1
                    : FrameStringGrid->AlignmentHorz() == TAlignment::taCenter    ? 2
                                                                                  : 3;
    KritDialogAnzeigen(QStringLiteral("Zellenausrichtung anpassen"), QStringLiteral("Links"), QStringLiteral("Mitte"),
                       QStringLiteral("Rechts"), QString(), QString(), 1, 2, 3, 0, 0, ergebnis, 3);
    ZelleausrichtungAnpassen(ergebnis);
}

// Widens the margins so that the grid is about as large as its cells. With a panel 600 pixels wide
// and 300 pixels of columns the right margin becomes 296; a table larger than the panel leaves the
// minimum of 3. The sizes are taken at this moment, so later changes of the columns need another
// call.
void TStringGridSchalterFrame::RaenderAnpassen()
{
    int breite = FrameStringGrid->verticalHeader()->isVisible() ? FrameStringGrid->verticalHeader()->width() : 0;
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        breite += FrameStringGrid->columnWidth(c);
    int hoehe = FrameStringGrid->horizontalHeader()->isVisible() ? FrameStringGrid->horizontalHeader()->height() : 0;
    for (int r = 0; r < FrameStringGrid->RowCount(); ++r)
        hoehe += FrameStringGrid->rowHeight(r);
    PanelR->setFixedWidth(std::max(3, PanelGrid->width() - breite - 4));
    PanelU->setFixedHeight(std::max(3, PanelGrid->height() - hoehe - 4));
}

void TStringGridSchalterFrame::ExcelEinfuegen()
{
    // Row 0, column 0 and the fixed parts are not pasted over. With nothing chosen (-1) and no
    // fixed column, c is 1; the question then names column 2, because it counts from 1.
    const int c = std::max({WahlColF, 1, FrameStringGrid->FixedCols()});
    const int r = std::max({WahlRowF, 1, FrameStringGrid->FixedRows()});
    if (!FrageJaNein(QStringLiteral("Zwischenablage ab Zeile %1 und Spalte %2 einfügen?").arg(r + 1).arg(c + 1)))
        return;
    // The clipboard text extends the table up to the limits of a table text file.
    QString text = QApplication::clipboard()->text();
    // Windows line ends are CR and LF; without this each last cell of a line would keep a CR.
    text.remove(u'\r');
    QStringList zeilen = text.split(u'\n');
    // A text ending in a line break leaves an empty last entry after the split, which would count
    // as one more row.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    int breite = 0;
    // Tabs separate cells, so a line with 2 tabs has 3 columns; the widest line decides.
    for (const QString& z : zeilen)
        breite = std::max(breite, int(z.count(u'\t')) + 1);
    // With 10 rows in the grid, a start at row 8 and 5 lines, 13 rows are needed; GrdMaxZeilen
    // caps the number.
    const qint64 neueZeilen = std::min<qint64>(GrdMaxZeilen, std::max<qint64>(FrameStringGrid->RowCount(), r + zeilen.size()));
    const qint64 neueSpalten = std::max<qint64>(FrameStringGrid->ColCount(), c + breite);
    // Multiplied in 64 bits, since the product of rows and columns could exceed the range of int.
    if (neueZeilen * neueSpalten > GrdMaxZellen) {
        Meldung(QStringLiteral("Die Zwischenablage ist für die Tabelle zu groß."), 1);
        return;
    }
    // The grid has to have its new size before the paste, so that there are cells for the added
    // rows and columns.
    FrameStringGrid->setRowCount(int(neueZeilen));
    FrameStringGrid->setColCount(int(neueSpalten));
    ZwischenablageInGrid(FrameStringGrid, c, r);
}

void TStringGridSchalterFrame::EindimensionaleStichprobeErstellen()
{
    // The index of the last data row: with 20 rows and 2 summary rows, rows 18 and 19 are left out
    // and the result is 17.
    const int letzteZeile = FrameStringGrid->RowCount() - Zusammenfassungszeilen - 1;
    QStringList koepfe;
    for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
        koepfe << FrameStringGrid->Cells(c, 0);
    const QStringList texte{StringTabellenText("Werteminimum (0=ohne)"), StringTabellenText("Wertemaximum (0=ohne)"),
                            StringTabellenText("Von Wert Nr."), StringTabellenText("Bis Wert Nr.")};
    TVorgabeWerte werte{0, 0, 1, Extended(letzteZeile)};
    // A row number as the value grid gives it, kept within the range of int.
    const auto zeile = [](Extended w) { return int(std::clamp<Extended>(w, -1e9L, 1e9L)); };
    TStichprobenAuszug auszug;
    // Repeats the dialog until the choice is valid or the user cancels. The marks are made anew in
    // each round, with the first column ticked if there is one.
    for (;;) {
        TVorgabeKreuze kreuze(std::size_t(koepfe.size()), 0);
        if (!kreuze.empty())
            kreuze[0] = 1;
        if (!AusgabereihenWaehlen(QStringLiteral("Vorgaben für Stichprobengenerierung"), texte, werte, koepfe, kreuze))
            return;
        auszug.minimum = werte[0];
        auszug.maximum = werte[1];
        auszug.vonZeile = zeile(werte[2]);
        auszug.bisZeile = zeile(werte[3]);
        auszug.spalten = GewaehlteEintraege(kreuze);
        if (!auszug.spalten.empty() && StichprobenAuszugGueltig(zellen_, auszug))
            break;
        // Again with the limits just entered and the other presets as at the start.
        Meldung(QStringLiteral("Ungültige Ausgabebedingungen !"), 1);
        werte = {werte[0], werte[1], 1, Extended(letzteZeile)};
    }
    QString datei;
    StichprobendateiNameWaehlen(datei);
    if (datei.isEmpty())
        return;
    // The header of the first chosen column is offered as the name, which the following dialog can
    // change.
    auszug.bezeichnung = FrameStringGrid->Cells(auszug.spalten.front(), 0);
    if (!StichprobenkennzeichnungDialog(auszug.bezeichnung, auszug.kommentar, auszug.einheit))
        return;
    StatusAnzeigen(QStringLiteral("Stichprobe: ") + datei + QStringLiteral(" wird erstellt..."));
    TStichprobenErgebnis ergebnis;
    QString fehler;
    const bool ok = EindimensionaleStichprobeSchreiben(zellen_, auszug, datei, ergebnis, fehler);
    // The status line is cleared before the outcome is examined, so it does not stay behind after
    // an error.
    StatusAnzeigen(QString());
    if (!ok) {
        MeldungImmer(fehler, 1);
        return;
    }
    Meldung(StichprobenErgebnisText(datei, ergebnis), 0);
}

namespace {

// The colour dialog; an invalid colour when cancelled.
QColor FarbeWaehlen(QWidget* eltern, const QColor& start)
{
    QColorDialog d(start, eltern);
    return DialogLauf(d) == QDialog::Accepted ? d.selectedColor() : QColor();
}

} // namespace

void TStringGridSchalterFrame::FarbeHintergrund()
{
    const QColor neu = FarbeWaehlen(this, InhaltFarbe());
    if (!neu.isValid())
        return;
    // The palette colours the area not covered by cells; the loop below sets the cells themselves.
    QPalette p = FrameStringGrid->palette();
    p.setColor(QPalette::Base, neu);
    FrameStringGrid->setPalette(p);
    for (int r = FrameStringGrid->FixedRows(); r < FrameStringGrid->RowCount(); ++r)
        for (int c = FrameStringGrid->FixedCols(); c < FrameStringGrid->ColCount(); ++c) {
            const QColor alt = FrameStringGrid->CellColor(c, r);
            // Only cells without a colour, white ones and those in the default or new colour
            // change. Cells the user coloured one by one with FarbeZelle keep theirs.
            if (!alt.isValid() || alt == Qt::white || alt == InhaltFarbe() || alt == neu)
                FrameStringGrid->setCellColor(c, r, neu);
        }
}

void TStringGridSchalterFrame::FarbeFesteZellen()
{
    const QColor neu = FarbeWaehlen(this, FesteFarbe());
    if (!neu.isValid())
        return;
    for (int r = 0; r < FrameStringGrid->RowCount(); ++r)
        for (int c = 0; c < FrameStringGrid->ColCount(); ++c)
            if (FrameStringGrid->CellColor(c, r) == FesteFarbe())
                FrameStringGrid->setCellColor(c, r, neu);
    FrameStringGrid->FixedColor(neu);
}

void TStringGridSchalterFrame::FarbeZelle()
{
    // The upper limits are checked too, because rows or columns may have been deleted since the
    // cell was chosen.
    if (WahlColF < 0 || WahlRowF < 0 || WahlColF >= FrameStringGrid->ColCount()
        || WahlRowF >= FrameStringGrid->RowCount()) {
        Meldung(QStringLiteral("Keine gültige Zelle ausgewählt !"), 1);
        return;
    }
    const QColor neu = FarbeWaehlen(this, FrameStringGrid->CellColor(WahlColF, WahlRowF));
    if (neu.isValid())
        FrameStringGrid->setCellColor(WahlColF, WahlRowF, neu);
}

void TStringGridSchalterFrame::klick()
{
    const int n = KlickNachricht(GridIndexSpalte, WahlRowF, FrameStringGrid->FixedRows(), FrameStringGrid->ColCount());
    // The cell text has to be stored before the message goes out, so that windows receiving it
    // find the value of the clicked row.
    if (n == Nachricht::IndexZelleGewaehlt)
        NachrichtZellWert = FrameStringGrid->Cells(GridIndexSpalte, WahlRowF);
    if (n != 0)
        AlleFensterNachricht(Word(n));
}

// Reads the sample named in the chosen row. Cells from column 1 on are examined: the first text
// that is an existing file ends the search, other texts are offered to ListenStichprobeEinlesen.
// The file is read only if no list sample was found, and its name then appears in the memo.
void TStringGridSchalterFrame::Doppelklick()
{
    AlleFensterNachricht(Nachricht::TabelleGeleert);
    MemoAnzeigeanpassen(false);
    StichName.clear();
    // The flag stops a second double click while a sample is still being read; rows up to 0 are
    // the header or no choice.
    if (EinlesenAktiv || WahlRowF <= 0)
        return;
    EinlesenAktiv = true;
    bool ausListe = false;
    for (int c = 1; c < FrameStringGrid->ColCount(); ++c) {
        const QString t = FrameStringGrid->Cells(c, WahlRowF).trimmed();
        if (t.isEmpty())
            continue;
        if (QFileInfo(t).isFile()) {
            StichName = t;
            break;
        }
        if (ListenStichprobeEinlesen(t))
            ausListe = true;
    }
    if (!ausListe && !StichName.isEmpty() && TabellenStichprobeLesen(StichName)) {
        Memo1->setPlainText(StichName);
        MemoAnzeigeanpassen(true);
    }
    EinlesenAktiv = false;
}

// Watches the grid for three things: keys in number columns, tooltips, and the cell under the
// mouse.
bool TStringGridSchalterFrame::eventFilter(QObject* o, QEvent* e)
{
    if (o == FrameStringGrid && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Only printable characters are filtered, so Enter, arrow keys and the like pass. The
        // filter sets a rejected character to null, and returning true then keeps the key from the
        // grid.
        if (std::find(ZahlenSpalten.begin(), ZahlenSpalten.end(), WahlColF) != ZahlenSpalten.end()
            && !k->text().isEmpty() && k->text().at(0).isPrint()) {
            QChar taste = k->text().at(0);
            ZahlTasteFiltern(taste, FrameStringGrid->Cells(WahlColF, WahlRowF), FormatKopie.DecimalSeparator);
            if (taste.isNull())
                return true;
        }
    }
    if (o == FrameStringGrid->viewport() && e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex i = FrameStringGrid->indexAt(h->pos());
        if (i.isValid()) {
            const QString text = Entwicklerbetrieb
                ? QStringLiteral("Spalte: %1\nZeile: %2\nHöhe: %3\nBreite: %4")
                      .arg(i.column())
                      .arg(i.row())
                      .arg(FrameStringGrid->rowHeight(i.row()))
                      .arg(FrameStringGrid->columnWidth(i.column()))
                : FrameStringGrid->Cells(i.column(), i.row());
            QToolTip::showText(h->globalPos(), text, FrameStringGrid);
        }
        // Also true outside the cells, which keeps the standard tooltip handling from running.
        return true;
    }
    // Notes the cell at the press already, and for every mouse button. The clicked signal comes
    // for the left button only, so without this a command from the context menu would act on the
    // cell chosen before.
    if (o == FrameStringGrid->viewport()
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)) {
        const QModelIndex i = FrameStringGrid->indexAt(static_cast<QMouseEvent*>(e)->pos());
        if (i.isValid()) {
            WahlColF = i.column();
            WahlRowF = i.row();
        }
    }
    return QWidget::eventFilter(o, e);
}

// Creates a frame when the passed pointer is null and hands it back through the same reference; an
// existing frame is reset and reused. Cell contents are not cleared here, but titles, flags, memo
// text and header direction return to their start values, so callers must make their own settings
// after this call.
void GridSchalterFrameAnlegen(const QString& analysetext, TStringGridSchalterFrame*& frame,
                              QWidget* eltern, bool mitMemo)
{
    CursorSetzen(1);
    if (!frame)
        frame = new TStringGridSchalterFrame(eltern);
    frame->GridIndexSpalte = -1;
    ++FrameZaehler;
    QStringList vergeben;
    // Collects the names of the other frames in the same window, so that the new name can differ
    // from them. The frame's own old name is left out, otherwise a reused frame would block
    // itself.
    if (QWidget* form = eltern ? eltern->window() : nullptr)
        for (const auto* f : form->findChildren<TStringGridSchalterFrame*>())
            if (f != frame)
                vergeben << f->objectName();
    frame->setObjectName(GridSchalterFrameName(analysetext, FrameZaehler, vergeben));
    FrameEinsetzen(frame, eltern, true);
    // -1 stands for no chosen cell; FarbeZelle, SpaltenbelegungPruefen and Doppelklick all test
    // for it.
    frame->WahlColF = frame->WahlRowF = -1;
    frame->Analysetext = analysetext;
    frame->XAchsenBez.clear();
    frame->YAchsenBez.clear();
    frame->ExcelZellenFormatierung = true;
    frame->StartSpalteIntern = -1;
    frame->EinlesenAktiv = frame->MitMemoAusgeben = frame->GrafikMitMemoAusgeben = false;
    frame->ZusatzoptionsText.clear();
    frame->Zusammenfassungszeilen = 0;
    frame->Memo1->clear();
    frame->StichName.clear();
    frame->ExcelZusatzTitelVorgabe.clear();
    frame->ExcelBlattTitelVorgabe.clear();
    frame->InternChart = nullptr;
    frame->VertikaleZeilenAnzahl = frame->VertkalStartSpalte = 0;
    frame->Befehl(QStringLiteral("Kopfzeilevertikalausrichten1"))->setChecked(false);
    // Without a memo it is hidden as well; with one its visibility stays as it was.
    if (!mitMemo)
        frame->MemoAus();
    // Needed for TopRowFestlegen(1) below: with a single row that call would be ignored and the
    // table would have no fixed header, which the charts require.
    if (frame->FrameStringGrid->RowCount() < 2)
        frame->FrameStringGrid->setRowCount(2);
    frame->FontZuweisen();
    frame->TopRowFestlegen(1);
    frame->StandardSortierung();
    // Called for its side effect of setting the menu mark to the grid's present edit mode.
    frame->Bereichswahlabfrage();
    FrameAnpassen(frame);
    frame->GridFontZuweisen();
    // Comes after the font is assigned, because column widths and the height of turned headers
    // depend on it.
    frame->SpaltenbreiteAnpassen();
    CursorSetzen(0);
}

void GridSchalterFrameMitMemoAnlegen(const QString& analysetext, TStringGridSchalterFrame*& frame,
                                     QWidget* eltern)
{
    GridSchalterFrameAnlegen(analysetext, frame, eltern, true);
}
