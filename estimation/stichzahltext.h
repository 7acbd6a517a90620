#pragma once
// Number reading and writing of the sample text formats.

#include "basistypen.h"

#include <QString>

// Reads a number written with either decimal separator; false when the text is no number.
bool StichTextInWert(const QString& text, Extended& wert);
// Shortest general form with up to 15 significant digits and the user's decimal separator.
QString StichWertText(Extended wert);
