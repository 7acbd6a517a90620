/*
 * Builds the chart pages of a report: a page plus the same chart as a picture in the report text.
 * An ordinary chart takes two steps: a data function is asked for the letter, and when it returns
 * true DiagrammSeite draws the chart and adds it. The probability paper and the complex graphic go
 * another way, since their pictures come from the two ports below. Guards hold the report mode and
 * the export size for the length of a function, and the model number in AnalyseVorgabe is saved
 * and put back around two of the data calls.
 */
#include "grafikseiten.h"

#include "analyseobjekte.h"
#include "bildschirm.h"
#include "dienstoptionen.h"
#include "empirischegrafik.h"
#include "ergebnistexte.h"
#include "erneuerungsgrafik.h"
#include "grafikaussehen.h"
#include "grafikelement.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "vergleichsgrafik.h"
#include "verteilungsgrafik.h"

#include <memory>

Port<QImage(QWidget*, int, int)> WeibullPapierBild("WeibullPapierBild", PortBedarf::Programm,
                                                   [](QWidget*, int, int) { return QImage(); });
// The fallback gives a null image, which KomplexGrafikSeite answers with false and no picture in
// the report text.
Port<QImage(QWidget*, const TKomplexAuftrag&)>
    KomplexGrafikAuswerten("KomplexGrafikAuswerten", PortBedarf::Programm,
                           [](QWidget*, const TKomplexAuftrag&) { return QImage(); });

namespace {

// Switches a chart setting on now and off again on every way out: report mode of the chart
// globals, the export size for reports.
class Umschaltwache {
public:
    explicit Umschaltwache(void (*schalten)(bool)) : schalten_(schalten) { schalten_(true); }
    // Switches to off, not back to an earlier state: two nested guards over the same function
    // would leave the setting off once the inner one ends. KomplexGrafikSeite called from
    // VergleichsGrafikSeite nests two guards, but over different switches.
    ~Umschaltwache() { schalten_(false); }
    // A copy would switch the setting off once more, while the first guard still counts on it.
    Umschaltwache(const Umschaltwache&) = delete;
    Umschaltwache& operator=(const Umschaltwache&) = delete;

private:
    void (*schalten_)(bool);
};

// The chart record as a page with a live chart and as a picture in the report text.
bool DiagrammSeite(TReportSeiten& bericht, const QString& titel) {
    bericht.AddGrafikSeite(titel);
    auto modell = std::make_shared<TGrafikModell>();
    TDiaRecord dia;
    GrafRecZeichnen(dia, *modell);
    TModellReportGrafik grafik(modell);
    RVAddGrafik(true, titel, bericht.Bericht(), &grafik);
    return true;
}

// The probability paper of the current sample: an empty page and its picture in the text.
bool WeibullPapierSeite(TReportSeiten& bericht) {
    const QString titel = QStringLiteral("Weibull-Papier");
    QWidget* seite = bericht.AddLeereSeite(titel);
    Umschaltwache groesse(GrafikExportGroesseSetzen);
    const QImage bild = WeibullPapierBild(seite, DienstOptionen.grafikExportBreite,
                                          DienstOptionen.grafikExportHoehe);
    RVAddBild(true, titel, bericht.Bericht(), bild);
    return true;
}

} // namespace

// The page is added before the evaluation, which needs its frame; with a null picture the result
// is false although the page is already in the report.
bool KomplexGrafikSeite(TReportSeiten& bericht, const TKomplexAuftrag& auftrag) {
    const QString titel = QStringLiteral("Komplexgrafik");
    QWidget* rahmen = bericht.AddKomplexGrafik(titel);
    Umschaltwache groesse(GrafikExportGroesseSetzen);
    const QImage bild = KomplexGrafikAuswerten(rahmen, auftrag);
    if (bild.isNull()) return false;
    RVAddBild(true, titel, bericht.Bericht(), bild);
    return true;
}

QString ErgebnisGrafikTitel(char16_t ergart) {
    switch (ergart) {
    case u'A': return QStringLiteral("Ausfallrate");
    case u'D': return QStringLiteral("Dichte");
    case u'O': return QStringLiteral("Häufigkeiten");
    case u'V': return QStringLiteral("Verteilung");
    case u'Z': return QStringLiteral("Zuverl.Funktion");
    default: return {};
    }
}

