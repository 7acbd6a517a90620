// Copy, clean and delete operations of the environment inside the home folder. Every entry
// is logged and counted; recursive deletes act only inside the program's own home folder.
#include "appumgebung.h"

#include "dateikopie.h"
#include "meldung.h"
#include "textfilter.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// EintraegeEntfernen skips an entry that has one of these attributes unless the caller asked for
// it. faArchive is not among them, so an ordinary file needs no permission bit.
constexpr Integer kUntereFuenf = faReadOnly | faHidden | faSysFile | faVolumeID | faDirectory;

// Hidden and system entries are included, because a folder that merely looked empty could not be
// removed. The list is complete before a caller starts work, so deleting entries while walking it
// does no harm.
QFileInfoList Eintraege(const QString& ordner) {
    return QDir(ordner).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// isDir follows links, so a link to a folder would pass without the second test, and recursive
// copying or deleting would leave the tree.
bool IstEchterOrdner(const QFileInfo& fi) {
    return fi.isDir() && !fi.isSymLink();
}

bool EineMaskePasst(const QStringList& masken, const QString& name) {
    for (const QString& m : masken)
        if (MaskePasst(m, name)) return true;
    return false;
}

bool IstLeer(const QString& ordner) {
    return Eintraege(ordner).isEmpty();
}

// Both texts end in a blank because they are joined directly into one message. AnzahlText fills in
// the count.
const char* const kGeloescht = "%d Dateien oder Verzeichnisse wurden gelöscht. ";
const char* const kNichtGeloescht = "%d Dateien oder Verzeichnisse konnten nicht gelöscht werden. ";

} // namespace

// "*.*" is handled up front so that it also fits names without a dot, such as "README".
bool MaskePasst(const QString& maske, const QString& name) {
    if (maske == QLatin1String("*.*") || maske == QLatin1String("*")) return true;
    return PlatzhalterMusterPasst(maske, name, true);
}

Integer DateiAttribute(const QFileInfo& info) {
    Integer a = 0;
    // The link test comes first because isFile and isDir look at the target. A link to a folder
    // thus counts as a file, and deleting it removes the link and not the folder. What is neither
    // file nor folder, such as a socket, becomes faSysFile.
    if (info.isSymLink() || info.isFile())
        a |= faArchive;
    else if (info.isDir())
        a |= faDirectory;
    else
        a |= faSysFile;
    // A link has no write flag of its own; changing it would change its target.
    if (!info.isSymLink() && !(info.permissions() & QFile::WriteOwner)) a |= faReadOnly;
    if (info.fileName().startsWith(u'.')) a |= faHidden;
    return a;
}

// True means the folder must not be touched. The refusal is logged and counted in FailedFiles, so
// callers must not count it again.
bool TKXVAppEnv::LoeschenVerweigert(const QString& ordner) {
    if (ImEigenenHomeDir(ordner)) return false;
    LogFile().LogErr(QStringLiteral("Das Verzeichnis %1 liegt nicht im Homeverzeichnis des "
                                    "Programms und wird nicht gelöscht.")
                         .arg(ordner));
    ++FailedFiles;
    return true;
}

// Copies into an existing folder and does nothing if either path is empty or the target is
// missing. FilesCount and FailedFiles are added to, not reset.
void TKXVAppEnv::CopyDir(const QString& source, const QString& target, TLogger* logger) {
    if (source.isEmpty() || target.isEmpty() || !QFileInfo(target).isDir()) return;
    const QString quelle = QFileInfo(source).canonicalFilePath();
    const QString ziel = QFileInfo(target).canonicalFilePath();
    // Canonical paths are compared, so links and ".." cannot hide a target inside the source. The
    // added slash keeps siblings apart: with source "/h/a", "/h/a/b" is refused but "/h/ab" is
    // allowed. An empty canonical path means the source does not exist.
    if (quelle.isEmpty() || ziel == quelle || ziel.startsWith(quelle + u'/')) {
        // A copy into itself would grow without end.
        LogFile().LogErr(QStringLiteral("Das Verzeichnis %1 konnte nicht nach %2 kopiert werden.")
                             .arg(source, target));
        ++FailedFiles;
        return;
    }
    std::unique_ptr<TLogger> eigener;
    TLogger* log = logger;
    if (!log) {
        eigener = LogFile().GetLogger(
            QStringLiteral("Kopieren des alten Homeverzeichnisses %1 nach %2").arg(source, target));
        log = eigener.get();
    }
    try {
        OrdnerKopieren(source, target, *log);
    } catch (...) {
        // The walk ends silently; what was done so far is logged and counted.
    }
    // Only a logger created here is written here; one passed in stays the caller's to write.
    if (eigener) LogFile().WriteLogger(*eigener, false);
}

