/*
 * Answers one spare-parts planning question with the shared renewal calculation and keeps a
 * percentage rate in the registry store between sessions. The distributions pass one after another
 * through the single current model in `ParaRech` and `AnalyseVorgabe`, and each is copied to its
 * own renewal slots before the next overwrites it. The same table that carries the planning
 * quantities in then carries the asked one back out, only after an acceptable status. The registry
 * helpers fall back to the caller's default or return false instead of stopping the program.
 */
#include "ersatzteilbedarf.h"
#include "erneuerungsrechnung.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "kennwerte.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "registry.h"

#include <QLocale>
#include <cmath>

Extended Mehrwertsteuersatz = 16;

namespace {

// Makes one distribution the current parametric model, computes its characteristic values and
// copies its type and parameters into the renewal slots of that distribution.
void ModellSetzen(const TVerteilungsParameter& par, Integer modell, Integer& typ, Extended& pa1,
                  Extended& pa2, Extended& pa3) {
    ParaRech->fPar1 = par[0];
    ParaRech->fPar2 = par[1];
    ParaRech->fPar3 = par[2];
    // Type and parameters must both be in place before `ParKennwerte`, which works on the current
    // model. The slots are filled from `ParaRech` afterwards, not from `par`.
    AnalyseVorgabe->fIVert = typ = modell;
    ParKennwerte();
    pa1 = ParaRech->fPar1;
    pa2 = ParaRech->fPar2;
    pa3 = ParaRech->fPar3;
}

// Restores `fP3Sch` on every exit of the planning.
class P3SchSicherung {
public:
    // The initialiser saves the old switch before the body sets it to 1, so the run works with 1
    // whatever the caller had.
    P3SchSicherung() : wert_(AnalyseVorgabe->fP3Sch) { AnalyseVorgabe->fP3Sch = 1; }
    ~P3SchSicherung() { AnalyseVorgabe->fP3Sch = wert_; }
    P3SchSicherung(const P3SchSicherung&) = delete;
    P3SchSicherung& operator=(const P3SchSicherung&) = delete;

private:
    Integer wert_;
};

} // namespace

Integer ErneuerungsFrageFuerPlanung(Byte frageArt) {
    if (frageArt == 10) return 21;
    if (frageArt == 11) return 0;
    return frageArt;
}

bool ErsatzteilBedarfNeu(bool mittelwert, Integer intervalle, TErsatzteilPlanung& planung,
                         const TVerteilungsParameter& parF, Integer modellF, bool reparatur,
                         Extended reparaturDauer, const TVerteilungsParameter& parF1,
                         Integer modellF1, bool restleben, Extended restlebensDauer,
                         const TVerteilungsParameter& parG, Integer modellG, QString& meldung) {
    meldung.clear();
    StatusZuruecksetzen();
    P3SchSicherung p3Sch;
    TAnalyseVorgabe& a = *AnalyseVorgabe;
    TErneuRech& e = *ErneuRech;
    a.fFrageSch = ErneuerungsFrageFuerPlanung(planung.frageArt);
    // All four quantities go in, the asked one with its old value too; only that one is read back
    // at the end.
    for (const auto& [ziel, quelle] : PlanungsGroessen)
        e.*quelle = planung.*ziel;

    a.fSti1 = false;
    a.fMethSch1 = u'P';
    ModellSetzen(parF, modellF, a.fIVer2, e.fPa21, e.fPa22, e.fPa23);
    // The moments of F must be taken here, because the next `ModellSetzen` overwrites `ParaRech`.
    e.fEWErneu = ParaRech->fEW;
    e.fStreuErneu = ParaRech->fStreu;

    a.fSti2 = false;
    a.fMethSch2 = u'P';
    a.fRepSch = reparatur;
    a.fRepDauer = reparaturDauer;
    if (!restleben) {
        ModellSetzen(parF1, modellF1, a.fIVer1, e.fPa11, e.fPa12, e.fPa13);
    }
    a.fSti3 = false;
    a.fMethSch3 = u'P';
    a.fReSch = restleben;
    a.fMiNuZeit = restlebensDauer;
    // The fixed duration serves as mean repair time first; without a fixed duration the mean of G
    // replaces it below.
    e.fEWRep = a.fRepDauer;
    if (!reparatur) {
        ModellSetzen(parG, modellG, a.fIVer3, e.fPa31, e.fPa32, e.fPa33);
        e.fEWRep = ParaRech->fEW;
    }

    // An interval count of 1, 0 or less takes the single calculation.
    if (intervalle > 1)
        WegAufruf(AuswertungsWeg.ersatzteilReihe, ErsatzteilReiheRechnen, mittelwert, intervalle,
                  -1);
    else
        WegAufruf(AuswertungsWeg.erneuerungsRechnung, ErneuerungsRechnung);

    if (!RechenStatusZulaessig()) {
        meldung = StatusText(RechenStatus);
        return false;
    }
    const Byte art = planung.frageArt;
    // Kind 2 reads entry 1, the certainty. Kinds outside 1 to 4 write nothing back and still
    // return true.
    if (art >= 1 && art <= PlanungsGroessen.size()) {
        const auto [ziel, quelle] = PlanungsGroessen[art - 1];
        planung.*ziel = e.*quelle;
    }
    return true;
}

