/*
 * Builds and runs the chart dashboard window: a page of chart sub-windows, a page of single charts
 * and a tool bar of commands. Each chart exists twice, as a model in `Dashboard` and as the copy
 * its frame shows and may have edited. Commands on the charts therefore first pull the frames'
 * copies into the model, change the model through the free functions of the same name, then show
 * the result in the frames again. `BoardFrames` and `Dashboard.Board` run in parallel, so one
 * index finds a chart in both and in the selection list.
 */
#include "dashboardfenster.h"

#include "auswahldialoge.h"
#include "datumtext.h"
#include "formanpassung.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "grafikframe.h"
#include "meldung.h"
#include "protokoll.h"
#include "stichprobendienste.h"
#include "werkzeuge.h"
#include "zvgrafikframe.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

TDashboardForm* DashboardForm = nullptr;

namespace {

// Only ever counts up, so a dashboard opened after an earlier one was closed gets a new number in
// its object name.
int FensterZaehler = 0;

// Columns of the arranged grid: the square root of the count, rounded up.
int SpaltenAnzahl(int anzahl) {
    // The inner `max` treats a count of 0 or less as 1, so callers can divide by the result. For 5
    // charts the root is 2.236, which gives 3 columns; for 4 it is exactly 2.
    return std::max(1, int(std::ceil(std::sqrt(double(std::max(anzahl, 1))))));
}

// The selection list, filled anew whenever it opens (the charts' titles may have changed).
class TAuswahlBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> VorDemOeffnen;
    // The hook runs before the base class opens the popup, so the popup shows the refilled
    // entries. Without a hook this is a plain combo box.
    void showPopup() override {
        if (VorDemOeffnen) VorDemOeffnen();
        QComboBox::showPopup();
    }
};

// A tool-button symbol: a short text ("A+") or, for an empty text, a grid of four charts.
QIcon GezeichnetesSymbol(const QString& text) {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    // `i % 2` is the column and `i / 2` the row: squares 11 wide start at 3 or 17, so the last one
    // (i = 3) sits at (17, 17) and ends at 28 within the 32 pixels.
    if (text.isEmpty()) {
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(3 + (i % 2) * 14, 3 + (i / 2) * 14, 11, 11));
    } else {
        QFont f = p.font();
        f.setPixelSize(17);
        f.setBold(true);
        p.setFont(f);
        p.drawText(bild.rect(), Qt::AlignCenter, text);
    }
    return QIcon(bild);
}

} // namespace

// Fills row by row. With 5 charts in 3 columns, index 4 lands in column 1, row 1.
QPoint DashboardRasterPlatz(int index, int anzahl) {
    const int spalten = SpaltenAnzahl(anzahl);
    return {index % spalten, index / spalten};
}

// Rows are the count divided by the columns, rounded up. Five charts on 1000 x 700 give 3 columns
// and 2 rows, cells of 333 x 350, and index 4 gets (333, 350, 333, 350). Integer division may
// leave a few pixels free at the right and bottom edges. Once a minimum size applies, the grid
// grows beyond `flaeche`.
QRect DashboardRasterRechteck(int index, int anzahl, const QSize& flaeche) {
    const int spalten = SpaltenAnzahl(anzahl);
    const int zeilen = std::max(1, (std::max(anzahl, 1) + spalten - 1) / spalten);
    const int breite = std::max(200, flaeche.width() / spalten);
    const int hoehe = std::max(240, flaeche.height() / zeilen);
    const QPoint platz = DashboardRasterPlatz(index, anzahl);
    return {platz.x() * breite, platz.y() * hoehe, breite, hoehe};
}

