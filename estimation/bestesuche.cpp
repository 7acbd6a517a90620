#include "bestesuche.h"

#include "analyseobjekte.h"
#include "anpassungstest.h"
#include "chiquadrat.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "fortschritt.h"
#include "kennwerte.h"
#include "kqschaetzung.h"
#include "lageparameter.h"
#include "nipaschaetzung.h"
#include "nipaverteilung.h"
#include "parameterbereiche.h"
#include "quantile.h"
#include "rechenfehler.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzpunkte.h"
#include "schaetzschalter.h"
#include "undefiniert.h"
#include "verteilungschaetzen.h"
#include "verteilungstypen.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

JE_FADEN constinit thread_local Integer SchaetzMethode = 0;
TExpoReferenz ExpoReferenz;
bool BesteSucheParallel = true;
Integer BesteSucheFaeden = 0;
Integer BesteSucheLetzteFaeden = 0;

namespace {

constexpr Integer kWeibull = 2;
constexpr Integer kLetzterTyp = 40;
// Distances closer than this are a tie: models that coincide on the sample (Erlang with one
// stage and the exponential) differ only by rounding, and the lower model number must win.
constexpr Extended kGleichstand = 1e-12L;

// Puts `fPSchaetzVer` back to its value on entry on every way out of the search.
class TVerfahrenWache {
public:
    TVerfahrenWache() : wert_(AnalyseVorgabe->fPSchaetzVer) {}
    ~TVerfahrenWache() { AnalyseVorgabe->fPSchaetzVer = wert_; }
    TVerfahrenWache(const TVerfahrenWache&) = delete;
    TVerfahrenWache& operator=(const TVerfahrenWache&) = delete;
    Integer Wert() const { return wert_; }

private:
    Integer wert_;
};

// The kept estimate of the candidate under way.
struct TKandidat {
    Extended abstand = 2.5;
    Extended sicherErg = 2.0;
    Extended t0 = 0;
    Integer methode = -1;
    bool mlFertig = false;
    bool hilfsWeibull = false; // estimated only for its parameters, never ranked
};

// How one method step ended.
enum class TSchritt { Weiter, Rechenfehler, Abbruch };

bool IstReihe(Integer typ) {
    return IstReihentyp(typ);
}

// Values 1..n of a data-matrix column, read without growing the matrix.
template <class F> void SpalteDurchlaufen(Integer spalte, Integer n, F f) {
    const auto& werte = DatenMatrix->Spalte(spalte);
    const Integer bis = std::min<Integer>(n, static_cast<Integer>(werte.size()) - 1);
    for (Integer i = 1; i <= bis; ++i)
        f(werte[static_cast<std::size_t>(i)]);
}

Extended SpaltenSumme(Integer spalte, Integer n) {
    Extended s = 0;
    SpalteDurchlaufen(spalte, n, [&](Extended x) { s += x; });
    return s;
}

Integer SpaltenAnzahl(Integer spalte) {
    return RundenGeradeInt(DatenMatrix->WertLesen(spalte, 0));
}

// True when the failures all coincide (largest - smallest < 1e-14).
bool AusfaelleGleich() {
    Extended kleinster = 0, groesster = 0;
    bool erster = true;
    SpalteDurchlaufen(1, StichEin->fNa, [&](Extended x) {
        kleinster = erster ? x : std::min(kleinster, x);
        groesster = erster ? x : std::max(groesster, x);
        erster = false;
    });
    return !erster && groesster - kleinster < 1e-14L;
}

// The model of a sample whose failures all coincide: exponential without right-censored
// values or when these all lie at the failure, else Weibull unless exponential was asked for.
Integer ModellBeiGleichenAusfaellen(Integer modell) {
    bool rechtsGleich = true, ersterR = true;
    Extended ersterRechts = 0;
    SpalteDurchlaufen(2, StichEin->fNr, [&](Extended x) {
        if (ersterR)
            ersterRechts = x;
        else if (std::fabs(x - ersterRechts) >= 1e-9L)
            rechtsGleich = false;
        ersterR = false;
    });
    const Extended ersterAusfall = DatenMatrix->WertLesen(1, 1);
    if (StichEin->fNr == 0 || (rechtsGleich && std::fabs(ersterRechts - ersterAusfall) < 1e-9L))
        return 1;
    return modell == 1 ? 1 : kWeibull;
}

// One method m for the current candidate; runs when m is the method under way, or when that
// is maximum likelihood and it has not run for this candidate yet.
TSchritt VerfahrenBewerten(Integer m, TKandidat& k) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TParaRech& p = *ParaRech;
    const bool ml = a.fPSchaetzVer == 0;
    if (m != a.fPSchaetzVer && !(ml && !k.mlFertig)) return TSchritt::Weiter;
    VerteilungSchaetzen(SchaetzMethode);
    // The same estimate again would give the same result, so one maximum-likelihood run per
    // candidate is enough whether or not it was kept.
    if (ml) k.mlFertig = true;
    if (RechenStatus == StatusNutzerAbbruch) return TSchritt::Abbruch;
    if (RechenStatus == StatusRechenfehler) return TSchritt::Rechenfehler;
    if (!ParameterZulaessig(a.fIVert, p.fPar1, p.fPar2)) RechenStatus = a.fIVert + 19;
    if (!RechenStatusZulaessig() || k.hilfsWeibull) {
        p.fSicherErg = p.fMaxDiff = 2.0;
        RechenStatus = 0;
        return TSchritt::Weiter;
    }
    if (p.fMaxDiff < k.abstand) {
        k.sicherErg = p.fSicherErg;
        k.abstand = p.fMaxDiff;
        k.t0 = p.fPar3;
        k.methode = a.fPSchaetzVer;
    }
    return TSchritt::Weiter;
}

