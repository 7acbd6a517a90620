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
    offen_ = false;
    pfad_.clear();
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
    if (offen_) speicher_->endGroup();
    bool vorhanden = false;
    Aufloesen(key, &vorhanden);
    if (offen_) speicher_->beginGroup(pfad_);
    return vorhanden;
}

QString TRegistry::WertName(const QString& name) const {
    return Passend(speicher_->childKeys(), name, nullptr);
}

bool TRegistry::ValueExists(const QString& name) const {
    bool gefunden = false;
    if (offen_) Passend(speicher_->childKeys(), name, &gefunden);
    return gefunden;
}

QString TRegistry::ReadString(const QString& name) const {
    if (!ValueExists(name)) return QString();
    return speicher_->value(WertName(name)).toString();
}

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
    speicher_->setValue(WertName(name), value);
}

void TRegistry::WriteInteger(const QString& name, int value) {
    Schreibbar();
    speicher_->setValue(WertName(name), value);
}

bool TRegistry::DeleteValue(const QString& name) {
    Schreibbar();
    if (!ValueExists(name)) return false;
    speicher_->remove(WertName(name));
    return true;
}
