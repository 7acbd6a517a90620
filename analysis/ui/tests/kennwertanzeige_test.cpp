// The table of characteristic-value descriptions and the child form base, offscreen.

#include "ergebnistexte.h"
#include "kindformular.h"
#include "matrixanzeige.h"
#include "sortgrid.h"
#include "ui_fixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using KennwertAnzeigeTest = UiTest;

// Two displays are checked without a screen: the matrix view created with kind 3, whose rows are
// compared with the functions that supply its labels and units, and the child form base, once
// embedded in a parent and once as a window of its own. The widgets are inspected directly after
// creation, with no user input.
TEST_F(KennwertAnzeigeTest, ItemsWithoutLabelGetNoRowAndKeepTheirNumbers)
{
    QWidget seite;
    seite.setObjectName("Kennwerte");
    TMatrixAnzeigeFrame* frame = nullptr;
    MatrixAnzeigeFrameAnlegen(3, frame, &seite);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), "MatrixGitterframeKennwerte");
    EXPECT_FALSE(frame->Panel1->isVisibleTo(frame)) << "no OK and cancel on the tab";
    EXPECT_FALSE(frame->Grafik1->isVisible());
    const TStringAlignGrid& g = *frame->StringGrid1;
    EXPECT_EQ(g.Cells(0, 0), "Nr. ");
    EXPECT_EQ(g.Cells(3, 0), "Beschreibung:");
    int mitBezeichnung = 0;
    // The expected row count comes from the same label function: a number from 1 to 86 with an
    // empty label gets no row, and the header adds one.
    for (int i = 1; i <= 86; ++i)
        if (!ErgebnisBezeichnungMitBezug(i, false).isEmpty())
            ++mitBezeichnung;
    ASSERT_EQ(g.RowCount(), mitBezeichnung + 1);
    int vorher = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        const int nr = g.Cells(0, r).toInt();
        // Strictly rising numbers rule out duplicates and reordering, while gaps are allowed: if
        // item 2 had no label, row 2 would show number 3.
        EXPECT_GT(nr, vorher);
        EXPECT_EQ(g.Cells(1, r), ErgebnisBezeichnungMitBezug(nr, false));
        EXPECT_EQ(g.Cells(2, r), ErgebnisEinheitText(nr));
        vorher = nr;
    }
}

TEST_F(KennwertAnzeigeTest, ChildFormsEmbedWithoutButtonsOrKeepTheirSmallestWindow)
{
    QWidget eltern;
    eltern.resize(300, 200);
    auto* kind = new TCustomChildForm(&eltern, &eltern);
    eltern.show();
    EXPECT_TRUE(kind->AlsKind());
    EXPECT_FALSE(kind->BtnPanel->isVisible());
    EXPECT_EQ(kind->parentWidget(), &eltern);
    EXPECT_EQ(kind->geometry(), eltern.rect());

    TCustomChildForm fenster(nullptr);
    fenster.setObjectName("Formeln");
    fenster.setWindowTitle("Dichtefunktionen");
    fenster.resize(100, 100);
    // The requested 100 x 100 lies below the smallest size, so the resize must be raised to it.
    EXPECT_GE(fenster.width(), 500);
    EXPECT_GE(fenster.height(), 400);
    try {
        fenster.IniForm(nullptr);
        FAIL() << "no exception";
    } catch (const EChildFormException& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  "Für das Formular Formeln : Dichtefunktionen wurde kein ChildPointer übergeben!");
    }
}

} // namespace
