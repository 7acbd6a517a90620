#pragma once
// Links the environment's services to this core: the progress display to the status code,
// abort request, step counter, step text and step routines (so Esc and the cancel button reach
// the running calculation), the core's hourglass and abort question to the environment's cursor
// and Yes/No box, and the program protocol to the regional-settings list.

// Points the environment's hooks to this core's state.
void UmgebungAnbinden();
// Points them back to the environment's own stand-ins.
void UmgebungLoesen();
