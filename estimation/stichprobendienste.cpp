#include "stichprobendienste.h"

#include "meldung.h"
#include "rechenstatus.h"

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

Port<void(Integer, bool)> HauptfensterNachricht([](Integer, bool) {});

Port<void(const QString&)> StichprobeZuletztVerwendet([](const QString&) {});

void StichprobenDiensteZuruecksetzen() {
    DateiverweisDialog.zuruecksetzen();
    OrdnerDialog.zuruecksetzen();
    StichprobenMeldung.zuruecksetzen();
    HauptfensterNachricht.zuruecksetzen();
    StichprobeZuletztVerwendet.zuruecksetzen();
}