// The parametric methods of candidate t, method `gefordert` asked for.
TSchritt ParametrischBewerten(Integer t, Integer gefordert, TKandidat& k) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    const Integer bestPS = ParaRech->fBestPS;
    // Every candidate starts from the requested method: a type without a least-squares or
    // moment rule must not turn the following candidates to maximum likelihood.
    a.fPSchaetzVer = gefordert;
    const Integer m = a.fPSchaetzVer;
    if (bestPS == 9 || k.hilfsWeibull) a.fPSchaetzVer = 0;
    if (a.fPSchaetzVer == 0) {
        const TSchritt s = VerfahrenBewerten(0, k);
        if (s != TSchritt::Weiter) return s;
    }
    a.fPSchaetzVer = m;
    if (k.hilfsWeibull) return TSchritt::Weiter;
    if (bestPS == 9) a.fPSchaetzVer = 1;
    if (a.fPSchaetzVer == 1 && !KQRegelVorhanden(t)) a.fPSchaetzVer = 0;
    const TSchritt s = VerfahrenBewerten(1, k);
    if (s != TSchritt::Weiter) return s;
    if (bestPS == 9) a.fPSchaetzVer = 2;
    if (a.fPSchaetzVer == 2 && !MomentenRegelVorhanden(t)) a.fPSchaetzVer = 0;
    return VerfahrenBewerten(2, k);
}

TSchritt ReiheBewerten(TKandidat& k) {
    TParaRech& p = *ParaRech;
    NichtparametrischeSchaetzung();
    p.fSicherErg = UndefiniertWert;
    if (RechenStatus == StatusNutzerAbbruch) return TSchritt::Abbruch;
    if (RechenStatus == StatusRechenfehler) return TSchritt::Rechenfehler;
    if (RechenStatusZulaessig() && p.fMaxDiff < k.abstand) {
        k.sicherErg = p.fSicherErg;
        k.abstand = p.fMaxDiff;
        k.t0 = 0;
        k.methode = 9;
    } else {
        p.fMaxDiff = 2.0;
        RechenStatus = 0;
    }
    return TSchritt::Weiter;
}

// One candidate with all its methods; an arithmetic fault anywhere marks it failed.
TSchritt KandidatBewerten(Integer t, Integer gefordert, TKandidat& k) {
    TSchritt s = TSchritt::Weiter;
    try {
        TRechenfehlerWache wache;
        s = IstReihe(t) ? ReiheBewerten(k) : ParametrischBewerten(t, gefordert, k);
        if (s == TSchritt::Weiter && wache.Pruefen()) s = TSchritt::Rechenfehler;
    } catch (const std::exception&) {
        s = TSchritt::Rechenfehler;
    }
    return s;
}

// ---- candidates side by side --------------------------------------------------------------
// Every worker fits candidates on its own copies of the analysis objects and the data matrix,
// each candidate starting from the state the search had before its loop; the main thread then
// takes over what each candidate wrote, in candidate order, so the state left behind is that of
// the one-by-one loop. Fields a candidate writes on some paths only are first marked with a
// NaN no calculation produces; a field still holding it was not written.

// Above this many data-matrix cells the copies per worker cost more memory than they save time.
constexpr std::size_t kZellenParallelMax = 200000;
// Bytes of an 80-bit extended value (the rest of its 16 bytes is padding).
constexpr std::size_t kWertBytes = 10;

Extended Unbeschrieben() {
    Extended x = 0;
    const std::uint64_t mantisse = 0xC0000000DEADBEEFull;
    const std::uint16_t exponent = 0x7FFF;
    std::memcpy(&x, &mantisse, sizeof mantisse);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof mantisse, &exponent, sizeof exponent);
    return x;
}

bool IstUnbeschrieben(const Extended& x) {
    static const Extended marke = Unbeschrieben();
    return std::memcmp(&x, &marke, kWertBytes) == 0;
}

// Takes `neu` over unless the candidate left the mark in it.
void UebernehmenWennBeschrieben(Extended& ziel, const Extended& neu) {
    if (!IstUnbeschrieben(neu)) ziel = neu;
}

