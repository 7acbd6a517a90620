#pragma once
// Whether a current sample is loaded and prepared (set by the sample loading).

// A current sample is loaded and counted for the current analysis.
extern bool StichDatenGeladen;
