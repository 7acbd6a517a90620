#pragma once
// Number readings shared by the sample reader and the grids: the tolerant reading of a value or
// cell text, limit checks and the text of a number in a table cell.

#include "basistypen.h"
#include "zahlformat.h"

#include <QString>
#include <QStringView>

// A lone "." or "," becomes the user's decimal separator (texts written without thousands
// separators); any other text stays as it is.
QString EinzelTrennerAngleichen(const QString& text);
// Tolerant reading of a value or cell text: trimmed; empty or no number gives the undefined
// value; the plain decimal form is read exactly.
Extended SortTextZuZahl(QStringView text);
// `TextInZahl` of a cell text, with a direct path for the plain form (sign, digits, at most
// one decimal separator of the format copy) that gives the same value.
Extended ZellTextInZahl(QStringView text);
// `SortTextZuZahl` with 0 for an undefined result.
Extended SortZellwertZahl(QStringView text);
// A limit of magnitude up to 1e-40 always passes; '<' passes values not below the limit,
// '>' values not above it; any other kind passes.
bool ZahlGrenzePruefen(char art, Extended grenze, Extended wert);
// A number for a table cell: 2 decimals (precision 18) when its shortest text has a decimal
// separator, else none.
QString ZahlZuZelltext(TGleitFormat format, Extended wert);
