#pragma once
// Numbers of the sample text formats. The writer uses the user's decimal separator and never
// groups thousands, so in a value line a lone "." or "," is always the decimal separator:
// a file written under German settings reads back the same under English ones and back.

#include "basistypen.h"

#include <QString>

// Reads a value text (strict reading of the memo); false when it is no number.
bool StichTextInWert(const QString& text, Extended& wert);
// Tolerant reading of a value text (sample file); the undefined value when it is no number.
Extended StichTextInZahl(const QString& text);
// Shortest general form with up to 15 significant digits and the user's decimal separator.
QString StichWertText(Extended wert);
