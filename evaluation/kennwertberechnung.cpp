/*
 * Computes one numbered characteristic value of the current analysis per call, rounded as its
 * display shows it, and leaves its text and confidence bounds in globals. `KennwerteBerechnung`
 * secures the model, may swap it for one the renewal calculation accepts, collects moments and
 * time points, fetches the raw value by number, rounds it and at last adds the bounds. The inputs
 * are shared global records that helper runs overwrite, so guard objects put them back, and a
 * result has to be read before the next helper call. Figures on spare parts, residual life and
 * maintenance each start their own renewal run.
 */
#include "kennwertberechnung.h"

#include "analyseobjekte.h"
#include "ausfallrateneinheiten.h"
#include "auswertungsdienste.h"
#include "bestesuche.h"
#include "dateiwerkzeuge.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "ergebnistexte.h"
#include "erneuerungsrechnung.h"
#include "ersatzteilbedarf.h"
#include "grafrec.h"
#include "kennwerte.h"
#include "modellauswertung.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "spezialfunktionen.h"
#include "stichprobeneingabe.h"
#include "stichzugriff.h"
#include "undefiniert.h"
#include "verteilungstypen.h"
#include "weibullnetz.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <QStringLiteral>
#include <cmath>
#include <initializer_list>

// Results of the last `KennwerteBerechnung` besides its return value, overwritten by the next
// call. An empty `KennwertText` means that no text was built and the caller has only the number.
QString KennwertText;
QString UntereGrenzeText;
QString ObereGrenzeText;
// A blank mark means that the value stands without a sign of its own; another mark is put in front
// of the number in the texts.
QChar KennwertGrenzZeichen = u' ';
TKennwertGrenze UntereGrenze{UndefiniertWert, u' '};
TKennwertGrenze ObereGrenze{UndefiniertWert, u' '};
// Result of the last `FunktionsWertBerechnen`. The text can be older than the value, since some
// early returns set only the value.
Extended FunktionsWertErgebnis = UndefiniertWert;
QString FunktionsWertText;

