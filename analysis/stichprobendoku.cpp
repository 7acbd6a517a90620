#include "stichprobendoku.h"

void StichprobenKopfText(bool, const QString&, Kanal_Head, TReportDokument&, const QString&, bool,
                         bool) {}
void ModellText(TReportDokument&, bool) {}
void StichprobenMangelHinweis(TReportDokument&) {}
QString StichprobenTabellenTitel(Integer) {
    return {};
}
void StichprobenTabelle(Integer, TReportDokument&, Extended&, Extended&, Extended&, Integer&) {}
