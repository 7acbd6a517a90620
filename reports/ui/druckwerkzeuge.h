#pragma once
// The program's prints other than the report: previews of grids, memos and pictures, the list
// report of a database grid, the tree print, memo lines on a running print job and the
// simplified table print. Layouts come from drucklayout.h; here they are painted on a printer.

#include "drucklayout.h"
#include "port.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPrinter;
class QTableView;
class QTreeWidget;

// The print dialog for a page range; true when the user prints (range chosen in the printer).
// Default: the print dialog through the dialog runner.
extern Port<bool(QPrinter& drucker, int vonSeite, int bisSeite)> DruckDialogAusfuehren;
// A modal print preview that paints with `malen`. Default: the preview dialog through the
// dialog runner.
extern Port<void(QPrinter& drucker, const std::function<void(QPrinter*)>& malen)> DruckVorschauZeigen;

// Replays pages on the painter: pages `von`..`bis` (1-based) get a printer page each; an
// operation naming a font takes it from `schriften`. The first page of a print goes on the
// printer's first page; later calls go on new pages until `DruckauftragBeenden`.
void SeitenAusgeben(QPainter& maler, QPrinter& drucker, const std::vector<TDruckSeite>& seiten,
                    int von = 1, int bis = 1 << 30, const std::vector<QFont>& schriften = {});

// The print presets of a result table as the grid print takes them: its texts and fonts.
struct TGridDruckSatz {
    TGridDruckVorgaben texte;
    QFont textSchrift;  // header, footer and title: the grid's font
    QFont festeSchrift; // fixed cells: user font 1
    QFont zellSchrift;  // other cells: user font 2
};
// The presets of a table titled `analysetext` shown in `gridSchrift`: the user information line
// and the print header line of now, the user fonts of the options.
TGridDruckSatz GridDruckVorgabenSetzen(const QString& analysetext, const QFont& gridSchrift);
// Page set-up of a grid print: A4; landscape (the margins turned with the page) when the grid,
// `gridBreite` pixels at 96 dpi, is wider than 90 % of the page, else portrait.
void GridSeiteEinrichten(QPrinter& drucker, int gridBreite);
// The pages of the grid print on this printer; `spaltenBreiten` are screen pixels at `dpi`;
// `abbruch` is asked before each row.
std::vector<TDruckSeite> GridDruckSeiten(QPrinter& drucker, const TZellenTabelle& tabelle,
                                         const std::vector<int>& spaltenBreiten, int dpi,
                                         const TGridDruckSatz& satz,
                                         const std::function<bool()>& abbruch = {});
// The grid print in the preview on this printer.
void GridVorschauMitVorgaben(QPrinter& drucker, const TZellenTabelle& tabelle,
                             const std::vector<int>& spaltenBreiten, int dpi,
                             const TGridDruckSatz& satz);
// The grid print after the print dialog, the chosen pages; Esc stops it after a row; true when
// printed.
bool GridDruckenMitVorgaben(QPrinter& drucker, const TZellenTabelle& tabelle,
                            const std::vector<int>& spaltenBreiten, int dpi,
                            const TGridDruckSatz& satz);

// Grid preview: A4, landscape when the grid is wider than 90 % of the page, the title with
// date and time.
void GridDruckvorschau(const QString& titel, QTableView* grid);
void StringGridDrucken(const QString& titel, QTableView* grid);
// Memo previews: an empty memo gives "Memo ist leer, kein Ausdruck möglich !" (always shown).
void MemoDruckvorschau(const QString& titel, const QStringList& memo, const QFont& schrift);
// `MemoDruckvorschau` of the memo; the print dialog, page count and number are not used.
void MemoDrucken(bool, QPrinter*, int, const QStringList& memo, int, const QString& titel, const QFont& schrift);
void MemoMitSeitenkopfDrucken(const QString& titel, const QStringList& memo, const QFont& schrift);
// The memo with the page head line and the title straight onto a printer the caller set up.
void MemoAufDruckerDrucken(QPrinter& drucker, const QString& titel, const QStringList& memo,
                           const QFont& schrift);
// Picture preview with the title and the date and time.
void BildDruckvorschau(const QString& titel, const QImage& bild);
// The visible columns of a database grid as a list report: preview or print.
void DBGridDrucken(QTableView* grid, const QString& titel, bool vorschau);
// The tree, 65 lines a page (64 on the first), indented by level; Esc stops after a node.
void BaumDrucken(QTreeWidget* baum);
// Memo lines on the running print job (started when none runs); the job stays open.
void MemoAufDruckerAusgeben(bool voll, bool neueSeite, const QStringList& memo, const QFont& schrift);
// The simplified table print in strips of columns; with `einzelJob` the job is ended here.
void TabelleDrucken(const QString& titel, QTableView* grid, bool einzelJob);
// Starts a print job after the print dialog and opens the counter window; line height, page
// width and height of the printer. False when cancelled.
bool DruckauftragStarten(int& zeilenHoehe, int& zeilenHoehe2, int& seitenBreite, int& seitenHoehe,
                         int seiten);
// Ends the running print job, if any; the next pages start on a first page in every case.
void DruckauftragBeenden();
// True while a print job runs.
bool DruckauftragLaeuft();
