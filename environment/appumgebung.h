#pragma once
// Folder environment/: the base every library builds on. Base types (`basistypen.h`), the ports
// of upward calls and their registry (`port.h`), the string-table interface, text codec, INI
// files, home and system folders, registry store, program options, protocol and log, numbered
// messages to the windows (`nachrichten.h`), progress, help, screen scaling arithmetic, filter
// lists and the one wildcard matcher (`textfilter.h`).
//
// The single application-environment object: decides and remembers the per-user home folder
// (store value "Home" below "Software\KXV Orlenz\<program name>"), tells home-folder-dependent
// children about a change, copies configuration templates, reads "-name" command-line switches,
// and copies, cleans and deletes inside the home folder.

#include "basistypen.h"
#include "logausnahme.h"
#include "port.h"
#include "programmlog.h"
#include "schnittstellen.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>

class TRegistry;

enum THomeDirCreateParameter { hcpSilent = 1, hcpCopy = 2, hcpMove = 4 };
// A set of THomeDirCreateParameter values (or-ed).
using THomeDirCreateParameters = unsigned;

// File attributes of the walks: read-only 1, hidden 2 (name starts with "."), system 4 (no
// regular file, folder or link), folder 16, archive 32 (regular file).
constexpr Integer faReadOnly = 1, faHidden = 2, faSysFile = 4, faVolumeID = 8, faDirectory = 16,
                  faArchive = 32;
// The attributes of an entry (symbolic links count as files and are never followed).
Integer DateiAttribute(const QFileInfo& info);

// Asks the user for a folder (title, start/result); false when cancelled. Headless: cancel.
extern Port<bool(const QString& titel, QString& pfad)> VerzeichnisWaehlenPort;

// Creates the folder with its parents; on failure lets the user choose one instead.
bool VerzeichnisAnlegenOderWaehlen(QString& path);
// The folder-choosing dialog; false when cancelled.
bool VerzeichnisWaehlen(const QString& title, QString& path);
// The program name for an executable file name: the table's name or the file's base name.
QString ProgrammNameZuDatei(const QString& dateiname);

class TKXVAppEnv : public TParentExt {
public:
    // Only sets up the child list; `Starten` makes sure a home folder exists.
    TKXVAppEnv();
    ~TKXVAppEnv() override = default;

    // Chooses a home folder silently when none is valid.
    void Starten();

    QString GetPrgName();
    // "Software\KXV Orlenz\" + program name.
    QString GetHomeKey();
    // The store with the home key open (created when missing); null when it cannot be opened.
    std::unique_ptr<TRegistry> GetRegKey(bool nurLesen);
    // The home folder (no trailing "/"); empty when none is known.
    QString GetHomeDir();
    QString HomeDir() { return GetHomeDir(); }
    bool ValidHomeDir();
    // The executable's folder with a trailing "/".
    QString GetInstallDir() const;
    QString InstallDir() const { return GetInstallDir(); }
    // The folder the program makes for itself: "<data folder>/KXV Orlenz/<program name>".
    QString StandardHomeDir();
    // True when `ordner` (resolved) is the program's own home folder or lies below it.
    bool ImEigenenHomeDir(const QString& ordner);

    // Decides a new home folder; see the .cpp.
    void newPath(THomeDirCreateParameters parameters);
    void InitLogfile();
    // Home folder + "/" + name, copied from "<install>/templates/" when missing.
    QString GetConfigFile(const QString& ConfigFileName);
    QString GetConfigFile2(const QString& ConfigFileName, QString& userFile, QString& SysFile);
    void AddHomeDirDependingObject(TNoComInterface* AInterface);

    // "-name" switches among the parameters (default: the command line without argv[0]).
    Integer getSwitchIndex(const QString& sw, const QStringList& parameter) const;
    Integer getSwitchIndex(const QString& sw) const;
    bool checkPrgSwitch(const QString& sw) const;
    QString getPrgParam(const QString& sw, const QStringList& parameter) const;
    QString getPrgParam(const QString& sw) const;

    // Home-folder copy, clean and delete operations.
    void CopyDir(const QString& source, const QString& target, TLogger* logger);
    void DeleteTree(const QString& folder, bool withFolder);
    void DeleteEntry(const QString& path, Integer attributes = -1);
    bool CleanHomeDir();
    bool ClearHomeDir();
    bool DeleteHomeDir();
    bool RemoveFiles(const QStringList& Filemasks, Integer FileAttr, bool SearchRecursive);
    bool RemoveDirs(const QStringList& Dirmasks, bool DeleteRecursive, Integer DirAttr,
                    bool SearchRecursive);

    void SaveHomeKey();
    void DeleteHomeKey();
    void BeforeNewHomePath(const QString& oldHomeDir);
    void AfterNewHomePath();

    QString DefaultPath() const { return FDefaultPath; }
    void SetDefaultPath(const QString& pfad) { FDefaultPath = pfad; }

    Integer FailedFiles = 0;
    Integer FilesCount = 0;

private:
    enum class Auswahl { Gewaehlt, Abgebrochen };
    Auswahl AskNewHomePath(bool silent, QString& path);
    bool PrepareNewHomeDir(THomeDirCreateParameters parameters);
    void KinderBenachrichtigen(bool vorher, const QString& ordner);
    bool LoeschenVerweigert(const QString& ordner);
    void EintraegeEntfernen(const QString& ordner, const QStringList& masken, Integer attr,
                            bool rekursiv, bool nurOrdner, bool ordnerRekursivLoeschen);
    bool EntfernenRahmen(const QString& kopf, const QString& methode, const QStringList& masken,
                         Integer attr, bool rekursiv, bool nurOrdner, bool ordnerRekursivLoeschen);
    void OrdnerKopieren(const QString& source, const QString& target, TLogger& logger);
    void LoeschBilanz();
    QString HomeFuerWalk();

    QString FPath;
    QString FDefaultPath;
    QString FPrgName;
};

// The single environment object, created on first use.
TKXVAppEnv& AppEnv();
// Start-up of the base: environment and program log. Shutdown frees the log, then the
// environment.
void BasisInitialisieren();
void BasisFinalisieren();

// "%d Dateien oder Verzeichnisse wurden gelöscht. " and the like.
QString AnzahlText(const char* muster, Integer anzahl);
// File-name masks with "*", "?" and "[a-z]" / "[!a-z]", without regard to case; "*.*" and "*"
// match every name.
bool MaskePasst(const QString& maske, const QString& name);
