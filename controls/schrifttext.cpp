/*
 * Turns a font record into one line of comma-separated text and back, and copies single properties
 * into font records. Reading takes the fields from left to right and stores them as it goes, so an
 * error further along leaves the earlier fields changed.
 */
#include "schrifttext.h"

#include "stringtabelle.h"

namespace {

[[noreturn]] void Konvertierungsfehler() {
    throw EConvertError(StringTabellenText("Invalid string to font conversion"));
}

QChar Ziffer(bool b) {
    return b ? u'1' : u'0';
}

} // namespace

QString SchriftAlsText(const TSchriftDaten& s) {
    // The order of the digits must match the positions TextAlsSchrift reads; bold and underlined
    // gives "1010".
    QString stil;
    stil += Ziffer(s.fett);
    stil += Ziffer(s.kursiv);
    stil += Ziffer(s.unterstrichen);
    stil += Ziffer(s.durchgestrichen);
    return QStringLiteral("%1,%2,%3,%4")
        .arg(s.name)
        .arg(s.groesse)
        .arg(stil, FarbeAlsText(s.farbe));
}

void TextAlsSchrift(const QString& text, TSchriftDaten& schrift) {
    qsizetype komma = text.indexOf(u',');
    if (komma < 0) return;
    schrift.name = text.left(komma);
    QString rest = text.mid(komma + 1);
    komma = rest.indexOf(u',');
    if (komma < 0) Konvertierungsfehler();
    bool ok = false;
    // Converted before it is stored, so "Arial,x,1010,clBlack" raises the error with the new face
    // but the old size.
    const int groesse = rest.left(komma).trimmed().toInt(&ok);
    if (!ok) Konvertierungsfehler();
    schrift.groesse = groesse;
    rest = rest.mid(komma + 1);
    // Four style digits and their separator: the "," must be the fifth character.
    if (rest.size() < 5 || rest.at(4) != u',') Konvertierungsfehler();
    // Only "1" switches a style on; other characters count as off and raise no error.
    schrift.fett = rest.at(0) == u'1';
    schrift.kursiv = rest.at(1) == u'1';
    schrift.unterstrichen = rest.at(2) == u'1';
    schrift.durchgestrichen = rest.at(3) == u'1';
    schrift.farbe = TextAlsFarbe(rest.mid(5));
}

void SchriftAnpassen(TSchriftDaten& schrift, const TSchriftDaten& benutzerSchrift) {
    if (!schrift.name.toUpper().contains(QStringLiteral("EURO COLLECTION")))
        schrift.name = benutzerSchrift.name;
    schrift.groesse = benutzerSchrift.groesse;
}

void SchriftStilFarbeGroesse(TSchriftDaten& schrift, bool fett, bool kursiv, bool unterstrichen,
                             bool durchgestrichen, TColor farbe, int groesse) {
    schrift.fett = fett;
    schrift.kursiv = kursiv;
    schrift.unterstrichen = unterstrichen;
    schrift.durchgestrichen = durchgestrichen;
    schrift.farbe = farbe;
    schrift.groesse = groesse;
}
