#pragma once
// Artificial samples: a sample of a chosen distribution with given parameters is drawn,
// written as a sample text file and read as the current sample.

#include "basistypen.h"
#include "port.h"

#include <QString>

// The distribution-type choice with a caption; the type number, 0 when cancelled.
// Headless: 0.
extern Port<Integer(const QString& titel)> VerteilungsWahlDienst;

// A simulation of type `typ` with P1..P3 and the header texts, from the distribution graphics;
// the file name comes from the designation. True when the sample was read.
bool VerteilungsStichprobeErzeugen(Integer typ, const QString& bezeichnung,
                                   const QString& kommentar, Extended p1, Extended p2,
                                   Extended p3, const QString& einheit);
// Stores the simulation presets and makes `datei` the current sample file.
void SimulationsVorgabeSetzen(const QString& datei, Integer index, Integer umfang, Extended p1,
                              Extended p2, Extended p3);
// With `fragen` asks the simulation file (an existing one only after "Überschreiben ?");
// false when none was chosen.
bool SimulationsDateiWaehlen(bool fragen);
// Draws the sample, writes it to the simulation file and reads it as the current sample;
// `verteilungFragen` asks type and parameters, `kopfVorgabe` takes the default header,
// `modellUebernehmen` the current model.
bool SimulationAusfuehren(bool verteilungFragen, bool kopfVorgabe, bool modellUebernehmen);
// The whole road with the file choice (unless `ohneDateiDialog`); the file then enters the
// recent-samples list.
bool SimulationStarten(bool verteilungFragen, bool kopfVorgabe, bool ohneDateiDialog,
                       bool modellUebernehmen);