// The order matters: `WerkzeugeAnlegen` puts its actions on `DashBoard1`, so the board page must
// be built before. `MyZVGrafikFrame` must be set before any command runs, because
// `AusFramesUebernehmen` uses it without a null check.
TDashboardForm::TDashboardForm(QWidget* parent, bool konfigurationZeigen) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Dashboard"));
    setObjectName(QStringLiteral("DashFrame") + QString::number(++FensterZaehler));
    // Closing deletes the window; the destructor then clears the global pointer, so
    // `DashboardAnzeigen` builds a new one next time.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* zeile = new QHBoxLayout(this);
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setTabPosition(QTabWidget::South);
    cxPageControl1->addTab(BoardSeiteAnlegen(), QStringLiteral("Dashboard"));
    // The four single charts: the reliability-graphics frame without its own dashboard entries.
    auto* seite2 = new QWidget;
    cxPageControl1->addTab(seite2, QStringLiteral("Einzelgrafiken"));
    KomplexGrafikFrameErzeugen(false, MyZVGrafikFrame, seite2);
    MyZVGrafikFrame->DashboardAusschalten();
    MyZVGrafikFrame->InternenTitelZuweisen(QStringLiteral("Kennwertegrafik"));
    cxPageControl1->addTab(new QWidget, QStringLiteral("Suche/Konfiguration"));
    // Tab indices count from 0 here, while `DashboardSeiteAktivieren` counts pages from 1.
    cxPageControl1->setTabVisible(2, konfigurationZeigen);
    zeile->addWidget(cxPageControl1, 1);
    WerkzeugeAnlegen();
    zeile->addWidget(ToolBar1);
    resize(1000, 700);
}

QWidget* TDashboardForm::BoardSeiteAnlegen() {
    auto* seite = new QWidget;
    auto* spalte = new QVBoxLayout(seite);
    Panel14 = new QWidget;
    auto* kopf = new QHBoxLayout(Panel14);
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->addWidget(new QLabel(QStringLiteral("  Grafik auswählen")));
    auto* box = new TAuswahlBox;
    box->VorDemOeffnen = [this] { ChartListeAktualisieren(); };
    cxComboBox1 = box;
    kopf->addWidget(cxComboBox1, 1);
    spalte->addWidget(Panel14);
    DashBoard1 = new QMdiArea;
    DashBoard1->setObjectName(QStringLiteral("DashBoard1"));
    DashBoard1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DashBoard1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    spalte->addWidget(DashBoard1, 1);
    // `activated` comes only from a choice by the user, so setting the index in code does not
    // bring a chart to the front.
    connect(cxComboBox1, qOverload<int>(&QComboBox::activated), this,
            &TDashboardForm::GrafikAktivieren);
    // A chart clicked on the board becomes the chosen one of the list.
    connect(DashBoard1, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* fenster) {
        // Qt also reports activation with a null window when none is active any more. `BoardIndex`
        // then gives -1 and the list keeps its choice, which the format command still needs.
        const int i = BoardIndex(fenster);
        if (i < 0) return;
        const QSignalBlocker sperre(cxComboBox1);
        cxComboBox1->setCurrentIndex(i);
    });
    // Installed only now because `eventFilter` compares against both `DashBoard1` and `Panel14`.
    DashBoard1->viewport()->installEventFilter(this);
    Panel14->installEventFilter(this);
    return seite;
}

void TDashboardForm::WerkzeugeAnlegen() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setIconSize(QSize(24, 24));
    // Returns the action so that some of them can be shared with the board's popup menu below.
    const auto knopf = [this](const QString& text, const QIcon& symbol, auto aktion) {
        QAction* a = ToolBar1->addAction(symbol, text, this, aktion);
        a->setToolTip(text);
        return a;
    };
    QStyle* stil = style();
    QAction* anordnen = knopf(QStringLiteral("Grafiken anordnen"), GezeichnetesSymbol({}),
                              [this] { Anordnen(); });
    QAction* formatieren =
        knopf(QStringLiteral("Ausgewählte Grafik formatieren"),
              stil->standardIcon(QStyle::SP_FileDialogContentsView),
              [this] { AusgewaehlteGrafikFormatieren(); });
    QAction* standard = knopf(QStringLiteral("Alle Charts in Standarddarstellung"),
                              stil->standardIcon(QStyle::SP_BrowserReload),
                              [this] { AlleChartsinStandarddarstellung(); });
    ToolBar1->addSeparator();
    knopf(QStringLiteral("Teechart-Datei hinzufügen"), stil->standardIcon(QStyle::SP_FileIcon),
          [this] { TeeDateiHinzufuegen(); });
    QAction* loeschen = knopf(QStringLiteral("Dashboard löschen"),
                              stil->standardIcon(QStyle::SP_TrashIcon), [this] { DasboardReset(); });
    ToolBar1->addSeparator();
    knopf(QStringLiteral("Schrift vergrößern"), GezeichnetesSymbol(QStringLiteral("A+")),
          [this] { DashboardfontAnpassen(-1); });
    knopf(QStringLiteral("Schrift verkleinern"), GezeichnetesSymbol(QStringLiteral("A-")),
          [this] { DashboardfontAnpassen(1); });
    ToolBar1->addSeparator();
    knopf(QStringLiteral("Dashboard speichern"), stil->standardIcon(QStyle::SP_DialogSaveButton),
          [this] { DashboardTransfer(false); });
    knopf(QStringLiteral("Dashboard laden"), stil->standardIcon(QStyle::SP_DialogOpenButton),
          [this] { DashboardTransfer(true); });
    // The board's popup menu.
    DashBoard1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DashBoard1->addActions({anordnen, formatieren, standard, loeschen});
}

