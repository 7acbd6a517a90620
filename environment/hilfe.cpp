/*
 * Serves help requests from a folder of pages beside the help file and looks up language strings
 * by number. HilfeBefehl hands help files other than ".CHM" to PlattformHilfeBefehl; for the rest
 * it opens pages, shows popup texts or searches the keyword index. Failures are collected in
 * HilfeFehlerText, which a request clears at its start and HilfeFehlerPruefen shows at its end.
 * HilfeDatei must name the help file beforehand, because the page paths are derived from it;
 * HilfeDateiWaehlen can supply it. The language strings share no state with the help.
 */
#include "hilfe.h"

#include "dateiwerkzeuge.h"
#include "meldung.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

QString HilfeDatei;
int HilfePopupX = 0;
int HilfePopupY = 0;
QString HilfeFehlerText;

Port<bool(const QString&)> HilfeSeiteOeffnen("HilfeSeiteOeffnen", PortBedarf::Programm,
                                             [](const QString&) { return false; });
Port<void(const QString&, int, int)> HilfePopupZeigen("HilfePopupZeigen", PortBedarf::Programm,
                                                      [](const QString&, int, int) {});
Port<QString()> HilfeMemoAuswahl("HilfeMemoAuswahl", PortBedarf::Programm,
                                 [] { return QString(); });
// The default ignores the command and opens the help file itself. On refusal the path becomes the
// error text, which HilfeBefehl shows afterwards.
Port<void(Integer, qint64)> PlattformHilfeBefehl("PlattformHilfeBefehl", PortBedarf::Vorgabe,
                                                 [](Integer, qint64) {
                                                     if (!HilfeSeiteOeffnen(HilfeDatei))
                                                         HilfeFehlerText = HilfeDatei;
                                                 });
Port<void(const QString&, const QString&)> HilfeMeldung("HilfeMeldung", PortBedarf::Programm,
                                                        [](const QString&, const QString& text) {
                                                            Meldung(text, 0);
                                                        });

