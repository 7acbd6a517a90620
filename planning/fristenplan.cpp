/*
 * Checks a table of tasks with intervals, lays out their due points on a usage axis and turns
 * these into counts and costs per year. FristvorgabenOK parses the texts, calls FristenPlanen if
 * nothing was refused and builds the two display tables. FristenKostenplanung must follow it with
 * the same data, since it fills the cost table by the row numbers stored with the tasks. The last
 * two functions write and read the task table as plain lines.
 */
#include "fristenplan.h"

#include "runden.h"
#include "undefiniert.h"
#include "zahlentext.h"

#include <set>

namespace {

// Most due points a plan may hold (the layout checks every new point against the others).
constexpr Int64 kGroesstePunktzahl = 100000;
constexpr int kSpalten = 6;

bool Ganzzahl(const QString& text, Int64& wert) {
    bool ok = false;
    wert = text.trimmed().toLongLong(&ok);
    return ok;
}

// Short rows and rows beyond the end read as empty text, so the checks need no size tests of their
// own.
QString Zelle(const TFristTabelle& t, int zeile, int spalte) {
    return zeile < int(t.size()) ? t[size_t(zeile)].value(spalte) : QString();
}

QString FristKurz(Extended x) {
    return VariantZahlKurz(QVariant(static_cast<double>(x)));
}

// The points planned so far, for the question whether one lies closer to a point than a width.
class TPunktMenge {
public:
    // With 100 and 200 planned and 150 asked, a width of 60 finds 100, the first point above 90,
    // and reports it. A width of 50 finds 200, which is not below 200: a distance equal to the
    // width is allowed.
    bool Naeher(Int64 punkt, Int64 weite) const {
        // v - w < punkt < v + w  <=>  punkt - w < v < punkt + w
        const auto it = punkte_.upper_bound(punkt - weite);
        return it != punkte_.end() && *it < punkt + weite;
    }
    void Hinzu(Int64 punkt) { punkte_.insert(punkt); }

private:
    std::multiset<Int64> punkte_;
};

} // namespace

QStringList FristKopfzeile() {
    return {QStringLiteral("Frist"),      QStringLiteral("Frist-Bezeichnung"),
            QStringLiteral("Planwert"),   QStringLiteral("Grenzwert"),
            QStringLiteral("Plankosten"), QStringLiteral("Max.Jahre")};
}

// jahre is stored before the later checks, so it survives a refusal further down, and
// FristvorgabenOK takes the table width from it.
QString FristvorgabenPruefen(const TFristTabelle& tabelle, const QString& jahreText,
                             const QString& nutzungText, int planArt, TFristVorgaben& v) {
    v = TFristVorgaben();
    v.planArt = planArt == 1 ? 1 : 0;
    Int64 jahre = 0;
    if (!Ganzzahl(jahreText, jahre) || jahre < 1 || jahre > 10000)
        return QStringLiteral("Ungültige Jahresanzahl !");
    v.jahre = Integer(jahre);
    // At most 1e12 per year over 10000 years makes 1e16, which fits Int64.
    if (!Ganzzahl(nutzungText, v.jll) || v.jll < 1 || v.jll > Int64(1e12)) return QStringLiteral("Ungültige Jahresnutzung !");
    Int64 punkte = 0;
    // Row 0 is the header. Rows without a caption are skipped, so task indexes and row numbers can
    // differ; a.zeile keeps the link.
    for (int r = 1; r < int(tabelle.size()); ++r) {
        if (Zelle(tabelle, r, 0).trimmed().isEmpty()) continue;
        TFristVorgaben::Aufgabe a;
        a.zeile = r;
        // An interval of 0 or below would never advance the layout.
        if (!Ganzzahl(Zelle(tabelle, r, 2 + v.planArt), a.intervall) || a.intervall < 1)
            return QStringLiteral("Ungültige Fristwerte !");
        a.kosten = TextInWertUndefiniert(Zelle(tabelle, r, 4).trimmed());
        if (WertUndefiniert(a.kosten)) return QStringLiteral("Ungültige Plankosten !");
        const QString max = Zelle(tabelle, r, 5).trimmed();
        Int64 maxJahre = 0;
        if (!max.isEmpty() && (!Ganzzahl(max, maxJahre) || maxJahre < 0 || maxJahre > 10000))
            return QStringLiteral("Ungültige Max.Jahre !");
        a.maxJahre = Integer(maxJahre);
        // Bounds the work before any layout: 1000 per year over 10 years at an interval of 250
        // adds 41 points.
        punkte += v.jll * v.jahre / a.intervall + 1;
        if (punkte > kGroesstePunktzahl) return QStringLiteral("Ungültige Fristwerte !");
        v.aufgaben.push_back(a);
    }
    return {};
}

