#pragma once
// The program's clocks behind ports, so tests can set the time instead of waiting: a
// millisecond tick counter (monotonic) and the wall-clock date-time.

#include "port.h"

#include <QDateTime>
#include <QtGlobal>

// Milliseconds of a monotonic counter (stopwatch, step timing, waiting). Headless: steady clock.
extern Port<qint64()> TickZaehler;
// The current local date-time (protocol lines, reports, time stamps).
extern Port<QDateTime()> JetztZeit;
