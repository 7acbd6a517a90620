/*
 * Converts samples between worksheets and memory in both directions and also turns them into text
 * lines. StichprobenkopfSchreiben lays out one of four sheet forms: single values, classes, object
 * histories or a sales/returns table. StichprobenblattLesen reads the head in rows 1 to 8, picks
 * the matching reader and collects failures, right-censored and left-censored values in l.werte at
 * 0, 1 and 2. The readers paint cells they check and fill in some left-out numbers, so reading
 * changes the sheet. Writer and readers rely on the same rows and columns, so a layout change has
 * to be made in both.
 */
#include "stichprobenblatt.h"

#include "datenblattregeln.h"
#include "datumtext.h"
#include "ergebnistexte.h"
#include "fortschritt.h"
#include "nachrichten.h"
#include "nevada.h"
#include "projektdaten.h"
#include "runden.h"
#include "zeiteinheiten.h"
#include "stichprobeneingabe.h"
#include "stichzahltext.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"

#include <cmath>

namespace {

const char* const KopfTexte[8] = {"Datenquelle: ",   "Bezeichnung: ",    "Kommentar: ",
                                  "LD-Merkmal: ",    "Zensierungsart: ", "Klassierungsart:",
                                  "Wertübergabeart:", "Klassierung/Bezug/Intervall:"};

void Text(TExcelBlatt& b, int z, int s, const QString& t)
{
    TExcelZelle& c = b.zelle(z, s);
    c.art = TExcelZelle::Art::Text;
    c.text = t;
}

void Zahl(TExcelBlatt& b, int z, int s, double x)
{
    TExcelZelle& c = b.zelle(z, s);
    c.art = TExcelZelle::Art::Zahl;
    c.zahl = x;
    c.text.clear();
}

// The solid fill of the column heads.
void KopfFuellung(TExcelStil& st) { st.fuellung = 0xD9E1F2; }

// The heads of row 9 for the configuration.
QStringList Koepfe(const TStichKopf& k)
{
    const bool rechts = k.zensArt == 1 || k.zensArt == 3;
    const bool links = k.zensArt == 2 || k.zensArt == 3;
    QStringList h;
    // Classes share one value per row, so one count column per kind is enough; with kind 3 the
    // counts stand in columns 3, 4 and 5, as KlassenLesen expects.
    if (k.klassArt != 0) {
        h << QStringLiteral("LD von (>=)") << QStringLiteral("bis (<)") << QStringLiteral("Ausfälle");
        if (rechts)
            h << QStringLiteral("Rechtszens.");
        if (links)
            h << QStringLiteral("Linkszens.");
        return h;
    }
    // Single values come in pairs of value and count, so with kind 3 the values stand in columns
    // 1, 3 and 5, the columns EinzelwerteLesen uses.
    h << QStringLiteral("Ausfälle") << QStringLiteral("Anzahl");
    if (rechts)
        h << QStringLiteral("Rechtszens.") << QStringLiteral("Anzahl");
    if (links)
        h << QStringLiteral("Linkszens.") << QStringLiteral("Anzahl");
    return h;
}

// A missing cell and one with blanks alone both give an empty text, which the readers take as
// nothing entered and, in several loops, as the end of the data.
QString ZellText(const TExcelBlatt& b, int z, int s)
{
    const TExcelZelle* c = b.finde(z, s);
    return c ? ZellenAnzeigeText(*c).trimmed() : QString();
}

// Paints a cell read: valid takes the fill of B2, invalid red (and counts).
void Markieren(TExcelBlatt& b, int z, int s, bool gueltig, TBlattLesung& l)
{
    const TExcelZelle* b2 = b.finde(2, 2);
    // Copied before the target cell is touched. Without a B2 cell a valid cell loses its fill. A
    // cell painted red in an earlier read turns normal again once its value is valid.
    const std::optional<std::uint32_t> normal = b2 ? b.stil(*b2).fuellung : std::nullopt;
    const TExcelMuster muster = b2 && gueltig ? b.stil(*b2).muster : TExcelMuster::Voll;
    b.stilAendern(b.zelle(z, s), [&](TExcelStil& st) {
        st.fuellung = gueltig ? normal : std::optional(UngueltigFarbe);
        st.muster = muster;
    });
    if (!gueltig)
        ++l.ungueltig;
}

// x keeps its old value on failure, so a caller's default survives. Numbers and formulas with a
// numeric result are taken directly; other cells go through their displayed text.
bool ZahlLesen(const TExcelBlatt& b, int z, int s, double& x)
{
    const TExcelZelle* c = b.finde(z, s);
    if (c && (c->art == TExcelZelle::Art::Zahl ||
              (c->art == TExcelZelle::Art::Formel && c->ergebnisArt == TExcelZelle::Art::Zahl))) {
        x = c->zahl;
        return true;
    }
    const Extended w = StichTextInZahl(ZellText(b, z, s));
    if (WertUndefiniert(w))
        return false;
    x = double(w);
    return true;
}

bool BlattGanzzahlLesen(const TExcelBlatt& b, int z, int s, int& n)
{
    double x = 0;
    // The limit is tested before the cast, so the value fits an int. 2.5 fails on floor, infinity
    // on the limit, and NaN because it is unequal to itself.
    if (!ZahlLesen(b, z, s, x) || std::floor(x) != x || std::fabs(x) > 1e8)
        return false;
    n = int(x);
    return true;
}

// Adds a value `anzahl` times; false (nothing added) when the sample would outgrow the memory.
bool Hinzufuegen(TBlattLesung& l, int art, double wert, int anzahl)
{
    if (anzahl <= 0)
        return true;
    // The three kinds count together against the limit, in 64 bits so that adding the new count
    // cannot overflow.
    const Int64 umfang = Int64(l.werte[0].size() + l.werte[1].size() + l.werte[2].size());
    if (umfang + anzahl > StichprobenumfangGrenze())
        return false;
    l.werte[size_t(art)].insert(l.werte[size_t(art)].end(), size_t(anzahl), wert);
    return true;
}

void KlassenLesen(TExcelBlatt& b, TBlattLesung& l)
{
    const TStichKopf& k = l.kopf;
    const int letzte = b.letzteZeile();
    for (int z = StichKopfZeile + 1; z <= letzte; ++z) {
        double von = 0, bis = 0, wert = 0;
        // Only the limit that supplies the value is needed: kind 1 takes the left, kind 2 the
        // right, kind 0 both. The unused one counts as read and is not painted.
        const bool vonOk = k.klassenwert == 2 || ZahlLesen(b, z, 1, von);
        const bool bisOk = k.klassenwert == 1 || ZahlLesen(b, z, 2, bis);
        if (k.klassenwert != 2)
            Markieren(b, z, 1, vonOk, l);
        if (k.klassenwert != 1)
            Markieren(b, z, 2, bisOk, l);
        if (!vonOk || !bisOk)
            continue;
        if (k.klassenwert == 0) {
            if (von >= bis)
                continue;
            // A class from 100 to 200 enters with 150.
            wert = (von + bis) / 2;
        } else {
            wert = k.klassenwert == 1 ? von : bis;
        }
        // Column 0 stands for a kind the sheet does not hold. Left-censored counts move to column
        // 4 when there is no right-censored column.
        const int spalten[3] = {3, (k.zensArt == 1 || k.zensArt == 3) ? 4 : 0,
                                k.zensArt == 2 ? 4 : k.zensArt == 3 ? 5 : 0};
        for (int art = 0; art < 3; ++art) {
            if (spalten[art] == 0 || ZellText(b, z, spalten[art]).isEmpty())
                continue;
            int n = 0;
            const bool ok = BlattGanzzahlLesen(b, z, spalten[art], n) && Hinzufuegen(l, art, wert, n);
            Markieren(b, z, spalten[art], ok, l);
        }
    }
}

void EinzelwerteLesen(TExcelBlatt& b, TBlattLesung& l, const TBlattFortschritt& fortschritt)
{
    const int zens = l.kopf.zensArt;
    // Value columns by kind, 0 for an absent one; the count stands one column to the right.
    const int spalten[3] = {1, (zens == 1 || zens == 3) ? 3 : 0, zens == 2 ? 3 : zens == 3 ? 5 : 0};
    const int letzte = b.letzteZeile();
    const int zeilen = std::max(0, letzte - StichKopfZeile);
    const int weite = FortschrittSchrittweite(zeilen);
    if (fortschritt.starten)
        fortschritt.starten(zeilen, QStringLiteral("Stichprobe wird aufbereitet, bitte warten..."));
    for (int z = StichKopfZeile + 1; z <= letzte; ++z) {
        // The callback returns false to stop. The loop is left, but beenden still runs below so
        // that the progress display is closed.
        if ((z - StichKopfZeile) % weite == 0 && fortschritt.schritt && !fortschritt.schritt(weite)) {
            l.abgebrochen = true;
            break;
        }
        for (int art = 0; art < 3; ++art) {
            const int s = spalten[art];
            if (s == 0 || ZellText(b, z, s).isEmpty())
                continue;
            double wert = 0;
            if (!ZahlLesen(b, z, s, wert)) {
                Markieren(b, z, s, false, l);
                continue;
            }
            int anzahl = 1;
            // An empty count means one, and the 1 is written into the sheet so that it shows what
            // was read.
            if (ZellText(b, z, s + 1).isEmpty()) {
                Zahl(b, z, s + 1, 1);
            } else {
                double n = 1;
                if (ZahlLesen(b, z, s + 1, n)) {
                    // A count beyond the largest sample is refused, not cut down.
                    if (n > double(StichprobenumfangMax)) {
                        Markieren(b, z, s + 1, false, l);
                        continue;
                    }
                    // The lower bound of -1 keeps a large negative number within int; Hinzufuegen
                    // then adds nothing. A count of 2.4 is rounded to 2.
                    anzahl = int(std::lround(std::max(n, -1.0)));
                }
            }
            Markieren(b, z, s, Hinzufuegen(l, art, wert, anzahl), l);
        }
    }
    if (fortschritt.beenden)
        fortschritt.beenden();
}

// A start, current or event value of layout C: a reading (kind 1) or a date (kind 2).
bool ObjektwertLesen(const TExcelBlatt& b, int z, int s, int uebergabe, double& x)
{
    const TExcelZelle* c = b.finde(z, s);
    if (!c || c->art == TExcelZelle::Art::Leer)
        return false;
    // A numeric cell is taken as it is, for dates as a day number; other cells go through their
    // text, read as a date or a number depending on the kind.
    if (c->art == TExcelZelle::Art::Zahl) {
        x = c->zahl;
    } else if (uebergabe == 2) {
        const TDateTime d = DatumAusText(ZellText(b, z, s));
        if (WertUndefiniert(d))
            return false;
        x = double(d);
    } else {
        Extended w = 0;
        if (!TextInWert(ZellText(b, z, s), w) || WertUndefiniert(w))
            return false;
        x = double(w);
    }
    // Zero is a valid reading, but no valid date.
    return std::isfinite(x) && x >= 0 && (uebergabe != 2 || x > 0);
}

// The lifetime between two readings or dates in the unit of the class-value kind.
double Spanne(const TStichKopf& k, double von, double bis)
{
    // Readings are subtracted as they stand; a difference of dates is in days and is converted to
    // the unit that klassenwert selects, then rounded.
    if (k.uebergabe != 2)
        return bis - von;
    return double(ZahlAufAnzeigeRunden(TageInEinheit(false, k.klassenwert, bis - von, 24)));
}

void ObjekteLesen(TExcelBlatt& b, TBlattLesung& l)
{
    TStichKopf& k = l.kopf;
    const int letzte = b.letzteZeile();
    // One column holds one object; the first empty head cell ends the objects.
    for (int s = 2; !ZellText(b, StichKopfZeile, s).isEmpty(); ++s) {
        double start = 0, aktuell = 0;
        // For readings an empty start cell counts as 0; a date history needs its start date.
        const bool startOk = ObjektwertLesen(b, 11, s, k.uebergabe, start) ||
                             (k.uebergabe == 1 && ZellText(b, 11, s).isEmpty());
        const bool aktuellOk = ObjektwertLesen(b, 12, s, k.uebergabe, aktuell);
        if (!startOk) {
            Markieren(b, 11, s, false, l);
            continue;
        }
        // Checked before the events are read, so such an object adds no values.
        if (aktuellOk && aktuell < start) {
            Markieren(b, 11, s, false, l);
            Markieren(b, 12, s, false, l);
            continue;
        }
        Markieren(b, 11, s, true, l);
        // Lifetimes are the gaps from one event to the next. Start 0, events 100 and 250 and a
        // current reading of 400 give the failures 100 and 150 and the right-censored value 150.
        double vorher = start;
        for (int z = 13; z <= letzte && !ZellText(b, z, s).isEmpty(); ++z) {
            double ereignis = 0;
            // An unreadable event or one before its predecessor is painted red and left out;
            // vorher stays, so the next event is measured from the last valid one.
            const bool ok = ObjektwertLesen(b, z, s, k.uebergabe, ereignis) && ereignis >= vorher;
            Markieren(b, z, s, ok, l);
            if (!ok)
                continue;
            Hinzufuegen(l, 0, Spanne(k, vorher, ereignis), 1);
            vorher = ereignis;
        }
        // Without a current value the failures still count, but there is no censored rest. An
        // empty cell is accepted, an unreadable one is painted red.
        if (!aktuellOk) {
            if (!ZellText(b, 12, s).isEmpty())
                Markieren(b, 12, s, false, l);
            continue;
        }
        if (aktuell < vorher) {
            Markieren(b, 12, s, false, l);
            continue;
        }
        Markieren(b, 12, s, true, l);
        const double rest = Spanne(k, vorher, aktuell);
        if (std::fabs(rest) > 1e-40)
            Hinzufuegen(l, 1, rest, 1);
    }
    // The kind follows from the values found, not from the head, and is written back to B5 to
    // match.
    k.zensArt = l.werte[1].empty() ? 0 : 1;
    Zahl(b, 5, 2, k.zensArt);
}

// The parameters of a sales/returns sheet (column 7, rows 4..8).
struct TNevadaVorgaben {
    int art = 0;
    double startVerkauf = 0, startAusfall = 0;
    int intervallVerkauf = 1, intervallAusfall = 1;
};

bool NevadaVorgabenLesen(TExcelBlatt& b, TNevadaVorgaben& v, TBlattLesung& l)
{
    // The five cells are read and painted even after one has failed, so the user sees the bad ones
    // at once.
    bool ok = BlattGanzzahlLesen(b, 4, 7, v.art) && v.art >= 0 && v.art <= 6;
    Markieren(b, 4, 7, ok, l);
    for (const auto& [zeile, ziel] : {std::pair{5, &v.startVerkauf}, std::pair{7, &v.startAusfall}}) {
        const TExcelZelle* c = b.finde(zeile, 7);
        double d = 0;
        bool gut = c && c->art == TExcelZelle::Art::Zahl;
        if (gut)
            d = c->zahl;
        else if (!ZellText(b, zeile, 7).isEmpty()) {
            const TDateTime t = DatumAusText(ZellText(b, zeile, 7));
            gut = !WertUndefiniert(t);
            d = double(t);
        }
        Markieren(b, zeile, 7, gut, l);
        *ziel = d;
        ok = ok && gut;
    }
    for (const auto& [zeile, ziel] : {std::pair{6, &v.intervallVerkauf}, std::pair{8, &v.intervallAusfall}}) {
        const bool gut = BlattGanzzahlLesen(b, zeile, 7, *ziel) && *ziel > 0;
        Markieren(b, zeile, 7, gut, l);
        ok = ok && gut;
    }
    return ok;
}

// The lifetime of units sold in sales period `n` (from 1) and returned in return period `p`
// (from 0) of that date, half a returns interval added. Numbered periods measure from the
// row's own sales period, as the calendar kinds measure from its sales date.
double NevadaLebensdauer(const TNevadaVorgaben& v, int n, int p, double verkauf, double ausfall)
{
    const TTLX_Stichprobenkonfiguration& s = Stichprobendaten;
    double lebensdauer = 0;
    // With both start numbers 1 and both intervals 1, sales period n = 2 and return index p = 3
    // give 1 + 3 - (1 + 1) = 2, and with half an interval 2.5.
    if (v.art == 0)
        lebensdauer = double(s.TLX_Nevada_Startzahl_Ausfall) + double(p) * v.intervallAusfall -
                      (double(s.TLX_Nevada_Startzahl_Verkauf) + double(n - 1) * v.intervallVerkauf);
    else
        lebensdauer = double(RundenGerade(DatumsDifferenz(v.art, verkauf, ausfall)));
    return lebensdauer + v.intervallAusfall / 2.0;
}

void NevadaLesen(TExcelBlatt& b, TBlattLesung& l)
{
    TNevadaVorgaben v;
    if (!NevadaVorgabenLesen(b, v, l)) {
        l.fehler << QStringLiteral("Ungültige Vorgaben für Nevada-Diagramm");
        return;
    }
    // Units sold and not returned become right-censored values, whatever kind the head names.
    l.kopf.zensArt = 1;
    QString text;
    // The number of periods by which returns start after sales. Numbered periods take it from the
    // start numbers in Stichprobendaten, the calendar kinds from the dates in the sheet.
    const int versatz = v.art == 0 ? int(Stichprobendaten.TLX_Nevada_Startzahl_Ausfall - Stichprobendaten.TLX_Nevada_Startzahl_Verkauf)
                                   : int(RundenGerade(DatumsDifferenz(v.art, v.startVerkauf, v.startAusfall)));
    // The return periods end with the last labelled column (the parameter block lies beside).
    int letzteSpalte = 2;
    for (const auto& [pos, c] : b.zellen)
        if (pos.first == StichKopfZeile + 1 && pos.second > 2 && !ZellenAnzeigeText(c).trimmed().isEmpty())
            letzteSpalte = std::max(letzteSpalte, pos.second);
    const auto fehler = [&l](const char* t) {
        if (!l.fehler.contains(QString::fromUtf8(t)))
            l.fehler << QString::fromUtf8(t);
    };
    // n advances with the row even when a row is skipped, so the sales period stays tied to its
    // row.
    for (int z = StichKopfZeile + 2, n = 1; !ZellText(b, z, 1).isEmpty(); ++z, ++n) {
        const double verkauf = double(NevadaPeriodenDatum(v.art, n, v.intervallVerkauf, text, v.startVerkauf));
        if (ZellText(b, z, 2).isEmpty())
            continue;
        int verkauft = 0;
        const bool ok = BlattGanzzahlLesen(b, z, 2, verkauft) && verkauft >= 0;
        Markieren(b, z, 2, ok, l);
        if (!ok) {
            fehler("Ungültige Werte für Verkäufe");
            continue;
        }
        // Returns cannot precede the sale: with offset 0 the third sales row starts at column 5,
        // the third return period.
        int summe = 0, spalte = std::max(3, n - versatz + 2);
        double ausfall = v.startAusfall;
        for (; spalte <= letzteSpalte; ++spalte) {
            if (ZellText(b, StichKopfZeile + 1, spalte).isEmpty())
                continue;
            int zurueck = 0;
            if (ZellText(b, z, spalte).isEmpty()) {
                // An empty cell with an entry further right is a gap and counts as 0, which is
                // also written into the sheet; with nothing to the right it is passed over.
                bool rechts = false;
                for (int r = spalte + 1; r <= letzteSpalte && !rechts; ++r)
                    rechts = !ZellText(b, z, r).isEmpty();
                if (!rechts)
                    continue;
                Zahl(b, z, spalte, 0);
            } else if (!BlattGanzzahlLesen(b, z, spalte, zurueck) || zurueck < 0) {
                Markieren(b, z, spalte, false, l);
                fehler("Ungültige Werte für Rückläufe");
                break;
            }
            // Column 3 is return period 1 here, while NevadaLebensdauer counts the same column as
            // 0.
            ausfall = double(NevadaPeriodenDatum(v.art, spalte - 2, v.intervallAusfall, text, v.startAusfall));
            // With 10 sold and 8 returned so far, a 3 would make 11, so the cell is refused before
            // it is added.
            if (summe + zurueck > verkauft) {
                Markieren(b, z, spalte, false, l);
                fehler("Summe Rückläufe > Verkäufe");
                break;
            }
            Markieren(b, z, spalte, true, l);
            summe += zurueck;
            Hinzufuegen(l, 0, NevadaLebensdauer(v, n, spalte - 3, verkauf, ausfall), zurueck);
        }
        if (verkauft > summe)
            Hinzufuegen(l, 1, NevadaLebensdauer(v, n, spalte - 3, verkauf, ausfall), verkauft - summe);
    }
}

void NevadaKopfSchreiben(TExcelBlatt& b, const TStichKopf& k)
{
    static const char* const einheiten[7] = {"Zahlen", "Tage", "Wochen", "Monate", "Quartale", "Halbjahre", "Jahre"};
    // Clamped because it indexes the seven names above.
    const int art = std::clamp(k.periodenart, 0, 6);
    Text(b, 1, 2, QStringLiteral("Nevada-Diagramm"));
    Text(b, 4, 2, QString::fromUtf8(einheiten[art]));
    const char* const labels[5] = {"Bezugsbasis (Periode)", "Startdatum Verkäufe", "Intervall Verkäufe",
                                   "Startdatum Rückläufe", "Intervall Rückläufe"};
    for (int i = 0; i < 5; ++i)
        Text(b, 4 + i, 5, QString::fromUtf8(labels[i]));
    // Column 7, rows 4 to 8, are the cells NevadaVorgabenLesen checks. The two dates go in as text
    // and are turned back by DatumAusText on reading.
    Zahl(b, 4, 7, art);
    Text(b, 5, 7, DatumText(k.startVerkauf));
    Zahl(b, 6, 7, k.intervallVerkauf);
    Text(b, 7, 7, DatumText(k.startAusfall));
    Zahl(b, 8, 7, k.intervallAusfall);
    Text(b, StichKopfZeile, 2, QStringLiteral("Verkäufe"));
    Text(b, StichKopfZeile, 3, QStringLiteral("Rückläufe"));
    Text(b, StichKopfZeile + 1, 1, QStringLiteral("Periode-") + QString::fromUtf8(einheiten[art]));
    // Columns 1 and 2 hold the period labels and the sales, so two columns fewer are left for
    // returns.
    const int ausfaelle = std::clamp(k.ausfallperioden, 0, ExcelMaxSpalten - 2);
    const int verkaeufe = std::clamp(k.verkaufsperioden, 0, 100000);
    for (int p = 1; p <= ausfaelle; ++p)
        Text(b, StichKopfZeile + 1, 2 + p, NevadaPeriodenText(p, 2));
    const int versatz = NevadaPeriodenVersatz();
    const auto kopfStil = [](TExcelStil& st) {
        KopfFuellung(st);
        TZellenSchrift f = st.schrift.value_or(TZellenSchrift{});
        f.fett = true;
        st.schrift = f;
    };
    for (int n = 1; n <= verkaeufe; ++n) {
        const int z = StichKopfZeile + 1 + n;
        Text(b, z, 1, NevadaPeriodenText(n, 1));
        b.stilAendern(b.zelle(z, 1), kopfStil);
        // Return periods before the row's sales period cannot hold returns.
        for (int s = 3; s <= std::min(n - versatz + 1, ausfaelle + 2); ++s)
            b.stilAendern(b.zelle(z, s), [](TExcelStil& st) {
                st.fuellung = 0x808080;
                st.muster = TExcelMuster::DiagonalGitter;
            });
    }
    for (int s = 1; s <= ausfaelle + 2; ++s)
        for (int z : {StichKopfZeile, StichKopfZeile + 1})
            b.stilAendern(b.zelle(z, s), kopfStil);
    b.spaltenbreiten[1] = 21;
    b.geschuetzt = false;
}

} // namespace

