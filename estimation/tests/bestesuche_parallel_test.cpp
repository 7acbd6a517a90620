// The best-distribution search with its candidates fitted on worker threads must give the
// results of the loop one by one and leave every global exactly as that loop leaves it.
#include "schaetz_fixture.h"

#include "bestesuche.h"
#include "dynmatrix.h"
#include "nachrichten.h"
#include "nipaverteilung.h"
#include "schaetzpunkte.h"

#include <cfenv>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Every field of the analysis objects, for a comparison field by field.
#define ANALYSEVORGABE_FELDER(F)                                                                   \
    F(fZe)                                                                                         \
    F(fHistKla)                                                                                    \
    F(fUGrZeich)                                                                                   \
    F(fOGrZeich)                                                                                   \
    F(fIAnp) F(fIVert) F(fPSchaetzVer) F(fP3Sch) F(fBiasKorr) F(fSicherVor) F(fEmpKonf) F(fKuTy)   \
        F(fFrageSch) F(fIVer1) F(fIVer2) F(fIVer3) F(fQuMRest) F(fMiNuZeit) F(fRepDauer)           \
            F(fHKosten) F(fAKosten) F(fBKosten) F(fHRepZet) F(fARepZet) F(fBRepZet) F(fRepSch)     \
                F(fReSch) F(fSti1) F(fSti2) F(fSti3) F(fMethSch1) F(fMethSch2) F(fMethSch3)        \
                    F(fWartArt) F(fRekurZeit) F(fPPAus) F(fPPAnz) F(fPPZeit) F(fVpSch)
// Like the list above, this applies F to each field name in it. The comparison sees no other
// fields, so a field added to the object must be added here too, or a difference in it goes
// unnoticed.
#define STICHEIN_FELDER(F)                                                                         \
    F(fUmfang)                                                                                     \
    F(fDirektUmfang)                                                                               \
    F(fIEnd)                                                                                       \
    F(fNa)                                                                                         \
    F(fNr) F(fNl) F(fReN) F(fLiN) F(fWieder) F(fAusReiExist) F(fUGr) F(fOGr) F(fKlaBr) F(fStiGen)  \
        F(fStiStel) F(fUGrSchaetz) F(fOGrSchaetz) F(fUgrSch1) F(fE0) F(fEn) F(fAusO) F(fAusU)      \
            F(fT0nurAusf) F(fSim) F(fAusfall) F(fReZens) F(fLiZens)
#define EMPIRRECH_FELDER(F)                                                                        \
    F(fNLuck)                                                                                      \
    F(fIntGren)                                                                                    \
    F(fZeiBrei) F(fKleinDif) F(fDiZae) F(fI00) F(fI01) F(fI02) F(fI03) F(fGroeM) F(fGroeV) F(fGroeQ)
#define PARARECH_FELDER(F)                                                                         \
    F(fPar1)                                                                                       \
    F(fPar2)                                                                                       \
    F(fPar3)                                                                                       \
    F(fUPar1)                                                                                      \
    F(fOPar1) F(fUPar2) F(fOPar2) F(fEW) F(fStreu) F(fStandAb) F(fVariaKoeff) F(fSchiefe)          \
        F(fExzess) F(fEta3) F(fEta4) F(fModal) F(fUGrVer) F(fOGrVer) F(fUGrDi) F(fOGrDi)           \
            F(fUGrLam) F(fOGrLam) F(fBestPS) F(fSicherErg) F(fP1Weib) F(fP2Weib) F(fP3Weib)        \
                F(fP3Erst) F(fMaxDiff) F(fSortBest) F(fFuMark) F(fBestFolge1) F(fBestFolge2)
#define NIPARECH_FELDER(F)                                                                         \
    F(fReiI)                                                                                       \
    F(fRei1)                                                                                       \
    F(fRei2)                                                                                       \
    F(fRei3)                                                                                       \
    F(fVerSch) F(fAnfVerNop) F(fAnfVer1) F(fAnfVer2) F(fAnfVer3) F(fUGrNop) F(fOGrNop) F(fUGrNop1) \
        F(fOGrNop1) F(fUGrNop2) F(fOGrNop2) F(fUGrNop3) F(fOGrNop3) F(fNopEW) F(fNopStreu)         \
            F(fNopStandAb) F(fNopVariaKoeff) F(fNopSchiefe) F(fReiLang) F(fUNop) F(fONop)          \
                F(fReiKoff)
