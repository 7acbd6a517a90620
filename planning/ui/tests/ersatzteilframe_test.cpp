// The tab "Ersatzteile" offscreen: its modes and pages, the inner frames, a base planning on
// the real kernel, the checks and the sought period through a recording kernel fake, the
// variant runs, the P2 forecast, the target-cost chart and a damaged settings file.
#include "analyseobjekte.h"
#include "auswahldialoge.h"
#include "ausgabegrenzen.h"
#include "ersatzteilframe_fixture.h"
#include "erneuerungskerne.h"
#include "ersatzteilframe.h"
#include "ersatzteilplanung.h"
#include "ersatzteilteilframes.h"
#include "farben.h"
#include "datagrid.h"
#include "fensteranbindung.h"
#include "gridschalterframe.h"
#include "grafrec.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "planung_fixture.h"
#include "planungui.h"
#include "radiogruppe.h"
#include "sortgrid.h"
#include "formatkopie.h"
#include "zahlformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ErsatzteilFrameTest : public ErsatzteilRahmenTest {
protected:
    // A fake kernel: demand objects x period / P2, the sought period 4321.
    void FalscherKern(bool ok = true) {
        ErsatzteilKernLauf.installieren([this, ok](bool, char16_t art, Integer, Extended, Extended) {
            ++kernLaeufe;
            if (!ok) return Integer{0};
            TErsatzteilPlanung& p = PlanungsVorgaben;
            if (art == u'Z') {
                p.planungsZeit = 4321;
            } else {
                p.stueck = p.objekte * p.planungsZeit / ParaRech->fPar2;
                ErneuRech->fStuckInt = static_cast<Integer>(std::ceil(p.stueck));
            }
            return Integer{1};
        });
    }
    // Objects 10, period 1000, safety 0.9, Weibull 2, 250, 0.
    void Vorgaben() {
        rahmen->ObjektEdit->setText(QStringLiteral("10"));
        rahmen->ZeitEdit->setText(QStringLiteral("1000"));
        rahmen->SicherheitEdit->setText(QStringLiteral("0,9"));
    }
    QString Zelle(TStringGridSchalterFrame* f, int s, int z) { return f->FrameStringGrid->Cells(s, z); }
    int kernLaeufe = 0;
};

} // namespace

