#pragma once
// The RTF reader of reports. Reading is input from outside: unknown destinations and control
// words are skipped, fields other than HYPERLINK and embedded objects keep only their shown
// result text, nothing is fetched, opened or run. A damaged or hostile file (unbalanced
// braces, groups nested deeper than 1000, binary data beyond the end, a picture above 20000
// pixels a side or too large to be shown, tables of more than 500000 cells, a file above
// 200 MB) is refused as a whole and the target stays as it was.
// Text in a symbol font is read as the Unicode characters the font shows.

#include <QByteArray>
#include <QChar>
#include <QString>

class QTextCursor;
class QTextDocument;
class TRVStyle;
class TReportDokument;

// Largest RTF file read (bytes), deepest group nesting, largest picture side (pixels).
inline constexpr qint64 RTFGroessteDatei = 200LL * 1024 * 1024;
inline constexpr int RTFGroessteTiefe = 1000;
inline constexpr int RTFGroessteBildseite = 20000;
// Most table cells a document may make (a file beyond it is refused), and the empty cells a
// table may add to rows shorter than its widest one: a few per row on average and a fixed
// allowance per table (so a wide heading row over a few short rows stays one table). A row
// that would need more begins a table of its own, so the cells made stay near those of the
// file.
inline constexpr qint64 RTFGroessteZellenzahl = 500000;
inline constexpr int RTFZeilenPolster = 8;
inline constexpr int RTFTabellenPolster = 64 * 64;
// A read appends new text styles only while the style sheet holds fewer than this many; runs
// of further looks keep their look without a style number.
inline constexpr int RTFGroessteStilzahl = 256;

// "Die Datei <name> ist keine lesbare RTF-Datei" and the reason on a second line.
QString RTFFehlerText(const QString& datei, const QString& grund);

// The character a code of the Symbol font shows (Greek letters, mathematical signs); codes
// the font leaves empty keep their Windows-1252 character.
QChar SymbolSchriftZeichen(uchar code);

// Inserts the RTF text at the cursor: its runs take styles of `stile` (equal styles reused,
// others appended), its pictures become resources of the cursor's document. False with the
// reason in `fehler` when the text is no readable RTF; the document and the style sheet stay
// as they were.
bool RTFEinfuegen(QTextCursor& ziel, const QByteArray& rtf, TRVStyle& stile, QString* fehler);
// The same from a file.
bool RTFDateiEinfuegen(QTextCursor& ziel, const QString& pfad, TRVStyle& stile, QString* fehler);

// Loads a report file: on success the report holds only the file's content, `RVSpeicherPfad`
// is the file and the caret stands at the end. A file that cannot be read leaves report and
// path as they were and shows the message; false then.
bool RTFDateiEinlesen(TReportDokument& dok, const QString& pfad);
