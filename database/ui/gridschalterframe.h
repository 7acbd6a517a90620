#pragma once
// The result-table frame: an aligned string grid under a tool bar, a memo pane below, a popup
// menu; the standard view of every tabular result. Callers fill the grid, set the public
// fields and call the operations; the user works on the table with the tool bar and menu.

#include "druckwerkzeuge.h"
#include "gitterzellen.h"
#include "port.h"
#include "zellentabelle.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QSplitter;
class QToolBar;
class TGrafikFrame;
class TStringAlignGrid;
class TStringGridSchalterFrame;

// How a cell is drawn: an ordinary cell, a header cell centred on one line, or a header cell
// written turned by 90 degrees.
enum class TKopfzellenArt { Normal, Zentriert, Vertikal };
TKopfzellenArt KopfzellenArt(int spalte, int zeile, int vertikaleZeilen, int vertikalStartSpalte);
// The message a click sends: 1060 without a key column, 1199 for a data row with an existing
// key column, else 0.
int KlickNachricht(int indexSpalte, int zeile, int festeZeilen, int spalten);

// The commands of the tool bar and menu that end in other parts of the program, by name:
// "Druckvorschau", "SeiteEinrichten", "Drucken", "Datentabelle", "Word", "Powerpoint",
// "ErweiterterExport", "GrafikSpalten", "GrafikZeilen".
using TTabellenBefehle =
    std::vector<std::pair<QString, std::function<void(TStringGridSchalterFrame&)>>>;
const TTabellenBefehle& TabellenBefehle();
// Carries out the command of that name on the frame; false for a name not in the table.
bool TabellenBefehlAusfuehren(const QString& befehl, TStringGridSchalterFrame& frame);
// The frame's way to those commands. Default: `TabellenBefehlAusfuehren`; a command it refuses
// is answered with a message.
extern Port<bool(const QString& befehl, TStringGridSchalterFrame& frame)> TabellenBefehlDienst;
// Reads the sample text file a double-clicked row names as the current sample; true when read.
// Headless: false.
extern Port<bool(const QString& datei)> TabellenStichprobeLesen;
// Reads the sample of that name from the project's sample list; true when found and read.
// Headless: false.
extern Port<bool(const QString& name)> ListenStichprobeEinlesen;

class TStringGridSchalterFrame : public QWidget {
    Q_OBJECT
public:
    explicit TStringGridSchalterFrame(QWidget* eltern = nullptr);
    ~TStringGridSchalterFrame() override;

    QWidget* BasisPanel;
    QWidget* PanelOben;
    QToolBar* GridSchalterToolBar;
    QWidget* PanelGrid;
    TStringAlignGrid* FrameStringGrid;
    QWidget* PanelR;
    QWidget* PanelU;
    QSplitter* cxSplitter1;
    QWidget* PanelUnten;
    QPlainTextEdit* Memo1;
    QMenu* PopupMenu1;

    int VertikaleZeilenAnzahl = 0;
    int VertkalStartSpalte = 0;
    std::vector<int> ZahlenSpalten;
    bool ExcelZellenFormatierung = true;
    bool GridZeilenumbruch = false;
    int GridIndexSpalte = -1;
    int MaxSpaltenbreite = 50;
    QString Gliederung;
    bool GrafikMitMemoAusgeben = false;
    bool MitMemoAusgeben = false;
    bool EinlesenAktiv = false;
    QString XAchsenBez, YAchsenBez;
    QString ZusatzoptionsText;
    QString StichName;
    QString Analysetext;
    int Zusammenfassungszeilen = 0;
    int WahlColF = -1, WahlRowF = -1;
    QString ExcelZusatzTitelVorgabe;
    QString ExcelBlattTitelVorgabe;
    int StartSpalteIntern = -1, SummenSpaltenIntern = 0, SummenZeilenIntern = 0;

    // A tool-bar button or menu item by its name ("ToolButton25", "Zeilenwertekumulieren1").
    QAction* Befehl(const QString& name) const;
    // The grid as a cell table.
    TGitterZellen& Zellen() { return zellen_; }

