/*
 * Computes the reliability figures MUT, MDT, h and U for seven fault-tree input models, converts
 * between rates, times and availability, and checks the texts typed in for that conversion. Each
 * calculation runs its divisions and critical results through a checker that remembers the first
 * failure, so the formulas can be written straight through and tested once at the end. Results are
 * built in local copies and handed to the caller only when everything held. For the conversion,
 * KennwertEingabenPruefen comes first: its zero for A or U tells KennwertUmrechnung which of the
 * two was given.
 */
#include "ftamodelle.h"

#include "datumtext.h"
#include "meldung.h"
#include "zahlformat.h"

#include <cmath>

namespace {

// A step of a model's calculation: a zero divisor or a result that is not finite spoils the
// whole calculation.
struct TSchritte {
    // Only ever goes from true to false, so one failed step cannot be hidden by later good ones.
    // Each calculation needs its own fresh object.
    bool ok = true;
    // Returns 0 for a zero divisor so that the formula can run on; the value means nothing until
    // ok has been checked.
    Extended teilen(Extended a, Extended b) {
        if (b == 0) {
            ok = false;
            return 0;
        }
        return pruefen(a / b);
    }
    Extended pruefen(Extended x) {
        if (!std::isfinite(x)) ok = false;
        return x;
    }
};

// h, U from MUT and MDT.
void AusZeiten(TSchritte& s, TFTAErgebnis& e) {
    // MUT and MDT must be set before the call. With 90 and 10, h is 1/100 = 0.01 and U is 0.01 ·
    // 10 = 0.1.
    e.h = s.teilen(1, e.MUT + e.MDT);
    e.U = s.pruefen(e.h * e.MDT);
}

// Standby group: birth-and-death chain over the number j of failed components.
bool Standby(const TFTAEingaben& e, TFTAErgebnis& erg) {
    const Integer n = e.n, k = e.k, m = e.m;
    if (n < 1 || k < 1 || k > n || m < 1) return false;
    if (e.TeamVariante != 0 && e.TeamVariante != 1) return false;
    // The highest number of failed components in the chain. Variant 0 stops at the first down
    // state, n - k + 1; the others go on to n. With n = 3 and k = 2 that is 2 or 3. Variant 2
    // without a positive Lambda2 has no further failures and is treated like 0.
    Integer zustaende = 0;
    if (e.AusfallVariante == 0 || (e.AusfallVariante == 2 && e.Lambda2 <= 0))
        zustaende = n - k + 1;
    else if (e.AusfallVariante == 1 || e.AusfallVariante == 2)
        zustaende = n;
    else
        return false;
    const Extended l1 = e.Lambda1, l2 = e.Lambda2, mue = e.Mue;
    // Total repair rate with j failed. For m = 2, team variant 1 gives Mue, 2 Mue, 2 Mue for j =
    // 1, 2, 3, while variant 0 applies 2 Mue from the first failure on.
    auto reparatur = [&](Integer j) -> Extended {
        if (e.TeamVariante == 1 && j <= m) return Extended(j) * mue;
        return Extended(m) * mue;
    };
    TSchritte s;
    Extended p = 1, oben = 1; // P0 and the weight of the up states
    for (Integer j = 1; j <= n - k && s.ok; ++j) {
        // Weight of state j from that of j - 1: k components fail at Lambda1 and the n - k + 1 - j
        // remaining spares at Lambda2, divided by the repair rate. Weights are relative to P0 = 1
        // and are normalised by their sum only at the end.
        p = s.teilen(p * (Extended(k) * l1 + Extended(n - k + 1 - j) * l2), reparatur(j));
        oben += p;
    }
    // The flow from the last up state into the first down state; divided by the total weight it
    // becomes the failure frequency h. For n = k the loop above does not run and p is still 1.
    const Extended fluss = s.pruefen(Extended(k) * l1 * p);
    p = s.teilen(fluss, reparatur(n - k + 1));
    Extended summe = oben + p;
    const Extended nachAusfall = e.AusfallVariante == 1 ? l1 : l2;
    for (Integer j = n - k + 2; j <= zustaende && s.ok; ++j) {
        // In the down states each of the n + 1 - j components still intact can fail, at Lambda1 in
        // variant 1 and Lambda2 in variant 2.
        p = s.pruefen(s.teilen(p, reparatur(j)) * Extended(n + 1 - j) * nachAusfall);
        summe += p;
    }
    s.pruefen(summe);
    // Example with n = 2, k = 1, m = 1, Lambda1 = 1, Lambda2 = 0, Mue = 10 and variant 0: the
    // weights are 1, 0.1 and 0.01, the flow 0.1 and the sum 1.11. So h is about 0.0901, U about
    // 0.0090, MDT 0.1 and MUT 11.
    erg.h = s.teilen(fluss, summe);
    erg.U = s.pruefen(1 - s.teilen(oben, summe));
    erg.MDT = s.teilen(erg.U, erg.h);
    erg.MUT = s.pruefen(s.teilen(1, erg.h) - erg.MDT);
    return s.ok;
}

// Binomial k-out-of-n group of independent components, summed from the nearer end.
bool Binomial(const TFTAEingaben& e, TFTAErgebnis& erg) {
    const Integer n = e.n, k = e.k;
    if (n < 1 || k < 1 || k > n) return false;
    TSchritte s;
    // Unavailability of one component, Lambda1 / (Lambda1 + Mue): rates 1 and 9 give q = 0.1, p =
    // 0.9 and w = 1/9. A zero rate on either side fails at one of these divisions.
    const Extended q = s.teilen(1, s.teilen(e.Mue, e.Lambda1) + 1);
    const Extended p = 1 - q;
    const Extended w = s.teilen(q, p);
    if (!s.ok) return false;
    Extended letzter = 0; // P(n − k failed)
    // Takes the shorter sum: k terms over the working components here, n - k + 1 terms over the
    // failed ones below. For n = 3, k = 1 and q = 0.1, U is the single term 0.001.
    if (2 * Extended(k) < Extended(n) + 1) {
        Extended term = std::pow(q, Extended(n));
        Extended summe = term;
        for (Integer j = 1; j <= k - 1 && s.ok; ++j) {
            term = s.teilen(term, w) * Extended(n + 1 - j) / Extended(j);
            summe += term;
        }
        erg.U = s.pruefen(summe);
        // One step past the sum, to exactly k working, the last state in which the group is still
        // up.
        letzter = s.teilen(term, w) * Extended(n + 1 - k) / Extended(k);
    } else {
        Extended term = std::pow(p, Extended(n));
        Extended summe = term;
        for (Integer u = 1; u <= n - k && s.ok; ++u) {
            term = s.pruefen(term * w * Extended(n + 1 - u) / Extended(u));
            summe += term;
        }
        // For n = 3, k = 2 and q = 0.1 the terms are 0.729 and 0.243, so U is 0.028. The last term
        // is already the state with exactly k working.
        erg.U = s.pruefen(1 - summe);
        letzter = term;
    }
    // The group fails when one of the k components working in that state fails; with 0.243, k = 2
    // and Lambda1 = 1, h is 0.486.
    erg.h = s.pruefen(e.Lambda1 * Extended(k) * letzter);
    erg.MDT = s.teilen(erg.U, erg.h);
    erg.MUT = s.pruefen(s.teilen(1, erg.h) - erg.MDT);
    return s.ok;
}

} // namespace

