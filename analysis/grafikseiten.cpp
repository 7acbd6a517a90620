#include "grafikseiten.h"

#include "reportseiten.h"

Port<QImage(QWidget*, int, int)> WeibullPapierBild([](QWidget*, int, int) { return QImage(); });
Port<QImage(QWidget*, const TKomplexAuftrag&)> KomplexGrafikAuswerten(
    [](QWidget*, const TKomplexAuftrag&) { return QImage(); });

bool KomplexGrafikSeite(TReportSeiten&, const TKomplexAuftrag&) {
    return false;
}
QString ErgebnisGrafikTitel(char16_t) {
    return {};
}
QString ErneuerungsDiagrammTitel(char16_t, Integer) {
    return {};
}
bool GrafikSeite(Integer, TReportSeiten&, char16_t) {
    return false;
}
bool VergleichsGrafikSeite(Integer, bool, std::span<VEPARA>, char16_t, TReportSeiten&) {
    return false;
}
bool ErneuerungsGrafikSeite(Integer, TReportSeiten&, char16_t) {
    return false;
}