// What one candidate left behind on its worker.
struct TKandidatErgebnis {
    bool fertig = false;
    bool ausgefallen = false; // the worker could not fit it (no memory): the main thread does
    TSchritt schritt = TSchritt::Weiter;
    TKandidat k;
    Integer status = 0;
    TParaRech para;
    TNipaRech nipa;
    Extended uGrSchaetz = 0;
    Integer pSchaetzVer = 0, schaetzMethode = 0;
    Extended arbeitsskala = 1;
    std::vector<std::pair<Integer, std::vector<Extended>>> spalten; // written or grown columns
    TReihenKoffND dichte{};
    TReihenKoffNV verteil{};
    int flags = 0; // floating-point exception flags the candidate raised
};

// The start state (the main thread's objects, only read while the workers run) and the
// candidates with their results.
struct TSuchLauf {
    TAnalyseObjekte start;
    const TDynMatrix* matrix = nullptr;
    const TReihenKoffND* dichte = nullptr;
    const TReihenKoffNV* verteil = nullptr;
    Integer schaetzMethode = 0;
    Extended arbeitsskala = 1;
    Integer gefordert = 0;
    std::vector<Integer> typen;
    std::vector<bool> hilfe;
    std::vector<std::size_t> ausgabe; // candidate indices in the order workers take them
    std::vector<TKandidatErgebnis> ergebnisse;
    std::atomic<std::size_t> naechster{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable fertigMeldung;
};

void KandidatAufFaden(TSuchLauf& lauf, std::size_t i, TAnalyseObjekte& eigene, TDynMatrix& matrix) {
    eigene = lauf.start;
    matrix = *lauf.matrix;
    TParaRech& p = eigene.p;
    TNipaRech& n = eigene.n;
    SchaetzMethode = lauf.schaetzMethode;
    Arbeitsskala = lauf.arbeitsskala;
    NipaDichteKoeff = *lauf.dichte;
    RechenStatus = 0;
    const Extended marke = Unbeschrieben();
    p.fP1Weib = p.fP2Weib = p.fP3Weib = p.fModal = marke;
    n.fNopEW = n.fNopStreu = n.fNopStandAb = n.fNopVariaKoeff = marke;
    for (auto& zeile : NipaVerteilKoeff)
        zeile.fill(marke);
    std::feclearexcept(FE_ALL_EXCEPT);

    const Integer t = lauf.typen[i];
    AnalyseVorgabe->fIVert = t;
    TKandidatErgebnis& erg = lauf.ergebnisse[i];
    erg.k.hilfsWeibull = lauf.hilfe[i];
    erg.schritt = KandidatBewerten(t, lauf.gefordert, erg.k);
    erg.flags = std::fetestexcept(FE_ALL_EXCEPT);
    erg.status = RechenStatus;
    erg.para = p;
    erg.nipa = n;
    erg.uGrSchaetz = StichEin->fUGrSchaetz;
    erg.pSchaetzVer = AnalyseVorgabe->fPSchaetzVer;
    erg.schaetzMethode = SchaetzMethode;
    erg.arbeitsskala = Arbeitsskala;
    for (Integer w = 0; w < matrix.GetMatrixWidth(); ++w) {
        const auto& spalte = matrix.Spalte(w);
        // Column 7 holds the working scale of every fit; the others may only have grown.
        if (w == 7 || spalte.size() != lauf.matrix->Spalte(w).size())
            erg.spalten.emplace_back(w, spalte);
    }
    if (IstReihe(t)) {
        erg.dichte = NipaDichteKoeff;
        erg.verteil = NipaVerteilKoeff;
    }
}

void Arbeiter(TSuchLauf& lauf) {
    std::optional<TAnalyseObjekte> eigene;
    std::optional<TDynMatrix> matrix;
    try {
        eigene.emplace(lauf.start);
        matrix.emplace(*lauf.matrix);
        eigene->Einsetzen();
        DatenMatrix = &*matrix;
    } catch (const std::exception&) {
        // Without copies of its own the worker only hands its candidates to the main thread.
        eigene.reset();
    }
    for (;;) {
        if (lauf.stop) break;
        const std::size_t nr = lauf.naechster++;
        if (nr >= lauf.ausgabe.size()) break;
        const std::size_t i = lauf.ausgabe[nr];
        try {
            if (eigene)
                KandidatAufFaden(lauf, i, *eigene, *matrix);
            else
                lauf.ergebnisse[i].ausgefallen = true;
        } catch (const std::exception&) {
            lauf.ergebnisse[i].ausgefallen = true;
        }
        {
            const std::lock_guard<std::mutex> sperre(lauf.mutex);
            lauf.ergebnisse[i].fertig = true;
        }
        lauf.fertigMeldung.notify_one();
    }
}

// Takes over on the main thread what the candidate of type t wrote, as if it had run here.
void ErgebnisUebernehmen(const TKandidatErgebnis& erg, Integer t) {
    TParaRech& p = *ParaRech;
    TNipaRech& n = *NipaRech;
    if (IstReihe(t)) {
        const auto j = static_cast<std::size_t>(t - 36);
        const TNipaRech& q = erg.nipa;
        n.fReiKoff = q.fReiKoff;
        n.fVerSch = q.fVerSch;
        n.fReiI = q.fReiI;
        n.fReiLang[j] = q.fReiLang[j];
        n.fUGrNop = q.fUGrNop;
        n.fOGrNop = q.fOGrNop;
        n.fUNop[j] = q.fUNop[j];
        n.fONop[j] = q.fONop[j];
        UebernehmenWennBeschrieben(n.fNopEW, q.fNopEW);
        UebernehmenWennBeschrieben(n.fNopStreu, q.fNopStreu);
        UebernehmenWennBeschrieben(n.fNopStandAb, q.fNopStandAb);
        UebernehmenWennBeschrieben(n.fNopVariaKoeff, q.fNopVariaKoeff);
        UebernehmenWennBeschrieben(p.fModal, erg.para.fModal);
        NipaDichteKoeff[j - 1] = erg.dichte[j - 1];
        StichEin->fUGrSchaetz = erg.uGrSchaetz;
        for (std::size_t z = 0; z < NipaVerteilKoeff.size(); ++z)
            for (std::size_t k = 0; k < NipaVerteilKoeff[z].size(); ++k)
                UebernehmenWennBeschrieben(NipaVerteilKoeff[z][k], erg.verteil[z][k]);
    } else {
        p.fPar1 = erg.para.fPar1;
        p.fPar2 = erg.para.fPar2;
        p.fPar3 = erg.para.fPar3;
        UebernehmenWennBeschrieben(p.fP1Weib, erg.para.fP1Weib);
        UebernehmenWennBeschrieben(p.fP2Weib, erg.para.fP2Weib);
        UebernehmenWennBeschrieben(p.fP3Weib, erg.para.fP3Weib);
        AnalyseVorgabe->fPSchaetzVer = erg.pSchaetzVer;
        StichEin->fUGrSchaetz = erg.uGrSchaetz;
        SchaetzMethode = erg.schaetzMethode;
        Arbeitsskala = erg.arbeitsskala;
    }
    p.fMaxDiff = erg.para.fMaxDiff;
    p.fSicherErg = erg.para.fSicherErg;
    for (const auto& [w, werte] : erg.spalten)
        DatenMatrix->SpalteBearbeiten(w, 0) = werte;
    if (erg.flags) std::feraiseexcept(erg.flags);
    RechenStatus = erg.status;
}

// True when the candidates are worth fitting side by side: more than one, the Kolmogorov
// test (the chi-square test may leave the significance of an earlier candidate standing,
// which only the loop one by one reproduces), a fitting method, and a data matrix small enough
// to copy once per worker.
bool ParallelLohnt(Integer gefordert, std::size_t kandidaten, unsigned faeden) {
    if (!BesteSucheParallel || kandidaten < 2 || faeden < 2) return false;
    if (AnalyseVorgabe->fIAnp != 0 || StichEin->fIEnd <= 0) return false;
    if (!(gefordert >= 0 && gefordert <= 2) && gefordert != 9) return false;
    std::size_t zellen = 0;
    for (Integer w = 0; w < DatenMatrix->GetMatrixWidth(); ++w)
        zellen += DatenMatrix->Spalte(w).size();
    return zellen <= kZellenParallelMax;
}

unsigned FaedenZahl(std::size_t kandidaten) {
    unsigned n = BesteSucheFaeden > 0 ? static_cast<unsigned>(BesteSucheFaeden)
                                      : std::thread::hardware_concurrency();
    return static_cast<unsigned>(std::min<std::size_t>(std::max(n, 1u), kandidaten));
}

// Stops and joins the workers on every way out.
class TArbeiterWache {
public:
    explicit TArbeiterWache(TSuchLauf& lauf) : lauf_(lauf) {}
    ~TArbeiterWache() {
        lauf_.stop = true;
        for (auto& f : faeden_)
            f.join();
    }
    TArbeiterWache(const TArbeiterWache&) = delete;
    TArbeiterWache& operator=(const TArbeiterWache&) = delete;
    // The number of workers started; the system may refuse threads (no exception leaves the
    // numeric core).
    unsigned Starten(unsigned anzahl) {
        try {
            for (unsigned i = 0; i < anzahl; ++i)
                faeden_.emplace_back(Arbeiter, std::ref(lauf_));
        } catch (const std::exception&) {
        }
        return static_cast<unsigned>(faeden_.size());
    }

private:
    TSuchLauf& lauf_;
    std::vector<std::thread> faeden_;
};

// Rough CPU time (ms) of a type in the search over 1,000 values with every method (bathtub,
// Weibull and the series take the longest); it only orders the dispatch.
int Aufwand(Integer typ) {
    static constexpr std::array<int, 22> kAufwand = {0, 6, 30, 7, 8,  11, 1, 18, 3, 7,  15,
                                                     1, 15, 1, 1, 10, 1, 2, 7, 5, 10, 33};
    if (IstReihe(typ)) return 29;
    return typ >= 1 && typ <= 21 ? kAufwand[static_cast<std::size_t>(typ)] : 5;
}

// Fits the candidates of `lauf` on `faeden` workers from the main thread's current state, which
// stays untouched meanwhile. `reihe` gets the candidates finished in order up to an abort (the
// abort question stays on this thread, between waits); true when the user stopped.
bool GruppeParallel(TSuchLauf& lauf, unsigned faeden, std::vector<std::size_t>& reihe) {
    // The costly types go out first, so none of them starts last and keeps the others waiting;
    // the order of taking over stays the candidate order.
    lauf.ausgabe.resize(lauf.typen.size());
    for (std::size_t i = 0; i < lauf.ausgabe.size(); ++i)
        lauf.ausgabe[i] = i;
    std::stable_sort(lauf.ausgabe.begin(), lauf.ausgabe.end(), [&](std::size_t x, std::size_t y) {
        return Aufwand(lauf.typen[x]) > Aufwand(lauf.typen[y]);
    });
    lauf.start = TAnalyseObjekte::Aktuelle();
    lauf.matrix = DatenMatrix;
    lauf.dichte = &NipaDichteKoeff;
    lauf.verteil = &NipaVerteilKoeff;
    lauf.schaetzMethode = SchaetzMethode;
    lauf.arbeitsskala = Arbeitsskala;
    lauf.ergebnisse.resize(lauf.typen.size());
    TArbeiterWache wache(lauf);
    if (wache.Starten(faeden) == 0) {
        // Without any worker the main thread fits every candidate itself, in order.
        for (auto& erg : lauf.ergebnisse)
            erg.ausgefallen = erg.fertig = true;
    }
    for (std::size_t i = 0; i < lauf.typen.size(); ++i) {
        for (;;) {
            // The wait pumps the window messages, so Esc or the cancel button stop the search
            // (code 97 set at once, no question) as they stop a step report.
            if (AbbruchPruefen()) AbbruchAnforderung = true;
            if (AbbruchAbfragen()) return true;
            std::unique_lock<std::mutex> sperre(lauf.mutex);
            if (lauf.fertigMeldung.wait_for(sperre, std::chrono::milliseconds(20),
                                            [&] { return lauf.ergebnisse[i].fertig; }))
                break;
        }
        reihe.push_back(i);
        if (lauf.ergebnisse[i].schritt == TSchritt::Abbruch) break;
    }
    return false;
}

} // namespace

