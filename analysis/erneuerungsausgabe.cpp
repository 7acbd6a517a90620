/*
 * Writes the renewal part of a run: heading and settings on request, then a value table or a chart
 * page depending on the result letter. The drawing limits in AnalyseVorgabe must be set
 * beforehand, since the table spans them. The last two functions connect the planning kernel's
 * questions to the analysis dialogs through ports and release them again.
 */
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
#include "tabellenlayouts.h"
#include "testreihenstichprobe.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <algorithm>

QString ErneuerungsTitel(Integer frage) {
    // Runs even for a question the switch does not know, so asking for a title always changes the
    // presets.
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
        // NrLi has to survive the emptying of the table head, because the report heading is
        // written with the same field.
        const Integer nrLi = kopf.NrLi;
        kopf = KopfRec{};
        kopf.NrLi = nrLi;
        kontext.BMatrix.fill(0);
        ErgebnisZeilentexteLeeren();
        ErneuerungsTabelle(kopf, frage);
        const TAnalyseVorgabe& a = *AnalyseVorgabe;
        // The lower bound avoids a division by zero, the upper one keeps row n inside the matrix.
        // A preset of 0 gives n = 1, a table of just the two limits.
        const Integer n = std::clamp<Integer>(a.fHistKla, 1, DatMatZeilen - 1);
        const Extended schritt = (a.fOGrZeich - a.fUGrZeich) / n;
        const auto zelle = [&kontext](int spalte, int zeile) -> Extended& {
            // Values lie column by column: row 0 of column 1 follows directly after the last row
            // of column 0.
            return kontext.BMatrix[size_t(spalte * DatMatZeilen + zeile)];
        };
        // Both ends are included: limits 0 and 100 with n = 4 give steps of 25 and five rows, from
        // 0 to 100.
        for (Integer d = 0; d <= n; ++d) {
            const Extended t = a.fUGrZeich + d * schritt;
            zelle(0, d) = d;
            // Rounding affects the shown time alone; both quantities are computed at the exact t.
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
        // The dialog exchanges its values through SimulationsVorgabe, which is lent to it and put
        // back after either answer. The parameters must be copied out before that, or they would
        // receive the old presets.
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
