// The density-formula views: the tab's table and comment, the formula panel of the distribution
// graphics, saving and loading the table as RTF.

#include "dichteformeln.h"
#include "statistik.h"
#include "ui_fixture.h"
#include "vertgrafframe.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DichteFormelnTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        StatistikInitialisieren();
    }
    void TearDown() override
    {
        StatistikFinalisieren();
        UiTest::TearDown();
    }
    // The first table of a document.
    static QTextTable* Tabelle(QTextDocument* d)
    {
        for (QTextFrame* f : d->rootFrame()->childFrames())
            if (auto* t = qobject_cast<QTextTable*>(f))
                return t;
        return nullptr;
    }
    static QString Zelle(QTextTable* t, int r, int c)
    {
        QTextTableCell z = t->cellAt(r, c);
        QTextCursor a = z.firstCursorPosition();
        a.setPosition(z.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return a.selectedText().trimmed();
    }
    QTemporaryDir ordner;
};

TEST_F(DichteFormelnTest, TheTabListsAllTypesWithTheDefinitionsAndTheComment)
{
    QWidget seite;
    seite.setObjectName("Dichtefunktionen");
    TDichteFormFrame* frame = nullptr;
    DichteFormFrameAnlegen(frame, &seite);
    EXPECT_EQ(frame->objectName(), "DichteformelframeDichtefunktionen");
    EXPECT_EQ(frame->aTyps.count(), 25u);
    EXPECT_EQ(frame->KommentarMemo->toPlainText().split('\n').size(), 9);
    EXPECT_TRUE(frame->KommentarMemo->isReadOnly());
    QTextTable* t = Tabelle(frame->frm->RichEditDichteformeln->document());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 26) << "header and 25 types";
    const QString text = frame->frm->RichEditDichteformeln->toPlainText();
    EXPECT_TRUE(text.contains("Exponential"));
    EXPECT_FALSE(frame->frm->BtnPanel->isVisible());

    // Saved and loaded again, the table keeps its rows and names.
    const QString datei = ordner.filePath("formeln.rtf");
    ASSERT_TRUE(frame->frm->Speichern(datei));
    QTextDocument* vorher = frame->frm->RichEditDichteformeln->document()->clone();
    t = Tabelle(vorher);
    ASSERT_TRUE(frame->frm->Laden(datei));
    QTextTable* zurueck = Tabelle(frame->frm->RichEditDichteformeln->document());
    ASSERT_NE(zurueck, nullptr);
    // The file's table also holds the definitions line as a row.
    ASSERT_GE(zurueck->rows(), 26);
    for (int r = 0; r < 26; ++r)
        EXPECT_EQ(Zelle(zurueck, r, 0), Zelle(t, r, 0)) << r;

    // A file that is no RTF leaves the view as it was, with the message.
    QFile kaputt(ordner.filePath("kein.rtf"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein rtf");
    kaputt.close();
    EXPECT_FALSE(frame->frm->Laden(kaputt.fileName()));
    EXPECT_FALSE(dienste.boxen.empty());
    EXPECT_GE(Tabelle(frame->frm->RichEditDichteformeln->document())->rows(), 26);
    delete vorher;
}

TEST_F(DichteFormelnTest, TheFormulaPanelShowsTheChosenTypesRow)
{
    EXPECT_EQ(FormelTypAusVerteilung(21), 21);
    EXPECT_EQ(FormelTypAusVerteilung(27), 22);
    EXPECT_EQ(FormelTypAusVerteilung(26), 0);
    QWidget seite;
    TVerteilungsGrafikFrame* g = nullptr;
    VertGrafFrameAnlegen(g, &seite, false);
    g->ListBox1->setCurrentRow(21);
    ASSERT_NE(g->frm, nullptr);
    QTextTable* t = Tabelle(g->frm->RichEditDichteformeln->document());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_TRUE(Zelle(t, 1, 0).startsWith("Kolmog")) << Zelle(t, 1, 0).toStdString();
}

} // namespace
