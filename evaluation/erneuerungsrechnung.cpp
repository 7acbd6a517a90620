// The question dispatch of the renewal calculation, the planning-time search, the spare-part
// series, the current instance and the free lookups other parts call.

#include "erneuerungsrechnung.h"

#include "erneuerungshilfen.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "runden.h"
#include "spezialfunktionen.h"
#include "undefiniert.h"

#include <cmath>
#include <memory>

using namespace erneuerung;

std::array<TReihenKoff, 4> ErneuReihenKoeffizienten{};

Port<void()> ErsatzteilzahlKern("ErsatzteilzahlKern", PortBedarf::Programm,
                                [] { RechenStatus = 3; });
Port<void()> StrategieKurveKern("StrategieKurveKern", PortBedarf::Programm,
                                [] { RechenStatus = 3; });
Port<void()> InstandhaltungsOptimumKern("InstandhaltungsOptimumKern", PortBedarf::Programm,
                                        [] { RechenStatus = 3; });

namespace {

// Doublings and bisection steps of the planning-time search.
constexpr Integer kSuchGrenze = 200;

// Empty until ErneuerungsRechnungAktuell fills it. ErneuerungsRechnungFinalisieren destroys the
// object, so references obtained before that call must not be used afterwards.
std::unique_ptr<TErneuerungsRechnung>& Instanz() {
    static std::unique_ptr<TErneuerungsRechnung> instanz;
    return instanz;
}

// The tables borrow the program's current model (type, parameters, series); it is given back
// when the outermost calculation ends.
class ModellLeihe {
public:
    ModellLeihe()
        : typ_(AnalyseVorgabe->fIVert), p1_(ParaRech->fPar1), p2_(ParaRech->fPar2),
          p3_(ParaRech->fPar3), reihe_(*NipaRech) {
        ++tiefe_;
    }
    // Nested loans only lower the depth. When ErsatzteilReiheRechnen calls FrageRechnen, the inner
    // loan takes the depth from 2 to 1 and restores nothing; the model returns when the outer one
    // reaches 0.
    ~ModellLeihe() {
        if (--tiefe_ > 0) return;
        AnalyseVorgabe->fIVert = typ_;
        ParaRech->fPar1 = p1_;
        ParaRech->fPar2 = p2_;
        ParaRech->fPar3 = p3_;
        *NipaRech = reihe_;
    }
    // A copy would lower the depth without having raised it, and the model would be given back too
    // early.
    ModellLeihe(const ModellLeihe&) = delete;
    ModellLeihe& operator=(const ModellLeihe&) = delete;

private:
    static inline int tiefe_ = 0;
    Integer typ_;
    Extended p1_, p2_, p3_;
    TNipaRech reihe_;
};

} // namespace

TErneuerungsRechnung& ErneuerungsRechnungAktuell() {
    auto& instanz = Instanz();
    if (!instanz) instanz = std::make_unique<TErneuerungsRechnung>();
    return *instanz;
}

// The result lists are global and not owned by the calculation object, so dropping the object does
// not free them; each is released separately.
void ErneuerungsRechnungFinalisieren() {
    Instanz().reset();
    for (ListMatrix* l : {&ErneuerungsdichteTabelle(), &ErneuerungsfunktionTabelle(),
                          &AusfallTabelle(), &LaufzeitTabelle(), &RestlebensdauerDichte(),
                          &RestlebensdauerVerteilung(), &RestlebensdauerPrognose()})
        ListeFreigeben(*l);
    ErneuerungsWerte.clear();
    ErneuReihenKoeffizienten = {};
}

void AnagrenzInitialisieren() {
    ProgrammprotokollSchritt("Anagrenz initialization");
}

