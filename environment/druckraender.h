#pragma once
// Print margins and page length as the print routines keep them in section "Optionen" of the
// program INI file; the margin readers of the file utilities return these values.

#include <QChar>

extern int LiRandMM;       // "LiRandMM": left margin in mm
extern int ObRandMM;       // "ObRandMM": top margin in mm
extern int ReRand;         // "ReRand": right margin in mm
extern int UnRand;         // "UnRand": bottom margin in mm
extern int ZeilenProSeite; // "ZeilenProSeite": lines per page of simple table prints

// Mode 'R' reads the five keys (defaults 20, 10, 20, 10, 56), 'W' writes them.
void DruckEinstellungen(QChar modus);
