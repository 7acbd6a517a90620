/*
 * Previews an Excel workbook read-only in a grid, with sheet tabs, a line for the current cell and
 * an optional column analysis. ExcelDateiLaden reads the file into Xls, the tab index picks the
 * sheet through gezeigterIndex, and BlattAnzeigen copies that sheet into SheetData; cell texts and
 * formulas are afterwards looked up in Xls, not in the grid. Grid row 0 and column 0 hold numbers,
 * so grid positions equal the sheet positions counted from 1. The analysis needs
 * MyStringGridSchalterFrameAnalyse, which FlexelFrameAnlegen sets up after construction.
 */
#include "kxvflexelframe.h"

#include "druckwerkzeuge.h"
#include "excelanzeige.h"
#include "excelformel.h"
#include "excellesen.h"
#include "formanpassung.h"
#include "gitteranpassung.h"
#include "gridschalterframe.h"
#include "gridzwischenablage.h"
#include "meldung.h"
#include "nachrichten.h"
#include "sortgrid.h"
#include "stichprobendienste.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

int FlexelZaehler = 0;

const char KeineMappeText[] = "Es ist noch keine Excel-Datei geladen wurden!";

// The most cells the grid holds: a sheet with a cell far out (say at XFD1048576) shows its
// first rows only, so the grid never takes gigabytes.
constexpr long long GitterZellenGrenze = 2000000;

// The reader stops where the grid would: a workbook of millions of cells is not read to the end
// for a preview of its first rows.
TExcelLeseGrenzen VorschauGrenzen()
{
    TExcelLeseGrenzen g;
    g.zellen = GitterZellenGrenze;
    return g;
}

// The sheet rows the grid shows for a sheet of `zeilen` rows and `spalten` columns.
int GezeigteZeilen(int zeilen, int spalten)
{
    // The + 1 and - 1 leave room for the number column and the heading row: with 9 columns,
    // 2000000 / 10 - 1 gives 199999 rows, which together with the heading fill exactly 2000000
    // cells; with 16384 columns 121 rows remain. spalten must not be -1, the answer of
    // ExcelColcount without a workbook, as the divisor would then be 0.
    return int(std::min<long long>(zeilen, std::max<long long>(1, GitterZellenGrenze / (spalten + 1) - 1)));
}

// The separators of the display: the program's, with a thousands separator always set.
TZahlTrenner AnzeigeTrenner() { return ExcelAnzeigeTrenner(); }

// The sheet's extent: highest used row and column.
std::pair<int, int> BlattUmfang(const TExcelBlatt& blatt)
{
    int zeilen = 0, spalten = 0;
    for (const auto& [pos, zelle] : blatt.zellen) {
        // Cells without content do not widen the extent; a sheet with only such cells gives 0 and
        // 0.
        if (zelle.art == TExcelZelle::Art::Leer)
            continue;
        zeilen = std::max(zeilen, pos.first);
        spalten = std::max(spalten, pos.second);
    }
    return {zeilen, spalten};
}

QLabel* Beschriftung(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(text);
    return l;
}

} // namespace

TKXVFlexelFrame::TKXVFlexelFrame(QWidget* eltern) : QWidget(eltern)
{
    // The actions attach to buttons and the grid, so the widgets have to be built first.
    formularAufbauen();
    aktionenAnlegen();
}

TKXVFlexelFrame::~TKXVFlexelFrame() = default;

