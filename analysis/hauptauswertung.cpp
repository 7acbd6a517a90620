/*
 * Produces one table or chart of an analysis report, chosen by the letter `ergart`. The long
 * Hauptauswertung clears the output buffers, has Berichtskopf evaluate the model when a head is
 * wanted, settles whether the analysis is empirical, and then either calls a chart page function
 * or lets one table function fill a TTabelle that goes to the report. Rows take two routes:
 * finished texts into ErgebnisZeilentexte or numbers into the matrix. Results lie in shared
 * objects such as ParaRech, EmpirRech and AnalyseVorgabe, so a call without head works on what an
 * earlier evaluation left there.
 */
#include "hauptauswertung.h"

#include "analyseobjekte.h"
#include "ausfallrateneinheiten.h"
#include "bestesverteilung.h"
#include "empirisch.h"
#include "ergebnistexte.h"
#include "erneuerungsrechnung.h"
#include "exponentialweibayes.h"
#include "grafikseiten.h"
#include "kennwertberechnung.h"
#include "kennwerte.h"
#include "kennwerttabellen.h"
#include "modellauswertung.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "parametervorgabe.h"
#include "quantilliste.h"
#include "rechenstatus.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stichprobendoku.h"
#include "stichprobeneingabe.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "stichzugriff.h"
#include "tabellenlayouts.h"
#include "textbereinigung.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "weibullnetz.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A number of a table, "ohne" when undefined.
QString Zahl(int praezision, int stellen, Extended x) {
    // The undefined mark is itself a number and would be printed as one, so it is tested before
    // formatting.
    return WertUndefiniert(x) ? TextOhne() : ZahlFormatierenMitStellen(praezision, stellen, x);
}

// A value in the sample format, "ohne" when undefined.
QString Formatiert(Extended x) {
    return WertUndefiniert(x) ? TextOhne() : ZahlFormatieren(x);
}

// The fields of a text row joined by two tabs behind the row mark.
QString TextZeile(const QString& unten, const QString& wert, const QString& oben,
                  const QString& rest) {
    const QString tab = TabulatorKette(2);
    return QStringLiteral("* ") + unten + tab + wert + tab + oben + tab + rest;
}

// Collects the rows of one table.
struct TTabelle {
    KopfRec& kopf;
    DatMat& matrix;
    Integer zeilen = 0;
    // Rows past DatMatZeilen are dropped and the count stops there, so zeilen does not exceed the
    // limit.
    void Zeile(const QString& text) {
        if (zeilen < DatMatZeilen) ErgebnisZeilentexte[size_t(zeilen++)] = text;
    }
    // The matrix lies column by column: column 2, row 3 is element 2 * DatMatZeilen + 3. The
    // caller keeps both indices in range and sets zeilen itself, since this does not count rows.
    void Wert(Integer spalte, Integer zeile, Extended x) {
        matrix[size_t(spalte * DatMatZeilen + zeile)] = x;
    }
};

// The renewal function of the current model as renewal distribution, durations 0; the
// presets are put back. False when the calculation failed.
bool ErneuerungsfunktionVorbereiten() {
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    const TAnalyseVorgabe alt = av;
    TErneuRech& er = *ErneuRech;
    av.fFrageSch = 5;
    // Both sets of model, method and parameters that the calculation takes are made equal to the
    // current model.
    av.fIVer1 = av.fIVer2 = av.fIVert;
    av.fMethSch1 = av.fMethSch2 = u'P';
    av.fRepDauer = 0;
    av.fMiNuZeit = 0;
    er.fPa11 = er.fPa21 = ParaRech->fPar1;
    er.fPa12 = er.fPa22 = ParaRech->fPar2;
    er.fPa13 = er.fPa23 = ParaRech->fPar3;
    // Cleared first, so an earlier failure is not taken for one of this calculation.
    StatusZuruecksetzen();
    ErneuerungsRechnung();
    // Read before the second reset, which wipes the status. The presets go back even after a
    // failure, while the parameters in ErneuRech stay as set here.
    const bool ok = RechenStatusZulaessig();
    av = alt;
    StatusZuruecksetzen();
    return ok;
}

