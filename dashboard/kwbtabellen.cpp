/*
 * Describes the schema of the report database as constant data and answers look-ups in it. Each
 * table is an array of column records; `Tabellen` ties each array to its table name, and the two
 * functions at the end hand out pointers or views into that data, so nothing is copied or
 * allocated and nothing has to be freed. The tables refer to each other by text codes: a column
 * that repeats another table's code carries the same column name and length in both. A column
 * record has no place for a foreign key, so these links exist only through matching names and
 * values.
 */
#include "kwbtabellen.h"

#include <array>

namespace {

// The records are filled by position, in the order of `TFieldRecord`: name, type, length,
// required, description, index name, unique. An empty index name means no index, and the unique
// flag is then false. An insert must supply code, name and description, the three required
// columns. The code is unique and 200 characters long, and the positions repeat it at that length,
// so both places have to change together. Some descriptions hold umlauts, so they need a proper
// decoding when turned into a `QString`, unlike the plain ASCII column names.
constexpr TFieldRecord KennwertFelder[] = {
    {"kwb_kw_ident", ftAutoInc, 0, false, "Autoident", "kwb_kw_ident", true},
    {"kwb_kw_kennung", ftString, 200, true, "Kennung", "kwb_kw_kennung", true},
    {"kwb_kw_bezeichnung", ftString, 200, true, "Bezeichnung", "", false},
    {"kwb_kw_beschreibung", ftMemo, 0, true, "Beschreibung", "", false},
    {"kwb_kw_inifile", ftMemo, 0, false, "Konfigurationsvorgaben", "", false},
    {"kwb_kw_fensterfile", ftMemo, 0, false, "Analysevorgaben", "", false},
    {"kwb_kw_filterfile", ftMemo, 0, false, "Filtervorgaben", "", false},
    {"kwb_kw_sollwert", ftFloat, 0, false, "Sollwert", "", false},
    {"kwb_kw_minimalwert", ftFloat, 0, false, "Minimalwert", "", false},
    {"kwb_kw_maximalwert", ftFloat, 0, false, "Maximalwert", "", false},
    {"kwb_kw_aktiv", ftBoolean, 0, false, "Aktiv", "", false},
    {"kwb_kw_maxwert_positiv", ftBoolean, 0, false, "Maximierung", "", false},
    {"kwb_kw_datum", ftDateTime, 0, false, "Letzte Änderung", "", false},
    {"kwb_kw_computer", ftString, 200, false, "Computerkennung", "", false},
    {"kwb_kw_user", ftString, 200, false, "Userkennung", "", false},
    {"kwb_kw_monate", ftInteger, 0, false, "Monatsbereich für Analyse", "", false},
    {"kwb_kw_gueltig", ftMemo, 0, false, "Gültigkeitsfilter", "", false},
    {"kwb_kw_max_datumsbereich", ftBoolean, 0, false, "Maximaler Datumsbereich", "", false},
    {"kwb_kw_export_excel", ftBoolean, 0, false, "Excel-Ergebnisexport", "", false},
    {"kwb_kw_export_word", ftBoolean, 0, false, "Word-Ergebnisexport", "", false},
    {"kwb_kw_grafik", ftBoolean, 0, false, "Grafikerstellung", "", false},
    {"kwb_kw_vergleichsfile", ftMemo, 0, false, "Vergleichsvorgaben", "", false},
};

// Stands apart from the other five tables: none of them has a column for a recipient's code, so
// deleting reports touches nothing here. Code, company and surname are required, so a row without
// one of them breaks the NOT NULL rule.
constexpr TFieldRecord Empfaenger[] = {
    {"kwb_empf_ident", ftAutoInc, 0, false, "Autoident", "kwb_empf_ident", true},
    {"kwb_empf_kennung", ftString, 200, true, "Kennung", "kwb_empf_kennung", true},
    {"kwb_empf_firma", ftString, 200, true, "Firma", "", false},
    {"kwb_empf_name", ftString, 200, true, "Name", "", false},
    {"kwb_empf_vorname", ftString, 200, false, "Vorname", "", false},
    {"kwb_empf_titel", ftString, 20, false, "Titel", "", false},
    {"kwb_empf_anrede", ftString, 20, false, "Anrede", "", false},
    {"kwb_empf_telefon", ftString, 50, false, "Telefonnummer", "", false},
    {"kwb_empf_mobil", ftString, 50, false, "Mobilfunknummer", "", false},
    {"kwb_empf_mail", ftString, 50, false, "Mailadresse", "", false},
    {"kwb_empf_bemerkungen", ftMemo, 0, false, "Bemerkungen", "", false},
    {"kwb_empf_sql_filter", ftMemo, 0, false, "Spezifische SQL-Filter", "", false},
    {"kwb_empf_analyseintervall", ftInteger, 0, false, "Analyseintervall [Monate]", "", false},
};

// Only the code is required; a report can be stored before its counts and comment are known. The
// index names here start with `kwb_report_` and differ from the column names, so an index has to
// be looked up through `FIndexBez` and cannot be derived from `Name`.
constexpr TFieldRecord Reporte[] = {
    {"kwb_r_ident", ftAutoInc, 0, false, "Autoident", "kwb_report_ident", true},
    {"kwb_r_kennung", ftString, 50, true, "Kennung", "kwb_report_kennung", true},
    {"kwb_r_datum", ftDateTime, 0, false, "Datum", "", false},
    {"kwb_r_computer", ftString, 50, false, "Computerkennung", "", false},
    {"kwb_r_user", ftString, 50, false, "Userkennung", "", false},
    {"kwb_r_verbunddatei", ftMemo, 240, false, "Verbunddatei", "", false},
    {"kwb_r_verbundalias", ftString, 50, false, "Verbundalias", "", false},
    {"kwb_r_verbundbeschreibung", ftString, 240, false, "Verbundbeschreibung", "", false},
    {"kwb_r_ll_pro_tag", ftFloat, 0, false, "Mittlere Lebensdauer pro Tag", "", false},
    {"kwb_r_ereignisanzahl", ftInteger, 0, false, "Satzanzahl der Ereignistabelle", "", false},
    {"kwb_r_objektazahl", ftInteger, 0, false, "Satzanzahl der Objekttabelle", "", false},
    {"kwb_r_kommentar", ftMemo, 0, false, "Kommentar", "", false},
};

// The link between a report and a characteristic value. Its own code is unique, while the indexes
// on `kwb_r_kennung` and `kwb_kw_kennung` are not: one report has many positions, and one
// characteristic value can occur in many reports. Making either index unique would refuse the
// second position of a report or the second use of a value. Both references are required, so a
// position has to name its report and its value when it is inserted.
constexpr TFieldRecord Positionen[] = {
    {"kwb_rp_ident", ftAutoInc, 0, false, "Autoidentfeld", "kwb_report_pos_ident", true},
    {"kwb_rp_kennung", ftString, 50, true, "Reportpositionskennung", "kwb_report_pos_kennung",
     true},
    {"kwb_r_kennung", ftString, 50, true, "Verweis auf Report", "kwb_report_kennung", false},
    {"kwb_kw_kennung", ftString, 200, true, "Verweis auf Kennwert", "kwb_kennwert_kennung", false},
    {"kwb_rp_config_file", ftString, 240, false, "Pfad Konfigurationsdatei", "", false},
    {"kwb_rp_config_date", ftDateTime, 0, false, "Datum Stand der Konfigurationsdatei", "", false},
    {"kwb_rp_anfangsdatum", ftDateTime, 0, false, "Datum Analysebeginn", "", false},
    {"kwb_rp_enddatum", ftDateTime, 0, false, "Datum Analyseende", "", false},
    {"kwb_rp_bezugsbasis", ftString, 50, false, "Bezugsbasis", "", false},
    {"kwb_rp_ausgabewert", ftString, 50, false, "Ausgabewert", "", false},
    {"kwb_rp_vergleichsbasis", ftString, 50, false, "Vergleichsbasis", "", false},
    {"kwb_rp_normierungsart", ftInteger, 0, false, "Normierungsart", "", false},
    {"kwb_rp_ld_bezeichnung", ftString, 50, false, "Lebensdauereinheit", "", false},
    {"kwb_rp_ld_normierungsbasis", ftInteger, 0, false, "Lebensdauer runden auf", "", false},
    {"kwb_rp_ereigniszusammenfassung", ftBoolean, 0, false, "Ereignisse eines Tages zusammenfassen",
     "", false},
    {"kwb_rp_normierung_reziprok", ftBoolean, 0, false, "Reziproke Normierung", "", false},
    {"kwb_rp_nullwerte_ignorieren", ftBoolean, 0, false, "Werte <=0 ausschließen", "", false},
    {"kwb_rp_grafik", ftGraphic, 0, false, "Grafik", "", false},
    {"kwb_rp_rtf", ftBlob, 0, false, "RTF-Dokument", "", false},
    {"kwb_rp_sql_script", ftMemo, 0, false, "SQL-Script", "", false},
    {"kwb_rp_filter", ftMemo, 0, false, "Filtereinstellungen", "", false},
    {"kwb_rp_ereignisse_gefiltert", ftInteger, 0, false, "Anzahl gefilterter Ereignisdatensätze",
     "", false},
    {"kwb_rp_ug_werte", ftInteger, 0, false, "Anzahl Datensätze mit ungültigen Datumsangaben", "",
     false},
    {"kwb_rp_null_anzahl", ftInteger, 0, false, "Anzahl Datensätze mit Werten <=0", "", false},
    {"kwb_rp_zeitdimension", ftString, 50, false, "Zeitdimension", "", false},
    {"kwb_rp_protokoll", ftMemo, 50, false, "Reportprotokoll", "", false},
    {"kwb_rp_kommentar", ftMemo, 0, false, "Kommentar", "", false},
    {"kwb_rp_ob_gesamt", ftInteger, 0, false, "Objekte insgesamt", "", false},
    {"kwb_rp_ob_gefiltert", ftInteger, 0, false, "Objekte gefiltert", "", false},
    {"kwb_rp_ob_betroffen", ftInteger, 0, false, "Objekte betroffen", "", false},
    {"kwb_rp_ob_einzelereignis", ftInteger, 0, false, "Objekte mit einem Ereignis", "", false},
};

// Neither the line code nor the position code is unique, so several lines may share both; only
// `kwb_z_ident` identifies a single line. The position code is indexed because lines are found and
// deleted by it, but unlike in the cells table it is not required.
constexpr TFieldRecord Zeilen[] = {
    {"kwb_z_ident", ftAutoInc, 0, false, "Autoident", "kwb_report_z_ident", true},
    {"kwb_z_kennung", ftString, 50, true, "Kennung", "kwb_report_z_kennung", false},
    {"kwb_rp_kennung", ftString, 50, false, "Positionskennung", "kwb_report_pos_kennung", false},
    {"kwb_z_bezug", ftString, 50, false, "Bezugsbasis", "", false},
    {"kwb_z_kennwert", ftFloat, 0, false, "Kennwert", "", false},
    {"kwb_z_kennwert_min", ftFloat, 0, false, "Minimalwert", "", false},
    {"kwb_z_kennwert_max", ftFloat, 0, false, "Maximalwert", "", false},
    {"kwb_z_kennwert_anz", ftFloat, 0, false, "Summenwert", "", false},
    {"kwb_z_kennwert_summe", ftInteger, 0, false, "Anzahl", "", false},
    {"kwb_z_betr_objekte", ftInteger, 0, false, "Betroffene Objekte", "", false},
    {"kwb_z_vorh_Objekte", ftInteger, 0, false, "Vorhandene Objekte", "", false},
    {"kwb_z_ld_gesamt", ftFloat, 0, false, "Summe Lebensdauer", "", false},
    {"kwb_z_ld_pro_objekt", ftFloat, 0, false, "Lebensdauer pro vorhandenem Objekt", "", false},
    {"kwb_z_kommentar", ftMemo, 0, false, "Kommentar", "", false},
};

// One row per table cell. All cells of one saved table carry the same `kwb_c_kennung`, the table's
// name, so its index must not be unique: a table of 3 columns and 4 rows gives 12 rows with one
// code. A cell is found by position code, table name, column and row together. The text column
// holds 200 characters at most.
constexpr TFieldRecord Zellen[] = {
    {"kwb_c_ident", ftAutoInc, 0, false, "Autoident", "kwb_report_c_ident", true},
    {"kwb_c_kennung", ftString, 50, true, "Kennung der Tabelle", "kwb_report_c_kennung", false},
    {"kwb_rp_kennung", ftString, 50, true, "Positionskennung", "kwb_report_pos_kennung", false},
    {"kwb_c_col", ftInteger, 0, false, "Spalte", "", false},
    {"kwb_c_row", ftInteger, 0, false, "Zeile", "", false},
    {"kwb_c_wert", ftString, 200, false, "Wert", "", false},
    {"kwb_c_zahl", ftFloat, 0, false, "Zahlenwert", "", false},
};

// The order is a rule: a table comes after the ones whose codes it repeats, so positions follow
// reports and characteristic values, and lines and cells follow positions. The size must match the
// entries. A seventh entry under size 6 does not compile, but a size of 7 with six entries does
// and leaves a last table with a null name and no columns.
constexpr std::array<TKWBTabelle, 6> Tabellen = {{
    {KWB_EMPFAENGER, Empfaenger},
    {KWB_KENNWERTE, KennwertFelder},
    {KWB_REPORTE, Reporte},
    {KWB_REPORTPOSITIONEN, Positionen},
    {KWB_REPORTZEILEN, Zeilen},
    {KWB_REPORTZELLEN, Zellen},
}};

} // namespace

// Compares the whole name without regard to case: "kwb_reporte" finds `KWB_REPORTE`, while a name
// with quotes or a schema prefix finds nothing. The pointer refers to constant static data and
// stays valid for the whole program run.
const TKWBTabelle* KWBTabellenDefinition(const QString& tabelle) {
    // Iterates by reference because the address of `t` is returned; with a copy the pointer would
    // dangle after the return.
    for (const TKWBTabelle& t : Tabellen)
        if (tabelle.compare(QLatin1String(t.Name), Qt::CaseInsensitive) == 0) return &t;
    // An ordinary outcome for a foreign or empty name, so the caller has to test the pointer
    // before using it.
    return nullptr;
}

// The array converts to a span over the same static data, so the view may be kept. Walking it
// forwards gives the order for creating tables; removing contents has to go the other way, from
// cells up to reports.
std::span<const TKWBTabelle> KWBTabellenDefinitionen() {
    return Tabellen;
}
