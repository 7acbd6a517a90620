// The reliability-analysis run driver with recording fakes of the window, the project panel
// and the analysis layer: the check and its problem lines, the steps, the failing and the
// throwing step, the final part and a second start during a run.
#include "stichprobe_fixture.h"

#include "analyselaufsteuerung.h"
#include "dienstattrappen.h"
#include "hauptfensterregeln.h"
#include "modellvorgaben.h"
#include "reportdokument.h"
#include "reportseiten.h"
#include "reporttext.h"
#include "schaetzschalter.h"
#include "stilvorlage.h"

#include <QTextBlock>
#include <functional>
#include <set>
#include <stdexcept>

namespace {

// The panel's entry texts as the run writes them to the protocol.
const QStringList EintragsTexte{"Verteilungsliste", "Kenngrößen", "Funktionswertetabelle:",
                                "Parameter-/Quantiltabelle", "Zusätzliche Quantile:",
                                "Zusätzliche Funktionswerte:", "Häufigkeitsgrafik",
                                "Grafik Verteilung F(t)", "Grafik Zuverl.-Funktion R(t)",
                                "Grafik Dichte f(t)", "Grafik Ausfallr. Lambda(t)", "Komplexgrafik",
                                "Weibull-Papier", "Grafik Ern.-Fkt. H(t)", "ppm-Rate Poisson-Prozess"};

// Answers the run's questions from plain public fields, so a test provokes one problem line by
// switching one field to false. Only the three void calls are logged in spur, since their order is
// what a test compares; the query methods leave no trace.
class PanelAttrappe : public TProjektPanel {
public:
    std::set<int> gewaehlt;
    QStringList texte = EintragsTexte;
    bool grenzenOk = true;
    bool parameterOk = true;
    bool modellOk = true;
    // With this answer of 2 the tests expect the start entry "Starten 1 3", so the plan number
    // that reaches AnalyseStarten is not the panel's raw value. Whoever changes the default must
    // adapt those expectations.
    int versuchsplan = 2;
    QStringList spur;
    void InitEinstellungen() override { spur << "InitEinstellungen"; }
    void AnzeigeOptionenAbfragen() override { spur << "AnzeigeOptionenAbfragen"; }
    void AbfrageAnalyseMethode() override { spur << "AbfrageAnalyseMethode"; }
    bool ZeichenGrenzenMerken(bool) override { return grenzenOk; }
    // Counted from the same set that AusgabeEintragGewaehlt searches, so the number of ticks and
    // the single ticks cannot disagree: {0, 1, 7} gives 3.
    int MarkierungZaehlen() override { return static_cast<int>(gewaehlt.size()); }
    bool AusgabeEintragGewaehlt(int i) override { return gewaehlt.count(i) > 0; }
    // value() yields an empty string for an index outside 0 to 14, where operator[] would be out
    // of range.
    QString TeilReportText(int i) override { return texte.value(i); }
    int Versuchsplan() override { return versuchsplan; }
    bool Modelloptionsabfrage(bool) override { return modellOk; }
    bool ParameterOK(bool) override { return parameterOk; }
    int FumarkAbfrage(TIntAnzFeld& marken) override {
        // A recognisable mark: the first test looks for it in Kontext().MyFuMark[3] and so shows
        // that the run takes the panel's marks over into its context.
        marken[3] = 1;
        return 1;
    }
};

class ListeAttrappe : public TStichListenRahmenDienst {
public:
    QString meldung;
    QStringList spur;
    void AuswahListeAnzeigen() override { spur << "AuswahListeAnzeigen"; }
    int AnzahlWahlStichproben(bool anzeigen, int minimum, QString& m, int vorgabe, int hoechstens) override {
        spur << QString("Anzahl %1 %2 %3 %4").arg(anzeigen).arg(minimum).arg(vorgabe).arg(hoechstens);
        // The refusal travels in this out parameter, as the return value is 0 whatever the test
        // sets. The text given here is the one expected as a problem line in the protocol.
        m = meldung;
        return 0;
    }
    void AuswahlSeiteZeigen() override { spur << "Auswahl"; }
};

// Owns the panel, the list and both reports and hands out pointers and references to these
// members, so it must outlive the run driver that is built on it. Each call of the run is recorded
// in its own list or counter, and the tests compare those afterwards.
class FensterAttrappe : public TLaufFenster {
public:
    PanelAttrappe panel;
    ListeAttrappe liste;
    TReportSeitenOhneFenster gesamt, einzeln;
    bool mitReports = true;
    QStringList seiten;             // "page/inner" in the order shown
    std::vector<int> prozente;      // bar values
    std::vector<bool> speichern;    // ReportsSpeichern(neu)
    std::vector<bool> fortschritt;  // panel shown/hidden
    std::function<void()> beimSpeichern;
    int piepen = 0;
    int seitenwechsel = 0;
    TProjektPanel* ProjektPanel() override { return &panel; }
    // A null report is the only way this fake expresses a missing editor; mitReports switches both
    // getters together, and the run answers with ReportFehltText.
    TReportSeiten* Gesamtreport() override { return mitReports ? &gesamt : nullptr; }
    TReportSeiten* Einzelreport() override { return mitReports ? &einzeln : nullptr; }
    TStichListenRahmenDienst& StichListe() override { return liste; }
    void SeiteZeigen(int seite, const QString& innen) override {
        // Gives "Protokoll" for a page without inner page and "Stichproben/Excelformat" for one
        // with it, the form in which the tests search the list.
        seiten << (innen.isEmpty() ? SeitenTitel(seite) : SeitenTitel(seite) + '/' + innen);
    }
    bool Sichtbar() override { return true; }
    void FortschrittAnzeigen(bool an) override { fortschritt.push_back(an); }
    void FortschrittSetzen(int p) override { prozente.push_back(p); }
    void ReportsSpeichern(bool neu) override {
        speichern.push_back(neu);
        // Called after the value is recorded, so a save that throws is still counted.
        if (beimSpeichern) beimSpeichern();
    }
    void Piepen() override { ++piepen; }
    void SeitenwechselAusfuehren() override { ++seitenwechsel; }
};

// Logs the calls of the run in one list, which lets a test compare the order of start,
// preparation, sample output and steps at once. AnalyseStichprobenBedarf is not logged, so an
// empty spur means that the run got no further than the check.
class SchichtAttrappe : public TAnalyseSchicht {
public:
    int bedarf = 0;
    bool startOk = true;
    QStringList spur;
    std::vector<char16_t> ergarten;
    // What a step does; default: a page of its own in the single report, success.
    std::function<bool(int)> schritt;
    int AnalyseStichprobenBedarf() override { return bedarf; }
    bool AnalyseStarten(int& schritte, int wert, Integer& ofrs, int plan, TIntAnzFeld&,
                        TProjektPanel& panel) override {
        spur << QString("Starten %1 %2").arg(wert).arg(plan);
        // Deliberately unlike any real count: the first test still expects ProgressBarSchritte to
        // be 8, so this number must not be what the bar ends up with.
        schritte = 99;
        ofrs = 7;
        // Both flags go up even when startOk is false. That way the test of the refused start can
        // tell that the run itself takes AnalyseLaeuft down again.
        AnalyseLaeuft = true;
        panel.AnalyseGestartet = true;
        return startOk;
    }
    void AnalyseVorbereiten(TAnalyseLaufKontext& k, bool, TReportSeiten& bericht, TProjektPanel&) override {
        spur << QString("Vorbereiten %1").arg(QChar(k.Ergart));
        RVAddNL(bericht.Bericht(), "Kopf", TextStil::Heading, 0);
    }
    void StichprobenAusgabe(TReportSeiten&, TProjektPanel&) override { spur << "StichprobenAusgabe"; }
    bool AnalyseSchritt(int i, TAnalyseLaufKontext& k, bool, TReportSeiten& bericht, TProjektPanel&) override {
        spur << QString("Schritt %1").arg(i);
        // Recorded before the hook runs, so a step that fails or throws has left its letter too.
        ergarten.push_back(k.Ergart);
        // A hook replaces the default completely: no "Seite" paragraph is written then, and its
        // result alone decides whether the run goes on.
        if (schritt) return schritt(i);
        RVAddNL(bericht.Bericht(), QString("Seite %1").arg(i), TextStil::Normal, 0);
        return true;
    }
};

// Brings the global switches of the analysis into a known state before and after each test,
// because the run reads and changes them outside its own object. The helpers Protokoll and Zeilen
// turn the protocol document into strings that carry style and text together.
class AnalyseLaufTest : public StichprobeTest {
protected:
    void SetUp() override {
        StichprobeTest::SetUp();
        zuruecksetzen();
        // Must follow the reset, which sets the layer to null.
        AnalyseSchichtSetzen(&schicht);
        StichDatenGeladen = true;
        Analyseart = 0;
    }
    void TearDown() override {
        // The layer is a member of this fixture and dies after TearDown, so the global pointer to
        // it has to be cleared here; otherwise it would dangle into the next test.
        zuruecksetzen();
        StichprobeTest::TearDown();
    }
    static void zuruecksetzen() {
        AnalyseSchichtSetzen(nullptr);
        LaufEinstellungenZuruecksetzen();
        BesteVerteilungModus = false;
        StichDatenGeladen = false;
        ModellAuswahl = TModellAuswahlRecord{};
    }