TDashboardForm::~TDashboardForm() {
    // The comparison keeps the global pointer intact when a different instance of the form is
    // destroyed.
    if (DashboardForm == this) DashboardForm = nullptr;
}

// A double click on the board's viewport or on the head panel opens the chart editor and is
// consumed. A resize is passed on after the charts have been arranged; the viewport already has
// its new size when the event arrives, so `Anordnen` can read it.
bool TDashboardForm::eventFilter(QObject* o, QEvent* e) {
    const bool board = o == DashBoard1->viewport() || o == Panel14;
    if (board && e->type() == QEvent::MouseButtonDblClick) {
        AusgewaehlteGrafikFormatieren();
        return true;
    }
    // Charts still where the last arrangement put them follow the board's size; a chart the user
    // moved or resized stays where it is until the next arrangement.
    if (o == DashBoard1->viewport() && e->type() == QEvent::Resize && WieAngeordnet()) Anordnen();
    return QWidget::eventFilter(o, e);
}

// `addSubWindow` makes the sub-window the parent of the frame, so a window is recognised by
// comparing parents.
int TDashboardForm::BoardIndex(const QMdiSubWindow* fenster) const {
    if (!fenster) return -1;
    for (size_t i = 0; i < BoardFrames.size(); ++i)
        if (BoardFrames[i]->parentWidget() == fenster) return int(i);
    return -1;
}

