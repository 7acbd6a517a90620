#pragma once
// Mail to the desktop's mail program: a prepared message with subject, text, an optional
// attachment and recipient goes to `xdg-email`, which opens it in the user's mail program; the
// user sends it from there. This program sends nothing itself: no logon, password or server.
// Without `xdg-email` a "mailto:" address goes to the desktop, the attachment named in the text.

#include "port.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The text of a mail result code: 1 cancelled, 2 unspecified error, 11 attachment missing,
// 12 attachment unreadable, ...; any other code "Unbekannter Fehler bei E-Mail Übertragung: "
// and the code.
QString MapiFehlerText(int code);
// The result code an exit code of `xdg-email` stands for: 0 for 0; 2 (a file is missing) 11;
// 5 (no permission to read a file) 12; any other, and -1 (not started, crashed), 2.
int MailErgebnisCode(int exitCode);
// The arguments of `xdg-email`, each a separate argument: "--subject" S, "--body" B (when
// not empty), "--attach" F (when named), last the recipient as "mailto:" with every character
// that could add fields to the address ("?", "&", "%", ...) percent-encoded; none without one.
QStringList MailArgumente(const QString& anlage, const QString& betreff, const QString& text,
                          const QString& empfaenger);
// The "mailto:" address of the same mail for the desktop: recipient, subject, and the text
// followed by the attachment's path (a "mailto:" address cannot carry files).
QUrl MailAdresse(const QString& anlage, const QString& betreff, const QString& text,
                 const QString& empfaenger);

// Starts `programm` with `argumente` (no shell) without waiting; `fertig` gets its exit code
// once it ends, -1 when it could not start or crashed. The started program outlives this
// one: closing the program leaves the mail program open. Default: a process of its own.
extern Port<void(const QString& programm, const QStringList& argumente,
                 const std::function<void(int exitCode)>& fertig)>
    MailProgrammStarten;
// Opens a "mailto:" address with the desktop; false when nothing took it. Default: the desktop
// services of Qt.
extern Port<bool(const QUrl& adresse)> MailAdresseOeffnen;

// Hands the mail to the mail program. A named attachment that does not exist: the message
// "E-Mail-Anlage:", the name, "existiert nicht, Abbruch !" (one line each), nothing started,
// false. A mail program that cannot be started or ends with an error shows "Fehler beim
// Versenden von Mail" and the text of its result code (later, when it ends); `fehlertext` gets
// that text when it is known at once, else stays empty. True when the mail was handed over.
bool MailSenden(const QString& anlage, const QString& betreff, const QString& text,
                QString& fehlertext, const QString& empfaenger);
