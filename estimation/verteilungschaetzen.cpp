#include "verteilungschaetzen.h"

#include "analyseobjekte.h"
#include "anpassungstest.h"
#include "dynmatrix.h"
#include "kqschaetzung.h"
#include "lageparameter.h"
#include "mlschaetzung.h"
#include "parameterbereiche.h"
#include "rechenfehler.h"
#include "rechenstatus.h"
#include "schaetzpunkte.h"
#include "spezialfunktionen.h"

#include <cmath>
#include <vector>

namespace {

// The location walk doubles its step each time; no sample needs this many steps.
constexpr int kLageSchritteMax = 1000;
// Halvings of the location bisection; the bracket reaches its tolerance long before.
constexpr int kLageBisektionMax = 400;

// Fit test with the lower estimation limit standing at t0 for the time of the test.
void Anpassung(bool nurAbstand) {
    const Extended merk = StichEin->fUGrSchaetz;
    StichEin->fUGrSchaetz = ParaRech->fPar3;
    AnpassungsTest(nurAbstand);
    StichEin->fUGrSchaetz = merk;
}

// Distance of an estimate at t0 during the location search.
Extended AbstandBei(Extended t0, Integer& verfahren) {
    ParaRech->fPar3 = t0;
    ParameterSchaetzen(1, verfahren);
    return ParaRech->fMaxDiff;
}

void LageSuchen(Integer& verfahren) {
    const TRohwerteFest fest; // the steps below change t0 only, never the values
    const Integer typ = AnalyseVorgabe->fIVert;
    const bool nichtNegativ = AnalyseVorgabe->fP3Sch == 1;
    Extended& t0 = ParaRech->fPar3;
    t0 = StichEin->fUGrSchaetz - 1;
    ParaRech->fMaxDiff = 1;
    Extended besterAbstand = 2, d = 1;
    bool stop = nichtNegativ && t0 < 0;
    for (int schritt = 0; !stop && ParaRech->fMaxDiff < 2 && RechenStatusZulaessig(); ++schritt) {
        if (schritt >= kLageSchritteMax) {
            RechenStatus = StatusIterationsGrenze;
            break;
        }
        ParameterSchaetzen(1, verfahren);
        if (ParameterZulaessig(typ, ParaRech->fPar1, ParaRech->fPar2)) {
            if (RechenStatus == 39 || besterAbstand - ParaRech->fMaxDiff < 1e-6L) {
                ParaRech->fMaxDiff = 3;
            } else {
                besterAbstand = ParaRech->fMaxDiff;
                d *= 2;
                t0 -= d;
            }
        } else {
            ParaRech->fMaxDiff = 3;
            t0 += d;
        }
        if (nichtNegativ && t0 < 0) stop = true;
    }
    // Beta parameters at their limit (39) end the walk but still get the bisection, after
    // which the code is cleared; any other stopping code takes the last step back.
    if (!RechenStatusZulaessig() && RechenStatus != 39) {
        // The last step is taken back and the final estimate follows.
        t0 += d;
        return;
    }
    Extended unten = t0, oben = t0 + 1.5L * d;
    const Extended a = (oben - unten) * 0.01L;
    if (nichtNegativ && oben > 0 && unten < 0) unten = 0;
    for (int schritt = 0;; ++schritt) {
        if (schritt >= kLageBisektionMax) {
            RechenStatus = StatusIterationsGrenze;
            break;
        }
        const Extended mitte = (unten + oben) / 2;
        const Extended m = AbstandBei(mitte, verfahren);
        const Extended mStrich = AbstandBei(mitte - 0.01L * (oben - unten), verfahren);
        t0 = mitte;
        if (m <= mStrich)
            unten = mitte;
        else
            oben = mitte;
        const Extended toleranz = std::fabs(oben) > 1 ? 1e-5L * std::fabs(oben) : 1e-5L;
        if (oben - unten < toleranz) break;
    }
    // Beta parameters at their limit end the walk but must not keep the type from the ranking.
    if (RechenStatus == 39) RechenStatus = 0;
    if (nichtNegativ && t0 < a) t0 = 0;
}

// The estimation points prozent[1..n] on the time axis, prozent * c + ug. A location search
// asks for the same values at every step: while the raw values are held they are kept per
// thread (the same long double operations, so the same bits).
const Extended* PunkteAufZeitachse(const Extended* prozent, Integer n, Extended c, Extended ug) {
    thread_local std::vector<Extended> werte;
    thread_local unsigned werteStand = 0;
    thread_local const Extended* werteQuelle = nullptr;
    thread_local Extended werteC = 0, werteUg = 0;
    const unsigned stand = RohwerteFestStand();
    const auto groesse = static_cast<std::size_t>(n) + 1;
    if (stand != 0 && stand == werteStand && werteQuelle == prozent && werteC == c &&
        werteUg == ug && werte.size() == groesse)
        return werte.data();
    werte.resize(groesse);
    for (Integer i = 1; i <= n; ++i)
        werte[static_cast<std::size_t>(i)] = prozent[i] * c + ug;
    werteStand = stand;
    werteQuelle = prozent;
    werteC = c;
    werteUg = ug;
    return werte.data();
}

} // namespace

