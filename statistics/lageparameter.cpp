/*
 * Settles the start value of t0 once per request: Parameter3Abfragen consumes the flag fP3Erst and
 * writes fPar3 according to the location mode. Only mode 2 goes through LageErfragen, which talks
 * to the user through the two ports.
 */
#include "lageparameter.h"

#include "analyseobjekte.h"
#include "meldung.h"
#include "stichzugriff.h"
#include "stringtabelle.h"
#include "verteilungstypen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <algorithm>
#include <cmath>

Port<bool(const QString&, const QString&, QString&)>
    LageEingabeDialog("LageEingabeDialog", PortBedarf::Programm,
                      [](const QString&, const QString&, QString&) { return false; });
Port<void(const QString&)> LageEingabeMeldung("LageEingabeMeldung", PortBedarf::Programm,
                                              [](const QString& text) { MeldungImmer(text, 1); });

namespace {

// Asks for t0 until the user gives a number not above the largest admissible location or
// cancels (the proposal then stands).
Extended LageErfragen(Extended grenze) {
    // The proposal lies just below the limit; for a limit of 0 the difference of -1e-14 is rounded
    // to a plain 0.
    Extended vorschlag = grenze - 1e-14L;
    if (std::fabs(vorschlag) < 1e-12L) vorschlag = 0;
    const QString grenzText = GleitTextAllgemein(grenze);
    const QString frage = StringTabellenText("Für parametrische Analysen: ") + u'\n' +
                          StringTabellenText("Parameter3") +
                          StringTabellenText(" vorgeben (kleiner gleich ") + grenzText + u')';
    QString text = GleitTextAllgemein(vorschlag);
    while (LageEingabeDialog(StringTabellenText("Kriterien"), frage, text)) {
        Extended wert = 0;
        if (!TextInWert(text, wert)) {
            LageEingabeMeldung(StringTabellenText("Ungültiger Zahlenwert !"));
            // An unreadable input is replaced by the limit, while a number that is too large stays
            // in the box for editing.
            text = grenzText;
        } else if (wert > grenze) {
            LageEingabeMeldung(StringTabellenText("Wert muß <= ") + grenzText +
                               StringTabellenText(" sein "));
        } else {
            return wert;
        }
    }
    return vorschlag;
}

} // namespace

bool TypOhneLage(Integer typ) {
    return TypMerkmale(typ).lageInParametern;
}

bool Parameter3Abfragen() {
    TAnalyseVorgabe& v = *AnalyseVorgabe;
    const TStichEin& s = *StichEin;
    // This runs before the flag is tested, so the mode is corrected on each call.
    if (v.fP3Sch == 1 && s.fUgrSch1 < 0) v.fP3Sch = 0;
    if (!ParaRech->fP3Erst) return true;
    ParaRech->fP3Erst = false;
    Extended& t0 = ParaRech->fPar3;
    // Modes without a case of their own keep this 0.
    t0 = 0;
    if (TypOhneLage(v.fIVert)) return true;
    switch (v.fP3Sch) {
    case 2:
        t0 = LageErfragen(s.fUgrSch1);
        break;
    case 3:
        t0 = s.fUgrSch1;
        break;
    case 4: {
        // The large start value stands for an empty sample and leaves t0 at 0.
        Extended kleinster = s.fNa > 0 ? StichWert(1, 1) : Extended(1e301L);
        if (s.fNr > 0) kleinster = std::min(kleinster, StichWert(2, 1));
        if (s.fNl > 0) kleinster = std::min(kleinster, StichWert(3, 1));
        // The tolerance treats a value such as -1e-10 as 0. The switch to mode 2 stays in
        // AnalyseVorgabe, but this call takes the limit without asking.
        if (kleinster < -1e-9L) {
            v.fP3Sch = 2;
            t0 = s.fUgrSch1;
        }
        break;
    }
    default:
        break;
    }
    return true;
}