    // The protocol's paragraphs as "<text style>|<text>".
    QStringList Protokoll() const {
        QStringList z;
        const QTextDocument& d = lauf.Protokoll.Dokument();
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            // A QTextDocument holds at least one block even when nothing was written. Skipping
            // empty blocks makes an empty protocol an empty list.
            if (b.text().isEmpty()) continue;
            const int stil = b.begin().fragment().charFormat().intProperty(TextStilEigenschaft);
            z << QString::number(stil) + '|' + b.text();
        }
        return z;
    }
    // The protocol lines that start with `anfang` (after the bullet).
    QStringList Zeilen(const QString& anfang) const {
        // The comparison starts behind the first '|', but the whole line is returned, so a test
        // that compares the result checks the style number as well.
        QStringList z;
        for (const QString& p : Protokoll())
            if (p.mid(p.indexOf('|') + 1).startsWith(QStringLiteral(" \u2022") + anfang)) z << p;
        return z;
    }

public:
    // Public because the case table further down reaches these members through an
    // AnalyseLaufTest&. A lambda inside a TEST_F body belongs to a derived class and may not use
    // protected members through a reference to the base.
    DienstAttrappen dienste;
    SchichtAttrappe schicht;
    FensterAttrappe fenster;
    // Declared last because it is built on fenster: members are constructed in this order and
    // destroyed in reverse, so the driver goes first.
    AnalyseLaufSteuerung lauf{fenster};
};

