/*
 * Works out the spare parts and costs of a table of elements and writes them back into the same
 * table, either for one planning period or as a series of intervals. Systemplanung drives a run:
 * it fixes the period, makes sure of a sum row, sends each element row through ZeileRechnen,
 * applies interest if wanted and then fills the sum row and the memo. The steps share a TLauf, and
 * they pass types, parameters and interval series through global objects, of which LaufSicherung
 * restores the model part at the end. KostenMatrixRechnen repeats such runs over a grid of periods
 * and object counts. The remaining functions shape the table's columns and rows and turn it into a
 * line-based file and back.
 */
#include "systemkosten.h"

#include "analyseobjekte.h"
#include "ersatzteilbedarf.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "runden.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zinsinflation.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

QString KostenKurz(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

// Accepts a text that parses and stays finite as a double, because the parameters are narrowed to
// double later. After false `wert` carries no meaning, so callers put in their own fallback.
bool KostenZahl(const QString& text, Extended& wert) {
    return TextInWert(text.trimmed(), wert) && std::isfinite(static_cast<double>(wert));
}

// Writes a cell inside the table; cells outside are left alone.
void Setzen(TZellenTabelle& t, int s, int r, const QString& text) {
    if (s >= 0 && r >= 0 && s < t.ColCount() && r < t.RowCount()) t.ZelleSetzen(s, r, text);
}

// A cell outside the table reads as empty, so code for the stress columns also works on a table
// that lacks them.
QString KostenLesen(const TZellenTabelle& t, int s, int r) {
    return s >= 0 && r >= 0 && s < t.ColCount() && r < t.RowCount() ? t.Zelle(s, r) : QString();
}

// The sum row is known solely by the name in column 0 of the last row. With a single row there is
// just the header, which must not be taken for it.
bool SummenZeileDa(const TZellenTabelle& t) {
    return t.RowCount() > 1 && KostenLesen(t, 0, t.RowCount() - 1) == QLatin1String(SummenZeileName);
}

// Saves the quiet switches, the error display option and the global model for one run.
class LaufSicherung {
public:
    // The objects behind the three pointers are copied, not the pointers, so all three must exist.
    // The initialisers take the old switch values before the body changes them.
    LaufSicherung()
        : ruhe_(Ruhemodus), fensterRuhe_(FensterRuhemodus), fehlerAnzeige_(FehlerAnzeigeKomplett),
          a_(*AnalyseVorgabe), p_(*ParaRech), r_(*ErneuRech) {
        Ruhemodus = FensterRuhemodus = true;
        FehlerAnzeigeKomplett = false;
    }
    // Runs on every way out of Systemplanung, also when a callback throws. `ErneuerungsWerte` is
    // not part of the saved state and keeps the series of the last calculated row.
    ~LaufSicherung() {
        Ruhemodus = ruhe_;
        FensterRuhemodus = fensterRuhe_;
        FehlerAnzeigeKomplett = fehlerAnzeige_;
        *AnalyseVorgabe = a_;
        *ParaRech = p_;
        *ErneuRech = r_;
    }
    // A copy would restore the globals a second time, at the end of its own life.
    LaufSicherung(const LaufSicherung&) = delete;
    LaufSicherung& operator=(const LaufSicherung&) = delete;
    // Reads the saved copy, which stays the same while the rows overwrite
    // `AnalyseVorgabe->fIVert`.
    Integer Typ() const { return a_.fIVert; }

private:
    bool ruhe_, fensterRuhe_, fehlerAnzeige_;
    TAnalyseVorgabe a_;
    TParaRech p_;
    TErneuRech r_;
};

// One element row as the demand calculation takes it.
struct TElement {
    Integer typ = 2;
    TVerteilungsParameter par{};
    Extended miko = 0;
};

// The state of one run over the element table.
struct TLauf {
    // Table and settings are references, so the defaults written into cells and the changes
    // PeriodeSetzen makes to `v` remain visible to the caller.
    TZellenTabelle& t;
    TSystemVorgabe& v;
    const LaufSicherung& sicherung;
    bool automatisch, jahresbezug;
    int jahresspalte;
    // `objektFaktor` multiplies the count of each row, `periodeEnde` is the end of the planning
    // time, and `faktorR` converts intervals into the unit of the element lives. The other three
    // are the numeric forms of the settings' texts, 0 if unreadable.
    Extended objektFaktor = 1, periodeEnde = 0, faktorR = 1, sicherheit = 0, nutz = 0, ih = 0;
    // Stays 1 in period planning; PeriodeSetzen sets it for interval planning.
    int plInt = 1;
    // Running sums of the basis rows in period planning, followed by those of the stress columns.
    // Interval planning adds up the finished cells instead.
    Extended mikoSumme = 0, teileSumme = 0, kostenSumme = 0;
    Extended mikoSummeS = 0, teileSummeS = 0, kostenSummeS = 0;
    // The last valid stress factor, handed down to later rows that need one and have none; 1 until
    // a row supplies it.
    Extended letzterSF = 1;
    int negative = 0;
};

// The type of a cell: a number as it stands, a name converted and its number written back,
// empty `vorgabe` written. False for a number outside the types.
bool TypLesen(TLauf& l, int s, int r, Integer vorgabe, Integer& typ) {
    const QString text = KostenLesen(l.t, s, r).trimmed();
    bool ganz = false;
    // An empty text also leaves `ganz` false, which the write-back below relies on.
    const int n = text.toInt(&ganz);
    if (text.isEmpty()) {
        typ = vorgabe;
    } else if (ganz) {
        typ = n;
    } else {
        // An unknown name falls back to the type the run started with, not the last row's.
        AnalyseVorgabe->fIVert = l.sicherung.Typ();
        typ = VerteilungsTypAusName(text, false);
    }
    // A cell holding a number keeps its text. With `vorgabe` 2 an empty cell becomes "2", while a
    // cell with 55 stays as it is and the function returns false.
    if (!ganz || text.isEmpty()) Setzen(l.t, s, r, QString::number(typ));
    return typ >= 1 && typ <= 40;
}

// ParameterBelegung takes no type, so the type is handed over in the global `fIVert`, which keeps
// it afterwards. The result's index 0 to 2 matches the columns from P1 on.
std::array<bool, 3> Belegung(Integer typ) {
    AnalyseVorgabe->fIVert = typ;
    bool p1 = false, p2 = false, p3 = false;
    ParameterBelegung(p1, p2, p3);
    return {p1, p2, p3};
}

// Count, type, parameters and cost of a row, defaults written back; false with the step's error
// text.
bool ElementLesen(TLauf& l, int r, Extended& anzahl, TElement& e, QString& fehler) {
    TZellenTabelle& t = l.t;
    const QString a = KostenLesen(t, SysSpalte::Anzahl, r).trimmed();
    // An unreadable count becomes 1 and is shown as such. A count of 0 or less passes here and is
    // dealt with in ZeileRechnen.
    if (!KostenZahl(a, anzahl)) {
        anzahl = 1;
        Setzen(t, SysSpalte::Anzahl, r, QStringLiteral("1"));
    }
    // The message is set before each step that can fail, so a plain `return false` carries the
    // right one. After success it still holds the last text and must be ignored.
    fehler = QStringLiteral("Ungültige Parameter");
    if (!TypLesen(l, SysSpalte::VT, r, 2, e.typ)) return false;
    const std::array<bool, 3> belegt = Belegung(e.typ);
    for (int k = 0; k < 3; ++k) {
        fehler = QStringLiteral("Ungültiger Parameter ") + QString::number(k + 1);
        const int s = SysSpalte::P1 + k;
        const QString text = KostenLesen(t, s, r).trimmed();
        Extended w = 0;
        // A parameter the type does not use is marked in its cell and enters the calculation as 0,
        // whatever the cell held before.
        if (!belegt[k]) {
            Setzen(t, s, r, TextOhne());
        } else if (text.isEmpty()) {
            // An empty third parameter is shown as 0. Empty first and second ones also count as 0,
            // but their cells stay empty; a row with three zeros is rejected in ZeileRechnen.
            if (k == 2) Setzen(t, s, r, QStringLiteral("0"));
        } else if (!KostenZahl(text, w)) {
            return false;
        }
        e.par[k] = static_cast<double>(w);
    }
    fehler = QStringLiteral("Ungültige Kosten");
    QString kosten = KostenLesen(t, SysSpalte::MiKo, r).trimmed();
    // The general cost stands in for an empty cell and is written back. If that text is no number
    // either, the row fails with the cost message.
    if (kosten.isEmpty()) {
        kosten = l.v.kosten;
        Setzen(t, SysSpalte::MiKo, r, kosten);
    }
    return KostenZahl(kosten, e.miko);
}

// One demand calculation; the spare number (period) or the series in `ErneuerungsWerte`.
bool Bedarf(TLauf& l, const TElement& e, Extended objekte, Extended& stueck, QString& meldung) {
    // The series needs two intervals at least: a single one is the first of two over twice the
    // period.
    const bool einzeln = l.jahresbezug && l.plInt == 1;
    // For one interval ending at 12, the calculation runs over 24 with two intervals of 12 each;
    // IntervallWerte then keeps just the first.
    const Integer intervalle = einzeln ? 2 : l.plInt;
    TErsatzteilPlanung p;
    p.frageArt = l.jahresbezug ? 11 : 1;
    p.stueck = 0;
    p.sicherheit = l.sicherheit;
    p.objekte = objekte;
    p.planungsZeit = einzeln ? 2 * l.periodeEnde : l.periodeEnde;
    // The global series is sized and zeroed before the call, so no values of the previous row can
    // remain in it.
    if (l.jahresbezug) ErneuerungsWerte.assign(static_cast<size_t>(intervalle), 0);
    const bool ok = ErsatzteilBedarfNeu(l.v.mittelwert, intervalle, p, e.par, e.typ, true, l.ih,
                                        e.par, e.typ, true, l.nutz, e.par, e.typ, meldung);
    // Copied even when the calculation failed; callers use it after a true result alone.
    stueck = p.stueck;
    return ok;
}

// The parts of a period planning: rounded up first, then per object.
Extended PeriodenWert(const TLauf& l, Extended stueck, Extended objekte) {
    // Rounding comes before the division: 9.2 parts for 4 objects become 10 and then 2.5 per
    // object. The other order would turn 2.3 into 3 per object, 12 in all.
    Extended wert = l.v.runden ? std::ceil(stueck) : stueck;
    if (l.v.einObjekt && objekte != 0) wert /= objekte;
    return wert;
}

// Turns the cumulative series left by Bedarf into the cells of one row. The series is copied first
// because the loop overwrites `ErneuerungsWerte`, while each difference needs the untouched value
// before it. Interval by interval, 3, 5, 9 becomes 3, 2, 4.
void IntervallWerte(TLauf& l, int r, const TElement& e, Extended objekte) {
    std::vector<Extended> kumuliert(ErneuerungsWerte.begin(), ErneuerungsWerte.end());
    // Cuts off the extra second interval that Bedarf adds when just one was asked for.
    kumuliert.resize(static_cast<size_t>(l.plInt), 0);
    for (int i = 0; i < l.plInt; ++i) {
        const auto k = static_cast<size_t>(i);
        Extended wert =
            l.v.intervallweise && i > 0 ? kumuliert[k] - kumuliert[k - 1] : kumuliert[k];
        // The whole fleet's parts are rounded up before they are shared out per object.
        if (l.v.runden) wert = std::ceil(wert);
        // SystemwertTeilen receives an index rather than a value, so the number goes through the
        // global series and is read back after the call.
        ErneuerungsWerte[k] = wert;
        SystemwertTeilen(l.v.einObjekt, i, objekte);
        wert = ErneuerungsWerte[k];
        // With `faktorR` 12 the third cell is divided by 12 interval by interval, but by 3 * 12 =
        // 36 when the values are cumulative.
        if (l.v.proLDEinheit && l.faktorR != 0)
            wert /= l.v.intervallweise ? l.faktorR : (i + 1) * l.faktorR;
        // Negative values that WertIstNull takes for zero are not counted; the rest lead to the
        // note in the closing message.
        if (wert < 0 && !WertIstNull(wert)) ++l.negative;
        Setzen(l.t, l.jahresspalte + i, r, KostenKurz(l.v.stueckzahl ? wert : wert * e.miko));
    }
}

// The stressed variant of a row (period planning with stress columns).
void StressRechnen(TLauf& l, int r, const TElement& basis) {
    TZellenTabelle& t = l.t;
    // Old results go first, so that none of the early returns below leaves the numbers of a
    // previous run standing.
    Setzen(t, SysSpalte::TeileS, r, QString());
    Setzen(t, SysSpalte::KostenS, r, QString());
    QString a = KostenLesen(t, SysSpalte::AnzahlS, r).trimmed();
    // An empty stress count follows the basis count, which ElementLesen has already made readable.
    if (a.isEmpty()) {
        a = KostenLesen(t, SysSpalte::Anzahl, r);
        Setzen(t, SysSpalte::AnzahlS, r, a);
    }
    Extended anzahl = 1;
    if (!KostenZahl(a, anzahl)) {
        anzahl = 1;
        Setzen(t, SysSpalte::AnzahlS, r, QStringLiteral("1"));
    }
    const Extended objekte = l.automatisch ? l.objektFaktor : anzahl * l.objektFaktor;
    TElement e = basis;
    // An empty stress type takes over the type of the basis row, and the cell then shows it.
    if (!TypLesen(l, SysSpalte::VTS, r, basis.typ, e.typ)) {
        Setzen(t, SysSpalte::Bemerkung, r, QStringLiteral("Ungültige Parameter"));
        return;
    }
    const std::array<bool, 3> belegt = Belegung(e.typ);
    const QString sfText = KostenLesen(t, SysSpalte::SF, r).trimmed();
    // Two sources are possible. With an empty SF cell the stress parameters are read from their
    // cells; an SF entry, or a missing parameter that the type uses, makes them be derived from
    // the basis row.
    bool parameterDa = sfText.isEmpty();
    for (int k = 0; k < 3 && sfText.isEmpty(); ++k) {
        Extended w = 0;
        if (!belegt[k]) {
            Setzen(t, SysSpalte::P1S + k, r, TextOhne());
        } else if (KostenZahl(KostenLesen(t, SysSpalte::P1S + k, r), w)) {
            e.par[k] = static_cast<double>(w);
        } else {
            parameterDa = false;
        }
    }
    if (!parameterDa) {
        Extended sf = 0;
        // A positive factor is used and remembered, an unreadable one is replaced by the last
        // remembered. After a row with 2, a row with neither factor nor full parameters also gets
        // 2.
        if (KostenZahl(sfText, sf) && sf > 0)
            l.letzterSF = sf;
        else if (!KostenZahl(sfText, sf))
            sf = l.letzterSF;
        // The factor is written back, so the next run finds it and derives the parameters from the
        // basis row again instead of reading the cells filled below.
        Setzen(t, SysSpalte::SF, r, KostenKurz(sf));
        // A factor of 0 or less has no usable reciprocal; the row keeps its empty stress results.
        if (sf <= 0) return;
        // ParameterSkalieren works on the global parameters and the global type, so both are
        // loaded first and the scaled values fetched afterwards. The basis parameters are scaled
        // under the stress type.
        ParaRech->fPar1 = basis.par[0];
        ParaRech->fPar2 = basis.par[1];
        ParaRech->fPar3 = basis.par[2];
        AnalyseVorgabe->fIVert = e.typ;
        // A factor of 2 scales by 0.5, that is, stress above 1 goes in as a smaller scale.
        if (ParameterSkalieren(1 / sf)) {
            e.par = {static_cast<double>(ParaRech->fPar1), static_cast<double>(ParaRech->fPar2),
                     static_cast<double>(ParaRech->fPar3)};
        } else {
            // When scaling is refused, just the second parameter is divided: 1000 with a factor of
            // 2 becomes 500, the others stay those of the basis row.
            e.par = basis.par;
            e.par[1] = static_cast<double>(basis.par[1] / sf);
        }
        // The cells show the short text, while the demand below is calculated with the full values
        // in `e.par`.
        for (int k = 0; k < 3; ++k)
            Setzen(t, SysSpalte::P1S + k, r, belegt[k] ? KostenKurz(e.par[k]) : TextOhne());
    }
    // Without objects the demand is 0 by definition, and the calculation is not called.
    if (!(objekte > 0)) {
        Setzen(t, SysSpalte::TeileS, r, QStringLiteral("0"));
        Setzen(t, SysSpalte::KostenS, r, QStringLiteral("0"));
        return;
    }
    Extended stueck = 0;
    QString meldung;
    // This message takes the place of a remark that the basis calculation may have left in the
    // same cell.
    if (!Bedarf(l, e, objekte, stueck, meldung)) {
        Setzen(t, SysSpalte::Bemerkung, r, meldung);
        return;
    }
    Extended miko = 0;
    // A missing or unreadable stress cost is taken from the basis row: the cell gets its text, the
    // calculation its number.
    if (!KostenZahl(KostenLesen(t, SysSpalte::MiKoS, r), miko)) {
        Setzen(t, SysSpalte::MiKoS, r, KostenLesen(t, SysSpalte::MiKo, r));
        miko = basis.miko;
    }
    l.mikoSummeS += miko;
    const Extended wert = PeriodenWert(l, stueck, objekte);
    Setzen(t, SysSpalte::TeileS, r, KostenKurz(wert));
    Setzen(t, SysSpalte::KostenS, r, KostenKurz(wert * miko));
    l.teileSummeS += wert;
    l.kostenSummeS += wert * miko;
}

// Handles one element row: clear the old results, read and complete the inputs, calculate, write,
// add to the sums, then do the stress variant. An error ends up in the remark cell and does not
// stop the run over the other rows.
void ZeileRechnen(TLauf& l, int r) {
    TZellenTabelle& t = l.t;
    for (int s : {SysSpalte::Teile, SysSpalte::Kosten, SysSpalte::Bemerkung})
        Setzen(t, s, r, {});
    Extended anzahl = 1;
    TElement e;
    QString fehler;
    if (!ElementLesen(l, r, anzahl, e, fehler)) {
        Setzen(t, SysSpalte::Bemerkung, r, fehler);
        return;
    }
    l.mikoSumme += e.miko;
    // A row left blank reads as three zeros without a parse error, so it is caught here before the
    // demand calculation.
    if (WertIstNull(e.par[0]) && WertIstNull(e.par[1]) && WertIstNull(e.par[2])) {
        Setzen(t, SysSpalte::Bemerkung, r, QStringLiteral("ungültige Parameter"));
        return;
    }
    // 3 elements per object and 10 objects give 30. In an automatic run, as for the matrix, the
    // row's own count is ignored and the object number stands alone.
    const Extended objekte = l.automatisch ? l.objektFaktor : anzahl * l.objektFaktor;
    if (!(objekte > 0)) {
        Setzen(t, SysSpalte::Teile, r, QStringLiteral("0"));
        Setzen(t, SysSpalte::Kosten, r, QStringLiteral("0"));
    } else {
        Extended stueck = 0;
        QString meldung;
        if (!Bedarf(l, e, objekte, stueck, meldung)) {
            Setzen(t, SysSpalte::Bemerkung, r, meldung);
        } else if (l.jahresbezug) {
            IntervallWerte(l, r, e, objekte);
        } else {
            Extended wert = PeriodenWert(l, stueck, objekte);
            // Parts per unit of life: 12 parts over a period of 1000 are shown as 0.012. The cost
            // below follows from this reduced value.
            if (l.v.proLDEinheit && l.periodeEnde != 0) wert /= l.periodeEnde;
            Setzen(t, SysSpalte::Teile, r, KostenKurz(wert));
            Setzen(t, SysSpalte::Kosten, r, KostenKurz(wert * e.miko));
            // The sums take the full values, not the short texts in the cells.
            l.teileSumme += wert;
            l.kostenSumme += wert * e.miko;
        }
    }
    // Reached also when the basis demand failed, but not when the row's inputs were rejected
    // above.
    if (l.v.stress && !l.jahresbezug) StressRechnen(l, r, e);
}

// The file holds one value per line, so a break inside a value would shift everything after it.
// The pair is replaced first; otherwise it would turn into two spaces.
QString OhneZeilenumbruch(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString ZinsBeschriftung() {
    return QStringLiteral("Zinssatz pro Intervall [%]");
}
QString InflationsBeschriftung() {
    return QStringLiteral("Inflationssatz pro Intervall [%]");
}

// Interest and inflation over the interval cells; the lines for the memo.
QStringList ZinsAnwenden(TLauf& l) {
    // All bad inputs are collected before the table is touched; with one or more of them the
    // interval cells stay without interest and the list goes into the memo.
    QStringList probleme;
    Extended w = 0;
    if (l.plInt < 0) probleme << QStringLiteral("Ungültige Intervallvorgabe");
    if (!KostenZahl(l.v.umrechnung, w)) probleme << QStringLiteral("Umrechnungsfaktor");
    Extended inflation = 0, zins = 0;
    if (!KostenZahl(l.v.inflation, inflation)) probleme << InflationsBeschriftung();
    if (!KostenZahl(l.v.zins, zins)) probleme << ZinsBeschriftung();
    if (!probleme.isEmpty())
        return QStringList{QStringLiteral("Ungültige Angaben für Zins-/Inflationsrechnung:")} +
               probleme;
    // Header and sum row are left out of the calculation, and it writes no sums of its own,
    // because SummenZeileSchreiben adds up the changed cells afterwards.
    TZinsInflationVorgabe z;
    z.intervalle = l.plInt;
    z.stellen = DezZahl;
    z.fusszeilen = 1;
    z.spaltenVersatz = l.jahresspalte - 1;
    z.ersteZeile = 1;
    z.summeSchreiben = false;
    // Tells the calculation whether a cell holds one interval or the total up to it, matching what
    // IntervallWerte wrote.
    z.kumuliert = !l.v.intervallweise;
    // Every interval column is one interval of the rates: the series keeps its intervals.
    z.lebensdauerProIntervall = 1;
    z.zeitpunkt = 1;
    z.inflationProzent = static_cast<double>(inflation);
    z.zinsProzent = static_cast<double>(zins);
    QStringList meldungen;
    ZinsInflationsRechnung(l.t, z, &meldungen);
    QStringList zeilen;
    // One message may hold several lines; the memo wants them one by one, without empty ones.
    for (const QString& m : meldungen)
        for (const QString& teil : m.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            zeilen << teil;
    return zeilen;
}

// Relies on the last row being the sum row, which Systemplanung ensures before the rows are
// calculated.
void SummenZeileSchreiben(TLauf& l, TSystemErgebnis& erg) {
    TZellenTabelle& t = l.t;
    const int summe = t.RowCount() - 1;
    if (l.jahresbezug) {
        for (int s = 1; s < t.ColCount(); ++s)
            Setzen(t, s, summe, {});
        for (int i = 0; i < l.plInt; ++i) {
            const int s = l.jahresspalte + i;
            Extended gesamt = 0;
            // The sums come from the cells because interest may have changed them since
            // IntervallWerte. Cells without a number are skipped, and the totals in `erg` are not
            // set for interval planning.
            for (int r = 1; r < summe; ++r) {
                Extended w = 0;
                if (KostenZahl(KostenLesen(t, s, r), w)) gesamt += w;
            }
            Setzen(t, s, summe, KostenKurz(gesamt));
        }
        return;
    }
    Setzen(t, SysSpalte::MiKo, summe, KostenKurz(l.mikoSumme));
    Setzen(t, SysSpalte::Teile, summe, KostenKurz(l.teileSumme));
    Setzen(t, SysSpalte::Kosten, summe, KostenKurz(l.kostenSumme));
    erg.summeTeile = l.teileSumme;
    erg.summeKosten = l.kostenSumme;
    if (!l.v.stress) return;
    Setzen(t, SysSpalte::MiKoS, summe, KostenKurz(l.mikoSummeS));
    Setzen(t, SysSpalte::TeileS, summe, KostenKurz(l.teileSummeS));
    Setzen(t, SysSpalte::KostenS, summe, KostenKurz(l.kostenSummeS));
    // The matrix reads its value from `erg`, so this switch decides whether it shows the basis or
    // the stress variant.
    if (l.v.matrixVariante) {
        erg.summeTeile = l.teileSummeS;
        erg.summeKosten = l.kostenSummeS;
    }
}

// A ratio appears when its basis sum is above 0, which also rules out dividing by zero. Plan costs
// of 200 and 300 give a ratio of 1.5 and a joint sum of 500.
QStringList StressZusammenfassung(const TLauf& l) {
    QStringList z;
    if (l.mikoSumme > 0)
        z << QStringLiteral("Verhältnis mittlere Kosten: ") + KostenKurz(l.mikoSummeS / l.mikoSumme);
    if (l.teileSumme > 0)
        z << QStringLiteral("Verhältnis Teilebedarf: ") + KostenKurz(l.teileSummeS / l.teileSumme);
    if (l.kostenSumme > 0)
        z << QStringLiteral("Verhältnis Plankosten: ") + KostenKurz(l.kostenSummeS / l.kostenSumme);
    z << QStringLiteral("Summe Teile Basis+Stress = ") + KostenKurz(l.teileSumme + l.teileSummeS);
    z << QStringLiteral("Summe Kosten Basis+Stress = ") + KostenKurz(l.kostenSumme + l.kostenSummeS);
    return z;
}

// The period end of the run; false when it is not above 0.
bool PeriodeSetzen(TLauf& l) {
    // Period planning needs one number above 0; an unreadable end becomes 0 and is thereby
    // refused.
    if (!l.jahresbezug) {
        Extended ende = 0;
        if (!KostenZahl(l.v.planperiodeBis, ende)) ende = 0;
        l.periodeEnde = ende;
        return ende > 0;
    }
    // Interval planning has no stress variant, since its columns begin where the stress columns
    // would. The change goes into the caller's settings.
    l.v.stress = false;
    if (!KostenZahl(l.v.umrechnung, l.faktorR)) l.faktorR = 1;
    Extended bis = 0;
    // The last interval must be a whole number. For 5 intervals and a factor of 12 the period ends
    // at 60; 5.5 leaves it at 0, and the run is refused.
    const bool ganz = KostenZahl(l.v.bisIntervall, bis) && bis == std::floor(bis);
    l.periodeEnde = ganz ? bis * l.faktorR : 0;
    l.plInt = IntervallAnzahl(l.v);
    // Systemplanung reads this text after the call, so interval planning runs with a mean usage
    // time of 0.
    l.v.nutz = QStringLiteral("0");
    return l.periodeEnde > 0 && l.plInt >= 1;
}

} // namespace

// The position in the list is the column number, so the order must match the constants in
// SysSpalte. A width beyond the 19 names gives just these 19, a negative one an empty list.
QStringList SystemKopfzeile(int spalten) {
    const QStringList alle{QStringLiteral("Bezeichnung: "),
                           QStringLiteral("Anzahl "),
                           QStringLiteral("VT"),
                           QStringLiteral("P1"),
                           QStringLiteral("P2"),
                           QStringLiteral("P3"),
                           QStringLiteral("MiKo"),
                           QStringLiteral("Teile"),
                           QStringLiteral("Kst."),
                           QStringLiteral("Bemerkungen"),
                           QStringLiteral("Elementeanzahl-S"),
                           QStringLiteral("SF"),
                           QStringLiteral("VT-S"),
                           QStringLiteral("P1-S"),
                           QStringLiteral("P2-S"),
                           QStringLiteral("P3-S"),
                           QStringLiteral("MiKo-S"),
                           QStringLiteral("Teile-S"),
                           QStringLiteral("Kst.-S")};
    return alle.mid(0, std::clamp(spalten, 0, int(alle.size())));
}

// Columns past the known names keep their header. Interval columns get stress names here, which
// IntervallSpaltenAnlegen must overwrite afterwards.
void SystemKopfSetzen(TZellenTabelle& t) {
    if (t.RowCount() < 1) return;
    const QStringList kopf = SystemKopfzeile(t.ColCount());
    for (int s = 0; s < kopf.size(); ++s)
        t.ZelleSetzen(s, 0, AnzeigeText(kopf[s]));
}

// A table of 6 rows with header and sum row has 4 data rows; without a sum row it has 5.
int SystemDatenzeilen(const TZellenTabelle& t) {
    return std::max(0, t.RowCount() - 1 - (SummenZeileDa(t) ? 1 : 0));
}

QString ElementanzahlText(const TZellenTabelle& t) {
    return QStringLiteral("Elementeanzahl = ") + QString::number(SystemDatenzeilen(t));
}

// The end divided by the width: 12 and 3 give 4 intervals. Unreadable input, a width of 0 or a
// number outside 1 to `IntervalleHoechstens` gives -1; the upper bound also keeps the conversion
// to int in range.
int IntervallAnzahl(const TSystemVorgabe& v) {
    Extended bis = 0, breite = 0;
    if (!KostenZahl(v.bisIntervall, bis) || !KostenZahl(v.intervallBreite, breite) || breite == 0) return -1;
    const Extended n = RundenGerade(bis / breite);
    return n >= 1 && n <= IntervalleHoechstens ? static_cast<int>(n) : -1;
}

// An unusable width becomes 1, also in the caller's text.
Extended Intervallbreite(QString& text) {
    Extended w = 0;
    if (KostenZahl(text, w)) return w;
    text = QStringLiteral("1");
    return 1;
}

QString IntervallKopf(const TSystemVorgabe& v) {
    const QString name = v.intervallName.isEmpty() ? QStringLiteral("Intervall") : v.intervallName;
    return QStringLiteral("Objekt/") + name +
           (v.stueckzahl ? QStringLiteral("[N]") : QStringLiteral("[Kost.]"));
}

// Checks come first, so a refused call changes neither the table nor the settings. All columns
// from `SysSpalte::Basis` on are then rebuilt and emptied, whatever they held.
bool IntervallSpaltenAnlegen(TZellenTabelle& t, TSystemVorgabe& v, QString& fehler) {
    Extended r = 0;
    const int n = IntervallAnzahl(v);
    if (!KostenZahl(v.umrechnung, r) || n < 1) {
        fehler = QStringLiteral("Ungültiges Intervall !");
        return false;
    }
    const Extended breite = Intervallbreite(v.intervallBreite);
    v.stress = false;
    t.GroesseSetzen(SysSpalte::Basis + n, std::max(1, t.RowCount()));
    for (int s = SysSpalte::Basis; s < t.ColCount(); ++s)
        for (int z = 0; z < t.RowCount(); ++z)
            t.ZelleSetzen(s, z, QString());
    // The general names must come first, as the interval heads replace some of them. A width of
    // 2.5 gives the heads 2.5, 5, 7.5 and so on.
    SystemKopfSetzen(t);
    t.ZelleSetzen(0, 0, IntervallKopf(v));
    for (int k = 1; k <= n; ++k)
        t.ZelleSetzen(SysSpalte::Basis + k - 1, 0, KostenKurz(breite * k));
    return true;
}

// Runs the whole planning on the table in place. An invalid period leaves the table untouched and
// `gerechnet` unset, but still returns the memo of the settings. Errors in single rows appear in
// their remark cells.
TSystemErgebnis Systemplanung(TZellenTabelle& t, TSystemVorgabe& v, bool automatisch,
                              bool jahresbezug, int jahresspalte,
                              const std::function<void(int, const QString&)>& fortschritt) {
    TSystemErgebnis erg;
    // Must be created before `l`, which refers to it, and before the first step that changes a
    // global.
    LaufSicherung sicherung;
    TLauf l{t, v, sicherung, automatisch, jahresbezug, jahresspalte};
    if (fortschritt) fortschritt(0, QString());
    if (!KostenZahl(v.objektanzahl, l.objektFaktor)) l.objektFaktor = 1;
    // Comes before the other settings are read, because it may switch off `v.stress` and set
    // `v.nutz`.
    if (!PeriodeSetzen(l)) {
        erg.fehler = QStringLiteral("Ungültiges Intervall !");
    } else {
        erg.gerechnet = true;
        erg.intervalle = l.plInt;
        // Period planning without stress drops every column after the basic ones, including
        // interval columns of an earlier run.
        if (!jahresbezug && !v.stress && t.ColCount() > SysSpalte::Basis)
            t.GroesseSetzen(SysSpalte::Basis, t.RowCount());
        if (!KostenZahl(v.sicherheit, l.sicherheit)) l.sicherheit = 0;
        if (!KostenZahl(v.nutz, l.nutz)) l.nutz = 0;
        if (!KostenZahl(v.ih, l.ih)) l.ih = 0;
        // The sum row is appended once; later runs find it by its name. It is emptied before the
        // name is set, and the row loop below leaves it out.
        if (!SummenZeileDa(t)) {
            t.GroesseSetzen(t.ColCount(), t.RowCount() + 1);
            for (int s = 0; s < t.ColCount(); ++s)
                t.ZelleSetzen(s, t.RowCount() - 1, QString());
            t.ZelleSetzen(0, t.RowCount() - 1, QString::fromLatin1(SummenZeileName));
        }
        const int zeilen = t.RowCount();
        for (int r = 1; r < zeilen - 1; ++r) {
            const QString name = KostenLesen(t, SysSpalte::Name, r);
            DiagnoseTextSetzen(name);
            // With 6 rows in all, the 4 elements report 0, 20, 40 and 60 percent: the share
            // finished before the row starts.
            if (fortschritt)
                fortschritt(static_cast<int>(RundenGerade(100.0 * (r - 1) / (zeilen - 1))),
                            QStringLiteral("Element: ") + QString::number(r) +
                                QStringLiteral(" von ") + QString::number(zeilen - 2) + u' ' +
                                name);
            ZeileRechnen(l, r);
        }
        QStringList zinsZeilen;
        // Interest applies to costs, not to counts, and has to come before the sums so that the
        // sum row includes it.
        if (jahresbezug && v.zinsAktiv && !v.stueckzahl) zinsZeilen = ZinsAnwenden(l);
        SummenZeileSchreiben(l, erg);
        erg.memo = PlanungsVorgabenText(v, true, jahresbezug) + zinsZeilen;
        if (v.stress) erg.memo += StressZusammenfassung(l);
    }
    if (!erg.gerechnet) erg.memo = PlanungsVorgabenText(v, true, jahresbezug);
    erg.negative = l.negative;
    erg.meldung = QStringLiteral("Berechnung beendet !");
    if (l.negative > 0) {
        erg.meldung +=
            u'\n' + QStringLiteral("Negative Intervallwerte: ") + QString::number(l.negative);
        erg.meldungsArt = 1;
    }
    return erg;
}

// The memo of the settings as they stand at the call; after a run for intervals it therefore shows
// the usage time 0 set by PeriodeSetzen. `komplett` adds the kind of planning, the period and the
// object number.
QStringList PlanungsVorgabenText(const TSystemVorgabe& v, bool komplett, bool jahresbezug) {
    QStringList z;
    if (komplett && jahresbezug) {
        z << QStringLiteral("Jahresbezogene Planung") << QStringLiteral("Intervallvorgaben:")
          << QStringLiteral("  Intervallbezeichnung: ") + v.intervallName
          << QStringLiteral("  Umrechnungsfaktor: ") + v.umrechnung
          << QStringLiteral("Von 0 bis Intervall: ") + v.bisIntervall
          << QStringLiteral("Planungsgröße: ") +
                 (v.stueckzahl ? QStringLiteral("Stückzahl") : QStringLiteral("Kosten"))
          << QStringLiteral("Berechnungsart: ") + (v.intervallweise
                                                       ? QStringLiteral("Intervallweise")
                                                       : QStringLiteral("Kumulativ"));
    } else if (komplett) {
        z << QStringLiteral("Periodenbezogene Planung")
          << QStringLiteral("Planungsintervall von  0  bis ") + v.planperiodeBis + u' ' + v.merkmal;
    }
    if (komplett) z << v.objektBegriff + QStringLiteral(": ") + v.objektanzahl;
    z << ErsatzstueckzahlArtText(false);
    // The same condition under which Systemplanung applies interest, so the rates are listed just
    // when they count.
    if (jahresbezug && v.zinsAktiv && !v.stueckzahl) {
        z << ZinsBeschriftung() + QStringLiteral(": ") + v.zins;
        z << InflationsBeschriftung() + QStringLiteral(": ") + v.inflation;
    }
    z << v.beschreibung << QStringLiteral("Lebensdauermerkmal ") + v.merkmal
      << QStringLiteral("Planungssicherheit: ") + v.sicherheit
      << QStringLiteral("Mittl.Nutzungsdauer: ") + v.nutz
      << QStringLiteral("Mittl.IH-Dauer: ") + v.ih << QStringLiteral("Währung: ") + v.waehrung
      << QStringLiteral("Werte  für: ") +
             (v.einObjekt ? QStringLiteral("Ein Objekt") : QStringLiteral("Alle Objekte"))
      << QStringLiteral("Bezugsbasis ") +
             (v.proLDEinheit ? QStringLiteral("pro LD-Einheit") : QStringLiteral("LD gesamt"));
    return z;
}

// Begins with a line break, ready to be appended to another text.
QString ZusatzOptionsText(const TSystemVorgabe& v) {
    return u'\n' + (v.einObjekt ? QStringLiteral("(Werte pro Objekt)")
                                : QStringLiteral("(Werte für ") + v.objektanzahl +
                                      QStringLiteral(" Objekte)"));
}

// Widens or narrows the table to the stress width and empties the stress cells below the header,
// because these columns may have held interval values.
void StressSpaltenEinfuegen(TZellenTabelle& t) {
    t.GroesseSetzen(SysSpalte::Stress, std::max(1, t.RowCount()));
    for (int s = SysSpalte::Basis; s < SysSpalte::Stress; ++s)
        for (int r = 1; r < t.RowCount(); ++r)
            t.ZelleSetzen(s, r, QString());
    SystemKopfSetzen(t);
}

void StressSpaltenLoeschen(TZellenTabelle& t) {
    t.GroesseSetzen(SysSpalte::Basis, std::max(1, t.RowCount()));
    SystemKopfSetzen(t);
}

// Makes the stress variant the new basis. An empty stress type or cost keeps the basis value,
// whereas the parameters are copied even when empty. The stress count is neither copied nor
// cleared; the columns from SF on are emptied.
bool StressParameterUebernehmen(TZellenTabelle& t) {
    if (t.ColCount() < SysSpalte::Stress) return false;
    for (int r = 1; r < t.RowCount(); ++r) {
        if (!t.Zelle(SysSpalte::VTS, r).trimmed().isEmpty())
            t.ZelleSetzen(SysSpalte::VT, r, t.Zelle(SysSpalte::VTS, r));
        for (int k = 0; k < 3; ++k)
            t.ZelleSetzen(SysSpalte::P1 + k, r, t.Zelle(SysSpalte::P1S + k, r));
        if (!t.Zelle(SysSpalte::MiKoS, r).trimmed().isEmpty())
            t.ZelleSetzen(SysSpalte::MiKo, r, t.Zelle(SysSpalte::MiKoS, r));
        for (int s = SysSpalte::SF; s < SysSpalte::Stress; ++s)
            t.ZelleSetzen(s, r, QString());
    }
    return true;
}

// After a removal the next row moves up to the same index, so `r` advances only past rows that
// stay. The limit is worked out anew each time, which keeps the sum row out even as the table
// shrinks.
int FehlerzeilenLoeschen(TZellenTabelle& t) {
    int geloescht = 0;
    for (int r = 1; r < t.RowCount();) {
        if (!KostenLesen(t, SysSpalte::Bemerkung, r).isEmpty() && r < 1 + SystemDatenzeilen(t)) {
            t.ZeileEntfernen(r);
            ++geloescht;
        } else {
            ++r;
        }
    }
    return geloescht;
}

// Sets the table to the header plus `datenzeilen` rows; a negative number leaves the header alone.
// `leeren` empties all rows but the header.
void ElementzeilenSetzen(TZellenTabelle& t, int datenzeilen, bool leeren) {
    t.GroesseSetzen(std::max(1, t.ColCount()), 1 + std::max(0, datenzeilen));
    if (!leeren) return;
    for (int r = 1; r < t.RowCount(); ++r)
        for (int s = 0; s < t.ColCount(); ++s)
            t.ZelleSetzen(s, r, QString());
}

// Returns an empty text when the inputs are usable, and fills `r` in that case alone.
QString MatrixVorgabenPruefen(const TMatrixVorgabe& m, TMatrixRaster& r) {
    Extended pv = 0, pb = 0, ps = 0, ov = 0, ob = 0, os = 0;
    if (!KostenZahl(m.periodeVon, pv) || !KostenZahl(m.periodeBis, pb) || !KostenZahl(m.periodeSchritt, ps) ||
        !KostenZahl(m.objekteVon, ov) || !KostenZahl(m.objekteBis, ob) || !KostenZahl(m.objekteSchritt, os))
        return QStringLiteral("Ungültige Vorgaben !");
    // A step of 0 or less would never reach the upper end.
    if (!(pv <= pb && ps <= pb && ps > 0))
        return QStringLiteral("Ungültige Vorgaben für Planungsperiode !");
    if (!(ov <= ob && os <= ob && os > 0))
        return QStringLiteral("Ungültige Vorgaben für Objektanzahlen !");
    // Both ends count: 10 to 30 in steps of 10 gives 3 columns. The small addition makes a
    // quotient that comes out as 2.9999999999 still count as 3 steps.
    const Extended spalten = std::floor((pb - pv) / ps + 1e-9L) + 1;
    const Extended zeilen = std::floor((ob - ov) / os + 1e-9L) + 1;
    // Compared before the conversion to int, so huge grids are refused rather than overflowing.
    // Both factors are at least 1, so the limit holds for each of them too.
    if (spalten * zeilen > static_cast<Extended>(MatrixZellenHoechstens))
        return QStringLiteral("Ungültige Vorgaben !");
    r = {pv, ps, ov, os, static_cast<int>(spalten), static_cast<int>(zeilen)};
    return {};
}

// For a period of 500, kind 1 gives "0 - 500" and the default "<=500"; kind 2 uses the column
// number, counted from 1, and ignores the period.
QString MatrixSpaltenKopf(int art, Extended periode, int spalte) {
    switch (art) {
    case 1:
        return QStringLiteral("0 - ") + KostenKurz(periode);
    case 2:
        return QString::number(spalte) + QStringLiteral(".BJ");
    default:
        return QStringLiteral("<=") + KostenKurz(periode);
    }
}

QString MatrixText(bool stress, bool variante) {
    return stress && variante ? QStringLiteral("Kostenmatrix für Planungsvariante")
                              : QStringLiteral("Kostenmatrix für Basiswerte");
}

// Fills the grid column by column, each cell by a full Systemplanung, so the element table ends
// with the results of the last cell calculated. Returns false when `weiter` stopped it; the matrix
// then keeps the cells done so far.
bool KostenMatrixRechnen(TZellenTabelle& matrix, TZellenTabelle& elemente, TSystemVorgabe& v,
                         const TMatrixVorgabe& m, const TMatrixRaster& r,
                         const std::function<bool(int spalte, int zeile)>& weiter) {
    matrix.GroesseSetzen(1, 1);
    matrix.ZelleSetzen(0, 0, QStringLiteral("Objekte/Periode"));
    const QString periodeVorher = v.planperiodeBis;
    // Holds for each object row the total up to the previous period end, from which the growth is
    // taken.
    std::vector<Extended> vorher(static_cast<size_t>(std::max(0, r.zeilen)), 0);
    bool abgebrochen = false;
    for (int k = 0; k < r.spalten && !abgebrochen; ++k) {
        const Extended q = r.periodeVon + k * r.periodeSchritt;
        v.planperiodeBis = KostenKurz(q);
        matrix.GroesseSetzen(k + 2, matrix.RowCount());
        matrix.ZelleSetzen(k + 1, 0, MatrixSpaltenKopf(m.art, q, k + 1));
        for (int j = 0; j < r.zeilen; ++j) {
            if (weiter && !weiter(k + 1, j + 1)) {
                abgebrochen = true;
                break;
            }
            const Extended p = r.objekteVon + j * r.objekteSchritt;
            // The rows are created while the first column is filled; later columns find them in
            // place.
            if (k == 0) {
                matrix.GroesseSetzen(matrix.ColCount(), j + 2);
                matrix.ZelleSetzen(0, j + 1, KostenKurz(p));
            }
            v.objektanzahl = KostenKurz(p);
            const TSystemErgebnis e = Systemplanung(elemente, v, true, false, 0);
            const Extended kumuliert = m.planungVon == 1 ? e.summeKosten : e.summeTeile;
            auto& alt = vorher[static_cast<size_t>(j)];
            // Per period step the cell holds the growth since the previous period end, so the
            // row's sum is its total.
            const Extended wert = m.art == 0 || k == 0 ? kumuliert : kumuliert - alt;
            // `alt` refers into `vorher`, so it may change only after the difference is taken.
            // Totals of 100, 250 and 450 give the cells 100, 150 and 200.
            alt = kumuliert;
            matrix.ZelleSetzen(k + 1, j + 1, KostenKurz(wert));
        }
    }
    // For kind 0 the cells are totals already, and adding them would count early periods several
    // times. A stopped matrix gets no sum column either.
    if (!abgebrochen && m.art != 0) {
        const int s = matrix.ColCount();
        matrix.GroesseSetzen(s + 1, matrix.RowCount());
        matrix.ZelleSetzen(s, 0, QStringLiteral("Summe "));
        for (int j = 1; j < matrix.RowCount(); ++j) {
            Extended summe = 0;
            for (int c = 1; c < s; ++c) {
                Extended w = 0;
                if (KostenZahl(matrix.Zelle(c, j), w)) summe += w;
            }
            matrix.ZelleSetzen(s, j, KostenKurz(summe));
        }
    }
    // Restored after a stop as well, since the loop put each period end into the caller's
    // settings.
    v.planperiodeBis = periodeVorher;
    return !abgebrochen;
}

// Writes eight heading values, three counts, the memo, the cells and six trailing lines.
// SystemkostenDateiLesen finds everything by position, so both must change together.
QStringList SystemkostenDateiZeilen(const TSystemkostenDatei& d) {
    QStringList z;
    for (const QString& s :
         {d.beschreibung, d.zeit, d.objektLabel, d.objekt, d.sicherheit, d.nutz, d.ih, d.waehrung})
        z << OhneZeilenumbruch(s);
    z << QString::number(d.spalten) << QString::number(d.zeilen) << QString::number(d.memo.size());
    for (const QString& s : d.memo)
        z << OhneZeilenumbruch(s);
    // Cells go column by column, although `zellen` is stored by row. Missing rows or cells become
    // empty lines, so the number of lines still fits the counts.
    for (int s = 0; s < d.spalten; ++s)
        for (int r = 0; r < d.zeilen; ++r)
            z << OhneZeilenumbruch(static_cast<size_t>(r) < d.zellen.size()
                                       ? d.zellen[static_cast<size_t>(r)].value(s)
                                       : QString());
    // Absent values are written as empty lines to keep the later ones in place. The first and
    // fifth lines are fixed and skipped on reading.
    z << QStringLiteral("0") << OhneZeilenumbruch(d.planperiodeBis.value_or(QString()))
      << OhneZeilenumbruch(d.objektanzahl.value_or(QString()))
      << OhneZeilenumbruch(d.umrechnung.value_or(QString())) << QStringLiteral("0")
      << OhneZeilenumbruch(d.bisIntervall.value_or(QString()));
    return z;
}

// Builds the result in a local object and moves it to `d` at the end, so a damaged file leaves `d`
// as it was. The error text is set in advance and cleared on success.
bool SystemkostenDateiLesen(const QStringList& zeilen, TSystemkostenDatei& d, QString& fehler) {
    fehler = QStringLiteral("Ungültige Dateistruktur !");
    const qsizetype vorhanden = zeilen.size();
    // Eight heading lines and three counts are the least a file must have before the counts can be
    // read.
    if (vorhanden < 11) return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int spalten = zeilen[8].trimmed().toInt(&ok1);
    const int reihen = zeilen[9].trimmed().toInt(&ok2);
    const int memo = zeilen[10].trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || spalten < 1 || reihen < 1 || memo < 0) return false;
    // The counts must fit the lines present: a damaged count allocates nothing.
    const Int64 zellen = static_cast<Int64>(spalten) * reihen;
    // With 10 columns, 5 rows and 3 memo lines, at least 11 + 3 + 50 = 64 lines must be there. The
    // 64-bit product cannot overflow for two int counts.
    if (11 + static_cast<Int64>(memo) + zellen > vorhanden) return false;
    TSystemkostenDatei n;
    QString* felder[] = {&n.beschreibung, &n.zeit, &n.objektLabel, &n.objekt,
                         &n.sicherheit,   &n.nutz, &n.ih,          &n.waehrung};
    for (int i = 0; i < 8; ++i)
        *felder[i] = zeilen[i];
    n.spalten = spalten;
    n.zeilen = reihen;
    qsizetype pos = 11;
    n.memo = zeilen.mid(pos, memo);
    pos += memo;
    n.zellen.assign(static_cast<size_t>(reihen), QStringList());
    for (QStringList& z : n.zellen)
        z.resize(spalten);
    for (int s = 0; s < spalten; ++s)
        for (int r = 0; r < reihen; ++r)
            n.zellen[static_cast<size_t>(r)][s] = zeilen[pos++];
    // The trailing entries, each only when present (older files end after the cells).
    std::optional<QString>* rest[] = {nullptr,       &n.planperiodeBis, &n.objektanzahl,
                                      &n.umrechnung, nullptr,           &n.bisIntervall};
    // A null entry stands for a line that is stepped over without being stored, so the position
    // moves on for it too.
    for (auto* ziel : rest) {
        if (pos >= vorhanden) break;
        if (ziel) *ziel = zeilen[pos];
        ++pos;
    }
    d = std::move(n);
    fehler.clear();
    return true;
}

bool SystemkostenDateiSchreiben(const QString& pfad, const TSystemkostenDatei& d, QString& fehler) {
    return TextDateiZeilenSchreiben(pfad, SystemkostenDateiZeilen(d), true, &fehler);
}

bool SystemkostenDateiLaden(const QString& pfad, TSystemkostenDatei& d, QString& fehler) {
    constexpr qint64 grenze = 64LL * 1024 * 1024;
    // The size is tested before reading, so a file above 64 MiB is refused without being loaded. A
    // missing file has size 0 here and goes on to the reading step.
    if (QFileInfo(pfad).size() > grenze) {
        fehler = QStringLiteral("Ungültige Dateistruktur !");
        return false;
    }
    QStringList zeilen;
    if (!TextDateiZeilenLesen(pfad, zeilen, &fehler)) return false;
    return SystemkostenDateiLesen(zeilen, d, fehler);
}

// Fills the table part of `d`; the headings, memo and planning values are left to the caller.
void TabelleInDatei(const TZellenTabelle& t, TSystemkostenDatei& d) {
    d.spalten = t.ColCount();
    d.zeilen = t.RowCount();
    d.zellen.assign(static_cast<size_t>(d.zeilen), QStringList());
    for (int r = 0; r < d.zeilen; ++r)
        for (int s = 0; s < d.spalten; ++s)
            d.zellen[static_cast<size_t>(r)] << t.Zelle(s, r);
}

// `zellen` must hold at least `zeilen` rows, as SystemkostenDateiLesen and TabelleInDatei leave
// it. Rows that are too short are filled up with empty cells.
void DateiInTabelle(const TSystemkostenDatei& d, TZellenTabelle& t) {
    t.GroesseSetzen(d.spalten, d.zeilen);
    for (int r = 0; r < d.zeilen; ++r)
        for (int s = 0; s < d.spalten; ++s)
            t.ZelleSetzen(s, r, d.zellen[static_cast<size_t>(r)].value(s));
}
