/*
 * Supplies the building blocks for saving and loading form settings: file names, header entries,
 * name comparisons, question texts, and section and key names. The functions keep no state between
 * calls; the header writers put their entries into the `TIniDatei` the caller passes, and the
 * question functions only return text, so asking and deciding stay with the caller. The two
 * globals are defined here but not used by these functions.
 */
#include "fenstereinstellungen.h"

#include "homeordner.h"
#include "inidatei.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "werkzeuge.h"

#include "optionswerte.h"

QString EinstellungsBeschreibung;
bool GleicherMonitor = false;

// Kinds 1, 8 and 9 share one extension, so the kind cannot be derived back from it. The codes
// carry no dot, unlike the ".OPT" passed in `EinstellungsDateiName`. Since an unknown kind changes
// nothing, the caller should give `endung` a sensible value beforehand.
void DateiArtKuerzel(Integer art, QString& endung) {
    switch (art) {
    case 1: case 8: case 9: endung = QStringLiteral("SFI"); break;
    case 2: endung = QStringLiteral("OPT"); break;
    case 3: endung = QStringLiteral("KRT"); break;
    case 4: endung = QStringLiteral("GRD"); break;
    case 5: endung = QStringLiteral("ZRV"); break;
    case 6: endung = QStringLiteral("STA"); break;
    case 7: endung = QStringLiteral("INI"); break;
    case 10: endung = QStringLiteral("SLC"); break;
    case 11: endung = QStringLiteral("VGB"); break;
    case 12: endung = QStringLiteral("TXT"); break;
    case 13: endung = QStringLiteral("FTA"); break;
    case 14: endung = QStringLiteral("SIK"); break;
    case 15: endung = QStringLiteral("GLK"); break;
    case 16: endung = QStringLiteral("VFK"); break;
    case 17: endung = QStringLiteral("DBV"); break;
    case 18: endung = QStringLiteral("FTL"); break;
    case 99: endung = QStringLiteral("TMP"); break;
    default: break;
    }
}

QString EinstellungsDateiName(const QString& name) {
    return HomeDateiName(false, QStringLiteral(".OPT"), name);
}

// Most key names come from `StringTabellenText`, so reading code has to obtain them through the
// same call with the same argument, including the colon and blank in "Programm: " and the colon in
// "Beschreibung:". The program and link description values come from the globals `ProduktName` and
// `ProName`, not from `kopf`.
void FormularKopfSchreiben(TIniDatei& ini, const TFormularKopf& kopf) {
    const QString& s = FormularKopf;
    ini.WriteString(s, SchluesselFormularname, kopf.formularname);
    ini.WriteString(s, StringTabellenText("Erstellungsdatum"), kopf.erstellungsdatum);
    ini.WriteString(s, StringTabellenText("Programm: "), ProduktName);
    ini.WriteString(s, StringTabellenText("Verbunddatei"), kopf.verbunddatei);
    ini.WriteString(s, StringTabellenText("Verbundalias"), kopf.verbundalias);
    ini.WriteString(s, StringTabellenText("Verbundbeschreibung"), ProName);
    ini.WriteString(s, StringTabellenText("Beschreibung:"), kopf.beschreibung);
    if (!kopf.testName.isEmpty()) ini.WriteString(s, SchluesselZusatzTestName, kopf.testName);
}

void FormularGroesseSchreiben(TIniDatei& ini, int breite, int hoehe, int links, int oben) {
    ini.WriteInteger(FormularKopf, QStringLiteral("Formularname_Breite"), breite);
    ini.WriteInteger(FormularKopf, QStringLiteral("Formularname_Hoehe"), hoehe);
    ini.WriteInteger(FormularKopf, QStringLiteral("Formularname_Links"), links);
    ini.WriteInteger(FormularKopf, QStringLiteral("Formularname_Oben"), oben);
}

bool FormularnamenGleich(const QString& gespeichert, const QString& aktuell) {
    const auto ohne = [](const QString& t) { return ZiffernEntfernen(t); };
    return ohne(gespeichert) == ohne(aktuell);
}

bool TestNamenGleich(const QString& gespeichert, const QString& aktuell) {
    // Upper-casing fills local copies, so the caller's strings stay as they are.
    QString a = gespeichert.toUpper(), b = aktuell.toUpper();
    return TextTrimmen(a) == TextTrimmen(b);
}

QString FremdesFormularFrage(const QString& gespeichert, const QString& aktuell) {
    return StringTabellenText("Einstellungen für: ") + gespeichert + u'\n' +
           StringTabellenText("Einstellungen gehören nicht zu:") + u'\n' + aktuell + u'\n' +
           StringTabellenText("Trotzdem laden ?");
}

QString EinlesenFrage(const QString& beschreibung, const QString& verbunddatei,
                      const QString& verbundbeschreibung, const QString& datum,
                      const QString& datei) {
    QString frage = beschreibung;
    // Appends to `frage` by reference, so the order of the calls below is the order of the lines.
    // An empty value adds nothing, not even a line break: with only the date given, its line
    // follows the description directly.
    const auto zeile = [&frage](const char* schluessel, const QString& wert) {
        if (!wert.isEmpty()) frage += u'\n' + StringTabellenText(schluessel) + QStringLiteral(": ") + wert;
    };
    zeile("Verbunddatei", verbunddatei);
    zeile("Verbundbeschreibung", verbundbeschreibung);
    zeile("Erstellungsdatum", datum);
    return frage + u'\n' + StringTabellenText("Einstellungen aus: ") + datei + u'\n' +
           StringTabellenText("einlesen ?");
}

QString FremdesProgrammFrage(const QString& programm) {
    return StringTabellenText("Einstellungen wurden mit: ") + programm + u'\n' +
           StringTabellenText(" erstellt und sollten deshalb nicht genutzt werden !") + u'\n' +
           StringTabellenText("Trotzdem laden ?");
}

QString SicherungsSektion(const QString& rahmenName, const QString& name) {
    // The frame prefix keeps components of the same name in different frames apart: "Edit1" in
    // "Rahmen1" gets the section "Rahmen1-Edit1", in "Rahmen2" the section "Rahmen2-Edit1".
    return rahmenName.isEmpty() ? name : rahmenName + u'-' + name;
}

QString ZellSchluessel(int spalte, int zeile) {
    // Column 3, row 12 gives "Cells0000300012". The padding keeps keys distinct: without it column
    // 1, row 12 and column 11, row 2 would both give "Cells112". Five is a minimum width, so
    // numbers above 99999 are not cut but lose this fixed split.
    return QStringLiteral("Cells%1%2").arg(spalte, 5, 10, QChar(u'0')).arg(zeile, 5, 10, QChar(u'0'));
}
