#pragma once
// The per-user registry replacement: key paths as the program names them
// ("SOFTWARE\KXV Orlenz\durmex.exe") with string and integer values, kept in one INI file
// (QSettings) in the user's config folder. Key paths and value names are matched without
// regard to case, as in the registry.

#include "ausnahme.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// A value of the wrong type, or a store that cannot be written.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("ERegistryException"); }
};

// The store file: "<config folder>/KXV Orlenz/Registrierung.ini", or the one set for tests.
QString RegistrySpeicherDatei();
// Points the store at another file (tests); an empty name restores the default.
void RegistrySpeicherSetzen(const QString& datei);

// Access to one key at a time below the current user's root.
class TRegistry {
public:
    // Opens the store; a store file above `EinstellungsdateiMaxBytes` is left untouched (and
    // named in a message once): the session then keeps its values in a temporary store.
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // Opens a key path ("\"-separated); a missing key is created only with canCreate.
    bool OpenKey(const QString& key, bool canCreate);
    // Opens an existing key for reading; writes then raise.
    bool OpenKeyReadOnly(const QString& key);
    // Writes pending changes and closes the key; a store that cannot be written, or that
    // could not be read for its format, raises ERegistryException saying which.
    void CloseKey();
    bool KeyExists(const QString& key);
    bool ValueExists(const QString& name) const;
    // The string value; empty when missing.
    QString ReadString(const QString& name) const;
    // The integer value; a missing value or one that is no integer raises ERegistryException.
    int ReadInteger(const QString& name) const;
    // An integer value; any value but 0 reads true.
    bool ReadBool(const QString& name) const;
    void WriteString(const QString& name, const QString& value);
    void WriteInteger(const QString& name, int value);
    void WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    // False when the value did not exist.
    bool DeleteValue(const QString& name);
    // The open key as the store spells it ("/"-separated), empty when none is open.
    const QString& CurrentPath() const { return pfad_; }

private:
    QString Aufloesen(const QString& key, bool* vorhanden);
    // The stored spelling of a value name of the open key; null when there is no such value.
    const QString* Gespeichert(const QString& name) const;
    QString WertName(const QString& name) const;
    // Takes a name just written into the names of the open key.
    void NameMerken(const QString& name);
    void Schreibbar() const;

    std::unique_ptr<QSettings> speicher_;
    // The value names of the open key by their lower-case form (the first spelling the store
    // lists wins), read once per key when first needed and kept current by this object's
    // writes, so a look-up does not list the key's values again.
    mutable QHash<QString, QString> namen_;
    mutable bool namenGelesen_ = false;
    QString pfad_;
    bool offen_ = false;
    bool nurLesen_ = false;
};