namespace {

bool In(Integer nr, std::initializer_list<Integer> menge) {
    for (const Integer m : menge)
        if (m == nr) return true;
    return false;
}

// Shown with the sample's decimal places.
bool Zeitartig(Integer nr) {
    return In(nr, {2,  3,  7,  8,  9,  15, 17, 18, 19, 37, 38, 39, 45,
                   46, 47, 63, 64, 65, 68, 70, 72, 79, 80, 85, 86});
}

// May carry the not-rated note.
bool Bewertbar(Integer nr) {
    return In(nr, {7, 15, 17, 18, 19, 37, 38, 39, 45, 46, 47, 63, 64, 65, 70, 72, 80});
}

// Items that need a model the renewal calculation can use.
bool Erneuerungsbasiert(Integer nr) {
    return (nr >= 60 && nr <= 65) || (nr >= 69 && nr <= 78) || nr == 84;
}

// Spare-part counts: over an interval that ends at or before 0 they are 0 parts, a computed
// value; every other item at such a time point has no value.
bool IstStueckzahl(Integer nr) {
    return In(nr, {60, 61, 62, 69});
}

bool Parametrisch(Integer typ) {
    return IstParametrischerTyp(typ);
}
bool Reihentyp(Integer typ) {
    return IstReihentyp(typ);
}

Extended Prozent(Extended x) {
    // The undefined marker passes through unscaled; multiplied by 100 it might no longer be
    // recognised. `InFid` and `EinsMinus` keep to the same rule.
    return Ve_in_pro && !WertUndefiniert(x) ? x * 100 : x;
}
Extended Rateneinheit(Extended x) {
    return AusfallrateUmrechnen(FIT, x);
}
// Items 81..83: the rate in [fit] brought back to events per year of use.
Extended EreignisseProJahr(Extended x) {
    return FitInLambda(AusfallrateUmrechnen(1, x));
}
// 1 / MTBF of the exponential reference.
Extended ExpoRate() {
    const Extended mtbf = ExpoReferenz.Quantil;
    // Without a mean there is no rate, and a mean of 0 would divide by zero.
    return WertUndefiniert(mtbf) || mtbf == 0 ? UndefiniertWert : 1 / mtbf;
}
Extended InFid(Extended x) {
    return WertUndefiniert(x) ? x : LambdaInFid(x);
}
Extended EinsMinus(Extended x) {
    return WertUndefiniert(x) ? x : 1 - x;
}

// Lifetime units of an option given in periods; 0 when the option is not set.
Extended PeriodenZeit(Integer perioden) {
    // The 0 of an unset option later makes `beiZeit` report a point that is not after the start,
    // so such an item gets no value, or 0 parts when it is a count.
    return perioden > 0 ? PeriodeUmrechnen(perioden) : 0;
}
Extended GWEndeZeit() {
    return PeriodenZeit(GWEnde);
}
Extended GrundISZeit() {
    return PeriodenZeit(GrundIS);
}

// The six bound fields of `ParaRech` for the function values at t.
void GrenzenBei(Extended t) {
    // Writes into `ParaRech`, so the six fields hold the bounds of the latest t only and have to
    // be read before another call replaces them.
    AktuelleVertrauensgrenzen(KonfidenzRecord, t, t);
}

Extended AktuellerErwartungswert(Extended empirischM) {
    if (NurEmpirischDienst()) return empirischM;
    return Reihentyp(AnalyseVorgabe->fIVert) ? NipaRech->fNopEW : ParaRech->fEW;
}

// The user's renewal presets, drawing limits, costs, model parameters and planning quantities
// that the renewal-based figures change, put back when the figure is done.
class ErneuerungsVorgabenSicherung {
public:
    ErneuerungsVorgabenSicherung()
        : vorgabe_(*AnalyseVorgabe), para_(*ParaRech), erneu_(*ErneuRech) {}
    ~ErneuerungsVorgabenSicherung() {
        *AnalyseVorgabe = vorgabe_;
        *ParaRech = para_;
        TErneuRech& e = *ErneuRech;
        // Only these inputs of `ErneuRech` are put back. Results such as fOptZeit, fOptKost and
        // fStuckInt stay as the run left them, and items 72 and 73 read the first two after the
        // guard is gone. Adding those fields to this list would cut these items off from their
        // result.
        for (auto feld :
             {&TErneuRech::fSicherErneu, &TErneuRech::fAnzObjekt, &TErneuRech::fStuck,
              &TErneuRech::fPlanungsZeit, &TErneuRech::fPa11, &TErneuRech::fPa12,
              &TErneuRech::fPa13, &TErneuRech::fPa21, &TErneuRech::fPa22, &TErneuRech::fPa23,
              &TErneuRech::fPa31, &TErneuRech::fPa32, &TErneuRech::fPa33, &TErneuRech::fEWErneu,
              &TErneuRech::fStreuErneu, &TErneuRech::fEWRep})
            e.*feld = erneu_.*feld;
    }
    // A copy would write the saved records back a second time, over changes made in between.
    ErneuerungsVorgabenSicherung(const ErneuerungsVorgabenSicherung&) = delete;
    ErneuerungsVorgabenSicherung& operator=(const ErneuerungsVorgabenSicherung&) = delete;

private:
    TAnalyseVorgabe vorgabe_;
    TParaRech para_;
    TErneuRech erneu_;
};

// One run of the spare-parts demand for the current model with the analysis's residual-life
// and repair durations; false when it failed.
bool BedarfRechnen(TErsatzteilPlanung& planung) {
    const TAnalyseVorgabe& a = *AnalyseVorgabe;
    return BedarfFuerAktuellesModell(planung, a.fRepDauer, a.fMiNuZeit);
}

void RenewalFehler(const QString& text) {
    DiagnoseTextSetzen(text);
    AusnahmeAnzeige(text);
}

// What the maintenance run leaves besides the value of `IHOPT_Wert`.
struct TIhoptErgebnis {
    Extended wert = UndefiniertWert;
    // Null as long as no run succeeded, which item 71 turns into an undefined value.
    QChar wartArt;
};

TIhoptErgebnis IhoptRechnen(Integer art, Extended t) {
    TIhoptErgebnis ergebnis;
    try {
        // Lives inside the `try`, so early returns and exceptions alike put the presets back, the
        // latter before the handler runs.
        ErneuerungsVorgabenSicherung sicherung;
        TAnalyseVorgabe& a = *AnalyseVorgabe;
        a.fUGrZeich = StichEin->fUGr;
        a.fOGrZeich = StichEin->fOGr;
        // The horizon follows the sample unless t lies beyond it: with an upper limit of 1000 and
        // t = 1500 it moves to 3000.
        if (t > StichEin->fOGr) a.fOGrZeich = RundenGerade(2 * t);
        TErsatzteilPlanung planung;
        planung.sicherheit = 0.9L;
        planung.objekte = 1;
        switch (art) {
        case 1:
            planung.frageArt = 9;
            // Fixed costs replace the user's for this question, so its answer does not depend on
            // the cost presets; the guard brings those back.
            a.fHKosten = 30;
            a.fAKosten = 2;
            a.fBKosten = 1;
            break;
        case 2:
        case 3:
        case 6:
            planung.frageArt = 7;
            break;
        case 4:
        case 5:
            planung.frageArt = 6;
            // Kinds 4 and 5 work on a range twice as long as t. An undefined t ends them below
            // before a run is started.
            a.fRekurZeit = WertUndefiniert(t) ? UndefiniertWert : RundenGerade(2 * t);
            break;
        case 7:
            planung.frageArt = 5;
            break;
        default:
            return ergebnis;
        }
        if (art == 4 || art == 5) {
            if (WertUndefiniert(a.fRekurZeit)) return ergebnis;
        }
        // The run stands first in this test, so it takes place even with an undefined t and
        // refreshes `ErneuRech`, while value and strategy letter stay unset.
        if (!BedarfRechnen(planung) || WertUndefiniert(t)) return ergebnis;
        // Read while the presets of the run are still in place; on leaving, the guard restores the
        // user's strategy letter.
        ergebnis.wartArt = AnalyseVorgabe->fWartArt;
        switch (art) {
        case 1:
            ergebnis.wert = ErneuRech->fOptZeit;
            break;
        case 2:
            ergebnis.wert = MomentanVerfuegbarkeitWert(t);
            break;
        case 3:
            ergebnis.wert = IntervallVerfuegbarkeitWert(t);
            break;
        case 4:
            ergebnis.wert = VorwaertsRekurrenzWert(t);
            break;
        case 5:
            ergebnis.wert = RueckwaertsRekurrenzWert(t);
            break;
        case 6:
            ergebnis.wert = ErneuRech->fDauerVer;
            break;
        // Only kind 7 gets here, since unknown kinds have returned in the first switch.
        default:
            ergebnis.wert = ErneuerungsfunktionWert(0, t);
            break;
        }
        // Kinds 2 to 6 follow the percent switch; the time of kind 1 and the renewal count of kind
        // 7 stay unscaled.
        if (art >= 2 && art <= 6) ergebnis.wert = Prozent(ergebnis.wert);
    } catch (...) {
        RenewalFehler(QStringLiteral("Fehler bei IHOPT_Wert"));
    }
    return ergebnis;
}

// The model of the renewal items and of everything else in one call, put back at its end:
// type, parameters, bounds and characteristic values, series estimate, presets, status of the
// exponential reference.
class ModellSicherung {
public:
    // Everything is copied at the start, because it is not yet known whether another model will be
    // estimated during the call.
    ModellSicherung()
        : typ_(AnalyseVorgabe->fIVert), vorgabe_(*AnalyseVorgabe), para_(*ParaRech),
          nipa_(*NipaRech), expo_(ExpoReferenz) {}
    ~ModellSicherung() {
        // The records go back only after an estimate. Without one, bounds written into `ParaRech`
        // during the call stay there, while type and fFrageSch are set in either case.
        if (geschaetzt_) {
            *AnalyseVorgabe = vorgabe_;
            *ParaRech = para_;
            *NipaRech = nipa_;
            ExpoReferenz = expo_;
        }
        AnalyseVorgabe->fIVert = typ_;
        AnalyseVorgabe->fFrageSch = 0;
    }
    ModellSicherung(const ModellSicherung&) = delete;
    ModellSicherung& operator=(const ModellSicherung&) = delete;
    void Geschaetzt() { geschaetzt_ = true; }

private:
    Integer typ_;
    TAnalyseVorgabe vorgabe_;
    TParaRech para_;
    TNipaRech nipa_;
    TExpoReferenz expo_;
    bool geschaetzt_ = false;
};

// A model the renewal calculation can use: the exponential or Weibull model for samples with
// too few events, Weibull in place of a series estimate; estimated only when it differs from
// the analysis's own model, so given or estimated parameters of that model are used as they are.
void ErneuerungsModellWaehlen(ModellSicherung& sicherung) {
    const Integer n = StichprobeAuswertbar(QString());
    const Integer typ = AnalyseVorgabe->fIVert;
    // The count from `StichprobeAuswertbar` decides: 0 gives type 1, 1 gives type 2, and otherwise
    // a series type also becomes type 2. With a count of 5 and type 2 nothing changes, so no new
    // estimate is made.
    Integer gewaehlt = typ;
    if (n == 0)
        gewaehlt = 1;
    else if (n == 1)
        gewaehlt = 2;
    else if (Reihentyp(typ))
        gewaehlt = 2;
    if (gewaehlt == 0 || gewaehlt == typ) return;
    // Set before the estimate starts, so that an exception out of it still brings the old records
    // back.
    sicherung.Geschaetzt();
    WegAufruf(AuswertungsWeg.verteilungsanpassung, Verteilungsanpassung, 0, gewaehlt,
              KonfidenzRecord);
}

// The number its display shows (step of the value post-processing).
Extended AufAnzeigeRunden(Integer nr, Extended v) {
    // The text step below cannot do this rounding, since `KennwertStellen` returns no negative
    // number of places.
    if (Zeitartig(nr) && StiStel < 0) v = AufStellenRunden(StiStel, v);
    const Integer k = KennwertStellen(nr, v);
    if (k < 0) return v;
    // One unit of the last place shown. With k = 4 the value 0.123456 goes through the text and
    // becomes 0.1235, while 0.00003 would turn into 0 and therefore keeps 15 significant digits.
    // Negative values take that second way too.
    const Extended schwelle = std::pow(10.0L, static_cast<Extended>(-k));
    const QString text = (v == 0 || v >= schwelle)
                             ? ZahlFormatierenMitStellen(18, k, v)
                             : QString::number(static_cast<double>(v), 'g', 15);
    const Extended gelesen = TextInZahl(text);
    // When the text cannot be read back as a number, the value from before the text step is kept.
    return WertUndefiniert(gelesen) ? v : gelesen;
}

QString GrenzText(const TKennwertGrenze& g, int stellen, bool kurz = false) {
    if (WertUndefiniert(g.wert)) return TextOhne();
    const QString zahl = kurz ? VariantZahlKurz(QVariant(static_cast<double>(g.wert)))
                              : ZahlFormatierenMitStellen(18, stellen, g.wert);
    return g.marke == u' ' ? zahl : QString(g.marke) + zahl;
}

void GrenzenSetzen(Extended unten, Extended oben, int stellen, QChar uMarke = u' ',
                   QChar oMarke = u' ', bool kurz = false) {
    // Numbers and texts are set together so that they cannot disagree. An undefined bound gets the
    // text of `TextOhne`, whatever `stellen` says, and with `kurz` the number of places is not
    // used either.
    UntereGrenze = {unten, uMarke};
    ObereGrenze = {oben, oMarke};
    UntereGrenzeText = GrenzText(UntereGrenze, stellen, kurz);
    ObereGrenzeText = GrenzText(ObereGrenze, stellen, kurz);
}

void GrenzenLeeren() {
    GrenzenSetzen(UndefiniertWert, UndefiniertWert, 0);
}

// Value text and bounds of one function of the current model at t (kinds 'D', 'L', 'R', 'V');
// returns the value in the unit its text shows (percent, failure-rate unit).
Extended FunktionsGrenzen(char16_t art, Extended t, int stellen) {
    if (WertUndefiniert(t)) {
        KennwertText = TextOhne();
        GrenzenLeeren();
        return UndefiniertWert;
    }
    const Integer typ = AnalyseVorgabe->fIVert;
    // The reliability is evaluated through its complement F, because the bounds read below are
    // those of F.
    Extended v = Funktionswert(art == u'R' ? u'V' : art, typ, t);
    GrenzenBei(t);
    const TParaRech& p = *ParaRech;
    Extended u = UndefiniertWert, o = UndefiniertWert;
    switch (art) {
    case u'D':
        u = p.fUGrDi, o = p.fOGrDi;
        break;
    case u'L':
        v = Rateneinheit(v), u = Rateneinheit(p.fUGrLam), o = Rateneinheit(p.fOGrLam);
        break;
    case u'R':
        // The complement swaps the bounds: F = 0.2 between 0.1 and 0.35 gives R = 0.8 between 0.65
        // and 0.9, before percent is applied.
        v = Prozent(EinsMinus(v)), u = Prozent(EinsMinus(p.fOGrVer));
        o = Prozent(EinsMinus(p.fUGrVer));
        break;
    default:
        v = Prozent(v), u = Prozent(p.fUGrVer), o = Prozent(p.fOGrVer);
        break;
    }
    KennwertText = ZahlFormatierenMitStellen(18, stellen, v);
    GrenzenSetzen(u, o, stellen);
    return v;
}

// Bounds of a quantile at p (the value text too), as the quantile texts give them.
TQuantilGrenzen QuantilGrenzen(bool empirisch, Extended p) {
    const TQuantilGrenzen g =
        WegAufruf(AuswertungsWeg.quantilMarken, QuantilMarken, empirisch, true, p);
    KennwertText = WertUndefiniert(g.wert) ? TextOhne()
                   : g.wertMarke == u' '   ? ZahlFormatieren(g.wert)
                                           : QString(g.wertMarke) + ZahlFormatieren(g.wert);
    // Set directly and not through `GrenzenSetzen`, because that would format with a fixed number
    // of places, while these texts use the plain number format of the value.
    UntereGrenze = {g.unten, g.untenMarke};
    ObereGrenze = {g.oben, g.obenMarke};
    const auto text = [](const TKennwertGrenze& b) {
        if (WertUndefiniert(b.wert)) return TextOhne();
        return b.marke == u' ' ? ZahlFormatieren(b.wert)
                               : QString(b.marke) + ZahlFormatieren(b.wert);
    };
    UntereGrenzeText = text(UntereGrenze);
    ObereGrenzeText = text(ObereGrenze);
    return g;
}

// The current model's (or the empirical) distribution function at t.
Extended KennwertVerteilungBei(bool empirisch, Extended t) {
    if (WertUndefiniert(t)) return t;
    StatusZuruecksetzen();
    // The empirical distribution at t is the sum of sample column 1 up to t.
    return empirisch ? StichSpalteSummeBis(1, t) : Funktionswert(u'V', AnalyseVorgabe->fIVert, t);
}

struct TMomente {
    // Undefined from the start, so that items without a sample or a fit come out undefined and not
    // as 0.
    Extended M = UndefiniertWert, S = UndefiniertWert, D = UndefiniertWert, V = UndefiniertWert;
};

// What one characteristic value is computed from: the moments of the current analysis, the
// fit, the sample and the exponential reference, and the time points of the items at a time.
struct TKennwertLage {
    TMomente m;
    Extended mittel = UndefiniertWert;
    Integer typ = 0;
    bool stichprobe = false;
    // References to the live records, not copies: after `GrenzenBei` the same `p` shows the new
    // bounds. Code that needs the earlier ones has to copy them first.
    const TParaRech& p;
    const TStichEin& s;
    const TExpoReferenz& x;
    // Time points from GWEnde, GrundIS and the sample's upper limit, in this order; the item
    // number picks the index.
    Extended zeiten[3] = {UndefiniertWert, UndefiniertWert, UndefiniertWert};
    // Index into `zeiten` for items 51 to 59; the other items keep -1 and must not use it.
    Integer ersteZeit = -1;
    // An item at a time point: 1 when the point is not after the start, 2 when it is undefined.
    Integer zeitpunktFehlt = 0;