// This and the following six accessors give fixed slots 0 to 6 of ErgebnisListen their names; two
// tables sharing a slot would overwrite each other.
ListMatrix& ErneuerungsdichteTabelle() {
    return ErgebnisListen[0];
}
ListMatrix& ErneuerungsfunktionTabelle() {
    return ErgebnisListen[1];
}
ListMatrix& AusfallTabelle() {
    return ErgebnisListen[2];
}
ListMatrix& LaufzeitTabelle() {
    return ErgebnisListen[3];
}
ListMatrix& RestlebensdauerDichte() {
    return ErgebnisListen[4];
}
ListMatrix& RestlebensdauerVerteilung() {
    return ErgebnisListen[5];
}
ListMatrix& RestlebensdauerPrognose() {
    return ErgebnisListen[6];
}

// One undefined moment is enough: with a known mean but an undefined spread of F, FUnbekannt is
// set for both.
void TErneuerungsRechnung::MomenteUnbekanntFeststellen() {
    const TErneuRech& er = *ErneuRech;
    FUnbekannt = WertUndefiniert(er.fEWErneu) || WertUndefiniert(er.fStreuErneu);
    GUnbekannt = WertUndefiniert(er.fEWRep) || WertUndefiniert(er.fStreuRep);
}

// Questions 0 to 4 prepare the distributions and go to the spare-part kernel, 5 to 10 work on the
// renewal process, 20 and 21 on the residual life. Other numbers compute nothing but still pass
// through the closing steps.
void TErneuerungsRechnung::FrageRechnen(Extended p) {
    if (!RechenStatusZulaessig()) return;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    ModellLeihe leihe;

    ErneuWkt = p;
    MomenteUnbekanntFeststellen();
    FrageKopie = av.fFrageSch;
    Variante = 0;
    er.fMiNuVor = av.fMiNuZeit;
    const Integer frage = av.fFrageSch;

    if (frage < 5) {
        av.fOGrZeich = kOffenerHorizont;
        Durchgang = 2;
        QuantilWkt = 0.999999L;
        // Questions 0 to 3 prepare the tables twice, first with the open horizon and then for 0 to
        // fPlanungsZeit. Question 4 goes on with the open ones, since its planning time is still
        // to be found.
        VerteilungenVorbereiten();
        if (frage < 4) {
            av.fUGrZeich = 0;
            av.fOGrZeich = er.fPlanungsZeit;
            VerteilungenVorbereiten();
        }
        if (RechenStatusZulaessig()) {
            switch (frage) {
            case 0:
            case 1:
                // The kernel serves several questions, so each case presets the field it asks for
                // before the call: the number of parts here, the confidence for question 2, the
                // number of objects for question 3.
                er.fStuck = 0;
                ErsatzteilzahlKern();
                break;
            case 2:
                er.fSicherErneu = 0.999L;
                ErsatzteilzahlKern();
                break;
            case 3:
                er.fAnzObjekt = 0;
                ErsatzteilzahlKern();
                break;
            default:
                PlanungszeitSuchen();
                break;
            }
        }
    } else if (frage <= 19) {
        switch (frage) {
        case 5:
            ErneuerungsfunktionRechnen(ErneuWkt);
            break;
        case 6:
        case 10:
            RekurrenzRechnen();
            break;
        case 7:
            VerfuegbarkeitRechnen();
            break;
        case 8:
        case 9: {
            // The horizon is opened below for the maintenance kernels, so the caller's value is
            // kept here and put back even if the run fails.
            const Extended gesichert = av.fOGrZeich;
            Variante = 0;
            av.fRepSch = true;
            av.fRepDauer = av.fHRepZet;
            // MomenteUnbekanntFeststellen has already run, so GUnbekannt reflects the fEWRep found
            // at the start of the question, not this 0.
            er.fEWRep = 0;
            Durchgang = 1;
            ErneuerungsLauf();
            if (RechenStatusZulaessig()) {
                ListeAnlegen(AusfallTabelle(), true, PunkteZyklus);
                ListeAnlegen(LaufzeitTabelle(), true, PunkteZyklus);
                av.fOGrZeich = kOffenerHorizont;
                // The strategy curve has to come first because it chooses the maintenance kind
                // that the optimum is then computed for.
                if (frage == 9) StrategieKurveKern();
                if (RechenStatusZulaessig()) InstandhaltungsOptimumKern();
            }
            av.fOGrZeich = gesichert;
            break;
        }
        default:
            break;
        }
    } else if (frage == 20) {
        RestlebensdauerRechnen();
    } else if (frage == 21) {
        RestnutzungsdauerRechnen();
    }

    // Undoes changes the run made to fMiNuZeit, using the copy taken at the start; after a failure
    // or status 51 the value stays as the run left it.
    if (RechenStatusZulaessig() && RechenStatus != 51) av.fMiNuZeit = er.fMiNuVor;
    ArbeitstabellenFreigeben();
}

