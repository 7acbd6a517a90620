// The real program window, offscreen and in process, through its main road: the programs' own
// wiring and unit start-ups, the main window with every real frame, a sample text file opened
// as the window opens it, the settings made on the real project panel and options page, the
// analysis started as F9 starts it, the single report with its tables and chart pages, and its
// export to PDF.
//
// Sample: test series 12 (23 failures, 10 right-censored). Reference of the two-parameter
// Weibull maximum-likelihood fit, R survreg(Surv(t, status) ~ 1, dist = "weibull"):
// shape 1.901358, scale 1398.621. Mean and quantiles from the closed forms
// scale·Γ(1 + 1/shape) and scale·(-ln(1 - p))^(1/shape).
#include "aboutbox.h"
#include "analyselauf.h"
#include "anbindung.h"
#include "dialoglauf.h"
#include "dialogdienste.h"
#include "dienstoptionen.h"
#include "../../reports/tests/zipteil.h"
#include "grafikzeichner.h"
#include "grafzeichnen.h"
#include "hauptdienste.h"
#include "analyseobjekte.h"
#include "binomialplanung.h"
#include "datetimedlg.h"
#include "datenblattframe.h"
#include "erweiterterexportdialog.h"
#include "radiogruppe.h"
#include "datenblattmodell.h"
#include "datenblattregeln.h"
#include "excellesen.h"
#include "stichprobendienste.h"
#include "ribbon.h"
#include "ftamodframe.h"
#include "grafikframe.h"
#include "grafikmodell.h"
#include "grafikseiten.h"
#include "grafikzustand.h"
#include "ergebnistexte.h"
#include "hauptfenster.h"
#include "hauptfensterregeln.h"
#include "homemetroframe.h"
#include "kennwertframe.h"
#include "nachrichten.h"
#include "ppmframe.h"
#include "seldialog.h"
#include "stichumfangframe.h"
#include "vertgrafframe.h"
#include "wertgitterdialog.h"
#include "zvgrafikframe.h"
#include "homeordner.h"
#include "inidatei.h"
#include "kachelportal.h"
#include "mail.h"
#include "meldung.h"
#include "modellauswahlframe.h"
#include "optionsframe.h"
#include "parameterframe.h"
#include "portpruefung.h"
#include "programmanbindung.h"
#include "programmreset.h"
#include "programmlauf_fixture.h"
#include "projektpanel.h"
#include "protokoll.h"
#include "relsysframe.h"
#include "ersatzteilframe.h"
#include "rahmenregistry.h"
#include "schalterframe.h"
#include "schedulerframe.h"
#include "shellframe.h"
#include "sqleingabe.h"
#include "reportdokument.h"
#include "richviewframe.h"
#include "schaetzschalter.h"
#include "stichlistenframe.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "strukframe.h"
#include "suchbaum.h"
#include "stichvorgaben.h"
#include "texteditor.h"
#include "testreihen.h"
#include "textcodec.h"
#include "optionswerte.h"
#include "undefiniert.h"
#include "werkzeuge.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "datumtext.h"

#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTreeView>
#include <QTreeWidget>
#include <QAction>
#include <QAbstractButton>
#include <QTableView>
#include <QGroupBox>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QDir>
#include <QFile>
#include <QSqlQueryModel>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr double Form = 1.901358, Skala = 1398.621;

// The cells of a report table, row by row.
using TTabellenText = std::vector<QStringList>;

// The tables of a document in their order.
std::vector<TTabellenText> Tabellen(const QTextDocument& dok) {
    std::vector<TTabellenText> tabellen;
    for (QTextFrame* rahmen : dok.rootFrame()->childFrames()) {
        auto* t = qobject_cast<QTextTable*>(rahmen);
        if (!t) continue;
        TTabellenText text;
        for (int z = 0; z < t->rows(); ++z) {
            QStringList zeile;
            for (int s = 0; s < t->columns(); ++s) {
                QTextCursor c = t->cellAt(z, s).firstCursorPosition();
                c.setPosition(t->cellAt(z, s).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                zeile << c.selectedText().trimmed();
            }
            text.push_back(zeile);
        }
        tabellen.push_back(text);
    }
    return tabellen;
}

// The row of the tables whose cell `spalte` reads `name`; empty when none.
QStringList Zeile(const std::vector<TTabellenText>& tabellen, const QString& name, int spalte) {
    for (const TTabellenText& t : tabellen)
        for (const QStringList& z : t)
            if (z.size() > spalte && z[spalte] == name) return z;
    return {};
}

// A cell as a number in the program's own number format; NaN when it is none.
double Zahl(const QStringList& zeile, int spalte) {
    if (zeile.size() <= spalte) return std::nan("");
    const Extended x = TextInZahl(zeile[spalte]);
    return WertUndefiniert(x) ? std::nan("") : static_cast<double>(x);
}

double Quantil(double p) { return Skala * std::pow(-std::log(1 - p), 1 / Form); }

class Fensterlauf : public ProgrammLauf {
protected:
    void SetUp() override {
        // Every box and dialog on the way is recorded; boxes take their first button.
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            meldungen << box.text;
            return box.knoepfe.isEmpty() ? MeldungsErgebnis::Ok : box.knoepfe.first();
        });
        DialogLauf.installieren([this](QDialog& d) {
            dialoge << d.windowTitle();
            return 2;
        });
        ASSERT_TRUE(ordner.isValid());
        // The run settings as a first start has them; the panel shows them.
        FensterOeffnen();
        panel = dynamic_cast<TTLX_Pro_Frame*>(fenster->ProjektPanel());
        optionen = dynamic_cast<TOptionsFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyOptionsFrame")));
        einzel = dynamic_cast<TRichViewFrame*>(fenster->Einzelreport());
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(optionen, nullptr);
        ASSERT_NE(einzel, nullptr);
        // The panel restores its last choices: no sample table and the drawing limits taken
        // from the sample read, unless a test asks for others.
        panel->RadioGroup5->SetItemIndex(0);
        panel->GrenzCheckBox->setChecked(true);
    }
    void TearDown() override {
        FensterSchliessen();
        DialogLauf.zuruecksetzen();
        MeldungsFenster.zuruecksetzen();
    }

    // Writes test series 12 as a sample text file and opens it as the window opens a file.
    void ProbeOeffnen() {
        // The built-in series 12 written out as the user's text file.
        QStringList zeilen{"Testreihe 12", "Prüfstand", "h", "1"};
        for (Integer i = 1; i <= 23; ++i)
            zeilen << QString::number(static_cast<double>(Testreihenwert(12, i)));
        zeilen << "#";
        for (Integer i = 1; i <= 10; ++i)
            zeilen << QString::number(static_cast<double>(Testreihenwert(12, i, true)));
        const QString datei = ordner.filePath(QStringLiteral("reihe12.txt"));
        ASSERT_TRUE(TextDateiZeilenSchreiben(datei, zeilen));
        fenster->DateiOeffnen(datei, true);
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Stichprobenwerte: 33"))) << meldungen[0].toStdString();
        meldungen.clear();
    }
    // Distribution estimation by maximum likelihood with t0 = 0 and without bias correction,
    // set on the options page as a user sets it.
    void MaximumLikelihoodOhneLage() {
        panel->RadioGroup2->Knopf(1)->click();
        optionen->WertSetzen(QStringLiteral("Schatz"), 0);
        optionen->WertSetzen(QStringLiteral("Parameter3"), 4);
        optionen->WertSetzen(QStringLiteral("cxCheckBoxBias"), false);
    }
    // Ticks exactly the given output entries of the panel.
    void Eintraege(std::initializer_list<int> gewaehlt) {
        for (int i = 0; i < panel->CheckListBox1->count(); ++i)
            panel->CheckListBox1->item(i)->setCheckState(
                std::find(gewaehlt.begin(), gewaehlt.end(), i) != gewaehlt.end() ? Qt::Checked : Qt::Unchecked);
    }
    // The run as F9 starts it; the protocol must end it without a problem line.
    void Analysieren() {
        QTest::keyClick(fenster.get(), Qt::Key_F9);
        const QString protokoll = fenster->ProtokollRichViewEdit->toPlainText();
        EXPECT_TRUE(protokoll.contains(QStringLiteral("Report speichern"))) << protokoll.toStdString();
        EXPECT_FALSE(protokoll.contains(QStringLiteral("Analysefehler"))) << protokoll.toStdString();
        EXPECT_FALSE(protokoll.contains(QStringLiteral("nicht möglich"))) << protokoll.toStdString();
        EXPECT_FALSE(fenster->Lauf->Laeuft());
    }
    QString Report() const { return einzel->Bericht().Dokument().toPlainText(); }
    // The page `titel` of the single report shown, and the window's picture saved to the build.
    QImage SeiteZeigenUndSpeichern(const QString& titel, const QString& datei) {
        for (int i = 0; i < einzel->PageControl1->count(); ++i)
            if (einzel->PageControl1->tabText(i).trimmed() == titel) einzel->PageControl1->setCurrentIndex(i);
        EXPECT_EQ(einzel->PageControl1->tabText(einzel->PageControl1->currentIndex()).trimmed(), titel);
        QApplication::processEvents();
        // Rendered on the window's background, so no area is left unpainted.
        QImage bild(fenster->size(), QImage::Format_RGB32);
        bild.fill(fenster->palette().color(QPalette::Window));
        fenster->render(&bild);
        bild.save(QStringLiteral(DURMEX_BAUORDNER "/") + datei);
        return einzel->PageControl1->currentWidget()->grab().toImage();
    }

    QStringList meldungen, dialoge;
    QTemporaryDir ordner;
    TTLX_Pro_Frame* panel = nullptr;
    TOptionsFrame* optionen = nullptr;
    TRichViewFrame* einzel = nullptr;
};

// Share of a picture's pixels that differ from its corner pixel.
double Bedeckt(const QImage& bild) {
    if (bild.isNull()) return 0;
    const QRgb grund = bild.pixel(0, 0);
    qint64 anders = 0;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2)
            if (bild.pixel(x, y) != grund) ++anders;
    return 4.0 * double(anders) / double(bild.width() * bild.height());
}

// In the German program a chart frame's two dashboard entries only hand the frame over (message
// 1237); no dashboard window opens.
TEST_F(Fensterlauf, ChartFrameDashboardEntriesOnlyHandTheChartOver) {
    QWidget quelle;
    auto* frame = new TGrafikFrame(&quelle);
    for (const bool alsEinzel : {false, true}) {
        DashboardUebergabe = {};
        QAction* eintrag = frame->Eintrag(alsEinzel ? QStringLiteral("GrafikalsEinzelgrafikinDashboardbernehmen1")
                                                 : QStringLiteral("GrafikinDashboardbernehmen1"));
        ASSERT_NE(eintrag, nullptr);
        eintrag->trigger();
        EXPECT_EQ(DashboardUebergabe.Frame.data(), frame);
        EXPECT_EQ(DashboardUebergabe.Einzel, alsEinzel);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->windowTitle(), QStringLiteral("Dashboard"));
    DashboardUebergabe = {};
}