// Visits the tasks from last to first in steps of the last task's interval, so later rows claim
// their points first. With intervals 100 and 300 over a total of 600, the second task gets 300 and
// 600, the first 100, 200, 400 and 500. Intervals below 1 would keep the loops from ending;
// FristvorgabenPruefen refuses them.
std::vector<std::vector<Int64>> FristenPlanen(const TFristVorgaben& v) {
    std::vector<std::vector<Int64>> punkte(v.aufgaben.size());
    if (v.aufgaben.empty() || v.jll < 1) return punkte;
    const Int64 gesamt = v.jll * v.jahre;
    const Int64 l = v.aufgaben.back().intervall;
    TPunktMenge geplant;
    // geplant holds the points of all tasks, so a candidate gives way to a closer point of any
    // task. Each task's own points come out ascending, which JahresFristen needs.
    const auto setzen = [&](size_t p, Int64 punkt, Int64 weite) {
        if (geplant.Naeher(punkt, weite)) return;
        geplant.Hinzu(punkt);
        punkte[p].push_back(punkt);
    };
    // The points of a task with "Max.Jahre" are the same at every step: once laid out, every
    // later try finds them planned.
    std::vector<char> maxGesetzt(v.aufgaben.size(), 0);
    Int64 ende = 0, start = 0;
    do {
        ende += l;
        for (size_t p = v.aufgaben.size(); p-- > 0;) {
            const TFristVorgaben::Aufgabe& a = v.aufgaben[p];
            // Candidates restart from the step's beginning, which ties a task to the last one:
            // next to an interval of 250, an interval of 100 gets 100 and 350, while 200 and 300
            // are dropped for lying only 50 from 250.
            Int64 c = start;
            do {
                c += a.intervall;
                // A limit above the planned years is ignored, and the task follows its interval.
                // Otherwise the interval only decides when the layout happens, and the points are
                // multiples of the limit: 3 of 10 years at 1000 per year give 3000, 6000 and 9000,
                // unless another point is too close.
                if (a.maxJahre > 0 && a.maxJahre <= v.jahre) {
                    if (!maxGesetzt[p] && RundenGerade(double(c) / double(v.jll)) >= a.maxJahre) {
                        maxGesetzt[p] = 1;
                        for (Integer k = 1; k <= v.jahre / a.maxJahre; ++k)
                            setzen(p, Int64(a.maxJahre) * k * v.jll, Int64(a.maxJahre) * v.jll);
                    }
                } else if (c <= gesamt) {
                    setzen(p, c, a.intervall);
                }
            } while (c <= ende);
        }
        start = ende;
    } while (ende <= gesamt);
    return punkte;
}

// Counts from the start through the end of jahr, boundary included: at 1000 per year, a point at
// 3000 belongs to year 3.
Integer JahresFristen(const std::vector<Int64>& punkte, Integer jahr, Int64 jll) {
    Integer n = 0;
    for (Int64 p : punkte) {
        if (p > Int64(jahr) * jll) break;
        ++n;
    }
    return n;
}

