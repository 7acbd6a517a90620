/*
 * Keeps numbered lists of recently used files in one INI file, with each description under the
 * same key in a parallel section. Callers set ListenDatei first and then enter it into a section;
 * the entry and its description must always move together, or texts end up beside the wrong file.
 */
#include "zuletztliste.h"

#include "homeordner.h"
#include "inidatei.h"
#include "werkzeuge.h"

#include <QFile>
#include <QFileInfo>

QString ListenDatei;

namespace {

constexpr int kMaxEintraege = 50;
const QString kFrei = QStringLiteral("kill me");

QString Schluessel(int n) {
    return QString::number(n);
}

QString Lesen(const TIniDatei& ini, const QString& sektion, int n) {
    // The marker doubles as the default, so a missing key and a released slot both come back
    // empty.
    const QString wert = ini.ReadString(sektion, Schluessel(n), kFrei);
    return wert == kFrei ? QString() : wert;
}

} // namespace

QString StichprobenIniDatei() {
    return HomeVerzeichnis() + QStringLiteral("Stichproben.ini");
}

void StichprobenIniLoeschen() {
    const QString datei = StichprobenIniDatei();
    if (QFile::exists(datei)) QFile::remove(datei);
}

QString StichprobenSektion() {
    return ProduktName + QStringLiteral("/Stichproben");
}
QString ProjekteSektion() {
    return ProduktName + QStringLiteral("/TLX_PROJEKTE");
}
QString BeschreibungsSektion(const QString& sektion) {
    return sektion + QStringLiteral("/Beschreibung");
}

QString ListenEintragLesen(int n, const QString& sektion, bool beschreibung) {
    const TIniDatei ini(StichprobenIniDatei());
    return Lesen(ini, beschreibung ? BeschreibungsSektion(sektion) : sektion, n);
}

void ListenEintragMerken(const QString& sektion) {
    // For a file already listed this erases its stored description.
    ListenEintragSchreiben(sektion, QString());
}

bool ListenEintragSchreiben(const QString& sektion, const QString& beschreibung) {
    // Having no existing file to enter is not a failure, so the list stays untouched and the
    // result is true.
    if (ListenDatei.isEmpty() || !QFileInfo(ListenDatei).isFile()) return true;
    TIniDatei ini(StichprobenIniDatei());
    const QString besch = BeschreibungsSektion(sektion);
    // One element more than slots, so the index equals the INI key; element 0 stays unused.
    QString eintraege[kMaxEintraege + 1];
    int frei = 0;
    for (int n = 1; n <= kMaxEintraege; ++n) {
        eintraege[n] = Lesen(ini, sektion, n);
        if (eintraege[n].compare(ListenDatei, Qt::CaseInsensitive) == 0) {
            return ini.SpeicherFehlerMelden(ini.WriteString(besch, Schluessel(n), beschreibung));
        }
        // Only noted here, because the file may still be listed behind a gap and would otherwise
        // be entered twice.
        if (frei == 0 && eintraege[n].isEmpty()) frei = n;
    }
    if (frei != 0) {
        ini.BatchBeginn();
        ini.WriteString(sektion, Schluessel(frei), ListenDatei);
        ini.WriteString(besch, Schluessel(frei), beschreibung);
        return ini.BatchEndeMelden();
    }
    // All slots taken: every entry moves one place towards 1, the oldest drops.
    ini.BatchBeginn();
    // Must run upwards: description n is read before the next step overwrites it. Running
    // downwards would copy description 50 into every slot.
    for (int n = 2; n <= kMaxEintraege; ++n) {
        ini.WriteString(sektion, Schluessel(n - 1), eintraege[n]);
        ini.WriteString(besch, Schluessel(n - 1), Lesen(ini, besch, n));
    }
    ini.WriteString(sektion, Schluessel(kMaxEintraege), ListenDatei);
    ini.WriteString(besch, Schluessel(kMaxEintraege), beschreibung);
    return ini.BatchEndeMelden();
}