// Returns 0 on success, the model's own number when its calculation fails and 8 for an unknown
// model. The result is written only on success, so the caller's old values survive a failure.
Integer FTAModellBerechnen(Integer modell, const TFTAEingaben& e, TFTAErgebnis& erg) {
    TFTAErgebnis r;
    TSchritte s;
    bool ok = true;
    switch (modell) {
    case 1:
        r.MUT = s.teilen(1, e.Lambda1);
        r.MDT = s.teilen(1, e.Mue);
        AusZeiten(s, r);
        break;
    case 2:
        r.MUT = s.pruefen(e.MUT);
        r.MDT = s.pruefen(e.MDT);
        AusZeiten(s, r);
        break;
    case 3:
        r.U = s.pruefen(e.U);
        r.h = s.pruefen(e.h);
        r.MUT = s.teilen(1 - e.U, e.h);
        r.MDT = s.teilen(e.U, e.h);
        break;
    case 4:
        r.MUT = s.teilen(1, e.Lambda1);
        r.MDT = s.pruefen(e.MDT);
        AusZeiten(s, r);
        break;
    case 5:
        r.MUT = s.teilen(1, e.Lambda1);
        // expm1 keeps 1 - exp(-x) accurate for small x, where plain subtraction loses digits.
        // Lambda1 = 0.001, Tau = 100 and MTTR = 5 give about 1050.8 + 5 - 1000 = 55.8. Tau = 0 is
        // a zero divisor and fails.
        r.MDT = s.pruefen(s.teilen(e.Tau, -std::expm1(-e.Lambda1 * e.Tau)) + (e.MTTR - r.MUT));
        AusZeiten(s, r);
        break;
    case 6: ok = Standby(e, r); break;
    case 7: ok = Binomial(e, r); break;
    default: return 8;
    }
    if (!ok || !s.ok) return modell;
    erg = r;
    return 0;
}