TFristTabelle FristKostenRechnen(const TFristVorgaben& v, const std::vector<std::vector<Int64>>& punkte,
                                 const QStringList& namen, bool jahresweise) {
    const size_t n = v.aufgaben.size();
    const int jahre = v.jahre;
    // Counts and costs per task (index n: the sum), cumulative per year 1..jahre.
    std::vector<std::vector<Extended>> anzahl(n + 1, std::vector<Extended>(size_t(jahre) + 1, 0));
    std::vector<std::vector<Extended>> kosten = anzahl;
    for (int y = 1; y <= jahre; ++y)
        for (size_t r = 0; r < n; ++r) {
            const Integer z = r < punkte.size() ? JahresFristen(punkte[r], y, v.jll) : 0;
            anzahl[r][size_t(y)] = z;
            kosten[r][size_t(y)] = z * v.aufgaben[r].kosten;
            anzahl[n][size_t(y)] += z;
            kosten[n][size_t(y)] += z * v.aufgaben[r].kosten;
        }
    // Runs from the last year down, so the year before is still cumulative when it is subtracted:
    // 1, 3, 4 becomes 1, 2, 1.
    if (jahresweise)
        for (size_t r = 0; r <= n; ++r)
            for (int y = jahre; y >= 2; --y) {
                anzahl[r][size_t(y)] -= anzahl[r][size_t(y - 1)];
                kosten[r][size_t(y)] -= kosten[r][size_t(y - 1)];
            }
    // FristenKostenplanung relies on the row order: header, n tasks, the sum at n + 1 and the
    // usage at n + 2.
    TFristTabelle t;
    QStringList kopf{QStringLiteral("Frist"), QStringLiteral("Anz.ges."), QStringLiteral("Kst.ges.")};
    for (int y = 1; y <= jahre; ++y)
        kopf << QStringLiteral("J%1 Anz.").arg(y) << QStringLiteral("J%1[Kost.]").arg(y);
    t.push_back(kopf);
    for (size_t r = 0; r <= n; ++r) {
        QStringList zeile{r < n ? namen.value(int(r)) : QStringLiteral("Gesamt")};
        Extended summeA = 0, summeK = 0;
        for (int y = 1; y <= jahre; ++y) {
            summeA += anzahl[r][size_t(y)];
            summeK += kosten[r][size_t(y)];
        }
        // Cumulative columns must not be added up: for 1, 3, 4 the total is the last value, 4.
        if (!jahresweise) {
            summeA = anzahl[r][size_t(jahre)];
            summeK = kosten[r][size_t(jahre)];
        }
        zeile << FristKurz(summeA) << FristKurz(summeK);
        for (int y = 1; y <= jahre; ++y) zeile << FristKurz(anzahl[r][size_t(y)]) << FristKurz(kosten[r][size_t(y)]);
        t.push_back(zeile);
    }
    QStringList nutzung{QStringLiteral("Nutzung "), QString(), QString()};
    for (int y = 1; y <= jahre; ++y) nutzung << QString::number(Int64(y) * v.jll) << QString();
    t.push_back(nutzung);
    return t;
}

QString FristvorgabenOK(const TFristTabelle& aufgaben, const QString& jahreText,
                        const QString& nutzungText, int planArt, int kostenSpalten,
                        TFristVorgaben& v, std::vector<std::vector<Int64>>& punkte,
                        TFristErgebnis& e) {
    const int zeilen = std::max(2, int(aufgaben.size()));
    punkte.clear();
    const QString fehler = FristvorgabenPruefen(aufgaben, jahreText, nutzungText, planArt, v);
    // 5 years give 13 columns, the width FristKostenRechnen produces. If the year count was
    // refused, jahre is 0 and the caller's column count serves instead, but at least 3.
    const int spalten = v.jahre > 0 ? 2 * v.jahre + 3 : std::max(3, kostenSpalten);
    e.kosten.assign(size_t(zeilen) + 1, QStringList());
    e.kosten[0] = {QStringLiteral("Frist"), QStringLiteral("Anz.ges."), QStringLiteral("Kst.ges.")};
    e.termine.assign(size_t(zeilen), QStringList());
    e.termine[0] = {QStringLiteral("Frist")};
    for (int r = 1; r < zeilen; ++r) {
        e.kosten[size_t(r)] = {Zelle(aufgaben, r, 0)};
        e.termine[size_t(r)] = {Zelle(aufgaben, r, 0)};
    }
    e.kosten[size_t(zeilen)] = {QStringLiteral("Gesamt")};
    int terminSpalten = 2;
    if (fehler.isEmpty()) {
        punkte = FristenPlanen(v);
        for (size_t i = 0; i < v.aufgaben.size(); ++i) {
            QStringList& zeile = e.termine[size_t(v.aufgaben[i].zeile)];
            for (Int64 p : punkte[i]) zeile << QString::number(p);
            terminSpalten = std::max(terminSpalten, int(zeile.size()));
        }
    }
    for (QStringList& z : e.kosten)
        while (z.size() < spalten) z << QString();
    for (int s = 1; s < terminSpalten; ++s) e.termine[0] << QString::number(s);
    for (QStringList& z : e.termine)
        while (z.size() < terminSpalten) z << QString();
    return fehler;
}

