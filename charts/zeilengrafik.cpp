/*
 * Fills the shared record `GrafRec` with the series, labels and titles of a chart, either from the
 * rows of a table or from the fields of a data set, and prepares an empty chart model for callers
 * that add their own series. Both record builders settle the selection first, then set legends and
 * `nGroup`, and last read the points, because the number of series fixes where a value lies in
 * `Data`. A false result means a cancel or nothing to draw, and the record may be partly filled by
 * then.
 */
#include "zeilengrafik.h"

#include "dateiwerkzeuge.h"
#include "dienstoptionen.h"
#include "fortschritt.h"
#include "grafikmodell.h"
#include "grafzeichnen.h"
#include "optionswerte.h"
#include "stichprobenliste.h"
#include "grafikvorgaben.h"
#include "grafrec.h"
#include "meldung.h"
#include "nachrichten.h"
#include "stringtabelle.h"
#include "tabellengrafik.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlformat.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The reading loops stop at these bounds before they write to the arrays of the record.
constexpr int ZeilenPunkteGrenze = 5000;
constexpr int ReihenGrenze = 100;

// The rows of a row chart and the texts that name them.
struct TReihenWahl {
    std::vector<int> zeilen;       // series rows in order
    std::vector<int> labelSpalten; // ticked label columns (with choice)
    bool kumulativ = false;
};

// Cells of `zeile` in `spalten` joined by "|"; the column-0 cell when that is empty.
QString ReihenLegende(const TZellenTabelle& grid, int zeile, const std::vector<int>& spalten) {
    QStringList teile;
    for (int c : spalten)
        teile << grid.Zelle(c, zeile);
    // With two or more columns the separators alone make the text non-empty, so the column-0 cell
    // steps in only for no column or a single empty cell.
    const QString legende = teile.join(QLatin1Char('|'));
    return legende.isEmpty() ? grid.Zelle(0, zeile) : legende;
}

// The label of point `n` (from 1) with a numbering text.
QString NummerLabel(const TReihenGrafikVorgabe& v, int n) {
    // With `xVersatz` 5 and `xFaktor` 10 the first point gets (1 + 4) * 10 = 50 and the second 60.
    // An offset up to 1 shifts nothing, and a factor of 0 or less leaves the number unscaled.
    const double versatz = v.xVersatz > 1 ? v.xVersatz - 1 : 0;
    const double x = v.xFaktor > 0 ? (n + versatz) * v.xFaktor : n + versatz;
    return GleitTextAllgemein(static_cast<Extended>(x));
}

// A trimmed cell that closes a table: "Summe" or "Ø".
bool IstSummenZeile(const QString& text) {
    const QString t = text.trimmed();
    return t == QStringLiteral("Summe") || t == QStringLiteral("Ø");
}

// Reads the points of every series row, one per column of the walk.
void ReihenPunkteLesen(const TReihenGrafikVorgabe& v, const TZellenTabelle& grid, const TReihenWahl& wahl) {
    TGrafRec& g = *GrafRec;
    const int reihen = static_cast<int>(wahl.zeilen.size());
    std::vector<Extended> summen(wahl.zeilen.size(), 0);
    const int schritt = std::max(1, v.spaltenSchritt);
    int punkte = 0;
    // Columns count from 1 here but from 0 in `Zelle`, hence the `c - 1` below. First column 2
    // with step 3 in a grid of 10 columns reads 2, 5 and 8, which are cells 1, 4 and 7. A last
    // column of 0 or less means up to the end.
    for (int c = std::max(1, v.ersteSpalte); c <= grid.ColCount() && (v.letzteSpalte <= 0 || c <= v.letzteSpalte);
         c += schritt) {
        if (punkte >= ZeilenPunkteGrenze)
            break;
        g.Labels[static_cast<std::size_t>(punkte)] =
            v.numerierung.isEmpty() ? grid.Zelle(c - 1, 0) : NummerLabel(v, punkte + 1);
        for (int k = 0; k < reihen; ++k) {
            Extended wert = TextInWertUndefiniert(grid.Zelle(c - 1, wahl.zeilen[static_cast<std::size_t>(k)]));
            if (!std::isfinite(wert))
                wert = UndefiniertWert;
            // An undefined cell stays a gap and does not reset the sum: 2, undefined, 3 becomes 2,
            // undefined, 5.
            if (wahl.kumulativ && !WertUndefiniert(wert))
                wert = summen[static_cast<std::size_t>(k)] += wert;
            // Values lie point by point, with all series of a point side by side. With 3 series,
            // point 2 of series 1 (both from 0) is at 2 * 3 + 1 = 7. `nGroup` must hold the same
            // series count.
            g.Data[static_cast<std::size_t>(punkte * reihen + k)] = wert;
        }
        ++punkte;
    }
    g.nPts = punkte;
}

} // namespace