QString FTAModellName(Integer modell) {
    switch (modell) {
    case 1: return QStringLiteral("constant failure and repair rate model");
    case 2: return QStringLiteral("mean time to failure and repair model");
    case 3: return QStringLiteral("fixed unavailability and failure frequency model");
    case 4: return QStringLiteral("rate/ MTTR model");
    case 5: return QStringLiteral("dormant failure with periodic inspection model");
    case 6: return QStringLiteral("standby model");
    case 7: return QStringLiteral("binomial failure model");
    default: return QStringLiteral("Unbekanntes Modell");
    }
}

// Entry i describes model i + 1, so the order must follow the model numbers.
QStringList FTAModellTexte() {
    return {QStringLiteral("Basis1: Lambda1 / Mue"),
            QStringLiteral("Basis2: MUT / MDT"),
            QStringLiteral("Basis3: U / h"),
            QStringLiteral("Basis4: Lambda1 / MDT"),
            QStringLiteral("Dormant with Check: Lambda1 / MTTR / Tau"),
            QStringLiteral("Standby: n / k / Lambda1 / Lambda2 / m / Mue"),
            QStringLiteral("Binomial: n / k / Lambda1 / Mue")};
}

// The bits must match the inputs that FTAModellBerechnen reads for the same model; an unknown
// model has none.
unsigned FTAEingabeFelder(Integer modell) {
    switch (modell) {
    case 1: return FTAFeldLambda1 | FTAFeldMue;
    case 2: return FTAFeldMUT | FTAFeldMDT;
    case 3: return FTAFeldU | FTAFeldH;
    case 4: return FTAFeldLambda1 | FTAFeldMDT;
    case 5: return FTAFeldLambda1 | FTAFeldMTTR | FTAFeldTau;
    case 6:
        return FTAFeldLambda1 | FTAFeldLambda2 | FTAFeldMue | FTAFeldN | FTAFeldK | FTAFeldM |
               FTAFeldVarianten;
    case 7: return FTAFeldLambda1 | FTAFeldMue | FTAFeldN | FTAFeldK;
    default: return 0;
    }
}

namespace {

// The conversion's steps on Extended, written out only when every step held.
bool Umrechnen(int art, Extended& lambda, Extended& my, Extended& H, Extended& U, Extended& A,
               Extended& MDT, Extended& MUT, QString& fehler) {
    TSchritte s;
    // A time of practically zero gives rate 0 instead of a failure, so a down time of 0 is
    // accepted and yields my = 0. MUT gets no such exception.
    auto rateAusZeit = [&s](Extended zeit) { return std::fabs(zeit) <= 1e-40L ? 0 : s.teilen(1, zeit); };
    switch (art) {
    case 0:
        H = s.teilen(1, MUT + MDT);
        A = s.pruefen(MUT * H);
        U = 1 - A;
        lambda = s.teilen(1, MUT);
        my = rateAusZeit(MDT);
        break;
    case 1:
        // A = 0 means that A was not given and U counts; otherwise A wins and U is overwritten.
        if (A == 0)
            A = 1 - U;
        else
            U = 1 - A;
        MUT = s.teilen(A, H);
        MDT = s.teilen(1 - A, H);
        my = rateAusZeit(MDT);
        lambda = s.teilen(1, MUT);
        break;
    case 2:
        // Written as "not above 0" so that a NaN is refused as well. Both names are collected, so
        // one message covers both inputs.
        if (!(my > 0) || !(lambda > 0)) {
            QStringList namen;
            if (!(lambda > 0)) namen << QStringLiteral("LAMBDA");
            if (!(my > 0)) namen << QStringLiteral("MY");
            fehler = QStringLiteral("Ungültige Vorgaben für:") + QStringLiteral("\r\n") + namen.join(QStringLiteral("\r\n"));
            return false;
        }
        MDT = s.teilen(1, my);
        MUT = s.teilen(1, lambda);
        H = s.teilen(1, MUT + MDT);
        A = s.pruefen(MUT * H);
        U = 1 - A;
        break;
    default: return false;
    }
    if (!s.ok) fehler = QStringLiteral("Ungültige Gleitkommaoperation");
    return s.ok;
}

} // namespace

