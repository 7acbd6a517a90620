/*
 * Estimates an exponential failure rate and a Weibull scale, each with a one-sided bound, from
 * failure counts and running times. The bounds need chi-square quantiles, which
 * QuantilFuerParameter obtains by installing type 28 in the global presets and refining the coarse
 * quantile with QuantilGenau. ExponentialSchaetzung and WeibullBayesSchaetzung therefore run their
 * cores, PoissonStatistik and WeibayesKern, between VorgabenSichern(true) and
 * VorgabenSichern(false). The cores save nothing themselves, so a direct caller must bracket them
 * the same way or lose the current model.
 */
#include "exponentialweibayes.h"
#include "erneuerungsrechnung.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "dynmatrix.h"
#include "ergebnistexte.h"
#include "kennwerte.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "quantile.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "verteilungen.h"

#include <algorithm>
#include <cmath>

TWeiBayesVorgabe WeiBayesVorgabe;

namespace {

// Tries per side of the bracket search. The offset doubles with each try, so the last one lies
// 2^399 times the first offset away from the coarse value.
constexpr int kKlammerGrenze = 400;
constexpr int kBisektionGrenze = 400;
const QString kPoisson = QStringLiteral("Fehler bei der Poisson-Statisik: ");

void Anhaengen(QString& meldung, const QString& zeile) {
    if (!meldung.isEmpty()) meldung += QStringLiteral("\r\n");
    meldung += zeile;
}

// The program's undefined marker is tested besides NaN and infinity because a refused quantile
// comes back as that marker, not as an exception or message.
bool Endlich(Extended x) {
    return std::isfinite(x) && !WertUndefiniert(x);
}

// What `VerteilungMitParameternSetzen` overwrites: the status code, model presets, the whole
// parametric result (parameters, bounds, characteristic values), sample size, sample, estimate
// and drawing limits with the drawing step.
struct TVorgabenSlot {
    Integer status = 0;
    Extended zeichenSchritt = 0;
    Integer iVert = 0, pSchaetzVer = 0, vpSch = 0, p3Sch = 0, iAnp = 0;
    bool empKonf = false;
    Extended uGrZeich = 0, oGrZeich = 0;
    TParaRech para;
    Integer umfang = 0;
    Extended uGr = 0, oGr = 0, uGrSchaetz = 0, oGrSchaetz = 0;
};
// There is one slot and no stack: a second save before the restore overwrites the first, so save
// and restore pairs must not be nested.
TVorgabenSlot VorgabenSlot;

} // namespace

Extended QuantilGenau(Integer typ, Extended par1, Extended par2, Extended t0, Extended p) {
    const Extended grob = ParaQuantil(typ, par1, par2, t0, p);
    if (WertUndefiniert(grob) || !RechenStatusZulaessig()) return UndefiniertWert;
    auto F = [&](Extended x) { return TypVerteilung(typ, par1, par2, t0, x); };
    // Bracket [unten, oben] with F(unten) < p <= F(oben) around the coarse value.
    Extended unten = grob, oben = grob;
    // The floor of 1e-9 keeps the offset above zero when the coarse value is 0; otherwise doubling
    // would never move the end.
    Extended h = std::max(std::fabs(grob) * 1e-3L, 1e-9L);
    int i = 0;
    // Each try is measured from grob, not from the previous end: for grob = 10 the ends are 9.99,
    // 9.98, 9.96 and so on. The negated comparison treats a NaN from F as not yet bracketed. If
    // the tries run out, as for p = 0 where no F(x) is below p, the coarse value is returned.
    for (; i < kKlammerGrenze && !(F(unten) < p); ++i, h *= 2)
        unten = grob - h;
    if (i == kKlammerGrenze) return grob;
    h = std::max(std::fabs(grob) * 1e-3L, 1e-9L);
    for (i = 0; i < kKlammerGrenze && !(F(oben) >= p); ++i, h *= 2)
        oben = grob + h;
    if (i == kKlammerGrenze) return grob;
    for (i = 0; i < kBisektionGrenze; ++i) {
        const Extended mitte = (unten + oben) / 2;
        // Once no representable number lies between the ends, the midpoint equals one of them and
        // further halving changes nothing.
        if (!(mitte > unten && mitte < oben)) break;
        // Both branches keep F(unten) < p <= F(oben), so where F jumps over p the interval closes
        // on the position of the jump.
        if (F(mitte) < p)
            unten = mitte;
        else
            oben = mitte;
    }
    return (unten + oben) / 2;
}