const QString P = QStringLiteral(" \u2022");

TEST_F(AnalyseLaufTest, ThreeTickedEntriesRunToTheSavedOverallReport) {
    fenster.panel.gewaehlt = {0, 1, 7};
    RVAddNL(fenster.gesamt.Bericht(), "Frühere Analyse", TextStil::Normal, 0);
    lauf.ActionZuvAnalyseExecute();

    // Four fixed steps come before the ticked entries and one after them: 4 + 3 + 1 = 8. Entry 7
    // therefore appears as step 7 only by coincidence; entries 0 and 1 are steps 5 and 6.
    const QStringList soll{"0|" + P + "Analyseschritt 1 : Optionen einstellen für 8 Schritte",
                           "0|" + P + "Analyseschritt 2 : Report vorbereiten",
                           "0|" + P + "Analyseschritt 3 : Reportkopf erstellen",
                           "0|" + P + "Analyseschritt 4 : Stichprobendokumentation",
                           "0|" + P + "Analyseschritt 5 : Verteilungsliste",
                           "0|" + P + "Analyseschritt 6 : Kenngrößen",
                           "0|" + P + "Analyseschritt 7 : Grafik Verteilung F(t)",
                           "0|" + P + "Analyseschritt 8 : Report speichern"};
    EXPECT_EQ(Zeilen("Analyseschritt"), soll);
    // The check cleared the protocol; the closing lines follow the steps.
    EXPECT_TRUE(Zeilen("Analyse gestartet").isEmpty());
    EXPECT_EQ(Zeilen("Analyse beendet").size(), 1);
    EXPECT_EQ(Zeilen("Analysedauer: ").size(), 1);
    EXPECT_FALSE(fenster.panel.AnalyseGestartet);
    EXPECT_EQ(lauf.ProgressBarSchritte, 8);
    // ASSERT instead of EXPECT, since back() on an empty vector is undefined.
    ASSERT_FALSE(fenster.prozente.empty());
    EXPECT_EQ(fenster.prozente.back(), 100);
    // Steps of 8 in per cent, rounded with halves to even: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62.
    ASSERT_GE(fenster.prozente.size(), 6u);
    // Index 0 holds a value set before the first step, so index n belongs to step n: step 1 of 8,
    // then steps 3 and 5.
    EXPECT_EQ(fenster.prozente[1], 12);
    EXPECT_EQ(fenster.prozente[3], 38);
    EXPECT_EQ(fenster.prozente[5], 62);
    // The numbers behind "Schritt" are entry indexes, not protocol step numbers. The L in
    // "Vorbereiten L" comes from entry 0 being ticked.
    EXPECT_EQ(schicht.spur, QStringList({"Starten 1 3", "Vorbereiten L", "StichprobenAusgabe", "Schritt 0",
                                         "Schritt 1", "Schritt 7"}));
    EXPECT_EQ(lauf.Kontext().OFRS, 7);
    EXPECT_EQ(lauf.Kontext().MyFuMark[3], 1);
    EXPECT_EQ(fenster.panel.spur,
              QStringList({"AnzeigeOptionenAbfragen", "AbfrageAnalyseMethode", "InitEinstellungen"}));

    // The single report is appended once, after what the overall report held.
    const QString text = fenster.gesamt.Bericht().Dokument().toPlainText();
    EXPECT_TRUE(text.startsWith("Frühere Analyse"));
    EXPECT_EQ(text.count("Seite 7"), 1);
    EXPECT_EQ(text.count("Kopf"), 1);
    // A run that was started saves exactly once with true; the refused runs below expect false.
    EXPECT_EQ(fenster.speichern, std::vector<bool>{true});
    EXPECT_EQ(fenster.fortschritt, std::vector<bool>({true, false}));
    EXPECT_FALSE(AnalyseLaeuft);
    EXPECT_FALSE(lauf.Laeuft());
    EXPECT_EQ(fenster.seitenwechsel, 1);
    EXPECT_EQ(fenster.piepen, 0);
    EXPECT_TRUE(lauf.Fetext.isEmpty());
}