TEST_F(ErsatzteilFrameTest, ReduzierterUndVollerModus) {
    TErsatzteilDialogFrame& r = Anlegen(true);
    EXPECT_EQ(r.objectName(), QStringLiteral("ErsatzteilFrame"));
    EXPECT_TRUE(r.SeiteSichtbar(r.TabSheet1));
    for (QWidget* s : {r.TabSheet2, r.TabSheet3, r.TabSheet4, r.TabSheet5}) EXPECT_FALSE(r.SeiteSichtbar(s));
    EXPECT_EQ(r.ModellRadioGroup->ItemIndex(), 0);
    EXPECT_TRUE(r.ExpGruppe->isHidden());
    // Sliders without a sample, the first list frame.
    EXPECT_EQ(r.MyParSchiebFrame->Par1Edit->text(), QStringLiteral("2"));
    EXPECT_EQ(r.MyParSchiebFrame->Par2Edit->text(), QStringLiteral("250"));
    EXPECT_EQ(r.MyParSchiebFrame->Par3Edit->text(), QStringLiteral("0"));
    EXPECT_EQ(r.MyVertListFrame->objectName(), QStringLiteral("VertListFrame1"));
    ASSERT_EQ(r.MyVertListFrame->ListBox1->count(), 21);
    EXPECT_EQ(r.MyVertListFrame->ListBox1->item(0)->text(), QStringLiteral("1=Exponential"));
    EXPECT_EQ(r.MyVertListFrame->ListBox1->item(20)->text(), QStringLiteral("21=Badewannen"));
    // A successful planning does not bring the variant page in the reduced mode.
    FalscherKern();
    Vorgaben();
    r.OKBtn->click();
    EXPECT_TRUE(r.R.ErgDa);
    EXPECT_FALSE(r.SeiteSichtbar(r.TabSheet2));

    // The full mode: the variant page only after a successful Weibull spare-part planning.
    TErsatzteilDialogFrame& v = Anlegen(false);
    EXPECT_EQ(v.MyVertListFrame->objectName(), QStringLiteral("VertListFrame2"));
    for (QWidget* s : {v.TabSheet1, v.TabSheet3, v.TabSheet4, v.TabSheet5}) EXPECT_TRUE(v.SeiteSichtbar(s));
    EXPECT_FALSE(v.SeiteSichtbar(v.TabSheet2));
    Vorgaben();
    v.OKBtn->click();
    EXPECT_TRUE(v.SeiteSichtbar(v.TabSheet2));
    EXPECT_TRUE(v.BitBtn5->isEnabled());
    // A slider change switches the variant controls off (message 1045).
    v.MyParSchiebFrame->Par2Edit->setFocus();
    v.MyParSchiebFrame->Par2Edit->textEdited(QStringLiteral("300"));
    EXPECT_FALSE(v.BitBtn5->isEnabled());
    // "Freie Auswahl" hides it again.
    v.ModellRadioGroup->Knopf(1)->click();
    EXPECT_FALSE(v.SeiteSichtbar(v.TabSheet2));
    // The T and E(Y) entries follow the system-cost page and come back.
    v.PageControl1->setCurrentWidget(v.TabSheet3);
    EXPECT_EQ(v.MyMiNuFrame->parentWidget(), v.Panel44);
    v.PageControl1->setCurrentWidget(v.TabSheet1);
    EXPECT_EQ(v.MyMiNuFrame->parentWidget(), v.Panel10);
}

// The initial safety and failure rate are written with the program's decimal separator, so
// they read back in a German and in a C setting.
TEST_F(ErsatzteilFrameTest, VorgabenMitDemAktuellenDezimaltrenner) {
    for (const TFormatEinstellungen& format :
         {DeutscheFormatEinstellungen(), EnglischeFormatEinstellungen()}) {
        FormatKopieSetzen(format);
        // A fresh frame each time, not one restored from the saved settings of the last.
        rahmen.reset();
        QFile::remove(TErsatzteilDialogFrame::StatusSaveName());
        Anlegen(true);
        const QChar d = format.DecimalSeparator;
        EXPECT_EQ(rahmen->SicherheitEdit->text(), QStringLiteral("0") + d + QStringLiteral("9"));
        EXPECT_EQ(rahmen->Edit19->text(), QStringLiteral("0") + d + QStringLiteral("0001"));
        Extended x = 0;
        EXPECT_TRUE(TextInGleit(rahmen->SicherheitEdit->text(), x));
        EXPECT_DOUBLE_EQ(static_cast<double>(x), 0.9);
    }
}

TEST_F(ErsatzteilFrameTest, BasisplanungMitDemKern) {
    ErneuerungsKerneAnschliessen();
    TErsatzteilDialogFrame& r = Anlegen(true);
    Vorgaben();
    r.OKBtn->click();
    ASSERT_EQ(r.lfn, 1) << r.MemoZeilen().join(u'|').toStdString();
    TStringGridSchalterFrame* t = r.MyStringGridSchalterFrame;
    bool ganz = false;
    const int teile = Zelle(t, 10, 1).section(u'(', 0, 0).trimmed().toInt(&ganz);
    EXPECT_TRUE(ganz) << Zelle(t, 10, 1).toStdString();
    EXPECT_GT(teile, 0);
    EXPECT_EQ(r.R.Kostenwert, teile * 1000);
    EXPECT_EQ(Zelle(t, 11, 1), QString::number(teile * 1000));
    EXPECT_EQ(Zelle(t, 0, 1), Zelle(t, 10, 1)); // the sought parts in their own column
    EXPECT_TRUE(r.MemoZeilen().value(0).startsWith(QStringLiteral("Benötigte Ersatzteile= ")));
    EXPECT_TRUE(r.MemoZeilen().contains(QStringLiteral("Kostenwert = %1 EURO").arg(teile * 1000)));
    EXPECT_EQ(Zelle(t, 6, 1), QStringLiteral("2"));
    EXPECT_EQ(Zelle(t, 7, 1), QStringLiteral("250"));
}

