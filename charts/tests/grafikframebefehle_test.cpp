// The chart frame's commands through its menu entries and filter panel, offscreen.

#include "grafikframe.h"

#include "achsenanpassung.h"
#include "charts_ui_fixture.h"
#include "grafikdatei.h"
#include "grafikfenster.h"
#include "grafikzeichner.h"
#include "kritdialog.h"
#include "nachrichten.h"
#include "zellentabelle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the chart frame's commands by triggering menu entries and filter panel controls, then
// checks the chart model, the messages sent, the dialogs asked and the files written. Frame()
// builds a frame with known series, and most checks compare its model with a copy taken before the
// command. The fixture's services record messages in two lists, one for the active form and one
// for the main form, and the two counting helpers read them. The developer flag and the main
// window setting are put in place before a frame is made.
class GrafikBefehleUiTest : public ChartsUiTest {
protected:
    void SetUp() override {
        ChartsUiTest::SetUp();
        ChartsUiAnschliessen();
        Entwicklerbetrieb = true; // the data entries exist
        dienste.hauptfensterDa = false; // slide and chart-store entries stay
    }
    void TearDown() override {
        // The full-screen window goes first, then the globals the commands write to: the flag, the
        // chart store and the dashboard hand-over. Left filled, they would carry over into the
        // next test.
        delete GrafikBasForm.data();
        Entwicklerbetrieb = false;
        Grafikablage.clear();
        DashboardUebergabe = {};
        ChartsUiTest::TearDown();
    }
    // A new frame on the holder showing series with the given titles and labels (Y 1, 2, ...).
    TGrafikFrame* Frame(const std::vector<std::pair<QString, QStringList>>& reihen) {
        // Starting from null makes the creator build a new frame each time, so a test can call
        // this twice and hold two independent frames.
        TGrafikFrame* f = nullptr;
        GrafikFrameErzeugen(f, &behaelter);
        for (const auto& [titel, labels] : reihen) {
            TGrafikReihe r;
            r.Titel = titel;
            // X counts from 0 and Y from 1: the labels a, b give the points (0, 1) and (1, 2).
            for (qsizetype i = 0; i < labels.size(); ++i)
                r.Punkte.push_back({labels[i], double(i), double(i + 1)});
            f->CustomChart.Reihen.push_back(r);
        }
        // Adding series changes only the model; this brings the view into line with it.
        f->Neuzeichnen();
        return f;
    }
    static QStringList Titel(const TGrafikFrame& f) {
        QStringList t;
        for (const TGrafikReihe& r : f.CustomChart.Reihen)
            t << r.Titel;
        return t;
    }
    static QAction* Knopf(TGrafikFrame& f, const char* name) {
        // The search is limited to the filter panel, so a menu entry of the same name elsewhere in
        // the frame can't be found by mistake.
        return f.PanelGF3->findChild<QAction*>(QString::fromUtf8(name));
    }
    int Gesendet(Word nummer) const {
        return int(std::count(dienste.aktivesFormular.begin(), dienste.aktivesFormular.end(), nummer));
    }
    int Hauptform(Word nummer) const {
        // The list is fetched once and kept, because begin and end must come from the same
        // container.
        const auto n = dienste.hauptformNummern();
        return int(std::count(n.begin(), n.end(), nummer));
    }
    QWidget behaelter;
};