TEST_F(AnalyseLaufTest, ResultLetterIsLOnlyWhenTheFirstEntryIsTicked) {
    for (const auto& [gewaehlt, ergart] : std::vector<std::pair<std::set<int>, char16_t>>{
             {{0, 3}, u'L'}, {{3}, u'&'}, {{1, 2, 14}, u'&'}}) {
        fenster.panel.gewaehlt = gewaehlt;
        // The letters pile up over the runs of this loop, so without clearing, the size and
        // front() would still reflect the first case.
        schicht.ergarten.clear();
        lauf.ActionZuvAnalyseExecute();
        ASSERT_EQ(schicht.ergarten.size(), gewaehlt.size());
        EXPECT_EQ(schicht.ergarten.front(), ergart);
    }
}

TEST_F(AnalyseLaufTest, FailingStepEndsTheRunAndLeavesTheOverallReport) {
    fenster.panel.gewaehlt = {0, 1, 7};
    RVAddNL(fenster.gesamt.Bericht(), "Frühere Analyse", TextStil::Normal, 0);
    // Entry 1 fails after entry 0 succeeded, so entry 7 must never reach the layer.
    schicht.schritt = [](int i) { return i != 1; };
    lauf.ActionZuvAnalyseExecute();

    EXPECT_EQ(schicht.spur.filter("Schritt"), QStringList({"Schritt 0", "Schritt 1"}));
    const QStringList p = Protokoll();
    const qsizetype erster = p.indexOf("0|" + P + "Analyseschritt 5 : Verteilungsliste");
    // indexOf gives -1 for a missing line. Both ASSERTs protect the access to the following line,
    // where the error has to stand directly in place of step 6.
    ASSERT_GE(erster, 0);
    ASSERT_LT(erster + 1, p.size());
    EXPECT_EQ(p[erster + 1], "7|" + P + "Analysefehler bei Kenngrößen");
    EXPECT_TRUE(Zeilen("Analyseschritt 6").isEmpty());
    EXPECT_EQ(Zeilen("Analyse beendet").size(), 1);
    // Compared in full: neither the heading "Kopf" nor the page of the successful entry 0 may have
    // reached the overall report.
    EXPECT_EQ(fenster.gesamt.Bericht().Dokument().toPlainText(), "Frühere Analyse");
    EXPECT_EQ(fenster.speichern, std::vector<bool>{true});
    EXPECT_TRUE(fenster.seiten.contains("Protokoll"));
    EXPECT_EQ(fenster.fortschritt.back(), false);
}

