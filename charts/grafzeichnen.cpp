/*
 * Turns the chart record behind GrafRec into a TGrafikModell of series, axes, titles, legend and
 * marks; nothing is painted here apart from the GrafikMalen port, whose built-in function draws
 * nothing. GrafRecZeichnen cuts the counts to what the record holds and hands one TGrafRecAufbau
 * through the steps, so ranges found in one step are there for the next. Series come first, then
 * their values, then the axis ranges, and marks and helper lines last, since each step reads what
 * the earlier ones left. TDiaRecord::LineSeries maps a group to its place in the series list and
 * has to follow each swap. The steps also write to shared state: the record itself,
 * BalkenStapelArt and DiagnoseText.
 */
#include "grafzeichnen.h"

#include "achsenanpassung.h"
#include "achsenregeln.h"
#include "bildschirm.h"
#include "datenbasis.h"
#include "grafikregeln.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "statistiklinien.h"
#include "stichprobenliste.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>

// The function given here paints nothing and returns false.
Port<bool(const TGrafikModell&, QPainter&, const QRectF&)>
    GrafikMalen("GrafikMalen", PortBedarf::Programm,
                [](const TGrafikModell&, QPainter&, const QRectF&) { return false; });

namespace {

bool Fett() {
    // Strictly greater: at exactly FettSchwelle the text stays normal.
    return GrafSchrifthoehe > FettSchwelle;
}

// The text is taken by value, so the replacement works on a copy and the record keeps its tildes
// for the next drawing.
QString Tilde(QString text) {
    TildeZuZeilenumbruch(text);
    return text;
}

QStringList Umbrochen(const QString& text, int breite) {
    QStringList zeilen;
    TextZeilenUmbrechen(text, zeilen, breite);
    return zeilen;
}

// The count as a signed int, so that it can be compared with indices for which -1 means none.
int ReihenZahl(const TGrafikModell& chart) {
    return static_cast<int>(chart.Reihen.size());
}

// Reference-mark series at the end of the list.
int BezugsReihen(const TGrafikModell& chart) {
    // Counts by role over the whole list and does not look at the position. Callers subtract the
    // result from the length, which leaves out the marks as long as they stand last.
    int n = 0;
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.Rolle == TReihenRolle::Bezugspunkt) ++n;
    return n;
}

bool IstBalken(TReihenArt art) {
    return art == TReihenArt::Balken || art == TReihenArt::Querbalken;
}

// The chart kind of group g in a drawing: mixed single-bar and first-group-as-points charts
// change the kinds in the record.
TGrafikReihe NeueGruppenReihe(TGrafikModell& chart, const TGrafRec& rec, int g) {
    // Art has to be set before ReiheEinrichten is called, because that function picks its branch
    // by it.
    TGrafikReihe r;
    switch (rec.nGType) {
    case 1:
    case 2:
        r.Art = TReihenArt::Torte;
        break;
    case 3:
    case 4:
        r.Art = TReihenArt::Balken;
        break;
    case 8:
        r.Art = TReihenArt::Flaeche;
        r.Treppe = rec.Treppen[static_cast<std::size_t>(g)];
        break;
    case 9:
        r.Art = TReihenArt::Punkte;
        r.Zeiger = true;
        break;
    case 10:
        r.Art = TReihenArt::Querbalken;
        break;
    default:
        r.Art = TReihenArt::Linie;
        r.StiftBreite = LinienBreite();
        r.Treppe = rec.Treppen[static_cast<std::size_t>(g)];
        // Groups from index 21 on get a dash-dot pen.
        if (g > 20) r.StiftStil = TStiftStil::StrichPunkt;
        break;
    }
    // ReiheEinrichten reads chart.DreiD to choose the bar arrangement and may clear it. The flag
    // is therefore raised for types 2 and 4 during the call only and put back before returning, so
    // one group's kind does not change the whole chart.
    const bool dreiD = chart.DreiD;
    if (rec.nGType == 2 || rec.nGType == 4) chart.DreiD = true;
    if (rec.nGType == 1) ReiheEinrichten(chart, r, 60, g);
    if (rec.nGType == 3 || rec.nGType == 4 || rec.nGType == 8 || rec.nGType == 10)
        ReiheEinrichten(chart, r, BalkenBreite(rec), g);
    // ReiheEinrichten takes the style from the global GrafRec; for type 10 the style of the record
    // passed in has the last word.
    if (rec.nGType == 10) {
        if (rec.nStyle == 2) r.Anordnung = TBalkenAnordnung::Nebeneinander;
        if (rec.nStyle == 5) r.Anordnung = TBalkenAnordnung::Gestapelt;
    }
    chart.DreiD = dreiD;
    return r;
}

} // namespace

// StatistikLinie asks this before it adds a line, so that a title already in the chart is not
// added again.
bool ReiheVorhanden(const TGrafikModell& chart, const QString& titel) {
    return ReiheMitTitel(chart, titel) >= 0;
}

// Swaps two series and keeps LineSeries in step, so a group still finds its own series. With
// LineSeries 0, 1, 2 and a swap of places 0 and 3, group 0 then points to 3 and the others stay;
// entries of -1 are not touched. Indices out of range or equal change nothing, and dia may be null
// when there is no mapping to keep.
void ReihenTauschen(TGrafikModell& chart, TDiaRecord* dia, int a, int b) {
    if (a < 0 || b < 0 || a >= ReihenZahl(chart) || b >= ReihenZahl(chart) || a == b) return;
    std::swap(chart.Reihen[static_cast<std::size_t>(a)], chart.Reihen[static_cast<std::size_t>(b)]);
    if (!dia) return;
    for (int& i : dia->LineSeries)
        i = i == a ? b : (i == b ? a : i);
}

QString ZahlText(Extended wert) {
    return ZahlFormatieren(wert);
}