// Expects e as FristvorgabenOK left it, with the sum as its last row. That row is replaced and the
// usage row appended, so the table has to be rebuilt before another call.
void FristenKostenplanung(const TFristVorgaben& v, const std::vector<std::vector<Int64>>& punkte,
                          bool jahresweise, TFristErgebnis& e) {
    if (e.kosten.size() < 2) return;
    QStringList namen;
    for (const TFristVorgaben::Aufgabe& a : v.aufgaben)
        namen << Zelle(e.kosten, a.zeile, 0);
    const TFristTabelle t = FristKostenRechnen(v, punkte, namen, jahresweise);
    const size_t n = v.aufgaben.size();
    const int spalten = int(t[0].size());
    e.kosten[0] = t[0];
    for (size_t r = 1; r < e.kosten.size(); ++r) {
        e.kosten[r] = e.kosten[r].mid(0, 1);
        while (e.kosten[r].size() < spalten) e.kosten[r] << QString();
    }
    for (size_t i = 0; i < n; ++i) e.kosten[size_t(v.aufgaben[i].zeile)] = t[i + 1];
    e.kosten.back() = t[n + 1];
    e.kosten.push_back(t[n + 2]);
}

// Three head lines, the cells column by column, then usage and years: spalten times rows plus 5
// lines, the count the reader checks for.
QStringList FristenplanDateiZeilen(const TFristTabelle& tabelle, const QString& nutzung,
                                   const QString& jahre) {
    int spalten = 0;
    for (const QStringList& z : tabelle) spalten = std::max(spalten, int(z.size()));
    QStringList zeilen{QStringLiteral("Fristenplan"), QString::number(spalten),
                       QString::number(tabelle.size())};
    // A cell must stay on one line, or all later cells would shift on reading. The pair \r\n is
    // replaced first, so it becomes one space, not two.
    const auto eineZeile = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ');
        text.replace(u'\n', u' ');
        return text;
    };
    for (int s = 0; s < spalten; ++s)
        for (const QStringList& z : tabelle) zeilen << eineZeile(z.value(s));
    zeilen << eineZeile(nutzung) << eineZeile(jahre);
    return zeilen;
}

bool FristenplanDateiLesen(const QStringList& zeilen, TFristTabelle& tabelle, QString& nutzung,
                           QString& jahre, QString& fehler) {
    fehler = QStringLiteral("Ungültige Dateistruktur !");
    Int64 spalten = 0, anzahl = 0;
    if (zeilen.size() < 3 || !Ganzzahl(zeilen[1], spalten) || !Ganzzahl(zeilen[2], anzahl)) return false;
    // The counts must fit the lines present: no table larger than the file.
    // A table has its header row and at least one task row.
    if (spalten < 1 || anzahl < 2 || spalten > zeilen.size() || anzahl > zeilen.size() ||
        spalten * anzahl + 5 > zeilen.size())
        return false;
    // A table with 5 columns is widened to 6; the added cells stay empty, which
    // FristvorgabenPruefen takes as no limit in years.
    TFristTabelle t(size_t(anzahl), QStringList(std::max<int>(int(spalten), kSpalten)));
    int i = 3;
    for (int s = 0; s < spalten; ++s)
        for (int r = 0; r < anzahl; ++r) t[size_t(r)][s] = zeilen[i++];
    nutzung = zeilen[i++];
    jahre = zeilen[i];
    if (spalten < kSpalten) t[0][5] = QStringLiteral("Max.Jahre");
    tabelle = std::move(t);
    fehler.clear();
    return true;
}
