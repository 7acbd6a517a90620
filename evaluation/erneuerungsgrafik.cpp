/*
 * Fills the shared chart record with renewal, recurrence, availability and remaining-life curves,
 * either as a single chart or as series added one after another to a comparison chart. Both
 * builders first settle the question number and the kind letter, then write titles and legends,
 * and finally walk over the drawing range point by point. Except for ppm estimates and plain
 * distributions, each point goes through ErneuerungsGrafikwert, which takes its argument from
 * globals and returns its result in one. The question, the kind letter and the drawing limits must
 * therefore be set before the point loop starts. The two builders arrange the value array
 * differently, interleaved by point or in one block per series.
 */
#include "erneuerungsgrafik.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "erneuerungsrechnung.h"
#include "ersatzteilplanung.h"
#include "exponentialweibayes.h"
#include "fortschritt.h"
#include "funktion.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "rechenstatus.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"

#include <cmath>
#include <exception>

// Shared choice of recurrence and availability type. Titles and point values both read it, so it
// must not change while a chart is being built.
TErneuerungsKurvenWahl ErneuerungsKurvenWahl;

namespace {

QString Prozentzusatz() { return Ve_in_pro ? QStringLiteral(" [%] ") : QString(); }

QString Merkmal() {
    QString m;
    LDMerkmalGrafik(m);
    return m;
}

// First part of the second header line by question.
QString Zeile2Anfang(Integer frage) {
    const TErneuerungsKurvenWahl& w = ErneuerungsKurvenWahl;
    switch (frage) {
    // Half a word on purpose: Zeile2Ende supplies the rest, so question 5 with letter D reads
    // "Erneuerungsdichte". Questions 10 and 21 are complete here and get no ending.
    case 5: return QStringLiteral("Erneuerungs");
    case 6: return w.rekurrenz == u'V' ? QStringLiteral("V-Rekurrenz-") : QStringLiteral("R-Rekurrenz-");
    case 7:
        return w.verfuegbarkeit == u'M' ? QStringLiteral("M-Verfügbarkeit-")
                                         : QStringLiteral("I-Verfügbarkeit-");
    case 10: return QStringLiteral("Aufgabenverfügbarkeit");
    case 20: return QStringLiteral("Restnutzungs");
    case 21: return QStringLiteral("Mittlere RND");
    default: return QString();
    }
}

// Ending of the second header line for questions 5 and 20 by kind letter.
QString Zeile2Ende(Integer frage, char16_t k) {
    if (frage == 5) {
        switch (k) {
        case u'F': return QStringLiteral("fnkt.");
        case u'D': return QStringLiteral("dichte ");
        case u'B': return QStringLiteral("fnkt. + -dichte ");
        default: return QString();
        }
    }
    if (frage == 20) {
        switch (k) {
        case u'F': return QStringLiteral("vert. ");
        case u'D': return QStringLiteral("dichte ");
        case u'B': return QStringLiteral("verteil. + -dichte ");
        default: return QString();
        }
    }
    return QString();
}

// Captions of a renewal function: the axis title and the short name of legends and axis lists;
// `schluessel` is the kind letter (questions 5, 20), the recurrence or availability choice (6, 7).
struct TErneuerungsText {
    Integer frage;
    char16_t schluessel;
    const char16_t* titel;
    const char16_t* kurz;
    bool prozent; // the axis title gets " [%] " in percent mode
};
// One row per question and key; the first match wins. The rows with the percent mark have to agree
// with the cases that ErneuerungsGrafikwert multiplies by 100, otherwise axis title and values
// drift apart. Densities, H(t) and the ppm rate are not marked.
constexpr TErneuerungsText ErneuerungsTexte[] = {
    {5, u'F', u"Erneuerungsfunktion H(t)", u"Erneuer.-Fkt. H(t)", false},
    {5, u'D', u"Erneuerungsdichte h(t)", u"Erneuer.-Dichte h(t)", false},
    {5, u'B', u"H/h", u"H/h", false},
    {5, u'P', u"ppm-Rate", u"ppm-Rate", false},
    {6, u'R', u"Rückwärtsrekurrenz ", u"Rückwärtsrekurrenz", true},
    {6, u'V', u"Vorwärtsrekurrenz", u"Vorwärtsrekurrenz", true},
    {7, u'I', u"Intervallverfügbarkeit", u"Intervallverfügbarkeit", true},
    {7, u'M', u"Momentanverfügbarkeit", u"Momentanverfügbarkeit", true},
    {10, 0, u"Aufgabenverfügbarkeit", u"Aufgabenverfügbarkeit", true},
    {20, u'F', u"Restnutzungsdauerverteilung Fr (t)", u"Restnutzungsd.-Fkt. Fr(t)", true},
    {20, u'D', u"Restnutzungsdauerdichte fr (t)", u"Restnutzungsd.-Dichte fr(t)", false},
    {20, u'B', u"Fr/fr", u"Fr/fr", false},
};

const TErneuerungsText* ErneuerungsEintrag(Integer frage, char16_t k, char16_t rekurrenz,
                                           char16_t verfuegbarkeit) {
    // Questions 6 and 7 ignore the kind letter and use the recurrence or availability choice
    // instead. Anything but V counts as R, and anything but M as I, so an unset choice still finds
    // a row. Question 10 has a single row with key 0.
    char16_t schluessel = k;
    if (frage == 6) schluessel = rekurrenz == u'V' ? u'V' : u'R';
    if (frage == 7) schluessel = verfuegbarkeit == u'M' ? u'M' : u'I';
    if (frage == 10) schluessel = 0;
    for (const TErneuerungsText& t : ErneuerungsTexte)
        if (t.frage == frage && t.schluessel == schluessel) return &t;
    return nullptr;
}

QString ErneuerungsTitelY(Integer frage, char16_t k) {
    // Question 21 has no row in the table because its title contains the quantile text, which is
    // put together at run time.
    if (frage == 21)
        return RestnutzungQuantilText() + QStringLiteral(" Restnutzungsdauer in ") + Merkmal();
    const TErneuerungsKurvenWahl& w = ErneuerungsKurvenWahl;
    const TErneuerungsText* t = ErneuerungsEintrag(frage, k, w.rekurrenz, w.verfuegbarkeit);
    if (!t) return QString();
    return QString::fromUtf16(t->titel) + (t->prozent ? Prozentzusatz() : QString());
}

// Letter of a renewal chart: given, fixed by the question, or asked; 27 when cancelled.
char16_t ErneuerungsArt(Integer frage, char16_t k) {
    if (frage == 6 || frage == 7 || frage == 21) return u'F';
    // Only D, F and P are taken as given for question 5; another letter, B included, leads to the
    // dialog.
    if (frage == 5) {
        if (k == u'D' || k == u'F' || k == u'P') return k;
        return GrafikAuswahlFrage(QStringLiteral("Grafische Anzeige von ?"),
                                  QStringLiteral("~F~unktion"), u'F', QStringLiteral("Dichte"),
                                  u'D', u'F');
    }
    if (frage == 10 || frage == 20) {
        if (k == u'D' || k == u'F') return k;
        return GrafikAuswahlFrage(QStringLiteral("Grafische Anzeige von ?"),
                                  QStringLiteral("Verteilung"), u'F', QStringLiteral("Dichte"),
                                  u'D', u'F');
    }
    return k;
}

// Common exit for exceptions in the point loops: it sets the error status and withdraws the partly
// filled chart.
void Gescheitert() {
    RechenStatus = 98;
    GrafikDatenVorhanden = false;
}

} // namespace