void TKXVFlexelFrame::formularAufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(2);

    auto* oben = new QHBoxLayout;
    cxButton1 = new QToolButton(this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(130);
    SheetName = new QLineEdit(this);
    SheetName->setObjectName(QStringLiteral("SheetName"));
    SheetName->setReadOnly(true);
    SheetName->setMaximumWidth(160);
    CheckBox1 = new QCheckBox(QStringLiteral("Analyse"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Analyse der Tabellenspalten\r\neinschalten"));
    EditFormel = new QLineEdit(this);
    EditFormel->setObjectName(QStringLiteral("EditFormel"));
    EditFormel->setReadOnly(true);
    FmtBox = new QLineEdit(this);
    FmtBox->setObjectName(QStringLiteral("FmtBox"));
    FmtBox->setReadOnly(true);
    oben->addWidget(cxButton1);
    oben->addWidget(Panel1);
    oben->addWidget(SheetName);
    oben->addWidget(CheckBox1);
    cxButtonFormat = new QToolButton(this);
    cxButtonFormat->setObjectName(QStringLiteral("cxButtonFormat"));
    oben->addWidget(cxButtonFormat);
    oben->addWidget(Beschriftung(QStringLiteral("Formel"), this));
    oben->addWidget(EditFormel, 1);
    oben->addWidget(Beschriftung(QStringLiteral("Zellwert"), this));
    oben->addWidget(FmtBox, 1);
    haupt->addLayout(oben);

    SplitterAnalyse = new QSplitter(Qt::Horizontal, this);
    SheetData = new TStringAlignGrid(SplitterAnalyse);
    SheetData->setObjectName(QStringLiteral("SheetData"));
    // A grid row stands for the sheet row of the same number. Sorting would move texts away from
    // the row under which zelleAnzeigen looks them up in Xls.
    SheetData->ClickSorting = false;
    SheetData->SortierungErlaubt = false;
    GridNurLesen(SheetData, true);
    SheetData->setContextMenuPolicy(Qt::CustomContextMenu);
    PanelAnalyse = new QWidget(SplitterAnalyse);
    PanelAnalyse->setObjectName(QStringLiteral("PanelAnalyse"));
    auto* analyse = new QVBoxLayout(PanelAnalyse);
    analyse->setContentsMargins(2, 2, 2, 2);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Beschriftung(QStringLiteral("Spaltenanalyse"), PanelAnalyse));
    cxButton2 = new QToolButton(PanelAnalyse);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton2->setText(QStringLiteral("Analyse"));
    cxButton2->setToolTip(QStringLiteral("Analyse der\r\nTabellenspalten starten"));
    kopf->addWidget(cxButton2);
    kopf->addWidget(Beschriftung(QStringLiteral("1. Kopfzeile für Analyse"), PanelAnalyse));
    cxSpinEditersteKZ = new QSpinBox(PanelAnalyse);
    cxSpinEditersteKZ->setObjectName(QStringLiteral("cxSpinEditersteKZ"));
    cxSpinEditersteKZ->setRange(1, ExcelMaxZeilen);
    cxSpinEditersteKZ->setValue(1);
    kopf->addWidget(cxSpinEditersteKZ);
    kopf->addWidget(Beschriftung(QStringLiteral("Anzahl Kopfzeilen"), PanelAnalyse));
    cxSpinEditAnzahlKZ = new QSpinBox(PanelAnalyse);
    cxSpinEditAnzahlKZ->setObjectName(QStringLiteral("cxSpinEditAnzahlKZ"));
    cxSpinEditAnzahlKZ->setRange(1, 100);
    cxSpinEditAnzahlKZ->setValue(1);
    kopf->addWidget(cxSpinEditAnzahlKZ);
    kopf->addStretch();
    analyse->addLayout(kopf);
    // The order fixes the indexes: 0 is the grid, 1 the analysis panel. AnalysepanelInit relies on
    // it when it hides handle 1.
    SplitterAnalyse->addWidget(SheetData);
    SplitterAnalyse->addWidget(PanelAnalyse);
    SplitterAnalyse->setStretchFactor(0, 3);
    SplitterAnalyse->setStretchFactor(1, 2);
    haupt->addWidget(SplitterAnalyse, 1);

    Tabs = new QTabBar(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setShape(QTabBar::RoundedSouth);
    Tabs->setExpanding(false);
    haupt->addWidget(Tabs);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    haupt->addWidget(StatusBar);

    connect(SheetData->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& aktuell) {
                if (aktuell.isValid())
                    zelleAnzeigen(aktuell.column(), aktuell.row());
            });
    connect(Tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click beside the tabs comes with index -1 and reloads the sheet already shown.
        // Otherwise the index is set first, because reiterGeklickt shows the sheet of the current
        // tab.
        if (index >= 0)
            Tabs->setCurrentIndex(index);
        reiterGeklickt();
    });
    StatusBar->installEventFilter(this);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) { AnalysepanelInit(an); });
    connect(cxButton2, &QToolButton::clicked, this, [this] { SpaltenAnalyse(); });
}

