#pragma once
// Closed-form estimates outside the general fitting: the exponential failure rate with its
// upper bound from a failure count and a total time (Poisson statistics), and the Weibull
// scale with a given shape ("WeiBayes"). Both need chi-square quantiles, evaluated through the
// global model with explicit parameters; the borrowed presets are saved and restored.

#include "basistypen.h"

#include <QString>
#include <vector>

// Presets of the WeiBayes estimate: shape, scale and lower scale bound of the last estimate.
struct TWeiBayesVorgabe {
    Extended form = 0.6L;
    Extended skala = 200;
    Extended untergrenze = 0;
};
extern TWeiBayesVorgabe WeiBayesVorgabe;

// The x with F(x) = p of type `typ` with explicit parameters, solved to full precision: the
// general quantile search stops at an F tolerance of about 0.001, too coarse for bounds that
// are read to six digits. The undefined value (status kept) when the type refuses.
Extended QuantilGenau(Integer typ, Extended par1, Extended par2, Extended t0, Extended p);

// Poisson statistics: lambda = k/T, its upper bound at level `niveau`, and for the forecast
// time tF the expected failures N, NU and probabilities P, PU. Invalid inputs give their
// messages (CR LF joined) in `meldung` and leave every output untouched.
void PoissonStatistik(Integer k, double& lambda, double& lambdaO, double T, double niveau,
                      double tF, double& P, double& PO, double& N, double& NO, QString& meldung);

// Exponential estimate at the preset level `fSicherVor`; with `ausStichprobe` k and T come from
// the data matrix (failures; sum of failures and right-censored values). With `ppm` N and NU
// are given per million units.
void ExponentialSchaetzung(double& lambda, double& lambdaO, double& P, double tF, double& PO,
                           double& N, double& NO, bool ppm, bool ausStichprobe, double T, Integer k,
                           QString& meldung);

// WeiBayes core: scale eta = (S/r)^(1/beta) (S^(1/beta) for r = 0) with S = sum t^beta over
// failures and right-censored values, lower bound (2S / chi2(niveau; 2r + 2))^(1/beta).
// Messages leave eta and etaU untouched.
void WeibayesKern(const std::vector<Extended>& ausfaelle, const std::vector<Extended>& zensiert,
                  Extended beta, Extended niveau, Extended& eta, Extended& etaU, QString& meldung);

// WeiBayes estimate of the current sample with shape `beta`: the scale, or the undefined value
// with status 21. On success the model becomes Weibull (2) with beta, eta, 0.
Extended WeibullBayesSchaetzung(QString& meldung, Extended beta);

// The p-quantile of `modell` with the given parameters (set as the current model), or the
// undefined value when the parameters are refused.
Extended QuantilFuerParameter(Integer modell, Extended par1, Extended par2, Extended par3,
                              Extended p);

// Makes `modell` with P1..P3 the current model with given parameters (question kind 'E'/'F':
// also sets up and runs the renewal calculation). False when the parameters are refused.
bool VerteilungMitParameternSetzen(char16_t frage, Integer modell, Extended par1, Extended par2,
                                   Extended par3, Extended untergrenze, Extended obergrenze,
                                   Extended restdauer, Extended reparaturdauer);

// true: saves the status code, the model presets, the parametric results and the sample and
// drawing limits that `VerteilungMitParameternSetzen` changes; false: restores them.
void VorgabenSichern(bool sichern);