// Answers question 4 by inverting question 2: it looks for the planning time whose confidence
// equals the target, first by growing steps, then by bisection. This relies on the confidence
// falling as the time grows.
void TErneuerungsRechnung::PlanungszeitSuchen() {
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TErneuRech& er = *ErneuRech;
    // fSicherErneu holds the target on entry but receives the kernel's answer in each trial, so
    // the target is kept aside and written back at the end.
    const Extended ziel = er.fSicherErneu;
    av.fFrageSch = 2;
    FrageKopie = 2;
    // Confidence that the spare parts reach for planning time t (undefined on failure).
    auto sicherheit = [&](Extended t) -> Extended {
        // Each trial leaves its time in fPlanungsZeit, so the result of the search is the last
        // midpoint tried.
        er.fPlanungsZeit = t;
        av.fOGrZeich = t;
        VerteilungenVorbereiten();
        if (!RechenStatusZulaessig()) return UndefiniertWert;
        er.fSicherErneu = 0.999L;
        ErsatzteilzahlKern();
        return RechenStatusZulaessig() ? er.fSicherErneu : UndefiniertWert;
    };
    Extended vorher = UntergrenzeF1, t = UntergrenzeF1, d = 1;
    bool fertig = false;
    for (Integer schritt = 0; schritt < kSuchGrenze; ++schritt) {
        // From a lower limit of 0 the trials are 1, 3, 7, 15. If 15 is the first to fall below the
        // target, the bisection starts with 7 and 15.
        vorher = t;
        t += d;
        const Extended s = sicherheit(t);
        if (WertUndefiniert(s)) break;
        d *= 2;
        if (s < ziel) {
            fertig = true;
            break;
        }
    }
    // Without a bracket there is nothing to bisect; a status already set by a failed trial is
    // kept.
    if (RechenStatusZulaessig() && !fertig) RechenStatus = StatusIterationsGrenze;
    Extended unten = vorher, oben = t;
    for (Integer schritt = 0; fertig && RechenStatusZulaessig(); ++schritt) {
        if (schritt >= kSuchGrenze) {
            RechenStatus = StatusIterationsGrenze;
            break;
        }
        const Extended m = (unten + oben) / 2;
        const Extended s = sicherheit(m);
        if (WertUndefiniert(s)) break;
        if (s < ziel)
            oben = m;
        else
            unten = m;
        // Stops once the confidence is within 0.00001 of the target or the bracket is relatively
        // that narrow, for example 0.01 wide at a time of 1000.
        if (std::fabs(s - ziel) < 1e-5L || oben - unten < 1e-5L * oben) break;
    }
    er.fSicherErneu = ziel;
    av.fFrageSch = 4;
    FrageKopie = 4;
}