void ParameterSchaetzen(Integer testModus, Integer& verfahren) {
    TRechenfehlerWache wache;
    const Integer typ = AnalyseVorgabe->fIVert;
    const Extended ug = StichEin->fUGrSchaetz, og = StichEin->fOGrSchaetz;
    const Extended t0 = ParaRech->fPar3;
    const Extended c = (og - ug) * 0.01L;
    const Extended k = 100 / (og - t0);
    Arbeitsskala = k;
    const Integer n = StichEin->fIEnd;
    DatenMatrix->MatrixKontrolle(0, n);
    Extended* arbeit = DatenMatrix->SpalteBearbeiten(7, n).data();
    const Extended* werte = PunkteAufZeitachse(DatenMatrix->Spalte(0).data(), n, c, ug);
    for (Integer i = 1; i <= n; ++i) {
        Extended u = (werte[i] - t0) * k;
        if (u <= 0) u = 1e-100L;
        if (u >= 100) u = 100;
        arbeit[i] = u;
    }
    ParaRech->fPar1 = ParaRech->fPar2 = 0;
    verfahren = AnalyseVorgabe->fPSchaetzVer;
    if (verfahren == 2) {
        if (MomentenRegelVorhanden(typ))
            MomentenSchaetzung(verfahren);
        else
            verfahren = 0;
    }
    if (verfahren == 1) {
        if (KQRegelVorhanden(typ))
            KQSchaetzung(verfahren);
        else
            verfahren = 0;
    }
    if (verfahren == 0) MLSchaetzung();
    if (wache.Pruefen()) return;
    Anpassung(testModus == 1);
    wache.Pruefen();
}

void VerteilungSchaetzen(Integer& verfahren) {
    if (!RechenStatusZulaessig()) return;
    const Integer methode = AnalyseVorgabe->fPSchaetzVer;
    if (!(methode >= 0 && methode <= 4) && methode != 9) {
        RechenStatus = 19;
        return;
    }
    const Integer typ = AnalyseVorgabe->fIVert;
    StichEin->fUGrSchaetz = StichEin->fUgrSch1;
    if (methode == 4) {
        verfahren = 4;
        // Column 7 may still hold the working scale of an earlier fit; the test reads the
        // positions of the estimation range.
        SchaetzpunkteZuruecksetzen();
        TRechenfehlerWache wache;
        AnpassungsTest(false);
        wache.Pruefen();
    } else if (AnalyseVorgabe->fP3Sch >= 2) {
        ParameterSchaetzen(0, verfahren);
    } else if (TypOhneLage(typ)) {
        ParaRech->fPar3 = 0;
        ParameterSchaetzen(0, verfahren);
    } else {
        LageSuchen(verfahren);
        ParameterSchaetzen(0, verfahren);
    }
    if (typ == 2 && (ParaRech->fBestPS < 9 || methode == 0)) {
        ParaRech->fP1Weib = ParaRech->fPar1;
        ParaRech->fP2Weib = ParaRech->fPar2;
        ParaRech->fP3Weib = ParaRech->fPar3;
    }
    if (methode != 4) StichEin->fUGrSchaetz = ParaRech->fPar3;
}