std::vector<std::pair<double, double>> KlassenGrenzen(double unten, double oben, double breite)
{
    std::vector<std::pair<double, double>> k;
    // Written as a negation so that a NaN width is refused too.
    if (!(breite > 0) || !std::isfinite(unten) || !std::isfinite(oben))
        return k;
    double von = unten;
    // The body runs once before the test, so there is at least one class, and the last one may
    // pass the upper limit: 0 to 1000 by 300 ends with 900 to 1200.
    do {
        k.emplace_back(von, von + breite);
        von += breite;
    } while (von < oben && k.size() < 10000);
    return k;
}

void StichprobenkopfSchreiben(TExcelBlatt& b, const TStichKopf& k, const std::vector<std::pair<double, double>>& klassen)
{
    for (int i = 0; i < 8; ++i)
        Text(b, i + 1, 1, QString::fromUtf8(KopfTexte[i]));
    Text(b, 1, 2, k.quelle);
    Text(b, 2, 2, k.bezeichnung);
    Text(b, 3, 2, k.kommentar);
    // Date histories show the unit chosen by klassenwert, since their lifetimes are converted to
    // it on reading.
    Text(b, 4, 2, k.klassArt == 0 && k.uebergabe == 2 ? BetriebsZeiteinheitText(k.klassenwert) : k.merkmal);
    Zahl(b, 5, 2, k.zensArt);
    Zahl(b, 6, 2, k.klassArt);
    Zahl(b, 7, 2, k.uebergabe);
    Zahl(b, 8, 2, k.klassenwert);
    for (int s = 1; s <= 2; ++s)
        b.stilAendern(b.zelle(1, s), [](TExcelStil& st) {
            TZellenSchrift f = st.schrift.value_or(TZellenSchrift{});
            f.fett = f.unterstrichen = true;
            st.schrift = f;
        });
    if (k.klassArt == 0 && k.uebergabe == 3) {
        NevadaKopfSchreiben(b, k);
        return;
    }
    if (k.klassArt == 0 && (k.uebergabe == 1 || k.uebergabe == 2)) {
        const bool datum = k.uebergabe == 2;
        b.stilAendern(b.zelle(StichKopfZeile, 1), KopfFuellung);
        Text(b, 10, 1, QStringLiteral("Objektkennung"));
        Text(b, 11, 1, datum ? QStringLiteral("Datum-Anfang") : QStringLiteral("LD-Anfang"));
        Text(b, 12, 1, datum ? QStringLiteral("Datum-Aktuell") : QStringLiteral("LD-Aktuell"));
        for (int e = 1; e <= std::min(k.ereignisse, 10000); ++e)
            Text(b, 12 + e, 1, k.ereignisName + u' ' + QString::number(e));
        for (int o = 1; o <= std::min(k.objekte, ExcelMaxSpalten - 1); ++o) {
            Text(b, StichKopfZeile, 1 + o, k.objektName + u' ' + QString::number(o));
            b.stilAendern(b.zelle(StichKopfZeile, 1 + o), KopfFuellung);
            Zahl(b, 11, 1 + o, datum ? k.beginn : 0);
            if (datum)
                Zahl(b, 12, 1 + o, k.heute);
            for (int z : {11, 12})
                if (datum)
                    b.stilAendern(b.zelle(z, 1 + o), [](TExcelStil& st) { st.zahlformat = QStringLiteral("dd.mm.yyyy"); });
        }
        b.spaltenbreiten[1] = 21;
        b.geschuetzt = false;
        return;
    }
    const QStringList koepfe = Koepfe(k);
    for (int s = 0; s < int(koepfe.size()); ++s) {
        Text(b, StichKopfZeile, s + 1, koepfe[s]);
        b.stilAendern(b.zelle(StichKopfZeile, s + 1), KopfFuellung);
    }
    for (size_t i = 0; i < klassen.size(); ++i) {
        Zahl(b, StichKopfZeile + 1 + int(i), 1, klassen[i].first);
        Zahl(b, StichKopfZeile + 1 + int(i), 2, klassen[i].second);
    }
    b.spaltenbreiten[1] = 21;
    b.geschuetzt = false;
}

