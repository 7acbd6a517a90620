/*
 * Reads, edits and saves settings files of sections and "key=value" lines, keeping comments and
 * blank lines. The constructor loads the file into kopf_ and sektionen_, where lookups ignore
 * case. A write or delete goes through geaendert, which applies it in memory and notes it in
 * aenderungen_; UpdateFile then locks and reads the file again, replays the notes and writes the
 * result, so that what others saved meanwhile survives. While batch_ is above 0 changes are only
 * collected. A file found too large or unreadable is not written.
 */
#include "inidatei.h"

#include "meldung.h"
#include "programmlog.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <limits>

// Accepts "42", "$1F" and "0x1F" (both 31), with spaces around. The base is fixed, so "010" is 10
// and not octal. On a failure `wert` is overwritten too, so callers have to test the result.
bool GanzzahlTextLesen(const QString& text, qint64& wert) {
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(u'$'))
        wert = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        wert = t.mid(2).toLongLong(&ok, 16);
    else
        wert = t.toLongLong(&ok, 10);
    return ok;
}

namespace {

// Sections of at most this many lines are searched line by line: many small sections need
// no hash each.
constexpr std::size_t KurzeSektion = 8;

// Enters `name` (without regard to case) at `stelle` unless it is there; true when entered.
bool EinfuegenWennNeu(QHash<QString, std::size_t>& index, const QString& name,
                      std::size_t stelle) {
    const QString schluessel = name.toCaseFolded();
    if (index.contains(schluessel)) return false;
    index.insert(schluessel, stelle);
    return true;
}

QStringList& GemeldeteDateien() {
    static QStringList gemeldet;
    return gemeldet;
}

} // namespace

namespace {

// Logs and shows a settings file's problem once per file and run.
void EinstellungsdateiMelden(const QString& name, const QString& text) {
    if (GemeldeteDateien().contains(name)) return;
    GemeldeteDateien().append(name);
    LogFile().LogErr(text);
    MeldungImmer(text, 1);
}

} // namespace

bool EinstellungsdateiGroesseOk(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists() || info.size() <= EinstellungsdateiMaxBytes) return true;
    const QString name = info.absoluteFilePath();
    EinstellungsdateiMelden(
        name, QStringLiteral("Die Einstellungsdatei %1 ist mit %2 MB zu groß (höchstens %3 MB) "
                             "und wird nicht gelesen. Das Programm arbeitet mit den Vorgaben; "
                             "die Datei bleibt unverändert.")
                  .arg(name)
                  .arg(info.size() >> 20)
                  .arg(EinstellungsdateiMaxBytes >> 20));
    return false;
}

void EinstellungsdateiMeldungenZuruecksetzen() {
    GemeldeteDateien().clear();
}

TIniDatei::TIniDatei(QString pfad) : pfad_(std::move(pfad)) {
    zuGross_ = !EinstellungsdateiGroesseOk(pfad_);
    if (!zuGross_) einlesen();
}