#define ERNEURECH_FELDER(F)                                                                        \
    F(fKurvLang)                                                                                   \
    F(fStuckInt)                                                                                   \
    F(fUgrH)                                                                                       \
    F(fUgrHS)                                                                                      \
    F(fvdif) F(frukdif) F(fvordif) F(fPa11) F(fPa12) F(fPa13) F(fPa21) F(fPa22) F(fPa23) F(fPa31)  \
        F(fPa32) F(fPa33) F(fEWRep) F(fStreuRep) F(fEWErneu) F(fStreuErneu) F(fAnzObjekt)          \
            F(fStuck) F(fPlanungsZeit) F(fMiNuVor) F(fMiNuMax) F(fSicherErneu) F(fOptKost)         \
                F(fOptZeit) F(fSti1) F(fSti2) F(fSti3) F(fDauerVer) F(fP0) F(fRekAsym)

// Bit-exact equality (NaNs and signed zeros included; the padding of extended values ignored).
bool Gleich(Extended x, Extended y) {
    // In the x87 format the value fills the first ten bytes, and the bytes after them may hold
    // anything. With == a NaN would differ from its own copy, and -0 would equal +0.
    return std::memcmp(&x, &y, 10) == 0;
}
// Fallback for integers, flags and other plain fields. An Extended argument prefers the
// non-template overload above, so it does not end up in this ==.
template <class T> bool Gleich(const T& x, const T& y) {
    return x == y;
}
// More specialised than the == template, so arrays come here and their Extended elements are
// compared bit by bit. Nested arrays recurse. The array's own == would report a difference as soon
// as both sides hold the same NaN.
template <class T, std::size_t N>
bool Gleich(const std::array<T, N>& x, const std::array<T, N>& y) {
    for (std::size_t i = 0; i < N; ++i)
        if (!Gleich(x[i], y[i])) return false;
    return true;
}
bool Gleich(const std::vector<Extended>& x, const std::vector<Extended>& y) {
    // The size check comes first because the loop takes its bound from x and would otherwise read
    // past the end of a shorter y.
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (!Gleich(x[i], y[i])) return false;
    return true;
}

// Everything the search may leave behind.
struct TZustand {
    TAnalyseObjekte o;
    std::vector<std::vector<Extended>> spalten;
    Integer status = 0, methode = 0, flags = 0;
    Extended skala = 0;
    TReihenKoffND dichte{};
    TReihenKoffNV verteil{};

    // Call this straight after a search, since the next search or a fixture rebuild overwrites the
    // globals it reads.
    static TZustand Aufnehmen() {
        TZustand z;
        z.o = TAnalyseObjekte::Aktuelle();
        // Each column goes into a vector owned by the snapshot, so it stays readable after the
        // fixture has replaced the matrix.
        for (Integer w = 0; w < DatenMatrix->GetMatrixWidth(); ++w)
            z.spalten.push_back(DatenMatrix->Spalte(w));
        z.status = RechenStatus;
        z.methode = SchaetzMethode;
        // Floating-point exception flags belong to the thread that raises them. A flag raised in a
        // worker therefore shows here only if the search carries it over to the calling thread,
        // which is what this value lets the test check. Reading the flags does not clear them.
        z.flags = std::fetestexcept(FE_ALL_EXCEPT);
        z.skala = Arbeitsskala;
        z.dichte = NipaDichteKoeff;
        z.verteil = NipaVerteilKoeff;
        return z;
    }
};

