#pragma once
// The RTF writer of reports: style sheet (`\csN` = 10 + text style), font and colour tables,
// Windows-1252 text as `\'xx` and other characters as `\uN?`, paragraphs, line breaks, tabs,
// character runs, tables with cell shading, pictures as PNG or JPEG, links as HYPERLINK fields,
// rules as paragraph bottom borders and page breaks. The editor's own format is the same RTF.

#include <QByteArray>
#include <QString>

class QTextDocument;
class TRVStyle;

// First character style number of the text styles in the RTF style sheet.
inline constexpr int RTFZeichenStilBasis = 10;

// The document as RTF.
QByteArray RTFSchreiben(const QTextDocument& dokument, const TRVStyle& stile);
// Writes the document as an RTF file through a temporary file; false with `fehler` when the
// file cannot be written.
bool RTFDateiSchreiben(const QTextDocument& dokument, const QString& pfad,
                       QString* fehler = nullptr);