    // Besides answering, it records why a point fails, and `KennwerteBerechnung` uses that record
    // to discard the value. Undefined is tested first, because a negative marker would otherwise
    // count as a point before the start.
    bool beiZeit(Extended t) {
        if (WertUndefiniert(t))
            zeitpunktFehlt = 2;
        else if (!(t > 0) || WertIstNull(t))
            zeitpunktFehlt = 1;
        return zeitpunktFehlt == 0;
    }
    void rateBeiZeit(Extended& v, Extended t, bool untere) {
        if (!beiZeit(t)) return;
        GrenzenBei(t);
        v = Rateneinheit(untere ? p.fUGrLam : p.fOGrLam);
    }
};

// Items -10 .. 50: sample, moments, quantiles, functions at the mean, parameters, the
// exponential reference.
Extended StichprobenUndModellKennwert(TKennwertLage& l, Integer nr) {
    const TParaRech& p = l.p;
    const TStichEin& s = l.s;
    const TExpoReferenz& x = l.x;
    // Numbers without a case stay undefined, which the caller turns into the text for a missing
    // value.
    Extended v = UndefiniertWert;
    switch (nr) {
    case -10:
        v = s.fUGrSchaetz;
        break;
    case -9:
        v = s.fOGrSchaetz;
        break;
    case -7:
        v = EmpirVariationskoeffizient();
        break;
    case 1:
        v = l.typ;
        break;
    case 2:
        v = s.fUGr;
        break;
    case 3:
        v = s.fOGr;
        break;
    case 4:
        v = s.fUmfang;
        break;
    case 5:
        v = s.fNr;
        break;
    case 6:
        v = s.fNl;
        break;
    case 7:
        v = l.m.M;
        break;
    case 8:
        v = l.m.S;
        break;
    case 9:
        v = l.m.D;
        break;
    case 10:
        v = l.m.V;
        break;
    case 11:
        v = p.fSchiefe;
        break;
    case 12:
        v = p.fExzess;
        break;
    case 13:
        v = p.fEta3;
        break;
    case 14:
        v = p.fEta4;
        break;
    case 15:
        v = p.fModal;
        break;
    case 16:
        v = l.stichprobe ? p.fSicherErg : UndefiniertWert;
        break;
    case 17:
        // QW1 to QW3 are percentages: 10 asks for the quantile at 0.1.
        v = AktuellesQuantil(QW1 / 100.0L);
        break;
    case 18:
        v = AktuellesQuantil(QW2 / 100.0L);
        break;
    case 19:
        v = AktuellesQuantil(QW3 / 100.0L);
        break;
    case 20:
        // The order around the comma matters: the bounds at the mean have to be written before the
        // field is read. The other items for a lower or upper bound at the mean work the same way.
        GrenzenBei(l.m.M), v = InFid(p.fUGrLam);
        break;
    case 22:
        GrenzenBei(l.m.M), v = InFid(p.fOGrLam);
        break;
    case 21:
        // The guarded call gives the undefined marker where the plain one would throw, and also
        // when only empirical values are in use.
        v = ModellFunktionsWertGeschuetzt(u'I', l.m.M);
        break;
    case 23:
        GrenzenBei(l.m.M), v = Rateneinheit(p.fUGrLam);
        break;
    case 25:
        GrenzenBei(l.m.M), v = Rateneinheit(p.fOGrLam);
        break;
    case 24:
        v = ModellFunktionsWertGeschuetzt(u'A', l.m.M);
        break;
    case 26:
        GrenzenBei(l.m.M), v = Prozent(p.fUGrVer);
        break;
    case 28:
        GrenzenBei(l.m.M), v = Prozent(p.fOGrVer);
        break;
    case 27:
        // Leaves here as a share. When bounds are made, `KennwertGrenzenBestimmen` replaces it by
        // the value in the unit of its text.
        v = ModellFunktionsWertGeschuetzt(u'V', l.m.M);
        break;
    case 29:
        GrenzenBei(l.m.M), v = p.fUGrDi;
        break;
    case 31:
        GrenzenBei(l.m.M), v = p.fOGrDi;
        break;
    case 30:
        v = ModellFunktionsWertGeschuetzt(u'D', l.m.M);
        break;
    case 32:
        GrenzenBei(l.m.M), v = Prozent(EinsMinus(p.fOGrVer));
        break;
    case 34:
        GrenzenBei(l.m.M), v = Prozent(EinsMinus(p.fUGrVer));
        break;
    case 33:
        v = ModellFunktionsWertGeschuetzt(u'Z', l.m.M);
        break;
    case 35:
        v = p.fPar1;
        break;
    case 36:
        v = p.fPar2;
        break;
    case 37: {
        bool p1 = false, p2 = false, p3 = false;
        // p3 tells whether the model has a third parameter; without this test a number in fPar3
        // that the model does not use would be reported.
        ParameterBelegung(p1, p2, p3);
        v = p3 ? p.fPar3 : UndefiniertWert;
        break;
    }
    case 38:
        v = EmpirErwartungswert();
        break;
    case 39:
        v = EmpirStreuung();
        break;
    case 40:
        v = !l.stichprobe ? UndefiniertWert : l.typ == 0 ? p.fBestFolge2[1] : p.fMaxDiff;
        break;
    case 43:
        v = l.stichprobe ? Prozent(AnalyseVorgabe->fSicherVor) : UndefiniertWert;
        break;
    case 45:
        // The returned number cannot carry the mark of the bound, so the mark goes into the global
        // beside it.
        v = x.UGrenze, KennwertGrenzZeichen = x.UArt;
        break;
    case 46:
        v = x.Quantil;
        break;
    case 47:
        v = x.OGrenze, KennwertGrenzZeichen = x.OArt;
        break;
    case 48:
        v = Rateneinheit(x.UGrLam);
        break;
    case 49:
        v = Rateneinheit(ExpoRate());
        break;
    case 50:
        v = Rateneinheit(x.OGrLam);
        break;
    default:
        break;
    }
    return v;
}

// Items 51 .. 86: rates and spare parts at fixed time points, renewal and maintenance figures.
Extended ZeitpunktKennwert(TKennwertLage& l, Integer nr) {
    const TStichEin& s = l.s;
    const TExpoReferenz& x = l.x;
    Extended v = UndefiniertWert;
    switch (nr) {
    case 51:
    case 54:
    case 57:
        // Items 51 to 59 form three groups of lower bound, value and upper bound, one group per
        // time point. Item 56 gives (56 - 51) / 3 = 1, so it is the upper bound at the second
        // point.
        l.rateBeiZeit(v, l.zeiten[l.ersteZeit], true);
        break;
    case 53:
    case 56:
    case 59:
        l.rateBeiZeit(v, l.zeiten[l.ersteZeit], false);
        break;
    case 52:
    case 55:
    case 58:
        if (l.beiZeit(l.zeiten[l.ersteZeit])) v = ModellFunktionsWertGeschuetzt(u'A', l.zeiten[l.ersteZeit]);
        break;
    case 60:
    case 61:
        // Items 60 and 61 take points 0 and 1. An unset GWBeginn gives 0, and the count then
        // covers the whole time up to the point.
        if (l.beiZeit(l.zeiten[nr - 60])) v = ErsatzteilAnzahl(PeriodenZeit(GWBeginn), l.zeiten[nr - 60]);
        break;
    case 62:
        if (l.beiZeit(s.fOGr)) v = ErsatzteilAnzahl(0, s.fOGr);
        break;
    case 63:
    case 64:
    case 65:
        if (l.beiZeit(l.zeiten[nr - 63])) v = RND_Wert(l.zeiten[nr - 63]);
        break;
    case 66:
        v = s.fNa;
        break;
    case 67:
        v = s.fNr + s.fNl;
        break;
    case 68:
        v = s.fOGr - s.fUGr;
        break;
    case 69: {
        // At the mean life: the program offers no fixed time point for this value.
        if (l.beiZeit(l.mittel)) v = ErsatzteilAnzahl(0, l.mittel);
        break;
    }
    case 70:
        if (l.beiZeit(l.mittel)) v = RND_Wert(l.mittel);
        break;
    case 71: {
        // The letter becomes a code: 0 for replacement at failure only, 1 for age, 2 for block. A
        // run that failed leaves a null letter and so no value.
        const TIhoptErgebnis e = IhoptRechnen(1, l.mittel);
        v = e.wartArt == u'A' ? 1 : e.wartArt == u'B' ? 2 : e.wartArt == u'E' ? 0 : UndefiniertWert;
        break;
    }
    case 72:
        // The run is made for its side effect: its return value is dropped and the optimum is read
        // from `ErneuRech`, where the guard inside the run does not reset this field.
        IhoptRechnen(1, l.mittel), v = ErneuRech->fOptZeit;
        break;
    case 73:
        IhoptRechnen(1, l.mittel), v = ErneuRech->fOptKost;
        break;
    case 74:
        // Items 74 to 78 differ only in the kind handed on, and each starts a run of its own at
        // the mean.
        v = IHOPT_Wert(2, l.mittel);
        break;
    case 75:
        v = IHOPT_Wert(3, l.mittel);
        break;
    case 76:
        v = IHOPT_Wert(6, l.mittel);
        break;
    case 77:
        v = IHOPT_Wert(4, l.mittel);
        break;
    case 78:
        v = IHOPT_Wert(5, l.mittel);
        break;
    case 79:
        v = BewertungsgrenzeWert(true);
        break;
    case 80:
        v = AktuellesQuantil(0.5L);
        break;
    case 81:
        v = EreignisseProJahr(x.UGrLam);
        break;
    case 82:
        v = EreignisseProJahr(ExpoRate());
        break;
    case 83:
        v = EreignisseProJahr(x.OGrLam);
        break;
    case 84:
        v = IHOPT_Wert(7, l.mittel);
        break;
    case 85:
    case 86:
        // Both items start as the mean; the bound step then puts the lower or the upper bound in
        // its place.
        v = l.m.M;
        break;
    default:
        break; // text items
    }
    return v;
}

// The confidence bounds of item `nr` with the value `v` (rounded to `k` places); the mean
// bounds 85 and 86 and the probabilities replace `v`.
void KennwertGrenzenBestimmen(const TKennwertLage& l, Integer nr, bool empirischeGrenzen, Integer k,
                              Extended& v) {
    const TParaRech& p = l.p;
    const TExpoReferenz& x = l.x;
    switch (nr) {
    case 7:
    case 80:
    case 85:
    case 86: {
        // The bounds of the mean are found by treating it as a quantile: F at the mean gives p,
        // and the bounds of the quantile at p are taken. For an exponential life p is about 0.632.
        QuantilGrenzen(empirischeGrenzen, KennwertVerteilungBei(empirischeGrenzen, v));
        if (nr == 85 || nr == 86) {
            // The bound itself becomes the value; its mark stays in the value text.
            const TKennwertGrenze g = nr == 85 ? UntereGrenze : ObereGrenze;
            // Text and bound have to be taken over before `GrenzenLeeren` wipes them.
            KennwertText = nr == 85 ? UntereGrenzeText : ObereGrenzeText;
            v = g.wert;
            KennwertGrenzZeichen = g.marke;
            GrenzenLeeren();
        }
        break;
    }
    case 17:
    case 18:
    case 19: {
        const Integer q = nr == 17 ? QW1 : nr == 18 ? QW2 : QW3;
        QuantilGrenzen(empirischeGrenzen, q / 100.0L);
        break;
    }
    case 38:
        // Here p comes from the empirical distribution even when the bounds are those of the
        // model.
        QuantilGrenzen(empirischeGrenzen, KennwertVerteilungBei(true, v));
        break;
    case 21:
        GrenzenBei(l.m.M);
        GrenzenSetzen(InFid(p.fUGrLam), InFid(p.fOGrLam), k);
        break;
    case 49:
        GrenzenSetzen(Rateneinheit(x.UGrLam), Rateneinheit(x.OGrLam), k);
        break;
    case 24:
        // The returned value is not needed, because `FunktionsGrenzen` has already written the
        // value text and both bounds.
        FunktionsGrenzen(u'L', l.m.M, k);
        break;
    case 52:
    case 55:
    case 58:
        FunktionsGrenzen(u'L', l.zeiten[l.ersteZeit], k);
        break;
    case 27:
    case 30:
    case 33: {
        // Probability and reliability take the value in the unit of their text.
        const char16_t art = nr == 27 ? u'V' : nr == 30 ? u'D' : u'R';
        const Extended w = FunktionsGrenzen(art, l.m.M, k);
        // The density keeps the value that is already rounded. For the other two the unit may have
        // changed to percent, so 0.25 becomes 25 and is rounded anew.
        if (nr != 30 && !WertUndefiniert(w)) v = AufAnzeigeRunden(nr, w);
        break;
    }
    case 35:
        // For other types the bounds stay as they were cleared at the start of the call.
        if (Parametrisch(l.typ)) GrenzenSetzen(p.fUPar1, p.fOPar1, k, u' ', u' ', true);
        break;
    case 36:
        if (Parametrisch(l.typ)) GrenzenSetzen(p.fUPar2, p.fOPar2, k, u' ', u' ', true);
        break;
    case 46:
        GrenzenSetzen(x.UGrenze, x.OGrenze, 0);
        break;
    case 82:
        GrenzenSetzen(EreignisseProJahr(x.UGrLam), EreignisseProJahr(x.OGrLam), k);
        break;
    default:
        break;
    }
}


} // namespace

