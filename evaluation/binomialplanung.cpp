#include "binomialplanung.h"

#include "exponentialweibayes.h"
#include "rechenstatus.h"
#include "verteilungen.h"

#include <cmath>

TOKG_Record OKGVorgaben;

namespace {

constexpr Integer kMaxUmfang = 10000;

// Keeps the status code of the analysis: the quantile search may set one on the way.
class StatusSicherung {
public:
    StatusSicherung() : status_(RechenStatus) {}
    ~StatusSicherung() { RechenStatus = status_; }
    StatusSicherung(const StatusSicherung&) = delete;
    StatusSicherung& operator=(const StatusSicherung&) = delete;

private:
    Integer status_;
};

bool Endlich(Extended x) { return std::isfinite(x) && !WertUndefiniert(x); }

// F(d (n - k)/(k + 1); 2k + 2, 2(n - k)): the confidence that n units with k events show;
// undefined on an arithmetic failure.
Extended Vertrauen(Integer n, Integer k, Extended d) {
    const Extended x = d * (n - k) / (k + 1);
    const Extended f = FisherVerteilung(2.0L * k + 2, 2.0L * (n - k), x);
    return Endlich(x) && Endlich(f) ? f : UndefiniertWert;
}

const QString kKonfNegativ = QStringLiteral("KonfNiv darf nicht negativ sein");
const QString kKonfZuGross = QStringLiteral("KonfNiv muß kleiner 1 sein");
const QString kEreigNegativ = QStringLiteral("EreigAnzahl darf nicht negativ sein");
const QString kOkgZuGross = QStringLiteral("OKG darf nicht größer 1 sein");
const QString kUmfangKlein = QStringLiteral("SP_Umfang muß mindestens 1 sein");

} // namespace

void SPUmfangBerechnen(Integer k, Integer& n, QString& meldung, Extended konfNiv, Extended okg) {
    StatusSicherung status;
    meldung.clear();
    if (konfNiv < 0) { meldung = kKonfNegativ; return; }
    if (konfNiv == 0) { n = 0; return; }
    if (konfNiv >= 1) { meldung = kKonfZuGross; return; }
    if (k < 0) { meldung = kEreigNegativ; return; }
    if (okg > 1) { meldung = kOkgZuGross; return; }
    if (!(okg > 0)) { meldung = QStringLiteral("OKG muß positiv sein"); return; }
    if (okg == 1) { n = k; return; }

    const QString fehler = QStringLiteral("Fehler bei der Berechnung von SP_Umfang");
    const Extended d = okg / (1 - okg);
    bool rechenfehler = false;
    auto erfuellt = [&](Integer m) {
        const Extended f = Vertrauen(m, k, d);
        if (WertUndefiniert(f)) rechenfehler = true;
        return !rechenfehler && konfNiv <= f;
    };
    Integer unten = k + 1;
    if (erfuellt(unten)) { n = unten; return; }
    if (rechenfehler) { meldung = fehler; return; }
    // Doubling steps; the last probe is the cap itself, so no size up to the cap is skipped.
    Integer oben = unten, schritt = 1;
    for (;;) {
        if (oben >= kMaxUmfang) { meldung = QStringLiteral("SP_Umfang zu hoch"); return; }
        const Integer naechster = oben + schritt > kMaxUmfang ? kMaxUmfang : oben + schritt;
        schritt *= 2;
        oben = naechster;
        if (erfuellt(oben)) break;
        if (rechenfehler) { meldung = fehler; return; }
        unten = oben;
    }
    while (oben - unten > 1) {
        const Integer mitte = (unten + oben) / 2;
        if (erfuellt(mitte))
            oben = mitte;
        else
            unten = mitte;
        if (rechenfehler) { meldung = fehler; return; }
    }
    n = oben;
}

void EreigAnzahlBerechnen(Integer n, Integer& k, QString& meldung, Extended konfNiv,
                          Extended okg) {
    StatusSicherung status;
    meldung.clear();
    if (konfNiv < 0) { meldung = kKonfNegativ; return; }
    if (konfNiv >= 1) { meldung = kKonfZuGross; return; }
    if (konfNiv == 0) { k = n; return; }
    if (n <= 0) { meldung = kUmfangKlein; return; }
    if (okg > 1) { meldung = kOkgZuGross; return; }
    if (okg == 1) { k = n; return; }
    if (!(okg > 0)) { meldung = QStringLiteral("OKG muß größer 0 sein"); return; }

    const QString fehler = QStringLiteral("Fehler bei der Berechnung von EreigAnzahl");
    const Extended d = okg / (1 - okg);
    const Extended f0 = Vertrauen(n, 0, d);
    if (WertUndefiniert(f0)) { meldung = fehler; return; }
    if (konfNiv > f0) {
        meldung = QStringLiteral("Die geforderte Zuverlässigkeit läßt sich nicht nachweisen");
        return;
    }
    Integer i = 1;
    for (; i < n; ++i) {
        const Extended f = Vertrauen(n, i, d);
        if (WertUndefiniert(f)) { meldung = fehler; return; }
        if (!(konfNiv <= f)) break;
    }
    k = i - 1;
}

void KonfNivBerechnen(Integer n, Integer k, Extended& konfNiv, Extended okg, QString& meldung) {
    StatusSicherung status;
    meldung.clear();
    if (okg > 1) { meldung = kOkgZuGross; return; }
    if (okg == 1) { konfNiv = 1; return; }
    if (okg == 0) { konfNiv = 0; return; }
    if (!(okg > 0)) { meldung = QStringLiteral("OKG darf nicht negativ sein"); return; }
    if (n <= 0) { meldung = kUmfangKlein; return; }
    if (k < 0) { meldung = kEreigNegativ; return; }
    if (k >= n) {
        meldung = QStringLiteral("Für OKG < 1 muß EreigAnzahl kleiner als SP_Umfang sein");
        return;
    }
    const Extended f = Vertrauen(n, k, okg / (1 - okg));
    if (WertUndefiniert(f)) {
        meldung = QStringLiteral("Fehler bei der Berechnung von KonfNiv");
        return;
    }
    konfNiv = f;
}

void OKGBerechnen(Integer n, Integer k, Extended& okg, Extended konfNiv, QString& meldung) {
    StatusSicherung status;
    meldung.clear();
    if (n <= 0) { meldung = kUmfangKlein; return; }
    if (k > n) {
        meldung = QStringLiteral("EreigAnzahl darf nicht größer als SP_Umfang sein");
        return;
    }
    if (k < 0) { meldung = kEreigNegativ; return; }
    if (konfNiv >= 1) { meldung = kKonfZuGross; return; }
    if (konfNiv < 0) { meldung = kKonfNegativ; return; }
    if (konfNiv == 0) { okg = 0; return; }
    if (k == n) { okg = 1; return; }
    const Extended fq = QuantilGenau(29, 2.0L * k + 2, 2.0L * (n - k), 0, konfNiv);
    const Extended wert = 1 / (static_cast<Extended>(n - k) / (k + 1) / fq + 1);
    if (!Endlich(fq) || !(fq > 0) || !Endlich(wert)) {
        meldung = QStringLiteral("Fehler bei der Berechnung von OKG");
        return;
    }
    okg = wert;
}
