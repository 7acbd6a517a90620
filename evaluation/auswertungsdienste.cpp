#include "auswertungsdienste.h"

#include "analyseobjekte.h"
#include "erneuerungsrechnung.h"
#include "meldung.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "vertrauensgrenzen.h"
#include "weibullnetz.h"

#include <QStringLiteral>

Port<bool(bool)> ParameterVorgabenPruefenDienst([](bool zeigen) {
    const bool ok = ParameterZulaessig(AnalyseVorgabe->fIVert, ParaRech->fPar1, ParaRech->fPar2);
    if (!ok && zeigen) Meldung(QStringLiteral("Ungültige Parametervorgaben"), 1);
    return ok;
});
Port<void()> ErneuerungsRechnungDienst(ErneuerungsRechnung);
Port<void(bool, Integer, Integer)> ErsatzteilReiheDienst(ErsatzteilReiheRechnen);

Port<QString(Integer)> VerteilungstypHinweisDienst([](Integer) { return QString(); });
Port<void(Integer, Integer)> BesteVerteilungBestimmenDienst([](Integer, Integer) {
    RechenStatus = 11;
});
Port<bool(Extended, Extended)> AktuelleVertrauensgrenzenDienst([](Extended oben, Extended unten) {
    const Integer vorher = RechenStatus;
    FunktionsVertrauensgrenzen(KonfidenzRecord, unten, oben);
    if (RechenStatusZulaessig()) return true;
    RechenStatus = vorher;
    return false;
});
Port<Extended(Extended)> AktuellesQuantilDienst([](Extended p) {
    return Quantilwert(AnalyseVorgabe->fIVert, p);
});
Port<bool()> AnpassungstestAngenommenDienst([] {
    return ParaRech->fSicherErg <= AnalyseVorgabe->fSicherVor;
});

void AuswertungsDiensteZuruecksetzen() {
    ParameterVorgabenPruefenDienst.zuruecksetzen();
    ErneuerungsRechnungDienst.zuruecksetzen();
    ErsatzteilReiheDienst.zuruecksetzen();
    VerteilungstypHinweisDienst.zuruecksetzen();
    BesteVerteilungBestimmenDienst.zuruecksetzen();
    AktuelleVertrauensgrenzenDienst.zuruecksetzen();
    AktuellesQuantilDienst.zuruecksetzen();
    AnpassungstestAngenommenDienst.zuruecksetzen();
}
