/*
 * Turns messages into time-stamped lines of limited length and carries them to memory, debug
 * output, sinks and an optional file. The logging methods end in AddLine, which splits and wraps a
 * text and puts its lines into the shared cache; a flush then empties that cache. A plain logger
 * keeps each flushed line in its buffer, while TLogFile filters by level and id first and writes
 * to the file when one is open. Lines gathered without a file wait in the buffer and go in first
 * when one is opened. One process-wide log object is created on first use and must be freed
 * explicitly.
 */
#include "programmlog.h"

#include "appumgebung.h"
#include "logausnahme.h"
#include "textcodec.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcProgrammLog, "durmex.log", QtWarningMsg)

namespace {

const QString kAchtBlanks(8, u' ');

bool IstUmbruchZeichen(QChar c) {
    switch (c.unicode()) {
    case u' ':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u';':
    case u'\\':
        return true;
    default:
        return false;
    }
}

TLogFile* gLogFile = nullptr;

} // namespace

// The enum value is the index, so the letters must follow the order of TLogLevel: llVerbose is 2
// and gives "I". A new level needs a letter here and a name in LogLevelName.
QString LogLevelBuchstabe(TLogLevel level) {
    return QString(QStringLiteral("FWID").at(static_cast<int>(level)));
}

QString LogLevelName(TLogLevel level) {
    static const char* const namen[] = {"Error", "Warning", "Verbose", "Debug"};
    return QString::fromLatin1(namen[static_cast<int>(level)]);
}

// ---------------------------------------------------------------------------------------------

TLogger::TLogger(const QString& name) : FName(name), FPreString(QStringLiteral("  ")) {
    // Goes straight into the cache because AddLine stores nothing for an empty text. Without a
    // name nothing is flushed here, so the line waits for the next flush.
    cache.append(TLogZeile{QString(), TLogInfo{llVerbose, 0, true, false}});
    if (!name.isEmpty()) Log(QStringLiteral("Log für: \"%1\"").arg(name), 0, true);
}

QString TLogger::LineHead(TLogLevel level) const {
    // Both supported regional settings use ":" as the time separator.
    const QString stempel =
        QDateTime::currentDateTime().toString(QStringLiteral("yy-MM-dd hh:mm:ss"));
    return FPreString + stempel + u' ' + LogLevelBuchstabe(level) + QStringLiteral(": ");
}

void TLogger::ZeileSpeichern(const QString& text, TLogLevel level, bool wrapped, bool ignorieren,
                             Cardinal id) {
    // The line is stored whatever its level; the level gates only the debug output here. A plain
    // logger thus keeps lines above its level, and TLogFile sorts them out when it flushes.
    cache.append(TLogZeile{text, TLogInfo{level, id, ignorieren, wrapped}});
    if (FLogLevel >= level) qCDebug(lcProgrammLog).noquote() << text;
}

void TLogger::AddLine(const QString& text, TLogLevel level, bool isWrapedLine,
                      bool WriteIgnoringLogLevel, Cardinal id) {
    // Each part runs through this method again, so long parts are wrapped too. Parts after the
    // first are indented, and because of the indent even an empty one is stored.
    if (text.contains(u'\n')) {
        const QStringList zeilen = TextInZeilen(text);
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            if (i == 0)
                AddLine(zeilen.at(0), level, false, WriteIgnoringLogLevel, id);
            else
                AddLine(FPreString + kAchtBlanks + zeilen.at(i), level, true, WriteIgnoringLogLevel,
                        id);
        }
        return;
    }
    QString rest = text;
    bool wrapped = isWrapedLine;
    while (!rest.isEmpty()) {
        const qsizetype n = rest.size();
        if (n <= 100) {
            ZeileSpeichern(rest, level, wrapped, WriteIgnoringLogLevel, id);
            return;
        }
        // Break after the last break character that lies before the first non-break
        // character at or past column 100; columns 1..14 never break.
        qsizetype b = 0;
        // p counts columns from 1. With a blank at column 90 and letters after it, b is 90 when p
        // reaches 100, and 90 characters go out. If the only blank is at column 130, the scan
        // passes column 100 and the line gets 130 characters. Stopping at n - 1 keeps the
        // remainder from being empty.
        for (qsizetype p = 15; p <= n - 1; ++p) {
            if (IstUmbruchZeichen(rest.at(p - 1))) b = p;
            if (p >= 100 && b != 0 && b != p) break;
        }
        // Without a usable break character the rest is stored whole, however long it is.
        if (b == 0) {
            ZeileSpeichern(rest, level, wrapped, WriteIgnoringLogLevel, id);
            return;
        }
        ZeileSpeichern(rest.left(b), level, wrapped, WriteIgnoringLogLevel, id);
        // Each round cuts at least 15 characters and puts back at most 10 (two of FPreString,
        // eight blanks), so the loop ends. The indent also lies below column 15 and is never taken
        // as a place to break. An indent of 15 or more would lose both properties.
        rest = FPreString + kAchtBlanks + rest.mid(b);
        wrapped = true;
    }
}

