/*
 * Ties keys of the settings file to program variables and controls when they are read and written.
 * `OptionenEinrichten` registers the entries, each with group letters such as P, N, U or K, a
 * default and possibly hooks, and has to run before the first reading. `DyndatenInit` then reads
 * the options and the result-item selection, and `DyndatenEnde` writes both. Corrections of stored
 * values hang on single entries or on a phase of a whole group, so the reading and writing
 * routines here need not know them.
 */
#include "statistikoptionen.h"

#include "analyseobjekte.h"
#include "datumtext.h"
#include "ergebnistexte.h"
#include "formatkopie.h"
#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "optionstexte.h"
#include "optionswerte.h"
#include "programmoptionen.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "stichvorgaben.h"
#include "verteilungsgruppen.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zufall.h"

#include <cmath>

namespace {

// An option that is a field of an analysis object: the object is looked up at each access,
// because the objects are re-created when the statistics core starts again.
template <typename Zugriff>
TOptionsEintrag objektFeld(const QString& schluessel, Zugriff zugriff, const char* gruppen,
                           TOptionsWert vorgabe, bool literal) {
    // The accessor itself is stored, not the address it gives. In the calls below an empty
    // `vorgabe` goes together with `literal` false, a given one with true.
    TOptionsEintrag e;
    e.schluessel = schluessel;
    e.ort = [zugriff] { return TOptionsOrt(zugriff()); };
    e.gruppen = QString::fromLatin1(gruppen);
    e.vorgabe = std::move(vorgabe);
    e.literal = literal;
    return e;
}

// The source kind while its owner has not handed over its variable, and the text read.
char16_t datenquelle = u'&';
// Carries the whole text from the reading of `Datenquelle` to that of `Stichprobenfile`. The
// one-letter variable could not decide there: a stored "&x" also gives the letter '&', yet its
// file name is read.
QString gelesenerDatenquellenText;

// The owner's variable takes precedence as soon as it is handed over. A letter read before that
// stays in `datenquelle` and is not carried across here.
char16_t* datenquellenArt() {
    return DatenquellenArtOrt ? DatenquellenArtOrt : &datenquelle;
}

TOptionsWert ganz(long long i) {
    return i;
}

// NaN needs its own test because the comparisons are all false for it. Zero is rejected by the
// last one. With `jetzt` = 45000 a value of 90001 is invalid, while 89999 still passes.
bool zeitpunktUngueltig(double t, double jetzt) {
    return std::isnan(t) || t < 0 || t > 2 * jetzt || std::fabs(t) <= 1e-40;
}

// Collects the new entries in one list, hands it over, and then adds hooks to entries found by the
// address of their variable. Some of these, such as `ProSTART` and `Analysestart`, are not in this
// list and must be registered already.
void statistikOptionenRegistrieren() {
    std::vector<TOptionsEintrag> liste;
    TOptionsEintrag verfahren = objektFeld(
        QStringLiteral("Schaetzverfahren"), [] { return &AnalyseVorgabe->fPSchaetzVer; }, "P",
        ganz(9), true);
    // Given parameters are not an estimation method to start with: a stored 4 reads as 0.
    verfahren.nachLesen = [] {
        if (AnalyseVorgabe->fPSchaetzVer == 4) AnalyseVorgabe->fPSchaetzVer = 0;
    };
    liste.push_back(std::move(verfahren));
    liste.push_back(objektFeld(
        QStringLiteral("Anpassungstest"), [] { return &AnalyseVorgabe->fIAnp; }, "P", ganz(0),
        true));
    TOptionsEintrag sicherheit = objektFeld(
        QStringLiteral("Testsicherheit"), [] { return &AnalyseVorgabe->fSicherVor; }, "P",
        TOptionsWert(Extended(0.9L)), true);
    sicherheit.form = TOptionsForm::Zehntausendstel;
    // A level outside (0, 1) would give no confidence bounds at all; such a stored value
    // falls back to the default.
    sicherheit.nachLesen = [] {
        const Extended s = AnalyseVorgabe->fSicherVor;
        // The negated form also catches NaN, for which both comparisons are false. The ends count
        // as outside too: a stored 1 becomes 0.9.
        if (!(s > 0 && s < 1)) AnalyseVorgabe->fSicherVor = 0.9L;
    };
    liste.push_back(std::move(sicherheit));
    liste.push_back(objektFeld(
        QStringLiteral("P3Sch"), [] { return &AnalyseVorgabe->fP3Sch; }, "N", {}, false));
    liste.push_back(objektFeld(
        QStringLiteral("T0nurAusf"), [] { return &StichEin->fT0nurAusf; }, "N", true, true));
    liste.push_back(objektFeld(
        QStringLiteral("BiasKorr"), [] { return &AnalyseVorgabe->fBiasKorr; }, "N", true, true));
    liste.push_back(objektFeld(
        QStringLiteral("HistKla"), [] { return &AnalyseVorgabe->fHistKla; }, "N", {}, false));
    for (Integer n = 1; n <= 40; ++n) {
        // `n` is captured by value because the accessor runs after the loop has ended; a reference
        // to the loop variable would dangle by then.
        TOptionsEintrag mark = objektFeld(
            QStringLiteral("V%1").arg(n), [n] { return &ParaRech->fFuMark[n]; }, "P", ganz(1),
            true);
        // Placeholders and test distributions never take part from the file: their keys are
        // not read, only written.
        if (n >= 22 && n <= 36)
            mark.eigenesLesen = [n](const TIniDatei&, const QString&, const QString&) {
                // Clears the mark whatever the file holds, and in spite of the default 1 that the
                // entry carries like its neighbours.
                ParaRech->fFuMark[n] = 0;
            };
        liste.push_back(std::move(mark));
    }
    liste.push_back(OptionsEintrag(QStringLiteral("IVertVorgabe"), &ModellAuswahl.IVertVorgabe,
                                   QStringLiteral("N"), ganz(2), true));
    liste.push_back(OptionsEintrag(QStringLiteral("VertKlasVorgabe"),
                                   &ModellAuswahl.VertKlasVorgabe, QStringLiteral("N"), {}, false));
    // Sample presets, kept with the sample state.
    for (QString* text : {&LD_MERKMAL, &LD_MERKMAL_GRA}) {
        TOptionsEintrag e = OptionsEintrag(text == &LD_MERKMAL ? QStringLiteral("LD_MERKMAL")
                                                               : QStringLiteral("LD_MERKMAL_GRA"),
                                           text, QStringLiteral("U"), {});
        e.form = TOptionsForm::KurzText;
        liste.push_back(std::move(e));
    }
    liste.push_back(OptionsEintrag(QStringLiteral("LaufMin"), &LaufMin, QStringLiteral("U"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("LaufMax"), &LaufMax, QStringLiteral("U"), {}));
    TOptionsEintrag minimum =
        OptionsEintrag(QStringLiteral("StiMinimum"), &StiMinimum, QStringLiteral("N"), {});
    minimum.lesen = false; // written only
    liste.push_back(std::move(minimum));
    liste.push_back(OptionsEintrag(QStringLiteral("MinusZensierung"), &MinusZensierung,
                                   QStringLiteral("N"), {}));
    liste.push_back(
        OptionsEintrag(QStringLiteral("Testreihe"), &Testreihe, QStringLiteral("P"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("FIT_Umrechnungsart"), &FIT_Umrechnungsart,
                                   QStringLiteral("N"), ganz(0), true));
    // The source kind: an empty text reads as "&"; its first letter becomes the variable. The
    // sample file name is read only when the text read is not "&".
    TOptionsEintrag quelle;
    // Filled by hand because the location has to be asked for at each access: the owner may hand
    // over its variable after the registration.
    quelle.schluessel = QStringLiteral("Datenquelle");
    quelle.ort = [] { return TOptionsOrt(datenquellenArt()); };
    quelle.gruppen = QStringLiteral("P");
    quelle.vorgabe = QStringLiteral("&");
    quelle.literal = true;
    quelle.eigenesLesen = [](const TIniDatei& ini, const QString& sek, const QString& key) {
        gelesenerDatenquellenText = ini.ReadString(sek, key, QStringLiteral("&"));
        // Besides giving the default, this guarantees at least one character for the `at(0)` that
        // follows.
        if (gelesenerDatenquellenText.isEmpty()) gelesenerDatenquellenText = QStringLiteral("&");
        *datenquellenArt() = gelesenerDatenquellenText.at(0).unicode();
    };
    liste.push_back(std::move(quelle));
    TOptionsEintrag datei = OptionsEintrag(QStringLiteral("Stichprobenfile"), &Stichprobenfile,
                                           QStringLiteral("P"), {});
    datei.eigenesLesen = [](const TIniDatei& ini, const QString& sek, const QString& key) {
        // Clearing first means that a source of "&" leaves no name from an earlier reading. The
        // test relies on `Datenquelle` having been read before, and that entry stands directly
        // ahead of this one in the list. Without it the text would still be empty, which differs
        // from "&", and the name would be read.
        Stichprobenfile.clear();
        if (gelesenerDatenquellenText != QStringLiteral("&"))
            Stichprobenfile = ini.ReadString(sek, key, QString());
    };
    liste.push_back(std::move(datei));
    // Number output, kept with the number texts.
    liste.push_back(OptionsEintrag(QStringLiteral("StiStel"), &StiStel, QStringLiteral("U"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("DezZahl"), &DezZahl, QStringLiteral("N"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("ExpoAnzeige"), &ExpoAnzeige, QStringLiteral("N"),
                                   false, true));
    liste.push_back(OptionsEintrag(QStringLiteral("ExpoLang"), &ExpoLang, QStringLiteral("N"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("ExpoHoch"), &ExpoHoch, QStringLiteral("N"), {}));
    liste.push_back(OptionsEintrag(QStringLiteral("RandomStart"), &RandomStart, QStringLiteral("P"),
                                   {}, false));
    // The result-item selection, stored by its own routine (group 'K').
    for (Integer k = TErgebnisAuswahl::Erstes; k <= TErgebnisAuswahl::Letztes; ++k)
        liste.push_back(OptionsEintrag(QStringLiteral("DEWE%1").arg(k), &ErgebnisAuswahl[k],
                                       QStringLiteral("K"), {}, false));
    // The list is moved away here. Later changes to an entry must go through `OptionsEintragVon`.
    OptionenRegistrieren(std::move(liste));

    // Values and steps that depend on the format settings and the status code.
    for (const void* datum :
         {static_cast<const void*>(&ProSTART), static_cast<const void*>(&ProENDE)})
        OptionsEintragVon(datum)->literalVorgabe = [] {
            // Worked out when the default is asked for, not at registration, so it follows the
            // date and the format settings of that moment.
            return TOptionsWert(GesternKurzDatumText());
        };
    // The analysis period defaults to yesterday; right after both ends are read, and before
    // they are written, an invalid period is corrected.
    for (const void* ende :
         {static_cast<const void*>(&Analysestart), static_cast<const void*>(&Analyseende)})
        OptionsEintragVon(ende)->literalVorgabe = [] {
            return TOptionsWert(static_cast<Extended>(GesternDatumWert()));
        };
    // One hook for each direction is enough because the correction treats both ends. It hangs on
    // the end of the period for reading and on its start for writing, which fits an order of start
    // before end.
    OptionsEintragVon(&Analyseende)->nachLesen = AnalysezeitraumKorrigieren;
    OptionsEintragVon(&Analysestart)->vorSchreiben = AnalysezeitraumKorrigieren;
    // Gives both ends a usable value even before anything has been read.
    Analysestart = Analyseende = GesternDatumWert();
    // The usage presets check the sample limits before and after their run, in both modes.
    for (TOptionsPhase phase : {TOptionsPhase::VorLesen, TOptionsPhase::NachLesen,
                                TOptionsPhase::VorSchreiben, TOptionsPhase::NachSchreiben})
        OptionsSchrittRegistrieren(u'U', phase, StichprobengrenzenPruefen);
    // Filled from the format copy only while empty, so a value already set survives. After group N
    // is read, the step below copies it the other way.
    if (CurrencyString.isEmpty()) CurrencyString = FormatKopie.CurrencyString;
    OptionsSchrittRegistrieren(u'P', TOptionsPhase::VorLesen, ProjektZeitraumPruefen);
    OptionsSchrittRegistrieren(u'P', TOptionsPhase::VorSchreiben, ProjektZeitraumPruefen);
    OptionsSchrittRegistrieren(u'N', TOptionsPhase::VorLesen, StatusZuruecksetzen);
    OptionsSchrittRegistrieren(u'N', TOptionsPhase::VorSchreiben, StatusZuruecksetzen);
    OptionsSchrittRegistrieren(u'N', TOptionsPhase::NachLesen, [] {
        FormatKopie.TwoDigitYearCenturyWindow = TwoDigitYearCenturyWindowVorgabe;
        FormatKopie.CurrencyString = CurrencyString;
    });
    // Two pairs of converters, for numbers and for dates, each to text and back. The halves of a
    // pair have to agree, or a value written at exit would read differently at the next start.
    OptionsZahlText.installieren(OptionsZahlAlsText);
    OptionsTextZahl.installieren(OptionsTextAlsZahl);
    OptionsDatumText.installieren(DatumZeitText);
    OptionsTextDatum.installieren(TextInDatumZeit);
}

// Only 'W' passes true to the group routine; any other letter, not just 'R', passes false.
bool auswahlSichern(QChar modus, TIniDatei& ini) {
    return OptionsGruppeSichern(u'K', modus == u'W', ini);
}

} // namespace

// Called as the last step of `StatistikInitialisieren`, when the analysis objects are in place.
void StatistikVorgabenInitialisieren() {
    ModellVorgabenInitialisieren();
    LDVorgabenSetzen();
    ParameterMerkerLoeschen();
}

// Null until the owner of the source kind sets it; until then `datenquellenArt` uses the local
// variable. The variable it points to must live as long as options are read or written.
char16_t* DatenquellenArtOrt = nullptr;

// The order matters: the second call attaches hooks to entries that it does not register itself.
void OptionenEinrichten() {
    ProgrammoptionenInitialisieren();
    statistikOptionenRegistrieren();
}

// Opens a session of its own on the program's ini file. A caller that already holds one, like
// `DyndatenEnde`, uses the overload below, so that all its writing shares a single session.
bool Einstellungsabfrage(QChar modus) {
    return IniDateiSitzung(ProgrammIniDatei(),
                           [modus](TIniDatei& ini) { return Einstellungsabfrage(modus, ini); });
}

// Handles 'R' and 'W'; any other letter only writes the first log line and returns true. Reading
// returns true whatever its steps report, whereas writing combines the results of its four steps.
bool Einstellungsabfrage(QChar modus, TIniDatei& ini) {
    ProgrammprotokollSchritt(QStringLiteral("Start Einstellungsabfrage"));
    if (modus == u'R') {
        InitModellAuswahlRecord();
        ProgrammprotokollSchritt(QStringLiteral("InitModellAuswahlRecord"));
        ProgrammImportIniDatei(u'R', ini);
        ProgrammprotokollSchritt(QStringLiteral("ProgrammImportIniDatei"));
        Programm_IniFile(u'R', ini);
        ProgrammprotokollSchritt(QStringLiteral("Programm_IniFile"));
        ProgrammIniDateiNeu(u'R', ini);
        ProgrammprotokollSchritt(QStringLiteral("ProgrammIniDateiNeu"));
        ExcelFormatVorgabe(false, ini);
        ProgrammprotokollSchritt(QStringLiteral("ExcelFormatVorgabe"));
        VorgabeGrenzenAnalysezeitraum();
        ProgrammprotokollSchritt(QStringLiteral("VorgabeGrenzenAnalysezeitraum"));
        return true;
    }
    if (modus != u'W') return true;
    // Each further call stands to the left of `&&`, so it runs even after a failure. If the first
    // step returns false, the other three still write and the total is false; with `ok` in front,
    // they would be skipped.
    bool ok = Programm_IniFile(u'W', ini);
    ok = ProgrammImportIniDatei(u'W', ini) && ok;
    ok = ProgrammIniDateiNeu(u'W', ini) && ok;
    return ExcelFormatVorgabe(true, ini) && ok;
}

// The same check is registered ahead of reading and writing group P; during 'R' it runs once more
// after all files have been read. The result is constant.
bool VorgabeGrenzenAnalysezeitraum() {
    ProjektZeitraumPruefen();
    return true;
}

bool KenngroessenAuswahlSichern(QChar modus, const QString& dateiname) {
    QString fehler;
    const bool ok = IniDateiSitzung(
        dateiname, [modus](TIniDatei& ini) { return auswahlSichern(modus, ini); }, &fehler);
    // When the session leaves no error text, the message falls back to the file name, so it is not
    // blank.
    if (!ok) MeldungImmer(fehler.isEmpty() ? dateiname : fehler, 1);
    return ok;
}

bool KenngroessenAuswahlProgrammIni(QChar modus) {
    return KenngroessenAuswahlSichern(modus, ProgrammIniDatei());
}

void ModellAuswahlUebertragen(TModellMarken& marken, bool inMarken) {
    // Slot 0 is left out on the way into `ParaRech`; the marks used for models start at 1.
    if (!inMarken)
        for (std::size_t n = 1; n < marken.size(); ++n)
            ParaRech->fFuMark[n] = marken[n];
    // Runs in both directions. After a transfer into `ParaRech` it also brings its slot 0 back, so
    // the caller's marks then mirror the whole range.
    for (std::size_t n = 0; n < marken.size(); ++n)
        marken[n] = ParaRech->fFuMark[n];
}

void OptionenStartHaken() {}

void StichprobengrenzenPruefen() {
    // An upper limit of 0 or less leaves the lower one untouched: 100 and 0 stay as they are. With
    // 100 and 50, or with two equal positive limits, both are reset to 0.
    if (LaufMax > 0 && LaufMin >= LaufMax) LaufMin = LaufMax = 0;
}

void AnalysezeitraumKorrigieren() {
    // Taken once, so both ends are judged and replaced by the same moment. With 45000 an invalid
    // start becomes 37700 and an invalid end 45000; a valid end is kept even when the start is
    // replaced.
    const double jetzt = JetztWert();
    if (zeitpunktUngueltig(Analysestart, jetzt)) Analysestart = jetzt - 7300;
    if (zeitpunktUngueltig(Analyseende, jetzt)) Analyseende = jetzt;
}

// Reads the options first, then sets the working folder, and reads the result-item selection last
// in a separate session. The numbered log steps show how far a start has come.
void DyndatenInit() {
    Einstellungsabfrage(u'R');
    ProgrammprotokollSchritt(QStringLiteral("Dyndaten Init 1"));
    ArbeitsOrdnerSetzen();
    ProgrammprotokollSchritt(QStringLiteral("Dyndaten Init 2"));
    KenngroessenAuswahlProgrammIni(u'R');
    ProgrammprotokollSchritt(QStringLiteral("Dyndaten Init 3"));
    ProgrammprotokollSchritt(QStringLiteral("Dyndaten Init"));
}

bool DyndatenEnde() {
    return IniDateiSitzung(ProgrammIniDatei(), [](TIniDatei& ini) {
        // The options' result is kept aside and combined last, so the result-item selection is
        // written even when writing the options failed. The session gets true only if both
        // succeeded.
        const bool optionen = Einstellungsabfrage(u'W', ini);
        return auswahlSichern(u'W', ini) && optionen;
    });
}
