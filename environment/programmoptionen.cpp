/*
 * Moves program options between variables in memory and an INI file, driven by a registered table.
 * An entry names its section, its key and a function that gives the variable's address; its group
 * letters decide which read or write call covers it. Reading turns the file's text into a common
 * value type and stores that in the variable, while writing goes straight from the variable to the
 * file. Steps registered for a group run before and after its entries. The functions for the
 * single groups come in pairs: one opens a session on the program's INI file, the other works on a
 * file already open.
 */
#include "programmoptionen.h"

#include "homeordner.h"
#include "inidatei.h"
#include "runden.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>

// Numbers and dates in the file pass through two pairs of ports. What one half of a pair writes,
// the other must be able to read, or the option falls back to its default at the next read.
Port<QString(Extended)> OptionsZahlText("OptionsZahlText", PortBedarf::Programm,
                                        [](Extended x) { return ExakterZahlText(x, u'.'); });
Port<bool(const QString&, Extended&)>
    OptionsTextZahl("OptionsTextZahl", PortBedarf::Programm, [](const QString& text, Extended& x) {
        return ExakterZahlTextLesen(text, u'.', x);
    });
// Headless, a date is written as its plain number, so 45000.5 becomes "45000.5".
Port<QString(TDateTime)> OptionsDatumText("OptionsDatumText", PortBedarf::Programm,
                                          [](TDateTime t) { return ExakterZahlText(t, u'.'); });
Port<bool(const QString&, TDateTime&)> OptionsTextDatum("OptionsTextDatum", PortBedarf::Programm,
                                                        [](const QString& text, TDateTime& t) {
                                                            Extended x = 0;
                                                            if (!ExakterZahlTextLesen(text, u'.',
                                                                                      x))
                                                                return false;
                                                            t = static_cast<TDateTime>(x);
                                                            return true;
                                                        });

namespace {

std::vector<TOptionsEintrag> optionsTabelle;
// The four lists of a group are indexed by the value of TOptionsPhase; a further phase needs a
// larger array.
std::map<QChar, std::array<std::vector<std::function<void()>>, 4>> schritte;

void schritteAusfuehren(QChar gruppe, TOptionsPhase phase) {
    // Uses find so that asking for a group without steps does not create one. A running step must
    // not register another for the same group and phase, since the list being walked could move.
    const auto it = schritte.find(gruppe);
    if (it == schritte.end()) return;
    for (const auto& s : it->second[static_cast<std::size_t>(phase)])
        s();
}

// The value in memory as a default value.
TOptionsWert aktuellerWert(const TOptionsEintrag& e) {
    return std::visit(
        [](auto* p) -> TOptionsWert {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>)
                return *p;
            else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Extended>)
                return static_cast<Extended>(*p);
            else if constexpr (std::is_same_v<T, QString>)
                return *p;
            else if constexpr (std::is_same_v<T, char16_t>)
                return QString(QChar(*p));
            else
                return static_cast<long long>(*p);
        },
        e.ort());
}

// A number with a fraction, a text or a missing value gives false.
bool alsBool(const TOptionsWert& w) {
    if (const bool* b = std::get_if<bool>(&w)) return *b;
    if (const long long* i = std::get_if<long long>(&w)) return *i != 0;
    return false;
}

// A text or a missing value gives 0.
long long alsGanzzahl(const TOptionsWert& w) {
    if (const long long* i = std::get_if<long long>(&w)) return *i;
    if (const bool* b = std::get_if<bool>(&w)) return *b ? 1 : 0;
    if (const Extended* x = std::get_if<Extended>(&w)) return RundenGeradeInt64(*x);
    return 0;
}

Extended alsZahl(const TOptionsWert& w) {
    if (const Extended* x = std::get_if<Extended>(&w)) return *x;
    return static_cast<Extended>(alsGanzzahl(w));
}

QString alsText(const TOptionsWert& w) {
    if (const QString* t = std::get_if<QString>(&w)) return *t;
    return {};
}

// Stores a value into the variable; integers wrap to the variable's width (a Word keeps a
// stored 70000 as 4464).
void zuweisen(const TOptionsEintrag& e, const TOptionsWert& w) {
    std::visit(
        [&w, &e](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>)
                *p = alsBool(w);
            else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Extended>)
                *p = static_cast<T>(alsZahl(w));
            else if constexpr (std::is_same_v<T, QString>)
                *p = e.form == TOptionsForm::KurzText ? alsText(w).left(255) : alsText(w);
            else if constexpr (std::is_same_v<T, char16_t>) {
                // Only the first UTF-16 unit is kept.
                const QString t = alsText(w);
                *p = t.isEmpty() ? u'\0' : t.at(0).unicode();
            } else
                *p = static_cast<T>(alsGanzzahl(w));
        },
        e.ort());
}