void TLogger::LogMitKopf(const QString& msg, TLogLevel level, Cardinal id,
                         bool WriteIgnoringLogLevel) {
    AddLine(LineHead(level) + msg, level, false, WriteIgnoringLogLevel, id);
    Flush();
}

void TLogger::Log(const QString& msg, Cardinal id, bool WriteIgnoringLogLevel) {
    LogMitKopf(msg, llVerbose, id, WriteIgnoringLogLevel);
}

void TLogger::LogWarn(const QString& msg, Cardinal id, bool WriteIgnoringLogLevel) {
    LogMitKopf(msg, llWarning, id, WriteIgnoringLogLevel);
}

void TLogger::LogErr(const QString& msg, Cardinal id) {
    LogMitKopf(msg, llError, id, false);
}

void TLogger::LogDbg(const QString& msg, Cardinal id) {
    LogMitKopf(msg, llDebug, id, false);
}

void TLogger::LogAusnahme(const QString& meldung, bool benutzerabbruch, const QString& methodName,
                          Cardinal id) {
    // The line break makes AddLine put the error text on a continuation line. Both texts go into
    // one arg call, so a "%2" inside the method name is not taken for a place marker.
    const QString text =
        methodName.isEmpty()
            ? QStringLiteral("Exception! Meldung: %1").arg(meldung)
            : QStringLiteral("Exception in %1!\r\n* Fehlermeldung: %2").arg(methodName, meldung);
    if (benutzerabbruch)
        LogWarn(text, id, false);
    else
        LogErr(text, id);
}

void TLogger::LogException(const std::exception& E, const QString& methodName, Cardinal id) {
    LogAusnahme(AusnahmeMeldung(E), dynamic_cast<const EUserAbort*>(&E) != nullptr, methodName, id);
}

void TLogger::AppendLog(TLogLevel logLevel, const QStringList& logMessages,
                        bool WriteIgnoringLogLevel) {
    // The first entry alone gets the time stamp; AddLine may wrap any entry further. An empty list
    // adds no line but still flushes what the cache holds.
    for (qsizetype i = 0; i < logMessages.size(); ++i) {
        if (i == 0)
            AddLine(LineHead(logLevel) + logMessages.at(0), logLevel, false, WriteIgnoringLogLevel,
                    0);
        else
            AddLine(FPreString + kAchtBlanks + logMessages.at(i), logLevel, true,
                    WriteIgnoringLogLevel, 0);
    }
    Flush();
}

void TLogger::AppendLog(TLogLevel logLevel, const QStringList& logMessage, TLogStyle,
                        bool forceWrite) {
    AppendLog(logLevel, logMessage, forceWrite);
}

void TLogger::AppendLog(TLogLevel logLevel, const QString& logMessage, TLogStyle, bool forceWrite) {
    AddLine(LineHead(logLevel) + logMessage, logLevel, false, forceWrite, 0);
}

