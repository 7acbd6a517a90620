#pragma once
// Renewal-process calculation: density tables of the first life F1, the later lives F and the
// restoration G, their cycle density, the renewal function and density, recurrence times,
// availabilities and residual life. One calculation object holds all tables and the state of
// the run; the free functions below work on the current instance and are what other parts of
// the program call. Numeric code: never throws, reports through `RechenStatus`.

#include "analyseobjekte.h"
#include "basistypen.h"
#include "listmatrix.h"
#include "port.h"

#include <array>

// Coefficient sets of the three renewal series distributions (1 F1, 2 F, 3 G, index 0 unused),
// written by the renewal set-up and read when a series table is built.
extern std::array<TReihenKoff, 4> ErneuReihenKoeffizienten;

// All tables and the state of one renewal calculation.
class TErneuerungsRechnung {
public:
    // --- run state ---
    Extended ErneuWkt = 0.99L;       // probability handed to the run
    Extended QuantilWkt = 0.999999L; // quantile that bounds every distribution table
    Integer FrageKopie = 0;          // question kind of the run
    Integer Durchgang = 1;           // 1 builds the renewal table, 2 evaluates at the horizon
    Integer Variante = 0;            // 0 renewal function of failures, 1 of restorations
    bool FUnbekannt = false, GUnbekannt = false; // mean/variance of F (G) taken from the table
    Extended GezeichnetGespeichert = 0;          // caller's fOGrZeich as the first pass found it

    // --- distribution tables (index 0 at the lower limit) ---
    ListMatrix DichteF1, DichteF, DichteG, DichteFRoh, DichteZyklus, DichteArbeit;
    Extended UntergrenzeF1 = 0, ObergrenzeF1 = 0, SchrittF1 = 0, MasseF1 = 0;
    Extended UntergrenzeF = 0, ObergrenzeF = 0, SchrittF = 0, MasseF = 0;
    Extended UntergrenzeG = 0, ObergrenzeG = 0, SchrittG = 0, MasseG = 0;
    Integer PunkteF1 = 0, PunkteF = 0, PunkteG = 0, PunkteZyklus = 0;
    Extended SchrittFRoh = 0;
    Extended UntergrenzeZyklus = 0, ObergrenzeZyklus = 0, MasseZyklus = 0;
    Extended Zyklusmittel = 0, Zyklusvarianz = 0; // mean and variance of life plus restoration
    Extended Mittelkorrektur = 0;                 // mean correction of a support cut at 0
    Extended ObergrenzeLetzteTabelle = 0;         // upper limit of the last table built

    // --- renewal function and density ---
    ListMatrix ErneuerungsfunktionWiederherstellung; // H of the restorations (variant 1)
    Extended Horizont = 0, Tabellenende = 0, AsymptotikAbstand = 0;
    Integer ErneuerungsSchritte = 0;
    Extended ErneuerungsSchritt = 0;
    bool Stationaer = false;
    Extended KehrMittel = 0, LetzterHorizont = 0, DichteAmHorizont = 0, ZielAmHorizont = 0;
    ListMatrix ErstDichteRaster, ZyklusDichteRaster;
    Integer ZyklusVersatz = 0;
    Extended ZyklusRest = 0;

    // --- recurrence, availability, residual life, maintenance ---
    ListMatrix RueckwaertsRekurrenz, VorwaertsRekurrenz;
    ListMatrix MomentanVerfuegbarkeit, IntervallVerfuegbarkeit;
    ListMatrix UeberlebenF, VerteilungF1;
    Extended PrognoseStart = 0;
    Integer PrognosePunkte = -1;
    std::array<Extended, 501> StrategieKurve{}; // age cost ratios i/500 (maintenance strategy)

    // Answers `fFrageSch` with probability p (see `ErneuerungsFrageRechnen`).
    void FrageRechnen(Extended p);
    // Marks mean or variance of F and G that the tables must supply (undefined or NaN).
    void MomenteUnbekanntFeststellen();
    // Both passes of the renewal function with probability p.
    void ErneuerungsfunktionRechnen(Extended p);
    // One pass of the renewal equation (`Durchgang` selects build or horizon evaluation).
    void ErneuerungsLauf();
    // Builds all distribution tables for the current presets.
    void VerteilungenVorbereiten();
    // Builds one table: 1 F, 2 F1, 3 G.
    void VerteilungsTabelle(Integer welche);
    // F1 as the residual life of F at age `fMiNuZeit`.
    void ErstlebensdauerTabelle();
    // Questions 6 and 10: recurrence tables (task availability for 10).
    void RekurrenzRechnen();
    // Question 7: instantaneous and interval availability.
    void VerfuegbarkeitRechnen();
    // Question 20: residual-life density and distribution.
    void RestlebensdauerRechnen();
    // Question 21: residual-life characteristic over the age.
    void RestnutzungsdauerRechnen();
    // Spare-part series over `anzahl` planning intervals into `ErneuerungsWerte`.
    void ErsatzteilReiheRechnen(bool nurMittelwert, Integer anzahl, Integer stellen);