void TKXVAppEnv::OrdnerKopieren(const QString& source, const QString& target, TLogger& logger) {
    for (const QFileInfo& fi : Eintraege(source)) {
        const QString ziel = target + u'/' + fi.fileName();
        if (IstEchterOrdner(fi)) {
            // A folder already present in the target is left out with its whole content, neither
            // merged nor counted. The link test is needed because exists is false for a link whose
            // target is gone.
            if (QFileInfo::exists(ziel) || QFileInfo(ziel).isSymLink()) continue;
            // The direct system call leaves the reason in errno for the log. The mode 0777 is
            // reduced by the process's umask.
            if (::mkdir(QFile::encodeName(ziel).constData(), 0777) != 0) {
                logger.LogErr(
                    QStringLiteral("Das Verzeichnis %1 konnte nicht erzeugt werden.").arg(ziel) +
                    QStringLiteral(" -> ") +
                    QString::fromLocal8Bit(std::strerror(errno)).trimmed());
                ++FailedFiles;
                continue;
            }
            logger.Log(QStringLiteral("Erzeuge Verzeichnis %1.").arg(ziel));
            QFile::setPermissions(ziel, fi.permissions());
            OrdnerKopieren(fi.filePath(), ziel, logger);
            continue;
        }
        QString fehler;
        bool ok = false;
        if (fi.isSymLink()) {
            // Links are copied as links, never followed out of the folder.
            QFile::remove(ziel);
            // Creating a link fails when the name is taken, which is why an old entry is removed
            // first. symLinkTarget returns an absolute path, so the new link stores that.
            ok = QFile::link(fi.symLinkTarget(), ziel);
            if (!ok) fehler = QString::fromLocal8Bit(std::strerror(errno));
        } else {
            ok = DateiBlockweiseKopieren(fi.filePath(), ziel, false, &fehler);
        }
        if (ok) {
            logger.Log(QStringLiteral("Kopiere Datei %1 nach %2").arg(fi.filePath(), ziel));
            ++FilesCount;
        } else {
            logger.LogErr(QStringLiteral("Die Datei %1 konnte nicht nach %2 kopiert werden")
                              .arg(fi.filePath(), ziel) +
                          QStringLiteral(" -> ") + fehler.trimmed());
            ++FailedFiles;
        }
    }
}

// Deletes depth first, and withFolder decides whether the folder itself goes too. The home check
// is repeated at each level of the recursion, not just at the start.
void TKXVAppEnv::DeleteTree(const QString& folder, bool withFolder) {
    const QFileInfo wurzel(folder);
    // The link test lets a link with a missing target through, which isDir alone would reject.
    if (folder.isEmpty() || !(wurzel.isDir() || wurzel.isSymLink())) return;
    if (LoeschenVerweigert(folder)) return;
    // A link is never walked into; at most the link itself is removed.
    if (wurzel.isSymLink()) {
        if (withFolder) DeleteEntry(folder);
        return;
    }
    // Entries of a write-protected folder cannot go; the folder loses the flag first.
    if (!(wurzel.permissions() & QFile::WriteOwner))
        QFile::setPermissions(folder, wurzel.permissions() | QFile::WriteOwner);
    for (const QFileInfo& fi : Eintraege(folder)) {
        if (IstEchterOrdner(fi))
            DeleteTree(fi.filePath(), true);
        else
            DeleteEntry(fi.filePath(), DateiAttribute(fi));
    }
    // Runs last because only an empty folder can be removed. Where something stayed behind, the
    // folder counts as a further failure: one undeletable file in "a/b" gives three, for the file,
    // "b" and "a".
    if (withFolder) DeleteEntry(folder);
}

// Removes one file, link or empty folder and counts it as done or failed. An attributes value of
// -1 means they are read from the entry itself.
void TKXVAppEnv::DeleteEntry(const QString& path, Integer attributes) {
    TLogFile& log = LogFile();
    const QFileInfo fi(path);
    if (attributes == -1) attributes = DateiAttribute(fi);
    // If the write protection cannot be lifted, that is only logged and the deletion is still
    // tried; its own result decides the count.
    if ((attributes & faReadOnly) &&
        !QFile::setPermissions(path, fi.permissions() | QFile::WriteOwner))
        log.LogErr(QStringLiteral("Der Schreibschutz konnte für %1 nicht zurückgesetzt werden.")
                       .arg(path));
    if (attributes & faDirectory) {
        // Checked before rmdir so that the log names the reason. The case is logged as a normal
        // entry but still raises FailedFiles.
        if (!IstLeer(path)) {
            log.Log(QStringLiteral("Das Verzeichnis %1 kann nicht gelöscht werden. Es ist nicht "
                                   "leer.")
                        .arg(path));
            ++FailedFiles;
        } else if (QDir().rmdir(path)) {
            log.Log(QStringLiteral("Lösche Verzeichnis %1.").arg(path));
            ++FilesCount;
        } else {
            log.LogErr(
                QStringLiteral("Das Verzeichnis %1 konnte nicht gelöscht werden.").arg(path));
            ++FailedFiles;
        }
        return;
    }
    if (QFile::remove(path)) {
        log.Log(QStringLiteral("Lösche Datei %1. ").arg(path));
        ++FilesCount;
    } else {
        log.LogErr(QStringLiteral("Die Datei %1 konnte nicht gelöscht werden. ").arg(path));
        ++FailedFiles;
    }
}

