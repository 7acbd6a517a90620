/*
 * Keeps the shared state of the charts and derives axis limits, titles, confidence values and
 * histogram classes from the presets, the sample and the model. GrafikArtWaehlen comes first,
 * because it fixes AktuelleKurvenart and ProzentDarstellung, which the legend, the y axis and the
 * model values read later. Settings for the chart go into GrafRec; LinienGrafikEinstellen clears
 * its y limits, so YAchsenMaximumSetzen has to run after it. TKlassenLauf walks the sample class
 * by class in ascending x.
 */
#include "grafikzustand.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "ausfallrateneinheiten.h"
#include "ergebnistexte.h"
#include "grafrec.h"
#include "kennwertberechnung.h"
#include "modellauswertung.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"
#include "weibullnetz.h"

#include <cmath>

// One of 'A', 'D', 'V' and 'Z' after a successful choice, or 27 after a cancelled one.
char16_t AktuelleKurvenart = u'V';
bool ProzentDarstellung = false;
char16_t KonfidenzAnzeige = u'J';
char16_t EmpWerteAnzeige = u'J';
Extended LetzteUGrZeich = 0, LetzteOGrZeich = 0;
Extended DichteSkalierung = 0;
Extended ObergrenzenFaktor = 1;
// Undefined means that no value has been seen yet, so the first value becomes both minimum and
// maximum.
Extended NipaMinimum = UndefiniertWert, NipaMaximum = UndefiniertWert;
Extended GrafikPunktwert = 0;
std::array<QString, 4> GrafikTexte;

bool GrafikZusatztextAn = false;
QString GrafikZusatztext;
bool SollAusfallrateAn = false;
Extended SollAusfallrate = 0;

// The function given here answers 27, which GrafikArtWaehlen treats as a cancelled choice.
Port<char16_t(Integer, bool)> GrafikVorgabeDialogAusfuehren{
    "GrafikVorgabeDialogAusfuehren", PortBedarf::Programm,
    [](Integer, bool) -> char16_t { return 27; }};
Port<bool(Extended)> AusgabegrenzenDialogDienst{"AusgabegrenzenDialogDienst", PortBedarf::Programm,
                                                [](Extended) { return false; }};
Port<bool(Extended)> AusgabegrenzenMonateDienst{"AusgabegrenzenMonateDienst", PortBedarf::Programm,
                                                [](Extended) { return false; }};
Port<char16_t(const QString&, const QString&, char16_t, const QString&, char16_t, char16_t)>
    GrafikAuswahlFrage{"GrafikAuswahlFrage", PortBedarf::Programm,
                       [](const QString&, const QString&, char16_t, const QString&, char16_t,
                          char16_t vorwahl) { return vorwahl; }};

namespace {
bool IstParametrischeArt(char16_t k) { return k == u'A' || k == u'D' || k == u'V' || k == u'Z'; }
// An absolute tolerance: limits at most 1e-14 apart count as equal, whatever their size.
bool Deutlich(Extended a, Extended b) { return std::fabs(a - b) > 1e-14L; }
} // namespace

void GrafikZustandInitialisieren() {
    KonfidenzAnzeige = EmpWerteAnzeige = u'J';
    if (AnalyseVorgabe) AnalyseVorgabe->fHistKla = 50;
}

void GrafikZustandZuruecksetzen() {
    AktuelleKurvenart = u'V';
    ProzentDarstellung = false;
    KonfidenzAnzeige = EmpWerteAnzeige = u'J';
    LetzteUGrZeich = LetzteOGrZeich = 0;
    DichteSkalierung = 0;
    ObergrenzenFaktor = 1;
    NipaMinimum = NipaMaximum = UndefiniertWert;
    GrafikPunktwert = 0;
    GrafikTexte.fill(QString());
    GrafikZusatztextAn = SollAusfallrateAn = false;
    GrafikZusatztext.clear();
    SollAusfallrate = 0;
    GrafikVorgabeDialogAusfuehren.zuruecksetzen();
    AusgabegrenzenDialogDienst.zuruecksetzen();
    AusgabegrenzenMonateDienst.zuruecksetzen();
    GrafikAuswahlFrage.zuruecksetzen();
}

