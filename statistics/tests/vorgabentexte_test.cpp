/*
 * Checks the default values, resets and German label texts of the statistics module by setting
 * globals, calling free functions and comparing exact results. Many answers depend on shared state
 * such as StichDatenGeladen, AnalyseVorgabe, ParaRech and FIT, so the order of assignments and
 * calls inside a test matters. Several cases first put a wrong value into a global so that a reset
 * which does nothing is noticed. Any changed blank or word in a label makes a comparison fail.
 */
#include "statistik_fixture.h"

#include "ergebnistexte.h"
#include "modellvorgaben.h"
#include "optionswerte.h"
#include "schaetzschalter.h"
#include "statistikoptionen.h"
#include "stichvorgaben.h"
#include "textcodec.h"
#include "verteilungsgruppen.h"

#include <QTemporaryDir>

// Statistics globals and plain options at their start values around each test.
class VorgabenTest : public StatistikTest {
protected:
    // The base fixture runs first, then the options and statistics defaults are written. The
    // loaded flag is cleared explicitly because several tests switch it on and the texts they
    // compare change with it.
    void SetUp() override {
        StatistikTest::SetUp();
        ProgrammoptionenInitialisieren();
        StatistikVorgabenInitialisieren();
        StichDatenGeladen = false;
    }
    void TearDown() override {
        OptionenTabelleLeeren();
        StatistikTest::TearDown();
    }
};

TEST_F(VorgabenTest, ErgebnisAuswahlPruefenUndStandard) {
    ErgebnisAuswahl.fill(0);
    ErgebnisAuswahl[86] = 1;
    ErgebnisAuswahlPruefen(true); // one item selected: kept
    EXPECT_EQ(ErgebnisAuswahl[86], 1);
    EXPECT_EQ(ErgebnisAuswahl[1], 0);
    ErgebnisAuswahlPruefen(false); // always the default
    // Result numbers reach below zero, and the selection takes them directly as an index. That 86
    // drops to 0 shows that the default replaces an earlier choice instead of being merged into
    // it.
    EXPECT_EQ(ErgebnisAuswahl[-7], 1);
    EXPECT_EQ(ErgebnisAuswahl[40], 1);
    EXPECT_EQ(ErgebnisAuswahl[41], 0);
    EXPECT_EQ(ErgebnisAuswahl[86], 0);
    ErgebnisAuswahl.fill(0);
    ErgebnisAuswahlPruefen(true); // nothing selected: the default
    EXPECT_EQ(ErgebnisAuswahl[0], 1);
}

// The sum is passed by reference and grows by the increment; the returned share is the new sum in
// percent of the reference. With 100, 80 and 10 the sum becomes 90, the share 90 and the colour 2.
// Exactly 80 still gives colour 1 and exactly 100 still gives 2; at 101 the colour is 3 with PRW3
// at 1, but 2 with PRW3 at 0. A reference of 0 gives share 0, yet the sum still grows.
TEST_F(VorgabenTest, AnteilMitFarbeNachParetoBereichen) {
    PRW1 = 80;
    PRW2 = 20;
    PRC1 = 1;
    PRC2 = 2;
    PRC3 = 3;
    struct Fall {
        double bezug, summe, zuwachs;
        Integer prw3;
        double anteil;
        Integer farbe;
    };
    for (const Fall& f :
         {Fall{0, 10, 5, 0, 0, 1}, Fall{100, 80, 10, 0, 90, 2}, Fall{100, 100, 1, 1, 101, 3},
          Fall{100, 100, 1, 0, 101, 2}, Fall{100, 90, 10, 1, 100, 2}, Fall{100, 0, 80, 1, 80, 1}}) {
        PRW3 = f.prw3;
        // The call changes its argument and the cases are const, so a copy is needed. The colour
        // starts at -1 to expose a path that never sets it.
        double summe = f.summe;
        Integer farbe = -1;
        EXPECT_DOUBLE_EQ(AnteilMitFarbe(f.bezug, summe, f.zuwachs, farbe), f.anteil);
        EXPECT_EQ(summe, f.summe + f.zuwachs);
        EXPECT_EQ(farbe, f.farbe) << f.summe << " " << f.zuwachs;
    }
}

