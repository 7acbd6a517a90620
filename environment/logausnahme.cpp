/*
 * Writes an exception to the log either at once or when the last copy of it is gone. The copies
 * hold one `Zustand` through a shared pointer, and its destructor writes the line if the flag is
 * still set. Constructors create that state through the `OhneLogger` constructor and then call
 * `SetLogger`, which fills it and logs at once when the flag is false. Wrapping an exception or
 * cloning it clears the flag on the older one; only the clone of `EUserAbort` leaves it set.
 */
#include "logausnahme.h"

#include "programmlog.h"
#include "stringtabelle.h"

// Keeps its own copy of the text and the abort mark, because the exception object is already being
// taken apart when the destructor runs. The logger is a plain pointer and must outlive the last
// copy.
struct ELogException::Zustand {
    QString meldung;
    TLogger* logger = nullptr;
    bool writeOnDestroy = false;
    bool benutzerabbruch = false;

    ~Zustand() {
        if (!writeOnDestroy || !logger) return;
        try {
            logger->LogAusnahme(meldung, benutzerabbruch);
        } catch (...) {
            // Nothing may leave a destructor; a log that cannot write loses the line.
        }
    }
};

ELogException::ELogException(OhneLogger, const QString& msg)
    : Exception(msg), zustand_(std::make_shared<Zustand>()) {}

ELogException::ELogException(const QString& msg, TLogger* logger, bool writeOnDestroy)
    : ELogException(OhneLogger{}, msg) {
    ELogException::SetLogger(logger, writeOnDestroy);
}

namespace {

QString MitVorgaenger(const QString& msg, const std::exception& E) {
    if (const auto* log = dynamic_cast<const ELogException*>(&E)) {
        log->SetWriteOnDestroy(false);
        // Both texts go into one `arg` call, so a "%2" inside `msg` stays as it is; chained calls
        // would replace it.
        return QStringLiteral("%1\r\n* Vorherige Fehlermeldung: %2").arg(msg, log->Message());
    }
    return QStringLiteral("%1\r\n* Vorherige Fehlermeldung (Exceptiontyp: %2): %3")
        .arg(msg, AusnahmeKlassenName(E), AusnahmeMeldung(E));
}

} // namespace

ELogException::ELogException(const QString& msg, const std::exception& E, TLogger* logger,
                             bool writeOnDestroy)
    : ELogException(OhneLogger{}, MitVorgaenger(msg, E)) {
    ELogException::SetLogger(logger, writeOnDestroy);
}

void ELogException::ZustandAktualisieren() {
    zustand_->meldung = Message();
    // True only once the `EUserAbort` constructor body runs; during the base constructor the
    // object still counts as a plain `ELogException`.
    zustand_->benutzerabbruch = dynamic_cast<const EUserAbort*>(this) != nullptr;
}

void ELogException::SetLogger(TLogger* logger, bool writeOnDestroy) {
    zustand_->writeOnDestroy = writeOnDestroy;
    zustand_->logger = logger ? logger : &LogFile();
    ZustandAktualisieren();
    if (!writeOnDestroy) zustand_->logger->LogException(*this);
}

bool ELogException::WriteOnDestroy() const {
    return zustand_->writeOnDestroy;
}
void ELogException::SetWriteOnDestroy(bool value) const {
    zustand_->writeOnDestroy = value;
}
TLogger* ELogException::MyLogger() const {
    return zustand_->logger;
}

std::unique_ptr<ELogException> ELogException::Clone() const {
    // The flag is read before it is cleared below; the other way round the clone would get false
    // and log at once.
    auto klon = std::make_unique<ELogException>(Message(), MyLogger(), WriteOnDestroy());
    SetWriteOnDestroy(false);
    return klon;
}

EHomeGeneric::EHomeGeneric(const QString& msg, TLogger* logger, bool writeOnDestroy)
    : ELogException(msg, logger, writeOnDestroy) {}

std::unique_ptr<ELogException> EHomeGeneric::Clone() const {
    auto klon = std::make_unique<EHomeGeneric>(Message(), MyLogger(), WriteOnDestroy());
    SetWriteOnDestroy(false);
    return klon;
}

EUserAbort::EUserAbort(const QString& msg, TLogger* logger, bool writeOnDestroy)
    : ELogException(OhneLogger{}, msg) {
    EUserAbort::SetLogger(logger, writeOnDestroy);
}

EUserAbort::EUserAbort(Klon, const QString& msg, TLogger* logger, bool writeOnDestroy)
    : ELogException(OhneLogger{}, msg) {
    // The message already carries the prefix; only the base work is repeated.
    ELogException::SetLogger(logger, writeOnDestroy);
}

void EUserAbort::SetLogger(TLogger* logger, bool writeOnDestroy) {
    ELogException::SetLogger(logger, writeOnDestroy);
    SetMessage(StringTabellenText("Benutzerabbruch: ") + Message());
    // `SetMessage` leaves the shared state alone, so the prefixed text has to be copied into it
    // again.
    ZustandAktualisieren();
}

std::unique_ptr<ELogException> EUserAbort::Clone() const {
    return std::unique_ptr<ELogException>(
        new EUserAbort(Klon{}, Message(), MyLogger(), WriteOnDestroy()));
}
