#pragma once
// One database connection: its connection text, the properties read from that text (and any the
// caller adds), the Qt driver that opens it and the Qt connection once opened. Our own texts
// begin with "Driver=<Qt driver>;" (QSQLITE, QPSQL, QMYSQL, QMARIADB, QIBASE, QODBC); texts
// without it are the connection texts of the maker's other programs: their kind is read from
// them, and they open only where they name an ODBC data source.
// A password never stays in a text that is stored or shown: `VerbindungsTextOhnePasswort`
// empties its value, and a connection keeps the password it was given in memory only.

#include "basistypen.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// A name and its value, in the order of the connection text.
using TEigenschaft = QPair<QString, QString>;

// The entries "key=value" of a connection text, separated by ";". A value in double quotes (an
// inner quote doubled) or in braces may hold ";"; blanks around keys and values are dropped;
// an entry without "=" is kept with an empty value. Never fails.
QList<TEigenschaft> VerbindungsTextTeile(const QString& text);
// The value of the first entry whose key equals `schluessel` (case-insensitive), else empty.
QString VerbindungsTextWert(const QList<TEigenschaft>& teile, const QString& schluessel);
// True for the keys whose value is a password: "Password", "Pwd" and the Jet passwords
// ("Jet OLEDB:Database Password", ...), in any case.
bool IstPasswortSchluessel(const QString& schluessel);
// The text with the value of every password entry left out ("Pwd=;"), the rest byte for byte.
QString VerbindungsTextOhnePasswort(const QString& text);
// The value of the text's first password entry, else empty.
QString VerbindungsTextPasswort(const QString& text);

class TVerbindung {
public:
    explicit TVerbindung(QString text = {}, QString name = {});
    ~TVerbindung();
    TVerbindung(const TVerbindung&) = delete;
    TVerbindung& operator=(const TVerbindung&) = delete;

    // The component name (the normalised alias), and the connection text.
    QString Name;
    QString ConnectionString;
    // Properties set beside the text (as a driver reports them).
    QList<TEigenschaft> ZusatzEigenschaften;
    // User and password given at the login (memory only, for the program run); they take the
    // place of the text's. The password of a text is used when none was given.
    QString Benutzer;
    QString Passwort;
    // Seconds to wait for the server when opening (a driver without the setting waits its
    // own time), and the command timeout the datasets of the connection report.
    Integer ConnectionTimeout = 15;
    Integer CommandTimeout = 30;
    // The cursor location of the datasets: true on the server (a setting for the texts).
    bool CursorAufServer = false;
    // Why the last opening failed (empty after a success).
    QString LetzterFehler;

    // The Qt driver named by the text's "Driver=" prefix, "QODBC" for a text of the maker's
    // other programs that names an ODBC data source, else empty (no driver opens it).
    QString QtTreiber() const;
    // True when the text begins with our "Driver=<Qt driver>" entry.
    bool EigenerText() const;
    // The text after our prefix (the whole text for the other programs' texts).
    QString TreiberText() const;
    // The entries of the text (after our prefix), then the added properties.
    QList<TEigenschaft> Eigenschaften() const;

    // Opens the Qt connection (nothing when already open); false with the reason in `fehler`
    // (also kept in `LetzterFehler`).
    bool Oeffnen(QString& fehler);
    void Schliessen();
    bool Verbunden() const;
    // The Qt connection (invalid until the first opening).
    QSqlDatabase Datenbank() const;

private:
    QString qtName_;
};
