#pragma once
// Rules of the report editor frame without widgets: the export kinds and their filter string,
// the zoom table, the font-size box, the hyperlink targets that may be followed, and the
// caption of a document.

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The export kinds in the order of the export dialog's filter.
enum class ReportExportArt {
    Pdf, Rtf, Html, Xhtml, Svg, Text, Excel, Png, Tiff, Bmp, Jpeg, Gif
};

// One entry of the export filter.
struct TReportExportEintrag {
    QString beschreibung; // "Adobe PDF Files"
    QString endung;       // "pdf"
    ReportExportArt art;
};

// The export kinds that have a writer, in filter order.
const QList<TReportExportEintrag>& ReportExportEintraege();
// The filter: description + " (*." + ext + ")|*." + ext, joined by "|" and closed by "|".
QString ReportExportFilter();
// The export kind of filter entry `index` (from 1); false when there is none.
bool ReportExportArtVonIndex(int index, ReportExportArt& art);

// Entries of the zoom box: "Auto" and the eight percentages with their resolution.
QStringList ZoomEintraege();
// Pixels per inch of zoom entry `index` (0 "Auto": 0, the screen's own); -1 outside the list.
int ZoomDpi(int index);
// The factor a document of `dpi` pixels per inch is shown at (0: 1).
double ZoomFaktor(int dpi);

// Smallest and largest font size the size box accepts (points).
inline constexpr int KleinsteSchriftGroesse = 1;
inline constexpr int GroessteSchriftGroesse = 1638;
// The size typed in the size box; false for a text that is no whole number in range.
bool SchriftGroesseLesen(const QString& text, int& groesse);
// The sizes the size box lists.
QStringList SchriftGroessenListe();

// True for link targets a report may open: http, https and mailto addresses; never local
// paths, files or programs.
bool ReportLinkErlaubt(const QString& ziel);

// The size a picture of `groesse` takes on a page whose text is `breite` wide: scaled down to
// that width keeping its aspect ratio when it is wider, else as it is.
QSizeF BildEingepasst(const QSizeF& groesse, qreal breite);

// The frame's caption: the file name without folder, " (*)" for a new document.
QString ReportDokumentTitel(const QString& dateiname, bool neu);
