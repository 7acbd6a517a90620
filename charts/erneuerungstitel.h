#pragma once
// Settings of the renewal and availability evaluation that the project options fill, and the
// titles of its two graphics.

#include "basistypen.h"

#include <QString>

extern Integer ErneuerungsMethode; // chosen analysis method; 6 renewal/availability, 2 with sample
extern Integer ProzessArt;         // chosen process kind
extern Integer VersuchsplanNr;     // chosen test plan, from 1
extern Integer StichprobenAusgabe; // chosen sample output
extern bool ErneuerungLaeuft;      // a renewal evaluation of the analysis run is under way

// Title of graphic `art` (1 distribution-like, 2 density-like) of the current method and
// process kind; where no title belongs to it, `titel` keeps its value.
void ErneuerungsGrafikTitel(Integer art, QString& titel);
// True while a renewal evaluation runs with the method that works on a sample (2).
bool ErneuerungMitStichprobe();
// Method 1, process kind, test plan and sample output 0.
void ErneuerungsEinstellungenZuruecksetzen();