// One of the four known kinds is taken directly and brings back the remembered drawing limits; any
// other argument asks the dialog and leaves the limits to ZeichengrenzenAnpassen. A cancelled or
// unknown answer returns false before the percent switch and limits are touched.
bool GrafikArtWaehlen(char16_t kurvenart) {
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    if (IstParametrischeArt(kurvenart)) {
        // Without automatic limits of this kind the axis starts at 0: remembered limits 50 to 500
        // become 0 to 500.
        if (ArtAutoGrafikGrenze == 0) GemerkteZeichenGrenzen[0] = 0;
        av.fUGrZeich = GemerkteZeichenGrenzen[0];
        av.fOGrZeich = GemerkteZeichenGrenzen[1];
        ZeichenSchrittweiteSetzen();
        AktuelleKurvenart = kurvenart;
    } else {
        const char16_t gewaehlt = GrafikVorgabeDialogAusfuehren(0, false);
        if (gewaehlt == 27 || !IstParametrischeArt(gewaehlt)) {
            AktuelleKurvenart = 27;
            return false;
        }
        AktuelleKurvenart = gewaehlt;
    }
    // Needs the kind chosen above; densities and failure rates are not shown in percent.
    ProzentDarstellung = Ve_in_pro && (AktuelleKurvenart == u'V' || AktuelleKurvenart == u'Z');
    ZeichengrenzenAnpassen();
    return true;
}

void KonfidenzSchalterSetzen(bool erlaubt) {
    const bool stichprobe = StichprobeVorhanden();
    // The conditional applies to the whole chain, so every condition must hold: estimated instead
    // of given parameters, the option, the caller's permission and a sample.
    KonfidenzAnzeige = !ParameterVorgegeben() && KonFiAnz && erlaubt && stichprobe ? u'J' : u'N';
    EmpWerteAnzeige = EmpWeAnz && stichprobe ? u'J' : u'N';
}

// Sample range, drawing limits and remembered limits must all be usable. If one of the three is
// not, even valid drawing limits give way to the sample range. Without loaded sample data nothing
// changes.
void ZeichengrenzenAnpassen() {
    if (!StichDatenGeladen) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    const TStichEin& se = *StichEin;
    const bool bereich = Deutlich(se.fOGr, se.fUGr);
    const bool zeichen = av.fUGrZeich < av.fOGrZeich && Deutlich(av.fUGrZeich, av.fOGrZeich);
    const bool gemerkt = GemerkteZeichenGrenzen[0] < GemerkteZeichenGrenzen[1] &&
                         Deutlich(GemerkteZeichenGrenzen[0], GemerkteZeichenGrenzen[1]);
    if (!(bereich && zeichen && gemerkt)) {
        av.fUGrZeich = se.fUGr;
        av.fOGrZeich = se.fOGr;
        // Opens a range of zero width towards 0: 5 to 5 becomes 0 to 5, -5 to -5 becomes -5 to 0,
        // and 0 to 0 becomes 0 to 1.
        if (av.fUGrZeich >= av.fOGrZeich) {
            if (av.fUGrZeich < 0)
                av.fOGrZeich = 0;
            else if (av.fUGrZeich > 0)
                av.fUGrZeich = 0;
            else
                av.fOGrZeich = 1;
        }
    }
    // Remembered so that the next GrafikArtWaehlen starts from the limits used now.
    GemerkteZeichenGrenzen = {av.fUGrZeich, av.fOGrZeich};
}

void StichprobenKopftexteBilden() {
    QString t;
    if (StichDatenGeladen) {
        const QString name = GrafikStichKopf[3];
        t = name;
        if (!GrafikStichKopf[5].isEmpty()) {
            if (!t.isEmpty()) t += u'\n';
            t += GrafikStichKopf[5];
        }
        const QString kurz = AktuelleStichprobenbezeichnungKurz();
        // The short designation is added on its own line only if it differs from the name already
        // shown.
        if (name != kurz) t += u'\n' + kurz + u' ';
    }
    GrafikTexte[1] = t;
    GrafikTexte[2].clear();
}

QString FunktionsBezeichnung(char16_t kurvenart) {
    switch (kurvenart) {
    case u'V': return QStringLiteral("Verteilung");
    case u'D': return QStringLiteral("Dichte");
    case u'A': return QStringLiteral("Ausfallrate") + FitFidKurz(FIT);
    case u'Z': return QStringLiteral("Zuverl.Funktion");
    default: return QString();
    }
}