void StichprobenblattSchreiben(TExcelBlatt& b, const TStichKopf& kopf, const TStichWerte& werte,
                               const TBlattFortschritt& fortschritt)
{
    TStichKopf k = kopf;
    // The sheet takes the plain form of values and counts, which EinzelwerteLesen can read back.
    // Without this reset the head would describe another layout than the one filled below.
    k.klassArt = k.uebergabe = k.klassenwert = 0;
    StichprobenkopfSchreiben(b, k);
    const int spalten[3] = {1, (k.zensArt == 1 || k.zensArt == 3) ? 3 : 0, k.zensArt == 2 ? 3 : k.zensArt == 3 ? 5 : 0};
    const char* const texte[3] = {"Ausfälle werden in Datenblatt eingelesen",
                                  "Rechtszensierungen werden in Datenblatt eingelesen",
                                  "Linkszensierungen werden in Datenblatt eingelesen"};
    for (int art = 0; art < 3; ++art) {
        if (spalten[art] == 0)
            continue;
        int zeile = StichKopfZeile;
        const std::vector<double>& w = werte[size_t(art)];
        const bool lang = w.size() > size_t(BlattFortschrittAb);
        const size_t weite = size_t(FortschrittSchrittweite(int(std::min(w.size(), size_t(ExcelMaxZeilen)))));
        if (lang && fortschritt.starten)
            fortschritt.starten(int(w.size()), QStringLiteral("Stichprobe: ") + kopf.quelle + QStringLiteral("\r\n") +
                                                   QString::fromUtf8(texte[art]));
        size_t gemeldet = 0;
        for (size_t i = 0; i < w.size();) {
            // i jumps by whole groups of equal values, so a step reports the values passed since
            // the last report, not a fixed number.
            if (lang && i - gemeldet >= weite) {
                if (fortschritt.schritt && !fortschritt.schritt(int(i - gemeldet)))
                    break;
                gemeldet = i;
            }
            size_t j = i + 1;
            // Only neighbours are merged: 5, 5, 8 gives one row of 5 with count 2 and one of 8
            // with count 1, while an equal value further on gets its own row.
            while (j < w.size() && std::fabs(w[j] - w[i]) <= 1e-14)
                ++j;
            ++zeile;
            Zahl(b, zeile, spalten[art], w[i]);
            Zahl(b, zeile, spalten[art] + 1, double(j - i));
            i = j;
        }
        if (lang && fortschritt.beenden)
            fortschritt.beenden();
    }
}

