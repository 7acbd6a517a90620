#pragma once
// The window half of the help: pages open in the desktop's browser, popup texts show as red
// tool tips, the selected text of the focused memo is read for the index lookup, and F1
// anywhere asks for the topic of the nearest help context. Installed at start-up.

class QString;
class QWidget;

// The help context of a widget or the nearest window above it that has one (0 when none).
int HilfeKontextVon(const QWidget* w);
// The selected text of the focused plain or rich text memo; the clipboard stays untouched.
QString FokusMemoAuswahl();

void HilfeAnschliessen();
void HilfeLoesen();
