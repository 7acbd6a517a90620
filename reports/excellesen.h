#pragma once
// Reading workbooks into the in-memory workbook (excelmappe.h): .xlsx and .xlsm packages through
// libzip and QXmlStreamReader (values, formulas with cached values, shared strings, styles,
// merges, sizes, hidden parts, panes, zoom, protection, print area, pictures), .xls files through
// freexl (values, dates and sheet names only). Macros are never run and not kept. Hostile files
// are refused with a reason before they cost memory: the limits below, an entry unpacking to
// more than its declared size, XML with a DTD, references beyond the sheet, indexes beyond their
// tables, formulas longer than the format allows, encrypted files, .xls files declaring more
// cells than one full sheet or with a damaged sector chain.

#include "excelmappe.h"

#include <QString>
#include <cstdint>

// Limits a package must keep before anything of it is unpacked.
struct TExcelLeseGrenzen {
    std::int64_t eintraege = 10000;                      // entries in the zip
    std::int64_t eintragGroesse = 1024LL * 1024 * 1024;  // bytes of one unpacked entry
    std::int64_t gesamtGroesse = 2048LL * 1024 * 1024;   // bytes of all unpacked entries
    std::int64_t verhaeltnis = 1000;                     // unpacked : packed, entries over 1 MB
    std::int64_t bildGroesse = 64LL * 1024 * 1024; // bytes of one unpacked picture
    std::int64_t bilderGroesse = 256LL * 1024 * 1024; // bytes of all pictures of the workbook
    // Rows and cells of the sheets read; beyond, the workbook is read no further and marked
    // `gekuerzt` (a preview's bound). -1: all.
    std::int64_t zellen = -1;
};

// The longest formula a cell may hold (the spreadsheet format's own limit).
inline constexpr int ExcelMaxFormelLaenge = 8192;

// Reads a workbook by its file name's extension (.xlsx, .xlsm, .xls; others are tried as
// xlsx). On success `mappe` holds the workbook (its `datei` the path); on failure it stays as
// it was and `fehler` says why.
bool ExcelMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler,
                     const TExcelLeseGrenzen& grenzen = {});
bool XlsxMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler,
                    const TExcelLeseGrenzen& grenzen = {});
bool XlsMappeLesen(const QString& datei, TExcelMappe& mappe, QString& fehler);

// True when the file is an OLE container that holds an "EncryptionInfo" stream (a workbook
// saved with a password to open).
bool IstVerschluesseltesOfficePaket(const QString& datei);

// True when a number format code shows dates or times ("dd.mm.yyyy", "h:mm", "[h]:mm").
bool ZahlformatIstDatum(const QString& code);
// The code of a built-in number format (0..49) in en-US notation; empty when unknown.
QString EingebautesZahlformat(int id);

// Reason texts of refused files.
inline constexpr char ExcelVerschluesseltText[] =
    "Die Arbeitsmappe ist verschlüsselt (mit Kennwort geschützt) und kann nicht gelesen werden.";