TBlattFortschritt StandardBlattFortschritt()
{
    TBlattFortschritt f;
    f.starten = [](int gesamt, const QString& text) {
        FortschrittStarten(gesamt, text);
        StatusTextSetzen(text);
    };
    f.schritt = [](int schritte) {
        LaufBalkenProgress(QString(), schritte);
        return !BenutzerAbbruch();
    };
    f.beenden = [] {
        FortschrittBeenden();
        StatusTextSetzen(QString());
    };
    return f;
}

bool StichprobenblattLesen(TExcelBlatt& b, TBlattLesung& l, const TBlattFortschritt& fortschritt)
{
    l = TBlattLesung{};
    int arten[4] = {0, 0, 0, 0};
    bool ganz = true;
    // The read stands before "&& ganz", so the four cells are read even when one fails.
    for (int i = 0; i < 4; ++i)
        ganz = BlattGanzzahlLesen(b, 5 + i, 2, arten[i]) && ganz;
    TStichKopf& k = l.kopf;
    k.zensArt = arten[0];
    k.klassArt = arten[1];
    k.uebergabe = arten[2];
    k.klassenwert = arten[3];
    const auto pruefen = [&](bool ok, int zeile, const char* text) {
        if (ok)
            return;
        l.kopfFehler << QString::fromUtf8(text);
        Markieren(b, zeile, 2, false, l);
    };
    if (!ganz) {
        l.kopfFehler << QStringLiteral("Stichprobenkopf ungültig");
    } else {
        pruefen(k.zensArt >= 0 && k.zensArt <= 3, 5, "Zensierungsart ungültig");
        pruefen(k.klassArt >= 0 && k.klassArt <= 2, 6, "Klassierungsart ungültig");
        pruefen(k.uebergabe >= 0 && k.uebergabe <= 3, 7, "Wertübergabeart ungültig");
        pruefen(k.klassenwert >= 0 && k.klassenwert <= (k.uebergabe == 0 ? 2 : 5), 8,
                "Klassierung/Bezug/Intervall ungültig");
    }
    k.quelle = ZellText(b, 1, 2);
    k.bezeichnung = ZellText(b, 2, 2).left(255);
    k.kommentar = ZellText(b, 3, 2).left(255);
    k.merkmal = ZellText(b, 4, 2).left(255);
    if (k.bezeichnung.isEmpty())
        l.kopfFehler << QStringLiteral("Bezeichnung ungültig");
    if (k.kommentar.isEmpty())
        l.kopfFehler << QStringLiteral("Kommentar ungültig");
    if (k.merkmal.isEmpty())
        l.kopfFehler << QStringLiteral("Dimension ungültig");
    // Head errors end the read before a value is taken, since the head decides the layout.
    if (!l.kopfFehler.isEmpty())
        return false;
    // Classing is tested first, as in StichprobenkopfSchreiben, so writer and reader choose the
    // same form.
    if (k.klassArt != 0)
        KlassenLesen(b, l);
    else if (k.uebergabe == 0)
        EinzelwerteLesen(b, l, fortschritt);
    else if (k.uebergabe == 1 || k.uebergabe == 2)
        ObjekteLesen(b, l);
    else
        NevadaLesen(b, l);
    // A stop by the user returns false without an error text; l.abgebrochen tells it apart.
    if (l.abgebrochen)
        return false;
    if (l.ungueltig > 0)
        l.fehler << QStringLiteral("Ungültige Stichprobenwerte vorhanden");
    return l.fehler.isEmpty();
}

