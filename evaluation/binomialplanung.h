#pragma once
// Success-run test planning on the binomial model: n units tested, k of them fail, OKG the
// upper confidence bound of the failure fraction at level KonfNiv. Each routine finds one of
// the four from the other three through KonfNiv = F(d (n - k)/(k + 1); 2k + 2, 2(n - k)),
// d = OKG/(1 - OKG), F the Fisher distribution. The routines evaluate F with explicit degrees
// of freedom and leave the analysis's model, parameters and status as they were. Each clears
// its message first; an empty message means success, otherwise the out value is not written.

#include "basistypen.h"

#include <QString>

// Presets of the test-planning chart.
struct TOKG_Record {
    Integer OK_MinUmfang = 0;
    Integer OK_MaxUmfang = 50;
    Integer OK_MinEreignisse = 0;
    Integer OK_MaxEreignisse = 5;
    Extended OK_Konfidenz = 0.95L;
    Extended OKG = 0;
    QString FehlerString;
};
extern TOKG_Record OKGVorgaben;

// Smallest sample size n for k events (at most 10000).
void SPUmfangBerechnen(Integer k, Integer& n, QString& meldung, Extended konfNiv, Extended okg);
// Largest number of events k that n units may show.
void EreigAnzahlBerechnen(Integer n, Integer& k, QString& meldung, Extended konfNiv, Extended okg);
// Confidence level demonstrated by n units with k events for OKG.
void KonfNivBerechnen(Integer n, Integer k, Extended& konfNiv, Extended okg, QString& meldung);
// Upper bound of the failure fraction for n units with k events at KonfNiv.
void OKGBerechnen(Integer n, Integer k, Extended& okg, Extended konfNiv, QString& meldung);
