#pragma once
// The program's message box on Qt: shows what `MeldungZeigen` resolved (type, caption,
// buttons, default button) modally and returns the pressed button's result.

#include "meldung.h"

// Shows the box through `DialogLauf` and maps the pressed button back to its result
// (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No); a box closed otherwise gives
// Cancel when it has one, else its first button.
Word MeldungsFensterZeigen(const TMeldungsBox& box);

// Installs `MeldungsFensterZeigen` as the environment's message box (start-up, before the
// single-instance check may need it); `MeldungsFensterLoesen` restores the headless box.
void MeldungsFensterAnschliessen();
void MeldungsFensterLoesen();
