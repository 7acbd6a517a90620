#pragma once
// Single-instance check: one running instance per logical program name and user. The lock is
// a lock file named after the product title and the logical program name; a lock left by a
// crashed instance is taken over.

#include <QLockFile>
#include <QString>
#include <memory>

// The lock's name: "DUR-MEX: KXV Orlenz_<logical program name>".
QString EinzelinstanzName(const QString& programmName);
// The lock file's path for a logical program name (in the user's runtime folder).
QString EinzelinstanzDatei(const QString& programmName);
// The text shown to a second instance.
QString ZweiteInstanzText();

// True when this is the first running instance of `programmName`; `sperre` then holds the
// lock until the program ends. Otherwise false and, with `zeigen`, the message is shown.
// An unexpected failure lets the program start (true) and is traced.
bool ErsterAufrufPruefen(std::unique_ptr<QLockFile>& sperre, bool zeigen,
                         const QString& programmName);
// The same for `LogischerProgrammName()`.
bool ErsterAufrufPruefen(std::unique_ptr<QLockFile>& sperre, bool zeigen);
