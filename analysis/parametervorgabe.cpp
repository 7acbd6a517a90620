/*
 * Handles models whose parameters are given instead of estimated: dialogs collect numbers and
 * texts, one evaluation fills a quantile table and another gathers empirical key figures. The
 * dialogs edit shared state directly and reach the user through two ports that pass texts in and
 * out. ParameterVorgabeAuswerten takes the type from AnalyseVorgabe and describes the parameters
 * from ParaRech, so both must be set before it runs. Both evaluations report through their result,
 * RechenStatus and AnalyseAusgewertet.
 */
#include "parametervorgabe.h"
#include "textcodec.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "empirisch.h"
#include "ergebnistexte.h"
#include "exponentialweibayes.h"
#include "meldung.h"
#include "modellvorgaben.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "dateiwerkzeuge.h"
#include "rechenstatus.h"
#include "runden.h"
#include "schaetzschalter.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "vertrauensgrenzen.h"
#include "weibullnetz.h"
#include "zahlentext.h"

#include <cmath>
#include <exception>

TSimulationsVorgabe SimulationsVorgabe;
bool AnalyseAusgewertet = false;
QString LetzterMeldungsText;

// The default answers false, which the dialogs take as a cancel. A default of true could keep
// ParametereingabeDialog looping, because that loop ends only on a cancel or on admissible values.
Port<bool(QStringList&, int, const QStringList&, const TFeldSchalter&, const TFeldSchalter&,
          const TFeldSchalter&)>
    MehrfeldZahlenEingabe{"MehrfeldZahlenEingabe", PortBedarf::Programm,
                          [](QStringList&, int, const QStringList&, const TFeldSchalter&,
                             const TFeldSchalter&, const TFeldSchalter&) { return false; }};
Port<bool(QStringList&, int, const QStringList&)> MehrfeldTextEingabe{
    "MehrfeldTextEingabe", PortBedarf::Programm,
    [](QStringList&, int, const QStringList&) { return false; }};

namespace {


// Narrows to double before formatting. The dialogs read a confirmed row back from this text, so a
// value can lose digits even when nothing was edited.
QString VorgabeZahl(Extended x) { return ParameterZahlKurz(static_cast<double>(x)); }

// Which of P1, P2, P3 type `typ` uses.
std::array<bool, 3> Belegung(Integer typ) {
    // ParameterBelegung takes no type argument, so the wanted type stands in the shared preset
    // during the call and the remembered one is put back afterwards.
    const Integer gemerkt = AnalyseVorgabe->fIVert;
    AnalyseVorgabe->fIVert = typ;
    bool p1 = false, p2 = false, p3 = false;
    ParameterBelegung(p1, p2, p3);
    AnalyseVorgabe->fIVert = gemerkt;
    return {p1, p2, p3};
}

// Replaces `wert` when the text reads as a number.
void ZahlUebernehmen(const QString& text, Extended& wert) {
    // Reads into a local first, so a text that is no number keeps the old value: 250 stays 250
    // after the input abc.
    Extended v = 0;
    if (TextInWert(text.trimmed(), v)) wert = v;
}

QString DritterParameter() {
    QString t;
    DrittParameterText(false, t);
    return t;
}

} // namespace

QString ParameterKurztext() {
    const std::array<bool, 3> b = Belegung(AnalyseVorgabe->fIVert);
    const TParaRech& p = *ParaRech;
    QString t = QStringLiteral(" ");
    if (b[0]) t += QStringLiteral("P1=") + VorgabeZahl(p.fPar1);
    if (b[1]) t += QStringLiteral(" P2=") + VorgabeZahl(p.fPar2);
    if (b[2]) t += QStringLiteral(" P3=") + VorgabeZahl(p.fPar3);
    QString hinweis;
    WeiBayesOderBiasText(hinweis);
    return t + hinweis;
}

