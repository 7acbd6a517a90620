#pragma once
// Names of the system database's tables, the terms the user may rename (cost categories,
// object words) and the record of one characteristic-value entry of the reliability database.

#include "basistypen.h"

#include <QString>
#include <array>

// Table name and display name of system table 0..54 (empty outside).
QString SystemTabellenName(int nummer);
QString SystemTabellenBezeichnung(int nummer);

// Whether the user's terms are used (default true).
extern bool UserBegriffeAktivieren;
// The default terms and the user's terms, 1..12 (index 0 unused).
extern std::array<QString, 13> StandardBegriffe;
extern std::array<QString, 13> AnwenderBegriffe;
// Term 1..12: the user's term when used and not empty, else the default; any other number
// "Unbelegter Begriff".
QString AnwenderBegriffText(int nummer);
// 'W' writes, any other mode reads "AnwenderBegriff1".."AnwenderBegriff12" (default: the
// default term) and "UserBegriffeAktivieren" (default true) in "Optionen" of the INI file
// (the program's when the name is empty).
void AnwenderBegriffeIni(char modus, const QString& iniDatei);
// Fills the default terms from the string table and reads the user's terms.
void AnwenderBegriffeInitialisieren();

// One characteristic-value entry of the reliability database.
struct TZuvKWRecord {
    QString ZKW_Beschreibung;
    bool ZKW_Belegt = false;
    Integer ZKW_Verteilungstyp = 0;
    QString ZKW_VerteilungstypText;
    Extended ZKW_Par1 = 0, ZKW_Par2 = 0, ZKW_Par3 = 0;
    Extended ZKW_AUSFWKT = 0;
};
// The global entry and the unit's nine texts.
extern TZuvKWRecord ZuvKWRecord;
extern std::array<QString, 9> ZuvTexte;
// Texts empty, not in use, type 0, the four values undefined (-1e301).
void ZuvKWRecordLeeren();
