/*
 * Maps registry-style keys and values onto an INI file through QSettings. OpenKey resolves the
 * path to its stored spelling and enters that group; reads and writes then work relative to it
 * until CloseKey leaves the group and syncs the file. Value names go through a cache that is
 * filled on first use and dropped whenever a key is opened or closed. The group entered in
 * speicher_ must always agree with offen_ and pfad_.
 */
#include "registry.h"

#include "inidatei.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString gSpeicherDatei;

// Finds `name` among `namen` without regard to case; the name itself when absent.
QString Passend(const QStringList& namen, const QString& name, bool* gefunden) {
    for (const QString& n : namen)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            if (gefunden) *gefunden = true;
            return n;
        }
    if (gefunden) *gefunden = false;
    return name;
}

} // namespace

QString RegistrySpeicherDatei() {
    if (!gSpeicherDatei.isEmpty()) return gSpeicherDatei;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/KXV Orlenz/Registrierung.ini");
}

void RegistrySpeicherSetzen(const QString& datei) {
    gSpeicherDatei = datei;
}

TRegistry::TRegistry() {
    QString datei = RegistrySpeicherDatei();
    if (!EinstellungsdateiGroesseOk(datei)) {
        // The session's values live in a temporary store, removed at exit.
        static QTemporaryDir ersatz;
        // The directory is static, so all TRegistry objects that fall back to it share one file,
        // and a value written through one object can be read through the next.
        datei = ersatz.filePath(QStringLiteral("Registrierung.ini"));
    }
    speicher_ = std::make_unique<QSettings>(datei, QSettings::IniFormat);
}

TRegistry::~TRegistry() {
    try {
        CloseKey();
    } catch (...) {
        // A destructor must not throw; callers that care close the key themselves.
    }
}

// Walks the path one part at a time, because childGroups lists only the groups directly below the
// current one. It must start with no group entered, or the parts would be looked up below the open
// key. A part that is not found keeps its given spelling, so the result also serves as the path of
// a new key. "SOFTWARE\KXV Orlenz\" yields two parts, since the empty one after the last separator
// is skipped, and becomes "SOFTWARE/KXV Orlenz".
QString TRegistry::Aufloesen(const QString& key, bool* vorhanden) {
    const QStringList teile = key.split(u'\\', Qt::SkipEmptyParts);
    QStringList aufgeloest;
    bool alle = true;
    for (const QString& teil : teile) {
        bool gefunden = false;
        const QString name = Passend(speicher_->childGroups(), teil, &gefunden);
        alle = alle && gefunden;
        aufgeloest.append(name);
        speicher_->beginGroup(name);
    }
    // One endGroup for each beginGroup above brings the store back to its root.
    for (qsizetype i = 0; i < teile.size(); ++i)
        speicher_->endGroup();
    if (vorhanden) *vorhanden = alle;
    return aufgeloest.join(u'/');
}

bool TRegistry::OpenKey(const QString& key, bool canCreate) {
    CloseKey();
    bool vorhanden = false;
    const QString pfad = Aufloesen(key, &vorhanden);
    // A new key becomes visible in the store with its first value.
    if (!vorhanden && !canCreate) return false;
    pfad_ = pfad;
    speicher_->beginGroup(pfad_);
    offen_ = true;
    nurLesen_ = false;
    namenGelesen_ = false;
    namen_.clear();
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key) {
    if (!OpenKey(key, false)) return false;
    nurLesen_ = true;
    return true;
}

void TRegistry::CloseKey() {
    if (!offen_) return;
    speicher_->endGroup();
    // The state is reset before sync can lead to an exception, so a second CloseKey, such as the
    // one in the destructor, returns at once instead of ending a group twice.
    offen_ = false;
    pfad_.clear();
    namenGelesen_ = false;
    namen_.clear();
    // A key opened read-only has nothing to write, so it skips the sync and the errors that come
    // with it.
    if (nurLesen_) return;
    speicher_->sync();
    if (speicher_->status() == QSettings::FormatError)
        throw ERegistryException(
            QStringLiteral("Die Registrierungsdatei %1 hat ein ungültiges Format und konnte "
                           "nicht gelesen werden.")
                .arg(speicher_->fileName()));
    if (speicher_->status() != QSettings::NoError)
        throw ERegistryException(
            QStringLiteral("Die Registrierungsdatei %1 konnte nicht geschrieben werden.")
                .arg(speicher_->fileName()));
}

