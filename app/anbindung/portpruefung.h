#pragma once
// The start-up check of the port registry: every port the programs need and the wiring left
// uninstalled is named in the start-up protocol.

#include <QStringList>

// Heading of the protocol block that lists the missing ports.
inline constexpr const char* FehlendePortsUeberschrift = "Nicht angeschlossene Ports:";

// The needed ports not installed ("name (library)"); when there are any they go to the
// start-up protocol under `FehlendePortsUeberschrift`.
QStringList PortsPruefen();
