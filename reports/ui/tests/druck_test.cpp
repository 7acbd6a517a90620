// Prints: tree, memo lines, the simplified table print and the database-grid print as layouts,
// the tree print as a PDF read back with pdftotext, grid fitting on a table view, previews.

#include "drucklayout.h"
#include "druckraender.h"
#include "druckwerkzeuge.h"
#include "gitteranpassung.h"
#include "meldung.h"
#include "printgridneu.h"
#include "rechenanbindung.h"
#include "textcodec.h"
#include "ui_fixture.h"
#include "werkzeuge.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A plain table of texts.
class TTexte : public TZellenTabelle {
public:
    // Takes the rows by value and moves them in, so the caller's list stays as it was. The first
    // row sets the number of columns for the whole table.
    explicit TTexte(std::vector<QStringList> z) : zeilen(std::move(z)) {}
    int RowCount() const override { return int(zeilen.size()); }
    // A table without rows has no columns. The check comes first because there is no zeilen[0] to
    // ask then, as with the empty table at the end of the grid tests.
    int ColCount() const override { return zeilen.empty() ? 0 : int(zeilen[0].size()); }
    // A row shorter than the first one gives an empty text here, because value() checks the index.
    // ZelleSetzen indexes directly and needs an existing cell.
    QString Zelle(int s, int z) const override { return zeilen[z].value(s); }
    void ZelleSetzen(int s, int z, const QString& t) override { zeilen[z][s] = t; }
    std::vector<QStringList> zeilen;
};

// The node texts of a page of a tree layout (head and rule left out), with their positions.
std::vector<TDruckOperation> Knoten(const TDruckSeite& seite)
{
    // Head and rule are told apart by their text alone: the head callbacks return texts starting
    // with "Kopf", the rule consists of U+203E. Node texts in these tests must therefore not start
    // with either, which is why they are named "K1", "K2" and so on.
    std::vector<TDruckOperation> k;
    for (const TDruckOperation& o : seite)
        if (!o.text.startsWith("Kopf") && !o.text.startsWith(QChar(0x203E)))
            k.push_back(o);
    return k;
}

// Fixture for prints that go through process-wide ports and flags. A test may set a port, the
// status, the abort request or the quiet mode without restoring it, because TearDown puts all of
// them back.
class DruckTest : public UiTest {
protected:
    void TearDown() override
    {
        // The installed functions can capture locals of the test by reference (`lage`, `gezeigt`),
        // so they must be gone before another test could call them.
        DruckDialogAusfuehren.zuruecksetzen();
        DruckVorschauZeigen.zuruecksetzen();
        // The print job outlives a single print call. Ending it here keeps a test that stopped
        // halfway from handing its open job to the next one.
        DruckauftragBeenden();
        *RechenAnbindung.status = 0;
        *RechenAnbindung.abbruchAnforderung = false;
        Ruhemodus = false;
        UiTest::TearDown();
    }
    // Prints go into a PDF file.
    void inPdf(const QString& datei)
    {
        // Stands in for the print dialog: it redirects the printer and answers true, so the print
        // goes on. The path is captured by value because the function runs after inPdf has
        // returned.
        DruckDialogAusfuehren.installieren([datei](QPrinter& p, int, int) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(datei);
            return true;
        });
    }
    static QString PdfText(const QString& datei)
    {
        QProcess p;
        // "-layout" keeps the columns side by side and "-" sends the text to standard output. If
        // the program cannot start, the result is an empty text, so tests that read a PDF back
        // look for pdftotext first.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The folder and the files in it are deleted with the fixture, so the PDF and text files need
    // no cleanup.
    QTemporaryDir ordner;
};