// Probabilities as the table shows them: percent with "Ve_in_pro".
Extended Prozent(Extended x) {
    // 0.25 becomes 25 and 1 becomes 100, while 25 stays 25 and an undefined value stays undefined.
    // The test x <= 1 cannot tell a probability from a density, so the caller must choose which
    // values to pass.
    return Ve_in_pro && !WertUndefiniert(x) && x <= 1 ? x * 100 : x;
}


// Table 'W': the additional function values at the arguments of `werte`.
bool ZusatzFunktionswerte(TTabelle& tab, const std::vector<Integer>& arten, const TQuantile& werte,
                          bool empirisch, Integer analyseart) {
    FunktionsKonfidenzTabelle(tab.kopf, -1);
    const int praezision = tab.kopf.SpaBr[1];
    // The renewal function is prepared at the first row of kind 5 and the outcome kept, so later
    // rows neither repeat the calculation nor retry after a failure.
    bool erneuerungBereit = false, erneuerungGeht = false;
    for (Integer j = 0; j < werte.Count(); ++j) {
        Extended x = static_cast<Extended>(werte.QuantilArray()[size_t(j)]);
        // Kinds pair with the arguments by position; when arten is shorter, the remaining rows
        // show kind 1, the distribution function.
        const Integer k = j < Integer(arten.size()) ? arten[size_t(j)] : 1;
        Extended unten = UndefiniertWert, wert = UndefiniertWert, oben = UndefiniertWert;
        int stellen = DezZahl;
        if (empirisch) {
            THistogrammKlasse klasse;
            Extended xx = x;
            KlassenEinteilen(false, xx, klasse);
            switch (k) {
            case 1: wert = klasse.kumMasse, unten = klasse.wert5, oben = klasse.wert6; break;
            case 2:
                // Reliability is one minus the distribution function, which swaps the bounds: 0.2
                // and 0.4 become 0.6 and 0.8. An undefined bound is passed on as undefined, since
                // one minus the mark would look like a value.
                wert = 1 - klasse.kumMasse;
                unten = WertUndefiniert(klasse.wert6) ? UndefiniertWert : 1 - klasse.wert6;
                oben = WertUndefiniert(klasse.wert5) ? UndefiniertWert : 1 - klasse.wert5;
                break;
            case 3: wert = klasse.klassenMasse; break;
            case 4: wert = klasse.klassenRate; break;
            default: break;
            }
        } else {
            const Integer typ = AnalyseVorgabe->fIVert;
            // Cases 1 to 4 read their bounds from ParaRech, so these are worked out for this x
            // before the switch. Kinds 5 and 6 do not use them.
            if (k >= 1 && k <= 4) AktuelleVertrauensgrenzen(KonfidenzRecord, x, x);
            switch (k) {
            case 1:
                wert = Funktionswert(u'V', typ, x);
                unten = ParaRech->fUGrVer, oben = ParaRech->fOGrVer;
                break;
            case 2:
                wert = Funktionswert(u'V', typ, x);
                wert = WertUndefiniert(wert) ? UndefiniertWert : 1 - wert;
                unten = WertUndefiniert(ParaRech->fOGrVer) ? UndefiniertWert : 1 - ParaRech->fOGrVer;
                oben = WertUndefiniert(ParaRech->fUGrVer) ? UndefiniertWert : 1 - ParaRech->fUGrVer;
                break;
            case 3:
                wert = Funktionswert(u'D', typ, x);
                unten = ParaRech->fUGrDi, oben = ParaRech->fOGrDi;
                break;
            case 4:
                wert = AusfallrateUmrechnen(FIT, Funktionswert(u'L', typ, x));
                unten = AusfallrateUmrechnen(FIT, ParaRech->fUGrLam);
                oben = AusfallrateUmrechnen(FIT, ParaRech->fOGrLam);
                break;
            case 5:
                if (!erneuerungBereit) {
                    erneuerungBereit = true;
                    erneuerungGeht = ErneuerungsfunktionVorbereiten();
                }
                if (erneuerungGeht) wert = ErneuerungsfunktionWert(0, x);
                break;
            case 6: {
                double lambda = 0, lambdaO = 0, p = 0, pO = 0, n = 0, nO = 0;
                QString meldung;
                // A message stands for a failed estimate: value and upper bound then stay
                // undefined. This kind has no lower bound.
                ExponentialSchaetzung(lambda, lambdaO, p, double(x), pO, n, nO, false, true, 0, 0,
                                      meldung);
                if (meldung.isEmpty()) wert = p, oben = pO;
                stellen = 0;
                break;
            }
            default: break;
            }
        }
        // Analysis kind 2 shows no bounds, except for rows of kind 6, whose upper bound comes from
        // its own estimate above.
        if (analyseart == 2 && k != 6) unten = oben = UndefiniertWert;
        // Just the two probability kinds are scaled; a density of 0.3 would otherwise be shown as
        // 30.
        if (k == 1 || k == 2) unten = Prozent(unten), wert = Prozent(wert), oben = Prozent(oben);
        tab.Zeile(TextZeile(Zahl(praezision, stellen, unten), Zahl(praezision, stellen, wert),
                            Zahl(praezision, stellen, oben),
                            ZahlFormatieren(x) + TabulatorKette(4) + FunktionsArtText(k)));
    }
    return true;
}

