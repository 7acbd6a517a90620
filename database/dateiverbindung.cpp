/*
 * Builds OLE DB connection texts for database files from the extension, the provider level and the
 * login. `DateiVerbindungsStringBauen` does the main work: it settles the login first, then the
 * source, then the properties for the kind of file. The provider comes from the shared
 * `OLEProviderStufe` at each call, so a new level affects only texts built afterwards. Smaller
 * helpers ask before overwriting and read a stored test connection.
 */
#include "dateiverbindung.h"

#include "homeordner.h"
#include "inidatei.h"
#include "werkzeuge.h"

int OLEProviderStufe = 2;

Port<bool(QString&, QString&)> DatenbankLoginDialog{
    "DatenbankLoginDialog", PortBedarf::Vorgabe, [](QString&, QString&) { return false; }};

namespace {

// Where the folder part of a path ends: the last "\" or "/" (-1 when none).
qsizetype LetzterTrenner(const QString& datei) {
    return std::max(datei.lastIndexOf(u'\\'), datei.lastIndexOf(u'/'));
}

} // namespace

QString OLEProviderName() {
    static const char* const namen[] = {"Microsoft.Jet.OLEDB.4.0",  "Microsoft.ACE.OLEDB.12.0",
                                        "Microsoft.ACE.OLEDB.13.0", "Microsoft.ACE.OLEDB.14.0",
                                        "Microsoft.ACE.OLEDB.15.0", "Microsoft.ACE.OLEDB.16.0"};
    // Levels 1 to 6 become index 0 to 5; anything else, such as -1, counts as 2, which keeps the
    // index inside the array.
    const int stufe = OLEProviderStufe >= 1 && OLEProviderStufe <= 6 ? OLEProviderStufe : 2;
    return QString::fromLatin1(namen[stufe - 1]);
}

QString ProviderString() {
    return QStringLiteral("Provider=") + OLEProviderName();
}

QString DateiEndungGross(const QString& datei) {
    const qsizetype punkt = datei.lastIndexOf(u'.');
    // A dot before the last separator belongs to a folder: in "C:\a.b\file" the dot is at 4 and
    // the separator at 6, so there is no extension.
    if (punkt < 0 || punkt < LetzterTrenner(datei)) return {};
    return datei.mid(punkt).toUpper();
}

int DateiDatenbankArt(const QString& datei) {
    const QString e = DateiEndungGross(datei);
    if (e == QStringLiteral(".XLSM")) return 99;
    if (e == QStringLiteral(".XLSX")) return 8;
    if (e == QStringLiteral(".ACCDB")) return 6;
    if (e == QStringLiteral(".TXT") || e == QStringLiteral(".CSV")) return 5;
    if (e == QStringLiteral(".HTM")) return 4;
    if (e == QStringLiteral(".XLS")) return 3;
    if (e == QStringLiteral(".DBF")) return 2;
    if (e == QStringLiteral(".DB") || e == QStringLiteral(".MB")) return 1;
    return 0;
}

QString VerbindungsTextWertSchreiben(const QString& wert) {
    // Example: `a"b;c` becomes `"a""b;c"`, while a value without either character stays unquoted.
    if (!wert.contains(u';') && !wert.contains(u'"')) return wert;
    QString w = wert;
    w.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + w + u'"';
}

bool DateiVerbindungsStringBauen(const QString& datei, bool mitLogin, QString& text,
                                 bool loginFragen, const QString& passwort) {
    text.clear();
    QString benutzer, kennwort = passwort;
    // The dialog comes last in the condition, so it appears only when a login is wanted, no
    // password was given and asking is allowed. A given password therefore leaves the user name
    // empty.
    if (mitLogin && passwort.isEmpty() && loginFragen &&
        !DatenbankLoginDialog(benutzer, kennwort))
        return false;
    const int art = DateiDatenbankArt(datei);
    QString quelle;
    const QString e = DateiEndungGross(datei);
    // "C:\d\k.dbf" gives the folder "C:\d", and a bare file name gives an empty pair of quotes.
    // ".HTM" is not in this list and keeps its full path.
    if (e == QStringLiteral(".DB") || e == QStringLiteral(".DBF") || e == QStringLiteral(".MB") ||
        e == QStringLiteral(".TXT") || e == QStringLiteral(".CSV")) {
        // The provider reads these tables from their folder, always written in double quotes.
        QString ordner = datei.left(std::max<qsizetype>(LetzterTrenner(datei), 0));
        ordner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        quelle = u'"' + ordner + u'"';
    } else {
        quelle = VerbindungsTextWertSchreiben(datei);
    }
    text = ProviderString() + QStringLiteral(";Data Source=") + quelle;
    // Kinds 1, 99 and 8 return at once, without the user and password entries; the cases that
    // break go on to them.
    switch (art) {
    case 1: text += QStringLiteral(";Extended Properties=\"Paradox 5.X;\""); return true;
    case 99:
        text += QStringLiteral(";Extended Properties=\"Excel 12.0 Macro;HDR=YES\";");
        return true;
    case 8:
        text += QStringLiteral(";Extended Properties=\"Excel 12.0 Xml;HDR=YES;IMEX=1\";");
        return true;
    case 2: text += QStringLiteral(";Extended Properties=\"dBase IV\""); break;
    case 3: text += QStringLiteral(";Extended Properties=\"Excel 8.0\""); break;
    case 4: text += QStringLiteral(";Extended Properties=HTML Import"); break;
    case 5: text += QStringLiteral(";Extended Properties=\"Text;\""); break;
    // Reached by ".ACCDB" (6) and by every unlisted extension (0), ".MDB" among them.
    default: text += QStringLiteral(";Persist Security Info=False"); break;
    }
    // Both entries are written even when empty. Quoting keeps a ";" in a password from starting a
    // new entry.
    text += QStringLiteral(";User Id=") + VerbindungsTextWertSchreiben(benutzer) +
            QStringLiteral(";Jet OLEDB:Database Password=") + VerbindungsTextWertSchreiben(kennwort) +
            u';';
    return true;
}

QString DateiVerbindungsString(const QString& datei, bool mitLogin) {
    QString text;
    // The result can be ignored, since a cancelled login leaves `text` empty.
    DateiVerbindungsStringBauen(datei, mitLogin, text, true, QString());
    return text;
}

bool DateiUeberschreibenAbfrage(const QString& datei) {
    // Without a separator the position is -1, so `mid(0)` shows the whole name.
    return UeberschreibenBestaetigen(datei, datei.mid(LetzterTrenner(datei) + 1));
}

QString SQLServerTestverbindung() {
    const TIniDatei ini(ProgrammIniDatei());
    return ini.ReadString(QStringLiteral("Optionen"), QStringLiteral("ADOTestVerbindung"), QString());
}