TEST_F(GrafikBefehleUiTest, FilterPanelFiltersFromTheFirstChartAndDeletesItsBackup) {
    TGrafikFrame* f = Frame({{"Lager", {"a", "b"}}, {"Welle", {"c"}}});
    const TGrafikModell ungefiltert = f->CustomChart;
    f->Eintrag(QStringLiteral("Grafikfilterung"))->setChecked(true);
    EXPECT_FALSE(f->PanelGF3->isHidden());
    // The buttons say what they do; the pseudonym edit sits under its label.
    EXPECT_EQ(Knopf(*f, "ToolButtonGFA")->text(), QStringLiteral("Filter anwenden"));
    EXPECT_EQ(Knopf(*f, "ToolButtonGFD")->text(), QStringLiteral("Filter aufheben"));
    auto* label = f->PanelGF3->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Pseudonym"));
    EXPECT_EQ(label->buddy(), f->Edit1);

    // First run, empty memo: nothing deleted, the backup written, 1220 sent.
    Knopf(*f, "ToolButtonGFA")->trigger();
    EXPECT_EQ(f->CustomChart.Reihen, ungefiltert.Reihen);
    // The path is worked out while the frame exists, since it contains the frame's object name and
    // is needed again after the frame is deleted.
    const QString sicherung = QDir(HomeVerzeichnis()).filePath(f->objectName() + QStringLiteral(".tee"));
    EXPECT_TRUE(QFile::exists(sicherung));
    EXPECT_EQ(f->GrafikSpeichernummer, 1);
    EXPECT_EQ(Gesendet(Nachricht::GrafikGefiltert), 1);

    // "Vergleich" filters again: three comparison points per series.
    f->FilterBox(QStringLiteral("cxCheckBoxVergleich"))->setChecked(true);
    // Two points and three comparison points make five. The mean of 1 and 2 is 1.5; the second
    // series has one point and so ends with four.
    ASSERT_EQ(f->CustomChart.Reihen[0].Punkte.size(), 5u);
    EXPECT_EQ(f->CustomChart.Reihen[0].Punkte[3].Label, QStringLiteral("Mittelwert"));
    EXPECT_EQ(f->CustomChart.Reihen[0].Punkte[3].Y, 1.5);
    EXPECT_EQ(f->CustomChart.Reihen[1].Punkte.size(), 4u);
    // Ticking the box raises the count by two, from one to three.
    EXPECT_EQ(Gesendet(Nachricht::GrafikGefiltert), 3);

    // Another value starts from the chart before the first run.
    f->GrafikFilterMemo->setPlainText(QStringLiteral("welle\n"));
    Knopf(*f, "ToolButtonGFA")->trigger();
    EXPECT_EQ(Titel(*f), QStringList{"Welle"});
    // Four points mean one original and three comparison points. Had the run started from the
    // already filtered chart, the comparison points would have been added a second time.
    EXPECT_EQ(f->CustomChart.Reihen[0].Punkte.size(), 4u);
    EXPECT_EQ(f->FrameStringGrid->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Welle"))
        << "the data table follows";

    // Clearing empties the memo and restores every series.
    f->FilterBox(QStringLiteral("cxCheckBoxVergleich"))->setChecked(false);
    Knopf(*f, "ToolButtonGFD")->trigger();
    EXPECT_TRUE(f->GrafikFilterMemo->toPlainText().isEmpty());
    EXPECT_EQ(f->CustomChart.Reihen, ungefiltert.Reihen);

    delete f;
    EXPECT_FALSE(QFile::exists(sicherung)) << "the backup goes with the frame";
}

TEST_F(GrafikBefehleUiTest, AnonymiseByMenuAndBoxAndBack) {
    TGrafikFrame* f = Frame({{"Lager", {"Jan", "Feb"}}, {"Welle", {"Mai"}}});
    // Visible marks on one series, so that the way back has to restore them as well as the names.
    f->CustomChart.Reihen[0].Marken.Sichtbar = true;
    const TGrafikModell original = f->CustomChart;
    QAction* anonym = f->Eintrag(QStringLiteral("Grafikanonymisieren1"));
    QCheckBox* box = f->FilterBox(QStringLiteral("cxCheckBoxAnonym"));
    // The pseudonym has to be in the edit before the command runs. It replaces the labels with
    // itself and a number counted from 1, so the point with index 1 becomes "Monat 2".
    f->Edit1->setText(QStringLiteral("Monat"));
    anonym->trigger();
    EXPECT_TRUE(anonym->isChecked());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(Titel(*f), (QStringList{"Reihe 1", "Reihe 2"}));
    EXPECT_EQ(f->CustomChart.Reihen[0].Punkte[1].Label, QStringLiteral("Monat 2"));
    // The flag is down again once the command has finished, although the chart stays anonymous.
    EXPECT_FALSE(f->AnonymiesierungAktiv);
    EXPECT_EQ(Gesendet(Nachricht::GrafikGefiltert), 1);
    anonym->trigger();
    EXPECT_FALSE(anonym->isChecked());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(f->CustomChart.Reihen, original.Reihen) << "titles, marks and labels back";

    // The box runs the command once: its echo does not run it again.
    box->setChecked(true);
    EXPECT_TRUE(anonym->isChecked());
    EXPECT_EQ(Titel(*f), (QStringList{"Reihe 1", "Reihe 2"}));
    // The real names are remembered in the frame. Running the command again on the anonymous chart
    // must not overwrite them with "Reihe 1" and "Reihe 2", or they could not be brought back.
    EXPECT_EQ(f->LabelMerk.SeriesTitleMerk, (QStringList{"Lager", "Welle"}));
    // "Y-Achse" while anonymous: anonymised again without the axis values, names kept.
    f->FilterBox(QStringLiteral("cxCheckBox1"))->setChecked(false);
    EXPECT_FALSE(f->CustomChart.Links.Beschriftung);
    f->FilterBox(QStringLiteral("cxCheckBox1"))->setChecked(true);
    box->setChecked(false);
    EXPECT_FALSE(anonym->isChecked());
    EXPECT_EQ(Titel(*f), (QStringList{"Lager", "Welle"}));
    EXPECT_TRUE(f->CustomChart.Links.Beschriftung);
}

TEST_F(GrafikBefehleUiTest, StatisticsTitleAndAxisEntries) {
    TGrafikFrame* f = Frame({{"A", {"a", "b", "c"}}});
    QAction* einzel = f->Eintrag(QStringLiteral("CheckBox3"));
    EXPECT_FALSE(einzel->isChecked());
    f->Eintrag(QStringLiteral("StatistikLinie1"))->trigger(); // "Minimum/Mittelwert/Maximum"
    EXPECT_TRUE(einzel->isChecked());
    // The three lines are appended behind their source series in the order mean, maximum, minimum,
    // and each carries the source's title.
    EXPECT_EQ(Titel(*f), (QStringList{"A", "Mittelwert A", "Maximalwert A", "Minimalwert A"}));
    EXPECT_EQ(f->ChartView->chart()->series().size(), 4);

    f->CustomChart.Titel.Zeilen = {"Ausfall", "Lager"};
    f->Eintrag(QStringLiteral("Grafiktiteleinzeilig1"))->trigger();
    // Both title lines end up in one, with a vertical bar between them.
    EXPECT_EQ(f->CustomChart.Titel.Zeilen, QStringList{"Ausfall|Lager"});

    QAction* datum = f->Eintrag(QStringLiteral("XAchsealsDatumausgeben1"));
    // The entry is a switch: the first trigger sets the date form with a step of 30 and labels at
    // 45 degrees, the second goes back to plain values.
    datum->trigger();
    EXPECT_TRUE(f->XAchseAlsDatum);
    EXPECT_EQ(f->CustomChart.Unten.Schritt, 30);
    EXPECT_EQ(f->CustomChart.Unten.LabelWinkel, 45);
    datum->trigger();
    EXPECT_FALSE(f->XAchseAlsDatum);
    EXPECT_EQ(f->CustomChart.Unten.LabelStil, TLabelStil::Wert);

    // "Marker sichtbar" takes its state from the chart, then toggles it.
    QAction* marker = f->Eintrag(QStringLiteral("MarkerCheckBox"));
    // The marks are switched off directly in the model, behind the entry's back. The trigger must
    // therefore read the chart first, or it would toggle from an outdated tick.
    for (TGrafikReihe& r : f->CustomChart.Reihen)
        r.Marken.Sichtbar = false;
    marker->trigger();
    EXPECT_TRUE(marker->isChecked());
    EXPECT_TRUE(f->CustomChart.Reihen[0].Marken.Sichtbar);
    marker->trigger();
    EXPECT_FALSE(f->CustomChart.Reihen[0].Marken.Sichtbar);

    // "Pareto-Darstellung" adds the cumulative line; the box removes it again.
    f->Eintrag(QStringLiteral("ParetoLiniehinzufgen1"))->trigger();
    EXPECT_TRUE(ParetoGrafik(f->CustomChart));
    // A check box signals only when its state changes, so it has to be ticked before unticking it
    // can remove the line.
    f->FilterBox(QStringLiteral("cxCheckBoxPareto"))->setChecked(true);
    f->FilterBox(QStringLiteral("cxCheckBoxPareto"))->setChecked(false);
    EXPECT_EQ(Titel(*f).filter(QStringLiteral("Pareto ")), QStringList());
}

TEST_F(GrafikBefehleUiTest, MaximisingAParetoChartTicksParetoInTheCopy) {
    // Set before the frame is made, as this test expects a message to the main form.
    dienste.hauptfensterDa = true;
    TGrafikFrame* f = Frame({{"A", {"a", "b", "c"}}});
    f->Eintrag(QStringLiteral("ParetoLiniehinzufgen1"))->trigger();
    f->Eintrag(QStringLiteral("Ganzbildschirmanzeige1"))->trigger();
    EXPECT_EQ(Hauptform(Nachricht::GrafikMaximiert), 1);
    ASSERT_TRUE(GrafikBasForm);
    TGrafikFrame& kopie = *GrafikBasForm->GrafikFrame;
    EXPECT_TRUE(kopie.FilterBox(QStringLiteral("cxCheckBoxPareto"))->isChecked());
    EXPECT_TRUE(ParetoGrafik(kopie.CustomChart));
    // Removing the window also clears its guarded pointer, so the check further down proves that
    // the second chart opened a window of its own. The reference to the copy must not be used
    // after this.
    delete GrafikBasForm.data();

    // A plain chart leaves the box unticked.
    TGrafikFrame* schlicht = Frame({{"B", {"a"}}});
    schlicht->Eintrag(QStringLiteral("Ganzbildschirmanzeige1"))->trigger();
    ASSERT_TRUE(GrafikBasForm);
    EXPECT_FALSE(GrafikBasForm->GrafikFrame->FilterBox(QStringLiteral("cxCheckBoxPareto"))->isChecked());
}

TEST_F(GrafikBefehleUiTest, ChartStoreGivesAnEqualChartInAnEmptyFrame) {
    TGrafikFrame* f = Frame({{"Lager", {"a", "b"}}, {"Welle", {"c"}}});
    f->CustomChart.Titel.Zeilen = {QStringLiteral("Lager und Welle")};
    f->Eintrag(QStringLiteral("GrafikinStreamkopieren1"))->trigger();
    ASSERT_FALSE(Grafikablage.isEmpty());
    TGrafikFrame* leer = nullptr;
    GrafikFrameErzeugen(leer, &behaelter);
    ASSERT_TRUE(leer->GrafikFromStream(Grafikablage));
    // Compares the whole model, title and points included, so a value lost on the way through the
    // stream would show.
    EXPECT_EQ(leer->CustomChart, f->CustomChart);
}

TEST_F(GrafikBefehleUiTest, CtrlCCopiesTheFocusedOfTwoFrames) {
    // The layout has to exist before the frames are made, because the creator puts each new frame
    // into the holder's layout.
    auto* l = new QHBoxLayout(&behaelter);
    TGrafikFrame* links = Frame({{"A", {"a"}}});
    TGrafikFrame* rechts = Frame({{"B", {"b"}}});
    links->CustomChart.Titel.Zeilen = {QStringLiteral("Linke Grafik")};
    rechts->CustomChart.Titel.Zeilen = {QStringLiteral("Rechte Grafik")};
    ASSERT_EQ(l->count(), 2) << "the frames sit side by side";
    behaelter.resize(900, 400);
    behaelter.show();
    // Key shortcuts need an active window, so the test waits for it before it sends keys.
    QApplication::setActiveWindow(&behaelter);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&behaelter));
    // The frame made last is asked first and the other one second, so a shortcut that always went
    // to the same frame would fail in one of the two turns.
    for (const auto& [frame, titel] : {std::pair{rechts, "Rechte Grafik"}, std::pair{links, "Linke Grafik"}}) {
        // Emptied in each turn so that the copy from the turn before can't satisfy the check.
        QApplication::clipboard()->clear();
        frame->ChartView->setFocus();
        QTest::keyClick(frame->ChartView, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* daten = QApplication::clipboard()->mimeData();
        ASSERT_NE(daten, nullptr);
        EXPECT_TRUE(daten->data(QStringLiteral("image/svg+xml")).contains(titel)) << titel;
    }
    // Both frames carry the same shortcut in one window. With a window-wide context Qt would find
    // it ambiguous and trigger neither.
    for (QAction* a : links->actions())
        EXPECT_EQ(a->shortcutContext(), Qt::WidgetWithChildrenShortcut) << a->objectName().toStdString();
    behaelter.grab().save(QStringLiteral("grafikframe_zwei.png"));
}

