/*
 * Passes a prepared mail to the desktop by one of two routes and turns failures into message
 * texts. MailSenden checks the attachment, then searches for `xdg-email`: if found, MailArgumente
 * builds its arguments and MailProgrammStarten runs it in the background; if not, MailAdresse
 * packs the same mail into one address for MailAdresseOeffnen. An error of the first route can
 * arrive after MailSenden has returned true, so a callback translates and shows it; an error of
 * the second is known at once and also reaches the caller.
 */
#include "mail.h"

#include "meldung.h"
#include "stringtabelle.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace {

const QString Zeilenumbruch = QStringLiteral("\r\n");

void MailFehlerZeigen(const QString& text) {
    MeldungImmer(StringTabellenText("Fehler beim Versenden von Mail") + Zeilenumbruch + text, 1);
}

} // namespace

// 0 has no case of its own, so success must be tested before asking for a text, as the callback in
// MailSenden does. A number without a case, such as 4, stays readable at the end of the default
// text.
QString MapiFehlerText(int code) {
    switch (code) {
    case 1: return QStringLiteral("The user canceled one of the dialog boxes!");
    case 2: return QStringLiteral("One or more unspecified errors occurred!");
    case 3:
        return QStringLiteral("There was no default logon, and the user failed to log on "
                              "successfully when the logon dialog box was displayed!");
    case 5: return QStringLiteral("There was insufficient memory to proceed!");
    case 9: return QStringLiteral("There were too many file attachments!");
    case 10: return QStringLiteral("There were too many recipients!");
    case 11: return QStringLiteral("The specified attachment was not found!");
    case 12: return QStringLiteral("The specified attachment could not be open!");
    case 14: return QStringLiteral("A recipient did not appear in the address list!");
    case 15: return QStringLiteral("The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC!");
    case 18: return QStringLiteral("The text in the message was too large to sent!");
    case 21:
        return QStringLiteral("A recipient matched more than one of the recipient descriptor "
                              "structures and MAPI_DIALOG was not set!");
    default: return StringTabellenText("Unbekannter Fehler bei E-Mail Übertragung: ") + QString::number(code);
    }
}

// Exit code 5, for example, becomes 12, which MapiFehlerText turns into "The specified attachment
// could not be open!". The -1 of MailProgrammStarten falls into the default and gives 2.
int MailErgebnisCode(int exitCode) {
    switch (exitCode) {
    case 0: return 0;
    case 2: return 11;
    case 5: return 12;
    default: return 2;
    }
}

QStringList MailArgumente(const QString& anlage, const QString& betreff, const QString& text,
                          const QString& empfaenger) {
    // The subject goes out even when empty. As each value is a list element of its own, blanks and
    // quotes in it need no escaping.
    QStringList a{QStringLiteral("--subject"), betreff};
    if (!text.isEmpty()) a << QStringLiteral("--body") << text;
    if (!anlage.isEmpty()) a << QStringLiteral("--attach") << anlage;
    // Inside the address a "?" would start fields of its own (another attachment, say).
    if (!empfaenger.isEmpty())
        a << QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(empfaenger, "@+"));
    return a;
}

QUrl MailAdresse(const QString& anlage, const QString& betreff, const QString& text,
                 const QString& empfaenger) {
    QString inhalt = text;
    if (!anlage.isEmpty())
        inhalt += Zeilenumbruch + Zeilenumbruch + StringTabellenText("E-Mail-Anlage:") + u' ' + anlage;
    // Each piece is encoded before the joining, so a "&" in the subject becomes "%26" and cannot
    // start another field; the line breaks of the body become "%0D%0A".
    const QByteArray adresse = "mailto:" + QUrl::toPercentEncoding(empfaenger, "@+") +
                               "?subject=" + QUrl::toPercentEncoding(betreff) +
                               "&body=" + QUrl::toPercentEncoding(inhalt);
    return QUrl::fromEncoded(adresse);
}

Port<void(const QString&, const QStringList&, const std::function<void(int)>&)> MailProgrammStarten{
    "MailProgrammStarten", PortBedarf::Vorgabe,
    [](const QString& programm, const QStringList& argumente, const std::function<void(int)>& fertig) {
        // Never deleted while it runs and not a child of any object: nothing ends the mail
        // program when this program closes; a session of its own keeps it from our signals.
        auto* prozess = new QProcess;
        prozess->setProgram(programm);
        prozess->setArguments(argumente);
        prozess->setStandardInputFile(QProcess::nullDevice());
        prozess->setStandardOutputFile(QProcess::nullDevice());
        prozess->setStandardErrorFile(QProcess::nullDevice());
        // Runs in the child process before the program is started, where little more than plain
        // system calls is allowed.
        prozess->setChildProcessModifier([] { ::setsid(); });
        QObject::connect(prozess, &QProcess::finished, prozess,
                         [prozess, fertig](int code, QProcess::ExitStatus status) {
                             // After a crash the exit code means nothing, so -1 is passed on
                             // instead.
                             fertig(status == QProcess::NormalExit ? code : -1);
                             prozess->deleteLater();
                         });
        QObject::connect(prozess, &QProcess::errorOccurred, prozess,
                         [prozess, fertig](QProcess::ProcessError fehler) {
                             // A crash is reported here and by `finished` as well; handling it in
                             // both would call `fertig` twice. A failed start never emits
                             // `finished`, so this is the one place that reports it and releases
                             // the object.
                             if (fehler != QProcess::FailedToStart) return;
                             fertig(-1);
                             prozess->deleteLater();
                         });
        // Comes after both connections, so that a failure raised during the start itself is not
        // missed.
        prozess->start();
    }};

Port<bool(const QUrl&)> MailAdresseOeffnen{"MailAdresseOeffnen", PortBedarf::Vorgabe,
                                           [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); }};

bool MailSenden(const QString& anlage, const QString& betreff, const QString& text,
                QString& fehlertext, const QString& empfaenger) {
    fehlertext.clear();
    // A folder is refused too, as isFile() is true for files alone. The user sees the message
    // here, and `fehlertext` stays empty.
    if (!anlage.isEmpty() && !QFileInfo(anlage).isFile()) {
        MeldungImmer(StringTabellenText("E-Mail-Anlage:") + Zeilenumbruch + anlage + Zeilenumbruch +
                         StringTabellenText("existiert nicht, Abbruch !"),
                     1);
        return false;
    }
    // A relative path would depend on the working folder of the program that finally reads the
    // attachment.
    const QString datei = anlage.isEmpty() ? QString() : QFileInfo(anlage).absoluteFilePath();
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programm.isEmpty()) {
        if (MailAdresseOeffnen(MailAdresse(datei, betreff, text, empfaenger))) return true;
        fehlertext = MapiFehlerText(2);
        MailFehlerZeigen(fehlertext);
        return false;
    }
    // The callback captures nothing: it may run when the caller's `fehlertext` no longer exists,
    // so a late error is shown but not stored.
    MailProgrammStarten(programm, MailArgumente(datei, betreff, text, empfaenger), [](int code) {
        if (code != 0) MailFehlerZeigen(MapiFehlerText(MailErgebnisCode(code)));
    });
    return true;
}
