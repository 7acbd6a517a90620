#pragma once
// Pre-adjustment of a sample whose largest events lie beyond its last right-censored value:
// the settings, their texts, the warning that suggests it, the first and last values of each
// value group, and the folder choice of the sample list.

#include "basistypen.h"

#include <QString>

// 0 no adjustment, 1 pessimistic, 2 optimistic.
extern Integer AnpassungsModus;
// Pessimistic mode: late events move to (100 - percent) / 100 of the last right-censored value.
extern Integer AnpassungsProzent;
// Event share in percent below which the warning is given (40).
extern Integer EreignisanteilSchwelle;

// First and last values of each group with the six limit switches of the sample-limits dialog.
struct TGruppenGrenzen {
    bool EreignisseUnten = false, EreignisseOben = false;
    bool RechtsZensUnten = false, RechtsZensOben = false;
    bool LinksZensUnten = false, LinksZensOben = false;
    Extended ErstesEreignis = 0, LetztesEreignis = 0;
    Extended ErsteRechtsZens = 0, LetzteRechtsZens = 0;
    Extended ErsteLinksZens = 0, LetzteLinksZens = 0;
    Extended EreignisAnteil = 0, RechtsZensAnteil = 0, LinksZensAnteil = 0; // percent
};
extern TGruppenGrenzen GruppenGrenzen;

// The remembered sample folder of the folder choice.
extern QString StichprobenOrdner;

// Start-up values of the settings and records above.
void ZensuranpassungInitialisieren();

// Name prefix of the current mode: "P_", "O_" or "B_".
QString AnpassungsPraefix();
// Short caption of a mode (empty for mode 0 or less).
QString AnpassungsText(Integer modus);
// Long description of a mode 0..2.
QString AnpassungsartText(Integer modus);
// Fills `GruppenGrenzen` from the current data matrix; `alleSchalter` turns all six switches on.
void StichprobenKennzahlenSetzen(bool alleSchalter);
// The pre-adjustment warning or empty; with `zeigen` it is shown (never suppressed).
QString AnpassungsWarnung(bool zeigen);
// The current folder with a trailing separator.
QString AktuellerOrdner();
// Folder choice with caption and start path; empty on cancel.
QString VerzeichnisWaehlen(const QString& titel, const QString& start);
// Folder choice for samples; a choice becomes the remembered sample folder.
QString StichprobenVerzeichnisWaehlen();