TEST_F(ErsatzteilFrameTest, PruefungUndGesuchtePeriode) {
    TErsatzteilDialogFrame& r = Anlegen(true);
    FalscherKern();
    Vorgaben();
    r.SicherheitEdit->setText(QStringLiteral("1"));
    r.ZeitEdit->setText(QStringLiteral("0"));
    r.OKBtn->click();
    ASSERT_FALSE(attrappen->boxen.empty());
    EXPECT_EQ(attrappen->boxen.back().text,
              QStringLiteral("Fehlerhafte Vorgaben\nSicherheit ungültig\n Planungszeitraum ungültig"));
    EXPECT_EQ(kernLaeufe, 0);
    EXPECT_EQ(r.lfn, 0);

    // Sought period: the entry is not used, the row shows the computed end in the fixed colour.
    r.SicherheitEdit->setText(QStringLiteral("0,9"));
    r.ZeitEdit->setText(QStringLiteral("kein Wert"));
    r.TeileEdit->setText(QStringLiteral("5"));
    r.RadioGroup1->Knopf(1)->click();
    EXPECT_TRUE(r.ZeitPanel->isHidden());
    r.OKBtn->click();
    ASSERT_EQ(r.lfn, 1);
    TStringAlignGrid* g = r.MyStringGridSchalterFrame->FrameStringGrid;
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("4321"));
    EXPECT_EQ(g->CellColor(1, 1), AlsQColor(SystemFarbe(15)));
    EXPECT_EQ(g->CellColor(0, 1), AlsQColor(SystemFarbe(5)));
    EXPECT_TRUE(g->Cells(11, 1).isEmpty()); // costs only for spare parts
    EXPECT_EQ(r.MemoZeilen().value(0), QStringLiteral("Abgesicherte Planungsperiode=4321"));
    // Cleared after the question.
    attrappen->antworten.push_back(MeldungsErgebnis::Ja);
    r.BitBtn4->click();
    EXPECT_EQ(r.lfn, 0);
    EXPECT_TRUE(g->Cells(1, 1).isEmpty());
}