void TKXVFlexelFrame::aktionenAnlegen()
{
    ActionOpen = new QAction(QStringLiteral("Excel-Datei öffnen"), this);
    connect(ActionOpen, &QAction::triggered, this, [this] { SheetLaden(); });
    ActionOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cxButton1->setDefaultAction(ActionOpen);
    cxButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ActionValueInCurrentCell = new QAction(QStringLiteral("Inhalt der aktuellen Zelle analysieren"), this);
    connect(ActionValueInCurrentCell, &QAction::triggered, this,
            [this] { AnalizeFile(SheetData->Row(), SheetData->Col()); });
    ActionFormatValues = new QAction(QStringLiteral("Format values"), this);
    ActionFormatValues->setCheckable(true);
    ActionFormatValues->setChecked(true);
    // triggered does not fire on setChecked, so the methods that tick this action themselves and
    // then call BlattAnzeigen do not fill the grid twice.
    connect(ActionFormatValues, &QAction::triggered, this, [this](bool an) { BlattAnzeigen(an); });

    PopupMenu = new QMenu(this);
    PopupMenu->addAction(ActionOpen);
    PopupMenu->addAction(QStringLiteral("Excel-Datei schließen"), this, [this] { ExceldateiFreigeben(); });
    PopupMenu->addAction(QStringLiteral("Spaltenbreite anpassen"), this,
                         [this] { GridSpaltenbreiteAnpassen(SheetData, 15, 0, 0); });
    PopupMenu->addAction(QStringLiteral("Zeilenhöhe anpassen"), this, [this] { GridZeilenhoeheAnpassen(SheetData); });
    PopupMenu->addAction(QStringLiteral("Drucken"), this, [this] { StringGridDrucken(ExcelFileName, SheetData); });
    PopupMenu->addAction(QStringLiteral("Alles auswählen"), this, [this] { GridAllesMarkieren(SheetData); });
    PopupMenu->addAction(QStringLiteral("Auswahl in Zwischenablage kopieren"), this,
                         [this] { GridAuswahlKopieren(SheetData); });
    PopupMenu->addAction(ActionValueInCurrentCell);
    cxButtonFormat->setDefaultAction(ActionFormatValues);
    connect(SheetData, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu->popup(SheetData->viewport()->mapToGlobal(p)); });
}

// Reads into a separate workbook and moves it to Xls only on success, so after a failure the
// previous workbook, its tabs and its file name remain. geladen turns true only in the last
// branch, when the file exists, was read and has at least one sheet; AnalizeFile relies on a
// loaded workbook having one.
bool TKXVFlexelFrame::ExcelDateiLaden(const QString& dateiName)
{
    StatusBar->showMessage(dateiName + QStringLiteral(" wird eingelesen, bitte warten...."));
    // The grid stays hidden while it is filled and is shown again below after success and failure
    // alike, so a return placed in between would leave it hidden.
    SheetData->setVisible(false);
    auto neu = std::make_unique<TExcelMappe>();
    QString fehler;
    bool geladen = false;
    if (!QFileInfo(dateiName).isFile())
        fehler = QStringLiteral("Die Datei ") + dateiName + QStringLiteral(" existiert nicht.");
    else if (!ExcelMappeLesen(dateiName, *neu, fehler, VorschauGrenzen()))
        geladen = false;
    else if (neu->blaetter.empty())
        fehler = QStringLiteral("Die Arbeitsmappe enthält kein Tabellenblatt.");
    else
        geladen = true;
    if (geladen) {
        Xls = std::move(neu);
        // A stored index outside the workbook is pulled to the nearest sheet: 5 in a workbook of 3
        // sheets becomes 2. The check for an empty workbook above keeps the upper bound from
        // falling below 0.
        const int aktiv = std::clamp(Xls->aktiv, 0, int(Xls->blaetter.size()) - 1);
        const QSignalBlocker sperre(Tabs);
        while (Tabs->count() > 0)
            Tabs->removeTab(0);
        // One tab per sheet in workbook order, because gezeigterIndex uses the tab index as the
        // index into blaetter.
        for (const TExcelBlatt& b : Xls->blaetter)
            Tabs->addTab(QString(b.name).replace(u'&', QStringLiteral("&&"))); // no shortcut marks
        Tabs->setCurrentIndex(aktiv);
        setWindowTitle(QStringLiteral("Aktueller Dateiname: ") + dateiName);
        ExcelFileName = dateiName;
        ActionFormatValues->setChecked(true);
        BlattAnzeigen(true);
        GridZeilenhoeheAnpassen(SheetData);
    } else {
        CursorSetzen(0);
        MeldungImmer(fehler, 1);
        Meldung(dateiName + QStringLiteral("\r\n") + QStringLiteral("kann nicht geladen werden!"), 1);
    }
    SheetData->setVisible(true);
    StatusBar->clearMessage();
    // After a failed load this brings back the status line of the workbook that is still open.
    if (Xls)
        StatusBar->showMessage(StatusText());
    return geladen;
}

