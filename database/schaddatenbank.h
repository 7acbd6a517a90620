#pragma once
// The damage database's field record `StoerFelder` (names of its tables, fields and captions),
// the term for its objects and its INI keys in "Optionen".

#include <QString>
#include <array>

// Names of the damage database's tables and fields and their captions; only OBJEKTNAME is read
// here, the rest belongs to those who fill and read it.
struct TStoerFelder {
    QString SFILTER_TABLE, SFILTER_FELD, SFILTER_FELDBEZ, SFILTER_WERT, LZ_DABA, LZ_TABLE,
        LZ_OB_FELD, LZ_STARTFELD, LZ_ENDEFELD, OB_DABA, OB_TABLE, STRUKTURNR, OBJEKTNAME,
        OB_BEZFELD1, OB_STFELD1, BG_TIT, OK_STFELD1, UK_STFELD1, EK_STFELD1, EB_STFELD1,
        SK_STFELD1, Z1_STFELD1, Z2_STFELD1, Z3_STFELD1, LL_FELD, LL_STFELD, LL_DATUM, LL_OBFELD,
        LL_TITEL, LL_TITEL_kurz, OKLADABA, OB_KLASSE, OKLA, SKLA, SKLA_MERK, STOERKAT_MERK,
        SK_BEZEICHNG_MERK, SK_STFELD1_MERK, UKLA, EKLA, ORTKLA, STOERDATUM, EINSATZKAT, STOERKAT,
        SK_BEZEICHNG, OK_BEZEICHNG, SU_BEZEICHNG, EK_BEZEICHNG, ORT_BEZEICHNG, ZUSATZ1FE,
        ZUSATZ2FE, ZUSATZ3FE, ZUS1, ZUS2, ZUS3, ZUS1_BEZEICHNG, ZUS2_BEZEICHNG, ZUS3_BEZEICHNG;
    std::array<QString, 27> ZZ_ZUSATZ, ZZ_ZUS, ZZ_ZUS_BEZEICHNG, ZZ_STFELD;
    QString URSACHE, STOERZEIT, BG_LEBENSD, BAUGRTYPNR, ARBEITSZT, GES_KOSTEN, LOHNKOSTEN,
        MAT_KOSTEN, ARBEITSZT_BZ, GES_KOSTEN_BZ, LOHNKOSTEN_BZ, MAT_KOSTEN_BZ, INBETR_DAT,
        INBETR_DAT_ST, BO_ENDE_DAT, LD_MI_TAG, ROLLKUR_TAB, ROLLKUR_DAT, ROLLKUR_OBJEKT,
        ST_RELEVANZ_FELD, ST_RELEVANZ_BWFELD, EINBAUORT, STRUKTURNR_IDX, BAUGRTYPNR_IDX, schadsor,
        EREIGNIS_BZ, EREIGNIS_ANZAHLIDENT, EREIGNIS_ARBEITSZEITIDENT, EREIGNIS_GESAMTKOSTENIDENT,
        EREIGNIS_LOHNKOSTENIDENT, EREIGNIS_MATERIALKOSTENIDENT, EREIGNIS_ZENSZEICHEN, KUM_LL_FELD,
        LL_EINHEIT_FELD, LL_FILTER_WERT, AUSFALL_DAT, AUSFALL_ZEIT, URSUCHBEG_DAT, URSUCHBEG_ZEIT,
        URSUCHEND_DAT, URSUCHEND_ZEIT, ARBEITBEG_DAT, ARBEITBEG_ZEIT, ARBEITEND_DAT,
        ARBEITEND_ZEIT, EINSATZ_DAT, EINSATZ_ZEIT, ProgAliasName, ProgAliasName2, ProgAliasName3,
        DabaBeschreibung;
};

// The one record of the program run (null before the start-up and after the exit).
extern TStoerFelder* StoerFelder;
// Allocates the record (once) / frees it and clears the held texts.
void StoerFelderAnlegen();
void StoerFelderFreigeben();

// The term for objects: the user term of "Objekte", or of OBJEKTNAME when that is set.
QString ObjektBezeichnung();
// " " + `ObjektBezeichnung` + " ", for use inside sentences (the evaluation's port
// `ObjektBezeichnungMitLeerzeichen` carries it).
QString ObjektBezeichnungMitLeerzeichenText();

// The held base folder of the damage data, written as "Schadbasispfad".
extern QString Schadbasispfad;
// 'W': writes "DaBaFileName32", "Query-File", "Schad_Alias" and "Schad_Name" with the held
// values (never set, so empty) to "Optionen" of the program INI file; false when saving failed.
bool SchadDatenbankIni(char modus);
// 'W': writes "Schadbasispfad" (after the protocol line "Inifile-Dateiname: " + the INI path).
bool SchadbasispfadIni(char modus);
