#include "sicheredatei.h"

#include <algorithm>
#include <atomic>

namespace {

// The bytes all safe files may still write (tests); negative: no limit.
std::atomic<qint64> RestGrenze{-1};

// Takes up to `laenge` bytes of the test limit; the bytes granted.
qint64 GrenzeNehmen(qint64 laenge) {
    qint64 rest = RestGrenze.load();
    for (;;) {
        if (rest < 0) return laenge;
        const qint64 erlaubt = std::min(rest, laenge);
        if (RestGrenze.compare_exchange_weak(rest, rest - erlaubt)) return erlaubt;
    }
}

} // namespace

void SichereDateiGrenzeSetzen(qint64 bytes) { RestGrenze.store(bytes < 0 ? -1 : bytes); }

QString DateiSchreibFehlerText(const QString& pfad, const QString& grund) {
    return QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(pfad, grund);
}

TSichereDatei::TSichereDatei(const QString& pfad) : QSaveFile(pfad) {}

TSichereDatei::~TSichereDatei() {
    if (isOpen()) cancelWriting();
}

bool TSichereDatei::Oeffnen() {
    if (open(QIODevice::WriteOnly)) return true;
    return scheitern(errorString());
}

void TSichereDatei::Scheitern(const QString& grund) { scheitern(grund); }

bool TSichereDatei::scheitern(const QString& grund) {
    if (!gescheitert_) {
        gescheitert_ = true;
        grund_ = grund.isEmpty() ? QStringLiteral("Schreibfehler") : grund;
    }
    fehler_ = DateiSchreibFehlerText(fileName(), grund_);
    return false;
}

qint64 TSichereDatei::writeData(const char* daten, qint64 laenge) {
    if (gescheitert_) return -1;
    const qint64 erlaubt = GrenzeNehmen(laenge);
    qint64 geschrieben = 0;
    // A short write of the system leaves the reason unset; the next attempt fetches it.
    while (geschrieben < erlaubt) {
        const qint64 n = QSaveFile::writeData(daten + geschrieben, erlaubt - geschrieben);
        if (n <= 0) break;
        geschrieben += n;
    }
    if (geschrieben < laenge) {
        scheitern(erlaubt < laenge ? QStringLiteral("Kein Platz auf dem Datenträger")
                                   : errorString());
        return geschrieben > 0 ? geschrieben : -1;
    }
    return geschrieben;
}

bool TSichereDatei::Festschreiben() {
    if (!isOpen()) return scheitern(errorString());
    // The last bytes may still sit in the buffer: a failing flush must stop the replace,
    // which `commit` alone does not.
    if (!gescheitert_ && !flush()) {
        // A short write leaves no reason; the second attempt meets the error itself.
        flush();
        scheitern(errorString());
    }
    if (gescheitert_) {
        cancelWriting();
        return false;
    }
    if (!commit()) return scheitern(errorString());
    fehler_.clear();
    return true;
}

bool DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    return DateiSicherSchreiben(
        pfad,
        [&inhalt](QIODevice& geraet, QString&) {
            return geraet.write(inhalt) == inhalt.size();
        },
        fehler);
}

bool DateiSicherSchreiben(const QString& pfad,
                          const std::function<bool(QIODevice&, QString& grund)>& schreiber,
                          QString* fehler) {
    TSichereDatei datei(pfad);
    if (datei.Oeffnen()) {
        QString grund;
        if (!schreiber(datei, grund) && !datei.Gescheitert()) datei.Scheitern(grund);
        if (datei.Festschreiben()) {
            if (fehler) fehler->clear();
            return true;
        }
    }
    if (fehler) *fehler = datei.Fehler();
    return false;
}