// Takes name and style from font 1 of the data base component, but the size from GrafSchrifthoehe.
// The colour is left alone, so callers may set it before or after. Without the component or the
// font, the whole target stays as it is.
void StandardSchriftUebernehmen(TGrafikSchrift& schrift) {
    if (!DatenBasisKomponenten) return;
    const TSchriftDaten* quelle = DatenBasisKomponenten->Schrift(1);
    if (!quelle) return;
    schrift.Name = quelle->name;
    schrift.Fett = quelle->fett;
    schrift.Kursiv = quelle->kursiv;
    schrift.Unterstrichen = quelle->unterstrichen;
    schrift.Durchgestrichen = quelle->durchgestrichen;
    schrift.Groesse = GrafSchrifthoehe;
}

// With a source font the reduction starts from GrafSchrifthoehe each time, so repeated calls give
// the same size: height 12 with reduction 2 gives 10. Without a source font it is taken off the
// size already present.
void SchriftAnpassen(TGrafikSchrift& schrift, int verkleinerung) {
    StandardSchriftUebernehmen(schrift);
    schrift.Groesse -= verkleinerung;
}

// Clears AutoPosition and takes over bold from the source font. Whoever wants other values has to
// set them after this call, as ReihenMarkenEinrichten does.
void MarkenStandard(TReihenMarken& marken) {
    SchriftAnpassen(marken.Schrift, 2);
    marken.AutoPosition = false;
}

// A single line series anywhere in the chart hides the marks. Otherwise the number of values must
// not exceed MarkenHoechstzahl and the preset must allow marks.
bool MarkenSichtbar(const TGrafikModell& chart) {
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.Art == TReihenArt::Linie) return false;
    long long werte = static_cast<long long>(PunkteGesamt(chart));
    // While the series are being created they hold no points yet, so the record's counts supply
    // the expected number. The cast before the multiplication forms the product in the wider type.
    if (GrafRec)
        werte = std::max(werte, static_cast<long long>(GrafRec->nPts) * GrafRec->nGroup);
    return werte <= MarkenHoechstzahl() && MarkerVorgabe;
}

void FarbverlaufSetzen(TGrafikVerlauf& verlauf, int gruppe) {
    // A negative group means no gradient is wanted; the gradient is then left as it was, not
    // switched off.
    if (!KeinEinzelbalkenMix() || gruppe < 0) return;
    verlauf.Sichtbar = true;
    verlauf.Richtung = 0;
    verlauf.Mitte = FarbeKeine;
    verlauf.Balance = 50;
}

// Sets stacking, width and gradient by the kind in reihe.Art. Pies and areas get no width, and
// kinds other than pie, area and bar stay unchanged. For bars the first match decides: style 2,
// style 5, the mixed single-bar chart, then BalkenStapelArt.
void ReiheEinrichten(TGrafikModell& chart, TGrafikReihe& reihe, int breite, int gruppe) {
    if (reihe.Art == TReihenArt::Torte || reihe.Art == TReihenArt::Flaeche) {
        if (reihe.Art == TReihenArt::Flaeche) reihe.Anordnung = TBalkenAnordnung::Gestapelt;
        FarbverlaufSetzen(reihe.Verlauf, gruppe);
        return;
    }
    if (!IstBalken(reihe.Art)) return;
    // Without a record, style 0 and one group are assumed, so the choice falls to BalkenStapelArt.
    const Integer stil = GrafRec ? GrafRec->nStyle : 0;
    const Integer gruppen = GrafRec ? GrafRec->nGroup : 1;
    if (stil == 2) {
        reihe.Anordnung = TBalkenAnordnung::Nebeneinander;
    } else if (stil == 5) {
        reihe.Anordnung = TBalkenAnordnung::Gestapelt;
    } else if (GrafRec && EinzelbalkenMix()) {
        // BalkenStapelArt is global, so this reset outlasts the call and also holds for bars set
        // up later. The cleared DreiD is put back by NeueGruppenReihe when the call comes from
        // there.
        reihe.Anordnung = TBalkenAnordnung::Nebeneinander;
        BalkenStapelArt = 0;
        chart.DreiD = false;
    } else {
        switch (BalkenStapelArt) {
        case 0:
            reihe.Anordnung =
                chart.DreiD ? TBalkenAnordnung::Keine : TBalkenAnordnung::Nebeneinander;
            break;
        case 2: reihe.Anordnung = TBalkenAnordnung::Gestapelt; break;
        case 3:
            // Stacking to 100 percent needs at least two groups; with one, each bar would fill the
            // full height whatever its value.
            reihe.Anordnung = gruppen >= 2 ? TBalkenAnordnung::Gestapelt100
                                           : TBalkenAnordnung::Nebeneinander;
            break;
        case 4: reihe.Anordnung = TBalkenAnordnung::Seite; break;
        case 5: reihe.Anordnung = TBalkenAnordnung::SelbstGestapelt; break;
        default: reihe.Anordnung = TBalkenAnordnung::Nebeneinander; break;
        }
    }
    reihe.BalkenBreite = breite;
    FarbverlaufSetzen(reihe.Verlauf, gruppe);
}

// Expects Art, Titel and Anordnung to be final, as marks depend on all three. The general values
// come first; the branches for bars and pies then override some of them.
void ReihenMarkenEinrichten(TGrafikReihe& reihe, const TGrafikModell& chart) {
    TReihenMarken& m = reihe.Marken;
    m.Sichtbar = !IstParetoText(reihe.Titel) && MarkenSichtbar(chart);
    DiagnoseText = m.Sichtbar ? QStringLiteral("visible") : QStringLiteral("not visible");
    m.AutoPosition = false;
    m.PfeilLaenge = 30;
    m.ZeigtWert = true;
    m.Winkel = LabelWinkelVorgabe;
    m.Transparent = MarkerTransparent;
    MarkenStandard(m);
    // Has to follow MarkenStandard, which overwrites bold with that of the source font.
    m.Schrift.Fett = MarkerTransparent;
    if (IstBalken(reihe.Art)) {
        m.AutoPosition = true;
        m.PfeilLaenge = 0;
        const TBalkenAnordnung a = reihe.Anordnung;
        // Stacked bars take back the automatic position just given to bars and use unrotated marks
        // with a negative arrow length instead.
        if (a == TBalkenAnordnung::Gestapelt || a == TBalkenAnordnung::Gestapelt100 ||
            a == TBalkenAnordnung::SelbstGestapelt) {
            m.Winkel = 0;
            m.PfeilLaenge = -25;
            m.AutoPosition = false;
            if (MarkerTransparent) m.Schrift.Farbe = FarbeWeiss;
        }
        // Replaces the width that ReiheEinrichten stored, so this has to run after it.
        if (a == TBalkenAnordnung::Gestapelt100) reihe.BalkenBreite = 100;
    }
    if (reihe.Art == TReihenArt::Torte) {
        // Pies show label and percentage even where MarkenSichtbar said no.
        m.Sichtbar = true;
        m.ZeigtLabel = m.ZeigtProzent = true;
        m.ZeigtWert = false;
    }
}