// The question code decides before the letter, so one letter can have different captions: 'V' is
// "Vorwärtsrek." for question 6 and empty for question 7. Codes 10 and 21 ignore the letter.
QString ErneuerungsDiagrammTitel(char16_t ergart, Integer frage) {
    switch (frage) {
    case 6:
        return ergart == u'R'   ? QStringLiteral("Rückwärtsrek.")
               : ergart == u'V' ? QStringLiteral("Vorwärtsrek.")
                                : QString();
    case 7:
        return ergart == u'I'   ? QStringLiteral("Intervallverfügbarkeit")
               : ergart == u'M' ? QStringLiteral("Momentanverfügbarkeit")
                                : QString();
    case 10: return ErneuerungsFrageText();
    case 21: return RNDKennwertText();
    default:
        return ergart == u'D'   ? QStringLiteral("Erneuerungsdichte")
               : ergart == u'F' ? QStringLiteral("Erneuerungsfunktion")
               : ergart == u'P' ? QStringLiteral("ppm-Rate")
                                : QString();
    }
}

bool GrafikSeite(Integer quelle, TReportSeiten& bericht, char16_t ergart) {
    Umschaltwache modus(ReportGrafikModus);
    bool daten = false;
    if (quelle == 0) {
        // The empirical data function has its own letters: 'V' becomes 'E' and 'Z' becomes 'U'.
        // The caption below still goes by the original letter; 'P' has no empirical counterpart
        // and ends in false.
        char16_t art = 0;
        switch (ergart) {
        case u'A': art = u'A'; break;
        case u'D': art = u'D'; break;
        case u'O': art = u'O'; break;
        case u'V': art = u'E'; break;
        case u'Z': art = u'U'; break;
        default: return false;
        }
        daten = EmpirischeGrafikDaten(art, false, true, true);
    } else if (quelle == 1 || quelle == 2 || quelle == 3 || quelle == 5) {
        if (ergart == u'P') return WeibullPapierSeite(bericht);
        const Integer typ = AnalyseVorgabe->fIVert;
        daten = VerteilDatenInput(true, quelle == 2 || quelle == 3, true, ergart, true, 0, typ,
                                  StichprobeFuerSchaetzung());
        // Put back whether or not data came, so later charts of the run see the same model.
        AnalyseVorgabe->fIVert = typ;
    }
    return daten && DiagrammSeite(bericht, ErgebnisGrafikTitel(ergart));
}

bool VergleichsGrafikSeite(Integer grafikTyp, bool konfBeiVergleich, std::span<VEPARA> veListe,
                           char16_t ergart, TReportSeiten& bericht) {
    Umschaltwache modus(ReportGrafikModus);
    // The complex graphic takes the series as a span, which owns nothing: the memory behind
    // veListe must stay alive until the call returns.
    if (ergart == u'4') {
        TKomplexAuftrag auftrag;
        auftrag.art = TKomplexAnalyse::ParametrischVergleich;
        auftrag.anzahl = AusgewaehlteStichprobenAnzahl();
        auftrag.grafikTyp = grafikTyp;
        auftrag.reihen = veListe;
        return KomplexGrafikSeite(bericht, auftrag);
    }
    bool daten = false;
    // A grafikTyp other than 0 or 1 leaves daten false, and no page is added.
    if (grafikTyp == 0)
        daten = VergleichsGrafikDaten(ergart, true, veListe);
    else if (grafikTyp == 1)
        daten = VerteilungsvergleichDaten(SVO_Modellauswahl, true, ergart, konfBeiVergleich, false,
                                          AusgewaehlteStichprobenAnzahl(), ModellAuswahl.IVertVorgabe,
                                          GemerkteZeichenGrenzen[0], GemerkteZeichenGrenzen[1], true,
                                          veListe);
    return daten && DiagrammSeite(bericht, ErgebnisGrafikTitel(ergart));
}

bool ErneuerungsGrafikSeite(Integer frage, TReportSeiten& bericht, char16_t ergart) {
    Umschaltwache modus(ReportGrafikModus);
    // A curve choice is written just for a letter that fits the question; otherwise the former
    // choice stands. Question 10 sets its choice whatever the letter.
    if (frage == 6 && (ergart == u'R' || ergart == u'V')) ErneuerungsKurvenWahl.rekurrenz = ergart;
    if (frage == 7 && (ergart == u'I' || ergart == u'M')) ErneuerungsKurvenWahl.verfuegbarkeit = ergart;
    if (frage == 10) ErneuerungsKurvenWahl.verfuegbarkeit = u'A';
    // The chart data set the model number to the renewal series; the run's model stays.
    const Integer typ = AnalyseVorgabe->fIVert;
    const bool daten = PpmGrafikDaten(true, 1, frage, AktuelleStichprobenbezeichnungKurz(), ergart);
    AnalyseVorgabe->fIVert = typ;
    return daten && DiagrammSeite(bericht, ErneuerungsDiagrammTitel(ergart, frage));
}
