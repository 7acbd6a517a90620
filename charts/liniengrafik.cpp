/*
 * Builds charts one series at a time in a chart model. A slot table maps each slot number to a
 * generated series name, and lookups go through that name, so a series may change its position in
 * the chart without its slot going stale. Creating a series removes the slot's old one, sets up
 * the new one by kind, appends it and resets the shared axis settings; points can be added to a
 * slot only after that. The look also depends on global state, namely the drawing record's style
 * and the chart options.
 */
#include "liniengrafik.h"

#include "achsenanpassung.h"
#include "grafikregeln.h"
#include "grafrec.h"
#include "grafzeichnen.h"
#include "optionswerte.h"

#include <algorithm>

namespace {

bool PlatzGueltig(int nummer) {
    return nummer >= 0 && nummer < TLinienTabelle::Plaetze;
}

// Removes the series named `name` from the chart.
void ReiheEntfernen(TGrafikModell& chart, const QString& name) {
    // An empty name stands for a free slot; without this exit every series that has no name would
    // be erased.
    if (name.isEmpty())
        return;
    // Later series move down, so indexes and pointers into the series list taken before this call
    // are stale.
    std::erase_if(chart.Reihen, [&](const TGrafikReihe& r) { return r.Name == name; });
}

void BalkenEinrichten(TGrafikReihe& r, TReihenArt art) {
    r.Art = art;
    r.Marken.AutoPosition = false;
    r.Marken.Sichtbar = false;
    // Side margins are the renderer's own; the arrangement follows the record's style.
    const int stil = GrafRec ? GrafRec->nStyle : 0;
    // Other styles keep the arrangement the series started with, and so does a chart without a
    // record, whose style counts as 0.
    if (stil == 2)
        r.Anordnung = TBalkenAnordnung::Nebeneinander;
    else if (stil == 5)
        r.Anordnung = TBalkenAnordnung::Gestapelt;
}

// The kind-dependent part of a new series; answers the chart's 3D flag (-1: unchanged).
int ArtEinrichten(TGrafikReihe& r, const TGrafikModell& chart, int grafikArt, bool durchgehend, int j) {
    switch (grafikArt) {
    case 1:
    case 2:
        r.Art = TReihenArt::Torte;
        r.Marken.ZeigtLabel = true;
        // Holds only without `markieren`: the caller switches values on afterwards, so a marked
        // pie has label and value both enabled.
        r.Marken.ZeigtWert = false;
        return grafikArt == 2 ? 1 : 0;
    case 3:
    case 4:
        BalkenEinrichten(r, TReihenArt::Balken);
        return grafikArt == 4 ? 1 : 0;
    case 8:
        r.Art = TReihenArt::Flaeche;
        r.Anordnung = TBalkenAnordnung::Gestapelt;
        if (KeinEinzelbalkenMix()) {
            r.Verlauf.Sichtbar = false;
            r.Verlauf.Start = r.Verlauf.Ende = ReihenFarbe(j, chart);
            r.Verlauf.Mitte = ReihenFarbe(99, chart);
        }
        return 0;
    case 9:
        r.Art = TReihenArt::Punkte;
        r.Zeiger = true;
        r.OhneLinie = true;
        return 0;
    case 10:
        BalkenEinrichten(r, TReihenArt::Querbalken);
        return 0;
    default:
        r.Art = TReihenArt::Linie;
        r.StiftBreite = durchgehend ? std::max<int>(1, Liniendicke) : 2;
        r.StiftStil = durchgehend ? TStiftStil::Voll : TStiftStil::StrichPunkt;
        // A line laid over the 3D bars of kind 4 thus leaves them 3D, while an area added later
        // would answer 0 and flatten the chart.
        return -1;
    }
}

} // namespace

// Runs again for each new series, so changes made to these axis fields in between do not survive
// the next one.
void FreieGrafikAchsen(TGrafikModell& chart) {
    TGrafikAchse& unten = chart.Unten;
    AchseAutomatisch(unten, true);
    XLabelWinkel(unten);
    unten.LabelsErstesRunden = true;
    unten.LabelStil = TLabelStil::Wert;
    TGrafikAchse& links = chart.Links;
    links.NebenStriche = false;
    links.LabelWinkel = 0;
    links.LabelStil = TLabelStil::Wert;
    links.LabelsErstesRunden = true;
    links.Schritt = 0;
    AchseAutomatisch(links, true);
}

TGrafikReihe* LinieInPlatz(TGrafikModell& chart, const TLinienTabelle& tabelle, int nummer) {
    if (!PlatzGueltig(nummer) || tabelle.namen[static_cast<std::size_t>(nummer)].isEmpty())
        return nullptr;
    const QString& name = tabelle.namen[static_cast<std::size_t>(nummer)];
    // The pointer handed out refers into the series list and holds only until a series is added or
    // removed. A slot may still carry a name whose series is gone from the chart; that also ends
    // in null.
    for (TGrafikReihe& r : chart.Reihen)
        if (r.Name == name)
            return &r;
    return nullptr;
}

int LinieAnlegenModell(TGrafikModell& chart, TLinienTabelle& tabelle, int grafikArt, const QString& titel,
                       bool durchgehend, bool markieren, int j, double minY, double maxY, int farbVorgabe) {
    if (!PlatzGueltig(j))
        return -1;
    QString& platz = tabelle.namen[static_cast<std::size_t>(j)];
    // The slot must still hold the old name here; it is overwritten only once the new series has
    // its own.
    ReiheEntfernen(chart, platz);
    TGrafikReihe r;
    const int dreiD = ArtEinrichten(r, chart, grafikArt, durchgehend, j);
    if (dreiD >= 0)
        chart.DreiD = dreiD == 1;
    r.Marken.Sichtbar = markieren;
    if (markieren) {
        r.Marken.ZeigtWert = true;
        r.Marken.Winkel = 0;
    }
    // Only a negative preset falls back on the slot: with -1 and slot 4 the colour number is 4,
    // with 0 it is 0.
    r.Farbe = ReihenFarbe(farbVorgabe < 0 ? j : farbVorgabe, chart);
    r.Titel = titel;
    r.Aktiv = true;
    // The counter only grows, so replacing the first series gives FreieReihe2 and a name is not
    // handed out twice for one table.
    r.Name = QStringLiteral("FreieReihe%1").arg(++tabelle.zaehler);
    platz = r.Name;
    chart.Reihen.push_back(std::move(r));
    FreieGrafikAchsen(chart);
    // The range is this call's own; limits passed for earlier series are not merged in here.
    AchsenBereichSetzen(chart, false, false, AchseOhneWert, AchseOhneWert, minY, maxY, 0, 0);
    return static_cast<int>(chart.Reihen.size()) - 1;
}

bool LinienPunktAddierenModell(TGrafikModell& chart, const TLinienTabelle& tabelle, int nummer,
                               const QString& label, Extended x, Extended y) {
    TGrafikReihe* r = LinieInPlatz(chart, tabelle, nummer);
    if (!r)
        return false;
    // The helper returns nothing and skips undefined coordinates, so a grown point count is the
    // sign of success.
    const std::size_t vorher = r->Punkte.size();
    LinienPunktHinzufuegen(*r, label, ReihenFarbe(nummer, chart), x, y);
    return r->Punkte.size() > vorher;
}

void XAchsenlabelAnpassenModell(TGrafikModell& chart, TLabelStil stil) {
    chart.Unten.LabelStil = stil;
    chart.Unten.LabelAbstand = 20;
    chart.Unten.LabelGroesse = 30;
    AchseAutomatisch(chart.Links, false);
    AchseAutomatisch(chart.Links, true);
}
