/*
 * Changes a chart model in place: theme, colours, fonts, axes, marks, names and point order. The
 * widest command is `StandardAussehen`, which applies the theme first, then the view, and then
 * corrects colours, axes and fonts on top of that result. Many steps take their values from global
 * options such as `MarkerVorgabe` and `GrafikThemeVorgabe`. The two output modes work the other
 * way round: they touch no chart but overwrite global drawing options, and keep the former values
 * in file-level variables until the mode is switched off.
 */
#include "grafikaussehen.h"

#include "achsenanpassung.h"
#include "grafikregeln.h"
#include "grafrec.h"
#include "grafzeichnen.h"
#include "homeordner.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "textbereinigung.h"

#include <QDir>
#include <algorithm>
#include <optional>

// Until a real palette function is installed, this default returns an empty palette, which
// `ThemaAnwenden` then stores in the chart.
Port<std::vector<TFarbe>(int)> ThemenPalette("ThemenPalette", PortBedarf::Programm,
                                             [](int) { return std::vector<TFarbe>{}; });
// The default reports failure, so choosing a theme file before a reader is installed ends with
// "Fehler" in `DiagnoseText`.
Port<bool(TGrafikModell&, const QString&)>
    ThemaDateiAnwenden("ThemaDateiAnwenden", PortBedarf::Programm,
                       [](TGrafikModell&, const QString&) { return false; });

namespace {

// What the output modes remember; empty until a mode is switched on.
std::optional<Byte> ReportLiniendicke, KomplexLiniendicke;
// Being optional, these values tell "nothing remembered" from a real value: switching a mode off
// that was never on leaves line width and point visibility as they are.
std::optional<bool> KomplexPunkteSichtbar;

// True when all three colour channels lie above 250 and the top byte is 0. So 0xFFFFFF counts and
// 0xFAFAFA (channels of exactly 250) does not, and a value with bits in the top byte is not
// treated as white.
bool NaheWeiss(TFarbe f) {
    return (f & 0xFF) > 250 && ((f >> 8) & 0xFF) > 250 && ((f >> 16) & 0xFF) > 250 &&
           (f & 0xFF000000u) == 0;
}

// Walks the default colours from index 0 and returns the first that no series has at this moment.
// The colour of the series about to be changed counts as used too, so the result differs from it.
TFarbe FreieFarbe(const TGrafikModell& chart) {
    for (int i = 0; i < 1000; ++i) {
        const TFarbe f = ReihenFarbe(i, chart);
        if (std::none_of(chart.Reihen.begin(), chart.Reihen.end(),
                         [f](const TGrafikReihe& r) { return r.Farbe == f; }))
            return f;
    }
    // Reached only when all 1000 tries were taken, for instance because the default colours
    // repeat; the result may then equal the colour of another series.
    return ReihenFarbe(static_cast<int>(chart.Reihen.size()), chart);
}

// The one place that lists the fonts a size change reaches: four titles, the legend, title and
// labels of three axes, and the marks of each series. A font that shall follow
// `SchriftGroesseAendern` has to be visited here.
template <typename F> void AlleSchriften(TGrafikModell& chart, F f) {
    for (TGrafikTitel* t : {&chart.Fuss, &chart.UnterFuss, &chart.Titel, &chart.UnterTitel})
        f(t->Schrift);
    f(chart.Legende.Schrift);
    for (TGrafikAchse* a : {&chart.Unten, &chart.Links, &chart.Rechts}) {
        f(a->TitelSchrift);
        f(a->LabelSchrift);
    }
    for (TGrafikReihe& r : chart.Reihen)
        f(r.Marken.Schrift);
}

} // namespace

QString ThemenOrdner() {
    return HomeUnterordner(QStringLiteral("Themes"), false);
}