void SchaetzErgebnisseVerwerfen() {
    const Extended u = UndefiniertWert;
    TParaRech& p = *ParaRech;
    p.fUPar1 = p.fOPar1 = p.fUPar2 = p.fOPar2 = u;
    p.fEW = p.fStreu = p.fStandAb = p.fVariaKoeff = p.fSchiefe = p.fExzess = u;
    p.fEta3 = p.fEta4 = p.fModal = u;
    p.fUGrVer = p.fOGrVer = p.fUGrDi = p.fOGrDi = p.fUGrLam = p.fOGrLam = u;
    p.fSicherErg = p.fMaxDiff = u;
    p.fSortBest.fill(0);
    p.fBestFolge1.fill(2.0);
    p.fBestFolge2.fill(2.0);
    TNipaRech& n = *NipaRech;
    n.fNopEW = n.fNopStreu = n.fNopStandAb = n.fNopVariaKoeff = n.fNopSchiefe = u;
    ExpoReferenz = {u, u, u, u' ', u' ', u, u};
}

void BestenRanglisteBilden(Integer sieger) {
    TParaRech& p = *ParaRech;
    auto& rang = p.fSortBest;
    std::fill(rang.begin(), rang.end(), 0);
    for (Integer t = 1; t <= 21; ++t)
        p.fBestFolge1[t] = std::fabs(p.fBestFolge1[t]);
    rang[1] = sieger;
    for (Integer t = kLetzterTyp; t >= 1; --t) {
        const Extended d = p.fBestFolge2[t];
        if (t == sieger || !(d > 0 && d < 1.5L)) continue;
        for (Integer pos = 2; pos <= kLetzterTyp; ++pos) {
            if (rang[pos] == 0) {
                rang[pos] = t;
                break;
            }
            if (p.fBestFolge2[rang[pos]] >= d - kGleichstand) {
                std::copy_backward(rang.begin() + pos, rang.begin() + kLetzterTyp,
                                   rang.begin() + kLetzterTyp + 1);
                rang[pos] = t;
                break;
            }
        }
    }
}

