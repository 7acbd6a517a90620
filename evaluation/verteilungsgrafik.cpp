/*
 * Builds the point table of a distribution chart: one model value per grid abscissa, followed by
 * confidence, empirical and target values as further series of the same point. A preparation step
 * fixes the kind, titles and density factor. The main function then decides which series exist and
 * counts them in the chart record, and only afterwards walks the grid and fills the data. Legends
 * and the write loop must keep the same series order, because a value's series is known only by
 * its position. Switches, drawing limits and the current kind are shared globals, so the order of
 * the setup calls matters.
 */
#include "verteilungsgrafik.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "ausfallrateneinheiten.h"
#include "ergebnistexte.h"
#include "fortschritt.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "modellauswertung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "parametertexte.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"
#include "stichzugriff.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "weibullnetz.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// Gate for the confidence computation: any other model type leaves the bounds marked as unusable.
bool IstModellTyp(Integer t) { return (t >= 1 && t <= 21) || IstNipaTyp(t); }

// The empirical density and model density along the grid give the factor that brings the
// empirical values to the model's scale; 1 when it cannot be formed.
Extended DichteFaktorBerechnen() {
    // The factor is the ratio of the two highest densities on the grid. With an empirical peak of
    // 0.2 and a model peak of 0.004 it is 50, and the chart later divides by it, so an empirical
    // 0.1 is drawn at 0.002.
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    const Integer n = ZeiKlaZaNeu + 1;
    const Extended w = GrafikSchritt();
    TKlassenLauf lauf(w);
    Extended eMax = UndefiniertWert, mMax = UndefiniertWert;
    // Both ends are included, so the grid has ZeiKlaZaNeu + 2 points unless the point limit ends
    // it earlier. The chart loop uses the same abscissas.
    for (Integer i = 0; i <= n && i < GrafPunkteAnzahl; ++i) {
        const Extended x = av.fUGrZeich + i * w;
        Extended e;
        if (EmpVerEinzelwert) {
            const THistogrammKlasse& k = lauf.Schritt(i, x);
            const Integer umfang = StichEin->fUmfang;
            e = umfang > 0 ? Extended(k.anzahlAusfaelle + k.anzahlRechts + k.anzahlLinks) / umfang
                           : UndefiniertWert;
        } else {
            e = StichSpalteSummeBis(101, x);
        }
        const Extended m = GrafikFunktionswert(u'D', x);
        // The first defined value starts the maximum; undefined values on either side are passed
        // over without dropping the other side's value at that point.
        if (!WertUndefiniert(e) && (WertUndefiniert(eMax) || e > eMax)) eMax = e;
        if (!WertUndefiniert(m) && (WertUndefiniert(mMax) || m > mMax)) mMax = m;
    }
    // Stays 0 when a maximum is missing or the model peak is 0, and the return turns that into 1,
    // so the later division is harmless.
    Extended f = 0;
    if (!WertUndefiniert(mMax) && mMax != 0 && !WertUndefiniert(eMax)) f = eMax / mMax;
    return f > 0 ? f : 1;
}

// Kind selection, titles and density factor of the chart; false when the kind was cancelled.
bool VerteilGrafikVorbereiten(bool artGegeben, bool parameterVorgabe, char16_t kurvenart,
                              Integer anzeigeTyp, Integer typ, bool mitStichprobe) {
    TGrafRec& g = *GrafRec;
    // 0 means no scaling: the chart loop divides the empirical density only by a factor other than
    // 0.
    DichteSkalierung = 0;
    StichprobenKopftexteBilden();
    if (!mitStichprobe) KonfidenzAnzeige = EmpWerteAnzeige = u'N';
    // Code 27 is passed in place of a kind when the caller gives none. The kind that counts from
    // here on is AktuelleKurvenart, not the argument.
    if (!GrafikArtWaehlen(artGegeben ? kurvenart : char16_t(27))) return false;
    const TAnalyseVorgabe& av = *AnalyseVorgabe;
    LetzteUGrZeich = av.fUGrZeich;
    LetzteOGrZeich = av.fOGrZeich;
    KonfidenzSchalterSetzen(mitStichprobe);
    // Set a second time so that a chart without a sample has both displays off, whatever the
    // selection and the switch setting left in them.
    if (!mitStichprobe) KonfidenzAnzeige = EmpWerteAnzeige = u'N';

    QString parameter;
    ParameterText(parameter);
    g.Title = GrafikTexte[1];
    if (!g.Title.isEmpty()) g.Title += u'\n';
    if (!mitStichprobe)
        g.Title += QStringLiteral("Parametervorgabe: ") + parameter;
    else if (parameterVorgabe)
        g.Title += QStringLiteral("\nParametervorgabe: ") + parameter;
    else if (!(BerichtsGrafikModus && !GrafikMitModell))
        g.Title += u' ' + parameter;

    const char16_t k = AktuelleKurvenart;
    GrafikTexte[3] = VerteilungsTypKurztext(anzeigeTyp != 0 ? anzeigeTyp : typ);
    g.TitleY = FunktionsBezeichnung(k) + u' ' + GrafikTexte[3];
    if (ProzentDarstellung) g.TitleY += QStringLiteral(" [%] ");

    // Needs the chosen kind and the final switch for the empirical values, so it comes after the
    // selection. The footer text below uses the factor as it stands after DichteFaktorVorgabe.
    if (k == u'D' && EmpWerteAnzeige == u'J') DichteSkalierung = DichteFaktorBerechnen();
    DichteFaktorVorgabe();
    if (k == u'D' && !ZweiAchsenEmpDichte && EmpWerteAnzeige == u'J' && mitStichprobe)
        g.ZeileU = DichteFaktorText(DichteSkalierung);
    return true;
}

