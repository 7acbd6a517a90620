// The parametric evaluation: model adjustment and hint, the quantile of the current model, the
// quantile and function-value texts with their bound marks, the parameter texts, the given-
// parameter road and a real Weibull fit of a complete sample.

#include "modell_fixture.h"

#include "bestesverteilung.h"
#include "meldung.h"
#include "modellauswertung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "stichvorgaben.h"
#include "weibullnetz.h"
#include "zahlentext.h"

#include <cmath>
#include <limits>

namespace {

// The helpers write to or read from the program's global objects, and nothing is preset here: a
// test that needs the Weibull model has to call Weibull2_100 itself.
class ModellAuswertungTest : public ModellTest {
protected:
    // Weibull shape 2, scale 100, no location, as the chosen single model.
    static void Weibull2_100() {
        AnalyseVorgabe->fIVert = 2;
        ParaRech->fPar1 = 2;
        ParaRech->fPar2 = 100;
        ParaRech->fPar3 = 0;
        BesteVerteilungModus = false;
    }
    // Reads a displayed number back with the program's own parser, so the decimal comma of the
    // texts is understood. EXPECT is needed because the ASSERT macros return without a value and
    // do not compile in a function that returns one. After a failed parse the caller still gets a
    // value and the test goes on.
    static Extended Zahl(const QString& text) {
        Extended x = UndefiniertWert;
        EXPECT_TRUE(TextInWert(text, x)) << text.toStdString();
        return x;
    }
};

TEST_F(ModellAuswertungTest, QuantilUndefiniertAusserhalbVonNullBisEins) {
    Weibull2_100();
    // Besides 0, 1, NaN and values outside the interval, the list holds 1e-41, 1 - 1e-17 and 1 -
    // 1e-15. These lie inside the open interval and must still give the undefined value, so a
    // margin is cut off at both ends.
    const Extended ungueltig[] = {
        0,      1,    1 - 1e-17L, -0.1L, std::numeric_limits<Extended>::quiet_NaN(),
        1e-41L, 1.5L, 1 - 1e-15L};
    for (Extended p : ungueltig)
        EXPECT_TRUE(WertUndefiniert(AktuellesQuantil(p))) << static_cast<double>(p);
    // Weibull: t_p = 100 (-ln(1 - p))^(1/2); at 0.5: 100 sqrt(ln 2) = 83.2554611157698.
    EXPECT_NEAR(static_cast<double>(AktuellesQuantil(0.5L)), 83.2554611157698, 1e-10);
}

TEST_F(ModellAuswertungTest, ModellNachNutzbarenEreignissen) {
    struct Fall {
        Integer ereignisse, verlangt, modell;
        const char* hinweis;
    };
    // With one event, model 1 stays and the other requests end at 2; without events they all end
    // at 1. The hint appears when the result differs from the request: with one event, 6 becomes 2
    // and is announced, while a requested 2 stays 2 silently.
    const Fall faelle[] = {
        {1, 6, 2, "Weibullverteilung wird verwendet !"},
        {1, 0, 2, "Weibullverteilung wird verwendet !"},
        {1, 2, 2, ""},
        {1, 1, 1, ""},
        {0, 6, 1, "Exponentialverteilung wird verwendet !"},
        {0, 2, 1, "Exponentialverteilung wird verwendet !"},
        {0, 1, 1, ""},
    };
    StichDatenGeladen = true;
    for (const Fall& f : faelle) {
        StichEin->fNa = f.ereignisse;
        // None of the rows expects 99, so the check of fIVert below proves that the hint call
        // stored the model itself.
        AnalyseVorgabe->fIVert = 99;
        EXPECT_EQ(VerteilungstypHinweis(f.verlangt), QString::fromUtf8(f.hinweis)) << f.verlangt;
        // The first call has changed fIVert. The same request must give the same text again, so
        // the hint may depend on its argument but not on the model stored before.
        EXPECT_EQ(VerteilungstypHinweis(f.verlangt), QString::fromUtf8(f.hinweis));
        EXPECT_EQ(AnalyseVorgabe->fIVert, f.modell);
        // VerteilungstypAnpassen hands its result back through the argument, so it gets a copy and
        // the table row stays as it is.
        Integer m = f.verlangt;
        VerteilungstypAnpassen(m);
        EXPECT_EQ(m, f.modell);
    }
    // Without a sample the model stays.
    StichDatenGeladen = false;
    Integer m = 6;
    VerteilungstypAnpassen(m);
    EXPECT_EQ(m, 6);
    EXPECT_TRUE(VerteilungstypHinweis(6).isEmpty());
}

TEST_F(ModellAuswertungTest, GrenzMarkeTabelle) {
    struct Fall {
        char16_t c, links, rechts;
    };
    // '#' marks both sides, lower with '<' and upper with '>'. '-' gives '>' on both sides and '+'
    // gives '<' on both, while '<' and '>' fill one side and leave the other blank. A blank or the
    // code '&' marks neither side.
    const Fall faelle[] = {{u'#', u'<', u'>'}, {u'-', u'>', u'>'}, {u'+', u'<', u'<'},
                           {u'<', u'<', u' '}, {u'>', u' ', u'>'}, {u' ', u' ', u' '},
                           {u'&', u' ', u' '}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(GrenzMarke(f.c, u'L'), QChar(f.links)) << QChar(f.c).toLatin1();
        EXPECT_EQ(GrenzMarke(f.c, u'R'), QChar(f.rechts)) << QChar(f.c).toLatin1();
    }
}

TEST_F(ModellAuswertungTest, QuantilTexteMitGrenzen) {
    Weibull2_100();
    // Taken before the table because two of its rows are built around this quantile, about 83.26.
    const Extended v = AktuellesQuantil(0.5L);
    struct Fall {
        const char* name;
        char16_t c;
        Extended u, o;
        QString unten, oben;
    };
    // The bounds are clamped to the quantile. With v = 83.26 the third row offers a lower bound of
    // 88.26 and the text shows 83.26; the fourth offers an upper bound of 78.26 and again 83.26 is
    // shown. The mark stays in both cases. The code '&' blanks the mark but keeps the number, and
    // undefined bounds give the text for no value.
    const Fall faelle[] = {
        {"innen", u'#', 70, 95, u'<' + ZahlFormatieren(70), u'>' + ZahlFormatieren(95)},
        {"ohne Marke", u'&', 70, 95, u' ' + ZahlFormatieren(70), u' ' + ZahlFormatieren(95)},
        {"untere ueber dem Quantil", u'#', v + 5, v + 10, u'<' + ZahlFormatieren(v),
         u'>' + ZahlFormatieren(v + 10)},
        {"obere unter dem Quantil", u'#', v - 10, v - 5, u'<' + ZahlFormatieren(v - 10),
         u'>' + ZahlFormatieren(v)},
        {"undefiniert", u' ', UndefiniertWert, UndefiniertWert, TextOhne(), TextOhne()},
    };
    for (const Fall& f : faelle) {
        // Stands in for the calculation of the bounds. The capture refers to an element of faelle,
        // which outlives the loop, so the checks after the loop may still run through this port.
        AuswertungsWeg.quantilGrenzen = [&f](FunktionsKurvenRecord&, bool, Extended& q, Extended,
                                             Extended& u, Extended& o) {
            q = 12345; // the model's own quantile is what the value text shows
            u = f.u;
            o = f.o;
            return f.c;
        };
        QString unten, wert, oben;
        EXPECT_TRUE(ParameterKonfidenzTexte(false, 0, true, 0.5L, unten, wert, oben));
        EXPECT_EQ(wert, ZahlFormatieren(v)) << f.name;
        EXPECT_EQ(unten, f.unten) << f.name;
        EXPECT_EQ(oben, f.oben) << f.name;
    }
    // Test distributions have no bounds; an undefined probability has no texts at all.
    AnalyseVorgabe->fIVert = 27;
    QString unten, wert, oben;
    ParameterKonfidenzTexte(false, 0, true, 0.5L, unten, wert, oben);
    EXPECT_EQ(unten, TextOhne());
    EXPECT_EQ(oben, TextOhne());
    // A test distribution loses its bounds but keeps its quantile text.
    EXPECT_NE(wert, TextOhne());
    ParameterKonfidenzTexte(false, 0, true, UndefiniertWert, unten, wert, oben);
    EXPECT_EQ(QStringList({unten, wert, oben}), QStringList({TextOhne(), TextOhne(), TextOhne()}));
    // The empirical-bounds switch is the caller's again afterwards.
    AnalyseVorgabe->fEmpKonf = true;
    ParameterKonfidenzTexte(false, 0, true, 0.5L, unten, wert, oben);
    EXPECT_TRUE(AnalyseVorgabe->fEmpKonf);
}

TEST_F(ModellAuswertungTest, FunktionswerteOhneStichprobe) {
    // Weibull 2/100 at t = 100: F = 1 - e^-1, f = 2/100 e^-1, failure rate 2 t / 100^2 = 0.02.
    Weibull2_100();
    struct Fall {
        char16_t art;
        double wert;
    };
    // Distribution and reliability are expected in percent, so 1 - e^-1 reads 63.21 and e^-1 reads
    // 36.79. Density and failure rate are not scaled. The letter X is expected to give the value
    // 0.
    const Fall faelle[] = {{u'V', 63.212055882855767},
                           {u'R', 36.787944117144233},
                           {u'D', 0.0073575888234288467},
                           {u'L', 0.02},
                           {u'X', 0}};
    for (const Fall& f : faelle) {
        QString unten, wert, oben;
        // The value is checked through its text, so the tolerance of 1e-10 also demands that the
        // text carries about ten decimals.
        FunktionswertTexte(f.art, unten, wert, 100, oben, 18, 12);
        EXPECT_NEAR(static_cast<double>(Zahl(wert)), f.wert, 1e-10) << QChar(f.art).toLatin1();
        if (f.art != u'X') { // no sample: no bounds
            EXPECT_EQ(unten, TextOhne());
            EXPECT_EQ(oben, TextOhne());
        }
    }
    // With the percent option off, the same call must give the fraction 0.632 instead of 63.2. The
    // option is global, which is why it is switched on again below.
    Ve_in_pro = false;
    QString unten, wert, oben;
    FunktionswertTexte(u'V', unten, wert, 100, oben, 18, 12);
    EXPECT_NEAR(static_cast<double>(Zahl(wert)), 0.63212055882855767, 1e-12);
    Ve_in_pro = true;
    FunktionswertTexte(u'V', unten, wert, UndefiniertWert, oben, 18, 12);
    EXPECT_EQ(QStringList({unten, wert, oben}), QStringList({TextOhne(), TextOhne(), TextOhne()}));
}

TEST_F(ModellAuswertungTest, VertrauensgrenzenNurMitStichprobeUndSchaetzung) {
    Weibull2_100();
    // Both bounds start with a defined number, so finding them undefined afterwards proves that
    // the call cleared them and did not just leave them alone.
    ParaRech->fUGrVer = ParaRech->fOGrLam = 0.3L;
    AktuelleVertrauensgrenzen(KonfidenzRecord, 50, 60); // no sample
    EXPECT_TRUE(WertUndefiniert(ParaRech->fUGrVer));
    EXPECT_TRUE(WertUndefiniert(ParaRech->fOGrLam));
    StichDatenGeladen = true;
    // The two kinds of missing time are told apart: NaN leaves a diagnostic text, while the
    // program's own undefined value passes silently.
    AktuelleVertrauensgrenzen(KonfidenzRecord, std::numeric_limits<Extended>::quiet_NaN(), 60);
    EXPECT_EQ(DiagnoseText, QStringLiteral("unbelegt"));
    // Emptied so that the next check sees the second call alone and not the text left by NaN.
    DiagnoseText.clear();
    AktuelleVertrauensgrenzen(KonfidenzRecord, UndefiniertWert, 60);
    EXPECT_TRUE(DiagnoseText.isEmpty());
}

TEST_F(ModellAuswertungTest, VorgegebeneParameterOhneSanduhrUndOhneStichprobenpruefung) {
    // A sample without usable events: the normal road warns and shows the hourglass.
    Stichprobe({}, {100, 200, 300});
    // Collects group and model of every fit that is requested, so both the number of fits and
    // their arguments can be checked.
    std::vector<std::pair<Integer, Integer>> anpassungen;
    AuswertungsWeg.verteilungsanpassung = [&](Integer gruppe, Integer modell,
                                              FunktionsKurvenRecord&) {
        anpassungen.emplace_back(gruppe, modell);
        // The run reads the outcome of the fit from this global status; 0 lets it end as a
        // success.
        RechenStatus = 0;
    };
    FunktionsKurvenRecord rec{};
    AnalyseVorgabe->fVpSch = 1;
    // Model 6 is requested, but without usable events it reaches the fit as model 1 on both roads.
    // They differ in the group, 1 with given parameters and 0 otherwise, and in the hourglass and
    // the message, which the given-parameter road leaves out.
    EXPECT_TRUE(ParametrischeAuswertung(0, 0, 6, rec, 1));
    ASSERT_EQ(anpassungen.size(), 1u);
    EXPECT_EQ(anpassungen[0], std::make_pair(1, 1));
    EXPECT_TRUE(dienste->cursor.empty());
    EXPECT_TRUE(dienste->boxen.empty());

    AnalyseVorgabe->fVpSch = 0;
    // Emptied so that the count below belongs to the second run. The cursor and message lists need
    // no clearing, since they were just checked to be empty.
    anpassungen.clear();
    ParametrischeAuswertung(0, 0, 6, rec, 1);
    ASSERT_EQ(anpassungen.size(), 1u);
    EXPECT_EQ(anpassungen[0], std::make_pair(0, 1)); // became exponential
    // ASSERT stops the test here, because front and back of an empty container are undefined
    // behaviour.
    ASSERT_FALSE(dienste->cursor.empty());
    EXPECT_EQ(dienste->cursor.front(), 1); // hourglass on, and off again at the end
    EXPECT_EQ(dienste->cursor.back(), 0);
    ASSERT_EQ(dienste->boxen.size(), 1u);
    EXPECT_TRUE(dienste->boxen[0].text.endsWith(
        QStringLiteral("\r\nExponentialverteilung wird verwendet !")));
}

TEST_F(ModellAuswertungTest, WeibullAnpassungEinerVollstaendigenStichprobe) {
    // Maximum likelihood of a complete sample with t0 = 0, the shape from the profile
    // equation solved with scipy.optimize.brentq (xtol 1e-15):
    // b = 2.270396030228997, T = 104.5117650222307.
    Stichprobe({23, 38, 56, 70, 88, 99, 112, 134, 145, 160});
    // The reference values above hold for maximum likelihood with t0 = 0, so these settings and
    // the numbers belong together and must be changed together.
    AnalyseVorgabe->fP3Sch = 4;
    AnalyseVorgabe->fPSchaetzVer = 0;
    FunktionsKurvenRecord rec{};
    // No port is replaced in this test, so the real fit runs. Everything below reads its results,
    // hence ASSERT, with the status printed on failure.
    ASSERT_TRUE(ParametrischeAuswertung(0, 0, 2, rec, 1)) << RechenStatus;
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
    EXPECT_NEAR(static_cast<double>(ParaRech->fPar1), 2.270396030228997, 1e-6);
    EXPECT_NEAR(static_cast<double>(ParaRech->fPar2), 104.5117650222307, 1e-4);
    EXPECT_EQ(dienste->cursor.back(), 0); // hourglass gone
    // The reliability bounds are the mirrored distribution bounds.
    QString vu, vw, vo, ru, rw, ro;
    FunktionswertTexte(u'V', vu, vw, 100, vo, 18, 12);
    FunktionswertTexte(u'R', ru, rw, 100, ro, 18, 12);
    // Guards the parsing below: without bounds there would be no numbers to compare.
    ASSERT_NE(vu, TextOhne());
    // R = 100 - F reverses the order, so the lower bound of one comes from the upper bound of the
    // other. An upper bound of 70 for F, for example, means a lower bound of 30 for R.
    EXPECT_NEAR(static_cast<double>(Zahl(ru)), 100 - static_cast<double>(Zahl(vo)), 1e-9);
    EXPECT_NEAR(static_cast<double>(Zahl(ro)), 100 - static_cast<double>(Zahl(vu)), 1e-9);
    EXPECT_LT(Zahl(vu), Zahl(vw));
    EXPECT_LT(Zahl(vw), Zahl(vo));
}

TEST_F(ModellAuswertungTest, WeibullNetzUeberDieEchteAuswertung) {
    // The Weibull paper reaches the real run, hint and quantile through its ports. References:
    // the ML fit above, t_p = T (-ln(1 - p))^(1/b) at p = 0.1, 0.5, 0.9.
    Stichprobe({23, 38, 56, 70, 88, 99, 112, 134, 145, 160});
    AnalyseVorgabe->fP3Sch = 4;
    TWeibullNetzErgebnis erg;
    // A start value that is no model number, so the 2 expected below must have been written by the
    // call.
    Integer gezeigt = -1;
    ASSERT_TRUE(WeibullNetzAuswertung(false, 2, gezeigt, erg, 1)) << RechenStatus;
    EXPECT_EQ(gezeigt, 2);
    // The places 1, 5 and 9 belong to p = 0.1, 0.5 and 0.9. At p = 0.5 the formula gives 104.5118
    // (ln 2)^(1/2.2704) = 88.93.
    EXPECT_NEAR(static_cast<double>(erg.quantil[1]), 38.7884036556566, 1e-4);
    EXPECT_NEAR(static_cast<double>(erg.quantil[5]), 88.93167483001474, 1e-4);
    EXPECT_NEAR(static_cast<double>(erg.quantil[9]), 150.90503536211506, 1e-4);

    // The best parametric model of all marked types: the marks come back unchanged.
    ParaRech->fFuMark.fill(0);
    // Marks the odd types 1, 3 up to 21, which lets the result be recognised below by being odd.
    for (Integer t = 1; t <= 21; t += 2)
        ParaRech->fFuMark[t] = 1;
    // A copy, not a reference: it has to keep the marks as they were before the run works on the
    // global field.
    const TIntAnzFeld marken = ParaRech->fFuMark;
    AnalyseVorgabe->fPSchaetzVer = 9;
    ASSERT_TRUE(WeibullNetzAuswertung(true, 0, gezeigt, erg, 1)) << RechenStatus;
    // The test leaves open which model wins. The 2 left in gezeigt by the first run is even and
    // would fail here, so a result that was never written is noticed.
    EXPECT_EQ(gezeigt % 2, 1) << gezeigt; // one of the marked types
    EXPECT_EQ(ParaRech->fFuMark, marken);
    EXPECT_EQ(ParaRech->fSortBest[1], gezeigt);
}

TEST_F(ModellAuswertungTest, LebensdauerTexte) {
    // Weibull 2/100: F(100) = 1 - e^-1, whose quantile is t = 100 again.
    Weibull2_100();
    // Delivers undefined bounds, so the test follows the value alone on its way from time to
    // probability and back.
    AuswertungsWeg.quantilGrenzen = [](FunktionsKurvenRecord&, bool, Extended&, Extended,
                                       Extended& u, Extended& o) {
        u = o = UndefiniertWert;
        return u'&';
    };
    QString unten, wert, oben;
    EXPECT_TRUE(LebensdauerKonfidenzTexte(false, 0, true, 100, unten, wert, oben));
    EXPECT_NEAR(static_cast<double>(Zahl(wert)), 100, 1e-3);
    EXPECT_EQ(unten, TextOhne());
    LebensdauerKonfidenzTexte(false, 0, true, UndefiniertWert, unten, wert, oben);
    EXPECT_EQ(QStringList({unten, wert, oben}), QStringList({TextOhne(), TextOhne(), TextOhne()}));
}

TEST_F(ModellAuswertungTest, BesteVerteilungOhneKandidatenWirdNichtAngepasst) {
    Stichprobe({23, 38, 56, 70, 88, 99, 112, 134, 145, 160});
    ParaRech->fFuMark.fill(0);
    ParaRech->fFuMark[37] = 1; // series marks alone do not count for all models
    bool angepasst = false;
    // Does no fitting and just records that it was reached.
    AuswertungsWeg.verteilungsanpassung = [&](Integer, Integer, FunktionsKurvenRecord&) {
        angepasst = true;
    };
    FunktionsKurvenRecord rec{};
    // Request 0 asks for the best of the marked models. With no candidate left the run ends before
    // the fit, returns false and leaves 54 in the status.
    EXPECT_FALSE(ParametrischeAuswertung(0, 0, 0, rec, 1));
    EXPECT_EQ(RechenStatus, 54);
    EXPECT_FALSE(angepasst);
}

TEST_F(ModellAuswertungTest, ParameterTexteDerRahmen) {
    Weibull2_100();
    // A shape with a fraction, so that the text below also shows the decimal comma.
    ParaRech->fPar1 = 1.5L;
    // Two different pairs of limits tell the sources apart: ParameterAnzeigen must show 10 and 480
    // from the sample, GrafikParameterTexte 0 and 600 from the chart settings.
    StichEin->fUGr = 10;
    StichEin->fOGr = 480;
    AnalyseVorgabe->fUGrZeich = 0;
    AnalyseVorgabe->fOGrZeich = 600;
    LD_MERKMAL_GRA = QStringLiteral("Kilometer");
    const TParameterAnzeige a = ParameterAnzeigen(true);
    ASSERT_TRUE(a.gueltig);
    // The index is one below the model number: model 2 gives 1.
    EXPECT_EQ(a.modellIndex, 1);
    EXPECT_EQ(a.untereGrenze, QStringLiteral("10"));
    EXPECT_EQ(a.obereGrenze, QStringLiteral("480"));
    EXPECT_EQ(a.p1, QStringLiteral("1,5"));
    EXPECT_EQ(a.p2, QStringLiteral("100"));
    EXPECT_EQ(a.merkmal, QStringLiteral("Kilometer"));

    QString p1, p2, p3, unten, oben, merkmal;
    Integer index = -1;
    ASSERT_TRUE(GrafikParameterTexte(false, p1, p2, p3, unten, oben, merkmal, index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(unten, QStringLiteral("0"));
    EXPECT_EQ(oben, QStringLiteral("600"));

    // Limits that form no range are left out.
    StichEin->fOGr = 0;
    // An upper limit of 0 does not lie above the lower limit of 10. The text is then null, not a
    // displayed zero.
    EXPECT_TRUE(ParameterAnzeigen(false).obereGrenze.isNull());
    // Has to come before the failing calls below, which do leave a message.
    EXPECT_TRUE(dienste->boxen.empty());

    // No parametric model: the message is shown even in quiet mode.
    Ruhemodus = true;
    AnalyseVorgabe->fIVert = 37;
    EXPECT_FALSE(ParameterAnzeigen(true).gueltig);
    EXPECT_FALSE(GrafikParameterTexte(false, p1, p2, p3, unten, oben, merkmal, index));
    // Two calls fail, yet the list holds a single message.
    EXPECT_EQ(Boxen(), QStringList{QStringLiteral("Keine gültigen Parameter vorhanden !")});
}

TEST_F(ModellAuswertungTest, KonfidenzniveauUndZeichengrenzen) {
    // Pairs of level before and after. Values above 1 are cut to 1 and negative ones are raised to
    // 0.0001, while exactly 0 stays 0.
    const std::pair<Extended, Extended> faelle[] = {
        {1.5L, 1}, {-0.2L, 0.0001L}, {0.9L, 0.9L}, {0, 0}};
    for (const auto& [vorher, nachher] : faelle) {
        AnalyseVorgabe->fSicherVor = vorher;
        // A status other than 0, so the check below proves that the call resets it.
        RechenStatus = 12;
        KonfidenzniveauBegrenzen();
        EXPECT_EQ(AnalyseVorgabe->fSicherVor, nachher);
        EXPECT_EQ(RechenStatus, 0);
    }
    AnalyseVorgabe->fUGrZeich = 5;
    AnalyseVorgabe->fOGrZeich = 50;
    // true stores the current pair of limits and false writes it back, so 5 and 50 return after
    // both fields were set to 0. Restoring without storing first would bring back an older pair.
    ZeichengrenzenSichern(true);
    AnalyseVorgabe->fUGrZeich = AnalyseVorgabe->fOGrZeich = 0;
    ZeichengrenzenSichern(false);
    EXPECT_EQ(AnalyseVorgabe->fUGrZeich, 5);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 50);
    EXPECT_TRUE(ParameterBelegt(0));
    // With all three parameters undefined, model 2 counts as not filled, but model 37 still counts
    // as filled.
    ParaRech->fPar1 = ParaRech->fPar2 = ParaRech->fPar3 = UndefiniertWert;
    EXPECT_FALSE(ParameterBelegt(2));
    EXPECT_TRUE(ParameterBelegt(37));
}

} // namespace