// Table 'L': the ranking of the best-distribution search.
void Verteilungsliste(TTabelle& tab) {
    BesteVerteilungTabelle(tab.kopf);
    Integer p = 0, laufend = 0, fehlend = 0;
    for (Integer d = 1; d <= 40; ++d) {
        // The loop over d serves to count: each valid distribution of the group opens one further
        // rank p, and d itself is not the one printed. With three valid ones, ranks 1 to 3 are
        // read.
        if (!VerteilungsTypGueltig(ModellAuswahl.VertKlasVorgabe, d, false)) continue;
        ++p;
        const Integer n = ParaRech->fSortBest[size_t(p)];
        if (n < 1) {
            ++fehlend;
            continue;
        }
        ++laufend;
        // The measures are indexed by distribution number n, not by rank. The running number skips
        // missing ranks and is padded to two digits, so 3 gives "(03)".
        tab.Zeile(QStringLiteral("* MK=") + ZahlFormatierenMitStellen(16, 3, ParaRech->fBestFolge1[size_t(n)]) +
                  QStringLiteral(" MA=") + ZahlFormatierenMitStellen(16, 3, ParaRech->fBestFolge2[size_t(n)]) +
                  TabulatorKette(3) + u'(' + QStringLiteral("%1").arg(laufend, 2, 10, QChar(u'0')) +
                  QStringLiteral(") ") + VerteilungsTypText(n));
    }
    if (fehlend == 0) return;
    tab.Zeile(QStringLiteral("*  +++ Nichtberechnete Verteilungen: : ") + QString::number(fehlend));
    for (Integer d = 1; d <= 40; ++d)
        if (VerteilungsTypGueltig(ModellAuswahl.VertKlasVorgabe, d, false) &&
            ParaRech->fBestFolge1[size_t(d)] > 1.5L)
            tab.Zeile(QStringLiteral("* ") + VerteilungsTypText(d));
}

// Empirical quantile row with its exactness mark in front of value and bounds.
void EmpirischeZeile(TTabelle& tab, const QString& titel, const QString& wert, QChar marke,
                     const QString& unten = TextOhne(), const QString& oben = TextOhne()) {
    // A null mark becomes a blank, so value and bounds get a prefix of one character either way.
    const QString m(marke.isNull() ? QChar(u' ') : marke);
    tab.Zeile(TextZeile(TextVoranstellen(unten, m), TextVoranstellen(wert, m),
                        TextVoranstellen(oben, m), titel));
}

