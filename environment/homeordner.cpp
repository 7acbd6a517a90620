/*
 * Locates and creates the folders the program works in, builds file names inside them, copies
 * files and queries dates, rights and memory. The home folder comes from AppEnv(): HomeVerzeichnis
 * only reads it, whereas HomeVerzeichnisSichern may have a missing one set up and filled through
 * VorlagenKopieren, and HomeDateiName builds on that. HomeordnerInitialisieren has to run before
 * StichTempOrdner or a stamped HomeDateiName is used, as it sets the two globals behind them.
 * Depending on the function, a failure gives an empty string, false, a fallback folder or an
 * EHomeGeneric.
 */
#include "homeordner.h"

#include "appumgebung.h"
#include "dateikopie.h"
#include "meldung.h"
#include "stringtabelle.h"
#include "textcodec.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>
#include <cmath>
#include <grp.h>
#include <unistd.h>
#include <vector>

TDateTime ProgrammStartZeit = 0;
QString StichTempOrdner;

const char* const BuildDatum = "31.03.2022";
const char* const BuildZeit = "11:59:20";
const char* const BuildNummer = "34764";

namespace {

// Day 0 of a TDateTime: whole days count from here and the fraction is the time of day, so 2.25 is
// 1 January 1900, 06:00.
const QDate kTagNull(1899, 12, 30);
constexpr double kMsProTag = 86400000.0;

TDateTime ZuTDateTime(const QDateTime& zeit) {
    const QDateTime lokal = zeit.toLocalTime();
    return static_cast<double>(kTagNull.daysTo(lokal.date())) +
           lokal.time().msecsSinceStartOfDay() / kMsProTag;
}

// Rounding down instead of towards zero keeps this the inverse of ZuTDateTime before day 0 as
// well: -0.25 splits into day -1 and 0.75, which is 29 December 1899, 18:00.
QDateTime AusTDateTime(TDateTime zeit) {
    auto tage = static_cast<qint64>(std::floor(zeit));
    auto ms = static_cast<qint64>(std::llround((zeit - static_cast<double>(tage)) * kMsProTag));
    // A fraction just below 1 can round up to 86400000 ms, which QTime does not accept; it becomes
    // midnight of the next day.
    if (ms >= static_cast<qint64>(kMsProTag)) {
        ++tage;
        ms = 0;
    }
    return QDateTime(kTagNull.addDays(tage), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QString OhneTrenner(const QString& pfad) {
    return pfad.endsWith(u'/') ? pfad.chopped(1) : pfad;
}

// The first file matching the path (wildcards in the name part only), sorted by name.
QFileInfo ErsteDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    const QFileInfoList treffer =
        QDir(info.path(), info.fileName(), QDir::Name, QDir::Files | QDir::Hidden | QDir::System)
            .entryInfoList();
    return treffer.isEmpty() ? QFileInfo() : treffer.first();
}

// The first line "<schluessel>: <wert>" of a /proc file, as its value.
QString ProcWert(const QString& datei, const QString& schluessel) {
    QStringList zeilen;
    if (!TextDateiZeilenLesen(datei, zeilen)) return QString();
    // The colon is searched separately because padding may stand before it: "model name   : X"
    // gives "X". A key that is only the beginning of a longer one matches too, so callers pass the
    // full name.
    for (const QString& z : zeilen)
        if (z.startsWith(schluessel) && z.indexOf(u':') > 0)
            return z.mid(z.indexOf(u':') + 1).trimmed();
    return QString();
}

[[noreturn]] void ErzeugenFehlgeschlagen(const QString& ordner) {
    throw EHomeGeneric(
        QStringLiteral("Beim Erzeugen des Verzeichnisses %1 ist ein Fehler aufgetreten.")
            .arg(ordner));
}

} // namespace

void HomeordnerInitialisieren() {
    TempOrdnerAnlegen();
    // Until this line runs the start time is 0, and a stamped file name would carry 30 December
    // 1899.
    ProgrammStartZeit = ZuTDateTime(QDateTime::currentDateTime());
}

void HomeordnerFinalisieren() {
    StichTempOrdner.clear();
}

bool HomeDirHolen(QString& path) {
    path = AppEnv().GetHomeDir();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString HomeVerzeichnis() {
    const QString home = AppEnv().GetHomeDir();
    // Without a home folder no path is made up: "/" alone would point at the root.
    return home.isEmpty() ? QString() : home + u'/';
}

QString HomeUnterordner(const QString& name, bool mitTrenner) {
    const QString home = HomeVerzeichnis();
    if (name.isEmpty() || home.isEmpty()) return home;
    QString pfad = home + name;
    // If the subfolder cannot be made, the home folder itself takes its place; its slash is cut
    // off so that the return line can add it back without doubling.
    if (!QFileInfo(pfad).isDir() && !QDir().mkpath(pfad)) pfad = home.chopped(1);
    return mitTrenner ? pfad + u'/' : pfad;
}

QString HomeVerzeichnisSichern() {
    QString home;
    if (!HomeDirHolen(home)) {
        try {
            AppEnv().newPath(0);
            if (HomeDirHolen(home)) VorlagenKopieren(AppEnv().GetInstallDir(), home);
        } catch (const ELogException&) {
            // Logs itself when it goes.
        } catch (const std::exception& e) {
            LogFile().LogException(e, QStringLiteral("HomeVerzeichnisSichern"));
        }
        // Read afresh after every outcome, a caught exception included. The result is empty only
        // if no home folder is named at all; whether it exists is not checked again.
        home = AppEnv().GetHomeDir();
    }
    return home.isEmpty() ? QString() : home + u'/';
}

QString RegionalDatumZeitText(TDateTime zeit) {
    const QLocale ort;
    const QString format = ort.language() == QLocale::German
                               ? QStringLiteral("dd.MM.yyyy hh:mm:ss")
                               : QStringLiteral("M/d/yyyy h:mm:ss AP");
    return ort.toString(AusTDateTime(zeit), format);
}

// Replaces one character by one, so the length stays. Dots, colons, spaces and slashes fall in the
// ranges: "16.12.2026 06:00:56" becomes "16_12_2026_06_00_56", and a name cannot lead into another
// folder. Codes from 191 up, umlauts among them, stay.
QString DateinamenBereinigen(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        const char16_t u = c.unicode();
        const bool ersetzen = u <= 39 || (u >= 42 && u <= 47) || (u >= 58 && u <= 64) ||
                              (u >= 91 && u <= 96) || (u >= 123 && u <= 190);
        if (ersetzen) c = u'_';
    }
    return ergebnis;
}

// With home "/srv/h", start time 16.12.2026 06:00:56, name "Log", program name "durmex.exe" and
// extension ".TXT" the stamped path is "/srv/h/_16_12_2026_06_00_56_Logdurmex.TXT". The program
// name is added uncleaned, because its dot is where the old extension is cut off.
QString HomeDateiName(bool mitStempel, const QString& extension, const QString& name) {
    QString pfad = HomeVerzeichnisSichern();
    if (pfad.isEmpty()) return QString();
    if (mitStempel)
        pfad += DateinamenBereinigen(u'_' + RegionalDatumZeitText(ProgrammStartZeit) + u'_');
    pfad += DateinamenBereinigen(name) + LogischerProgrammName();
    // The extension of the file-name part only; folder names may carry dots too.
    const qsizetype punkt = pfad.lastIndexOf(u'.');
    if (punkt > pfad.lastIndexOf(u'/')) pfad.truncate(punkt);
    return pfad + extension;
}

QString ProgrammIniDatei() {
    return HomeDateiName(false, QStringLiteral(".INI"), QString());
}

void TempOrdnerAnlegen() {
    StichTempOrdner = HomeUnterordner(QStringLiteral("StichTemp"), true);
}

void VorlagenKopieren(const QString& vonOrdner, const QString& nachOrdner) {
    if (!QFileInfo(vonOrdner).isDir() || !QFileInfo(nachOrdner).isDir()) return;
    static const QStringList endungen{QStringLiteral("INI"), QStringLiteral("TXT"),
                                      QStringLiteral("GRD"), QStringLiteral("DAT"),
                                      QStringLiteral("CPK")};
    const QFileInfoList eintraege =
        QDir(vonOrdner).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& fi : eintraege) {
        if (!endungen.contains(fi.suffix().toUpper())) continue;
        const QString ziel = PfadVerbinden(nachOrdner, fi.fileName());
        // The check is needed here: in silent mode DateiKopieren replaces an existing target
        // without asking, which would undo the user's own settings. A failed copy does not stop
        // the others.
        if (!QFileInfo::exists(ziel)) DateiKopieren(fi.filePath(), ziel, false, true);
    }
}

