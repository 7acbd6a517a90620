#pragma once
// Soft checks at container edges: a failed check is the caller's fault; it is logged with the
// caller's file and line and the container goes on (no write, undefined value, error flag).

#include <source_location>

// True when `ok`; otherwise logs "<was>" with the caller's file and line (the warning
// category "durmex.pruefung", and the program log on the main thread) and returns false.
bool RandPruefen(bool ok, const char* was, const std::source_location& ort);