void FunktionsLegendeSetzen() {
    const char16_t k = AktuelleKurvenart;
    // The failure rate is named here without the unit suffix that FunktionsBezeichnung appends.
    GrafRec->Legends[0] = k == u'A'                 ? QStringLiteral("Ausfallrate")
                          : IstParametrischeArt(k) ? FunktionsBezeichnung(k)
                                                   : QStringLiteral("Funktion");
}

void YAchsenMaximumSetzen() {
    const bool vz = AktuelleKurvenart == u'V' || AktuelleKurvenart == u'Z';
    GrafRec->YMax = !vz ? 0 : ProzentDarstellung ? 100 : 1;
}

// Reads the current fIVert, which NipaFunktionswert changes, so the result depends on when this is
// called.
void ObergrenzenFaktorSetzen() {
    ObergrenzenFaktor = AktuelleKurvenart == u'A' && IstNipaTyp(AnalyseVorgabe->fIVert) ? 0.98L : 1;
}

void BewertungsgrenzeSetzen(bool mitStichprobe) {
    const Extended g = BewertungsgrenzeWert(mitStichprobe);
    // An undefined limit, or one at or beyond the upper drawing limit, leaves the line position
    // and text in GrafRec as they were.
    if (WertUndefiniert(g) || !(g < AnalyseVorgabe->fOGrZeich)) return;
    GrafRec->LinienXWert = g;
    GrafRec->Linientext = QStringLiteral("Grenze für") + u' ' + QStringLiteral("Bewertung");
}

void GrafikTitelZusatz() {
    if (GrafikZusatztextAn && !GrafikZusatztext.isEmpty())
        GrafRec->Title += u'\n' + GrafikZusatztext;
}

bool KonfidenzBerechenbar() {
    const Integer t = AnalyseVorgabe->fIVert;
    return ((t >= 1 && t <= 21) || IstNipaTyp(t)) && !NurEmpirischDienst();
}

// The bounds are computed in the call with seite 1, and seite 2 just reads what that call left in
// ParaRech. Callers must therefore ask for seite 1 first, at the same x.
Extended KonfidenzFunktionswert(Integer seite, char16_t art, Extended x) {
    if (seite == 1) {
        SchrittText = QStringLiteral("Vor ParaKonf");
        AktuelleVertrauensgrenzen(KonfidenzRecord, x, x);
        SchrittText = QStringLiteral("Nach Parakonf");
    }
    if (seite != 1 && seite != 2) return UndefiniertWert;
    const TParaRech& p = *ParaRech;
    Extended v = UndefiniertWert;
    switch (art) {
    case u'A':
    case u'R': v = seite == 1 ? p.fUGrLam : p.fOGrLam; break;
    case u'B':
    case u'D': v = seite == 1 ? p.fUGrDi : p.fOGrDi; break;
    case u'V':
    case u'Z': v = seite == 1 ? p.fUGrVer : p.fOGrVer; break;
    default: return UndefiniertWert;
    }
    // Tested before the conversions below, because 1 - v or v * 100 would turn the undefined
    // marker into an ordinary looking number.
    if (WertUndefiniert(v)) return UndefiniertWert;
    // The complement swaps the order of the bounds: distribution bounds 0.2 and 0.4 become 0.8 for
    // seite 1 and 0.6 for seite 2.
    if (art == u'Z') v = 1 - v;
    if ((art == u'V' || art == u'Z') && Ve_in_pro) v *= 100;
    return v;
}

void NipaGrenzenZuruecksetzen() { NipaMinimum = NipaMaximum = UndefiniertWert; }

// Switches the current model to type reihe + 36, so reihe 1 selects 37, and leaves it switched.
// The extremes accumulate over calls and series until NipaGrenzenZuruecksetzen is called.
Extended NipaFunktionswert(Integer reihe, Extended x) {
    AnalyseVorgabe->fIVert = reihe + 36;
    GrafikPunktwert = x;
    Extended v = GrafikFunktionswert(AktuelleKurvenart, x);
    if (WertUndefiniert(v)) return UndefiniertWert;
    if (WertUndefiniert(NipaMinimum) || v < NipaMinimum) NipaMinimum = v;
    if (WertUndefiniert(NipaMaximum) || v > NipaMaximum) NipaMaximum = v;
    // Scaled after the extremes are taken, so NipaMinimum and NipaMaximum stay fractions even in
    // percent display.
    if (ProzentDarstellung) v *= 100;
    return v;
}