// The upper bound is chi2(niveau; 2k + 2) / (2T). With k = 3, T = 1000 and niveau = 0.9 the
// quantile is about 13.36, giving lambda = 0.003 and lambdaO of about 0.00668. For k > 0 the
// current model is replaced on the way.
void PoissonStatistik(Integer k, double& lambda, double& lambdaO, double T, double niveau,
                      double tF, double& P, double& PO, double& N, double& NO, QString& meldung) {
    meldung.clear();
    if (k < 0)
        Anhaengen(meldung, kPoisson + QStringLiteral("Ausfallanzahl darf nicht negativ sein"));
    if (!(T > 0))
        Anhaengen(meldung, kPoisson + QStringLiteral("Beobachtungsdauer muss positiv sein"));
    if (!(niveau > 0 && niveau < 1))
        Anhaengen(meldung, kPoisson + QStringLiteral("Vertauensniveau falsch eingestellt"));
    if (!(tF > 0)) Anhaengen(meldung, kPoisson + QStringLiteral("Prognosezeit muss positiv sein"));
    // All input checks run before this return, so one call reports every invalid input together.
    if (!meldung.isEmpty()) return;

    const Extended l = static_cast<Extended>(k) / T;
    Extended lO;
    if (k > 0) {
        const Extended h = QuantilFuerParameter(28, 2.0L * k + 2, 0, 0, niveau);
        lO = l * h / 2 / k;
    } else {
        // For two degrees of freedom the chi-square quantile is -2 ln(1 - p), so no global model
        // is needed and the division by k = 0 is avoided. T = 1000 and niveau = 0.9 give about
        // 0.0023.
        lO = -std::log(1 - static_cast<Extended>(niveau)) / T;
    }
    const Extended n = tF * l, nO = tF * lO;
    // Probability of at least one failure within tF when n failures are expected: n = 0.3 gives
    // about 0.259.
    const Extended p = 1 - std::exp(-n), pO = 1 - std::exp(-nO);
    // The outputs are assigned after this check, so a failed calculation leaves the caller's
    // values as they were.
    if (!Endlich(lO) || !Endlich(nO) || !Endlich(pO)) {
        Anhaengen(meldung, kPoisson + QStringLiteral("Berechnungsfehler"));
        return;
    }
    lambda = static_cast<double>(l);
    lambdaO = static_cast<double>(lO);
    N = static_cast<double>(n);
    NO = static_cast<double>(nO);
    P = static_cast<double>(p);
    PO = static_cast<double>(pO);
}

void ExponentialSchaetzung(double& lambda, double& lambdaO, double& P, double tF, double& PO,
                           double& N, double& NO, bool ppm, bool ausStichprobe, double T, Integer k,
                           QString& meldung) {
    meldung.clear();
    const double niveau = static_cast<double>(AnalyseVorgabe->fSicherVor);
    if (ausStichprobe) {
        // Row 0 of a matrix column holds its count and the values start at row 1. Censored units
        // add running time but no failure: failures 100 and 200 with one censored value 300 give k
        // = 2 and T = 600, replacing the arguments passed in.
        const Integer na = static_cast<Integer>(DatenMatrixLesen(1, 0));
        const Integer nr = static_cast<Integer>(DatenMatrixLesen(2, 0));
        Extended summe = 0;
        for (Integer i = 1; i <= na; ++i)
            summe += DatenMatrixLesen(1, i);
        for (Integer i = 1; i <= nr; ++i)
            summe += DatenMatrixLesen(2, i);
        k = na;
        T = static_cast<double>(summe);
    }
    VorgabenSichern(true);
    PoissonStatistik(k, lambda, lambdaO, T, niveau, tF, P, PO, N, NO, meldung);
    VorgabenSichern(false);
    // Only the expected counts are scaled, the probabilities stay fractions. After an error N and
    // NO still hold the caller's old values, which must not be multiplied.
    if (meldung.isEmpty() && ppm) {
        N *= 1e6;
        NO *= 1e6;
    }
}