void ExpoOhneAusfaelle() {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TStichEin& s = *StichEin;
    TParaRech& p = *ParaRech;
    a.fIVert = 1;
    p.fPar3 = 0;
    s.fUmfang = s.fNl + s.fNr;
    p.fPar2 = UndefiniertWert;
    s.fNr = SpaltenAnzahl(2);
    s.fNl = SpaltenAnzahl(3);
    const Extended summe = SpaltenSumme(3, s.fNl) / 2 + SpaltenSumme(2, s.fNr);
    s.fUGrSchaetz = 0;
    s.fOGrSchaetz = s.fOGr;
    p.fMaxDiff = UndefiniertWert;
    // Without any value (or only values at 0) there is no exposure to divide by.
    if (!(summe > 0) || !std::isfinite(summe)) {
        p.fPar1 = p.fUPar1 = p.fOPar1 = StatusFehler(10);
        return;
    }
    const Extended nu = 2 * (s.fNl + 1);
    const Extended gamma = a.fSicherVor;
    p.fUPar1 = 0.5L * ChiQuadratQuantilGenau(nu, (1 - gamma) / 2) / summe;
    p.fOPar1 = 0.5L * ChiQuadratQuantilGenau(nu, (1 + gamma) / 2) / summe;
    p.fPar1 = s.fNl == 0 ? 0.35L / summe : s.fNl / (summe * s.fUmfang);
}

