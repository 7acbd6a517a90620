// The sample list frame and the structure tree offscreen: check list and selection check,
// the tree and its double click, removal with its questions, the list file through the
// buttons, the header view, and the tree frame's level coding, search and page routines.
#include "stichlisten_fixture.h"

#include "dialoglauf.h"
#include "historycombo.h"
#include "inidatei.h"
#include "kritdialog.h"
#include "protokoll.h"
#include "reportdokument.h"
#include "stichlistenframe.h"
#include "strukframe.h"
#include "suchbaum.h"
#include "zuletztliste.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

namespace {

class StichListenFrameTest : public StichListenTest {
protected:
    void SetUp() override {
        StichListenTest::SetUp();
        AktivesFormularPort.installieren([this](Word n) { aktiv.append(n); });
    }
    void TearDown() override {
        // The frame is destroyed before the hooks and the data of the base fixture are taken down,
        // so it does not outlive what it works on.
        frame.reset();
        DialogLauf.zuruecksetzen();
        StichListenTest::TearDown();
    }
    // The reference is valid until the next call or TearDown, since each call replaces the frame.
    // Tests that need sample nodes straight away read their samples before calling this; otherwise
    // StichListeAktualisieren has to follow.
    TStichListenFrame& Frame() {
        frame = std::make_unique<TStichListenFrame>();
        frame->Einrichten(false, 1, nullptr, nullptr);
        return *frame;
    }
    // The tree node of sample `i`.
    QTreeWidgetItem* ProbenKnoten(int i) const {
        // A sample node is recognised by level 2 and by its stored list index, which counts from
        // 0: ProbenKnoten(1) is b.TXT. The check list shows the same sample as "2 = b.TXT",
        // counting from 1.
        for (QTreeWidgetItem* k : frame->MyTreeFrame->TreeNT1->Knoten())
            if (TSuchBaum::TreeEbene(k) == 2 && TSuchBaum::IntWert(k) == i) return k;
        // Null when no node carries that index, for instance after the sample was removed; callers
        // that read from the node check this first.
        return nullptr;
    }
    void Waehlen(QTreeWidgetItem* k) const { frame->MyTreeFrame->TreeNT1->setCurrentItem(k); }
    // Three samples read as the window reads them.
    void DreiProben() { Einlesen({Probe("a.TXT"), Probe("b.TXT", 2), Probe("c.TXT", 3)}); }
    std::unique_ptr<TStichListenFrame> frame;
    QList<Word> aktiv;
};

TEST_F(StichListenFrameTest, AuswahlPruefungZaehltDieHaken) {
    TStichListenFrame& f = Frame();
    QString meldung;
    EXPECT_EQ(f.AnzahlWahlStichproben(false, 1, meldung, 0, 0), 0);
    EXPECT_EQ(meldung, QStringLiteral("Keine Stichprobenliste vorhanden !"));

    DreiProben();
    f.StichListeAktualisieren();
    ASSERT_EQ(f.CheckListBox1->count(), 3);
    EXPECT_EQ(f.CheckListBox1->item(1)->text(), QStringLiteral("2 = b.TXT"));
    // Ticking an item is enough to update the label and the flag in Stichprobenliste; no further
    // call is needed.
    f.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    f.CheckListBox1->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Auswahlanzahl:  2"));
    EXPECT_TRUE(Stichprobenliste[2]->StichAusgewaehlt);
    // The return value is the number ticked even when the check fails: 2 are ticked, 3 are
    // required, and 2 comes back. Whether the selection is acceptable shows in meldung, not in the
    // count.
    EXPECT_EQ(f.AnzahlWahlStichproben(false, 3, meldung, 0, 0), 2);
    EXPECT_EQ(meldung, QStringLiteral("Mindestens 3 ausgewählte Stichproben erforderlich"));
    EXPECT_TRUE(boxen.isEmpty());
    // The minimum of 1 is met, but 2 exceeds the upper limit of 1 in the last argument. The first
    // argument true also puts the text into a box; the calls before passed false and left boxen
    // empty.
    EXPECT_EQ(f.AnzahlWahlStichproben(true, 1, meldung, 0, 1), 2);
    EXPECT_EQ(meldung, QStringLiteral("Höchstens 1 ausgewählte Stichproben erlaubt"));
    EXPECT_EQ(boxen, QStringList{meldung});
    // Two ticks satisfy a minimum of 2 and a maximum of 100. The old text in meldung must be
    // emptied, since an empty text is the sign of success.
    EXPECT_EQ(f.AnzahlWahlStichproben(false, 2, meldung, 2, 100), 2);
    EXPECT_TRUE(meldung.isEmpty());

    // The ticks survive a rebuild; "letzte" leaves only the last one ticked.
    f.StichListeAktualisieren();
    EXPECT_EQ(f.CheckListBox1->item(0)->checkState(), Qt::Checked);
    // Of the samples 0 and 2 ticked so far, just index 2 keeps its tick, so the count falls from 2
    // to 1.
    f.StichListeAktualisieren(true);
    EXPECT_EQ(f.StichAuswahlAnzahl(), 1);
    EXPECT_TRUE(Stichprobenliste[2]->StichAusgewaehlt);
    // This button ticks all three samples; ToolButton8 further down removes every tick again.
    f.ToolButton7->click();
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Auswahlanzahl:  3"));
    f.AuswahListeAnzeigen();
    const QString text = f.Kopfbericht().Dokument().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Stichprobenauswahl"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3 = c.TXT"))) << text.toStdString();
    f.ToolButton8->click();
    EXPECT_EQ(AusgewaehlteStichprobenAnzahl(), 0);
    EXPECT_EQ(f.AnzahlWahlStichproben(false, 1, meldung, 0, 0), 0);
    // A filled list without ticks gives a different text from the missing list at the start of the
    // test, although both return 0.
    EXPECT_EQ(meldung, QStringLiteral("Keine Stichproben aus Stichprobenliste ausgewählt"));

    f.AuswahlAnzeige(false);
    EXPECT_FALSE(f.PageControl1->isTabVisible(2));
    // The page was hidden just before, so this call has to make it visible as well as bring it to
    // the front.
    f.AuswahlSeiteZeigen();
    EXPECT_TRUE(f.PageControl1->isTabVisible(2));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet3);
}

