#pragma once
// The program log: every message becomes one or more time-stamped lines with a level letter,
// kept in memory (`Buffer`), passed to the debug output (logging category "durmex.log") and to
// attached sinks; once a file name is assigned the lines are appended to that file instead.

#include "basistypen.h"
#include "schnittstellen.h"

#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The debug output of the program log (off unless enabled by logging rules).
Q_DECLARE_LOGGING_CATEGORY(lcProgrammLog)

// Log levels; a line of level L passes a logger of level M when L <= M.
enum TLogLevel { llError, llWarning, llVerbose, llDebug };
enum TLogMode { lmAppend, lmOverwrite };
// Accepted by two AppendLog overloads and ignored.
enum TLogStyle { lsPlain, lsSmallHeader, lsExtendedHeader };

// The level letter ("F", "W", "I", "D").
QString LogLevelBuchstabe(TLogLevel level);
// The level name ("Error", "Warning", "Verbose", "Debug").
QString LogLevelName(TLogLevel level);

// What is attached to every stored line.
struct TLogInfo {
    TLogLevel level = llVerbose;
    Cardinal id = 0;
    bool WriteIgnoringLogLevel = false; // the line passes every filter
    bool isWrapedLine = false;          // the line continues the previous one
};

// One stored line with its info.
struct TLogZeile {
    QString text;
    TLogInfo info;
};

// A sink that receives the lines of every flush.
class TMultiLineControl {
public:
    virtual ~TMultiLineControl() = default;
    virtual void AddStrings(const QStringList& s) = 0;
    virtual void Clear() = 0;
};

class TMultiLineLogger;

// A logger: builds lines, keeps them (`Buffer`), passes them on.
class TLogger : public TNoComInterface {
public:
    // Starts with an empty line; a named logger logs "Log für: "<name>"".
    explicit TLogger(const QString& name = QString());
    ~TLogger() override = default;
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // Level llVerbose / llWarning / llError / llDebug; each call flushes.
    void Log(const QString& msg, Cardinal id = 0, bool WriteIgnoringLogLevel = false);
    void LogWarn(const QString& msg, Cardinal id = 0, bool WriteIgnoringLogLevel = false);
    void LogErr(const QString& msg, Cardinal id = 0);
    void LogDbg(const QString& msg, Cardinal id = 0);
    // An exception: a warning for user aborts, else an error.
    void LogException(const std::exception& E, const QString& methodName = QString(),
                      Cardinal id = 0);
    // The same from the parts of an exception (used when the exception object is gone).
    void LogAusnahme(const QString& meldung, bool benutzerabbruch,
                     const QString& methodName = QString(), Cardinal id = 0);
    // First line with the head, further lines as continuations; then flushes.
    void AppendLog(TLogLevel logLevel, const QStringList& logMessages, bool WriteIgnoringLogLevel);
    void AppendLog(TLogLevel logLevel, const QStringList& logMessage, TLogStyle logStyle,
                   bool forceWrite);
    // Stores head + text without flushing; the line goes out with the next flush.
    void AppendLog(TLogLevel logLevel, const QString& logMessage, TLogStyle logStyle,
                   bool forceWrite);

    TLogLevel logLevel() const { return FLogLevel; }
    // Sets the level and logs "Neues Loglevel: <name>".
    void setLogLevel(TLogLevel value);

    // A block logger on this logger, written when freed.
    std::unique_ptr<TMultiLineLogger> GetMultiLineLogger(TLogLevel logLevel, Cardinal id,
                                                         bool WriteIgnoringLogLevel);
    // Sinks; one whose call fails is dropped.
    void AddMultiLineControl(std::shared_ptr<TMultiLineControl> control);
    void DeleteMultiLineControl(const TMultiLineControl* control);

    // Empties buffer and cache, clears the sinks, calls OnClearBuffer.
    void ClearBuffer();
    // The lines written so far while no file is open.
    const QList<TLogZeile>& Buffer() const { return FBuffer; }
    // Only the texts of Buffer.
    QStringList BufferTexte() const;
    const QString& Name() const { return FName; }

    std::function<void()> OnClearBuffer;