bool TIniDatei::einlesen() {
    // UpdateFile calls this again on a filled object, so everything read earlier goes first.
    // aenderungen_ stays, as it is what gets replayed.
    kopf_.clear();
    sektionen_.clear();
    sektionsIndex_.clear();
    QStringList zeilen;
    if (!QFileInfo::exists(pfad_)) return true;
    QString fehler;
    if (!TextDateiZeilenLesen(pfad_, zeilen, &fehler)) {
        // A file that cannot be read is never written over with what little this object knows.
        unlesbar_ = true;
        EinstellungsdateiMelden(QFileInfo(pfad_).absoluteFilePath(),
                                QStringLiteral("Die Einstellungsdatei %1 kann nicht gelesen "
                                               "werden (%2). Das Programm arbeitet mit den "
                                               "Vorgaben; die Datei bleibt unverändert.")
                                    .arg(pfad_, fehler));
        return false;
    }
    Sektion* aktuell = nullptr;
    for (const QString& roh : zeilen) {
        const QString z = roh.trimmed();
        if (z.startsWith(u'[') && z.endsWith(u']')) {
            // A section met a second time continues the first one.
            aktuell = &sektionAnlegen(z.mid(1, z.size() - 2).trimmed());
            continue;
        }
        auto& ziel = aktuell ? aktuell->eintraege : kopf_;
        const qsizetype gleich = z.indexOf(u'=');
        // Comments, blank lines and lines without a key are kept raw in `schluessel`, so saving
        // puts them back unchanged. The test `<= 0` covers both no "=" and one in first place.
        if (z.isEmpty() || z.startsWith(u';') || gleich <= 0) {
            ziel.push_back(Eintrag{roh, {}, true});
            continue;
        }
        // The line "Breite = 12" gives the key "Breite" and the value " 12": the blank after "="
        // stays, and numbers are trimmed when read.
        const QString schluessel = z.left(gleich).trimmed();
        // Keys before the first section are kept for saving only; no lookup reaches kopf_.
        if (!aktuell) {
            kopf_.push_back(Eintrag{schluessel, z.mid(gleich + 1), false});
            continue;
        }
        // Of a key given twice in one section the first counts, as lookups always found it.
        if (aktuell->finde(schluessel)) continue;
        ziel.push_back(Eintrag{schluessel, z.mid(gleich + 1), false});
        aktuell->gemerkt(ziel.size() - 1);
    }
    return true;
}