TEST_F(VorgabenTest, ModellAuswahlUndErneuerungsVorgaben) {
    ModellAuswahl.Vorgabe_Kommentar = QStringLiteral("bleibt");
    ModellAuswahl.IVertVorgabe = 7;
    ModellAuswahl.LDMaxVorgabe = 1;
    InitModellAuswahlRecord();
    EXPECT_EQ(ModellAuswahl.IVertVorgabe, 2);
    EXPECT_EQ(ModellAuswahl.LDMaxVorgabe, 500);
    EXPECT_EQ(ModellAuswahl.IrtumsWktVorgabe, 0.1);
    EXPECT_EQ(ModellAuswahl.Vorgabe_Kommentar, QStringLiteral("bleibt"));

    EXPECT_EQ(ErneuMerk.Me_ItemIndex2, 2);
    EXPECT_EQ(ErneuMerk.Me_ItemIndex4, 0);
    EXPECT_EQ(ErneuMerk.Me_IVertG, 2);
    EXPECT_EQ(ErneuMerk.Me_Par2F1, 200);
    EXPECT_EQ(ErneuMerk.Me_Par3G, 0);

    // Round trip through the remembered values: false stores the current fields, true writes them
    // back. Zeroing the fields in between means the old numbers can only come from the store.
    ErneuRech->fPa22 = 3.5L;
    NipaRech->fRei3 = 12;
    AnalyseVorgabe->fIVer1 = 5;
    ErneuVerteilungenMerken(false);
    ErneuRech->fPa22 = 0;
    NipaRech->fRei3 = 0;
    AnalyseVorgabe->fIVer1 = 0;
    ErneuVerteilungenMerken(true);
    EXPECT_EQ(ErneuRech->fPa22, 3.5L);
    EXPECT_EQ(NipaRech->fRei3, 12);
    EXPECT_EQ(AnalyseVorgabe->fIVer1, 5);

    RechenStatus = 5;
    EXPECT_TRUE(ErneuVorgabenSetzen(0, 1, 0));
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_TRUE(AnalyseVorgabe->fSti2);
    EXPECT_FALSE(AnalyseVorgabe->fSti1);
    EXPECT_TRUE(AnalyseVorgabe->fSti3);
    EXPECT_TRUE(AnalyseVorgabe->fReSch && AnalyseVorgabe->fRepSch);

    // Argument 2 selects fIVer2 and ReihenKoeffizienten2 as targets, and the 38 in fIVert arrives
    // there as 2. Index 99 is used so that copying just the first few coefficients would fail.
    NipaRech->fReiKoff[99] = 4;
    AnalyseVorgabe->fIVert = 38;
    ErneuVorgabenUebernehmen(2);
    EXPECT_EQ(AnalyseVorgabe->fIVer2, 2);
    EXPECT_EQ(ReihenKoeffizienten2[99], 4);
}

TEST_F(VorgabenTest, RestnutzungUndWeiBayesTexte) {
    EXPECT_EQ(RestnutzungQuantilText(), QStringLiteral("Mittlere "));
    AnalyseVorgabe->fQuMRest = 0.1L;
    EXPECT_EQ(RestnutzungQuantilText(), QStringLiteral("10 %"));
    AnalyseVorgabe->fQuMRest = 0.125L;
    EXPECT_EQ(RestnutzungQuantilText(), QStringLiteral("12,5 %"));
    // Per mille rounded with halves to even: 62.5 -> 62, 187.5 -> 188 (both quantiles exact).
    AnalyseVorgabe->fQuMRest = 0.0625L;
    EXPECT_EQ(RestnutzungQuantilText(), QStringLiteral("6,2 %"));
    AnalyseVorgabe->fQuMRest = 0.1875L;
    EXPECT_EQ(RestnutzungQuantilText(), QStringLiteral("18,8 %"));
    EXPECT_EQ(WeiBayesText(false), QStringLiteral("WeiBayes-Schätzung"));
    ET_MittelWertBerechnung = true;
    EXPECT_EQ(ErsatzstueckzahlArtText(true),
              QStringLiteral("Art der Ersatzstückzahlberechnung: Mittelwert der Ersatzstückzahl"));
}