// The key as the file holds it: the INI reader trims keys, so a key with a leading blank
// would never be found again and would be appended anew at every write.
QString dateiSchluessel(const TOptionsEintrag& e) {
    return e.schluessel.trimmed();
}

void eintragLesen(const TOptionsEintrag& e, const TIniDatei& ini) {
    const QString key = dateiSchluessel(e);
    // An own reader replaces everything below, including the default and the storing. The
    // nachLesen hook still follows in OptionsGruppeLesen, and writing uses the standard form.
    if (e.eigenesLesen) {
        e.eigenesLesen(ini, e.sektion, key);
        return;
    }
    // A literal entry falls back to its computed default, or else to its fixed one, so a missing
    // key resets the variable. Other entries fall back to the value they hold now, so a missing
    // key leaves them unchanged, apart from the rounding below.
    const TOptionsWert vorgabe =
        !e.literal ? aktuellerWert(e) : (e.literalVorgabe ? e.literalVorgabe() : e.vorgabe);
    const TOptionsOrt ort = e.ort();
    TOptionsWert wert = vorgabe;
    if (std::holds_alternative<bool*>(ort)) {
        wert = ini.ReadBool(e.sektion, key, alsBool(vorgabe));
    } else if (e.form == TOptionsForm::Zehntausendstel) {
        // The file holds whole ten-thousandths: 2500 means 0.25. The default passes through the
        // same rounding, so 1.23456 becomes 12346 and comes back as 1.2346 even when the key is
        // missing. This test must come before the one for double, which would take 2500 as the
        // number itself.
        const int def = RundenGeradeInt(alsZahl(vorgabe) * 10000);
        wert = static_cast<Extended>(ini.ReadInteger(e.sektion, key, def)) / 10000;
    } else if (std::holds_alternative<double*>(ort) || std::holds_alternative<Extended*>(ort)) {
        // Read with an empty default, so a missing, empty or unreadable entry leaves wert at
        // vorgabe.
        const QString text = ini.ReadString(e.sektion, key, QString()).trimmed();
        if (e.form == TOptionsForm::Datum) {
            TDateTime t = 0;
            if (!text.isEmpty() && OptionsTextDatum(text, t)) wert = static_cast<Extended>(t);
        } else {
            Extended x = 0;
            if (!text.isEmpty() && OptionsTextZahl(text, x)) wert = x;
        }
    } else if (std::holds_alternative<QString*>(ort)) {
        wert = ini.ReadString(e.sektion, key, alsText(vorgabe));
    } else if (std::holds_alternative<char16_t*>(ort)) {
        const QString text = ini.ReadString(e.sektion, key, alsText(vorgabe));
        // An empty entry counts as missing, so a stored u'\0' reads back as the default.
        wert = text.isEmpty() ? alsText(vorgabe) : text;
    } else {
        wert = static_cast<long long>(
            ini.ReadInteger(e.sektion, key, static_cast<int>(alsGanzzahl(vorgabe))));
    }
    zuweisen(e, wert);
}

// Mirrors the forms of eintragLesen; a change to one needs the same change in the other, or stored
// options are misread.
void eintragSchreiben(const TOptionsEintrag& e, TIniDatei& ini) {
    const QString key = dateiSchluessel(e);
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>) {
                ini.WriteBool(e.sektion, key, *p);
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, Extended>) {
                if (e.form == TOptionsForm::Zehntausendstel)
                    ini.WriteInteger(
                        e.sektion, key,
                        RundenGeradeInt(static_cast<Extended>(*p) * 10000));
                else if (e.form == TOptionsForm::Datum)
                    ini.WriteString(e.sektion, key, OptionsDatumText(static_cast<double>(*p)));
                else
                    ini.WriteString(e.sektion, key, OptionsZahlText(*p));
            } else if constexpr (std::is_same_v<T, QString>) {
                ini.WriteString(e.sektion, key,
                                e.form == TOptionsForm::KurzText ? p->left(255) : *p);
            } else if constexpr (std::is_same_v<T, char16_t>) {
                ini.WriteString(e.sektion, key, *p == u'\0' ? QString() : QString(QChar(*p)));
            } else {
                // Larger values are narrowed to int. An unsigned 32-bit 3000000000 is written as
                // -1294967296, and zuweisen wraps that back to 3000000000 when it is read.
                ini.WriteInteger(e.sektion, key, static_cast<int>(*p));
            }
        },
        e.ort());
}

