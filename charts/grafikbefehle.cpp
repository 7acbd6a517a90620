/*
 * Carries out the chart frame's menu commands on a chart model. Filtering and anonymising change
 * the chart itself, so each has its own way back: `FilterAusgangsGrafik` keeps the unfiltered
 * chart in a file and belongs before each filter run, while `AnonymeGrafik` keeps the own names in
 * a `TLabelMerk` that the caller holds between calls. The other commands switch titles, marks and
 * the bottom axis, or lay the data out as cells for a spreadsheet.
 */
#include "grafikbefehle.h"

#include "achsenanpassung.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "grafzeichnen.h"
#include "homeordner.h"
#include "textfilter.h"

#include <QDir>
#include <algorithm>

std::vector<int> StatistikMenueArten(int eintrag) {
    if (eintrag == 0) return {1, 2, 3};
    if (eintrag >= 1 && eintrag <= 10) return {eintrag};
    return {};
}

void StatistikMenueAnwenden(TGrafikModell& chart, int eintrag, bool markenSichtbar,
                            bool& einzelreihe) {
    // Decided before the loop, from the chart as it is before any line is added. With several
    // series the flag keeps the value the caller gave it.
    if (chart.Reihen.size() == 1) einzelreihe = true;
    for (const int art : StatistikMenueArten(eintrag))
        StatistikLinienHinzufuegen(art, markenSichtbar, chart, einzelreihe, false);
}

void TitelEinzeilig(TGrafikModell& chart) {
    // The lines "A" and "B" become the single line "A|B".
    for (TGrafikTitel* t : {&chart.Titel, &chart.UnterFuss})
        if (t->Zeilen.size() > 1) t->Zeilen = QStringList{t->Zeilen.join(u'|')};
}

namespace {

// Smallest, largest and sum of the Y values of the defined points.
struct TVergleichswerte {
    // `min` and `max` mean something only when `anzahl` is above 0.
    double min = 0, max = 0, summe = 0;
    int anzahl = 0;
    void nehmen(const TGrafikPunkt& p) {
        if (p.Null) return;
        // The first defined point sets both limits instead of being compared with the initial 0;
        // otherwise the values -5 and -2 would give a maximum of 0 instead of -2.
        min = anzahl == 0 ? p.Y : std::min(min, p.Y);
        max = anzahl == 0 ? p.Y : std::max(max, p.Y);
        summe += p.Y;
        ++anzahl;
    }
};

TVergleichswerte Vergleichswerte(const TGrafikReihe& r) {
    TVergleichswerte w;
    for (const TGrafikPunkt& p : r.Punkte)
        w.nehmen(p);
    return w;
}

// The three comparison points after the series' points (X by position, as appended points).
void VergleichAnhaengen(TGrafikReihe& r, const TVergleichswerte& w) {
    // Without a defined point there is no mean, and the division below would be by zero.
    if (w.anzahl == 0) return;
    const auto anhaengen = [&r](const char* label, double y, TFarbe farbe) {
        // X is the point count before the append: after 3 kept points the new ones stand at 3, 4
        // and 5. Defined values 2, 4 and 9 give the points 2, 5 and 9.
        r.Punkte.push_back({QString::fromUtf8(label), double(r.Punkte.size()), y, farbe, false});
    };
    anhaengen("Minimalwert", w.min, FarbeMinimalwert);
    anhaengen("Mittelwert", w.summe / w.anzahl, FarbeMittelwert);
    anhaengen("Maximalwert", w.max, FarbeMaximalwert);
}

} // namespace

void GrafikFilterAnwenden(TGrafikModell& chart, const QStringList& filter, bool vergleich) {
    if (chart.Reihen.empty()) return;
    // A filter of blank lines is replaced by an empty list, so that blank lines do not act as
    // patterns.
    const TFilterliste liste(StringListeLeer(filter) ? QStringList() : filter, true);
    if (chart.Reihen.size() == 1) {
        TGrafikReihe& r = chart.Reihen.front();
        // Must be taken before points are erased, because the comparison describes the whole
        // series and not just the points that pass.
        const TVergleichswerte w = Vergleichswerte(r);
        std::erase_if(r.Punkte, [&liste](const TGrafikPunkt& p) { return !liste.Passt(p.Label); });
        if (vergleich) VergleichAnhaengen(r, w);
    } else {
        std::erase_if(chart.Reihen, [&liste](const TGrafikReihe& r) { return !liste.Passt(r.Titel); });
        if (vergleich)
            for (TGrafikReihe& r : chart.Reihen)
                VergleichAnhaengen(r, Vergleichswerte(r));
    }
    // Comes last, so that the maximum is taken from what is left, including the appended
    // comparison points.
    AchsenBereichSetzen(chart, false, false, AchseOhneWert, AchseOhneWert, 0,
                        AchsenMaximum(chart), 0, 0);
}

QString FilterSicherungsDatei(const QString& rahmenName) {
    return QDir(HomeVerzeichnis()).filePath(rahmenName + QStringLiteral(".tee"));
}

bool FilterAusgangsGrafik(TGrafikModell& chart, const QString& datei, int& nummer,
                          QString& meldung) {
    // The counter moves only on success, so a failed first save is tried again as a save and never
    // becomes a load of a file that was not written.
    const bool ok = nummer == 0 ? GrafikDateiSpeichern(chart, datei, meldung)
                                : GrafikDateiLaden(datei, chart, meldung);
    if (ok) ++nummer;
    return ok;
}