// Validity depends on group, number and flag together: 28 is refused in group 0 without the flag
// and accepted with it, while 22 is valid in group 5 but not in group 0.
TEST_F(VorgabenTest, VerteilungsgruppenUndMarken) {
    struct Fall {
        Integer gruppe, n;
        bool tests, gueltig;
    };
    for (const Fall& f :
         {Fall{0, 28, false, false}, Fall{0, 28, true, true}, Fall{1, 37, true, false},
          Fall{5, 22, false, true}, Fall{5, 28, false, false}, Fall{0, 22, true, false},
          Fall{2, 40, false, true}, Fall{2, 21, false, false}})
        EXPECT_EQ(VerteilungsTypGueltig(f.gruppe, f.n, f.tests), f.gueltig)
            << f.gruppe << "," << f.n;
    // Marking has to write zeros as well as ones: the 1 preset in slot 22 must be cleared, while
    // the 9 in slot 0 must stay.
    ParaRech->fFuMark[0] = 9;
    ParaRech->fFuMark[22] = 1;
    AlleVerteilungenMarkieren();
    for (Integer n : {22, 31, 36})
        EXPECT_EQ(ParaRech->fFuMark[n], 0) << n;
    for (Integer n : {1, 21, 27, 30, 40})
        EXPECT_EQ(ParaRech->fFuMark[n], 1) << n;
    EXPECT_EQ(ParaRech->fFuMark[0], 9);
    EXPECT_EQ(VerteilungsAnzahl(true, false), 30);
    EXPECT_EQ(VerteilungsAnzahl(false, false), 21);
}

TEST_F(VorgabenTest, AbschnittsnummernUndSternmarke) {
    Integer nummer = 0;
    AbschnittsNummer(u'Q', nummer, 2, 1);
    EXPECT_EQ(nummer, 1203);
    AbschnittsNummer(u'W', nummer, 0, 0);
    EXPECT_EQ(nummer, 1400);
    AbschnittsNummer(u'Z', nummer, 5, 5);
    EXPECT_EQ(nummer, 1400);
    EXPECT_EQ(AbschnittsNummerNachArt(18, nummer, 3), 18);
    EXPECT_EQ(nummer, 3);

    QString text = QStringLiteral("* Weibull"), begleiter = QStringLiteral("x");
    // The companion text is emptied when a mark is found and kept otherwise, so the second call on
    // the plain "Weibull" leaves "x". The text "t¯" below also empties it, although it has no
    // star.
    SternMarkeEntfernen(text, begleiter);
    EXPECT_EQ(text, QStringLiteral("Weibull"));
    EXPECT_TRUE(begleiter.isEmpty());
    begleiter = QStringLiteral("x");
    SternMarkeEntfernen(text, begleiter);
    EXPECT_EQ(begleiter, QStringLiteral("x"));
    text = QStringLiteral("t¯");
    SternMarkeEntfernen(text, begleiter);
    EXPECT_TRUE(begleiter.isEmpty());

    VersuchsplanText(3, text);
    EXPECT_EQ(text, QStringLiteral("N,O,r-Versuchsplan"));
    VersuchsplanText(0, text);
    EXPECT_EQ(text, QStringLiteral("Ungültige Versuchsplanart"));
}

TEST_F(VorgabenTest, AnalyseZuruecksetzenUndLDMerkmal) {
    // Each value checked below is made non-zero first, since start values of zero would hide a
    // reset that does nothing.
    RechenStatus = 12;
    TestreihenNummer = 3;
    AnzahlAusfaelle = AnzahlRechtszens = AnzahlLinkszens = 4;
    StichEin->fReZens[100] = 2;
    ParaRech->fEW = 5;
    AnalyseZuruecksetzen();
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(TestreihenNummer, 0);
    EXPECT_EQ(AnzahlAusfaelle + AnzahlRechtszens + AnzahlLinkszens, 0);
    EXPECT_EQ(StichEin->fReZens[100], 0);
    EXPECT_EQ(ParaRech->fEW, 0);

    QString text;
    AktStichKopf.Dimension = QStringLiteral("km");
    LDMerkmalGrafikSetzen(QString(300, u'h'), false);
    LDMerkmalGrafik(text);
    EXPECT_EQ(text, QString(255, u'h'));
    // With the flag true and a sample loaded, the unit in the sample header wins over the text
    // just set.
    LDMerkmalGrafikSetzen(QStringLiteral("x"), true);
    StichDatenGeladen = true;
    LDMerkmalGrafik(text);
    EXPECT_EQ(text, QStringLiteral("km"));
    StichKoepfeLoeschen();
    EXPECT_TRUE(AktStichKopf.Dimension.isEmpty());
}