TEST_F(DruckTest, TreePagesHoldSixtyFourNodesFirstAndSixtyFiveAfter)
{
    // Pairs of node count and expected pages, placed around the page limits. The second page is
    // full at 64 + 65 = 129 nodes, so 130 is the first count that needs a third page; no nodes
    // give no page.
    const std::vector<std::pair<int, int>> faelle{{0, 0}, {1, 1}, {64, 1}, {65, 2}, {66, 2}, {129, 2}, {130, 3}};
    for (const auto& [n, seiten] : faelle)
        EXPECT_EQ(BaumSeitenzahl(n), seiten) << n;

    std::vector<TBaumKnoten> knoten;
    // Only K2 lies on level 3, the others on level 1, so one node is enough to check the
    // indentation. 66 nodes leave exactly two for the second page.
    for (int i = 1; i <= 66; ++i)
        knoten.push_back({i == 2 ? 3 : 1, QStringLiteral("K%1").arg(i)});
    TBaumMasse m{10, 30, 50, 100, 5};
    // Counts the calls of the head callback. The final value 2 shows that the head is asked for
    // once per page and not once per node.
    int kopf = 0;
    const auto seiten = BaumLayout(knoten, m, [&] { return QStringLiteral("Kopf S. %1").arg(++kopf); }, {});
    ASSERT_EQ(seiten.size(), 2u);
    const auto erste = Knoten(seiten[0]);
    const auto zweite = Knoten(seiten[1]);
    EXPECT_EQ(erste.size(), 64u);
    ASSERT_EQ(zweite.size(), 2u);
    EXPECT_EQ(zweite[0].text, "K65");
    EXPECT_EQ(zweite[0].rechteck.top(), m.obererRand + 4 * m.zeilenhoehe) << "its first node on line 0";
    EXPECT_EQ(kopf, 2);
    // Level 1 at the left margin, level 3 at 4 × (tab width div 2).
    EXPECT_EQ(erste[0].rechteck.left(), m.linkerRand);
    // A node below the top level carries an ellipsis in front of its text.
    EXPECT_EQ(erste[1].text, QString(QChar(0x2026)) + "K2");
    // The division comes before the multiplication, so an odd tab width loses its half pixel four
    // times: 25 would give 4 x 12 = 48 and not 50.
    EXPECT_EQ(erste[1].rechteck.left(), 4 * (m.tabBreite / 2));

    // An abort stops after the current node.
    int gesehen = 0;
    // The callback answers false three times and true on the fourth question, which leaves K1 to
    // K3 on the page. The page begun before the abort is still returned.
    const auto kurz = BaumLayout(knoten, m, [] { return QStringLiteral("Kopf"); }, [&] { return ++gesehen > 3; });
    EXPECT_EQ(Knoten(kurz[0]).size(), 3u);
}

TEST_F(DruckTest, TreePrintWritesTwoPagesWithTheirHeads)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTreeWidget baum;
    for (int i = 1; i <= 66; ++i)
        baum.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Knoten %1").arg(i)}));
    const QString pdf = ordner.filePath("baum.pdf");
    inPdf(pdf);
    BaumDrucken(&baum);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("S. 1"));
    EXPECT_TRUE(text.contains("S. 2"));
    EXPECT_TRUE(text.contains("Knoten 66"));
    // pdftotext ends each page with a form feed, so their number is the number of pages.
    EXPECT_EQ(text.count(QChar('\f')), 2) << "two pages";
}

// The pages of a PDF file, counted by its page objects.
int DruckPdfSeitenZahl(const QString& datei)
{
    QFile f(datei);
    // -1 keeps an unreadable file apart from a readable one in which no page object is found.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead refuses a letter after "/Page", so the page tree's "/Type /Pages" is not
    // counted as a page.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 turns each byte into one character, so the binary streams of the PDF cannot upset
    // the search.
    return int(QString::fromLatin1(f.readAll()).count(seite));
}

TEST_F(DruckTest, APrintAfterAnEndedJobStartsOnItsFirstPage)
{
    const std::vector<TDruckSeite> seiten{
        {TDruckOperation{TDruckOperation::Art::Text, QRect(100, 100, 0, 0), "eine Seite"}}};
    // Each call uses its own printer and painter, so the job state is all that the two prints
    // share. The painter is ended before the job, which completes the file before its pages are
    // counted.
    const auto drucken = [&](const QString& datei) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(datei);
        QPainter maler(&drucker);
        SeitenAusgeben(maler, drucker, seiten);
        maler.end();
        DruckauftragBeenden();
    };
    drucken(ordner.filePath("erster.pdf"));
    // The second print is the real check: if the ended job still counted as running, a page break
    // before its first page would make two pages of one.
    drucken(ordner.filePath("zweiter.pdf"));
    EXPECT_EQ(DruckPdfSeitenZahl(ordner.filePath("erster.pdf")), 1);
    EXPECT_EQ(DruckPdfSeitenZahl(ordner.filePath("zweiter.pdf")), 1)
        << "no blank page before the second print";
}

