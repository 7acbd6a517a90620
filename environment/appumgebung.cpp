/*
 * Decides which folder is the user's home folder, remembers it in the registry store and serves
 * what depends on it: log path, configuration files, child notifications and command-line
 * switches. AppEnv builds the one object and starts it; when no valid folder is stored, newPath
 * runs silently. newPath drives a change: AskNewHomePath proposes a path, PrepareNewHomeDir makes
 * it usable, the children are told, the key is saved, and old contents are copied or moved on
 * request. The shared state is FPath, the cached home folder, and the counters FailedFiles and
 * FilesCount, which newPath reads after copying and deleting.
 */
#include "appumgebung.h"

#include "meldung.h"
#include "registry.h"
#include "stringtabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "dateikopie.h"
#include "textcodec.h"

Port<bool(const QString& titel, QString& pfad)>
    VerzeichnisWaehlenPort("VerzeichnisWaehlenPort", PortBedarf::Programm,
                           [](const QString&, QString&) { return false; });

namespace {

// Owned here: AppEnv creates the object on first use and BasisFinalisieren deletes it.
TKXVAppEnv* gAppEnv = nullptr;

const QString kHomeWert = QStringLiteral("Home");

// Hidden and system entries count too, so a folder holding nothing but dot files is not taken for
// empty.
bool IstLeererOrdner(const QString& pfad) {
    return QDir(pfad).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                              QDir::System);
}

} // namespace

// Plain text replacement instead of printf formatting: "%d Dateien" with 3 becomes "3 Dateien".
QString AnzahlText(const char* muster, Integer anzahl) {
    return QString::fromUtf8(muster).replace(QStringLiteral("%d"), QString::number(anzahl));
}

// Works on a copy, so a cancelled dialog leaves the caller's path as it was.
bool VerzeichnisWaehlen(const QString& title, QString& path) {
    QString wahl = path;
    if (!VerzeichnisWaehlenPort(title, wahl)) return false;
    path = wahl;
    return true;
}

// An empty path goes straight to the dialog. The path may have changed even when the result is
// false, because the user's choice is stored before it is tested for being a folder.
bool VerzeichnisAnlegenOderWaehlen(QString& path) {
    if (!path.isEmpty() && QDir().mkpath(path)) return true;
    if (!VerzeichnisWaehlen(StringTabellenText("Verzeichnis auswählen"), path)) return false;
    return QFileInfo(path).isDir();
}

// The table is compared exactly, including case. Other names lose their folder and only the last
// suffix: "tool.v2.exe" gives "tool.v2".
QString ProgrammNameZuDatei(const QString& dateiname) {
    // The rows of this program; the maker's other products do not concern it.
    if (dateiname == QLatin1String("durmex.exe")) return QStringLiteral("Durmex");
    if (dateiname == QLatin1String("durmex_en.exe")) return QStringLiteral("Durmex (english)");
    return QFileInfo(dateiname).completeBaseName();
}

// ---------------------------------------------------------------------------------------------

TKXVAppEnv::TKXVAppEnv() {
    // The same interface that KinderBenachrichtigen asks each child for.
    ParentImpl().RequireInterface(typeid(IHasOpenFileInHomeDir));
}

void TKXVAppEnv::Starten() {
    if (!ValidHomeDir()) newPath(hcpSilent);
}

// Worked out once and then kept. The registry key, the standard home folder and the log file name
// are all built from it, so a different name would lead to a different home.
QString TKXVAppEnv::GetPrgName() {
    if (FPrgName.isEmpty()) FPrgName = ProgrammNameZuDatei(LogischerProgrammName());
    return FPrgName;
}

QString TKXVAppEnv::GetHomeKey() {
    return QStringLiteral("Software\\KXV Orlenz\\") + GetPrgName();
}

