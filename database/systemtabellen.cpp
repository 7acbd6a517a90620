/*
 * Maps table numbers to names and display names, keeps the twelve terms the user may rename, and
 * resets the characteristic-value record. The terms live in two global arrays, defaults and user
 * terms, which `AnwenderBegriffeInitialisieren` fills in that order because reading the INI file
 * falls back on the defaults. Some display names are such terms, so they change with the user's
 * choice. Lookups work before that start-up call too, as empty entries lead back to the texts in
 * the code.
 */
#include "systemtabellen.h"

#include "homeordner.h"
#include "inidatei.h"
#include "stringtabelle.h"
#include "undefiniert.h"

bool UserBegriffeAktivieren = true;
std::array<QString, 13> StandardBegriffe;
std::array<QString, 13> AnwenderBegriffe;
TZuvKWRecord ZuvKWRecord;
// `ZuvKWRecordLeeren` does not touch these texts; it resets the record alone.
std::array<QString, 9> ZuvTexte;

namespace {

// Table name and display name; a display name of null is the user term `begriff`.
struct TSystemTabelle {
    const char* name;
    const char* bezeichnung;
    // Counts only when `bezeichnung` is null; it is 0 in the other rows.
    int begriff;
};

// The position is the table number, so a row inserted or removed in the middle renumbers those
// after it and also moves the row that `SystemTabellenBezeichnung` treats specially.
// "system_ausfallkategorien" stands at 0 and again at 37, so a name does not lead back to one
// number.
const TSystemTabelle SystemTabellen[] = {
    {"system_ausfallkategorien", "Ausfallkategorien", 0},
    {"ANSPRECHPARTNER", "Ansprechpartner", 0},
    {"BEARBEITER", "Bearbeiter", 0},
    {"BG", "Baugruppen", 0},
    {"EINMALKO", nullptr, 1},
    {"FMEA_POS", "FMEA-Positionen", 0},
    {"FMEA_POS_ENTDECKUNG", "FMEA-Entdeckungseinträge", 0},
    {"FMEA_POS_URSACHE", "FMEA-Ursacheneinträge", 0},
    {"FMEA_POS_VERMEIDUNG", "FMEA-Vermeidungseinträge", 0},
    {"FRISTEN", "Fristen", 0},
    {"FRISTEN_POS", "Fristen-Positionen", 0},
    {"FRISTEN_ZUORDNUNG", "Fristen-Zuordnung", 0},
    {"HILFSSTOFF_KATEGORIE", "Kategorien Hilfsstoffe", 0},
    {"HILFSSTOFF", "Hilfsstoffe", 0},
    {"KG", "Konstruktionsgruppe", 0},
    {"KOSTENKATEGORIE", "Kostenarten", 0},
    {"KOSTENSTELLE", "Kostenstellen", 0},
    {"KUNDE", "Kunden", 0},
    {"LAND", "Länder", 0},
    {"LEBENSZYKLUS", "Lebenszyklen", 0},
    {"MASSEINHEIT", "Maßeinheiten der Lebensdauer", 0},
    {"MASSEINHEITKATEGORIE", "Kategorien Lebensdauereinheiten", 0},
    {"MATERIALERHALTUNGSSTUFE", "Materialerhaltungsstufe", 0},
    {"PERIODISCHKO", nullptr, 2},
    {"PROJEKTSTATUS", "Projektstatus", 0},
    {"PROJEKTZUGRIFF", "Projektzugriffe", 0},
    {"QUALIFIKATION", "Erforderliche Qualifikationen", 0},
    {"RABATTGRUPPE", "Rabattgruppen", 0},
    {"RCM_MASSNAHME", "RCM-Maßnahmen", 0},
    {"RCM_POS", "RCM-Positionen", 0},
    {"REPARATURKO", nullptr, 3},
    {"REPARATURPOS", "Positionen zu korrektiven Kosten", 0},
    {"REPKOSONDERWERKZEUG", "Sonderwerkzeuge für korrektive Maßnahmen", 0},
    {"SCHADART", "Schadarten", 0},
    {"SCHADMASSNAHME", "Schadmaßnahmen", 0},
    {"SONDERWERKZEUG", "Sonderwerkzeuge", 0},
    {"STANDARDOBJEKTTYP", nullptr, 11},
    {"system_ausfallkategorien", "Ausfallkategorien", 0},
    {"system_projekte", "Projekte", 0},
    {"system_zuv_positionen", "FTA-Positionen", 0},
    {"systembaum", "Strukturelemente", 0},
    {"TEIL", "Ersatzteile", 0},
    {"VARIANTE", "Varianten", 0},
    {"VARIANTEZUORDNUNG", "Variantenzuordnung", 0},
    {"WAEHRUNG", "Währungen", 0},
    {"WARTUNGKO", nullptr, 4},
    {"WARTUNGPOS", "Positionen zu präventiven Maßnahmen", 0},
    {"ZUV_PARAMETER", "Kennwertetabelle für Verteilungsparameter", 0},
    {"EINMALPOS", "Positionen zu Einmalkosten", 0},
    {"PERIODISCHPOS", "Positionen zu periodischen Maßnahmen", 0},
    {"STRESS", "Stressprofile", 0},
    {"system_zusatz", "Zusatzangaben zu Strukturelementen", 0},
    {"URSACHE", "Ursachen", 0},
    {"MTBF", "Kennwertetabelle für MTBF-Werte", 0},
    {"MENGENEINHEITEN", "Mengeneinheiten", 0},
};

// The default terms 1..12.
const char* const Begriffsvorgaben[] = {
    "Einmalkosten", "Periodische Kosten", "Korrektive Kosten", "Präventive Kosten",
    "Einmalig",     "Periodisch",         "Korrektiv",         "Präventiv",
    "Objekt",       "Objekte",            "Standard-Objekttypen", "LD"};

bool TabellenNummer(int nummer) {
    // The bound comes from the array itself, now 55 rows. The cast keeps the comparison between
    // signed numbers.
    return nummer >= 0 && nummer < int(std::size(SystemTabellen));
}

} // namespace

