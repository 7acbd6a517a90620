/*
 * Fits a model to the current sample and afterwards turns it into quantiles, function values,
 * confidence bounds and parameter texts. Control passes from ParametrischeAuswertung through the
 * model adjustment to AnpassungAusfuehren, which stores the model number in fIVert and calls the
 * fit. The reading functions take the model from fIVert and parameters and function-value bounds
 * from ParaRech, so they describe whatever was put there last. RechenStatus is shared in the same
 * way, and several functions change the switch fEmpKonf for one calculation and then put it back.
 */
#include "modellauswertung.h"
#include "bestesuche.h"
#include "undefiniert.h"
#include "vertrauensgrenzen.h"

#include "analyseobjekte.h"
#include "ausfallrateneinheiten.h"
#include "auswertungsdienste.h"
#include "bestesverteilung.h"
#include "empirisch.h"
#include "grafrec.h"
#include "kennwerte.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichzugriff.h"
#include "verteilungsgruppen.h"
#include "verteilungstypen.h"
#include "weibullnetz.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <array>
#include <cmath>

bool ParameterSicherungGueltig = false;

namespace {

// Drawing limits saved by `ZeichengrenzenSichern`.
std::array<Extended, 2> GesicherteZeichengrenzen{};

// Shows the hourglass for the lifetime of the object.
class SanduhrWache {
public:
    SanduhrWache() { SanduhrAn(); }
    ~SanduhrWache() { SanduhrAus(); }
    SanduhrWache(const SanduhrWache&) = delete;
    SanduhrWache& operator=(const SanduhrWache&) = delete;
};

bool IstParametrisch(Integer modell) {
    return IstParametrischerTyp(modell);
}

void AlleOhne(QString& a, QString& b, QString& c) {
    a = b = c = TextOhne();
}

// 1 - x for a defined x, undefined otherwise.
Extended Gegenwert(Extended x) {
    // The undefined marker is passed on as it is, because after a subtraction later tests might
    // not recognise it.
    return WertUndefiniert(x) ? UndefiniertWert : 1 - x;
}

// Scaling needs both a defined value and Ve_in_pro: 0.25 then becomes 25, otherwise it stays 0.25.
Extended InProzent(Extended x) {
    return WertUndefiniert(x) || !Ve_in_pro ? x : x * 100;
}

} // namespace

// Code 55 becomes group 1 with model 0, where 0 asks for a search among the candidates; the
// caller's group is overwritten. This has to happen before the model number is compared with 0 or
// written to fIVert.
void GruppenModellAufloesen(Integer& gruppe, Integer& modell) {
    if (modell == ModellBesteParametrisch) {
        gruppe = 1;
        modell = 0;
    } else if (modell == ModellBesteReihe) {
        gruppe = 2;
        modell = 0;
    }
}

bool ParametrischeAuswertung(Integer, Integer gruppe, Integer modell, FunktionsKurvenRecord& rec,
                             Extended skalenFaktor) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    StatusZuruecksetzen();
    EmpKonfNachModus();
    // Given parameters take this short way: the fit is called with 1 and 1 whatever gruppe and
    // modell say, and neither the sample check nor the model adjustment takes place.
    if (a.fVpSch >= 1) {
        WegAufruf(AuswertungsWeg.verteilungsanpassung, Verteilungsanpassung, 1, 1, rec);
        return RechenStatusZulaessig();
    }
    GruppenModellAufloesen(gruppe, modell);
    SanduhrWache sanduhr;
    a.fFrageSch = 0;
    // The hint must be built before modell is adjusted in the next step. Afterwards requested and
    // adjusted model would be equal and the hint always empty.
    StichprobeAuswertbar(VerteilungstypHinweis(modell));
    VerteilungstypAnpassen(modell);
    DatenmatrixKontrolle();
    if (!RechenStatusZulaessig()) return false;
    // Tested only after the adjustment, which turns a requested 0 into 1 without usable events and
    // into 2 with a single one. The candidates are thus checked only when a search really follows.
    if (modell == 0 && !FunktionsmarkenPruefen(gruppe, false)) return false;
    const bool ok = AnpassungAusfuehren(gruppe, modell, rec, skalenFaktor);
    // modell still holds the number passed to the fit. For a search this is 0, which is no
    // parametric type, so ParameterBelegt accepts it without looking at P1 to P3.
    return ok && ParameterBelegt(modell);
}

