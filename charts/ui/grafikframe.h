#pragma once
// The chart frame: the one place a chart is shown. A chart view over the frame's chart model,
// the footer bar, the hidden message bar and filter panel, the pages "Grafik", "Tabelle" (the
// points, editable) and the data table, the popup menu, the page tool that pages through a
// chart showing a limited number of points at a time, and the pictures of the chart for
// reports and export.

#include "grafikbefehle.h"
#include "grafikframeregeln.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "port.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class QToolButton;
class QChartView;
class QXYSeries;
class TDatenTabellenModell;
class TPunkteModell;

// Inserts a picture file into the active spreadsheet; false when none is reachable.
// Headless: false.
extern Port<bool(const QString&)> GrafikBildInTabelle;

class TZellenTabelle;
// Exports a table with a title into the spreadsheet; false when it could not. Headless: false.
extern Port<bool(const TZellenTabelle& tabelle, const QString& titel)> TabelleMitTitelExportieren;

class TGrafikFrame;
struct TZellenSchrift;
// Writes the chart's data on a sheet "Grafik" of the spreadsheet with the table in the given
// font; false when it could not. Headless: false.
extern Port<bool(const TGrafikModell& chart, const TZellenSchrift& schrift)> GrafikDatenInTabelle;
// Makes a presentation slide of the chart, at screen size (0.75 of the chart's size) or at the
// export size; false when it could not. Headless: false.
extern Port<bool(const TGrafikModell& chart, bool bildschirmGroesse)> GrafikInPraesentation;

// The chart frame last handed to the dashboard and the flags a receiver of message 1237 reads.
struct TDashboardUebergabe {
    QPointer<TGrafikFrame> Frame; // null once the frame is gone
    bool Erste = false;           // the first flag: false from the frame's commands
    bool Einzel = false;          // as a single graphic
};
extern TDashboardUebergabe DashboardUebergabe;
// Hands a chart frame to the dashboard, as a single graphic with `einzel`. Default: keeps the
// frame and the flags in `DashboardUebergabe` and sends message 1237 to the main window; an
// edition with a dashboard installs its own.
extern Port<void(TGrafikFrame& frame, bool einzel)> GrafikAnDashboard;

// The chart frame.
class TGrafikFrame : public QWidget {
    Q_OBJECT
public:
    // Clears the date flag and the counters, shows the chart page.
    explicit TGrafikFrame(QWidget* parent = nullptr);
    ~TGrafikFrame() override;

    // What the chart shows; `Neuzeichnen` after changing it.
    TGrafikModell CustomChart;
    // The drawing record of the last drawing into this frame.
    TDiaRecord DiaRecord;
    int GrafikSpeichernummer = 0;      // filter runs
    bool AnonymiesierungAktiv = false; // guards the anonymising command
    bool XAchseAlsDatum = false;       // bottom-axis labels as dates
    bool ISKomplexGrafik = false;      // one quadrant of a reliability-graphics frame
    QString TeeSpeicherPfad;           // chart file the frame shows (preview)
    TLabelMerk LabelMerk;              // names remembered while anonymised

    // Shows the model in the chart view (hatched region and bottom labels by the frame's rules).
    void Neuzeichnen();
    // Footer text: non-empty shows the bar and checks "Fußbalkenanzeige", empty hides both.
    void ZusatzAnzeigeInit(const QString& zusatztext);
    // Shows or hides the chart's titles.
    void Titelanzeigeaktivieren(bool anzeigen);
    // The standard look (palette only with `themeZuweisen`), in complex-graphics mode for a
    // quadrant frame.
    void StandardFontTheme(bool themeZuweisen);
    // The standard look, the Y axis from zero and the Pareto marks by the filter box.
    void StandardAchsenundFont();
    // True when a series shows its marks; sets the checks of "Marker sichtbar" and
    // "Grafiktitel anzeigen".
    bool MarkerAbfrage();
    // Automatic positioning of every series' marks.
    void MarkerAutoPosition(bool autopositionVorgabe);
    // The chart as a picture of at most 16 colours by the export settings (`art` the size kind);
    // a null picture when it cannot be rendered.
    QImage EinzelGrafik(bool drehen, bool ohneRechteAchse, int schriftHoehe, int art,
                        int bilderProSeite);
    // The chart with its hatched region rendered into a `breite` x `hoehe` picture of 256
    // colours; a null picture when it cannot be rendered.
    QImage Bild(bool ohneRechteAchse, int schriftHoehe, int breite, int hoehe) const;
    // 1 clipboard, 2 picture file (asks for the name), 3 "TempTeeGrafik.jpg" in the home folder
    // into the active spreadsheet; other numbers do nothing.
    void GrafikExport(int exportNummer);
    // Loads chart and data from a chart stream; on failure false and the chart unchanged.
    bool GrafikFromStream(const QByteArray& stream);
    // The chart and its data as a chart stream.
    QByteArray GrafikAlsStream() const;
    // Creates on first use the page tool (previous and next page, "Seite n von m") and shows
    // or hides it.
    void PageToolInit(bool sichtbar);
    // Shows page `seite` of a chart with `PunkteProSeite` points per page (kept within the
    // pages) and updates the page tool.
    void SeiteWechseln(int seite);
    // The page shown (1-based).
    int Seite() const { return seite_; }
    // Fills the data-table page from the chart.
    void DatenToDatenGrid();
    // Remove menu entries: "Grafikanzeige maximieren"; the two dashboard entries; the slide
    // entry and "Grafik in Grafikablage kopieren".
    void VollbildAnzeigeEntfernen();
    void DashBoardDeaktivieren();
    void GrafikZusatzOtionenEntfernen();
    // Removes the two data entries (kept in developer mode only).
    void DatenEintraegeEntfernen();
    // The menu entry with this component name, null when removed or unknown.
    QAction* Eintrag(const QString& name) const;
    // By the option "GrafikMausKlickArt": 0 the message of a clicked point; 1 (with X data)
    // asks whether to add it as a labelled point and adds the answered point.
    void PunktAngeklickt(int reihe, int punkt);
    // The small chart editor: series titles, visibility and colours; axis limits through
    // "Grafikkonfiguration".
    void EditorAnzeigen();
    // The data table with its edits into the spreadsheet, titled by the chart title.
    bool DatenTabelleExportieren();
    // Shows page 0 "Grafik", 1 "Tabelle" or 2 the data table.
    void SeiteZeigen(int seite);