// An entry can carry several group letters and is then covered by each of those groups.
bool gehoertZu(const TOptionsEintrag& e, QChar gruppe) {
    return e.gruppen.contains(gruppe);
}

} // namespace

void OptionenTabelleLeeren() {
    optionsTabelle.clear();
    schritte.clear();
}

// Appends without looking for duplicates. Growing the table can move its entries, so pointers from
// earlier lookups must not be kept across this call.
void OptionenRegistrieren(std::vector<TOptionsEintrag> eintraege) {
    for (auto& e : eintraege)
        optionsTabelle.push_back(std::move(e));
}

// Creates the group on first use. The steps of one phase run in the order they were registered.
void OptionsSchrittRegistrieren(QChar gruppe, TOptionsPhase phase, std::function<void()> schritt) {
    schritte[gruppe][static_cast<std::size_t>(phase)].push_back(std::move(schritt));
}

const std::vector<TOptionsEintrag>& OptionenTabelle() {
    return optionsTabelle;
}

// Compares the key alone, so when two sections share a key the first registered entry wins.
// Returns null when there is none.
const TOptionsEintrag* OptionsEintragZu(const QString& schluessel) {
    for (const TOptionsEintrag& e : optionsTabelle)
        if (e.schluessel.compare(schluessel, Qt::CaseInsensitive) == 0) return &e;
    return nullptr;
}

namespace {

const void* adresseVon(const TOptionsEintrag& e) {
    return std::visit([](auto* p) -> const void* { return p; }, e.ort());
}

} // namespace

// Finds the entry by the address its ort() returns at this moment. The result can be changed in
// place and stays valid only until the table changes.
TOptionsEintrag* OptionsEintragVon(const void* variable) {
    for (TOptionsEintrag& e : optionsTabelle)
        if (adresseVon(e) == variable) return &e;
    return nullptr;
}

// The variable must be in the list: Q_UNREACHABLE makes a miss undefined behaviour, not an error
// the caller could handle.
TOptionsEintrag& OptionsEintragVon(std::vector<TOptionsEintrag>& liste, const void* variable) {
    for (TOptionsEintrag& e : liste)
        if (adresseVon(e) == variable) return e;
    Q_UNREACHABLE();
}

// Looks only at the fixed default. An entry without one keeps its value, even if literalVorgabe
// could compute one.
void OptionenVorgabenSetzen() {
    for (const TOptionsEintrag& e : optionsTabelle)
        if (!std::holds_alternative<std::monostate>(e.vorgabe)) zuweisen(e, e.vorgabe);
}

// Entries are read in table order, and nachLesen runs right after its own entry. It can rely on
// entries registered earlier in the group, but not on later ones; work that needs the whole group
// belongs in a NachLesen step.
void OptionsGruppeLesen(QChar gruppe, const TIniDatei& ini) {
    schritteAusfuehren(gruppe, TOptionsPhase::VorLesen);
    for (const TOptionsEintrag& e : optionsTabelle) {
        if (!gehoertZu(e, gruppe) || !e.lesen) continue;
        eintragLesen(e, ini);
        if (e.nachLesen) e.nachLesen();
    }
    schritteAusfuehren(gruppe, TOptionsPhase::NachLesen);
}

bool OptionsGruppeSchreiben(QChar gruppe, TIniDatei& ini) {
    schritteAusfuehren(gruppe, TOptionsPhase::VorSchreiben);
    ini.BatchBeginn();
    for (const TOptionsEintrag& e : optionsTabelle) {
        if (!gehoertZu(e, gruppe) || !e.schreiben) continue;
        // Must run before the entry is written, so that the hook can still bring the variable up
        // to date.
        if (e.vorSchreiben) e.vorSchreiben();
        eintragSchreiben(e, ini);
    }
    const bool ok = ini.BatchEnde();
    // These steps run after the batch has ended and even when it reported failure.
    schritteAusfuehren(gruppe, TOptionsPhase::NachSchreiben);
    return ok;
}

// Reading has no failure result; a missing or unreadable entry falls back to its default and the
// call returns true.
bool OptionsGruppeSichern(QChar gruppe, bool schreiben, TIniDatei& ini) {
    if (schreiben) return OptionsGruppeSchreiben(gruppe, ini);
    OptionsGruppeLesen(gruppe, ini);
    return true;
}

// Opens the file for one piece of work and puts a batch around it; group writes inside open their
// own batch within this one. The batch is ended even when arbeit returns false, and the result is
// true only if both succeeded. The error text is fetched after the batch end, so it can cover that
// step too.
bool IniDateiSitzung(const QString& pfad, const std::function<bool(TIniDatei&)>& arbeit,
                     QString* fehler) {
    TIniDatei ini(pfad);
    ini.BatchBeginn();
    const bool ok = arbeit(ini);
    const bool gesichert = ini.BatchEnde();
    if (fehler) *fehler = ini.LetzterFehler();
    return gesichert && ok;
}

