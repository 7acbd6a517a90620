// The page "Kostenplanung Fristarbeiten" offscreen: a planning of two tasks (re-computed by hand
// in the comments), a refused entry, the task table commands, a deadline-plan file saved and
// loaded (bytes checked), an old five-column file, damaged files, the chart and a look at it.
#include "auswahldialoge.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "exceltool.h"
#include "ersatzteilframe_fixture.h"
#include "fristenseite.h"
#include "radiogruppe.h"
#include "sortgrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FristenSeiteTest : public ErsatzteilRahmenTest {
protected:
    void SetUp() override {
        ErsatzteilRahmenTest::SetUp();
        s = Anlegen(false).FristenSeite;
        ASSERT_NE(s, nullptr);
        rahmen->PageControl1->setCurrentWidget(rahmen->TabSheet5);
    }
    // Tasks "Prüfung" every 20000 (cost 10) and "Revision" every 40000 (cost 50), an unnamed
    // row between them whose cost is no number.
    void Aufgaben() {
        TStringAlignGrid* g = s->StringGrid1;
        g->setRowCount(4);
        const QStringList zeilen[] = {{"P", "Prüfung", "20000", "25000", "10", ""},
                                      {"", "", "", "", "teuer", ""},
                                      {"R", "Revision", "40000", "45000", "50", ""}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) g->setCells(c, r + 1, zeilen[r][c]);
    }
    static QStringList Zeile(const TStringAlignGrid* g, int r) {
        QStringList z;
        for (int c = 0; c < g->ColCount(); ++c) z << g->Cells(c, r);
        return z;
    }
    static QStringList Alle(const TStringAlignGrid* g) {
        QStringList z;
        for (int r = 0; r < g->RowCount(); ++r) z << Zeile(g, r);
        return z;
    }
    TFristenSeite* s = nullptr;
};

} // namespace

