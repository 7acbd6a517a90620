/*
 * Turns table headers, table rows or data set fields into the lists and ticks of one dialog
 * description, has the port show it, and reads the user's ticks and values back into the caller's
 * variables. The choice routines follow one path: fill the entry lists, size the tick arrays to
 * them, call the port with or without a check, and copy the user's answers out only after it
 * returned true. Positions in the tick arrays are list positions, so the first column, row or
 * field put into a list decides what index 0 means.
 */
#include "grafikvorgaben.h"

#include "zahlformat.h"

#include <algorithm>

Port<bool(TGrafikVorgabe&, const TVorgabePruefung&)> GrafikVorgabenZeigen{
    "GrafikVorgabenZeigen", PortBedarf::Programm,
    [](TGrafikVorgabe&, const TVorgabePruefung&) { return false; }};

int ErsterHaken(const TVorgabeKreuze& kreuze) {
    const auto it = std::find(kreuze.begin(), kreuze.end(), 1);
    return it == kreuze.end() ? -1 : static_cast<int>(it - kreuze.begin());
}

std::vector<int> GewaehlteEintraege(const TVorgabeKreuze& kreuze) {
    std::vector<int> liste;
    for (std::size_t i = 0; i < kreuze.size(); ++i)
        if (kreuze[i] == 1)
            liste.push_back(static_cast<int>(i));
    return liste;
}

bool AuswahlVonEintrag(const QStringList& eintraege, const TVorgabeKreuze& kreuze, const QString& name) {
    const qsizetype i = eintraege.indexOf(name);
    return i >= 0 && static_cast<std::size_t>(i) < kreuze.size() && kreuze[static_cast<std::size_t>(i)] == 1;
}

QString KopfEintrag(const TZellenTabelle& grid, bool spalten, int index, int tiefe, bool bereinigt) {
    QStringList teile;
    for (int k = 0; k < tiefe; ++k) {
        // Zelle takes the column first, then the row: column 2 with depth 2 reads (2, 0) and (2,
        // 1). "Umsatz" above a blank cell gives "Umsatz" when cleaned, but keeps the separator
        // otherwise.
        QString t = spalten ? grid.Zelle(index, k) : grid.Zelle(k, index);
        if (bereinigt) {
            t = t.trimmed();
            if (t.isEmpty())
                continue;
        }
        teile << t;
    }
    return teile.join(QLatin1Char('|'));
}

namespace {

int KopfTiefe(const TZellenTabelle& grid, bool spalten) {
    return std::max(1, spalten ? grid.FixedRows() : grid.FixedCols());
}

// Empty values for labels without any, so the grid and the answers have one per label.
void WerteAngleichen(const QStringList& texte, TVorgabeWerte& werte) {
    // Surplus values at the end are cut off as well. The caller's own array is changed before the
    // dialog shows, so the new size stays even after a cancel.
    werte.resize(static_cast<std::size_t>(texte.size()), 0);
}

TVorgabeKreuze Leer(const QStringList& eintraege) {
    return TVorgabeKreuze(static_cast<std::size_t>(eintraege.size()), 0);
}

const QString& VorgabeReihenTitel() {
    static const QString t = QStringLiteral("Ausgabereihen wählen");
    return t;
}

} // namespace

QStringList KopfEintraege(const TZellenTabelle& grid, bool spalten, bool bereinigt) {
    QStringList liste;
    // The fixed columns or rows are listed too, so a list position equals the grid index;
    // AchsenfeldWahl relies on this when it returns positions as X and Y.
    const int anzahl = spalten ? grid.ColCount() : grid.RowCount();
    for (int i = 0; i < anzahl; ++i)
        liste << KopfEintrag(grid, spalten, i, KopfTiefe(grid, spalten), bereinigt);
    return liste;
}

void FeldBereich(const TZellenTabelle& grid, bool spalten, int von, int bis, int& erster, int& letzter) {
    const int anzahl = spalten ? grid.ColCount() : grid.RowCount();
    erster = 0;
    letzter = anzahl - 1;
    // Converts numbers counted from 1 into indexes from 0, both ends included: 2..4 of 10 columns
    // gives 1..3. A range that starts past the grid comes out empty, as 12..15 of 10 gives 10..9,
    // and the callers' loops then add no entry.
    if (von >= 1 && bis >= von) {
        erster = std::min(von - 1, anzahl);
        letzter = std::min(bis - 1, anzahl - 1);
    }
}

