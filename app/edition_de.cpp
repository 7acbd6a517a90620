// The German edition: no dashboard, no report database.
#include "edition.h"

void EditionAnbinden(std::vector<TProgrammSchritt>&) {}