void TLogger::setLogLevel(TLogLevel value) {
    // The message is llVerbose and is forced through, so that a change down to llError is still
    // recorded.
    FLogLevel = value;
    Log(QStringLiteral("Neues Loglevel: %1").arg(LogLevelName(value)), 0, true);
}

std::unique_ptr<TMultiLineLogger> TLogger::GetMultiLineLogger(TLogLevel logLevel, Cardinal id,
                                                              bool WriteIgnoringLogLevel) {
    // The block logger keeps a reference to this logger and writes in its destructor, so it must
    // be freed before this logger is.
    return std::make_unique<TMultiLineLogger>(*this, logLevel, id, WriteIgnoringLogLevel);
}

void TLogger::AddMultiLineControl(std::shared_ptr<TMultiLineControl> control) {
    if (control) MultiLineControls.push_back(std::move(control));
}

void TLogger::DeleteMultiLineControl(const TMultiLineControl* control) {
    std::erase_if(MultiLineControls, [control](const auto& c) { return c.get() == control; });
}

void TLogger::Flush() {
    // The copy to the buffer must come first because FlushToControls empties the cache.
    FBuffer.append(cache);
    FlushToControls();
}

void TLogger::FlushToControls() {
    QStringList texte;
    for (const TLogZeile& z : cache)
        texte.append(z.text);
    // Runs from the back so that erasing a failing sink does not shift the ones still to be
    // visited. The remaining sinks still get their lines.
    for (auto i = static_cast<qsizetype>(MultiLineControls.size()) - 1; i >= 0; --i) {
        try {
            MultiLineControls.at(static_cast<size_t>(i))->AddStrings(texte);
        } catch (...) {
            MultiLineControls.erase(MultiLineControls.begin() + i);
        }
    }
    cache.clear();
}

// Lines not flushed yet are lost as well, while an open log file keeps its contents.
void TLogger::ClearBuffer() {
    FBuffer.clear();
    cache.clear();
    for (auto i = static_cast<qsizetype>(MultiLineControls.size()) - 1; i >= 0; --i) {
        try {
            MultiLineControls.at(static_cast<size_t>(i))->Clear();
        } catch (...) {
            MultiLineControls.erase(MultiLineControls.begin() + i);
        }
    }
    if (OnClearBuffer) OnClearBuffer();
}

QStringList TLogger::BufferTexte() const {
    QStringList texte;
    for (const TLogZeile& z : FBuffer)
        texte.append(z.text);
    return texte;
}

// ---------------------------------------------------------------------------------------------

TLogFile::TLogFile() : TLogger(QString()), FChildImpl(std::make_unique<TChildImplExt>(this)) {
    // The prefix is removed before the first line is built, so lines of this log start at column
    // 1. The asterisks only enter the cache; the Log call flushes them together with the empty
    // line of the base constructor. No file is open yet, so they wait in the buffer.
    FPreString.clear();
    AddLine(QString(100, u'*'), llVerbose, false, true, 0);
    Log(QStringLiteral("Loggen gestartet"), 0, true);
}

TLogFile::~TLogFile() {
    FChildImpl->SetParent(nullptr);
    CloseLogFile();
}

void* TLogFile::SchnittstelleLiefern(const std::type_info& iid) {
    if (iid == typeid(IChild)) return static_cast<IChild*>(FChildImpl.get());
    return nullptr;
}

