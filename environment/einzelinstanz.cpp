/*
 * Builds a lock file path from product title and program name, tries the lock once and hands the
 * held `QLockFile` to the caller. The caller must keep that object alive, because destroying it
 * releases the lock.
 */
#include "einzelinstanz.h"

#include "meldung.h"
#include "protokoll.h"
#include "stringtabelle.h"
#include "werkzeuge.h"

#include <QDir>
#include <QStandardPaths>

QString EinzelinstanzName(const QString& programmName) {
    return ProduktTitel + u'_' + programmName;
}

QString EinzelinstanzDatei(const QString& programmName) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The fallback applies when Qt reports no runtime folder.
    if (ordner.isEmpty()) ordner = QDir::tempPath();
    // ":" and blanks are fine in file names here, but "/" in a name would make a folder.
    QString name = EinzelinstanzName(programmName);
    name.replace(u'/', u'_');
    return ordner + u'/' + name + QStringLiteral(".lock");
}

QString ZweiteInstanzText() {
    return StringTabellenText("Programm ") + QStringLiteral("\r\n") + ProduktTitel +
           QStringLiteral("\r\n") + StringTabellenText("läuft bereits !") + QStringLiteral("\r\n") +
           StringTabellenText("Es darf nicht mehrmals gestartet werden !");
}

bool ErsterAufrufPruefen(std::unique_ptr<QLockFile>& sperre, bool zeigen,
                         const QString& programmName) {
    try {
        // The lock stays local until it is held, so `sperre` is unchanged whenever no lock was
        // obtained, even if the result is true.
        auto neu = std::make_unique<QLockFile>(EinzelinstanzDatei(programmName));
        // A program that never releases its lock is alive; a stale one is taken over.
        neu->setStaleLockTime(0);
        // A timeout of 0 makes a single attempt without waiting for the other instance.
        if (neu->tryLock(0)) {
            sperre = std::move(neu);
            return true;
        }
        // `LockFailedError` means that another process holds the lock. Other errors, such as
        // missing permission to create the file, say nothing about a second instance and must not
        // block the start.
        if (neu->error() != QLockFile::LockFailedError) {
            ProgrammprotokollSchritt(QStringLiteral("Fehler bei Prüfung erster Aufruf"));
            return true;
        }
        if (zeigen) MeldungImmer(ZweiteInstanzText(), 0);
        return false;
    } catch (...) {
        ProgrammprotokollSchritt(QStringLiteral("Fehler bei Prüfung erster Aufruf"));
        return true;
    }
}

bool ErsterAufrufPruefen(std::unique_ptr<QLockFile>& sperre, bool zeigen) {
    return ErsterAufrufPruefen(sperre, zeigen, LogischerProgrammName());
}