TEST_F(Fensterlauf, ChosenWeibullModelReportChartsAndPdf) {
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    panel->MyModellAuswahlFrm->Wahl[3]->click();
    QComboBox* liste = panel->MyModellAuswahlFrm->ComboBox1;
    liste->setCurrentIndex(liste->findText(QStringLiteral("Weibull"), Qt::MatchContains));
    Eintraege({1, 3, 7, 12});
    Analysieren();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(dialoge.isEmpty()) << dialoge.join('\n').toStdString();

    const QString text = Report();
    for (const char* zeile : {"Stichprobenumfang: 33", "Rechtszensierte Werte: 10",
                              "Verwendetes Modell: Weibullverteilung", "Schätzung: Maximum-Likelihood",
                              "f(t)=(β/T).(x/T)β-1 . exp[-(x/T)β]", "(P1=β; P2=T; P3=t0)",
                              "ML-Schätzung (ohne Bias-Korrektur)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n" << text.toStdString();

    // The parameter and quantile table, and the characteristic values with their bounds.
    const std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    const QStringList p1 = Zeile(tabellen, QStringLiteral("Parameter 1:"), 3);
    const QStringList p2 = Zeile(tabellen, QStringLiteral("Parameter 2:"), 3);
    EXPECT_NEAR(Zahl(p1, 1), Form, 1e-4) << p1.join('|').toStdString();
    EXPECT_NEAR(Zahl(p2, 1), Skala, 0.1) << p2.join('|').toStdString();
    const double ew = Skala * std::tgamma(1 + 1 / Form);
    const QStringList kennwert = Zeile(tabellen, QStringLiteral("EW=Erwartungswert"), 3);
    EXPECT_NEAR(Zahl(kennwert, 1), ew, 1e-3 * ew) << kennwert.join('|').toStdString();
    EXPECT_LT(Zahl(kennwert, 0), ew);
    EXPECT_GT(Zahl(kennwert, 2), ew);
    for (auto [name, p] : {std::pair{"10 %-Quantil", 0.1}, {"50 %-Quantil", 0.5}, {"90 %-Quantil", 0.9}}) {
        const QStringList q = Zeile(tabellen, QString::fromUtf8(name), 3);
        EXPECT_NEAR(Zahl(q, 1), Quantil(p), 1e-3 * Quantil(p)) << name << " " << q.join('|').toStdString();
    }

    // The pages of the single report: the characteristic values, the distribution chart and
    // the Weibull paper, each drawn.
    EXPECT_EQ(einzel->SeitenTitel(), (QStringList{QStringLiteral("Kennwerte"), QStringLiteral("Verteilung"),
                                                  QStringLiteral("Weibull-Papier")}));
    EXPECT_GT(Bedeckt(SeiteZeigenUndSpeichern(QStringLiteral("Verteilung"), "durmex_fensterlauf_grafik.png")), 0.05);
    EXPECT_GT(Bedeckt(SeiteZeigenUndSpeichern(QStringLiteral("Weibull-Papier"), "durmex_fensterlauf_papier.png")), 0.05);
    EXPECT_GT(Bedeckt(SeiteZeigenUndSpeichern(QStringLiteral("Kennwerte"), "durmex_fensterlauf_kennwerte.png")), 0.05);
    EXPECT_GT(Bedeckt(SeiteZeigenUndSpeichern(QStringLiteral("Editor"), "durmex_fensterlauf_report.png")), 0.05);

    // Nothing is lost: the overall report holds the run and both reports are saved as RTF.
    EXPECT_TRUE(fenster->Gesamtreport()->Bericht().Dokument().toPlainText().contains(
        QStringLiteral("Verwendetes Modell: Weibullverteilung")));
    for (const QString& datei : {ReportDateiName(), ProEinzelReportNameIntern}) {
        QFile rtf(datei);
        ASSERT_TRUE(rtf.open(QIODevice::ReadOnly)) << datei.toStdString();
        const QByteArray inhalt = rtf.readAll();
        EXPECT_TRUE(inhalt.startsWith("{\\rtf1")) << datei.toStdString();
        EXPECT_TRUE(inhalt.contains("Weibullverteilung")) << datei.toStdString();
    }
    EXPECT_TRUE(QFileInfo(ProEinzelReportNameIntern).fileName().endsWith(QStringLiteral("_Einzelreport.RTF")));

    // The report exported to PDF reads back with its model, parameters and tables.
    const QString pdf = QStringLiteral(DURMEX_BAUORDNER "/durmex_fensterlauf.pdf");
    ASSERT_TRUE(einzel->Exportieren(pdf, ReportExportArt::Pdf)) << meldungen.join('\n').toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString gelesen = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* stueck : {"Verwendetes Modell: Weibullverteilung", "Kenngrößen", "EW=Erwartungswert",
                               "Parameter-/Quantiltabelle", "1.901358"})
        EXPECT_TRUE(gelesen.contains(QString::fromUtf8(stueck))) << stueck << "\n" << gelesen.toStdString();
}




// The first sheet of a workbook as rows of (type, value) by column letter; shared strings read.
std::map<int, std::map<QString, std::pair<QString, QString>>> BlattZeilen(const QString& datei) {
    QStringList texte;
    {
        QXmlStreamReader x(ZipTeil(datei, "xl/sharedStrings.xml"));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("t"))
                texte << x.readElementText();
    }
    std::map<int, std::map<QString, std::pair<QString, QString>>> zeilen;
    QXmlStreamReader x(ZipTeil(datei, "xl/worksheets/sheet1.xml"));
    static const QRegularExpression adresse(QStringLiteral("^([A-Z]+)([0-9]+)$"));
    QString spalte, typ;
    int zeile = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            const auto m = adresse.match(x.attributes().value("r").toString());
            spalte = m.captured(1);
            zeile = m.captured(2).toInt();
            typ = x.attributes().hasAttribute("t") ? x.attributes().value("t").toString() : QStringLiteral("n");
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            QString wert = x.readElementText();
            if (typ == QLatin1String("s")) wert = texte.value(wert.toInt());
            zeilen[zeile][spalte] = {typ, wert};
        }
    }
    return zeilen;
}

// The report of test series 12 with the distribution chart, the composite and the Weibull
// paper: every chart picture shows its tick labels at least the chart font height (10 pixels,
// 8 in the composite's quadrants), as the renderer lays them out; no picture is wider than the
// page's text in PDF or RTF; the spreadsheet holds the characteristic values as numbers.
TEST_F(Fensterlauf, ReportPicturesAreReadableAndFitThePage) {
    struct TBild {
        QSizeF groesse;
        int schrift;
        std::vector<TGezeichneterText> texte;
    };
    std::vector<TBild> bilder;
    GrafikMalen.installieren([&bilder](const TGrafikModell& m, QPainter& p, const QRectF& r) {
        if (m.Links.LabelSchrift.Pixel) bilder.push_back({r.size(), m.Links.LabelSchrift.Groesse, ModellTexte(m, r.size())});
        return ModellMalen(m, p, r);
    });
    struct Zurueck {
        int breite = DienstOptionen.grafikExportBreite, hoehe = DienstOptionen.grafikExportHoehe;
        ~Zurueck() {
            ChartsUiAnschliessen();
            DienstOptionen.grafikExportBreite = breite;
            DienstOptionen.grafikExportHoehe = hoehe;
        }
    } zurueck;
    // The export size of the settings' defaults.
    DienstOptionen.grafikExportBreite = 800;
    DienstOptionen.grafikExportHoehe = 600;
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    panel->MyModellAuswahlFrm->Wahl[3]->click();
    QComboBox* liste = panel->MyModellAuswahlFrm->ComboBox1;
    liste->setCurrentIndex(liste->findText(QStringLiteral("Weibull"), Qt::MatchContains));
    Eintraege({1, 2, 3, 7, 11, 12});
    Analysieren();
    EXPECT_EQ(einzel->SeitenTitel(), (QStringList{QStringLiteral("Kennwerte"), QStringLiteral("Verteilung"),
                                                  QStringLiteral("Komplexgrafik"), QStringLiteral("Weibull-Papier")}));
    // Only the current page shows; each chart page shows its chart at a usable size.
    QApplication::processEvents();
    for (int i = 0; i < einzel->PageControl1->count(); ++i)
        EXPECT_EQ(einzel->PageControl1->widget(i)->isVisible(), i == einzel->PageControl1->currentIndex())
            << einzel->PageControl1->tabText(i).toStdString();
    for (const char* titel : {"Verteilung", "Komplexgrafik"}) {
        const QImage seite = SeiteZeigenUndSpeichern(QString::fromUtf8(titel),
                                                     QStringLiteral("durmex_bericht_%1.png").arg(QString::fromUtf8(titel)));
        EXPECT_GT(seite.height(), 300) << titel;
        EXPECT_GT(Bedeckt(seite), 0.05) << titel;
    }
    SeiteZeigenUndSpeichern(QStringLiteral("Editor"), QStringLiteral("durmex_bericht_editor.png"));

    // The pictures as drawn: the distribution chart 600 x 400 with 10 pixels, the composite's
    // four quadrants 400 x 300 with 8.
    static const QRegularExpression zahl(QStringLiteral("^[-+]?[0-9.,]+$"));
    int einzelbilder = 0, quadranten = 0;
    for (const TBild& b : bilder) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(b.groesse.width()).arg(b.groesse.height()).toStdString());
        if (b.groesse == QSizeF(600, 400)) {
            ++einzelbilder;
            EXPECT_GE(b.schrift, 10);
        } else if (b.groesse == QSizeF(400, 300)) {
            ++quadranten;
            EXPECT_GE(b.schrift, 8);
        } else {
            continue; // pictures of the shown frames, not the report's
        }
        int labels = 0;
        for (const TGezeichneterText& t : b.texte) {
            const QString text = QString(t.text).remove(QChar(0x200B));
            if (!zahl.match(text).hasMatch()) continue;
            ++labels;
            EXPECT_GE(t.hoehe, b.schrift) << text.toStdString();
            EXPECT_TRUE(QRectF(QPointF(), b.groesse).contains(t.kasten)) << text.toStdString();
        }
        EXPECT_GE(labels, 6);
    }
    EXPECT_GE(einzelbilder, 1);
    EXPECT_EQ(quadranten, 4);

    // RTF: every picture at most as wide as the text between the margins.
    const QString rtfDatei = QStringLiteral(DURMEX_BAUORDNER "/durmex_bericht.rtf");
    ASSERT_TRUE(einzel->Exportieren(rtfDatei, ReportExportArt::Rtf));
    QFile rtf(rtfDatei);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QString rtfText = QString::fromLatin1(rtf.readAll());
    static const QRegularExpression seite(QStringLiteral("\\\\paperw(\\d+).*\\\\margl(\\d+)\\\\margr(\\d+)"));
    const auto s = seite.match(rtfText);
    ASSERT_TRUE(s.hasMatch());
    const int textBreite = s.captured(1).toInt() - s.captured(2).toInt() - s.captured(3).toInt();
    static const QRegularExpression ziel(QStringLiteral("\\\\picwgoal(\\d+)"));
    int rtfBilder = 0;
    for (auto it = ziel.globalMatch(rtfText); it.hasNext(); ++rtfBilder)
        EXPECT_LE(it.next().captured(1).toInt(), textBreite);
    EXPECT_GE(rtfBilder, 3);

    // xlsx: the characteristic values as number cells.
    const QString mappe = QStringLiteral(DURMEX_BAUORDNER "/durmex_bericht.xlsx");
    ASSERT_TRUE(einzel->Exportieren(mappe, ReportExportArt::Excel));
    const auto zeilen = BlattZeilen(mappe);
    bool ewGefunden = false;
    const double ew = Skala * std::tgamma(1 + 1 / Form);
    for (const auto& [nr, zellen] : zeilen) {
        if (!zellen.count("D") || zellen.at("D").second != QStringLiteral("EW=Erwartungswert")) continue;
        ewGefunden = true;
        for (const char* spalte : {"A", "B", "C"}) {
            ASSERT_TRUE(zellen.count(spalte)) << spalte;
            EXPECT_EQ(zellen.at(spalte).first, QStringLiteral("n")) << spalte;
        }
        EXPECT_NEAR(zellen.at("B").second.toDouble(), ew, 1e-3 * ew);
    }
    EXPECT_TRUE(ewGefunden);

    // PDF pages rendered at 150 dpi: nothing right of the text's right edge.
    const QString pdf = QStringLiteral(DURMEX_BAUORDNER "/durmex_bericht.pdf");
    ASSERT_TRUE(einzel->Exportieren(pdf, ReportExportArt::Pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString praefix = QStringLiteral(DURMEX_BAUORDNER "/durmex_bericht_seite");
    for (const QString& alt : QDir(QStringLiteral(DURMEX_BAUORDNER)).entryList({QStringLiteral("durmex_bericht_seite*.png")}))
        QFile::remove(QStringLiteral(DURMEX_BAUORDNER "/") + alt);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, praefix});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList seiten = QDir(QStringLiteral(DURMEX_BAUORDNER))
                                   .entryList({QStringLiteral("durmex_bericht_seite*.png")}, QDir::Files, QDir::Name);
    ASSERT_GE(seiten.size(), 2);
    for (const QString& name : seiten) {
        const QImage bild(QStringLiteral(DURMEX_BAUORDNER "/") + name);
        ASSERT_FALSE(bild.isNull()) << name.toStdString();
        // 60 of 96 pixels per inch of margin at 150 dpi, less a pixel for rounding.
        const int rand = bild.width() - 60 * 150 / 96 + 2;
        int dunkel = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = rand; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 200;
        EXPECT_EQ(dunkel, 0) << name.toStdString();
    }
}

// Qt's own dialogs and buttons speak German in the German edition: the file dialog and the
// standard buttons of a message box.
TEST_F(Fensterlauf, QtDialogsAndButtonsInGerman) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("y"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    for (const auto modus : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(modus);
        const auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(knoepfe, nullptr);
        QStringList texte;
        for (const QAbstractButton* k : knoepfe->buttons()) texte << k->text();
        texte.sort();
        EXPECT_EQ(texte, modus == QFileDialog::AcceptOpen ? (QStringList{"&Öffnen", "Abbrechen"})
                                                          : (QStringList{"Abbrechen", "S&peichern"}))
            << texte.join(u'|').toStdString();
    }
}

