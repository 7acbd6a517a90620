/*
 * Turns a failed check into a warning and hands the verdict back, so a caller can branch on the
 * result directly. A passing check returns before any text is built.
 */
#include "randpruefung.h"

#include "programmlog.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

namespace {

Q_LOGGING_CATEGORY(lcPruefung, "durmex.pruefung", QtWarningMsg)

} // namespace

bool RandPruefen(bool ok, const char* was, const std::source_location& ort) {
    if (ok) return true;
    const QString text = QStringLiteral("Prüfung fehlgeschlagen: %1 (Aufruf aus %2:%3, %4)")
                             .arg(QString::fromUtf8(was), QString::fromUtf8(ort.file_name()))
                             .arg(ort.line())
                             .arg(QString::fromUtf8(ort.function_name()));
    qCWarning(lcPruefung).noquote() << text;
    // The program log is the main thread's; workers only reach the debug output.
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the main thread cannot be told, so the program log is left out
    // then too.
    if (app && QThread::currentThread() == app->thread()) LogFile().LogErr(text);
    return false;
}