bool TKXVFlexelFrame::SheetLaden()
{
    // A cancelled dialog changes nothing: the workbook shown keeps its file name.
    const QString datei = DateiverweisDialog(true, QStringLiteral("Excel-Datei öffnen"),
                                             QStringLiteral("'Excel files|*.xls;*.xlsx;*.xlsm|All files|*.*"),
                                             QStringLiteral("xlsx"), QString(), 0);
    if (datei.isEmpty())
        return false;
    const bool geladen = ExcelDateiLaden(datei);
    if (MyStringGridSchalterFrameAnalyse)
        MyStringGridSchalterFrameAnalyse->Analysetext = datei;
    return geladen;
}

bool TKXVFlexelFrame::ExcelDateiAktiv(bool zeigen)
{
    if (Xls)
        return true;
    if (zeigen)
        Meldung(QString::fromUtf8(KeineMappeText), 1);
    return false;
}

// Gives -1 without a workbook and falls back to the first sheet when the tab index lies outside
// blaetter, so any other result is a valid index.
int TKXVFlexelFrame::gezeigterIndex() const
{
    if (!Xls || Xls->blaetter.empty())
        return -1;
    const int i = Tabs->currentIndex();
    return i >= 0 && i < int(Xls->blaetter.size()) ? i : 0;
}

// The pointer leads into Xls and ends with it: it must not be kept across ExcelDateiLaden or
// ExceldateiFreigeben.
const TExcelBlatt* TKXVFlexelFrame::gezeigtesBlatt() const
{
    const int i = gezeigterIndex();
    return i < 0 ? nullptr : &Xls->blaetter[std::size_t(i)];
}

// Returns -1 without a workbook but 0 for a sheet without content. The count covers the sheet as
// read, including rows that GezeigteZeilen leaves out of the grid.
int TKXVFlexelFrame::ExcelRowcount() const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    return b ? BlattUmfang(*b).first : -1;
}

int TKXVFlexelFrame::ExcelColcount() const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    return b ? BlattUmfang(*b).second : -1;
}

void TKXVFlexelFrame::SheetSizeAbfrage(int blatt, int& zeilen, int& spalten) const
{
    // The sheet number has no effect; the extent is that of the sheet shown.
    Q_UNUSED(blatt);
    zeilen = ExcelRowcount();
    spalten = ExcelColcount();
}

int TKXVFlexelFrame::PageIndexAbfragen() const { return Tabs->currentIndex(); }

QString TKXVFlexelFrame::CaptionAktuellesSheet() const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    return b ? b->name : QString();
}

QString TKXVFlexelFrame::ReadCellText(int spalte, int zeile) const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    if (!b || spalte < 0 || zeile < 0)
        return {};
    // Callers count from 0 and name the column first, while finde counts from 1 and takes the row
    // first: ReadCellText(0, 4) reads row 5 of column 1.
    const TExcelZelle* z = b->finde(zeile + 1, spalte + 1);
    return z ? ExcelZellAnzeige(*b, *z, AnzeigeTrenner()) : QString();
}