    // Lookups (see the free functions of the same names).
    Extended ErneuerungsdichteWert(Extended t) const;
    Extended ErneuerungsfunktionWert(Integer variante, Extended t) const;
    Extended RueckwaertsRekurrenzWert(Extended t) const;
    Extended VorwaertsRekurrenzWert(Extended t) const;
    Extended MomentanVerfuegbarkeitWert(Extended t) const;
    Extended IntervallVerfuegbarkeitWert(Extended t) const;
    Extended RestlebensdauerWert(char16_t art, Extended t) const;
    Extended RestnutzungsdauerWert(Extended t) const;

    // Frees the working tables of F1, F, G and the widened F table.
    void ArbeitstabellenFreigeben();

private:
    void PlanungszeitSuchen();
    void ErstlebensdauerPrognoseTabelle();
    Extended RestCharakteristik() const;
    void RasterAufbauen();
    void Rekursion();
    Extended VerteilungsWert(char16_t methode, char16_t art, Extended x) const;
};

// The current calculation (created on first use); the lookups read its tables.
TErneuerungsRechnung& ErneuerungsRechnungAktuell();
// Drops all tables of the calculation and the global result lists (shutdown, tests).
void ErneuerungsRechnungFinalisieren();
// Start-up of the renewal units: only the trace step "Anagrenz initialization".
void AnagrenzInitialisieren();

// Named access to the global result lists of the renewal calculation.
ListMatrix& ErneuerungsdichteTabelle();
ListMatrix& ErneuerungsfunktionTabelle();
ListMatrix& AusfallTabelle();
ListMatrix& LaufzeitTabelle();
ListMatrix& RestlebensdauerDichte();
ListMatrix& RestlebensdauerVerteilung();
ListMatrix& RestlebensdauerPrognose();

// Kernels of the spare-part count and the maintenance optimum, installed by their module;
// unconnected they set status 3 and compute nothing.
extern Port<void()> ErsatzteilzahlKern;         // spare-part count for questions 0 to 3
extern Port<void()> StrategieKurveKern;         // strategy curve and choice of `fWartArt`
extern Port<void()> InstandhaltungsOptimumKern; // optimum of the chosen maintenance kind

// Entry of the planning, characteristic values and charts: the question with probability 0.99.
void ErneuerungsRechnung();
// Answers the question `fFrageSch` of `AnalyseVorgabe`; results in `ErneuRech`, the lists
// and the status code. Does nothing while the status is not acceptable.
void ErneuerungsFrageRechnen(Extended p);
// Renewal function and density (question 5) with probability p.
void ErneuerungsfunktionRechnen(Extended p);
// One pass of the renewal equation on the current instance.
void ErneuerungsLauf();
// Spare-part series over `anzahl` intervals; `stellen` >= 0 rounds half to even.
void ErsatzteilReiheRechnen(bool nurMittelwert, Integer anzahl, Integer stellen);

// h(t); 0 before `fUgrH`, the last value beyond the table.
Extended ErneuerungsdichteWert(Extended t);
// H(t) from the origin `fUgrHS` (variante 1) or `fUgrH`; continued by t/mu beyond the table.
Extended ErneuerungsfunktionWert(Integer variante, Extended t);
// Backward and forward recurrence distributions (forward: task availability for question 10).
Extended RueckwaertsRekurrenzWert(Extended t);
Extended VorwaertsRekurrenzWert(Extended t);
// Instantaneous and interval availability.
Extended MomentanVerfuegbarkeitWert(Extended t);
Extended IntervallVerfuegbarkeitWert(Extended t);
// Residual-life density ('D' or 'd') or distribution at t.
Extended RestlebensdauerWert(char16_t art, Extended t);
// Residual-life characteristic (mean or quantile) at age t.
Extended RestnutzungsdauerWert(Extended t);