void StandardSchriftenGrafik(TGrafikModell& chart) {
    SchriftAnpassen(chart.Fuss.Schrift, 2);
    for (TGrafikReihe& r : chart.Reihen) {
        MarkenStandard(r.Marken);
        // Limited to data lines, so marker and statistic lines keep their own pen width.
        if (r.Art == TReihenArt::Linie && r.Rolle == TReihenRolle::Daten)
            r.StiftBreite = LinienBreite();
    }
    SchriftAnpassen(chart.Titel.Schrift, 0);
    chart.Titel.Schrift.Fett = true;
    SchriftAnpassen(chart.Legende.Schrift, 2);
    for (TGrafikAchse* a : {&chart.Unten, &chart.Links, &chart.Rechts}) {
        SchriftAnpassen(a->TitelSchrift, 1);
        // Bold is set after SchriftAnpassen because that call overwrites it. During a full drawing
        // the later steps replace it with the result of Fett().
        a->TitelSchrift.Fett = true;
        SchriftAnpassen(a->LabelSchrift, 2);
    }
    SchriftAnpassen(chart.UnterFuss.Schrift, 3);
}

void AchsenTitelStandard(TGrafikModell& chart) {
    for (TGrafikAchse* a : {&chart.Unten, &chart.Links, &chart.Rechts}) {
        a->LabelsMehrzeilig = false;
        a->LabelsErstesRunden = false;
        a->LabelsAufAchse = true;
        a->TitelGroesse = 0;
    }
    // Puts the 3D flag back to the preset as well; a caller who wants another value has to set it
    // afterwards.
    chart.DreiD = DreiDVorgabe;
}

void LegendeEinrichten(TGrafikLegende& legende) {
    // An index outside 0 to 3 falls back to position 0; 7, for example, gives 0.
    legende.Position =
        LegendenPositionsIndex >= 0 && LegendenPositionsIndex <= 3 ? LegendenPositionsIndex : 0;
    legende.ObenAbstand = 0;
    legende.Schatten = false;
    // Switches the legend on whatever the number of series, so LegendeNachReihenzahl has to follow
    // where a lone series should have none.
    legende.Sichtbar = true;
    legende.FarbBoxBreite = 20;
    legende.QuadratSymbole = true;
    legende.Checkboxen = false;
    if (legende.Position >= 2) legende.VertPosition = 30;
}

void LegendeNachReihenzahl(TGrafikModell& chart) {
    // Marks and helper lines count too, so this is called again after series have been added.
    chart.Legende.Sichtbar = chart.Reihen.size() > 1;
}

int XLabelWinkel(TGrafikAchse& achse) {
    achse.LabelWinkel = LabelWinkelVorgabe;
    return achse.LabelWinkel;
}

// A pair with an undefined x or y is dropped without a placeholder. Positions in reihe.Punkte can
// therefore fall behind the point numbers of the record.
void LinienPunktHinzufuegen(TGrafikReihe& reihe, const QString& text, TFarbe farbe, Extended x,
                            Extended y) {
    if (WertUndefiniert(x) || WertUndefiniert(y)) return;
    TGrafikPunkt p;
    p.Label = text;
    p.X = static_cast<double>(x);
    p.Y = static_cast<double>(y);
    p.Farbe = farbe;
    reihe.Punkte.push_back(std::move(p));
}

void ZeigerMarkeEinrichten(TGrafikReihe& reihe, bool oben, TZeigerForm form) {
    reihe.ImLegende = false;
    reihe.Zeiger = true;
    reihe.ZeigerForm = form;
    TReihenMarken& m = reihe.Marken;
    m.Farbe = 0x00FFFF;
    m.ZeigtLabel = true;
    m.ZeigtWert = false;
    m.Sichtbar = true;
    m.AutoPosition = false;
    // The sign of the arrow length carries the side: -50 with oben set, 40 without.
    m.PfeilLaenge = oben ? -50 : 40;
    MarkenStandard(m);
}

// Adds a mark as a one-point series of its own, in the colour and on the axis of its source
// series. Returns the new index, or -1 if x is undefined or the series or point does not exist; in
// the latter case the diagnosis names the point number.
int BezugspunktMarke(TGrafikModell& chart, int reihe, int punkt, const QString& text,
                     Extended x, Extended y, bool pfeil, TZeigerForm form) {
    if (WertUndefiniert(x)) return -1;
    if (reihe < 0 || reihe >= ReihenZahl(chart) || punkt < 0 ||
        punkt >= static_cast<int>(chart.Reihen[static_cast<std::size_t>(reihe)].Punkte.size())) {
        DiagnoseText = QStringLiteral("Zugriffsverletzung Punkt: ") + QString::number(punkt);
        chart.Diagnose = DiagnoseText;
        return -1;
    }
    // A reference into the series list. It must not be used after the push_back below, which may
    // move the elements.
    const TGrafikReihe& quelle = chart.Reihen[static_cast<std::size_t>(reihe)];
    double yWert = static_cast<double>(y);
    if (WertUndefiniert(y)) {
        const auto& pk = quelle.Punkte;
        const std::size_t i = static_cast<std::size_t>(punkt);
        // With no y given, the mark sits halfway to the next point: values 4 and 10 give 7. The
        // last point has no successor and uses its own y.
        yWert = i + 1 < pk.size() ? (pk[i].Y + pk[i + 1].Y) / 2 : pk[i].Y;
    }
    TGrafikReihe marke;
    marke.Art = TReihenArt::Punkte;
    marke.Rolle = TReihenRolle::Bezugspunkt;
    marke.Titel = text;
    marke.Farbe = quelle.Farbe;
    marke.RechteAchse = quelle.RechteAchse;
    marke.Punkte.push_back(TGrafikPunkt{text, static_cast<double>(x), yWert, FarbeStandard, false});
    ZeigerMarkeEinrichten(marke, pfeil, form);
    chart.Reihen.push_back(std::move(marke));
    return ReihenZahl(chart) - 1;
}

