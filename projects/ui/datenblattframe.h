#pragma once
// The data-sheet frame on the tab "Excelformat": one workbook (excelmappe.h) shown sheet by
// sheet in a table view with sheet tabs, a formula bar (reference box, cell text), thirteen
// toolbars, a popup menu, the zoom bar and the file name panel; opening, saving, protecting,
// zooming and printing the workbook, and the toolbar layout file.

#include "datenblattbefehle.h"
#include "datenblattbilder.h"
#include "datenblattregeln.h"
#include "excelmappe.h"
#include "kxvframe.h"
#include "rahmenschnittstellen.h"

#include <QMainWindow>
#include <QPrinter>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QSlider;
class QTabBar;
class QTableView;
class QToolBar;
class QToolButton;
class QUndoStack;
class TBlattModell;
struct TBlattLesung;

class TFeaturesMainForm : public QMainWindow, public TKXVFrame, public TDatenblattRahmenDienst {
    Q_OBJECT
public:
    explicit TFeaturesMainForm(QWidget* eltern = nullptr);
    ~TFeaturesMainForm() override;

    // The creator: builds the frame on the page `eltern` (filling it); `editor` makes it a free
    // spreadsheet editor outside a project.
    static TFeaturesMainForm* DatenblattFrameAnlegen(QWidget* eltern, bool editor);

    // ---- files ----
    // The open dialog, then `SheetLaden`; a cancel changes nothing.
    void OpenSpreadSheet();
    // The save dialog and the save rules; true when the workbook was written.
    bool SaveSpreadSheet();
    // Loads a workbook file; on failure the message is shown, the file name cleared and the
    // previous workbook stays. True when loaded.
    bool SheetLaden(const QString& datei);
    // After a load: edit flags cleared, separators taken, the sheet focused (queued).
    void ResetBook();
    // Enables the spreadsheet.
    void SheetInit();
    // Shows or hides all toolbars and sets the check of "Eingabebereich und Schalter anzeigen".
    void SchalterAnzeige(bool zeigen);
    // Loads or saves the toolbar layout (`DockingIniDatei`); false with a message on failure.
    bool SchalterLaden();
    bool SchalterSpeichern();

    // ---- formula bar ----
    // Goes to a reference typed into the reference box; false with the message when it is none.
    bool ReferenzGehe(const QString& text);
    // The formula bar's memo got or lost the focus (also called by its focus events).
    void MemoFokusErhalten();
    void MemoFokusVerloren();
    // Writes a text into a 1-based cell of the active sheet as one undo step; `formel` lets
    // "=..." become a formula.
    void ZelleSchreiben(int zeile, int spalte, const QString& text, bool formel);

    // ---- zoom, protection, printing ----
    void ZoomBefehl(TZoomBefehl befehl);
    // The zoom bar's position (set back into its bounds); sets the sheet's zoom when it differs.
    void ZoomPositionSetzen(long long position);
    int GetContentZoomPosition() override;
    void SetContentZoomPosition(int wert) override;
    // Protects or unprotects the active sheet.
    void SeiteSchuetzen(bool schuetzen);
    // "Druckbereich festlegen": the selection when larger than one cell, else none.
    void DruckbereichFestlegen();
    void DruckbereichLoeschen();
    // Print with the print dialog, preview, page set-up; `ausAuswahl` first sets the print area
    // from the selection (the popup's commands).
    void Drucken(bool ausAuswahl);
    void Druckvorschau(bool ausAuswahl);
    void SeiteEinrichten(bool ausAuswahl);
    // Paints the active sheet (or its print area) on a printer.
    void BlattMalen(QPrinter* drucker);

