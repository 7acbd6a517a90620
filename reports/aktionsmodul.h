#pragma once
// Folder reports/: report documents (`reportdokument`, `reportseiten` for the pages a run
// writes), RTF writer and reader, PDF, spreadsheet and picture exports, word-processor tables
// (`wordtools`) and presentation slides (`powerpointexport`) written as OOXML packages
// (`ooxmlpaket`), print layouts, mail to the desktop's mail program (`mail`), the text
// editor's rules (`texteditorregeln`) and the analysis calendar's events, search, exports and
// iCalendar files (`kalender`, `ical`); ui/ holds the report editor frame `TRichViewFrame`, its
// shared actions and print previews, the slide export dialog (`powerpointdialog`), the text
// editor frame `TEdit_Frame`, the about box and the analysis calendar frame
// `TSchedulerBasisFrame` (`schedulerframe`).
//
// More: the advanced export of a cell table as delimited text or xlsx (`erweiterterexport`), mail
// handed to the desktop's mail program through xdg-email without a shell, and the workbook layer:
// the in-memory workbook `TExcelMappe` with its xlsx writer (`excelmappe.h`), the xlsx/xlsm reader
// (libzip, `QXmlStreamReader`) and the xls reader (freexl) in `excellesen.h`, references and the
// small recalculation in `excelformel.h`, the cells as shown by their number formats, their raw
// values and the explanation of a cell's value in `excelanzeige.h`.
//
// The module every report editor shares: the style sheet `RVStyle2`, the icons the report
// builder places into reports, and the language of the editing and chart texts. The editing
// actions themselves belong to the editor frames' widgets.

#include "stilvorlage.h"

#include <QImage>
#include <QList>
#include <stdexcept>

// The shared module of the report editors.
class TrvActionsResource {
public:
    // Creates the style sheet and colours the styles 1 (black), 2 and 6 (report accent colour).
    TrvActionsResource();
    // Empties `rvActionsResource` when it points here.
    ~TrvActionsResource();
    TrvActionsResource(const TrvActionsResource&) = delete;
    TrvActionsResource& operator=(const TrvActionsResource&) = delete;

    TRVStyle RVStyle2;          // the style sheet of every report
    QList<QImage> ImageList2;   // icons the report builder places into reports
    QString Sprache;            // language of the editing texts ("German" after start-up)
};

// The one module; nullptr before `AktionsModulAnlegen` and after `AktionsModulFreigeben`.
extern TrvActionsResource* rvActionsResource;

// Creates the module when there is none (with the start-up trace steps); true when it exists.
bool AktionsModulAnlegen();
// Frees the module when it exists; errors are ignored.
void AktionsModulFreigeben();

// An unknown language name for the editing texts.
class ERVSpracheFehler : public std::runtime_error {
public:
    explicit ERVSpracheFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
};
// Languages the editing texts know.
QStringList RVSprachen();
// Switches the editing and chart texts to `sprache` (diagnostic text "RTFSprachAuswahl");
// throws ERVSpracheFehler "Invalid language: <name>" for an unknown name.
void RTFSprachAuswahl(const QString& sprache = QStringLiteral("German"));

// Start-up of the reports: the module, the chart item and the language, in this order.
void ReportsInitialisieren();
// Exit: the module is freed, the chart item signed off.
void ReportsFinalisieren();
