#pragma once
// The link from the progress display to the calculation state of the statistics core, which
// this library cannot see. By default it points to stand-ins of its own; the statistics core
// points it to its status code, abort request, step counter, step text and step routines at
// its start-up, so both sides work on one state.

#include "basistypen.h"

#include <QString>
#include <functional>

struct TRechenAnbindung {
    using Rueckruf = std::function<void(const QString&, Integer)>;

    Integer* status = nullptr;             // status code of the last step (97 = user abort)
    bool* abbruchAnforderung = nullptr;    // the user asked to stop
    Integer* schrittZaehler = nullptr;     // steps of the running calculation
    QString* schrittText = nullptr;        // caption of the running step
    std::function<bool()> abbruchAbfragen; // true when the calculation is to stop
    std::function<bool()> schrittMelden;   // one step without caption; false on abort
    std::function<void(const QString&, Integer)> fortschrittMelden; // calls the callback
    std::function<void(Rueckruf)> rueckrufInstallieren;             // sets the callback
};

// The current link.
extern TRechenAnbindung RechenAnbindung;
// Points the link back to the stand-ins (cleared), as before any start-up.
void RechenAnbindungZuruecksetzen();

// User-abort status code.
inline constexpr Integer NutzerAbbruchCode = 97;