    // The filter of the filter panel: every run starts from the chart before the first run
    // (kept in the backup file "<home>/<frame name>.tee", deleted with the frame), keeps what
    // passes the memo's lines, adds the comparison points when "Vergleich" is ticked, fills the
    // data table and sends message 1220. A backup that cannot be written or read is shown and
    // nothing is filtered.
    void GrafikFiltern();
    // "Grafik anonymisieren": toggles its check and the "Anonym" box and anonymises or restores
    // (not again while it runs); then the titles by the "Titel" box and message 1220.
    void GrafikAnonymisieren();
    // Anonymises (with the pseudonym of "Pseudonym") or restores the remembered names.
    void AnonymeGrafik(bool anonymisieren, bool yAchseAnzeigen);
    // The "Pareto" box set as given and applied (Pareto representation or not, standard look).
    void ParetoAnzeigeAnpassen(bool pareto);
    // "Daten nach MS-Excel exportieren": the chart's data on a sheet "Grafik", the table in the
    // message bar's font.
    bool TeeChartDatentransfer();
    // "Powerpoint-Folie erstellen": asks for the export size, then makes the slide.
    void PowerpointFolie();
    // "TEE-Grafik laden" and "Layout (Theme) laden und zuweisen": a file chosen in the file
    // dialog; a file that fails to load is shown and the chart stays as it was.
    void TeeGrafikLaden();
    void ThemaLadenUndZuweisen();
    // A box of the filter panel by its name.
    QCheckBox* FilterBox(const QString& name) const;
    QPlainTextEdit* GrafikFilterMemo = nullptr; // the filter lines
    QLineEdit* Edit1 = nullptr;                 // the pseudonym

    QLabel* PanelZ = nullptr;               // footer bar
    QLabel* Panel2 = nullptr;               // message bar (hidden)
    QStackedWidget* cxPageControl1 = nullptr;
    QChartView* ChartView = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* PanelGF3 = nullptr;            // filter panel (hidden)
    QTableView* ChartGrid1 = nullptr;       // the points, editable
    QTableView* FrameStringGrid = nullptr;  // the data table
    QPushButton* cxButton1 = nullptr;       // back to the chart
    QWidget* PageTool = nullptr;            // page tool, created on first use
    QToolButton* SeiteZurueck = nullptr;    // previous page
    QLabel* SeitenNummer = nullptr;         // "Seite n von m"
    QToolButton* SeiteVor = nullptr;        // next page
    QMenu* PopupMenu1 = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MenueAufbauen();
    void FilterPanelAufbauen();
    // The commands of the menu entries and of the filter panel.
    void BefehleVerbinden();
    void FilterPanelVerbinden();
    // Runs a command on the chart, then draws it anew.
    void AmChart(const std::function<void(TGrafikModell&)>& befehl);
    void SerienVerbinden();
    // The chart as shown: the current page with the hatched region of the drawing record.
    TGrafikModell SeitenModell() const;
    void PageToolAnordnen();
    int seite_ = 1;
    std::map<QString, QAction*> eintraege_;
    TDatenTabellenModell* datenModell_ = nullptr;
    TPunkteModell* punkteModell_ = nullptr;
    QString filterSicherung_; // the backup file once written
};

// Creates the frame on `parent` when `frame` is empty (named "GrafikFrame<n>" by a counter of
// the whole run) and draws the shared chart record into it when it holds points.
TGrafikFrame* GrafikFrameErzeugen(TGrafikFrame*& frame, QWidget* parent);
// Copies the chart of `quelle` into `ziel`: fonts from the chart font option, the entry
// "Grafikanzeige maximieren" removed, `fenster` captioned "Grafik: " + title, footer text set.
void GrafikInFrameKopieren(const TGrafikFrame& quelle, const QString& zusatztext, QWidget* fenster,
                           TGrafikFrame& ziel);
// The number of frames created in this run.
int GrafikFrameZaehler();
