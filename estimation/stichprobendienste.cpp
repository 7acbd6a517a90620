/*
 * Defines the ports through which the sample code asks for dialogs, messages and the
 * recent-samples list, each with a default that works without a user interface. The dialog
 * defaults answer with an empty string, as a cancelled dialog would; the others forward to the
 * program's message, window-message and list functions. `StichprobenDiensteZuruecksetzen` puts the
 * defaults back.
 */
#include "stichprobendienste.h"

#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "zuletztliste.h"

Port<QString(bool, const QString&, const QString&, const QString&, const QString&, Integer)>
    DateiverweisDialog("DateiverweisDialog", PortBedarf::Programm,
                       [](bool, const QString&, const QString&, const QString&, const QString&,
                          Integer) { return QString(); });

Port<QString(const QString&, const QString&)> OrdnerDialog("OrdnerDialog", PortBedarf::Programm,
                                                           [](const QString&, const QString&) {
                                                               return QString();
                                                           });

Port<Word(const QString&, Byte, bool)>
    StichprobenMeldung("StichprobenMeldung", PortBedarf::Vorgabe,
                       [](const QString& text, Byte art, bool immer) {
                           return immer ? MeldungImmer(text, art) : Meldung(text, art);
                       });

Port<void(Integer, bool)> HauptfensterNachricht("HauptfensterNachricht", PortBedarf::Vorgabe,
                                                [](Integer nummer, bool alleFenster) {
                                                    // The window functions get the number as a `Word`,
                                                    // so it must fit that type.
                                                    const auto n = static_cast<Word>(nummer);
                                                    if (alleFenster)
                                                        AlleFensterNachricht(n);
                                                    else
                                                        HauptformNachricht(n);
                                                });

// The recent-samples list of the home folder ("Stichproben.ini"); names that are no file
// (memo samples) are never entered.
Port<void(const QString&)> StichprobeZuletztVerwendet("StichprobeZuletztVerwendet",
                                                      PortBedarf::Vorgabe, [](const QString& name) {
                                                          // `ListenEintragMerken` gets only the section, the
                                                          // name travels through the global `ListenDatei`;
                                                          // clearing it afterwards keeps the name from
                                                          // reaching a later call.
                                                          ListenDatei = name;
                                                          ListenEintragMerken(StichprobenSektion());
                                                          ListenDatei.clear();
                                                      });

// A port added to this module needs its line here, or a replaced service would outlive the reset.
void StichprobenDiensteZuruecksetzen() {
    DateiverweisDialog.zuruecksetzen();
    OrdnerDialog.zuruecksetzen();
    StichprobenMeldung.zuruecksetzen();
    HauptfensterNachricht.zuruecksetzen();
    StichprobeZuletztVerwendet.zuruecksetzen();
}
