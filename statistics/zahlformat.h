#pragma once
// Number texts in the program's classic forms: general, exponent, fixed and number form with
// precision and digits, and format masks such as "0.00000" or "#,##0.00". Digits come from an
// 18-digit decimal image of the 80-bit value, rounded half away from zero; the separators are
// passed in or taken from the format copy, never from the machine's locale.

#include "basistypen.h"

#include <QChar>
#include <QString>

// The four forms of `GleitText`.
enum class TGleitFormat {
    Allgemein, // shortest text; exponent form beyond the precision or below 1e-4
    Exponent,  // d.ddd...E+xx with `praezision` digits and at least `stellen` exponent digits
    Fest,      // fixed point with `stellen` decimals
    Zahl       // fixed point with thousands separators
};

// Decimal and thousands separator of a number text; a null character means "none".
struct TZahlTrenner {
    QChar Dezimal = u'.';
    QChar Tausender;
};

// The separators of the program's format copy.
TZahlTrenner AktuelleZahlTrenner();

// `x` in the given form; `praezision` significant digits (1..18), `stellen` decimals (fixed and
// number form, 0..18) or minimum exponent digits (general and exponent form, 0..4). Fixed and
// number form switch to the general form when the integer part has more than `praezision`
// digits. A negative value that rounds to zero keeps its minus sign in fixed and number form.
// NaN and infinities give "NAN", "INF", "-INF".
QString GleitText(Extended x, TGleitFormat format, int praezision, int stellen,
                  const TZahlTrenner& trenner);
// The same with the separators of the format copy.
QString GleitText(Extended x, TGleitFormat format, int praezision, int stellen);
// General form with 15 significant digits and the format copy's decimal separator.
QString GleitTextAllgemein(Extended x);

// `x` formatted by a mask: sections "positive;negative;zero", "0" forced and "#" optional
// digits, "." decimal point, "," thousands grouping, "E+00"/"E-00" exponent, quoted literals.
// An empty mask gives the general form.
QString MaskenText(const QString& maske, Extended x, const TZahlTrenner& trenner);
// The same with the separators of the format copy.
QString MaskenText(const QString& maske, Extended x);

// Strict reading: optional blanks, sign, digits with at most one `dezimal` separator, optional
// exponent "e"/"E" with sign, optional blanks; nothing else. Overflow fails, underflow gives 0.
bool TextInGleit(const QString& text, Extended& wert, QChar dezimal);
// The same with the format copy's decimal separator.
bool TextInGleit(const QString& text, Extended& wert);

// A form's initial number text such as "0,5" or "0.5" written with the format copy's decimal
// separator, so that a field reads back the number it shows in every locale.
QString VorgabeZahlText(const QString& text);
