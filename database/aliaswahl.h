#pragma once
// The rules of the connection dialogs without widgets: which aliases the database choice lists,
// the text it shows for the marked one, and the fields of the alias editor by driver with the
// connection text they make (never a password: that is asked at the login only).

#include <QList>
#include <QString>
#include <QStringList>

// The alias names that contain the filter (compared in upper case); all for an empty filter.
QStringList AliasNamenGefiltert(const QStringList& namen, const QString& filter);
// The connection text of a marked alias as its connection resolves it (without password);
// empty when the alias does not resolve.
QString AliasAnzeigeText(const QString& alias);

// The fields of the alias editor.
enum class TVerbindungsFeld { Datei, Datenquelle, Host, Port, Datenbank, Benutzer };
// What the alias editor holds: the Qt driver and the values of its fields.
struct TVerbindungsAngaben {
    QString treiber;
    QString datei, datenquelle, host, port, datenbank, benutzer;
};
// The fields a driver asks for: a file for QSQLITE; file, host and user for QIBASE; the data
// source and user for QODBC; host, port, database and user for the server drivers.
QList<TVerbindungsFeld> VerbindungsFelder(const QString& treiber);
// The caption of a field ("Datei", "Datenquelle (DSN)", "Server", "Port", "Datenbank",
// "Benutzer").
QString VerbindungsFeldText(TVerbindungsFeld feld);
// Our connection text "Driver=<driver>;..." from the driver's fields that hold a value, each
// value quoted where it needs it; the further entries of `bisher` (options the editor has no
// field for) follow as they were, its password left out.
QString VerbindungsTextAusAngaben(const TVerbindungsAngaben& angaben, const QString& bisher = {});
// The driver and field values of a connection text (its password left out); a text of the
// maker's other programs gives QODBC with its data source.
TVerbindungsAngaben VerbindungsAngabenAusText(const QString& text);
// Empty when the values can make a connection, else why not: a driver, a file or a data
// source, a host and a database are needed where the driver asks for them; a port is a whole
// number from 1 to 65535.
QString VerbindungsAngabenFehler(const TVerbindungsAngaben& angaben);
