#pragma once
// The report editor frame: the report's document in an editor with three tool bars and a
// ruler on the page "Editor", the frame's own chart on "Grafik", and pages of live charts,
// reliability graphics and result tables added beside them. The editing commands are the
// shared actions of `rvaktionen.h`; the frame adds the pages, the export, the zoom and the font
// boxes.

#include "liniengrafik.h"
#include "port.h"
#include "rahmenschnittstellen.h"
#include "reporteditorregeln.h"
#include "reportseiten.h"
#include "reportseitenmodell.h"
#include "rvedit.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TGrafikFrame;
class TReportDokument;
class TRVLineal;

// Creates a reliability-graphics frame on a report page (points not shown). Headless: none.
extern Port<QWidget*(QWidget* seite)> KomplexGrafikFrameAnlegen;
// Creates the result-table frame with the characteristic-value table on a report page under
// `titel`. Headless (no result-table frame yet): none.
extern Port<QWidget*(QWidget* seite, const QString& titel)> KennwerteFrameAnlegen;
// The system beep of the font boxes. Default: QApplication::beep.
extern Port<void()> ReportPiepen;
// Opens a web or mail address of a report link. Default: the desktop's handler.
extern Port<bool(const QString& ziel)> ReportLinkOeffnen;

// The report editor frame.
class TRichViewFrame : public QWidget,
                       public TReportSeiten,
                       public TReportRahmenDienst,
                       private TSeitenBehaelter {
    Q_OBJECT
public:
    explicit TRichViewFrame(QWidget* parent = nullptr);
    ~TRichViewFrame() override;

    // The analysis run's view of the frame.
    TReportDokument& Bericht() override;
    // Finds or adds the page `titel`; the page.
    QWidget* AddLeereSeite(const QString& titel) override;
    // A new chart frame of the current chart record on the page `titel`, which becomes active.
    QWidget* AddGrafikSeite(const QString& titel) override;
    // A new reliability-graphics frame on the page `titel` (kept as `NewZVGrafik`).
    QWidget* AddKomplexGrafik(const QString& titel) override;
    // The result-table frame with the characteristic values on the page `titel`, or none.
    QWidget* AddKennwerteSeite(const QString& titel) override;
    void GrafikSeitenLoeschen() override;
    void AllesLoeschen() override;
    void GeheZumDokumentenAnfang() override;
    QStringList SeitenTitel() const override;

    // The window's services: the clearing command asks first.
    void ReportLoeschen(const QString& Reportbezeichnung) override;
    void Oeffnen() override;
    void Speichern() override;
    bool RtfLaden(const QString& datei) override;
    bool RtfSpeichern(const QString& datei) override;

    // With `Abfrage`, asks "<name>\nAlle Inhalte komplett löschen ?" and clears on Yes only.
    void ReportLoeschen(const QString& Reportbezeichnung, bool Abfrage);
    // A bullet line of text style 0 at the end.
    void AddRichviewZeile(const QString& Zeile);
    // Clears the document without formatting.
    void RVLoeschen();
    // Loads an RTF file as the whole report (the report stays on failure, with a message).
    bool RTFDateiEinlesen(const QString& RTFDateiname);
    // Caret to the end.
    void GeheZumDokumentenEnde();
    // Caret to the start and reformat; nothing is deleted.
    void ErsteZeileLoeschen();
    // A page break before the last line.
    void NeueSeiteAmEnde();
    // The editor becomes the window's focused control.
    void RTFAktivieren();
    // Every page's font follows user font 2.
    void TabSeitenFontAnpassen();
    // Chart frames on the pages back to their standard view.
    void GrafikSeitenAnpassen();
    // Creates `MyFormDia` on the "Grafik" page.
    void GrafikSeiteAnlegen();

    // A new free chart in `MyFormDia` (or the frame passed in): axes automatic with value
    // labels, the frame prepared with the titles (bottom labels as values with `XZahlen`), its
    // series slots emptied; the frame passed in also gets the standard fonts.
    void GrafikErstellen(bool XZahlen, const QString& Titel, const QString& TitelX, const QString& TitelY);
    void GrafikErstellenAllgemein(TGrafikFrame& TempFormDia, bool XZahlen, const QString& Titel,
                                  const QString& TitelX, const QString& TitelY);
    // A new series of kind `GrafikArt` in slot `j` (replacing the one there), left axis from
    // `MinY` to `MaxY`; colour by `FarbVorgabe`, or by `j` when negative (`LinieAnlegen`: -1).
    void LinieAnlegen(int GrafikArt, const QString& TitelVorgabe, bool durchgehend, bool markieren, int j,
                      double MinY, double MaxY);
    void LinieAnlegenAllgemein(TGrafikFrame& MyCustomChart, int GrafikArt, const QString& TitelVorgabe,
                               bool durchgehend, bool markieren, int j, double MinY, double MaxY,
                               int FarbVorgabe);
    // A labelled point of the series in slot `Liniennummer`; skipped when the slot is empty or a
    // coordinate undefined.
    void LinienPunktAddieren(int Liniennummer, const QString& PunktLabel, Extended XWert, Extended YWert);
    void LinienPunktAddierenAllgemein(TGrafikFrame& TempFormDia, int Liniennummer, const QString& PunktLabel,
                                      Extended XWert, Extended YWert);
    // Bottom labels of kind `LabelVorgabe`, separation 20, size 30; the left axis recomputed.
    void XAchsenlabelAnpassen(TLabelStil LabelVorgabe);
    void XAchsenlabelAnpassenAllgemein(TGrafikFrame& MyCustomChart, TLabelStil LabelVorgabe);
    // Localises the texts and hooks the shared actions (done by the creator).
    void FormCreate();

    // Asks for file and kind and exports; errors are shown.
    void ErweiterterExport();
    // Exports the report as `art`; false (with the message shown) when it could not.
    bool Exportieren(const QString& pfad, ReportExportArt art);
    // Zoom entry `index` of `cmbZoom` (0 "Auto").
    void ZoomSetzen(int index);
    // Pixels per inch the document is shown at (0: the screen's).
    int PixelsPerInch() const { return dpi_; }
    // The font boxes take the caret's style (without applying anything).
    void SchriftBoxenAktualisieren();
    // Applies the font name or size typed or chosen in the boxes; a bad one beeps.
    void SchriftNameUebernehmen();
    void SchriftGroesseUebernehmen();
    // "Font": the dialog for the text style under the caret, for every report.
    void SchriftStilDialog();
    // "Schalter anzeigen", "Lineal anzeigen", "Schalter oben"/"unten".
    void SchalterAnzeigen();
    void LinealAnzeigen();
    void SchalterPosition(bool oben);
    // The frame's caption: the file name, " (*)" for a new document.
    QString Titel() const { return titel_; }
    // Follows a link after a question: only web and mail addresses.
    void LinkFolgen(const QString& ziel);

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;  // "Editor"
    QWidget* TabSheet2 = nullptr;  // "Grafik"
    TRVEdit* RichViewEdit1 = nullptr;
    QWidget* PanelTB = nullptr;
    QToolBar* ToolBar1 = nullptr;  // "Main"
    QToolBar* ToolBar2 = nullptr;  // "Formatting"
    QToolBar* ToolBar3 = nullptr;  // "Table"
    TRVLineal* RVRuler1 = nullptr;
    QWidget* PanelToolbar = nullptr;
    QToolBar* ZusatzToolBarN = nullptr;
    QComboBox* cmbZoom = nullptr;
    QComboBox* cmbFont = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QMenuBar* RichMainMenu = nullptr;
    QMenu* ZusatzPopupMenu = nullptr;
    QToolButton* ToolButton85 = nullptr;
    QAction* Schalteranzeigen1 = nullptr;
    QAction* Linealanzeigen1 = nullptr;

    bool UpdatingCombos = false;
    TGrafikFrame* MyFormDia = nullptr;
    bool GrafikSeiteAktiv = false;
    bool GrafikBelegt = false;
    QPointer<QWidget> NewZVGrafik;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The page container of the page model.
    int SeitenAnzahl() const override;
    QString SeitenTitel(int index) const override;
    void SeiteAnhaengen(const QString& name, const QString& titel) override;
    void LetzteSeiteEntfernen() override;
    void GrafikTabZeigen(bool sichtbar) override;

    QWidget* Seite(const QString& titel);
    void MenuesAufbauen();
    void TitelSetzen(const QString& datei, bool neu);
    // The ruler shows the margins and tab stops of the caret's paragraph.
    void LinealAktualisieren();

    std::unique_ptr<TReportDokument> bericht_;
    TReportSeitenModell seiten_;
    int dpi_ = 0;
    QImage zoomGeraet_;
    QString titel_;
    // The series slots of every chart frame the line-chart operations drew into.
    std::map<const QObject*, TLinienTabelle> linien_;
    TLinienTabelle& Linien(TGrafikFrame& frame);
};

// Creates the frame on `seite` when `frame` is empty (named "RVFrame<n>", fonts, tool bars
// hidden by `schalterAusblenden`, "Grafik" page by `grafikSeite`); an existing frame is only
// cleared.
void RVFrameAnlegen(TRichViewFrame*& frame, QWidget* seite, bool schalterAusblenden,
                    bool grafikSeite);
// The number of frames created in this run.
int RVFrameZaehler();
// The frames' creator for the main window: a new frame on the container.
QWidget* RVFrameErzeugen(QWidget* behaelter);