// Exceptions are logged and turned into null, so callers need only one test for a key that could
// not be opened.
std::unique_ptr<TRegistry> TKXVAppEnv::GetRegKey(bool nurLesen) {
    try {
        auto reg = std::make_unique<TRegistry>();
        const bool offen =
            nurLesen ? reg->OpenKeyReadOnly(GetHomeKey()) : reg->OpenKey(GetHomeKey(), true);
        // The move is needed because the conditional operator would otherwise try to copy the
        // unique_ptr.
        return offen ? std::move(reg) : nullptr;
    } catch (const std::exception& e) {
        LogFile().LogErr(
            QStringLiteral("Fehler beim Öffnen/Erzeugen des Registrierungsschlüssels %1.")
                .arg(GetHomeKey()) +
            QStringLiteral("\r\nMeldung: ") + AusnahmeMeldung(e));
        return nullptr;
    }
}

// A path once found is returned from FPath without looking at the disk again; ValidHomeDir makes
// that check. An empty result means nothing usable is stored, and a stored but unusable value is
// deleted on the way.
QString TKXVAppEnv::GetHomeDir() {
    if (!FPath.isEmpty()) return FPath;
    try {
        QString wert;
        bool vorhanden = false;
        // The read-only key lives only inside this block, so it is released before DeleteHomeKey
        // opens the same key for writing.
        if (auto reg = GetRegKey(true)) {
            vorhanden = reg->ValueExists(kHomeWert);
            if (vorhanden) wert = reg->ReadString(kHomeWert);
        }
        // Only an absolute path of an existing folder is taken; anything else is dropped
        // and a new home folder gets chosen.
        if (vorhanden) {
            if (QDir::isAbsolutePath(wert) && QFileInfo(wert).isDir())
                FPath = QDir::cleanPath(wert);
            else
                DeleteHomeKey();
        }
    } catch (const std::exception&) {
        LogFile().LogErr(QStringLiteral("Exception in TKXVAppEnv.GetHomeDir"));
    }
    return FPath;
}

// Tests the disk on each call, since the folder may have vanished after GetHomeDir cached its
// path.
bool TKXVAppEnv::ValidHomeDir() {
    const QString home = GetHomeDir();
    return !home.isEmpty() && QFileInfo(home).isDir();
}

QString TKXVAppEnv::GetInstallDir() const {
    return QCoreApplication::applicationDirPath() + u'/';
}

QString TKXVAppEnv::StandardHomeDir() {
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (daten.isEmpty()) return QString();
    return daten + QStringLiteral("/KXV Orlenz/") + GetPrgName();
}

// Compares with StandardHomeDir, not with the current home folder, so a folder the user picked
// elsewhere yields false.
bool TKXVAppEnv::ImEigenenHomeDir(const QString& ordner) {
    // canonicalFilePath resolves links and ".." and is empty for a path that does not exist, which
    // makes the answer false.
    const QString eigen = QFileInfo(StandardHomeDir()).canonicalFilePath();
    const QString pfad = QFileInfo(ordner).canonicalFilePath();
    if (eigen.isEmpty() || pfad.isEmpty()) return false;
    // The added slash keeps siblings apart: "/d/Durmex2" does not count as lying below
    // "/d/Durmex".
    return pfad == eigen || pfad.startsWith(eigen + u'/');
}

// The two failures differ: a key that cannot be opened is only logged, while a failed write throws
// EHomeGeneric. With no home folder set, nothing is written.
void TKXVAppEnv::SaveHomeKey() {
    if (FPath.isEmpty()) return;
    try {
        auto reg = GetRegKey(false);
        if (!reg) {
            LogFile().LogErr(
                QStringLiteral("Fehler beim Öffnen/Erzeugen des Registrierungsschlüssels %1.")
                    .arg(GetHomeKey()));
            return;
        }
        LogFile().Log(QStringLiteral("Speichern des Homepfades in der Registry"));
        reg->WriteString(kHomeWert, FPath);
        reg->CloseKey();
    } catch (const std::exception&) {
        throw EHomeGeneric(
            QStringLiteral("Der Homepfad konnte nicht in der Registy gepeichert werden."));
    }
}

