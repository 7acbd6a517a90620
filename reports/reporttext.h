#pragma once
// The report builder: procedures that append the building blocks of a report to a report
// document: empty lines, bullet lines, labelled values, numbered section headings between
// accent-coloured rules, presets and option blocks, error blocks, result tables from a head
// record and a result matrix, chart pictures and pictures. None keeps state between calls.
// Text and paragraph styles are numbers into the shared style sheet; paragraph -1 continues
// the current line.

#include "basistypen.h"
#include "bildschirm.h"
#include "port.h"

#include <QImage>
#include <QString>

class TReportDokument;
class TReportGrafik;
class TAnalyseVorgabe;
class QTextDocument;
class QTextTable;

// Report table sizes in pixels: default width 600, width per column above six columns 90,
// column width unit 40; scaled once at start-up.
extern int ReportTabellenBreite;
extern int ReportSpaltenBreite;
extern int ReportSpaltenEinheit;
// Sets the three sizes from 600, 90, 40 with the screen scaling (rounded up).
void ReportTabellenMasseSkalieren();

// Maker's name and web address of the link line above the first heading of a report; with
// an empty address the name stands alone, without a link.
extern QString HerstellerName;      // "KXV Orlenz"
extern QString HerstellerWebadresse; // empty

// Reports errors of the builder (a table that cannot be created). Default: the error box.
extern Port<void(const QString& text)> ReportFehlerMeldung;

// Appends `text` in text style `stil`: as a new paragraph of style `absatz`, or with -1 on the
// current line. Line breaks inside the text become line breaks of the paragraph; control
// characters other than tabs are dropped.
void RVAddNL(TReportDokument& dok, const QString& text, int stil, int absatz);
// Formats the document.
void RVFormatieren(TReportDokument& dok);
// Formats, empties and formats the document.
void RVLeeren(TReportDokument& dok);
// Caret to the start of the document.
void RVAnfang(TReportDokument& dok);
// Caret after the last item.
void RVEnde(TReportDokument& dok);
// One empty line in style 0.
void RVAddLeerzeile(TReportDokument& dok);
// Bullet line in text style 0: the first line break removed, " •" in front; an empty text
// appends nothing. Formats in either case.
void RVAddAufzaehlung(TReportDokument& dok, const QString& text);
// The same bullet line in text style 7.
void RVAddFehlerzeile(TReportDokument& dok, const QString& text);
// The label in style 1, and a non-empty value in style 2 on the same line.
void RVAddWert(TReportDokument& dok, const QString& label, const QString& wert);
// The label "Stichprobe " followed, for n > 0, by " " and n.
void RVAddStichprobe(TReportDokument& dok, Integer n);
// "Verschiedene Modellvorgaben" in style 2.
void RVAddModellvorgaben(TReportDokument& dok);
// "Vorgegebenes Konfidenzniveau: " with the confidence level of the analysis presets.
void RVAddKonfidenzniveau(TReportDokument& dok);
// The model choice, the decimals option and, with `mitGrenzen`, significance level and the
// lifetime limits of the model-selection presets.
void RVAddAnalysevorgaben(TReportDokument& dok, bool mitGrenzen);
// "Analyseoptionen: " and the estimation method, t0 method and fitting method as bullets.
void RVAddAnalyseoptionen(TReportDokument& dok, bool mitTest);
// "Vorgaben für Versuchsplanung" and the three test-plan presets as bullets.
void RVAddVersuchsplanung(const TAnalyseVorgabe& vorgabe, TReportDokument& dok);
// Error block of the status code; true when the code lets work go on and nothing was written.
bool RVAddFehlermeldung(TReportDokument& dok);

// Section heading block: in an empty document first the maker's link line; a rule, the
// program line (style 1), the user line (style 2), the heading (style 6) with " (LNR: n)" for
// n > 0, a rule, and a given subtitle between two blank lines.
void RVUeberschriftBlock(TReportDokument& dok, const QString& text, Integer nummer,
                         const QString& untertitel = QString());
// The heading block without subtitle.
void RVAddUeberschrift(TReportDokument& dok, const QString& text, Integer nummer);
// The heading block of the project wizard's title, running number 0.
void RVAddToolboxTitel(TReportDokument& dok);
// The project wizard's title.
QString ToolboxTitel();
// A horizontal rule: width 3, the report accent colour.
void RVAddRegel(TReportDokument& dok);
// `text` (line breaks removed) as a link to `ziel` in the link style, at the end.
void RVAddLink(TReportDokument& dok, const QString& text, const QString& ziel);
// The link style: the current text style made a link (underline, accent hover colour); an
// equal style is reused, else one is appended.
int RVLinkStil(TReportDokument& dok);

// An empty table of `zeilen` × `spalten` at the end (look 0; looks 1-4 keep look 0's borders),
// head columns and head rows shaded silver; nullptr with a message when it cannot be created
// (the document stays as it was).
QTextTable* RVTabelleAnlegen(TReportDokument& dok, int kopfZeilen, int kopfSpalten, int zeilen,
                             int spalten, int look, bool letzteSpalteSchattieren);
// Result table with its caption (above with `titelOben`, else below): heads from the record,
// rows from `ErgebnisZeilentexte` (text rows) or the matrix (number rows).
void RVAddTabelle(bool titelOben, const QString& titel, const KopfRec& kopf, const DatMat& matrix,
                  TReportDokument& dok, bool letzteSpalteSchattieren);

// The chart as a 600 × 400 picture (the export size switched to report mode and back).
void RVAddGrafik(bool titelOben, const QString& titel, TReportDokument& dok,
                 TReportGrafik* grafik);
// The chart as a picture of width × height with its caption; a chart without picture adds
// nothing.
void RVAddTeechart(int breite, int hoehe, bool titelOben, const QString& titel,
                   TReportDokument& dok, TReportGrafik* grafik);
// A picture with its caption above or below, vertically centred in a paragraph of its own.
void RVAddBild(bool titelOben, const QString& titel, TReportDokument& dok, const QImage& bild);
// Icon `index` of the module's `ImageList2`, vertically centred, in paragraph `absatz`.
void RVAddSymbol(TReportDokument& dok, int index, int absatz);

// Fonts of the style sheet from the user fonts: every style the face of user font 1, style 1
// all of user font 1, style 0 all of user font 2. Errors are ignored.
void RVSchriftenSetzen();

// Inserts a picture at the cursor as a document resource named after `name` (made unique),
// shown width × height pixels (0: its own size), vertically centred.
void BildEinfuegen(class QTextCursor& cursor, const QImage& bild, const QString& name, int breite,
                   int hoehe);
// The same with the encoded picture (PNG or JPEG bytes) of `pixel` size; the name is also kept
// free of the pictures of `auchFrei`.
void BildDatenEinfuegen(class QTextCursor& cursor, const QByteArray& daten, QSize pixel,
                        const QString& name, int breite, int hoehe,
                        const QTextDocument* auchFrei = nullptr);
// The caption a picture resource was named after.
QString BildTitel(const QString& ressourcenName);