void TDashboardForm::BoardFrameAnlegen(const TBoardGrafik& grafik) {
    auto* frame = new TGrafikFrame;
    frame->setObjectName(grafik.Name);
    frame->setToolTip(grafik.Hinweis);
    frame->DashBoardDeaktivieren();
    frame->CustomChart = grafik.Modell;
    frame->Neuzeichnen();
    // `CustomizeWindowHint` drops the default title bar buttons and only the title is asked for,
    // so a chart has no close button. A window vanishing by itself would break the match between
    // `BoardFrames` and `Dashboard.Board`.
    QMdiSubWindow* fenster = DashBoard1->addSubWindow(
        frame, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    fenster->setWindowTitle(grafik.Hinweis.isEmpty() ? grafik.Name : grafik.Hinweis);
    // Entered before `show()`, since showing may activate the window and the activation handler
    // looks it up in `BoardFrames`.
    BoardFrames.push_back(frame);
    fenster->show();
}

bool TDashboardForm::AddGrafik(const TGrafikModell& grafik, const QString& quelle) {
    AusFramesUebernehmen();
    // The `::` reaches the model's function, which the member of the same name hides. On success
    // the new chart is the last of the board, and its frame is likewise appended last, which keeps
    // the indices equal.
    if (!::AddGrafik(Dashboard, grafik, quelle)) return false;
    BoardFrameAnlegen(Dashboard.Board.back());
    Anordnen();
    return true;
}

// Must run before the model is changed or saved, or edits made in the frames are lost. Single
// slots are read only when marked as occupied, so the blank chart of a free slot is not taken
// over. `GrafikFrames` needs at least as many entries as `Dashboard.Einzel`.
void TDashboardForm::AusFramesUebernehmen() {
    for (size_t i = 0; i < BoardFrames.size() && i < Dashboard.Board.size(); ++i)
        Dashboard.Board[i].Modell = BoardFrames[i]->CustomChart;
    for (size_t i = 0; i < Dashboard.Einzel.size(); ++i)
        if (TGrafikFrame* f = MyZVGrafikFrame->GrafikFrames[i]; f && Dashboard.EinzelBelegt[i])
            Dashboard.Einzel[i] = f->CustomChart;
}

// Overwrites what the frames show, so call it only after `AusFramesUebernehmen`. It expects a
// board entry for every frame. The list comes last because refreshing it copies the frames back
// into the model, which by then changes nothing.
void TDashboardForm::InFramesZeigen() {
    for (size_t i = 0; i < BoardFrames.size(); ++i) {
        BoardFrames[i]->CustomChart = Dashboard.Board[i].Modell;
        BoardFrames[i]->Neuzeichnen();
    }
    EinzelAnzeigen();
    ChartListeAktualisieren();
}

void TDashboardForm::EinzelAnzeigen() {
    for (size_t i = 0; i < Dashboard.Einzel.size(); ++i) {
        TGrafikFrame* f = MyZVGrafikFrame->GrafikFrames[i];
        if (!f) continue;
        // A free slot gets an empty model, which wipes a chart shown there before.
        f->CustomChart = Dashboard.EinzelBelegt[i] ? Dashboard.Einzel[i] : TGrafikModell();
        f->Neuzeichnen();
    }
}

void TDashboardForm::AddEinzelGrafik(const TGrafikModell& grafik) {
    AusFramesUebernehmen();
    ::AddEinzelGrafik(Dashboard, grafik);
    EinzelAnzeigen();
}

// Compares exactly: one chart moved by a single pixel stops the automatic arranging for the whole
// board. An empty board with nothing remembered counts as arranged.
bool TDashboardForm::WieAngeordnet() const {
    if (angeordnet_.size() != BoardFrames.size()) return false;
    for (size_t i = 0; i < BoardFrames.size(); ++i)
        if (BoardFrames[i]->parentWidget()->geometry() != angeordnet_[i]) return false;
    return true;
}

void TDashboardForm::Anordnen() {
    const int n = int(BoardFrames.size());
    // The last chart lies in the lowest row, so its bottom edge tells whether the grid overflows.
    // Nine charts on a height of 700 need 3 rows of 240, and the bottom edge 719 exceeds it. A
    // scroll bar already visible has narrowed the viewport, so its width is not taken off twice.
    QSize flaeche = DashBoard1->viewport()->size();
    // Charts taller than the board together bring the vertical scroll bar, which takes width.
    if (n > 0 && DashboardRasterRechteck(n - 1, n, flaeche).bottom() >= flaeche.height() &&
        !DashBoard1->verticalScrollBar()->isVisible())
        flaeche.rwidth() -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < n; ++i) {
        auto* fenster = qobject_cast<QMdiSubWindow*>(BoardFrames[size_t(i)]->parentWidget());
        if (fenster) fenster->setGeometry(DashboardRasterRechteck(i, n, flaeche));
    }
    // The geometry is read back from the windows, not taken from the calculation, because a window
    // may enforce a larger minimum size. Otherwise `WieAngeordnet` would report such a chart as
    // moved.
    angeordnet_.clear();
    for (TGrafikFrame* f : BoardFrames)
        angeordnet_.push_back(f->parentWidget()->geometry());
    ChartListeAktualisieren();
}

void TDashboardForm::ChartListeAktualisieren() {
    AusFramesUebernehmen();
    const QSignalBlocker sperre(cxComboBox1);
    // Saved first, as `clear()` resets the index to -1. The choice is kept by position, not by
    // title; if that position is gone, the first entry stays chosen, because Qt selects it when
    // filling an empty box.
    const int gewaehlt = cxComboBox1->currentIndex();
    cxComboBox1->clear();
    cxComboBox1->addItems(ChartListe(Dashboard));
    if (gewaehlt >= 0 && gewaehlt < cxComboBox1->count()) cxComboBox1->setCurrentIndex(gewaehlt);
}

