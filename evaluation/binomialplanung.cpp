/*
 * Solves the binomial planning relation for whichever of its four quantities is wanted. The public
 * procedures guard the status, call the inner routine of the same purpose and pass on its message.
 * Sample size and event count are searched with repeated calls of `Vertrauen`, the level takes one
 * call, and the bound comes from inverting the relation through a Fisher quantile. The range
 * checks run first and keep both degrees of freedom positive.
 */
#include "binomialplanung.h"

#include "exponentialweibayes.h"
#include "rechenstatus.h"
#include "verteilungen.h"

#include <cmath>

TOKG_Record OKGVorgaben;

namespace {

constexpr Integer kMaxUmfang = 10000;

// Keeps the status code of the analysis: the quantile search may set one on the way. (A NaN
// level or bound fails the range checks below, which are written as "not inside".)
class StatusSicherung {
public:
    StatusSicherung() : status_(RechenStatus) {}
    ~StatusSicherung() { RechenStatus = status_; }
    StatusSicherung(const StatusSicherung&) = delete;
    StatusSicherung& operator=(const StatusSicherung&) = delete;

private:
    Integer status_;
};

bool BinomialEndlich(Extended x) {
    return std::isfinite(x) && !WertUndefiniert(x);
}

// F(d (n - k)/(k + 1); 2k + 2, 2(n - k)): the confidence that n units with k events show;
// undefined on an arithmetic failure.
Extended Vertrauen(Integer n, Integer k, Extended d) {
    // Callers guarantee k < n, otherwise the second degree of freedom would be 0. For k = 0 the
    // result equals 1 - (1 - OKG)^n: 59 units and OKG 0.05 give d = 0.0526, x = 3.105 and a
    // confidence of about 0.9515, while 58 units give only 0.9490.
    const Extended x = d * (n - k) / (k + 1);
    const Extended f = FisherVerteilung(2.0L * k + 2, 2.0L * (n - k), x);
    return BinomialEndlich(x) && BinomialEndlich(f) ? f : UndefiniertWert;
}

const QString kKonfNegativ = QStringLiteral("KonfNiv darf nicht negativ sein");
const QString kKonfZuGross = QStringLiteral("KonfNiv muß kleiner 1 sein");
const QString kEreigNegativ = QStringLiteral("EreigAnzahl darf nicht negativ sein");
const QString kOkgZuGross = QStringLiteral("OKG darf nicht größer 1 sein");
const QString kUmfangKlein = QStringLiteral("SP_Umfang muß mindestens 1 sein");

// Writes a result and reports success (an empty message).
template <class T, class U> QString Fertig(T& ziel, U wert) {
    ziel = static_cast<T>(wert);
    return {};
}

// The routines below return their message; the out value is written only on success.

QString SPUmfang(Integer k, Integer& n, Extended konfNiv, Extended okg) {
    if (konfNiv < 0) return kKonfNegativ;
    // Level 0 is met by an empty sample, so the answer comes before events and bound are looked
    // at.
    if (konfNiv == 0) return Fertig(n, 0);
    if (!(konfNiv < 1)) return kKonfZuGross;
    if (k < 0) return kEreigNegativ;
    if (okg > 1) return kOkgZuGross;
    if (!(okg > 0)) return QStringLiteral("OKG muß positiv sein");
    // Has to return here, because d below divides by 1 - okg.
    if (okg == 1) return Fertig(n, k);

    const QString fehler = QStringLiteral("Fehler bei der Berechnung von SP_Umfang");
    const Extended d = okg / (1 - okg);
    bool rechenfehler = false;
    // Once an evaluation has failed the lambda answers false for good, so a false result means
    // "too small" only while `rechenfehler` is unset. That is why each probe is followed by a look
    // at the flag.
    auto erfuellt = [&](Integer m) {
        const Extended f = Vertrauen(m, k, d);
        if (WertUndefiniert(f)) rechenfehler = true;
        return !rechenfehler && konfNiv <= f;
    };
    // k + 1 is the smallest size that leaves the second degree of freedom positive.
    Integer unten = k + 1;
    if (erfuellt(unten)) return Fertig(n, unten);
    if (rechenfehler) return fehler;
    // Doubling steps; the last probe is the cap itself, so no size up to the cap is skipped.
    Integer oben = unten, schritt = 1;
    for (;;) {
        // Reached only after `oben` was probed and failed, so the message means that the cap
        // itself is not enough.
        if (oben >= kMaxUmfang) return QStringLiteral("SP_Umfang zu hoch");
        oben = oben + schritt > kMaxUmfang ? kMaxUmfang : oben + schritt;
        schritt *= 2;
        if (erfuellt(oben)) break;
        if (rechenfehler) return fehler;
        unten = oben;
    }
    // Invariant: `unten` fails and `oben` satisfies the level; confidence grows with the size, so
    // the border lies between them. For k = 0, level 0.95 and OKG 0.05 the doubling probes 2, 4,
    // 8, 16, 32 and 64, then halving tries 48, 56, 60, 58 and 59 and ends with 59.
    while (oben - unten > 1) {
        const Integer mitte = (unten + oben) / 2;
        if (erfuellt(mitte))
            oben = mitte;
        else
            unten = mitte;
        if (rechenfehler) return fehler;
    }
    return Fertig(n, oben);
}

QString EreigAnzahl(Integer n, Integer& k, Extended konfNiv, Extended okg) {
    if (konfNiv < 0) return kKonfNegativ;
    if (!(konfNiv < 1)) return kKonfZuGross;
    if (konfNiv == 0) return Fertig(k, n);
    if (n <= 0) return kUmfangKlein;
    if (okg > 1) return kOkgZuGross;
    if (okg == 1) return Fertig(k, n);
    if (!(okg > 0)) return QStringLiteral("OKG muß größer 0 sein");

    const QString fehler = QStringLiteral("Fehler bei der Berechnung von EreigAnzahl");
    const Extended d = okg / (1 - okg);
    const Extended f0 = Vertrauen(n, 0, d);
    if (WertUndefiniert(f0)) return fehler;
    // Zero events give the highest confidence n units can show; if that falls short, no event
    // count helps.
    if (konfNiv > f0)
        return QStringLiteral("Die geforderte Zuverlässigkeit läßt sich nicht nachweisen");
    // Confidence falls as events are added, so the first failing i ends the search and i - 1 is
    // the answer. With 93 units, OKG 0.05 and level 0.95, i = 1 still gives just over 0.95 and i =
    // 2 only about 0.85, so k becomes 1. If no i fails, the result is n - 1.
    Integer i = 1;
    for (; i < n; ++i) {
        const Extended f = Vertrauen(n, i, d);
        if (WertUndefiniert(f)) return fehler;
        if (!(konfNiv <= f)) break;
    }
    return Fertig(k, i - 1);
}

QString KonfNiv(Integer n, Integer k, Extended& konfNiv, Extended okg) {
    if (okg > 1) return kOkgZuGross;
    if (okg == 1) return Fertig(konfNiv, 1);
    if (okg == 0) return Fertig(konfNiv, 0);
    if (!(okg > 0)) return QStringLiteral("OKG darf nicht negativ sein");
    if (n <= 0) return kUmfangKlein;
    if (k < 0) return kEreigNegativ;
    // With k = n the second degree of freedom would be 0 and the relation has no value.
    if (k >= n) return QStringLiteral("Für OKG < 1 muß EreigAnzahl kleiner als SP_Umfang sein");
    const Extended f = Vertrauen(n, k, okg / (1 - okg));
    if (WertUndefiniert(f)) return QStringLiteral("Fehler bei der Berechnung von KonfNiv");
    return Fertig(konfNiv, f);
}

QString OKG(Integer n, Integer k, Extended& okg, Extended konfNiv) {
    if (n <= 0) return kUmfangKlein;
    if (k > n) return QStringLiteral("EreigAnzahl darf nicht größer als SP_Umfang sein");
    if (k < 0) return kEreigNegativ;
    if (!(konfNiv < 1)) return kKonfZuGross;
    if (konfNiv < 0) return kKonfNegativ;
    if (konfNiv == 0) return Fertig(okg, 0);
    if (k == n) return Fertig(okg, 1);
    // The quantile fq stands for d (n - k)/(k + 1). Solving for d and inserting it in OKG = d/(1 +
    // d) gives the next line. For n = 59, k = 0 and level 0.95, fq is about 3.073 and the bound
    // about 0.0495.
    const Extended fq = QuantilGenau(29, 2.0L * k + 2, 2.0L * (n - k), 0, konfNiv);
    const Extended wert = 1 / (static_cast<Extended>(n - k) / (k + 1) / fq + 1);
    // fq needs its own test: a zero would turn `wert` into a finite 0 that looks like a result.
    if (!BinomialEndlich(fq) || !(fq > 0) || !BinomialEndlich(wert))
        return QStringLiteral("Fehler bei der Berechnung von OKG");
    return Fertig(okg, wert);
}

} // namespace

void SPUmfangBerechnen(Integer k, Integer& n, QString& meldung, Extended konfNiv, Extended okg) {
    // The guard must stand before the calculation; its destructor restores the status after the
    // message is stored.
    StatusSicherung status;
    meldung = SPUmfang(k, n, konfNiv, okg);
}

void EreigAnzahlBerechnen(Integer n, Integer& k, QString& meldung, Extended konfNiv, Extended okg) {
    StatusSicherung status;
    meldung = EreigAnzahl(n, k, konfNiv, okg);
}

void KonfNivBerechnen(Integer n, Integer k, Extended& konfNiv, Extended okg, QString& meldung) {
    StatusSicherung status;
    meldung = KonfNiv(n, k, konfNiv, okg);
}

void OKGBerechnen(Integer n, Integer k, Extended& okg, Extended konfNiv, QString& meldung) {
    StatusSicherung status;
    meldung = OKG(n, k, okg, konfNiv);
}
