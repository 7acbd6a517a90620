/*
 * Defines the plain program-wide options and enters them in the option table. One X-macro list is
 * expanded twice, once into variable definitions and once into table entries, so a variable and
 * its key cannot drift apart. Fields of `DienstOptionen`, the program folder and three variables
 * with differing keys join the same table. Special cases are then set on the finished entries,
 * found by variable address, before the table is registered. `ProgrammoptionenInitialisieren`
 * drives all this and finally fills in start values that must be computed.
 */
#include "optionswerte.h"

#include "dienstoptionen.h"
#include "homeordner.h"
#include "inidatei.h"
#include "stringtabelle.h"
#include "werkzeuge.h"

namespace {

// Numbers get their start value as constant initialisation, so code and tests that run before
// the options are set up see the defaults; texts stay empty until then.
template <typename T, typename V> constexpr T startwert(V vorgabe) {
    // Mixed pairs fall through to `T{}`: `double` with `nullptr` gives 0.0, while `Word` with 50
    // is cast and keeps 50.
    if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<V>)
        return static_cast<T>(vorgabe);
    else
        return T{};
}

} // namespace

#define DURMEX_OPTION_DEFINITION(typ, name, gruppen, vorgabe, art)                                 \
    typ name = startwert<typ>(vorgabe);
DURMEX_PROGRAMMOPTIONEN(DURMEX_OPTION_DEFINITION)
#undef DURMEX_OPTION_DEFINITION

QString SicherungsDatum;
// Zero-initialised to false; its table default is true.
bool QCacheAktiv;