// A name that is unknown or empty gives -1. That is also a number ErgebnisBezeichnung answers with
// the estimation method, so a failed lookup must be caught before it is passed on.
TEST_F(VorgabenTest, ErgebnisNummerUndBezeichnungen) {
    EXPECT_EQ(ErgebnisNummer(QStringLiteral("Streuung")), 8);
    EXPECT_EQ(ErgebnisNummer(QStringLiteral("N pro  Flotte (EW)")), 69);
    EXPECT_EQ(ErgebnisNummer(QStringLiteral("90 %-Quantil")), 19);
    EXPECT_EQ(ErgebnisNummer(QStringLiteral("xyz")), -1);
    EXPECT_EQ(ErgebnisNummer(QString()), -1);
    EXPECT_EQ(ErgebnisBezeichnung(44, true), QString());
    EXPECT_EQ(ErgebnisBezeichnung(60, false), QStringLiteral("N(0,0)|100"));
    EXPECT_EQ(ErgebnisBezeichnung(61, false), QStringLiteral("N pro 100(GI)"));
    EXPECT_EQ(ErgebnisBezeichnung(87, false), QString());
    EXPECT_EQ(ErgebnisBezeichnung(-3, false),
              QStringLiteral("Bestimmung von tø: Schätzen (Beliebig)"));
    FIT = 1;
    EXPECT_EQ(ErgebnisBezeichnung(49, false), QStringLiteral("øFIT|exp"));
    EXPECT_EQ(ErgebnisEinheitText(24), QStringLiteral(" [fit] "));
    EXPECT_EQ(FunktionsArtText(4), QStringLiteral("Ausfallrate [fit] "));
    FIT = 0;
    EXPECT_EQ(ErgebnisBezeichnung(49, false), QStringLiteral("øLambda|exp"));
    EXPECT_EQ(FunktionsArtText(1), QStringLiteral("Verteilung [%]"));

    // Test result only with a loaded sample.
    AnalyseVorgabe->fSicherVor = 0.9L;
    // With 0.95 here against 0.9 in fSicherVor the text reads "abgelehnt". The same values give an
    // empty text until StichDatenGeladen is set.
    ParaRech->fSicherErg = 0.95L;
    EXPECT_EQ(ErgebnisBezeichnung(0, true), QString());
    StichDatenGeladen = true;
    EXPECT_EQ(ErgebnisBezeichnung(0, true), QStringLiteral("Kolmogorow-Anpassungstest abgelehnt"));
    StichDatenGeladen = false;
}

// Result number -1 names the estimation method from four inputs. Choice 9 asks for the best
// method: if fBestPS is 1 the text names Kleinste Quadrate as the winner, if it is 9 no single
// method is named. Choice 2 gets the suffix "(angepasst)" when fBestPS is 0 and none when it is 2.
// A 1 in fNa or fVpSch overrides the choice with Maximum-Likelihood, and choice 4 yields an empty
// text.
TEST_F(VorgabenTest, VerwendetesSchaetzverfahren) {
    struct Fall {
        Integer gewaehlt, bestes, na, vp;
        const char* text;
    };
    for (const Fall& f :
         {Fall{9, 1, 10, 0, "Schätzung: Kleinste Quadrate (Bestes Verfahren)"},
          Fall{9, 9, 10, 0, "Schätzung: Bestes Schätzverfahren"},
          Fall{2, 0, 10, 0, "Schätzung: Momentenmethode (angepasst)"},
          Fall{2, 2, 10, 0, "Schätzung: Momentenmethode"},
          Fall{2, 0, 1, 0, "Schätzung: Maximum-Likelihood"},
          Fall{9, 1, 10, 1, "Schätzung: Maximum-Likelihood"}, Fall{4, 0, 10, 0, ""}}) {
        AnalyseVorgabe->fPSchaetzVer = f.gewaehlt;
        ParaRech->fBestPS = f.bestes;
        StichEin->fNa = f.na;
        AnalyseVorgabe->fVpSch = f.vp;
        EXPECT_EQ(ErgebnisBezeichnung(-1, false), QString::fromUtf8(f.text));
    }
}

