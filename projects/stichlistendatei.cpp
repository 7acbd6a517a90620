/*
 * Saves the sample list to an INI section, reads samples back from it, and reads the matching
 * sample files of a folder. Saving uses the list position as the key number, so a sample whose
 * file is missing leaves a gap that loading skips. Both readers put a file path into the global
 * Stichprobenfile and let TextStichprobeEinlesen do the work; loading also handles test series by
 * their number. They count the successes and ask BenutzerAbbruch between entries.
 */
#include "stichlistendatei.h"

#include "fortschritt.h"
#include "inidatei.h"
#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "stichprobenliste.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "textfilter.h"
#include "textstichprobe.h"
#include "werkzeuge.h"
#include "zuletztliste.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

const QString AnzahlSchluessel = QStringLiteral("Stichprobenanzahl");

QString TestSchluessel(Integer i) {
    return QStringLiteral("T") + QString::number(i);
}

// The numbers 1..`anzahl` that have a key of their own in the section, ascending.
std::vector<Integer> VorhandeneNummern(const TIniDatei& ini, const QString& sektion,
                                       Integer anzahl) {
    std::vector<Integer> nummern;
    // Walks the keys present instead of counting up to anzahl, so a large count in the file costs
    // no time. Keys such as "T7" are no numbers and drop out here.
    for (const QString& schluessel : ini.ReadSection(sektion)) {
        bool ok = false;
        const qint64 n = schluessel.toLongLong(&ok);
        // Only the form the list writes ("7", not "07" or "+7") names an entry.
        if (ok && n >= 1 && n <= anzahl && QString::number(n) == schluessel)
            nummern.push_back(static_cast<Integer>(n));
    }
    // unique drops equal neighbours only, so the sort has to come first.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    return nummern;
}

// Restores the quiet flag on every way out.
struct TRuheKlammer {
    // The member initialiser runs before the constructor body, so the old flag is stored before it
    // is overwritten.
    bool alt = Ruhemodus;
    TRuheKlammer() { Ruhemodus = true; }
    ~TRuheKlammer() { Ruhemodus = alt; }
};

} // namespace

bool StichprobenlisteSpeichern(const QString& datei) {
    if (StichprobenlisteAnzahl <= 0) {
        Meldung(QStringLiteral("Keine gültige Stichprobenliste vorhanden !"), 1);
        return false;
    }
    TIniDatei ini(datei.isEmpty() ? StichprobenIniDatei() : datei);
    const QString sektion = StichprobenSektion();
    ini.BatchBeginn();
    // The count includes the gaps: with 5 samples and the third file missing it stays 5, so keys 4
    // and 5 are still within the range that loading accepts.
    ini.WriteInteger(sektion, AnzahlSchluessel, StichprobenlisteAnzahl);
    const auto anzahl = std::min<size_t>(static_cast<size_t>(StichprobenlisteAnzahl),
                                         Stichprobenliste.size());
    for (size_t i = 0; i < anzahl; ++i) {
        const TStichprobenobjekt& s = *Stichprobenliste[i];
        const Integer nr = static_cast<Integer>(i) + 1;
        // A test series is identified by its number, so no file has to exist for it.
        const bool testreihe = s.InternTestReihenNummer > 0;
        if (testreihe || DateiVorhanden(s.ReadDatenQuelle())) {
            ini.WriteString(sektion, QString::number(nr), s.ReadDatenQuelle());
            // A file writes 0 so that a series number left under this key by an earlier list does
            // not turn it into a series on loading.
            ini.WriteInteger(sektion, TestSchluessel(nr), testreihe ? s.InternTestReihenNummer : 0);
        } else {
            // An older list in the same file must not fill the gap.
            ini.DeleteKey(sektion, QString::number(nr));
            ini.DeleteKey(sektion, TestSchluessel(nr));
        }
    }
    return ini.BatchEndeMelden();
}

Integer StichprobenlisteLaden(const QString& datei) {
    RechenStatus = 0;
    const TIniDatei ini(datei);
    const QString sektion = StichprobenSektion();
    const Integer anzahl = ini.ReadInteger(sektion, AnzahlSchluessel, 50);
    if (anzahl < 1) return 0;
    Integer gelesen = 0;
    for (const Integer i : VorhandeneNummern(ini, sektion, anzahl)) {
        if (BenutzerAbbruch()) break;
        const QString name = ini.ReadString(sektion, QString::number(i), QString());
        if (name.isEmpty()) continue;
        const Integer testreihe = ini.ReadInteger(sektion, TestSchluessel(i), 0);
        if (testreihe <= 0 && !DateiVorhanden(name)) continue;
        if (StichprobenIndex(name) >= 0) continue;
        bool ok = false;
        if (testreihe > 0) {
            ok = TestreiheEinlesen(false, testreihe);
            // As after the sample choice: the series read enters the sample list.
            if (ok) AlleFensterNachricht(Nachricht::StichprobeGelesen);
        } else {
            Stichprobenfile = name;
            ok = TextStichprobeEinlesen(false);
        }
        if (ok) ++gelesen;
    }
    return gelesen;
}

TVerzeichnisLesung StichprobenVerzeichnisEinlesen(QString ordner, const QString& maske) {
    TVerzeichnisLesung lesung;
    // Stops at one character so that the root "/" is kept.
    while (ordner.size() > 1 && (ordner.endsWith(u'\\') || ordner.endsWith(u'/')))
        ordner.chop(1);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        lesung.ordnerFehlt = true;
        Meldung(QStringLiteral("Verzeichnis: ") + ordner + QStringLiteral(" existiert nicht !"), 1);
        return lesung;
    }
    RechenStatus = 0;
    {
        // The block ends before the closing messages, so the previous quiet flag is back when they
        // go out.
        const TRuheKlammer ruhe;
        // Only regular files: a pipe or device named like a sample would never end the read.
        QDir verzeichnis(ordner);
        const QStringList namen =
            verzeichnis.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString& name : namen) {
            if (!DateiMusterPasst(maske, name)) continue;
            const QFileInfo info(verzeichnis.filePath(name));
            if (!info.isFile() || info.isDir()) continue;
            // A stop leaves the loop but not the function: the samples read so far stay counted
            // and the messages below still go out.
            if (BenutzerAbbruch()) {
                lesung.abgebrochen = true;
                break;
            }
            Stichprobenfile = info.filePath();
            if (TextStichprobeEinlesen(false)) ++lesung.gelesen;
        }
    }
    AlleFensterNachricht(Nachricht::StichprobeGeaendert);
    Meldung(QStringLiteral("Einlesen beendet\r\n") + QString::number(lesung.gelesen) +
                QStringLiteral(" Stichproben verarbeitet !"),
            0);
    return lesung;
}