TEST_F(FristenSeiteTest, KostenplanungJahresweiseUndKumulativ) {
    EXPECT_EQ(s->Edit12->text(), QStringLiteral("138000"));
    EXPECT_EQ(s->Edit13->text(), QStringLiteral("15"));
    EXPECT_EQ(s->RadioGroup6->ItemIndex(), 0);
    EXPECT_EQ(s->RadioGroup7->ItemIndex(), 1);
    EXPECT_EQ(Zeile(s->StringGrid1, 0), FristKopfzeile());
    Aufgaben();
    s->Edit13->setText(QStringLiteral("3"));
    s->BitBtn2->click();
    EXPECT_TRUE(Texte().isEmpty());
    // 3 years of 138000 (total 414000): "Revision" at 40000 .. 400000, per year 3, 3, 4;
    // "Prüfung" keeps only the odd multiples of 20000 (20000, 60000, .. 380000): 3, 4, 3.
    TStringAlignGrid* k = s->StringGrid2;
    ASSERT_EQ(k->RowCount(), 6);
    ASSERT_EQ(k->ColCount(), 9);
    EXPECT_EQ(Zeile(k, 0), (QStringList{"Frist", "Anz.ges.", "Kst.ges.", "J1 Anz.", "J1[Kost.]", "J2 Anz.",
                                        "J2[Kost.]", "J3 Anz.", "J3[Kost.]"}));
    EXPECT_EQ(Zeile(k, 1), (QStringList{"P", "10", "100", "3", "30", "4", "40", "3", "30"}));
    EXPECT_EQ(Zeile(k, 2), QStringList(9));
    EXPECT_EQ(Zeile(k, 3), (QStringList{"R", "10", "500", "3", "150", "3", "150", "4", "200"}));
    EXPECT_EQ(Zeile(k, 4), (QStringList{"Gesamt", "20", "600", "6", "180", "7", "190", "7", "230"}));
    EXPECT_EQ(Zeile(k, 5), (QStringList{"Nutzung ", "", "", "138000", "", "276000", "", "414000", ""}));
    TStringAlignGrid* f = s->StringGrid3;
    ASSERT_EQ(f->RowCount(), 4);
    ASSERT_EQ(f->ColCount(), 11);
    EXPECT_EQ(f->Cells(10, 0), QStringLiteral("10"));
    EXPECT_EQ(Zeile(f, 1).mid(0, 4), (QStringList{"P", "20000", "60000", "100000"}));
    EXPECT_EQ(f->Cells(10, 1), QStringLiteral("380000"));
    EXPECT_EQ(f->Cells(10, 3), QStringLiteral("400000"));

    // Cumulative: the totals are the last year's values.
    s->RadioGroup7->Knopf(0)->click();
    s->BitBtn2->click();
    EXPECT_EQ(Zeile(k, 1), (QStringList{"P", "10", "100", "3", "30", "7", "70", "10", "100"}));
    EXPECT_EQ(Zeile(k, 4), (QStringList{"Gesamt", "20", "600", "6", "180", "13", "370", "20", "600"}));

    // Planned on the limit values 25000 and 45000: every multiple of 25000 lies within 22500
    // of a multiple of 45000, so the larger task covers all of the smaller one.
    s->RadioGroup6->Knopf(1)->click();
    s->BitBtn2->click();
    EXPECT_EQ(Zeile(f, 3).mid(0, 3), (QStringList{"R", "45000", "90000"}));
    EXPECT_EQ(f->Cells(1, 1), QString());
    EXPECT_EQ(k->Cells(1, 1), QStringLiteral("0"));

    // A refused entry: one message, the result tables emptied and named.
    s->StringGrid1->setCells(5, 3, QStringLiteral("zwei"));
    s->BitBtn2->click();
    EXPECT_EQ(Texte(), QStringList{"Ungültige Max.Jahre !"});
    EXPECT_EQ(Zeile(k, 3), (QStringList{"R", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(k->Cells(0, 4), QStringLiteral("Gesamt"));
    EXPECT_EQ(Zeile(f, 1), (QStringList{"P", ""}));
}

TEST_F(FristenSeiteTest, TabellenbefehleUndGrafik) {
    Aufgaben();
    // A row chosen in the grid and deleted (after the question, when it is asked).
    s->StringGrid1->setCurrentIndex(s->StringGrid1->model()->index(2, 1));
    EXPECT_EQ(s->WahlRowF, 2);
    attrappen->antworten = {MeldungsErgebnis::Ja};
    s->Befehl(QStringLiteral("ToolButton8"))->trigger();
    ASSERT_EQ(s->StringGrid1->RowCount(), 3);
    EXPECT_EQ(s->StringGrid1->Cells(0, 2), QStringLiteral("R"));

    // The chart of the counts: one point per year from the count columns, the usage row left out.
    s->Edit13->setText(QStringLiteral("3"));
    s->BitBtn2->click();
    FrageMitAntworten.installieren([](const QString& frage, const QStringList&, const QList<Word>&, Word) {
        return frage == QStringLiteral("Grafische Ausgabe von ?") ? Word(u'A') : Word(27);
    });
    s->Befehl(QStringLiteral("ToolButton16"))->trigger();
    EXPECT_EQ(GrafRec->Title, QStringLiteral("Fristenplan-Anzahlen-Jahresweise"));
    EXPECT_EQ(GrafRec->TitleY, QStringLiteral("Fristanzahlen"));
    ASSERT_EQ(GrafRec->nPts, 3);
    EXPECT_EQ(GrafRec->nGroup, 3); // "P", "R", "Gesamt"
    EXPECT_EQ(double(GrafRec->Data[size_t(2 * GrafRec->nGroup + 2)]), 7.0); // "Gesamt" in year 3
    // Esc in the output choice puts nothing out.
    int vorschauen = 0;
    DruckVorschauZeigen.installieren([&](QPrinter&, const std::function<void(QPrinter*)>&) { ++vorschauen; });
    s->Befehl(QStringLiteral("ToolButton15"))->trigger();
    EXPECT_EQ(vorschauen, 0);

    // The counts and costs to Excel: four title rows, an empty one, then the table.
    QStringList gezeigt;
    ExcelDateiZeigen.installieren([&](const QString& d) { gezeigt << d; });
    OleExcel().workbook_Close(QString(), false);
    FrageMitAntworten.installieren([](const QString&, const QStringList&, const QList<Word>&, Word) { return Word(u'A'); });
    s->Befehl(QStringLiteral("ToolButton14"))->trigger();
    const TOleExcel& x = OleExcel();
    EXPECT_EQ(x.GetStrAt(2, 1), QStringLiteral("Kostenplanung Fristarbeiten"));
    EXPECT_EQ(x.GetStrAt(3, 1), QStringLiteral("Werte berechnen fürBasiswerte"));
    EXPECT_EQ(x.GetStrAt(4, 1), QStringLiteral("Berechnungswerte: Jahresweise"));
    EXPECT_EQ(x.GetStrAt(5, 1), QString());
    EXPECT_EQ(x.GetStrAt(6, 1), QStringLiteral("Frist"));
    EXPECT_EQ(x.GetStrAt(8, 4), QStringLiteral("3")); // "R" in year 1
    OleExcel().workbook_Close(QString(), false);
    s->Befehl(QStringLiteral("ToolButton15"))->trigger();
    EXPECT_EQ(vorschauen, 1);

    // The row count given: the table gets that many rows and, after Yes, empty cells.
    DialogLauf.installieren([](QDialog& d) {
        auto* eingabe = qobject_cast<QInputDialog*>(&d);
        if (!eingabe) return int(QDialog::Rejected);
        eingabe->setTextValue(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    attrappen->antworten = {MeldungsErgebnis::Ja};
    s->Befehl(QStringLiteral("ToolButton7"))->trigger();
    EXPECT_EQ(s->StringGrid1->RowCount(), 6);
    EXPECT_EQ(s->StringGrid1->Cells(0, 1), QString());
    EXPECT_EQ(Zeile(s->StringGrid1, 0), FristKopfzeile());
}

TEST_F(FristenSeiteTest, FristenplanDateien) {
    Aufgaben();
    s->StringGrid1->setCells(1, 3, QStringLiteral("Revision\nmit Prüfung"));
    s->Edit12->setText(QStringLiteral("100000"));
    s->Edit13->setText(QStringLiteral("12"));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Fristenplan.FPL"));
    ASSERT_TRUE(s->SpeichernNach(pfad));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    datei.close();
    // One item per line, CR LF, Windows-1252 ("ü" is byte FC), the cells column by column.
    EXPECT_TRUE(bytes.startsWith("Fristenplan\r\n6\r\n4\r\nFrist\r\nP\r\n\r\nR\r\nFrist-Bezeichnung\r\nPr\xfc"
                                 "fung\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nRevision mit Pr\xfc" "fung\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n100000\r\n12\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 3 + 24 + 2);

    QStringList vorher = Alle(s->StringGrid1);
    vorher[3 * 6 + 1] = QStringLiteral("Revision mit Prüfung");
    s->StringGrid1->setRowCount(2);
    s->StringGrid1->setCells(0, 1, QStringLiteral("X"));
    s->Edit12->setText(QStringLiteral("1"));
    ASSERT_TRUE(s->LadenVon(pfad));
    EXPECT_EQ(Alle(s->StringGrid1), vorher);
    EXPECT_EQ(s->Edit12->text(), QStringLiteral("100000"));
    EXPECT_EQ(s->Edit13->text(), QStringLiteral("12"));

    // A file of five columns gets "Max.Jahre".
    const QString alt = dir.filePath(QStringLiteral("alt.FPL"));
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Fristenplan\r\n5\r\n2\r\nFrist\r\nA\r\nFrist-Bezeichnung\r\nInspektion\r\nPlanwert\r\n40000\r\n"
            "Grenzwert\r\n45000\r\nPlankosten\r\n100\r\n138000\r\n3\r\n");
    f.close();
    ASSERT_TRUE(s->LadenVon(alt));
    ASSERT_EQ(s->StringGrid1->ColCount(), 6);
    EXPECT_EQ(Zeile(s->StringGrid1, 0), FristKopfzeile());
    EXPECT_EQ(Zeile(s->StringGrid1, 1), (QStringList{"A", "Inspektion", "40000", "45000", "100", ""}));
    s->BitBtn2->click();
    EXPECT_EQ(s->StringGrid2->Cells(1, 1), QStringLiteral("10"));

    // Damaged files: the message, the table and the entries as they were.
    const QStringList geladen = Alle(s->StringGrid1);
    const QByteArray kaputt[] = {
        QByteArray("Fristenplan\r\n6\r\n2\r\nFrist\r\nA\r\n"),                  // cut short
        QByteArray("Fristenplan\r\n6\r\n2000000000\r\n") + QByteArray(40, 'x'), // huge count
        QByteArray("Fristenplan\r\n6\r\n1\r\n") + QByteArray(20, '\n'),          // no task row
        QByteArray("\x00\x01\x02\xff\xfe", 5) + QByteArray(300, '\x07'),        // binary
    };
    for (const QByteArray& inhalt : kaputt) {
        QFile k(dir.filePath(QStringLiteral("kaputt.FPL")));
        ASSERT_TRUE(k.open(QIODevice::WriteOnly | QIODevice::Truncate));
        k.write(inhalt);
        k.close();
        attrappen->boxen.clear();
        EXPECT_FALSE(s->LadenVon(k.fileName()));
        EXPECT_EQ(Texte(), QStringList{"Ungültige Dateistruktur !"});
        EXPECT_EQ(Alle(s->StringGrid1), geladen);
        EXPECT_EQ(s->Edit12->text(), QStringLiteral("138000"));
    }
}

TEST_F(FristenSeiteTest, Bildschirm) {
    Aufgaben();
    s->StringGrid1->setCells(5, 3, QStringLiteral("2"));
    s->BitBtn2->click();
    rahmen->resize(1500, 850);
    rahmen->show();
    QApplication::processEvents();
    rahmen->grab().save(QStringLiteral(DURMEX_BAUORDNER "/fristenplan.png"));
}