Integer KennwertStellen(Integer nr, Extended wert) {
    // The first matching branch wins. Times take the places of the sample, counts and codes none,
    // and only the last branch looks at `wert`; an item number moved between the lists changes
    // both its text and its rounded value.
    Integer k = 0;
    if (Zeitartig(nr)) {
        // Above 16, StiStel is not used as a number of places and fStiStel of the sample steps in.
        if (StichprobeEingelesen() && StiStel > 0)
            k = StiStel > 16 ? StichEin->fStiStel : StiStel;
        else
            k = StichNachkommastellen(16);
    } else if (In(nr, {0, 1, 4, 5, 6, 60, 61, 62, 66, 67, 69, 71})) {
        k = 0;
    } else if (nr >= 11 && nr <= 14) {
        k = DezZahl;
    } else if (nr == 16) {
        k = 3;
    } else if (nr >= 20 && nr <= 22) {
        k = 6;
    } else if (nr == 73) {
        k = 8;
    } else if (nr >= 74 && nr <= 78) {
        k = Ve_in_pro ? 2 : 4;
    } else if (In(nr, {10, 26, 27, 28, 32, 33, 34, 40, 43, 81, 82, 83, -7})) {
        k = 4;
    } else {
        // An infinite or undefined value has no magnitude from which places could be derived, so
        // it gets none.
        k = std::isfinite(wert) && !WertUndefiniert(wert) ? NachkommastellenNachGroesse(wert) : 0;
    }
    return k < 0 ? 0 : k;
}

