/*
 * Carries a program update from the version file to the exchanged installation. The functions do
 * not call one another's stages; the caller passes results on: the checksum from
 * `VersionsdateiLesen` goes to `Sha256Gleich`, the checked archive to `ArchivEntpacken`, and the
 * filled staging folder to `InstallationTauschen`. Unpacking and swapping either complete or clean
 * up after themselves, and report the reason in `fehler`. No state is kept between calls.
 */
#include "programmupdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <algorithm>
#include <vector>
#include <zip.h>

namespace {

const QString OhneNotizen = QStringLiteral("Detailverbesserungen und Beseitigung kleinerer Fehler");

bool Sha256Text(const QString& hex) {
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return muster.match(hex).hasMatch();
}

// Empties a folder without removing it.
void OrdnerLeeren(const QString& ordner) {
    QDir d(ordner);
    for (const QFileInfo& i : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder also counts as `isDir`, so it is removed as a file; descending into
        // it would delete the contents of its target.
        if (i.isDir() && !i.isSymLink()) QDir(i.filePath()).removeRecursively();
        else QFile::remove(i.filePath());
    }
}

} // namespace

// `v` is filled even when the result is false because the build is not newer: with `eingebaut`
// 120, "121" gives true, while "120" gives false with all details set. Missing lines read as empty
// through `value`, and an empty build fails the number conversion.
bool VersionsdateiLesen(const QByteArray& inhalt, qint64 eingebaut, TVersionsangaben& v) {
    v = {};
    QStringList zeilen = QString::fromUtf8(inhalt.left(VersionsdateiMaxBytes)).split(QLatin1Char('\n'));
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
    if (zeilen.isEmpty() || !zeilen[0].startsWith(QStringLiteral("IFOB"))) return false;
    v.version = zeilen.value(1);
    v.zweiterTeil = zeilen.value(2);
    v.build = zeilen.value(3);
    QStringList notizen;
    int i = 4;
    // The index runs on to the first "#" line even when the note limit is reached; only the
    // storing stops. Otherwise the checksum search below would start among the notes.
    for (; i < zeilen.size() && !zeilen[i].startsWith(QLatin1Char('#')); ++i)
        if (notizen.size() < VersionsnotizenMaxZeilen) notizen << zeilen[i];
    // Notes made up only of blank lines shrink to nothing here and so get the default text.
    while (!notizen.isEmpty() && notizen.last().trimmed().isEmpty())
        notizen.removeLast();
    v.notizen = notizen.isEmpty() ? OhneNotizen : notizen.join(QStringLiteral("\r\n"));
    for (; i < zeilen.size(); ++i)
        if (zeilen[i].startsWith(QStringLiteral("#SHA256 "))) {
            // The prefix "#SHA256 " is 8 characters long. The first such line decides: if its
            // value is malformed, `sha256` stays empty and later lines are not tried.
            const QString hex = zeilen[i].mid(8).trimmed();
            if (Sha256Text(hex)) v.sha256 = hex.toLower();
            break;
        }
    bool ok = false;
    const qint64 build = v.build.trimmed().toLongLong(&ok);
    return ok && build > eingebaut;
}

QString VersionsText(const TVersionsangaben& v) { return v.version + u'/' + v.zweiterTeil + u'/' + v.build; }

