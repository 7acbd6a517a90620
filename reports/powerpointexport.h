#pragma once
// Charts, grids and query results as presentation slides. The program run keeps one open
// presentation: every export appends its slides after the last one and rewrites the file
// "Praesentation<n>.pptx" in the home folder (the first free n), which is then handed to the
// desktop. Once the user saved over that file (or moved it), the next export starts a new
// presentation and file. The presets (footer parts and their flags, template) live in the
// maker-wide registry key; the template is kept but not applied.

#include "basistypen.h"
#include "port.h"
#include "praesentation.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QSqlQuery;
class TZellenTabelle;
struct TGrafikModell;

// Hands a written presentation to the desktop. Default: `DateiAnzeigen` (environment).
extern Port<void(const QString& datei)> PraesentationZeigen;

// The presets of the maker-wide registry key ("KXVPowerPoint…", "KXVFusszeileMit…").
struct TPowerpointVorgaben {
    QString StandardVorlage;         // "KXVPowerPointStandardVorlage" (kept, not applied)
    bool Vorlagefortschreiben = false;
    QString Fusszeile, Unternehmen, Autor, Ort, Stand;
    bool MitDatum = false, MitUnternehmen = false, MitAutor = false, MitOrt = false;
    bool MitFoliennummer = false;
    Integer Datumskennzeichnung = 0; // kept and written back, no effect
    QString Titel, GliederungsTitel, GliederungsPunkte, LetztePraesentation; // kept unchanged
};
extern TPowerpointVorgaben PowerpointVorgaben;
// Reads the presets (missing values: empty, false, 0) or writes them back.
void PowerpointVorgabenLesenSchreiben(bool lesen);

// What the export dialog chose.
struct TFolienAuswahl {
    QString Titel;            // "|" marks line breaks
    QString Text;             // the outline text, lines separated by line feeds
    int Position = 0;         // 0 "Links", 1 "Rechts", 2 "Unten", 3 "Oben", 4 "Ohne Text/Tabelle"
    int Aufzaehlung = 0;      // 0 "Nummerierung", 1 "Unnummeriert", 2 "Ohne"
    bool AlsGrafik = false;   // "Export als": "Grafik"
    int Schriftgroesse = 10;  // below 4: 14
    int Kopfzeilen = 1;       // head rows repeated on every slide
    int ZeilenProFolie = 0;   // data rows per slide, 0 all
    int Genauigkeit = 2;      // decimals of number cells
    bool Bildschirmgroesse = false; // chart pictures at 0.75 of the chart's own size
};

// The layout of a position and the placeholders (shape numbers: 2, 3, 4; 0 none) that take
// the object and the text. A table export with a chart takes two objects over text.
struct TLayoutWahl {
    TFolienLayout layout = TFolienLayout::Objekt;
    int objekt = 2;
    int text = 0;
};
TLayoutWahl FolienLayoutWaehlen(int position, bool mitGrafik);

// A grid cell as the slide shows it: a number text with `dezimalen` decimals and thousands
// separators (whole numbers, and every number with 0 decimals, without decimals and
// separators), "|" as line breaks.
QString PowerpointZellText(const QString& text, int dezimalen);
// The footer: the footer preset, then company, author and place as their flags say, each after
// one blank, then with the date flag " Stand: " and the status date; empty parts left out.
QString FusszeilenText(const TPowerpointVorgaben& v);
// The pages of a table of `zeilen` rows with `kopf` head rows and `proFolie` data rows per
// slide: (first data row, data row count) each; one page of all rows unless 0 < proFolie <
// zeilen. Head rows above the row count count as the row count, negative values as 0.
std::vector<std::pair<int, int>> TabellenSeiten(int zeilen, int kopf, int proFolie);
// The place of a table (`hoehe` its own height) or a picture (`bild` its size) in the object
// placeholder `objekt`: left, top and width of the placeholder, the bottom at most at 500;
// position 2 takes the text placeholder's height off, position 3 puts it 10 below the text
// placeholder and down to 500. Pictures keep their aspect ratio and are at least 150 high and
// 200 wide.
QRectF TabelleEinpassen(const QRectF& objekt, double hoehe, int position, const QRectF& text);
QRectF GrafikEinpassen(const QRectF& objekt, const QSizeF& bild, int position, const QRectF& text);
// The chart as a picture: at the export size of the options, or 0.75 of the chart's own size
// when `verkleinert`. A null picture when it does not render.
QImage PowerpointGrafikBild(const TGrafikModell& chart, bool verkleinert);

// Table slides of a grid (with the chart on the first slide when given): title, text in the
// chosen bullet format, the table paged with its head rows on every slide (later titles end
// " Seite: <n>"), footer and slide number. False with a message when nothing was written.
bool TabellenFolien(const TFolienAuswahl& auswahl, const TZellenTabelle& grid, const TGrafikModell* chart);
// The same for a query: a head row of field names, then one row per record (an inactive query
// is run first).
bool DBTabellenFolien(const TFolienAuswahl& auswahl, QSqlQuery& abfrage, const TGrafikModell* chart);
// One slide with the title ("|" as line breaks) and the picture; no text, no footer.
bool GrafikFolie(const QString& titel, const QImage& bild);
// The export after the dialog: kind 1 chart, 2 grid, 3 query. "Grafik" turns kinds 2 and 3
// into a picture slide of `bild` unless a grid and a chart are both given; kind 1 always is one.
bool PowerpointExportAusfuehren(int art, const TFolienAuswahl& auswahl, const TZellenTabelle* grid,
                                QSqlQuery* abfrage, const QImage& bild, const TGrafikModell* chart);

// The dialog's outline text from a text file of at most 1 MB (a larger or unreadable one gives a
// message and false), and into a text file (CR LF lines; false with a message).
bool GliederungEinlesen(const QString& datei, QStringList& zeilen);
bool GliederungSpeichern(const QString& datei, const QStringList& zeilen);

// The file of the open presentation (empty before the first export).
QString PraesentationDatei();
// Forgets the open presentation: the next export starts a new one in a new file.
void PraesentationSchliessen();
// Start-up (no open presentation, the presets read) and end (presets written back).
void PowerpointInitialisieren();
void PowerpointFinalisieren();