// Table 'G' of an empirical analysis: eleven rows.
void EmpirischeKenngroessen(TTabelle& tab, int praezision) {
    const Extended min = StichEin->fUGr, max = StichEin->fOGr;
    const QChar leer(u' ');
    EmpirischeZeile(tab, TextSPMin(), Formatiert(min), leer);
    EmpirischeZeile(tab, TextSPMax(), Formatiert(max), leer);
    EmpirischeZeile(tab, TextSPUmfang(), Zahl(praezision, 0, StichEin->fUmfang), leer);
    const Extended ew = EmpirErwartungswert();
    QString u, w, o;
    LebensdauerKonfidenzTexte(true, 0, true, ew, u, w, o);
    EmpirischeZeile(tab, TextErwartungswert(), Formatiert(ew), QChar(EmpirRech->fGroeM), u, o);
    EmpirischeZeile(tab, QStringLiteral("Streuung"), Formatiert(EmpirStreuung()), QChar(EmpirRech->fGroeV));
    EmpirischeZeile(tab, QStringLiteral("Standardabweichung: "), Formatiert(EmpirStandardabweichung()),
                    QChar(EmpirRech->fGroeV));
    EmpirischeZeile(tab, QStringLiteral("Variationskoeffizient"),
                    Zahl(praezision, 4, EmpirischerVariationskoeffizient()), leer);
    EmpirischeZeile(tab, QStringLiteral("Spannweite"), Formatiert(max - min), leer);
    for (Integer q : {QW1, QW2, QW3}) {
        const Extended p = q / 100.0L;
        ParameterKonfidenzTexte(true, 0, true, p, u, w, o);
        const Extended x = EmpirQuantil(p);
        EmpirischeZeile(tab, QString::number(q) + QStringLiteral(" %-Quantil"),
                        Formatiert(x), QChar(EmpirRech->fGroeQ), u, o);
    }
}

// True when characteristic i stays out of the list. Two groups depend on GWEnde and GrundIS,
// number 16 on a sample for the estimate, and the ranges at the end are left out under all
// settings. Number 52 is left out with GWEnde 0 and passes with GWEnde 1.
bool KenngroesseAusgelassen(Integer i) {
    static constexpr std::array<Integer, 5> gwe{51, 52, 53, 60, 63};
    static constexpr std::array<Integer, 5> gi{54, 55, 56, 61, 64};
    const auto in = [i](const auto& liste) {
        return std::find(liste.begin(), liste.end(), i) != liste.end();
    };
    if (GWEnde < 1 && in(gwe)) return true;
    if (GrundIS < 1 && in(gi)) return true;
    if (i == 16 && !StichprobeFuerSchaetzung()) return true;
    return (i >= 1 && i <= 6) || (i >= 35 && i <= 37) || (i >= 41 && i <= 43) || i == 66 ||
           i == 67 || (i >= 71 && i <= 78);
}

// Table 'G': the characteristic values chosen for the result list.
void Kenngroessen(TTabelle& tab, bool empirisch) {
    ParameterSicherungVerwerfen();
    KenngroessenKonfidenzTabelle(tab.kopf);
    const int praezision = tab.kopf.SpaBr[2];
    if (empirisch && StichDatenGeladen) {
        EmpirischeKenngroessen(tab, praezision);
        return;
    }
    for (Integer i = 1; i <= 86; ++i) {
        // The three filters run before the calculation, so no value is computed for a row that
        // will not appear.
        if (ErgebnisAuswahl[i] != 1 || !KennwertInErgebnisliste(i) || KenngroesseAusgelassen(i))
            continue;
        QString name = ErgebnisBezeichnung(i, true);
        if (name.isEmpty()) continue;
        if (MaxZeilenWarnung(tab.zeilen + 1)) break;
        const Extended wert = KennwerteBerechnung(i, true);
        // The bounds are global and copied at once, because KennwerteBerechnung runs again for
        // number 7 further down.
        const TKennwertGrenze unten = UntereGrenze, oben = ObereGrenze;
        // A bound is formatted by the rules of its characteristic and gets its mark in front; a
        // blank or null mark adds nothing, and an undefined bound is shown without mark.
        const auto grenze = [i](const TKennwertGrenze& g) {
            if (WertUndefiniert(g.wert)) return TextOhne();
            QString text;
            ErgebnisWertFormatieren(i, KennwertStellen(i, g.wert), text, g.wert);
            return TextVoranstellen(text, g.marke.isNull() || g.marke == u' ' ? QString() : QString(g.marke));
        };
        name += UnbewertetText(i, wert);
        // Numbers 20 to 34 also carry the note of characteristic 7, so a name can end with two
        // notes.
        if (i >= 20 && i <= 34) name += UnbewertetText(7, KennwerteBerechnung(7, false));
        QString text;
        if (WertUndefiniert(wert)) text = TextOhne();
        else ErgebnisWertFormatieren(i, KennwertStellen(i, wert), text, wert);
        tab.Zeile(TextZeile(grenze(unten), text, grenze(oben), name));
    }
}

