#pragma once
// Reliability of k-out-of-n systems: the input and result record, the calculation driver, the
// two models without repair (hot reserve: all elements run at once; cold reserve: k elements
// run, the others wait switched off), the common-cause correction, the method messages and the
// report lines. The Markov model with repair is in relsysmarkow.h, the simulation in
// relsyssimulation.h.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <vector>

// A lifetime distribution: `A_vtyp` 1 exponential (PA1 rate, PA3 location), 2 Weibull (PA1
// shape, PA2 scale, PA3 location).
struct TRelsysParameter_Aus {
    Integer A_vtyp = 1;
    Extended PA1 = 0, PA2 = 0, PA3 = 0;
};

// A repair-time distribution: `R_vtyp` 0 fixed time PR1, 1 exponential, 2 Weibull (as above).
struct TRelsysParameter_Rep {
    Integer R_vtyp = 0;
    Extended PR1 = 0, PR2 = 0, PR3 = 0;
};

// Inputs and results of one calculation. Per-element arrays are used at 1..n (index 0 unused).
struct TRelsysvorgaben {
    Integer Ber_Art = 0;     // 0 mathematical model, 1 simulation
    Integer AnzSim = 1000;   // runs of the simulation
    Integer k_Anz = 3;       // least number of working elements
    Integer n_Anz = 4;       // number of elements
    Extended t_Vor = 365;    // mission time
    QString ld_merkmal_text; // unit of the lifetime, printed
    Integer ld_merkmal_art = 0;
    Integer Wkt_VorArt = 0;  // 0 probabilities given, 1 from lifetime distributions at t
    Integer Wkt_Art = 0;     // 0 one shared probability, 1 one per element
    Extended Wkt_Alle = 0;
    std::vector<Extended> Wkt_Einz;
    Integer Par_Art = 0;     // 0 one shared distribution, 1 one per element
    TRelsysParameter_Aus Par_Aus;
    std::vector<TRelsysParameter_Aus> Par_Einz;
    TRelsysParameter_Rep Par_Rep;
    Integer Red_Art = 0;     // 0 hot reserve, 1 cold reserve
    Integer Rep_Art = 0;     // 0 without repair, 1 failed elements are repaired at once
    Extended Rep_Zeit = 1;   // mean repair time of the model
    Integer Rep_Folg = 0;    // 0 repairs simultaneously, 1 one after the other
    Integer ccf_Art = 0;     // 1 with common-cause failures
    Extended ccf_Fak = 0;    // common-cause share beta
    // Results; the undefined value when not computed.
    Extended Zuver = 0, MittLeb = 0, Verfueg = 0, AnzErs = 0;
};

// Message codes of the calculation routines.
namespace RelsysMeldung {
inline constexpr Integer InternerFehler = 0;
inline constexpr Integer Exakt = 1;
inline constexpr Integer Genaehert = 2;
inline constexpr Integer Faltung = 4;
inline constexpr Integer Asymptotisch = 5;
inline constexpr Integer Erlang = 6;
inline constexpr Integer Seriensystem = 7;
inline constexpr Integer Markow = 8;
inline constexpr Integer MarkowGenaehert = 10;
inline constexpr Integer NullOderEins = 11;
inline constexpr Integer ReparaturzeitNull = 12;
inline constexpr Integer Simulation = 13;
inline constexpr Integer Unpassend = 15;
inline constexpr Integer Zeitueberschreitung = 20;
} // namespace RelsysMeldung

// The text of a message code; an empty text for an unknown code.
QString MethodenText(Integer code);

// True when a probability lies in -1e-14 .. 1.00000000000001 (the routines set code 0 when not).
bool RelsysWertImBereich(Extended x);

// e^-x (1 + x + ... + x^m / m!), the probability of at most m events of a Poisson stream of
// mean x >= 0 (the survival of a cold reserve of m spares).
Extended PoissonSumme(Extended x, Integer m);

// Runs one calculation: appends the start line, the inputs, the message and the results to
// `memo`, fills `Zuver`, `MittLeb`, `Verfueg`, `AnzErs` and empties `Wkt_Einz` and
// `Par_Einz`. Returns `Zuver`.
Extended SystemZuvBerechnen(TRelsysvorgaben& v, QStringList& memo);

// Hot reserve without repair on the reduced k, n and probabilities: sets `Zuver` and the code.
void HeisseReserveBerechnen(TRelsysvorgaben& v, Integer& code);
// Cold reserve without repair (series formula, Erlang, Weibull convolution): sets `Zuver`, code.
void KalteReserveBerechnen(TRelsysvorgaben& v, Integer& code);

// The element density on 201 points of step h (location removed), scaled to hold probability
// F1 (shape b, scale T).
std::vector<Extended> DichteRasterBerechnen(Extended b, Extended T, Extended h, Extended F1);
// Probability that the sum of n element lives (shape b, scale T, location t0) stays below t,
// by n - 1 convolutions of the density grid of step h; the undefined value outside 0..1.
Extended FaltungBerechnen(Integer n, Extended b, Extended T, Extended t0, Extended t, Extended h,
                          Extended F1);