// Compares the names without regard to case and takes the first match. Without a match the first
// sheet is shown and false returned. The state of ActionFormatValues is kept, unlike on a tab
// click, which switches formatting on.
bool TKXVFlexelFrame::TabSeitenAuswahl(const QString& blattName)
{
    if (!Xls)
        return false;
    int gefunden = -1;
    for (int i = 0; i < int(Xls->blaetter.size()) && gefunden < 0; ++i)
        if (Xls->blaetter[std::size_t(i)].name.toUpper() == blattName.toUpper())
            gefunden = i;
    {
        const QSignalBlocker sperre(Tabs);
        Tabs->setCurrentIndex(std::max(0, gefunden));
    }
    BlattAnzeigen(ActionFormatValues->isChecked());
    return gefunden >= 0;
}

QString TKXVFlexelFrame::ReportTitelAbfrage(bool kurz) const
{
    const QString text = MyStringGridSchalterFrameAnalyse ? MyStringGridSchalterFrameAnalyse->Analysetext : QString();
    // With kurz set, a path ending in werte.xlsx and the sheet Tabelle1 give "werte.xlsx- Reiter
    // Tabelle1"; without the analysis frame only the part from the hyphen on remains.
    return (kurz ? QFileInfo(text).fileName() : text) + QStringLiteral("- Reiter ") + CaptionAktuellesSheet();
}

void TKXVFlexelFrame::AnalysepanelInit(bool zeigen)
{
    PanelAnalyse->setVisible(zeigen);
    SplitterAnalyse->handle(1)->setVisible(zeigen);
    // CheckBox1 calls this method through toggled; the blocker lets the box follow zeigen without
    // a second run.
    const QSignalBlocker sperre(CheckBox1);
    CheckBox1->setChecked(zeigen);
}

// Rebuilds the grid from the sheet shown, first its size, then texts, heading numbers and
// measures, and last the line for the current cell. formatiert chooses between display text and
// raw value. Without a workbook the grid stays as it is.
void TKXVFlexelFrame::BlattAnzeigen(bool formatiert)
{
    const TExcelBlatt* b = gezeigtesBlatt();
    if (!b)
        return;
    const auto [alleZeilen, spalten] = BlattUmfang(*b);
    const int zeilen = GezeigteZeilen(alleZeilen, spalten);
    const TZahlTrenner trenner = AnzeigeTrenner();
    // The cell loop writes only cells with content, so the grid is emptied first; otherwise texts
    // of the previous sheet could remain in the gaps.
    SheetData->setRowCount(0);
    SheetData->setColCount(0);
    SheetData->setColCount(spalten + 1);
    SheetData->setRowCount(zeilen + 1);
    // A sheet without content leaves a grid of one row and one column, and then neither is fixed.
    SheetData->setFixedRows(zeilen + 1 > 1 ? 1 : 0);
    SheetData->setFixedCols(spalten + 1 > 1 ? 1 : 0);
    FmtBox->clear();
    for (const auto& [pos, zelle] : b->zellen) {
        // Leaving the loop here needs zellen to run in ascending row order, so that the cells
        // still to come also lie below the last row shown.
        if (pos.first > zeilen)
            break;
        if (zelle.art == TExcelZelle::Art::Leer)
            continue;
        if (formatiert) {
            SheetData->setCells(pos.second, pos.first, ExcelZellAnzeige(*b, zelle, trenner));
        } else {
            CellWert = ExcelZellRohwert(zelle, trenner);
            SheetData->setCells(pos.second, pos.first, CellWert);
        }
    }
    // sizes: rows in points, columns in characters of the standard font
    const QFontMetrics fm(SheetData->font());
    const double zeichen = fm.horizontalAdvance(QStringLiteral("0"));
    for (int r = 1; r <= zeilen; ++r) {
        SheetData->setCells(0, r, QString::number(r));
        // A height of 15 points becomes 15 * 96 / 72 = 20 pixels. Rows without an entry are left
        // at the grid's own height, and the minimum of 4 pixels keeps a very low row visible.
        const auto h = b->zeilenhoehen.find(r);
        if (h != b->zeilenhoehen.end())
            SheetData->setRowHeight(r, std::max(4, int(std::lround(h->second * 96.0 / 72.0))));
    }
    for (int s = 1; s <= spalten; ++s) {
        SheetData->setCells(s, 0, QString::number(s));
        const auto w = b->spaltenbreiten.find(s);
        // Columns without an entry count as 8.43 characters: with a zero 7 pixels wide, 8.43 * 7 +
        // 12 is 71.01, so the column becomes 71 pixels wide.
        const double breite = w != b->spaltenbreiten.end() ? w->second : 8.43;
        // the cell's own margins come on top of the sheet's width
        SheetData->setColumnWidth(s, std::max(8, int(std::lround(breite * zeichen + 12))));
    }
    if (zeilen >= 1 && spalten >= 1)
        SheetData->setCurrentCell(1, 1);
    // Called directly as well, since the selection signal stays out when the current cell does not
    // change or when an empty sheet has no cell to choose.
    zelleAnzeigen(1, 1);
}

