#pragma once
// Exceptions that write themselves into the program log. C++ copies exception objects while
// throwing; all copies share one state, so the exception is logged exactly once, when its
// last copy goes (or at once when created with writeOnDestroy false).

#include "ausnahme.h"

#include <memory>

class TLogger;

class ELogException : public Exception {
public:
    // Logs into `logger` (the program log when null): when freed, or at once when
    // writeOnDestroy is false.
    explicit ELogException(const QString& msg, TLogger* logger = nullptr,
                           bool writeOnDestroy = true);
    // Carries a previous exception's text; a previous ELogException no longer logs itself.
    ELogException(const QString& msg, const std::exception& E, TLogger* logger = nullptr,
                  bool writeOnDestroy = true);
    ~ELogException() override = default;

    // Stores flag and logger; with the flag false logs at once.
    virtual void SetLogger(TLogger* logger, bool writeOnDestroy);
    // A new exception with the same message, logger and flag; this one then no longer logs.
    virtual std::unique_ptr<ELogException> Clone() const;

    bool WriteOnDestroy() const;
    // Also on a caught (const) exception: the state is shared by all copies.
    void SetWriteOnDestroy(bool value) const;
    TLogger* MyLogger() const;
    QString ClassName() const override { return QStringLiteral("ELogException"); }

protected:
    struct OhneLogger {};
    // For subclasses, which call SetLogger themselves (virtual calls do not reach them
    // from a base constructor).
    ELogException(OhneLogger, const QString& msg);
    void ZustandAktualisieren();

private:
    struct Zustand;
    std::shared_ptr<Zustand> zustand_;
};

// Home-folder errors.
class EHomeGeneric : public ELogException {
public:
    explicit EHomeGeneric(const QString& msg, TLogger* logger = nullptr,
                          bool writeOnDestroy = true);
    QString ClassName() const override { return QStringLiteral("EHomeGeneric"); }
    std::unique_ptr<ELogException> Clone() const override;
};

// A user abort; logged as a warning, with "Benutzerabbruch: " before the message when
// logged at destruction.
class EUserAbort : public ELogException {
public:
    explicit EUserAbort(const QString& msg, TLogger* logger = nullptr, bool writeOnDestroy = true);
    void SetLogger(TLogger* logger, bool writeOnDestroy) override;
    // Unlike the base class, both the source and the clone log when freed.
    std::unique_ptr<ELogException> Clone() const override;
    QString ClassName() const override { return QStringLiteral("EUserAbort"); }

private:
    struct Klon {};
    EUserAbort(Klon, const QString& msg, TLogger* logger, bool writeOnDestroy);
};