// Returns the home folder only if it exists and belongs to the program. Otherwise it throws, so a
// removal walk never starts from an empty or foreign path.
QString TKXVAppEnv::HomeFuerWalk() {
    const QString home = GetHomeDir();
    if (home.isEmpty() || !QFileInfo(home).isDir())
        throw EHomeGeneric(QStringLiteral("Es konnte kein gültiges Verzeichnis ermittelt werden."));
    if (!ImEigenenHomeDir(home))
        throw EHomeGeneric(QStringLiteral("Das Verzeichnis %1 liegt nicht im Homeverzeichnis des "
                                          "Programms und wird nicht gelöscht.")
                               .arg(home));
    return home;
}

// Walks one folder, applying the attribute filter, the recursion and the masks in that order.
// Because the recursion comes before the masks, a folder matching no mask is still searched.
void TKXVAppEnv::EintraegeEntfernen(const QString& ordner, const QStringList& masken, Integer attr,
                                    bool rekursiv, bool nurOrdner, bool ordnerRekursivLoeschen) {
    for (const QFileInfo& fi : Eintraege(ordner)) {
        const Integer a = DateiAttribute(fi);
        // Skips entries with an attribute that attr does not list: a hidden file is left alone if
        // attr lacks faHidden. A folder skipped here is not searched either, so its contents stay.
        if ((a & kUntereFuenf) & ~attr) continue;
        const bool istOrdner = a & faDirectory;
        if (nurOrdner && !istOrdner) continue;
        // Subfolders are handled before their parent, which may therefore be empty by the time its
        // own turn comes.
        if (istOrdner && rekursiv)
            EintraegeEntfernen(fi.filePath(), masken, attr, rekursiv, nurOrdner,
                               ordnerRekursivLoeschen);
        // Folders match by name, files by full path.
        if (!EineMaskePasst(masken, nurOrdner ? fi.fileName() : fi.filePath())) continue;
        // DeleteTree removes the folder with its contents and does not apply attr to them.
        // DeleteEntry removes a folder only if it is empty.
        if (nurOrdner && ordnerRekursivLoeschen)
            DeleteTree(fi.filePath(), true);
        else
            DeleteEntry(fi.filePath(), a);
    }
}

// Common frame of RemoveFiles and RemoveDirs: resets the counters, logs the heading, runs the walk
// and reports the totals. True means that the walk finished and nothing failed.
bool TKXVAppEnv::EntfernenRahmen(const QString& kopf, const QString& methode,
                                 const QStringList& masken, Integer attr, bool rekursiv,
                                 bool nurOrdner, bool ordnerRekursivLoeschen) {
    // Without masks nothing is logged, and the counters keep the values of the previous run.
    if (masken.isEmpty()) return false;
    FailedFiles = 0;
    FilesCount = 0;
    TLogFile& log = LogFile();
    log.Log(kopf);
    try {
        // HomeFuerWalk is evaluated before the walk is entered, so an unsuitable home folder ends
        // the call with nothing deleted.
        EintraegeEntfernen(HomeFuerWalk(), masken, attr, rekursiv, nurOrdner,
                           ordnerRekursivLoeschen);
        const QString geloescht = AnzahlText(kGeloescht, FilesCount);
        if (FailedFiles == 0) {
            Meldung(geloescht, 0);
            log.Log(geloescht);
        } else {
            const QString text = geloescht + AnzahlText(kNichtGeloescht, FailedFiles);
            Meldung(text, 1);
            log.LogErr(text);
        }
    } catch (const EHomeGeneric&) {
        return false; // logs itself when it goes
    } catch (const std::exception& e) {
        log.LogException(e, methode);
        return false;
    }
    return FailedFiles == 0;
}

bool TKXVAppEnv::RemoveFiles(const QStringList& Filemasks, Integer FileAttr, bool SearchRecursive) {
    // A recursive search needs faDirectory, or the filter in EintraegeEntfernen would skip folders
    // before they are entered. Without recursion the bit is taken out, so folders are left alone
    // even if FileAttr names them.
    const Integer attr = SearchRecursive ? (FileAttr | faDirectory) : (FileAttr & ~faDirectory);
    const QString kopf =
        QStringLiteral("Lösche folgende Dateien:  %1 (Dateiattribut: %2, %3)")
            .arg(Filemasks.join(QStringLiteral(", ")), QString::number(FileAttr),
                 QStringLiteral("rekursiv suchen: ") +
                     (SearchRecursive ? QStringLiteral("Ja") : QStringLiteral("Nein")));
    return EntfernenRahmen(kopf, QStringLiteral("TKXVAppEnv.RemoveFiles"), Filemasks, attr,
                           SearchRecursive, false, false);
}