    // ---- sheets (main window's services) ----
    QStringList BlattNamen() override;
    int AktivesBlatt() override;
    bool Blattsuche(const QString& name) override;
    void NeueExcelSeite(const QString& name) override;
    // Makes a sheet the active one and shows it.
    void BlattAktivieren(int index);
    // Adds a sheet of the cleaned name at `index` (the end when negative), activates it and
    // lifts its protection; -1 when a sheet of that name exists.
    int NeuesBlattEinfuegen(const QString& name, int index);
    // Deletes the active sheet after the question; refused for the first or only sheet.
    void SeiteEntfernen() override;
    // Empties the workbook to one empty sheet after the question; outside the free editor the
    // current sample is emptied too.
    void AlleSeitenEntfernen() override;
    // Gives the active sheet the cleaned name; false (with `melden` the message) when taken.
    bool BlattUmbenennen(const QString& name, bool melden);

    // ---- samples in sheets ----
    // Writes the current sample into sheet `seite` (0: the active-sample sheet, created when
    // missing); `nurLesen` leaves it protected (sheet 0 always is).
    void StichprobeInBlatt(int seite, bool nurLesen);
    void StichprobeToExcelBlatt() override;
    void StichprobeInAktivesBlatt() override;
    // Recreates the active-sample sheet at the front: "Keine aktive Stichprobe", protected.
    void KontrolleAktivesDatenblatt() override;
    // Reads the active sheet as the current sample; `anzeige` shows the collected errors.
    // True when the sample was taken (and while a read runs).
    bool StichAusDatenblattLesen(bool anzeige);
    void StichAusDatenblatt() override;
    bool StichprobeIstBearbeitet() override;
    void BearbeiteteStichprobeEinlesen() override;
    // A new sheet for the configured sample, refused when its name is taken.
    void StichprobenblattPruefen() override;
    void StichprobenBlattEinfuegen() override;
    // The project's table workbook: its path, loading (the xlsx form, else the older xls form)
    // and saving (always xlsx).
    QString ProjektTabelleName() override;
    void ProjektTabellenLaden() override;
    void ProjektTabellenSpeichern() override;
    void LetzteStichprobentabelleBearbeiten(bool lesen, bool einlesen) override;
    // The user's table font (face and size) and the standard row height for the active
    // sheet's cells, without an undo step; its protection stays.
    void StandardAussehenAnwenden();

    // ---- commands ----
    // One undo step on the active sheet; `nurUngeschuetzt` skips a protected sheet.
    void BlattBefehl(const std::function<void(TExcelBlatt&)>& tun, bool nurUngeschuetzt = false);
    // One undo step on the whole workbook.
    void MappenBefehl(const std::function<void(TExcelMappe&)>& tun);
    // The selection as blocks; a block over all rows (columns) of the table is a whole column
    // (row) of the sheet.
    TAuswahl AuswahlBloecke() const;
    // The standard font for the selection (the user's table font).
    void StandardfontZuweisen();
    // The standard row height for all rows, the sheet's protection lifted first.
    void StandardZeilenhoehe();
    // Copies (and with `ausschneiden` clears) the selection as tab-separated text; pastes it
    // at the focused cell.
    void Kopieren(bool ausschneiden);
    void Einfuegen();
    // The unhide dialog: every hidden sheet chosen is shown and activated.
    void TabellenblattEinblenden();
    // The format-cells dialog for the selection, opened on page `seite`
    // (TZellformatDialog::TSeite); OK changes what was set in one undo step.
    void ZellenFormatieren(int seite);

    // ---- pictures and shapes ----
    // The picture open dialog; the picture goes to the focused cell in its own size, focused.
    void GrafikEinfuegen();
    // A shape of 200 x 200 pixels at the focused cell, focused.
    void FormAnlegen(TFormArt art);
    // The colour dialog preset with the focused shape's fill; OK refills the shape.
    void FormFuellenDialog();
    // Brings the focused picture or shape to the front or sends it to the back.
    void BildOrdnen(bool nachVorn);
    // Where picture `index` of the active sheet lies in the view (viewport pixels); empty when
    // its cell is not in the table.
    QRect BildRechteck(int index) const;
    // The topmost picture at a viewport point, -1 for none.
    int BildAn(const QPoint& punkt) const;
    int FokusBild = -1; // the focused picture or shape of the active sheet, -1 for none