void TLogFile::Flush() {
    QList<TLogZeile> zeilen;
    for (const TLogZeile& z : cache) {
        const TLogInfo& i = z.info;
        // An id passes when it shares a bit with FIdMask or stands in IdFilter. With mask 6, id 2
        // passes, while id 1 must be listed. Id 0 can never match a mask and needs its entry in
        // IdFilter; with the defaults only id 0 passes.
        bool idPasst = (i.id & FIdMask) != 0;
        for (Cardinal f : IdFilter)
            idPasst = idPasst || f == i.id;
        // The flag overrides level and id. Refused lines are gone for good, since the cache is
        // cleared next.
        if (i.WriteIgnoringLogLevel || (i.level <= FLogLevel && idPasst)) zeilen.append(z);
    }
    // The cache is taken over first, so lines logged by a failing handler below are not
    // written twice.
    cache.clear();
    if (zeilen.isEmpty()) return;
    if (FFileStream)
        ZeilenInDatei(zeilen);
    else
        FBuffer.append(zeilen);
    if (OnAppendLog) {
        QStringList texte;
        for (const TLogZeile& z : zeilen)
            texte.append(z.text);
        try {
            OnAppendLog(texte);
        } catch (const std::exception& e) {
            // The handler must be removed before LogErr, which flushes again and would otherwise
            // call it once more. The error line reaches the sinks ahead of the lines handled here.
            OnAppendLog = nullptr;
            LogErr(QStringLiteral("LogFile: Exception in Routine für OnAppendLog: \r\n%1")
                       .arg(AusnahmeMeldung(e)));
        }
    }
    // FlushToControls reads from the cache, so the accepted lines are put back for it.
    cache = zeilen;
    FlushToControls();
}

// Needs an open FFileStream, which both callers ensure.
void TLogFile::ZeilenInDatei(const QList<TLogZeile>& zeilen) {
    QByteArray bytes;
    for (const TLogZeile& z : zeilen) {
        // Windows-1252 like the rest of the program's text files; UTF-8 only for lines
        // that do not fit, since a byte-order mark cannot stand in the middle of a file.
        bytes += PasstInWindows1252(z.text) ? TextKodieren(z.text) : z.text.toUtf8();
        bytes += "\r\n";
    }
    FFileStream->write(bytes);
    FFileStream->flush();
}

void TLogFile::SetFileName(const QString& name) {
    OpenLogFile(name, FLogMode);
}

void TLogFile::OpenLogFile(const QString& name, TLogMode mode) {
    const QString datei = name.trimmed();
    // The old file is closed even when the new name is empty, so the warning below lands in the
    // buffer.
    CloseLogFile();
    if (datei.isEmpty()) {
        LogWarn(QStringLiteral("Es wurde kein Dateiname für die neue Logdatei angegeben. Die "
                               "aktuellen Einstellungen werden beibehalten."));
        return;
    }
    auto strom = std::make_unique<QFile>(datei);
    // Creates a missing file only; an existing one is left to the ReadWrite open below, which
    // keeps its contents. The close in between is needed because a new file is still open for
    // writing only.
    if (!strom->exists() && !strom->open(QIODevice::WriteOnly)) {
        const QString text =
            QStringLiteral("Die Logdatei %1 konnte nicht erzeugt werden").arg(datei);
        LogErr(text);
        throw Exception(text);
    }
    strom->close();
    if (!strom->open(QIODevice::ReadWrite)) {
        const QString text =
            QStringLiteral("Die Logdatei %1 konnte nicht geöffnet werden.").arg(datei);
        LogErr(text);
        throw Exception(text);
    }
    if (mode == lmOverwrite)
        strom->resize(0);
    else
        strom->seek(strom->size());
    // The members are set only after the opening succeeded. A failed call leaves the log without a
    // file, and its error message waits in the buffer.
    FFileStream = std::move(strom);
    FFileName = datei;
    // Clearing the buffer afterwards keeps these lines from being written again at the next
    // opening.
    ZeilenInDatei(FBuffer);
    FBuffer.clear();
}

void TLogFile::CloseLogFile() {
    FFileStream.reset();
    FFileName.clear();
}

void TLogFile::WriteToStrings(QStringList* AStrings) {
    if (!AStrings) return;
    if (FFileStream) {
        // The file is read back by name, so what it held before this run comes along too. The
        // buffer serves as a passing store and is emptied; without a file it stays as it is.
        FFileStream->flush();
        QStringList zeilen;
        TextDateiZeilenLesen(FFileName, zeilen);
        for (const QString& z : zeilen)
            FBuffer.append(TLogZeile{z, TLogInfo{}});
        AStrings->append(BufferTexte());
        FBuffer.clear();
    } else {
        AStrings->append(BufferTexte());
    }
}