// Raising the times to beta turns the Weibull case into the exponential one, so S plays the part
// of the total time. Failures 100 and 200, one censored 200 and beta = 2 give S = 90000 and eta =
// sqrt(45000), about 212.1; at niveau 0.9 chi2 is about 10.64 and etaU about 130.
void WeibayesKern(const std::vector<Extended>& ausfaelle, const std::vector<Extended>& zensiert,
                  Extended beta, Extended niveau, Extended& eta, Extended& etaU, QString& meldung) {
    meldung.clear();
    const auto r = static_cast<Integer>(ausfaelle.size());
    const auto c = static_cast<Integer>(zensiert.size());
    if (r + c == 0) Anhaengen(meldung, QStringLiteral("Stichprobenumfang 0"));
    if (!(beta > 0))
        Anhaengen(meldung,
                  QStringLiteral("Steigungsparameter der Weibullverteilung nicht größer 0"));
    if (!(niveau > 0 && niveau < 1))
        Anhaengen(meldung, QStringLiteral("Konfidenzniveau nicht im Bereich (0;1)"));
    if (std::any_of(ausfaelle.begin(), ausfaelle.end(), [](Extended t) { return t < 0; }))
        Anhaengen(meldung, QStringLiteral("Lebensdauerwert < 0"));
    if (std::any_of(zensiert.begin(), zensiert.end(), [](Extended t) { return t < 0; }))
        Anhaengen(meldung, QStringLiteral("Rechtszensierung < 0"));
    if (!meldung.isEmpty()) return;

    Extended s = 0;
    for (const auto* reihe : {&ausfaelle, &zensiert})
        for (const Extended t : *reihe)
            if (t > 0) s += std::exp(beta * std::log(t));
    const Extended e = std::pow(r > 0 ? s / r : s, 1 / beta);
    const Extended chi2 = QuantilFuerParameter(28, 2.0L * r + 2, 0, 0, niveau);
    const Extended eU = std::pow(2 * s / chi2, 1 / beta);
    // Only zero values give S = 0 and a scale of 0, which is no Weibull distribution.
    if (!(s > 0) || !Endlich(e) || !Endlich(chi2) || !(chi2 > 0) || !Endlich(eU)) {
        meldung = QStringLiteral("Berechnungsfehler");
        return;
    }
    eta = e;
    etaU = eU;
}

// Copies both matrix columns, runs the core under saved presets and publishes the result
// afterwards. A failed estimate leaves WeiBayesVorgabe at the last successful one.
Extended WeibullBayesSchaetzung(QString& meldung, Extended beta) {
    StatusZuruecksetzen();
    StatusTextSetzen(QStringLiteral("WeiBayes-Schätzung..."));
    std::vector<Extended> ausfaelle, zensiert;
    for (Integer i = 1, n = static_cast<Integer>(DatenMatrixLesen(1, 0)); i <= n; ++i)
        ausfaelle.push_back(DatenMatrixLesen(1, i));
    for (Integer i = 1, n = static_cast<Integer>(DatenMatrixLesen(2, 0)); i <= n; ++i)
        zensiert.push_back(DatenMatrixLesen(2, i));

    Extended eta = UndefiniertWert, etaU = UndefiniertWert;
    VorgabenSichern(true);
    WeibayesKern(ausfaelle, zensiert, beta, AnalyseVorgabe->fSicherVor, eta, etaU, meldung);
    // Must come before the results are stored: restoring rewrites fIVert, the parameters and
    // RechenStatus, and would wipe out both the new Weibull model and the status 21 set below.
    VorgabenSichern(false);

    Extended ergebnis = UndefiniertWert;
    if (meldung.isEmpty()) {
        ergebnis = eta;
        WeiBayesVorgabe.form = beta;
        WeiBayesVorgabe.skala = eta;
        WeiBayesVorgabe.untergrenze = etaU;
        AnalyseVorgabe->fIVert = 2;
        ParaRech->fPar1 = WeiBayesVorgabe.form;
        ParaRech->fPar2 = WeiBayesVorgabe.skala;
        ParaRech->fPar3 = 0;
    } else {
        RechenStatus = 21;
    }
    StatusTextSetzen(QString());
    return ergebnis;
}

// The question 'V' ends the setup before the renewal part. The limits 0 and 1000 take effect when
// the sample has no usable range, or for model 19. The model stays installed after the return.
Extended QuantilFuerParameter(Integer modell, Extended par1, Extended par2, Extended par3,
                              Extended p) {
    if (!VerteilungMitParameternSetzen(u'V', modell, par1, par2, par3, 0, 1000, 0, 0))
        return UndefiniertWert;
    return QuantilGenau(modell, par1, par2, par3, p);
}