QString ProduktOrdnerName() {
    return LogischerProgrammName();
}

QString ProgrammNameOhneEndung() {
    return QFileInfo(LogischerProgrammName()).completeBaseName();
}

QString SpezialOrdner(int art) {
    switch (art) {
    case 1:
    case 3:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 2: {
        const QString konfig =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        return konfig.isEmpty() ? QString() : konfig + QStringLiteral("/autostart");
    }
    case 4:
        return QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation);
    // Any other number gives the desktop folder.
    default:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
}

QString HerstellerProgrammOrdner(bool anlegen) {
    const QString basis = SpezialOrdner(4);
    if (basis.isEmpty()) return QString();
    QString ordner = basis + QStringLiteral("/KXV Orlenz/") + ProduktOrdnerName();
    if (anlegen && !QFileInfo(ordner).isDir() && !VerzeichnisAnlegenOderWaehlen(ordner))
        ErzeugenFehlgeschlagen(ordner);
    return OhneTrenner(ordner) + u'/';
}

QString AppDataHerstellerOrdner() {
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (daten.isEmpty()) return QString();
    const QString ordner = daten + QStringLiteral("/KXV Orlenz");
    if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner)) ErzeugenFehlgeschlagen(ordner);
    return ordner;
}

QString CommonAppDataOrdner(bool anlegen) {
    QString ordner = OhneTrenner(HomeVerzeichnis());
    // The machine-wide data folders follow the user's own in the XDG search list.
    const QStringList orte = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Entry 0 is the user's own folder, so a machine-wide one exists only from entry 1 on. With a
    // single entry the home folder stays the candidate.
    if (orte.size() > 1) {
        ordner = orte.at(1) + QStringLiteral("/KXV Orlenz/") + ProgrammNameOhneEndung();
        if (anlegen && !QFileInfo(ordner).isDir() && !QDir().mkpath(ordner))
            ErzeugenFehlgeschlagen(ordner);
    }
    // Also reached when `anlegen` is false and the folder was never made; the result has no
    // trailing slash.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        ordner = OhneTrenner(AppEnv().GetInstallDir());
    return ordner;
}

