// The project frames driven offscreen: the project panel's output entries and limits, the
// options frame and dialog, the model selection, the distribution selection, the parameter
// entry and the registration with the main window.
#include "projekte_fixture.h"

#include "datenbasis.h"
#include "auswertungsdienste.h"
#include "dialoglauf.h"
#include "empirisch.h"
#include "formatkopie.h"
#include "inidatei.h"
#include "analyseobjekte.h"
#include "kwauswahlframe.h"
#include "modellauswahlframe.h"
#include "optionsframe.h"
#include "parameterframe.h"
#include "vergleich.h"
#include "projekteanbindung.h"
#include "projektpanel.h"
#include "protokoll.h"
#include "shellframe.h"
#include "skalierung.h"
#include "zufall.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace {

// Runs the project frames against the program's global settings, which the frames read and write
// directly. SetUp builds a known data basis and records message boxes instead of showing them;
// TearDown puts back the globals the tests change. A test that alters another global must restore
// it itself or be sure that the data basis is set up anew for the next one.
class ProjekteUiTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        // Copied before the first check that can abort SetUp, because TearDown writes the copy
        // back even then.
        anpassung_ = AnpassungsOptionen;
        // A fixed style makes the frames look and measure alike on each platform; QApplication
        // takes ownership of it.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        ASSERT_TRUE(ordner.isValid());
        // The INI file lies in the test's new temporary folder, so no settings of the user or of
        // another test get in.
        TIniDatei ini(ordner.filePath(QStringLiteral("t.INI")));
        DatenBasisInitialisieren(TSchriftDaten{"DejaVu Sans", 9}, ini);
        Ruhemodus = false;
        // Answers each box with Ok and keeps its text in order, so that a test can compare the
        // whole list.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            meldungen.append(box.text);
            return MeldungsErgebnis::Ok;
        });
    }
    void TearDown() override {
        // The installed steps capture locals of the test body by reference, and those are already
        // gone here; the driver must not survive into the next test.
        DialogLauf.zuruecksetzen();
        DatenBasisFinalisieren();
        AnpassungsOptionen = anpassung_;
        HomogenitaetsTestAn = false;
        StichprobenHistorieWahl = 0;
        DiagnoseText.clear();
        ProjekteTest::TearDown();
    }
    // Drives the next dialogs: the step sees the shown dialog; the result is the dialog's.
    void fuehren(std::function<void(QDialog&)> schritt) {
        // The step is captured by value because the parameter ends with this call, while the
        // dialog runs later.
        DialogLauf.installieren([schritt](QDialog& d) {
            d.show();
            schritt(d);
            // A step that leaves its dialog open would otherwise keep it on screen. 2 is not the 1
            // that the steps use for OK, so such a dialog does not count as confirmed.
            if (d.isVisible()) d.done(2);
            return d.result();
        });
    }
    std::unique_ptr<TTLX_Pro_Frame> Panel() {
        auto p = std::make_unique<TTLX_Pro_Frame>();
        p->Einrichten(false, 0, 8);
        return p;
    }
    static bool Aktiv(const QListWidget* l, int i) { return l->item(i)->flags() & Qt::ItemIsEnabled; }
    // Lists the disabled entries in ascending order, so a test can compare the complete set and
    // also notices an entry that is locked in addition.
    static std::vector<int> Gesperrt(const QListWidget* l) {
        std::vector<int> g;
        for (int i = 0; i < l->count(); ++i)
            if (!Aktiv(l, i)) g.push_back(i);
        return g;
    }
    // The process type is set first so that the click already finds it. The method is chosen by a
    // real click, which runs the panel's handlers as for a user.
    void Methode(TTLX_Pro_Frame& p, int methode, int prozessart = 0) {
        p.RadioGroup3->SetItemIndex(prozessart);
        p.RadioGroup2->Knopf(methode)->click();
    }

    QTemporaryDir ordner;
    TAnpassungsOptionen anpassung_;
};

