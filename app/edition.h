#pragma once
// The edition's own part of the wiring. Both programs share the wiring of `ProgrammAnbinden`;
// each links one edition (the object libraries durmex_edition_de and durmex_edition_en), as it
// links one string table. The English edition inserts its report database's start-up step
// "KWB" and installs the dashboard; the German edition adds nothing.

#include "programmablauf.h"

#include <vector>

// Adds the edition's steps to the start-up table and installs its ports and frames.
void EditionAnbinden(std::vector<TProgrammSchritt>& schritte);
