#pragma once
// The window-system half of the environment's services on Qt: the message pump that notices
// Esc (so a running calculation can be stopped), the wait cursor, and whether a main window
// is up. Installed at start-up; `PlattformLoesen` restores the headless defaults.

void PlattformAnschliessen();
void PlattformLoesen();