// The panel's model choice, output entries and drawing limits decide what the run writes.
TEST_F(Fensterlauf, PanelChoicesReachTheRun) {
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    panel->MyModellAuswahlFrm->Wahl[0]->click(); // best distribution
    panel->GrenzCheckBox->setChecked(false);
    panel->Edit1->setText(QStringLiteral("500"));
    panel->Edit2->setText(QStringLiteral("2500"));
    Eintraege({0, 2});
    Analysieren();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    ASSERT_EQ(tabellen.size(), 2u) << Report().toStdString();

    // The ranking: one named row per candidate, ordered by the largest distance "MA", the
    // first one the model the report uses.
    const TTabellenText& liste = tabellen[0];
    ASSERT_GT(liste.size(), 12u);
    double vorher = 0;
    for (size_t z = 2; z < liste.size(); ++z) {
        ASSERT_EQ(liste[z].size(), 2);
        EXPECT_TRUE(liste[z][0].startsWith(QStringLiteral("(%1) ").arg(z - 1, 2, 10, QChar(u'0'))))
            << liste[z][0].toStdString();
        const double ma = static_cast<double>(TextInZahl(liste[z][1].section(QStringLiteral("MA="), 1)));
        EXPECT_GE(ma, vorher) << liste[z].join('|').toStdString();
        vorher = ma;
    }
    EXPECT_TRUE(Report().contains(QStringLiteral("Verwendetes Modell: ") + liste[2][0].mid(5)))
        << liste[2][0].toStdString();
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const QStringList& z) {
        return z.value(0).endsWith(QStringLiteral(") Weibullverteilung"));
    }));

    // The function values run over the limits typed on the panel, F rising to 100 %.
    const TTabellenText& werte = tabellen[1];
    ASSERT_GT(werte.size(), 4u);
    EXPECT_EQ(Zahl(werte[2], 1), 500);
    EXPECT_EQ(Zahl(werte.back(), 1), 2500);
    double f = -1;
    for (size_t z = 2; z < werte.size(); ++z) {
        EXPECT_GE(Zahl(werte[z], 2), f) << werte[z].join('|').toStdString();
        f = Zahl(werte[z], 2);
    }
    EXPECT_NEAR(f, 100, 1e-9);
    EXPECT_TRUE(einzel->SeitenTitel().isEmpty());
    EXPECT_FALSE(Report().contains(QStringLiteral("Kenngrößen")));

    // Another choice of entries: the next run's report holds only what is ticked now.
    Eintraege({1});
    Analysieren();
    tabellen = Tabellen(einzel->Bericht().Dokument());
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0][0].value(3), QStringLiteral("Kenngröße"));
    EXPECT_FALSE(Report().contains(QStringLiteral("Verteilungsliste")));
    EXPECT_FALSE(Report().contains(QStringLiteral("Funktionswertetabelle")));
    EXPECT_EQ(einzel->SeitenTitel(), QStringList{QStringLiteral("Kennwerte")});
}

// Given parameters typed into the panel's parameter entry (Weibull, shape 1.5, scale 400, t0 0)
// reach the run without a sample: mean 400·Γ(1 + 1/1.5) and quantiles 400·(-ln(1 - p))^(1/1.5).
TEST_F(Fensterlauf, GivenParametersFromThePanel) {
    panel->RadioGroup2->Knopf(3)->click();
    TParameterFrame& p = *panel->MyParameterFrame;
    const QList<QListWidgetItem*> weibull = p.ListBox1->findItems(QStringLiteral("=Weibull"), Qt::MatchEndsWith);
    ASSERT_EQ(weibull.size(), 1);
    p.ListBox1->setCurrentItem(weibull[0]);
    emit p.ListBox1->itemClicked(weibull[0]);
    p.Par1Edit->setText(QStringLiteral("1.5"));
    p.Par2Edit->setText(QStringLiteral("400"));
    p.Par3Edit->setText(QStringLiteral("0"));
    Eintraege({3});
    Analysieren();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(Report().contains(QStringLiteral("Parametervorgabe"))) << Report().toStdString();

    const std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    EXPECT_NEAR(Zahl(Zeile(tabellen, QStringLiteral("Parameter 1:"), 3), 1), 1.5, 1e-9);
    EXPECT_NEAR(Zahl(Zeile(tabellen, QStringLiteral("Parameter 2:"), 3), 1), 400, 1e-9);
    EXPECT_NEAR(Zahl(Zeile(tabellen, QStringLiteral("Erwartungswert"), 3), 1), 400 * std::tgamma(1 + 1 / 1.5), 1e-3);
    for (int prozent = 10; prozent <= 90; prozent += 10) {
        const QStringList q = Zeile(tabellen, QStringLiteral("%1 %-Quantil").arg(prozent), 3);
        EXPECT_NEAR(Zahl(q, 1), 400 * std::pow(-std::log(1 - prozent / 100.0), 1 / 1.5), 1e-3) << q.join('|').toStdString();
    }
}

// The sample in 100 standard classes in the report and its histogram page: every value is
// counted once, 23 failures and 10 right-censored values, in the table and in the bars.
TEST_F(Fensterlauf, SampleClassesAndHistogram) {
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    panel->RadioGroup5->SetItemIndex(2);
    Eintraege({6});
    Analysieren();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    const std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    ASSERT_FALSE(tabellen.empty());
    const TTabellenText& klassen = tabellen[0];
    ASSERT_EQ(klassen.size(), 101u);
    double ausfaelle = 0, rechts = 0;
    for (size_t z = 1; z < klassen.size(); ++z) {
        EXPECT_EQ(klassen[z][0], QStringLiteral("Klasse %1").arg(z));
        ausfaelle += Zahl(klassen[z], 1);
        rechts += Zahl(klassen[z], 2);
    }
    EXPECT_EQ(ausfaelle, 23);
    EXPECT_EQ(rechts, 10);

    ASSERT_EQ(einzel->SeitenTitel(), QStringList{QStringLiteral("Häufigkeiten")});
    SeiteZeigenUndSpeichern(QStringLiteral("Häufigkeiten"), "durmex_fensterlauf_haeufigkeiten.png");
    const QList<QChartView*> ansichten = einzel->PageControl1->currentWidget()->findChildren<QChartView*>();
    ASSERT_FALSE(ansichten.isEmpty());
    std::vector<double> summen;
    for (QAbstractSeries* reihe : ansichten[0]->chart()->series())
        if (auto* balken = qobject_cast<QAbstractBarSeries*>(reihe))
            for (const QBarSet* menge : balken->barSets()) {
                double summe = 0;
                for (int i = 0; i < menge->count(); ++i)
                    summe += menge->at(i);
                summen.push_back(summe);
            }
    EXPECT_EQ(summen, (std::vector<double>{23, 10}));
}

} // namespace

// The sample list beside Home in the real window: the frame where the placeholder stood,
// each sample opened entering its tree and check list, and a double click on a sample node
// making that sample current.
TEST_F(Fensterlauf, SampleListOnHomeMakesTheDoubleClickedSampleCurrent) {
    // Earlier tests of this process have read samples of their own.
    StichprobenlisteFreigeben();
    fenster->resize(1280, 800);
    fenster->SeiteZeigen(Seite::Home);
    auto* liste = dynamic_cast<TStichListenFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyStichListenFrame")));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->parentWidget()->findChild<QLabel*>(QStringLiteral("Platzhalter")), nullptr);
    ProbeOeffnen();
    QStringList zeilen{"Lager", "Feld", "h", "0"};
    for (int i = 1; i <= 12; ++i)
        zeilen << QString::number(100 * i);
    const QString zweite = ordner.filePath(QStringLiteral("lager.txt"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(zweite, zeilen));
    fenster->DateiOeffnen(zweite, true);
    meldungen.clear();
    ASSERT_EQ(StichprobenlisteAnzahl, 2);
    ASSERT_EQ(liste->CheckListBox1->count(), 2);
    EXPECT_EQ(liste->CheckListBox1->item(0)->text(), QStringLiteral("1 = reihe12.txt"));
    EXPECT_EQ(AktStichNummer, 1);
    ASSERT_TRUE(liste->isVisible());
    QApplication::processEvents();
    QImage bild(fenster->size(), QImage::Format_RGB32);
    bild.fill(fenster->palette().color(QPalette::Window));
    fenster->render(&bild);
    bild.save(QStringLiteral(DURMEX_BAUORDNER "/durmex_fensterlauf_stichprobenliste.png"));

    TSuchBaum* baum = liste->MyTreeFrame->TreeNT1;
    QTreeWidgetItem* erste = nullptr;
    for (QTreeWidgetItem* k : baum->Knoten())
        if (TSuchBaum::TreeEbene(k) == 2 && TSuchBaum::IntWert(k) == 0) erste = k;
    ASSERT_NE(erste, nullptr);
    baum->scrollToItem(erste);
    const QRect lage = baum->visualItemRect(erste);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, lage.center());
    QTest::mouseDClick(baum->viewport(), Qt::LeftButton, {}, lage.center());
    EXPECT_EQ(AktStichNummer, 0);
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Testreihe 12"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    StichprobenlisteFreigeben();
}

// The Home page's tile portal in the real window: readable tiles where the placeholder stood,
// the tiles doing what their commands do, a dragged order kept for the next window, the
// portal's settings written at the end, and "Exit" closing through the closing question.
TEST_F(Fensterlauf, HomeTilesStartTheirCommandsAndKeepTheirOrder) {
    QFile::remove(KachelLayoutDatei());
    const auto portal = [this] {
        return dynamic_cast<THomeMetroFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyHomeMetroFrame")));
    };
    fenster->resize(1280, 800);
    fenster->SeiteZeigen(Seite::Home);
    QApplication::processEvents();
    THomeMetroFrame* home = portal();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->isVisible());
    QImage bild(fenster->size(), QImage::Format_RGB32);
    bild.fill(fenster->palette().color(QPalette::Window));
    fenster->render(&bild);
    bild.save(QStringLiteral(DURMEX_BAUORDNER "/durmex_fensterlauf_home.png"));
    // Every offered tile lies whole inside the visible tile page, its caption at a readable size.
    const QRect sichtbar = home->Kachelseite->viewport()->rect();
    for (const TKachel& k : Kacheln()) {
        TKachelKnopf* knopf = home->Kachel(k.name);
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->isVisible(), k.angeboten) << k.name.toStdString();
        if (!k.angeboten) continue;
        const QRect lage(knopf->mapTo(home->Kachelseite->viewport(), QPoint(0, 0)), knopf->size());
        EXPECT_TRUE(sichtbar.contains(lage)) << k.name.toStdString();
        EXPECT_GE(knopf->Schrift().pixelSize(), 10) << k.name.toStdString();
    }

    // "Projekt öffnen oder erstellen" runs the analysis as F9 does; "Analyse-Vorgaben" shows
    // the Vorgaben page; the help tile changes nothing; an empty address is refused.
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    Eintraege({1});
    QTest::mouseClick(home->Kachel(QStringLiteral("AnalysePanel")), Qt::LeftButton);
    const QString protokoll = fenster->ProtokollRichViewEdit->toPlainText();
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Report speichern"))) << protokoll.toStdString();
    EXPECT_FALSE(protokoll.contains(QStringLiteral("Analysefehler"))) << protokoll.toStdString();
    EXPECT_EQ(Tabellen(einzel->Bericht().Dokument()).size(), 1u);
    fenster->SeiteZeigen(Seite::Home);
    QTest::mouseClick(home->Kachel(QStringLiteral("EinstellungenPanel")), Qt::LeftButton);
    EXPECT_EQ(fenster->AktiveSeite(), Seite::Vorgaben);
    fenster->SeiteZeigen(Seite::Home);
    meldungen.clear();
    QTest::mouseClick(home->Kachel(QStringLiteral("dxTileControl1Itemhelp")), Qt::LeftButton);
    EXPECT_EQ(fenster->AktiveSeite(), Seite::Home);
    EXPECT_TRUE(meldungen.isEmpty());
    QTest::mouseClick(home->Kachel(QStringLiteral("FacebookPanel")), Qt::LeftButton);
    EXPECT_EQ(meldungen, QStringList{WebAdresseAbgelehntText(QString())});

    // A tile dropped on another takes its place; the next window shows the new order.
    QMimeData daten;
    daten.setData(TKachelFeld::MimeTyp(), QByteArrayLiteral("FehleranteilePanel"));
    QDropEvent fallen(home->Kachel(QStringLiteral("EinstellungenPanel"))->geometry().center(), Qt::MoveAction,
                      &daten, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(home->dxTileControl1)->event(&fallen); // as a real drag hands it over
    const std::vector<TKachelLage> neu = home->Lage;
    EXPECT_EQ(neu.front().name, QStringLiteral("FehleranteilePanel"));
    FensterSchliessen();
    FensterOeffnen();
    home = portal();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Lage, neu);
    QFile::remove(KachelLayoutDatei());

    // The settings panel's choices are the keys written at the end.
    QTest::mouseDClick(home->dxTileControl1, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(home->Einstellungspanel->isVisible());
    home->HorizontalAnordnen->click();
    home->FesteKachelgroesse->click();
    HomePortalFinalisieren();
    MetroEinstellungen = {};
    {
        TIniDatei ini(ProgrammIniDatei());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Optionen"), QStringLiteral("MetroGruppenanordnung"), -1), 1);
        EXPECT_TRUE(ini.ReadBool(QStringLiteral("Optionen"), QStringLiteral("MetroKachelBreiteFest"), false));
    }
    HomePortalFinalisieren();

    // "Exit" on the action bar asks the closing question, whose first button closes.
    meldungen.clear();
    QTest::mouseClick(home->dxTileControl1, Qt::RightButton, {}, QPoint(2, 2));
    ASSERT_TRUE(home->ExitKnopf->isVisible());
    home->ExitKnopf->click();
    EXPECT_EQ(meldungen, QStringList{ProduktName + QStringLiteral("\r\n beenden ?")});
    EXPECT_FALSE(fenster->isVisible());
}

