/*
 * Writes a report on the machine, the user's rights and a fixed series of folders to the program
 * protocol, and grades how much of a path exists. After the system lines, the program file, help
 * file, home folders and public document folders go one by one through the same folder check. That
 * check looks for the folder, falls back on the grading, then tests writing through the port
 * shared with the program reset, or creates a missing folder where asked. Standard exceptions in
 * its steps become report lines, so the remaining folders still get their turn.
 */
#include "rechtebericht.h"

#include "appumgebung.h"
#include "homeordner.h"
#include "programmreset.h"
#include "protokoll.h"
#include "werkzeuge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString HilfeDateiName;

namespace {

const QString Einzug = QStringLiteral("\t-> ");

void Zeile(const QString& text) { ProgrammprotokollSchreiben(text, false); }

// Trailing separators must go first: QFileInfo gives "/a/b" as the path of "/a/b/", not the parent
// "/a".
QString Elternordner(const QString& pfad) {
    QString p = pfad;
    while (p.size() > 1 && (p.endsWith(u'/') || p.endsWith(u'\\')))
        p.chop(1);
    return QFileInfo(p).path();
}

} // namespace

int DateiZugriffsStatus(const QString& pfad) {
    // A path holding NUL names no file at all (the system would cut it there).
    if (pfad.contains(QChar(u'\0'))) return 0;
    const bool netz = pfad.startsWith(QStringLiteral("\\\\")) || pfad.startsWith(QStringLiteral("//"));
    int code = 0;
    if (!pfad.isEmpty()) {
        const QFileInfo f(pfad);
        // The suffix alone decides whether the path is read as a file: "/a/b.ini" is graded by its
        // folder "/a", while "/a/b" is graded as a folder itself.
        const bool datei = !f.suffix().isEmpty();
        const QString ordner = datei ? f.path() : pfad;
        // The tests run from the most complete match to the least. If "/a" exists but "/a/b" does
        // not, "/a/b/c.ini" fails the first two and gets 12 through the parent "/a".
        if (datei && f.isFile())
            code = 15;
        else if (QFileInfo(ordner).isDir())
            code = 14;
        else if (QFileInfo(Elternordner(ordner)).isDir() && Elternordner(ordner) != ordner)
            code = 12;
        else if (QDir(QDir::rootPath()).exists())
            code = 8;
    }
    // The codes stay below 16, so the network mark can be added and masked off again: a network
    // folder gives 14 + 16 = 30, and 30 & 15 is 14.
    return netz ? code + 16 : code;
}

void VerzeichnisPruefen(const QString& bezeichnung, const QString& pfad, bool istDatei,
                        bool anlegen) {
    QString ordner = istDatei && !pfad.isEmpty() ? QFileInfo(pfad).path() : pfad;
    Zeile(bezeichnung);
    if (pfad.isEmpty()) {
        Zeile(Einzug + QStringLiteral("Keine Verzeichnisvorgabe für ") + bezeichnung);
        return;
    }
    // Turns an exception into a report line naming the step, after which the check carries on with
    // what it knows so far.
    auto fehler = [&](const char* schritt, const std::exception& e) {
        Zeile(Einzug + bezeichnung + QStringLiteral("Fehler bei ") + QString::fromLatin1(schritt) +
              QStringLiteral(": ") + QString::fromUtf8(e.what()));
    };
    bool da = false;
    try {
        da = QFileInfo(ordner).isDir();
    } catch (const std::exception& e) {
        fehler("DirectoryExists", e);
    }
    // The folder is reported as given (no other drive is tried).
    Zeile(Einzug + QStringLiteral("Verzeichnis: ") + ordner);
    if (da) {
        Zeile(Einzug + QStringLiteral("gefunden über DirectoryExists"));
    } else {
        try {
            // The mask drops the network mark, so 14 and 15 count as found for local and network
            // paths alike.
            da = (DateiZugriffsStatus(ordner) & 15) >= 14;
        } catch (const std::exception& e) {
            fehler("FileDirExists", e);
        }
        Zeile(Einzug + (da ? QStringLiteral("gefunden über FileDirExists")
                           : QStringLiteral("nicht gefunden")));
    }
    if (da) {
        try {
            QString verweigert;
            SchreibPruefung(ordner, verweigert);
            // An empty text from the write test means writable; a reason given there only decides
            // the wording and is not written out.
            Zeile(Einzug + (verweigert.isEmpty() ? QStringLiteral("Schreibrechte vorhanden")
                                                 : QStringLiteral("keine Schreibrechte vorhanden")));
        } catch (const std::exception& e) {
            fehler("ReadOnlyVerzeichnis", e);
        }
        if (istDatei) {
            try {
                Zeile(Einzug + QStringLiteral("Datei ") + pfad +
                      (QFileInfo(pfad).isFile() ? QStringLiteral(" gefunden")
                                                : QStringLiteral(" nicht gefunden")));
            } catch (const std::exception& e) {
                fehler("FileExists", e);
            }
        }
    } else if (anlegen) {
        try {
            // The call gets a copy, and the line below prints what the copy holds afterwards, so
            // ordner itself keeps the folder that was asked for.
            QString neu = ordner;
            const bool ok = VerzeichnisAnlegenOderWaehlen(neu);
            Zeile(Einzug + neu +
                  (ok ? QStringLiteral(" wurde angelegt") : QStringLiteral(" konnte nicht angelegt werden")));
        } catch (const std::exception& e) {
            fehler("ForceDirectories", e);
        }
    }
}