bool AnpassungAusfuehren(Integer gruppe, Integer modell, FunktionsKurvenRecord& rec, Extended) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    a.fIVert = modell;
    // Clears what earlier steps left behind, so the status tests below judge this fit alone.
    RechenStatus = 0;
    WegAufruf(AuswertungsWeg.verteilungsanpassung, Verteilungsanpassung, gruppe, a.fIVert, rec);
    // Bounds at the model mean; a model without a mean (Cauchy) keeps them undefined instead of
    // failing the whole fit with status 18.
    const Extended mittel = ErwartungswertAktuell();
    if (RechenStatusZulaessig() && !WertUndefiniert(mittel)) {
        // Kept locally: the save slot of `EmpKonfSetzen` may hold the caller's switch.
        const bool empKonf = a.fEmpKonf;
        // The bounds are calculated with the switch off, whatever the caller had set. An exit
        // before the value is put back would leave it off for everything that follows.
        a.fEmpKonf = false;
        // Both ends are the mean, so the bounds are found for a single point.
        FunktionsVertrauensgrenzen(rec, mittel, mittel);
        a.fEmpKonf = empKonf;
    }
    return RechenStatusZulaessig() && a.fVpSch == 0;
}

void VerteilungstypAnpassen(Integer& modell) {
    // With one event a requested 0 or 5 becomes 2 while 1 stays 1; with none every request becomes
    // 1; from two events on the request stands.
    const Integer n = StichprobeAuswertbar(QString());
    if (n == 0)
        modell = 1;
    else if (n == 1 && modell != 1)
        modell = 2;
    AnalyseVorgabe->fIVert = modell;
}

QString VerteilungstypHinweis(Integer modell) {
    // modell is a copy, so the caller's variable keeps its value and the adjustment shows only in
    // fIVert. A request of 3 with a single event returns the hint with the name of type 2.
    const Integer vorher = modell;
    VerteilungstypAnpassen(modell);
    if (modell == vorher) return {};
    return VerteilungsTypText(modell) + QStringLiteral(" wird verwendet !");
}

bool ParameterBelegt(Integer modell) {
    if (!IstParametrisch(modell)) return true;
    const TParaRech& p = *ParaRech;
    // One defined parameter is enough, since not every model uses all three.
    return !WertUndefiniert(p.fPar1) || !WertUndefiniert(p.fPar2) || !WertUndefiniert(p.fPar3);
}

void KonfidenzniveauBegrenzen() {
    StatusZuruecksetzen();
    EmpirRech->fNLuck = 0;
    EmpirRech->fDiZae = 0;
    Extended& niveau = AnalyseVorgabe->fSicherVor;
    // Only values outside 0 to 1 are moved: 1.2 becomes 1 and -0.5 becomes 0.0001, while an exact
    // 0 stays 0.
    if (niveau > 1) niveau = 1;
    if (niveau < 0) niveau = 0.0001L;
}

Extended AktuellesQuantil(Extended p) {
    // NaN needs its own test because comparisons with it are false and it would slip through the
    // range check.
    if (std::isnan(p) || p < 0 || p >= 1 || WertIstNull(p) || WerteGleich(1, p))
        return UndefiniertWert;
    if (BesteVerteilungGewaehlt()) return EmpirQuantil(p);
    return Quantilwert(AnalyseVorgabe->fIVert, p);
}

