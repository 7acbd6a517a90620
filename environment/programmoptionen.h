#pragma once
// The program options table: every option is declared once (key, variable, default, the
// routines that store it) and the reading and writing routines walk that table. Options live
// as program-wide variables; the program INI file (section "Optionen") holds them between runs.
// Mode characters: 'R' reads, 'W' writes.

#include "basistypen.h"
#include "port.h"

#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

class TIniDatei;

using SmallInt = std::int16_t;

// Where an option's value lives; the type of the pointer is the option's type.
using TOptionsOrt =
    std::variant<bool*, Integer*, Word*, SmallInt*, Byte*, double*, Extended*, QString*, char16_t*>;
// A default value: Boolean, integer, floating point or text (a character as one-letter text);
// empty when the owner of the variable sets its start value itself.
using TOptionsWert = std::variant<std::monostate, bool, long long, Extended, QString>;

// How a value is stored when the variable's type alone does not say it.
enum class TOptionsForm : Byte {
    Normal,
    Datum,          // a day count written as date and time text of the user's format
    KurzText,       // a text of at most 255 characters
    Zehntausendstel // a fraction stored as the integer of its ten-thousandths (0.9 as 9000)
};

// Routines (groups) that store options: 'P' general, 'U' usage presets, 'N' third group,
// 'S' skin switch, 'E' Excel number format, 'K' result-item selection.
struct TOptionsEintrag {
    QString schluessel;
    std::function<TOptionsOrt()> ort; // called at each access: objects may be re-created
    TOptionsWert vorgabe;             // start value (set by `OptionenVorgabenSetzen`)
    bool literal = false;             // a missing key yields `vorgabe`, not the value in memory
    QString gruppen;                  // one or more of "PUNSEK"
    TOptionsForm form = TOptionsForm::Normal;
    bool lesen = true;     // false: written, never read
    bool schreiben = true; // false: read, never written
    QString sektion = QStringLiteral("Optionen");
    std::function<TOptionsWert()> literalVorgabe; // a literal default computed at reading
    // Replaces the standard reading of the key (the key is handed over).
    std::function<void(const TIniDatei&, const QString& sektion, const QString& schluessel)>
        eigenesLesen;
    std::function<void()> nachLesen;    // runs right after the key was read
    std::function<void()> vorSchreiben; // runs right before the key is written
};

// Phases of a group's run at which registered steps are called.
enum class TOptionsPhase : Byte { VorLesen, NachLesen, VorSchreiben, NachSchreiben };

// Builds an entry for a variable with a fixed address.
template <typename T>
TOptionsEintrag OptionsEintrag(const QString& schluessel, T* variable, const QString& gruppen,
                               TOptionsWert vorgabe, bool literal = false) {
    TOptionsEintrag e;
    e.schluessel = schluessel;
    e.ort = [variable] { return TOptionsOrt(variable); };
    e.gruppen = gruppen;
    e.vorgabe = std::move(vorgabe);
    e.literal = literal;
    return e;
}

// Empties the table and the registered steps (start-up, and tests).
void OptionenTabelleLeeren();
// Appends entries to the table; the file order of a group is the order of registration.
void OptionenRegistrieren(std::vector<TOptionsEintrag> eintraege);
// Registers a step that a group's run calls at the given phase.
void OptionsSchrittRegistrieren(QChar gruppe, TOptionsPhase phase, std::function<void()> schritt);
// The whole table.
const std::vector<TOptionsEintrag>& OptionenTabelle();
// The entry of a key (compared without case), nullptr when none.
const TOptionsEintrag* OptionsEintragZu(const QString& schluessel);
// The registered entry of a variable (found by its address), for the owner's adjustments;
// nullptr when none.
TOptionsEintrag* OptionsEintragVon(const void* variable);
// The entry of a variable in a list not yet registered; the variable must be in the list.
TOptionsEintrag& OptionsEintragVon(std::vector<TOptionsEintrag>& liste, const void* variable);
// Sets every variable with a start value in the table to it.
void OptionenVorgabenSetzen();

// Reads the keys of one group from an open INI file, with the group's steps.
void OptionsGruppeLesen(QChar gruppe, const TIniDatei& ini);
// Writes the keys of one group into an open INI file (no save of its own while a batch is
// open); false when the file could not be saved.
bool OptionsGruppeSchreiben(QChar gruppe, TIniDatei& ini);

// Reads or writes one group.
bool OptionsGruppeSichern(QChar gruppe, bool schreiben, TIniDatei& ini);
// Opens an INI file, runs `arbeit` on it with one save at the end; false when `arbeit` or the
// save failed (the reason of a failed save in `fehler` when given).
bool IniDateiSitzung(const QString& pfad, const std::function<bool(TIniDatei&)>& arbeit,
                     QString* fehler = nullptr);

// The routines of the groups. Each opens the program INI file for its own run unless an open
// file is handed over. They return false only when writing the file failed.
bool Programm_IniFile(QChar modus); // reads for 'R', writes for any other mode
bool Programm_IniFile(QChar modus, TIniDatei& ini);
bool ProgrammImportIniDatei(QChar modus); // writes for 'W', reads otherwise
bool ProgrammImportIniDatei(QChar modus, TIniDatei& ini);
bool ProgrammIniDateiNeu(QChar modus); // writes for 'W', reads otherwise
bool ProgrammIniDateiNeu(QChar modus, TIniDatei& ini);
bool SkinAnwendenSichern(QChar modus); // writes for 'W', reads otherwise
bool SkinAnwendenSichern(QChar modus, TIniDatei& ini);
bool ExcelFormatVorgabe(bool schreiben); // the key of `ExcelNumberFormat`
bool ExcelFormatVorgabe(bool schreiben, TIniDatei& ini);

// x in the shortest form that reads back exactly (a value that is a double in the double's
// shortest form), with the given decimal separator.
QString ExakterZahlText(Extended x, QChar dezimaltrenner);
// Reads such a text (with the separator or a point); false when it is not a finite number.
bool ExakterZahlTextLesen(const QString& text, QChar dezimaltrenner, Extended& x);

// Text forms of floating-point and date options in the user's format; the statistics core
// installs the conversions of its format copy. Headless: C notation, dates as day counts.
extern Port<QString(Extended)> OptionsZahlText;
extern Port<bool(const QString&, Extended&)> OptionsTextZahl;
extern Port<QString(TDateTime)> OptionsDatumText;
extern Port<bool(const QString&, TDateTime&)> OptionsTextDatum;