void ZweiAchsenAufteilen(TGrafikModell& chart, bool nurZwei) {
    if (!BeiBedarf2GrafikAchsen) return;
    // Counts the series without the point series, since only these are divided between the axes.
    int i = 0;
    for (const TGrafikReihe& r : chart.Reihen)
        if (r.Art != TReihenArt::Punkte) ++i;
    // The count has to be even, so that both axes get the same number of series.
    const bool passt = nurZwei ? i == 2 : (i == 2 || i == 4 || i == 6 || i == 8);
    if (!passt) return;
    chart.Rechts.Titel.clear();
    const QString merk = chart.Links.Titel;
    chart.Links.Titel.clear();
    int k = 0;
    bool rechts = false;
    for (TGrafikReihe& r : chart.Reihen) {
        if (r.Art == TReihenArt::Punkte) continue;
        // `k` numbers the non-point series only, so point series in between do not shift the
        // split. With 4 such series `i / 2` is 2: numbers 0 and 1 stay left, 2 and 3 go right.
        r.RechteAchse = k >= i / 2;
        rechts = rechts || r.RechteAchse;
        QString& titel = r.RechteAchse ? chart.Rechts.Titel : chart.Links.Titel;
        // The separator goes in only when a title is already there, which is why both axis titles
        // were cleared before the loop. Series A, B, C, D give "A|B" on the left and "C|D" on the
        // right.
        if (!titel.isEmpty()) titel += u'|';
        titel += r.Titel;
        ++k;
    }
    if (!rechts) {
        chart.Links.Titel = merk;
    } else {
        chart.Rechts.Sichtbar = true;
        chart.Rechts.TitelWinkel = 90;
        chart.Rechts.Beschriftung = true;
        chart.Rechts.TitelSichtbar = true;
        chart.Rechts.Linie.Sichtbar = true;
    }
    // Comes last because the series must already have their final axis when the Y limits are
    // adjusted.
    YGrenzenAnpassenChartAllgemein(chart, true);
}

void NurLinkeAchse(TGrafikModell& chart) {
    for (TGrafikReihe& r : chart.Reihen)
        r.RechteAchse = false;
    chart.Rechts.Sichtbar = false;
    StandardAussehen(chart);
}

void FarbenKorrigieren(TGrafikModell& chart, bool alle, bool standard) {
    for (std::size_t i = 0; i < chart.Reihen.size(); ++i) {
        TGrafikReihe& r = chart.Reihen[i];
        if (!alle && !NaheWeiss(r.Farbe)) continue;
        // Colours are assigned one after the other, and `FreieFarbe` looks at the chart again each
        // time, so it sees the colours given to earlier series in this loop. `standard` has an
        // effect only together with `alle`.
        r.Farbe = alle && standard ? ReihenFarbe(static_cast<int>(i), chart) : FreieFarbe(chart);
    }
}

void SchriftGroesseAendern(TGrafikModell& chart, int schritt) {
    // The step is subtracted: 2 turns size 10 into 8, -2 turns it into 12.
    AlleSchriften(chart, [schritt](TGrafikSchrift& s) { s.Groesse -= schritt; });
}

void AlleMarkenEinrichten(TGrafikModell& chart) {
    for (TGrafikReihe& r : chart.Reihen)
        ReihenMarkenEinrichten(r, chart);
}

void MarkenMitVorgabe(TGrafikModell& chart, bool zeigen) {
    const bool merk = MarkerVorgabe;
    MarkerVorgabe = zeigen;
    AlleMarkenEinrichten(chart); // throws nothing: the option is restored on every path
    MarkerVorgabe = merk;
}

void PunktZeigerEinrichten(TGrafikReihe& reihe, bool oben, TZeigerForm form) {
    ZeigerMarkeEinrichten(reihe, oben, form);
    // Set after `ZeigerMarkeEinrichten`, so the angle ends at 0 whatever that call does with the
    // marks.
    reihe.Marken.Winkel = 0;
}

void PunktReihenEinrichten(TGrafikModell& chart) {
    for (TGrafikReihe& r : chart.Reihen)
        if (r.Art == TReihenArt::Punkte) PunktZeigerEinrichten(r, false, TZeigerForm::Kreis);
}

