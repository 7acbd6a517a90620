#include "relsyssimulation.h"

#include "analyseobjekte.h"
#include "expln.h"
#include "parameterbereiche.h"
#include "quantile.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"
#include "verteilungen.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace {

constexpr Extended Leer = 1e301L;
constexpr int GitterPunkte = 300;

Int64 EchteUhr() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Survival probability of one element at time x.
Extended ElementUeberleben(const TRelsysParameter_Aus& p, Extended x) {
    if (x <= p.PA3) return 1;
    return p.A_vtyp == 1 ? 1 - ExpVerteilung(p.PA1, p.PA3, x) : 1 - WeibullVerteilung(p.PA1, p.PA2, p.PA3, x);
}

} // namespace

Integer SimulationsZeitlimit = 120;
std::optional<std::uint64_t> SimulationsSaat;
std::function<Int64()> SimulationsUhr = EchteUhr;

void SimulationZuruecksetzen() {
    SimulationsZeitlimit = 120;
    SimulationsSaat.reset();
    SimulationsUhr = EchteUhr;
}

namespace {

// The drawing rule of a type and its parameters: types 1 and 2 with valid parameters by their
// closed quantile (the same operations `ParaQuantil` makes), any other through `ParaQuantil`.
TZeitZiehung ZiehungVorbereiten(Integer typ, Extended p1, Extended p2, Extended t0) {
    TZeitZiehung z;
    z.typ = typ;
    z.p1 = p1;
    z.p2 = p2;
    z.t0 = t0;
    if ((typ == 1 || typ == 2) && ParameterZulaessig(typ, p1, p2)) {
        z.art = typ;
        if (typ == 2) z.lnP2 = Ln(p2);
    }
    return z;
}

} // namespace

TRelsysSimulation::TRelsysSimulation(const TRelsysvorgaben& vorgaben)
    : v(vorgaben),
      zufall(SimulationsSaat ? *SimulationsSaat : std::uint64_t(QDateTime::currentMSecsSinceEpoch())) {
    const TRelsysParameter_Aus& p = v.Par_Aus;
    const TRelsysParameter_Rep& r = v.Par_Rep;
    ziehung[0] = ZiehungVorbereiten(p.A_vtyp, p.PA1, p.PA2, p.PA3);
    ziehung[1] = ZiehungVorbereiten(r.R_vtyp, r.PR1, r.PR2, r.PR3);
    if (r.R_vtyp == 0) ziehung[1].art = 0;
}

Extended TRelsysSimulation::ZufallsZeitZiehen(int art) {
    Extended u;
    do {
        u = Extended(zufall() >> 11) * 0x1.0p-53L;
    } while (u < 1e-9L || u > 0.999999999L);
    const TZeitZiehung& z = ziehung[art];
    switch (z.art) {
    case 0: return z.p1;
    case 1: return z.t0 - Ln(1 - u) / z.p1;
    case 2: return z.t0 + ExpRechnen(z.lnP2 + Ln(-Ln(1 - u)) / z.p1);
    default: return ParaQuantil(z.typ, z.p1, z.p2, z.t0, u);
    }
}

Extended TRelsysSimulation::MittlereZeit(int art) const {
    bool ok = true;
    if (art == 0) {
        const TRelsysParameter_Aus& p = v.Par_Aus;
        if (p.A_vtyp == 1) return p.PA3 + 1 / p.PA1;
        const Extended g = GammaFunktion(ok, 1 + 1 / p.PA1);
        return ok ? p.PA3 + p.PA2 * g : 0;
    }
    const TRelsysParameter_Rep& r = v.Par_Rep;
    if (r.R_vtyp == 0) return r.PR1;
    if (r.R_vtyp == 1) return r.PR3 + 1 / r.PR1;
    const Extended g = GammaFunktion(ok, 1 + 1 / r.PR1);
    return ok ? r.PR3 + r.PR2 * g : 0;
}