TEST_F(DruckTest, AnAbortLeftByEarlierWorkCutsNoTablePrintShort)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QStandardItemModel modell(30, 2);
    for (int r = 0; r < 30; ++r) {
        modell.setItem(r, 0, new QStandardItem(QStringLiteral("Zeile %1").arg(r + 1)));
        modell.setItem(r, 1, new QStandardItem(QStringLiteral("x")));
    }
    QTableView grid;
    grid.setModel(&modell);
    grid.resize(400, 300);
    // The table print needs at least one head column fully visible on the screen, so the grid is
    // shown and its pending events are handled before printing.
    grid.show();
    QApplication::processEvents();
    // The two traces an earlier abort can leave behind: the status code and the request flag. They
    // are functions so that each is set right before its own print.
    const std::vector<std::pair<const char*, std::function<void()>>> reste{
        {"status97", [] { *RechenAnbindung.status = NutzerAbbruchCode; }},
        {"anforderung", [] { *RechenAnbindung.abbruchAnforderung = true; }},
    };
    for (const auto& [name, rest] : reste) {
        SCOPED_TRACE(name);
        const QString pdf = ordner.filePath(QString::fromLatin1(name) + ".pdf");
        inPdf(pdf);
        // The message boxes collect over the whole test, so they are emptied before each round;
        // otherwise a message of the first round would fail the second.
        dienste.boxen.clear();
        rest();
        TabelleDrucken("Tabelle", &grid, true);
        // Row 30 is the last one, so it is missing as soon as the print is cut short anywhere.
        EXPECT_TRUE(PdfText(pdf).contains("Zeile 30")) << "every row printed";
        EXPECT_TRUE(dienste.boxen.empty());
    }
    // An Esc while the rows are laid out stops the print after a row, and the print says so.
    const QString pdf = ordner.filePath("esc.pdf");
    // The aborted print gets its own file, so that the complete output of the rounds above cannot
    // be read by mistake.
    inPdf(pdf);
    dienste.boxen.clear();
    // Several key presses are queued, yet a single message is expected below: the first Esc
    // noticed must end the print for good.
    dienste.tasten = {27, 27, 27, 27, 27, 27, 27, 27};
    TabelleDrucken("Tabelle", &grid, true);
    EXPECT_FALSE(PdfText(pdf).contains("Zeile 30"));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    EXPECT_EQ(dienste.boxen[0].text, "Nutzer-Abbruch !");
    // An abort must end the job too, or the next print would join it.
    EXPECT_FALSE(DruckauftragLaeuft());
}

TEST_F(DruckTest, ColumnWidthsFollowTheWidestTextAndTheMinimum)
{
    QStandardItemModel modell(2, 2);
    modell.setItem(0, 0, new QStandardItem("a"));
    modell.setItem(1, 0, new QStandardItem("Ein recht langer Zelltext"));
    modell.setItem(0, 1, new QStandardItem("x"));
    QTableView grid;
    grid.setModel(&modell);
    // Measured with the grid's own font, because the expected widths depend on it and differ
    // between systems.
    const QFontMetrics fm(grid.font());
    GridSpaltenbreiteAnpassen(&grid, 0, 0, 0);
    EXPECT_EQ(grid.columnWidth(0), fm.horizontalAdvance('M') + fm.horizontalAdvance("Ein recht langer Zelltext"));
    // The text part of a column is at least 15 pixels wide, so the single "x" counts as 15 where
    // the font draws it narrower. The missing second cell adds nothing.
    EXPECT_EQ(grid.columnWidth(1), fm.horizontalAdvance('M') + std::max(15, fm.horizontalAdvance("x")));
    // The second argument is a lower limit for the column width: with 80 the narrow column 1 has
    // to grow.
    GridSpaltenbreiteAnpassen(&grid, 80, 0, 0);
    EXPECT_GE(grid.columnWidth(1), 80);
    EXPECT_GE(grid.columnWidth(0), 80);
}

