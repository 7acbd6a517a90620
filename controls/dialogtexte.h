#pragma once
// Texts that the dialogs share with their callers: the last dialog text (the display-text
// hook, the diagnostic text, the start flag and the status bar come from the environment).
// Nothing here touches a widget.

#include "nachrichten.h"
#include "protokoll.h"
#include "textbereinigung.h"

#include <QString>
#include <QStringList>

// Text of the last dialog: its question or its entered values, each followed by CR LF.
extern QString LetzterDialogText;

// Releases a held Shift or Ctrl key state before a dialog opens. Qt keeps no such
// thread-wide state, so this does nothing; it stays for callers that expect the call.
void UmschaltStrgLoesen();