// Takes grid positions, column first. On a heading, spalte or zeile is 0; ReadCellText then gets
// -1 and returns an empty text.
void TKXVFlexelFrame::zelleAnzeigen(int spalte, int zeile)
{
    const TExcelBlatt* b = gezeigtesBlatt();
    if (!b)
        return;
    Panel1->setText(QStringLiteral("Spalte ") + QString::number(spalte) + QStringLiteral(" Zeile ")
                    + QString::number(zeile));
    SheetName->setText(b->name);
    FmtBox->setText(ReadCellText(spalte - 1, zeile - 1));
    EditFormel->setText(AnalizeFormula(zeile, spalte));
}

// Takes the row first, both positions counted from 1. An absent cell or one that holds no formula
// gives an empty text; a formula with matrix set is wrapped in braces.
QString TKXVFlexelFrame::AnalizeFormula(int zeile, int spalte) const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    const TExcelZelle* z = b ? b->finde(zeile, spalte) : nullptr;
    if (!z || z->art != TExcelZelle::Art::Formel)
        return {};
    return z->matrix ? u'{' + z->formel() + u'}' : z->formel();
}

QString TKXVFlexelFrame::FormatValue(int zeile, int spalte) const
{
    const TExcelBlatt* b = gezeigtesBlatt();
    return b ? ExcelWertBeschreibung(*b, b->finde(zeile, spalte), AnzeigeTrenner()) : QString();
}

void TKXVFlexelFrame::AnalizeFile(int zeile, int spalte)
{
    if (!ExcelDateiAktiv(true))
        return;
    const TExcelBlatt* b = gezeigtesBlatt();
    // Row 0 and column 0 are headings, and the upper bounds come from the grid, so a sheet row
    // beyond those shown is refused as well.
    if (zeile < 1 || spalte < 1 || zeile >= SheetData->RowCount() || spalte >= SheetData->ColCount()) {
        Meldung(QStringLiteral("The selected cell is not valid."), 1);
        return;
    }
    Fmla = AnalizeFormula(zeile, spalte);
    Meldung(ExcelZellErklaerung(*b, zeile, spalte, AnzeigeTrenner()), 1);
}

// Lists each column of the sheet with its heading text in the analysis grid. A first heading row
// of 3 and 2 heading rows give erste = 2 and anzahl = 2, so the texts of sheet rows 3 and 4 are
// gathered. They come from Xls and may therefore lie beyond the rows in the grid.
void TKXVFlexelFrame::SpaltenAnalyse()
{
    if (!ExcelDateiAktiv(true) || !MyStringGridSchalterFrameAnalyse)
        return;
    const int erste = std::max(0, cxSpinEditersteKZ->value() - 1);
    const int anzahl = std::max(1, cxSpinEditAnzahlKZ->value());
    const int spalten = std::max(0, ExcelColcount());
    TStringAlignGrid* g = MyStringGridSchalterFrameAnalyse->FrameStringGrid;
    MyStringGridSchalterFrameAnalyse->FrameTabelleInitialisieren(2, spalten + 1, 0, 1);
    g->setCells(0, 0, QStringLiteral("Spalte"));
    g->setCells(1, 0, QStringLiteral("Spaltenkopf"));
    for (int c = 0; c < spalten; ++c) {
        QStringList kopf;
        for (int k = 0; k < anzahl; ++k)
            kopf << ReadCellText(c, erste + k);
        g->setCells(0, c + 1, QString::number(c + 1));
        g->setCells(1, c + 1, SpaltenKopfText(kopf));
    }
    MyStringGridSchalterFrameAnalyse->SpaltenbreiteAnpassen();
}