QString ReihenEintrag(const TZellenTabelle& grid, int zeile) {
    const QString erste = grid.Zelle(0, zeile);
    Extended wert = 0;
    // The number itself is not used, only whether the text parses. A row with "3" and "Nord"
    // becomes "3|Nord", while "Nord" in column 0 stands alone; trimming affects the test, not the
    // entry.
    if (TextInGleit(erste.trimmed(), wert))
        return erste + QLatin1Char('|') + grid.Zelle(1, zeile);
    return erste;
}

QString AchsenwahlFehler(bool leerErlaubt, int x, int y) {
    if (!leerErlaubt && (x < 0 || y < 0))
        return QStringLiteral("Ungültige Achsenauswahl !");
    if (x == y)
        return QStringLiteral("X- und Y-Achsenfeld sind gleich !");
    return {};
}

bool AusgabereihenDialog(const QString& titel, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                         const QStringList& reihen, TVorgabeKreuze& kreuze, bool& pareto, int& sortierung) {
    TGrafikVorgabe v;
    v.titel = titel;
    v.sortierungZeigen = pareto;
    v.kreuzart = 0;
    v.vorgabeTexte = vorgabeTexte;
    WerteAngleichen(vorgabeTexte, werte);
    v.vorgabeWerte = werte;
    v.listenTitel1 = VorgabeReihenTitel();
    v.eintraege1 = reihen;
    v.kreuze1 = kreuze;
    // Missing ticks start unticked, surplus ones are dropped. Only the copy changes, so a cancel
    // leaves the caller's ticks alone.
    v.kreuze1.resize(static_cast<std::size_t>(reihen.size()), 0);
    v.sortierung = sortierung;
    if (!GrafikVorgabenZeigen(v, {}))
        return false;
    werte = v.vorgabeWerte;
    kreuze = v.kreuze1;
    // pareto still holds the caller's request here, so it has to be tested before it is
    // overwritten. Sort index 3 keeps it true, index 1 turns it false; a caller that reuses the
    // variable must set it again to get the sort group back.
    if (pareto) {
        pareto = v.sortierung == 3;
        sortierung = v.sortierung;
    } else {
        sortierung = 0;
    }
    return true;
}

bool AusgabereihenWaehlen(const QString& titel, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                          const QStringList& reihen, TVorgabeKreuze& kreuze) {
    bool pareto = false;
    int sortierung = 0;
    return AusgabereihenDialog(titel, vorgabeTexte, werte, reihen, kreuze, pareto, sortierung);
}

namespace {

// The value grid of the axis choices: none (kind 4) for fewer than two labels.
void AchsenVorgaben(TGrafikVorgabe& v, const QStringList& vorgabeTexte, TVorgabeWerte& werte) {
    WerteAngleichen(vorgabeTexte, werte);
    v.kreuzart = vorgabeTexte.size() < 2 ? 4 : 3;
    if (v.kreuzart == 3) {
        v.vorgabeTexte = vorgabeTexte;
        v.vorgabeWerte = werte;
    }
}

// Shows an axis choice with its check; on a valid answer the values go back (when the grid
// was shown).
bool AchsenwahlZeigen(TGrafikVorgabe& v, bool leerErlaubt, TVorgabeWerte& werte) {
    const auto pruefung = [leerErlaubt](const TGrafikVorgabe& a) {
        return AchsenwahlFehler(leerErlaubt, ErsterHaken(a.kreuze1), ErsterHaken(a.kreuze2));
    };
    if (!GrafikVorgabenZeigen(v, pruefung))
        return false;
    // Without the grid the description holds no values, and copying them would empty the caller's
    // array.
    if (v.kreuzart == 3)
        werte = v.vorgabeWerte;
    return true;
}

} // namespace

bool AchsenfeldWahl(const QString& titel, bool leerErlaubt, bool spalten, const QString& titel1,
                    const QString& titel2, const TZellenTabelle& grid, const QStringList& vorgabeTexte,
                    TVorgabeWerte& werte, int& x, int& y) {
    TGrafikVorgabe v;
    v.titel = titel;
    v.listenTitel1 = titel1.isEmpty() ? QStringLiteral("X-Achsenfeld wählen") : titel1;
    v.listenTitel2 = titel2.isEmpty() ? QStringLiteral("Y-Achsenfeld wählen") : titel2;
    // The second spalten is the cleaning flag: column heads are trimmed and joined without blanks,
    // row heads keep their cells as they are.
    v.eintraege1 = v.eintraege2 = KopfEintraege(grid, spalten, spalten);
    v.kreuze1 = v.kreuze2 = Leer(v.eintraege1);
    v.mehrfach1 = v.mehrfach2 = false;
    AchsenVorgaben(v, vorgabeTexte, werte);
    if (!AchsenwahlZeigen(v, leerErlaubt, werte))
        return false;
    x = ErsterHaken(v.kreuze1);
    y = ErsterHaken(v.kreuze2);
    return true;
}