// Samples the current distribution over the drawing range and lets TFunktion compute the renewal
// function from it into h. Codes 2 to 4 are reported and end with false. Other codes stay in
// fehler for the caller, which needs them for interpolation.
bool PpmErneuerungsTabelle(TFunktion& h, Integer& fehler) {
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    TFunktion f;
    // A drawing range from 0 to 1010 gives a step of 10.
    const Extended schritt = (av.fOGrZeich - av.fUGrZeich) / 101;
    for (Integer k = 0; k <= TFunktion::Letzter; ++k) {
        const Extended x = av.fUGrZeich + k * schritt;
        const Extended y = GrafikFunktionswert(u'V', x);
        f.XValues[static_cast<size_t>(k)] = static_cast<double>(x);
        // Undefined values become NaN, because the internal marker would look like an ordinary
        // number inside the function table.
        f.YValues[static_cast<size_t>(k)] = WertUndefiniert(y) ? NAN : static_cast<double>(y);
    }
    fehler = 0;
    f.Erneuerungsfunktion(h, fehler);
    if (fehler >= 2 && fehler <= 4) {
        AuswertungsMeldung(QStringLiteral("Fehler bei ppm-Umrechnung\r\nFehlercode: ") +
                               QString::number(fehler),
                           1, false);
        return false;
    }
    return true;
}

