/*
 * Turns the text entries of a spare-parts planning into numbers, runs the planning kernel on them
 * and derives costs, result rows, a P2 forecast and chart points. Inputs and answers pass through
 * shared globals: PlanungsVorgaben holds the quantities, ParaRech and AnalyseVorgabe the
 * distribution. Planungsrechnung comes first, because a run that asks for parts leaves the base
 * cost that variants are measured against. VarianteOK then loads the inputs, and Variantenwert
 * does one kernel run per P2, which the chart repeats over a range.
 */
#include "ersatzteilregeln.h"

#include "analyseobjekte.h"
#include "ersatzteilplanung.h"
#include "fortschritt.h"
#include "grafrec.h"
#include "meldung.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <cmath>

Port<Integer(bool, char16_t, Integer, Extended, Extended)> ErsatzteilKernLauf{
    "ErsatzteilKernLauf", PortBedarf::Vorgabe,
    [](bool automatisch, char16_t art, Integer frage, Extended rep, Extended nutz) {
        return ErsatzteilPlanung(true, automatisch, false, 1, art, frage, rep, nutz);
    }};

namespace {

QString Kurz(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

// A number entry: undefined when the text is no number.
Extended Wert(const QString& text) {
    return TextInWertUndefiniert(text.trimmed());
}

// Both bounds are inclusive. Finiteness is tested on the double value, so a number that overflows
// double is refused even where Extended could hold it.
bool ImBereich(Extended x, Extended unten, Extended oben) {
    return !WertUndefiniert(x) && std::isfinite(static_cast<double>(x)) && x >= unten && x <= oben;
}

constexpr Extended kOhneGrenze = 1e300L;

// The caption of the current parameters.
QString ParameterBeschriftung() {
    QString text;
    ParameterTextMitWerten(false, text);
    return text;
}

} // namespace

int ErsatzteilAnArt(int modell, int planungsGroesse) {
    return modell == 2 ? 4 : planungsGroesse;
}

// Cases 0 and 4 both ask for parts and differ only in the memo line. An unknown anArt gets the
// same row as 0.
TErsatzteilFrage ErsatzteilFrage(int anArt, bool lambdaAusN) {
    switch (anArt) {
    case 1: return {u'Z', 4, QStringLiteral("Abgesicherte Planungsperiode=")};
    case 2: return {u'O', 3, QStringLiteral("Abgesicherte Objektanzahl=")};
    case 3: return {u'S', 2, QStringLiteral("Sicherheit der Planung=")};
    case 4:
        return {u'E', 1,
                lambdaAusN ? QStringLiteral("Ermittlung Lambda aus N = ")
                           : QStringLiteral("Benötigte Ersatzteile=")};
    default: return {u'E', 1, QStringLiteral("Benötigte Ersatzteile=")};
    }
}

Integer ErsatzteilModHi(Extended nuZei, Extended repZei) {
    const bool t = nuZei > 0, ey = repZei > 0;
    if (t && ey) return 4;
    if (ey) return 3;
    if (t) return 2;
    return 1;
}

// The checks do not stop at the first bad entry, so w may hold refused or undefined numbers and
// must not be used unless the list is empty. A skipped entry keeps its default, for instance teile
// = 0 when parts are sought.
QStringList ErsatzteilVorgabenLesen(const TErsatzteilEingabe& e, int anArt, bool p2Prognose,
                                    TErsatzteilWerte& w) {
    QStringList fehler;
    const auto pruefen = [&fehler](const QString& text, const QString& titel, Extended unten,
                                   Extended oben, Extended& ziel) {
        ziel = Wert(text);
        if (!ImBereich(ziel, unten, oben)) fehler << titel + QStringLiteral(" ungültig");
    };
    pruefen(e.komponenten, QStringLiteral("Anzahl Komponenten pro Objekt"), 1, kOhneGrenze,
            w.komponenten);
    pruefen(e.nutz, QStringLiteral("Mittlere Nutzungsdauer"), 0, kOhneGrenze, w.nuZei);
    pruefen(e.ih, QStringLiteral("Mittlere IH-Dauer"), 0, kOhneGrenze, w.repZei);
    // The caption asks for a factor above 0: 0 would stretch the time axis without end.
    w.stauch = Wert(e.stress);
    if (!ImBereich(w.stauch, 0, kOhneGrenze) || w.stauch == 0)
        fehler << QStringLiteral("Stressfaktor ungültig");
    if (anArt != 0)
        pruefen(e.teile, QStringLiteral("Ersatzteilanzahl"), 0, kOhneGrenze, w.teile);
    if (anArt != 1)
        pruefen(e.zeit, QStringLiteral("Planungsperiode bis"), 0, kOhneGrenze, w.periodeBis);
    if (anArt != 2)
        pruefen(e.objekte, QStringLiteral("Anzahl ") + e.objektBegriff, 1, kOhneGrenze,
                w.objekte);
    if (anArt != 3 && !p2Prognose)
        pruefen(e.sicherheit, QStringLiteral("Sicherheit"), 0.000001L, 0.999999L, w.sicherheit);
    // The start is fixed at 0, so this refuses a period end of 0, which passes the range check
    // above. An entry of -5 draws both messages, text that is no number just the first.
    if (anArt != 1) {
        w.periodeVon = 0;
        if (!WertUndefiniert(w.periodeBis) && !(w.periodeBis > w.periodeVon))
            fehler << QStringLiteral(" Planungszeitraum ungültig");
    }
    if (p2Prognose && anArt != 3) w.sicherheit = 0.632L;
    return fehler;
}

// A base of 1000 and a new cost of 1250 give 250 / 1000 * 100 = 25. The quotient is formed only
// when both costs are above 0, so a base of 0 never divides; negative costs fall through to 0.
Extended KostenAenderungProzent(Extended neu, Extended basis) {
    if (neu > 0 && basis > 0) return (neu - basis) / basis * 100;
    if (WertIstNull(neu) && WertIstNull(basis)) return 0;
    if (WertIstNull(neu) && basis > 0) return -100;
    if (WertIstNull(basis) && neu > 0) return 100;
    return 0;
}

QStringList ErsatzteilKopfzeile(const QString& objektBegriff) {
    return {QStringLiteral("Teile"),
            QStringLiteral("Periode"),
            objektBegriff + QStringLiteral(": "),
            QStringLiteral("Sicherh."),
            QStringLiteral("ØNutzungsdauer T"),
            QStringLiteral("ØIH-Dauer E(Y)"),
            QStringLiteral("P1"),
            QStringLiteral("P2"),
            QStringLiteral("tø"),
            QStringLiteral("Planungsgröße"),
            QStringLiteral("Ergebnis:"),
            QStringLiteral("Kosten"),
            QStringLiteral("Datenbasis"),
            QStringLiteral("Bemerk.")};
}

namespace {
// The variant and forecast tables both begin with these eight captions, so a change here shifts
// the columns of both.
QStringList BasisKopf() {
    return {QStringLiteral("Basis-P1"),        QStringLiteral("Basis-P2"),
            QStringLiteral("Basis-P3"),        QStringLiteral("Planungsperiode"),
            QStringLiteral("Sicherheit"),      QStringLiteral("Kosten pro Ereignis"),
            QStringLiteral("Basisbedarf"),     QStringLiteral("Basiskosten")};
}
} // namespace

QStringList VariantenKopfzeile() {
    return BasisKopf() + QStringList{QStringLiteral("Varianten-P2"),
                                     QStringLiteral("P2-Änderung [%]"),
                                     QStringLiteral("Variantenbedarf"),
                                     QStringLiteral("Variantenkosten"),
                                     QStringLiteral("Kostenänderung [%]")};
}

QStringList P2PrognoseKopfzeile() {
    return BasisKopf() + QStringList{QStringLiteral("Zielkosten"), QStringLiteral("Zielbedarf"),
                                     QStringLiteral("P2-Prognose")};
}

QStringList ErsatzteilZeileBilden(const TErsatzteilZeilenDaten& d, int& festeSpalte) {
    QStringList z(14);
    const std::array<QString, 6> praefix{QString(), QStringLiteral(" bis "), QString(),
                                         QString(), QString(), QString()};
    for (size_t i = 0; i < d.eingaben.size(); ++i)
        if (d.sichtbar[i]) z[int(i)] = praefix[i] + d.eingaben[i];
    if (d.parameterSpalten)
        for (int i = 0; i < 3; ++i) z[6 + i] = Kurz(d.par[size_t(i)]);
    z[9] = d.planungsGroesse;
    z[10] = d.ergText;
    if (d.mitKosten) z[11] = Kurz(d.kostenwert);
    z[12] = d.datenbasis;
    z[13] = d.bemerkung;
    // Only anArt 0 to 3 have a column of their own. That cell is overwritten last, so the result
    // replaces the entry the loop put there: with anArt 1, column 1 shows the computed period
    // without the " bis " prefix.
    festeSpalte = d.anArt >= 0 && d.anArt <= 3 ? d.anArt : -1;
    if (festeSpalte >= 0) z[festeSpalte] = d.ergText;
    return z;
}

bool WeibullParameterUebernehmen(const QString& p1, const QString& p2, const QString& p3) {
    const std::array<Extended, 3> p{Wert(p1), Wert(p2), Wert(p3)};
    // All three texts are tested before anything is stored, so one bad text leaves the presets and
    // the current parameters as they were.
    for (Extended x : p)
        if (WertUndefiniert(x)) {
            Meldung(QStringLiteral("Ungültige Parametervorgaben"), 1);
            return false;
        }
    SimulationsVorgabe.p1 = p[0];
    SimulationsVorgabe.p2 = p[1];
    SimulationsVorgabe.p3 = p[2];
    ParaRech->fPar1 = p[0];
    ParaRech->fPar2 = p[1];
    ParaRech->fPar3 = p[2];
    AnalyseVorgabe->fIVert = 2;
    return ParameterVorgabenPruefen(true);
}

// The counter rises before the call, so failed runs count too. PlanungsVorgaben, the distribution
// and the members passed here must be set beforehand.
Integer TErsatzteilRechnung::Kern() {
    ++KernLaeufe;
    return ErsatzteilKernLauf(Auto, PlaArt, OFRS, RepZei, NuZei);
}

TErsatzteilLauf TErsatzteilRechnung::Planungsrechnung(const TErsatzteilEingabe& e,
                                                      bool p2Prognose, const QString& waehrung) {
    TErsatzteilLauf lauf;
    MitIntervall = MitStress = false;
    const int anArt = ErsatzteilAnArt(e.modell, e.planungsGroesse);
    TErsatzteilWerte w;
    lauf.fehler = ErsatzteilVorgabenLesen(e, anArt, p2Prognose, w);
    if (!lauf.fehler.isEmpty()) return lauf;
    NuZei = w.nuZei;
    RepZei = w.repZei;
    Stauchfaktor = w.stauch;
    // The planning counts components: 10 objects with 4 components each enter as 40. When the
    // number of objects is sought (2), there is no entry to multiply.
    if (anArt != 2) w.objekte *= w.komponenten;
    PlanungsVorgaben.objekte = w.objekte;
    PlanungsVorgaben.planungsZeit = w.periodeBis - w.periodeVon;
    PlanungsVorgaben.sicherheit = w.sicherheit;
    PlanungsVorgaben.stueck = w.teile;

    ModHi = AnalyseType = ErsatzteilModHi(NuZei, RepZei);
    const TErsatzteilFrage frage = ErsatzteilFrage(anArt, e.lambdaAusN);
    PlaArt = frage.planungsArt;
    OFRS = frage.frageSch;
    RechenStatus = 0;
    ErgMed = 66;
    AnalyseVorgabe->fIVert = 2;

    Extended lambda = 0;
    // Kept aside because stueck is reset below and read after the kernel run as the computed
    // demand.
    const Extended teileGegeben = w.teile;
    if (anArt == 4) {
        lambda = Wert(e.lambda);
        if (e.lambdaAusN) {
            // The starting rate uses the period times all components and whole parts only: a
            // period of 1000 on 40 components gives 40000, and 6.7 parts count as 6.
            lambda = ChiQuadratRateGrenze(w.sicherheit, PlanungsVorgaben.planungsZeit * w.objekte,
                                          static_cast<Integer>(std::floor(w.teile)));
            lauf.lambdaText = Kurz(lambda);
        }
        if (!(lambda > 0)) {
            lauf.fehler << QStringLiteral("Lambda ungültig");
            return lauf;
        }
        AnalyseVorgabe->fIVert = 1;
        ParaRech->fPar1 = lambda;
        ParaRech->fPar2 = UndefiniertWert;
        ParaRech->fPar3 = 0;
        PlanungsVorgaben.stueck = 0;
    }
    // A forecast replaces the planning kind by 'Z', keeps the question kind from the table and
    // takes no stress. Otherwise a stress factor of 2 scales the parameters by 0.5; a factor of 1
    // and model 1 skip the scaling.
    if (p2Prognose) {
        PlaArt = u'Z';
    } else if (Stauchfaktor != 1 && (e.modell == 0 || e.modell == 2)) {
        MitStress = ParameterSkalieren(1 / Stauchfaktor);
    }
    Auto = e.modell != 1;
    if (MitStress) lauf.stressParameter = ParameterBeschriftung();

    if (Kern() != 1) {
        if (RechenStatus != 0) lauf.statusText = StatusText(RechenStatus);
        ErgDa = false;
        return lauf;
    }
    ErgDa = true;
    lauf.gerechnet = true;
    // A forecast stops here, so ErgText, Kostenwert and Ersatzteilwert keep the values of the last
    // ordinary planning.
    if (p2Prognose) return lauf;

    // Corrects the starting rate by the ratio of given to computed parts, without a second kernel
    // run: 0.0002 with 6 given and 8 computed becomes 0.0002 * 6 / 8 = 0.00015. Kind 'L' then
    // takes the default branch of the switch and skips the cost.
    if (anArt == 4 && e.lambdaAusN) {
        const Extended berechnet = PlanungsVorgaben.stueck;
        if (berechnet > 0) lambda = lambda * teileGegeben / berechnet;
        ParaRech->fPar1 = lambda;
        lauf.lambdaText = Kurz(lambda);
        PlaArt = u'L';
    }
    switch (PlaArt) {
    case u'E':
        ErgText = QStringLiteral(" ") + QString::number(ErneuRech->fStuckInt) +
                  QStringLiteral(" (") + Kurz(PlanungsVorgaben.stueck) +
                  QStringLiteral(" rechn.)");
        break;
    case u'Z': ErgText = Kurz(PlanungsVorgaben.planungsZeit); break;
    case u'O': ErgText = Kurz(PlanungsVorgaben.objekte); break;
    case u'S': ErgText = Kurz(PlanungsVorgaben.sicherheit); break;
    default: ErgText = lauf.lambdaText; break;
    }
    lauf.ergText = ErgText;
    // The cost rests on the integer count, not on the computed fraction: 12 parts at 1000 give
    // 12000. Other kinds leave the stored cost alone, so variants go on comparing with the last
    // parts planning.
    if (PlaArt == u'E') {
        Ersatzteilwert = ErneuRech->fStuckInt;
        Kostenwert = Ersatzteilwert * Wert(e.kosten);
        lauf.memo << QStringLiteral("Kostenwert = ") + Kurz(Kostenwert) + u' ' + waehrung;
    }
    ErsteRechnung = false;
    return lauf;
}

// Returns at the first bad entry, whereas the base planning collects them all. Success loads what
// the kernel needs except P2, which Variantenwert sets for each run.
QStringList TErsatzteilRechnung::VarianteOK(const TErsatzteilEingabe& e,
                                             const TSchieberWerte& schieber) {
    // Kostenwert starts at -1, and Planungsrechnung sets it only for kind 'E', so a negative value
    // means there is no base to compare with.
    if (!(Kostenwert >= 0))
        return {QStringLiteral("Es wurde noch keine zugehörige"),
                QStringLiteral("Basisplanung durchgeführt !")};
    const auto ungueltig = [](const QString& was) {
        return QStringList{QStringLiteral("Ungültige Vorgabe für"), was, QStringLiteral("Abbruch !")};
    };
    NuZei = Wert(e.nutz);
    RepZei = Wert(e.ih);
    if (WertUndefiniert(NuZei) || !(NuZei >= 0))
        return ungueltig(QStringLiteral("Mittl. Nutzungsdauerstand !"));
    if (WertUndefiniert(RepZei) || !(RepZei >= 0))
        return ungueltig(QStringLiteral("Mittl. Instandsetzungszeit !"));
    ModHi = AnalyseType = ErsatzteilModHi(NuZei, RepZei);
    const Extended teile = Wert(e.teile), zeit = Wert(e.zeit), objekte = Wert(e.objekte);
    const Extended komponenten = Wert(e.komponenten);
    if (WertUndefiniert(teile)) return ungueltig(QStringLiteral("Ersatzteilanzahl"));
    if (WertUndefiniert(zeit)) return ungueltig(QStringLiteral("Planungsperiode"));
    if (WertUndefiniert(objekte)) return ungueltig(e.objektBegriff);
    const Extended sicherheit = Wert(e.sicherheit);
    // The upper limit is tighter than in the base planning: 0.9995 is accepted there and refused
    // here.
    if (!(sicherheit > 0 && sicherheit <= 0.999L))
        return ungueltig(QStringLiteral("Planungssicherheit"));
    PlanungsVorgaben.stueck = teile;
    PlanungsVorgaben.planungsZeit = zeit;
    // The base planning counts components; the variant compares with it, so it counts them too.
    PlanungsVorgaben.objekte = objekte * (komponenten >= 1 ? komponenten : 1);
    PlanungsVorgaben.sicherheit = sicherheit;
    // A variant asks for parts whatever the base planning asked, because its cost is a part count
    // times a price.
    PlaArt = u'E';
    OFRS = 1;
    ErgMed = 66;
    ParaRech->fPar1 = schieber[0];
    ParaRech->fPar3 = schieber[2];
    Auto = true;
    AnalyseVorgabe->fIVert = 2;
    return {};
}

// Expects VarianteOK to have accepted the current entries. Both results are cleared first, so a
// failed run returns 0, and only ErgDa tells that from a real change of 0 percent.
Extended TErsatzteilRechnung::Variantenwert(bool prozent, Extended p2Zuwachs,
                                            const TSchieberWerte& schieber, Extended kostenNeu) {
    ProzentKosten = 0;
    KostenwertNeu = 0;
    Extended p2 = schieber[1];
    ParaRech->fPar1 = schieber[0];
    ParaRech->fPar3 = schieber[2];
    AnalyseVorgabe->fIVert = 2;
    // With prozent, a slider P2 of 200 and +10 give 220; without it p2Zuwachs is P2 itself, as the
    // chart uses it. A change of -100 percent gives 0, which the next test refuses before the
    // kernel runs.
    if (!prozent)
        p2 = p2Zuwachs;
    else if (p2Zuwachs != 0)
        p2 = p2 + p2 * p2Zuwachs / 100;
    if (!(p2 > 0) || WertUndefiniert(p2)) {
        ErgDa = false;
        return ProzentKosten;
    }
    ParaRech->fPar2 = p2;
    if (Kern() != 1) {
        ErgDa = false;
        return ProzentKosten;
    }
    ErgDa = true;
    // The negated comparison turns NaN as well as negative answers into 0.
    for (Extended* x : {&PlanungsVorgaben.stueck, &PlanungsVorgaben.planungsZeit,
                        &PlanungsVorgaben.objekte, &PlanungsVorgaben.sicherheit})
        if (!(*x >= 0)) *x = 0;
    KostenwertNeu = ErneuRech->fStuckInt * kostenNeu;
    ProzentKosten = KostenAenderungProzent(KostenwertNeu, Kostenwert);
    return ProzentKosten;
}

// Relies on the demand falling as P2 grows. With a demand of 3000 / P2, a target of 10 and a start
// of 100, the probes 100, 200 and 400 yield 30, 15 and 7.5. The turn at 400 brackets 200 to 400,
// and the first midpoint, 300, hits the target after 4 runs.
bool P2PrognoseSuchen(Extended ziel, Extended start, const std::function<Extended(Extended)>& bedarf,
                      Extended& p2, Integer& laeufe) {
    laeufe = 0;
    p2 = 0;
    // The target is met at a larger demand by a smaller P2: halve while the demand is too low.
    const auto halbieren = [&](Extended d) {
        ++laeufe;
        const Extended n = bedarf(d);
        // A failed demand counts as too low and sends the search towards smaller P2.
        return WertUndefiniert(n) || ziel > n;
    };
    Extended d = start, unten = 0, oben = 0;
    bool gefunden = false;
    int richtung = 0; // 1 doubling, -1 halving
    for (int i = 0; i < 15 && !gefunden && d > 0; ++i) {
        const bool halb = halbieren(d);
        const int neu = halb ? -1 : 1;
        d = halb ? d / 2 : d * 2;
        // d has already moved on when the turn is noticed, so the bounds are worked back from it.
        // In both branches unten is the probe with enough demand and oben the one that fell short,
        // the order the bisection needs.
        if (richtung != 0 && neu != richtung) {
            gefunden = true;
            if (richtung == 1) {
                unten = d;
                oben = 2 * d;
            } else {
                unten = d / 2;
                oben = d;
            }
        }
        richtung = neu;
    }
    if (!gefunden) return false;
    for (int i = 0; i < 15; ++i) {
        p2 = (unten + oben) / 2;
        ++laeufe;
        const Extended n = bedarf(p2);
        if (WertUndefiniert(n) || ziel > n)
            oben = p2;
        else
            unten = p2;
        // For a target of 200, a demand between 198 and 202 ends the search. An undefined or
        // infinite error ends it too and leaves p2 at the last probe, so a result of true says
        // only that a bracket was found.
        const Extended fehler = WertUndefiniert(n) ? UndefiniertWert : std::fabs(n - ziel) / ziel;
        if (WertUndefiniert(fehler) || !std::isfinite(static_cast<double>(fehler)) || fehler < 0.01L)
            break;
    }
    return true;
}

// 101 points make 100 equal steps, so the last lands on oben: 500 to 1500 gives steps of 10 and
// 870 at index 37.
std::array<Extended, 101> ZielkostenStellen(Extended unten, Extended oben) {
    std::array<Extended, 101> x{};
    for (size_t i = 0; i < x.size(); ++i) x[i] = unten + Extended(i) * (oben - unten) / 100;
    return x;
}

// Has to run before the points are computed, because it resets the record they go into. The base
// values in the second text line come from the last parts planning and are -1 until there is one.
void ZielkostenGrafikVorbereiten(const TErsatzteilRechnung& r, const TZielkostenVorgabe& v) {
    if (!GrafRec) return;
    GrafRecInit();
    TGrafRec& g = *GrafRec;
    g.nGroup = 1;
    g.Legends[0] = QStringLiteral("Zielkosten");
    g.Title = QStringLiteral("Kostenprognose");
    g.TitleX = QStringLiteral("Charakt. Lebensdauer (P2) in ") + v.ldMerkmal;
    g.TitleY = v.art == u'E'   ? QStringLiteral("Anzahl Ersatzteile/Kapazitäten")
               : v.art == u'K' ? QStringLiteral("Kostenänderung in %")
                               : QStringLiteral("Zielkosten in ") + v.waehrung;
    g.Zeile1 = QStringLiteral("  für Weibull-Basisparameter P1= ") + Kurz(v.schieber[0]) +
               QStringLiteral(" P2=") + Kurz(v.schieber[1]) + QStringLiteral(" P3= ") +
               Kurz(v.schieber[2]);
    g.Zeile2 = QStringLiteral("Kosten pro Ereignis = ") + v.kostenText + u' ' + v.waehrung +
               QStringLiteral("  Basisbedarf = ") + Kurz(r.Ersatzteilwert) +
               QStringLiteral("  Basiskosten = ") + Kurz(r.Kostenwert) + u' ' + v.waehrung;
    g.XLesen = true;
    g.DatenLinear = true;
}

// Each point is a full variant run on r, so afterwards ErgDa, KostenwertNeu and ProzentKosten
// belong to the last point computed.
Integer ZielkostenPunkteRechnen(TErsatzteilRechnung& r, const TZielkostenVorgabe& v) {
    if (!GrafRec) return 0;
    TGrafRec& g = *GrafRec;
    const auto stellen = ZielkostenStellen(v.unten, v.oben);
    ZaehlfensterOeffnen(QStringLiteral("Zielkostengrafik wird erstellt, Bitte warten..."), 2,
                        {QStringLiteral("Berechnungsschritte gesamt:"),
                         QStringLiteral("Laufender Berechnungsschritt:")});
    ZaehlerWerte[0] = 100;
    Integer punkte = 0;
    // Only an abort during this run stops it, not one that earlier work left.
    AbbruchVorStartVerwerfen();
    bool abgebrochen = false;
    for (size_t i = 0; i < stellen.size(); ++i) {
        // An abort noticed at i = 35 keeps the points 0 to 34 in the chart, with punkte = 35.
        if (i % 5 == 0) {
            ZaehlerWerte[1] = Integer(i);
            ZaehlerAnzeigen();
            abgebrochen = AbbruchPruefen();
            if (abgebrochen) break;
        }
        const Extended p2 = stellen[i];
        r.Variantenwert(false, p2, v.schieber, v.kostenNeu);
        const Extended y = v.art == u'E'   ? Extended(ErneuRech->fStuckInt)
                           : v.art == u'K' ? r.ProzentKosten
                                           : r.KostenwertNeu;
        // A failed run keeps its place on the P2 axis with an undefined value, so chart indexes
        // still match stellen.
        g.Data[i] = r.ErgDa ? y : UndefiniertWert;
        g.DataX[i] = p2;
        GrafLabelSetzen(Integer(i), p2);
        punkte = Integer(i) + 1;
    }
    ZaehlfensterSchliessen();
    if (abgebrochen)
        AbbruchMelden();
    g.nPts = punkte;
    const Extended basisY = v.art == u'E' ? r.Ersatzteilwert : v.art == u'K' ? 0 : r.Kostenwert;
    // Finds the step holding the slider P2, open below and closed above: with points every 10, a
    // P2 of 870 belongs to the point at 870. A P2 at or below the first point, or beyond the last
    // one computed, gets no reference point.
    for (Integer p = 1; p < punkte; ++p)
        if (g.DataX[p - 1] < v.schieber[1] && v.schieber[1] <= g.DataX[p]) {
            GrafBezugspunktSetzen(p, 0, 1, v.schieber[1], basisY, QStringLiteral("P2-Basis"), true);
            break;
        }
    GrafikDatenVorhanden = punkte > 0;
    return punkte;
}

Integer ZielkostenGrafikFuellen(TErsatzteilRechnung& r, const TZielkostenVorgabe& v) {
    ZielkostenGrafikVorbereiten(r, v);
    return ZielkostenPunkteRechnen(r, v);
}