TEST_F(AnalyseLaufTest, ProblemsOfTheCheckAreListedAndNothingRuns) {
    struct Fall {
        const char* name;
        std::function<void(AnalyseLaufTest&)> vorbereiten;
        QStringList probleme;
    };
    // The expected texts stand in the order in which the check writes them, because the lists are
    // compared as a whole.
    const std::vector<Fall> faelle{
        {"no entry ticked", [](AnalyseLaufTest&) {}, {"Keine Ausgabe festgelegt"}},
        {"no sample read",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             StichDatenGeladen = false;
         },
         {"Keine Stichprobe eingelesen"}},
        {"invalid drawing limits",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             t.fenster.panel.grenzenOk = false;
         },
         {"Ungültige Zeichnungsgrenzen, bitte anpassen"}},
        {"no admissible distribution",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             Analyseart = 1;
             ParaRech->fFuMark.fill(0);
             ModellAuswahl.VertKlasVorgabe = 0;
         },
         {"Keine zulässigen  Verteilungen für  Beste Verteilung ausgewählt"}},
        {"invalid model options",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             t.fenster.panel.modellOk = false;
         },
         {"Keine gültige Verteilung gewählt"}},
        {"invalid given parameters",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             t.fenster.panel.parameterOk = false;
             Analyseart = 3;
             // A negative need must not raise a complaint about too few samples: the parameter
             // line is the only problem expected here.
             t.schicht.bedarf = -1;
         },
         {"Ungültige Parametervorgabe, "}},
        {"no analysis layer",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             AnalyseSchichtSetzen(nullptr);
         },
         {AnalyseSchichtFehltText}},
        {"no report editor",
         [](AnalyseLaufTest& t) {
             t.fenster.panel.gewaehlt = {1};
             t.fenster.mitReports = false;
         },
         {ReportFehltText}},
        {"two problems, each listed",
         [](AnalyseLaufTest& t) {
             // The loop has already cleared the ticks, which adds the line about the missing
             // output. So three texts are expected, in the order sample, output, limits.
             t.fenster.panel.grenzenOk = false;
             StichDatenGeladen = false;
         },
         {"Keine Stichprobe eingelesen", "Keine Ausgabe festgelegt",
          "Ungültige Zeichnungsgrenzen, bitte anpassen"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // GoogleTest calls SetUp and TearDown once per test, not per case, so the globals are
        // renewed by hand. TearDown comes first because SetUp has already run. The fixture's
        // members are not rebuilt by this, hence the assignments below.
        TearDown();
        SetUp();
        fenster.panel.gewaehlt.clear();
        fenster.panel.grenzenOk = fenster.panel.parameterOk = fenster.panel.modellOk = true;
        fenster.mitReports = true;
        fenster.speichern.clear();
        fenster.seiten.clear();
        fenster.piepen = 0;
        schicht.spur.clear();
        schicht.bedarf = 0;
        // Has to come after the resets, which would otherwise undo what the case prepares.
        f.vorbereiten(*this);
        lauf.ActionZuvAnalyseExecute();

        QStringList soll;
        for (const QString& t : f.probleme) soll << "7|" + P + t;
        soll << "7|" + P + "Analyse noch nicht möglich - Bitte Vorgaben anpassen (siehe Protokoll)";
        QStringList ist;
        // Only lines of style 7 count. The parameter message is cut back to its fixed beginning,
        // so whatever the run adds behind the comma does not matter to the comparison.
        for (const QString& z : Protokoll())
            if (z.startsWith("7|")) ist << (z.contains("Ungültige Parametervorgabe") ? "7|" + P + "Ungültige Parametervorgabe, " : z);
        EXPECT_EQ(ist, soll);
        EXPECT_TRUE(schicht.spur.filter("Starten").isEmpty());
        // A refused run keeps the report names: no new dated single report.
        EXPECT_EQ(fenster.speichern, std::vector<bool>{false});
        EXPECT_EQ(Zeilen("Analyse beendet").size(), 1);
        EXPECT_EQ(fenster.piepen, 1);
        EXPECT_EQ(fenster.seiten.last(), "Protokoll");
        EXPECT_FALSE(lauf.Laeuft());
    }
}