bool AchsenfelderWahl(const TAchsenfelderWahl& wahl, const QStringList& vorgabeTexte, TVorgabeWerte& werte,
                      TVorgabeKreuze& kreuzeX, TVorgabeKreuze& kreuzeY, const TZellenTabelle& grid) {
    TGrafikVorgabe v;
    v.titel = wahl.titel;
    v.listenTitel1 = wahl.titel1.isEmpty() ? QStringLiteral("X-Achsenfelder wählen") : wahl.titel1;
    v.listenTitel2 = wahl.titel2.isEmpty() ? QStringLiteral("Y-Achsenfelder wählen") : wahl.titel2;
    const int tiefe = KopfTiefe(grid, wahl.spalten);
    int erster = 0, letzter = 0;
    FeldBereich(grid, wahl.spalten, wahl.xVon, wahl.xBis, erster, letzter);
    // The list starts at the first column or row of the range, so with the X range 3..6 tick 0 of
    // kreuzeX stands for grid index 2.
    for (int i = erster; i <= letzter; ++i)
        v.eintraege1 << KopfEintrag(grid, wahl.spalten, i, tiefe, true);
    FeldBereich(grid, wahl.spalten, wahl.yVon, wahl.yBis, erster, letzter);
    for (int i = erster; i <= letzter; ++i)
        v.eintraege2 << KopfEintrag(grid, wahl.spalten, i, tiefe, true);
    v.kreuze1 = Leer(v.eintraege1);
    v.kreuze2 = Leer(v.eintraege2);
    v.mehrfach1 = wahl.xMehrfach;
    v.mehrfach2 = wahl.yMehrfach;
    AchsenVorgaben(v, vorgabeTexte, werte);
    if (!AchsenwahlZeigen(v, wahl.leerErlaubt, werte))
        return false;
    kreuzeX = v.kreuze1;
    kreuzeY = v.kreuze2;
    return true;
}

bool ReihenBeschriftungWahl(int vorwahl, const TZellenTabelle& grid, int von, int bis, int anzahl,
                            TVorgabeKreuze& beschriftung, TVorgabeKreuze& reihen, int& sortierung,
                            bool& pareto, bool& kumulativ) {
    TGrafikVorgabe v;
    int erste = 1, letzte = grid.RowCount() - 1;
    if (von < bis) {
        erste = std::max(1, von);
        letzte = std::min(bis, grid.RowCount() - 1);
    }
    for (int r = erste; r <= letzte; ++r)
        v.eintraege2 << ReihenEintrag(grid, r);
    v.listenTitel2 = VorgabeReihenTitel();
    v.kreuze2 = Leer(v.eintraege2);
    // vorwahl counts list entries from 1, not grid rows: with rows 5..9 and vorwahl 2 the tick
    // falls on row 6. A number past the list leaves nothing ticked.
    if (vorwahl > 0 && vorwahl <= v.eintraege2.size())
        v.kreuze2[static_cast<std::size_t>(vorwahl - 1)] = 1;
    const int spalten = anzahl < 1 ? grid.ColCount() : std::min(anzahl, grid.ColCount());
    for (int c = 0; c < spalten; ++c)
        v.eintraege1 << grid.Zelle(c, 0);
    v.listenTitel1 = QStringLiteral("Spalten für Beschriftung wählen");
    v.kreuze1 = Leer(v.eintraege1);
    if (!v.kreuze1.empty())
        v.kreuze1[0] = 1;
    v.kumulativZeigen = v.sortierungZeigen = true;
    v.kreuzart = 4;
    // Cleared before the dialog, so a cancel leaves both false, while the tick arrays and the sort
    // index keep the caller's values.
    kumulativ = pareto = false;
    if (!GrafikVorgabenZeigen(v, {}))
        return false;
    beschriftung = v.kreuze1;
    reihen = v.kreuze2;
    kumulativ = v.kumulativ;
    sortierung = v.sortierung;
    pareto = v.sortierung == 3;
    return true;
}