// Removes only the stored value; FPath keeps its content. Failures are logged and do not reach the
// caller.
void TKXVAppEnv::DeleteHomeKey() {
    LogFile().Log(QStringLiteral("Lösche Eintrag für den Homepfad in der Registry"));
    try {
        if (auto reg = GetRegKey(false)) {
            if (reg->ValueExists(kHomeWert)) reg->DeleteValue(kHomeWert);
            reg->CloseKey();
        }
    } catch (const std::exception&) {
        LogFile().LogErr(
            QStringLiteral("Registry-Key löschen ist fehlgeschlagen (%1).").arg(kHomeWert));
    }
}

// Tells the children about the change, before or after it. A child that lacks the interface or
// throws is logged and removed from the list, so one failing object does not keep the others from
// being told.
void TKXVAppEnv::KinderBenachrichtigen(bool vorher, const QString& ordner) {
    for (Integer i = ChildCount() - 1; i >= 0; --i) {
        // A callback may itself remove children. If handling index 4 of five children drops three,
        // indices 3 and 2 are skipped and 1 comes next.
        if (i >= ChildCount()) continue;
        IChild* kind = GetChild(i);
        bool fehler = false;
        try {
            IHasOpenFileInHomeDir* empfaenger = nullptr;
            TNoComInterface* objekt = kind->AsObject();
            // QueryInterface returns 0 on success.
            if (!objekt || objekt->QueryInterface(empfaenger) != 0)
                fehler = true;
            else if (vorher)
                empfaenger->BeforeChangingHomeDir(ordner);
            else
                empfaenger->AfterChangingHomeDir(ordner);
        } catch (...) {
            fehler = true;
        }
        if (fehler) {
            LogFile().LogWarn(
                vorher ? QStringLiteral("TKXVAppEnv.BeforeNewHomePath: Exception durch Objekt")
                       : QStringLiteral("TKXVAppEnv.AfterNewHomePath: Exception durch Objekt"));
            RemoveChild(kind);
        }
    }
}

// Takes the old folder as a parameter because FPath already holds the new one when newPath calls
// this.
void TKXVAppEnv::BeforeNewHomePath(const QString& oldHomeDir) {
    KinderBenachrichtigen(true, oldHomeDir);
}

void TKXVAppEnv::AfterNewHomePath() {
    KinderBenachrichtigen(false, GetHomeDir());
}

// Finds a candidate without changing FPath. The default path outranks the current home folder, and
// StandardHomeDir fills in when both are empty. Cancelling is a normal result; an unusable path
// throws EHomeGeneric.
TKXVAppEnv::Auswahl TKXVAppEnv::AskNewHomePath(bool silent, QString& path) {
    QString vorschlag = GetHomeDir();
    if (!vorschlag.isEmpty() && !QFileInfo(vorschlag).isDir()) {
        DeleteHomeKey();
        vorschlag.clear();
    }
    if (!FDefaultPath.isEmpty()) vorschlag = FDefaultPath.trimmed();
    if (vorschlag.isEmpty()) vorschlag = StandardHomeDir();
    // Even a silent call has to ask when there is no proposal at all.
    if (!silent || vorschlag.isEmpty()) {
        if (!VerzeichnisWaehlen(StringTabellenText("Verzeichnis auswählen"), vorschlag))
            return Auswahl::Abgebrochen;
    }
    if (vorschlag.isEmpty() || !QDir::isAbsolutePath(vorschlag))
        throw EHomeGeneric(QStringLiteral("Es konnte kein gültiges Verzeichnis ermittelt werden."));
    vorschlag = QDir::cleanPath(vorschlag);
    // Only a user's choice is refused for being the current folder; a silent call may settle on it
    // again.
    if (!silent && vorschlag == FPath)
        throw EHomeGeneric(
            QStringLiteral("Das ausgewählte Verzeichnis %1 stimmt mit dem derzeitigen überein.")
                .arg(vorschlag));
    path = vorschlag;
    return Auswahl::Gewaehlt;
}

