#pragma once
// Base of the program's own exceptions: a message text and a class name for reports. Code that
// catches foreign exceptions reads their text through `AusnahmeMeldung`.

#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const QString& meldung) : meldung_(meldung), utf8_(meldung.toUtf8()) {}

    // The message text.
    const QString& Message() const { return meldung_; }
    // Replaces the message text.
    void SetMessage(const QString& meldung) {
        meldung_ = meldung;
        utf8_ = meldung.toUtf8();
    }
    // The class name as reports show it ("Exception", "ELogException", ...).
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString meldung_;
    QByteArray utf8_;
};

// An internal contract was broken ("Implementation Error: ...").
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EAssertionFailed"); }
};

// The message of any exception: ours by `Message`, foreign ones by `what()` (UTF-8).
QString AusnahmeMeldung(const std::exception& e);
// The class name of any exception: ours by `ClassName`, foreign ones by their C++ type name.
QString AusnahmeKlassenName(const std::exception& e);
