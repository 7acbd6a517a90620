#pragma once
// The six global analysis objects: presets, current sample, and the empirical, parametric,
// series and renewal results of the running analysis. They exist from
// `AnalyseObjekteInitialisieren` to `AnalyseObjekteFinalisieren`; resetting an analysis
// resets fields, never the objects.

#include "basistypen.h"
#include "jefaden.h"
#include "listmatrix.h"

#include <QString>
#include <array>
#include <vector>

// Arrays keep the index ranges of their element numbering; unused low slots stay 0.
using TStichFeld = std::array<Integer, 101>;    // classes 1..100
using TIntAnzFeld = std::array<Integer, 41>;    // model numbers 0..40
using TExpAnzFeld = std::array<Extended, 41>;   // model numbers 0..40
using TReiLang = std::array<Integer, 5>;        // series types 1..4 (model number - 36)
using TNop = std::array<Extended, 5>;           // series types 1..4
using TReihenKoff = std::array<Extended, 201>;  // coefficients 0..200

// Presets of the current analysis.
class TAnalyseVorgabe {
public:
    Integer fZe = 0;                 // censoring kind: 0 none, 1 right, 2 left, 3 both
    Integer fHistKla = 0;            // histogram classes
    Extended fUGrZeich = 0, fOGrZeich = 0; // drawing limits
    Integer fIAnp = 0;               // goodness-of-fit test: 0 Kolmogorov, 1 chi-square
    Integer fIVert = 0;              // model number 0..40
    Integer fPSchaetzVer = 0;        // 0 ML, 1 least squares, 2 moments, 3 test plan, 4 preset, 9 best
    Integer fP3Sch = 0;              // location t0: 0 estimated, 1 estimated >= 0, 2 given, 3 lower limit, 4 zero
    bool fBiasKorr = false;          // bias correction of Weibull estimates
    Extended fSicherVor = 0;         // confidence level of bounds
    bool fEmpKonf = false;           // confidence band of the empirical distribution wanted
    Integer fKuTy = 0;               // curve type switch of the estimation
    Integer fFrageSch = 0;           // renewal or spare-part question
    Integer fIVer1 = 0, fIVer2 = 0, fIVer3 = 0; // the three renewal distributions
    Extended fQuMRest = 0;           // residual life: >= 1 mean, below 1 quantile probability
    Extended fMiNuZeit = 0;          // minimum use time of the residual-life prognosis
    Extended fRepDauer = 0;          // repair duration
    Extended fHKosten = 0, fAKosten = 0, fBKosten = 0; // cost presets
    Extended fHRepZet = 0, fARepZet = 0, fBRepZet = 0; // matching repair times
    bool fRepSch = false;            // repair switch
    bool fReSch = false;             // renewal switch
    bool fSti1 = false, fSti2 = false, fSti3 = false;
    char16_t fMethSch1 = 0, fMethSch2 = 0, fMethSch3 = 0; // 'P' parametric, 'N' series
    char16_t fWartArt = 0;           // maintenance kind 'A', 'B' or 'E'
    Extended fRekurZeit = 0;         // reference point of recurrence times
    Integer fPPAus = 0, fPPAnz = 0;  // test plan: failures, objects
    Extended fPPZeit = 0;            // test plan: test time
    Integer fVpSch = 0;              // test-plan kind 1..4, 0 none
};

// Description of the current sample.
class TStichEin {
public:
    Integer fUmfang = 0;             // sample size with multiplicities
    Integer fDirektUmfang = 0;       // distinct steps of the empirical distribution
    Integer fIEnd = 0;               // last index of the empirical series
    Integer fNa = 0, fNr = 0, fNl = 0; // failures, right-, left-censored
    Integer fReN = 0, fLiN = 0;      // right-censored above last failure, left below first
    Integer fWieder = 0;             // repeat mode of the empirical evaluation
    Integer fAusReiExist = 0;        // outliers: 0 none, 1 largest, -1 smallest, 2 both
    Extended fUGr = 0, fOGr = 0;     // smallest and largest value
    Extended fKlaBr = 0;             // class width
    Extended fStiGen = 0;            // half the resolution of the values
    Integer fStiStel = 0;            // decimal places of the values
    Extended fUGrSchaetz = 0, fOGrSchaetz = 0; // estimation limits
    Extended fUgrSch1 = 0;           // copy of the lower estimation limit
    Extended fE0 = 0, fEn = 0;       // mass below the first and above the last failure
    QString fAusO, fAusU;            // suspected outliers as text
    bool fT0nurAusf = false;         // location from failures only
    bool fSim = false;               // the sample is simulated
    TStichFeld fAusfall{}, fReZens{}, fLiZens{}; // counts per class 1..100
};

// Empirical results.
class TEmpirRech {
public:
    Integer fNLuck = 0;
    Extended fIntGren = 0;           // lower limit of the current histogram class
    Extended fZeiBrei = 0;           // histogram class width
    Extended fKleinDif = 0;          // state of the histogram walk
    Integer fDiZae = 0;              // 1 when a new class has begun
    Integer fI00 = 0, fI01 = 0, fI02 = 0, fI03 = 0; // running indices
    char16_t fGroeM = 0, fGroeV = 0, fGroeQ = 0;   // ' ' exact, '<' or '>' bound only
};

