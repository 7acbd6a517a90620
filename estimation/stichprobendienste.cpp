#include "stichprobendienste.h"

#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "zuletztliste.h"

Port<QString(bool, const QString&, const QString&, const QString&, const QString&, Integer)>
    DateiverweisDialog([](bool, const QString&, const QString&, const QString&, const QString&,
                          Integer) { return QString(); });

Port<QString(const QString&, const QString&)> OrdnerDialog([](const QString&, const QString&) {
    return QString();
});

Port<Word(const QString&, Byte, bool)> StichprobenMeldung([](const QString& text, Byte art,
                                                             bool immer) {
    return immer ? MeldungImmer(text, art) : Meldung(text, art);
});

Port<void(Integer, bool)> HauptfensterNachricht([](Integer nummer, bool alleFenster) {
    const auto n = static_cast<Word>(nummer);
    if (alleFenster)
        AlleFensterNachricht(n);
    else
        HauptformNachricht(n);
});

// The recent-samples list of the home folder ("Stichproben.ini"); names that are no file
// (memo samples) are never entered.
Port<void(const QString&)> StichprobeZuletztVerwendet([](const QString& name) {
    ListenDatei = name;
    ListenEintragMerken(StichprobenSektion());
    ListenDatei.clear();
});

void StichprobenDiensteZuruecksetzen() {
    DateiverweisDialog.zuruecksetzen();
    OrdnerDialog.zuruecksetzen();
    StichprobenMeldung.zuruecksetzen();
    HauptfensterNachricht.zuruecksetzen();
    StichprobeZuletztVerwendet.zuruecksetzen();
}