// Field differences are reported with EXPECT, so one run lists all of them instead of stopping at
// the first. The single ASSERT guards the column loop, which indexes both snapshots with the same
// w.
void Vergleichen(const TZustand& x, const TZustand& y) {
// The stringised names identify the field in the failure text: P_(fEW) compares x.o.p.fEW with
// y.o.p.fEW and prints "p.fEW".
#define VERGLEICH(obj, f) EXPECT_TRUE(Gleich(x.o.obj.f, y.o.obj.f)) << #obj "." #f;
#define A_(f) VERGLEICH(a, f)
#define S_(f) VERGLEICH(s, f)
#define E_(f) VERGLEICH(e, f)
#define P_(f) VERGLEICH(p, f)
#define N_(f) VERGLEICH(n, f)
#define R_(f) VERGLEICH(r, f)
    // The six lists expand to one expectation per field. The short helper macros are undefined
    // right afterwards so that their names cannot clash with later code.
    ANALYSEVORGABE_FELDER(A_)
    STICHEIN_FELDER(S_)
    EMPIRRECH_FELDER(E_)
    PARARECH_FELDER(P_)
    NIPARECH_FELDER(N_)
    ERNEURECH_FELDER(R_)
#undef A_
#undef S_
#undef E_
#undef P_
#undef N_
#undef R_
#undef VERGLEICH
    ASSERT_EQ(x.spalten.size(), y.spalten.size());
    for (std::size_t w = 0; w < x.spalten.size(); ++w)
        EXPECT_TRUE(Gleich(x.spalten[w], y.spalten[w])) << "column " << w;
    EXPECT_EQ(x.status, y.status);
    EXPECT_EQ(x.methode, y.methode);
    EXPECT_EQ(x.flags, y.flags);
    // Extended values go through Gleich instead of EXPECT_EQ so that the last bit, NaNs and the
    // sign of zero count here as well.
    EXPECT_TRUE(Gleich(x.skala, y.skala));
    EXPECT_TRUE(Gleich(x.dichte, y.dichte));
    EXPECT_TRUE(Gleich(x.verteil, y.verteil));
}

// One sample with the types that compete on it. Rows that omit p3Sch run with 0, which Suchen
// writes to fP3Sch.
struct TFall {
    const char* name;
    std::vector<Extended> a, r, l;
    std::vector<Integer> typen;
    Integer p3Sch = 0;
};

class BesteSucheParallelTest : public SchaetzTest {
protected:
    // These switches are globals and would carry over into the next test. The pump is reset here
    // too because the Esc test installs a lambda that refers to a local variable, which must not
    // stay installed if that test ends early.
    void TearDown() override {
        BesteSucheParallel = true;
        BesteSucheFaeden = 0;
        NachrichtenPumpe.zuruecksetzen();
        AbbruchAnforderung = false;
        SchaetzTest::TearDown();
    }

    // Two searches in a row (the second starts from what the first left) on a fresh state;
    // the state after each.
    std::vector<TZustand> Suchen(const TFall& f, Integer methode, bool parallel) {
        // The test framework has already run SetUp once, so tearing down first keeps the calls
        // paired, and the framework's own TearDown closes the last one. Naming the base class
        // skips this fixture's override.
        SchaetzTest::TearDown();
        SchaetzTest::SetUp();
        // Exception flags are sticky. Without the clear, flags raised by the one-by-one run would
        // still stand in the parallel run and hide one that it failed to deliver.
        std::feclearexcept(FE_ALL_EXCEPT);
        BesteSucheParallel = parallel;
        BesteSucheFaeden = 3; // fewer workers than candidates: each one fits several
        Stichprobe(f.a, f.r, f.l);
        ParaRech->fFuMark.fill(0);
        for (Integer t : f.typen)
            ParaRech->fFuMark[t] = 1;
        AnalyseVorgabe->fPSchaetzVer = methode;
        AnalyseVorgabe->fP3Sch = f.p3Sch;
        ParaRech->fP3Erst = false;
        std::vector<TZustand> z;
        FunktionsKurvenRecord aus{};
        for (int lauf = 0; lauf < 2; ++lauf) {
            Verteilungsanpassung(0, 0, aus);
            // Without this check a parallel request that silently fell back to the loop would
            // compare the loop with itself and pass.
            EXPECT_EQ(BesteSucheLetzteFaeden, parallel ? 3 : 0) << "the way asked for was taken";
            z.push_back(TZustand::Aufnehmen());
        }
        return z;
    }
};

// Both ends of a range are included: {1, 21} and {37, 40} give 21 + 4 = 25 types. A range whose
// start lies above its end adds nothing.
std::vector<Integer> Typen(std::initializer_list<std::pair<Integer, Integer>> bereiche) {
    std::vector<Integer> t;
    for (auto [von, bis] : bereiche)
        for (Integer i = von; i <= bis; ++i)
            t.push_back(i);
    return t;
}

