#include "erneuerungsausgabe.h"

#include "analyseobjekte.h"
#include "ersatzteilplanung.h"
#include "ergebnistexte.h"
#include "grafikseiten.h"
#include "grafikzustand.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parametervorgabe.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stilvorlage.h"
#include "testreihenstichprobe.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <algorithm>

namespace {

void spalteSetzen(KopfRec& kopf, int i, const QString& titel, const QString& einheit,
                  Byte breite) {
    kopf.SpaTi[size_t(i)] = titel;
    kopf.SpaEi[size_t(i)] = einheit;
    kopf.SpaBr[size_t(i)] = breite;
}

// Column heads of the renewal table of question `frage`.
void erneuerungsTabelle(KopfRec& kopf, Integer frage) {
    const bool pro = Ve_in_pro;
    const auto mitPro = [pro](const char* text) {
        return QString::fromUtf8(text) + (pro ? QStringLiteral(" [%]") : QString());
    };
    kopf.SpaZa = 4;
    spalteSetzen(kopf, 0, {}, {}, 30);
    spalteSetzen(kopf, 1, QStringLiteral("Kls."), QStringLiteral("Nr. "), 6);
    spalteSetzen(kopf, 2, QStringLiteral("LD-Wert"), QStringLiteral("t"), 10);
    switch (frage) {
    case 5:
        spalteSetzen(kopf, 3, QStringLiteral("Funktion"), QStringLiteral("H(t)"), 16);
        spalteSetzen(kopf, 4, QStringLiteral("Dichte"), QStringLiteral("h(t)"), 16);
        break;
    case 6:
        spalteSetzen(kopf, 3, QStringLiteral("Vorwärtsrek."), pro ? QStringLiteral("[%]") : QString(), 16);
        spalteSetzen(kopf, 4, QStringLiteral("Rückwärtsrek."), pro ? QStringLiteral("[%]") : QString(), 16);
        break;
    case 7:
        spalteSetzen(kopf, 3, mitPro("Momentanverf."), {}, 16);
        spalteSetzen(kopf, 4, mitPro("Intervallverf."), {}, 16);
        break;
    case 10:
        kopf.SpaZa = 3;
        spalteSetzen(kopf, 3, mitPro("Aufgabenverf."), {}, 16);
        break;
    case 20:
        spalteSetzen(kopf, 3, QStringLiteral("Verteilung"),
                     pro ? QStringLiteral("Fr(t) in [%]") : QStringLiteral("Fr(t)"), 10);
        spalteSetzen(kopf, 4, QStringLiteral("Dichte"), QStringLiteral("Fr(t)"), 10);
        break;
    case 21:
        kopf.SpaZa = 3;
        spalteSetzen(kopf, 2, QStringLiteral("Nutzungs-"), QStringLiteral("dauer"), 10);
        spalteSetzen(kopf, 3, RestnutzungQuantilText(), QStringLiteral("RND"), 10);
        break;
    default: break;
    }
}

} // namespace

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
    for (const QString& text : {ErgebnisTextF, ErgebnisTextF1, ErgebnisTextG})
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
        erneuerungsTabelle(kopf, frage);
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
            zelle(2, d) = ErneuerungswertNachGrafikart(1, frage, t);
            zelle(3, d) = ErneuerungswertNachGrafikart(2, frage, t);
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

void ErsatzteilPlanungAnschliessen() {
    ErneuerungsParameterDialog.installieren([](const QString& titel, const QString& zeile) {
        TSimulationsVorgabe& v = SimulationsVorgabe;
        const TSimulationsVorgabe vorher = v;
        TParaRech& p = *ParaRech;
        v.p1 = p.fPar1;
        v.p2 = p.fPar2;
        v.p3 = p.fPar3;
        const bool ok = ParametereingabeDialog(titel, zeile);
        if (ok) {
            p.fPar1 = v.p1;
            p.fPar2 = v.p2;
            p.fPar3 = v.p3;
        }
        v = vorher;
        return ok;
    });
    GrafikAuswahlFrage.installieren([](const QString& frage, const QString& antwort1,
                                       char16_t code1, const QString& antwort2, char16_t code2,
                                       char16_t vorwahl) {
        return static_cast<char16_t>(AuswahlFrageDienst(frage, {antwort1, antwort2},
                                                         {Word(code1), Word(code2)},
                                                         Word(vorwahl)));
    });
}

void ErsatzteilPlanungTrennen() {
    ErneuerungsParameterDialog.zuruecksetzen();
    GrafikAuswahlFrage.zuruecksetzen();
}