// Draws the line as a series of two points with the same x, from yVon to yBis, and appends it at
// the end. The return value is that place and is valid until series are swapped.
int SenkrechteLinie(TGrafikModell& chart, const QString& text, bool imLegende, double yVon,
                    double yBis, double x) {
    TGrafikReihe linie;
    linie.Art = TReihenArt::Linie;
    linie.Rolle = TReihenRolle::Markierungslinie;
    linie.Titel = text;
    linie.Farbe = 0x000080;
    linie.Punkte.push_back(TGrafikPunkt{QStringLiteral("!"), x, yVon, FarbeStandard, false});
    linie.Punkte.push_back(TGrafikPunkt{text, x, yBis, FarbeStandard, false});
    linie.ImLegende = imLegende;
    linie.StiftBreite = SkaliertAufrunden(5);
    linie.StiftStil = TStiftStil::Punkt;
    linie.Zeiger = true;
    linie.ZeigerForm = TZeigerForm::Kreis;
    TReihenMarken& m = linie.Marken;
    m.ZeigtTitel = true;
    m.ZeigtWert = false;
    m.Farbe = FarbeWeiss;
    m.Schrift.Farbe = linie.Farbe;
    m.Sichtbar = true;
    m.AutoPosition = false;
    m.PfeilLaenge = 100;
    // May come last although the font colour was set above, because MarkenStandard does not touch
    // the colour.
    MarkenStandard(m);
    // The model also keeps x and text apart from the series, so they can be read without searching
    // the list.
    chart.Markierung = TMarkierung{true, x, text};
    chart.Reihen.push_back(std::move(linie));
    return ReihenZahl(chart) - 1;
}

// Sets limits, step and number format of the left axis. min and max are in and out: with automatic
// scaling they come back as the data range or fixed limits, and the caller goes on with these
// values for the marker line and the right axis. YAchseWirdGesetzt is true for the duration of the
// work.
void LinkeAchseEinrichten(TGrafikModell& chart, const TGrafRec& rec, double& min, double& max) {
    YAchseWirdGesetzt = true;
    TGrafikAchse& achse = chart.Links;
    if (!rec.yAchseAutoSkal || ProzentStapel(rec)) {
        achse.AutoMin = achse.AutoMax = true;
        // Limits are pinned for a maximum of 100 or 1 or a given fixed maximum. Other ranges are
        // stored, but the axis is then switched to automatic.
        if (WerteGleich(max, 100) || WerteGleich(max, 1) || YAchseFestMax > 0) {
            double jetztMin = 0, jetztMax = 0;
            AchsenBereich(chart, achse, jetztMin, jetztMax);
            // The maximum is set first and must lie above the present minimum. The range is then
            // read again, so that the minimum is checked against the new maximum and the axis
            // cannot be turned upside down. With 0 and 100 both limits are pinned.
            if (max > jetztMin) {
                achse.Max = max;
                achse.AutoMax = achse.Automatisch = false;
            }
            AchsenBereich(chart, achse, jetztMin, jetztMax);
            if ((std::fabs(min) <= 1e-14 || YAchseFestMin > 0) && min < jetztMax) {
                achse.Min = min;
                achse.AutoMin = achse.Automatisch = false;
            }
        } else {
            achse.Min = min;
            achse.Max = max;
            AchseAutomatisch(achse, true);
        }
    } else {
        AchseAutomatisch(achse, true);
        // Overwrites the min and max passed in; fixed limits above zero then take precedence over
        // the data.
        DatenSpanne(rec, min, max);
        if (YAchseFestMin > 0) min = YAchseFestMin;
        if (YAchseFestMax > 0) max = YAchseFestMax;
        // A flat range is spread by half its value each way: 10 and 10 become 5 and 15. For 0 the
        // limits stay equal, and for -10 they become -5 and -15; both fail the test min < max
        // below, so the axis stays automatic.
        if (WerteGleich(min, max)) {
            min -= min / 2;
            max += max / 2;
        }
        if (min < max) {
            AchseAutomatisch(achse, false);
            achse.Min = min;
            achse.Max = max;
        }
    }
    // Step and format use the final min and max, so they have to follow both branches.
    achse.Schritt = AchsenSchritt(max, min);
    achse.Maske = AchsenFormat(true, min, max, achse.Schritt);
    ExponentFormat(achse, min, max);
    // Must not move up: the fixed limits are still read in the branches above.
    YAchseFestwerteLoeschen();
    YAchseWirdGesetzt = false;
}

