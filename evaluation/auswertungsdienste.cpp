#include "auswertungsdienste.h"

#include "analyseobjekte.h"
#include "erneuerungsrechnung.h"
#include "meldung.h"
#include "nipaverteilung.h"
#include "parameterbereiche.h"
#include "quantile.h"
#include "rechenstatus.h"

#include <QStringLiteral>

Port<bool(bool)> ParameterVorgabenPruefenDienst([](bool zeigen) {
    const bool ok = ParameterZulaessig(AnalyseVorgabe->fIVert, ParaRech->fPar1, ParaRech->fPar2);
    if (!ok && zeigen) Meldung(QStringLiteral("Ungültige Parametervorgaben"), 1);
    return ok;
});
Port<void()> ZeichenSchrittweiteDienst([] {});
Port<void(bool, bool, bool)> ErneuMerkerLoeschenDienst([](bool, bool, bool) {});
Port<void(bool)> ErneuVerteilungenMerkenDienst([](bool) {});
Port<bool()> ErneuStandardVorgabenDienst([] { return true; });
Port<Extended(bool)> ErwartungswertWahlDienst([](bool) { return ParaRech->fEW; });
Port<void()> ErneuerungsRechnungDienst(ErneuerungsRechnung);
Port<void(bool, Integer, Integer)> ErsatzteilReiheDienst(ErsatzteilReiheRechnen);

namespace {

Extended QuantilDesModells(Extended p) {
    const Integer typ = AnalyseVorgabe->fIVert;
    if (typ >= 37 && typ <= 40) return NipaQuantil(p);
    return ParaQuantil(typ, ParaRech->fPar1, ParaRech->fPar2, ParaRech->fPar3, p);
}

} // namespace

Port<QString(Integer)> VerteilungstypHinweisDienst([](Integer) { return QString(); });
Port<void(Integer, Integer)> BesteVerteilungBestimmenDienst([](Integer, Integer) {
    RechenStatus = 11;
});
Port<bool()> WeiBayesSchalterDienst([] { return false; });
Port<bool(Extended, Extended)> AktuelleVertrauensgrenzenDienst([](Extended, Extended) {
    return true;
});
Port<char16_t(bool, Extended&, Extended&, Extended&, Extended)> QuantilMitVertrauensgrenzenDienst(
    [](bool, Extended& quantil, Extended& oben, Extended& unten, Extended p) {
        quantil = QuantilDesModells(p);
        oben = unten = UndefiniertWert;
        return u' ';
    });
Port<Extended(Extended)> AktuellesQuantilDienst(QuantilDesModells);
Port<bool()> AnpassungstestAngenommenDienst([] {
    return ParaRech->fSicherErg <= AnalyseVorgabe->fSicherVor;
});
Port<Extended(Integer)> QuantilProzentDienst([](Integer i) {
    return i == 1 ? 10.0L : i == 2 ? 50.0L : 90.0L;
});

void AuswertungsDiensteZuruecksetzen() {
    VerteilungstypHinweisDienst.zuruecksetzen();
    BesteVerteilungBestimmenDienst.zuruecksetzen();
    WeiBayesSchalterDienst.zuruecksetzen();
    AktuelleVertrauensgrenzenDienst.zuruecksetzen();
    QuantilMitVertrauensgrenzenDienst.zuruecksetzen();
    AktuellesQuantilDienst.zuruecksetzen();
    AnpassungstestAngenommenDienst.zuruecksetzen();
    QuantilProzentDienst.zuruecksetzen();
    ParameterVorgabenPruefenDienst.zuruecksetzen();
    ZeichenSchrittweiteDienst.zuruecksetzen();
    ErneuMerkerLoeschenDienst.zuruecksetzen();
    ErneuVerteilungenMerkenDienst.zuruecksetzen();
    ErneuStandardVorgabenDienst.zuruecksetzen();
    ErwartungswertWahlDienst.zuruecksetzen();
    ErneuerungsRechnungDienst.zuruecksetzen();
    ErsatzteilReiheDienst.zuruecksetzen();
}
