/*
 * Deletes settings files by mask, moves folders to the trash and checks whether the home folders
 * can be written. A reset first clears the home folder, then removes the INI file, and only then
 * has the options read again. At start-up the reset comes before the rights check. File deletions
 * and the findings of the check go to the program protocol.
 */
#include "programmreset.h"

#include "appumgebung.h"
#include "dateiwerkzeuge.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "statistikoptionen.h"
#include "stringtabelle.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The folder report in rechtebericht.cpp tests through this same port, so another write test put
// in here changes both the start-up check and the report.
Port<void(const QString&, QString&)> SchreibPruefung("SchreibPruefung", PortBedarf::Vorgabe,
                                                     [](const QString& ordner, QString& fehler) {
                                                         SchreibrechtePruefen(ordner, false,
                                                                              fehler);
                                                     });

namespace {

// Each mask is handed to DateienLoeschen on its own. A trailing star takes in every extension with
// that beginning, so "*.P*" also matches "x.png"; a mask added here widens what a reset deletes.
const char* const ResetMasken[] = {"_*.*",  "*.TMP", "*.FBE", "*.DB*", "*.P*",  "*.X*", "*.Y*",
                                   "*.OPT", "*.GRD", "*.BEM", "*.FPK", "*.MLR", "*.MER"};

// Strips trailing separators of both kinds but keeps the last remaining character, so the root "/"
// does not become an empty path.
QString OhneTrenner(QString ordner) {
    while (ordner.size() > 1 && (ordner.endsWith(u'/') || ordner.endsWith(u'\\'))) ordner.chop(1);
    return ordner;
}

} // namespace

void DateienLoeschen(const QString& ordner, const QString& maske) {
    const QDir dir(OhneTrenner(ordner));
    if (!dir.exists()) return;
    // The masks ignore letter case, as the settings files' names did where they were made.
    const QFileInfoList alle = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System |
                                                 QDir::NoSymLinks);
    // The expression is anchored, so a mask must cover the whole name: "*.TMP" takes "a.tmp" but
    // not "a.tmp.bak".
    QRegularExpression muster(QRegularExpression::wildcardToRegularExpression(maske),
                              QRegularExpression::CaseInsensitiveOption);
    for (const QFileInfo& f : alle) {
        // The System filter above also lets in special files such as pipes and sockets on Unix;
        // isFile() drops them here.
        if (!muster.match(f.fileName()).hasMatch() || f.isSymLink() || !f.isFile()) continue;
        if (QFile::remove(f.absoluteFilePath()))
            ProgrammprotokollZeile(QStringLiteral("Gelöscht: ") + f.absoluteFilePath());
    }
}

bool VerzeichnisLoeschen(bool bestaetigen, const QString& ordner) {
    Q_UNUSED(bestaetigen); // moving to the trash can be undone, so nothing is asked
    const QString pfad = OhneTrenner(ordner);
    // The isDir() test keeps a path that names a single file from being moved to the trash.
    return QFileInfo(pfad).isDir() && QFile::moveToTrash(pfad);
}

void ProgrammReset(bool fragen) {
    if (!fragen && !ImportSchalterIR()) return;
    try {
        if (fragen &&
            !FrageJaNein(QStringLiteral("\n") +
                         StringTabellenText("Initialisierungsdateien zurücksetzen") +
                         QStringLiteral("\n") +
                         StringTabellenText("und Programm Reset durchführen?")))
            return;
        SanduhrAn();
        // The inner try pairs SanduhrAn with SanduhrAus. After an exception it switches off and
        // rethrows to the outer catch, which swallows the error, so the success message is not
        // shown in that case.
        try {
            // Starts empty and is tested before the masks run, because QDir reads an empty path as
            // the working directory.
            QString home;
            HomeDirHolen(home);
            // The broad masks only where the program made its own home folder.
            if (!home.isEmpty() && AppEnv().ImEigenenHomeDir(home))
                for (const char* maske : ResetMasken)
                    DateienLoeschen(home, QString::fromLatin1(maske));
            const QString ini = ProgrammIniDatei();
            // Runs whether or not the masks were applied. An INI path that is a symbolic link is
            // left alone.
            if (QFileInfo(ini).isFile() && !QFileInfo(ini).isSymLink() && QFile::remove(ini))
                ProgrammprotokollZeile(QStringLiteral("Gelöscht: ") + ini);
            // Must follow the deletions, or the options would be read from the files about to go.
            DyndatenInit();
            ProgrammprotokollSchritt(QStringLiteral("HomeVerzeichnisleeren"));
        } catch (...) {
            SanduhrAus();
            throw;
        }
        SanduhrAus();
        if (fragen)
            Meldung(StringTabellenText("Initialisierungsdateien wurden zurückgesetzt!") +
                        QStringLiteral("\n") + StringTabellenText("Bitte starten Sie das Programm neu!"),
                    0);
    } catch (...) {
        // A reset never stops the program.
    }
}

// Sorts each folder into one of three lists: an empty path to keineRegistry, a failed write test
// to keineSchreib, a passed one to schreib. A named folder that does not exist enters no list and
// does not change the result, which is true when the first two lists are empty.
bool VerzeichnisRechtePruefen(bool zeigen) {
    QStringList keineSchreib, keineRegistry, schreib;
    QString home;
    HomeDirHolen(home);
    const std::pair<const char*, QString> ordner[] = {
        {"User HOME-Verzeichnis:", home},
        {"Allgemeines HOME-Verzeichnis:", CommonAppDataOrdner(false)},
    };
    for (const auto& [etikett, pfad] : ordner) {
        const QString e = QString::fromUtf8(etikett) + u' ';
        if (pfad.isEmpty()) {
            keineRegistry << e;
        } else if (QFileInfo(pfad).isDir()) {
            QString fehler;
            SchreibPruefung(pfad, fehler);
            if (fehler.isEmpty())
                schreib << e + pfad;
            else
                keineSchreib << e + fehler;
        }
    }
    QStringList teile;
    if (!keineSchreib.isEmpty()) teile << QStringLiteral("Keine Schreibrechte:\n") + keineSchreib.join(u'\n');
    if (!keineRegistry.isEmpty())
        teile << QStringLiteral("Keine Abfragerechte für Registry:\n") + keineRegistry.join(u'\n');
    if (!schreib.isEmpty()) teile << QStringLiteral("Schreibrechte:\n") + schreib.join(u'\n');
    QString text = teile.join(u'\n');
    const bool ok = keineSchreib.isEmpty() && keineRegistry.isEmpty();
    if (!ok)
        text += QStringLiteral("\nZugriffsprobleme möglich !\nBitte Schreibrechte durch "
                               "Administrator freigeben lassen !");
    if (zeigen) MeldungImmer(text, 0);
    ProgrammprotokollZeile(text);
    return ok;
}

void Modul3Initialisieren() {
    ProgrammprotokollSchritt(QStringLiteral("modul3 - EinstellungenInitialisieren"));
    // Both calls here pass false, so the start asks no question and shows no box of its own; the
    // finding of the check is left in the protocol.
    ProgrammReset(false);
    ProgrammprotokollSchritt(QStringLiteral("modul3 - KontrolleVerzeichnisRechte"));
    VerzeichnisRechtePruefen(false);
    ProgrammprotokollSchritt(QStringLiteral("modul3 - Ende"));
}
