#pragma once
// Services of the spare-parts planning: one planning question answered by the renewal
// calculation for a lifetime distribution F, an optional residual-life distribution F1 and an
// optional repair-time distribution G; the division of one value of the spare-part series;
// and the VAT rate kept in the registry store.

#include "analyseobjekte.h"
#include "basistypen.h"

#include <QString>
#include <array>
#include <utility>

// One planning question and its quantities (in/out).
struct TErsatzteilPlanung {
    Byte frageArt = 1;         // 1 spare parts, 2 certainty, 3 objects, 4 period; 5..11 further
    Extended stueck = 0;       // spare-part count
    Extended sicherheit = 0;   // planning certainty
    Extended objekte = 0;      // number of objects
    Extended planungsZeit = 0; // planning period
};

// The quantities of question kinds 1..4 (index kind - 1) in the planning record and in the
// renewal results.
inline constexpr std::array<std::pair<Extended TErsatzteilPlanung::*, Extended TErneuRech::*>, 4>
    PlanungsGroessen{{{&TErsatzteilPlanung::stueck, &TErneuRech::fStuck},
                      {&TErsatzteilPlanung::sicherheit, &TErneuRech::fSicherErneu},
                      {&TErsatzteilPlanung::objekte, &TErneuRech::fAnzObjekt},
                      {&TErsatzteilPlanung::planungsZeit, &TErneuRech::fPlanungsZeit}}};

// P1, P2, P3 of one distribution.
using TVerteilungsParameter = std::array<double, 3>;

// The renewal question `fFrageSch` of a planning question kind (10 -> 21, 11 -> 0, else the
// same number).
Integer ErneuerungsFrageFuerPlanung(Byte frageArt);

// Answers the planning question: sets up F (always), F1 (residual switch not 1) and G (repair
// switch not 1) as parametric renewal distributions and runs the renewal calculation (the
// spare-part series when `intervalle` > 1). True with the asked quantity written back; false
// with the status text in `meldung` and the record unchanged. `fP3Sch` is kept.
bool ErsatzteilBedarfNeu(bool mittelwert, Integer intervalle, TErsatzteilPlanung& planung,
                         const TVerteilungsParameter& parF, Integer modellF, bool reparatur,
                         Extended reparaturDauer, const TVerteilungsParameter& parF1,
                         Integer modellF1, bool restleben, Extended restlebensDauer,
                         const TVerteilungsParameter& parG, Integer modellG, QString& meldung);

// `ErsatzteilBedarfNeu` with the current model (its parameters in use) as F, F1 and G, the
// repair and residual-life durations given instead of G and F1.
bool BedarfFuerAktuellesModell(TErsatzteilPlanung& planung, Extended reparaturDauer,
                               Extended restlebensDauer);

// With `teilen`, element `index` (from 0) of the spare-part series is divided by `divisor`;
// an index outside the series or a zero divisor leaves it unchanged.
void SystemwertTeilen(bool teilen, Integer index, Extended divisor);

// VAT rate in percent (default 16), read at start-up and written back at exit.
extern Extended Mehrwertsteuersatz;
// "SOFTWARE\KXV\UMRECHNUNG", the store key of the conversion values.
QString UmrechnungsSchluessel();
// The stored value `name` (upper case), or `vorgabe` when key or value is missing or no number.
Extended UmrechnungLesen(const QString& name, Extended vorgabe);
// Stores `wert` under `name` (upper case), creating the key; false when it cannot be opened.
bool UmrechnungSchreiben(const QString& name, Extended wert);
// Start-up: `Mehrwertsteuersatz` from "MEHRWERTSTEUER" (default 16).
void UmrechnungswerteInitialisieren();
// Exit: writes `Mehrwertsteuersatz` back.
void UmrechnungswerteFinalisieren();