// The start-up check after the programs' wiring names nothing; a needed port that is taken
// away is named by the check and in the start-up protocol, and the subsystem's wiring brings
// it back.
TEST_F(Fensterlauf, StartupPortCheckNamesAnUninstalledNeededPort) {
    EXPECT_EQ(PortsPruefen(), QStringList());
    ProgrammResetAusfuehren.zuruecksetzen();
    const QStringList fehlend = PortsPruefen();
    HauptfensterAnbinden();
    EXPECT_EQ(fehlend, QStringList{QStringLiteral("ProgrammResetAusfuehren (durmex_mainwindow)")});
    QFile protokoll(ProgrammprotokollDatei());
    ASSERT_TRUE(protokoll.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(protokoll.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Nicht angeschlossene Ports:\r\n"
                                             "ProgrammResetAusfuehren (durmex_mainwindow)")))
        << text.toStdString();
    EXPECT_EQ(PortsPruefen(), QStringList());
}

// The wired file kinds: the recent-file list takes project files and reports as well as
// samples, never a missing file or an unknown kind.
TEST_F(Fensterlauf, RecentFilesTakeProjectFilesAndReports) {
    THauptfensterEinstellungen e;
    QStringList dateien;
    for (const char* name : {"p.tlxp", "r.RTF", "x.unbekannt"}) {
        dateien << ordner.filePath(QString::fromLatin1(name));
        QFile f(dateien.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(DateiArtAusDatei(dateien[0]), 10);
    EXPECT_TRUE(LetzteDateiMerken(e, dateien[0]));
    EXPECT_TRUE(LetzteDateiMerken(e, dateien[1]));
    EXPECT_FALSE(LetzteDateiMerken(e, dateien[2]));
    EXPECT_FALSE(LetzteDateiMerken(e, ordner.filePath(QStringLiteral("fehlt.TLXP"))));
    EXPECT_EQ(e.LetzteDateien, (QStringList{dateien[1], dateien[0]}));
}

// "Programm Reset" on the ribbon asks, deletes the program's settings file and says so.
TEST_F(Fensterlauf, ProgrammResetFromTheRibbonResetsTheSettingsFiles) {
    const QString ini = ProgrammIniDatei();
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Append));
        ASSERT_GT(f.write("\r\n"), 0);
    }
    QAction* reset = fenster->Aktion(QStringLiteral("ActionReset"));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text(), QStringLiteral("Programm Reset"));
    reset->trigger();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Programm Reset durchführen?")));
    EXPECT_TRUE(
        meldungen[1].contains(QStringLiteral("Initialisierungsdateien wurden zurückgesetzt!")));
    EXPECT_FALSE(QFileInfo::exists(ini));
}
// "Textformat" shows a new document with the sample layout; a sample typed there is read in as
// the current sample; the editor's own keys win over the window's (F3 reads a file into the
// editor, not a sample); the settings file saved from the editor is in force at once.
TEST_F(Fensterlauf, TextEditorReadsASampleAndSavesTheSettingsFile) {
    fenster->SeiteZeigen(Seite::Stichproben, QStringLiteral("Textformat"));
    auto* editor = dynamic_cast<TEdit_Frame*>(fenster->Rahmen.rahmen(QStringLiteral("MyEdit_Frame")));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Text Editor - [Untitled]"));
    ASSERT_TRUE(editor->Memo2->isVisible());
    editor->Memo1->setPlainText(QStringLiteral("Editorprobe\nvom Prüfstand\nh\n0\n21,3\n24,7\n18,9\n31,2\n27,9"));
    QApplication::processEvents();
    fenster->grab().save(QStringLiteral(DURMEX_BAUORDNER "/texteditor.png"));
    editor->SpeedButton1->click();
    EXPECT_TRUE(editor->stich_eingelesen);
    EXPECT_TRUE(StichprobeEingelesen());
    EXPECT_EQ(NutzAnzahl, 5);

    std::vector<bool> dateiDialoge;
    DialogLauf.installieren([&dateiDialoge](QDialog& d) {
        dateiDialoge.push_back(qobject_cast<QFileDialog*>(&d) != nullptr);
        return 2;
    });
    editor->Memo1->setFocus();
    QTest::keyClick(editor->Memo1, Qt::Key_F3);
    EXPECT_EQ(dateiDialoge, std::vector<bool>{true});

    const QString ini = ProgrammIniDatei();
    const bool warDa = QFileInfo::exists(ini);
    QString vorher = QStringLiteral("[Optionen]\r\n");
    if (warDa)
        ASSERT_TRUE(TextDateiLesen(ini, vorher));
    else
        ASSERT_TRUE(TextDateiSchreiben(ini, vorher));
    const Integer testreiheVorher = Testreihe;
    // With the sample layout shown only sample texts are saved: the layout goes first.
    editor->Aktion(QStringLiteral("StrukturAction"))->trigger();
    ASSERT_TRUE(editor->DateiLesen(ini, false));
    QString text = editor->Memo1->toPlainText();
    static const QRegularExpression zeile(QStringLiteral("(?m)^Testreihe=.*$"));
    if (text.contains(zeile))
        text.replace(zeile, QStringLiteral("Testreihe=7"));
    else
        text.replace(QStringLiteral("[Optionen]"), QStringLiteral("[Optionen]\nTestreihe=7"));
    editor->Memo1->setPlainText(text);
    EXPECT_TRUE(editor->Speichern());
    EXPECT_EQ(Testreihe, 7);
    Testreihe = testreiheVorher;
    if (warDa)
        ASSERT_TRUE(TextDateiSchreiben(ini, vorher));
    else
        QFile::remove(ini);
}

// "Über DUR-MEX" opens the about box with edition, version and language; "Schließen" closes it.
TEST_F(Fensterlauf, AboutBoxShowsEditionAndVersionAndCloses) {
    QString edition, version, sprache, hersteller;
    bool logo = false;
    int ergebnis = -1;
    DialogLauf.installieren([&](QDialog& d) {
        auto* box = qobject_cast<TAboutBoxDU*>(&d);
        if (!box) return 2;
        d.show();
        QApplication::processEvents();
        edition = box->Label1->text();
        version = box->Label4->text();
        sprache = box->SprachLabel->text();
        hersteller = box->Memo1->toPlainText();
        logo = box->Image_TLX->isVisible() && !box->Image_TLX->pixmap().isNull();
        d.grab().save(QStringLiteral(DURMEX_BAUORDNER "/aboutbox.png"));
        box->OKButton->click();
        ergebnis = d.result();
        return ergebnis;
    });
    fenster->Aktion(QStringLiteral("ActionAbout"))->trigger();
    EXPECT_EQ(edition, QStringLiteral("Standard"));
    EXPECT_EQ(version, ProgrammVersionsText(true, false));
    EXPECT_TRUE(sprache.startsWith(QStringLiteral("System: "))) << sprache.toStdString();
    EXPECT_TRUE(hersteller.startsWith(QStringLiteral("KXV Orlenz")));
    EXPECT_TRUE(logo);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(AboutBoxDU, nullptr);
}

// "Protokoll senden" hands the protocol file to the mail program with the support address as
// recipient; nothing is sent from here.
TEST_F(Fensterlauf, ProtocolMailGoesToTheMailProgram) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile programm(bin.filePath(QStringLiteral("xdg-email")));
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.write("#!/bin/sh\nexit 0\n");
    programm.close();
    programm.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    std::vector<QStringList> starts;
    MailProgrammStarten.installieren([&starts](const QString&, const QStringList& a, const std::function<void(int)>&) {
        starts.push_back(a);
    });
    if (!QFileInfo::exists(ProgrammprotokollDatei())) ProgrammprotokollZeile(QStringLiteral("Test"));
    fenster->Einstellungen.SupportAdresse = QStringLiteral("-support@kxv.de");
    fenster->Aktion(QStringLiteral("Actionprogrammprotokoll"))->trigger();
    qputenv("PATH", pfad);
    MailProgrammStarten.zuruecksetzen();
    ASSERT_EQ(starts.size(), 1u) << meldungen.join(u'|').toStdString();
    const QStringList& a = starts[0];
    EXPECT_EQ(a.value(1), QStringLiteral("Programmprotokoll DUR-MEX"));
    EXPECT_EQ(a.value(a.indexOf(QStringLiteral("--attach")) + 1), QFileInfo(ProgrammprotokollDatei()).absoluteFilePath());
    EXPECT_EQ(a.last(), QStringLiteral("mailto:-support@kxv.de"));
}