TEST_F(DruckTest, GridPreviewTurnsWideGridsAndStampsTheTitle)
{
    // The limit lies at nine tenths of the page width: 900 of 1000 still prints upright, 910 is
    // turned.
    EXPECT_TRUE(GridQuerformat(910, 1000));
    EXPECT_FALSE(GridQuerformat(900, 1000));
    // Only the form is checked, since the part in brackets changes from call to call.
    EXPECT_TRUE(QRegularExpression(R"(^Tabelle \(.+\)$)").match(DruckTitelMitZeit("Tabelle")).hasMatch());

    QStandardItemModel modell(1, 12);
    QTableView grid;
    grid.setModel(&modell);
    for (int c = 0; c < 12; ++c)
        grid.setColumnWidth(c, 100);
    // Starts as portrait, so the landscape check passes only if the preview was really opened. The
    // second check in turn needs a new call to overwrite the landscape left by the first.
    QPageLayout::Orientation lage = QPageLayout::Portrait;
    // Reads the orientation the printer was given and never calls the paint function, so no page
    // is drawn. The columns add up to 12 x 100 = 1200 at first and to 12 x 20 = 240 later.
    DruckVorschauZeigen.installieren([&](QPrinter& p, const std::function<void(QPrinter*)>&) { lage = p.pageLayout().orientation(); });
    GridDruckvorschau("Breit", &grid);
    EXPECT_EQ(lage, QPageLayout::Landscape);
    for (int c = 0; c < 12; ++c)
        grid.setColumnWidth(c, 20);
    GridDruckvorschau("Schmal", &grid);
    EXPECT_EQ(lage, QPageLayout::Portrait);
}

TEST_F(DruckTest, AnEmptyMemoIsRefusedEvenInQuietMode)
{
    Ruhemodus = true;
    bool gezeigt = false;
    DruckVorschauZeigen.installieren([&](QPrinter&, const std::function<void(QPrinter*)>&) { gezeigt = true; });
    MemoDruckvorschau("Notiz", {}, QFont());
    EXPECT_FALSE(gezeigt);
    // Stops the test if no message came, because back() on an empty list is undefined.
    ASSERT_FALSE(dienste.boxen.empty());
    EXPECT_EQ(dienste.boxen.back().text, "Memo ist leer, kein Ausdruck möglich !");
    MemoDruckvorschau("Notiz", {"eine Zeile"}, QFont());
    EXPECT_TRUE(gezeigt);
}