namespace {

// The table is created on first use, so strings can be registered during static initialisation,
// whatever the order of the source files.
QHash<int, QString>& SprachStrings() {
    static QHash<int, QString> tabelle;
    return tabelle;
}

QString Seite(const QString& name) {
    return QDir(HilfeOrdner(HilfeDatei)).filePath(name);
}

// Opens a page of the help folder; a missing page or a refusal becomes the help error.
bool SeiteZeigen(const QString& name, const QString& zusatz = QString()) {
    const QString pfad = Seite(name);
    // The file test takes the bare path, since an anchor or query in zusatz is not part of the
    // file name; it is appended only for opening.
    if (!QFileInfo(pfad).isFile() || !HilfeSeiteOeffnen(pfad + zusatz)) {
        HilfeFehlerText = StringTabellenText("Hilfeseite nicht gefunden: ") + pfad;
        return false;
    }
    return true;
}

// The page of a keyword from "INDEX.TXT"; empty when the index does not list it.
QString StichwortSeite(const QString& text) {
    QStringList zeilen;
    // An unreadable index gives the same empty result as an unlisted keyword.
    if (!TextDateiZeilenLesen(Seite(QStringLiteral("INDEX.TXT")), zeilen)) return QString();
    for (const QString& z : zeilen) {
        const auto p = z.indexOf(u'=');
        // The first "=" splits the line: "Druck = druck.htm" has p = 6 and gives keyword "Druck"
        // and page "druck.htm". Lines without "=" or with nothing before it are passed over.
        if (p > 0 && z.left(p).trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return z.mid(p + 1).trimmed();
    }
    return QString();
}

} // namespace

// Only the last extension is dropped, so "/a/b.c.CHM" gives "/a/b.c". A relative name is resolved
// against the working folder.
QString HilfeOrdner(const QString& datei) {
    const QFileInfo info(datei);
    return QDir(info.absolutePath()).filePath(info.completeBaseName());
}

// Collects the lines between the matching heading and the next one. For nummer 12, ".topic 12"
// starts collecting and ".topic 13" stops it. Numbers are compared as text, so ".topic 012" is not
// topic 12.
QString PopupText(const QString& inhalt, int nummer) {
    static const QRegularExpression kopf(QStringLiteral("^\\.topic\\s+(\\S+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList text;
    bool drin = false;
    for (const QString& zeile : TextInZeilen(inhalt)) {
        const auto m = kopf.match(zeile.trimmed());
        if (m.hasMatch()) {
            if (drin) break;
            drin = m.captured(1) == QString::number(nummer);
            continue;
        }
        if (drin) text << zeile;
    }
    return text.join(u'\n').trimmed();
}

bool IstChmHilfe(const QString& datei) {
    return datei.toUpper().endsWith(QLatin1String(".CHM"));
}

bool IstChmHilfe() {
    return IstChmHilfe(HilfeDatei);
}

// Leaves the error text in place after showing it, so HilfeBefehl can still see whether an index
// search failed.
void HilfeFehlerPruefen() {
    if (HilfeFehlerText.isEmpty()) return;
    Meldung(StringTabellenText("Hilfe Fehler: ") + QStringLiteral("\r\n") + HilfeFehlerText, 1);
}

void HilfeIndexSuchen(const QString& text) {
    HilfeFehlerText.clear();
    if (!text.isEmpty()) {
        const QString seite = StichwortSeite(text);
        // An unlisted keyword is only a message and leaves HilfeFehlerText empty, unlike a listed
        // page that cannot be opened.
        if (seite.isEmpty())
            HilfeMeldung(StringTabellenText("Suche in Hilfe-Index"),
                         StringTabellenText("Markierter Text") + QStringLiteral("\r\n") + text +
                             QStringLiteral("\r\n") + StringTabellenText("wurde nicht gefunden !"));
        else
            SeiteZeigen(seite);
    } else {
        SeiteZeigen(QStringLiteral("suche.htm"));
    }
    HilfeFehlerPruefen();
}

void HilfeBefehl(Integer befehl, qint64 daten) {
    HilfeFehlerText.clear();
    if (!IstChmHilfe()) {
        PlattformHilfeBefehl(befehl, daten);
        HilfeFehlerPruefen();
        return;
    }
    switch (befehl) {
    case 3:
        SeiteZeigen(daten < 1 ? QStringLiteral("index.htm") : QStringLiteral("stichwoerter.htm"));
        break;
    case 8: {
        QString inhalt;
        if (!TextDateiLesen(Seite(QStringLiteral("TARKU.TXT")), inhalt)) {
            HilfeFehlerText = Seite(QStringLiteral("TARKU.TXT"));
            break;
        }
        // The popup appears at the last stored position, so command 13 has to come before this
        // one.
        HilfePopupZeigen(PopupText(inhalt, static_cast<int>(daten)), HilfePopupX, HilfePopupY);
        break;
    }
    case 13:
        // Two signed 16-bit values are packed into daten: 0x00640032 gives x = 50 and y = 100. The
        // cast to qint16 keeps negative positions, so a low word of 0xFFF6 is -10.
        HilfePopupX = static_cast<qint16>(daten & 0xFFFF);
        HilfePopupY = static_cast<qint16>((daten >> 16) & 0xFFFF);
        break;
    case 261:
        // Returns instead of breaking because HilfeIndexSuchen has already shown its error; the
        // check at the end would show it twice.
        HilfeIndexSuchen(QString());
        return;
    default: {
        // A word selected in the focused memo is looked up first; the clipboard stays as it is.
        const QString auswahl = HilfeMemoAuswahl();
        if (!auswahl.isEmpty()) {
            HilfeIndexSuchen(auswahl);
            // No error means the word was handled, even if only by the "not found" message. If its
            // page could not be opened, the error was already shown and is cleared, and the
            // context page follows.
            if (HilfeFehlerText.isEmpty()) return;
            HilfeFehlerText.clear();
        }
        SeiteZeigen(QString::number(daten) + QStringLiteral(".htm"));
        break;
    }
    }
    HilfeFehlerPruefen();
}

void HilfeDateiWaehlen() {
    if (!HilfeDatei.isEmpty() && QFileInfo(HilfeDatei).isFile()) return;
    // Only the program's own folders are searched, never the working folder.
    const QString name = ProduktVarianteCode() + QStringLiteral(".HLP");
    // The first folder holding the file wins. If none does, HilfeDatei keeps its value.
    QStringList ordner{ProgrammOrdner};
    // Qt can give the application's folder only once an application object exists.
    if (QCoreApplication::instance()) ordner << QCoreApplication::applicationDirPath();
    for (const QString& o : ordner) {
        const QString pfad = QDir(o).filePath(name);
        if (QFileInfo(pfad).isFile()) {
            HilfeDatei = pfad;
            return;
        }
    }
}

void SprachStringRegistrieren(int id, const char* deutsch) {
    SprachStrings().insert(id, QString::fromUtf8(deutsch));
}

void SprachStringLaden(int id, QString& text) {
    // There is no language library: the program's own string table answers.
    const auto it = SprachStrings().constFind(id);
    // A registered German wording serves as the key into the string table; an unregistered
    // identifier is looked up by its number.
    text = (it == SprachStrings().constEnd() ? StringTabellenTextZurId(id)
                                             : StringTabellenText(it->toUtf8().constData()))
               .left(2047);
}

bool SprachBibliothekGeladen() {
    return false;
}

// Registered language strings are not part of this state and stay.
void HilfeZuruecksetzen() {
    HilfeDatei.clear();
    HilfePopupX = 0;
    HilfePopupY = 0;
    HilfeFehlerText.clear();
}