bool KennwertUmrechnung(int art, double& lambda, double& my, bool kopieren, bool fehlerZeigen,
                        double& H, double& U, double& A, double& MDT, double& MUT,
                        const TZwischenablage& zwischenablage) {
    // Works on copies; the caller's variables stay untouched until every check, the clipboard
    // included, has passed.
    Extended l = lambda, y = my, h = H, u = U, a = A, mdt = MDT, mut = MUT;
    QString fehler;
    bool ok = Umrechnen(art, l, y, h, u, a, mdt, mut, fehler);
    // Every result must also fit the double fields it goes back to.
    for (Extended x : {l, y, h, u, a, mdt, mut})
        if (ok && !std::isfinite(double(x))) {
            ok = false;
            fehler = QStringLiteral("Gleitkommaüberlauf");
        }
    // Copies A for kind 0 and H for kind 1; kind 2 copies nothing. An absent or failing clipboard
    // function makes the whole conversion fail.
    if (ok && kopieren && (art == 0 || art == 1)) {
        const QString text = GleitTextAllgemein(art == 0 ? a : h);
        if (!zwischenablage || !zwischenablage(text)) {
            ok = false;
            fehler = QStringLiteral("Zwischenablage kann nicht geöffnet werden");
        }
    }
    if (!ok) {
        if (fehlerZeigen) MeldungImmer(fehler, 1);
        return false;
    }
    lambda = double(l), my = double(y), H = double(h), U = double(u), A = double(a);
    MDT = double(mdt), MUT = double(mut);
    return true;
}

namespace {

// Reads one text into `wert`; false (the name listed) when it is empty, no number, not above
// 0 where it must be positive, or below 0.
bool Lesen(const QString& text, const QString& name, bool positiv, double& wert, QStringList& ungueltig) {
    Extended x = 0;
    const bool zahl = !text.trimmed().isEmpty() && TextInGleit(text.trimmed(), x) && std::isfinite(double(x));
    if (!zahl || (positiv ? !(x > 0) : x < 0)) {
        ungueltig << name;
        return false;
    }
    wert = double(x);
    return true;
}

// True when the text is a number above 0.
bool Positiv(const QString& text) {
    Extended x = 0;
    return TextInGleit(text.trimmed(), x) && x > 0 && std::isfinite(double(x));
}

} // namespace

// Success shows only in the list being empty, so the caller must look at it before using the
// values.
TKennwertWerte KennwertEingabenPruefen(int art, const TKennwertTexte& t, QStringList& ungueltig) {
    TKennwertWerte w;
    ungueltig.clear();
    switch (art) {
    case 0:
        Lesen(t.MUT, QStringLiteral("MUT"), true, w.MUT, ungueltig);
        Lesen(t.MDT, QStringLiteral("MDT"), false, w.MDT, ungueltig);
        break;
    case 1:
        // With neither text above 0, A is always listed, and U only when it is empty, no number or
        // negative. A U of "0" therefore lists A alone.
        if (!Positiv(t.A) && !Positiv(t.U)) {
            ungueltig << QStringLiteral("A");
            Extended x = 0;
            if (t.U.trimmed().isEmpty() || !TextInGleit(t.U.trimmed(), x) || x < 0)
                ungueltig << QStringLiteral("U");
        } else if (!Positiv(t.A)) {
            Lesen(t.U, QStringLiteral("U"), false, w.U, ungueltig);
            w.A = 0;
        } else {
            // A positive A takes precedence even when U is filled in as well; the zero in U marks
            // it as not given.
            Lesen(t.A, QStringLiteral("A"), true, w.A, ungueltig);
            w.U = 0;
        }
        Lesen(t.H, QStringLiteral("H"), false, w.H, ungueltig);
        break;
    case 2:
        Lesen(t.LAMBDA, QStringLiteral("LAMBDA"), true, w.lambda, ungueltig);
        Lesen(t.MY, QStringLiteral("MY"), true, w.my, ungueltig);
        break;
    default: break;
    }
    return w;
}

// The difference is in days with fractions, and negative when the end lies before the start. If
// either text cannot be read, tage keeps its value.
bool TagesDifferenz(const QString& start, const QString& ende, double& tage) {
    TDateTime a = 0, b = 0;
    if (!TextInDatumZeit(start.trimmed(), a) || !TextInDatumZeit(ende.trimmed(), b)) return false;
    tage = b - a;
    return true;
}