QString DokumenteUnterordner(const QString& name, bool mitTrenner, bool anlegen) {
    const QString dokumente = SpezialOrdner(1);
    const QString basis = dokumente.isEmpty() ? HomeVerzeichnis() : OhneTrenner(dokumente) + u'/';
    if (name.isEmpty()) return basis;
    QString pfad = basis + name;
    // Without `anlegen` the path is returned unchecked; a failed creation falls back to the home
    // folder.
    if (anlegen && !QFileInfo(pfad).isDir() && !QDir().mkpath(pfad))
        pfad = OhneTrenner(HomeVerzeichnis());
    return mitTrenner ? pfad + u'/' : pfad;
}

QString PfadVerbinden(const QString& ordner, const QString& name) {
    return ordner.endsWith(u'/') ? ordner + name : ordner + u'/' + name;
}

QString ArbeitsordnerAusPfad(const QString& pfad) {
    if (!pfad.isEmpty()) {
        const QString ordner = QFileInfo(pfad).absolutePath();
        // The added slash keeps the comparison to whole folder names, so "/home2/x" is not taken
        // for a folder below "/home/". The second test covers home folders kept elsewhere, such as
        // "/root".
        const QString klein = ordner.toLower() + u'/';
        const QString benutzer = QDir::homePath() + u'/';
        // Folders inside the users' own home folders are not taken as working folders.
        const bool beimBenutzer =
            klein.startsWith(QStringLiteral("/home/")) || (ordner + u'/').startsWith(benutzer);
        if (QFileInfo(ordner).isDir() && !beimBenutzer) return PfadVerbinden(ordner, QString());
    }
    return AppEnv().GetInstallDir();
}