// Input and output share GrafikPunktwert: it holds the time on entry and the curve's value on
// return. A caller must keep its own copy of the time and set the point again before each call.
void ErneuerungsGrafikwert() {
    const Extended t = GrafikPunktwert;
    const char16_t k = AktuelleKurvenart;
    const TErneuerungsKurvenWahl& w = ErneuerungsKurvenWahl;
    const Extended prozent = Ve_in_pro ? 100 : 1;
    // Starting from t means that a question or letter without a branch below hands the argument
    // back.
    Extended v = t;
    try {
        switch (AnalyseVorgabe->fFrageSch) {
        case 5:
            // With letter B the density is the curve computed here.
            if (k == u'B' || k == u'D')
                v = ErneuerungsdichteWert(t);
            else if (k == u'F' || k == u'P' || k == u'V')
                v = ErneuerungsfunktionWert(0, t);
            break;
        case 6:
            v = (w.rekurrenz == u'V' ? VorwaertsRekurrenzWert(t) : RueckwaertsRekurrenzWert(t));
            // Scaling only follows the test, since a multiplied undefined marker would no longer
            // be recognised as one.
            if (!WertUndefiniert(v)) v *= prozent;
            break;
        case 7:
            v = w.verfuegbarkeit == u'M' ? MomentanVerfuegbarkeitWert(t)
                                         : IntervallVerfuegbarkeitWert(t);
            if (!WertUndefiniert(v)) v *= prozent;
            break;
        case 10:
            // Task availability is read from the forward recurrence, whatever recurrence type is
            // chosen.
            v = VorwaertsRekurrenzWert(t);
            if (!WertUndefiniert(v)) v *= prozent;
            break;
        case 20:
            if (k == u'B' || k == u'D') {
                v = RestlebensdauerWert(u'D', t);
            } else if (k == u'F') {
                // Only the distribution is a share and gets the percent factor; the density above
                // keeps its unit.
                v = RestlebensdauerWert(u'V', t);
                if (!WertUndefiniert(v)) v *= prozent;
            }
            break;
        // A remaining life is a duration, so the percent factor does not apply.
        case 21: v = RestnutzungsdauerWert(t); break;
        default: break;
        }
    } catch (const std::exception&) {
        v = t;
    }
    // Brings every undefined result to the one marker that the point loops test for.
    GrafikPunktwert = WertUndefiniert(v) ? UndefiniertWert : v;
}

QString ErneuerungsFunktionsName(Integer frage, char16_t kurvenart, char16_t rekurrenz,
                                 char16_t verfuegbarkeit) {
    // A negative question stands for a plain distribution function. Its percent suffix follows
    // ProzentDarstellung, so the caller has to set that flag before asking for the name.
    if (frage < 0) {
        QString t = FunktionsBezeichnung(kurvenart);
        if (ProzentDarstellung) t += QStringLiteral(" [%] ");
        return t;
    }
    const TErneuerungsText* t = ErneuerungsEintrag(frage, kurvenart, rekurrenz, verfuegbarkeit);
    return t ? QString::fromUtf16(t->kurz) : QString();
}