// Table 'F': function values on the drawing grid.
void Funktionswerte(TTabelle& tab, bool empirisch) {
    FunktionswerteTabelle(tab.kopf);
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Clamped at both ends: at least one class keeps the divisor above 0, and at most DatMatZeilen
    // - 1 classes give DatMatZeilen rows, since both ends of the grid are rows. Limits 0 and 100
    // with 10 classes give step 10 and 11 rows.
    const Integer klassen = std::clamp<Integer>(av.fHistKla, 1, DatMatZeilen - 1);
    Extended schritt;
    if (!WertUndefiniert(av.fUGrZeich) && !WertUndefiniert(av.fOGrZeich) && av.fOGrZeich > av.fUGrZeich) {
        schritt = (av.fOGrZeich - av.fUGrZeich) / klassen;
    } else {
        schritt = (StichEin->fOGr - StichEin->fUGr) / klassen;
        // The sample range is written into the presets because the loop below starts from
        // fUGrZeich; it stays there after the table is done.
        av.fUGrZeich = StichEin->fUGr;
        av.fOGrZeich = StichEin->fOGr;
    }
    EmpirRech->fZeiBrei = schritt;
    for (Integer i = 0; i <= klassen; ++i) {
        const Extended x = av.fUGrZeich + i * schritt;
        tab.Wert(0, i, i);
        tab.Wert(1, i, x);
        Extended f = UndefiniertWert, d = UndefiniertWert, l = UndefiniertWert;
        if (empirisch) {
            if (EmpVerEinzelwert) {
                THistogrammKlasse klasse;
                // Row 0 is classified one step below the lower limit, with the flag off, but still
                // shows the limit as its argument: with limit 0 and step 10 the class is taken at
                // -10.
                Extended xx = i == 0 ? x - schritt : x;
                KlassenEinteilen(i > 0, xx, klasse);
                f = klasse.kumMasse, d = klasse.klassenMasse, l = klasse.klassenRate;
            } else {
                f = StichSpalteSummeBis(1, x);
                d = StichSpalteSummeBis(101, x);
            }
        } else {
            // art and t are set afresh before the second and third call, so a change made by one
            // call does not reach the next.
            QChar art(u'V');
            Extended t = x;
            f = FunktionsWertBerechnen(true, true, false, art, t);
            art = u'D', t = x;
            d = FunktionsWertBerechnen(true, true, false, art, t);
            art = u'A', t = x;
            l = FunktionsWertBerechnen(true, true, false, art, t);
        }
        tab.Wert(2, i, Prozent(f));
        tab.Wert(3, i, d);
        tab.Wert(4, i, l);
    }
    // Wert does not count rows, so the number is set here; the loop ran from 0 to klassen
    // inclusive.
    tab.zeilen = klassen + 1;
}

// Parameter rows 1..3 in fixed notation, with the separators of the table's other rows.
QString ParameterZahl(Extended x) {
    if (WertUndefiniert(x)) return TextOhne();
    return GleitText(x, TGleitFormat::Zahl, 18, NachkommastellenNachGroesse(x)).trimmed();
}

