#pragma once
// Files written whole or not at all: the content goes to a temporary file in the target's
// folder, which replaces the target only when every write, the final flush and the close
// succeeded. On any failure (full disk, read-only folder, write-protected file) the target
// stays as it was, byte for byte, and the message names the file.

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>

class TSichereDatei : public QSaveFile {
public:
    explicit TSichereDatei(const QString& pfad);
    ~TSichereDatei() override;

    // Opens the temporary file for writing; false with `Fehler` set.
    bool Oeffnen();
    // Marks the file as failed with the reason a writer on top of the device found; the
    // target is then never replaced.
    void Scheitern(const QString& grund);
    // True once a write failed or `Scheitern` was called.
    bool Gescheitert() const { return gescheitert_; }
    // Flushes, closes and replaces the target when nothing failed; otherwise discards the
    // temporary file. False with `Fehler` naming the file.
    bool Festschreiben();
    // "Die Datei <pfad> kann nicht geschrieben werden: <Grund>" after a failure, else empty.
    const QString& Fehler() const { return fehler_; }

protected:
    // Every write of any writer on top passes here: a short write marks the file failed.
    qint64 writeData(const char* daten, qint64 laenge) override;

private:
    bool scheitern(const QString& grund);

    bool gescheitert_ = false;
    QString grund_;
    QString fehler_;
};

// The message of a file that could not be written: the file and the reason.
QString DateiSchreibFehlerText(const QString& pfad, const QString& grund);

// Writes `inhalt` as the whole file; false with `fehler` naming the file.
bool DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt,
                          QString* fehler = nullptr);
// Writes the file through `schreiber`, which writes onto the device it is given and answers
// false (with a reason in its argument) when it failed; false with `fehler` naming the file.
bool DateiSicherSchreiben(const QString& pfad,
                          const std::function<bool(QIODevice&, QString& grund)>& schreiber,
                          QString* fehler = nullptr);

// For tests: all safe files of this process together accept `bytes` more bytes, then every
// write fails as on a full disk; negative: no limit (the start).
void SichereDateiGrenzeSetzen(qint64 bytes);