TEST_F(AnalyseLaufTest, TooFewTickedSamplesShowTheSampleSelection) {
    Analyseart = 7;
    schicht.bedarf = 2;
    fenster.panel.gewaehlt = {3};
    fenster.liste.meldung = "Mindestens 2 ausgewählte Stichproben erforderlich";
    lauf.ActionZuvAnalyseExecute();
    EXPECT_EQ(Zeilen("Mindestens"), QStringList{"7|" + P + "Mindestens 2 ausgewählte Stichproben erforderlich"});
    // Read as: do not display, at least 2, default 0, at most 100. The 2 is the need reported by
    // the layer.
    EXPECT_EQ(fenster.liste.spur, QStringList({"Anzahl 0 2 0 100", "Auswahl"}));
    EXPECT_TRUE(fenster.seiten.contains("Stichproben/Excelformat"));
    EXPECT_TRUE(schicht.spur.isEmpty());
}

TEST_F(AnalyseLaufTest, RefusedStartKeepsTheReportNamesAndSkipsTheSteps) {
    fenster.panel.gewaehlt = {1};
    schicht.startOk = false;
    lauf.ActionZuvAnalyseExecute();
    EXPECT_EQ(schicht.spur, QStringList{"Starten 1 3"});
    // Not even step 1 may be written, so the step lines can only begin once the layer has accepted
    // the start.
    EXPECT_TRUE(Zeilen("Analyseschritt").isEmpty());
    EXPECT_EQ(fenster.speichern, std::vector<bool>{false});
    EXPECT_FALSE(AnalyseLaeuft);
}

TEST_F(AnalyseLaufTest, PresetModelAndFlagsComeBackWhenAStepChangesOrThrows) {
    fenster.panel.gewaehlt = {1, 7};
    for (const bool wirft : {false, true}) {
        SCOPED_TRACE(wirft);
        // Set anew in each round, because the hook overwrites the model, the mark and the mode in
        // its very first step.
        AnalyseVorgabe->fIVert = 4;
        ParaRech->fFuMark.fill(0);
        ParaRech->fFuMark[5] = 1;
        fenster.fortschritt.clear();
        fenster.speichern.clear();
        schicht.schritt = [wirft](int i) {
            AnalyseVorgabe->fIVert = 17;
            ParaRech->fFuMark[5] = 0;
            BesteVerteilungModus = true;
            RechenStatus = 12;
            // Throws in the second step, when the changes of the first are already in force;
            // restoring must therefore work on the way out of an exception too.
            if (wirft && i == 7) throw std::runtime_error("Schritt");
            return true;
        };
        // An exception from a step is passed on to the caller, but only after the final part has
        // run, as the checks below show for both rounds alike.
        if (wirft) EXPECT_THROW(lauf.ActionZuvAnalyseExecute(), std::runtime_error);
        else lauf.ActionZuvAnalyseExecute();
        EXPECT_EQ(AnalyseVorgabe->fIVert, 4);
        EXPECT_EQ(ParaRech->fFuMark[5], 1);
        EXPECT_FALSE(BesteVerteilungModus);
        EXPECT_FALSE(AnalyseLaeuft);
        EXPECT_FALSE(fenster.panel.AnalyseGestartet);
        EXPECT_EQ(fenster.fortschritt, std::vector<bool>({true, false}));
        EXPECT_EQ(fenster.speichern, std::vector<bool>{true});
        EXPECT_EQ(Zeilen("Analyse beendet").size(), 1);
        EXPECT_FALSE(lauf.Laeuft());
    }
    // A failing save does not stop the rest of the final part.
    schicht.schritt = nullptr;
    fenster.fortschritt.clear();
    // Unlike the exception of a step, this one must stay inside the run: the call below has no
    // EXPECT_THROW, and an escaping exception would fail the test.
    fenster.beimSpeichern = [] { throw std::runtime_error("Platte voll"); };
    lauf.ActionZuvAnalyseExecute();
    EXPECT_EQ(fenster.fortschritt, std::vector<bool>({true, false}));
    EXPECT_FALSE(AnalyseLaeuft);
}

