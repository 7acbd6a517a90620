/*
 * Keeps the calling thread's six analysis objects behind thread-local pointers, together with
 * result stores shared by the whole process, and turns the numbers of methods, models, tests and
 * questions into display texts. AnalyseObjekteInitialisieren creates the objects, TAnalyseObjekte
 * bundles the current ones and can point a thread's pointers at a bundle, and
 * AnalyseObjekteFinalisieren deletes them and empties the stores. The text functions pass their
 * German wording through the string table; among them only ErneuerungsFrageText reads one of the
 * objects.
 */
#include "analyseobjekte.h"

#include "stringtabelle.h"
#include "verteilungstypen.h"

// In a new thread these six start as null, whatever other threads have set, until
// AnalyseObjekteInitialisieren or `Einsetzen` has run there.
JE_FADEN constinit thread_local TAnalyseVorgabe* AnalyseVorgabe = nullptr;
JE_FADEN constinit thread_local TStichEin* StichEin = nullptr;
JE_FADEN constinit thread_local TEmpirRech* EmpirRech = nullptr;
JE_FADEN constinit thread_local TParaRech* ParaRech = nullptr;
JE_FADEN constinit thread_local TNipaRech* NipaRech = nullptr;
JE_FADEN constinit thread_local TErneuRech* ErneuRech = nullptr;

// Unlike the pointers above, these three exist once for all threads, so a finalisation on one
// thread empties them for the others too.
std::array<ListMatrix, 7> ErgebnisListen;
std::vector<Extended> ErneuerungsWerte;
std::array<Extended, 100> ReihenKoeffizienten2{};

// Dereferences all six pointers without a test, so the calling thread must have its objects in
// place before.
TAnalyseObjekte TAnalyseObjekte::Aktuelle() {
    return {*AnalyseVorgabe, *StichEin, *EmpirRech, *ParaRech, *NipaRech, *ErneuRech};
}

// Stores addresses only and frees nothing: objects the pointers held before stay with their owner,
// and the new ones must outlive their use on this thread. A thread that merely borrows objects
// this way must not call AnalyseObjekteFinalisieren, which would delete them.
void TAnalyseObjekte::Einsetzen() {
    AnalyseVorgabe = &a;
    StichEin = &s;
    EmpirRech = &e;
    ParaRech = &p;
    NipaRech = &n;
    ErneuRech = &r;
}

void AnalyseObjekteInitialisieren() {
    // Makes a repeated call start afresh: the thread's old objects are deleted rather than leaked,
    // and the shared results are emptied.
    AnalyseObjekteFinalisieren();
    AnalyseVorgabe = new TAnalyseVorgabe();
    StichEin = new TStichEin();
    EmpirRech = new TEmpirRech();
    ParaRech = new TParaRech();
    NipaRech = new TNipaRech();
    ErneuRech = new TErneuRech();
}

namespace {

// Takes the pointer by reference and clears it before the deletion, so a destructor that looks at
// the global finds null and not a half-destroyed object. Null is accepted, which lets the
// finalisation run twice.
template <typename T> void Freigeben(T*& objekt) {
    T* alt = objekt;
    objekt = nullptr;
    delete alt;
}

} // namespace

void AnalyseObjekteFinalisieren() {
    Freigeben(AnalyseVorgabe);
    Freigeben(StichEin);
    Freigeben(EmpirRech);
    Freigeben(ParaRech);
    Freigeben(NipaRech);
    Freigeben(ErneuRech);
    for (ListMatrix& l : ErgebnisListen) ListeFreigeben(l);
    ErneuerungsWerte.clear();
    ReihenKoeffizienten2.fill(0);
}

// An unknown number, such as 5, leaves `text` as it was, so the caller must give it a meaningful
// value beforehand.
void SchaetzverfahrenText(Integer verfahren, QString& text) {
    switch (verfahren) {
    case 0: text = StringTabellenText("Maximum-Likelihood"); break;
    case 1: text = StringTabellenText("Kleinste Quadrate"); break;
    case 2: text = StringTabellenText("Momentenmethode"); break;
    case 3: text = StringTabellenText("Versuchsplan"); break;
    case 4: text = StringTabellenText("Parameter-Vorgabe"); break;
    case 9: text = StringTabellenText("Bestes Schätzverfahren"); break;
    default: break;
    }
}

QString NipaTypName(Integer modell) {
    switch (modell) {
    case 37: return StringTabellenText("Trigonometrische Funktionen");
    case 38: return StringTabellenText("Legendre-Polynome");
    case 39: return StringTabellenText("Laguerrefunktionen");
    case 40: return StringTabellenText("Hermitefunktionen");
    default: return StringTabellenText("noch kein Text vorbereitet");
    }
}

