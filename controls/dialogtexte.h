#pragma once
// Texts that the dialogs share with their callers: the display-text hook, the last dialog
// text, the diagnostic text and the status-bar port. Lower code reads them; nothing here
// touches a widget.

#include "port.h"

#include <QString>
#include <QStringList>

// Text of the last dialog: its question or its entered values, each followed by CR LF.
extern QString LetzterDialogText;
// Names the current step or component for error reports; risky steps write it first.
extern QString DiagnoseText;

// Set when the start wait window closes; the protocol and the main window read it.
extern bool StartBeendet;

// Every caption, label and prompt passes through here; returns the text unchanged.
QString AnzeigeText(const QString& text);

// Removes leading and trailing blanks, tabs and NUL characters in place; returns the result.
QString TextTrimmen(QString& text);

// The main window's status bar; an empty text clears it. Headless: does nothing.
extern Port<void(const QString&)> StatusAnzeigen;

// Releases a held Shift or Ctrl key state before a dialog opens. Qt keeps no such
// thread-wide state, so this does nothing; it stays for callers that expect the call.
void UmschaltStrgLoesen();
