#include "formeltabellen.h"

QString RtfKopf() { return {}; }
QString FormelSchriftGroesse(int) { return {}; }
QString KopfText(TBuildOption) { return {}; }
QString ParameterSymbol(Integer, Integer) { return {}; }
QString FormelText(Integer) { return {}; }
QString GueltigkeitText(Integer) { return {}; }
QString BedingungText(Integer) { return {}; }
QString RtfDokument(const QString&) { return {}; }
QString FormelTabelleErzeugen(const std::vector<TBuildOption>&, const Tvt_Types&, int, bool, bool) {
    return {};
}
QString FormelRtfNachHtml(const QString&) { return {}; }
