/*
 * Answers questions about the current or a given distribution type from switch tables keyed by the
 * model number. `ParameterZulaessig` combines the value rule in `Regel` with the roles from
 * `Belegung`, so a parameter the type does not use cannot cause a refusal through not being
 * finite. The failure-rate and scaling functions take type and parameters from the shared
 * `AnalyseVorgabe` and `ParaRech`. Type 19 also depends on the two limits in `StichEin`, which are
 * checked here and rescaled along with the parameters.
 */
#include "parameterbereiche.h"

#include "analyseobjekte.h"
#include "rechenstatus.h"
#include "runden.h"
#include "stringtabelle.h"

#include <cmath>

namespace {

// Within 1e-9 of the nearest integer (NaN never is).
bool FastGanzzahlig(Extended x) {
    // The tolerance is absolute: 3.0000000005 counts as an integer, 3.00000001 does not.
    return std::fabs(x - RundenGerade(x)) <= 1e-9L;
}

// Parameter roles of a type: Par1, Par2, t0.
void Belegung(Integer typ, bool& par1, bool& par2, bool& t0) {
    // The switch only clears flags, so a number it does not list, such as 2 or 35, reports the
    // three roles as used.
    par1 = par2 = t0 = true;
    switch (typ) {
    case 1:
    case 3:
        par2 = false;
        break;
    case 6:
    case 11:
    case 13:
    case 14:
    case 16:
    case 17:
    case 29:
        t0 = false;
        break;
    case 28:
    case 30:
        par2 = t0 = false;
        break;
    case 27:
    case 37:
    case 38:
    case 39:
    case 40:
        par1 = par2 = t0 = false;
        break;
    default:
        break;
    }
}

// The admissibility rule of a type with functions or a series type; -1 for a type without.
int Regel(Integer typ, Extended p1, Extended p2) {
    // Three answers share the int: 1 admissible, 0 refused, -1 no rule. A comparison with NaN is
    // false, which turns a NaN parameter into 0 wherever the rule compares it.
    switch (typ) {
    case 1:
        return p1 > 0;
    case 2:
        return p1 > 0 && p1 <= 200 && p2 > 0;
    case 3:
        return p1 > 0;
    // A stage count that rounds to 0 is no Erlang distribution (F would be 1 everywhere).
    case 4:
        return p1 >= 1e-9L && p1 <= 100000 && p2 > 0 && FastGanzzahlig(p1) && p1 >= 0.5L;
    case 5:
        return p1 >= 1e-9L && p1 <= 100000 && p2 > 0;
    case 6:
        return p2 > 0;
    case 7:
        // The bound ties both parameters together: with Par1 = 900, Par2 = 5 gives 975 and passes,
        // while Par2 = 6 gives 1008 and is refused.
        return p2 > 0 && p1 + 3 * p2 * p2 <= 1000;
    case 8:
        // Testing Par2 first keeps the division away from zero. Par1 = -50 with Par2 = 5 gives -10
        // and just passes.
        return p2 > 0 && p1 / p2 >= -10;
    case 9:
        return p1 > 0 && p2 > 0;
    case 10:
        return p1 > 0 && p1 <= 100000 && p2 > 0;
    case 11:
        return p2 > 0;
    case 12:
        return p1 > 0 && p2 > 0;
    case 13:
        return p2 > 0;
    case 14:
        return p1 < p2;
    case 15:
        return p1 > 0 && p2 > 0;
    case 16:
        return p2 > 0;
    case 17:
        return p2 > 0;
    case 18:
        return p1 > 0 && p2 > 0;
    case 19:
        // Besides the arguments this rule reads the limits in `StichEin`, so the same Par1 and
        // Par2 can be accepted or refused depending on them. The upper limit must exceed the lower
        // by at least 1e-9.
        return p1 > 0 && p1 <= 10000 && p2 > 0 && p2 <= 10000 &&
               StichEin->fUGrSchaetz <= StichEin->fOGrSchaetz - 1e-9L;
    case 20:
        return p1 > 0 && p1 <= 10000 && p2 > 0 && p2 <= 10000;
    case 21:
        return p1 >= -0.333333L && p2 > 0;
    case 27:
        return true;
    case 28:
        return p1 >= 1 && p1 <= 2000000 && FastGanzzahlig(p1);
    case 29:
        return p1 >= 1 && p1 <= 20000 && p2 >= 1 && p2 <= 20000 && FastGanzzahlig(p1) &&
               FastGanzzahlig(p2);
    case 30:
        return p1 >= 1 && p1 <= 1000 && FastGanzzahlig(p1);
    case 37:
    case 38:
    case 39:
    case 40:
        return true;
    default:
        return -1;
    }
}

const char* BereichText(Integer typ) {
    static const char* const kTexte[22] = {
        " ",
        "0.0<Par1",
        "0.0<Par1<=200.0 und 0.0<Par2",
        "0.0<Par1",
        "0<Par1<=100000 und 0.0<Par2 und Par1 ganzzahlig",
        "10(-9)<Par1<=100000.0 und 0.0<Par2",
        "0.0<Par2",
        "0.0<Par2 und (3*Par2*Par2+Par1<1000.0",
        "0.0<Par2 und Par1/Par2>=-10.0",
        "0.0<Par1 und 0.0<Par2",
        "0.0<Par1 und 0.0<Par2",
        "0.0<Par2",
        "0.0<Par1 und 0.0<Par2",
        "0.0<Par2",
        "Par1<Par2",
        "0.0<Par1 und 0.0<Par2",
        "0.0<Par2",
        "0.0<Par2",
        "0.0<Par1 und 0.0<Par2",
        "0.0<Par1<=3000.0 und 0.0<Par2<=3000.0 und Ugr<Ogr",
        "0.0<Par1<=3000.0 und 0.0<Par2<=3000.0",
        "-0.333333<Par1 und 0.0<Par2",
    };
    // Numbers outside 1..21 share the blank entry 0, which also keeps the index inside the table.
    return (typ >= 1 && typ <= 21) ? kTexte[typ] : kTexte[0];
}

} // namespace