bool TRegistry::KeyExists(const QString& key) {
    // Aufloesen has to start at the root, so the open group is left for the search and entered
    // again afterwards; the open key and its cached names stay as they were.
    if (offen_) speicher_->endGroup();
    bool vorhanden = false;
    Aufloesen(key, &vorhanden);
    if (offen_) speicher_->beginGroup(pfad_);
    return vorhanden;
}

// The returned pointer refers to an entry inside namen_ and holds only until that cache changes.
const QString* TRegistry::Gespeichert(const QString& name) const {
    if (!offen_) return nullptr;
    if (!namenGelesen_) {
        namen_.clear();
        for (const QString& n : speicher_->childKeys()) {
            const QString schluessel = n.toCaseFolded();
            if (!namen_.contains(schluessel)) namen_.insert(schluessel, n);
        }
        namenGelesen_ = true;
    }
    const auto it = namen_.constFind(name.toCaseFolded());
    return it == namen_.cend() ? nullptr : &it.value();
}

QString TRegistry::WertName(const QString& name) const {
    const QString* gespeichert = Gespeichert(name);
    return gespeichert ? *gespeichert : name;
}

void TRegistry::NameMerken(const QString& name) {
    // A name with a separator is a value of a subkey, not one of the open key.
    if (!namenGelesen_ || name.contains(u'/') || name.contains(u'\\')) return;
    const QString schluessel = name.toCaseFolded();
    if (!namen_.contains(schluessel)) namen_.insert(schluessel, name);
}

bool TRegistry::ValueExists(const QString& name) const {
    return Gespeichert(name) != nullptr;
}

QString TRegistry::ReadString(const QString& name) const {
    if (!ValueExists(name)) return QString();
    return speicher_->value(WertName(name)).toString();
}

// A missing value leaves ok false and so takes the same exception as text that is no number.
// Surrounding blanks are accepted: " 12 " gives 12, while "12a" and an empty string raise.
int TRegistry::ReadInteger(const QString& name) const {
    bool ok = false;
    const int wert = ValueExists(name) ? ReadString(name).trimmed().toInt(&ok) : 0;
    if (!ok) throw ERegistryException(QStringLiteral("Ungültiger Datentyp für '%1'").arg(name));
    return wert;
}

bool TRegistry::ReadBool(const QString& name) const {
    return ReadInteger(name) != 0;
}

void TRegistry::Schreibbar() const {
    if (!offen_ || nurLesen_)
        throw ERegistryException(
            QStringLiteral("Der Registrierungsschlüssel ist nicht zum Schreiben geöffnet."));
}

void TRegistry::WriteString(const QString& name, const QString& value) {
    Schreibbar();
    // Reusing the stored spelling keeps a single entry: writing "farbe" when "Farbe" exists
    // replaces the value of "Farbe".
    const QString n = WertName(name);
    speicher_->setValue(n, value);
    NameMerken(n);
}

void TRegistry::WriteInteger(const QString& name, int value) {
    Schreibbar();
    const QString n = WertName(name);
    speicher_->setValue(n, value);
    NameMerken(n);
}

bool TRegistry::DeleteValue(const QString& name) {
    Schreibbar();
    const QString* gespeichert = Gespeichert(name);
    if (!gespeichert) return false;
    // A copy is needed because gespeichert points into namen_, from which the entry is removed
    // below.
    const QString n = *gespeichert;
    speicher_->remove(n);
    namen_.remove(n.toCaseFolded());
    // Another spelling of the same name may still be stored.
    namenGelesen_ = false;
    return true;
}