bool IstUnbewertet(Integer nr, Extended wert) {
    // The note needs an item that allows it, a usable sample and a value beyond
    // `StichLetzterWert(1, 0)`; a value equal to that limit still counts as rated.
    if (WertUndefiniert(wert) || !Bewertbar(nr) || !StichprobeVorhanden()) return false;
    if (!(StichEin->fEn > 0.1L) || StichprobeAuswertbar(QString()) < 1) return false;
    return wert > StichLetzterWert(1, 0);
}

QString UnbewertetText(Integer nr, Extended wert) {
    return IstUnbewertet(nr, wert) ? QStringLiteral(" (unbewertet)") : QString();
}

Extended BewertungsgrenzeWert(bool berechnen) {
    // The same sample conditions as in `IstUnbewertet`; a change to one of them belongs in both
    // places.
    if (!berechnen || !StichprobeVorhanden() || !(StichEin->fEn > 0.1L) ||
        StichprobeAuswertbar(QString()) < 1)
        return UndefiniertWert;
    return StichMaximum(BewertungsGrenzenArt != 0);
}

Extended ErsatzteilAnzahl(Extended von, Extended bis) {
    Extended ergebnis = UndefiniertWert;
    try {
        ErneuerungsVorgabenSicherung sicherung;
        // One run for the parts needed up to a time. fStuckInt is handed back at once, because a
        // second run overwrites it.
        const auto anzahlBis = [](Extended zeit) -> Extended {
            TErsatzteilPlanung planung;
            planung.frageArt = 1;
            planung.sicherheit = ErneuRech->fSicherErneu;
            planung.objekte = NFaktor;
            planung.planungsZeit = zeit;
            if (!BedarfRechnen(planung)) return UndefiniertWert;
            return ErneuRech->fStuckInt;
        };
        ergebnis = anzahlBis(bis);
        // The count for an interval is a difference: 7 parts up to `bis` and 3 up to `von` make 4.
        // A `von` at or below 0, or not before `bis`, leaves the full count up to `bis`.
        if (!WertUndefiniert(ergebnis) && von > 0 && von < bis) {
            const Extended vorher = anzahlBis(von);
            ergebnis = WertUndefiniert(vorher) ? UndefiniertWert : ergebnis - vorher;
        }
    } catch (...) {
        RenewalFehler(QStringLiteral("Fehler bei ErsatzteilAnzahl"));
    }
    return ergebnis;
}

