// The result table's print, page set-up and exports driven offscreen: the grid print with its
// presets read back from a PDF, the page set-up kept for preview and print, the Excel export
// with header lines read back from the xlsx, and every button and menu item pressed once.

#include "druckwerkzeuge.h"
#include "excellesen.h"
#include "exceltool.h"
#include "grafikfenster.h"
#include "grafikvorgaben.h"
#include "grafrec.h"
#include "gridfind.h"
#include "gridschalterframe.h"
#include "optionswerte.h"
#include "powerpointdialog.h"
#include "powerpointexport.h"
#include "registry.h"
#include "sortgrid.h"
#include "stichprobendienste.h"
#include "ui_fixture.h"
#include "werkzeuge.h"
#include "wordtools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Commands of a filled result table are triggered, and what they produce is read back from files
// or compared as a state string. The fixture sends settings to a temporary directory and replaces
// the hooks that would open finished documents, so that their paths collect in gezeigt instead. A
// test gets its table from frame(), which hangs it on the form, and installs further handlers for
// printing and dialogs before it triggers anything. TearDown deletes the windows first, then
// releases the export and graphics objects and puts the hooks back.
class TabellenBefehleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
        GrafikObjekteAnlegen();
        form = std::make_unique<QWidget>();
        form->resize(900, 600);
        ExcelDateiZeigen.installieren([this](const QString& d) { gezeigt << d; });
        WordDateiZeigen.installieren([this](const QString& d) { gezeigt << d; });
        PraesentationZeigen.installieren([this](const QString& d) { gezeigt << d; });
        // The workbook is reached through a function and not owned by the fixture, so one left
        // open by an earlier test is closed before this one starts.
        OleExcel().workbook_Close(QString(), false);
    }
    void TearDown() override {
        // Tests that never open the find or chart window leave a null pointer here, and deleting
        // null does nothing.
        delete GridFindForm.data();
        delete DiagrammFenster.data();
        form.reset();
        PowerpointDialogFreigeben();
        OleExcel().workbook_Close(QString(), false);
        WordToolsFinalisieren();
        // The settings store must let go of the file before the temporary directory, a member of
        // the fixture, is removed with it.
        RegistrySpeicherSetzen(QString());
        GrafikObjekteFreigeben();
        DateiverweisDialog.zuruecksetzen();
        for (auto* p : {&ExcelDateiZeigen, &WordDateiZeigen, &PraesentationZeigen})
            p->zuruecksetzen();
        DruckDialogAusfuehren.zuruecksetzen();
        DruckVorschauZeigen.zuruecksetzen();
        GrafikVorgabenZeigen.zuruecksetzen();
        TabellenBefehlDienst.zuruecksetzen();
        // This is a global switch, so it is set to true again in case a test or command changed
        // it.
        SQLScriptExport = true;
        UiTest::TearDown();
    }
    TStringGridSchalterFrame* frame(const QString& titel, const std::vector<QStringList>& zeilen) {
        TStringGridSchalterFrame* f = nullptr;
        // The form is passed as the parent, so the returned pointer is good only until TearDown
        // resets the form. Callers never delete it.
        GridSchalterFrameAnlegen(titel, f, form.get(), true);
        fuellen(*f, zeilen);
        return f;
    }
    static void fuellen(TStringGridSchalterFrame& f, const std::vector<QStringList>& zeilen) {
        // This also serves to bring a used table back to a known content, since it sets the size
        // anew before writing the cells. The first row gives the column count, so zeilen must not
        // be empty.
        f.FrameTabelleInitialisieren(int(zeilen[0].size()), int(zeilen.size()), 0, 1);
        for (int r = 0; r < int(zeilen.size()); ++r)
            for (int c = 0; c < zeilen[r].size(); ++c)
                f.FrameStringGrid->setCells(c, r, zeilen[r][c]);
    }
    // A table of a head row and `n` data rows.
    static std::vector<QStringList> Tabelle(int n, int spalten = 3) {
        std::vector<QStringList> z(1);
        for (int c = 0; c < spalten; ++c)
            z[0] << QStringLiteral("Spalte %1").arg(c + 1);
        // Row numbers start at 1 because row 0 is the head. Tabelle(80) gives 81 rows, and its
        // last cell reads "W80-3", which the print test looks for on the last page.
        for (int r = 1; r <= n; ++r) {
            z.emplace_back();
            for (int c = 0; c < spalten; ++c)
                z.back() << QStringLiteral("W%1-%2").arg(r).arg(c + 1);
        }
        return z;
    }
    // Prints go into this PDF file.
    void inPdf(const QString& datei) {
        // Returning true stands for a confirmed print dialog. The path is captured by value
        // because the handler outlives this call; it stays installed, so each later print writes
        // to the same file.
        DruckDialogAusfuehren.installieren([datei](QPrinter& p, int, int) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(datei);
            return true;
        });
    }
    // The pages of a PDF as text, in their layout.
    static QStringList PdfSeiten(const QString& datei) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        p.waitForFinished(30000);
        // pdftotext ends each page with a form feed, so two pages split into three pieces and the
        // empty last one is dropped. If the program yields no output, the single empty piece goes
        // too and the list is empty.
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
        return seiten;
    }
    // The line of a page that holds `text`.
    static QString ZeileMit(const QString& seite, const QString& text) {
        // The first match wins. Without a match the result is an empty string, which callers check
        // with isEmpty().
        for (const QString& z : seite.split(u'\n'))
            if (z.contains(text)) return z;
        return {};
    }
    QTemporaryDir ordner;
    std::unique_ptr<QWidget> form;
    QStringList gezeigt;
};