// Appends one statistic line of kind art. A negative index computes it over the data series
// together, an index in range over that series alone. Returns the new place, or -1 if the chart is
// empty, the source is itself a statistic line, the kind has no title or that title is already
// present.
int StatistikLinie(int art, bool markenSichtbar, TGrafikModell& chart, int index, bool mitBezug) {
    const int n = ReihenZahl(chart);
    if (n == 0) return -1;
    if (index >= 0 && index < n && chart.Reihen[static_cast<std::size_t>(index)].Funktion != 0)
        return -1;
    QString titel = StatistikTitel(art);
    if (titel.isEmpty() || ReiheVorhanden(chart, titel)) return -1;
    TGrafikReihe linie;
    linie.Art = TReihenArt::Linie;
    linie.Rolle = TReihenRolle::Statistik;
    linie.StiftBreite = LinienBreite();
    linie.Farbe = ReihenFarbe(n, chart);
    linie.Gefuellt = false;
    linie.Funktion = art;
    ++StatistikLinienZaehler;
    // The running counter keeps names apart when the same kind is added for several series.
    linie.Name = TextBereinigen(titel, true) + QString::number(StatistikLinienZaehler);
    const int bezug = mitBezug ? BezugsReihen(chart) : 0;
    if (index < 0) {
        std::vector<int> quellen;
        // Statistic lines are not sources for further ones. With 5 series, 2 of them reference
        // marks, places 0 to 2 are looked at. Fewer than two sources leave Quellen empty.
        for (int i = 0; i < n - bezug; ++i)
            if (chart.Reihen[static_cast<std::size_t>(i)].Funktion == 0) quellen.push_back(i);
        if (quellen.size() >= 2) linie.Quellen = quellen;
    } else if (index < n) {
        linie.Quellen = {index};
        titel += u' ' + chart.Reihen[static_cast<std::size_t>(index)].Titel;
        linie.Name += QString::number(index) + QString::number(StatistikLinienZaehler);
    }
    linie.Titel = titel;
    linie.Marken.Sichtbar = markenSichtbar;
    linie.Marken.ZeigtWert = true;
    linie.Marken.PfeilLaenge = 0;
    linie.Marken.AutoPosition = false;
    // Kind 10 ignores index and markenSichtbar: its source is the first series, its marks are on,
    // and it is drawn without a connecting line on the right axis, which is set up here for it.
    if (art == 10) {
        const QString aenderung = QStringLiteral("Änderung in %");
        linie.RechteAchse = true;
        linie.OhneLinie = true;
        linie.Quellen = {0};
        linie.Marken.Sichtbar = true;
        linie.Marken.PfeilLaenge = 30;
        linie.Marken.Schrift.Farbe = 0x0000FF;
        linie.Marken.Transparent = true;
        linie.Titel = aenderung;
        linie.Verlauf.Sichtbar = true;
        linie.Verlauf.Ende = 0x800000;
        TGrafikAchse& rechts = chart.Rechts;
        rechts.Sichtbar = true;
        AchseAutomatisch(rechts, true);
        rechts.Schritt = 0;
        rechts.Titel = aenderung;
        rechts.TitelSchrift.Fett = rechts.LabelSchrift.Fett = Fett();
        rechts.NebenStriche = false;
        rechts.LabelWinkel = 0;
        rechts.LabelStil = TLabelStil::Wert;
        rechts.Beschriftung = true;
    }
    // These pointers lead into the series list, so the points have to be computed before the
    // push_back below, which may move the elements.
    std::vector<const TGrafikReihe*> quellen;
    for (int i : linie.Quellen)
        quellen.push_back(&chart.Reihen[static_cast<std::size_t>(i)]);
    linie.Punkte = StatistikPunkte(art, quellen);
    chart.Reihen.push_back(std::move(linie));
    LegendeNachReihenzahl(chart);
    return ReihenZahl(chart) - 1;
}

void StatistikLinienHinzufuegen(int art, bool markenSichtbar, TGrafikModell& chart,
                                bool einzelreihe, bool mitBezug) {
    const int n = ReihenZahl(chart);
    // A chart with a single series takes the loop below even when a joint line is asked for,
    // because StatistikLinie fills joint sources from two series upwards.
    if (!einzelreihe && n != 1) {
        StatistikLinie(art, markenSichtbar, chart, -1, mitBezug);
        return;
    }
    // The limit is fixed before the loop, so lines appended on the way are not visited. With
    // mitBezug the reference marks at the end are left out.
    const int bis = n - (mitBezug ? BezugsReihen(chart) : 0);
    for (int i = 0; i < bis; ++i)
        StatistikLinie(art, markenSichtbar, chart, i, mitBezug);
}

namespace {

// What the drawing of the chart record builds up on its way: the record's counts (cut to what
// it can hold), the ranges of the left and right axes and the texts of titles and axes.
struct TGrafRecAufbau {
    // References, not copies: changes made in the steps reach the caller's objects and the global
    // record directly.
    TDiaRecord& dia;
    TGrafikModell& chart;
    TGrafRec& rec;
    Integer nPts = 0, nGroup = 0;
    // AchseOhneWert stands for no range yet; the first right-axis group with values replaces it
    // and later ones widen it.
    double rechtsMin = AchseOhneWert, rechtsMax = AchseOhneWert;
    double linksMin = 0, linksMax = 0;
    bool rechtsBenutzt = false;
    // Counts the marks actually placed, not the filled slots of the record.
    int bezugspunkte = 0;
    QString titelText, linksText, untenText, kennung;