bool Programm_IniFile(QChar modus) {
    return IniDateiSitzung(ProgrammIniDatei(),
                           [modus](TIniDatei& ini) { return Programm_IniFile(modus, ini); });
}

bool Programm_IniFile(QChar modus, TIniDatei& ini) {
    // Every letter except 'R' writes here, a lower-case 'r' included. The other functions that
    // take a letter write on 'W' alone and read otherwise, so an unexpected letter has the
    // opposite effect there.
    return OptionsGruppeSichern(u'P', modus != u'R', ini);
}

bool ProgrammImportIniDatei(QChar modus) {
    return IniDateiSitzung(ProgrammIniDatei(),
                           [modus](TIniDatei& ini) { return ProgrammImportIniDatei(modus, ini); });
}

bool ProgrammImportIniDatei(QChar modus, TIniDatei& ini) {
    return OptionsGruppeSichern(u'U', modus == u'W', ini);
}

bool ProgrammIniDateiNeu(QChar modus) {
    return IniDateiSitzung(ProgrammIniDatei(),
                           [modus](TIniDatei& ini) { return ProgrammIniDateiNeu(modus, ini); });
}

bool ProgrammIniDateiNeu(QChar modus, TIniDatei& ini) {
    // The skin switch is stored first, in the same mode.
    const bool skin = SkinAnwendenSichern(modus, ini);
    // The group call stands left of &&, so the options are handled even when the skin switch
    // failed; the result still reports that failure.
    return OptionsGruppeSichern(u'N', modus == u'W', ini) && skin;
}

bool SkinAnwendenSichern(QChar modus) {
    return IniDateiSitzung(ProgrammIniDatei(),
                           [modus](TIniDatei& ini) { return SkinAnwendenSichern(modus, ini); });
}

bool SkinAnwendenSichern(QChar modus, TIniDatei& ini) {
    return OptionsGruppeSichern(u'S', modus == u'W', ini);
}

bool ExcelFormatVorgabe(bool schreiben) {
    return IniDateiSitzung(ProgrammIniDatei(), [schreiben](TIniDatei& ini) {
        return ExcelFormatVorgabe(schreiben, ini);
    });
}

bool ExcelFormatVorgabe(bool schreiben, TIniDatei& ini) {
    return OptionsGruppeSichern(u'E', schreiben, ini);
}

QString ExakterZahlText(Extended x, QChar dezimaltrenner) {
    // Without a format argument to_chars gives the shortest text that reads back as the same
    // value, independent of the locale. Very large or small values come out with an exponent, such
    // as "1e+300".
    char puffer[64];
    // A value that is a double is written in the double's shortest form (0.1, not the digits
    // of its binary expansion at 80 bits).
    const auto d = static_cast<double>(x);
    const auto ergebnis = static_cast<Extended>(d) == x
                              ? std::to_chars(puffer, puffer + sizeof puffer, d)
                              : std::to_chars(puffer, puffer + sizeof puffer, x);
    QString text = QString::fromLatin1(puffer, ergebnis.ptr - puffer);
    // to_chars writes a point, so 0.5 becomes "0,5" when the separator is a comma.
    text.replace(u'.', dezimaltrenner);
    return text;
}

// Counterpart of ExakterZahlText. A point is accepted besides the given separator: with a comma
// both "1,5" and "1.5" give 1.5. Grouped digits fail, because "1.234,5" turns into "1.234.5" and
// parsing stops at the second point.
bool ExakterZahlTextLesen(const QString& text, QChar dezimaltrenner, Extended& x) {
    QString t = text.trimmed();
    t.replace(dezimaltrenner, u'.');
    const QByteArray bytes = t.toLatin1();
    const char* anfang = bytes.constData();
    const char* ende = anfang + bytes.size();
    // from_chars accepts neither leading blanks nor a plus sign, hence the trimming and this skip.
    if (anfang != ende && *anfang == '+') ++anfang;
    Extended wert = 0;
    const auto ergebnis = std::from_chars(anfang, ende, wert);
    // The whole text must be used up, so "12abc" is refused, as are an empty text, a value out of
    // range, "inf" and "nan". x is untouched on failure, which lets callers keep a default in it.
    if (ergebnis.ec != std::errc() || ergebnis.ptr != ende || !std::isfinite(wert)) return false;
    x = wert;
    return true;
}