Extended RND_Wert(Extended t) {
    Extended ergebnis = UndefiniertWert;
    try {
        ErneuerungsVorgabenSicherung sicherung;
        AnalyseVorgabe->fQuMRest = 2.0L;
        TErsatzteilPlanung planung;
        planung.frageArt = 10;
        planung.sicherheit = 0.9L;
        planung.objekte = 1;
        planung.planungsZeit = t;
        // The residual life is read only after a successful run and while the guard is still
        // alive, so it is evaluated with the presets of that run.
        if (BedarfRechnen(planung)) ergebnis = RestnutzungsdauerWert(t);
    } catch (...) {
        RenewalFehler(QStringLiteral("Fehler bei RND_Wert"));
    }
    return ergebnis;
}

Extended IHOPT_Wert(Integer art, Extended t) {
    return IhoptRechnen(art, t).wert;
}

Extended ModellFunktionsWert(QChar art, Extended t) {
    if (WertUndefiniert(t)) return UndefiniertWert;
    const Integer typ = AnalyseVorgabe->fIVert;
    // Distribution and reliability are returned as shares without percent, while kind 'A' is
    // already converted to the failure-rate unit in use.
    Extended v = UndefiniertWert;
    switch (art.unicode()) {
    case u'A':
        v = Rateneinheit(Funktionswert(u'L', typ, t));
        break;
    case u'I':
        v = InFid(Funktionswert(u'L', typ, t));
        break;
    case u'V':
    case u'B':
        v = Funktionswert(u'V', typ, t);
        break;
    case u'D':
        v = Funktionswert(u'D', typ, t);
        break;
    case u'Z':
        v = EinsMinus(Funktionswert(u'V', typ, t));
        break;
    default:
        return UndefiniertWert;
    }
    // Negative results are cut to 0. The marker is excluded first, since a negative marker would
    // otherwise become a valid 0.
    if (!WertUndefiniert(v) && v < 0) v = 0;
    return v;
}

