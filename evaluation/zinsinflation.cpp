/*
 * Applies inflation and discounting to the cost rows of a table, in place. The presets are checked
 * first, and invalid ones end the calculation before a cell is changed. Each row is then read into
 * a source array, converted into a target array and written back to the same columns, with an
 * optional total in the last column. Messages go to the caller's memo if there is one, otherwise
 * to a box.
 */
#include "zinsinflation.h"

#include "inflationdiskont.h"
#include "meldung.h"
#include "protokoll.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kZeilenende = QStringLiteral("\r\n");

// Into the memo as a line, or as a box that quiet mode does not suppress.
void Berichten(QStringList* memo, const QString& text) {
    if (memo)
        memo->append(text);
    else
        MeldungImmer(text, 0);
}

QString Pruefen(const TZinsInflationVorgabe& v) {
    // Collects all complaints instead of stopping at the first; an empty text means valid.
    QString meldungen;
    if (v.startIntervall < 0 || v.startIntervall > v.intervalle)
        meldungen += QStringLiteral("Ungültige Intervallvorgabe") + kZeilenende;
    // The negated comparison also rejects NaN. A rate of -100 % gives exactly -1 and is refused;
    // infinite rates need the separate check.
    if (!(v.inflationProzent / 100 > -1) || !(v.zinsProzent / 100 > -1) ||
        !std::isfinite(v.inflationProzent) || !std::isfinite(v.zinsProzent))
        meldungen += QStringLiteral("Ungültige Sätze für Inflation und/oder Zins") + kZeilenende;
    if (!(v.lebensdauerProIntervall > 0))
        meldungen += QStringLiteral("Lebensdauer pro Intervall") + kZeilenende;
    if (v.intervalle < 1) meldungen += QStringLiteral("Intervallanzahl ist ungültig") + kZeilenende;
    // The discounting adds nothing for another timing, which would zero every cost cell.
    if (v.zeitpunkt < -1 || v.zeitpunkt > 1)
        meldungen += QStringLiteral("Ungültiger Zahlungszeitpunkt") + kZeilenende;
    return meldungen;
}

} // namespace

bool ZinsInflationsRechnung(TZellenTabelle& tabelle, const TZinsInflationVorgabe& v,
                            QStringList* memo) {
    const QString meldungen = Pruefen(v);
    if (!meldungen.isEmpty()) {
        DiagnoseTextSetzen(QStringLiteral("Ungültige Angaben für Zins-/Inflationsrechnung:") +
                           kZeilenende + meldungen);
        Berichten(memo, DiagnoseText);
        return false;
    }

    const auto n = static_cast<size_t>(v.intervalle);
    LCCArray quelle{v.intervalle, 1.0, v.kumuliert, std::vector<double>(n)};
    // Room for every new interval (more than N when an interval is shorter than 1); only the
    // first N are read back.
    const double neueAnzahl = std::ceil(v.intervalle / v.lebensdauerProIntervall);
    LCCArray ziel;
    bool ergebnis = true;
    const int letzteZeile = tabelle.RowCount() - 1 - v.fusszeilen;
    const int letzteSpalte = tabelle.ColCount() - 1;
    // A first row below 1 processes nothing. With 12 rows and 2 footer rows, row 9 is the last one
    // handled.
    for (int zeile = v.ersteZeile; v.ersteZeile >= 1 && zeile <= letzteZeile; ++zeile) {
        int belegt = 0;
        for (size_t i = 0; i < n; ++i) {
            const int spalte = v.spaltenVersatz + 1 + static_cast<int>(i);
            const Extended wert =
                spalte <= letzteSpalte ? TextInZahl(tabelle.Zelle(spalte, zeile)) : UndefiniertWert;
            // Unreadable cells and columns beyond the table count as zero cost.
            quelle.LCCDaten[i] = WertUndefiniert(wert) ? 0.0 : static_cast<double>(wert);
            if (std::fabs(quelle.LCCDaten[i]) > 1e-40) ++belegt;
        }
        // A row without any cost stays untouched, so its texts are not overwritten with zeros.
        if (belegt == 0) continue;

        // Refilled with zeros for each row, so no amounts of the previous row remain.
        ziel.LCCDaten.assign(std::max(n, static_cast<size_t>(neueAnzahl) + 1), 0.0);
        Integer fehler = 0;
        InflationUndDiskontierung(quelle, v.kumuliert, v.zeitpunkt, v.lebensdauerProIntervall,
                                  v.inflationProzent / 100, v.zinsProzent / 100, ziel, fehler);
        if (fehler != 0) {
            const QString kopf =
                QStringLiteral("Inflations-/Diskontierungsrechnung fehlerhaft:") + kZeilenende;
            DiagnoseTextSetzen(kopf);
            Berichten(memo, kopf + kZeilenende + QStringLiteral("FC = ") + QString::number(fehler));
            ergebnis = false;
            // The failing row keeps its old cells and the remaining rows are still calculated;
            // only the return value records the failure.
            continue;
        }
        // The total is kept per row: a running sum over the whole table would add the
        // earlier rows' costs to each row's total.
        double summe = 0;
        for (size_t i = 0; i < n; ++i) {
            const int spalte = v.spaltenVersatz + 1 + static_cast<int>(i);
            if (spalte > letzteSpalte) break;
            tabelle.ZelleSetzen(spalte, zeile, VariantZahlFest(ziel.LCCDaten[i], v.stellen));
            summe += ziel.LCCDaten[i];
        }
        if (v.summeSchreiben)
            tabelle.ZelleSetzen(
                letzteSpalte, zeile,
                VariantZahlFest(v.kumuliert ? ziel.LCCDaten[n - 1] : summe, v.stellen));
    }
    tabelle.SpaltenbreitenOptimieren();
    return ergebnis;
}
