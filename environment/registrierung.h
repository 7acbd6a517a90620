#pragma once
// A few values in the current user's store: maker-wide ones below "SOFTWARE\KXV Orlenz\"
// and the program's own below "SOFTWARE\KXV Orlenz\<executable name>". One call reads a value
// (the default when key or value is missing) or writes the given one.

#include "basistypen.h"
#include "registry.h"

#include <QString>
#include <memory>

class TRegistrierung {
public:
    // "SOFTWARE\KXV Orlenz\" (maker-wide) or "SOFTWARE\KXV Orlenz\durmex.exe" (program).
    static QString RegistrySchluessel(bool KXVAllgemein);

    // Opens the key (creating it only when writing); reading further needs the value.
    bool OpenRegistry(bool KXVAllgemein, bool Lesen, const QString& Key);
    // Closes the key; a failure is shown as an error and gives false.
    bool CloseRegistry();
    // Lesen: the stored value or Vorgabe; writing: stores Vorgabe and returns it.
    QString StringWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key,
                            const QString& Vorgabe);
    Integer IntegerWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key, Integer Vorgabe);
    // Stored as an integer 0/1; any value but 0 reads true.
    bool BoolWertLesen(bool KXVAllgemein, bool Lesen, const QString& Key, bool Vorgabe);

    bool Cancreate = false;
    std::unique_ptr<TRegistry> MyReg;
    bool RegOpen = false;

private:
    template <class T, class Lesen, class Schreiben>
    T WertLesen(bool KXVAllgemein, bool lesen, const QString& Key, T Vorgabe, Lesen leser,
                Schreiben schreiber);
};

// The global instance (start-up and shutdown).
void RegistrierungInitialisieren();
void RegistrierungFinalisieren();

// The forms other subsystems call; they forward to the global instance.
bool RegistryBoolWert(bool KXVAllgemein, bool Lesen, const QString& Key, bool Vorgabe);
QString RegistryStringWert(bool KXVAllgemein, bool Lesen, const QString& Key,
                           const QString& Vorgabe);
Integer RegistryIntegerWert(bool KXVAllgemein, bool Lesen, const QString& Key, Integer Vorgabe);
// A string value of the program key.
QString RegistryProgrammString(bool Lesen, const QString& Key, const QString& Vorgabe);