TEST_F(TabellenBefehleTest, PrintShowsTitleAndFooterWithPageNumbersAndFollowsANewTitle) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    DienstOptionen.betreiber = QStringLiteral("Prüfer");
    DienstOptionen.abteilung = QStringLiteral("Labor");
    // Eighty data rows are more than one page holds, so the repeated head row, the footer and the
    // page numbers can be checked across a page break.
    TStringGridSchalterFrame* f = frame(QStringLiteral("Kennwerte Lager"), Tabelle(80));
    f->SpaltenbreiteAnpassen();
    const QString pdf = ordner.filePath(QStringLiteral("tabelle.pdf"));
    inPdf(pdf);
    f->Befehl(QStringLiteral("ToolButton7"))->trigger();
    QStringList seiten = PdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 2) << seiten.join(u'\f').toStdString();
    // The line joined from operator and department belongs to the first page only, as does the
    // title above the table. The footer repeats the title, so page 1 holds it twice.
    EXPECT_FALSE(ZeileMit(seiten[0], QStringLiteral("Prüfer-Labor")).isEmpty());
    EXPECT_EQ(seiten[0].count(QStringLiteral("Kennwerte Lager")), 2) << "title and footer";
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Prüfer-Labor")));
    for (int i = 0; i < 2; ++i) {
        const QString fuss = ZeileMit(seiten[i], QStringLiteral("Page %1 of 2").arg(i + 1));
        ASSERT_FALSE(fuss.isEmpty()) << i;
        // The layout option of pdftotext keeps horizontal positions, so a smaller index in the
        // line means further left on the page.
        EXPECT_LT(fuss.indexOf(QStringLiteral("Kennwerte Lager")),
                  fuss.indexOf(QStringLiteral("Page")))
            << "the title left, the page numbers right";
        EXPECT_TRUE(seiten[i].contains(QStringLiteral("Spalte 3"))) << "the head row on every page";
    }
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("W80-3")));
    // The print beside the test program, to look at.
    QFile::remove(QStringLiteral(DURMEX_TEST_AUSGABE "/tabellendruck.pdf"));
    // QFile::copy does not overwrite an existing file, so the copy of an earlier run has to be
    // removed first.
    QFile::copy(pdf, QStringLiteral(DURMEX_TEST_AUSGABE "/tabellendruck.pdf"));
    EXPECT_EQ(f->Drucker().pageLayout().orientation(), QPageLayout::Portrait);

    // One call changes both the title and the left footer text. The old title must then be gone
    // from page 1 altogether, where it stood twice before.
    f->DruckTitelAnpassung(QStringLiteral("Neu"));
    EXPECT_EQ(f->DruckVorgaben.texte.fussLinks, QStringLiteral("Neu"));
    ASSERT_TRUE(f->GridDrucken());
    seiten = PdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 2);
    const QString fuss = ZeileMit(seiten[1], QStringLiteral("Page 2 of 2"));
    EXPECT_TRUE(fuss.trimmed().startsWith(QStringLiteral("Neu"))) << fuss.toStdString();
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Kennwerte Lager")));

    // The plain print takes the extra title.
    form->show();
    f->ExcelZusatztitelSetzen(QStringLiteral("Einfacher Druck"));
    // This print goes through the same handler and replaces the PDF. It is told apart by the
    // missing page number footer.
    f->abelledruckenvereinfacht1Click();
    seiten = PdfSeiten(pdf);
    ASSERT_FALSE(seiten.isEmpty());
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Einfacher Druck")));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Page 1")));
}