namespace {

// The last column of the option list names these two constants, so they must be visible where the
// list is expanded into entries.
constexpr bool lit = true;
constexpr bool akt = false;

// Start values of the list as table defaults.
TOptionsWert W(std::nullptr_t) {
    // Takes `nullptr` away from the `const char*` overload, which would otherwise give even a
    // `double` option a text default.
    return {};
}
TOptionsWert W(bool b) {
    return b;
}
TOptionsWert W(int i) {
    return static_cast<long long>(i);
}
TOptionsWert W(double x) {
    return static_cast<Extended>(x);
}
TOptionsWert W(const char* t) {
    // Without this overload a string literal would convert to `bool` and become true.
    return QString::fromUtf8(t);
}

// Entries of options that other units of this library keep in their own records.
std::vector<TOptionsEintrag> fremdeEintraege() {
    TDienstOptionen& d = DienstOptionen;
    // `auto*` keeps the variable's own type, so `OptionsEintrag` receives a typed pointer.
    const auto e = [](const char* key, auto* variable, const char* gruppen, TOptionsWert vorgabe,
                      bool literal) {
        return OptionsEintrag(QString::fromLatin1(key), variable, QString::fromLatin1(gruppen),
                              std::move(vorgabe), literal);
    };
    std::vector<TOptionsEintrag> l;
    l.push_back(e("DPIModusAktivieren", &d.dpiModusAktivieren, "P", {}, akt));
    l.push_back(e("TreeStandardZeilenHoehePlus", &d.treeZeilenHoehePlus, "N", {}, akt));
    l.push_back(e("DopAnzeige", &d.dopAnzeige, "N", true, lit));
    l.push_back(e("ZeitAnzeigeN", &d.zeitAnzeige, "N", {}, akt));
    l.push_back(e("DMSymbolN", &d.waehrung, "N", {}, akt));
    l.push_back(e("GrafikExportBreite", &d.grafikExportBreite, "N", {}, akt));
    l.push_back(e("GrafikExportHoehe", &d.grafikExportHoehe, "N", {}, akt));
    l.push_back(e("BetKenn", &d.betreiberKennung, "N", true, lit));
    l.push_back(e("DateKenn", &d.datumKennung, "N", true, lit));
    l.push_back(e("TimeKenn", &d.zeitKennung, "N", true, lit));
    l.push_back(e("Unternehmen", &d.unternehmen, "N", {}, akt));
    l.push_back(e("Abteilung", &d.abteilung, "N", {}, akt));
    l.push_back(e("Operator", &d.betreiber, "N", {}, akt));
    // The program folder: a stored folder that no longer exists, or none ("&"), gives the
    // executable's folder.
    TOptionsEintrag pfad = e("ProgrammPfad", &ProgrammOrdner, "N", QStringLiteral("&"), lit);
    pfad.nachLesen = ProgrammOrdnerPruefen;
    l.push_back(std::move(pfad));
    return l;
}

void tabelleAufbauen() {
    // `#name` turns the variable name into the key, so renaming a variable also changes its key in
    // the INI file.
    std::vector<TOptionsEintrag> liste{
#define DURMEX_OPTION_EINTRAG(typ, name, gruppen, vorgabe, art)                                    \
    OptionsEintrag(QStringLiteral(#name), &name, QStringLiteral(gruppen), W(vorgabe), art),
        DURMEX_PROGRAMMOPTIONEN(DURMEX_OPTION_EINTRAG)
#undef DURMEX_OPTION_EINTRAG
    };
    for (TOptionsEintrag& e : fremdeEintraege())
        liste.push_back(std::move(e));

    TOptionsEintrag suchDir = OptionsEintrag(QStringLiteral("StichprobenSuchDir"), &StichTempOrdner,
                                             QStringLiteral("P"), W(nullptr), lit);
    // The home folder is not a constant, so the default is supplied by a function instead of a
    // fixed value.
    suchDir.literalVorgabe = [] { return TOptionsWert(HomeVerzeichnis()); };
    liste.push_back(std::move(suchDir));
    liste.push_back(
        OptionsEintrag(QStringLiteral("QCache"), &QCacheAktiv, QStringLiteral("P"), W(true), akt));
    liste.push_back(OptionsEintrag(QStringLiteral(" SicherungsDatum"), &SicherungsDatum,
                                   QStringLiteral("N"), W(""), akt));
    // The returned reference points into `liste`; add entries above this point, since growing the
    // vector would invalidate it.
    const auto von = [&liste](const void* adresse) -> TOptionsEintrag& {
        return OptionsEintragVon(liste, adresse);
    };
    von(&ADOCursorTypeVorgabe).sektion = QStringLiteral("Datenbankverweis");
    // The casts give the braced list one element type, as the addresses are of `Integer` and
    // `QString` variables.
    for (const void* nurGeschrieben :
         {static_cast<const void*>(&FIT_Basis), static_cast<const void*>(&FID_Basis),
          static_cast<const void*>(&PROG_ALIAS)})
        von(nurGeschrieben).lesen = false;
    von(&NqWahl).schreiben = false;
    // Recomputed before writing, so a changed value in memory does not reach the file.
    von(&PROG_ALIAS).vorSchreiben = [] { PROG_ALIAS = LogischerProgrammName(); };
    von(&Analysestart).form = TOptionsForm::Datum;
    von(&Analyseende).form = TOptionsForm::Datum;
    for (const void* kurz :
         {static_cast<const void*>(&ProName), static_cast<const void*>(&ProObjekt),
          static_cast<const void*>(&ProSTART), static_cast<const void*>(&ProENDE)})
        von(kurz).form = TOptionsForm::KurzText;
    // A stored -3 becomes 0; values from 0 upwards stay as read.
    von(&SystemProzentStellen).nachLesen = [] {
        if (SystemProzentStellen < 0) SystemProzentStellen = 0;
    };
    // Moves the list away, so every adjustment through `von` has to come before this call.
    OptionenRegistrieren(std::move(liste));

    OptionsSchrittRegistrieren(u'N', TOptionsPhase::NachSchreiben, [] {
        ArbeitsOrdnerSetzen();
        KlassierungsWahl = true;
    });
}

} // namespace

void ProgrammoptionenInitialisieren() {
    OptionenTabelleLeeren();
    tabelleAufbauen();
    OptionenVorgabenSetzen();
    // Start values that are not constants.
    PROG_ALIAS = LogischerProgrammName();
    // Keeps a folder that is already set; only an empty one is replaced.
    if (StichTempOrdner.isEmpty()) StichTempOrdner = HomeVerzeichnis();
}