bool TKXVFlexelFrame::eventFilter(QObject* o, QEvent* e)
{
    // The press is acted on and then handed to the base class, so the status bar still receives
    // it.
    if (o == StatusBar && e->type() == QEvent::MouseButtonPress)
        reiterGeklickt();
    return QWidget::eventFilter(o, e);
}

// Loads the sheet of the current tab afresh with formatting on, even if it is already shown.
// groesseAnpassen has to follow BlattAnzeigen because it fits the grid to the texts just filled
// in, and CursorSetzen(1) and CursorSetzen(0) have to stay paired around the work.
void TKXVFlexelFrame::reiterGeklickt()
{
    if (!Xls)
        return;
    StatusBar->showMessage(QStringLiteral("Tabellenblatt ") + CaptionAktuellesSheet()
                           + QStringLiteral(" wird geladen..."));
    CursorSetzen(1);
    ActionFormatValues->setChecked(true);
    BlattAnzeigen(true);
    groesseAnpassen();
    CursorSetzen(0);
    StatusBar->showMessage(StatusText());
}

// A workbook cut short by the reader is reported before a sheet cut short by the grid. A sparse
// sheet of 19 columns and 150000 rows shows 2000000 / 20 - 1 = 99999 rows, so the text ends in
// "(angezeigt: Zeile 1 bis 99999 von 150000)". It may be called only with a workbook loaded, as
// GezeigteZeilen divides by the column count plus 1.
QString TKXVFlexelFrame::StatusText() const
{
    const int zeilen = ExcelRowcount();
    const int gezeigt = GezeigteZeilen(zeilen, ExcelColcount());
    if (Xls && Xls->gekuerzt)
        return ExcelFileName + QStringLiteral(" (nur der Anfang der Arbeitsmappe: gelesen bis zu ")
            + QString::number(GitterZellenGrenze) + QStringLiteral(" Zeilen und Zellen)");
    if (gezeigt >= zeilen)
        return ExcelFileName;
    return ExcelFileName + QStringLiteral(" (angezeigt: Zeile 1 bis ") + QString::number(gezeigt)
        + QStringLiteral(" von ") + QString::number(zeilen) + u')';
}

void TKXVFlexelFrame::groesseAnpassen()
{
    GridSpaltenbreiteAnpassen(SheetData, 15, 0, 0);
    GridZeilenhoeheAnpassen(SheetData);
}

// Cuts the grid down to its fixed rows and frees the workbook. From then on the cell lookups
// return empty texts, the row and column counts return -1, and ExcelDateiAktiv returns false until
// the next successful load.
void TKXVFlexelFrame::ExceldateiFreigeben()
{
    SheetData->setRowCount(SheetData->FixedRows());
    Xls.reset();
}

TKXVFlexelFrame* FlexelFrameAnlegen(QWidget* eltern, bool editorAktiv)
{
    ++FlexelZaehler;
    auto* f = new TKXVFlexelFrame(eltern);
    f->setObjectName(QStringLiteral("Flexelframe") + QString::number(FlexelZaehler));
    FrameKennzeichnen(f);
    FrameEinsetzen(f, eltern, true);
    f->XLSEditorAktiv = editorAktiv;
    f->ExcelFileName.clear();
    f->cxButton1->setText(QString());
    // Provides the grid that SpaltenAnalyse fills and places it inside PanelAnalyse; it has to
    // come before the calls below, which set up that same frame.
    GridSchalterFrameMitMemoAnlegen(QStringLiteral("Spaltenanalyse"), f->MyStringGridSchalterFrameAnalyse,
                                    f->PanelAnalyse);
    TStringGridSchalterFrame* a = f->MyStringGridSchalterFrameAnalyse;
    a->AnalyseSchalterAusblenden();
    // the editing and layout buttons (the rows come from the sheet)
    for (const char* n : {"ToolButton1", "ToolButton17", "ToolButton24", "ToolButton25", "ToolButton27"})
        a->Befehl(QString::fromLatin1(n))->setVisible(false);
    a->ZelleausrichtungAnpassen(1);
    a->FrameZellenLeeren();
    a->MerkenAusschalten();
    // The analysis starts hidden, and the call also unticks CheckBox1 so that box and panel agree.
    f->AnalysepanelInit(false);
    return f;
}
