#include "erneuerungsausgabe.h"

#include "analyseobjekte.h"
#include "erneuerungskern.h"
#include "erneuerungsrechnung.h"
#include "ersatzteilbedarf.h"
#include "ergebnistexte.h"
#include "grafikseiten.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stilvorlage.h"
#include "tabellenlayouts.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <algorithm>

TErneuerungsKernStand ErneuerungsKernStand;

bool ErneuerungDirekt(Integer frage) {
    TErsatzteilPlanung planung;
    planung.frageArt = static_cast<Byte>(frage == 21 ? 10 : frage);
    planung.objekte = 1;
    return BedarfFuerAktuellesModell(planung, 0, 0);
}

namespace {

Extended prozent(Extended v) {
    return Ve_in_pro && !WertUndefiniert(v) ? v * 100 : v;
}

} // namespace

Port<bool(bool, Integer)> ErsatzteilPlanung{[](bool interaktiv, Integer frage) {
    return !interaktiv && ErneuerungDirekt(frage);
}};

Extended ErneuerungsWert(Integer spalte, Integer frage, Extended t) {
    const bool erste = spalte == 1;
    switch (frage) {
    case 5: return erste ? ErneuerungsfunktionWert(0, t) : ErneuerungsdichteWert(t);
    case 6: return prozent(erste ? VorwaertsRekurrenzWert(t) : RueckwaertsRekurrenzWert(t));
    case 7:
        return prozent(erste ? MomentanVerfuegbarkeitWert(t) : IntervallVerfuegbarkeitWert(t));
    case 10: return prozent(VorwaertsRekurrenzWert(t));
    case 20: return erste ? prozent(RestlebensdauerWert(u'V', t)) : RestlebensdauerWert(u'D', t);
    case 21: return erste ? ZahlAufAnzeigeRunden(RestnutzungsdauerWert(t)) : UndefiniertWert;
    default: return UndefiniertWert;
    }
}

void ErneuerungsKernZuruecksetzen() {
    ErneuerungsKernStand = {};
    ErsatzteilPlanung.zuruecksetzen();
}

QString ErneuerungsTitel(Integer frage) {
    AnalyseVorgabe->fFrageSch = frage;
    switch (frage) {
    case 5: return QStringLiteral("Erneuerungsfunktion");
    case 6: return QStringLiteral("Rekurrenzzeiten ");
    case 7: return QStringLiteral("Verfügbarkeit");
    case 10: return ErneuerungsFrageText();
    case 20: return QStringLiteral("Restnutzungsdauerfunktion");
    case 21: return QStringLiteral("Restnutzungsdauerprognose");
    default: return QStringLiteral("Unbekannter Analysetyp");
    }
}

void ErneuerungsOptionenText(TReportDokument& ansicht, Integer frage) {
    RVAddNL(ansicht, QStringLiteral("Erneuerungsoptionen: "), TextStil::Heading, 0);
    const TErneuerungsKernStand& s = ErneuerungsKernStand;
    for (const QString& text : {s.textF, s.textF1, s.textG})
        RVAddAufzaehlung(ansicht, text.trimmed());
    if (frage == 6)
        RVAddAufzaehlung(ansicht, QStringLiteral("Bezugspunkt = ") +
                                      ZahlFormatieren(AnalyseVorgabe->fRekurZeit));
    if (frage == 21) RVAddAufzaehlung(ansicht, RNDKennwertText());
    RVFormatieren(ansicht);
}

bool ErneuerungsAusgabe(Integer frage, bool mitKopf, TReportSeiten& bericht,
                        TAnalyseLaufKontext& kontext, char16_t ergart) {
    EmpKonfNachModus();
    KopfRec& kopf = kontext.BKopf;
    if (mitKopf) {
        bericht.ErsteSeiteBenennen(QStringLiteral("Ergebnisliste"));
        RVAddUeberschrift(bericht.Bericht(), ErneuerungsTitel(frage), kopf.NrLi);
        ErneuerungsOptionenText(bericht.Bericht(), frage);
    }
    if (ergart == u'F') {
        const Integer nrLi = kopf.NrLi;
        kopf = KopfRec{};
        kopf.NrLi = nrLi;
        kontext.BMatrix.fill(0);
        ErgebnisZeilentexteLeeren();
        ErneuerungsTabelle(kopf, frage);
        const TAnalyseVorgabe& a = *AnalyseVorgabe;
        const Integer n = std::clamp<Integer>(a.fHistKla, 1, DatMatZeilen - 1);
        const Extended schritt = (a.fOGrZeich - a.fUGrZeich) / n;
        const auto zelle = [&kontext](int spalte, int zeile) -> Extended& {
            return kontext.BMatrix[size_t(spalte * DatMatZeilen + zeile)];
        };
        for (Integer d = 0; d <= n; ++d) {
            const Extended t = a.fUGrZeich + d * schritt;
            zelle(0, d) = d;
            zelle(1, d) = frage == 21 ? ZahlAufAnzeigeRunden(t) : t;
            zelle(2, d) = ErneuerungsWert(1, frage, t);
            zelle(3, d) = ErneuerungsWert(2, frage, t);
        }
        kopf.ZZahl = n + 1;
        RVAddTabelle(true, QStringLiteral("Funktionswertetabelle:"), kopf, kontext.BMatrix,
                     bericht.Bericht(), false);
    } else if (ergart == u'D' || ergart == u'V') {
        const bool dichte = ergart == u'D';
        char16_t grafik = dichte ? u'D' : u'F';
        if (frage == 6) grafik = dichte ? u'R' : u'V';
        if (frage == 7) grafik = dichte ? u'I' : u'M';
        if (frage == 21) grafik = dichte ? u'\0' : u'V';
        if (grafik != u'\0') ErneuerungsGrafikSeite(frage, bericht, grafik);
    }
    return true;
}