TEST_F(DruckTest, MemoLinesOnThePaperPage)
{
    const QStringList vier{"1", "2", "3", "4"};
    // Four lines give no output with both flags set, nor with both cleared. The ten lines below
    // give output as soon as the second flag is set, and the first flag then decides between an
    // excerpt and the whole memo.
    EXPECT_TRUE(MemoDruckLayout(true, true, vier, 800, 10, "Kopf", "Nutzer").operationen.empty());
    EXPECT_TRUE(MemoDruckLayout(false, false, vier, 800, 10, "Kopf", "Nutzer").operationen.empty());
    const QStringList zehn{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const TMemoDruck kurz = MemoDruckLayout(false, true, zehn, 800, 10, "Kopf", "Nutzer");
    ASSERT_EQ(kurz.operationen.size(), 6u) << "head, user line and the first 4 lines";
    EXPECT_EQ(kurz.operationen[0].rechteck.left(), 100);
    EXPECT_EQ(kurz.operationen[0].rechteck.top(), 12);
    // Index 5 is the fourth memo line, since head and user line take the indexes 0 and 1.
    EXPECT_EQ(kurz.operationen[5].text, "4");
    const TMemoDruck voll = MemoDruckLayout(true, true, zehn, 800, 10, "Kopf", "Nutzer");
    EXPECT_TRUE(voll.neueSeite);
    // Head, user line and all ten memo lines; with the first flag set nothing is left out and a
    // new page is asked for.
    EXPECT_EQ(voll.operationen.size(), 12u);
}

TEST_F(DruckTest, TablePrintGoesOnInStripsAndEndsPagesByTheLineCount)
{
    // -1 means that no head column is visible, the case the message below is meant for.
    EXPECT_EQ(ErsteSichtbareKopfspalte({false, false}), -1);
    EXPECT_EQ(TabelleZuBreitText(),
              "Tabellenspalten für Ausdruck zu breit !\r\nVor dem Tabellenausdruck muß mindestens\r\n"
              "eine Spalte der Kopfzeile vollständig\r\nauf dem Bildschirm sichtbar sein !");
    // Each column has its own letter, so a text found on a page tells which column was printed
    // there.
    std::vector<QStringList> zeilen{{"A", "B", "C", "D"}};
    for (int i = 1; i <= 10; ++i)
        zeilen.push_back({QString::number(i), "b", "c", "d"});
    TTexte tabelle(zeilen);
    TTabellenDruckMasse m;
    m.spaltenBreiten = {300, 300, 300, 300};
    m.zeilenHoehe = 20;
    m.festeZeilen = 1;
    m.seitenBreite = 700; // two columns fit, the third starts a second strip
    // High enough that the page height never ends a page; the breaks in this test come from
    // zeilenProSeite alone.
    m.seitenHoehe = 100000;
    m.textHoehe = 10;
    m.zeilenProSeite = 5;
    const auto seiten = TabellenDruckLayout(tabelle, "Titel", m, [] { return QStringLiteral("Kopf"); }, {});
    // Lines per page: head line, fixed row, then data rows until the counter reaches 5 - 1 + 1.
    int datenErste = 0;
    // Column "b" belongs to the first strip and appears once per data row, so its count is the
    // number of rows on the page: 5 lines less head line and fixed row leave 3.
    for (const auto& o : seiten[0])
        if (o.art == TDruckOperation::Art::ZellText && o.text == "b")
            ++datenErste;
    EXPECT_EQ(datenErste, 3);
    bool dritteSpalte = false, dritteAufErsterSeite = false;
    for (size_t s = 0; s < seiten.size(); ++s)
        for (const auto& o : seiten[s])
            if (o.text == "c") {
                dritteSpalte = true;
                dritteAufErsterSeite = dritteAufErsterSeite || s == 0;
            }
    EXPECT_TRUE(dritteSpalte);
    EXPECT_FALSE(dritteAufErsterSeite) << "the second strip starts on a new page";
    // The margins are 2.54 x millimetres rounded with halves to even: 75 mm give 190.5 -> 190,
    // 175 mm give 444.5 -> 444 (and 25 mm 63.5 -> 64); the head line starts there.
    const struct {
        int mm, pixel;
    } raender[] = {{75, 190}, {175, 444}, {25, 64}};
    for (const auto& r : raender) {
        m.liRandMM = r.mm;
        m.obRandMM = r.mm;
        const auto mitRand = TabellenDruckLayout(tabelle, "Titel", m, [] { return QStringLiteral("Kopf"); }, {});
        ASSERT_FALSE(mitRand.empty());
        ASSERT_FALSE(mitRand[0].empty());
        EXPECT_EQ(mitRand[0][0].text, "Kopf");
        EXPECT_EQ(mitRand[0][0].rechteck.topLeft(), QPoint(r.pixel, r.pixel)) << r.mm;
    }
    // Cell texts are cut at 255 characters and control characters print as blanks.
    TTexte lang({{"K"}, {QString(300, 'x') + "\x01"}});
    // Here `m` still has the four column widths and the last margins of the loop, while the table
    // has a single column. No head text and no abort question are passed.
    const auto s2 = TabellenDruckLayout(lang, "T", m, {}, {});
    for (const auto& o : s2[0]) {
        if (o.art == TDruckOperation::Art::ZellText && o.text.startsWith('x')) {
            EXPECT_EQ(o.text.size(), 255);
        }
    }
}

TEST_F(DruckTest, DatabaseGridPrintIntoATextFile)
{
    // The distance is held between 0 and 100; values outside are moved to the nearer end.
    EXPECT_EQ(VertAbstandBegrenzt(150), 100);
    EXPECT_EQ(VertAbstandBegrenzt(-5), 0);

    QStandardItemModel modell(5, 2);
    modell.setHorizontalHeaderLabels({"Name", "Wert"});
    for (int r = 0; r < 5; ++r) {
        modell.setItem(r, 0, new QStandardItem(QStringLiteral("n%1").arg(r + 1)));
        modell.setItem(r, 1, new QStandardItem(QString::number(r + 1)));
    }
    QTableView grid;
    grid.setModel(&modell);
    TPrintGridNeu druck;
    const auto boxen = dienste.boxen.size();
    // Without a grid the print returns false and shows one message, and no file name is needed to
    // get there.
    EXPECT_FALSE(druck.Print());
    ASSERT_EQ(dienste.boxen.size(), boxen + 1);
    EXPECT_EQ(dienste.boxen.back().text, "PrintGrid. DBGrid Property Was Not Specified.");

    // The lines per page are global, so the value is kept and put back right after the print. That
    // happens before the first ASSERT that could leave the test early.
    const int gemerkt = ZeilenProSeite;
    ZeilenProSeite = 3;
    druck.DBGrid = &grid;
    druck.PrintToFile = true;
    druck.Header = "Kopf";
    druck.PrintFileName = ordner.filePath("liste.txt");
    EXPECT_TRUE(druck.Print());
    ZeilenProSeite = gemerkt;
    QFile f(druck.PrintFileName);
    // Opened without text mode, so the line ends arrive as the bytes that were written.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_TRUE(roh.contains("\r\n"));
    const QStringList zeilen = QString::fromLatin1(roh).split("\r\n");
    // A tab follows each data cell but only separates the column names. Header and names come
    // after the rows of a page: n1 to n3 fill the first page of three, then follow both lines,
    // then n4 and n5 and both lines again.
    EXPECT_EQ(zeilen.mid(0, 10), (QStringList{"n1\t1\t", "n2\t2\t", "n3\t3\t", "Kopf", "Name\tWert", "n4\t4\t",
                                              "n5\t5\t", "Kopf", "Name\tWert", ""}));

    // A file that cannot be created: the message and no file.
    druck.PrintFileName = ordner.filePath("fehlt/liste.txt");
    // The folder "fehlt" does not exist and the print does not create it, so opening the file
    // fails.
    EXPECT_FALSE(druck.Print());
    EXPECT_EQ(dienste.boxen.back().text, "Error Creating Report.");
    EXPECT_FALSE(QFile::exists(druck.PrintFileName));
}

} // namespace

