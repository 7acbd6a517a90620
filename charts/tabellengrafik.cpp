/*
 * Fills the global drawing record from the texts of a table grid. Both table functions let the
 * user choose columns, value limits and a row range, ask again while the range is invalid, and
 * then store numbers, labels and legends in the record. With several columns, a cell without a
 * usable number stays as an undefined point; with two columns, its row is skipped. The caption
 * functions edit titles and legends in that record through ports whose fallbacks answer false,
 * just as a cancelled dialog does.
 */
#include "tabellengrafik.h"

#include "achsenregeln.h"
#include "fortschritt.h"
#include "grafikvorgaben.h"
#include "meldung.h"
#include "rechenstatus.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "zahlformat.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>

// The first argument carries the texts in and the edited ones back; the number is the count of
// fields, and the last list holds the headings and field names.
Port<bool(QStringList&, int, const QStringList&)> BeschriftungTextEingabe{
    "BeschriftungTextEingabe", PortBedarf::Programm,
    [](QStringList&, int, const QStringList&) { return false; }};
Port<bool(int, const QString&, QStringList&, const QStringList&)> BeschriftungListenEingabe{
    "BeschriftungListenEingabe", PortBedarf::Programm,
    [](int, const QString&, QStringList&, const QStringList&) { return false; }};

namespace {

constexpr int PunkteGrenze = 5000;
constexpr int GruppenGrenze = 100;

// The order is binding, since the answers are read by index: 0 minimum, 1 maximum, 2 first row, 3
// last row.
QStringList BereichTexte() {
    return {StringTabellenText("Werteminimum (0=ohne)"), StringTabellenText("Wertemaximum (0=ohne)"),
            StringTabellenText("Von Wert Nr."), StringTabellenText("Bis Wert Nr.")};
}

// A defined, finite value (a very long number text may read as infinity).
bool Endlich(Extended wert) {
    return !WertUndefiniert(wert) && std::isfinite(wert);
}

// A table chart's cell value: undefined for an empty cell, "ohne" or a text that is no number,
// and for a value outside the non-zero limits.
Extended ZellWert(const QString& text, Extended minimum, Extended maximum) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == TextOhne())
        return UndefiniertWert;
    Extended wert = 0;
    if (!TextInGleit(t, wert))
        wert = TextInWertUndefiniert(t);
    // A limit of 0 is off: with minimum 10 and maximum 0, 5 becomes undefined and 500 stays. A
    // minimum of 0 therefore does not remove negative values.
    if (!Endlich(wert) || (minimum != 0 && wert < minimum) || (maximum != 0 && wert > maximum))
        return UndefiniertWert;
    return wert;
}

// The row range from the value grid: from 0 counts as 1; false (with the message) when "to"
// lies below "from".
bool ZeilenBereich(const TVorgabeWerte& werte, int& von, int& bis) {
    // The casts drop decimals, and a negative start also becomes 1.
    von = std::max(1, static_cast<int>(werte[2]));
    bis = static_cast<int>(werte[3]);
    if (bis < von) {
        Meldung(QStringLiteral("Ungültige Ausgabebedingungen !"), 1);
        return false;
    }
    return true;
}

// Caption of the chosen columns' header cells joined by "|".
QString KopfTexte(const TZellenTabelle& grid, const std::vector<int>& spalten) {
    QStringList teile;
    for (int c : spalten)
        teile << grid.Zelle(c, 0);
    return teile.join(QLatin1Char('|'));
}