bool TabellenGrafikErstellen(const TReihenGrafikVorgabe& v, const TZellenTabelle& grid, int& sortierung) {
    sortierung = 0;
    if (!GrafRec)
        return false;
    TGrafRec& g = *GrafRec;
    TabellenRecordVorbereiten(v.titel);
    g.TitleY = v.yTitel;
    int erste = v.ersteZeile > 0 ? v.ersteZeile : v.vorgabeErsteZeile;
    // The given last row counts only when it lies beyond the given first one. Otherwise the range
    // ends before the remaining rows: 20 rows with `restZeilen` 2 end at row 17.
    int letzte = v.letzteZeile > 0 && v.letzteZeile > v.ersteZeile ? v.letzteZeile
                                                                   : grid.RowCount() - 1 - v.restZeilen;
    TReihenWahl wahl;
    TVorgabeKreuze reihenKreuze;
    int dialogErste = 1;
    QString labelKopf;
    if (v.mitWahl) {
        TVorgabeKreuze labelKreuze;
        bool pareto = false;
        if (!ReihenBeschriftungWahl(0, grid, v.ersteZeile, v.letzteZeile, 0, labelKreuze, reihenKreuze,
                                    sortierung, pareto, wahl.kumulativ))
            return false;
        // Grid row that the first tick of the dialog stands for; it is needed below to turn a row
        // into its tick.
        if (v.ersteZeile < v.letzteZeile)
            dialogErste = std::max(1, v.ersteZeile);
        wahl.labelSpalten = GewaehlteEintraege(labelKreuze);
        QStringList koepfe;
        for (int c : wahl.labelSpalten)
            koepfe << grid.Zelle(c, 0);
        labelKopf = koepfe.join(QLatin1Char('|'));
    } else {
        // Without a dialog the row range of `v` is not used: all rows below the fixed ones count,
        // except closing sum rows. A "Summe" in the middle of the table stays, as the loop only
        // strips from the end.
        erste = std::max(1, grid.FixedRows());
        letzte = grid.RowCount() - 1;
        while (letzte >= erste && IstSummenZeile(grid.Zelle(0, letzte)))
            --letzte;
        // The fixed columns name the rows; column 0 does so when there are none.
        for (int c = 0; c < std::max(1, grid.FixedCols()); ++c)
            wahl.labelSpalten.push_back(c);
    }
    if (wahl.kumulativ)
        g.TitleY += QStringLiteral(" (kumulativ)");
    // Only two or more ticked label columns put their headings in the X title, such as "A|B"; a
    // single one leaves the given title.
    g.TitleX = v.mitWahl && wahl.labelSpalten.size() >= 2 ? labelKopf : v.xTitel;
    for (int r = std::max(0, erste); r <= letzte && r < grid.RowCount(); ++r) {
        if (static_cast<int>(wahl.zeilen.size()) >= ReihenGrenze)
            break;
        // With `dialogErste` 3, row 5 belongs to tick 2. Rows outside the ticks are skipped rather
        // than read past the end.
        const int eintrag = r - dialogErste;
        if (v.mitWahl && (eintrag < 0 || static_cast<std::size_t>(eintrag) >= reihenKreuze.size() ||
                          reihenKreuze[static_cast<std::size_t>(eintrag)] != 1))
            continue;
        // The legend must be stored before the row is appended, since the old size is the index
        // that both then share.
        g.Legends[wahl.zeilen.size()] = ReihenLegende(grid, r, wahl.labelSpalten);
        wahl.zeilen.push_back(r);
    }
    if (wahl.zeilen.empty()) {
        MeldungImmer(QStringLiteral("Keine gültige Auswahl für Grafikerstellung vorhanden!"), 1);
        return false;
    }
    // A lone series is named in the Y title: "Wert" with the legend "A" becomes "Wert A".
    if (wahl.zeilen.size() == 1)
        g.TitleY += QLatin1Char(' ') + g.Legends[0];
    g.nGroup = static_cast<int>(wahl.zeilen.size());
    ReihenPunkteLesen(v, grid, wahl);
    return true;
}