    TGrafRecAufbau(TDiaRecord& d, TGrafikModell& c, TGrafRec& r) : dia(d), chart(c), rec(r) {}
    // Takes group and place as equal, which holds until the first ReihenTauschen; after that
    // LineSeries gives the place.
    TGrafikReihe& reihe(Integer g) { return chart.Reihen[static_cast<std::size_t>(g)]; }
};

// 4-5: one series per group (in the mixed single-bar chart one group as steps).
void GruppenReihenAnlegen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    TGrafikModell& chart = a.chart;
    chart.Reihen.clear();
    chart.Markierung = TMarkierung{};
    chart.DreiD = DreiDVorgabe;
    chart.PunkteKappen = a.dia.dopgraf;
    for (Integer g = 0; g < a.nGroup; ++g) {
        if (a.dia.dopgraf) {
            // The kind is written into the record itself, group by group, since NeueGruppenReihe
            // reads it there. With EinzelbalkenGruppe 1 and three groups the kinds run 6, 8, 6: a
            // stepped area between two lines. The last group's kind stays in the record
            // afterwards.
            rec.nGType = g == EinzelbalkenGruppe ? 8 : 6;
            if (g == EinzelbalkenGruppe) rec.Treppen[static_cast<std::size_t>(g)] = true;
        }
        // Comes after the mixed chart and so wins if both flags are set: group 0 becomes points,
        // the rest lines.
        if (a.dia.PunktGraf) rec.nGType = g == 0 ? 9 : 6;
        const TFarbe farbe = ReihenFarbe(g, chart);
        // One group that is not of type 6 is enough; the flag is not taken back for later groups.
        if (rec.nGType != 6) chart.PunkteKappen = true;
        TGrafikReihe r = NeueGruppenReihe(chart, rec, g);
        const QString legende = rec.Legends[static_cast<std::size_t>(g)];
        // Replacement names count from 0, and given legends are cut to 150 characters.
        r.Titel = legende.isEmpty() ? StringTabellenText("Serie ") + QString::number(g)
                                    : legende.left(150);
        r.Gefuellt = true;
        r.Farbe = farbe;
        r.Aktiv = true;
        r.Punkte.reserve(static_cast<std::size_t>(a.nPts));
        chart.Reihen.push_back(std::move(r));
        // At first group and place are the same; later swaps change this entry.
        a.dia.LineSeries[static_cast<std::size_t>(g)] = g;
    }
    // Needs a second loop: MarkenSichtbar looks at all series, and a line in the last group must
    // also hide the marks of the first.
    for (TGrafikReihe& r : chart.Reihen)
        ReihenMarkenEinrichten(r, chart);
}

// 6-7: fonts, then the values: points on a value axis when the record reads x values, else
// category points (a gap where a value is undefined).
void GruppenWerteEintragen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    StandardSchriftenGrafik(a.chart);
    std::vector<QString> xTexte;
    if (rec.XLesen) {
        // The x texts are the same for all groups and are therefore formatted once. Undefined x
        // leaves an empty text, which is not used because such points are dropped.
        xTexte.resize(static_cast<std::size_t>(a.nPts));
        for (Integer p = 0; p < a.nPts; ++p)
            if (!WertUndefiniert(rec.DataX[static_cast<std::size_t>(p)]))
                xTexte[static_cast<std::size_t>(p)] = ZahlText(rec.DataX[static_cast<std::size_t>(p)]);
    }
    const auto wertIndex = [&](Integer g, Integer p) -> std::size_t {
        // Linear data lies group after group, otherwise point after point. With 4 points and 3
        // groups, group 1 and point 2 lead to 1*4+2 = 6 or 2*3+1 = 7. The stride needs the
        // record's own counts, not the cut ones in a, or the wrong values would be read.
        return static_cast<std::size_t>(rec.DatenLinear ? g * rec.nPts + p : p * rec.nGroup + g);
    };
    for (Integer g = 0; g < a.nGroup; ++g) {
        TGrafikReihe& r = a.reihe(g);
        for (Integer p = 0; p < a.nPts; ++p) {
            const std::size_t k = wertIndex(g, p);
            // The cut counts limit g and p, but the product can still pass the end of Data.
            if (k >= static_cast<std::size_t>(GrafDatenAnzahl)) continue;
            const Extended y = rec.Data[k];
            const Extended x = rec.DataX[static_cast<std::size_t>(p)];
            if (rec.XLesen) {
                LinienPunktHinzufuegen(r, xTexte[static_cast<std::size_t>(p)], FarbeStandard, x, y);
                continue;
            }
            // Here a point with undefined x or y is left out; its neighbours keep their places
            // because X is the point number. Linear data keeps the point with Y 0 and does not
            // test x.
            if (!rec.DatenLinear && (WertUndefiniert(x) || WertUndefiniert(y))) continue;
            TGrafikPunkt punkt;
            punkt.X = p;
            punkt.Y = WertUndefiniert(y) ? 0 : static_cast<double>(y);
            punkt.Label = rec.Labels[static_cast<std::size_t>(p)];
            const QString& zweites = rec.LabelsW[static_cast<std::size_t>(p)];
            // A second label is put in brackets behind the first: "A" and "B" become "A (B)".
            if (!rec.DatenLinear && !zweites.isEmpty())
                punkt.Label += QStringLiteral(" (") + zweites + u')';
            r.Punkte.push_back(std::move(punkt));
        }
    }
}

// 8-9: the value ranges of the left and the right axis from their groups; a right axis of two
// groups stays unused when the smaller maximum is zero.
void GruppenAchsenBestimmen(TGrafRecAufbau& a) {
    for (Integer g = 0; g < a.nGroup; ++g) {
        TGrafikReihe& r = a.reihe(g);
        double lo = 0, hi = 0;
        const bool werte = ReihenSpanne(r, lo, hi);
        if (a.rec.RechteGrafAchsen[static_cast<std::size_t>(g)]) {
            // Set before the test for values, so a right-axis group without values still claims
            // the axis; its range then stays at AchseOhneWert and RechteAchseSetzen falls back to
            // automatic.
            a.rechtsBenutzt = true;
            r.RechteAchse = true;
            if (!werte) continue;
            if (WerteGleich(lo, hi) || lo > hi) {
                // A flat series gets a tenth of its value on each side: 50 becomes 45 to 55.
                const double zehntel = 0.1 * std::fabs(hi);
                lo = hi - zehntel;
                hi = hi + zehntel;
            }
            // The right range covers the right-axis groups only.
            a.rechtsMin = AchsenWertUngueltig(a.rechtsMin) ? lo : std::min(a.rechtsMin, lo);
            a.rechtsMax = AchsenWertUngueltig(a.rechtsMax) ? hi : std::max(a.rechtsMax, hi);
        } else if (werte) {
            r.RechteAchse = false;
            // The left range starts from YMin and YMax of the record, so groups can widen it but
            // not narrow it.
            a.linksMin = AchsenWertUngueltig(a.linksMin) ? lo : std::min(a.linksMin, lo);
            a.linksMax = AchsenWertUngueltig(a.linksMax) ? hi : std::max(a.linksMax, hi);
        }
    }
    if (a.rechtsBenutzt && a.nGroup == 2) {
        double lo = 0, max0 = 0, max1 = 0;
        const bool ok = ReihenSpanne(a.reihe(0), lo, max0) && ReihenSpanne(a.reihe(1), lo, max1);
        const double kleiner = max0 > max1 ? max1 : max0;
        // Maxima of 0 and 80, for example, switch the right axis off, and so does a series without
        // values.
        if (!ok || WertIstNull(kleiner)) a.rechtsBenutzt = false;
    }
}

