#pragma once
// The arithmetic of the pocket calculator on the planning tabs: an expression of numbers
// (decimal comma or point, exponent "e"), + - * / ^, unary signs and parentheses.

#include "basistypen.h"

#include <QString>

// The value of the expression; false for a text that is no expression, a division by zero or
// a result that is no finite number.
bool RechenAusdruckAuswerten(const QString& text, Extended& wert);