TEST_F(TabellenBefehleTest, AWideGridPrintsInLandscapeUntilTheUserSetsThePageUp) {
    TStringGridSchalterFrame* f = frame(QStringLiteral("Breit"), Tabelle(3, 12));
    // Twelve columns of 100 pixels make 1200 pixels, too wide for portrait, so the frame turns the
    // page by itself.
    for (int c = 0; c < 12; ++c)
        f->FrameStringGrid->setColumnWidth(c, 100);
    QPageLayout::Orientation lage = QPageLayout::Portrait;
    int gemalt = 0;
    DruckVorschauZeigen.installieren([&](QPrinter& p, const std::function<void(QPrinter*)>& malen) {
        // The orientation is noted before anything is painted, so it is the one the frame chose
        // for the preview. Painting then goes to a PDF file instead of a window.
        lage = p.pageLayout().orientation();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ordner.filePath(QStringLiteral("vorschau.pdf")));
        malen(&p);
        ++gemalt;
    });
    f->Befehl(QStringLiteral("DruchVorschauToolButton"))->trigger();
    EXPECT_EQ(gemalt, 1);
    EXPECT_EQ(lage, QPageLayout::Landscape);
    EXPECT_GT(QFileInfo(ordner.filePath(QStringLiteral("vorschau.pdf"))).size(), 0);

    // The page set-up opens on the frame's printer; the user's portrait stays for a wide grid.
    // The dialog runs its own loop, as in the program, so that it hands its choice to the printer.
    int eingerichtet = 0;
    DialogLauf.installieren([&](QDialog& d) {
        auto* s = dynamic_cast<QPageSetupDialog*>(&d);
        EXPECT_NE(s, nullptr);
        // An EXPECT only records the failure and lets the code run on, so the null pointer needs
        // its own way out before it is used.
        if (!s) return int(QDialog::Rejected);
        EXPECT_EQ(s->printer(), &f->Drucker());
        // exec() below blocks until the dialog closes, so the click has to be queued beforehand.
        // The zero timer fires once the dialog's own event loop runs.
        QTimer::singleShot(0, &d, [&] {
            auto* hoch = d.findChild<QRadioButton*>(QStringLiteral("portrait"));
            EXPECT_NE(hoch, nullptr);
            if (hoch) hoch->click();
            ++eingerichtet;
            d.accept();
        });
        return s->exec();
    });
    f->Befehl(QStringLiteral("DruckerSetupButton"))->trigger();
    EXPECT_EQ(eingerichtet, 1);
    // The grid is as wide as before and would call for landscape again. Portrait now shows that
    // the user's choice outranks the automatic one.
    f->Druckvorschau();
    EXPECT_EQ(lage, QPageLayout::Portrait);
    EXPECT_EQ(gemalt, 2);
}