// Appends series values of one point in the point-major layout.
struct TPunktSchreiber {
    TGrafRec& g;
    Integer punkt;
    Integer reihe = 0;
    void operator()(Extended v) {
        // Values of one point lie next to each other: with 4 series, series 1 of point 2 goes to
        // index 2 * 4 + 1 = 9. nGroup must therefore be final before the first value is written,
        // or earlier points would be read at wrong places.
        const Integer i = punkt * g.nGroup + reihe++;
        if (i >= 0 && i < GrafDatenAnzahl) g.Data[i] = v;
    }
};

// Turns 0.25 into 25 in percent display; an undefined value passes unchanged, since scaling it
// would destroy the marker.
Extended GrafikProzent(Extended v) { return !WertUndefiniert(v) && ProzentDarstellung ? v * 100 : v; }

} // namespace

bool VerteilDatenInput(bool artGegeben, bool parameterVorgabe, bool skalieren, char16_t kurvenart,
                       bool ausfuehren, Integer anzeigeTyp, Integer typ, bool mitStichprobe) {
    SchrittText = QStringLiteral("Beginn VerteilDatenInput");
    if (!ausfuehren) {
        AuswertungsMeldung(QStringLiteral("Es liegen noch keine Berechnungsergebnisse für Grafik vor !"),
                           1, false);
        GrafikDatenVorhanden = false;
        return false;
    }
    if (!GrafRec) GrafikObjekteAnlegen();
    TGrafRec& g = *GrafRec;
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    // Set early and taken back on each later failure path, the cancelled selection and the
    // exception in the point loop.
    GrafikDatenVorhanden = true;
    NipaGrenzenZuruecksetzen();
    GrafRecInit();
    GrafRecDatenInit();
    g.Paneltext.clear();
    LDMerkmalGrafik(g.TitleX);
    // Stored before the preparation; the confidence gate and the choice of the sample columns
    // below read the model from here, not from the argument.
    av.fIVert = typ;
    GrafikStichprobenKopf();
    if (!mitStichprobe) ZeichengrenzenSetzen();

    if (!VerteilGrafikVorbereiten(artGegeben, parameterVorgabe, kurvenart, anzeigeTyp, typ,
                                  mitStichprobe)) {
        GrafikDatenVorhanden = false;
        return false;
    }
    const char16_t k = AktuelleKurvenart;
    const bool vz = k == u'V' || k == u'Z';
    ObergrenzenFaktorSetzen();
    if (!skalieren) ZeichenSchrittweiteSetzen();

    ZeichengrenzenUebertragen();
    YAchsenMaximumSetzen();
    // Series 0 is the model curve. Confidence bounds, empirical values and target line are
    // appended in this order, each raising the count.
    g.nGroup = 1;
    FunktionsLegendeSetzen();
    g.Funk = 1;
    RechenStatus = 0;

    // Confidence functions: computed once over the drawing range to learn whether they exist.
    bool schalterAR = false, schalterDI = false, unbrauchbar = true;
    if (mitStichprobe && IstModellTyp(av.fIVert) &&
        ((KonfidenzAnzeige == u'J' && vz) || (k == u'A' && KonFiAnzAR) ||
         (k == u'D' && KonFiAnzDI))) {
        try {
            // A failure here does not end the chart: the first lower bound is made undefined,
            // which the check below reads as unusable bounds.
            AktuelleVertrauensgrenzen(KonfidenzRecord, av.fUGrZeich, av.fOGrZeich);
        } catch (...) {
            ParaRech->fUPar1 = UndefiniertWert;
            FensterTitelMelden(QStringLiteral("Fehler bei Aufruf Parakonf !"));
        }
        unbrauchbar = WertUndefiniert(ParaRech->fUPar1) || KonfidenzAnzeige == u'N';
        schalterAR = KonFiAnzAR && !unbrauchbar;
        schalterDI = KonFiAnzDI && !unbrauchbar;
    }
    // For V and Z the display switch alone decides, because the bounds can also come from the
    // sample columns; A and D get them only when the computation gave usable ones.
    const bool mitKonfidenz =
        (vz && KonfidenzAnzeige == u'J') || (k == u'A' && schalterAR) || (k == u'D' && schalterDI);
    // Column pair for the lower and upper bound, read when the bounds are not computed from the
    // model and the sample is not evaluated by single values.
    Integer spalteUnten = 201, spalteOben = 301;
    if (k == u'A') {
        spalteUnten = 1301, spalteOben = 1401;
    } else if (k == u'D') {
        spalteUnten = 1101, spalteOben = 1201;
    } else if (av.fIVert >= 1 && av.fIVert <= 30) {
        spalteUnten = 901, spalteOben = 1001;
    }
    const QString unten = QStringLiteral("Untere Konfidenzfunktion");
    const QString oben = QStringLiteral("Obere  Konfidenzfunktion");
    if (mitKonfidenz) {
        // The complement turns the lower bound of F into the upper bound of R (0.2 becomes 0.8),
        // so for Z the two names change places while the write order stays.
        g.Legends[g.nGroup] = k == u'Z' ? oben : unten;
        g.Legends[g.nGroup + 1] = k == u'Z' ? unten : oben;
        g.nGroup += 2;
    }
    const bool mitEmpirie = EmpWerteAnzeige == u'J' && k != u'A';
    if (mitEmpirie) {
        g.Legends[g.nGroup] = QStringLiteral("Empirische Werte");
        if (k == u'D') {
            // Balken and Linien are addressed one higher than Legends for the same series, so
            // these lines must run before the count is raised.
            g.Balken[g.nGroup + 1] = true;
            g.Linien[g.nGroup + 1] = false;
            if (ZweiAchsenEmpDichte) {
                g.RechteGrafAchsen[g.nGroup] = true;
                g.TitleYRechts = QStringLiteral("Empirische Dichte");
            }
        }
        ++g.nGroup;
    }
    const bool berechenbar = KonfidenzBerechenbar();
    if (vz) {
        // Treppen counts the model curve as 0: with bounds the empirical series is 3, without them
        // it moves up to 1. When the bounds are not usable from the model, all three places are
        // drawn as steps.
        if (!berechenbar || unbrauchbar)
            g.Treppen[1] = g.Treppen[2] = g.Treppen[3] = true;
        else if (KonfidenzAnzeige == u'J' && EmpWerteAnzeige == u'J')
            g.Treppen[3] = true;
        else if (EmpWerteAnzeige == u'J')
            g.Treppen[1] = true;
    }
    const bool mitSoll = k == u'A' && SollAusfallrateAn;
    if (mitSoll) g.Legends[g.nGroup++] = QStringLiteral("Sollwert");
    GrafikTitelZusatz();

    // Mark heights of the quantiles: their probabilities on the F and R axes.
    const std::array<Integer, 3> qw{QW1, QW2, QW3};
    std::array<Extended, 3> q{}, qHoehe{};
    for (size_t j = 0; j < 3; ++j) {
        const Extended p = qw[j] / 100.0L;
        q[j] = AktuellesQuantil(p);
        Extended h = UndefiniertWert;
        // A 10 % quantile is marked at 10 or 0.1 on the F axis and at 90 or 0.9 on the R axis;
        // density and failure rate have no such height.
        if (vz) h = ProzentDarstellung ? (k == u'Z' ? 100 - qw[j] : qw[j]) : (k == u'Z' ? 1 - p : p);
        qHoehe[j] = h;
    }
    const Extended ew = ErwartungswertAktuell();

    SchrittText = QStringLiteral("Beginn Funktionswerte");
    try {
        const Integer n = ZeiKlaZaNeu + 1;
        const Extended w = GrafikSchritt();
        std::optional<TKlassenLauf> lauf;
        if (mitStichprobe && EmpVerEinzelwert) lauf.emplace(w);
        EmpirRech->fKleinDif = w;
        g.nPts = 0;
        for (Integer i = 0; i <= n && g.nPts < GrafPunkteAnzahl; ++i) {
            // Stops before a point whose series would not all fit, so no point is stored in part.
            if ((g.nPts + 1) * g.nGroup > GrafDatenAnzahl) break;
            const Extended x = av.fUGrZeich + i * w;
            THistogrammKlasse klasse;
            Extended e = UndefiniertWert;
            if (lauf) {
                // Runs before the model value is checked, so each grid index reaches the class
                // evaluation even when its point is then skipped.
                klasse = lauf->Schritt(i, x);
                e = klasse.kumMasse;
            } else if (mitStichprobe) {
                e = StichSpalteSummeBis(1, x);
            }
            SchrittText = QStringLiteral("Vor ParFunc");
            GrafikPunktwert = x;
            const Extended v = GrafikFunktionswert(k, x);
            GrafikPunktwert = v;
            SchrittText = QStringLiteral("Nach ParFunc");
            // A skipped abscissa takes no point number, which keeps the stored points consecutive.
            if (WertUndefiniert(v)) continue;
            const Integer p = g.nPts++;
            g.DataX[p] = x;
            GrafLabelSetzen(p, x);
            GrafBezugspunktSetzen(p, 0, 1, ew, UndefiniertWert, QStringLiteral("EW"), true);
            for (Integer j = 0; j < 3; ++j)
                GrafBezugspunktSetzen(p, 0, j + 2, q[j], qHoehe[j],
                                      QString::number(qw[j]) + QStringLiteral("%-Q"), j == 2);
            SchrittText = QStringLiteral("Nach GrafikPunktMarkierung");
            TPunktSchreiber schreiben{g, p};
            schreiben(vz ? GrafikProzent(v) : v);
            if (mitKonfidenz) {
                for (Integer seite = 1; seite <= 2; ++seite) {
                    Extended b;
                    if (berechenbar) {
                        b = KonfidenzFunktionswert(seite, k, x);
                    } else {
                        if (!EmpVerEinzelwert)
                            b = StichSpalteSummeBis(seite == 1 ? spalteUnten : spalteOben, x);
                        else
                            b = lauf ? (seite == 1 ? klasse.wert5 : klasse.wert6) : UndefiniertWert;
                        // The complement must precede the percent scaling: 0.2 becomes 0.8 and
                        // then 80. Values from the model branch are taken as returned, without
                        // either step.
                        if (!WertUndefiniert(b) && k == u'Z') b = 1 - b;
                        if (vz) b = GrafikProzent(b);
                    }
                    if (k == u'A') b = AusfallrateUmrechnen(FIT, b);
                    schreiben(b);
                }
            }
            SchrittText = QStringLiteral("nach ukb");
            if (mitEmpirie) {
                SchrittText = QStringLiteral("Vor EmpWe");
                Extended ev;
                if (k != u'D') {
                    ev = !WertUndefiniert(e) && k == u'Z' ? 1 - e : e;
                    ev = GrafikProzent(ev);
                } else {
                    ev = lauf ? klasse.klassenMasse : StichSpalteSummeBis(101, x);
                    if (!WertUndefiniert(ev) && DichteSkalierung != 0) ev /= DichteSkalierung;
                }
                schreiben(ev);
                SchrittText = QStringLiteral("Nach EmpWe");
            }
            if (mitSoll) schreiben(SollAusfallrate);
            FortschrittSchritt();
        }
    } catch (const std::exception& ex) {
        // The points written so far are given up: the status is set to 98 and the chart is marked
        // as absent.
        AusnahmeAnzeige(QString::fromLocal8Bit(ex.what()));
        RechenStatus = 98;
        GrafikDatenVorhanden = false;
        return false;
    }
    SchrittText = QStringLiteral("Vor finally");
    if (!parameterVorgabe) BewertungsgrenzeSetzen(mitStichprobe);
    if (k == u'Z') {
        GrafikHinweisText = QStringLiteral("Y-Achse bei Zuverlässigkeitsfunktion teilweise > 100");
        YMaximumVorgabe = ProzentDarstellung ? 100 : 1;
    } else {
        // Clears the fixed axis maximum that an earlier reliability chart may have left.
        YMaximumVorgabe = 0;
    }
    SchrittText = QStringLiteral("Ende VerteildatenInput");
    return true;
}
