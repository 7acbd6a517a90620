#pragma once
// One database connection: its connection text, the properties read from that text (and any the
// caller adds), the Qt driver that opens it and the Qt connection once opened. Our own texts
// begin with "Driver=<Qt driver>;" (QSQLITE, QPSQL, QMYSQL, QMARIADB, QIBASE, QODBC); texts
// without it are the connection texts of the maker's other programs: their kind is read from
// them, and they open only where they name an ODBC data source.
// The list of the program's named connections (one per normalised alias) lives here too.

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

    // The Qt driver named by the text's "Driver=" prefix, "QODBC" for a text of the maker's
    // other programs that names an ODBC data source, else empty (no driver opens it).
    QString QtTreiber() const;
    // True when the text begins with our "Driver=<Qt driver>" entry.
    bool EigenerText() const;
    // The text after our prefix (the whole text for the other programs' texts).
    QString TreiberText() const;
    // The entries of the text (after our prefix), then the added properties.
    QList<TEigenschaft> Eigenschaften() const;

    // Opens the Qt connection (nothing when already open); false with the reason in `fehler`.
    bool Oeffnen(QString& fehler);
    void Schliessen();
    bool Verbunden() const;
    // The Qt connection (invalid until the first opening).
    QSqlDatabase Datenbank() const;

private:
    QString qtName_;
};

// The name of an alias as the name of its connection: the column-name cleaning, upper case.
QString AliasNameNormieren(const QString& alias);
// Adds a connection to the program's list under its `Name` (a connection of the same name is
// replaced); returns it.
TVerbindung* VerbindungAnmelden(std::unique_ptr<TVerbindung> verbindung);
// The connection of an alias: none for an empty alias or the placeholder text, else the listed
// connection whose name is the normalised alias (none when not listed).
TVerbindung* ADOAliasVerbindung(const QString& alias);
// Closes and removes every listed connection (exit, and tests).
void AliasListeFreigeben();
