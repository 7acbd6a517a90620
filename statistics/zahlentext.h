#pragma once
// Numbers read from texts and written as texts. Reading tolerates German and English notation
// in one text and recognises the undefined value and its text "ohne"; writing chooses between
// fixed and exponent form by magnitude. All separators come from the format copy.

#include "basistypen.h"

#include <QString>
#include <QVariant>

class QObject;

// Number-output options (section "Optionen" of the program INI file); the options code reads
// and writes them.
extern Integer StiStel;  // decimals of sample values: < 0 rounds tens..., 0..16, > 16 automatic
extern Integer DezZahl;  // decimals of the compact result format
extern bool ExpoAnzeige; // results in exponent form
extern Integer ExpoLang; // significant digits of the exponent form
extern Integer ExpoHoch; // minimum digits of the exponent
// Puts the five options back to their defaults (3, 6, false, 7, 2).
void ZahlOptionenZuruecksetzen();

// --- reading ---

// True when x is defined and |x| <= 1e-40.
bool WertIstNull(Extended x);
// False when either is undefined, else |b - a| <= 1e-14.
bool WerteGleich(Extended a, Extended b);
// "ohne": the text shown for an undefined value.
QString TextOhne();
// "ohne" (the second string-table entry with this text).
QString OhneText();
// The trimmed text with `praefix` in front, unless it holds "ohne" or the prefix already.
QString TextVoranstellen(const QString& text, const QString& praefix);

// The number a text stands for, tolerating thousands separators, swapped separators, blanks
// and the currency symbol; `vorgabe` when it is none. A repeated decimal separator, or a
// repeated thousands separator between other than groups of three digits ("1,5,3", "1.2.3",
// "12.05.2023"), makes no number.
Extended TextInZahlMitVorgabe(const QString& text, Extended vorgabe);
// `TextInZahlMitVorgabe` with the undefined value as default.
Extended TextInZahl(const QString& text);
// The main reader of user input: false with 0 for an empty text, false with the undefined
// value for "ohne", NAN or INF texts and for a text that is no number; date texts give their
// day number. A text made only of number characters is never read as a date.
bool TextInWert(const QString& text, Extended& wert);
// False for an empty text (value unchanged); else `TextInZahl`, false when undefined.
bool TextInWertPruefen(const QString& text, Extended& wert);
// `TextInZahl` into a double: false and 0 when the text is no number.
bool TextInDouble(const QString& text, double& wert);
// The value of `TextInWert`, or the undefined value when it fails.
Extended TextInWertUndefiniert(const QString& text);
// True when the text is "ohne" or contains "NAN" or "INF" (case-sensitive).
bool IstNanOderInfText(const QString& text);
// True when every character of the text is in `menge` (codes above 255 never are).
bool AlleZeichenInMenge(const QString& text, const QString& menge);
// The first of '<', '=', '>' in the text, or an empty text.
QString VergleichsZeichen(const QString& text);
// The number text increased by `prozent` percent, in general form; empty when it is no number.
QString ProzentAufschlag(const QString& text, Extended prozent);
// (a - b) / b * 100 rounded to an integer; 0 when either is no number or b is 0.
Extended ProzentAbweichung(const QString& a, const QString& b);

// --- writing ---

// 0 for a zero value, else the automatic decimals by magnitude.
Integer NachkommastellenAutomatisch(Extended x);
// Decimals of sample values: 0 when `StiStel` < 1, `StiStel` up to 16, else automatic.
Integer StichNachkommastellen(Extended x);
// Decimals by magnitude: 6 up to 10, 5 up to 100, ... 0 above 1e6; 5..9 for 1 down to 1e-4,
// 10 below, 2 below 1e-50. For finite x.
Integer NachkommastellenNachGroesse(Extended x);
// The integer with thousands separators.
QString GanzzahlMitTausendern(Int64 n);
// "ohne" for undefined x; exponent form when `ExpoAnzeige` (and stellen > 0) or
// `ZahlBrauchtExponent`, else number form with the given precision and decimals; no blanks.
QString ZahlFormatierenMitStellen(int praezision, int stellen, Extended x);
// 1e-8 for `DezZahl` 8, 1e-9 for 9, otherwise 1e-7.
Extended ExponentSchwelle();
// True when x needs the exponent form: |x| > 1e10, |x| below `ExponentSchwelle`, or its fixed
// text with `DezZahl` decimals shows only zeros.
bool ZahlBrauchtExponent(Extended x);
// "ohne" for a null, empty or undefined variant, else an empty text.
QString VariantUndefiniertText(const QVariant& v);
// The variant's number: exponent form when allowed and chosen or needed, else fixed with
// `stellen` decimals (grouped on request, trailing zeros cut on request).
QString VariantZahlFormatieren(const QVariant& v, bool gruppieren, bool nullenKuerzen,
                               bool expoErlaubt, int stellen);
// Compact form: `DezZahl` decimals, trailing zeros cut, exponent form allowed.
QString VariantZahlKurz(const QVariant& v);
// Same as `VariantZahlKurz`.
QString ParameterZahlKurz(const QVariant& v);
// Fixed decimals, no grouping, exponent form only when needed.
QString VariantZahlFest(const QVariant& v, int stellen);
// The engine text of a number: `StiStel` decimals with thousands separators.
QString ZahlFormatieren(Extended x);
// x brought to the value that `ZahlFormatieren` shows.
Extended ZahlAufAnzeigeRunden(Extended x);

// --- cleaning and key filters with the format copy's decimal separator ---

// `ZahlTextBereinigen` with the current decimal separator.
void ZahlTextBereinigen(QString& text);
// `GleitkommaTasteFiltern` with the current decimal separator.
void GleitkommaTasteFiltern(QChar& taste);
// `GleitkommaZeichenFiltern` with the current decimal separator.
void GleitkommaZeichenFiltern(QChar& taste);
// `ZahlTasteFiltern` with the current decimal separator.
void ZahlTasteFiltern(QChar& taste, const QString& feldText);
// `ZahlTasteFuerControl` with the current decimal separator.
void ZahlTasteFuerControl(const QObject* sender, QChar& taste);
