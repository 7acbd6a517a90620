#include "inidatei.h"

#include "textcodec.h"

#include <QFileInfo>
#include <limits>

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

TIniDatei::TIniDatei(QString pfad) : pfad_(std::move(pfad)) {
    QStringList zeilen;
    if (!QFileInfo::exists(pfad_) || !TextDateiZeilenLesen(pfad_, zeilen)) return;
    Sektion* aktuell = nullptr;
    for (const QString& roh : zeilen) {
        const QString z = roh.trimmed();
        if (z.startsWith(u'[') && z.endsWith(u']')) {
            sektionen_.push_back(Sektion{z.mid(1, z.size() - 2).trimmed(), {}});
            aktuell = &sektionen_.back();
            continue;
        }
        auto& ziel = aktuell ? aktuell->eintraege : kopf_;
        const qsizetype gleich = z.indexOf(u'=');
        if (z.isEmpty() || z.startsWith(u';') || gleich <= 0)
            ziel.push_back(Eintrag{roh, {}, true});
        else
            ziel.push_back(Eintrag{z.left(gleich).trimmed(), z.mid(gleich + 1), false});
    }
}

const TIniDatei::Sektion* TIniDatei::finde(const QString& sektion) const {
    for (const Sektion& s : sektionen_)
        if (s.name.compare(sektion, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

TIniDatei::Sektion* TIniDatei::finde(const QString& sektion) {
    return const_cast<Sektion*>(static_cast<const TIniDatei*>(this)->finde(sektion));
}

QString TIniDatei::ReadString(const QString& sektion, const QString& schluessel,
                              const QString& vorgabe) const {
    if (const Sektion* s = finde(sektion))
        for (const Eintrag& e : s->eintraege)
            if (!e.kommentar && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
                return e.wert;
    return vorgabe;
}

int TIniDatei::ReadInteger(const QString& sektion, const QString& schluessel, int vorgabe) const {
    qint64 wert = 0;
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
    Sektion* s = finde(sektion);
    if (!s) {
        sektionen_.push_back(Sektion{sektion, {}});
        s = &sektionen_.back();
    }
    for (Eintrag& e : s->eintraege)
        if (!e.kommentar && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            e.wert = wert;
            return geaendert();
        }
    // New keys go after the section's last key, before trailing blank lines.
    auto pos = s->eintraege.end();
    while (pos != s->eintraege.begin() && std::prev(pos)->kommentar &&
           std::prev(pos)->schluessel.trimmed().isEmpty())
        --pos;
    s->eintraege.insert(pos, Eintrag{schluessel, wert, false});
    return geaendert();
}

bool TIniDatei::WriteInteger(const QString& sektion, const QString& schluessel, int wert) {
    return WriteString(sektion, schluessel, QString::number(wert));
}

bool TIniDatei::WriteBool(const QString& sektion, const QString& schluessel, bool wert) {
    return WriteString(sektion, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniDatei::SectionExists(const QString& sektion) const { return finde(sektion) != nullptr; }

bool TIniDatei::ValueExists(const QString& sektion, const QString& schluessel) const {
    if (const Sektion* s = finde(sektion))
        for (const Eintrag& e : s->eintraege)
            if (!e.kommentar && e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0)
                return true;
    return false;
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
    Sektion* s = finde(sektion);
    if (!s) return true;
    for (auto it = s->eintraege.begin(); it != s->eintraege.end(); ++it)
        if (!it->kommentar && it->schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) {
            s->eintraege.erase(it);
            return geaendert();
        }
    return true;
}

bool TIniDatei::EraseSection(const QString& sektion) {
    for (auto it = sektionen_.begin(); it != sektionen_.end(); ++it)
        if (it->name.compare(sektion, Qt::CaseInsensitive) == 0) {
            sektionen_.erase(it);
            return geaendert();
        }
    return true;
}

bool TIniDatei::geaendert() {
    offen_ = true;
    return batch_ > 0 ? true : UpdateFile();
}

bool TIniDatei::BatchEnde() {
    if (batch_ > 0) --batch_;
    return batch_ == 0 && offen_ ? UpdateFile() : true;
}

bool TIniDatei::UpdateFile() {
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
    offen_ = false;
    fehler_.clear();
    return true;
}