void TDashboardForm::GrafikAktivieren(int index) {
    if (index < 0 || index >= int(BoardFrames.size())) return;
    TGrafikFrame* frame = BoardFrames[size_t(index)];
    // The board page has to be in front first, since the focus takes effect only on a visible
    // widget.
    DashboardSeiteAktivieren(1);
    if (auto* fenster = qobject_cast<QMdiSubWindow*>(frame->parentWidget())) {
        DashBoard1->setActiveSubWindow(fenster);
        fenster->raise();
    }
    frame->setFocus();
}

void TDashboardForm::DasboardReset() {
    for (TGrafikFrame* f : BoardFrames)
        delete f->parentWidget();
    // Each frame was deleted along with its parent window. The stale pointers must go before
    // `Anordnen`, which goes through all of `BoardFrames`.
    BoardFrames.clear();
    ::DasboardReset(Dashboard);
    EinzelAnzeigen();
    Anordnen();
}

void TDashboardForm::DashboardfontAnpassen(int abzug) {
    AusFramesUebernehmen();
    ::DashboardfontAnpassen(Dashboard, abzug);
    InFramesZeigen();
}

bool TDashboardForm::AusgewaehlteGrafikFormatieren() {
    // Needed ahead of the clamp, whose upper bound would be -1 on an empty board. With 3 charts,
    // an index of -1 becomes 0 and one of 5 becomes 2.
    if (BoardFrames.empty()) return false;
    const int i = std::clamp(cxComboBox1->currentIndex(), 0, int(BoardFrames.size()) - 1);
    BoardFrames[size_t(i)]->EditorAnzeigen();
    ChartListeAktualisieren();
    return true;
}

// Fits the axes in the model, not in the frames, and then redraws everything once through
// `InFramesZeigen`.
void TDashboardForm::AlleChartsinStandarddarstellung() {
    AusFramesUebernehmen();
    for (TBoardGrafik& g : Dashboard.Board)
        GrafikAchsenAnpassen(g.Modell);
    for (size_t i = 0; i < Dashboard.Einzel.size(); ++i)
        if (Dashboard.EinzelBelegt[i]) GrafikAchsenAnpassen(Dashboard.Einzel[i]);
    InFramesZeigen();
}

void TDashboardForm::DashboardSeiteAktivieren(int seite) {
    if (seite >= 1 && seite <= cxPageControl1->count() && cxPageControl1->isTabVisible(seite - 1))
        cxPageControl1->setCurrentIndex(seite - 1);
}

