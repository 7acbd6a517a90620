#pragma once
// Printing of Qt texts in failed test assertions; every test source sees it (forced include).

#include <QString>
#include <ostream>

// Prints the text as UTF-8 in quotes, not as its UTF-16 code units.
void PrintTo(const QString& text, std::ostream* os);