// Parametric results.
class TParaRech {
public:
    Extended fPar1 = 0, fPar2 = 0, fPar3 = 0; // parameters; fPar3 the location t0
    Extended fUPar1 = 0, fOPar1 = 0, fUPar2 = 0, fOPar2 = 0; // confidence bounds
    Extended fEW = 0, fStreu = 0, fStandAb = 0, fVariaKoeff = 0, fSchiefe = 0, fExzess = 0;
    Extended fEta3 = 0, fEta4 = 0, fModal = 0;
    Extended fUGrVer = 0, fOGrVer = 0, fUGrDi = 0, fOGrDi = 0, fUGrLam = 0, fOGrLam = 0;
    Integer fBestPS = 0;             // best estimation method
    Extended fSicherErg = 0;         // significance of the last fit test
    Extended fP1Weib = 0, fP2Weib = 0, fP3Weib = 0; // auxiliary Weibull fit
    bool fP3Erst = false;            // location gets its start value next time
    Extended fMaxDiff = 0;           // largest distance of the last fit test
    TIntAnzFeld fSortBest{};         // model numbers by goodness of fit
    TIntAnzFeld fFuMark{};           // 1 = model takes part in the best search
    TExpAnzFeld fBestFolge1{}, fBestFolge2{}; // ranking values per model number
};

// Non-parametric series estimate.
class TNipaRech {
public:
    Integer fReiI = 0;               // series length of the last estimate
    Integer fRei1 = 0, fRei2 = 0, fRei3 = 0;
    Integer fVerSch = 0;             // which series was fitted last
    Extended fAnfVerNop = 0, fAnfVer1 = 0, fAnfVer2 = 0, fAnfVer3 = 0;
    Extended fUGrNop = 0, fOGrNop = 0;
    Extended fUGrNop1 = 0, fOGrNop1 = 0, fUGrNop2 = 0, fOGrNop2 = 0, fUGrNop3 = 0, fOGrNop3 = 0;
    Extended fNopEW = 0, fNopStreu = 0, fNopStandAb = 0, fNopVariaKoeff = 0, fNopSchiefe = 0;
    TReiLang fReiLang{};
    TNop fUNop{}, fONop{};
    TReihenKoff fReiKoff{};
};

// Renewal-process results.
class TErneuRech {
public:
    Integer fKurvLang = 0, fStuckInt = 0;
    Extended fUgrH = 0, fUgrHS = 0, fvdif = 0, frukdif = 0, fvordif = 0;
    Extended fPa11 = 0, fPa12 = 0, fPa13 = 0, fPa21 = 0, fPa22 = 0, fPa23 = 0;
    Extended fPa31 = 0, fPa32 = 0, fPa33 = 0;
    Extended fEWRep = 0, fStreuRep = 0, fEWErneu = 0, fStreuErneu = 0;
    Extended fAnzObjekt = 0, fStuck = 0, fPlanungsZeit = 0, fMiNuVor = 0, fMiNuMax = 0;
    Extended fSicherErneu = 0, fOptKost = 0, fOptZeit = 0;
    bool fSti1 = false, fSti2 = false, fSti3 = false;
    Extended fDauerVer = 0, fP0 = 0;
    bool fRekAsym = false;
};

JE_FADEN extern constinit thread_local TAnalyseVorgabe* AnalyseVorgabe;
JE_FADEN extern constinit thread_local TStichEin* StichEin;
JE_FADEN extern constinit thread_local TEmpirRech* EmpirRech;
JE_FADEN extern constinit thread_local TParaRech* ParaRech;
JE_FADEN extern constinit thread_local TNipaRech* NipaRech;
JE_FADEN extern constinit thread_local TErneuRech* ErneuRech;

// A set of the six objects of its own: a worker thread's copies, or a snapshot.
struct TAnalyseObjekte {
    TAnalyseVorgabe a;
    TStichEin s;
    TEmpirRech e;
    TParaRech p;
    TNipaRech n;
    TErneuRech r;
    // Copies of the objects this thread's globals point at.
    static TAnalyseObjekte Aktuelle();
    // Points this thread's six globals at these copies.
    void Einsetzen();
};

// The seven result lists of the renewal and spare-part evaluation, a dynamic value array and
// the series coefficients 0..99 of the second renewal distribution.
extern std::array<ListMatrix, 7> ErgebnisListen;
extern std::vector<Extended> ErneuerungsWerte;
extern std::array<Extended, 100> ReihenKoeffizienten2;

// Creates the six objects zero-filled (start-up); a second call resets them.
void AnalyseObjekteInitialisieren();
// Frees the six objects and clears the result lists (exit).
void AnalyseObjekteFinalisieren();

// Names of methods, models, formulas, tests and renewal questions.
// Method name of 0..4 and 9; any other number leaves `text` unchanged.
void SchaetzverfahrenText(Integer verfahren, QString& text);
QString NipaTypName(Integer modell);
QString NipaTypKurzname(Integer modell);
QString VerteilungsTypText(Integer modell);
QString VerteilungsTypKurztext(Integer modell);
QString DichteFormelText(Integer modell);
QString AnpassungstestName(Integer test);
// Caption of the renewal question `fFrageSch` of `AnalyseVorgabe`.
QString ErneuerungsFrageText();