void ExpoVersuchsplan() {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TStichEin& s = *StichEin;
    TParaRech& p = *ParaRech;
    if (!(a.fVpSch >= 1 && a.fVpSch <= 4 && a.fIVert == 1)) RechenStatus = 45;
    if (RechenStatus != 0) return;
    p.fPar2 = UndefiniertWert;
    p.fPar3 = 0;
    const Integer r = a.fPPAus, n = a.fPPAnz;
    const Extended tau = a.fPPZeit;
    // A plan without units or test time has no exposure to divide by.
    if (!(n * tau > 0) || r < 0) {
        p.fPar1 = p.fUPar1 = p.fOPar1 = StatusFehler(19);
        return;
    }
    if (r == 0) {
        if (a.fVpSch <= 2) p.fPar1 = 0.3L / (n * tau);
    } else if (StichprobeVorhanden()) {
        Extended summe = SpaltenSumme(1, s.fNa) + SpaltenSumme(2, s.fNr);
        if (s.fNa + s.fNr < n) {
            summe += (n - s.fNa - s.fNr) * tau;
            // The units still running at the end of the test are right-censored at tau.
            const Integer rechts = n - s.fNa;
            DatenMatrix->MatrixSpaltenReset(2, rechts + 1);
            DatenMatrix->WertSchreiben(2, 0, rechts);
            for (Integer i = 1; i <= rechts; ++i)
                DatenMatrix->WertSchreiben(2, i, tau);
            s.fNr = rechts;
        }
        if (RechenStatus > 0) return;
        if (!(summe > 0)) {
            p.fPar1 = StatusFehler(19);
            return;
        }
        p.fPar1 = r / summe;
    } else {
        p.fPar1 = r / (n * tau);
    }
    const Extended gamma = a.fSicherVor;
    const Extended b = 0.5L * r / (r + 1);
    const Extended pUnten = (1 - gamma) * b;
    const Extended pOben = (1 - gamma) * b + gamma;
    const Extended nuOben = a.fVpSch <= 2 ? 2 * r + 2 : 2 * r;
    if (r > 0) {
        p.fUPar1 = p.fPar1 * 0.5L * ChiQuadratQuantilGenau(2 * r, pUnten) / r;
        p.fOPar1 = p.fPar1 * 0.5L * ChiQuadratQuantilGenau(nuOben, pOben) / r;
    } else {
        p.fUPar1 = 0;
        p.fOPar1 = 0.5L * ChiQuadratQuantilGenau(nuOben, pOben) / (n * tau);
    }
    p.fUPar2 = p.fOPar2 = UndefiniertWert;
    if (s.fNa > 0 && StichprobeVorhanden()) {
        const Integer p3Sch = a.fP3Sch, iAnp = a.fIAnp;
        a.fP3Sch = 4;
        p.fPar3 = 0;
        EmpirischeVerteilungBerechnen(0);
        a.fIAnp = 0;
        AnpassungsTest(false);
        a.fP3Sch = p3Sch;
        a.fIAnp = iAnp;
    }
}