    void EinstellungenMerken();
    void OhneEinstellungenMerken();
    void MerkenAusschalten();
    void TagNichtMerkenSetzen() { MerkenAusschalten(); }
    void TabelleInhaltReset() { MerkenAusschalten(); }
    void TopRowFestlegen(int TopZeile);
    void FrameTabelleInitialisieren(int Spalten, int Zeilen, int FesteSpalten, int FesteZeilen);
    void LayoutSchalterAnzeigen();
    void AnalyseSchalterAusblenden();
    void AnalyseSchalterAusblendenOM();
    void AnalyseSchalterAusblendenOS();
    void SpeicherSchalterAnzeige(bool Sichtbar);
    void SpeicherSchalterAusblenden() { SpeicherSchalterAnzeige(false); }
    void SchalterWechsel(bool Anzeigen);
    void PanelsMinimieren();
    void GridReadOnly(bool Klicksortierung);
    void SetFrameGridReadOnly(bool Setzen);
    void BereichswahlAktivieren(bool Aktivieren);
    bool Bereichswahlabfrage();
    void GridSortierung(bool Anschalten);
    void GridSortierungInit(bool Erlaubt);
    void StandardSortierung();
    void ZelleausrichtungAnpassen(int Art);
    void ZeilenausrichtungAnpassen(int VertikaleZeilen, int StartSpalte);
    void Kopfzeilevertikalausrichten(bool Einschalten);
    void SpaltenbreiteAnpassen();
    void ZeilenUmbruchZuweisen();
    void ZeilenUmbruchsetzen(bool Setzen);
    void GridFontZuweisen();
    void GridFontAnpassen();
    // Sets the print presets (`DruckVorgabenSetzen`).
    void FontZuweisen() { DruckVorgabenSetzen(); }
    void ErgebnisSpalteKennzeichnen(int Spalte);
    void FrameZellenFarben() {}
    void MemoAus();
    void MemoZuweisen(const QStringList* MyMemo);
    void MemoAnzeigeanpassen(bool Sichtbarkeit);
    void Achsenvorgabe(const QString& XVor, const QString& YVor);
    QString GrafikTitel() const;
    // `Analysetext` := `NeuerTitel`, then the print presets again.
    void DruckTitelAnpassung(const QString& NeuerTitel);
    void ExcelZusatztitelSetzen(const QString& Zusatztitel) { ExcelZusatzTitelVorgabe = Zusatztitel; }
    bool TabellenExportZuExcel(bool MitKopfangaben);
    bool TabellenExportZuExcelEZ(bool MitKopfangaben, int& ez);
    void IndexSpalteSetzen(int Spalte) { GridIndexSpalte = Spalte; }
    void ZahlenSpaltenSetzen(const std::vector<int>& MySpalten) { ZahlenSpalten = MySpalten; }
    void KumulationAktivieren(int StartSpalte, int SummenSpalten, int SummenZeilen);
    void GridSummenbildung(bool KopfAnpassen, int StartSpalte);
    void GridZeilenFiltern(const QStringList& MyListe, bool Teilfilterung, int Spalte, int SummenZeilen);
    int WertInSpalteSuchen(const QString& Wertvorgabe, int Spaltenvorgabe);
    void ParentInitialisieren();
    void FrameZellenLeeren();
    void LeerzeilenLoeschen(bool Automatisch);
    // Empties the non-fixed cells and resets every cell colour and font.
    void TabellenwerteEntfernen();

    // The print presets the grid print takes: title (user information line, line break,
    // `Analysetext`), page header, fonts, footer `Analysetext` left and the page numbers right.
    TGridDruckSatz DruckVorgaben;
    // Sets `DruckVorgaben` from `Analysetext`, the options and the grid's font.
    void DruckVorgabenSetzen();
    // The frame's printer, kept for page set-up, preview and print; on first use A4, turned
    // for a wide grid.
    QPrinter& Drucker();
    // The page set-up dialog on the frame's printer.
    void SeiteEinrichten();
    // The print preview with the print presets.
    void Druckvorschau();
    // Prints with the print presets after the print dialog; true when printed.
    bool GridDrucken();
    // The plain page-by-page table print, titled `ExcelZusatzTitelVorgabe`.
    void abelledruckenvereinfacht1Click();

    // The chart last made from the table (none yet, or closed since).
    QPointer<TGrafikFrame> InternChart;
    // The characteristic-value chart of the columns; needs a fixed head row.
    void GrafikSpaltenErstellen();
    // The chart of the rows from column `StartSpalteV` to `EndspalteV` (0-based); with `Auswahl`
    // the two columns and the rows are chosen in dialogs. Empty axis captions become the text
    // of cell (0, 0) (X) and `Analysetext` (Y).
    void ZeilenGrafikErstellen(bool Auswahl, int StartSpalteV, int EndspalteV);

    // The commands (tool bar and menu).
    void GridTextdateiSpeichern();
    void GridTextdateiLesen();
    void ZeileLoeschen();
    void SpalteLoeschen();
    void TabelleLoeschen();
    void SpaltenbreiteVorgeben();
    void ZeilenanzahlVorgeben();
    void ParetoAnalyseSpalte();
    void ZeilenwerteKumulieren();
    void SpaltenbelegungPruefen();
    void SortierungAnpassen();
    void ZellenausrichtungAendern();
    void RaenderAnpassen();
    void ExcelEinfuegen();
    void EindimensionaleStichprobeErstellen();
    void Doppelklick();
    void FarbeHintergrund();
    void FarbeFesteZellen();
    void FarbeZelle();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void befehleAnlegen();
    void zellenZuruecksetzen();
    void klick();
    std::vector<int> spaltenBreiten() const;
    TGitterZellen zellen_;
    std::unique_ptr<QPrinter> drucker_;
    bool seiteVomBenutzer_ = false; // the user's page set-up holds over the automatic one
};

// Creates the frame once (the variable still empty) on `eltern` and (re)initialises it; without
// `mitMemo` the memo pane is hidden.
void GridSchalterFrameAnlegen(const QString& analysetext, TStringGridSchalterFrame*& frame,
                              QWidget* eltern, bool mitMemo);
void GridSchalterFrameMitMemoAnlegen(const QString& analysetext, TStringGridSchalterFrame*& frame,
                                     QWidget* eltern);