TEST_F(StichListenFrameTest, BaumDoppelklickMachtDieProbeAktuell) {
    DreiProben();
    TStichListenFrame& f = Frame();
    EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral("Liste"));
    // With this setup the button is not created and the pointer stays null, so code using it has
    // to check first.
    EXPECT_EQ(f.ToolButtonDeleteAnalyse, nullptr);
    EXPECT_EQ(f.PageControl1->tabText(1), QStringLiteral("Suche"));
    EXPECT_NE(f.MyVerzFrame, nullptr);
    // Four nodes are the root and the three samples.
    ASSERT_EQ(f.MyTreeFrame->Knotenanzahlabfragen(false), 4);
    EXPECT_EQ(f.StartNode->text(0), QStringLiteral("Stichprobenliste"));

    QTreeWidgetItem* b = ProbenKnoten(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(0), QStringLiteral("b.TXT"));
    Waehlen(b);
    // The tree command only notifies the active form, and here the port just records that. The
    // test therefore calls StichAusListeLesen itself to make the sample current.
    f.MyTreeFrame->BaumBefehl(1);
    EXPECT_EQ(aktiv, QList<Word>{Nachricht::StichprobeAusListe});
    ASSERT_TRUE(f.StichAusListeLesen());
    EXPECT_EQ(AktStichNummer, 1);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("b.TXT"));
    f.StichprobenKopfAnzeigeErneuern();
    EXPECT_TRUE(f.Kopfbericht().Dokument().toPlainText().contains(QStringLiteral("b.TXT")));

    // The root is no sample; a sample node with an index outside the list is refused.
    Waehlen(f.StartNode);
    // The root is refused silently, in contrast to the damaged sample node below, which raises a
    // box.
    EXPECT_FALSE(f.StichAusListeLesen());
    EXPECT_TRUE(boxen.isEmpty());
    // Three samples allow the indexes 0 to 2. With 7 the node still looks like a sample by its
    // level, so it is the range check that has to catch it.
    TSuchBaum::setIntWert(b, 7);
    Waehlen(b);
    EXPECT_FALSE(f.StichAusListeLesen());
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Keine gültige Stichprobe")});
}

