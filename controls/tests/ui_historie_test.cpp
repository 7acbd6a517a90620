// The history combo boxes and their shared histories, in a temporary home folder.
#include "historie.h"
#include "historycombo.h"
#include "textcodec.h"
#include "ui_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// Exercises the history combo boxes against real files in a temporary folder. SetUp starts the
// history module and then points HistorienOrdner at that folder; the tests fill boxes by text or
// simulated keys, compare the entries shown by Eintraege and read the written files back through
// Datei. What is pending reaches the disk through HistorienFinalisieren, so tests that look at a
// file call it themselves. The histories, HistorienOrdner and HistorieBehalten are shared by the
// whole process, which is why TearDown resets them.
class Historien : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(home.isValid());
        HistorienInitialisieren();
        HistorienOrdner = home.path();
    }
    void TearDown() override {
        // Must run while HistorienOrdner is still set, because finalising can write kept histories
        // into that folder.
        HistorienFinalisieren();
        HistorienOrdner.clear();
        // One test switches this off; the write-at-end behaviour expected elsewhere needs it on
        // again.
        HistorieBehalten = true;
        UiTest::TearDown();
    }
    static QStringList Eintraege(const QComboBox& b) {
        QStringList t;
        for (int i = 0; i < b.count(); ++i)
            t << b.itemText(i);
        return t;
    }
    QStringList Datei(const QString& name) const {
        QStringList z;
        TextDateiZeilenLesen(home.filePath(name), z);
        return z;
    }
    QTemporaryDir home;
};

} // namespace

TEST_F(Historien, GeteilteEintraegeUndDoppelte) {
    THistoryComboBox a, b;
    a.setHistoryId(QStringLiteral("Grafikzusatztext"));
    b.setHistoryId(QStringLiteral("Grafikzusatztext"));
    a.setEditText(QStringLiteral("Prüfstand 3"));
    a.HistoryAdd();
    EXPECT_EQ(Eintraege(b), QStringList{QStringLiteral("Prüfstand 3")}) << "at once in the other";
    // The same text in capitals, blanks and the empty text must all leave the list at one entry.
    for (const char* t : {"PRÜFSTAND 3", "   ", ""}) {
        a.setEditText(QString::fromUtf8(t));
        a.HistoryAdd();
    }
    EXPECT_EQ(Eintraege(a).size(), 1);
    // Path parts are cut from the id, so "../../x" ends as x.txt inside the folder; ".." leaves no
    // usable name and gives an empty result.
    EXPECT_EQ(HistorienDatei(QStringLiteral("../../x")), home.filePath("x.txt"));
    EXPECT_EQ(HistorienDatei(QStringLiteral("..")), QString());
}

TEST_F(Historien, ErgaenzungBeimTippen) {
    THistoryComboBox a;
    a.setHistoryId(QStringLiteral("TLX_Projektname"));
    a.setEditText(QStringLiteral("Projekt A"));
    a.HistoryAdd();
    a.show();
    a.setEditText(QString());
    QTest::keyClicks(a.lineEdit(), QStringLiteral("Pro"));
    EXPECT_EQ(a.currentText(), QStringLiteral("Projekt A"));
    // The completed part is selected, so the next typed character replaces it.
    EXPECT_EQ(a.lineEdit()->selectedText(), QStringLiteral("jekt A"));
    a.setEditText(QString());
    QTest::keyClicks(a.lineEdit(), QStringLiteral("pro"));
    EXPECT_EQ(a.currentText(), QStringLiteral("pro")) << "letter case must match";
    EXPECT_EQ(HistorieErgaenzung({QStringLiteral("Projekt A")}, QStringLiteral("Pro")),
              QStringLiteral("Projekt A"));
}

TEST_F(Historien, DateiSchreibenBehaltenUndLoeschen) {
    {
        THistoryComboBox a;
        a.setHistoryId(QStringLiteral("Klassenbreite"));
        // HistoryAdd is not called here: the text enters the history when the box is destroyed at
        // the end of the block.
        a.setEditText(QStringLiteral("10"));
    }
    EXPECT_TRUE(Datei("Klassenbreite.txt").isEmpty()) << "kept until program end";
    HistorienFinalisieren();
    EXPECT_EQ(Datei("Klassenbreite.txt"), QStringList{QStringLiteral("10")});

    // From here on the file is written as soon as the last box with the id is destroyed, without
    // finalising.
    HistorieBehalten = false;
    {
        auto a = std::make_unique<THistoryComboBox>();
        a->setHistoryId(QStringLiteral("Klassenbreite"));
        EXPECT_EQ(Eintraege(*a), QStringList{QStringLiteral("10")}) << "loaded from the file";
        a->setEditText(QStringLiteral("5"));
    }
    EXPECT_EQ(Datei("Klassenbreite.txt"), (QStringList{"10", "5"})) << "written when the last goes";

    // A double click without a file leaves the entries; with a file it deletes it.
    THistoryComboBox b;
    b.setHistoryId(QStringLiteral("Neu"));
    b.setEditText(QStringLiteral("eins"));
    b.HistoryAdd();
    b.show();
    // "Neu" was never written, so the click clears the edit text but keeps the entry.
    QTest::mouseDClick(b.lineEdit(), Qt::LeftButton);
    EXPECT_EQ(Eintraege(b), QStringList{QStringLiteral("eins")});
    EXPECT_EQ(b.currentText(), QString());
    THistoryComboBox c;
    c.setHistoryId(QStringLiteral("Klassenbreite"));
    c.show();
    QTest::mouseDClick(c.lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(Eintraege(c).isEmpty());
    EXPECT_FALSE(QFile::exists(home.filePath("Klassenbreite.txt")));
}

TEST_F(Historien, KaputteDateienBleibenUnberuehrt) {
    // Zero bytes, damaged UTF-16 (odd length) and a file above 1 MiB.
    for (const QByteArray& inhalt : {QByteArray("a\0b\r\n", 5), QByteArray("\xFF\xFE" "a\0b", 5),
                                     QByteArray((1 << 20) + 1, 'x')}) {
        // Opening with WriteOnly truncates, so each round replaces the content of the round
        // before.
        QFile f(home.filePath("Defekt.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        {
            THistoryComboBox a;
            a.setHistoryId(QStringLiteral("Defekt"));
            EXPECT_EQ(a.count(), 0);
            // Leaves a new entry pending, so the finalising below would have something to write
            // over the unreadable file.
            a.setEditText(QStringLiteral("neu"));
        }
        HistorienFinalisieren();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), inhalt) << "the file stays as it was";
        f.close();
    }
}