void ThemaAnwenden(TGrafikModell& chart) {
    // The option holds one running number for both kinds of theme: 0 to 7 are built in, 8 is the
    // first theme file, 9 the second.
    const int n = GrafikThemeVorgabe;
    if (n < 0) return;
    if (PalettenFarbenErlaubt) {
        if (n >= EingebauteThemen) {
            // Sorting by name ties each number to a file, so adding or removing a file can make
            // the same number mean another theme.
            const QStringList dateien =
                QDir(ThemenOrdner()).entryList({QStringLiteral("*.tee")}, QDir::Files, QDir::Name);
            const int platz = n - EingebauteThemen;
            // A number past the last file applies no theme file and is no error; the series below
            // still get their default colours.
            if (platz < dateien.size() &&
                !ThemaDateiAnwenden(chart, QDir(ThemenOrdner()).filePath(dateien[platz])))
                DiagnoseText = QStringLiteral("Fehler");
        } else {
            chart.Thema = n;
            chart.Palette = ThemenPalette(n);
        }
        // Runs after the theme or palette is set, because `ReihenFarbe` takes the chart as an
        // argument and has to see the new state.
        for (std::size_t i = 0; i < chart.Reihen.size(); ++i)
            chart.Reihen[i].Farbe = ReihenFarbe(static_cast<int>(i), chart);
    } else {
        // Without permission for palette colours the series keep theirs. The theme number is
        // capped at 7, so the number of a theme file ends up as the last built-in theme, and the
        // palette is that of theme 2 in each case.
        chart.Thema = std::min(n, EingebauteThemen - 1);
        chart.Palette = ThemenPalette(2);
    }
    PunktReihenEinrichten(chart);
}

void StandardAnsicht(TGrafikModell& chart) {
    chart.DreiD = false;
    chart.Titel.Schrift.Farbe = FarbeSchwarz;
    chart.Titel.Schrift.Fett = true;
    LegendeEinrichten(chart.Legende);
    for (TGrafikAchse* a : {&chart.Unten, &chart.Links}) {
        a->TitelSchrift.Fett = a->TitelSchrift.Kursiv = true;
        a->NebenStriche = false;
    }
    chart.Unten.LabelWinkel = LabelWinkelVorgabe;
    chart.Unten.LabelAbstand = XLabelAbstand();
    chart.Unten.LabelGroesse = 0;
    chart.Links.LabelWinkel = 0;
    chart.Links.LabelStil = TLabelStil::Wert;
    chart.Fuss.Schrift.Farbe = FarbeSchwarz;
    chart.Fuss.Zeilen.clear();
    chart.Fuss.Ausrichtung = 0;
    chart.UnterFuss.Schrift.Farbe = FarbeSchwarz;
    chart.UnterFuss.Zeilen.clear();
    // Marks and legend come after the title and axis settings; `StandardAussehen` later sets up
    // the point series once more, because this call treats them like the other series.
    AlleMarkenEinrichten(chart);
    LegendeNachReihenzahl(chart);
}

// The order matters: the theme may recolour the series, so near-white colours are replaced only
// afterwards. The point series come last because `StandardAnsicht` has set up the marks of every
// series again, and because `ThemaAnwenden` returns early when no theme is chosen.
void StandardAussehen(TGrafikModell& chart) {
    ThemaAnwenden(chart);
    StandardAnsicht(chart);
    FarbenKorrigieren(chart, false, false);
    YAchseAbNullAnpassen(chart);
    AchsenTitelStandard(chart);
    StandardSchriftenGrafik(chart);
    PunktReihenEinrichten(chart);
}

void ReportGrafikModus(bool an) {
    if (an) {
        GrafSchrifthoehe = FettSchwelle;
        RechterAchsentitelSichtbar = false;
        // The width has to be remembered before the next line overwrites it with 1.
        ReportLiniendicke = Liniendicke;
        Liniendicke = 1;
        return;
    }
    RechterAchsentitelSichtbar = true;
    // The font height is not remembered but taken from the option `GrafikSchrifthoehe`, so a
    // change of that option during the mode takes effect here.
    GrafSchrifthoehe = GrafikSchrifthoehe;
    if (ReportLiniendicke) Liniendicke = *ReportLiniendicke;
}

void KomplexGrafikModus(bool an) {
    if (an) {
        // Point visibility is only remembered here, not changed; switching off undoes whatever
        // happened to it during the mode.
        KomplexPunkteSichtbar = Punkte_sichtbar;
        KomplexGrafikAktiv = true;
        GrafSchrifthoehe = 6;
        KomplexLiniendicke = Liniendicke;
        Liniendicke = 1;
        return;
    }
    if (KomplexPunkteSichtbar) Punkte_sichtbar = *KomplexPunkteSichtbar;
    KomplexGrafikAktiv = false;
    GrafSchrifthoehe = GrafikSchrifthoehe;
    if (KomplexLiniendicke) Liniendicke = *KomplexLiniendicke;
}

