/*
 * Reads and writes single settings in the store. The free functions forward to one global
 * TRegistrierung, whose typed methods hand WertLesen a reader and a writer lambda for their type.
 * Each such call runs a full cycle of OpenRegistry, one read or write, and CloseRegistry, so no
 * key stays open between calls. MyReg and RegOpen carry the state of that cycle and are shared by
 * every caller of the instance.
 */
#include "registrierung.h"

#include "meldung.h"
#include "stringtabelle.h"

namespace {

TRegistrierung* gRegistrierung = nullptr;

TRegistrierung& Instanz() {
    // Calls before start-up (tests, early units) still get an instance.
    if (!gRegistrierung) RegistrierungInitialisieren();
    return *gRegistrierung;
}

} // namespace

QString TRegistrierung::RegistrySchluessel(bool KXVAllgemein) {
    // The base ends in a separator, so the program name can be appended directly as the last key
    // part.
    const QString basis = QStringLiteral("SOFTWARE\\KXV Orlenz\\");
    return KXVAllgemein ? basis : basis + LogischerProgrammName();
}

bool TRegistrierung::OpenRegistry(bool KXVAllgemein, bool Lesen, const QString& Key) {
    RegOpen = false;
    Cancreate = !Lesen;
    MyReg = std::make_unique<TRegistry>();
    if (!MyReg->OpenKey(RegistrySchluessel(KXVAllgemein), Cancreate)) return false;
    RegOpen = true;
    // Clearing RegOpen reports a missing value although the key itself is open. CloseRegistry then
    // skips its explicit CloseKey, and the destructor of MyReg closes the key.
    if (Lesen && !MyReg->ValueExists(Key)) RegOpen = false;
    return RegOpen;
}

bool TRegistrierung::CloseRegistry() {
    try {
        // The key is closed explicitly because CloseKey can throw, while the destructor run by
        // reset() would swallow the error and no message would appear.
        if (RegOpen && MyReg) MyReg->CloseKey();
        RegOpen = false;
        MyReg.reset();
        return true;
    } catch (const std::exception& e) {
        RegOpen = false;
        MyReg.reset();
        Meldung(AusnahmeMeldung(e), 1);
        return false;
    }
}

// The result starts as Vorgabe and only a successful read replaces it. With Vorgabe 5 and a stored
// 8, reading gives 8; with no stored value it gives 5; writing stores 5 and returns 5.
template <class T, class Lesen, class Schreiben>
T TRegistrierung::WertLesen(bool KXVAllgemein, bool lesen, const QString& Key, T Vorgabe,
                            Lesen leser, Schreiben schreiber) {
    T ergebnis = Vorgabe;
    try {
        if (OpenRegistry(KXVAllgemein, lesen, Key)) {
            if (lesen)
                ergebnis = leser(*MyReg);
            else
                schreiber(*MyReg);
        }
    } catch (...) {
        // A value of the wrong type reaches the caller, but only after the key is closed.
        CloseRegistry();
        throw;
    }
    CloseRegistry();
    return ergebnis;
}

QString TRegistrierung::StringWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key,
                                        const QString& Vorgabe) {
    return WertLesen<QString>(
        KXVAllgemein, Lesen, Key, Vorgabe, [&](TRegistry& r) { return r.ReadString(Key); },
        [&](TRegistry& r) { r.WriteString(Key, Vorgabe); });
}

Integer TRegistrierung::IntegerWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key,
                                         Integer Vorgabe) {
    return WertLesen<Integer>(
        KXVAllgemein, Lesen, Key, Vorgabe, [&](TRegistry& r) { return r.ReadInteger(Key); },
        [&](TRegistry& r) { r.WriteInteger(Key, Vorgabe); });
}

bool TRegistrierung::BoolWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key,
                                   bool Vorgabe) {
    return WertLesen<bool>(
        KXVAllgemein, Lesen, Key, Vorgabe, [&](TRegistry& r) { return r.ReadBool(Key); },
        [&](TRegistry& r) { r.WriteBool(Key, Vorgabe); });
}

void RegistrierungInitialisieren() {
    if (!gRegistrierung) gRegistrierung = new TRegistrierung();
}

void RegistrierungFinalisieren() {
    delete gRegistrierung;
    gRegistrierung = nullptr;
}

bool RegistryBoolWert(bool KXVAllgemein, bool Lesen, const QString& Key, bool Vorgabe) {
    return Instanz().BoolWertLesen(KXVAllgemein, Lesen, Key, Vorgabe);
}

QString RegistryStringWert(bool KXVAllgemein, bool Lesen, const QString& Key,
                           const QString& Vorgabe) {
    return Instanz().StringWertLesen(KXVAllgemein, Lesen, Key, Vorgabe);
}

Integer RegistryIntegerWert(bool KXVAllgemein, bool Lesen, const QString& Key, Integer Vorgabe) {
    return Instanz().IntegerWertLesen(KXVAllgemein, Lesen, Key, Vorgabe);
}

QString RegistryProgrammString(bool Lesen, const QString& Key, const QString& Vorgabe) {
    return RegistryStringWert(false, Lesen, Key, Vorgabe);
}