TEST_F(StichListenFrameTest, EntfernenFragtUndLaesstDieUebrigen) {
    Einlesen({Probe("a.TXT")});
    TStichListenFrame& f = Frame();
    // One sample: the question whether all go.
    antwort = MeldungsErgebnis::Nein;
    // No node is selected, so a plain yes/no question about the whole list appears instead of the
    // choice dialog. After no, the sample must still be there.
    f.ToolButton3->click();
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Keine Stichprobe ausgewählt,\r\nalle Stichproben aus Liste entfernen ?")});
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    antwort = MeldungsErgebnis::Ja;
    f.ToolButton3->click();
    EXPECT_EQ(StichprobenlisteAnzahl, 0);
    EXPECT_TRUE(alle.contains(Nachricht::StichprobenAlleEntfernt));
    EXPECT_EQ(f.CheckListBox1->count(), 0);

    DreiProben();
    f.StichListeAktualisieren();
    boxen.clear();
    // Both recorders are emptied because StichprobenAlleEntfernt from the first part would spoil
    // the later check that it was not sent.
    alle.clear();
    QStringList antworten;
    int wahl = 1;
    // wahl is captured by reference, so this one handler serves three rounds: 0 cancels with
    // result 2, 1 picks the first radio button (the selected sample) and 2 the second (all
    // samples), both confirmed with result 1.
    DialogLauf.installieren([&](QDialog& d) {
        auto* k = dynamic_cast<TAuswahlDialog*>(&d);
        if (!k) return 2;
        antworten << k->Label1->text() << k->RadioButton[0]->text() << k->RadioButton[1]->text();
        if (wahl == 0) {
            d.done(2);
        } else {
            k->RadioButton[static_cast<size_t>(wahl - 1)]->setChecked(true);
            d.done(1);
        }
        return d.result();
    });
    Waehlen(ProbenKnoten(1));
    wahl = 0;
    f.ToolButton3->click();
    EXPECT_EQ(StichprobenlisteAnzahl, 3);
    // Each round appends three more texts, so the comparison is made right after the first one.
    EXPECT_EQ(antworten, QStringList({QStringLiteral("Entfernen aus Stichprobenliste von ?"),
                                      QStringLiteral("Ausgewählter Stichprobe: b.TXT"),
                                      QStringLiteral("Allen Stichproben")}));
    wahl = 1;
    // The node is looked up again by index before each round, because a removal changes the
    // indexes and may replace the nodes.
    Waehlen(ProbenKnoten(1));
    f.ToolButton3->click();
    EXPECT_EQ(StichprobenlisteAnzahl, 2);
    // After a removal no sample is current, which is what -1 stands for, and the message about the
    // empty data matrix goes out. The message for a completely emptied list must not be sent while
    // two samples remain.
    EXPECT_EQ(AktStichNummer, -1);
    EXPECT_TRUE(alle.contains(Nachricht::DatenmatrixLeer));
    EXPECT_FALSE(alle.contains(Nachricht::StichprobenAlleEntfernt));
    ASSERT_EQ(f.CheckListBox1->count(), 2);
    // The remaining samples move up: c.TXT was number 3 and becomes 2 once b.TXT is gone.
    EXPECT_EQ(f.CheckListBox1->item(1)->text(), QStringLiteral("2 = c.TXT"));
    EXPECT_TRUE(boxen.isEmpty());
    wahl = 2;
    // A node is selected here too, so it is the second radio button, not a missing selection, that
    // clears the whole list.
    Waehlen(ProbenKnoten(0));
    f.ToolButton3->click();
    EXPECT_EQ(StichprobenlisteAnzahl, 0);
}

TEST_F(StichListenFrameTest, ListeUeberDieKnoepfeSpeichernUndLaden) {
    DreiProben();
    TStichListenFrame& f = Frame();
    const QString sli = ordner.filePath("neu.SLI");
    QStringList titel;
    // One handler answers both the save and the open dialog with the same path; the collected
    // titles show which of them appeared and in which order.
    DialogLauf.installieren([&](QDialog& d) {
        auto* dateien = dynamic_cast<QFileDialog*>(&d);
        if (!dateien) return 2;
        titel << d.windowTitle();
        dateien->selectFile(sli);
        d.accept();
        return d.result();
    });
    f.ToolButton5->click();
    // The file is opened afresh for each read, so the value compared is the one on disk.
    EXPECT_EQ(TIniDatei(sli).ReadString(StichprobenSektion(), "Stichprobenanzahl", ""), QStringLiteral("3"));
    EXPECT_TRUE(boxen.isEmpty());
    // An existing file only after the question.
    TIniDatei(sli).WriteString(StichprobenSektion(), "Stichprobenanzahl", "9");
    // The 9 written before serves as a marker: saving three samples would turn it back into 3. If
    // it is still 9 after the no, the file was not overwritten.
    antwort = MeldungsErgebnis::Nein;
    f.ToolButton5->click();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(TIniDatei(sli).ReadString(StichprobenSektion(), "Stichprobenanzahl", ""), QStringLiteral("9"));
    // The count is put back to 3 so that it fits the three samples stored in the file before it is
    // loaded.
    TIniDatei(sli).WriteString(StichprobenSektion(), "Stichprobenanzahl", "3");

    // The list in memory is emptied first; the three samples counted afterwards can then only come
    // from the file.
    StichprobenlisteFreigeben();
    f.ToolButton4->click();
    EXPECT_EQ(StichprobenlisteAnzahl, 3);
    EXPECT_EQ(titel, QStringList({QStringLiteral("Stichprobenliste speichern"),
                                  QStringLiteral("Stichprobenliste speichern"),
                                  QStringLiteral("Stichprobenliste einlesen")}));
}