bool UpdateAdresseErlaubt(const QUrl& adresse) {
    if (!adresse.isValid() || adresse.host().isEmpty() || !adresse.userInfo().isEmpty()) return false;
    const QString schema = adresse.scheme().toLower();
    if (schema == QStringLiteral("https")) return true;
    const QString host = adresse.host().toLower();
    return schema == QStringLiteral("http") && (host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost"));
}

// Only the version file's name is lowered: folder "upd" and name "Prog" give "upd/prog.bin" and
// "upd/Prog.zip". A slash already at the end of the folder is not doubled.
TUpdateAdressen UpdateAdressen(const QString& ordner, const QString& programmName) {
    QString basis = ordner.trimmed();
    if (!basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    return {QUrl(basis + programmName.toLower() + QStringLiteral(".bin")),
            QUrl(basis + programmName + QStringLiteral(".zip"))};
}

// The format test comes first, so an empty checksum, as left by a version file without one, gives
// false. `toHex` writes lower case, hence the lowering of `hex`.
bool Sha256Gleich(const QString& datei, const QString& hex) {
    if (!Sha256Text(hex)) return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return false;
    return h.result().toHex() == hex.toLower().toLatin1();
}

bool ArchivEintragErlaubt(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    // Whole path parts are compared: "a/../b" is refused, "a..b/c" passes. The empty last part of
    // a folder entry such as "a/" is allowed.
    for (const QString& teil : name.split(QLatin1Char('/')))
        if (teil == QStringLiteral("..")) return false;
    return true;
}

namespace {

// The checks of every entry before anything is written; the names in their order.
bool ArchivPruefen(zip_t* z, const QString& programm, QStringList& namen, QString& fehler) {
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n < 0 || n > ArchivMaxEintraege) {
        fehler = QStringLiteral("Das Archiv hat zu viele Einträge.");
        return false;
    }
    qint64 summe = 0;
    bool programmGefunden = false;
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A successful call does not mean that every field is set; the `valid` bits say whether
        // name and size may be used below.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            fehler = QStringLiteral("Das Archiv ist beschädigt.");
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        zip_uint8_t system = 0;
        zip_uint32_t attribute = 0;
        // For entries made on Unix the upper 16 bits hold the file mode. Example: 0120777 masked
        // with `S_IFMT` leaves 0120000, which is `S_IFLNK`. Other systems store no such mode
        // there, hence the test of `system`.
        if (zip_file_get_external_attributes(z, zip_uint64_t(i), 0, &system, &attribute) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attribute >> 16) & S_IFMT) == S_IFLNK) {
            fehler = QStringLiteral("Das Archiv enthält einen symbolischen Link: ") + name;
            return false;
        }
        if (!ArchivEintragErlaubt(name)) {
            fehler = QStringLiteral("Das Archiv enthält einen unzulässigen Namen: ") + name;
            return false;
        }
        summe += qint64(st.size);
        // Both limits are needed: two entries of 600 MiB each pass singly, but their sum of 1200
        // MiB exceeds 1024 MiB. The single size is compared unsigned, because a huge value could
        // turn negative as `qint64`.
        if (st.size > zip_uint64_t(ArchivMaxBytes) || summe > ArchivMaxBytes) {
            fehler = QStringLiteral("Das Archiv ist zu groß.");
            return false;
        }
        if (name == programm) programmGefunden = true;
        // Every entry is appended, so the position in `namen` equals the entry's index in the
        // archive; `ArchivEntpacken` relies on this.
        namen << name;
    }
    if (!programmGefunden) {
        fehler = QStringLiteral("Das Archiv enthält das Programm %1 nicht.").arg(programm);
        return false;
    }
    return true;
}

// Writes entry `i` to `pfad`; false when it does not give exactly its stated size.
bool EintragSchreiben(zip_t* z, zip_uint64_t i, const QString& pfad) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0) return false;
    zip_file_t* ein = zip_fopen_index(z, i, 0);
    if (!ein) return false;
    QFile aus(pfad);
    bool ok = aus.open(QIODevice::WriteOnly | QIODevice::Truncate);
    qint64 gelesen = 0;
    char puffer[65536];
    while (ok) {
        const zip_int64_t k = zip_fread(ein, puffer, sizeof puffer);
        if (k < 0) ok = false;
        if (k <= 0) break;
        gelesen += k;
        // The count is tested before the write, so no entry puts more than its stated size on the
        // disk. This makes the limits checked by `ArchivPruefen` hold for the real data as well.
        ok = gelesen <= qint64(st.size) && aus.write(puffer, k) == k;
    }
    zip_fclose(ein);
    aus.close();
    // Checked only after `close`, since buffered data may fail to reach the disk as late as that.
    ok = ok && gelesen == qint64(st.size) && aus.error() == QFileDevice::NoError;
    zip_uint8_t system = 0;
    zip_uint32_t attribute = 0;
    // Any execute bit in the stored mode makes the file executable for all three classes: 0755
    // does, 0644 does not. The rest of the mode is not taken over.
    if (ok && zip_file_get_external_attributes(z, i, 0, &system, &attribute) == 0 && system == ZIP_OPSYS_UNIX &&
        (attribute >> 16) & 0111)
        aus.setPermissions(aus.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    return ok;
}

} // namespace