bool TKXVAppEnv::RemoveDirs(const QStringList& Dirmasks, bool DeleteRecursive, Integer DirAttr,
                            bool SearchRecursive) {
    auto jaNein = [](bool b) { return b ? QStringLiteral("Ja") : QStringLiteral("Nein"); };
    const QString kopf =
        QStringLiteral("Lösche folgende Verzeichnisse: %1 (Dateiattribut: %2, %3)")
            .arg(Dirmasks.join(QStringLiteral(", ")), QString::number(DirAttr),
                 QStringLiteral("rekursiv suchen: ") + jaNein(SearchRecursive) +
                     QStringLiteral(", rekursiv löschen: ") + jaNein(DeleteRecursive));
    // faDirectory is always added, since without it the filter would drop the very folders being
    // searched for. DeleteRecursive chooses between removing whole trees and removing only empty
    // folders.
    return EntfernenRahmen(kopf, QStringLiteral("TKXVAppEnv.RemoveDirs"), Dirmasks,
                           DirAttr | faDirectory, SearchRecursive, true, DeleteRecursive);
}

// Reads the shared counters, so it has to be called before another operation resets them.
void TKXVAppEnv::LoeschBilanz() {
    const QString geloescht = AnzahlText(kGeloescht, FilesCount);
    if (FailedFiles > 0)
        Meldung(geloescht + AnzahlText(kNichtGeloescht, FailedFiles), 6);
    else
        Meldung(geloescht, 0);
}

bool TKXVAppEnv::CleanHomeDir() {
    LogFile().Log(QStringLiteral("Lösche alle nicht versteckten und nicht schreibgeschützten "
                                 "Dateien und Verzeichnisse im Homeverzeichnis"));
    const QStringList alle{QStringLiteral("*.*")};
    // Files go first: the folder pass below runs without recursive deletion and can remove only
    // folders that are already empty.
    RemoveFiles(alle, 508, true);
    RemoveDirs(alle, false, 508, true);
    LoeschBilanz();
    return FailedFiles == 0;
}

// Empties the home folder regardless of attributes or masks but keeps the folder itself.
bool TKXVAppEnv::ClearHomeDir() {
    LogFile().Log(QStringLiteral("Lösche alle Dateien und Verzeichnisse im Homeverzeichnis"));
    FailedFiles = 0;
    FilesCount = 0;
    const QString home = GetHomeDir();
    // A refusal has already raised FailedFiles, so the summary shows it as a failure.
    if (home.isEmpty() || LoeschenVerweigert(home)) {
        LoeschBilanz();
        return false;
    }
    DeleteTree(home, false);
    LoeschBilanz();
    return FailedFiles == 0;
}

// Removes the home folder with its contents, then drops the stored key and the path. The result is
// true only if no entry failed.
bool TKXVAppEnv::DeleteHomeDir() {
    TLogFile& log = LogFile();
    log.Log(QStringLiteral("Lösche Homeverzeichnis"));
    FailedFiles = 0;
    FilesCount = 0;
    const QString home = GetHomeDir();
    // A home folder that is not the program's own is neither deleted nor forgotten.
    if (home.isEmpty() || LoeschenVerweigert(home)) {
        Meldung(AnzahlText(kNichtGeloescht, FailedFiles), 1);
        return false;
    }
    // Called while the folder and its contents still exist; after DeleteTree it would come too
    // late to use them.
    BeforeNewHomePath(home);
    DeleteTree(home, true);
    // The key and FPath are dropped even when some entries could not be deleted. The local copy in
    // home keeps the path available for the messages below.
    DeleteHomeKey();
    FPath.clear();
    const QString geloescht = AnzahlText(kGeloescht, FilesCount);
    if (FailedFiles == 0) {
        const QString text =
            QStringLiteral("Das Verzeichnis %1 wurde erfolgreich gelöscht.").arg(home) +
            QStringLiteral("\r\n") + geloescht;
        Meldung(text, 0);
        log.Log(text);
        return true;
    }
    const QString text =
        QStringLiteral("Beim Löschen des Verzeichnisses %1 sind Fehler aufgereten.").arg(home) +
        QStringLiteral("\r\n") + geloescht + QStringLiteral("\r\n") +
        AnzahlText(kNichtGeloescht, FailedFiles);
    Meldung(text, 1);
    log.LogErr(text);
    return false;
}