// Stores the input before checking it, so that a repeated round shows what was just typed. Only
// the result true tells that P1 and P2 passed ParameterZulaessig.
bool ParametereingabeDialog(const QString& titelZusatz, const QString& titelZeile) {
    TSimulationsVorgabe& v = SimulationsVorgabe;
    const Integer typ = AnalyseVorgabe->fIVert;
    const std::array<bool, 3> b = Belegung(typ);
    const QStringList texte{titelZeile,
                            QStringLiteral("Parametereingabe ") + titelZusatz,
                            QStringLiteral("Parameter 1: "),
                            QStringLiteral("Parameter 2: "),
                            DritterParameter() + QStringLiteral(" >=0"),
                            QStringLiteral("Lebensdauermerkmal ")};
    const TFeldSchalter ganz{};
    const TFeldSchalter reell{false, true, true, true, false, false, false, false};
    // Parameters the type does not use are switched off, but their rows stay in the list, so the
    // positions read back below hold for every type.
    const TFeldSchalter felder{false, b[0], b[1], b[2], true, false, false, false};
    for (;;) {
        QStringList werte{VorgabeZahl(v.p1), VorgabeZahl(v.p2), VorgabeZahl(v.p3), LD_MERKMAL};
        if (!MehrfeldZahlenEingabe(werte, 4, texte, ganz, reell, felder)) return false;
        ZahlUebernehmen(werte.value(0), v.p1);
        ZahlUebernehmen(werte.value(1), v.p2);
        ZahlUebernehmen(werte.value(2), v.p3);
        LD_MERKMAL = werte.value(3).left(255);
        if (ParameterZulaessig(typ, v.p1, v.p2)) return true;
        MeldungImmer(QStringLiteral("Unzulässige Parameter !"), 1);
    }
}

bool SimulationsParameterDialog(const QString& kontext) {
    TSimulationsVorgabe& v = SimulationsVorgabe;
    const QStringList titel{QStringLiteral("Parametrische Statistik"),
                            QStringLiteral("Parametereingabe ") + kontext};
    if (WeiBayesSchalter) {
        // Fixed before the input, so the type stays 2 after a cancel as well. This branch leaves
        // the values in SimulationsVorgabe untouched.
        AnalyseVorgabe->fIVert = 2;
        QStringList werte{VorgabeZahl(WeiBayesVorgabe.form)};
        const TFeldSchalter ein{false, true, false, false, false, false, false, false};
        if (!MehrfeldZahlenEingabe(werte, 1, titel + QStringList{QStringLiteral("Parameter 1: ")},
                                   TFeldSchalter{}, ein, ein))
            return false;
        ZahlUebernehmen(werte.value(0), WeiBayesVorgabe.form);
        return true;
    }
    const std::array<bool, 3> b = Belegung(AnalyseVorgabe->fIVert);
    // A P3 of 50 entered for an earlier type must not carry over to a type that has none.
    if (!b[2]) v.p3 = 0;
    const QStringList texte =
        titel + QStringList{QStringLiteral("Parameter 1: "), QStringLiteral("Parameter 2: "),
                            DritterParameter(), QStringLiteral("Stichprobenumfang (5..10000)"),
                            QStringLiteral("Lebensdauermerkmal ")};
    const TFeldSchalter ganz{false, false, false, false, true, false, false, false};
    const TFeldSchalter reell{false, true, true, true, false, false, false, false};
    const TFeldSchalter felder{false, b[0], b[1], b[2], true, true, false, false};
    for (;;) {
        QStringList werte{VorgabeZahl(v.p1), VorgabeZahl(v.p2), VorgabeZahl(v.p3), QString::number(v.umfang),
                          LD_MERKMAL};
        if (!MehrfeldZahlenEingabe(werte, 5, texte, ganz, reell, felder)) return false;
        ZahlUebernehmen(werte.value(0), v.p1);
        ZahlUebernehmen(werte.value(1), v.p2);
        ZahlUebernehmen(werte.value(2), v.p3);
        // ZahlUebernehmen works on Extended, hence the local. Only magnitudes below 1e9 are
        // rounded, which keeps the result within 32 bits: 3e9 or a NaN leaves the old size.
        Extended umfang = v.umfang;
        ZahlUebernehmen(werte.value(3), umfang);
        if (std::fabs(umfang) < 1e9L) v.umfang = RundenGeradeInt(umfang);
        LD_MERKMAL = werte.value(4).left(255);
        if (v.umfang >= StiMinimum) return true;
        if (!FrageJaNein(QStringLiteral("Stichprobenumfang muss > ") + QString::number(StiMinimum) +
                         QStringLiteral(" sein ") + QStringLiteral(" Eingabe wiederholen ?")))
            return false;
    }
}