QString SystemTabellenName(int nummer) {
    return TabellenNummer(nummer) ? QString::fromUtf8(SystemTabellen[nummer].name) : QString();
}

QString SystemTabellenBezeichnung(int nummer) {
    if (!TabellenNummer(nummer)) return {};
    const TSystemTabelle& t = SystemTabellen[nummer];
    // Row 36 (STANDARDOBJEKTTYP) has no text of its own and names term 11, so it shows the user's
    // word for "Standard-Objekttypen" when one is in use.
    if (!t.bezeichnung) return AnwenderBegriffText(t.begriff);
    // The last one is a text of the code, not of the string table.
    if (nummer == 54) return QString::fromUtf8(t.bezeichnung);
    return StringTabellenText(t.bezeichnung);
}

QString AnwenderBegriffText(int nummer) {
    if (nummer < 1 || nummer > 12) return QStringLiteral("Unbelegter Begriff");
    // Three sources in turn: the user's term if switched on and not empty, the filled default, and
    // the text in the code passed through the string table. The last serves calls made before the
    // defaults are filled. `Begriffsvorgaben` starts at 0, hence the minus 1: term 12 is entry 11,
    // "LD".
    if (UserBegriffeAktivieren && !AnwenderBegriffe[nummer].isEmpty()) return AnwenderBegriffe[nummer];
    if (StandardBegriffe[nummer].isEmpty()) return StringTabellenText(Begriffsvorgaben[nummer - 1]);
    return StandardBegriffe[nummer];
}

void AnwenderBegriffeIni(char modus, const QString& iniDatei) {
    TIniDatei ini(iniDatei.isEmpty() ? ProgrammIniDatei() : iniDatei);
    const QString sektion = QStringLiteral("Optionen");
    const QString aktiv = QStringLiteral("UserBegriffeAktivieren");
    // Only the capital 'W' writes; a small 'w' would read and replace the terms in memory.
    if (modus == 'W') {
        // The thirteen writes, twelve terms and the switch, are bracketed as one batch, so
        // `BatchEnde` has to be reached before the return.
        ini.BatchBeginn();
        for (int i = 1; i <= 12; ++i)
            ini.WriteString(sektion, QStringLiteral("AnwenderBegriff%1").arg(i), AnwenderBegriffe[i]);
        ini.WriteBool(sektion, aktiv, UserBegriffeAktivieren);
        ini.BatchEnde();
        return;
    }
    // `StandardBegriffe` must be filled by now, as it supplies the value for a missing key. The
    // terms are loaded even if the switch read below is off, so turning it on later needs no new
    // reading.
    for (int i = 1; i <= 12; ++i)
        AnwenderBegriffe[i] = ini.ReadString(sektion, QStringLiteral("AnwenderBegriff%1").arg(i),
                                             StandardBegriffe[i]);
    UserBegriffeAktivieren = ini.ReadBool(sektion, aktiv, true);
}

void AnwenderBegriffeInitialisieren() {
    // Must come before the reading below, which takes its fallbacks from here. A second call
    // rereads the INI file and so discards user terms that were changed but not written.
    for (int i = 1; i <= 12; ++i) StandardBegriffe[i] = StringTabellenText(Begriffsvorgaben[i - 1]);
    AnwenderBegriffe = StandardBegriffe;
    AnwenderBegriffeIni('R', QString());
}

void ZuvKWRecordLeeren() {
    ZuvKWRecord = TZuvKWRecord();
    // A new record holds 0 in these fields, which could pass for a real value, so the undefined
    // mark is set after the assignment.
    ZuvKWRecord.ZKW_Par1 = ZuvKWRecord.ZKW_Par2 = ZuvKWRecord.ZKW_Par3 = UndefiniertWert;
    ZuvKWRecord.ZKW_AUSFWKT = UndefiniertWert;
}