void GrafikModiZuruecksetzen() {
    ReportLiniendicke.reset();
    KomplexLiniendicke.reset();
    KomplexPunkteSichtbar.reset();
}

void TitelAnzeigen(TGrafikModell& chart, bool zeigen) {
    chart.Titel.Sichtbar = zeigen;
    // The lines are joined without a separator for the test, so a title made only of empty lines
    // counts as having no text and keeps its visibility. The main title is switched in any case.
    for (TGrafikTitel* t : {&chart.Fuss, &chart.UnterFuss, &chart.UnterTitel})
        if (!t->Zeilen.join(QString()).isEmpty()) t->Sichtbar = zeigen;
}

void AchsenWerteAnzeigen(TGrafikModell& chart, bool zeigen) {
    const bool pareto = ParetoGrafik(chart);
    chart.Links.Beschriftung = zeigen;
    chart.Rechts.Beschriftung = zeigen || pareto;
    for (std::size_t i = 0; i < chart.Reihen.size(); ++i) {
        TReihenMarken& m = chart.Reihen[i].Marken;
        // In a Pareto chart the second series (index 1) never shows marks. For the others `zeigen`
        // is not enough: the option `MarkerVorgabe` must be on as well.
        m.Sichtbar = !(pareto && i == 1) && zeigen && MarkerVorgabe;
        if (m.Sichtbar) m.AutoPosition = false;
    }
}

void Anonymisieren(TGrafikModell& chart, QString reihenText, QString wertText, bool yWerte) {
    TextTrimmen(reihenText);
    TextTrimmen(wertText);
    if (reihenText.isEmpty()) reihenText = QStringLiteral("Reihe");
    if (wertText.isEmpty()) wertText = QStringLiteral("Wert");
    const bool pareto = ParetoGrafik(chart);
    chart.Links.Beschriftung = yWerte;
    for (std::size_t i = 0; i < chart.Reihen.size(); ++i) {
        TGrafikReihe& r = chart.Reihen[i];
        r.Titel = reihenText + u' ' + QString::number(i + 1);
        if (pareto && i == 1) {
            // The second series of a Pareto chart stays recognisable: with the default text it
            // becomes "Pareto Reihe 2".
            r.Titel = QStringLiteral("Pareto ") + r.Titel;
            r.Marken.Sichtbar = false;
        } else {
            r.Marken.Sichtbar = yWerte && MarkerVorgabe;
            if (r.Marken.Sichtbar) r.Marken.AutoPosition = false;
        }
        // Numbering starts at 1 again in each series, so points at the same position get the same
        // label in all of them.
        for (std::size_t j = 0; j < r.Punkte.size(); ++j)
            r.Punkte[j].Label = wertText + u' ' + QString::number(j + 1);
    }
}

void ReihenSortieren(TGrafikModell& chart, bool aufsteigend) {
    for (TGrafikReihe& r : chart.Reihen) {
        std::stable_sort(r.Punkte.begin(), r.Punkte.end(),
                         [aufsteigend](const TGrafikPunkt& a, const TGrafikPunkt& b) {
                             // Compares as text and case-sensitively, so "10" comes before "9".
                             // Points with equal labels keep their order in both directions,
                             // thanks to the stable sort.
                             const int c = QString::compare(a.Label, b.Label);
                             return aufsteigend ? c < 0 : c > 0;
                         });
        // On a category axis X is the position, so it is renumbered from 0 to follow the new
        // order; otherwise each point keeps the X it had.
        if (chart.Unten.Kategorien)
            for (std::size_t j = 0; j < r.Punkte.size(); ++j)
                r.Punkte[j].X = static_cast<double>(j);
    }
}

void AchsenAutomatischSetzen(TGrafikModell& chart, bool erzwingen) {
    const TLabelStil stil = chart.Unten.LabelStil;
    const bool werte = !chart.Unten.Kategorien &&
                       (stil == TLabelStil::Auto || stil == TLabelStil::Wert ||
                        stil == TLabelStil::Marke);
    // A bottom axis that shows values is left alone unless forced, and the left axis with it.
    if (!erzwingen && werte) return;
    AchseAutomatisch(chart.Unten, true);
    AchseAutomatisch(chart.Links, true);
}