const TIniDatei::Eintrag* TIniDatei::Sektion::finde(const QString& schluessel) const {
    // An empty index means a short section or one without keys. Otherwise it holds every key, so a
    // miss there is final.
    if (index.isEmpty()) {
        for (const Eintrag& e : eintraege)
            if (!e.kommentar && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
                return &e;
        return nullptr;
    }
    const auto it = index.constFind(schluessel.toCaseFolded());
    return it == index.cend() ? nullptr : &eintraege[*it];
}

// Must follow each new key. The first key that takes a section past eight entries builds the index
// over all of them; from then on only the new key is added.
void TIniDatei::Sektion::gemerkt(std::size_t stelle) {
    if (!index.isEmpty())
        EinfuegenWennNeu(index, eintraege[stelle].schluessel, stelle);
    else if (eintraege.size() > KurzeSektion)
        indexAufbauen();
}

TIniDatei::Eintrag* TIniDatei::Sektion::finde(const QString& schluessel) {
    return const_cast<Eintrag*>(static_cast<const Sektion*>(this)->finde(schluessel));
}

// Positions shift when entries are deleted, so the index is built from scratch; a section shrunk
// to eight entries or fewer goes back to the plain search.
void TIniDatei::Sektion::indexAufbauen() {
    index.clear();
    if (eintraege.size() <= KurzeSektion) return;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        if (!eintraege[i].kommentar) EinfuegenWennNeu(index, eintraege[i].schluessel, i);
}

const TIniDatei::Sektion* TIniDatei::finde(const QString& sektion) const {
    const auto it = sektionsIndex_.constFind(sektion.toCaseFolded());
    return it == sektionsIndex_.cend() ? nullptr : &sektionen_[*it];
}

TIniDatei::Sektion* TIniDatei::finde(const QString& sektion) {
    return const_cast<Sektion*>(static_cast<const TIniDatei*>(this)->finde(sektion));
}

TIniDatei::Sektion& TIniDatei::sektionAnlegen(const QString& name) {
    // The size before the push is the position the new section gets. An existing section is
    // returned with its first spelling. The reference should not be kept once sections are added
    // or removed.
    if (EinfuegenWennNeu(sektionsIndex_, name, sektionen_.size()))
        sektionen_.push_back(Sektion{name, {}, {}});
    return sektionen_[sektionsIndex_.value(name.toCaseFolded())];
}

void TIniDatei::sektionsIndexAufbauen() {
    sektionsIndex_.clear();
    for (std::size_t i = 0; i < sektionen_.size(); ++i)
        EinfuegenWennNeu(sektionsIndex_, sektionen_[i].name, i);
}

QString TIniDatei::ReadString(const QString& sektion, const QString& schluessel,
                              const QString& vorgabe) const {
    // A key present with an empty value returns the empty text, not the default.
    if (const Sektion* s = finde(sektion))
        if (const Eintrag* e = s->finde(schluessel)) return e->wert;
    return vorgabe;
}

int TIniDatei::ReadInteger(const QString& sektion, const QString& schluessel, int vorgabe) const {
    qint64 wert = 0;
    // The default covers a missing key, text that is no number and a number beyond int, such as
    // 3000000000, which still fits the qint64.
    if (!GanzzahlTextLesen(ReadString(sektion, schluessel, QString()), wert) ||
        wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max())
        return vorgabe;
    return static_cast<int>(wert);
}

bool TIniDatei::ReadBool(const QString& sektion, const QString& schluessel, bool vorgabe) const {
    return ReadInteger(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

bool TIniDatei::WriteString(const QString& sektion, const QString& schluessel,
                            const QString& wert) {
    return geaendert(Aenderung{Aenderung::Schreiben, sektion, schluessel, wert});
}

// Runs again for a change that is saved: first in memory, then on the freshly read file. It must
// therefore cope with sections and keys that are already there or already gone.
void TIniDatei::anwenden(const Aenderung& a) {
    if (a.art == Aenderung::SektionLoeschen) {
        std::erase_if(sektionen_, [&](const Sektion& s) {
            return s.name.compare(a.sektion, Qt::CaseInsensitive) == 0;
        });
        sektionsIndexAufbauen();
        return;
    }
    if (a.art == Aenderung::SchluesselLoeschen) {
        if (Sektion* s = finde(a.sektion)) {
            std::erase_if(s->eintraege, [&](const Eintrag& e) {
                return !e.kommentar && e.schluessel.compare(a.schluessel, Qt::CaseInsensitive) == 0;
            });
            s->indexAufbauen();
        }
        return;
    }
    Sektion& s = sektionAnlegen(a.sektion);
    if (Eintrag* vorhanden = s.finde(a.schluessel)) {
        vorhanden->wert = a.wert;
        return;
    }
    // New keys go after the section's last key, before trailing blank lines; only blank
    // comment lines move, so the positions of the keys stay valid.
    auto pos = s.eintraege.end();
    while (pos != s.eintraege.begin() && std::prev(pos)->kommentar &&
           std::prev(pos)->schluessel.trimmed().isEmpty())
        --pos;
    // Taken before the insert, which invalidates `pos`. After A=1, a comment and two blank lines
    // the new key gets position 2, right behind the comment.
    const std::size_t stelle = static_cast<std::size_t>(pos - s.eintraege.begin());
    s.eintraege.insert(pos, Eintrag{a.schluessel, a.wert, false});
    s.gemerkt(stelle);
}

bool TIniDatei::WriteInteger(const QString& sektion, const QString& schluessel, int wert) {
    return WriteString(sektion, schluessel, QString::number(wert));
}

bool TIniDatei::WriteBool(const QString& sektion, const QString& schluessel, bool wert) {
    return WriteString(sektion, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniDatei::SectionExists(const QString& sektion) const { return finde(sektion) != nullptr; }

bool TIniDatei::ValueExists(const QString& sektion, const QString& schluessel) const {
    const Sektion* s = finde(sektion);
    return s && s->finde(schluessel);
}

QStringList TIniDatei::ReadSections() const {
    QStringList namen;
    for (const Sektion& s : sektionen_) namen.append(s.name);
    return namen;
}

QStringList TIniDatei::ReadSection(const QString& sektion) const {
    QStringList keys;
    if (const Sektion* s = finde(sektion))
        for (const Eintrag& e : s->eintraege)
            if (!e.kommentar) keys.append(e.schluessel);
    return keys;
}

QStringList TIniDatei::ReadSectionValues(const QString& sektion) const {
    QStringList werte;
    if (const Sektion* s = finde(sektion))
        for (const Eintrag& e : s->eintraege)
            if (!e.kommentar) werte.append(e.schluessel + u'=' + e.wert);
    return werte;
}

bool TIniDatei::DeleteKey(const QString& sektion, const QString& schluessel) {
    if (!ValueExists(sektion, schluessel)) return true;
    return geaendert(Aenderung{Aenderung::SchluesselLoeschen, sektion, schluessel, {}});
}

bool TIniDatei::EraseSection(const QString& sektion) {
    if (!SectionExists(sektion)) return true;
    return geaendert(Aenderung{Aenderung::SektionLoeschen, sektion, {}, {}});
}

// The change is applied first because the move empties it. If saving fails it stays in
// aenderungen_, and the next save tries it again. Within a batch, true means only that it was
// noted.
bool TIniDatei::geaendert(Aenderung a) {
    anwenden(a);
    aenderungen_.push_back(std::move(a));
    return batch_ > 0 ? true : UpdateFile();
}

bool TIniDatei::BatchEnde() {
    // Batches nest: with batch_ at 2 the first call only lowers it to 1, the second reaches 0 and
    // saves. Without changes the file is not touched.
    if (batch_ > 0) --batch_;
    return batch_ == 0 && !aenderungen_.empty() ? UpdateFile() : true;
}

bool TIniDatei::BatchEndeMelden() {
    return SpeicherFehlerMelden(BatchEnde());
}

// Passes its argument through, so it can wrap a saving call. The text relies on fehler_, so it
// must come before any other save.
bool TIniDatei::SpeicherFehlerMelden(bool gespeichert) const {
    if (gespeichert) return true;
    const QString text = QStringLiteral("Die Einstellungen konnten nicht in %1 gespeichert werden.")
                             .arg(pfad_) +
                         QStringLiteral("\r\n") + fehler_;
    LogFile().LogErr(text);
    Meldung(text, 1);
    return false;
}

bool TIniDatei::UpdateFile() {
    if (zuGross_) {
        fehler_ = QStringLiteral("Die Datei %1 ist zu groß und wird nicht geschrieben.").arg(pfad_);
        return false;
    }
    if (unlesbar_) {
        fehler_ = QStringLiteral("Die Datei %1 ist nicht lesbar und wird nicht geschrieben.")
                      .arg(pfad_);
        return false;
    }
    const QFileInfo info(pfad_);
    if (!info.absoluteDir().exists()) {
        fehler_ = QStringLiteral("Der Ordner %1 fehlt.").arg(info.absolutePath());
        return false;
    }
    // Another program may have saved since this object read the file: under the lock the file
    // is read again and this object's changes are applied to it.
    QLockFile sperre(pfad_ + QStringLiteral(".lock"));
    // A lock left behind may be taken over after 30 s, and waiting for a live one blocks the
    // caller for up to 10 s. Leaving the function releases it on every path.
    sperre.setStaleLockTime(30000);
    if (!sperre.tryLock(10000)) {
        fehler_ = QStringLiteral("Die Datei %1 ist gesperrt.").arg(pfad_);
        return false;
    }
    if (!EinstellungsdateiGroesseOk(pfad_)) {
        // The call goes just one level deep: the flag set here, or unlesbar_ set by einlesen
        // below, makes it return at the top with the matching fehler_, before the lock is tried
        // again.
        zuGross_ = true;
        return UpdateFile();
    }
    if (!einlesen()) return UpdateFile();
    // Replayed in the order made, since a write followed by a delete of the same key must end
    // without it.
    for (const Aenderung& a : aenderungen_)
        anwenden(a);
    QStringList zeilen;
    auto ausgeben = [&zeilen](const std::vector<Eintrag>& eintraege) {
        for (const Eintrag& e : eintraege)
            zeilen.append(e.kommentar ? e.schluessel : e.schluessel + u'=' + e.wert);
    };
    ausgeben(kopf_);
    for (const Sektion& s : sektionen_) {
        zeilen.append(u'[' + s.name + u']');
        ausgeben(s.eintraege);
    }
    if (!TextDateiZeilenSchreiben(pfad_, zeilen, true, &fehler_)) return false;
    // Cleared only after a successful write. Kept any longer, the old changes would be replayed at
    // the next save over what another program has written since.
    aenderungen_.clear();
    fehler_.clear();
    return true;
}