bool StichprobenangabenDialog(bool mitGrenzen) {
    Kanal_Head& kopf = AktStichKopf;
    TStichEin& se = *StichEin;
    // The empty entry is the second title line. The port expects two titles before the labels, so
    // dropping it would shift each label by one row.
    QStringList texte{QStringLiteral("Angaben zur Stichprobe"), QString(),
                      QStringLiteral("Bezeichnung: "), QStringLiteral("Kommentar: "),
                      QStringLiteral("Dimension: ")};
    if (mitGrenzen) texte << QStringLiteral("Untere Grenze: ") << QStringLiteral("Obere Grenze: ");
    const int anzahl = mitGrenzen ? 5 : 3;
    for (;;) {
        QStringList werte{kopf.KNam, kopf.Komm, kopf.Dimension};
        if (mitGrenzen)
            werte << ZahlFormatierenMitStellen(20, 10, se.fUGr)
                  << ZahlFormatierenMitStellen(20, 10, se.fOGr);
        if (!MehrfeldTextEingabe(werte, anzahl, texte)) return false;
        kopf.KNam = werte.value(0).left(255);
        kopf.Komm = werte.value(1).left(255);
        kopf.Dimension = werte.value(2).left(255);
        if (!mitGrenzen) return true;
        Extended unten = 0, oben = 0;
        bool fehler = !TextInWert(werte.value(3).trimmed(), unten);
        if (!fehler) se.fUGr = unten; // the lower limit is kept before the upper one is checked
        // The negated comparison also rejects equal limits and NaN. After 10 and 5 the next round
        // shows the new lower limit 10 beside the old upper one.
        fehler = fehler || !TextInWert(werte.value(4).trimmed(), oben) || !(oben > unten);
        if (!fehler) {
            se.fOGr = oben;
            return true;
        }
        if (!FrageJaNein(QStringLiteral("Eingabefehler ! Wiederholen ?"))) return false;
    }
}