TEST_F(BesteSucheParallelTest, GleicheErgebnisseUndGleicherZustand) {
    const std::vector<Integer> alle = Typen({{1, 21}, {37, 40}});
    // Seven samples with four methods make 28 combinations, each searched twice in both ways, so
    // 112 searches and 56 comparisons. The "auxiliary Weibull" row leaves type 2, the Weibull
    // distribution itself, out of the candidates.
    const std::vector<TFall> faelle = {
        {"series 4", Reihe(4), {}, {}, alle},
        {"series 6 right-censored", Reihe(6), Reihe(6, true), {}, alle},
        {"left and right censored",
         {12, 19, 25, 31, 38, 44, 52, 61, 70, 83, 97, 115},
         {40, 66, 90, 130},
         {8, 15},
         alle,
         1},
        {"auxiliary Weibull", Reihe(4), {}, {}, {6, 7, 21, 38}},
        // A series wins: the workers' result of the winner against its second fit one by one.
        {"series only", Reihe(6), Reihe(6, true), {}, Typen({{37, 40}})},
        {"series 5, location preset 0", Reihe(5), {}, {}, alle, 4},
        // The Birnbaum-Saunders candidate ends in an arithmetic fault on these values.
        {"arithmetic fault", {1e-30L, 1, 1e30L, 5, 7}, {}, {}, {2, 10, 13}},
    };
    for (const TFall& f : faelle) {
        for (Integer methode : {0, 1, 2, 9}) {
            SCOPED_TRACE(testing::Message() << f.name << ", method " << methode);
            // The loop's result is the reference. Both calls rebuild the fixture, so the parallel
            // run does not start from what the loop left behind.
            const std::vector<TZustand> einzeln = Suchen(f, methode, false);
            const std::vector<TZustand> parallel = Suchen(f, methode, true);
            for (std::size_t i = 0; i < einzeln.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "search " << i + 1);
                Vergleichen(einzeln[i], parallel[i]);
            }
        }
    }
}

// Where only the loop one by one gives the same state, it stays even when workers are allowed.
TEST_F(BesteSucheParallelTest, EinzelnWoNurDieSchleifeGleichBleibt) {
    // Each row departs in one point from test 0, method 0 and several candidates, so a failing row
    // names the condition that was missed.
    const struct {
        const char* name;
        Integer iAnp, methode;
        std::vector<Integer> typen;
    } faelle[] = {
        {"chi-square test", 1, 0, {1, 2, 3}},
        {"test-plan method", 0, 3, {1, 2, 3}},
        {"one candidate", 0, 0, {2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The fixture is not rebuilt between rows. Sample, marks, test and method are therefore
        // all set again in each pass, so that no row inherits the setting of the one before.
        Stichprobe(Reihe(4));
        ParaRech->fFuMark.fill(0);
        for (Integer t : f.typen)
            ParaRech->fFuMark[t] = 1;
        AnalyseVorgabe->fIAnp = f.iAnp;
        AnalyseVorgabe->fPSchaetzVer = f.methode;
        // Three workers are on offer, so the 0 expected below reflects the search's own choice and
        // not a lack of threads.
        BesteSucheFaeden = 3;
        // Neither way reports -1, so a 0 afterwards proves that this search wrote it. Otherwise
        // the 0 from the previous row would satisfy the check.
        BesteSucheLetzteFaeden = -1;
        FunktionsKurvenRecord aus{};
        BesteVerteilungSuchen(0, 0, aus);
        EXPECT_EQ(BesteSucheLetzteFaeden, 0);
    }
}

// Esc while the main thread waits for the workers stops the search: the wait pumps the
// window messages, the user abort stands, and the user's function marks come back.
TEST_F(BesteSucheParallelTest, EscImWartenBrichtAb) {
    Stichprobe(Reihe(6), Reihe(6, true));
    ParaRech->fFuMark.fill(0);
    for (Integer t : Typen({{1, 21}, {37, 40}}))
        ParaRech->fFuMark[t] = 1;
    // This must be a copy: with a reference the last expectation would compare the marks with
    // themselves.
    const auto marken = ParaRech->fFuMark;
    AnalyseVorgabe->fPSchaetzVer = 0;
    BesteSucheFaeden = 3;
    int gepumpt = 0;
    // Reports a key press once, on the first call and if that call asks for key 27 (Esc). The
    // counter rises before the test, so every call counts. If the first call asked for another
    // key, no later one could report Esc and the status check would fail.
    NachrichtenPumpe.installieren([&](bool, int taste) { return ++gepumpt == 1 && taste == 27; });
    FunktionsKurvenRecord aus{};
    BesteVerteilungSuchen(0, 0, aus);
    NachrichtenPumpe.zuruecksetzen();
    EXPECT_EQ(BesteSucheLetzteFaeden, 3);
    // A lower bound, because how often the wait pumps depends on how fast the workers and the
    // abort proceed.
    EXPECT_GE(gepumpt, 1);
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_EQ(ParaRech->fFuMark, marken);
}

} // namespace