bool DatensatzAchsenWahl(bool alle, TDatensatz& datensatz, const QStringList& vorgabeTexte,
                         TVorgabeWerte& werte, TVorgabeKreuze& kreuzeX, TVorgabeKreuze& kreuzeY) {
    const std::vector<TDatensatzFeld> felder = datensatz.Felder();
    TGrafikVorgabe v;
    // The field behind each entry, so the overlap check compares fields, not list positions.
    std::vector<int> feldX, feldY;
    // feldX and feldY grow in step with the lists. With fields A, B, C of which only B is not
    // numeric, and alle false, the X list is B with feldX {1} and the Y list is A, C with feldY
    // {0, 2}.
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const bool zahl = FeldIstNumerisch(felder[i].art);
        if (alle || !zahl) {
            v.eintraege1 << felder[i].anzeigeName;
            feldX.push_back(static_cast<int>(i));
        }
        if (alle || zahl) {
            v.eintraege2 << felder[i].anzeigeName;
            feldY.push_back(static_cast<int>(i));
        }
    }
    v.kreuze1 = Leer(v.eintraege1);
    v.kreuze2 = Leer(v.eintraege2);
    v.kreuzart = 3;
    v.vorgabeTexte = vorgabeTexte;
    WerteAngleichen(vorgabeTexte, werte);
    v.vorgabeWerte = werte;
    const auto pruefung = [&feldX, &feldY](const TGrafikVorgabe& a) {
        const int x = ErsterHaken(a.kreuze1), y = ErsterHaken(a.kreuze2);
        if (x < 0 || y < 0)
            return QStringLiteral("Ungültige Achsenauswahl !");
        // The tick positions index feldX and feldY directly, so the dialog has to keep one tick
        // per entry. Without alle the two lists share no field and this overlap cannot occur.
        if (feldX[static_cast<std::size_t>(x)] == feldY[static_cast<std::size_t>(y)])
            return QStringLiteral("X- und Y-Achsenauswahl überschneiden sich !");
        return QString();
    };
    if (!GrafikVorgabenZeigen(v, pruefung))
        return false;
    werte = v.vorgabeWerte;
    // The lists may leave fields out, so the answers are mapped back by display name onto the full
    // field order; a field whose name is not in a list gets 0 there.
    kreuzeX.assign(felder.size(), 0);
    kreuzeY.assign(felder.size(), 0);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        kreuzeX[i] = AuswahlVonEintrag(v.eintraege1, v.kreuze1, felder[i].anzeigeName) ? 1 : 0;
        kreuzeY[i] = AuswahlVonEintrag(v.eintraege2, v.kreuze2, felder[i].anzeigeName) ? 1 : 0;
    }
    return true;
}

bool DatensatzFelderWaehlen(bool nurZahlen, const QString& name, TDatensatz& datensatz,
                            TVorgabeKreuze& kreuze) {
    if (!datensatz.Oeffnen())
        return false;
    const std::vector<TDatensatzFeld> felder = datensatz.Felder();
    kreuze.assign(felder.size(), 0);
    TGrafikVorgabe v;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        // The visibility goes into kreuze for skipped fields too, so after a cancel the array
        // holds the current visibility of the whole data set.
        kreuze[i] = felder[i].sichtbar ? 1 : 0;
        if (nurZahlen && !FeldIstNumerisch(felder[i].art))
            continue;
        v.eintraege1 << felder[i].anzeigeName;
        v.kreuze1.push_back(kreuze[i]);
    }
    v.listenTitel1 = QStringLiteral("Felder auswählen");
    v.titel = QStringLiteral("Feldauswahl für ") + name;
    v.kreuzart = 2;
    const auto pruefung = [](const TGrafikVorgabe& a) {
        return ErsterHaken(a.kreuze1) < 0 ? QStringLiteral("Keine gültige Feldauswahl !") : QString();
    };
    if (!GrafikVorgabenZeigen(v, pruefung))
        return false;
    // Replaces that visibility with the answer; with nurZahlen, fields whose names are not in the
    // list end at 0 even if they were visible.
    for (std::size_t i = 0; i < felder.size(); ++i)
        kreuze[i] = AuswahlVonEintrag(v.eintraege1, v.kreuze1, felder[i].anzeigeName) ? 1 : 0;
    return true;
}
