/*
 * Holds the ports through which evaluation code reaches message boxes, dialogs and switches of
 * other units, each built from a name, a need level and a fallback callable that answers without a
 * window. It also holds the single strategy object that `WegAufruf` callers consult.
 */
#include "auswertungsdienste.h"

#include "meldung.h"
#include "undefiniert.h"

#include <QStringLiteral>

TAuswertungsWeg AuswertungsWeg;

Port<Word(const QString&, Byte, bool)>
    AuswertungsMeldung("AuswertungsMeldung", PortBedarf::Vorgabe,
                       [](const QString& text, Byte art, bool immer) {
                           return immer ? MeldungImmer(text, art) : Meldung(text, art);
                       });
Port<void(const QString&)> AusnahmeAnzeige("AusnahmeAnzeige", PortBedarf::Vorgabe,
                                           [](const QString& text) { Meldung(text, 1); });

Port<bool()> NurEmpirischDienst("NurEmpirischDienst", PortBedarf::Vorgabe, [] { return false; });

// The fallback hands back the preselection, so a caller goes on as if that kind had been
// confirmed. The number and list ports below answer false instead, which callers must take as
// cancelled, and leave their reference arguments untouched.
Port<char16_t(const QString&, bool, char16_t)>
    FunktionsArtFrage("FunktionsArtFrage", PortBedarf::Programm,
                      [](const QString&, bool, char16_t vorwahl) { return vorwahl; });
Port<bool(const QString&, const QString&, Extended&)>
    ZahlEingabeDienst("ZahlEingabeDienst", PortBedarf::Programm,
                      [](const QString&, const QString&, Extended&) { return false; });
Port<bool(const QString&, const QString&, const QString&, QStringList&, QStringList&)>
    ListenAuswahlDienst("ListenAuswahlDienst", PortBedarf::Programm,
                        [](const QString&, const QString&, const QString&, QStringList&,
                           QStringList&) { return false; });

Port<void()> ErneuHilfeDienst{"ErneuHilfeDienst", PortBedarf::Programm, [] {}};