// Reads the rows von..bis of the chosen columns into the record, point after point, until a
// limit stops it, and finishes the X axis.
void TabellenZeilenLesen(const TZellenTabelle& grid, const std::vector<int>& werteSpalten,
                         const std::vector<int>& labelSpalten, int von, int bis, Extended minimum,
                         Extended maximum) {
    TGrafRec& g = *GrafRec;
    // Several label columns are joined into one text, which cannot serve as an X value.
    bool xNumerisch = labelSpalten.size() <= 1;
    double groessteX = 0;
    int punkte = 0, gruppen = 0;
    // This is the row width of `Data`, so it must equal the group count stored at the end; hence
    // the same cap as in the column loop.
    const int gruppenSoll = std::min<int>(static_cast<int>(werteSpalten.size()), GruppenGrenze);
    bool gestoppt = false;
    for (int r = von; r <= bis && !gestoppt; ++r) {
        if (punkte >= PunkteGrenze) {
            Meldung(GrenzeUeberschrittenText(QStringLiteral("Werteanzahl von "), PunkteGrenze), 1);
            break;
        }
        for (std::size_t k = 0; k < werteSpalten.size(); ++k) {
            if (k >= static_cast<std::size_t>(GruppenGrenze)) {
                Meldung(GrenzeUeberschrittenText(QStringLiteral("Reihenanzahl von "), GruppenGrenze), 1);
                // Ends the row loop too, but the current row still counts: 120 columns give one
                // point with 100 groups.
                gestoppt = true;
                break;
            }
            const QString zelle = grid.Zelle(werteSpalten[k], r);
            // Legends and the group count are taken once, from the first row read.
            if (r == von) {
                g.Legends[k] = grid.Zelle(werteSpalten[k], 0);
                gruppen = static_cast<int>(k) + 1;
            }
            // Values lie point by point: with three groups, the second group of the third point is
            // at 2 * 3 + 1 = 7.
            g.Data[static_cast<std::size_t>(punkte * gruppenSoll) + k] = ZellWert(zelle, minimum, maximum);
            // Label, comparison sign and X belong to the whole row, so they are taken once, with
            // the first value column.
            if (k != 0)
                continue;
            QStringList teile;
            for (int c : labelSpalten)
                teile << grid.Zelle(c, r);
            // Without a chosen label column the grid's first column supplies the label.
            const QString label = labelSpalten.empty() ? grid.Zelle(0, r) : teile.join(QLatin1Char('|'));
            g.Labels[static_cast<std::size_t>(punkte)] = label;
            g.LabelsW[static_cast<std::size_t>(punkte)] = VergleichsZeichen(zelle);
            if (xNumerisch) {
                const Extended x = TextInZahl(label);
                // A single label that is no number ends numeric X for the whole chart, even if
                // earlier rows had one.
                if (!Endlich(x)) {
                    xNumerisch = false;
                } else {
                    g.DataX[static_cast<std::size_t>(punkte)] = x;
                    // Starting from the first X instead of 0 keeps the true maximum when all X are
                    // negative.
                    groessteX = punkte == 0 ? double(x) : std::max(groessteX, double(x));
                }
            }
        }
        ++punkte;
    }
    g.nPts = punkte;
    g.nGroup = gruppen;
    g.XTicks = punkte;
    g.XLab = 1;
    g.Funk = 0;
    g.XLesen = xNumerisch && punkte > 0;
    // Replaces the row-based X range and tick count with an axis from 0 to the rounded largest X
    // in 10 ticks.
    if (g.XLesen) {
        g.XMin = 0;
        g.XMax = AchsenGrenzeRunden(groessteX);
        g.XTicks = 10;
        g.xAchseAutoSkal = false;
    }
}

} // namespace

// Needs an existing record, which both table functions check beforehand. It clears ranges and
// styles, so anything specific to a chart must be set after this call.
void TabellenRecordVorbereiten(const QString& titel) {
    TGrafRec& g = *GrafRec;
    GrafRecInit();
    GrafikGefuellt = true;
    g.NuA = true;
    g.nGType = 3;
    GrafTypAusVorgabe();
    g.nStyle = g.nstats = g.XTicks = g.XLab = g.YMode = g.YTicks = g.YLab = 0;
    g.XMax = g.XMin = g.YMax = g.YMin = 0;
    g.Title = titel;
}

QString GrenzeUeberschrittenText(const QString& was, int grenze) {
    return QStringLiteral("Maximal darstellbare \n") + was + QString::number(grenze) +
           QStringLiteral("\n überschritten !");
}

bool TabellenGrafik(const TZellenTabelle& grid, const QString& titel) {
    if (!GrafRec)
        return false;
    const int fest = grid.FixedRows();
    // Suggests all data rows: 12 rows with one fixed row give 11. Without fixed rows the
    // suggestion is 0, and the user has to enter a last row.
    TVorgabeWerte werte{0, 0, 0, static_cast<Extended>(fest > 0 ? grid.RowCount() - fest : 0)};
    TAchsenfelderWahl wahl;
    wahl.titel = StringTabellenText("Grafik-Ausgabewerte ") + StringTabellenText("(nur vergleichbare Angaben wählen)");
    wahl.leerErlaubt = true;
    TVorgabeKreuze labelKreuze, werteKreuze;
    int von = 1, bis = 0;
    // The entries live outside the loop, so they are kept when a refused range brings the dialog
    // back.
    do {
        if (!AchsenfelderWahl(wahl, BereichTexte(), werte, labelKreuze, werteKreuze, grid))
            return false;
    } while (!ZeilenBereich(werte, von, bis));
    // A last row beyond the table is cut to the table's end; if the first row also lies beyond it,
    // nothing is read and the record has no points.
    bis = std::min(bis, grid.RowCount() - 1);
    TGrafRec& g = *GrafRec;
    // Comes after the dialog, so cancelling leaves the previous record as it was.
    TabellenRecordVorbereiten(titel);
    // Row numbers are the X range for now; the reader below overrides them when the labels are
    // numeric.
    g.XMax = grid.RowCount() - 1;
    g.XMin = 1;
    const std::vector<int> labelSpalten = GewaehlteEintraege(labelKreuze), werteSpalten = GewaehlteEintraege(werteKreuze);
    g.TitleX = KopfTexte(grid, labelSpalten);
    g.TitleY = werteSpalten.size() > 1 ? QStringLiteral("Werte") : KopfTexte(grid, werteSpalten);
    TabellenZeilenLesen(grid, werteSpalten, labelSpalten, von, bis, werte[0], werte[1]);
    GrafikGefuellt = true;
    return true;
}