// Table 'Q': parameters, mean and quantiles, or the quantiles of `werte`.
QString Quantile(TTabelle& tab, const TQuantile* werte, bool parametrisch, bool empirisch,
                 Integer analyseart) {
    KenngroessenKonfidenzTabelle(tab.kopf);
    const bool mitGrenzen = analyseart != 2;
    QString u, w, o;
    // A list of quantiles replaces the whole standard table: parameters and mean are left out, and
    // the returned title says so. The entries are fractions, so 0.1 is labelled "10 %-Quantil".
    if (werte && werte->Count() > 0) {
        for (double q : werte->QuantilArray()) {
            ParameterKonfidenzTexte(empirisch, 0, mitGrenzen, q, u, w, o);
            if (!mitGrenzen) u = o = TextOhne();
            tab.Zeile(TextZeile(u, w, o, QString::number(q * 100) + QStringLiteral(" %-Quantil")));
        }
        return QStringLiteral("Zusätzliche Quantile:");
    }
    const bool mitParametern = parametrisch && !empirisch;
    if (mitParametern) {
        bool p1 = true, p2 = true, t0 = true;
        ParameterBelegung(p1, p2, t0);
        TParaRech& pr = *ParaRech;
        // A parameter flagged as not in use is marked undefined in ParaRech itself, bounds
        // included, so later readers see it that way as well.
        if (!p1) pr.fPar1 = pr.fUPar1 = pr.fOPar1 = UndefiniertWert;
        if (!p2) pr.fPar2 = pr.fUPar2 = pr.fOPar2 = UndefiniertWert;
        const auto zeile = [&](Extended lo, Extended x, Extended hi, const QString& titel) {
            // Bounds are shown just beside a defined parameter, so leftover bounds do not stand
            // next to "ohne".
            const bool def = !WertUndefiniert(x) && mitGrenzen;
            tab.Zeile(TextZeile(def ? ParameterZahl(lo) : TextOhne(), ParameterZahl(x),
                                def ? ParameterZahl(hi) : TextOhne(), titel));
        };
        zeile(pr.fUPar1, pr.fPar1, pr.fOPar1, QStringLiteral("Parameter 1: "));
        zeile(pr.fUPar2, pr.fPar2, pr.fOPar2, QStringLiteral("Parameter 2: "));
        tab.Zeile(TextZeile(TextOhne(), ParameterZahl(pr.fPar3), TextOhne(), TextParameter3()));
    }
    Extended m;
    // The mean follows the same rule as `parametrisch` in Hauptauswertung: a nonparametric type
    // takes it from NipaRech, unless analysis kind 2, 3 or 5 makes the run parametric.
    if (empirisch) m = EmpirErwartungswert();
    else if (IstNipaTyp(AnalyseVorgabe->fIVert) && analyseart != 2 && analyseart != 3 && analyseart != 5)
        m = NipaRech->fNopEW;
    else m = ParaRech->fEW;
    LebensdauerKonfidenzTexte(empirisch, 0, mitGrenzen, m, u, w, o);
    if (!mitGrenzen) u = o = TextOhne();
    tab.Zeile(TextZeile(u, Formatiert(m), o,
                        QStringLiteral("Erwartungswert")));
    // i - 4 runs from 1 to 9: i = 5 gives 0.1 and "10 %-Quantil", i = 13 gives 0.9 and "90
    // %-Quantil".
    for (Integer i = 5; i <= 13; ++i) {
        ParameterKonfidenzTexte(empirisch, 0, mitGrenzen, (i - 4) * 0.1L, u, w, o);
        if (!mitGrenzen) u = o = TextOhne();
        tab.Zeile(TextZeile(u, w, o, QString::number((i - 4) * 10) + QStringLiteral(" %-Quantil")));
    }
    return mitParametern ? QStringLiteral("Parameter-/Quantiltabelle") : QStringLiteral("Quantiltabelle");
}

