// The English edition's window, offscreen and in process, with the English string table: the
// main window, the sample-source dialog and a Weibull report, each saved as a picture into the
// build folder; the message boxes' captions and bodies, the Weibull paper's texts and Qt's own
// buttons in English.
#include "dashboardfenster.h"
#include "dialoglauf.h"
#include "grafikframe.h"
#include "hauptfenster.h"
#include "meldung.h"
#include "meldungsfenster.h"
#include "modellauswahlframe.h"
#include "papiermodell.h"
#include "portpruefung.h"
#include "programmanbindung.h"
#include "programmlauf_fixture.h"
#include "projektpanel.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "rahmenfolge.h"
#include "richviewframe.h"
#include "shellframe.h"
#include "tlxdateiframe.h"
#include "stichprobenwahl.h"
#include "stringtabelle.h"
#include "testreihen.h"
#include "textcodec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

// Records the texts a paper drawing writes.
class TTextFlaeche : public TZeichenflaeche {
public:
    QStringList texte;
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void TextOut(int, int, const QString& t) override { texte << t; }
    void TextGedreht(int, int, const QString& t, int, double) override { texte << t; }
    int TextBreite(const QString& t) override { return 8 * static_cast<int>(t.size()); }
    int TextHoehe(const QString&) override { return 12; }
};

// The window rendered on its background and saved into the build folder.
void Speichern(QWidget& w, const char* datei) {
    QApplication::processEvents();
    QImage bild(w.size(), QImage::Format_RGB32);
    bild.fill(w.palette().color(QPalette::Window));
    w.render(&bild);
    EXPECT_TRUE(bild.save(QStringLiteral(DURMEX_BAUORDNER "/") + QString::fromLatin1(datei)));
}

class EnglischesFenster : public ProgrammLauf {
protected:
    void SetUp() override {
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            meldungen << box.text;
            return box.knoepfe.isEmpty() ? MeldungsErgebnis::Ok : box.knoepfe.first();
        });
        ASSERT_TRUE(ordner.isValid());
        FensterOeffnen();
    }
    void TearDown() override {
        FensterSchliessen();
        DialogLauf.zuruecksetzen();
        MeldungsFenster.zuruecksetzen();
    }

    QStringList meldungen;
    QTemporaryDir ordner;
};

// The English program's wiring leaves no needed port uninstalled.
TEST_F(EnglischesFenster, StartupPortCheckNamesNothing) {
    EXPECT_EQ(PortsPruefen(), QStringList());
}

// In the English program a chart frame's entries open the dashboard with its chart, on the
// board or in the next single slot.
TEST_F(EnglischesFenster, ChartFrameDashboardEntriesOpenTheDashboard) {
    QWidget quelle;
    quelle.setWindowTitle(QStringLiteral("Analyse 1"));
    auto* frame = new TGrafikFrame(&quelle);
    frame->CustomChart.Titel.Zeilen = {QStringLiteral("Ausfallverteilung")};
    TGrafikReihe reihe;
    reihe.Punkte = {{QString(), 1, 2}, {QString(), 2, 3}};
    frame->CustomChart.Reihen = {reihe};
    frame->Eintrag(QStringLiteral("GrafikinDashboardbernehmen1"))->trigger();
    ASSERT_NE(DashboardForm, nullptr);
    ASSERT_EQ(DashboardForm->BoardFrames.size(), 1u);
    EXPECT_EQ(DashboardForm->BoardFrames[0]->CustomChart.Reihen.at(0).Punkte.size(), 2u);
    EXPECT_EQ(DashboardForm->Dashboard.Board[0].Hinweis, QStringLiteral("Analyse 1"));
    EXPECT_TRUE(DashboardForm->isVisible());
    frame->Eintrag(QStringLiteral("GrafikalsEinzelgrafikinDashboardbernehmen1"))->trigger();
    EXPECT_TRUE(DashboardForm->Dashboard.EinzelBelegt[0]);
    EXPECT_EQ(DashboardUebergabe.Frame, nullptr) << "no message to the main window";
    delete DashboardForm;
}