bool BedarfFuerAktuellesModell(TErsatzteilPlanung& planung, Extended reparaturDauer,
                               Extended restlebensDauer) {
    bool p1 = false, p2 = false, p3 = false;
    ParameterBelegung(p1, p2, p3);
    const TParaRech& p = *ParaRech;
    // Parameters the current type does not use are passed as 0. The copy is needed because the run
    // writes to `ParaRech` again.
    const TVerteilungsParameter par{static_cast<double>(p1 ? p.fPar1 : 0),
                                    static_cast<double>(p2 ? p.fPar2 : 0),
                                    static_cast<double>(p3 ? p.fPar3 : 0)};
    const Integer modell = AnalyseVorgabe->fIVert;
    QString meldung;
    // With both switches true, F1 and G are never set up from `par`. The status text is dropped;
    // the caller sees only the bool.
    return ErsatzteilBedarfNeu(false, 1, planung, par, modell, true, reparaturDauer, par, modell,
                               true, restlebensDauer, par, modell, meldung);
}

void SystemwertTeilen(bool teilen, Integer index, Extended divisor) {
    if (!teilen || index < 0 || static_cast<size_t>(index) >= ErneuerungsWerte.size()) return;
    if (divisor == 0 || std::isnan(divisor)) return;
    ErneuerungsWerte[static_cast<size_t>(index)] /= divisor;
}

QString UmrechnungsSchluessel() {
    return QStringLiteral("SOFTWARE\\KXV\\UMRECHNUNG");
}

// The store has no binary values: the double is kept as its shortest exact decimal text.
Extended UmrechnungLesen(const QString& name, Extended vorgabe) {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(UmrechnungsSchluessel())) return vorgabe;
    const QString wertName = name.toUpper();
    if (!reg.ValueExists(wertName)) return vorgabe;
    // Text such as "abc" fails the conversion, while "inf" or "nan" converts but is refused by the
    // finite check; both give `vorgabe`.
    bool ok = false;
    const double wert = reg.ReadString(wertName).toDouble(&ok);
    return ok && std::isfinite(wert) ? wert : vorgabe;
}

bool UmrechnungSchreiben(const QString& name, Extended wert) {
    try {
        TRegistry reg;
        if (!reg.OpenKey(UmrechnungsSchluessel(), true)) return false;
        // Shortest form writes 16 as "16" and reads back to the same double; digits an Extended
        // holds beyond double are lost.
        reg.WriteString(name.toUpper(), QString::number(static_cast<double>(wert), 'g',
                                                        QLocale::FloatingPointShortest));
        reg.CloseKey();
        return true;
    } catch (const ERegistryException&) {
        return false;
    }
}

void UmrechnungswerteInitialisieren() {
    Mehrwertsteuersatz = UmrechnungLesen(QStringLiteral("MEHRWERTSTEUER"), 16);
}

void UmrechnungswerteFinalisieren() {
    UmrechnungSchreiben(QStringLiteral("MEHRWERTSTEUER"), Mehrwertsteuersatz);
}