void BesteVerteilungSuchen(Integer art, Integer modell, FunktionsKurvenRecord& /*aus*/) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TStichEin& s = *StichEin;
    TParaRech& p = *ParaRech;

    if (a.fVpSch >= 1 && a.fVpSch <= 4) {
        a.fIVert = 1;
        ExpoVersuchsplan();
        ParKennwerte();
        return;
    }
    if (a.fVpSch != 0) return;

    TVerfahrenWache verfahrenWache;
    if (a.fPSchaetzVer == 4) a.fP3Sch = 2;
    if ((s.fWieder == 0 || s.fWieder == 2) && a.fPSchaetzVer != 4 &&
        ((a.fIVert == 0 && art < 2) || IstParametrischerTyp(a.fIVert)) &&
        !Parameter3Abfragen()) {
        RechenStatus = 14;
        return;
    }
    a.fIVert = modell;
    p.fSicherErg = UndefiniertWert;

    if (s.fNa == 0) {
        ExpoOhneAusfaelle();
        if (!RechenStatusZulaessig()) return;
        // The covariance has no information without failures and would drop the chi-square
        // bounds just computed; it still gives the characteristic values.
        const Extended unten = p.fUPar1, oben = p.fOPar1;
        ParameterKovarianz();
        p.fUPar1 = unten;
        p.fOPar1 = oben;
        return;
    }
    if (AusfaelleGleich()) {
        // Coinciding failures leave no shape to estimate: maximum likelihood only.
        modell = ModellBeiGleichenAusfaellen(modell);
        a.fPSchaetzVer = 0;
    }
    const Integer gefordert = a.fPSchaetzVer;

    std::array<bool, kLetzterTyp + 1> kandidat{};
    for (Integer t = 1; t <= kLetzterTyp; ++t) {
        if (modell > 0)
            kandidat[t] = t == modell;
        else
            kandidat[t] = p.fFuMark[t] == 1 && !(art == 1 && IstReihe(t)) &&
                          !(art == 2 && IstParametrischerTyp(t));
    }
    for (Integer t = 1; t <= kLetzterTyp; ++t) {
        p.fBestFolge1[t] = 2.0;
        p.fBestFolge2[t] = 2.0;
    }
    // A search that ranks nothing (no candidate, none fitted, stopped) names no winner: the
    // ranking of an earlier search, or of the exponential reference, must not stand for it.
    p.fSortBest.fill(0);
    Integer besterTyp = 0, besteMethode = 0;
    Extended besterAbstand = 5.0, besterT0 = 0;
    // What the best series candidate fitted on a worker wrote, while it leads.
    std::optional<TKandidatErgebnis> reiheSieger;
    Integer reiheSiegerTyp = 0;
    p.fBestPS = gefordert;
    if (std::none_of(kandidat.begin(), kandidat.end(), [](bool b) { return b; })) {
        RechenStatus = 54;
        return;
    }

    p.fP3Weib = 0;
    RechenStatus = 0;
    bool hilfsWeibull = false;
    if (!kandidat[kWeibull])
        for (Integer t = 4; t <= kLetzterTyp && !hilfsWeibull; ++t)
            hilfsWeibull = kandidat[t];

    if (a.fPSchaetzVer == 4) {
        // Preset parameters are not searched: the requested model is the result.
        if (modell > 0) {
            besterTyp = modell;
            besteMethode = 4;
        }
    } else {
        // The ranking of one fitted candidate; false when the user stopped the search.
        const auto verbuchen = [&](Integer t, TSchritt schritt, const TKandidat& k) {
            if (schritt == TSchritt::Abbruch) return false;
            if (schritt == TSchritt::Rechenfehler) {
                p.fSicherErg = p.fMaxDiff = 2.0;
                p.fBestFolge1[t] = p.fBestFolge2[t] = 2.0;
                RechenStatus = 0;
                return true;
            }
            p.fBestFolge1[t] = k.sicherErg;
            p.fBestFolge2[t] = k.abstand;
            RechenStatus = 0;
            if (k.abstand < besterAbstand - kGleichstand && k.methode >= 0 && !k.hilfsWeibull) {
                besterTyp = t;
                besterAbstand = k.abstand;
                besterT0 = k.t0;
                besteMethode = k.methode;
            }
            return true;
        };
        // One candidate fitted here, from the state the loop one by one gives it.
        const auto einzeln = [&](const TSuchLauf& lauf, std::size_t i) {
            const Integer t = lauf.typen[i];
            a.fIVert = t;
            TKandidat k;
            k.hilfsWeibull = lauf.hilfe[i];
            return verbuchen(t, KandidatBewerten(t, gefordert, k), k);
        };
        BesteSucheLetzteFaeden = 0;
        // Candidates in order of their numbers, the series after the parametric ones. A series
        // fit puts the points back where the sample has them, so it reads nothing a parametric
        // fit leaves and every candidate can start at once.
        TSuchLauf lauf;
        for (const bool reihen : {false, true})
            for (Integer t = 1; t <= kLetzterTyp; ++t) {
                const bool hilfe = hilfsWeibull && t == kWeibull;
                if ((!kandidat[t] && !hilfe) || IstReihe(t) != reihen) continue;
                lauf.typen.push_back(t);
                lauf.hilfe.push_back(hilfe);
            }
        const unsigned faeden = FaedenZahl(lauf.typen.size());
        if (ParallelLohnt(gefordert, lauf.typen.size(), faeden)) {
            lauf.gefordert = gefordert;
            BesteSucheLetzteFaeden = static_cast<Integer>(faeden);
            std::vector<std::size_t> reihe;
            const bool abgebrochen = GruppeParallel(lauf, faeden, reihe);
            for (std::size_t i : reihe) {
                const TKandidatErgebnis& erg = lauf.ergebnisse[i];
                if (erg.ausgefallen) {
                    if (!einzeln(lauf, i)) return;
                    continue;
                }
                a.fIVert = lauf.typen[i];
                ErgebnisUebernehmen(erg, lauf.typen[i]);
                if (!verbuchen(lauf.typen[i], erg.schritt, erg.k)) return;
                // A series fit depends only on the sample, so the winner keeps what its
                // candidate fit wrote instead of being fitted once more.
                if (besterTyp == lauf.typen[i] && IstReihe(besterTyp)) {
                    reiheSieger = erg;
                    reiheSiegerTyp = besterTyp;
                }
            }
            if (abgebrochen) {
                // The loop would have stopped at the first candidate not taken over.
                RechenStatus = StatusNutzerAbbruch;
                return;
            }
        } else {
            for (std::size_t i = 0; i < lauf.typen.size(); ++i) {
                if (AbbruchAbfragen()) return;
                if (!einzeln(lauf, i)) return;
            }
        }
    }

    a.fIVert = besterTyp;
    if (besterTyp == 0) {
        RechenStatus = 11;
        return;
    }
    if (IstReihe(besterTyp)) {
        a.fPSchaetzVer = 9;
        SchaetzMethode = 9;
        if (reiheSieger && reiheSiegerTyp == besterTyp)
            ErgebnisUebernehmen(*reiheSieger, besterTyp);
        else
            NichtparametrischeSchaetzung();
        p.fSicherErg = UndefiniertWert;
        ParameterKovarianz();
    } else {
        a.fPSchaetzVer = besteMethode;
        const Integer p3Sch = a.fP3Sch;
        if (a.fPSchaetzVer != 4) {
            // The winner keeps its location; it is not searched again.
            a.fP3Sch = 2;
            p.fPar3 = besterT0;
        }
        VerteilungSchaetzen(SchaetzMethode);
        ParameterKovarianz();
        a.fP3Sch = p3Sch;
    }
    if (p.fBestPS < 3) a.fPSchaetzVer = SchaetzMethode;
    p.fBestPS = a.fPSchaetzVer;
    if (verfahrenWache.Wert() == 4) return;
    BestenRanglisteBilden(besterTyp);
}