// False means cancelled or failed. When opening, true means that the file's head could be read,
// even if the user then declines to load it.
bool TDashboardForm::DashboardTransfer(bool oeffnen) {
    const QString titel = QStringLiteral("Dashboard ") +
                          (oeffnen ? QStringLiteral(" öffnen") : QStringLiteral(" speichern"));
    const QString datei =
        DateiverweisDialog(oeffnen, titel, QStringLiteral("Dashboard-Dateien (*.DASH)|*.DASH"),
                           QStringLiteral("DASH"), QString(), 0);
    if (datei.isEmpty()) return false;
    QString fehler;
    if (!oeffnen) {
        if (QFileInfo::exists(datei) && !UeberschreibenBestaetigen(datei)) return false;
        // Brings the latest state of the frames into the model that is about to be written.
        AusFramesUebernehmen();
        // A dashboard that could not be written is said so, not passed over.
        if (DashboardSpeichern(
                Dashboard, datei,
                DashKopfzeile(objectName(), DatumZeitText(JetztWert()), RechnerBenutzerPraefix()),
                fehler))
            return true;
        MeldungImmer(fehler, 1);
        return false;
    }
    TDashKopf kopf;
    // The head is read before anything is emptied, so an unreadable file or a "no" to the question
    // leaves the present charts in place.
    if (!DashboardKopfLesen(datei, kopf, fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    if (FrageJaNein(kopf.Kopf + QStringLiteral("\r\n") + datei + QStringLiteral("\r\neinlesen?"))) {
        DasboardReset();
        QStringList uebersprungen;
        // Loaded into a separate dashboard so that each board chart can go through `AddGrafik`,
        // which also creates its frame and window.
        TDashboard geladen;
        DashboardLaden(geladen, datei, kopf, uebersprungen);
        if (!uebersprungen.isEmpty())
            MeldungImmer(QStringLiteral("Nicht gelesene Grafikdateien:\r\n") +
                             uebersprungen.join(QStringLiteral("\r\n")),
                         6);
        for (const TBoardGrafik& g : geladen.Board)
            AddGrafik(g.Modell, g.Hinweis);
        // Assigned after the board charts, because each `AddGrafik` reads the single frames back
        // into the model.
        Dashboard.Einzel = geladen.Einzel;
        Dashboard.EinzelBelegt = geladen.EinzelBelegt;
        Dashboard.DashBoardNummerEinzel = geladen.DashBoardNummerEinzel;
        // Has to come before `Anordnen`: its list refresh copies the single frames into the
        // occupied slots and would replace the loaded charts with the old contents of the frames.
        EinzelAnzeigen();
    }
    Anordnen();
    return true;
}

void TDashboardForm::TeeDateiHinzufuegen() {
    const QString datei = DateiverweisDialog(true, QStringLiteral("Teechart-Datei hinzufügen"),
                                             QStringLiteral("Teechart-Dateien (*.TEE)|*.TEE"),
                                             QStringLiteral("TEE"), QString(), 0);
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) return;
    // The codes follow the order of the labels: 69 is the single chart, 68 the board chart. Any
    // other answer ends the command without a change.
    const Word wahl = FrageMitAntworten(
        QStringLiteral("Tee-Datei hinzufügen als"),
        {QStringLiteral("Einzelgrafik"), QStringLiteral("Board-Grafik")}, {69, 68}, 68);
    if (wahl != 68 && wahl != 69) return;
    // Read into a local model, so a file that fails to load leaves the dashboard untouched.
    TGrafikModell m;
    QString meldung;
    if (!GrafikDateiLaden(datei, m, meldung)) {
        MeldungImmer(meldung, 1);
        return;
    }
    if (wahl == 68) {
        AddGrafik(m, datei);
        DashboardSeiteAktivieren(1);
    } else {
        AddEinzelGrafik(m);
        DashboardSeiteAktivieren(2);
    }
}

// Emptying comes before adding, so with `reset` the given chart ends up alone. Declining the
// question, or a load that fails, still shows the window as it stands.
bool DashboardAnzeigen(bool reset, const TGrafikModell* grafik, const QString& quelle,
                       bool einzel) {
    if (!DashboardForm) {
        DashboardForm = new TDashboardForm;
        FormAnpassenNachTyp(DashboardForm, 0);
    }
    if (reset) DashboardForm->DasboardReset();
    if (grafik) {
        if (einzel) {
            DashboardForm->AddEinzelGrafik(*grafik);
            DashboardForm->DashboardSeiteAktivieren(2);
        } else {
            DashboardForm->AddGrafik(*grafik, quelle);
            DashboardForm->DashboardSeiteAktivieren(1);
        }
    } else if (FrageJaNein(QStringLiteral("Vorhandenes Dashboard einlesen?"))) {
        DashboardForm->DashboardTransfer(true);
    }
    DashboardForm->show();
    DashboardForm->raise();
    return true;
}

// A frame that is itself the top-level window does not count as having a caption. The title lines
// are then joined with spaces, so "A" and "B" become "A B".
QString ChartQuellname(const TGrafikFrame& frame) {
    const QWidget* fenster = frame.window();
    if (fenster && fenster != &frame && !fenster->windowTitle().isEmpty())
        return fenster->windowTitle();
    return frame.CustomChart.Titel.Zeilen.join(u' ');
}

// Passes false for `reset`, so the chart joins those already there. The source name is used only
// for a board chart.
void DashboardUebernehmen(TGrafikFrame& frame, bool einzel) {
    DashboardAnzeigen(false, &frame.CustomChart, ChartQuellname(frame), einzel);
}
