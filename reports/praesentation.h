#pragma once
// A presentation as the slide exports build it: slides of 720 × 540 points on one master with
// six layouts, each slide with a title, an optional text, tables and PNG pictures, a footer and
// the slide number; and its writer into a .pptx package (properties, presentation, master,
// layouts, theme, presentation and view properties, table styles, slides, media). Places and
// sizes are in points.

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// The slide layouts: text and object side by side (either way round), object over text, text
// over object, one object, two objects over text.
enum class TFolienLayout { TextUndObjekt, ObjektUndText, ObjektUeberText, TextUeberObjekt, Objekt, ZweiObjekteUeberText };

// One placeholder of a layout: "title", "body" (text) or "obj", and its place.
struct TFolienPlatzhalter {
    QString typ;
    QRectF ort;
};
// The placeholders of a layout in shape order: 1 the title, then 2, 3 (and 4).
std::vector<TFolienPlatzhalter> LayoutPlatzhalter(TFolienLayout layout);
// Slide size and the top of the footer line.
inline constexpr double FolienBreite = 720, FolienHoehe = 540;

// A table of text cells (row by row; line feeds become line breaks) in a font size, each row
// `zeilenHoehe` high; the first `kopfzeilen` rows bold on the accent colour.
struct TFolienTabelle {
    QRectF ort;
    int zeilen = 0, spalten = 0, kopfzeilen = 0;
    double schrift = 14, zeilenHoehe = 19;
    std::vector<QString> zellen;
};

// A PNG picture.
struct TFolienBild {
    QRectF ort;
    QByteArray png;
};

struct TFolie {
    TFolienLayout layout = TFolienLayout::Objekt;
    QString titel;                 // line feeds become line breaks
    QStringList text;              // paragraphs of the text placeholder; none: no text shape
    int aufzaehlung = 0;           // 0 none, 1 bullets, 2 numbered
    std::vector<TFolienTabelle> tabellen;
    std::vector<TFolienBild> bilder;
    QString fusszeile;             // empty: no footer
    bool foliennummer = false;     // the slide number shown
};

struct TPraesentation {
    std::vector<TFolie> folien;
};

// The presentation as a .pptx package; empty with the reason in `fehler` when zipping failed.
QByteArray PraesentationPaket(const TPraesentation& praesentation, QString& fehler);