bool ParameterZulaessig(Integer typ, Extended par1, Extended par2) {
    const int regel = Regel(typ, par1, par2);
    // Has to come before the final comparison, where -1 would count as a refusal. Callers that
    // need to tell "admissible" from "no rule" must look at `RechenStatus`.
    if (regel < 0) {
        RechenStatus = 3;
        return true;
    }
    // A parameter the type uses must be a finite number, also where its rule does not compare
    // it (an infinite rate or scale passes "> 0" and leaves NaN in every formula).
    bool b1 = false, b2 = false, b3 = false;
    Belegung(typ, b1, b2, b3);
    // Only parameters in use are tested: type 1 with an infinite Par2 still passes, with an
    // infinite Par1 it does not.
    if ((b1 && !std::isfinite(par1)) || (b2 && !std::isfinite(par2))) return false;
    return regel == 1;
}

QString ParameterBereichText(Integer typ) {
    return StringTabellenText("Forderung : ") + StringTabellenText(BereichText(typ));
}

bool AusfallrateNichtFallend() {
    const Extended form = ParaRech->fPar1;
    switch (AnalyseVorgabe->fIVert) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 8:
    case 11:
    case 13:
    case 14:
    case 16:
    case 17:
    case 21:
    case 27:
    case 30:
        return true;
    case 2:
    case 5:
    case 18:
    case 19:
    case 20:
        // The limit 1 itself belongs to the non-decreasing side.
        return form >= 1;
    case 28:
    case 29:
        return form >= 2;
    default: // 7, 9, 10, 12, 15 and the types without a parametric failure rate
        return false;
    }
}

bool AusfallrateSteigend() {
    const Extended form = ParaRech->fPar1;
    switch (AnalyseVorgabe->fIVert) {
    case 1:
    case 7:
    case 9:
    case 10:
    case 12:
    case 15:
    case 16:
    case 20:
        return false;
    case 2:
    case 5:
        // The small margin keeps a shape of exactly 1 out, where the Weibull rate is constant. At
        // Par1 = 1 `AusfallrateNichtFallend` therefore answers true and this function false.
        return form >= 1.000000001L;
    default: // 3, 4, 6, 8, 11, 13, 14, 17, 18, 19, 21, 27-30 and the types without functions
        return true;
    }
}

void ParameterBelegung(bool& par1, bool& par2, bool& t0) {
    Belegung(AnalyseVorgabe->fIVert, par1, par2, t0);
}

bool ParameterSkalieren(Extended faktor) {
    TParaRech& p = *ParaRech;
    // Runs before the type is looked at, so t0 has changed even when the answer is false. The
    // factor must be positive, since some types divide by it or take its logarithm or root.
    p.fPar3 *= faktor;
    switch (AnalyseVorgabe->fIVert) {
    case 1:
        // Par1 acts as a rate, so it shrinks as times grow: 0.5 with factor 10 becomes 0.05, and
        // Par1 times t stays the same.
        p.fPar1 /= faktor;
        return true;
    case 2:
    case 12:
    case 15:
    case 18:
    case 21:
        p.fPar2 *= faktor;
        return true;
    case 3:
        p.fPar1 *= faktor;
        return true;
    case 4:
    case 5:
        p.fPar2 /= faktor;
        return true;
    case 6:
    case 8:
    case 11:
    case 13:
    case 14:
    case 16:
    case 17:
        p.fPar1 *= faktor;
        p.fPar2 *= faktor;
        return true;
    case 7:
        // Par1 lies on the logarithmic time scale, where a factor becomes a shift: factor 10 adds
        // about 2.3026. Par2 stays as it is.
        p.fPar1 += std::log(faktor);
        return true;
    case 9:
    case 10:
        // The factor is split over both parameters: with factor 4, Par1 doubles and Par2 halves,
        // which keeps their product and multiplies Par1/Par2 by 4.
        p.fPar1 *= std::sqrt(faktor);
        p.fPar2 /= std::sqrt(faktor);
        return true;
    case 19:
        // Only the limits carry the time unit here; Par1 and Par2 keep their values.
        StichEin->fUGrSchaetz *= faktor;
        StichEin->fOGrSchaetz *= faktor;
        return true;
    default:
        return false;
    }
}

Extended ErlangStufen(Extended k) {
    // Without this step 0.5 would round to the even neighbour 0, a stage count that `Regel`
    // refuses for type 4.
    if (k < 0.500000001L) k = 1;
    return RundenGerade(k);
}