TEST_F(TabellenBefehleTest, ExcelExportPutsHeaderLinesAndTheMergedExtraTitleAboveTheGrid) {
    SQLScriptExport = true;
    DienstOptionen.betreiber = QStringLiteral("Prüfer");
    TStringGridSchalterFrame* f =
        frame(QStringLiteral("Lagerkennwerte"), {{"Teil", "Anzahl"}, {"Welle", "3"}});
    f->ExcelZusatztitelSetzen(QStringLiteral("Stand Mai"));
    f->ExcelBlattTitelVorgabe = QStringLiteral("Lagerdaten");
    f->Befehl(QStringLiteral("ToolButton3"))->trigger();
    // Each finished export adds its path to gezeigt, so the last entry is the workbook just
    // written.
    ASSERT_FALSE(gezeigt.isEmpty());
    TExcelMappe mappe;
    QString fehler;
    ASSERT_TRUE(ExcelMappeLesen(gezeigt.last(), mappe, fehler)) << fehler.toStdString();
    ASSERT_EQ(mappe.blaetter.size(), 1u);
    const TExcelBlatt& b = mappe.blaetter[0];
    EXPECT_EQ(b.name, QStringLiteral("Lagerdaten"));
    // finde() gives null for a cell that is not there. The helper turns that into an empty text,
    // so a missing cell fails the comparison instead of crashing the test.
    auto text = [&](int r, int c) { return b.finde(r, c) ? b.finde(r, c)->text : QString(); };
    // Header lines: the program's print header line, the user line, the title.
    EXPECT_TRUE(text(1, 1).startsWith(ProduktName)) << text(1, 1).toStdString();
    EXPECT_EQ(text(2, 1), QStringLiteral("Prüfer"));
    EXPECT_EQ(text(3, 1), QStringLiteral("Lagerkennwerte"));
    EXPECT_EQ(text(4, 1), QStringLiteral("Stand Mai"));
    // The pair holds the first and last corner as row and column, counted from 1: (4, 1) to (4, 9)
    // is A4 to I4.
    const std::pair<std::pair<int, int>, std::pair<int, int>> a4i4{{4, 1}, {4, 9}};
    EXPECT_NE(std::find(b.verbunden.begin(), b.verbunden.end(), a4i4), b.verbunden.end())
        << "the extra title merged over A to I";
    // Four lines stand above the grid, so its head row moves to sheet row 5 and the first data row
    // to 6.
    EXPECT_EQ(text(5, 1), QStringLiteral("Teil"));
    EXPECT_EQ(text(6, 1), QStringLiteral("Welle"));
    ASSERT_NE(b.finde(6, 2), nullptr);
    EXPECT_EQ(b.finde(6, 2)->zahl, 3.0) << "numbers typed";
}

// What can be seen of the frame: cells, sizes, clipboard, selection, switches, fonts.
QString Zustand(TStringGridSchalterFrame& f) {
    // The parts are joined into one string that is compared before and after a command. An effect
    // not listed here goes unnoticed unless it shows as a dialog, message, window or exported
    // file.
    TStringAlignGrid* g = f.FrameStringGrid;
    QStringList z;
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c)
            z << g->Cells(c, r);
    for (int c = 0; c < g->ColCount(); ++c)
        z << QString::number(g->columnWidth(c));
    for (int r = 0; r < g->RowCount(); ++r)
        z << QString::number(g->rowHeight(r));
    // A picture on the clipboard counts only as present or absent, so replacing one picture by
    // another would not change the string.
    z << QApplication::clipboard()->text()
      << (QApplication::clipboard()->image().isNull() ? "-" : "Bild");
    z << QString::number(g->selectionModel()->selectedIndexes().size())
      << QString::number(g->editTriggers()) << g->font().toString()
      << QString::number(int(g->AlignmentHorz()))
      << (f.GridSchalterToolBar->isVisibleTo(&f) ? "T" : "-")
      << QString::number(f.PanelR->minimumWidth()) << QString::number(f.PanelU->minimumHeight())
      << QString::number(f.VertikaleZeilenAnzahl);
    for (QAction* a : f.PopupMenu1->actions())
        if (a->isCheckable()) z << (a->isChecked() ? "1" : "0");
    return z.join(u'|');
}