Extended ModellFunktionsWertGeschuetzt(QChar art, Extended t) {
    if (NurEmpirischDienst()) return UndefiniertWert;
    // Cleared so that the status of an earlier figure is not carried into this evaluation.
    RechenStatus = 0;
    try {
        // Kind 'E' is evaluated as 'V' here; the unguarded function would answer it with the
        // undefined marker.
        return ModellFunktionsWert(art == u'E' ? QChar(u'V') : art, t);
    } catch (...) {
        DiagnoseTextSetzen(QStringLiteral("Werteart: ") + art);
        return UndefiniertWert;
    }
}

Extended FunktionsWertBerechnen(bool modellDefiniert, bool alleArten, bool fragen, QChar& art,
                                Extended& t) {
    // Returns before a text is built, so `FunktionsWertText` keeps its old content.
    if (NurEmpirischDienst()) {
        RechenStatus = 0;
        return FunktionsWertErgebnis = UndefiniertWert;
    }
    if (fragen) {
        const QString frage =
            !alleArten ? QStringLiteral("Berechnung FunktionsWert für ?")
            : modellDefiniert
                ? QStringLiteral("Berechnung parametrischen Funktionswert für ?")
                : QStringLiteral("Berechnung nichtparametrischen Funktionswert für ?");
        const char16_t gewaehlt = FunktionsArtFrage(frage, alleArten, art.unicode());
        // A cancelled question returns 0 and not the undefined marker, and leaves `art` and `t` as
        // the caller passed them.
        if (gewaehlt == 27) return FunktionsWertErgebnis = 0;
        // `art` and `t` are references, so the answers go back to the caller, who can pass them in
        // again as the next preselection.
        art = QChar(gewaehlt);
        const QString titel = modellDefiniert ? QStringLiteral("Parametrische Statistik")
                                              : QStringLiteral("Nichtparametrische Statistik");
        if (!ZahlEingabeDienst(titel, QStringLiteral("Lebensdauerpunkt t"), t)) {
            FunktionsWertText.clear();
            return FunktionsWertErgebnis = 0;
        }
    }
    // Only the guarded variant catches exceptions; when `modellDefiniert` is false they reach the
    // caller.
    const Extended v =
        modellDefiniert ? ModellFunktionsWertGeschuetzt(art, t) : ModellFunktionsWert(art, t);
    QString bezeichnung, zahl;
    switch (art.unicode()) {
    case u'A':
        bezeichnung = QStringLiteral("Lambda(t)");
        AusfallrateText(FIT, v, zahl);
        break;
    case u'I':
        bezeichnung = QStringLiteral("Lambda(t)");
        FidText(v, zahl);
        break;
    case u'V':
        bezeichnung = QStringLiteral("F(t)");
        break;
    case u'D':
        bezeichnung = QStringLiteral(" f(t)=");
        break;
    case u'Z':
        bezeichnung = QStringLiteral("R(t)      ");
        break;
    default:
        break;
    }
    // The two rate kinds already have their text from the switch; the plain format would overwrite
    // it.
    if (art != u'A' && art != u'I') zahl = ZahlFormatieren(v);
    FunktionsWertText = bezeichnung + QStringLiteral(" bei t = ") + ZahlFormatieren(t) +
                        QStringLiteral(" = ") + zahl;
    return FunktionsWertErgebnis = v;
}

