#pragma once
// The chart dashboard window of the English edition: a board of up to 16 charts, each in a
// window of its own that the user drags and resizes and that "Grafiken anordnen" puts back in
// a grid, the four single charts of a reliability-graphics frame, and a tool bar on the right
// to arrange, reset, change fonts, add a chart file and save or load a dashboard file. The
// rules and the file live in `dashboardmodell.h`; the window shows that model. One window at a
// time, top level.

#include "dashboardmodell.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <vector>

class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QTabWidget;
class QToolBar;
class TGrafikFrame;
class TZV_GrafikFrame;

// Place (column x, row y) of board chart `index` of `anzahl` in the arranged grid: as many
// columns as the square root of the count, rounded up.
QPoint DashboardRasterPlatz(int index, int anzahl);
// The window of board chart `index` of `anzahl` arranged on a board of `flaeche`: its cell of
// the grid, the cells sharing the board evenly; at least 200 x 240 pixels each, so a crowded
// board scrolls rather than squeezes its charts.
QRect DashboardRasterRechteck(int index, int anzahl, const QSize& flaeche);

class TDashboardForm : public QWidget {
    Q_OBJECT
public:
    // With `konfigurationZeigen` the page "Suche/Konfiguration" shows; else it stays hidden.
    explicit TDashboardForm(QWidget* parent = nullptr, bool konfigurationZeigen = false);
    ~TDashboardForm() override;

    // The charts the window shows (the frames hold the newest state; every command takes it
    // from them first).
    TDashboard Dashboard;
    QTabWidget* cxPageControl1 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QMdiArea* DashBoard1 = nullptr;
    QWidget* Panel14 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    TZV_GrafikFrame* MyZVGrafikFrame = nullptr;
    // The board's chart frames, in the order of `Dashboard.Board`.
    std::vector<TGrafikFrame*> BoardFrames;

    // Adds a chart to the board and arranges it; false when the board is full.
    bool AddGrafik(const TGrafikModell& grafik, const QString& quelle);
    // Puts a chart into the next single slot.
    void AddEinzelGrafik(const TGrafikModell& grafik);
    // "Grafiken anordnen": the board's charts in a grid, the selection list refreshed.
    void Anordnen();
    // "Dashboard löschen".
    void DasboardReset();
    // "Schrift vergrößern" (-1) and "Schrift verkleinern" (+1).
    void DashboardfontAnpassen(int abzug);
    // "Ausgewählte Grafik formatieren": the chart editor on the chart chosen in the list (the
    // first when none is); false with an empty board.
    bool AusgewaehlteGrafikFormatieren();
    // "Alle Charts in Standarddarstellung": every chart's axes fitted to its series.
    void AlleChartsinStandarddarstellung();
    // Shows page 1 "Dashboard", 2 "Einzelgrafiken" or 3 "Suche/Konfiguration" (only when
    // that page shows); other numbers do nothing.
    void DashboardSeiteAktivieren(int seite);
    // Saves (false) or opens (true) a dashboard file chosen in the file dialog.
    bool DashboardTransfer(bool oeffnen);
    // "Teechart-Datei hinzufügen": a chart file as board chart or single chart.
    void TeeDateiHinzufuegen();
    // The selection list: board chart `index` (from 0) comes to the front and gets the focus.
    void GrafikAktivieren(int index);
    // Fills the selection list anew, keeping the chosen entry where it still exists.
    void ChartListeAktualisieren();
    // The board chart of a window on the board, -1 for none.
    int BoardIndex(const QMdiSubWindow* fenster) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void WerkzeugeAnlegen();
    QWidget* BoardSeiteAnlegen();
    // Takes every chart as its frame shows it into `Dashboard`, and shows `Dashboard` again.
    void AusFramesUebernehmen();
    void InFramesZeigen();
    void EinzelAnzeigen();
    void BoardFrameAnlegen(const TBoardGrafik& grafik);
    // True while every chart lies where the last arrangement put it (`angeordnet_`).
    bool WieAngeordnet() const;
    std::vector<QRect> angeordnet_;
};

// The open dashboard window, or null.
extern TDashboardForm* DashboardForm;
// Opens (or brings to front) the dashboard; with `reset` it is emptied first. With a chart it
// is added to the board (or, with `einzel`, to the next single slot); without one the user is
// asked "Vorhandenes Dashboard einlesen?". True when the window exists.
bool DashboardAnzeigen(bool reset, const TGrafikModell* grafik, const QString& quelle, bool einzel);
// The source name of a chart frame: the caption of its window when it has one, else the
// chart's title.
QString ChartQuellname(const TGrafikFrame& frame);
// Takes a chart frame's chart into the dashboard (on the board, or with `einzel` into the next
// single slot), named after the frame's window: the chart frames' two dashboard commands.
void DashboardUebernehmen(TGrafikFrame& frame, bool einzel);
