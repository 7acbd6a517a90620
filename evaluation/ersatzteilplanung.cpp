#include "ersatzteilplanung.h"

#include "stichvorgaben.h"
#include "undefiniert.h"

TErsatzteilPlanung PlanungsVorgaben{0, 0, 0, 0, 0};
QString ErgebnisTextF, ErgebnisTextF1, ErgebnisTextG, ErgebnisTextErneuerung;
QString AuswertungsDatum;
bool MaximalwertVerwendet = false;
std::array<bool, 3> AutomatischeTypwahl{true, true, true};
TErneuerungsDauern GemerkteErneuerungsDauern{UndefiniertWert, UndefiniertWert};

Port<bool(Integer, bool)> ErneuerungsVorgabenDialog([](Integer, bool) { return false; });
Port<bool(const QString&)> ErneuerungsDatenquelleDialog([](const QString&) { return false; });
Port<bool(const QString&, const QString&)> ErneuerungsParameterDialog(
    [](const QString&, const QString&) { return false; });
Port<bool(const QString&)> ErneuerungsStichprobeLesen([](const QString&) { return false; });
Port<Integer(const QString&, Integer)> ErneuerungsTypWahl([](const QString&, Integer) {
    return Integer{-1};
});
Port<Integer(const QString&)> EinEreignisTypWahl([](const QString&) { return Integer{-1}; });
Port<TStichprobenQuelle()> AktuelleStichprobenQuelle([] {
    return TStichprobenQuelle{AktStichKopf.KNam, Stichprobenfile};
});