    // The action of a toolbar item or (with "Menü:" in front) of a popup item.
    QAction* Aktion(const QString& text) const;
    // The toolbars in their order.
    const std::vector<QToolBar*>& Schalterleisten() const { return schalter_; }
    // The focused cell, 1-based.
    int FokusZeile() const;
    int FokusSpalte() const;

    TExcelMappe Mappe;
    TBlattModell* Modell = nullptr;
    QTableView* cxSpreadBook = nullptr;
    QTabBar* BlattReiter = nullptr;
    QComboBox* cbCellReference = nullptr;
    QPlainTextEdit* memCellText = nullptr;
    QToolButton *btnCancel = nullptr, *btnEnter = nullptr, *cxButton1 = nullptr,
                *cxButton2 = nullptr, *cxButton3 = nullptr;
    QLabel* Panel1 = nullptr;
    QSlider* dxZoomTrackBar1 = nullptr;
    QComboBox *SchriftName = nullptr, *SchriftGroesse = nullptr;
    QMenu* pmSheetPopup = nullptr;
    QUndoStack* Historie = nullptr;
    QPrinter Drucker;

    bool FIsEditorMode = false;     // the in-place editor is open
    bool FIsUpdate = false;         // the frame is being set up
    bool FEditingFlag = false;      // a cell was edited since the last load
    bool XLSEditorAktiv = false;    // free spreadsheet editor outside a project
    bool ZuvProjektIsAktiv = false; // the workbook is the project's table workbook
    bool DateneinlesenAktiv = false;
    bool UpdateRibbonFromFocusedCellactive = false;
    bool AutoBerechnen = true;      // formulas are recalculated after each edit
    QString FSeparator, FShortDateFormat;
    QString ExcelFileName;          // the current workbook file, empty when none
    int AktiveSeitennummer = -1;
    bool AktiveStichprobeWirdEingelesen = false;
    int BearbeitungsNummer = 0;     // re-reads of an edited sample sheet
    int Lesezaehler = 0;            // samples taken from sheets
    int AnzahlLesefehler = 0;       // cells painted red by the last read
    QString MerkStichprobenName;    // the sample last read from a sheet
    QString MerkBlatt;              // the sheet it was read from
    bool MerkBlattBearbeitet = false; // that sheet was edited since
    std::optional<TExcelRechteck> Druckbereich; // print area of the print routine
    // A long sheet read or write runs under a progress run that lets other input through; the
    // workbook takes no change meanwhile.
    bool BlattArbeitLaeuft = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aufbauen();
    void SchalterAufbauen();
    void PopupAufbauen();
    void Verbinden();
    void AktionVerbinden(const QString& text, const std::function<void()>& tun);
    QAction* NeueAktion(const QString& schluessel, const QString& text);
    void ErzeugungAbschliessen();
    void DateinameMerken(const QString& datei);
    void ReiterAktualisieren();
    void AktivesBlattGewechselt();
    void AuswahlGeaendert();
    void ReferenzboxAktualisieren();
    void MemoAktualisieren();
    void LayoutAktualisieren();
    void SchalterAusZelle();
    void ZoomAnwenden();
    void ZoomKnoepfeSetzen();
    void NachLaden();
    void Neuberechnen();
    std::optional<TExcelRechteck> Auswahl() const;
    void BefehleVerbinden();
    void BilderBefehleVerbinden();
    void BilderMalen(QPainter& maler);
    bool GelesenUebernehmen(const TExcelBlatt& b, const TBlattLesung& lesung, bool anzeige);
    void StilBefehleVerbinden();
    void ZellenBefehleVerbinden();
    void BlattNeuZeigen();
    // Puts the active sheet into the model with its merges; the sheet.
    const TExcelBlatt* BlattInAnsicht();
    void SchriftBoxAnwenden();
    void AusrichtungAnwenden(bool vertikal);
    void BesteGroesse(bool zeilen);

    std::map<QString, QAction*> aktionen_;
    std::vector<QToolBar*> schalter_;
    TZoomZustand zoom_;
    QString memoVorher_;
    bool memoLaden_ = false;
    int sitzung_ = 0; // the stay in the formula bar whose edits form one undo step
    bool linkeTaste_ = false;
};
