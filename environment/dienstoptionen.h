#pragma once
// The program options that the environment services read. The options reader sets them after
// reading section "Optionen" of the program INI file; until then they hold the defaults.

#include <QString>

struct TDienstOptionen {
    bool dopAnzeige = true;       // "DopAnzeige": show skippable message boxes
    bool zeitAnzeige = false;     // "ZeitAnzeigeN": report the counter window's run time
    bool datumKennung = true;     // "DateKenn": today's date in the print header
    bool zeitKennung = true;      // "TimeKenn": the current time in the print header
    bool betreiberKennung = true; // "BetKenn": operator texts in the user line
    QString betreiber;            // "Operator"
    QString abteilung;            // "Abteilung"
    QString unternehmen;          // "Unternehmen"
    QString waehrung = QStringLiteral("EURO"); // "DMSymbolN"
    bool dpiModusAktivieren = true;            // "DPIModusAktivieren"
    int grafikExportBreite = 800;              // "GrafikExportBreite"
    int grafikExportHoehe = 600;               // "GrafikExportHoehe"
    int treeZeilenHoehePlus = 16;              // "TreeStandardZeilenHoehePlus"
};

// The current values; reset to the defaults by `DienstOptionen = {}`.
extern TDienstOptionen DienstOptionen;