Extended KennwerteBerechnung(Integer nr, bool mitGrenzen) {
    // Declared first so that it is destroyed last: the rest of the call, the return value
    // included, is worked out before the own model comes back.
    ModellSicherung modell;
    AnalyseVorgabe->fFrageSch = 0;
    KennwertText.clear();
    GrenzenLeeren();
    const QString schritt = QStringLiteral("Kennwerteberechnung ") + QString::number(nr) + u'=' +
                            ErgebnisBezeichnung(nr, true);
    DiagnoseSchrittOptional(schritt + QStringLiteral("-Anfang"));

    // Has to run before type and moments are read below, or they would belong to the replaced
    // model.
    if (Erneuerungsbasiert(nr)) ErneuerungsModellWaehlen(modell);

    KennwertGrenzZeichen = u' ';
    RechenStatus = 0;
    const bool empirisch = NurEmpirischDienst();
    TKennwertLage l{.m = {}, .p = *ParaRech, .s = *StichEin, .x = ExpoReferenz};
    l.typ = AnalyseVorgabe->fIVert;
    QChar marke = u' ';
    if (empirisch) {
        if (StichprobeVorhanden()) {
            // The mean's own mark, recorded when the mean is computed.
            l.m.M = EmpirErwartungswert();
            marke = EmpirRech->fGroeM;
            l.m.S = EmpirStreuung();
        }
    } else if (Parametrisch(l.typ)) {
        l.m = {ParaRech->fEW, ParaRech->fStreu, ParaRech->fStandAb, ParaRech->fVariaKoeff};
    } else {
        l.m = {NipaRech->fNopEW, NipaRech->fNopStreu, NipaRech->fNopStandAb,
               NipaRech->fNopVariaKoeff};
    }
    // Taken before the next step puts half the sample width in place of a missing mean. That
    // substitute therefore serves only the rate bounds 20, 22, 23 and 25, not the items that use
    // `mittel`.
    l.mittel = AktuellerErwartungswert(l.m.M);
    l.stichprobe = StichprobeVorhanden();
    if ((nr == 20 || nr == 22 || nr == 23 || nr == 25) && WertUndefiniert(l.m.M))
        l.m.M = (l.s.fOGr - l.s.fUGr) / 2;
    l.ersteZeit = nr >= 51 && nr <= 59 ? (nr - 51) / 3 : -1;
    l.zeiten[0] = GWEndeZeit();
    l.zeiten[1] = GrundISZeit();
    l.zeiten[2] = l.s.fOGr;
    const Integer typ = l.typ;

    Extended v = nr <= 50 ? StichprobenUndModellKennwert(l, nr) : ZeitpunktKennwert(l, nr);

    if (l.zeitpunktFehlt != 0) {
        // A count over an interval that ends at or before the start is 0 parts; every other
        // figure at such a point, and any figure at an undefined point, has no value.
        v = l.zeitpunktFehlt == 1 && IstStueckzahl(nr) ? 0 : UndefiniertWert;
        KennwertText.clear();
        GrenzenLeeren();
    } else {
        // The items at the mean have no value without a mean, even if a helper returned a number.
        if (nr >= 20 && nr <= 34 && WertUndefiniert(l.m.M)) v = UndefiniertWert;
        if (nr >= 35 && nr <= 37 && Reihentyp(typ)) v = UndefiniertWert;
        // Skewness, excess, the moment ratios and the mode are the parametric fit's; a series
        // model has none of its own, and those in store belong to the exponential reference.
        if (nr >= 11 && nr <= 15 && Reihentyp(typ)) v = UndefiniertWert;
        // NaN becomes the marker first, because the following steps test for the marker only.
        if (std::isnan(v)) v = UndefiniertWert;
        // Rounding comes before the bounds, so that they belong to the figure the user sees; the
        // number of places is then derived from the rounded value.
        if (!WertUndefiniert(v)) v = AufAnzeigeRunden(nr, v);
        const Integer k = KennwertStellen(nr, v);

        // A type that is neither parametric nor a series has no model to take bounds from, so the
        // sample supplies them.
        const bool empirischeGrenzen = empirisch || (!Parametrisch(typ) && !Reihentyp(typ));
        // Given parameters are not estimates, so no confidence bounds belong to them; without a
        // sample there is nothing to derive bounds from.
        const bool grenzen =
            mitGrenzen && !ParameterVorgegeben() && l.stichprobe && !WertUndefiniert(v);
        if (grenzen) {
            KennwertGrenzenBestimmen(l, nr, empirischeGrenzen, k, v);
        } else {
            // A defined value without bounds leaves `KennwertText` empty at this point; only an
            // undefined one gets a text.
            GrenzenLeeren();
            if (WertUndefiniert(v)) KennwertText = TextOhne();
        }
    }

    // Replaces a text the bound step may have written. The empirical mean gets its own mark in
    // front, item -7 is written without one.
    if ((nr == -7 || (nr == 7 && empirisch)) && !WertUndefiniert(v)) {
        const bool ohneMarke = marke.isNull() || marke == u' ' || nr == -7;
        KennwertText = (ohneMarke ? QString() : QString(marke)) + ZahlFormatieren(v);
    }
    AnalyseVorgabe->fFrageSch = 0;
    DiagnoseSchrittOptional(schritt + QStringLiteral("-Ende"));
    return v;
}