bool ParameterKonfidenzTexte(bool empirisch, Integer, bool mitGrenzen, Extended p, QString& unten,
                             QString& wert, QString& oben) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    const bool empKonfVorher = a.fEmpKonf;
    a.fEmpKonf = empirisch;
    // Puts fEmpKonf back on each way out, including the early returns for an undefined p or v.
    struct Zurueck {
        bool& ziel;
        bool wert;
        ~Zurueck() { ziel = wert; }
    } zurueck{a.fEmpKonf, empKonfVorher};

    if (WertUndefiniert(p)) {
        AlleOhne(unten, wert, oben);
        return true;
    }
    Extended v = UndefiniertWert, u = UndefiniertWert, o = UndefiniertWert;
    QChar c = u' ';
    if (empirisch) {
        c = WegAufruf(AuswertungsWeg.quantilGrenzen, QuantilMitVertrauensgrenzen, KonfidenzRecord,
                      mitGrenzen, v, p, u, o);
    } else {
        v = AktuellesQuantil(p);
        // For a model the value shown comes from AktuellesQuantil; the quantile that the bounds
        // routine delivers goes into eigenesQuantil and is dropped. Test distributions skip the
        // call, so both bounds stay undefined.
        if (!IstTestverteilung()) {
            Extended eigenesQuantil = UndefiniertWert;
            c = WegAufruf(AuswertungsWeg.quantilGrenzen, QuantilMitVertrauensgrenzen,
                          KonfidenzRecord, mitGrenzen, eigenesQuantil, p, u, o);
        }
    }
    if (WertUndefiniert(v)) {
        AlleOhne(unten, wert, oben);
        return true;
    }
    wert = ZahlFormatieren(v);
    const QChar marke = EmpirRech->fGroeQ;
    if (marke != u' ' && !marke.isNull() && BesteVerteilungGewaehlt()) wert.prepend(marke);
    // A lower bound above the value is replaced by the value: 100 with a bound of 120 is shown as
    // '<' and 100, whereas a bound of 80 keeps its number. A blank from GrenzMarke is written too
    // and puts one space before the number.
    if (WertUndefiniert(u))
        unten = TextOhne();
    else if (u <= v)
        unten = GrenzMarke(c, u'L') + ZahlFormatieren(u);
    else
        unten = u'<' + ZahlFormatieren(v);
    // The same mirrored: for the value 100 an upper bound of 90 becomes '>' and 100.
    if (WertUndefiniert(o))
        oben = TextOhne();
    else if (o >= v)
        oben = GrenzMarke(c, u'R') + ZahlFormatieren(o);
    else
        oben = u'>' + ZahlFormatieren(v);
    return true;
}

bool LebensdauerKonfidenzTexte(bool empirisch, Integer, bool mitGrenzen, Extended t, QString& unten,
                               QString& wert, QString& oben) {
    if (WertUndefiniert(t)) {
        AlleOhne(unten, wert, oben);
        return true;
    }
    RechenStatus = 0;
    // The lifetime is turned into a probability and back into a quantile, so the value shown is
    // recalculated and not copied from t. If the model gives 1 for a large t, AktuellesQuantil
    // refuses it and all three texts come from TextOhne.
    const Extended p =
        empirisch ? StichSpalteSummeBis(1, t) : Funktionswert(u'V', AnalyseVorgabe->fIVert, t);
    return ParameterKonfidenzTexte(empirisch, 0, mitGrenzen, p, unten, wert, oben);
}

void AktuelleVertrauensgrenzen(FunktionsKurvenRecord& rec, Extended a, Extended b) {
    RechenStatus = 0;
    TParaRech& p = *ParaRech;
    // Cleared before the checks, so that an early return cannot leave the bounds of a previous
    // argument behind.
    p.fUGrVer = p.fOGrVer = p.fUGrDi = p.fOGrDi = p.fUGrLam = p.fOGrLam = UndefiniertWert;
    if (!StichprobeVorhanden() || ParameterVorgegeben() || a < -1e300L || b < -1e300L) return;
    if (!WertUndefiniert(a) && !WertUndefiniert(b))
        FunktionsVertrauensgrenzen(rec, a, b);
    else
        DiagnoseText = QStringLiteral("unbelegt");
}