TEST_F(ErsatzteilFrameTest, VariantenUndPrognose) {
    TErsatzteilDialogFrame& r = Anlegen(false);
    FalscherKern();
    Vorgaben();
    r.OKBtn->click();
    ASSERT_EQ(r.R.Kostenwert, 40000); // 10 x 1000 / 250 = 40 parts
    // Linked entries: +20 % on P2 250.
    r.P2Anpassung->setValue(20);
    EXPECT_EQ(r.Edit3->text(), QStringLiteral("300"));
    r.BitBtn5->click();
    ASSERT_EQ(r.VarZa, 1);
    TStringGridSchalterFrame* v = r.MyStringGridSchalterFrame2;
    EXPECT_EQ(Zelle(v, 8, 1), QStringLiteral("300"));
    EXPECT_EQ(Zelle(v, 10, 1), QStringLiteral("34")); // ceil(10000 / 300)
    EXPECT_EQ(Zelle(v, 11, 1), QStringLiteral("34000 EURO"));
    EXPECT_EQ(Zelle(v, 12, 1), QStringLiteral("-15"));
    // P2 0: no row, "Fehler bei Berechnung !".
    r.Edit3->setText(QStringLiteral("0"));
    r.BitBtn5->click();
    EXPECT_EQ(r.VarZa, 1);
    EXPECT_EQ(attrappen->boxen.back().text, QStringLiteral("Fehler bei Berechnung !"));

    // Forecast of P2 for the target cost 25000 (25 parts): P2 about 400.
    const int vorher = kernLaeufe;
    r.Edit4->setText(QStringLiteral("25000"));
    r.BitBtn7->click();
    ASSERT_EQ(r.P2Za, 1);
    EXPECT_LE(kernLaeufe - vorher, 30);
    const double p2 = Zelle(r.MyStringGridSchalterFrame3, 10, 1).replace(u',', u'.').toDouble();
    EXPECT_LT(std::fabs(10000 / p2 - 25) / 25, 0.01) << p2;
    EXPECT_EQ(Zelle(r.MyStringGridSchalterFrame3, 9, 1), QStringLiteral("25"));
    EXPECT_FALSE(Ruhemodus);
    // A target no P2 reaches: "Fehlprognose", no row.
    ErsatzteilKernLauf.installieren([](bool, char16_t, Integer, Extended, Extended) {
        PlanungsVorgaben.stueck = 5;
        ErneuRech->fStuckInt = 5;
        return Integer{1};
    });
    r.BitBtn7->click();
    EXPECT_EQ(r.P2Za, 1);
    EXPECT_EQ(attrappen->boxen.back().text, QStringLiteral("Fehlprognose"));
    r.TabButtonClick();
    EXPECT_EQ(r.VarZa, 0);
    EXPECT_EQ(Zelle(r.MyStringGridSchalterFrame3, 10, 0), QStringLiteral("P2-Prognose"));
}

TEST_F(ErsatzteilFrameTest, Zielkostengrafik) {
    TErsatzteilDialogFrame& r = Anlegen(false);
    FalscherKern();
    Vorgaben();
    r.OKBtn->click();
    ASSERT_TRUE(r.BitBtn1->isEnabled());
    QStringList grenzen;
    GrenzenEingabeDialog.installieren([&](QStringList& werte, const QStringList&, int) {
        grenzen = werte;
        return true;
    });
    FrageMitAntworten.installieren([](const QString&, const QStringList&, const QList<Word>&, Word vorwahl) {
        return vorwahl;
    });
    const bool punkte = Punkte_sichtbar;
    Punkte_sichtbar = true;
    r.BitBtn1->click();
    Punkte_sichtbar = punkte;
    EXPECT_EQ(grenzen, (QStringList{QStringLiteral("125"), QStringLiteral("375")}));
    ASSERT_FALSE(attrappen->hauptform.empty());
    EXPECT_EQ(attrappen->hauptform.back().nummer, Nachricht::Diagrammfenster);
    EXPECT_EQ(GrafRec->nPts, 101);
    EXPECT_EQ(GrafRec->TitleY, QStringLiteral("Zielkosten in EURO"));
    // Esc in the question draws nothing.
    FrageMitAntworten.installieren([](const QString&, const QStringList&, const QList<Word>&, Word) { return Word(27); });
    const size_t gesendet = attrappen->hauptform.size();
    r.BitBtn1->click();
    EXPECT_EQ(attrappen->hauptform.size(), gesendet);
}

TEST_F(ErsatzteilFrameTest, EinstellungsdateiBeschaedigt) {
    {
        QFile f(TErsatzteilDialogFrame::StatusSaveName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x00\x01[ErsatzteilFrame-ZeitEdit\x7f\n=\n", 32));
    }
    TErsatzteilDialogFrame& r = Anlegen(true);
    EXPECT_EQ(r.ZeitEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(r.SicherheitEdit->text(), QStringLiteral("0,9"));
    // The entries are kept for the next run.
    r.ZeitEdit->setText(QStringLiteral("777"));
    rahmen.reset();
    TErsatzteilDialogFrame& n = Anlegen(true);
    EXPECT_EQ(n.ZeitEdit->text(), QStringLiteral("777"));
}