namespace {

bool IstTextFeld(TFeldArt art) {
    return art == TFeldArt::Text;
}

// Reads the records into the record's points; false when no value was defined.
bool DatensatzPunkteLesen(TDatensatz& datensatz, const std::vector<TDatensatzFeld>& felder,
                          const std::vector<int>& xFelder, const std::vector<int>& yFelder,
                          const TVorgabeWerte& werte) {
    TGrafRec& g = *GrafRec;
    const Extended minimum = werte[0], maximum = werte[1];
    // Clamped before the cast, so that a huge entry cannot overflow the int; the first record is
    // number 1.
    const int von = static_cast<int>(std::clamp<Extended>(werte[2], 1, 1e9L));
    const int anzahl = static_cast<int>(std::clamp<Extended>(werte[3], 0, ZeilenPunkteGrenze));
    const int reihen = static_cast<int>(yFelder.size());
    // X counts as numeric until something speaks against it: a text field here, or later the first
    // label that is no finite number. After that the points are placed by their labels alone.
    g.XLesen = true;
    for (int f : xFelder)
        if (IstTextFeld(felder[static_cast<std::size_t>(f)].art))
            g.XLesen = false;
    const int schritt = std::max(1, FortschrittSchrittweite(std::max(1, datensatz.Satzanzahl())));
    double xMin = 0, xMax = 0;
    bool einWert = false;
    int punkte = 0, satz = 0;
    SanduhrAn();
    // Only an abort during this read stops it, not one that earlier work left.
    AbbruchVorStartVerwerfen();
    // The count applies to points taken, not to records passed: from 11 with count 5 takes records
    // 11 to 15.
    for (bool da = datensatz.Erster(); da && punkte < anzahl; da = datensatz.Naechster()) {
        ++satz;
        // An abort only ends the reading; the points read so far are kept and still make a chart.
        if (satz % schritt == 0 && BenutzerAbbruch()) {
            AbbruchMelden();
            break;
        }
        if (satz < von)
            continue;
        QStringList teile;
        for (int f : xFelder)
            teile << datensatz.Wert(f);
        const QString label = teile.join(QLatin1Char(' ')).trimmed();
        g.Labels[static_cast<std::size_t>(punkte)] = label;
        if (g.XLesen) {
            const Extended x = TextInZahl(label);
            if (WertUndefiniert(x) || !std::isfinite(x)) {
                g.XLesen = false;
            } else {
                g.DataX[static_cast<std::size_t>(punkte)] = x;
                xMin = punkte == 0 ? double(x) : std::min(xMin, double(x));
                xMax = punkte == 0 ? double(x) : std::max(xMax, double(x));
            }
        }
        for (int k = 0; k < reihen; ++k) {
            Extended wert = TextInWertUndefiniert(datensatz.Wert(yFelder[static_cast<std::size_t>(k)]));
            // A limit of 0 means no limit. With a maximum of 100, a value of 120 becomes undefined
            // but keeps its place, so labels and the other series stay aligned.
            if (!std::isfinite(wert) || (minimum != 0 && wert < minimum) || (maximum != 0 && wert > maximum))
                wert = UndefiniertWert;
            einWert = einWert || !WertUndefiniert(wert);
            g.Data[static_cast<std::size_t>(punkte * reihen + k)] = wert;
        }
        ++punkte;
    }
    SanduhrAus();
    g.nPts = punkte;
    // Equal X values give no range to span an axis, and without any point both bounds are still 0;
    // the negated test covers both.
    if (g.XLesen && !(xMax > xMin))
        g.XLesen = false;
    if (g.XLesen) {
        g.XTicks = 10;
        g.XLab = 10;
        g.XMin = xMin;
        g.XMax = xMax;
    }
    return einWert;
}

} // namespace