QStringList StichprobenTextZeilen(const TBlattLesung& l)
{
    QStringList z{l.kopf.bezeichnung, l.kopf.kommentar, l.kopf.merkmal, QString::number(l.kopf.zensArt)};
    const auto werte = [&z](const std::vector<double>& w) {
        for (size_t i = 0; i < w.size();) {
            size_t j = i + 1;
            // Equal neighbours become one line with ":" and their number, so 5, 5 is the value
            // followed by ":2"; a single value has no suffix.
            while (j < w.size() && w[j] == w[i])
                ++j;
            z << StichWertText(w[i]) + (j - i > 1 ? QStringLiteral(":%1").arg(j - i) : QString());
            i = j;
        }
    };
    werte(l.werte[0]);
    // The "#" is written even when no value follows, so the block stays present. With kind 3 the
    // first "#" opens the right-censored values and the second the left-censored ones.
    if (l.kopf.zensArt == 1 || l.kopf.zensArt == 3) {
        z << QStringLiteral("#");
        werte(l.werte[1]);
    }
    if (l.kopf.zensArt == 2 || l.kopf.zensArt == 3) {
        z << QStringLiteral("#");
        werte(l.werte[2]);
    }
    // The text has at least eight lines; a shorter sample is filled up with empty ones.
    while (z.size() < 8)
        z << QString();
    return z;
}
