// The sample documentation: count lines by censoring kind, the compression lines once, the
// model block with the formula entry of a test distribution, and the free classes of the
// sample table with values at class ends and beyond the last class.

#include "bericht_fixture.h"

#include "auswertungsdienste.h"
#include "dynmatrix.h"
#include "undefiniert.h"
#include "zahlentext.h"
#include "reporttext.h"
#include "stichprobenobjekt.h"
#include "verteilungsnamen.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Writes the documentation of a sample and its model into a rich text report and reads it back as
// text, table cells and icon names. The report functions append to the same document, so a test
// calls RVLeeren between runs whenever it counts or lists what a single run produced. The sample
// comes either from Stichprobe or, for the tables, from an object that ObjektMitAusfaellen places
// in the global sample list. Numbers in cells are converted back before they are compared, which
// keeps the checks independent of the number format.
double DokuZahl(const QString& text) {
    return static_cast<double>(TextInWertUndefiniert(text));
}

class StichprobendokuTest : public BerichtTest {
protected:
    int Vorkommen(const QString& teil) const { return int(Text().count(teil)); }
    void Kopftext() {
        StichprobenKopfText(false, QString(), AktStichKopf, Dok(), QString(), false, false);
    }
    // The first table of the report.
    QTextTable* Tabelle() {
        // Only direct children of the root frame are searched, so a table nested in another frame
        // is not found. Null means that the report has no such table.
        for (QTextFrame* f : Dok().Dokument().rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f)) return t;
        return nullptr;
    }
    static QString Zelle(QTextTable* t, int r, int c) {
        QTextCursor a = t->cellAt(r, c).firstCursorPosition();
        // Keeping the anchor at the first position of the cell selects its whole content, even if
        // it holds several fragments.
        a.setPosition(t->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return a.selectedText();
    }
    // The icons of the report in their order.
    QStringList Symbole() {
        QStringList namen;
        // Images sit in the text as fragments with an image format. Walking the blocks from the
        // start therefore yields them in reading order.
        for (QTextBlock b = Dok().Dokument().begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    namen << BildTitel(it.fragment().charFormat().toImageFormat().name());
        return namen;
    }
    // A sample object with failures in the sample list as the current sample.
    static void ObjektMitAusfaellen(const std::vector<Extended>& werte, Integer zensArt) {
        auto objekt = std::make_unique<TStichprobenobjekt>();
        objekt->InternMatrix = std::make_unique<TDynMatrix>(8);
        objekt->Zensierungsart = zensArt;
        objekt->InternStichKopf.Dimension = QStringLiteral("km");
        // Row 0 of a column holds the number of values, and the values follow from row 1 in the
        // given order, unsorted.
        objekt->InternMatrix->WertSchreiben(1, 0, Extended(werte.size()));
        for (size_t i = 0; i < werte.size(); ++i)
            objekt->InternMatrix->WertSchreiben(1, Integer(i + 1), werte[i]);
        // Columns 2 and 3 get a count of zero, so the object holds events only.
        for (Integer c : {2, 3})
            objekt->InternMatrix->WertSchreiben(c, 0, 0);
        Stichprobenliste.clear();
        // The list takes over ownership, and objekt is empty afterwards. The count and the current
        // index are kept apart from the list and must be set to match its single entry.
        Stichprobenliste.push_back(std::move(objekt));
        StichprobenlisteAnzahl = 1;
        AktStichNummer = 0;
    }
};

TEST_F(StichprobendokuTest, CountLinesByCensoringKind) {
    Stichprobe({10, 20, 30});
    // Kind 0 writes the line for events only, kind 3 the lines for all three value kinds.
    for (Word art : {0, 3}) {
        AktZensArt = art;
        RVLeeren(Dok());
        Kopftext();
        EXPECT_EQ(Vorkommen(WerteartBezeichnung(0) + ": "), 1) << art;
        EXPECT_EQ(Vorkommen(WerteartBezeichnung(1) + ": "), art == 3 ? 1 : 0);
        EXPECT_EQ(Vorkommen(WerteartBezeichnung(2) + ": "), art == 3 ? 1 : 0);
    }
}

TEST_F(StichprobendokuTest, IconsMarkOutliersAndTheFitVerdict) {
    ASSERT_NE(rvActionsResource, nullptr);
    // Indices up to 9 must exist, as "Symbol 9" is expected below. The loop adds only what is
    // missing and leaves existing images alone.
    while (rvActionsResource->ImageList2.size() < 10)
        rvActionsResource->ImageList2 << QImage(8, 8, QImage::Format_RGB32);
    Stichprobe({10, 20, 30, 40, 50});
    for (Integer ausreisser : {0, 1}) {
        RVLeeren(Dok());
        // The outlier flag alone switches the icon of the head text from 6 to 9.
        StichEin->fAusReiExist = ausreisser;
        Kopftext();
        EXPECT_EQ(Symbole(), QStringList{ausreisser ? QStringLiteral("Symbol 9") : QStringLiteral("Symbol 6")});
    }
    Modell(2, 2, 250);
    const struct {
        Extended sicherheit;
        bool angenommen;
        // An undefined confidence outranks the verdict: the third case is accepted by the test and
        // still gets symbol 9.
        const char* symbol;
    } faelle[] = {{0.5L, true, "Symbol 6"}, {0.5L, false, "Symbol 5"}, {UndefiniertWert, true, "Symbol 9"}};
    for (const auto& f : faelle) {
        RVLeeren(Dok());
        ParaRech->fSicherErg = f.sicherheit;
        // Replaces the fit test with the verdict of the current case, so no real computation
        // influences the icon.
        AuswertungsWeg.anpassungstest = [&f] { return f.angenommen; };
        ModellText(Dok(), true);
        EXPECT_EQ(Symbole(), QStringList{QString::fromLatin1(f.symbol)}) << f.symbol;
    }
}

TEST_F(StichprobendokuTest, CompressionIsReportedOnce) {
    Stichprobe({10, 20, 30});
    StichReduktionsTeiler = 10;
    StichUmfangVorReduktion = 30;
    Kopftext();
    // The report is deliberately not cleared before the second call, since the compression lines
    // must not appear again.
    Kopftext();
    EXPECT_EQ(Vorkommen(QStringLiteral("Stauchungswert für Stichprobe: 10")), 1);
    EXPECT_EQ(Vorkommen(QStringLiteral("Stichprobenumfang original: 30")), 1);
}

TEST_F(StichprobendokuTest, WithoutSampleOnlyTheTitleWhenAsked) {
    // The first argument decides whether the title is written when there is no sample. This call
    // adds nothing, so the next one can use the same document without clearing it.
    StichprobenKopfText(false, QStringLiteral("Quelle"), AktStichKopf, Dok(), QString(), false, false);
    EXPECT_TRUE(Text().trimmed().isEmpty());
    StichprobenKopfText(true, QStringLiteral("Quelle"), AktStichKopf, Dok(), QString(), false, false);
    EXPECT_EQ(Text().trimmed(), QStringLiteral("Stichprobe: \nQuelle"));
}

TEST_F(StichprobendokuTest, TestDistributionsTakeTheirFormulaEntry) {
    // The formula tables are global and are copied here so that the end of the test can restore
    // them. The entry for vtFisher is given a short text that is easy to find in the report.
    const auto terme = ParaTerm;
    const auto fonts = ParaTermFont;
    ParaTerm[vtFisher] = {QStringLiteral("f1"), QStringLiteral("f2"), QString()};
    ParaTermFont[vtFisher] = {0, 0, 0};
    AnalyseVorgabe->fIVert = 29; // F distribution
    ModellText(Dok(), true);
    EXPECT_TRUE(Text().contains(QStringLiteral("y = f1")));
    // The report is not cleared between the two models, so the checks below see the text of both
    // calls.
    AnalyseVorgabe->fIVert = 27; // Kolmogorov
    ModellText(Dok(), true);
    EXPECT_TRUE(Text().contains(QStringLiteral("f(t)=8t")));
    EXPECT_TRUE(Text().contains(QStringLiteral("Verwendetes Modell: ") + VerteilungsTypText(29)));
    ParaTerm = terme;
    ParaTermFont = fonts;
}

TEST_F(StichprobendokuTest, FreeClassesCountValuesAtClassEndsInTheNextClass) {
    // With ten classes of width 10 from 0, the values 5 and 0 fall into class 1. The value 20 is
    // the end of class 2 and counts in class 3, which starts at (3 - 1) * 10 = 20.
    ObjektMitAusfaellen({20, 5, 100, 103, 150, 0}, 0);
    KlassierungsVorgabeDienst.installieren([](Extended& minKla, Extended& maxKla, Integer& za, Extended& br) {
        // The dialog hands its four settings back through the references, and true stands for
        // confirmation.
        minKla = 0, maxKla = 105, za = 10, br = 10;
        return true;
    });
    Extended minKla = 0, maxKla = 0, brKla = 0;
    Integer zaKla = 0;
    StichprobenTabelle(3, Dok(), minKla, maxKla, brKla, zaKla);
    QTextTable* t = Tabelle();
    ASSERT_NE(t, nullptr);
    // One heading row and ten class rows, so class n is found in row n.
    ASSERT_EQ(t->rows(), 11);
    ASSERT_EQ(t->columns(), 3);
    EXPECT_EQ(Zelle(t, 0, 1), QStringLiteral("km"));
    EXPECT_EQ(Zelle(t, 3, 0), QStringLiteral("Klasse 3 ab"));
    EXPECT_EQ(DokuZahl(Zelle(t, 3, 1)), 20);
    // Entry 0 only fills the place of the heading row. The last class gets 2 although 100, 103 and
    // 150 all reach its end, so one of them is not counted; that fits the upper limit of 105,
    // which only 150 exceeds. The total is 5 of 6 values.
    const int erwartet[11] = {0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 2};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(Zelle(t, n, 2), QString::number(erwartet[n])) << n;
}

TEST_F(StichprobendokuTest, CancelledClassDialogAddsNoTable) {
    ObjektMitAusfaellen({20, 5}, 0);
    Extended minKla = 0, maxKla = 0, brKla = 0;
    Integer zaKla = 0;
    // No handler is installed here, so the class dialog counts as cancelled and the report stays
    // without a table.
    StichprobenTabelle(3, Dok(), minKla, maxKla, brKla, zaKla);
    EXPECT_EQ(Tabelle(), nullptr);
    // Table kind 0 needs no class dialog. Its four rows are the heading, the count and the two
    // values.
    StichprobenTabelle(0, Dok(), minKla, maxKla, brKla, zaKla);
    QTextTable* t = Tabelle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(Zelle(t, 1, 0), QStringLiteral("Anzahl"));
    EXPECT_EQ(DokuZahl(Zelle(t, 1, 1)), 2);
    // Row 3 shows the second value, 5, behind 20: the table keeps the order of the sample list and
    // does not sort.
    EXPECT_EQ(DokuZahl(Zelle(t, 3, 1)), 5);
}

} // namespace