// The three lists run in step: entry i of each belongs to series i, which is how `AnonymeGrafik`
// gives them back. `AnonymTitel` is not touched here.
void LabelMerken(const TGrafikModell& chart, TLabelMerk& merk) {
    merk.SeriesTitleMerk.clear();
    merk.SeriesTitleMark.clear();
    merk.SeriesLabelsMerk.clear();
    for (const TGrafikReihe& r : chart.Reihen) {
        merk.SeriesTitleMerk << r.Titel;
        merk.SeriesTitleMark.push_back(r.Marken.Sichtbar);
        QStringList labels;
        labels.reserve(qsizetype(r.Punkte.size()));
        for (const TGrafikPunkt& p : r.Punkte)
            labels << p.Label;
        merk.SeriesLabelsMerk.push_back(labels);
    }
}

namespace {

QStringList ReihenTitel(const TGrafikModell& chart) {
    QStringList titel;
    for (const TGrafikReihe& r : chart.Reihen)
        titel << r.Titel;
    return titel;
}

} // namespace

void AnonymeGrafik(TGrafikModell& chart, TLabelMerk& merk, bool anonymisieren,
                   bool yAchseAnzeigen, const QString& pseudonym) {
    // Hiding the Y axis also replaces the names, even when `anonymisieren` is false.
    if (anonymisieren || !yAchseAnzeigen) {
        // A chart that still shows the names of the last anonymisation keeps the remembered
        // own names: remembering again would put the pseudonyms in their place.
        if (merk.AnonymTitel.isEmpty() || merk.AnonymTitel != ReihenTitel(chart))
            LabelMerken(chart, merk);
        Anonymisieren(chart, QString(), pseudonym, yAchseAnzeigen);
        // Read back from the chart rather than rebuilt, so it matches exactly what `Anonymisieren`
        // wrote, for instance "Pareto Reihe 2". The next call compares against it.
        merk.AnonymTitel = ReihenTitel(chart);
        return;
    }
    chart.Links.Beschriftung = true;
    // With fewer remembered titles than series, no names are given back at all; only the axis
    // labels are switched on.
    if (merk.SeriesTitleMerk.size() < qsizetype(chart.Reihen.size())) return;
    for (std::size_t i = 0; i < chart.Reihen.size(); ++i) {
        TGrafikReihe& r = chart.Reihen[i];
        r.Titel = merk.SeriesTitleMerk[qsizetype(i)];
        if (i < merk.SeriesTitleMark.size()) r.Marken.Sichtbar = merk.SeriesTitleMark[i];
        if (i >= merk.SeriesLabelsMerk.size()) continue;
        const QStringList& labels = merk.SeriesLabelsMerk[i];
        // Labels are given back by position, so a row too short for the points of its series is
        // skipped as a whole instead of mixing own names and pseudonyms.
        if (labels.size() < qsizetype(r.Punkte.size())) continue;
        for (std::size_t j = 0; j < r.Punkte.size(); ++j)
            r.Punkte[j].Label = labels[qsizetype(j)];
    }
    // The chart shows its own names again, so the next anonymisation has to remember them afresh.
    merk.AnonymTitel.clear();
}

void XAchseAlsDatumSetzen(TGrafikModell& chart, bool alsDatum) {
    TGrafikAchse& unten = chart.Unten;
    if (alsDatum) {
        unten.Schritt = 30;
        unten.LabelWinkel = 45;
        unten.StrichLaenge = 25;
        unten.LabelAbstand = 0;
    } else {
        // Switching off changes only the label style; step, angle, tick length and label distance
        // keep their current values.
        unten.LabelStil = TLabelStil::Wert;
    }
}

void MarkenSichtbarSetzen(TGrafikModell& chart, bool sichtbar) {
    for (TGrafikReihe& r : chart.Reihen) {
        r.Marken.Sichtbar = sichtbar;
        r.Marken.AutoPosition = false;
    }
}

TGrafikDatenBlatt GrafikDatenBlatt(const TGrafikModell& chart) {
    TGrafikDatenBlatt blatt;
    auto& z = blatt.Zellen;
    const auto text = [&z](int zeile, int spalte, const QString& t) {
        z.push_back({zeile, spalte, t, 0, false});
    };
    text(1, 1, chart.Titel.Zeilen.join(u' '));
    text(2, 1, chart.Unten.Titel);
    text(3, 1, chart.Links.Titel);
    std::size_t laengste = 0;
    for (std::size_t i = 0; i < chart.Reihen.size(); ++i) {
        const TGrafikReihe& r = chart.Reihen[i];
        // Three columns per series, counted from 1: series 0 takes columns 1 to 3, series 1 takes
        // 4 to 6.
        const int spalte = 3 * int(i) + 1;
        text(5, spalte, QStringLiteral("Label"));
        text(5, spalte + 1, QStringLiteral("X-Wert"));
        text(5, spalte + 2, r.Titel);
        for (std::size_t j = 0; j < r.Punkte.size(); ++j) {
            const TGrafikPunkt& p = r.Punkte[j];
            const int zeile = 6 + int(j);
            text(zeile, spalte, p.Label);
            z.push_back({zeile, spalte + 1, QString(), p.X, true});
            z.push_back({zeile, spalte + 2, QString(), p.Y, true});
        }
        laengste = std::max(laengste, r.Punkte.size());
    }
    // The points start in row 6, so a longest series of 10 points ends in row 15. Without points
    // the table ends at the heading row 5, and without series `BisSpalte` is 0.
    blatt.BisZeile = int(laengste) + 5;
    blatt.BisSpalte = 3 * int(chart.Reihen.size());
    return blatt;
}
