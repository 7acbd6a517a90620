#pragma once
// Selection files of the characteristic values ("*.KGW"): the selection flags of the result
// items -7..86 as the integer keys "DEWE-7".."DEWE86" of section "Optionen".

#include <QString>

// Writes the selection into the file; false (reported) when it could not be saved.
bool KGAuswahlSpeichern(const QString& pfad);
// Reads a selection file. A missing, oversized or foreign file (no "DEWE" key) and a flag
// that is not 0 or 1 refuse the whole file: false with the reason, the selection unchanged.
bool KGAuswahlLaden(const QString& pfad, QString& fehler);