TEST_F(EnglischesFenster, MainWindowAndSampleSourceDialog) {
    ASSERT_TRUE(EnglischeAusgabe());
    Speichern(*fenster, "durmex_en_hauptfenster.png");
    QString titel;
    DialogLauf.installieren([&titel](QDialog& d) {
        titel = d.windowTitle();
        d.resize(d.sizeHint().expandedTo(d.size()));
        d.show();
        Speichern(d, "durmex_en_datenquelle.png");
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(StichprobenWahl(QString(), 0, 0));
    // The dialog's caption is fixed in code and stays German.
    EXPECT_EQ(titel, QStringLiteral("Datenquelle auswählen"));
}

// The English edition has the explorer and calendar tabs. A file announced with message 1075
// shows the explorer tab with the file on the page of its kind; an OLAP cube is handed on and
// not previewed; the program-protocol button previews the protocol.
TEST_F(EnglischesFenster, ExplorerTabPreviewsTheAnnouncedFile) {
    ASSERT_TRUE(ExplorerKalenderEingebaut());
    THauptSeiten* seiten = fenster->cxPageControl1;
    EXPECT_TRUE(seiten->isTabVisible(Seite::Explorer));
    EXPECT_TRUE(seiten->isTabVisible(Seite::Kalender));
    EXPECT_EQ(seiten->tabText(Seite::Explorer), QStringLiteral("Datei-Explorer"));
    EXPECT_EQ(seiten->tabText(Seite::Kalender), QStringLiteral("Kalender"));
    auto* explorer = dynamic_cast<TShellBasisFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyShellBasisFrame")));
    auto* vorschau = dynamic_cast<TTLXDateiFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyTLXDateiFrame")));
    ASSERT_NE(explorer, nullptr);
    ASSERT_NE(vorschau, nullptr);
    EXPECT_TRUE(explorer->StichToolButton->isHidden());
    EXPECT_FALSE(explorer->StShellListView->dragEnabled());
    // The program's tab captions carry trailing blanks.
    const auto titel = [vorschau] {
        return vorschau->BasisPageControl->tabText(vorschau->BasisPageControl->currentIndex()).trimmed();
    };
    EXPECT_EQ(titel(), QStringLiteral("Dateiauswahl"));

    QStringList zeilen{"Lager", "Prüfstand", "h", "0"};
    for (int i = 1; i <= 12; ++i) zeilen << QString::number(i * 37);
    const QString probe = ordner.filePath(QStringLiteral("Lager.TXT"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(probe, zeilen));
    NachrichtDateiName = probe;
    AlleFensterNachricht(Nachricht::DateiUebergeben);
    QApplication::processEvents();
    EXPECT_EQ(fenster->AktiveSeite(), Seite::Explorer);
    EXPECT_EQ(vorschau->MerkName, probe);
    EXPECT_EQ(titel(), StringTabellenText("Textdatei (Stichprobe)") + QStringLiteral(": Lager.TXT"));
    EXPECT_EQ(fenster->Einstellungen.LetzteDateien.value(0), probe);
    explorer->SetDir(ordner.path());
    // The list reads its folder in the background; the picture waits for it.
    for (QFileSystemModel* modell : explorer->findChildren<QFileSystemModel*>()) {
        QSignalSpy geladen(modell, &QFileSystemModel::directoryLoaded);
        if (modell->rowCount(modell->index(ordner.path())) == 0) geladen.wait(5000);
    }
    Speichern(*fenster, "durmex_en_explorer.png");

    const QString wuerfel = ordner.filePath(QStringLiteral("Umsatz.RSCUBE"));
    {
        QFile f(wuerfel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NachrichtDateiName = wuerfel;
    AlleFensterNachricht(Nachricht::DateiUebergeben);
    QApplication::processEvents();
    EXPECT_EQ(vorschau->MerkName, probe);

    fenster->Aktion(QStringLiteral("Programmprotoll"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(vorschau->MerkName, ProgrammprotokollDatei());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    NachrichtDateiName.clear();
}

// "New data sheet" shows the project wizard's sample page first; cancelling it adds no sheet.
TEST_F(EnglischesFenster, NewSampleSheetAsksTheWizardFirst) {
    QStringList titel;
    DialogLauf.installieren([&titel](QDialog& d) {
        titel << d.windowTitle();
        return int(QDialog::Rejected);
    });
    TDatenblattRahmenDienst& blaetter = fenster->Datenblaetter();
    const QStringList vorher = blaetter.BlattNamen();
    blaetter.StichprobenblattPruefen();
    EXPECT_EQ(titel, QStringList{QStringLiteral("Projekt-Startdialog")});
    EXPECT_EQ(blaetter.BlattNamen(), vorher);
}

TEST_F(EnglischesFenster, MessageBoxesSpeakEnglish) {
    MeldungsFensterAnschliessen();
    QStringList titel, texte;
    DialogLauf.installieren([&](QDialog& d) {
        titel << d.windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(&d)) texte << box->text();
        return int(QDialog::Rejected);
    });
    // Information, error, warning and a yes/no question, shown whatever the quiet flag says.
    MeldungImmer(StringTabellenText("Keine Stichprobe eingelesen"), 0);
    MeldungImmer(StringTabellenText("Weibull-Analyse nicht möglich !"), 1);
    MeldungImmer(StringTabellenText("Warnung: Zu starke Dichtekorrektur bei Ersatzteilplanung !"), 6);
    MeldungImmer(StringTabellenText("Analysevorgaben auf Standardwerte setzen?"), 2);
    EXPECT_EQ(titel, (QStringList{"Information", "Error", "Warning", "Confirm"}));
    EXPECT_EQ(texte, (QStringList{"No sample read", "Weibull analysis not possible !",
                                  "Warning: density correction too strong in spare-part planning !",
                                  "Set analysis settings to defaults?"}));
}

TEST_F(EnglischesFenster, QtButtonsStayEnglish) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

TEST_F(EnglischesFenster, WeibullPaperAndReport) {
    // The paper's title and axis titles.
    TWeibullPapierRec rec;
    rec.MinExp27 = 1;
    rec.MaxExp27 = 4;
    GitterAufbauen(PapierWeibull, rec);
    TTextFlaeche flaeche;
    GitterZeichnen(flaeche, rec, QString());
    for (const char* text : {"Probability paper Weibull distribution", "Failure probability in [%]",
                             "Shape parameter Beta "})
        EXPECT_TRUE(flaeche.texte.contains(QString::fromUtf8(text))) << text << "\n"
                                                                      << flaeche.texte.join(u'|').toStdString();
    GitterFreigeben(rec);

    // Test series 12 as the user's text file, the Weibull model and the report with its paper.
    QStringList zeilen{"Testreihe 12", "Prüfstand", "h", "1"};
    for (Integer i = 1; i <= 23; ++i) zeilen << QString::number(static_cast<double>(Testreihenwert(12, i)));
    zeilen << "#";
    for (Integer i = 1; i <= 10; ++i) zeilen << QString::number(static_cast<double>(Testreihenwert(12, i, true)));
    const QString datei = ordner.filePath(QStringLiteral("reihe12.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(datei, zeilen));
    fenster->DateiOeffnen(datei, true);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Sample values: 33"))) << meldungen[0].toStdString();
    meldungen.clear();

    auto* panel = dynamic_cast<TTLX_Pro_Frame*>(fenster->ProjektPanel());
    auto* einzel = dynamic_cast<TRichViewFrame*>(fenster->Einzelreport());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(einzel, nullptr);
    panel->RadioGroup5->SetItemIndex(0);
    panel->GrenzCheckBox->setChecked(true);
    panel->MyModellAuswahlFrm->Wahl[3]->click();
    QComboBox* liste = panel->MyModellAuswahlFrm->ComboBox1;
    liste->setCurrentIndex(liste->findText(QStringLiteral("Weibull"), Qt::MatchContains));
    for (int i = 0; i < panel->CheckListBox1->count(); ++i)
        panel->CheckListBox1->item(i)->setCheckState(i == 1 || i == 12 ? Qt::Checked : Qt::Unchecked);
    QTest::keyClick(fenster.get(), Qt::Key_F9);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_FALSE(einzel->SeitenTitel().isEmpty());

    // The report's editor page and its paper page, as pictures to look at.
    for (int i = 0; i < einzel->PageControl1->count(); ++i)
        if (einzel->PageControl1->tabText(i).contains(QStringLiteral("Weibull"))) einzel->PageControl1->setCurrentIndex(i);
    Speichern(*fenster, "durmex_en_papier.png");
    einzel->PageControl1->setCurrentIndex(0);
    Speichern(*fenster, "durmex_en_report.png");
}

} // namespace