TEST_F(ProjekteUiTest, PanelSperrtEintraegeJeMethodeUndZaehltNurAktive) {
    auto p = Panel();
    ASSERT_EQ(p->CheckListBox1->count(), 15);
    EXPECT_EQ(p->RadioGroup2->Anzahl(), 8);
    EXPECT_EQ(p->RadioGroup2->Knopf(0)->text(), QStringLiteral("Empirische Statistik * "));
    Methode(*p, 0);
    EXPECT_EQ(Analyseart, 0);
    EXPECT_EQ(p->property("HelpContext").toInt(), 21);
    EXPECT_EQ(Gesperrt(p->CheckListBox1), (std::vector<int>{0, 12, 13, 14}));
    Methode(*p, 4);
    // Method 4 locks entries 1, 2, 4, 5 and 6 on top of those locked for method 0.
    EXPECT_EQ(Gesperrt(p->CheckListBox1), (std::vector<int>{0, 1, 2, 4, 5, 6, 12, 13, 14}));
    Methode(*p, 6, 2);
    EXPECT_EQ(ProzessArt, 2);
    EXPECT_EQ(p->CheckListBox1->item(7)->text(), QStringLiteral("Aufgabenverfügbarkeit"));
    // 13 of the 15 entries are locked; the next check shows that the two left are 2 and 7.
    EXPECT_EQ(Gesperrt(p->CheckListBox1).size(), 13u);
    EXPECT_TRUE(Aktiv(p->CheckListBox1, 2) && Aktiv(p->CheckListBox1, 7));
    // Entries 0, 1 and 7 are ticked at creation; only 7 counts with method 6.
    EXPECT_EQ(p->MarkierungZaehlen(), 1);
    // "Alles auswählen" ticks the disabled entries too; only the enabled ones count.
    p->cxButton1->click();
    EXPECT_EQ(p->CheckListBox1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(p->MarkierungZaehlen(), 2);
    // Entry 0 is ticked but disabled, so it does not count as chosen. A tick alone says nothing
    // about what will be output.
    EXPECT_FALSE(p->AusgabeEintragGewaehlt(0));
    p->cxButton2->click();
    EXPECT_EQ(p->MarkierungZaehlen(), 0);
    EXPECT_FALSE(p->AusgabeEintragGewaehlt(2));
    // Asking for an entry also leaves its text in the global DiagnoseText, even when the answer is
    // false.
    EXPECT_EQ(DiagnoseText, p->TeilReportText(2));
    EXPECT_EQ(p->MethodenString(true),
              QStringLiteral("Prozessmodelle (N,A,RND,REK): Aufgabenverfügbarkeit  (asymptotisch)  "));
}

TEST_F(ProjekteUiTest, PanelNimmtZeichengrenzen) {
    auto p = Panel();
    p->Edit1->clear();
    p->Edit2->clear();
    // Empty fields are no error: they are filled with 0 and 1000, and the upper limit becomes
    // MaxKla.
    EXPECT_TRUE(p->ZeichenGrenzenMerken(true));
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(p->Edit2->text(), QStringLiteral("1000"));
    EXPECT_EQ(p->MaxKla(), 1000);
    p->Edit1->setText(QStringLiteral("5"));
    p->Edit2->setText(QStringLiteral("5"));
    // The upper limit must lie above the lower one; equal values are refused.
    EXPECT_FALSE(p->ZeichenGrenzenMerken(true));
    // Shown on the page "Grafik", invalid limits ask the output-limit dialog.
    p->show();
    p->PageControl1->setCurrentWidget(p->TabSheet3);
    // Plays the user: the limits go into AnalyseVorgabe, and returning true confirms them. The
    // panel then has to fetch 9 from there into Edit2, which still shows 5.
    AusgabegrenzenDialogDienst.installieren([](Extended) {
        AnalyseVorgabe->fUGrZeich = 1;
        AnalyseVorgabe->fOGrZeich = 9;
        return true;
    });
    EXPECT_TRUE(p->ZeichenGrenzenMerken(false));
    EXPECT_EQ(p->Edit2->text(), QStringLiteral("9"));
    EXPECT_FALSE(p->GrenzCheckBox->isChecked());
    p->Edit2->setText(QStringLiteral("abc"));
    // A declined dialog makes the call fail and leaves the invalid text in the field, which the
    // next checks rely on.
    AusgabegrenzenDialogDienst.installieren([](Extended) { return false; });
    EXPECT_FALSE(p->ZeichenGrenzenMerken(false));
    // A read sample's limits go into the edits unless a run has started or the box is off.
    StichEin->fUGr = 3;
    StichEin->fOGr = 70;
    // GrenzCheckBox has been off since the dialog was confirmed, so the sample's limits are
    // ignored here. The next call is stopped by AnalyseGestartet alone, and the third has neither
    // obstacle and takes 3 and 70.
    p->GrenzenZuweisung();
    EXPECT_EQ(p->Edit2->text(), QStringLiteral("abc"));
    p->GrenzCheckBox->setChecked(true);
    p->AnalyseGestartet = true;
    p->GrenzenZuweisung();
    EXPECT_EQ(p->Edit2->text(), QStringLiteral("abc"));
    p->AnalyseGestartet = false;
    p->GrenzenZuweisung();
    EXPECT_EQ(p->Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(p->Edit2->text(), QStringLiteral("70"));
    // The run settings written at a start and read back into the groups.
    Methode(*p, 5);
    p->RadioGroup4->SetItemIndex(2);
    p->InitEinstellungen();
    // The stored value is the group's index plus one: index 2 becomes 3.
    EXPECT_EQ(Versuchsplanart, 3);
    Versuchsplanart = 9;
    // With true the direction turns round and the group is set from the global. By the index rule
    // 9 would be index 8; the group falls back to its first entry instead.
    p->InitEinstellungen(true);
    EXPECT_EQ(p->RadioGroup4->ItemIndex(), 0);
}

TEST_F(ProjekteUiTest, OptionenZeigenUndSpeichernUmgerechnet) {
    // The frame shows this value one higher than it is stored: 299 appears as 300, and 300 goes
    // back as 299. The other start values are chosen partly outside the accepted range, to show
    // what loading and storing make of them.
    ZeiKlaZaNeu = 299;
    AnalyseVorgabe->fSicherVor = 1.5L;
    UmfMax = 50;
    SimulationsUmfang = 50;
    RandomStart = 644;
    TOptionsFrame f;
    f.OptionenAbfragen();
    EXPECT_EQ(f.Wert(QStringLiteral("SpinEdit2")).toInt(), 300);
    // The stored 1.5 is not accepted as a confidence value; the field shows 0.9, and storing
    // writes that back.
    EXPECT_DOUBLE_EQ(f.Wert(QStringLiteral("Tesiwert")).toDouble(), 0.9);
    EXPECT_EQ(f.Wert(QStringLiteral("RandomSpin")).toInt(), 644);
    f.WertSetzen(QStringLiteral("SpinEdit2"), 300);
    f.WertSetzen(QStringLiteral("JahreSpin"), 30);
    f.OptionenSetzen();
    // The year window has two holders, the stored default and the format settings in use, and both
    // must change together.
    EXPECT_EQ(TwoDigitYearCenturyWindowVorgabe, 30);
    EXPECT_EQ(FormatKopie.TwoDigitYearCenturyWindow, 30);
    EXPECT_EQ(ZeiKlaZaNeu, 299);
    // The test never edits these two fields: the 50 set above comes back as 100 merely by loading
    // and storing.
    EXPECT_EQ(UmfMax, 100);
    EXPECT_EQ(SimulationsUmfang, 100);
    EXPECT_EQ(RandomStart, 644);
    // The value is an Extended that passed through a field, so it is compared with a tolerance.
    EXPECT_NEAR(static_cast<double>(AnalyseVorgabe->fSicherVor), 0.9, 1e-12);
    // A stored method 4 shows as the best method and goes back as 9.
    AnalyseVorgabe->fPSchaetzVer = 4;
    f.OptionenAbfragen();
    EXPECT_EQ(f.Wert(QStringLiteral("Schatz")).toInt(), 3);
    f.OptionenSetzen();
    EXPECT_EQ(AnalyseVorgabe->fPSchaetzVer, 9);
    // The table layouts of the exports are offered by their names.
    auto* excel = f.findChild<QComboBox*>(QStringLiteral("TabLayoutComboBox"));
    ASSERT_NE(excel, nullptr);
    ASSERT_EQ(excel->count(), 21);
    EXPECT_EQ(excel->itemText(19), QStringLiteral("Ohne"));
    auto* word = f.findChild<QComboBox*>(QStringLiteral("WordLayoutComboBox"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->itemText(10), QStringLiteral("Ohne Format"));
}

TEST_F(ProjekteUiTest, UngueltigeNutzungWirdAuchAufDerSeiteAbgewiesen) {
    TOptionsFrame f;
    f.OptionenAbfragen();
    f.WertSetzen(QStringLiteral("TagNutz"), 25.0);
    f.WertSetzen(QStringLiteral("NutzJahr"), 0.0);
    f.WertSetzen(QStringLiteral("SpinEdit2"), 500);
    f.OptionenSetzen(); // as the main window applies its page
    // Both fields are checked in one pass, so the user sees both messages and not just the first.
    EXPECT_EQ(meldungen, QStringList({QStringLiteral("Ungültige Vorgabe für Betriebsstunden pro Tag !"),
                                      QStringLiteral("Ungültige Vorgabe für Nutzungstage pro Jahr !")}));
    // A refused value is replaced by the full 24 hours and 365 days, in the globals as well as in
    // the field.
    EXPECT_EQ(STU_proTag, 24.0);
    EXPECT_EQ(Tage_Pro_Jahr, 365.0);
    EXPECT_EQ(ZeiKlaZaNeu, 299); // nothing half-applied
    EXPECT_DOUBLE_EQ(f.Wert(QStringLiteral("TagNutz")).toDouble(), 24.0);
    // 366 is still accepted as the days of a leap year. This second apply also shows that the
    // entry of 500 was kept during the refused one: it is now stored as 499.
    f.WertSetzen(QStringLiteral("NutzJahr"), 366.0);
    f.OptionenSetzen();
    EXPECT_EQ(Tage_Pro_Jahr, 366.0);
    EXPECT_EQ(ZeiKlaZaNeu, 499);
    // Writes into the edit itself, since text that is no number is what a user could type there.
    qobject_cast<QLineEdit*>(f.Control(QStringLiteral("TagNutz")))->setText(QStringLiteral("abc"));
    EXPECT_FALSE(f.NutzungPruefen(false));
}

TEST_F(ProjekteUiTest, StandardvorgabenWerdenVonDerSeiteNichtZurueckgeschrieben) {
    TOptionsFrame seite; // the main window's page
    seite.OptionenAbfragen();
    YAchseAnpassen = false;
    // The second load puts false into the page. The defaults then set the global to true behind
    // its back, and a page that simply wrote its controls back would undo them.
    seite.OptionenAbfragen();
    AnalyseStandardVorgaben(false);
    EXPECT_TRUE(YAchseAnpassen);
    seite.OptionenSetzen(); // leaving the page, a run or the closing applies it
    EXPECT_TRUE(YAchseAnpassen);
}

TEST_F(ProjekteUiTest, OptionsdialogBleibtBeiUngueltigerNutzungOffen) {
    // -1 means that the step never ran, so a dialog that did not open fails the check instead of
    // passing as "closed".
    int offenNachOk = -1;
    fuehren([&](QDialog& d) {
        auto& dlg = dynamic_cast<TOptionsDialog&>(d);
        dlg.Frame->WertSetzen(QStringLiteral("TagNutz"), 25.0);
        // done(1) is what OK leads to. With 25 hours the dialog has to refuse and stay visible;
        // with 12 the same call closes it and applies the value.
        d.done(1);
        offenNachOk = d.isVisible();
        dlg.Frame->WertSetzen(QStringLiteral("TagNutz"), 12.0);
        d.done(1);
    });
    OptionenDialogZeigen(false);
    EXPECT_EQ(offenNachOk, 1);
    EXPECT_EQ(STU_proTag, 12.0);
}

TEST_F(ProjekteUiTest, NurGeaenderteT0ErmittlungRechnetDieEmpirikNeu) {
    Laden({10, 20, 30, 40, 50}, {60});
    StichDatenGeladen = true;
    TOptionsFrame f;
    f.OptionenAbfragen();
    // 7 serves as a marker: a new calculation of the empirical values sets fWieder to 0, so a 7
    // that is still there proves that none took place.
    StichEin->fWieder = 7;
    f.OptionenSetzen();
    EXPECT_EQ(StichEin->fWieder, 7); // nothing changed, nothing recomputed
    f.WertSetzen(QStringLiteral("Parameter3"), 2);
    f.OptionenSetzen();
    EXPECT_TRUE(f.P3_Neu);
    EXPECT_EQ(AnalyseVorgabe->fP3Sch, 2);
    EXPECT_EQ(StichEin->fWieder, 0);
    // Again at the next apply until the frame reloads.
    StichEin->fWieder = 7;
    f.OptionenSetzen();
    EXPECT_EQ(StichEin->fWieder, 0);
    // Loading the frame anew ends the pending change, so the apply after it leaves the marker
    // alone.
    f.OptionenAbfragen();
    StichEin->fWieder = 7;
    f.OptionenSetzen();
    EXPECT_EQ(StichEin->fWieder, 7);
}

TEST_F(ProjekteUiTest, EinstellungsdateiHinUndZurueck) {
    TOptionsFrame f;
    f.setObjectName(QStringLiteral("OPtDiaframeTest"));
    f.OptionenAbfragen();
    const QString datei = ordner.filePath(QStringLiteral("o.OPT"));
    f.WertSetzen(QStringLiteral("SpinEdit2"), 500);
    // The first argument gives the direction: false writes the frame's values to the file, true
    // reads them back.
    ASSERT_TRUE(f.EinstellungenSichern(false, datei));
    // Changed between writing and reading, so that the 500 expected below can only come from the
    // file.
    f.WertSetzen(QStringLiteral("SpinEdit2"), 20);
    ASSERT_TRUE(f.EinstellungenSichern(true, datei));
    EXPECT_EQ(f.Wert(QStringLiteral("SpinEdit2")).toInt(), 500);
    EXPECT_FALSE(f.EinstellungenSichern(true, ordner.filePath(QStringLiteral("fehlt.OPT"))));
}

TEST_F(ProjekteUiTest, EinEreignisErzwingtAusgewaehlteVerteilung) {
    // The first list holds the events, the second the other values of the sample. Only events
    // count for the lock: three values with one event are still too few for a free choice.
    Laden({10}, {20, 30});
    StichDatenGeladen = true;
    TModellAuswahlFrm f;
    EXPECT_FALSE(f.StichUmfangAbfragen());
    EXPECT_EQ(f.ModellWahl(), 3);
    EXPECT_FALSE(f.RadioGroup1->isEnabled());
    EXPECT_EQ(f.Panel2->text(), QStringLiteral("1 Ereignis (nur Expon./Weibull möglich)"));
}

// Each sample read is checked: one event locks the choice to the first distribution, the
// next sample with 20 events frees it and the user's own choice returns, also a chosen Weibull.
TEST_F(ProjekteUiTest, ModellsperreJeStichprobeUndEigeneWahlKehrtZurueck) {
    auto p = Panel();
    Methode(*p, 1);
    TModellAuswahlFrm& f = *p->MyModellAuswahlFrm;
    std::vector<Extended> zwanzig;
    for (int i = 1; i <= 20; ++i) zwanzig.push_back(10 * i);
    StichDatenGeladen = true;
    // Does what follows the reading of a sample: load the data, then let the panel check the model
    // choice.
    const auto lesen = [&](const std::vector<Extended>& ereignisse) {
        Laden(ereignisse);
        p->ModellwahlPruefen();
    };
    // The lock shows in the group and in the note, which is hidden exactly while the choice is
    // free. The globals are checked along with the frame because the run takes its model from
    // them.
    const auto wahlPruefen = [&](int wahl, Integer verteilung, bool frei) {
        EXPECT_EQ(f.RadioGroup1->isEnabled(), frei);
        EXPECT_EQ(f.Panel2->isHidden(), frei);
        EXPECT_EQ(f.ModellWahl(), wahl);
        EXPECT_EQ(ModellAuswahl.VertKlasVorgabe, wahl);
        EXPECT_EQ(ModellAuswahl.IVertVorgabe, verteilung);
    };
    const Integer erste = AuswahlVerteilungsNummern(false, true).front();

    f.Wahl[1]->click();
    // The order is the point of the test: free, locked, free again. The last round expects the
    // same as the first, so the forced choice 3 must not have overwritten the user's choice 1.
    for (const auto& [ereignisse, wahl, verteilung, frei] :
         {std::tuple{zwanzig, 1, Integer{0}, true}, {std::vector<Extended>{10}, 3, erste, false},
          {zwanzig, 1, Integer{0}, true}}) {
        // Adds the number of events to a failure message, which tells the rounds apart.
        SCOPED_TRACE(ereignisse.size());
        lesen(ereignisse);
        wahlPruefen(wahl, verteilung, frei);
    }
    EXPECT_EQ(f.Panel2->text(), QString());

    // Sets distribution 2 with choice 3. Here the lock forces the same choice 3, so only the
    // distribution number shows whether the user's own setting came back.
    f.ManuelleModellVorgabe(2, 3);
    lesen({10});
    wahlPruefen(3, erste, false);
    lesen(zwanzig);
    wahlPruefen(3, 2, true);
    EXPECT_EQ(f.ComboBox1->currentText(), VerteilungsTypKurztext(2));
}

TEST_F(ProjekteUiTest, AusgewaehlteVerteilungOhneGueltigenNamenFaelltAufWeibull) {
    TModellAuswahlFrm f;
    f.Wahl[3]->setChecked(true);
    f.ComboBox1->setCurrentIndex(-1);
    ModellAuswahl.IVertVorgabe = 0;
    // The first query fails but repairs the selection: Weibull, number 2, goes into the global and
    // the box. The second query therefore succeeds and passes the number on to AnalyseVorgabe.
    EXPECT_FALSE(f.Modelloptionsabfrage(true));
    EXPECT_EQ(f.ComboBox1->placeholderText(), QStringLiteral("Keine gültige Verteilung gewählt"));
    EXPECT_EQ(ModellAuswahl.IVertVorgabe, 2);
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Weibull"));
    EXPECT_TRUE(f.Modelloptionsabfrage(false));
    EXPECT_EQ(AnalyseVorgabe->fIVert, 2);
}

TEST_F(ProjekteUiTest, SignifikanzUndLDBereichImModelldialog) {
    TModellAuswahlFrm f;
    f.ModellAnsichtanpassen(true, true);
    // Entries use the decimal comma. 0,001 is still allowed while 0,0005 is below the range and
    // 0,999 above it.
    const std::pair<const char*, bool> faelle[] = {{"0,999", false}, {"0,0005", false},
                                                   {"0,001", true}, {"abc", false}};
    for (const auto& [text, gut] : faelle) {
        f.Irtum->setText(QString::fromLatin1(text));
        EXPECT_EQ(f.Modelloptionsabfrage(true), gut) << text;
    }
    // The refused "abc" came after 0,001, so a refused entry leaves the last valid value in place.
    EXPECT_EQ(ModellAuswahl.IrtumsWktVorgabe, 0.001);

    int offen = -1;
    fuehren([&](QDialog& d) {
        auto& dlg = dynamic_cast<TModellAuswahlDlg&>(d);
        dlg.Frame->Irtum->setText(QStringLiteral("0,05"));
        // A minimum equal to the maximum is refused and the dialog stays open; raising the maximum
        // to 200 lets the second OK through.
        dlg.Frame->MinEdit->setText(QStringLiteral("100"));
        dlg.Frame->MaxEdit->setText(QStringLiteral("100"));
        d.done(1);
        offen = d.isVisible();
        dlg.Frame->MaxEdit->setText(QStringLiteral("200"));
        d.done(1);
    });
    // Drops what the refused entries above may have reported, so that the list holds only the
    // dialog's message.
    meldungen.clear();
    EXPECT_TRUE(ModellAuswahlDialogZeigen(true, true, true));
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(meldungen, QStringList(QStringLiteral("LD-Maximium <= LD-Minimum !")));
    EXPECT_EQ(ModellAuswahl.LDMaxVorgabe, 200);
    EXPECT_TRUE(HomogenitaetsTestAn);
}

TEST_F(ProjekteUiTest, VerteilungsauswahlAlsFunktionsmarken) {
    TKWAuswahlFrame* f = nullptr;
    QWidget eltern;
    // Set before the frame is created, because the frame builds its own object name from that of
    // its parent.
    eltern.setObjectName(QStringLiteral("P"));
    KWAuswahlframeAnlegen(1, 1, f, &eltern);
    ASSERT_GT(f->KWCheckListBox->count(), 3);
    EXPECT_EQ(f->objectName(), QStringLiteral("KWAuswahlframe_P"));
    f->cxButton2->click();
    TIntAnzFeld marken;
    // Filled with 1 so that the check of marken[1] below shows that FumarkAbfrage also clears the
    // marks of unticked distributions.
    marken.fill(1);
    EXPECT_EQ(f->FumarkAbfrage(marken), 0);
    EXPECT_EQ(meldungen, QStringList(QStringLiteral("Keine Verteilungen ausgewählt !")));
    f->KWCheckListBox->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(f->FumarkAbfrage(marken), 1);
    // The marks are indexed by distribution number, not by list row: row 1 stands for number 2.
    EXPECT_EQ(marken[2], 1); // the second entry is Weibull
    EXPECT_EQ(marken[1], 0);
    EXPECT_EQ(f->MarkierungZaehlen(), 1);
}

TEST_F(ProjekteUiTest, ParameterEingabe) {
    TParameterFrame* f = nullptr;
    QWidget eltern;
    TIntAnzFeld marken;
    marken.fill(1);
    // 0 is no distribution in the list; the frame then settles on number 2, as the check of
    // Wahl_Ivert shows.
    AnalyseVorgabe->fIVert = 0;
    ParameterframeAnlegen(marken, &eltern, f);
    f->InitFrame(marken, false);
    // The rows follow the distribution numbers: row 20 is number 21, and row 18, chosen further
    // down, is number 19.
    ASSERT_EQ(f->ListBox1->count(), 21);
    EXPECT_EQ(f->ListBox1->item(20)->text().left(3), QStringLiteral("21="));
    f->ParameterAbfrage();
    EXPECT_EQ(f->Wahl_Ivert, 2);
    EXPECT_TRUE(f->PanelOgr->isHidden());

    f->Par1Edit->setText(QStringLiteral("2"));
    f->Par2Edit->setText(QStringLiteral("abc"));
    f->ParameterOK();
    // Text that is no number counts as 0 and is also replaced in the field, so the display matches
    // the value used.
    EXPECT_EQ(ParaRech->fPar2, 0);
    EXPECT_EQ(f->Par2Edit->text(), QStringLiteral("0"));

    f->ListBox1->setCurrentRow(18); // 19
    f->ParameterAbfrage();
    EXPECT_EQ(f->Label5->text(), QStringLiteral("UGr."));
    // Distribution 19 brings in the additional panel, which stays hidden for number 2.
    EXPECT_FALSE(f->PanelOgr->isHidden());
    f->Par1Edit->setText(QStringLiteral("2"));
    f->Par2Edit->setText(QStringLiteral("3"));
    f->Par3Edit->setText(QStringLiteral("500"));
    f->Edit2->setText(QStringLiteral("500"));
    // With 500 in both Par3Edit and Edit2 the input is refused.
    EXPECT_FALSE(f->ParameterOK());

    // The WeiBayes box: only the shape is entered, and the run estimates by WeiBayes.
    f->WeibullBayesInit(true, true);
    // Number 19 was selected before, so the call has to switch to Weibull itself.
    EXPECT_EQ(f->Wahl_Ivert, 2);
    EXPECT_FALSE(f->Par2Edit->isEnabled());
    EXPECT_TRUE(WeiBayesSchalter);
    // WeiBayesSchalter is global; the call with false switches it off again.
    f->WeibullBayesInit(false, false);
    EXPECT_FALSE(WeiBayesSchalter);
}

TEST_F(ProjekteUiTest, VerteilungswahlOeffnetDieKandidatenDerBestenVerteilung) {
    QStringList titel;
    ListenAuswahlDienst.installieren([&titel](const QString& t, const QString&, const QString&,
                                              QStringList&, QStringList&) {
        titel.append(t);
        return false;
    });
    auto p = Panel();
    TModellAuswahlFrm modell;
    p->ToolButton4->click();
    modell.ToolButton4->click();
    // Removed within the test because the callback refers to the local titel.
    ListenAuswahlDienst.zuruecksetzen();
    // Two copies of the title, one for each button: the panel and the separate model frame open
    // the same list, and each click asks once.
    EXPECT_EQ(titel, QStringList(2, QStringLiteral("Verteilungstypen für Beste Verteilung")));
}

TEST_F(ProjekteUiTest, RahmenMeldenSichBeimHauptfensterAn) {
    QStringList klassen;
    std::vector<std::function<QWidget*(QWidget*)>> erzeuger;
    // Collects names and factories side by side, so klassen[i] belongs to erzeuger[i]. The fixed
    // order checked next is what the indexes below rely on.
    ProjekteUiAnschliessen([&](const QString& k, std::function<QWidget*(QWidget*)> e) {
        klassen << k;
        erzeuger.push_back(std::move(e));
    });
    EXPECT_EQ(klassen, QStringList({QStringLiteral("TTLX_Pro_Frame"), QStringLiteral("TOptionsFrame"),
                                    QStringLiteral("TFeaturesMainForm"), QStringLiteral("TStichListenFrame"),
                                    QStringLiteral("TShellBasisFrame"), QStringLiteral("TTLXDateiFrame")}));
    QWidget seite;
    QWidget* panel = erzeuger[0](&seite);
    QWidget* optionen = erzeuger[1](&seite);
    // The factories return plain QWidget pointers. The main window's service interfaces are
    // reached by a cast at run time, which gives null if a frame does not implement one.
    EXPECT_NE(dynamic_cast<TDatenblattRahmenDienst*>(erzeuger[2](&seite)), nullptr);
    QWidget* liste = erzeuger[3](&seite);
    EXPECT_NE(dynamic_cast<TProjektRahmenDienst*>(panel), nullptr);
    EXPECT_NE(dynamic_cast<TProjektPanel*>(panel), nullptr);
    EXPECT_NE(dynamic_cast<TOptionsRahmenDienst*>(optionen), nullptr);
    EXPECT_NE(dynamic_cast<TStichListenRahmenDienst*>(liste), nullptr);
    // The explorer tab's frames leave the placing to the registry.
    for (size_t i : {size_t(4), size_t(5)}) {
        QWidget behaelter;
        // A container with a layout is needed to notice a frame that adds itself. The frame must
        // be a child of the container and yet be absent from its layout, or it would be placed
        // twice.
        auto* l = new QVBoxLayout(&behaelter);
        QWidget* rahmen = erzeuger[i](&behaelter);
        EXPECT_EQ(l->indexOf(rahmen), -1) << klassen[int(i)].toStdString();
        EXPECT_EQ(rahmen->parentWidget(), &behaelter);
        // Deleting a child removes it from its parent, so the container does not delete it a
        // second time.
        delete rahmen;
    }
    QWidget behaelter;
    auto* explorer = dynamic_cast<TShellBasisFrame*>(erzeuger[4](&behaelter));
    ASSERT_NE(explorer, nullptr);
    EXPECT_NE(dynamic_cast<TExplorerRahmenDienst*>(explorer), nullptr);
    EXPECT_TRUE(explorer->StichToolButton->isHidden());
    EXPECT_NE(dynamic_cast<TVorschauRahmenDienst*>(erzeuger[5](&behaelter)), nullptr);
}

} // namespace
