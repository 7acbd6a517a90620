#pragma once
// Characteristics of a repairable item for fault trees: the seven basic-event models that give
// mean up time MUT, mean down time MDT, failure frequency h and unavailability U from what the
// user knows (rates, mean times, U with h, a dormant component under periodic inspection, a
// standby group, a k-out-of-n group), the conversion between MUT/MDT, availability and rates,
// and the checks of their inputs. Nothing throws: a zero divisor or a result that is not
// finite is a failure of the step, reported by code or by a false result.

#include "basistypen.h"

#include <QString>
#include <QStringList>
#include <functional>

// Inputs of `FTAModellBerechnen`; each model reads only its own.
struct TFTAEingaben {
    Integer n = 0, k = 0;          // components, components required
    Extended Lambda1 = 0;          // failure rate of an active component
    Extended Lambda2 = 0;          // failure rate of a standby component
    Extended Mue = 0;              // repair rate of one repair team
    Extended MUT = 0, MDT = 0;     // mean up and down time given
    Extended U = 0, h = 0;         // unavailability and failure frequency given
    Extended MTTR = 0, Tau = 0;    // repair time, inspection interval
    Integer m = 0;                 // repair teams
    Integer AusfallVariante = 0;   // failure rate after system failure: 0 none, 1 Lambda1, 2 Lambda2
    Integer TeamVariante = 0;      // 0 full capacity m·Mue, 1 one team per component
};

// The four characteristics of a basic event.
struct TFTAErgebnis {
    Extended U = 0, h = 0, MDT = 0, MUT = 0;
};

// Model 1..7: 1 Lambda1/Mue, 2 MUT/MDT, 3 U/h, 4 Lambda1/MDT, 5 dormant with inspection
// (Lambda1, MTTR, Tau), 6 standby group (birth-and-death chain over the failed components),
// 7 binomial k-out-of-n group. Returns the error code: 0 success, the model's number when a
// step fails or (6, 7) n < 1, k < 1, k > n, (6) m < 1 or a variant outside its range; 8 for an
// unknown model. `erg` is written on success only.
Integer FTAModellBerechnen(Integer modell, const TFTAEingaben& e, TFTAErgebnis& erg);
// The English name of a model, "Unbekanntes Modell" for other numbers.
QString FTAModellName(Integer modell);
// The captions of "Modellauswahl" in item order (item i is model i + 1).
QStringList FTAModellTexte();

// The input fields of the model form (`Edit1` .. `Edit12`).
enum TFTAFeld : unsigned {
    FTAFeldLambda1 = 1u << 0,
    FTAFeldLambda2 = 1u << 1,
    FTAFeldMue = 1u << 2,
    FTAFeldMUT = 1u << 3,
    FTAFeldMDT = 1u << 4,
    FTAFeldU = 1u << 5,
    FTAFeldH = 1u << 6,
    FTAFeldMTTR = 1u << 7,
    FTAFeldTau = 1u << 8,
    FTAFeldN = 1u << 9,
    FTAFeldK = 1u << 10,
    FTAFeldM = 1u << 11,
    FTAFeldVarianten = 1u << 12 // both variant groups (standby model)
};
// The fields a model reads.
unsigned FTAEingabeFelder(Integer modell);

// Where a conversion step fails: a callback that takes the clipboard text and says whether it
// could be written.
using TZwischenablage = std::function<bool(const QString& text)>;

// Converts the characteristics of a repairable item by kind: 0 MUT and MDT given, 1 A or U
// (A = 0: U is used) and H given, 2 Lambda and my given (both must be positive). With
// `kopieren` A (kind 0) or H (kind 1) goes to the clipboard callback. True on success, with
// every output written; false when a step fails, a rate of kind 2 is not positive or the
// clipboard refuses, with nothing written and, with `fehlerZeigen`, the failure shown as an
// error.
bool KennwertUmrechnung(int art, double& lambda, double& my, bool kopieren, bool fehlerZeigen,
                        double& H, double& U, double& A, double& MDT, double& MUT,
                        const TZwischenablage& zwischenablage = {});

// The inputs of the conversion form as texts, for its check.
struct TKennwertTexte {
    QString MUT, MDT, A, U, H, LAMBDA, MY;
};
// The values the check read.
struct TKennwertWerte {
    double lambda = 0, my = 0, MUT = 0, MDT = 0, A = 0, U = 0, H = 0;
};
// Reads and checks the inputs of a kind; the names of the invalid ones, one a line, in
// `ungueltig` (empty when all pass). A value is invalid when its text is empty or no number,
// or, for a value that must be positive, not above 0, else below 0. Kind 0 reads MUT
// (positive) and MDT; kind 1 A (positive) or, when A is not positive, U with A = 0, then H;
// kind 2 LAMBDA and MY (both positive: a rate of 0 has no mean time).
TKennwertWerte KennwertEingabenPruefen(int art, const TKennwertTexte& texte, QStringList& ungueltig);

// The days from `start` to `ende` (date texts with optional time, or a time alone), with their
// fraction; false when a text is no date.
bool TagesDifferenz(const QString& start, const QString& ende, double& tage);