void VerzeichnisrechteAbfragen(bool insProtokoll) {
    if (!insProtokoll) return;
    ProgrammprotokollZeile(QStringLiteral("q/allgemein/HilfeWin -> Abfrage der Verzeichnisrechte"));
    Zeile(ProduktTitel + u' ' + ProgrammVersionsText(true, false));
    Zeile(QStringLiteral("Computerinformation: ") + RechnerBenutzerPraefix());
    Zeile(HatAdministratorrechte(false) ? QStringLiteral("Administratorenrechte vorhanden")
                                        : QStringLiteral("Keine Administratorenrechte vorhanden"));
    Zeile(FreierSpeicherText());
    Zeile(SystemBeschreibung());
    Zeile(QString());
    QString home;
    HomeDirHolen(home);
    VerzeichnisPruefen(QStringLiteral("Programmverzeichnis"), QCoreApplication::applicationFilePath(),
                       true, false);
    VerzeichnisPruefen(QStringLiteral("Hilfe-Datei"), HilfeDateiName, true, false);
    // From here on missing folders are created; those of the program and help file above are only
    // looked up.
    VerzeichnisPruefen(QStringLiteral("User HOME-Verzeichnis:"), home, false, true);
    VerzeichnisPruefen(QStringLiteral("Allgemeines HOME-Verzeichnis:"), CommonAppDataOrdner(false),
                       false, true);
    // Without this path the report ends early, and none of the folders below is checked or
    // created.
    const QString oeffentlich = SpezialOrdner(4);
    if (oeffentlich.isEmpty()) {
        Zeile(QStringLiteral("Pfad für öffentliche Dokumente kann nicht abgefragt werden"));
        return;
    }
    QString hersteller;
    try {
        // An exception leaves the name empty, and VerzeichnisPruefen then reports for each
        // dependent folder that no path is given.
        hersteller = HerstellerProgrammOrdner(false);
    } catch (const std::exception&) {
    }
    if (!hersteller.isEmpty() && !hersteller.endsWith(u'/')) hersteller += u'/';
    VerzeichnisPruefen(QStringLiteral("Öffentliche Dokumente"), oeffentlich, false, true);
    VerzeichnisPruefen(QStringLiteral("Öffentliche Dokumente\\KXV Orlenz"), hersteller, false, true);
    // An empty base is passed on as an empty path; joined directly it would become the relative
    // folder "data/" and be created under the working directory.
    VerzeichnisPruefen(QStringLiteral("Öffentliche Dokumente\\KXV Orlenz\\data"),
                       hersteller.isEmpty() ? QString() : hersteller + QStringLiteral("data/"), false,
                       true);
    VerzeichnisPruefen(QStringLiteral("Öffentliche Dokumente\\KXV Orlenz\\mov"),
                       hersteller.isEmpty() ? QString() : hersteller + QStringLiteral("mov/"), false,
                       true);
}
