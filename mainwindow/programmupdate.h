#pragma once
// Rules of the program update without widgets or network: the version file published beside
// each program's archive in the update folder, the addresses derived from the running
// executable, the archive's SHA-256, the checks of the archive's entries while it is unpacked
// into a staging folder, and the swap of the staged files into the installation with its way
// back. Nothing here reaches the network.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a version file says.
struct TVersionsangaben {
    QString version;    // line 2
    QString zweiterTeil; // line 3
    QString build;      // line 4 as written
    QString notizen;    // lines 5 .. up to the first "#" line, CR LF between them
    QString sha256;     // from the line "#SHA256 <64 hex digits>" after the notes; empty when none
};
// Largest part of a version file that is read; the rest is ignored.
inline constexpr qint64 VersionsdateiMaxBytes = 64 * 1024;
// Most note lines taken.
inline constexpr int VersionsnotizenMaxZeilen = 100;
// Reads a version file's text into `v`: true when its first line begins with "IFOB" and its
// build (a decimal integer) is greater than `eingebaut`. Without notes the notes read
// "Detailverbesserungen und Beseitigung kleinerer Fehler".
bool VersionsdateiLesen(const QByteArray& inhalt, qint64 eingebaut, TVersionsangaben& v);
// "<line 2>/<line 3>/<line 4>".
QString VersionsText(const TVersionsangaben& v);

// An update address may be fetched: https with a host; http only to 127.0.0.1 or localhost.
bool UpdateAdresseErlaubt(const QUrl& adresse);
// The addresses of a program's files in the update folder: "<folder>/<name lower case>.bin"
// and "<folder>/<name>.zip".
struct TUpdateAdressen {
    QUrl versionsdatei;
    QUrl archiv;
};
TUpdateAdressen UpdateAdressen(const QString& ordner, const QString& programmName);

// True when the file's SHA-256 equals `hex` (64 hexadecimal digits, any case).
bool Sha256Gleich(const QString& datei, const QString& hex);

// Bounds of an archive that is unpacked.
inline constexpr qint64 ArchivMaxEintraege = 10000;
inline constexpr qint64 ArchivMaxBytes = qint64{1} << 30;
// An entry name that stays below the staging folder: relative, no "..", no drive or backslash.
bool ArchivEintragErlaubt(const QString& name);
// Unpacks the archive into the empty folder `staging`. Refuses (with `fehler`, leaving
// `staging` empty) an archive that is no zip, has more entries or bytes than the bounds, an
// entry that leaves the folder or is a symbolic link, or no file named `programm` at its top.
bool ArchivEntpacken(const QString& zip, const QString& staging, const QString& programm, QString& fehler);

// Moves the staged files into the installation: the running program first becomes
// "<programm>_OLD", each file it replaces is kept aside until all are in place; any failure
// moves everything back. False with `fehler` when the installation was left as it was.
bool InstallationTauschen(const QString& installation, const QString& staging, const QString& programm,
                          QString& fehler);