    // Stores a text as one or more lines of at most about 100 characters (see the .cpp).
    void AddLine(const QString& text, TLogLevel level, bool isWrapedLine,
                 bool WriteIgnoringLogLevel, Cardinal id);
    // Moves the cached lines to Buffer and the sinks.
    virtual void Flush();

protected:
    // FPreString, time stamp "yy-mm-dd hh:nn:ss", blank, level letter, ": ".
    QString LineHead(TLogLevel level) const;
    void LogMitKopf(const QString& msg, TLogLevel level, Cardinal id, bool WriteIgnoringLogLevel);
    // Passes the cache to every sink (last first), then empties it.
    void FlushToControls();
    void ZeileSpeichern(const QString& text, TLogLevel level, bool wrapped, bool ignorieren,
                        Cardinal id);

    QList<TLogZeile> FBuffer;
    QList<TLogZeile> cache;
    std::vector<std::shared_ptr<TMultiLineControl>> MultiLineControls;
    TLogLevel FLogLevel = llVerbose;
    QString FRelHomeDirPath;
    QString FName;
    QString FPreString;
};

// Home-folder-dependent objects are told before and after the home folder changes.
class IHasOpenFileInHomeDir {
public:
    virtual ~IHasOpenFileInHomeDir() = default;
    virtual void BeforeChangingHomeDir(const QString& oldHomeDir) = 0;
    virtual void AfterChangingHomeDir(const QString& newHomeDir) = 0;
};

// The program log object: filters by level and id, optionally appends to a file.
class TLogFile : public TLogger, public IHasOpenFileInHomeDir {
public:
    // An empty line, 100 asterisks, then "Loggen gestartet".
    TLogFile();
    ~TLogFile() override;

    const QString& FileName() const { return FFileName; }
    // Opens (or with an empty name only closes) the log file in the current LogMode.
    void SetFileName(const QString& name);
    TLogMode LogMode() const { return FLogMode; }
    void SetLogMode(TLogMode mode) { FLogMode = mode; }
    Cardinal IdMask() const { return FIdMask; }
    void SetIdMask(Cardinal mask) { FIdMask = mask; }
    // Ids that pass the filter besides those matching IdMask.
    std::vector<Cardinal> IdFilter{0};

    // Called with the lines of every flush; an exception of it clears it.
    std::function<void(const QStringList&)> OnAppendLog;

    void CloseLogFile();
    // Appends the lines (with an open file: the whole file) to the list, emptying Buffer.
    void WriteToStrings(QStringList* AStrings);
    // Copies another logger's lines, adds an empty line and flushes.
    void WriteLogger(TLogger& logger, bool WriteIgnoringLogLevel);
    // A new plain logger with that name.
    std::unique_ptr<TLogger> GetLogger(const QString& AName) const;

    void Flush() override;
    void BeforeChangingHomeDir(const QString& oldHomeDir) override;
    void AfterChangingHomeDir(const QString& newHomeDir) override;

protected:
    void* SchnittstelleLiefern(const std::type_info& iid) override;

private:
    void OpenLogFile(const QString& name, TLogMode mode);
    void ZeilenInDatei(const QList<TLogZeile>& zeilen);

    QString FFileName;
    std::unique_ptr<QFile> FFileStream;
    TLogMode FLogMode = lmAppend;
    std::unique_ptr<TChildImplExt> FChildImpl;
    Cardinal FIdMask = 0;
};

// Collects lines and writes them as one block when freed.
class TMultiLineLogger {
public:
    TMultiLineLogger(TLogger& ALogger, TLogLevel logLevel, Cardinal id, bool WriteIgnoringLogLevel);
    ~TMultiLineLogger();
    TMultiLineLogger(const TMultiLineLogger&) = delete;
    TMultiLineLogger& operator=(const TMultiLineLogger&) = delete;

    void Log(const QString& msg) { FLog.append(msg); }
    void Log(const QStringList& msg) { FLog.append(msg); }

private:
    Cardinal FId;
    QStringList FLog;
    TLogger& FLogger;
    TLogLevel FLogLevel;
    bool FForce;
};

// The program log; created on first use and registered with the environment.
TLogFile& LogFile();
// Inside a catch block: logs the caught exception (its text when it is a std::exception) as an
// error with the place it was caught, for errors that must not reach the caller.
void AbgefangeneAusnahmeLoggen(const QString& wo);
// Frees the program log (shutdown; before the environment).
void LogFileFreigeben();