TEST_F(VorgabenTest, ZulaessigeErgebnisse) {
    ErgebnisAuswahlStandard();
    StichDatenGeladen = false;
    EXPECT_TRUE(ErgebnisZulaessig(7));
    EXPECT_TRUE(ErgebnisZulaessig(68));
    EXPECT_FALSE(ErgebnisZulaessig(20));
    // Number 20 needs a sample, as the check before shows. ErgebnisArtZulaessig applies that
    // condition when its last argument is true; with false it accepts 20 without a sample.
    EXPECT_TRUE(ErgebnisArtZulaessig(0, 20, false));
    EXPECT_FALSE(ErgebnisArtZulaessig(0, 20, true));
    EXPECT_FALSE(ErgebnisArtZulaessig(0, -7, false)); // special numbers never in kind 0
    EXPECT_FALSE(ErgebnisArtZulaessig(0, 45, false)); // listed but not selected
    EXPECT_FALSE(ErgebnisArtZulaessig(0, 4, false));  // selected but not listed
    EXPECT_TRUE(ErgebnisArtZulaessig(7, 58, false));
    EXPECT_TRUE(ErgebnisArtZulaessig(99, 33, false));
    EXPECT_FALSE(ErgebnisArtZulaessig(99, 2, false));
    EXPECT_FALSE(ErgebnisArtZulaessig(11, 7, false));
    StichDatenGeladen = true;
    EXPECT_TRUE(ErgebnisArtZulaessig(0, 20, true));
    // Choice 4 means preset parameters, which rules out number 20 even though a sample is loaded.
    AnalyseVorgabe->fPSchaetzVer = 4;
    EXPECT_FALSE(ErgebnisZulaessig(20));
    StichDatenGeladen = false;
}

TEST_F(VorgabenTest, EinheitenUndZeiteinheiten) {
    LD_MERKMAL = QStringLiteral("km");
    EXPECT_EQ(ErgebnisEinheitText(7), QStringLiteral("km"));
    EXPECT_EQ(ErgebnisEinheitText(39), QStringLiteral("km²"));
    EXPECT_EQ(ErgebnisEinheitText(84), QStringLiteral("Anzahl"));
    EXPECT_EQ(ErgebnisEinheitText(21), QStringLiteral("FID"));
    EXPECT_EQ(ErgebnisEinheitText(40), QStringLiteral("Wkt."));
    EXPECT_EQ(ErgebnisEinheitText(44), QString());
    EXPECT_EQ(BetriebsZeiteinheitText(99),
              QStringLiteral("Betriebsmonate, Betriebsquartale, Betriebshalbjahre, Betriebsjahre"));
    EXPECT_EQ(BetriebsZeiteinheitText(7), QString());
    // Matching ignores upper and lower case. A text that merely resembles an entry, such as
    // "Inbetriebnahmejahr" below, gives -1.
    EXPECT_EQ(
        BetriebsZeiteinheitIndex(QStringLiteral("betriebsjahre"), QStringLiteral("BETRIEBSJAHRE")),
        0);
    EXPECT_EQ(BetriebsZeiteinheitIndex(QStringLiteral("Betriebsstunden"), QString()), 6);
    EXPECT_EQ(BetriebsZeiteinheitIndex(QStringLiteral("Inbetriebnahmejahr"), QString()), -1);
    EXPECT_EQ(ZeiteinheitText(4), QStringLiteral("Quartale"));
}

