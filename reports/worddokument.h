#pragma once
// A word-processor document as the table export builds it: paragraphs in the built-in styles
// (normal, heading 1 to 9, caption, list bullet) and tables with repeated head rows, and its
// writer into a .docx package (document, styles, settings, numbering, properties).

#include <QByteArray>
#include <QString>
#include <vector>

// A paragraph: its style id ("Normal", "Heading1" .. "Heading9", "Caption", "ListBullet") and
// text; a caption (`tabelle` > 0) reads "Tabelle ", the numbering field with that number,
// ": " and the text. Line feeds in the text become line breaks, tabs tabs.
struct TWordAbsatz {
    QString stil = QStringLiteral("Normal");
    QString text;
    int tabelle = 0;
};

// A table with single borders outside and inside; its first `kopfzeilen` rows are bold and
// repeated on every page. Cells row by row.
struct TWordTabelle {
    int zeilen = 0, spalten = 0, kopfzeilen = 1;
    std::vector<QString> zellen;
    QString& zelle(int zeile, int spalte) { return zellen[size_t(zeile) * size_t(spalten) + size_t(spalte)]; }
    const QString& zelle(int zeile, int spalte) const {
        return zellen[size_t(zeile) * size_t(spalten) + size_t(spalte)];
    }
};

// One item of the body: a paragraph or a table.
struct TWordBlock {
    bool istTabelle = false;
    TWordAbsatz absatz;
    TWordTabelle tabelle;
};

struct TWordDokument {
    std::vector<TWordBlock> inhalt;
    int tabellen = 0; // captions so far: the number of the next is one more

    void Absatz(const QString& stil, const QString& text = {}) { inhalt.push_back({false, {stil, text, 0}, {}}); }
};

// The paragraph style of a heading level: 0 normal, 1 to 9 heading 1 to 9, 10 caption, 11 list
// bullet; any other level normal.
QString WordAbsatzformat(int ebene);
// The document as a .docx package; empty with the reason in `fehler` when zipping failed.
QByteArray WordDokumentPaket(const TWordDokument& dokument, QString& fehler);