bool HatAdministratorrechte(bool anzeigen) {
    bool admin = ::geteuid() == 0;
    // Asks for the number of groups first; -1 on an error leaves the list empty, and then only the
    // root test counts.
    const int anzahl = ::getgroups(0, nullptr);
    std::vector<gid_t> gruppen(static_cast<size_t>(anzahl > 0 ? anzahl : 0));
    if (anzahl > 0 && ::getgroups(anzahl, gruppen.data()) == anzahl) {
        for (const char* name : {"sudo", "admin", "wheel"}) {
            // getgrnam gives null for a group this system lacks, and its result may be overwritten
            // by the next call, so it is used up within the pass.
            const group* g = ::getgrnam(name);
            for (gid_t gid : gruppen)
                admin = admin || (g && g->gr_gid == gid);
        }
    }
    if (anzeigen)
        MeldungImmer(admin ? QStringLiteral("Sie verfügen über Administratorrechte")
                           : QStringLiteral("Sie verfügen über keine Administratorrechte\r\n"
                                            "Funktion nicht ausführbar"),
                     0);
    return admin;
}

TDateTime DateiErstelltAm(const QString& pfad) {
    const QFileInfo datei = ErsteDatei(pfad);
    const QDateTime zeit = datei.birthTime();
    return zeit.isValid() ? ZuTDateTime(zeit) : 0;
}

TDateTime DateiGeaendertAm(const QString& pfad) {
    const QFileInfo datei = ErsteDatei(pfad);
    const QDateTime zeit = datei.lastModified();
    return zeit.isValid() ? ZuTDateTime(zeit) : 0;
}

QString SystemBeschreibung() {
    return QSysInfo::prettyProductName() + u' ' + QSysInfo::kernelVersion() +
           QStringLiteral(" - ") +
           ProcWert(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"));
}

QString FreierSpeicherText() {
    // MemAvailable is given in KiB.
    const QString wert = ProcWert(QStringLiteral("/proc/meminfo"), QStringLiteral("MemAvailable"));
    // The value reads like "8388608 kB"; its first word times 1024 and divided by 2^30 gives 8.00.
    // A missing line gives an empty text and so 0.
    const double gib = wert.section(u' ', 0, 0).toDouble() * 1024.0 / 1073741824.0;
    QLocale ort;
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    return ort.toString(gib, 'f', 2) + QStringLiteral(" GB Free");
}

bool DateiKopieren(const QString& quelle, const QString& ziel, bool ueberschreiben, bool still) {
    auto fehler = [still](const QString& text) {
        if (!still) Meldung(text, 1);
        return false;
    };
    const QFileInfo quellInfo(quelle);
    if (!quellInfo.exists())
        return fehler(QStringLiteral("Quelldatei ") + quelle +
                      QStringLiteral(" existiert nicht !"));
    // The same file, however it is spelled (file names are case-sensitive here).
    const QFileInfo zielInfo(ziel);
    // A canonical path resolves links, so a link to the source counts as the source. It is empty
    // for a missing target, which is why that one is only made absolute and cleaned.
    const QString zielPfad = zielInfo.exists() ? zielInfo.canonicalFilePath()
                                               : QDir::cleanPath(zielInfo.absoluteFilePath());
    if (!ziel.isEmpty() && zielPfad == quellInfo.canonicalFilePath())
        return fehler(QStringLiteral("Quell- und Zieldatei sind identisch"));
    if (ziel.isEmpty()) return fehler(QStringLiteral("Kein Zielpfad angegeben"));
    if (!QFileInfo(zielInfo.absolutePath()).isDir())
        return fehler(QStringLiteral("Zielpfad existiert nicht"));
    // A "no" ends the copy without a message, and the caller sees the same false as for a failure.
    if (zielInfo.exists() && !ueberschreiben && !still &&
        !FrageJaNein(QStringLiteral("Zieldatei ") + ziel +
                     QStringLiteral(" existiert, überschreiben ?")))
        return false;
    return DateiBlockweiseKopieren(quelle, ziel, true, nullptr);
}