// Writes titles and header lines and settles the kind letter, which the caller then finds in
// AktuelleKurvenart. GrafRec must already exist.
bool ErneuerungsGrafikTexte(Integer frage, const QString& stichprobenname, char16_t kurvenart) {
    TGrafRec& g = *GrafRec;
    GrafikTexte[3] = QStringLiteral(" ");
    AktuelleKurvenart = u'V';
    g.TitleX = frage == 21   ? QStringLiteral("Momentane LD in ") + Merkmal()
               : frage == 10 ? QStringLiteral("Aufgabendauer in ") + Merkmal()
                             : Merkmal();
    g.Zeile1 = stichprobenname;
    g.ZeileU.clear();
    g.Zeile2 = Zeile2Anfang(frage);
    const char16_t k = ErneuerungsArt(frage, kurvenart);
    // On cancel the kind letter stays at the V set above, and the record keeps the header written
    // so far, so the caller has to discard the chart.
    if (k == 27) return false;
    AktuelleKurvenart = k;
    g.Zeile2 += Zeile2Ende(frage, k);
    g.TitleY = ErneuerungsTitelY(frage, k);
    if (frage == 6) {
        g.Paneltext = QStringLiteral("Bezugspunkt = ") + ZahlFormatieren(AnalyseVorgabe->fRekurZeit);
    } else if (frage == 7) {
        const Extended d = ErneuRech->fDauerVer;
        // The steady-state availability comes from the finished calculation in ErneuRech, which
        // must therefore precede the captions.
        g.Paneltext = QStringLiteral("Dauerverfügbarkeit: ") +
                      (Ve_in_pro ? VariantZahlKurz(static_cast<double>(d * 100)) + QStringLiteral(" [%] ")
                                 : VariantZahlKurz(static_cast<double>(d)));
    }
    g.Title = g.TitleY + u'\n' + ErgebnisTextF.trimmed() + u'\n' +
              ErgebnisTextF1.trimmed() + QStringLiteral(" | ") +
              ErgebnisTextG.trimmed();
    if (!g.Paneltext.isEmpty()) g.Title += u'\n' + g.Paneltext;
    return true;
}