// Returns an empty string for an unknown model, where NipaTypName returns a filler text.
QString NipaTypKurzname(Integer modell) {
    switch (modell) {
    case 37: return StringTabellenText("Trigon.Funk.");
    case 38: return StringTabellenText("Leg.Polynome");
    case 39: return StringTabellenText("Lague.Funk.");
    case 40: return StringTabellenText("Herm.Funk.");
    default: return QString();
    }
}

namespace {

// Holds the untranslated wording; the string table is asked at each call, so the table itself can
// be a compile-time constant.
struct TypName {
    const char* lang;
    const char* kurz;
};

// Model numbers 0..30; 22..26 are placeholders.
constexpr TypName kTypNamen[31] = {
    {"Beste Verteilung", "Beste Ver."},
    {"Exponentialverteilung", "Exponential"},
    {"Weibullverteilung", "Weibull"},
    {"Maxwellverteilung", "Maxwell"},
    {"Erlangverteilung", "Erlang"},
    {"Gammaverteilung", "Gamma"},
    {"Normalverteilung", "Normal"},
    {"Logarithmische Normalverteilung", "Log.Normal"},
    {"Gestutzte Normalverteilung", "Gest.Normal"},
    {"Inverse Gaußverteilung", "Inv.Gauß"},
    {"Birnbaum-Saunders-Verteilung", "Bb-Saunders"},
    {"Extremwertverteilung I", "Extrem I"},
    {"Extremwertverteilung II", "Extrem II"},
    {"Laplace-Verteilung", "Laplace"},
    {"Gleichverteilung", "Gleich"},
    {"Paretoverteilung", "Pareto"},
    {"Cauchyverteilung", "Cauchy"},
    {"Logistische Verteilung", "Logistische"},
    {"Potenzverteilung", "Potenz"},
    {"Betaverteilung 1. Art", "Beta 1. Art"},
    {"Betaverteilung 2. Art", "Beta 2. Art"},
    {"Badewannenverteilung", "Badewannen"},
    {"Platzhalter", "Platzhalter"},
    {"Platzhalter", "Platzhalter"},
    {"Platzhalter", "Platzhalter"},
    {"Platzhalter", "Platzhalter"},
    {"Platzhalter", "Platzhalter"},
    {"Kolmogorow-Verteilung", "Kolmogorow"},
    {"Chi-Quadrat-Verteilung", "Chi-Quadrat"},
    {"F- (Fisher) Verteilung", "Fishersche"},
    {"t- (Student) Verteilung", "Student"},
};

} // namespace

// The ranges must match the tables: 0 to 30 index `kTypNamen`, 31 to 36 are reserved, 37 to 40 go
// to the series models. So 2 gives "Weibullverteilung", 38 "Legendre-Polynome", and 41 or -1 the
// closing text.
QString VerteilungsTypText(Integer modell) {
    if (modell >= 0 && modell <= 30) return StringTabellenText(kTypNamen[modell].lang);
    if (modell >= 31 && modell <= 36) return StringTabellenText("Platzhalter");
    if (modell >= 37 && modell <= 40) return NipaTypName(modell);
    return StringTabellenText("Verteilung noch nicht vereinbart");
}

// Splits the numbers exactly as VerteilungsTypText does; a new model has to be entered in both,
// and in the formula table below.
QString VerteilungsTypKurztext(Integer modell) {
    if (modell >= 0 && modell <= 30) return StringTabellenText(kTypNamen[modell].kurz);
    if (modell >= 31 && modell <= 36) return StringTabellenText("Platzhalter");
    if (modell >= 37 && modell <= 40) return NipaTypKurzname(modell);
    return StringTabellenText("Verteilung noch nicht vereinbart");
}