void FunktionswertTexte(QChar art, QString& unten, QString& wert, Extended t, QString& oben,
                        int praezision, int stellen) {
    unten.clear();
    wert.clear();
    oben.clear();
    if (WertUndefiniert(t)) {
        AlleOhne(unten, wert, oben);
        return;
    }
    const Integer modell = AnalyseVorgabe->fIVert;
    const TParaRech& p = *ParaRech;
    Extended v = 0, u = 0, o = 0;
    const char16_t k = art.unicode();
    if (k == u'D' || k == u'L' || k == u'R' || k == u'V') {
        v = Funktionswert(k == u'R' ? u'V' : k, modell, t);
        // Overwrites the six bound fields in ParaRech with those at t. The switch reads them
        // through p, so this call has to come first, and bounds held there for another argument
        // are lost.
        AktuelleVertrauensgrenzen(KonfidenzRecord, t, t);
        switch (k) {
        case u'D':
            u = p.fUGrDi;
            o = p.fOGrDi;
            break;
        case u'L':
            v = AusfallrateUmrechnen(FIT, v);
            u = AusfallrateUmrechnen(FIT, p.fUGrLam);
            o = AusfallrateUmrechnen(FIT, p.fOGrLam);
            break;
        case u'R': // reliability: the distribution bounds mirrored
            // A distribution value of 0.2 with bounds 0.1 and 0.35 gives the reliability 0.8 with
            // bounds 0.65 and 0.9; exchanging the bounds keeps the lower one below the upper.
            v = Gegenwert(v);
            u = Gegenwert(p.fOGrVer);
            o = Gegenwert(p.fUGrVer);
            break;
        default:
            u = p.fUGrVer;
            o = p.fOGrVer;
            break;
        }
    }
    // Comes after the mirroring, because 1 - x needs fractions; 0.8 becomes 80 only here.
    if (art == u'R' || art == u'V') {
        v = InProzent(v);
        u = InProzent(u);
        o = InProzent(o);
    }
    auto text = [&](Extended x) {
        return WertUndefiniert(x) ? TextOhne() : ZahlFormatierenMitStellen(praezision, stellen, x);
    };
    unten = text(u);
    wert = text(v);
    oben = text(o);
}

QChar GrenzMarke(QChar c, QChar seite) {
    // '#' marks both sides, '<' only the left and '>' only the right one. '-' and '+' ignore the
    // side: '-' gives '>' and '+' gives '<' for either bound.
    const bool links = seite == u'L';
    switch (c.unicode()) {
    case u'#':
        return links ? u'<' : u'>';
    case u'-':
        return u'>';
    case u'+':
        return u'<';
    case u'<':
        return links ? u'<' : u' ';
    case u'>':
        return links ? u' ' : u'>';
    default:
        return u' ';
    }
}

bool IstTestverteilung() {
    return IstTestverteilung(AnalyseVorgabe->fIVert);
}

namespace {

// The texts of both parameter frames; `zeichengrenzen` takes the drawing limits instead of the
// sample limits.
TParameterAnzeige ParameterTexteBilden(bool meldung, bool zeichengrenzen) {
    TParameterAnzeige anzeige;
    const Integer modell = AnalyseVorgabe->fIVert;
    // A non-parametric type fails the first test, so the parameter check is not run for it. The
    // result returned then has gueltig = false and null texts.
    if (!IstParametrisch(modell) || !ParameterVorgabenPruefen(true)) {
        if (meldung)
            AuswertungsMeldung(QStringLiteral("Keine gültigen Parameter vorhanden !"), 0, true);
        return anzeige;
    }
    anzeige.gueltig = true;
    anzeige.modellIndex = modell - 1;
    const Extended unten = zeichengrenzen ? AnalyseVorgabe->fUGrZeich : StichEin->fUGr;
    const Extended oben = zeichengrenzen ? AnalyseVorgabe->fOGrZeich : StichEin->fOGr;
    // Limits of 0 and 10 are shown, while -5 and 0 leave both texts null because of the second
    // condition.
    if (unten < oben && oben != 0) {
        anzeige.untereGrenze = GleitTextAllgemein(unten);
        anzeige.obereGrenze = GleitTextAllgemein(oben);
    }
    bool mitP1 = false, mitP2 = false, mitP3 = false;
    ParameterBelegung(mitP1, mitP2, mitP3);
    const TParaRech& p = *ParaRech;
    if (mitP1) anzeige.p1 = GleitTextAllgemein(p.fPar1);
    if (mitP2) anzeige.p2 = GleitTextAllgemein(p.fPar2);
    if (mitP3) anzeige.p3 = GleitTextAllgemein(p.fPar3);
    LDMerkmalGrafik(anzeige.merkmal);
    anzeige.merkmal = anzeige.merkmal.left(255);
    return anzeige;
}

} // namespace