namespace {

// ---- Every run's report describes its own sample ----

// A Weibull sample (shape 1.5, scale 1000) of `n` values from a fixed sequence, as text.
QStringList WeibullWerte(int n) {
    QStringList werte;
    quint64 z = 12345;
    for (int i = 0; i < n; ++i) {
        z = z * 6364136223846793005ULL + 1442695040888963407ULL;
        const double u = (double(z >> 11) + 0.5) / double(1ULL << 53);
        werte << QString::number(1000 * std::pow(-std::log(1 - u), 1 / 1.5), 'f', 3);
    }
    return werte;
}

// The five values of a small sample with decimal commas, mean 24.8.
const QStringList KleineProbe{"Kleine Probe", "Kommentar", "h", "0", "21,3", "24,7", "18,9", "31,2", "27,9"};

// Twenty complete values (test series 12's first twenty failures).
QStringList ZwanzigWerte() {
    QStringList zeilen{"Zwanzig", "vollständig", "h", "0"};
    for (Integer i = 1; i <= 20; ++i)
        zeilen << QString::number(static_cast<double>(Testreihenwert(12, i)));
    return zeilen;
}

// Whether page `seite` of the report is one the run added (not the editor's own pages).
bool LaufSeite(TRichViewFrame& bericht, int seite) {
    return bericht.SeitenTitel().contains(bericht.PageControl1->tabText(seite).trimmed());
}

// Page `seite` of the report shown, so its charts are drawn.
void SeiteZeigen(TRichViewFrame& bericht, int seite) {
    bericht.PageControl1->setCurrentIndex(seite);
    QApplication::processEvents();
}

// The cells of the item views on page `seite` of the report, row by row.
TTabellenText SeitenTabelle(TRichViewFrame& bericht, int seite) {
    TTabellenText zeilen;
    for (QTableView* ansicht : bericht.PageControl1->widget(seite)->findChildren<QTableView*>()) {
        const QAbstractItemModel* m = ansicht->model();
        if (!m) continue;
        for (int z = 0; z < m->rowCount(); ++z) {
            QStringList zeile;
            for (int s = 0; s < m->columnCount(); ++s)
                zeile << m->index(z, s).data().toString().trimmed();
            zeilen.push_back(zeile);
        }
    }
    return zeilen;
}

// The page titled `titel` of the report; -1 when there is none.
int SeiteNr(TRichViewFrame& bericht, const QString& titel) {
    for (int i = 0; i < bericht.PageControl1->count(); ++i)
        if (bericht.PageControl1->tabText(i).trimmed() == titel) return i;
    return -1;
}

// What a report shows, apart from date and time: its tables cell by cell, the titles and
// series names of its chart pages, and its text.
QString Abbild(TRichViewFrame& bericht) {
    QString a;
    for (const TTabellenText& t : Tabellen(bericht.Bericht().Dokument())) {
        a += QStringLiteral("Tabelle\n");
        for (const QStringList& z : t)
            a += z.join(u'|') + u'\n';
    }
    for (int i = 0; i < bericht.PageControl1->count(); ++i) {
        if (!LaufSeite(bericht, i)) continue;
        SeiteZeigen(bericht, i);
        a += QStringLiteral("Seite ") + bericht.PageControl1->tabText(i).trimmed() + u'\n';
        for (QChartView* v : bericht.PageControl1->widget(i)->findChildren<QChartView*>()) {
            a += QStringLiteral("Titel ") + v->chart()->title() + u'\n';
            for (QAbstractSeries* r : v->chart()->series())
                a += QStringLiteral("Reihe ") + r->name() + u'\n';
        }
        for (const QStringList& z : SeitenTabelle(bericht, i))
            a += z.join(u'|') + u'\n';
    }
    QString text = bericht.Bericht().Dokument().toPlainText();
    text.replace(QRegularExpression(QStringLiteral(R"(\d{1,2}[./-]\d{1,2}[./-]\d{2,4})")), QStringLiteral("<Datum>"));
    text.replace(QRegularExpression(QStringLiteral(R"(\d{1,2}:\d{2}(:\d{2})?)")), QStringLiteral("<Zeit>"));
    return a + text;
}

// The chart titles of the report's pages.
QStringList GrafikTitel(TRichViewFrame& bericht) {
    QStringList titel;
    for (int i = 0; i < bericht.PageControl1->count(); ++i) {
        if (!LaufSeite(bericht, i)) continue;
        SeiteZeigen(bericht, i);
        for (QChartView* v : bericht.PageControl1->widget(i)->findChildren<QChartView*>())
            titel << v->chart()->title();
    }
    return titel;
}

class LaufZustand : public Fensterlauf {
protected:
    void SetUp() override {
        Fensterlauf::SetUp();
        umfMax = UmfMax;
    }
    void TearDown() override {
        UmfMax = umfMax;
        Fensterlauf::TearDown();
    }
    Integer umfMax = 0;
    // Writes the sample text file `name` and opens it as the window opens a file.
    void Oeffnen(const QString& name, const QStringList& zeilen) {
        const QString datei = ordner.filePath(name);
        ASSERT_TRUE(TextDateiZeilenSchreiben(datei, zeilen));
        fenster->DateiOeffnen(datei, true);
        meldungen.clear();
    }
    // Reads test series `reihe` right-censored through "Stichprobe einlesen" (F3).
    void TestreiheEinlesen(int reihe) {
        DialogLauf.installieren([&](QDialog& d) {
            if (d.objectName() != QStringLiteral("StichAuswahlDialog")) return 2;
            d.show();
            // The source "Testdaten", the series and "rechtszensiert".
            d.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>()[0]->click();
            d.findChild<QListWidget*>(QStringLiteral("Einzelbox"))->setCurrentRow(reihe - 1);
            d.findChild<QGroupBox*>(QStringLiteral("RadioGroup2"))->findChildren<QRadioButton*>()[1]->click();
            QTest::keyClick(&d, Qt::Key_Return);
            if (d.isVisible()) d.done(2);
            return d.result();
        });
        QTest::keyClick(fenster.get(), Qt::Key_F3);
        QApplication::setActiveWindow(fenster.get());
        DialogLauf.installieren([this](QDialog& d) {
            dialoge << d.windowTitle();
            return 2;
        });
        meldungen.clear();
    }
    // The settings of a named run, as a user makes them on the panel and the options page.
    void Einstellen(const QString& lauf) {
        MaximumLikelihoodOhneLage();
        if (lauf == QStringLiteral("beste")) {
            // A sample above this size is grouped into classes, as a large one is by default.
            optionen->WertSetzen(QStringLiteral("SpinEditKlassierung"), 100);
            panel->MyModellAuswahlFrm->Wahl[0]->click();
            Eintraege({0, 1, 3});
        } else {
            panel->MyModellAuswahlFrm->Wahl[3]->click();
            QComboBox* liste = panel->MyModellAuswahlFrm->ComboBox1;
            liste->setCurrentIndex(liste->findText(QStringLiteral("Weibull"), Qt::MatchContains));
            Eintraege({1, 3, 6, 7, 10});
        }
    }
    // The report of run `lauf` on the sample file `datei` alone, made by this test binary in a
    // fresh process with fresh home folders.
    QString FrischerLauf(const QString& lauf, const QString& datei) {
        const QString aus = ordner.filePath(QStringLiteral("frisch.txt"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DURMEX_FRISCH_LAUF"), lauf);
        env.insert(QStringLiteral("DURMEX_FRISCH_DATEI"), datei);
        env.insert(QStringLiteral("DURMEX_FRISCH_AUS"), aus);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LaufZustand.DISABLED_FrischerLauf"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        QFile f(aus);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
};

// The child of `FrischerLauf`: one run on one sample file in a fresh program.
TEST_F(LaufZustand, DISABLED_FrischerLauf) {
    const QString lauf = qEnvironmentVariable("DURMEX_FRISCH_LAUF");
    const QString datei = qEnvironmentVariable("DURMEX_FRISCH_DATEI");
    if (lauf.isEmpty()) GTEST_SKIP();
    fenster->DateiOeffnen(datei, true);
    Einstellen(lauf);
    Analysieren();
    QFile aus(qEnvironmentVariable("DURMEX_FRISCH_AUS"));
    ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(Abbild(*einzel).toUtf8());
}

// A large sample (grouped into classes) and then five values with decimal commas, both by the
// best-distribution search: the second report is that of the five values alone in a fresh
// program, and the series model that wins the large sample shows no characteristic value it
// does not have (the exponential reference's skewness 2, excess 6, Eta3 24, Eta4 120).
TEST_F(LaufZustand, BestDistributionAfterALargeSampleReportsOnlyTheSmallOne) {
    Oeffnen(QStringLiteral("gross.txt"), QStringList{"Gross", "Weibull", "h", "0"} + WeibullWerte(400));
    Einstellen(QStringLiteral("beste"));
    Analysieren();
    std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    ASSERT_FALSE(tabellen.empty());
    const QString sieger = tabellen[0].at(2).value(0);
    ASSERT_TRUE(sieger.endsWith(QStringLiteral("Trigonometrische Funktionen"))) << sieger.toStdString();
    const int seite = SeiteNr(*einzel, QStringLiteral("Kennwerte"));
    ASSERT_GE(seite, 0);
    const TTabellenText kennwerte = SeitenTabelle(*einzel, seite);
    for (const char* name : {"Schiefe", "Exzess", "Eta3", "Eta4", "Modalwert"}) {
        const QStringList z = Zeile({kennwerte}, QString::fromUtf8(name), 1);
        ASSERT_EQ(z.size(), 5) << name;
        EXPECT_EQ(z.mid(2), QStringList(3, TextOhne())) << name << ": " << z.join('|').toStdString();
    }

    Oeffnen(QStringLiteral("klein.txt"), KleineProbe);
    Einstellen(QStringLiteral("beste"));
    Analysieren();
    tabellen = Tabellen(einzel->Bericht().Dokument());
    const QStringList ew = Zeile(tabellen, QStringLiteral("EW=Erwartungswert"), 3);
    EXPECT_NEAR(Zahl(ew, 1), 24.8, 1.5) << ew.join('|').toStdString();
    const QString zweiter = Abbild(*einzel);
    EXPECT_EQ(zweiter, FrischerLauf(QStringLiteral("beste"), ordner.filePath(QStringLiteral("klein.txt"))));
    // The same sample once more: the same report.
    Analysieren();
    EXPECT_EQ(Abbild(*einzel), zweiter);
}

// A censored test series read by "Stichprobe einlesen" (F3), then a complete file of twenty
// values opened: every chart title counts the twenty values, and the report equals the one of
// the twenty values alone in a fresh program; a second run on them gives the same report.
TEST_F(LaufZustand, ChartTitlesCountTheSampleOfThisRun) {
    TestreiheEinlesen(12);
    Einstellen(QStringLiteral("weibull"));
    Analysieren();
    QStringList titel = GrafikTitel(*einzel);
    ASSERT_FALSE(titel.isEmpty());
    EXPECT_TRUE(titel.join('\n').contains(QStringLiteral("Unzens:23 Rechtsz.10"))) << titel.join('\n').toStdString();

    Oeffnen(QStringLiteral("zwanzig.txt"), ZwanzigWerte());
    Einstellen(QStringLiteral("weibull"));
    Analysieren();
    titel = GrafikTitel(*einzel);
    ASSERT_GE(titel.size(), 3);
    for (const QString& t : titel) {
        EXPECT_FALSE(t.contains(QStringLiteral("Rechtsz."))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Unzens:20")) || !t.contains(QStringLiteral("Ges:"))) << t.toStdString();
    }
    const QString zweiter = Abbild(*einzel);
    EXPECT_EQ(zweiter, FrischerLauf(QStringLiteral("weibull"), ordner.filePath(QStringLiteral("zwanzig.txt"))));
    Analysieren();
    EXPECT_EQ(Abbild(*einzel), zweiter);
}

// An Esc pressed before the first run (closing a dialog at the first start, leaving an edit)
// does not stop the run's table writer: the first "Kenngrößen" table is filled.
TEST_F(LaufZustand, AnEscBeforeTheFirstRunLeavesItsTablesFilled) {
    Oeffnen(QStringLiteral("zwanzig.txt"), ZwanzigWerte());
    Einstellen(QStringLiteral("weibull"));
    Eintraege({1});
    QTest::keyClick(panel, Qt::Key_Escape);
    Analysieren();
    const std::vector<TTabellenText> tabellen = Tabellen(einzel->Bericht().Dokument());
    ASSERT_EQ(tabellen.size(), 1u);
    ASSERT_GT(tabellen[0].size(), 10u);
    for (size_t z = 2; z < tabellen[0].size(); ++z)
        EXPECT_FALSE(tabellen[0][z].value(1).isEmpty() || tabellen[0][z].value(3).isEmpty())
            << z << ": " << tabellen[0][z].join('|').toStdString();
}

// The output entry list names entry 14 "ppm-Rate Poisson-Prozess" once.
TEST_F(LaufZustand, TheEntryListNamesThePoissonRateOnce) {
    ASSERT_GT(panel->CheckListBox1->count(), 14);
    EXPECT_EQ(panel->CheckListBox1->item(14)->text(), QStringLiteral("ppm-Rate Poisson-Prozess"));
}

} // namespace

// ---- The conversion tools and the sample-size tab ----

namespace {

// A number text with the program's decimal separator (written here with a comma).
QString D(const char* text) {
    return QString::fromUtf8(text).replace(u',', AktuelleZahlTrenner().Dezimal);
}

// The date and time as the date edits show them.
QString DatumZeit(int jahr, int monat, int tag, int stunde) {
    return DatumZeitText(DatumZeitInWert(QDate(jahr, monat, tag), QTime(stunde, 0)));
}

// The page's picture in the build folder.
void FensterBild(QWidget& fenster, const QString& datei) {
    QApplication::processEvents();
    QImage bild(fenster.size(), QImage::Format_RGB32);
    bild.fill(fenster.palette().color(QPalette::Window));
    fenster.render(&bild);
    bild.save(QStringLiteral(DURMEX_BAUORDNER "/") + datei);
}

// The ppm calculator on the tab "Kennwerte": its initial values converted, a refused fraction,
// a field that is no number, and Lambda handed to the distribution graphics, whose exponential
// curve is that of Lambda.
TEST_F(Fensterlauf, PpmCalculatorConvertsAndDrawsTheExponentialModel) {
    // The calculator sets the presets' model and the texts for the graphic: put back afterwards.
    struct Zurueck {
        TAnalyseVorgabe vorgabe = *AnalyseVorgabe;
        TParaRech para = *ParaRech;
        ~Zurueck() {
            *AnalyseVorgabe = vorgabe;
            *ParaRech = para;
            PpmParameterText.clear();
            PpmGrenzeText.clear();
        }
    } zurueck;
    fenster->Aktion(QStringLiteral("ppmAction"))->trigger();
    EXPECT_EQ(fenster->AktiveSeite(), Seite::Kennwerte);
    auto* kw = dynamic_cast<TKWUmRechFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyKWUmRechFrame")));
    ASSERT_NE(kw, nullptr);
    TppmDlgFrame* ppm = kw->MyppmFrame;
    ASSERT_NE(ppm, nullptr);
    // F 0.5, t 100, d 200, r 1: 2·10⁶ · ln 2 = 1386294.36111989.
    ppm->BitBtn2->click();
    EXPECT_EQ(ppm->Edit5->text(), D("1386294,36111989"));
    EXPECT_EQ(ppm->Label6->text(), QStringLiteral("ppm-Rate"));
    EXPECT_FALSE(ppm->BitBtn3->isEnabled());
    EXPECT_TRUE(ppm->Memo1->toPlainText().contains(QStringLiteral("Keine Parameter für Exponential-Verteil.")));
    FensterBild(*fenster, QStringLiteral("fenster_ppm.png"));
    // The number fields take number keys only.
    ppm->Edit4->clear();
    QTest::keyClicks(ppm->Edit4, QStringLiteral("1x00"));
    EXPECT_EQ(ppm->Edit4->text(), QStringLiteral("100"));
    // F = 1 is refused.
    ppm->Edit2->setText(QStringLiteral("1"));
    ppm->BitBtn2->click();
    EXPECT_EQ(ppm->Edit5->text(), QStringLiteral("Berechnungsfehler"));
    EXPECT_TRUE(ppm->Memo1->toPlainText().startsWith(QStringLiteral("Fehler in Ftoppm")));
    // A text that is no number stops before any calculation.
    ppm->Edit2->setText(D("0,5"));
    ppm->Edit4->setText(QStringLiteral("hundert"));
    EXPECT_FALSE(ppm->BitBtn2Click());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QStringLiteral("'hundert' ist kein gültiger Gleitkommawert"));
    meldungen.clear();
    ppm->Edit4->setText(QStringLiteral("100"));

    // Kind 5: ln 2 / 100; the range is the 0.95 quantile −ln 0.05 / λ = 432.2, rounded.
    ppm->RadioGroup1->Knopf(5)->click();
    EXPECT_TRUE(ppm->Panel6->isHidden());
    ppm->BitBtn2->click();
    EXPECT_EQ(ppm->Edit5->text(), D("0,00693147180559945"));
    EXPECT_EQ(ppm->Edit8->text(), ppm->Edit5->text());
    ASSERT_TRUE(ppm->BitBtn3->isEnabled());
    ppm->BitBtn3->click();
    EXPECT_EQ(PpmGrenzeText, QStringLiteral("432"));
    EXPECT_EQ(fenster->AktiveSeite(), Seite::Grafik);
    auto* grafik = dynamic_cast<TVerteilungsGrafikFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyVerteilungsGrafikFrame")));
    ASSERT_NE(grafik, nullptr);
    EXPECT_EQ(grafik->Par1Edit->text(), D("0,00693147180559945"));
    ASSERT_NE(grafik->MyFormDia, nullptr);
    const double lam = std::log(2.0) / 100;
    int geprueft = 0;
    for (const TGrafikReihe& reihe : grafik->MyFormDia->CustomChart.Reihen) {
        if (reihe.Rolle != TReihenRolle::Daten || reihe.Punkte.size() < 10) continue;
        // One of F, R, f or λ(t) of the exponential model with that Lambda.
        // F and R also in per cent.
        const std::function<double(double)> kurven[] = {
            [lam](double x) { return 1 - std::exp(-lam * x); }, [lam](double x) { return std::exp(-lam * x); },
            [lam](double x) { return lam * std::exp(-lam * x); }, [lam](double) { return lam; },
            [lam](double x) { return 100 * (1 - std::exp(-lam * x)); }, [lam](double x) { return 100 * std::exp(-lam * x); }};
        bool passt = false;
        for (const auto& kurve : kurven) {
            bool alle = true;
            for (const TGrafikPunkt& p : reihe.Punkte)
                if (!p.Null && std::fabs(p.Y - kurve(p.X)) > 1e-6 * std::max(1.0, std::fabs(kurve(p.X)))) alle = false;
            passt = passt || alle;
        }
        EXPECT_TRUE(passt) << reihe.Titel.toStdString();
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);
    FensterBild(*fenster, QStringLiteral("fenster_ppm_grafik.png"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// A month-wise sample comparison on the reliability-graphics frame of a report page: every
// chart asks the lifetimes per year in the value grid (real-number keys only) and the limits in
// months. Exponential models, F(t) = 1 - exp(-t/1000): 12 000 per year is 1 000 per month, so
// month m draws F(1000 m) = 1 - exp(-m); 6 000 per year with mean 2000 gives 1 - exp(-m/4).
TEST_F(Fensterlauf, MonthWiseComparisonAsksTheLifetimesPerYearInTheValueGrid) {
    // The drawing limits the charts change are put back at the end.
    struct TGrenzenWache {
        TAnalyseVorgabe vorgabe = *AnalyseVorgabe;
        Extended unten = LetzteUGrZeich, oben = LetzteOGrZeich;
        std::array<Extended, 2> gemerkt = GemerkteZeichenGrenzen;
        ~TGrenzenWache() {
            *AnalyseVorgabe = vorgabe;
            LetzteUGrZeich = unten;
            LetzteOGrZeich = oben;
            GemerkteZeichenGrenzen = gemerkt;
        }
    } wache;
    std::vector<VEPARA> reihen(2);
    for (const auto& [i, mittel, name] :
         {std::tuple{0, 1000, "Feld A"}, std::tuple{1, 2000, "Feld B"}}) {
        VEPARA& r = reihen[size_t(i)];
        r.VEIVERT = 1;
        r.VEP1 = 1.0L / mittel;
        r.VEEW = mittel;
        r.KNam = r.KQuelle = QString::fromUtf8(name);
    }
    int gitter = 0;
    QStringList zeilen, koepfe, werteGesehen;
    bool abbrechen = false;
    DialogLauf.installieren([&](QDialog& d) {
        auto* g = qobject_cast<TMultiEingabe*>(&d);
        if (!g) return 1; // the limits in months as offered: 0 to 48
        ++gitter;
        if (abbrechen) return 2;
        EXPECT_EQ(g->windowTitle(), QStringLiteral("Lebensdauer pro Jahr vorgeben"));
        EXPECT_EQ(g->ZeichenArt, 2);
        koepfe = {g->Tabelle->horizontalHeaderItem(0)->text(),
                  g->Tabelle->horizontalHeaderItem(1)->text()};
        zeilen.clear();
        for (int r = 0; r < g->Tabelle->rowCount(); ++r)
            zeilen << g->Tabelle->item(r, 0)->text();
        g->show();
        // Typed as the user types: a letter does not reach a value cell.
        for (const auto& [r, text] : {std::pair{0, "12x000"}, std::pair{1, "6000"}}) {
            g->Tabelle->setCurrentCell(r, 1);
            g->Tabelle->editItem(g->Tabelle->item(r, 1));
            QLineEdit* editor = nullptr;
            for (auto* e : g->Tabelle->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible()) editor = e;
            if (!editor) {
                ADD_FAILURE() << "no editor in row " << r;
                return 2;
            }
            QTest::keyClicks(editor, QString::fromUtf8(text));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor hands its text over queued
        }
        werteGesehen = g->Werte();
        g->OKBtn->click();
        return g->result();
    });
    QWidget seite(fenster.get());
    TKomplexAuftrag auftrag;
    auftrag.art = TKomplexAnalyse::ParametrischVergleich;
    auftrag.anzahl = 2;
    auftrag.grafikTyp = 1;
    auftrag.reihen = reihen;
    EXPECT_FALSE(KomplexGrafikAuswerten(&seite, auftrag).isNull());
    EXPECT_EQ(gitter, 4) << "one grid per chart";
    EXPECT_EQ(koepfe, (QStringList{"Stichprobe: ", "LD pro Jahr"}));
    EXPECT_EQ(zeilen, (QStringList{"Feld A", "Feld B"}));
    EXPECT_EQ(werteGesehen, (QStringList{"12000", "6000"}));
    auto* zv = seite.findChild<TZV_GrafikFrame*>();
    ASSERT_NE(zv, nullptr);
    // Quadrant 1 is the distribution function, drawn over 0 to 48 months.
    const TGrafikModell& v = zv->GrafikFrames[0]->CustomChart;
    EXPECT_EQ(v.Unten.Titel, QStringLiteral("Einsatzmonate"));
    const double prozent = v.Links.Titel.contains(QStringLiteral("[%]")) ? 100 : 1;
    for (const auto& [nummer, rate] : {std::pair{1, 1.0}, std::pair{2, 0.25}}) {
        const QString kopf = QStringLiteral("(%1) Feld ").arg(nummer);
        const auto r = std::find_if(v.Reihen.begin(), v.Reihen.end(), [&](const TGrafikReihe& x) {
            return x.Rolle == TReihenRolle::Daten && x.Titel.startsWith(kopf);
        });
        ASSERT_NE(r, v.Reihen.end()) << kopf.toStdString();
        int geprueft = 0;
        double letzte = 0;
        for (const TGrafikPunkt& p : r->Punkte) {
            if (p.Null) continue;
            EXPECT_NEAR(p.Y, prozent * (1 - std::exp(-rate * p.X)), 1e-9 * prozent)
                << r->Titel.toStdString() << " at " << p.X;
            letzte = p.X;
            ++geprueft;
        }
        EXPECT_GT(geprueft, 10) << kopf.toStdString();
        EXPECT_NEAR(letzte, 48, 1e-9) << kopf.toStdString();
    }

    // A cancelled grid leaves every chart of the frame unbuilt.
    abbrechen = true;
    gitter = 0;
    QWidget zweite(fenster.get());
    KomplexGrafikAuswerten(&zweite, auftrag);
    EXPECT_EQ(gitter, 4);
    auto* leer = zweite.findChild<TZV_GrafikFrame*>();
    ASSERT_NE(leer, nullptr);
    for (const TGrafikFrame* q : leer->GrafikFrames)
        EXPECT_TRUE(q->CustomChart.Reihen.empty());
}

// The other pages of "Kennwerte": availability conversion, basic-event models, day difference.
TEST_F(Fensterlauf, AvailabilityModelsAndDatesOnTheKennwerteTab) {
    fenster->SeiteZeigen(Seite::Kennwerte);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    auto* kw = dynamic_cast<TKWUmRechFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyKWUmRechFrame")));
    ASSERT_NE(kw, nullptr);
    TSystemRechnungsFrame* sys = kw->MySystemRechnungsFrame;
    kw->cxPageControl1->setCurrentWidget(kw->cxTabSheet2);
    // MUT 8, MDT 2: H = 0.1, A = 0.8, U = 0.2, λ = 0.125, μ = 0.5; A on the clipboard.
    sys->Edit2->setText(QStringLiteral("8"));
    sys->Edit7->setText(QStringLiteral("2"));
    ASSERT_TRUE(sys->BitBtn2Click());
    EXPECT_EQ(sys->Edit3->text(), D("0,1"));
    EXPECT_EQ(sys->cxCalcEdit2->text(), D("0,125"));
    EXPECT_EQ(sys->Memo1->toPlainText().split(u'\n').value(0), D("Verfügbarkeit (A): 0,8"));
    EXPECT_EQ(QApplication::clipboard()->text(), D("0,8"));
    FensterBild(*fenster, QStringLiteral("fenster_fta_kennwerte.png"));
    // (A or U) and H with H = 0: the failure is shown, fields and memo keep their contents.
    sys->RadioGroupUWahl2->Knopf(1)->click();
    sys->Edit1->setText(D("0,8"));
    sys->Edit3->setText(QStringLiteral("0"));
    const QString memo = sys->Memo1->toPlainText();
    EXPECT_FALSE(sys->BitBtn2Click());
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(sys->Edit1->text(), D("0,8"));
    EXPECT_EQ(sys->Memo1->toPlainText(), memo);
    // Lambda and my with my = 0: an invalid input.
    sys->RadioGroupUWahl2->Knopf(2)->click();
    sys->cxCalcEdit2->setText(D("0,125"));
    sys->cxCalcEdit1->setText(QStringLiteral("0"));
    EXPECT_FALSE(sys->BitBtn2Click());
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen[1], QStringLiteral("Ungültige Vorgaben für:\r\nMY")) << meldungen[1].toStdString();
    meldungen.clear();

    // Binomial 2-out-of-3 with λ 0.125, μ 0.5: U = 0.104, h = 0.096.
    TFTAModFrame* fta = kw->MyFTAModFrame;
    kw->cxPageControl1->setCurrentWidget(kw->cxTabSheet3);
    fta->RadioGroup1->Knopf(6)->click();
    EXPECT_EQ(fta->Panel1->text(), QStringLiteral("binomial failure model"));
    EXPECT_FALSE(fta->Edit2->isEnabled());
    fta->Edit1->setText(D("0,125"));
    fta->Edit3->setText(D("0,5"));
    fta->Edit10->setText(QStringLiteral("3"));
    fta->Edit11->setText(QStringLiteral("2"));
    ASSERT_TRUE(fta->Button1Click());
    EXPECT_EQ(fta->Edit15->text(), D("0,104"));
    EXPECT_EQ(fta->Edit16->text(), D("0,096"));
    FensterBild(*fenster, QStringLiteral("fenster_fta_modelle.png"));
    fta->Edit11->setText(QStringLiteral("4"));
    EXPECT_FALSE(fta->Button1Click());
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Fehler: 7")});
    meldungen.clear();

    // 2024-01-01 12:00 to 2024-01-03 00:00: 1.5 days; a text that is no date changes nothing.
    kw->cxPageControl1->setCurrentWidget(kw->Sonstiges);
    TDateSQLFrame* datum = kw->MyDateSQLFrame;
    datum->DateTimeDlg3->setText(DatumZeit(2024, 1, 1, 12));
    datum->DateTimeDlg2->setText(DatumZeit(2024, 1, 3, 0));
    datum->cxButton1->click();
    EXPECT_EQ(datum->Edit2->text(), D("1,5"));
    datum->DateTimeDlg2->setText(QStringLiteral("morgen"));
    EXPECT_FALSE(datum->TageClick());
    EXPECT_EQ(datum->Edit2->text(), D("1,5"));
    EXPECT_EQ(meldungen.size(), 1);
    // The date number of a date text: 2024-01-01 is day 45292 after 1899-12-30.
    datum->DateTimeDlg1->setText(DatumZeit(2024, 1, 1, 12));
    EXPECT_EQ(datum->cxSpinEdit1->value(), 45292);
    EXPECT_EQ(datum->Edit1->text(), D("45292,5"));
    FensterBild(*fenster, QStringLiteral("fenster_datum.png"));
}

// The sample-size tab: no results before the first analysis; sizes 1..50, events 0..3 at 0.95
// (1 − 0.05^(1/n) for k = 0: n = 36 gives 0.0798465, n = 35 0.0820316); the chart; the
// proportion estimate dialog.
TEST_F(Fensterlauf, SampleSizeTableChartAndEstimateDialog) {
    fenster->SeiteZeigen(Seite::Stichprobenumfang);
    auto* su = dynamic_cast<TStichUmfangFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyStichUmfangFrame")));
    ASSERT_NE(su, nullptr);
    const TOKG_Record vorher = OKGVorgaben;
    su->Tabelledrucken1->trigger();
    su->ExportzuExcel1Click();
    EXPECT_EQ(meldungen, QStringList(2, QStringLiteral("Keine Berechnungsergebnisse vorhanden !")));
    meldungen.clear();
    // The settings dialog answered as a user types it.
    DialogLauf.installieren([this](QDialog& d) {
        dialoge << d.windowTitle();
        auto* sel = dynamic_cast<TSelDialog*>(&d);
        if (!sel) return 2;
        const QStringList werte{"1", "50", "0", "3", D("0,95")};
        for (int i = 0; i < werte.size(); ++i) sel->EditE[size_t(i + 1)]->setText(werte[i]);
        return 1;
    });
    ASSERT_TRUE(su->StartBtnClick());
    const QAbstractItemModel* m = su->StringGrid1->model();
    ASSERT_EQ(m->rowCount(), 51);
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("1 Ereigniss"));
    EXPECT_EQ(m->index(36, 1).data().toString(), D("0,080"));
    EXPECT_EQ(m->index(35, 1).data().toString(), D("0,082"));
    EXPECT_EQ(m->index(2, 3).data().toString(), QString());
    EXPECT_EQ(su->Panel1->text(), D("Konfidenzniveau: 0,950"));
    EXPECT_EQ(su->PageControl1->currentWidget(), su->cxTabSheet1);
    ASSERT_NE(su->MyFormDia, nullptr);
    size_t punkte = 0;
    for (const TGrafikReihe& r : su->MyFormDia->CustomChart.Reihen) punkte += r.Punkte.size();
    EXPECT_GT(punkte, 40u);
    FensterBild(*fenster, QStringLiteral("fenster_stichprobenumfang_grafik.png"));
    su->PageControl1->setCurrentWidget(su->TabSheet1);
    FensterBild(*fenster, QStringLiteral("fenster_stichprobenumfang.png"));

    // The dialog: 5 probands with 6 events are refused; 36 with none give the bound.
    DialogLauf.installieren([](QDialog& d) {
        auto* f = dynamic_cast<TOKGTestForm*>(&d);
        if (!f) return 2;
        f->OutputWahlRadioGroup->Knopf(3)->click();
        f->PAEdit->setText(QStringLiteral("5"));
        f->BEAEdit->setText(QStringLiteral("6"));
        f->KNEdit->setText(D("0,95"));
        f->StartBtn->click();
        EXPECT_EQ(f->KorrektLabel->text(), QStringLiteral("Eingaben nicht korrekt!"));
        EXPECT_TRUE(f->OKGEdit->text().isEmpty());
        f->PAEdit->setText(QStringLiteral("36"));
        f->BEAEdit->setText(QStringLiteral("0"));
        f->StartBtn->click();
        EXPECT_EQ(f->KorrektLabel->text(), QStringLiteral("Eingaben korrekt"));
        EXPECT_TRUE(f->OKGEdit->text().startsWith(D("0,0798465"))) << f->OKGEdit->text().toStdString();
        EXPECT_TRUE(f->OKGEdit->isReadOnly());
        return 2;
    });
    su->BitBtn1->click();
    EXPECT_FALSE(OKGTestForm.isNull());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    delete OKGTestForm.data();
    OKGVorgaben = vorher;
}

// The tab "K aus N-Systeme": the frame on its page, a repairable 2-of-3 system by the Markov
// model with its reliability, mean life and availability (R(10) = 0.682031, mean life
// 21.6667, availability 0.977444 from the matrix exponential), and its picture.
TEST_F(Fensterlauf, KausNSystemOnItsTab) {
    fenster->SeiteZeigen(Seite::KausN);
    auto* rs = dynamic_cast<TRelSysEingabeFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyRelSysEingabeFrame")));
    ASSERT_NE(rs, nullptr);
    rs->LabeledEditK.edit->setText(QStringLiteral("2"));
    rs->LabeledEditN.edit->setText(QStringLiteral("3"));
    rs->RadioGroupRepArt->Knopf(1)->click();
    EXPECT_EQ(rs->RadioGroupVorgabeArt->ItemIndex(), 1);
    rs->LabeledEditP1.edit->setText(D("0,1"));
    rs->LabeledEdit3.edit->setText(QStringLiteral("10"));
    rs->LabeledEdit4.edit->setText(QStringLiteral("1"));
    rs->BitBtn1->click();
    EXPECT_EQ(rs->ErgEdit->text(), D("0,682031"));
    EXPECT_EQ(rs->Edit2->text(), D("21,666667"));
    EXPECT_EQ(rs->Edit3->text(), D("0,977444"));
    EXPECT_TRUE(rs->MemoZeilen().contains(QStringLiteral("Modellierung der Ausfall-Wkt durch Markow-Prozess")));
    FensterBild(*fenster, QStringLiteral("fenster_kausn.png"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The analysis calendar through the creator the wiring registers (its page is built in only
// with the explorer and calendar), with three entries of today, and the file explorer on a
// folder of a sample and a report: the pictures show what the user sees.
TEST_F(Fensterlauf, CalendarAndExplorerFramesAsTheUserSeesThem) {
    const std::vector<TRahmenEintrag> folge = RahmenErzeugungsFolge(true);
    const auto eintrag = std::find_if(folge.begin(), folge.end(), [](const TRahmenEintrag& e) {
        return e.klasse == QLatin1String("TSchedulerBasisFrame");
    });
    ASSERT_NE(eintrag, folge.end());
    QWidget seite;
    seite.resize(1100, 600);
    TRahmenRegistry rahmen;
    auto* kalender = dynamic_cast<TSchedulerBasisFrame*>(rahmen.erzeugen(*eintrag, &seite));
    ASSERT_NE(kalender, nullptr);
    kalender->SpeicherDatei = ordner.filePath(QStringLiteral("kalender.BIN"));
    const QDate heute = QDate::currentDate();
    const QString report = ordner.filePath(QStringLiteral("Motor_Ergebnisreport.RTF"));
    kalender->EventAnlegen(QStringLiteral("Weibull-Analyse Motor"), report,
                           QStringLiteral("Gesamtreport: Motor_Ergebnisreport.RTF"),
                           DatumZeitInWert(heute, QTime(9, 0)));
    kalender->EventAnlegen(QStringLiteral("Einzelreport DURMEX"), ordner.filePath(QStringLiteral("einzel.RTF")),
                           QStringLiteral("Gesamtreport: Motor_Ergebnisreport.RTF"),
                           DatumZeitInWert(heute, QTime(11, 30)));
    kalender->EventAnlegen(QStringLiteral("Lager, Ausfälle; 2. Quartal"), report, QString(),
                           DatumZeitInWert(heute, QTime(14, 15)));
    // The main window's entry asks through the database layer's one-line input and reports it.
    DialogLauf.installieren([this](QDialog& d) {
        dialoge << d.windowTitle();
        auto* eingabe = qobject_cast<TSQLEingabe*>(&d);
        if (!eingabe) return 2;
        EXPECT_EQ(eingabe->Label1->text(), QStringLiteral("Analysebezeichnung:"));
        EXPECT_EQ(eingabe->Edit1->text(), QStringLiteral("Gesamtreport DURMEX"));
        eingabe->Edit1->setText(QStringLiteral("Motor, Lauf 2"));
        return 1;
    });
    ASSERT_TRUE(KalendereintragAnlegen(kalender, QStringLiteral("Gesamtreport DURMEX"), report, true,
                                       QStringLiteral("Gesamtreport: Motor_Ergebnisreport.RTF"),
                                       DatumZeitInWert(heute, QTime(16, 0))));
    EXPECT_EQ(dialoge.last(), QStringLiteral("Analysebezeichnung anpassen"));
    EXPECT_EQ(kalender->SchedulerStorage.Ereignisse().back().titel, QStringLiteral("Motor, Lauf 2"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Kalendereintrag für\r\nMotor, Lauf 2\r\n")));
    meldungen.clear();
    kalender->EreignisWaehlen(0);
    seite.show();
    EXPECT_EQ(kalender->StatusText(), QStringLiteral("Data Storage contains 4 events"));
    EXPECT_EQ(kalender->Gelistet(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(kalender->Liste->topLevelItem(2)->text(2), QStringLiteral("Lager, Ausfälle; 2. Quartal"));
    FensterBild(seite, QStringLiteral("fenster_kalender.png"));
    // The month lists "Ereignisse pro Tag" (3) events of a day and one line for the rest.
    kalender->Befehl(QStringLiteral("Monatsansicht"));
    EXPECT_EQ(kalender->Gelistet().size(), 3u);
    ASSERT_EQ(kalender->Liste->topLevelItemCount(), 4);
    EXPECT_EQ(kalender->Liste->topLevelItem(3)->text(2), QStringLiteral("..."));
    FensterBild(seite, QStringLiteral("fenster_kalender_monat.png"));

    const QString probe = ordner.filePath(QStringLiteral("Motor.TXT"));
    {
        QFile f(probe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Motor\r\nkm\r\nh\r\n0\r\n120\r\n340\r\n560\r\n");
    }
    QDir(ordner.path()).mkdir(QStringLiteral("Stichproben"));
    QWidget explorerSeite;
    explorerSeite.resize(900, 600);
    TShellBasisFrame* explorer = ShellFrameAnlegen(ordner.path(), &explorerSeite, QStringLiteral("*.TXT"), true);
    ASSERT_NE(explorer, nullptr);
    explorer->AnsichtSetzen(3);
    explorerSeite.show();
    // The list reads its folder in the background; the picture waits for it.
    for (QFileSystemModel* modell : explorer->findChildren<QFileSystemModel*>()) {
        QSignalSpy geladen(modell, &QFileSystemModel::directoryLoaded);
        if (modell->rowCount(modell->index(ordner.path())) == 0) geladen.wait(5000);
    }
    // The tree shows the start folder, also while the folders above it fill in.
    QTreeView* baum = explorer->StShellTreeView;
    auto sichtbar = [baum] {
        QApplication::processEvents();
        const QRect zeile = baum->visualRect(baum->currentIndex());
        return baum->viewport()->rect().contains(zeile.center()) &&
               baum->indexAt(zeile.center()) == baum->currentIndex();
    };
    for (int runde = 0; runde < 20 && !sichtbar(); ++runde) {
        QSignalSpy zeilen(baum->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy sortiert(baum->model(), &QAbstractItemModel::layoutChanged);
        // The model fills in on its own thread, which a loaded machine may keep waiting.
        if (!zeilen.wait(5000) && sortiert.isEmpty()) break;
    }
    EXPECT_TRUE(sichtbar()) << explorer->AusgewaehlterPfad().toStdString();
    explorer->ListenAuswahl(probe, true);
    EXPECT_EQ(explorer->AusgewaehlteDatei, probe);
    EXPECT_EQ(explorer->AuswahlDateiArt(), 1);
    EXPECT_TRUE(explorer->StichprobenAnzeige(probe));
    FensterBild(explorerSeite, QStringLiteral("fenster_explorer.png"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The tab "Excelformat" holds the data sheet, not the placeholder; a new sheet reaches the
// ribbon's sheet list and a chosen entry activates its sheet.
TEST_F(Fensterlauf, DataSheetOnItsTab) {
    fenster->SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
    auto* blatt = dynamic_cast<TFeaturesMainForm*>(fenster->Rahmen.rahmen(QStringLiteral("MyFeaturesMainForm")));
    ASSERT_NE(blatt, nullptr);
    EXPECT_TRUE(blatt->isVisible());
    EXPECT_FALSE(blatt->XLSEditorAktiv);
    blatt->NeueExcelSeite(QStringLiteral("Messwerte"));
    blatt->ZelleSchreiben(1, 1, QStringLiteral("Laufzeit"), true);
    blatt->ZelleSchreiben(2, 1, QStringLiteral("=2*21"), true);
    EXPECT_EQ(blatt->Modell->data(blatt->Modell->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("42"));
    fenster->DatenblattListeAktualisieren();
    QComboBox* liste = fenster->dxRibbon1->DatenblattListe;
    ASSERT_GE(liste->count(), 2);
    EXPECT_EQ(liste->currentText(), QStringLiteral("Messwerte"));
    liste->activated(0);
    EXPECT_EQ(blatt->AktivesBlatt(), 0);

    // A sample read from the text editor gets its sheet; edited there and read back, it is
    // the current sample, and the status bar names it.
    fenster->SeiteZeigen(Seite::Stichproben, QStringLiteral("Textformat"));
    auto* editor = dynamic_cast<TEdit_Frame*>(fenster->Rahmen.rahmen(QStringLiteral("MyEdit_Frame")));
    ASSERT_NE(editor, nullptr);
    editor->Memo1->setPlainText(QStringLiteral("Blattprobe\nvom Prüfstand\nh\n0\n21\n24\n18\n31"));
    editor->SpeedButton1->click();
    ASSERT_TRUE(StichprobeEingelesen());
    EXPECT_TRUE(blatt->BlattNamen().contains(QStringLiteral("Blattprobe")));
    EXPECT_EQ(blatt->BlattNamen().first(), QStringLiteral("Aktive Stichprobe"));
    fenster->SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
    ASSERT_TRUE(blatt->Blattsuche(QStringLiteral("Blattprobe")));
    blatt->ZelleSchreiben(10, 1, QStringLiteral("19"), true);
    blatt->ZelleSchreiben(14, 1, QStringLiteral("40"), true);
    blatt->Aktion(QStringLiteral("Menü:Aktuelles Datenblatt als Stichprobe einlesen"))->trigger();
    EXPECT_EQ(DatenmatrixArt, u'X');
    EXPECT_EQ(NutzAnzahl, 5);
    fenster->StatusleisteAktualisieren();
    EXPECT_TRUE(fenster->StatusStichprobe->text().contains(QStringLiteral("Blattprobe")))
        << fenster->StatusStichprobe->text().toStdString();
    // The read ends on the active-sample sheet, which now shows the edited sample.
    EXPECT_EQ(blatt->AktivesBlatt(), 0);
    EXPECT_EQ(blatt->Modell->data(blatt->Modell->index(9, 0), Qt::DisplayRole).toString(), QStringLiteral("19"));

    // The project's workbook saved and loaded again holds the sheet; the sheet read is saved as
    // the active one and read again, as at the next start.
    blatt->LetzteStichprobentabelleBearbeiten(false, false);
    ASSERT_TRUE(QFileInfo::exists(blatt->ProjektTabelleName())) << blatt->ProjektTabelleName().toStdString();
    LeereDatenMatrix();
    EXPECT_FALSE(StichprobeEingelesen());
    blatt->LetzteStichprobentabelleBearbeiten(true, true);
    EXPECT_TRUE(blatt->BlattNamen().contains(QStringLiteral("Blattprobe")));
    EXPECT_TRUE(StichprobeEingelesen());
    EXPECT_EQ(DatenmatrixArt, u'X');
    EXPECT_EQ(NutzAnzahl, 5);
    blatt->Blattsuche(QStringLiteral("Blattprobe"));
    FensterBild(*fenster, QStringLiteral("fenster_datenblatt.png"));
    blatt->FEditingFlag = false;
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The sheet names and cell A5 of the first sheet of a workbook file, by the program's reader
// and, where installed, by openpyxl.
std::pair<QStringList, QString> ArbeitsmappeLesen(const QString& datei) {
    TExcelMappe m;
    QString fehler;
    EXPECT_TRUE(ExcelMappeLesen(datei, m, fehler)) << fehler.toStdString();
    QStringList namen;
    for (const TExcelBlatt& b : m.blaetter)
        namen << b.name;
    const TExcelZelle* a5 = m.blaetter.empty() ? nullptr : m.blaetter[0].finde(5, 1);
    const QString wert = a5 ? ZellenEingabeText(*a5).trimmed() : QString();
    QProcess pr;
    pr.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\n"
                             "print('|'.join(wb.sheetnames))\nprint(wb.worksheets[0]['A5'].value)"),
              datei});
    if (pr.waitForFinished(60000) && pr.exitCode() == 0) {
        const QStringList zeilen =
            QString::fromUtf8(pr.readAllStandardOutput()).trimmed().split(u'\n');
        EXPECT_EQ(zeilen.value(0).trimmed().split(u'|'), namen) << "openpyxl";
        EXPECT_EQ(zeilen.value(1).trimmed(), a5 ? wert : QStringLiteral("None")) << "openpyxl";
    }
    return {namen, wert};
}

// A workbook the user opens on the data sheet stays the user's own through runs, closing and
// the next start: the project's workbook keeps its sheets and sample sheet, the file keeps its
// edit, the sheet list shows the workbook shown, and the sample read comes back.
TEST_F(Fensterlauf, AnOpenedWorkbookLeavesTheProjectWorkbookWhole) {
    const auto datenblatt = [this] {
        return dynamic_cast<TFeaturesMainForm*>(
            fenster->Rahmen.rahmen(QStringLiteral("MyFeaturesMainForm")));
    };
    ASSERT_NE(datenblatt(), nullptr);
    const QString projekt = datenblatt()->ProjektTabelleName();
    QFile::remove(projekt);
    ProbeOeffnen();
    MaximumLikelihoodOhneLage();
    Eintraege({1});
    Analysieren();
    const QStringList projektBlaetter = datenblatt()->BlattNamen();
    ASSERT_EQ(projektBlaetter.value(0), QStringLiteral("Aktive Stichprobe"));
    ASSERT_GE(projektBlaetter.size(), 2);
    ASSERT_EQ(ArbeitsmappeLesen(projekt).first, projektBlaetter);

    // The user's own workbook, opened through the sheet's popup.
    TExcelMappe eigene;
    eigene.blaetter.resize(2);
    eigene.blaetter[0].name = QStringLiteral("Messung");
    for (int z = 1; z <= 4; ++z)
        ZelleAusEingabe(eigene.blaetter[0].zelle(z, 1), QString::number(z), false);
    eigene.blaetter[1].name = QStringLiteral("Notiz");
    eigene.aktiv = 0;
    const QString datei = ordner.filePath(QStringLiteral("daten.xlsx"));
    QString fehler;
    ASSERT_TRUE(ExcelMappeSchreiben(eigene, datei, fehler)) << fehler.toStdString();
    DateiverweisDialog.installieren([&](bool, const QString&, const QString&, const QString&,
                                        const QString&, Integer) { return datei; });
    fenster->SeiteZeigen(Seite::Stichproben, QStringLiteral("Excelformat"));
    datenblatt()->Aktion(QStringLiteral("Menü:Öffnen"))->trigger();
    DialogDiensteAnschliessen();
    ASSERT_EQ(datenblatt()->BlattNamen(), QStringList({"Messung", "Notiz"}));
    QComboBox* liste = fenster->dxRibbon1->DatenblattListe;
    QStringList gelistet;
    for (int i = 0; i < liste->count(); ++i)
        gelistet << liste->itemText(i);
    EXPECT_EQ(gelistet, QStringList({"Messung", "Notiz"}));
    datenblatt()->ZelleSchreiben(5, 1, QStringLiteral("99"), true);

    Analysieren();
    EXPECT_EQ(datenblatt()->BlattNamen(), QStringList({"Messung", "Notiz"}));
    EXPECT_EQ(ArbeitsmappeLesen(projekt).first, projektBlaetter);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

    // Closing asks for the file's edit (the first button, Yes) and saves it to the file.
    FensterSchliessen();
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Änderungen speichern ?")});
    EXPECT_EQ(ArbeitsmappeLesen(datei),
              std::make_pair(QStringList({"Messung", "Notiz"}), QStringLiteral("99")));
    EXPECT_EQ(ArbeitsmappeLesen(projekt).first, projektBlaetter);

    // The next start: the project's sheets and the sample read from its sheet.
    LeereDatenMatrix();
    ASSERT_FALSE(StichprobeEingelesen());
    meldungen.clear();
    FensterOeffnen();
    ASSERT_NE(datenblatt(), nullptr);
    EXPECT_EQ(datenblatt()->BlattNamen(), projektBlaetter);
    EXPECT_TRUE(StichprobeEingelesen());
    // Test series 12 again (its sheet may stem from an earlier run of this project).
    EXPECT_TRUE(AktuelleStichprobenbezeichnung().endsWith(QStringLiteral("/reihe12.txt")))
        << AktuelleStichprobenbezeichnung().toStdString();
    EXPECT_EQ(NutzAnzahl, 33);
    gelistet.clear();
    liste = fenster->dxRibbon1->DatenblattListe;
    for (int i = 0; i < liste->count(); ++i)
        gelistet << liste->itemText(i);
    EXPECT_EQ(gelistet, projektBlaetter) << "the sheet list after the start";
    FensterSchliessen();
    QFile::remove(projekt);
}

} // namespace

namespace {

// The tab "Ersatzteile": the frame on its page in the reduced mode, a base planning of parts on
// the spare-parts kernel (Weibull 2, 250, 0; 10 objects over 1000 at 0.9), and its picture.
TEST_F(Fensterlauf, SparePartsPlanningOnItsTab) {
    fenster->SeiteZeigen(Seite::Ersatzteile);
    auto* et = dynamic_cast<TErsatzteilDialogFrame*>(fenster->Rahmen.rahmen(QStringLiteral("MyErsatzteilDialogFrame")));
    ASSERT_NE(et, nullptr);
    EXPECT_TRUE(et->DurmexIntern);
    EXPECT_TRUE(et->SeiteSichtbar(et->TabSheet1));
    EXPECT_FALSE(et->SeiteSichtbar(et->TabSheet2));
    et->ObjektEdit->setText(QStringLiteral("10"));
    et->ZeitEdit->setText(QStringLiteral("1000"));
    et->SicherheitEdit->setText(D("0,9"));
    et->OKBtn->click();
    EXPECT_EQ(et->lfn, 1) << et->MemoZeilen().join('\n').toStdString();
    EXPECT_GT(et->R.Kostenwert, 0);
    FensterBild(*fenster, QStringLiteral("fenster_ersatzteile.png"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

// The German edition has neither the explorer nor the calendar tab; a file announced with
// message 1075 enters the recent list and is not previewed.
TEST_F(Fensterlauf, GermanEditionHasNoExplorerOrCalendarTab) {
    if (ExplorerKalenderEingebaut()) GTEST_SKIP() << "built with DURMEX_EXPLORER_KALENDER";
    EXPECT_FALSE(fenster->cxPageControl1->isTabVisible(Seite::Explorer));
    EXPECT_FALSE(fenster->cxPageControl1->isTabVisible(Seite::Kalender));
    EXPECT_EQ(fenster->Rahmen.rahmen(QStringLiteral("MyTLXDateiFrame")), nullptr);
    FensterBild(*fenster, QStringLiteral("fenster_seiten.png"));
    const int vorher = fenster->AktiveSeite();
    NachrichtDateiName = ordner.filePath(QStringLiteral("Bericht.RTF"));
    {
        QFile f(NachrichtDateiName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }
    AlleFensterNachricht(Nachricht::DateiUebergeben);
    QApplication::processEvents();
    EXPECT_EQ(fenster->AktiveSeite(), vorher);
    EXPECT_EQ(fenster->Einstellungen.LetzteDateien.value(0), NachrichtDateiName);
    NachrichtDateiName.clear();
}

// The database grid's tool bar reaches the wired exports: "Erweiterter Export" writes the grid's
// records, "Powerpoint-Folie erstellen" opens the slide dialog.
TEST_F(Fensterlauf, DatabaseGridToolBarExportsThroughTheWiring) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schaltertest"));
        db.setDatabaseName(ordner.filePath(QStringLiteral("teile.sqlite")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE teile (nr INTEGER, name VARCHAR(20))")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO teile VALUES (1, 'Welle'), (2, 'Lager')")));
        QWidget leiste;
        QTableView grid;
        QSqlQueryModel modell;
        modell.setQuery(QStringLiteral("SELECT nr, name FROM teile ORDER BY nr"), db);
        grid.setModel(&modell);
        TSchalterFrame* schalter = nullptr;
        SchalterFrameAnlegen(false, QStringLiteral("Teile"), &grid, schalter, &leiste);
        ASSERT_NE(schalter, nullptr);
        const QString csv = ordner.filePath(QStringLiteral("teile.csv"));
        QStringList titel;
        DialogLauf.installieren([&](QDialog& d) {
            titel << d.windowTitle();
            if (auto* e = dynamic_cast<TErweiterterExportDialog*>(&d)) {
                e->Format->SetItemIndex(0);
                e->Datei->setText(csv);
                e->OKBtn->click();
                return 1;
            }
            return 2;
        });
        schalter->Befehl(QStringLiteral("ToolButton16"))->trigger();
        QStringList zeilen;
        ASSERT_TRUE(TextDateiZeilenLesen(csv, zeilen));
        ASSERT_GE(zeilen.size(), 3);
        EXPECT_TRUE(zeilen[1].contains(QStringLiteral("Welle")));
        EXPECT_TRUE(zeilen[2].contains(QStringLiteral("Lager")));
        schalter->Befehl(QStringLiteral("ToolButton14"))->trigger();
        ASSERT_EQ(titel.size(), 2);
        EXPECT_EQ(titel[0], QStringLiteral("Erweiterter Export"));
        EXPECT_NE(titel[1], titel[0]);
        delete schalter;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schaltertest"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

} // namespace