void ExpoVorschaetzung(FunktionsKurvenRecord& aus) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TParaRech& p = *ParaRech;
    // The flag is read once: the estimate clears it, and the restore must match the save.
    const bool p3Erst = p.fP3Erst;
    const Integer iVert = a.fIVert;
    const Extended par1 = p.fPar1, par2 = p.fPar2;
    const auto zurueck = [&] {
        if (p3Erst) return;
        a.fIVert = iVert;
        p.fPar1 = par1;
        p.fPar2 = par2;
    };
    a.fIVert = 1;
    BesteVerteilungSuchen(1, 1, aus);
    if (RechenStatus == StatusNutzerAbbruch) {
        zurueck();
        return;
    }
    const Extended wkt = Funktionswert(u'V', 1, p.fEW);
    Extended q = 0, unten = 0, oben = 0;
    const char16_t code = QuantilMitVertrauensgrenzen(aus, true, q, wkt, unten, oben);
    TExpoReferenz& r = ExpoReferenz;
    r.Quantil = q;
    r.UGrenze = unten;
    r.OGrenze = oben;
    // Marks of the lower and upper bound for each code of the quantile bounds; blank otherwise.
    static constexpr std::array<std::array<char16_t, 3>, 5> kMarken = {{{u'#', u'<', u'>'},
                                                                        {u'+', u'<', u'<'},
                                                                        {u'-', u'>', u'>'},
                                                                        {u'<', u'<', u' '},
                                                                        {u'>', u' ', u'>'}}};
    r.UArt = r.OArt = u' ';
    for (const auto& m : kMarken)
        if (m[0] == code) {
            r.UArt = m[1];
            r.OArt = m[2];
        }
    // The bounds at the quantile are parametric; the caller's choice is put back afterwards.
    const bool empKonf = a.fEmpKonf;
    a.fEmpKonf = false;
    FunktionsVertrauensgrenzen(aus, q, q);
    a.fEmpKonf = empKonf;
    r.UGrLam = p.fUGrLam;
    r.OGrLam = p.fOGrLam;
    zurueck();
}

void Verteilungsanpassung(Integer art, Integer modell, FunktionsKurvenRecord& aus) {
    if (AnalyseVorgabe->fPSchaetzVer != 4) {
        ExpoVorschaetzung(aus);
        if (RechenStatus == StatusNutzerAbbruch) return;
        // A failure of the reference is not one of the fit that follows.
        RechenStatus = 0;
    }
    BesteVerteilungSuchen(art, modell, aus);
}
