#pragma once
// Folder mainwindow/: the main window's rules without widgets at the top (life cycle as a
// table of start-up steps, commands and message dispatch in `hauptaktionen`, services of other
// subsystems as ports in `hauptdienste`, the analysis run driver, the tile portal's rules in
// `kachelportal`, the update's checks in `programmupdate`); the window, its ribbon, the frame
// registry and the Home tile portal (`homemetroframe`) in ui/. Its contracts with the frames are
// in rahmen/.
//
// More: the update's check and download on the main thread with Qt Network (`updatelauf`) and the
// update dialog (`updateform`, its restart a port that the programs' main completes).
//
// The program's main window: the ribbon, the main pages as tabs at the bottom (every tool a
// frame from the frame registry, a placeholder until its subsystem registers it), the status
// bar, the progress panel and the protocol page. It carries out the commands and the numbered
// messages of the rest of the program (`HauptfensterNachrichtVerteilen`), keeps its settings
// and recent files, and asks before it closes.

#include "analyselaufsteuerung.h"
#include "hauptaktionen.h"
#include "hauptfensterregeln.h"
#include "rahmenregistry.h"

#include <QHash>
#include <QMainWindow>
#include <QTabWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QTextEdit;
class TRibbon;

// The main page control: its tabs stay at the bottom whatever tab position the user chose for
// the other page controls (its own look rule gives it the user font only).
class THauptSeiten : public QTabWidget {
    Q_OBJECT
public:
    explicit THauptSeiten(QWidget* eltern);
};

class TDurMexMain : public QMainWindow, public THauptfensterAktionen, public TLaufFenster {
    Q_OBJECT
public:
    // Creates the window and its frames in their fixed order; `argumente` are the command-line
    // arguments without the program name (a first one naming a file goes on the recent list).
    explicit TDurMexMain(const QStringList& argumente = {}, QWidget* eltern = nullptr);
    ~TDurMexMain() override;

    void Ausfuehren(THauptAktion aktion) override;

    // Settings and recent files.
    THauptfensterEinstellungen Einstellungen;
    // The reliability-analysis run; its protocol is the document of the protocol page.
    std::unique_ptr<AnalyseLaufSteuerung> Lauf;
    // The frames this window created.
    TRahmenRegistry Rahmen;
    // Shows the wait window at closing; tests replace it.
    std::function<void(const QString& titel, const QString& text)> WarteFensterAnzeige;

    TRibbon* dxRibbon1;
    THauptSeiten* cxPageControl1;   // main pages, tabs at the bottom
    QTabWidget* StichprobenSeiten;  // "Excelformat", "Textformat"
    QTabWidget* ReportSeiten;       // "Gesamtreport", "Einzelreport"
    QTabWidget* DichteSeiten;       // "Dichtefunktionen", "Kennwerte"
    QTextEdit* ProtokollRichViewEdit;
    QPlainTextEdit* ProgrammstatusMemo;
    QWidget* BalkenPanel;           // progress panel, hidden unless a run works
    QProgressBar* ProgressBar1;
    QLabel* LaufLabel;
    QStatusBar* Tafel;              // the status text, hidden while empty
    QLabel* TafelText;
    QStatusBar* dxStatusBar;
    QLabel* StatusStichprobe;       // panel 0
    QLabel* StatusOrdner;           // panel 1
    QWidget* PanelLinks;            // sample list (follows Home, Stichproben, Report)
    QWidget* PanelRechts;           // project panel (likewise)
    int HilfeKontext = 5;

    // The action of a command name; null when none.
    QAction* Aktion(const QString& name) const { return aktionen_.value(name); }
    // Shows a main page (and an inner page by caption).
    void SeiteZeigen(int seite, const QString& innen = QString()) override;
    // The main page shown.
    int AktiveSeite() const;
    // Puts an existing file of a known kind on top of the recent list (and the menu).
    bool LetzteDateiMerken(const QString& datei);
    // Opens a file by its kind through the project layer; with the explorer built in a file it
    // did not take is shown in the preview.
    void DateiOeffnen(const QString& datei, bool lesen);
    // Panel 0 the current sample, panel 1 the working folder; true when a sample is active.
    bool StatusleisteAktualisieren();
    void DatenblattListeAktualisieren();
    void DatenblattAuswahlAbgleichen();
    void DokumentnameAnzeigen();
    void HilfekontextSetzen();
    // Applies a skin by name (unknown names are ignored).
    void SkinSetzen(const QString& name);
    // Opens a web address of the maker in the browser (hourglass meanwhile); an address that is
    // not http or https with a host is refused with a message.
    void WebAdresseOeffnen(const QString& adresse);
    // Closes the window; without `fragen` the closing question is skipped (session end).
    void Beenden(bool fragen);
    // Loads (true) or saves the reports and the workbook.
    void ReportsLadenSpeichern(bool laden, bool neuerEinzelreport);

    // What the analysis run reaches of the window: the frames by their services (the report
    // frames only when they offer their pages), the progress panel, saving and the look.
    TProjektPanel* ProjektPanel() override;
    TReportSeiten* Gesamtreport() override;
    TReportSeiten* Einzelreport() override;
    TStichListenRahmenDienst& StichListe() override;
    TDatenblattRahmenDienst& Datenblaetter() override;
    TOptionsRahmenDienst& Optionen() override;
    bool Sichtbar() override;
    void FortschrittAnzeigen(bool an) override;
    void FortschrittSetzen(int prozent) override;
    void ReportsSpeichern(bool neuerEinzelreport) override;
    void SkinAnwenden() override;
    void SeitenwechselAusfuehren() override;
    void Piepen() override;

protected:
    // Numbered messages arrive as events (`TNachrichtEvent`) and go to the one dispatch.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void AktionenAnlegen();
    void OberflaecheBauen();
    void RahmenErzeugen(const QStringList& argumente);
    QWidget* Behaelter(const TRahmenEintrag& e);
    void ErsteAnzeige();
    bool SchliessenAbfrage();
    void SeiteGewechselt(int seite);
    void PanelsVerschieben(int seite);
    void NachrichtenAnschliessen(bool an);
    void Befehl(THauptAktion aktion);
    // The skin's palette and colours on the window.
    void SkinFarbenAnwenden(const QString& name);
    // Loads or saves one report frame's report as RTF; false when it could not.
    bool ReportRtf(const QString& feld, const QString& pfad, bool laden);
    // Writes the ribbon's state (tab, groups shown) into "durmexribbon.ini".
    void RibbonLayoutSchreiben();
    // Shows Stichproben/"Excelformat" and gives the data-sheet frame's services.
    TDatenblattRahmenDienst& DatenblattSeite();
    // Shows Report/"Gesamtreport" and gives the overall report's services.
    TReportRahmenDienst& GesamtreportSeite();

    template <typename D> D& dienst(const char* feld) const {
        return Rahmen.dienst<D>(QString::fromLatin1(feld));
    }

    QHash<QString, QAction*> aktionen_;
    QWidget* seiten_[Seite::Anzahl] = {};
    QSplitter* teiler_[3] = {}; // Home, Stichproben, Report
    QWidget* homeMitte_ = nullptr;
    QWidget* explorerLinks_ = nullptr;
    QWidget* explorerRechts_ = nullptr;
    QHash<QString, QWidget*> innenSeiten_;
    QString ribbonDatei_;
    int vorherigeSeite_ = 0;
    bool erzeugt_ = false;
    bool ersteAnzeige_ = true;
    bool geschlossen_ = false;
    bool fragen_ = true;
};