// The report head: heading, presets, evaluation of the model, sample documentation.
bool Berichtskopf(Integer analyseart, TReportSeiten& bericht, KopfRec& kopf, char16_t ergart) {
    TReportDokument& dok = bericht.Bericht();
    // A sample is asked for when none is loaded, unless the analysis is kind 3 or fVpSch is not 0.
    // A refused choice ends here, before this function has written to the report.
    if (analyseart != 3 && !StichDatenGeladen && AnalyseVorgabe->fVpSch == 0 &&
        !StichprobeWaehlen(AnalyseMethodeText(analyseart + 1, false), 0))
        return false;
    bericht.ErsteSeiteBenennen(QStringLiteral("Ergebnisliste"));
    AbschnittsNummer(QChar(ergart), kopf.NrLi, ModellAuswahl.IVertVorgabe, ModellAuswahl.VertKlasVorgabe);
    RVAddUeberschrift(dok, AnalyseMethodeText(analyseart + 1, false), kopf.NrLi);
    RVAddKonfidenzniveau(dok);
    SanduhrAn();
    // The destructor switches the wait cursor off on both returns below, the failed evaluation
    // included.
    struct SanduhrZurueck {
        ~SanduhrZurueck() { SanduhrAus(); }
    } sanduhr;
    EmpKonfNachModus();
    if (analyseart == 1 || analyseart == 2 || analyseart == 5 || analyseart == 7) {
        RVAddAnalysevorgaben(dok, false);
        if (ModellAuswahl.VertKlasVorgabe < 2) RVAddAnalyseoptionen(dok, true);
    }
    bool mitModell = true;
    switch (analyseart) {
    case 0: {
        EmpKonfSetzen(true, true);
        std::array<Integer, 100> klassen{};
        EmpirischeKennwerteBerechnen(klassen);
        mitModell = false;
        break;
    }
    case 1:
    case 2:
    case 5: {
        DiagnoseTextSetzen(QStringLiteral("VertklasVorgabe: ") + QString::number(ModellAuswahl.VertKlasVorgabe));
        bool auswerten = true;
        if (analyseart == 2 && WeiBayesSchalter) {
            QString meldung;
            const Extended eta = WeibullBayesSchaetzung(meldung, ParaRech->fPar1);
            if (!WertUndefiniert(eta)) {
                ParaRech->fPar2 = eta;
                ModellAuswahl.IVertVorgabe = 2;
            } else {
                // Without the estimate the old parameters would be reported as results.
                auswerten = false;
                if (RechenStatusZulaessig()) RechenStatus = 21;
            }
        }
        // Success clears the status the steps left behind. After a failure the status stays and
        // decides at the check behind the switch.
        if (auswerten && ParametrischeAuswertung(ModellAuswahl.KonfSchVorgabe ? 1 : 0,
                                                 ModellAuswahl.VertKlasVorgabe,
                                                 ModellAuswahl.IVertVorgabe, KonfidenzRecord,
                                                 ModellAuswahl.IrtumsWktVorgabe))
            StatusZuruecksetzen();
        break;
    }
    case 3: {
        TQuantilTabelle tabelle{};
        ParameterVorgabeAuswerten(false, tabelle, ModellAuswahl.KonfSchVorgabe);
        break;
    }
    default: break;
    }
    // By now the heading is already in the report; false keeps the sample documentation and the
    // table out.
    if (!RechenStatusZulaessig()) return false;
    const Integer vp = AnalyseVorgabe->fVpSch;
    if (vp >= 1) {
        RVAddVersuchsplanung(*AnalyseVorgabe, dok);
        EmpKonfNachModus();
    }
    if (vp < 2 || vp == 3)
        StichprobenKopfText(false, QString(), AktStichKopf, dok, QString(), mitModell, mitModell);
    return true;
}

} // namespace


bool Hauptauswertung(Byte tabellenart, const QString& titel, Integer analyseart,
                     const std::vector<Integer>& funktionsArten, bool mitKopf,
                     TReportSeiten& bericht, TAnalyseLaufKontext& kontext,
                     const TQuantile* werte) {
    return Hauptauswertung(tabellenart, titel, analyseart, funktionsArten, mitKopf, bericht,
                           kontext.BKopf, kontext.BMatrix, kontext.Ergart, werte);
}