TEST_F(GrafikBefehleUiTest, DashboardHandOverKeepsFrameAndFlags) {
    dienste.hauptfensterDa = true;
    TGrafikFrame* f = Frame({{"A", {"a"}}});
    // Set to true so that the command can be seen to clear it.
    DashboardUebergabe.Erste = true;
    f->Eintrag(QStringLiteral("GrafikalsEinzelgrafikinDashboardbernehmen1"))->trigger();
    EXPECT_EQ(DashboardUebergabe.Frame.data(), f);
    EXPECT_FALSE(DashboardUebergabe.Erste);
    EXPECT_TRUE(DashboardUebergabe.Einzel);
    f->Eintrag(QStringLiteral("GrafikinDashboardbernehmen1"))->trigger();
    EXPECT_FALSE(DashboardUebergabe.Einzel);
    // Each of the two entries has sent one message to the main form.
    EXPECT_EQ(Hauptform(Nachricht::GrafikAnDashboard), 2);
    delete f;
    // The hand-over holds the frame through a guarded pointer, which turns null when the frame is
    // deleted and leaves no stale address.
    EXPECT_TRUE(DashboardUebergabe.Frame.isNull());

    // An edition with a dashboard takes the frame itself.
    TGrafikFrame* g = Frame({{"B", {"b"}}});
    TGrafikFrame* bekommen = nullptr;
    // With a callback installed the frame is passed on directly and the message is left out, so
    // the count below stays at two.
    GrafikAnDashboard.installieren([&](TGrafikFrame& frame, bool) { bekommen = &frame; });
    g->Eintrag(QStringLiteral("GrafikinDashboardbernehmen1"))->trigger();
    EXPECT_EQ(bekommen, g);
    EXPECT_EQ(Hauptform(Nachricht::GrafikAnDashboard), 2) << "the installed one sends nothing";
}