void TLogFile::WriteLogger(TLogger& logger, bool WriteIgnoringLogLevel) {
    // Takes the flushed lines of the other logger and leaves them there. The copies keep level and
    // id and so face this log's filter, unless the flag is forced on them.
    for (const TLogZeile& z : logger.Buffer()) {
        TLogZeile kopie = z;
        if (WriteIgnoringLogLevel) kopie.info.WriteIgnoringLogLevel = true;
        cache.append(kopie);
    }
    cache.append(TLogZeile{QString(), TLogInfo{llVerbose, 0, true, false}});
    Flush();
}

// The new logger is not connected to this log; its lines arrive here only when it is handed to
// WriteLogger.
std::unique_ptr<TLogger> TLogFile::GetLogger(const QString& AName) const {
    return std::make_unique<TLogger>(AName);
}

void TLogFile::BeforeChangingHomeDir(const QString& oldHomeDir) {
    Log(QStringLiteral("Ziehe um; altes Verzeichnis: ") + oldHomeDir);
    // Paths are case-sensitive here; only the leading home folder is cut off.
    if (!FFileName.isEmpty() && !oldHomeDir.isEmpty() && FFileName.startsWith(oldHomeDir)) {
        // From "/data/home/log/x.txt" and the old folder "/data/home" remains "/log/x.txt"; if the
        // old folder ends in a slash, the slash is put back. A non-empty path tells
        // AfterChangingHomeDir to reopen. Until then lines collect in the buffer.
        FRelHomeDirPath = FFileName.mid(oldHomeDir.size());
        if (!FRelHomeDirPath.startsWith(u'/')) FRelHomeDirPath.prepend(u'/');
        CloseLogFile();
    }
}

void TLogFile::AfterChangingHomeDir(const QString& newHomeDir) {
    Log(QStringLiteral("Neues Home-Verzeichnis: ") + newHomeDir);
    if (!FRelHomeDirPath.isEmpty()) {
        // Cleared before opening, so a failed opening is not repeated at the next move. lmAppend
        // is used whatever FLogMode says, since lmOverwrite would erase the log brought along.
        const QString rel = FRelHomeDirPath;
        FRelHomeDirPath.clear();
        OpenLogFile(newHomeDir + rel, lmAppend);
    }
}

// ---------------------------------------------------------------------------------------------

TMultiLineLogger::TMultiLineLogger(TLogger& ALogger, TLogLevel logLevel, Cardinal id,
                                   bool WriteIgnoringLogLevel)
    : FId(id), FLogger(ALogger), FLogLevel(logLevel), FForce(WriteIgnoringLogLevel) {}

TMultiLineLogger::~TMultiLineLogger() {
    try {
        FLogger.AppendLog(FLogLevel, FLog, FForce);
    } catch (...) {
        // A destructor must not throw; a failing sink already drops itself.
    }
}

// ---------------------------------------------------------------------------------------------

TLogFile& LogFile() {
    if (!gLogFile) {
        // Stored before the environment is asked, so logging from inside its construction
        // reaches this same object.
        gLogFile = new TLogFile();
        AppEnv().AddHomeDirDependingObject(gLogFile);
    }
    return *gLogFile;
}

// References from earlier LogFile calls dangle after this, and a later call would create a new log
// object.
void LogFileFreigeben() {
    delete gLogFile;
    gLogFile = nullptr;
}

void AbgefangeneAusnahmeLoggen(const QString& wo) {
    QString text = QStringLiteral("unbekannte Ausnahme");
    try {
        // Rethrowing gives access to the type of the caught exception. Outside a catch block the
        // pointer is null and the text for an unknown exception stays.
        if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    LogFile().LogErr(wo + QStringLiteral(": ") + text);
}