bool ArchivEntpacken(const QString& zip, const QString& staging, const QString& programm, QString& fehler) {
    fehler.clear();
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        fehler = QStringLiteral("Die Datei %1 ist kein gültiges zip-Archiv.").arg(zip);
        return false;
    }
    QStringList namen;
    bool ok = ArchivPruefen(z, programm, namen, fehler);
    // The closing slash matters for the prefix test below: without it, "/tmp/st" would also accept
    // a target in "/tmp/stx".
    const QString basis = QDir::cleanPath(staging) + u'/';
    for (qsizetype i = 0; ok && i < namen.size(); ++i) {
        const QString ziel = QDir::cleanPath(basis + namen[i]);
        if (!ziel.startsWith(basis)) {
            fehler = QStringLiteral("Das Archiv enthält einen unzulässigen Namen: ") + namen[i];
            ok = false;
        } else if (namen[i].endsWith(u'/')) {
            ok = QDir().mkpath(ziel);
        } else {
            // An archive may name a file without an entry for its folder, so the parent folders
            // are made here.
            ok = QDir().mkpath(QFileInfo(ziel).absolutePath()) && EintragSchreiben(z, zip_uint64_t(i), ziel);
        }
        if (!ok && fehler.isEmpty()) fehler = QStringLiteral("Fehler beim Entpacken von ") + namen[i];
    }
    zip_discard(z);
    // Also removes a half-written file, so the caller finds `staging` empty after any failure past
    // the opening of the archive.
    if (!ok) OrdnerLeeren(staging);
    return ok;
}

namespace {

// One move of the swap, undone in reverse order on failure.
struct TVerschiebung {
    QString von, nach;
};

// A move is recorded only once it has succeeded, so the undo covers exactly what happened.
// `QFile::rename` does not overwrite, so an existing target must have been moved away before.
bool Verschieben(const QString& von, const QString& nach, std::vector<TVerschiebung>& erledigt) {
    if (!QDir().mkpath(QFileInfo(nach).absolutePath()) || !QFile::rename(von, nach)) return false;
    erledigt.push_back({von, nach});
    return true;
}

} // namespace

bool InstallationTauschen(const QString& installation, const QString& staging, const QString& programm,
                          QString& fehler) {
    fehler.clear();
    const QString inst = QDir::cleanPath(installation);
    // Creating this folder inside the installation also tests the write permission before anything
    // is moved. It deletes itself with its contents when the function returns, which disposes of
    // the replaced files after a successful swap.
    QTemporaryDir beiseite(inst + QStringLiteral("/.update_XXXXXX"));
    if (!beiseite.isValid()) {
        fehler = QStringLiteral("Keine Schreibrechte für Installationsverzeichnis - manuelles Update durchführen");
        return false;
    }
    // The list is complete before the first move, because the moves change the folder being
    // walked.
    QStringList dateien;
    QDirIterator it(staging, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << QDir(staging).relativeFilePath(it.next());
    // The folders present before, so that a failed swap leaves no new empty ones behind.
    QStringList ordnerVorher;
    QDirIterator o(inst, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (o.hasNext())
        ordnerVorher << o.next();
    std::vector<TVerschiebung> erledigt;
    bool ok = true;
    // The running program becomes "<programm>_OLD"; an older one of that name goes aside.
    const QString exe = inst + u'/' + programm, alt = exe + QStringLiteral("_OLD");
    if (QFileInfo::exists(alt)) ok = Verschieben(alt, beiseite.filePath(QStringLiteral("_OLD")), erledigt);
    if (ok && QFileInfo::exists(exe)) ok = Verschieben(exe, alt, erledigt);
    for (const QString& rel : dateien) {
        if (!ok) break;
        const QString ziel = inst + u'/' + rel;
        // The program itself is left out, as its old file has already become `alt` and its place
        // is free.
        if (QFileInfo::exists(ziel) && rel != programm) ok = Verschieben(ziel, beiseite.filePath(rel), erledigt);
        ok = ok && Verschieben(QDir(staging).filePath(rel), ziel, erledigt);
        if (!ok) fehler = QStringLiteral("%1 kann nicht ersetzt werden!").arg(ziel);
    }
    if (ok) {
        QDir(staging).removeRecursively();
        return true;
    }
    // Still empty only when a step before the loop failed, that is, the renaming around the
    // running program.
    if (fehler.isEmpty()) fehler = QStringLiteral("%1 kann nicht umbenannt werden!").arg(exe);
    // Backward, because a place must be free before its earlier file returns: the new program goes
    // back to staging, then `alt` becomes `exe`, then the older file becomes `alt` again.
    for (auto r = erledigt.rbegin(); r != erledigt.rend(); ++r)
        QFile::rename(r->nach, r->von);
    QStringList ordnerNeu;
    QDirIterator n(inst, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (n.hasNext())
        if (const QString d = n.next(); !ordnerVorher.contains(d) && !d.startsWith(beiseite.path())) ordnerNeu << d;
    // A subfolder's path is longer than its parent's, so "a/b" goes before "a". `rmdir` removes
    // only empty folders, so one that still holds files stays.
    std::sort(ordnerNeu.begin(), ordnerNeu.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : ordnerNeu)
        QDir().rmdir(d);
    return false;
}