// True means the run can go on, not that something was written: a ranking that does not apply and
// a chart page that could not be made also give true. False comes from a failed head, a missing or
// empty value list or an unknown letter.
bool Hauptauswertung(Byte tabellenart, const QString& titel, Integer analyseart,
                     const std::vector<Integer>& funktionsArten, bool mitKopf,
                     TReportSeiten& bericht, KopfRec& kopf, DatMat& matrix, char16_t ergart,
                     const TQuantile* werte) {
    QString titelText = QStringLiteral("Ergebnisliste");
    // Emptied before Berichtskopf, which works with the section number in kopf.NrLi; a later reset
    // would lose it.
    kopf = KopfRec{};
    matrix.fill(0);
    ErgebnisZeilentexteLeeren();
    const bool textZeilen = ergart == u'G' || ergart == u'Q' || ergart == u'W';
    if (mitKopf && !Berichtskopf(analyseart, bericht, kopf, ergart)) return false;

    // Read after the head, so that it goes by the model number the evaluation left.
    bool parametrisch = !IstNipaTyp(AnalyseVorgabe->fIVert) || analyseart == 2 || analyseart == 3 ||
                        analyseart == 5;
    bool empirisch = false;
    if (analyseart == 0) {
        AnalyseVorgabe->fIVert = 0;
        StatusZuruecksetzen();
        // Both flags are true for the empirical analysis; Quantile therefore tests `parametrisch
        // && !empirisch` before it lists parameters.
        empirisch = parametrisch = true;
    }
    if (ergart == u'L' && (analyseart == 0 || analyseart == 2 || analyseart == 3 || analyseart == 5))
        return true;
    if (empirisch) EmpKonfSetzen(true, true);
    else EmpKonfNachModus();
    StatusZuruecksetzen();

    TTabelle tab{kopf, matrix};
    switch (ergart) {
    case u'P': GrafikSeite(analyseart, bericht, u'P'); return true;
    case u'4': {
        TKomplexAuftrag auftrag;
        // The empirical kind comes first; otherwise a loaded sample calls for the fitted model,
        // and without one the model of the presets is shown.
        auftrag.art = empirisch         ? TKomplexAnalyse::Empirisch
                      : StichDatenGeladen ? TKomplexAnalyse::Standard
                                          : TKomplexAnalyse::Parametrisch;
        auftrag.iVert = AnalyseVorgabe->fIVert;
        KomplexGrafikSeite(bericht, auftrag);
        return true;
    }
    case u'A':
    case u'D':
    case u'V':
    case u'Z': GrafikSeite(analyseart, bericht, ergart); return true;
    // Histograms are empirical charts, so source 0 is used whatever the analysis kind.
    case u'O': GrafikSeite(0, bericht, ergart); return true;
    case u'W':
        if (!werte || werte->Count() < 1) return false;
        titelText = QStringLiteral("Zusätzliche Funktionswerte:");
        ZusatzFunktionswerte(tab, funktionsArten, *werte, empirisch, analyseart);
        break;
    case u'L':
        // A preset distribution has no ranking: nothing is written.
        if (ModellAuswahl.IVertVorgabe != 0) return true;
        titelText = QStringLiteral("Verteilungsliste");
        Verteilungsliste(tab);
        break;
    case u'G':
        titelText = QStringLiteral("Kenngrößen");
        Kenngroessen(tab, empirisch);
        break;
    case u'F':
        titelText = QStringLiteral("Funktionswertetabelle:");
        Funktionswerte(tab, empirisch);
        break;
    case u'Q':
        // Unlike 'W', a null pointer is allowed here and asks for the standard table; an empty
        // list is a failure.
        if (werte && werte->Count() < 1) return false;
        titelText = Quantile(tab, werte, parametrisch, empirisch, analyseart);
        break;
    default: return false;
    }
    // The distribution list's layout asks for text rows as well: its rows are texts.
    kopf.KoSpa = textZeilen || kopf.KoSpa;
    kopf.ZZahl = tab.zeilen;
    if (!titel.isEmpty()) titelText = titel;
    RVAddTabelle(tabellenart != 0, titelText, kopf, matrix, bericht.Bericht(), false);
    return true;
}