// Makes FPath usable as home folder: creates it when missing, accepts it when empty, and asks
// before a copy or move into a folder with contents. False means the folder must not be used.
bool TKXVAppEnv::PrepareNewHomeDir(THomeDirCreateParameters parameters) {
    TLogFile& log = LogFile();
    const QFileInfo info(FPath);
    if (FPath.isEmpty() || !info.exists()) {
        if (FPath.isEmpty()) {
            log.LogWarn(
                QStringLiteral("Es wurde kein Name für das neue Homeverzeichnis angegeben."));
            return false;
        }
        // FPath is passed by reference, so the user may replace it here and the log line below
        // names the folder finally used.
        const bool ok = VerzeichnisAnlegenOderWaehlen(FPath);
        log.Log(
            (ok ? QStringLiteral("Das Verzeichnis %1 wurde erzeugt.")
                : QStringLiteral("Beim Erzeugen des Verzeichnisses %1 ist ein Fehler aufgetreten."))
                .arg(FPath));
        return ok;
    }
    log.Log(QStringLiteral("Das Verzeichnis  %1 existiert bereits").arg(FPath));
    if (!info.isDir()) return false; // a file of that name cannot be the home folder
    if (IstLeererOrdner(FPath)) {
        log.Log(QStringLiteral(
                    "Das Verzeichnis %1 ist leer und kann als Homeverzeichnis verwendet werden")
                    .arg(FPath));
        return true;
    }
    log.Log(QStringLiteral("Das Verzeichnis %1 existiert bereits und enthält Dateien bzw. "
                           "Unterverzeichnisse.")
                .arg(FPath));
    // Only copying can overwrite files, so without it existing contents are accepted without a
    // question.
    if (parameters & (hcpCopy | hcpMove))
        return FrageJaNein(
            QStringLiteral("Das Homeverzeichnis %1 existiert bereits und enthält Dateien bzw. "
                           "Unterverzeichnisse. Wenn Sie fortfahren, werden evtl. vorhandene "
                           "Dateien überschrieben. Soll der Vorgang fortgesetzt werden?")
                .arg(FPath));
    return true;
}

