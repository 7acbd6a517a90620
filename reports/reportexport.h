#pragma once
// Report exports that need no editor: PDF through QPdfWriter. The export view has margins of
// 60 pixels on every side, whatever the editor's margins are.

#include <QString>

class QTextDocument;

// Export margins in pixels (96 per inch).
inline constexpr int ReportExportRand = 60;

// Prints the report into a PDF file (A4, margins of 60 pixels), through a temporary file;
// false with `fehler` when the file cannot be written.
bool ReportPdfSchreiben(const QTextDocument& dokument, const QString& pfad, QString* fehler = nullptr);