TParameterAnzeige ParameterAnzeigen(bool meldung) {
    return ParameterTexteBilden(meldung, false);
}

bool GrafikParameterTexte(bool meldung, QString& p1, QString& p2, QString& p3, QString& untere,
                          QString& obere, QString& merkmal, Integer& modellIndex) {
    const TParameterAnzeige a = ParameterTexteBilden(meldung, true);
    // On failure the reference arguments keep their old contents, so the caller has to test the
    // result before using them.
    if (!a.gueltig) return false;
    p1 = a.p1;
    p2 = a.p2;
    p3 = a.p3;
    untere = a.untereGrenze;
    obere = a.obereGrenze;
    merkmal = a.merkmal;
    modellIndex = a.modellIndex;
    return true;
}

// There is a single slot: a second save replaces the first, and restoring before any save sets
// both limits to 0.
void ZeichengrenzenSichern(bool sichern) {
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    if (sichern) {
        GesicherteZeichengrenzen = {a.fUGrZeich, a.fOGrZeich};
    } else {
        a.fUGrZeich = GesicherteZeichengrenzen[0];
        a.fOGrZeich = GesicherteZeichengrenzen[1];
    }
}

void ParameterSicherungVerwerfen() {
    ParameterSicherungGueltig = false;
}

TQuantilGrenzen QuantilMarken(bool empirisch, bool mitGrenzen, Extended p) {
    TQuantilGrenzen g{UndefiniertWert, UndefiniertWert, UndefiniertWert, u' ', u' ', u' '};
    if (WertUndefiniert(p)) return g;
    // The switch is put back by hand further down, so no return may be placed between here and
    // that line.
    const bool empKonf = AnalyseVorgabe->fEmpKonf;
    AnalyseVorgabe->fEmpKonf = empirisch;
    Extended v = UndefiniertWert, u = UndefiniertWert, o = UndefiniertWert;
    char16_t c = u' ';
    if (empirisch) {
        c = WegAufruf(AuswertungsWeg.quantilGrenzen, QuantilMitVertrauensgrenzen, KonfidenzRecord,
                      mitGrenzen, v, p, u, o);
    } else {
        v = AktuellesQuantil(p);
        if (!IstTestverteilung()) {
            Extended q = 0;
            c = WegAufruf(AuswertungsWeg.quantilGrenzen, QuantilMitVertrauensgrenzen,
                          KonfidenzRecord, mitGrenzen, q, p, u, o);
        }
    }
    AnalyseVorgabe->fEmpKonf = empKonf;
    // Without a value the bounds just calculated are dropped as well, and g goes back with
    // undefined numbers and blank marks.
    if (WertUndefiniert(v)) return g;
    g.wert = v;
    const char16_t q = EmpirRech->fGroeQ;
    if (q != u' ' && q != 0 && BesteVerteilungGewaehlt()) g.wertMarke = q;
    if (!WertUndefiniert(u)) {
        // Number and mark must follow the same comparison: for the value 100 a bound of 120 gives
        // 100 with '<', a bound of 80 gives 80 with the mark from GrenzMarke.
        g.unten = u <= v ? u : v;
        g.untenMarke = u <= v ? GrenzMarke(c, u'L') : QChar(u'<');
    }
    if (!WertUndefiniert(o)) {
        g.oben = o >= v ? o : v;
        g.obenMarke = o >= v ? GrenzMarke(c, u'R') : QChar(u'>');
    }
    return g;
}