// 10: the reference marks of the record on their groups' series.
void BezugspunkteSetzen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    // Slots count from 1, and a slot with an empty text is skipped. A slot with an unknown group
    // leaves a diagnosis and the loop goes on.
    for (int platz = 1; platz <= GrafBezugspunkte; ++platz) {
        const std::size_t s = static_cast<std::size_t>(platz);
        if (rec.GBPT[s].isEmpty()) continue;
        const Integer gruppe = rec.GBPS[s];
        const int reihe = gruppe >= 0 && gruppe < a.nGroup
                              ? a.dia.LineSeries[static_cast<std::size_t>(gruppe)]
                              : -1;
        if (reihe < 0) {
            DiagnoseText = QStringLiteral("Zugriffsverletzung Punkt: ") + QString::number(rec.GBPX[s]);
            a.chart.Diagnose = DiagnoseText;
            continue;
        }
        // The point number is a place in the series' own point list. The new mark is appended
        // behind the group series, so their places do not move.
        if (BezugspunktMarke(a.chart, reihe, rec.GBPX[s], rec.GBPT[s], rec.GBPWX[s], rec.GBPWY[s],
                             rec.GBPM[s], TZeigerForm::Kreis) >= 0)
            ++a.bezugspunkte;
    }
}

// 11-13: backdrop, titles, foot lines, legend, value formats.
void TitelUndLegendeSetzen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    TGrafikModell& chart = a.chart;
    chart.Hintergrund = FarbeWeiss;
    chart.Titel.Zeilen = Umbrochen(a.titelText, TitelBreite(chart.Breite));
    chart.Titel.Sichtbar = true;
    LegendeNachReihenzahl(chart);
    chart.Fuss.Schrift.Farbe = FarbeSchwarz;
    chart.Fuss.Zeilen.clear();
    chart.Fuss.Ausrichtung = 0;
    if (!rec.ZeileU.isEmpty()) chart.Fuss.Zeilen << rec.ZeileU;
    chart.UnterFuss.Schrift.Farbe = FarbeSchwarz;
    chart.UnterFuss.Zeilen.clear();
    if (!rec.ZeileU2.isEmpty())
        chart.UnterFuss.Zeilen = Umbrochen(rec.ZeileU2, TitelBreite(chart.Breite));
    chart.Titel.Schrift.Farbe = FarbeSchwarz;
    // Replaces the bold set by StandardSchriftenGrafik, so small fonts get a normal title.
    chart.Titel.Schrift.Fett = Fett();
    LegendeEinrichten(chart.Legende);
    // Needed again because LegendeEinrichten has just switched the legend on.
    LegendeNachReihenzahl(chart);
    AchsenTitelStandard(chart);
    const QString werteFormat = AchsenFormat(false, a.linksMin, a.linksMax, 0);
    // Marks get the format of the left range as well; the marker and mean lines are appended later
    // and are not reached.
    for (TGrafikReihe& r : chart.Reihen)
        r.WerteFormat = werteFormat;
    DiagnoseText = werteFormat;
}

// 14: bottom axis, on values when the record reads x values, else on categories.
void UntereAchseSetzen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    TGrafikAchse& unten = a.chart.Unten;
    unten.Titel = a.untenText;
    unten.TitelSchrift.Fett = unten.LabelSchrift.Fett = Fett();
    unten.NebenStriche = false;
    unten.LabelAbstand = XLabelAbstand();
    XLabelWinkel(unten);
    unten.LabelGroesse = 0;
    unten.Kategorien = !rec.XLesen;
    if (!rec.XLesen) {
        unten.LabelStil = TLabelStil::Auto;
        AchseAutomatisch(unten, true);
        return;
    }
    // The axis is taken off automatic before the limits are stored; step and format are then
    // computed from XMin and XMax.
    AchseAutomatisch(unten, false);
    unten.Max = rec.XMax;
    unten.Min = rec.XMin;
    unten.LabelStil = TLabelStil::Wert;
    unten.Schritt = AchsenSchritt(rec.XMax, rec.XMin);
    unten.Maske = AchsenFormat(true, unten.Min, unten.Max, unten.Schritt);
    if (rec.xAchseAutoSkal) {
        // Automatic scaling releases both limits again, while the step and format computed above
        // stay.
        unten.AutoMax = unten.AutoMin = true;
        unten.LabelStil = TLabelStil::Auto;
    } else {
        unten.LabelAbstand = 0;
    }
}