// Fills the presets first and checks them afterwards, so a false return leaves the changed presets
// in place and undoing them is up to the caller.
bool VerteilungMitParameternSetzen(char16_t frage, Integer modell, Extended par1, Extended par2,
                                   Extended par3, Extended untergrenze, Extended obergrenze,
                                   Extended restdauer, Extended reparaturdauer) {
    StatusZuruecksetzen();
    ParameterVorgabeEinstellen();
    AnalyseVorgabe->fIVert = modell;
    ParaRech->fPar1 = par1;
    ParaRech->fPar2 = par2;
    ParaRech->fPar3 = par3;
    // An existing sample keeps its size and range. A size below 1 becomes 100, and a range that is
    // reversed or no wider than 1e-14 is replaced by the caller's limits, for sampling as well as
    // drawing.
    if (StichEin->fUmfang < 1) StichEin->fUmfang = 100;
    if (std::fabs(StichEin->fOGr - StichEin->fUGr) <= 1e-14L || StichEin->fUGr > StichEin->fOGr) {
        StichEin->fUGr = untergrenze;
        StichEin->fOGr = obergrenze;
        AnalyseVorgabe->fUGrZeich = StichEin->fUGr;
        AnalyseVorgabe->fOGrZeich = StichEin->fOGr;
        ZeichenSchrittweiteSetzen();
    }
    // This model takes the caller's limits even if the sample has a valid range, and its third
    // parameter is the lower limit, whatever par3 says.
    if (modell == 19) {
        StichEin->fUGrSchaetz = StichEin->fUGr = AnalyseVorgabe->fUGrZeich = untergrenze;
        StichEin->fOGrSchaetz = StichEin->fOGr = AnalyseVorgabe->fOGrZeich = obergrenze;
        ParaRech->fPar3 = untergrenze;
    }
    const bool ok = ParameterVorgabenPruefen(true);
    if (!ok) return false;
    ParKennwerte();
    if (frage != u'E' && frage != u'F') {
        AnalyseVorgabe->fFrageSch = -1;
        return ok;
    }

    // Renewal with the given parameters as distribution F.
    ErneuMerkerLoeschen(true, true, true);
    AnalyseVorgabe->fVpSch = 0;
    AnalyseVorgabe->fFrageSch = 5;
    AnalyseVorgabe->fMiNuZeit = restdauer;
    AnalyseVorgabe->fRepDauer = reparaturdauer;
    AnalyseVorgabe->fIVer2 = AnalyseVorgabe->fIVert;
    if (!ErneuStandardVorgaben()) return false;
    ErneuVerteilungenMerken(true);
    ErneuRech->fEWRep = AnalyseVorgabe->fRepDauer;
    if (!ParameterZulaessig(AnalyseVorgabe->fIVert, ParaRech->fPar1, ParaRech->fPar2)) {
        MeldungImmer(QStringLiteral("Ungültige Parametervorgabe!"), 0);
        return ok;
    }
    // Taking back the remembered distributions replaced F's type too; F is the given model.
    AnalyseVorgabe->fIVer2 = AnalyseVorgabe->fIVert;
    AnalyseVorgabe->fMethSch2 = u'P';
    ErneuRech->fPa21 = ParaRech->fPar1;
    ErneuRech->fPa22 = ParaRech->fPar2;
    ErneuRech->fPa23 = ParaRech->fPar3;
    ErneuRech->fEWErneu = ErwartungswertWahl(true);
    ErneuRech->fStreuErneu = ParaRech->fStreu;
    AnalyseVorgabe->fReSch = true;
    AnalyseVorgabe->fRepSch = true;
    ErneuVerteilungenMerken(false);
    WegAufruf(AuswertungsWeg.erneuerungsRechnung, ErneuerungsRechnung);
    return true;
}

void VorgabenSichern(bool sichern) {
    TVorgabenSlot& s = VorgabenSlot;
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TStichEin& e = *StichEin;
    // One routine serves both directions, so saving and restoring cannot cover different fields. A
    // further preset needs a member in TVorgabenSlot and one line below.
    auto uebertragen = [sichern](auto& feld, auto& slot) {
        if (sichern)
            slot = feld;
        else
            feld = slot;
    };
    uebertragen(RechenStatus, s.status);
    uebertragen(ZeichenSchrittweite, s.zeichenSchritt);
    uebertragen(a.fIVert, s.iVert);
    uebertragen(a.fPSchaetzVer, s.pSchaetzVer);
    uebertragen(a.fVpSch, s.vpSch);
    uebertragen(a.fP3Sch, s.p3Sch);
    uebertragen(a.fIAnp, s.iAnp);
    uebertragen(a.fEmpKonf, s.empKonf);
    uebertragen(a.fUGrZeich, s.uGrZeich);
    uebertragen(a.fOGrZeich, s.oGrZeich);
    uebertragen(*ParaRech, s.para);
    uebertragen(e.fUmfang, s.umfang);
    uebertragen(e.fUGr, s.uGr);
    uebertragen(e.fOGr, s.oGr);
    uebertragen(e.fUGrSchaetz, s.uGrSchaetz);
    uebertragen(e.fOGrSchaetz, s.oGrSchaetz);
}