// Builds a single renewal chart. Undefined points are left out here, unlike in
// ErsatzteilGrafikDaten, which keeps them as gaps.
bool PpmGrafikDaten(bool ergebnisseDa, Integer typ, Integer frage, const QString& stichprobenname,
                    char16_t kurvenart) {
    if (!ergebnisseDa) {
        GrafikDatenVorhanden = false;
        return false;
    }
    GrafikDatenVorhanden = true;
    ObergrenzenFaktor = 1;
    // Questions up to 4 have no time function to draw, so they end with a hint and a cleared chart
    // flag.
    if (frage <= 4) {
        HinweisMeldung(QChar(3) + QStringLiteral("Grafik nur bei Auswahl der") + QChar(13) +
                       QChar(3) + QStringLiteral("Funktionsberechnung möglich !"));
        GrafikDatenVorhanden = false;
        return false;
    }
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Has to be set before the loop, because ErneuerungsGrafikwert selects its branch by this
    // field and not by a parameter.
    av.fFrageSch = frage;
    GrafRecInit();
    g.Linien[1] = true;
    g.Balken[1] = false;
    g.NuA = true;
    g.TitleX = Merkmal();
    av.fIVert = typ + 36;
    ZeichengrenzenUebertragen();
    if (!ErneuerungsGrafikTexte(frage, stichprobenname, kurvenart)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    // From here on the settled letter counts, since the dialog may have replaced the one passed
    // in.
    const char16_t k = AktuelleKurvenart;
    LinienGrafikEinstellen(3);
    g.nPts = 0;
    g.nGroup = 1;
    g.Funk = 1;
    g.XLesen = true;
    if (k == u'P') {
        g.TitleY = QStringLiteral("ppm-Rate");
        g.Legends[1] = QStringLiteral("Obere  Konfidenzfunktion");
        // The ppm chart carries a second group for the upper confidence limit. The number of
        // groups is the stride of Data and must be final before the first point is stored.
        g.nGroup = 2;
    }
    g.Legends[0] = g.TitleY;
    GrafikHinweisText = g.TitleY;
    try {
        const Extended schritt = GrafikSchritt();
        const Integer punkte = ZeiKlaZaNeu + 2;
        for (Integer j = 0; j < punkte && g.nPts < GrafPunkteAnzahl; ++j) {
            const Extended t = av.fUGrZeich + j * schritt;
            GrafikPunktwert = t;
            Extended v = UndefiniertWert, oben = UndefiniertWert;
            if (k == u'P') {
                // ExponentialSchaetzung returns its results through the references, of which n and
                // nO are drawn. A non-empty message means failure: both values then stay undefined
                // and the point is dropped.
                double lambda = 0, lambdaO = 0, p = 0, pO = 0, n = 0, nO = 0;
                QString meldung;
                ExponentialSchaetzung(lambda, lambdaO, p, static_cast<double>(t), pO, n, nO, true,
                                      true, 0, 0, meldung);
                if (meldung.isEmpty()) v = n, oben = nO;
            } else {
                ErneuerungsGrafikwert();
                v = GrafikPunktwert;
            }
            FortschrittSchritt();
            if (WertUndefiniert(v)) continue;
            // nPts grows only for defined values, so the stored index can lag behind j: if j = 0
            // is undefined, j = 1 is stored as point 0.
            const Integer p = g.nPts++;
            g.DataX[p] = t;
            GrafLabelSetzen(p, t);
            // Values are interleaved by point: with two groups, point 3 occupies entries 6 and 7.
            g.Data[p * g.nGroup] = v;
            if (k == u'P') g.Data[p * g.nGroup + 1] = oben;
        }
    } catch (const std::exception&) {
        Gescheitert();
        return false;
    }
    return true;
}

// Adds one series per call, starting with reihe = 1, which sets up the record; later calls append
// to it. The entries of reihen must already hold each series' VGrafTyp, since only VerFrageSch and
// VYtitel are written here.
bool ErsatzteilGrafikDaten(bool ppm, bool vergleich, bool grenzenFragen, Integer reihe,
                           bool ergebnisseDa, Integer typ, Integer frage,
                           const QString& reihentitel, const QString& stichprobenname,
                           char16_t kurvenart, std::span<VEPARA> reihen) {
    Q_UNUSED(stichprobenname);
    // Set first because the axis name below depends on it.
    ProzentDarstellung = Ve_in_pro && frage < 0 && (kurvenart == u'V' || kurvenart == u'Z');
    if (!ergebnisseDa || reihe < 1 || reihe > static_cast<Integer>(reihen.size())) {
        GrafikDatenVorhanden = false;
        return false;
    }
    GrafikDatenVorhanden = true;
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // The title left by the previous series is saved before it is overwritten; in a chart with
    // distributions it labels the left axis.
    const QString alterTitel = g.TitleY;
    if (reihe == 1) {
        ObergrenzenFaktor = 1;
        GrafRecInit();
        g.Linien[1] = true;
        g.Balken[1] = false;
        g.Data.fill(0);
        g.NuA = true;
    }
    g.DatenLinear = true;
    av.fIVert = typ + 36;
    GrafikTexte[3] = QStringLiteral(" ");
    AktuelleKurvenart = u'V';
    g.TitleX = Merkmal();
    g.Zeile1.clear();
    g.ZeileU.clear();
    g.Zeile2 = Zeile2Anfang(frage);
    const char16_t k = frage == 6 || frage == 7 ? u'F' : kurvenart;
    if (k == 27) {
        GrafikDatenVorhanden = false;
        return false;
    }
    AktuelleKurvenart = k;
    VEPARA& diese = reihen[static_cast<size_t>(reihe - 1)];
    // Stored for later calls too: the mixing test below looks at the question of every series up
    // to the current one.
    diese.VerFrageSch = frage;
    // A negative question leaves the analysis's own question untouched.
    if (frage >= 0) av.fFrageSch = frage;

    TFunktion h;
    Integer ppmFehler = 0;
    if (ppm) {
        // The renewal table is built from the distribution function, so the kind letter is V for
        // this step and is put back afterwards.
        AktuelleKurvenart = u'V';
        g.TitleY = QStringLiteral("ppm-Rate");
        if (!PpmErneuerungsTabelle(h, ppmFehler)) {
            GrafikDatenVorhanden = false;
            return false;
        }
        AktuelleKurvenart = k;
    }
    g.Zeile2 += Zeile2Ende(frage, k);
    g.Title = QStringLiteral("Funktionsgrafik");
    if (reihe == 1) g.Title += QStringLiteral("  ") + reihentitel;
    const TErneuerungsKurvenWahl& w = ErneuerungsKurvenWahl;
    g.TitleY = ErneuerungsFunktionsName(frage, k, w.rekurrenz, w.verfuegbarkeit);

    bool gemischt = false, mitVerteilung = false;
    // Decides whether two axes are needed. An earlier distribution series or a change of kind
    // letter between neighbours is enough. Two renewal series with F and D give gemischt without
    // mitVerteilung, so H goes to the left axis and h to the right.
    if (reihe > 1 && vergleich) {
        for (Integer i = 1; i <= reihe; ++i) {
            const VEPARA& r = reihen[static_cast<size_t>(i - 1)];
            if (r.VerFrageSch < 0) mitVerteilung = true;
            if (i < reihe && r.VerFrageSch < 0) gemischt = true;
            if (i > 1 && reihen[static_cast<size_t>(i - 2)].VGrafTyp != r.VGrafTyp) gemischt = true;
        }
    }
    if (gemischt) {
        const QString links =
            mitVerteilung ? alterTitel
                          : ErneuerungsFunktionsName(frage, u'F', w.rekurrenz, w.verfuegbarkeit);
        const QString rechts =
            ErneuerungsFunktionsName(frage, mitVerteilung ? diese.VGrafTyp : char16_t(u'D'),
                                     w.rekurrenz, w.verfuegbarkeit);
        // Runs over all series and not just the new one, because a new kind of curve can change
        // the axis of those already stored.
        for (Integer i = 1; i <= reihe; ++i) {
            VEPARA& r = reihen[static_cast<size_t>(i - 1)];
            const bool linkeAchse = mitVerteilung ? r.VerFrageSch < 0 : r.VGrafTyp == u'F';
            g.RechteGrafAchsen[static_cast<size_t>(i - 1)] = !linkeAchse;
            r.VYtitel = linkeAchse ? links : rechts;
        }
        g.TitleY = links;
        g.TitleYRechts = rechts;
    }

    if (reihe > 1) {
        // When the groups are used up, the call fails but leaves the chart flag set, so the series
        // stored before remain available.
        if (g.nGroup >= GrafGruppenAnzahl - 1) {
            AuswertungsMeldung(QStringLiteral("Es können keine weiteren \r\nVergleichsreihen für "
                                              "Grafik aufgenommen werden !"),
                               1, false);
            return false;
        }
        ++g.nGroup;
    } else {
        // Limits and number of points are settled only with the first series. All later ones share
        // its time axis, so their values must fall on the same points.
        if (grenzenFragen && !AusgabegrenzenDialogDienst(ObergrenzenFaktor)) {
            GrafikDatenVorhanden = false;
            return false;
        }
        ZeichengrenzenUebertragen();
        LinienGrafikEinstellen(3);
        g.nPts = std::min<Integer>(ZeiKlaZaNeu + 2, GrafPunkteAnzahl);
        g.nGroup = 1;
        g.Funk = 0;
        g.XLesen = true;
    }
    g.Legends[static_cast<size_t>(reihe - 1)] = reihentitel;
    if (gemischt)
        for (Integer i = 1; i <= reihe; ++i) {
            const VEPARA& r = reihen[static_cast<size_t>(i - 1)];
            QString& legende = g.Legends[static_cast<size_t>(i - 1)];
            // The loop covers earlier series again with each call, and the contains test keeps the
            // same axis name from being appended twice.
            if (r.VerFrageSch >= 0 && !legende.contains(r.VYtitel))
                legende += u' ' + r.VYtitel;
        }

    if (frage < 0) {
        // Loads this series' parameters into the shared model before any point is computed; the
        // kind letter and percent flag are set again after it.
        VerteilungsparameterUebernehmen(reihe, reihen);
        AktuelleKurvenart = k;
        ProzentDarstellung = Ve_in_pro && (k == u'V' || k == u'Z');
        const Extended sf = diese.VE_Stauchfaktor;
        // A compression factor of 2 scales the parameters by 0.5. Factor 1 needs no scaling, and 0
        // is excluded because of the division.
        if (std::fabs(sf - 1) > 1e-14L && sf != 0) ParameterSkalieren(1 / sf);
    }

    Extended letzter = UndefiniertWert;
    try {
        // Each series occupies one block of nPts values: with 102 points, series 3 starts at entry
        // 204. This works only while nPts stays the same for all series.
        Integer index = g.nPts * (reihe - 1);
        const Extended schritt = GrafikSchritt();
        for (Integer p = 0; p < g.nPts; ++p) {
            // A full value array ends the series early with a message; the points stored so far
            // remain and the call still succeeds.
            if (index >= GrafDatenAnzahl) {
                AuswertungsMeldung(
                    QStringLiteral("Es können keine Grafikpunkte mehr aufgenommen werden !"), 1,
                    false);
                break;
            }
            const Extended t = av.fUGrZeich + p * schritt;
            GrafikPunktwert = t;
            if (reihe == 1) g.DataX[static_cast<size_t>(p)] = t;
            Extended v;
            if (frage < 0) {
                if (ppm) {
                    double y = NAN;
                    // y starts as NaN for each point, so an interpolation that delivers nothing
                    // becomes undefined. The code Sprung is passed on as 0, other codes unchanged.
                    h.Interpolieren(y, ppmFehler == FunktionsFehler::Sprung ? 0 : ppmFehler, static_cast<double>(t));
                    // Converts a share to parts per million: 0.00025 becomes 250.
                    v = std::isfinite(y) ? y * 1e6L : UndefiniertWert;
                } else {
                    v = GrafikFunktionswert(k, t);
                    if (!WertUndefiniert(v) && ProzentDarstellung) v *= 100;
                }
            } else {
                ErneuerungsGrafikwert();
                v = GrafikPunktwert;
                // The ppm letter of question 5 draws H(t) in parts per million;
                // ErneuerungsGrafikwert itself returns it unscaled.
                if (!WertUndefiniert(v) && frage == 5 && k == u'P') v *= 1e6L;
            }
            // An undefined lookup is no value: it stays a gap, never a drawn zero.
            g.Data[static_cast<size_t>(index++)] = v;
            letzter = v;
            GrafLabelSetzen(p, t);
            FortschrittSchritt();
        }
    } catch (const std::exception& ex) {
        AusnahmeAnzeige(QString::fromLocal8Bit(ex.what()));
        Gescheitert();
        return false;
    }
    // The hint shows the last value of the series just added, together with the number of points.
    GrafikHinweisText = QStringLiteral("Endwert: ") + ZahlFormatieren(letzter) + u' ' +
                        QString::number(g.nPts);
    return true;
}
