#pragma once
// Samples of the current distribution by the inverse-transform method, written as a sample
// text file ("StichSim.txt" in the home folder's "StichTemp" folder) that the sample tools read
// like any other sample.

#include <QString>

// Path of the simulation file.
QString SimulationsDatei();
// Draws `StichEin->fUmfang` values of the current distribution with the run-time generator
// (seeded by `ZufallStarten`, so a fixed `RandomStart` repeats the sample) and writes them
// with the designation, comment and unit. Up to 6 attempts when more than 2 values come out
// undefined (then status type + 19); status 99 when the file cannot be written or read back.
// True when the sample was written and the status is 0.
bool StichprobeSimulieren(const QString& bezeichnung, const QString& kommentar,
                          const QString& einheit);
