#include "auswertungsdienste.h"

#include "analyseobjekte.h"
#include "meldung.h"
#include "parameterbereiche.h"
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
Port<void()> ErneuerungsRechnungDienst([] { RechenStatus = 56; });
Port<void(bool, Integer, Integer)> ErsatzteilReiheDienst([](bool, Integer, Integer) {
    RechenStatus = 56;
});

void AuswertungsDiensteZuruecksetzen() {
    ParameterVorgabenPruefenDienst.zuruecksetzen();
    ZeichenSchrittweiteDienst.zuruecksetzen();
    ErneuMerkerLoeschenDienst.zuruecksetzen();
    ErneuVerteilungenMerkenDienst.zuruecksetzen();
    ErneuStandardVorgabenDienst.zuruecksetzen();
    ErwartungswertWahlDienst.zuruecksetzen();
    ErneuerungsRechnungDienst.zuruecksetzen();
    ErsatzteilReiheDienst.zuruecksetzen();
}