TEST_F(VorgabenTest, KlassenUndModelltexte) {
    QString text = QStringLiteral("alt");
    // For class 9 the text passed in stays untouched, so a caller has to initialise it.
    VerteilungsKlassenText(9, text);
    EXPECT_EQ(text, QStringLiteral("alt"));
    ModellAuswahl.VertKlasVorgabe = 1;
    ModellAuswahl.KonfSchVorgabe = true;
    EXPECT_EQ(AktuellerModellwahlText(),
              QStringLiteral("Beste parametr. Verteilung mit Konfidenzgrenzen"));
    EXPECT_EQ(ModellBezeichnung(5, 2), QStringLiteral(" Beste param.Verteil.mit Konfidenzgr."));
    EXPECT_EQ(ModellBezeichnung(9, 2), QStringLiteral(" Ungültiges Modell"));
    AnalyseVorgabe->fPSchaetzVer = 4;
    VerteilungsKlassenText(1, text);
    EXPECT_EQ(text, QStringLiteral("Vorgabe von Verteilungsparametern"));
    EXPECT_EQ(VerteilungsauswahlText(2), QStringLiteral("Vorgabe von Verteilungsparametern"));
    EXPECT_EQ(ModellBezeichnung(1, 2), QStringLiteral(" Parametervorgabe"));
    // Choice 4 is still set, yet ModellwahlText now reports the test plan. AnalyseMethodeText goes
    // by its number instead: 6 names the plan, 3 still names the preset parameters.
    AnalyseVorgabe->fVpSch = 2;
    EXPECT_EQ(ModellwahlText(0, 2, false), QStringLiteral("Versuchsplan"));
    EXPECT_EQ(AnalyseMethodeText(6, true), QStringLiteral("Versuchsplanung: N,E,T-Plan"));
    EXPECT_EQ(AnalyseMethodeText(3, true), QStringLiteral("Parametervorgabe für Stichprobe"));
    EXPECT_EQ(AusgabeArtText(15), QStringLiteral("unbekannte Ausgabeart"));
    EXPECT_EQ(DateiFilterText(2), QStringLiteral("Optionen (*.OPT)|*.OPT|Alle Dateien|*.*"));
    EXPECT_EQ(DateiFilterText(9), QStringLiteral("Filterdateien (*.SFI)|*.SFI|Alle Dateien|*.*"));
}

TEST_F(VorgabenTest, ProgrammDatumUndBegrenzung) {
    EXPECT_EQ(ProgrammDatumText(false), QStringLiteral("31.03.2022"));
    EXPECT_EQ(ProgrammDatumText(true), QStringLiteral("31.03.2022/11:59:20/34764"));
    FormatKopie.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    FormatKopie.DateSeparator = u'-';
    EXPECT_EQ(ProgrammDatumText(false), QStringLiteral("2022-03-31"));

    // A limit of 0 counts as not set: with both at 0 there is no limit, and with a maximum of 2.5
    // the minimum is shown as "ohne".
    LaufMin = LaufMax = 0;
    EXPECT_EQ(StichBegrenzungText(), QStringLiteral("Keine Begrenzung der Stichprobenwerte"));
    LaufMax = 2.5;
    EXPECT_EQ(StichBegrenzungText(),
              QStringLiteral("Stichprobenbegrenzung:  Minimum= ohne| Maximum= 2,5"));
    LaufMax = 0;
    EXPECT_EQ(TextTestdaten07(), QStringLiteral("Testdaten (07)"));
    EXPECT_EQ(TextTestdatenNr(12), QStringLiteral("Testdaten (12)"));
}

TEST_F(VorgabenTest, DntDateiUndZeichenschritt) {
    QTemporaryDir dir;
    const QString probe = dir.filePath(QStringLiteral("probe.v1.txt"));
    ASSERT_TRUE(TextDateiSchreiben(probe, QStringLiteral("1")));
    // Just the last suffix is exchanged, so "v1" stays in the name. With true the name is returned
    // if that file exists, hence the empty result before it is written and the full path
    // afterwards.
    EXPECT_EQ(DNTDateiName(false, probe), dir.filePath(QStringLiteral("probe.v1.DNT")));
    EXPECT_EQ(DNTDateiName(true, probe), QString());
    ASSERT_TRUE(
        TextDateiSchreiben(dir.filePath(QStringLiteral("probe.v1.DNT")), QStringLiteral("1")));
    EXPECT_EQ(DNTDateiName(true, probe), dir.filePath(QStringLiteral("probe.v1.DNT")));

    GemerkteZeichenGrenzen = {5, 5};
    EXPECT_FALSE(ZeichenGrenzenUebernehmen());
    EXPECT_EQ(ZeichenSchrittweite, 0);
    GemerkteZeichenGrenzen = {0, 300};
    EXPECT_TRUE(ZeichenGrenzenUebernehmen());
    EXPECT_EQ(ZeichenSchrittweite, 1);
    EXPECT_EQ(GrafikZeichenGrenzen[1], 300);
    // A negative point count must not divide by zero.
    ZeiKlaZaNeu = -1;
    // The remembered limits are still 0 and 300, so the refusal comes from the count of -1 alone.
    EXPECT_FALSE(ZeichenGrenzenUebernehmen());
    EXPECT_EQ(ZeichenSchrittweite, 0);
    ZeiKlaZaNeu = 299;
}