TEST_F(AnalyseLaufTest, SecondStartDuringARunIsIgnored) {
    fenster.panel.gewaehlt = {1, 7};
    schicht.schritt = [this](int) {
        // Called from inside each of the two steps. If the driver did not refuse it, every nested
        // run would start another one without end.
        lauf.ActionZuvAnalyseExecute();
        return true;
    };
    lauf.ActionZuvAnalyseExecute();
    EXPECT_EQ(schicht.spur.filter("Starten").size(), 1);
    EXPECT_EQ(schicht.spur.filter("Schritt").size(), 2);
    EXPECT_EQ(Zeilen("Analyse beendet").size(), 1);
    EXPECT_EQ(fenster.speichern.size(), 1u);
    // After the run a new start is taken again.
    lauf.ActionZuvAnalyseExecute();
    // The log was not cleared, so 2 means one start from the first run and one from this.
    EXPECT_EQ(schicht.spur.filter("Starten").size(), 2);
}

TEST_F(AnalyseLaufTest, ProtocolLinesOfAnyText) {
    const QString lang(10000, u'x');
    lauf.ProtokollZeile("erste\r\nzweite\ndritte");
    lauf.ProtokollZeile(QString());
    lauf.ProtokollZeile(lang);
    // Empty text adds neither a protocol line nor a separator to Fetext, which is expected to
    // begin directly with the first error.
    lauf.ProtokollFehler(QString());
    // Errors treat a line break differently from ordinary lines: the protocol drops it and stays
    // on one line, giving "einsmit" without a space, while Fetext keeps it and joins the errors
    // with a further break.
    lauf.ProtokollFehler("Fehler eins\r\nmit Umbruch");
    lauf.ProtokollFehler("Fehler zwei");
    EXPECT_EQ(Protokoll(), QStringList({"0|" + P + "erste", "0|" + P + "zweite", "0|" + P + "dritte",
                                        "0|" + P + lang, "7|" + P + "Fehler einsmit Umbruch",
                                        "7|" + P + "Fehler zwei"}));
    EXPECT_EQ(lauf.Fetext, "Fehler eins\r\nmit Umbruch\r\nFehler zwei");

    // Entry texts with line breaks and empty ones still give their step lines.
    fenster.panel.gewaehlt = {2, 3};
    fenster.panel.texte[2] = "Funktions-\r\nwerte";
    fenster.panel.texte[3].clear();
    lauf.ActionZuvAnalyseExecute();
    EXPECT_EQ(Zeilen("Analyseschritt 5"), QStringList{"0|" + P + "Analyseschritt 5 : Funktions-"});
    // The second half of the entry text becomes a bulleted line of its own and carries no step
    // number.
    EXPECT_EQ(Zeilen("werte"), QStringList{"0|" + P + "werte"});
    EXPECT_EQ(Zeilen("Analyseschritt 6"), QStringList{"0|" + P + "Analyseschritt 6 : "});
}

} // namespace
