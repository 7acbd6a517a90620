/*
 * Keeps the one field record of the process and writes five keys to "Optionen" of the program INI
 * file. Freeing the record also empties the texts that the INI routines write. Captions work
 * without the record, and INI modes other than 'W' return true without touching the file.
 */
#include "schaddatenbank.h"

#include "homeordner.h"
#include "inidatei.h"
#include "protokoll.h"
#include "stringtabelle.h"
#include "textbereinigung.h"

TStoerFelder* StoerFelder = nullptr;
QString Schadbasispfad;

namespace {

// The damage database's keys in "Optionen" and the values held for them.
struct TSchadSchluessel {
    const char* schluessel;
    QString wert;
};
// The table is built on first use and returned by reference, so clearing a text in
// StoerFelderFreigeben changes what SchadDatenbankIni writes.
std::array<TSchadSchluessel, 4>& SchadSchluessel() {
    static std::array<TSchadSchluessel, 4> tabelle = {{{"DaBaFileName32", {}},
                                                       {"Query-File", {}},
                                                       {"Schad_Alias", {}},
                                                       {"Schad_Name", {}}}};
    return tabelle;
}

} // namespace

void StoerFelderAnlegen() {
    if (!StoerFelder) StoerFelder = new TStoerFelder();
}

void StoerFelderFreigeben() {
    delete StoerFelder;
    StoerFelder = nullptr;
    for (TSchadSchluessel& s : SchadSchluessel()) s.wert.clear();
    Schadbasispfad.clear();
}

QString ObjektBezeichnung() {
    if (StoerFelder && !StoerFelder->OBJEKTNAME.isEmpty()) return AnzeigeText(StoerFelder->OBJEKTNAME);
    return AnzeigeText(StringTabellenText("Objekte"));
}

QString ObjektBezeichnungMitLeerzeichenText() {
    return u' ' + ObjektBezeichnung() + u' ';
}

bool SchadDatenbankIni(char modus) {
    if (modus != 'W') return true;
    TIniDatei ini(ProgrammIniDatei());
    // The four writes run as one batch, and the result of BatchEnde alone decides what the caller
    // gets.
    ini.BatchBeginn();
    for (const TSchadSchluessel& s : SchadSchluessel())
        ini.WriteString(QStringLiteral("Optionen"), QString::fromLatin1(s.schluessel), s.wert);
    return ini.BatchEnde();
}

bool SchadbasispfadIni(char modus) {
    if (modus != 'W') return true;
    ProgrammprotokollZeile(QStringLiteral("Inifile-Dateiname: ") + ProgrammIniDatei());
    TIniDatei ini(ProgrammIniDatei());
    ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("Schadbasispfad"), Schadbasispfad);
    return true;
}