// The mean series builds the renewal function once and then only looks it up, while the other kind
// answers a complete question per interval. A total time of 1200 with 4 intervals gives 300, 600,
// 900 and 1200.
void TErneuerungsRechnung::ErsatzteilReiheRechnen(bool nurMittelwert, Integer anzahl,
                                                  Integer stellen) {
    TErneuRech& er = *ErneuRech;
    ModellLeihe leihe;
    if (nurMittelwert) ErneuerungsfunktionRechnen(0.99L);
    const Extended gesamt = er.fPlanungsZeit;
    // With stellen = 1 the factor is 10, so 2.25 becomes 22.5, rounds to 22 and is stored as 2.2.
    // A negative value switches rounding off.
    const Extended faktor = stellen >= 0 ? std::pow(10.0L, static_cast<Extended>(stellen)) : 1;
    for (Integer i = 1; i <= anzahl; ++i) {
        er.fPlanungsZeit = i * gesamt / anzahl;
        Extended wert;
        if (nurMittelwert) {
            wert = ErneuerungsfunktionWert(0, er.fPlanungsZeit) * er.fAnzObjekt;
        } else {
            FrageRechnen(0.99L);
            wert = er.fStuck;
        }
        // Half to even, as the current rounding mode does.
        if (stellen >= 0) wert = RundenGerade(wert * faktor) / faktor;
        // The list is not enlarged here; values beyond its size are dropped, so the caller has to
        // size it beforehand.
        if (static_cast<size_t>(i) <= ErneuerungsWerte.size())
            ErneuerungsWerte[static_cast<size_t>(i - 1)] = wert;
    }
    er.fPlanungsZeit = gesamt;
}

void ErneuerungsRechnung() {
    ErneuerungsRechnungAktuell().FrageRechnen(0.99L);
}

void ErneuerungsFrageRechnen(Extended p) {
    ErneuerungsRechnungAktuell().FrageRechnen(p);
}

// Called directly, the member lacks the set-up that FrageRechnen provides, so the status check,
// the model loan and the moment flags are supplied here.
void ErneuerungsfunktionRechnen(Extended p) {
    if (!RechenStatusZulaessig()) return;
    ModellLeihe leihe;
    auto& r = ErneuerungsRechnungAktuell();
    r.MomenteUnbekanntFeststellen();
    r.ErneuerungsfunktionRechnen(p);
}

// Adds neither a status check nor a model loan and uses Durchgang as it stands.
void ErneuerungsLauf() {
    ErneuerungsRechnungAktuell().ErneuerungsLauf();
}

void ErsatzteilReiheRechnen(bool nurMittelwert, Integer anzahl, Integer stellen) {
    ErneuerungsRechnungAktuell().ErsatzteilReiheRechnen(nurMittelwert, anzahl, stellen);
}

// Like the lookups below, this creates an empty calculation if none exists yet, and otherwise
// reads what the last run left.
Extended ErneuerungsdichteWert(Extended t) {
    return ErneuerungsRechnungAktuell().ErneuerungsdichteWert(t);
}
Extended ErneuerungsfunktionWert(Integer variante, Extended t) {
    return ErneuerungsRechnungAktuell().ErneuerungsfunktionWert(variante, t);
}
Extended RueckwaertsRekurrenzWert(Extended t) {
    return ErneuerungsRechnungAktuell().RueckwaertsRekurrenzWert(t);
}
Extended VorwaertsRekurrenzWert(Extended t) {
    return ErneuerungsRechnungAktuell().VorwaertsRekurrenzWert(t);
}
Extended MomentanVerfuegbarkeitWert(Extended t) {
    return ErneuerungsRechnungAktuell().MomentanVerfuegbarkeitWert(t);
}
Extended IntervallVerfuegbarkeitWert(Extended t) {
    return ErneuerungsRechnungAktuell().IntervallVerfuegbarkeitWert(t);
}
Extended RestlebensdauerWert(char16_t art, Extended t) {
    return ErneuerungsRechnungAktuell().RestlebensdauerWert(art, t);
}
Extended RestnutzungsdauerWert(Extended t) {
    return ErneuerungsRechnungAktuell().RestnutzungsdauerWert(t);
}
