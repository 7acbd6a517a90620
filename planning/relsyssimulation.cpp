#include "relsyssimulation.h"

#include "analyseobjekte.h"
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

TRelsysSimulation::TRelsysSimulation(const TRelsysvorgaben& vorgaben)
    : v(vorgaben),
      zufall(SimulationsSaat ? *SimulationsSaat : std::uint64_t(QDateTime::currentMSecsSinceEpoch())) {
}

Extended TRelsysSimulation::ZufallsZeitZiehen(int art) {
    Extended u;
    do {
        u = Extended(zufall() >> 11) * 0x1.0p-53L;
    } while (u < 1e-9L || u > 0.999999999L);
    if (art == 0) {
        const TRelsysParameter_Aus& p = v.Par_Aus;
        return ParaQuantil(p.A_vtyp, p.PA1, p.PA2, p.PA3, u);
    }
    const TRelsysParameter_Rep& r = v.Par_Rep;
    if (r.R_vtyp == 0) return r.PR1;
    return ParaQuantil(r.R_vtyp, r.PR1, r.PR2, r.PR3, u);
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

Extended TRelsysSimulation::KleinsteRestzeit(int art, int& index) const {
    const std::vector<Extended>& feld = art == 0 ? leben : reparatur;
    Extended kleinste = Leer;
    index = 0;
    for (size_t i = 1; i < feld.size(); ++i)
        if (feld[i] < kleinste) {
            kleinste = feld[i];
            index = int(i);
        }
    return kleinste;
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
// failures. Start state B (just restored) has n - k elements under repair.
bool Lauf(TRelsysSimulation& sim, Extended horizont, bool zustandB, std::int32_t& ausfaelle) {
    const TRelsysvorgaben& v = sim.v;
    const Integer n = v.n_Anz, k = v.k_Anz;
    const bool heiss = v.Red_Art == 0, reparatur = v.Rep_Art == 1;
    const Integer L = heiss ? n : k;
    Integer r = zustandB ? n - k : 0;
    Integer a = zustandB ? k : L;
    ausfaelle = 0;
    std::fill(sim.leben.begin(), sim.leben.end(), Leer);
    std::fill(sim.reparatur.begin(), sim.reparatur.end(), Leer);
    for (Integer i = 1; i <= a; ++i) sim.leben[size_t(i)] = sim.ZufallsZeitZiehen(0);
    if (reparatur)
        for (Integer i = 1; i <= r; ++i) sim.reparatur[size_t(i)] = sim.ZufallsZeitZiehen(1);
    Extended uhr = 0;
    for (;;) {
        int il = 0, ir = 0;
        const Extended dl = sim.KleinsteRestzeit(0, il);
        const Extended dr = sim.KleinsteRestzeit(1, ir);
        if (dl < dr) {
            uhr += dl;
            if (uhr >= horizont) return false;
            for (Integer i = 1; i <= a; ++i) sim.leben[size_t(i)] -= dl;
            for (Integer i = il; i < L; ++i) sim.leben[size_t(i)] = sim.leben[size_t(i + 1)];
            sim.leben[size_t(L)] = Leer;
            for (Integer i = 1; i <= r; ++i) sim.reparatur[size_t(i)] -= dl;
            ++r;
            if (ausfaelle < INT32_MAX) ++ausfaelle;
            if (r > n - k) return true;
            if (heiss)
                sim.leben[size_t(a--)] = Leer;
            else
                sim.leben[size_t(a)] = sim.ZufallsZeitZiehen(0);
            if (reparatur) sim.reparatur[size_t(r)] = sim.ZufallsZeitZiehen(1);
        } else {
            if (!(dr < Leer)) return false; // nothing left that could happen
            uhr += dr;
            if (uhr >= horizont) return false;
            for (Integer i = 1; i <= r; ++i) sim.reparatur[size_t(i)] -= dr;
            for (Integer i = ir; i < r; ++i) sim.reparatur[size_t(i)] = sim.reparatur[size_t(i + 1)];
            sim.reparatur[size_t(r--)] = Leer;
            for (Integer i = 1; i <= a; ++i) sim.leben[size_t(i)] -= dr;
            if (heiss) {
                ++a;
                sim.leben[size_t(a)] = sim.ZufallsZeitZiehen(0);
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
    sim.leben.assign(size_t(L) + 1, Leer);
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