TEST_F(GrafikBefehleUiTest, DataAndSlideExportsGoThroughTheirPorts) {
    TGrafikFrame* f = Frame({{"A", {"a"}}});
    TZellenSchrift schrift;
    const TGrafikModell* chart = nullptr;
    GrafikDatenInTabelle.installieren([&](const TGrafikModell& c, const TZellenSchrift& s) {
        chart = &c;
        schrift = s;
        return true;
    });
    f->Eintrag(QStringLiteral("DatenalsXLSinZwischenablagekopieren1"))->trigger();
    // The addresses are compared: the export gets the frame's own model and not a copy.
    EXPECT_EQ(chart, &f->CustomChart);
    EXPECT_EQ(schrift.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(schrift.groesse, 8);

    // The slide: the size question, "Bildschirmgröße" exports at screen size, "Standardgröße
    // anpassen" ends when the size dialog is cancelled, Cancel ends.
    std::vector<bool> folien;
    GrafikInPraesentation.installieren([&](const TGrafikModell&, bool bildschirm) {
        folien.push_back(bildschirm);
        return true;
    });
    QStringList fragen;
    // The choices are screen size, standard size, adjusted size and Cancel. The first exports with
    // true and the second with false; the third ends in the cancelled size dialog and the fourth
    // at the question, so two exports remain from four questions.
    for (const int wahl : {0, 1, 2, -1}) {
        // The choice is captured by value for this turn. The same callback also meets the size
        // dialog, which it recognises by the failed cast and leaves unanswered.
        fuehren([&fragen, wahl](QDialog& d) {
            auto* a = qobject_cast<TAuswahlDialog*>(&d);
            if (!a) return; // the size dialog: cancelled
            fragen << a->Label1->text();
            EXPECT_TRUE(a->RadioButton[1]->isChecked()) << "Standardgröße preselected";
            if (wahl < 0) return;
            a->RadioButton[std::size_t(wahl)]->setChecked(true);
            QTest::keyClick(&d, Qt::Key_Return);
        });
        f->Eintrag(QStringLiteral("PowerpointFolien1"))->trigger();
    }
    EXPECT_EQ(fragen, QStringList(4, QStringLiteral("Exportgröße der Grafik")));
    EXPECT_EQ(folien, (std::vector<bool>{true, false}));
}

TEST_F(GrafikBefehleUiTest, ChartFilesLoadOrLeaveTheChartWithAMessage) {
    QTemporaryDir ordner;
    TGrafikModell gespeichert;
    TGrafikReihe r;
    r.Titel = QStringLiteral("Aus Datei");
    r.Punkte = {{QStringLiteral("x"), 1, 2}};
    gespeichert.Reihen = {r};
    const QString gut = ordner.filePath(QStringLiteral("gut.tee"));
    QString meldung;
    ASSERT_TRUE(GrafikDateiSpeichern(gespeichert, gut, meldung));
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.tee"));
    {
        // The inner block closes the file when it ends, so the text is on disk before the frame
        // tries to load it.
        QFile d(kaputt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("keine Grafik");
    }
    TGrafikFrame* f = Frame({{"A", {"a"}}});
    const TGrafikModell vorher = f->CustomChart;
    QStringList titel;
    const auto waehlen = [&](const QString& datei) {
        // The file name is captured by value because the callback runs after waehlen has returned,
        // when its parameter no longer exists.
        fuehren([&titel, datei](QDialog& d) {
            auto& fd = static_cast<QFileDialog&>(d);
            titel << fd.windowTitle();
            fd.selectFile(datei);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog&>(fd).accept();
        });
    };
    waehlen(kaputt);
    f->Eintrag(QStringLiteral("TEEGrafikladen1"))->trigger();
    EXPECT_EQ(f->CustomChart, vorher);
    ASSERT_EQ(dienste.boxen.size(), 1u);
    // The message begins with the file's path, which tells the user which file could not be read.
    EXPECT_TRUE(dienste.boxen[0].text.startsWith(kaputt));
    EXPECT_NE(f->Eintrag(QStringLiteral("TEEGrafikladen1")), nullptr) << "the menu stays";
    waehlen(kaputt);
    f->Eintrag(QStringLiteral("hemeladenundzuweisen1"))->trigger();
    EXPECT_EQ(f->CustomChart, vorher);
    EXPECT_EQ(dienste.boxen.size(), 2u);

    waehlen(gut);
    f->Eintrag(QStringLiteral("TEEGrafikladen1"))->trigger();
    EXPECT_EQ(Titel(*f), QStringList{"Aus Datei"});
    // Three dialogs in this order show that each entry asked once and under its own title.
    EXPECT_EQ(titel, (QStringList{"TEE-Grafik laden", "Teechart-Theme Datei zuweisen", "TEE-Grafik laden"}));
}

TEST_F(GrafikBefehleUiTest, DataPageButtonRunsTheMenuEntry) {
    TGrafikFrame* f = Frame({{"A", {"a"}}});
    QAction* tabelle = f->Eintrag(QStringLiteral("Datentabelleanzeigen1"));
    tabelle->trigger();
    EXPECT_EQ(f->cxPageControl1->currentIndex(), 2);
    f->cxButton1->click();
    EXPECT_EQ(f->cxPageControl1->currentIndex(), 0);
    // The button has to untick the menu entry as well as turn the page. Otherwise the next trigger
    // would only remove the tick and not show the table.
    EXPECT_FALSE(tabelle->isChecked());
    behaelter.resize(700, 420);
    f->Eintrag(QStringLiteral("Grafikfilterung"))->setChecked(true);
    behaelter.show();
    // Lets the layout run after the panel appears; the width checked next is not settled before
    // that.
    QCoreApplication::processEvents();
    EXPECT_GE(f->PanelGF3->width(), 100) << "the filter panel gets room beside the chart";
    behaelter.grab().save(QStringLiteral("grafikframe_filter.png"));
}

} // namespace