namespace {

// The texts of a layout page by their alignment and font.
QStringList Texte(const TDruckSeite& seite, int schrift = -2)
{
    // Keeps the drawing order of the page, on which the checks with mid() and last() rely. The
    // preset -2 takes the texts of all fonts; lines and other operations are left out.
    QStringList t;
    for (const TDruckOperation& o : seite)
        if (o.art == TDruckOperation::Art::ZellText && (schrift == -2 || o.schrift == schrift))
            t << o.text;
    return t;
}

TEST(GridDruckVorgaben, PageFieldsAndTitles)
{
    const struct {
        const char* text;
        int seite, seiten;
        const char* erwartet;
    } felder[] = {{SeitenFeldVorgabe, 1, 2, "Page 1 of 2"},
                  {"[Page #]/[Pages #]", 3, 7, "3/7"},
                  {"Seite", 1, 1, "Seite"},
                  {"", 1, 1, ""}};
    // A text without fields, or an empty one, comes back unchanged.
    for (const auto& f : felder)
        EXPECT_EQ(SeitenFelderFuellen(f.text, f.seite, f.seiten), f.erwartet) << f.text;
    const TGridDruckVorgaben v = GridDruckVorgabenBilden("Kennwerte", "Prüfer-Labor", "Kopf");
    // The title has two lines, the second argument above the first; the height computed for the
    // paged test below counts on both.
    EXPECT_EQ(v.titel, "Prüfer-Labor\nKennwerte");
    EXPECT_EQ(v.linkTitel, "Kennwerte");
    EXPECT_EQ(v.kopfLinks, "Kopf");
    EXPECT_EQ(v.fussLinks, "Kennwerte");
    // Both numbers stand in one pair of brackets here, unlike the separate fields "[Page #]/[Pages
    // #]" tested above.
    EXPECT_EQ(v.fussRechts, "Page [Page # of Pages #]");
    EXPECT_TRUE(v.kopfJedeSeite);
}

TEST(GridDruckVorgaben, PagesRepeatTheHeadRowsAndCountThemselvesInTheFooter)
{
    std::vector<QStringList> zeilen{{"Teil", "Anzahl", "Notiz"}};
    for (int i = 1; i <= 12; ++i)
        zeilen.push_back(
            {QStringLiteral("T%1").arg(i), QString::number(i), i == 2 ? "eins\r\nzwei" : ""});
    TTexte tabelle(zeilen);
    const TGridDruckVorgaben v = GridDruckVorgabenBilden("Analyse", "Nutzer", "Kopf");
    TGridSeitenMasse m;
    m.seitenBreite = 300;
    // Three times 100 fills the width of 300 exactly, so all columns fit and the pages break by
    // height alone.
    m.spaltenBreiten = {100, 100, 100};
    m.zeilenHoehe = 10;
    m.textHoehe = 10;
    m.festeZeilen = 1;
    // Header 15, title 2 x 10 + 5, head row 10, footer room 15: the first page holds rows 1 to 5,
    // 60 high (row 2 has two lines), the second the head row and the rest.
    m.seitenHoehe = 15 + 25 + 10 + 60 + 15;
    // The page is 125 high. Rows 1 to 5 take 10 + 20 + 10 + 10 + 10 = 60, and row 6 no longer
    // fits. The second page has no title: 15 + 10 + 7 x 10 + 15 = 110, so rows 6 to 12 fit.
    const auto seiten = GridSeitenLayout(tabelle, v, m);
    ASSERT_EQ(seiten.size(), 2u);
    const QStringList erste = Texte(seiten[0]), zweite = Texte(seiten[1]);
    EXPECT_EQ(erste.mid(0, 3), (QStringList{"Kopf", "Nutzer", "Analyse"}));
    // The footer comes last on each page, left text before right text. Its total of pages can be
    // filled in only once all rows have been laid out.
    EXPECT_EQ(erste.mid(erste.size() - 2), (QStringList{"Analyse", "Page 1 of 2"}));
    EXPECT_EQ(zweite.mid(zweite.size() - 2), (QStringList{"Analyse", "Page 2 of 2"}));
    EXPECT_FALSE(zweite.contains("Nutzer")) << "the title is on the first page only";
    EXPECT_EQ(Texte(seiten[0], GridSchriftFest), (QStringList{"Teil", "Anzahl", "Notiz"}));
    EXPECT_EQ(Texte(seiten[1], GridSchriftFest), (QStringList{"Teil", "Anzahl", "Notiz"}));
    EXPECT_TRUE(Texte(seiten[0], GridSchriftZelle).contains("zwei")) << "a cell's second line";
    EXPECT_TRUE(Texte(seiten[0], GridSchriftZelle).contains("T5"));
    EXPECT_FALSE(Texte(seiten[0], GridSchriftZelle).contains("T6"));
    EXPECT_TRUE(Texte(seiten[1], GridSchriftZelle).contains("T12"));
    // Nothing is drawn into the footer's room.
    for (const auto& seite : seiten)
        for (const TDruckOperation& o : seite) {
            // Header, title and footer share this font, and the footer has to lie in that room;
            // the check is therefore for head rows and cells, which must end at 110.
            if (o.schrift != GridSchriftText) {
                EXPECT_LE(o.rechteck.bottom(), m.seitenHoehe - 15) << o.text.toStdString();
            }
        }

    // Without repeated heads the second page starts with data.
    TGridDruckVorgaben ohne = v;
    ohne.kopfJedeSeite = false;
    EXPECT_TRUE(Texte(GridSeitenLayout(tabelle, ohne, m)[1], GridSchriftFest).isEmpty());
}

TEST(GridDruckVorgaben, WideGridsPrintInStripsOnPagesOfTheirOwn)
{
    TTexte tabelle({{"A", "B", "C"}, {"a1", "b1", "c1"}, {QString(100000, u'x'), "b2", "c2"}});
    TGridSeitenMasse m;
    m.seitenBreite = 250;
    m.seitenHoehe = 1000;
    // The first two columns need 200 of 250. The third is wider than a whole page and must still
    // be printed, without an endless search for a page that holds it.
    m.spaltenBreiten = {100, 100, 400};
    m.zeilenHoehe = m.textHoehe = 10;
    m.festeZeilen = 1;
    const auto seiten = GridSeitenLayout(tabelle, GridDruckVorgabenBilden("T", "", "K"), m);
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(Texte(seiten[0], GridSchriftFest), (QStringList{"A", "B"}));
    EXPECT_EQ(Texte(seiten[1], GridSchriftFest), (QStringList{"C"}))
        << "a column wider than the page gets its own";
    EXPECT_EQ(Texte(seiten[1]).last(), "Page 2 of 2");
    // The cell of 100000 characters lies in the first strip, so this page shows whether it was
    // cut.
    for (const QString& t : Texte(seiten[0], GridSchriftZelle))
        EXPECT_LE(t.size(), 255) << "a long cell is cut";
    // Nothing to print: no pages.
    EXPECT_TRUE(GridSeitenLayout(TTexte({}), GridDruckVorgabenBilden("T", "", "K"), m).empty());
}

} // namespace