bool DatensatzGrafikErstellen(const QString& titel, TDatensatz& datensatz) {
    if (!GrafRec || !datensatz.Oeffnen())
        return false;
    TGrafRec& g = *GrafRec;
    TabellenRecordVorbereiten(titel);
    const std::vector<TDatensatzFeld> felder = datensatz.Felder();
    const QStringList texte{StringTabellenText("Werteminimum (0=ohne)"), StringTabellenText("Wertemaximum (0=ohne)"),
                            StringTabellenText("Von Wert Nr."), StringTabellenText("Anzahl Werte")};
    // Defaults are no limits, starting at record 1, and as many values as there are records, up to
    // 5000. The values live outside the loop, so a repeated dialog starts from them, while the
    // ticks start anew.
    TVorgabeWerte werte{0, 0, 1, static_cast<Extended>(std::clamp(datensatz.Satzanzahl(), 0, ZeilenPunkteGrenze))};
    std::vector<int> xFelder, yFelder;
    for (;;) {
        TVorgabeKreuze kx, ky;
        if (!DatensatzAchsenWahl(true, datensatz, texte, werte, kx, ky))
            return false;
        xFelder = GewaehlteEintraege(kx);
        yFelder = GewaehlteEintraege(ky);
        // At most 99 Y fields pass; more bring a message and the dialog again.
        if (static_cast<int>(yFelder.size()) < ReihenGrenze)
            break;
        Meldung(QStringLiteral("Zu viele Felder ausgewählt !"), 1);
    }
    for (std::size_t k = 0; k < yFelder.size(); ++k)
        g.Legends[k] = felder[static_cast<std::size_t>(yFelder[k])].anzeigeName;
    g.nGroup = static_cast<int>(yFelder.size());
    g.TitleY = yFelder.size() == 1 ? felder[static_cast<std::size_t>(yFelder[0])].name : QStringLiteral("Ausgabewerte");
    QStringList xNamen;
    for (int f : xFelder)
        xNamen << felder[static_cast<std::size_t>(f)].anzeigeName;
    g.TitleX = xNamen.join(QLatin1Char(' ')).trimmed();
    // Without any ticked Y field no value can be defined, so that case also ends here with the
    // message.
    if (!DatensatzPunkteLesen(datensatz, felder, xFelder, yFelder, werte)) {
        Meldung(QStringLiteral("Keine gültigen Zahlen im Y-Achsenfeld !"), 1);
        return false;
    }
    return GrafikBeschriftungDialog(g);
}

QString FreieGrafikFusszeile() {
    QString fuss = ProduktName;
    const QString benutzer = BenutzerAngabenText(); // empty while "BetKenn" is off
    if (!benutzer.isEmpty())
        fuss += QLatin1Char(' ') + benutzer;
    if (DienstOptionen.datumKennung)
        fuss += QLatin1Char(' ') + DatumText();
    if (DienstOptionen.zeitKennung)
        fuss += QLatin1Char(' ') + ZeitText();
    return fuss;
}

void FreieGrafikVorbereiten(bool werteLabels, TGrafikModell& chart, TDiaRecord& dia, const QString& titel,
                            const QString& yTitel, const QString& xTitel) {
    GrafRecInit();
    const auto umbrechen = [](QString t) { return t.replace(QLatin1Char('~'), QLatin1Char('\n')); };
    // Checked even after `GrafRecInit`; the point count is cleared so that no points of an earlier
    // chart count for this one.
    if (GrafRec)
        GrafRec->nPts = 0;
    dia.Rechteck = false;
    // Old series go, and the caller adds its own after this call.
    chart.Reihen.clear();
    chart.DreiD = false;
    chart.Hintergrund = FarbeWeiss;
    QStringList zeilen;
    // A "~" in a title marks a line break. "A~B" becomes "A\nB" and reaches the wrapping as
    // "A\r\nB".
    TextZeilenUmbrechen(umbrechen(titel).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), zeilen, 105);
    chart.Titel.Zeilen = zeilen;
    chart.Titel.Schrift.Farbe = FarbeSchwarz;
    chart.Titel.Schrift.Fett = true;
    LegendeEinrichten(chart.Legende);
    TGrafikAchse& unten = chart.Unten;
    unten.Titel = umbrechen(xTitel);
    // Value labels stand level and show numbers; otherwise the default angle applies and the style
    // is left to the automatic choice.
    unten.LabelWinkel = werteLabels ? 0 : LabelWinkelVorgabe;
    unten.LabelStil = werteLabels ? TLabelStil::Wert : TLabelStil::Auto;
    unten.TitelGroesse = 0;
    AchseAutomatisch(unten, true);
    unten.LabelAbstand = XLabelAbstand();
    unten.LabelGroesse = 0;
    TGrafikAchse& links = chart.Links;
    links.Titel = umbrechen(yTitel);
    links.LabelWinkel = 0;
    links.LabelStil = TLabelStil::Wert;
    AchseAutomatisch(links, true);
    // The foot text is one entry of the list; a "~" in it breaks the line inside that entry.
    chart.Fuss.Zeilen = QStringList{umbrechen(FreieGrafikFusszeile())};
    chart.Fuss.Schrift.Farbe = FarbeSchwarz;
    chart.Fuss.Ausrichtung = 0;
    chart.UnterFuss.Zeilen.clear();
    chart.UnterFuss.Schrift.Farbe = FarbeSchwarz;
}