Extended ErsatzteilBedarf(std::vector<std::int32_t>& anzahlen, Extended sicherheit, Extended beta) {
    if (anzahlen.empty()) return UndefiniertWert;
    const Int64 r = Int64(anzahlen.size());
    const Int64 stelle = std::clamp<Int64>(Int64(std::llround(double(Extended(r) * sicherheit))), 1, r);
    auto nth = anzahlen.begin() + (stelle - 1);
    std::nth_element(anzahlen.begin(), nth, anzahlen.end());
    return Extended(*nth) * (1 - beta / 2);
}

namespace {

// True when the simulation has run longer than `SimulationsZeitlimit` seconds.
bool ZeitUeberschritten(const TRelsysSimulation& sim) {
    return Extended(SimulationsUhr() - sim.startMs) * 0.001L > Extended(SimulationsZeitlimit);
}

// One run up to the horizon; returns whether the system failed. `ausfaelle` counts the element
// failures. Start state B (just restored) has n - k elements under repair. The arrays hold
// absolute end times: a failure or a finished repair takes its entry out by moving the last
// one into its place, and new lives and repairs start at the event's time.
bool Lauf(TRelsysSimulation& sim, Extended horizont, bool zustandB, std::int32_t& ausfaelle) {
    const TRelsysvorgaben& v = sim.v;
    const Integer n = v.n_Anz, k = v.k_Anz;
    const bool heiss = v.Red_Art == 0, reparatur = v.Rep_Art == 1;
    const Integer L = heiss ? n : k;
    Integer r = zustandB ? n - k : 0;
    Integer a = zustandB ? k : L;
    ausfaelle = 0;
    Extended* leben = sim.leben.data();
    Extended* rep = sim.reparatur.data();
    for (Integer i = 0; i < a; ++i) leben[i] = sim.ZufallsZeitZiehen(0);
    // Without repair no repair ever ends: the failed elements are only counted.
    Integer laufend = 0;
    if (reparatur)
        for (; laufend < r; ++laufend) rep[laufend] = sim.ZufallsZeitZiehen(1);
    // The earliest life and repair end; an event changes one entry of an array, so only the
    // removal of the earliest entry needs a new search.
    int il = 0, ir = 0;
    Extended dl = sim.KleinsteRestzeit(0, a, il);
    Extended dr = sim.KleinsteRestzeit(1, laufend, ir);
    for (;;) {
        if (dl < dr) {
            const Extended uhr = dl;
            if (uhr >= horizont) return false;
            ++r;
            if (ausfaelle < INT32_MAX) ++ausfaelle;
            if (r > n - k) return true;
            if (heiss)
                leben[il] = leben[--a];
            else
                leben[il] = uhr + sim.ZufallsZeitZiehen(0);
            if (reparatur) {
                const Extended ende = uhr + sim.ZufallsZeitZiehen(1);
                if (ende < dr) {
                    dr = ende;
                    ir = laufend;
                }
                rep[laufend++] = ende;
            }
            dl = sim.KleinsteRestzeit(0, a, il);
        } else {
            if (!(dr < Leer)) return false; // nothing left that could happen
            const Extended uhr = dr;
            if (uhr >= horizont) return false;
            rep[ir] = rep[--laufend];
            --r;
            dr = sim.KleinsteRestzeit(1, laufend, ir);
            if (heiss) {
                const Extended ende = uhr + sim.ZufallsZeitZiehen(0);
                if (ende < dl) {
                    dl = ende;
                    il = a;
                }
                leben[a++] = ende;
            }
        }
        // The time limit, tested every 64 events (a look at the clock costs as much as an event).
        if ((++sim.ereignisse & 63) == 0 && ZeitUeberschritten(sim)) {
            sim.abgebrochen = true;
            return false;
        }
    }
}

// R runs; the number of failed ones, or -1 when the time limit ended the pass.
Int64 Durchgang(TRelsysSimulation& sim, Extended horizont, bool zustandB, std::vector<std::int32_t>* anzahlen) {
    Int64 ausgefallen = 0;
    std::int32_t ausfaelle = 0;
    for (Integer i = 0; i < sim.v.AnzSim; ++i) {
        ausgefallen += Lauf(sim, horizont, zustandB, ausfaelle);
        // Runs without events never look at the clock themselves.
        if (i % 1024 == 1023 && ZeitUeberschritten(sim)) sim.abgebrochen = true;
        if (sim.abgebrochen) return -1;
        if (anzahlen) (*anzahlen)[size_t(i)] = ausfaelle;
    }
    return ausgefallen;
}

} // namespace