// Fills gaps in type, size and header, runs the computation and then fills the table row by row.
// The table may be used only after true: a failure before the loop leaves it as passed in, and an
// exception inside can leave it partly filled.
bool ParameterVorgabeAuswerten(bool fragen, TQuantilTabelle& tabelle, bool mitGrenzen) {
    Q_UNUSED(fragen);
    TAnalyseVorgabe& av = *AnalyseVorgabe;
    TStichEin& se = *StichEin;
    if (se.fUmfang < 1) se.fUmfang = 100;
    // Has to come before the type text and the computation, which use this number. The series
    // types 37 to 40 also become 1 here.
    if (av.fIVert < 1 || av.fIVert > 30) av.fIVert = 1;
    Kanal_Head& kopf = AktStichKopf;
    if (kopf.KNam.isEmpty()) kopf.KNam = VerteilungsTypText(av.fIVert);
    if (kopf.Komm.isEmpty()) kopf.Komm = QStringLiteral("Parametervorgabe: ") + ParameterKurztext();
    if (kopf.Dimension.isEmpty()) kopf.Dimension = LD_MERKMAL;
    try {
        ZeichengrenzenSetzen();
        ZeichenSchrittweiteSetzen();
        AnalyseAusgewertet = false;
        RechenStatus = 0;
        EmpirRech->fIntGren = 0;
        // The long double literal keeps the quotient; the integer division 1 / 12 would give 0.
        EmpirRech->fZeiBrei = 1.0L / 12;
        DiagnoseSchritt(VerteilungsTypText(av.fIVert) + QStringLiteral(" wird berechnet ..."));
        EmpKonfNachModus();
        ParameterKovarianz();
        if (RechenStatusZulaessig()) {
            for (size_t i = 0; i < tabelle.size(); ++i) {
                TQuantilZeile& z = tabelle[i];
                // Rows and probabilities share the index, and p must be set before the call that
                // takes it. Row 4 gets 0.5, the median.
                z.p = VorgabeQuantile[i];
                z.code = QuantilMitVertrauensgrenzen(KonfidenzRecord, mitGrenzen, z.wert, z.p,
                                                     z.unten, z.oben);
            }
        }
    } catch (const std::exception&) {
        // Turns an exception into a status, so that the checks below deal with both kinds of
        // failure.
        RechenStatus = 98;
    }
    if (RechenStatus == StatusNutzerAbbruch) {
        MeldungImmer(QStringLiteral("Abbruch durch Nutzer "), 1);
        return false;
    }
    if (!RechenStatusZulaessig()) {
        // A computation that raised is a failure like any other: it is reported, never taken.
        LetzterMeldungsText = QStringLiteral("Vorgabefehler bei Berechnung !") + crlf +
                              StatusText(RechenStatus) + crlf + QStringLiteral("Abbruch !");
        MeldungImmer(LetzterMeldungsText, 1);
        return false;
    }
    AnalyseAusgewertet = true;
    // Clears whatever admissible code the computation left, so a caller finds status 0 together
    // with true.
    RechenStatus = 0;
    return true;
}

bool EmpirischeKennwerteBerechnen(std::array<Integer, 100>& klassen) {
    TEmpirKennwerte& k = EmpirKennwerte;
    const TStichEin& se = *StichEin;
    AnalyseAusgewertet = false;
    k.wert.fill(0);
    klassen.fill(0);
    // Provisional range from the sample limits, 50 for 10 and 60. It stays when there is no
    // sample; otherwise EmpirSpannweite replaces it.
    k.wert[9] = se.fOGr - se.fUGr;
    RechenStatus = 0;
    if (!StichprobeVorhanden()) {
        RechenStatus = 9;
        return false;
    }
    try {
        // The sample arrays count classes from 1, klassen from 0. Three failures, two
        // right-censored and one left-censored item in class 1 give klassen[0] = 6.
        for (size_t i = 1; i <= 100; ++i)
            klassen[i - 1] = se.fAusfall[i] + se.fReZens[i] + se.fLiZens[i];
        DiagnoseSchritt(QStringLiteral("Empirische Verteilung"));
        k.wert[5] = EmpirQuantil(0.5L);
        k.wert[9] = EmpirSpannweite();
        k.wert[8] = EmpirVarKoeff;
        AnalyseAusgewertet = true;
        return true;
    } catch (const std::exception& ex) {
        AusnahmeAnzeige(QString::fromLocal8Bit(ex.what()));
        AnalyseAusgewertet = false;
        RechenStatus = 98;
        return false;
    }
}

Extended ErwartungswertEmpirOderModell() {
    // Tested before the type, so a series type still yields the empirical mean in the
    // empirical-only mode.
    if (NurEmpirischDienst()) return EmpirMittelwert;
    if (IstNipaTyp(AnalyseVorgabe->fIVert)) return NipaRech->fNopEW;
    return ParaRech->fEW;
}

Extended EmpirischerVariationskoeffizient() { return EmpirVarKoeff; }

void ParameterVorgabeZuruecksetzen() {
    SimulationsVorgabe = TSimulationsVorgabe{};
    AnalyseAusgewertet = false;
    LetzterMeldungsText.clear();
    MehrfeldZahlenEingabe.zuruecksetzen();
    MehrfeldTextEingabe.zuruecksetzen();
}