// Changes the home folder in three stages: settle on a folder, copy the old contents when asked
// to, then delete the old folder for a move. A failed copy restores the old home folder and
// throws, so deletion starts only after a complete copy.
void TKXVAppEnv::newPath(THomeDirCreateParameters parameters) {
    TLogFile& log = LogFile();
    const bool silent = parameters & hcpSilent;
    const bool kopieren = parameters & (hcpCopy | hcpMove);
    const QString alt = GetHomeDir();
    QString namen;
    if (parameters & hcpSilent) namen += QStringLiteral("hcpSilent, ");
    if (parameters & hcpCopy) namen += QStringLiteral("hcpCopy, ");
    if (parameters & hcpMove) namen += QStringLiteral("hcpMove");
    if (namen.isEmpty()) namen = QStringLiteral("Keine Parameter gesetzt.");
    log.Log(QStringLiteral("Neuen Pfad für Homeverzeichnis erzeugen. Parameter: %1").arg(namen));
    if (alt.isEmpty() && kopieren)
        throw EHomeGeneric(QStringLiteral("Die Funktion %1 wurde mit ungültgen Argumenten "
                                          "aufgerufen. Es existiert kein Verzeichnis, das "
                                          "kopiert werden kann.")
                               .arg(QStringLiteral("NewPath")));
    // Repeats until a folder is accepted or the user cancels; cancelling returns without notifying
    // the children. A silent call gets a single try.
    for (;;) {
        try {
            QString vorschlag;
            if (AskNewHomePath(silent, vorschlag) == Auswahl::Abgebrochen) {
                log.Log(QStringLiteral("Die Pfadauswahl für eine neues Homeverzeichnis wurde "
                                       "abgebrochen."));
                return;
            }
            FPath = vorschlag;
            if (PrepareNewHomeDir(parameters)) {
                // The children hear of the change before the key is saved and before any file is
                // copied.
                BeforeNewHomePath(alt);
                SaveHomeKey();
                break;
            }
            Meldung(QStringLiteral("Beim Erzeugen des Verzeichnisses %1 ist ein Fehler "
                                   "aufgetreten.")
                        .arg(FPath),
                    1);
            // Back to the old folder, so that the next round compares the new choice with the real
            // home folder and not with the rejected one.
            FPath = alt;
            if (silent) break;
        } catch (const EHomeGeneric& e) {
            Meldung(e.Message(), 1);
            // Without a user nothing changes on a second try: stop instead of looping.
            if (silent) break;
        } catch (const ELogException&) {
            throw;
        } catch (const std::exception& e) {
            throw ELogException(AusnahmeMeldung(e));
        }
    }
    FailedFiles = 0;
    FilesCount = 0;
    // Copy and move only when a different folder was really taken: never onto itself.
    const bool neuerOrdner = !alt.isEmpty() && !FPath.isEmpty() && FPath != alt;
    if (kopieren && neuerOrdner) {
        CopyDir(alt, FPath, nullptr);
        if (FailedFiles > 0) {
            // Kept for the log text, because FPath returns to the old folder on the next line.
            const QString neu = FPath;
            FPath = alt;
            // The new path was saved before copying, so the stored value has to be set back as
            // well.
            SaveHomeKey();
            const QString fehlgeschlagen = AnzahlText(
                "%d Dateien oder Verzeichnisse konnten nicht kopiert werden. ", FailedFiles);
            {
                auto block = log.GetMultiLineLogger(llError, 0, false);
                block->Log(QStringLiteral("Beim Kopieren des Verzeichnisses\r\n\r\n%1\r\nnach\r\n"
                                          "%2\r\n\r\nsind Fehler aufgereten.")
                               .arg(alt, neu));
                block->Log(
                    AnzahlText("%d Dateien oder Verzeichnisse wurden kopiert. ", FilesCount));
                block->Log(fehlgeschlagen);
            }
            throw EHomeGeneric(fehlgeschlagen);
        }
        log.Log(AnzahlText("%d Dateien oder Verzeichnisse wurden kopiert. ", FilesCount));
    }
    // Reached only after a copy without failures. Errors while deleting are reported but not
    // thrown, and the new home folder stays in force.
    if ((parameters & hcpMove) && neuerOrdner) {
        log.Log(QStringLiteral("Lösche altes Homeverzeichnis: %1").arg(alt));
        DeleteTree(alt, true);
        const QString geloescht =
            AnzahlText("%d Dateien oder Verzeichnisse wurden gelöscht. ", FilesCount);
        if (FailedFiles == 0) {
            log.Log(QStringLiteral("Das Verzeichnis %1 wurde erfolgreich gelöscht.").arg(alt) +
                    geloescht);
        } else {
            const QString fehlgeschlagen = AnzahlText(
                "%d Dateien oder Verzeichnisse konnten nicht gelöscht werden. ", FailedFiles);
            log.LogErr(QStringLiteral("Beim Löschen des Verzeichnisses %1 sind Fehler aufgereten.")
                           .arg(alt) +
                       geloescht + fehlgeschlagen);
            Meldung(fehlgeschlagen, 6);
        }
    }
    AfterNewHomePath();
}

// Needs a known home folder; with program name "Durmex" the log becomes "<home>/Durmex.log".
void TKXVAppEnv::InitLogfile() {
    LogFile().SetFileName(GetHomeDir() + u'/' + GetPrgName() + QStringLiteral(".log"));
}

// The user's copy wins once it exists, so a later change to the template does not reach it. A
// missing template or a failed copy throws ELogException.
QString TKXVAppEnv::GetConfigFile(const QString& ConfigFileName) {
    const QString pfad = GetHomeDir() + u'/' + ConfigFileName;
    if (QFileInfo::exists(pfad)) return pfad;
    const QString vorlage = GetInstallDir() + QStringLiteral("templates/") + ConfigFileName;
    if (!QFileInfo::exists(vorlage))
        throw ELogException(
            QStringLiteral("Die Datei-Vorlage %1 konnte nicht gefunden werden.").arg(vorlage));
    if (!DateiBlockweiseKopieren(vorlage, pfad, false, nullptr))
        throw ELogException(
            QStringLiteral("Die Datei-Vorlage %1 konnte nicht nach %2 kopiert werden.")
                .arg(vorlage, pfad));
    return pfad;
}