TEST_F(StichListenFrameTest, VerzeichnisknopfFragtOrdnerUndMaske) {
    Probe("a.TXT");
    Probe("b.DAT", 2);
    TStichListenFrame& f = Frame();
    // The folder question is answered with the test folder, whatever start folder and title are
    // passed.
    OrdnerDialog.installieren([this](const QString&, const QString&) { return ordner.path(); });
    QString frage;
    DialogLauf.installieren([&](QDialog& d) {
        auto* e = dynamic_cast<QInputDialog*>(&d);
        if (!e) return 2;
        frage = e->windowTitle() + u'|' + e->labelText() + u'|' + e->textValue();
        // The suggested mask *.TXT is recorded and then replaced. Of the two files in the folder
        // only b.DAT fits the new mask, which gives one file read and "1 Stichproben" in the
        // closing message.
        e->setTextValue(QStringLiteral("*.DAT"));
        d.accept();
        return d.result();
    });
    f.ToolButton6->click();
    EXPECT_EQ(frage, QStringLiteral("Stichprobenfilter|Filtermaske|*.TXT"));
    EXPECT_EQ(gelesen, QStringList{ordner.filePath("b.DAT")});
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Einlesen beendet\r\n1 Stichproben verarbeitet !")});
    // Without a loaded sample the limits are refused.
    LeereDatenMatrix();
    boxen.clear();
    f.GrenzToolButton->click();
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Es ist keine Stichprobe eingelesen !")});
}

// The tree frame on its own: a three-level tree with level coding from level 1.
class StrukFrameTest : public StichListenTest {
protected:
    void TearDown() override {
        eltern.reset();
        StichListenTest::TearDown();
    }
    // The frame is created under eltern, so the pointer is good only until TearDown or another
    // call of this method replaces the parent widget.
    TStrukFrame* Baum() {
        eltern = std::make_unique<QWidget>();
        TStrukFrame* f = nullptr;
        StrukturbaumAnlegen(f, eltern.get());
        TSuchBaum* b = f->TreeNT1;
        // Each node gets its level, the code as text 0 and the name as text 1. The level coding
        // takes codes and names from these two slots.
        const auto knoten = [b](QTreeWidgetItem* e, const char* text, int ebene, const char* code) {
            QTreeWidgetItem* k = b->AddChild(e, QString::fromUtf8(text));
            TSuchBaum::setTreeEbene(k, ebene);
            TSuchBaum::setStringWert(k, QString::fromUtf8(code), 0);
            TSuchBaum::setStringWert(k, QString::fromUtf8(text), 1);
            return k;
        };
        // The nodes are listed depth first: Werk 0, Halle 1, Motor 2, Motorlager 3, Pumpe 4. The
        // tests pick nodes by these positions in Knoten().
        QTreeWidgetItem* wurzel = knoten(nullptr, "Werk", 1, "W1");
        QTreeWidgetItem* halle = knoten(wurzel, "Halle", 2, "H7");
        knoten(halle, "Motor", 3, "M3");
        knoten(halle, "Motorlager", 3, "M4");
        knoten(wurzel, "Pumpe", 2, "P2");
        return f;
    }
    std::unique_ptr<QWidget> eltern;
};

