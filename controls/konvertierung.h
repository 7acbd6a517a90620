#pragma once
// Strict text conversions of the edits and grids, and the conversion error they raise or show:
// "'abc' ist kein gültiger Gleitkommawert" and its relatives for integers, dates and times.

#include "ausnahme.h"

#include <QString>

// A text that does not convert (a number, date, time, colour or font text); its message
// names the text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EConvertError"); }
    // The message (the name the colour and font readers use).
    QString Text() const { return Message(); }
};

// The texts of the conversion messages; an overlong text is cut to 64 characters and "...".
QString GleitFehlerText(const QString& text);
QString GanzFehlerText(const QString& text);
QString DatumFehlerText(const QString& text);
QString ZeitFehlerText(const QString& text);

// Optional blanks, sign and decimal digits that fit a 32-bit integer; nothing else.
bool TextInGanz(const QString& text, int& wert);