// Hands back both paths through the references instead of copying the template. A missing user
// file is created empty, and an empty SysFile means there is no template.
QString TKXVAppEnv::GetConfigFile2(const QString& ConfigFileName, QString& userFile,
                                   QString& SysFile) {
    userFile = GetHomeDir() + u'/' + ConfigFileName;
    SysFile = GetInstallDir() + QStringLiteral("templates/") + ConfigFileName;
    if (!QFileInfo::exists(SysFile)) SysFile.clear();
    if (!QFileInfo::exists(userFile)) TextDateiSchreiben(userFile, QString());
    return QString();
}

// Objects without the IChild interface, and null, are passed over silently.
void TKXVAppEnv::AddHomeDirDependingObject(TNoComInterface* AInterface) {
    IChild* kind = nullptr;
    if (AInterface && AInterface->QueryInterface(kind) == 0) kind->SetParent(this);
}

// Gives the 1-based position of the first exact, case-sensitive match, or -1. In {"-x", "-db",
// "a.mdb"} the switch "db" is at 2.
Integer TKXVAppEnv::getSwitchIndex(const QString& sw, const QStringList& parameter) const {
    const QString gesucht = u'-' + sw;
    for (qsizetype i = 0; i < parameter.size(); ++i)
        if (parameter.at(i) == gesucht) return static_cast<Integer>(i + 1);
    return -1;
}

Integer TKXVAppEnv::getSwitchIndex(const QString& sw) const {
    return getSwitchIndex(sw, QCoreApplication::arguments().mid(1));
}

bool TKXVAppEnv::checkPrgSwitch(const QString& sw) const {
    return getSwitchIndex(sw) > 0;
}

// For {"-x", "-db", "a.mdb"} and "db" this reads index 2, "a.mdb". The result is empty when the
// switch is missing or last, or when the next entry begins with "-" and so counts as another
// switch.
QString TKXVAppEnv::getPrgParam(const QString& sw, const QStringList& parameter) const {
    const Integer pos = getSwitchIndex(sw, parameter);
    // The 1-based position of the switch is the 0-based index of the parameter after it.
    if (pos <= 0 || pos >= parameter.size()) return QString();
    QString wert = parameter.at(pos);
    if (wert.startsWith(u'-')) return QString();
    return wert.remove(u'"');
}

QString TKXVAppEnv::getPrgParam(const QString& sw) const {
    return getPrgParam(sw, QCoreApplication::arguments().mid(1));
}

// ---------------------------------------------------------------------------------------------

TKXVAppEnv& AppEnv() {
    if (!gAppEnv) {
        // Stored before the first home-folder decision, so the log registering itself
        // from inside it reaches this same object.
        gAppEnv = new TKXVAppEnv();
        // If starting fails, the object stays in place and later calls do not try again, so a
        // caller may get an environment without a valid home folder.
        try {
            gAppEnv->Starten();
        } catch (const ELogException&) {
            // Logs itself when it goes.
        } catch (const std::exception& e) {
            LogFile().LogException(e, QStringLiteral("AppEnv"));
        }
    }
    return *gAppEnv;
}

void BasisInitialisieren() {
    qCDebug(lcProgrammLog) << "Initialization uKXVBase";
    AppEnv();
    LogFile();
}

void BasisFinalisieren() {
    LogFileFreigeben();
    qCDebug(lcProgrammLog) << "Finalization uKXVBase";
    delete gAppEnv;
    // Cleared so that a later AppEnv call builds a new object instead of using the deleted one.
    gAppEnv = nullptr;
}