TEST_F(StrukFrameTest, BaumBefehlCodiertDieEbenen) {
    TStrukFrame* f = Baum();
    EXPECT_EQ(f->Ebenen.start, -1);
    EXPECT_FALSE(f->Ebenen.aktiv);
    // The letters are placeholders that reveal which slots get written: whatever is still a letter
    // afterwards was left alone.
    f->Ebenen = {true, 1, 3, {"a", "b", "c", "d"}, {"A", "B", "C", "D"}};
    QList<Word> aktiv;
    AktivesFormularPort.installieren([&aktiv](Word n) { aktiv.append(n); });
    f->BaumBefehl(2);
    EXPECT_TRUE(aktiv.isEmpty()) << "nothing selected";
    f->TreeNT1->setCurrentItem(f->TreeNT1->Knoten()[2]);
    f->BaumBefehl(2);
    // A node of level n goes into slot n - 1. Motor fills slot 2 and its parent Halle slot 1; slot
    // 0 for the root's level and the unused slot 3 keep "a" and "d". The title joins the two codes
    // that were filled in.
    EXPECT_EQ(f->Ebenen.codierungen, QStringList({"a", "H7", "M3", "d"}));
    EXPECT_EQ(f->Ebenen.bezeichnungen, QStringList({"A", "Halle", "Motor", "D"}));
    EXPECT_EQ(f->AuswahlTitel(), QStringLiteral("H7-M3"));
    EXPECT_EQ(aktiv, QList<Word>{Nachricht::BaumKlick});
    EXPECT_EQ(TStrukFrame::KnotenWerteText(f->SelectNode),
              QStringLiteral("Ebene 3\r\nWert: 0\r\nWert 1: 0\r\nText: M3\r\nText 1: Motor\r\n"
                             "Text 2: \r\nText 3: \r\nText 4: "));
    // A selection change counts as a click only when asked to.
    f->TreeNT1->setCurrentItem(f->TreeNT1->Knoten()[4]);
    EXPECT_EQ(aktiv.size(), 1);
    f->TreeAnzeigeAktiv = true;
    // Halle lies on level 2, so slot 1 holds H7 again while slot 2 is emptied; M3 from the earlier
    // selection must not remain below a higher node.
    f->TreeNT1->setCurrentItem(f->TreeNT1->Knoten()[1]);
    EXPECT_EQ(aktiv.size(), 2);
    EXPECT_EQ(f->Ebenen.codierungen, QStringList({"a", "H7", "", "d"}));
}

TEST_F(StrukFrameTest, SucheZaehlenUndSeiten) {
    TStrukFrame* f = Baum();
    // With true the count is also shown in a box and stored in DiagnoseText; with false it is just
    // returned.
    EXPECT_EQ(f->Knotenanzahlabfragen(true), 5);
    EXPECT_EQ(DiagnoseText, QStringLiteral("Knotenanzahl: 5"));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Knotenanzahl: 5")});
    // The search text upper-cased in the first text, from the start and then onwards.
    f->Edit2->setEditText(QStringLiteral("m"));
    // The search from the start stops at Motor, the first match in tree order. ToolButton2 then
    // continues after the current node and reaches Motorlager.
    f->ToolButton1->click();
    ASSERT_NE(f->TreeNT1->currentItem(), nullptr);
    EXPECT_EQ(f->TreeNT1->currentItem()->text(0), QStringLiteral("Motor"));
    f->ToolButton2->click();
    EXPECT_EQ(f->TreeNT1->currentItem()->text(0), QStringLiteral("Motorlager"));
    f->KnotenReset();
    EXPECT_EQ(f->Knotenanzahlabfragen(false), 0);

    QTabWidget seiten;
    for (const char* t : {"Eins", "Zwei", "Drei"})
        seiten.addTab(new QWidget, QString::fromUtf8(t));
    seiten.show();
    // The number says how many leading pages stay visible. With 3 of 3 nothing is hidden; with 1
    // further down, the pages "Zwei" and "Drei" disappear.
    SeitenAusblenden(3, &seiten);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(seiten.isTabVisible(i));
    EXPECT_EQ(SeiteMitTitel(&seiten, QStringLiteral("Zwei")), seiten.widget(1));
    // Titles are compared exactly, including case, and a title without a page gives null.
    EXPECT_EQ(SeiteMitTitel(&seiten, QStringLiteral("zwei")), nullptr);
    SeitenAusblenden(1, &seiten);
    EXPECT_TRUE(seiten.isTabVisible(0));
    EXPECT_FALSE(seiten.isTabVisible(1));
    EXPECT_FALSE(seiten.isTabVisible(2));
    SeiteAktivieren(&seiten, seiten.widget(2));
    EXPECT_EQ(seiten.currentIndex(), 0) << "a hidden page is not activated";
    // The page must be made visible first; SeiteAktivieren does not do that itself, as the
    // unchanged index 0 has just shown.
    seiten.setTabVisible(2, true);
    SeiteAktivieren(&seiten, seiten.widget(2));
    EXPECT_EQ(seiten.currentIndex(), 2);
}

} // namespace
