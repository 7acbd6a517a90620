#pragma once
// Tables of distribution density formulas as Rich Text: one row per type with chosen columns
// (name, parameter symbols, density formula, domain of validity, parameter conditions), the
// single fragments of a type, and an HTML twin of an RTF fragment for display in a
// `QTextDocument` (the symbol-font characters mapped to their Unicode letters).

#include "basistypen.h"
#include "verteilungsnamen.h"

#include <QString>
#include <vector>

// The columns a formula table can have, in this order.
enum class TBuildOption : Byte {
    boTerm,           // long name
    boTerm_Small,     // short name
    boPara1,          // parameter symbols
    boPara2,
    boPara3,
    boFormula,        // density formula
    boGueltig,        // domain of validity
    boParaBedingungen // admissible parameters
};

// The RTF document head: code page 1252, German, font 0 Arial and font 1 Symbol.
QString RtfKopf();
// Font-size control of size index 0 ("\fs20") or 1 ("\fs24").
QString FormelSchriftGroesse(int groesse);
// Column header of an option; empty beyond `boParaBedingungen`.
QString KopfText(TBuildOption option);
// The symbol of parameter k (0..2) of type n (1..26) as RTF: the parameter term, in the symbol
// font when the term is marked so, in italics.
QString ParameterSymbol(Integer n, Integer k);
// `text` with "Para1".."Para3" (in any case) replaced by the symbols of type n.
QString PlatzhalterErsetzen(QString text, Integer n);
// The fragments of type n (1..26) with the parameter symbols put in; empty outside.
QString FormelText(Integer n);
QString GueltigkeitText(Integer n);
QString BedingungText(Integer n);
// `fragment` as a complete RTF document: head, line break, fragment, line break, "}".
QString RtfDokument(const QString& fragment);
// The table of `typen` (1..26 take part) with the columns `spalten` in font size `groesse`,
// with header row and definitions line when asked: a complete RTF document.
QString FormelTabelleErzeugen(const std::vector<TBuildOption>& spalten, const Tvt_Types& typen,
                              int groesse, bool mitKopf, bool mitDefinitionen);
// The HTML twin of an RTF text made by this unit: the table rows as an HTML table, exponents,
// bold and italics kept, the symbol-font characters as π, Γ, Φ, Σ, ≥, ≤, ∞.
QString FormelRtfNachHtml(const QString& rtf);