void SystemSimulieren(TRelsysvorgaben& v, Integer& code) {
    TRelsysSimulation sim(v);
    const Integer n = v.n_Anz, k = v.k_Anz, R = v.AnzSim;
    const bool reparatur = v.Rep_Art == 1;
    const Integer L = v.Red_Art == 0 ? n : k;
    sim.leben.assign(size_t(L), Leer);
    sim.reparatur.assign(size_t(n - k) + 1, Leer);
    sim.startMs = SimulationsUhr();
    const Extended ml = sim.MittlereZeit(0);
    if (R < 1) return;

    // The reliability at t from the intact state.
    std::vector<std::int32_t> anzahlen(size_t(R), 0);
    const Int64 ausgefallen = Durchgang(sim, v.t_Vor, false, &anzahlen);
    if (ausgefallen < 0) {
        code = RelsysMeldung::Zeitueberschreitung;
        return;
    }
    v.Zuver = 1 - Extended(ausgefallen) / Extended(R);
    code = RelsysWertImBereich(v.Zuver) ? RelsysMeldung::Simulation : RelsysMeldung::InternerFehler;
    if (!reparatur) return;
    v.AnzErs = ErsatzteilBedarf(anzahlen, ErneuRech ? ErneuRech->fSicherErneu : 0, v.ccf_Fak);
    anzahlen = {};

    // The horizon by which every run from the restored state has failed: doubling, then
    // halving between the last horizon that some run survived and the first that none did.
    Extended T = 10 * ml, lo = 0;
    for (;;) {
        const Int64 f = Durchgang(sim, T, true, nullptr);
        if (f < 0) break;
        if (f < R) {
            T *= 2;
            continue;
        }
        lo = T / 2;
        T = (lo + T) / 2;
        for (int durchgang = 1; durchgang <= 10; ++durchgang) {
            const Int64 g = Durchgang(sim, T, true, nullptr);
            if (g < 0 || durchgang == 10) break;
            if (g < R) {
                lo = T;
                break;
            }
            T = (lo + T) / 2;
        }
        break;
    }
    Extended summe = 0, letzter = 0;
    const Extended schritt = lo == T ? T / GitterPunkte : (3 * T - lo) / 2 / GitterPunkte;
    for (int j = 2; j <= GitterPunkte && !sim.abgebrochen; ++j) {
        const Extended h = schritt * Extended(j - 1);
        const Int64 f = Durchgang(sim, h, true, nullptr);
        if (f < 0) break;
        const Extended fs = std::min<Extended>(1, Extended(f) / Extended(R));
        const Extended V = ElementUeberleben(v.Par_Aus, h);
        letzter = (1 - (1 - v.ccf_Fak) * fs) - v.ccf_Fak * (1 - std::pow(V, Extended(L)));
        if (j < GitterPunkte) summe += letzter;
    }
    if (sim.abgebrochen) {
        code = RelsysMeldung::Zeitueberschreitung;
        return;
    }
    v.MittLeb = schritt * ((1 + letzter) / 2 + summe);
    Extended mdt = sim.MittlereZeit(1);
    if (v.Rep_Folg == 0) mdt /= Extended(n - k + 1);
    v.Verfueg = v.MittLeb / (mdt + v.MittLeb);
    if (!RelsysWertImBereich(v.Verfueg)) code = RelsysMeldung::InternerFehler;
}