bool ZweiSpaltenGrafik(const QString& titel, const TZellenTabelle& grid, int zeilen) {
    if (!GrafRec)
        return false;
    TGrafRec& g = *GrafRec;
    // Here the reset precedes the dialog, so the record is already cleared when the user cancels.
    TabellenRecordVorbereiten(titel);
    const int fest = grid.FixedRows();
    TVorgabeWerte werte{0, 0, 1, static_cast<Extended>(zeilen > 0 ? zeilen : grid.RowCount() - fest)};
    int x = -1, y = -1, von = 1, bis = 0;
    do {
        if (!AchsenfeldWahl(QString(), false, true, QString(), QString(), grid, BereichTexte(), werte, x, y))
            return false;
    } while (!ZeilenBereich(werte, von, bis));
    g.TitleX = grid.Zelle(x, 0);
    g.TitleY = grid.Zelle(y, 0);
    StatusZuruecksetzen();
    g.XLesen = false;
    // Row 1 of the range means the first row below the header: with two fixed rows the offset is 1
    // and reading starts at grid row 2.
    const int versatz = std::max(0, fest - 1);
    const Extended minimum = werte[0], maximum = werte[1];
    int punkte = 0;
    for (int r = von + versatz; r <= bis + versatz && r < grid.RowCount(); ++r) {
        // Stopping here is no failure; the points read so far are kept and charted.
        if (BenutzerAbbruch() || punkte >= PunkteGrenze)
            break;
        Extended wert = 0;
        // A skipped row does not advance `punkte`, so the stored points stay contiguous and each
        // label keeps its value.
        if (!TextInWert(grid.Zelle(y, r).trimmed(), wert) || !Endlich(wert) || (minimum != 0 && wert < minimum) ||
            (maximum != 0 && wert > maximum))
            continue;
        g.Data[static_cast<std::size_t>(punkte)] = wert;
        g.Labels[static_cast<std::size_t>(punkte)] = grid.Zelle(x, r).trimmed();
        ++punkte;
    }
    g.nPts = punkte;
    g.nGroup = 1;
    g.Legends[0] = g.TitleY;
    if (punkte == 0) {
        Meldung(QStringLiteral("Keine gültigen Zahlen im Y-Achsenfeld !"), 1);
        return false;
    }
    // A cancelled caption dialog makes the call answer false although the data are already in the
    // record.
    return GrafikBeschriftungDialog(g);
}

namespace {

// These two headings precede the field names, so the name of field i is at index i + 2 and three
// fields need five texts.
QStringList BeschriftungsKopf() {
    return {QStringLiteral("Diagrammbeschriftung: "), QStringLiteral("(Grafische Ergebnisausgabe)")};
}

} // namespace

bool GrafikBeschriftungDialog(TGrafRec& rec) {
    // With the option off this counts as confirmed and no dialog opens; the function it calls asks
    // regardless of the option.
    return !GrafikBeschriftungAbfragen || GrafikBeschriftungFragen(rec);
}

bool LegendenBeschriften(TGrafRec& rec) {
    return !GrafikBeschriftungAbfragen || LegendenBeschriftenFragen(rec);
}

bool GrafikBeschriftungFragen(TGrafRec& rec) {
    QStringList texte = BeschriftungsKopf();
    texte << QStringLiteral("Titel (") + QStringLiteral("~") + QStringLiteral("=neue Zeile)")
          << QStringLiteral("X-Achsenbezeichnung") << QStringLiteral("Y-Achsenbezeichnung");
    QStringList werte{rec.Title, rec.TitleX, rec.TitleY};
    // The size check guards the three index accesses below against a dialog that returns a shorter
    // list.
    if (!BeschriftungTextEingabe(werte, 3, texte) || werte.size() < 3)
        return false;
    rec.Title = werte[0];
    rec.TitleX = werte[1].left(255);
    rec.TitleY = werte[2].left(255);
    // The titles are stored by now, so cancelling the legend dialog answers false but does not
    // undo them.
    return LegendenBeschriftenFragen(rec);
}

bool LegendenBeschriftenFragen(TGrafRec& rec) {
    const int gruppen = std::min<int>(rec.nGroup, GruppenGrenze);
    // A single series has no legend to name; true lets the caller carry on.
    if (gruppen < 2)
        return true;
    QStringList werte;
    for (int i = 0; i < gruppen; ++i)
        werte << rec.Legends[static_cast<std::size_t>(i)];
    bool ok = false;
    // From eight series on the list dialog is used, which gets plain row names without the two
    // headings.
    if (gruppen >= 8) {
        QStringList namen;
        for (int i = 1; i <= gruppen; ++i)
            namen << QStringLiteral("Wertereihe ") + QString::number(i);
        ok = BeschriftungListenEingabe(gruppen, QStringLiteral("Beschriftung Wertereihen "), werte, namen);
    } else {
        QStringList texte = BeschriftungsKopf();
        for (int i = 1; i <= gruppen; ++i)
            texte << QStringLiteral("Bezeichnung Reihe ") + QString::number(i);
        ok = BeschriftungTextEingabe(werte, gruppen, texte);
    }
    if (ok)
        for (int i = 0; i < gruppen && i < werte.size(); ++i)
            rec.Legends[static_cast<std::size_t>(i)] = werte[i];
    return ok;
}
