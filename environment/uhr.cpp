/*
 * Defines the two clock ports together with their default functions.
 */
#include "uhr.h"

#include <chrono>

// The counter's starting point is unspecified, so only differences between ticks carry meaning.
Port<qint64()> TickZaehler("TickZaehler", PortBedarf::Vorgabe, [] {
    using namespace std::chrono;
    return static_cast<qint64>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
});

Port<QDateTime()> JetztZeit("JetztZeit", PortBedarf::Vorgabe,
                            [] { return QDateTime::currentDateTime(); });