// The visible top-level windows.
int Fenster() {
    // Hidden windows are left out, so a command that shows an existing hidden window raises the
    // count just as a new one does.
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

TEST_F(TabellenBefehleTest, EveryButtonAndMenuItemDoesSomethingOrSaysWhy) {
    TStringGridSchalterFrame* f = frame(QStringLiteral("Alle"), Tabelle(4));
    // The cumulation command starts out hidden and would fail the visibility check in the loop
    // below.
    f->KumulationAktivieren(1, 0, 0);
    f->SpaltenbreiteAnpassen();
    form->show();
    f->resize(form->size());
    f->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/tabellenbefehle.png"));
    int dialoge = 0, vorgaben = 0;
    DateiverweisDialog.installieren(
        [&](bool, const QString&, const QString&, const QString&, const QString&, Integer) {
            ++dialoge;
            return QString();
        });
    DialogLauf.installieren([&](QDialog& d) {
        ++dialoge;
        // The dialog is shown and rejected at once without a loop of its own, so no command can
        // block the run. The counter alone records that it appeared.
        d.show();
        d.done(QDialog::Rejected);
        return int(QDialog::Rejected);
    });
    GrafikVorgabenZeigen.installieren([&](TGrafikVorgabe&, const TVorgabePruefung&) {
        ++vorgaben;
        return false;
    });
    std::vector<QAction*> befehle;
    for (QAction* a : f->GridSchalterToolBar->actions())
        befehle.push_back(a);
    for (QAction* a : f->PopupMenu1->actions())
        if (!a->isSeparator()) befehle.push_back(a);
    // The exact count guards against commands dropping out of the loop unnoticed. A button or menu
    // item added to the frame needs the number raised here.
    ASSERT_EQ(befehle.size(), 30u + 25u) << "the tool bar's buttons and the menu's items";
    QStringList stumm;
    for (QAction* a : befehle) {
        SCOPED_TRACE(a->objectName().toStdString());
        ASSERT_TRUE(a->isVisible());
        // A known start: the table filled, sizes off, one cell selected, text on the clipboard.
        fuellen(*f, Tabelle(4));
        f->FrameStringGrid->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        // Column width 7 and row height 9 are far from any useful size, so that a command fitting
        // columns or rows is bound to change the state. The five rows are the head and four data
        // rows.
        for (int c = 0; c < 3; ++c)
            f->FrameStringGrid->setColumnWidth(c, 7);
        for (int r = 0; r < 5; ++r)
            f->FrameStringGrid->setRowHeight(r, 9);
        f->FrameStringGrid->setCurrentIndex(f->FrameStringGrid->model()->index(1, 1));
        f->WahlColF = f->WahlRowF = -1;
        // The text is two cells separated by a tab and occurs nowhere in the table, so pasting it
        // shows up as a change.
        QApplication::clipboard()->setText(QStringLiteral("Z\tY"));
        // The snapshot and the counters are taken after the preparation, so that only the command
        // itself can make a difference.
        const QString vorher = Zustand(*f);
        const int d0 = dialoge, v0 = vorgaben, b0 = int(dienste.boxen.size()), w0 = Fenster();
        const auto g0 = gezeigt.size();
        a->trigger();
        const bool gesehen = dialoge > d0 || vorgaben > v0 || int(dienste.boxen.size()) > b0 ||
                             Fenster() > w0 || gezeigt.size() > g0 || Zustand(*f) != vorher;
        if (!gesehen) stumm << a->objectName();
        // Both windows are removed after each command. If one stayed open, a later command using
        // it would not raise the window count and could pass for silent.
        delete GridFindForm.data();
        delete DiagrammFenster.data();
        // A command may hide the tool bar; the next one has to start with it shown again.
        if (!f->GridSchalterToolBar->isVisibleTo(f)) f->SchalterWechsel(true);
    }
    EXPECT_TRUE(stumm.isEmpty()) << stumm.join(u' ').toStdString();
}

TEST_F(TabellenBefehleTest, ACommandTheServiceRefusesIsAnsweredWithAMessage) {
    TStringGridSchalterFrame* f = frame(QStringLiteral("T"), Tabelle(2));
    QStringList gerufen;
    // Returning false means the service does not carry out the command. The frame must then answer
    // with a message instead of staying silent.
    TabellenBefehlDienst.installieren([&](const QString& b, TStringGridSchalterFrame&) {
        gerufen << b;
        return false;
    });
    for (const char* n : {"ToolButton13", "ToolButton12", "ToolButtonPP", "ToolButton23",
                          "ToolButton20", "ToolButton8", "ToolButton9", "DruckerSetupButton",
                          "DruchVorschauToolButton", "ToolButton7"})
        f->Befehl(QString::fromLatin1(n))->trigger();
    // The names come in the order of the loop above. The first two buttons both ask for
    // "Datentabelle", so ten triggers give ten calls but only nine different names.
    EXPECT_EQ(gerufen, (QStringList{"Datentabelle", "Datentabelle", "Powerpoint", "Word",
                                    "ErweiterterExport", "GrafikSpalten", "GrafikZeilen",
                                    "SeiteEinrichten", "Druckvorschau", "Drucken"}));
    // Ten refusals must give ten messages, one each.
    ASSERT_EQ(dienste.boxen.size(), 10u);
    EXPECT_EQ(dienste.boxen.back().text,
              QStringLiteral("Dieser Befehl ist hier nicht verfügbar !"));
    // Every name of the table is a command of the frame.
    QStringList namen;
    for (const auto& [name, routine] : TabellenBefehle())
        namen << name;
    for (const QString& n : gerufen)
        EXPECT_TRUE(namen.contains(n)) << n.toStdString();
}

} // namespace