void DichteFaktorVorgabe() {
    if (ZweiAchsenEmpDichte) DichteSkalierung = 1;
}

Extended GrafikFunktionswert(char16_t art, Extended x) {
    const Extended v = ModellFunktionsWertGeschuetzt(QChar(art), x);
    return WertUndefiniert(v) ? UndefiniertWert : v;
}

// Limits 0 to 1000 with ZeiKlaZaNeu = 99 give a step of 10. A divisor of 0 or less yields 0, so a
// loop advancing by this step must check for it.
Extended GrafikSchritt() {
    const Integer teiler = ZeiKlaZaNeu + 1;
    return teiler > 0 ? (AnalyseVorgabe->fOGrZeich - AnalyseVorgabe->fUGrZeich) / teiler : 0;
}

void LinienGrafikEinstellen(Integer nstats) {
    TGrafRec& g = *GrafRec;
    g.nGType = 6;
    g.nStyle = 24588;
    g.nstats = nstats;
    g.XTicks = g.XLab = 10;
    g.YMode = g.YTicks = g.YLab = 0;
    g.YMax = g.YMin = 0;
}

// GrafRec receives double values, while the Letzte variables keep the limits in full precision.
void ZeichengrenzenUebertragen() {
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    GrafRec->XMin = static_cast<double>(av.fUGrZeich);
    GrafRec->XMax = static_cast<double>(av.fOGrZeich);
    LetzteUGrZeich = av.fUGrZeich;
    LetzteOGrZeich = av.fOGrZeich;
}

QString DichteFaktorText(Extended faktor) {
    return QStringLiteral("(Fakt.emp.Werte: ") + QString::number(RundenGeradeInt64(faktor)) +
           QStringLiteral(")        ");
}

// The width is also written to the shared EmpirRech, so the object constructed last determines the
// value there.
TKlassenLauf::TKlassenLauf(Extended w) : w_(w) {
    EmpirRech->fKleinDif = w;
}

namespace {
// The empirical distribution and its bounds at x (a fresh walk, so x is taken as it is),
// going on from where `lauf` stood.
THistogrammKlasse EmpirischAn(Extended x, THistogrammLauf& lauf) {
    THistogrammKlasse k;
    KlassenEinteilen(false, x, k, &lauf);
    return k;
}
} // namespace

// Two separate walks supply the cumulative values at x and x - w, and their difference is the
// class mass. The walks and index_ only go forward, so calls must come with ascending x. The
// returned reference points to k_, which the next call overwrites; copy it to keep a class.
const THistogrammKlasse& TKlassenLauf::Schritt(Integer i, Extended x) {
    const THistogrammKlasse oben = EmpirischAn(x, obenLauf_);
    // The first class starts from fE0 and does not move the lower walk.
    const Extended unten = i == 0 ? StichEin->fE0 : EmpirischAn(x - w_, untenLauf_).kumMasse;
    k_ = oben;
    k_.klassenMasse = oben.kumMasse - unten;
    // The mass is divided by what remains above the class: 0.5 below and 0.6 above give 0.1 / 0.4
    // = 0.25. From 0.99 on the remainder is close to zero and the rate is left undefined.
    k_.klassenRate = oben.kumMasse < 0.99L ? k_.klassenMasse / (1 - oben.kumMasse) : UndefiniertWert;
    // Columns 1..3 hold the failures, right- and left-censored values in ascending order.
    const std::array<Integer, 3> anzahl{StichEin->fNa, StichEin->fNr, StichEin->fNl};
    std::array<Integer, 3> imKlasse{};
    for (size_t s = 0; s < 3; ++s)
        while (index_[s] <= anzahl[s] && StichWert(static_cast<Integer>(s) + 1, index_[s]) <= x) {
            ++index_[s];
            ++imKlasse[s];
        }
    k_.anzahlAusfaelle = imKlasse[0];
    k_.anzahlRechts = imKlasse[1];
    k_.anzahlLinks = imKlasse[2];
    return k_;
}