QString DichteFormelText(Integer modell) {
    // The position is the model number, so the placeholders at 22 to 26 and 31 to 36 must stay or
    // the later formulas would shift. Entry 0 is no density but explains the argument x.
    static const char* const kFormeln[41] = {
        "x ist das transformierte Argument t-t0",
        "p1*exp(-p1*x)",
        "(p1/p2)*(x/p2)^(p1-1)*exp[-(x/p2)^p1]",
        "2*x^2*exp[-0.5*(x/p1)^2]/[p1^3*Sqrt(2*Pi)]",
        "(p2^p1)*x^(p1-1)*exp(-p2*x)/Gamma(p1) , p1 ganzzahlig",
        "(p2^p1)*x^(p1-1)*exp(-p2*x)/Gamma(p1)",
        "exp[-.5*({x-p1}/p2)^2]/[p2*Sqrt(2*Pi)]",
        "exp[-.5*({ln(x)-p1}/p2)^2]/[x*p2*Sqrt(2*Pi)]",
        "exp[-.5*({x-p1}/p2)^2]/[p2*(1-Gauss(-p1/p2))*Sqrt(2*Pi)]",
        "p1*exp[-(p1-p2*x)^2/(2*x)]/[x^1.5*Sqrt(2*Pi)]",
        ".5*(p1+p2*x)*exp[-(p1-p2*x)^2/(2*x)]/[x^1.5*Sqrt(2*Pi)]",
        "exp[-(x-p1)/p2]*exp{-exp[-(x-p1)/p2]}/p2",
        "(p1/p2)*(p2/x)^(1+p1)*exp[-(p2/x)^p1]",
        "exp[-|x-p1|/p2]/(2*p2)",
        "1/(p2-p1)",
        "(p1/p2)*(p2/(x+t0))^(1+p1)",
        "p2/[Pi*(p2^2+(x-p1)^2]",
        "(g1*g2)/(1+g1)^2 mit g1=exp[-g2*(x-p1)] und g2=Pi/(p2*Sqrt(3))",
        "(p1/p2)*(x/p2)^(p1-1)",
        "y^(p1-1)*(1-y)^(p2-1)/[(Ogr-Ugr)*Beta(p1,p2)] mit y=(t-Ugr)/(Ogr-Ugr)",
        "x^(p1-1)/[Beta(p1,p2)*(1+x)^(p1+p2)]",
        "(1+2*p1)/[2*p2*Sqrt{p1^2+(1+2*p1)*x/p2}]",
        "Platzhalter", "Platzhalter", "Platzhalter", "Platzhalter", "Platzhalter",
        "4t*Summe[(-1)^(j+1)*j^2*exp(-2j^2*t^2)]",
        "t^(-0.5)*p1^0.5*exp(-p1*t)/Gamma(0.5)",
        "y^(p1/2-1)/[Beta(p1/2,p2/2)*(1+y)^(p1/2+p2/2)]; y:=p1*t/p2",
        "Gamma(a)*(1+t^2/p1)^a/(Gamma(p1/2)*Sqrt{p1*Pi}); a:=(p1+1)/2",
        "Platzhalter", "Platzhalter", "Platzhalter", "Platzhalter", "Platzhalter", "Platzhalter",
        "Trigonometrische Reihe",
        "Legendrepolynom-Reihe",
        "Laguerrefunktion-Reihe",
        "Hermitefunktion-Reihe",
    };
    const QString suffix = QStringLiteral(" [x=t-t0]");
    // Has to stand before the table access, which is valid for 0 to 40 only.
    if (modell < 0 || modell > 40) return StringTabellenText("Dichte noch nicht vereinbart") + suffix;
    QString text = StringTabellenText(kFormeln[modell]);
    // The note that x means t-t0 is left out for models whose location is already among the
    // parameters.
    return TypMerkmale(modell).lageInParametern ? text : text + suffix;
}

QString AnpassungstestName(Integer test) {
    switch (test) {
    case 0: return StringTabellenText("Kolmogorow-Anpassungstest");
    case 1: return StringTabellenText("Chi-Quadrat-Anpassungstest");
    default: return StringTabellenText("noch kein Text vorbereitet");
    }
}

QString ErneuerungsFrageText() {
    // Without an object the question becomes -1, which no case matches, so the filler text is
    // returned and the function can be called before the initialisation. The unused numbers 11 to
    // 19 end there too.
    const Integer frage = AnalyseVorgabe ? AnalyseVorgabe->fFrageSch : -1;
    switch (frage) {
    case 0: return StringTabellenText("Ersatzzahl (innerhalb QAMT)");
    case 1: return StringTabellenText("Ersatzzahl (Ersatzzahl)");
    case 2: return StringTabellenText("Ersatzzahl (Stat. Sicherheit)");
    case 3: return StringTabellenText("Ersatzzahl (Objektzahl)");
    case 4: return StringTabellenText("Ersatzzahl (Planungszeit)");
    case 5: return StringTabellenText("Erneuerungsfunktion");
    case 6: return StringTabellenText("Rekurrenzzeiten");
    case 7: return StringTabellenText("Verfügbarkeiten");
    case 8: return StringTabellenText("Opt. Intervall (Sprungausfall)");
    case 9: return StringTabellenText("Opt. Strategie (Sprungausfall)");
    case 10: return StringTabellenText("Aufgabenverfügbarkeit");
    case 20: return StringTabellenText("Restnutzungsdauerverteilung");
    case 21: return StringTabellenText("Restnutzungsdauerprognose");
    default: return StringTabellenText("noch kein Text vorbereitet");
    }
}
