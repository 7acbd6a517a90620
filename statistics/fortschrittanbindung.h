#pragma once
// Links the environment's progress display to the status code, abort request, step counter,
// step text and step routines of the calculations, so Esc and the cancel button reach the
// running calculation.

// Points the environment's calculation link to this core's state.
void FortschrittAnbindungHerstellen();
// Points it back to the environment's own stand-ins.
void FortschrittAnbindungLoesen();