// The right axis: the range of its groups, or only the program caption as its title.
void RechteAchseSetzen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    TGrafikAchse& rechts = a.chart.Rechts;
    rechts.Sichtbar = true;
    rechts.TitelSchrift.Fett = Fett();
    rechts.TitelWinkel = 90;
    // The axis stays visible without line and labels, so that its title can carry the program
    // caption.
    if (!a.rechtsBenutzt) {
        rechts.Titel = a.kennung;
        rechts.Linie.Sichtbar = false;
        rechts.Beschriftung = false;
        AchseAutomatisch(rechts, false);
        rechts.TitelSichtbar = RechterAchsentitelSichtbar;
        return;
    }
    rechts.Titel = rec.TitleYRechts;
    rechts.LabelSchrift.Fett = Fett();
    rechts.NebenStriche = false;
    rechts.LabelWinkel = 0;
    rechts.LabelStil = TLabelStil::Wert;
    rechts.Beschriftung = true;
    rechts.Linie.Sichtbar = true;
    rechts.TitelSichtbar = true;
    // A usable range needs a valid minimum and a larger maximum; otherwise the axis is automatic.
    if (!AchsenWertUngueltig(a.rechtsMin) && a.rechtsMax > a.rechtsMin) {
        rechts.Max = a.rechtsMax;
        rechts.Min = a.rechtsMin;
        rechts.Schritt = AchsenSchritt(a.rechtsMax, a.rechtsMin);
        // Reference marks together with a negative left minimum make the axis automatic. linksMin
        // is here already the value returned by LinkeAchseEinrichten, so that has to run first.
        AchseAutomatisch(rechts, a.bezugspunkte > 0 && a.linksMin < 0);
    } else {
        AchseAutomatisch(rechts, true);
    }
    rechts.Maske = AchsenFormat(true, rechts.Min, rechts.Max, rechts.Schritt);
    ExponentFormat(rechts, rechts.Min, rechts.Max);
    if (rec.yAchseAutoSkal) {
        rechts.AutoMax = rechts.AutoMin = true;
        rechts.LabelStil = TLabelStil::Auto;
    }
}

// 16: limits of the left axis, marker line, right axis, mean line (only with points).
void GrenzenUndLinienSetzen(TGrafRecAufbau& a) {
    TGrafRec& rec = a.rec;
    TGrafikModell& chart = a.chart;
    TGrafikAchse& links = chart.Links;
    // Two zeros count as no range given, and the data decides.
    if (WertIstNull(a.linksMin) && WertIstNull(a.linksMax))
        DatenSpanne(rec, a.linksMin, a.linksMax);
    if (AchsenWertUngueltig(a.linksMin) || AchsenWertUngueltig(a.linksMax)) {
        // No left group and no given range: the range of all values.
        DatenSpanne(rec, a.linksMin, a.linksMax);
    }
    LinkeAchseEinrichten(chart, rec, a.linksMin, a.linksMax);
    if (a.rechtsBenutzt) {
        // Beside a used right axis the left one goes back to automatic, although
        // LinkeAchseEinrichten has just set limits.
        AchseAutomatisch(links, true);
        links.Schritt = 0;
        links.LabelStil = TLabelStil::Wert;
    }
    if (!rec.Linientext.isEmpty()) {
        a.dia.Rechteck = true;
        a.dia.RechteckWert = rec.LinienXWert;
        // Uses the final left limits, so the line has to come after LinkeAchseEinrichten to span
        // the range it settled on.
        SenkrechteLinie(chart, rec.Linientext, false, a.linksMin, a.linksMax,
                        static_cast<double>(rec.LinienXWert));
        // Clears the text in the record itself, so the next drawing of the same record does not
        // add the line again.
        rec.Linientext.clear();
        // Brings the new line to the front; the series that stood there moves to the end. With
        // three groups and no marks, LineSeries[0] becomes 3.
        ReihenTauschen(chart, &a.dia, 0, static_cast<int>(chart.Reihen.size()) - 1);
    }
    RechteAchseSetzen(a);
    if (a.dia.dopgraf) ReihenTauschen(chart, &a.dia, 0, EinzelbalkenGruppe);
    LegendeNachReihenzahl(chart);
    // A joint line over the data series, without value marks; it comes last, so the swaps above do
    // not move it.
    if (MittelwertVorgabe) StatistikLinie(1, false, chart, -1, true);
}

} // namespace

void GrafRecZeichnen(TDiaRecord& dia, TGrafikModell& chart) {
    if (!GrafRec) return;
    TGrafRecAufbau a(dia, chart, *GrafRec);
    TGrafRec& rec = a.rec;
    // Only what the record can hold is drawn.
    a.nPts = std::clamp<Integer>(rec.nPts, 0, GrafPunkteHoechstens);
    a.nGroup = std::clamp<Integer>(rec.nGroup, 0, GrafGruppenHoechstens);
    QString grenze;
    if (a.nPts != rec.nPts || a.nGroup != rec.nGroup)
        grenze = QStringLiteral("Grafik begrenzt: %1|%2").arg(rec.nPts).arg(rec.nGroup);

    // 1-3: two-axis preparation, ranges, texts, drawing flags.
    ZweiAchsenVorbereiten();
    a.linksMin = rec.YMin;
    a.linksMax = rec.YMax;
    a.titelText = Tilde(rec.Title);
    a.linksText = Tilde(rec.TitleY);
    a.untenText = Tilde(rec.TitleX);
    a.kennung = Tilde(ProgrammKennung());
    // Horizontal bars exchange the axis texts. This has to happen before the series are created,
    // which may change nGType.
    if (rec.nGType == 10) std::swap(a.linksText, a.untenText);
    dia.XDaten = rec.XLesen;
    dia.dopgraf = a.nGroup > 0 && EinzelbalkenMix();
    dia.PunktGraf = rec.ErsteReihe_Als_Punkte;
    dia.Rechteck = false;
    // -1 means the group has no series; BezugspunkteSetzen checks for it.
    dia.LineSeries.fill(-1);

    GruppenReihenAnlegen(a);
    GruppenWerteEintragen(a);
    GruppenAchsenBestimmen(a);
    BezugspunkteSetzen(a);
    TitelUndLegendeSetzen(a);
    UntereAchseSetzen(a);

    // 15: left axis.
    TGrafikAchse& links = chart.Links;
    links.Titel = a.linksText + (ProzentStapel(rec) ? QStringLiteral(" [%]") : QString());
    links.TitelSchrift.Fett = links.LabelSchrift.Fett = Fett();
    links.NebenStriche = false;
    links.LabelWinkel = 0;
    links.LabelStil = TLabelStil::Wert;

    // With no points, the left limits, marker line, right axis and mean line are all left out.
    if (a.nPts > 0) GrenzenUndLinienSetzen(a);
    // Reported at the end because the steps above overwrite DiagnoseText. The text holds the
    // record's own counts before the cut.
    if (!grenze.isEmpty()) {
        DiagnoseText = grenze;
        chart.Diagnose = grenze;
    }
}
