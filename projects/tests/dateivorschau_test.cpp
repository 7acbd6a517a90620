// The file preview's rules: the page of each file kind, the read-only lines, the project file
// read into a record of its own, the picture bounds and the direct opening.
#include "stichlisten_fixture.h"

#include "dateivorschau.h"
#include "rohdatei.h"
#include "datumtext.h"
#include "projektdatei.h"
#include "projektdaten.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Fixture for the preview tests. It stands in for the main window: every message sent through
// HauptformNachrichtPort lands in `hauptform`, and the file name that went with it lands at the
// same index in `hauptformDatei`. A test can so check which file was handed over without any
// window being open.
class DateiVorschauTest : public StichListenTest {
protected:
    // The base fixture goes first, so that its own set-up is complete before the two ports are
    // installed on top of it.
    void SetUp() override {
        StichListenTest::SetUp();
        HauptfensterVorhanden.installieren([] { return true; });
        // The lambda holds `this`, so it must not outlive the fixture object; TearDown resets the
        // port for that reason.
        HauptformNachrichtPort.installieren([this](Word n) {
            hauptform.append(n);
            // The file name travels in a global beside the message number, so it has to be copied
            // while the message is being handled; later code may change it.
            hauptformDatei.append(NachrichtDateiName);
        });
    }
    // Undoes SetUp in reverse: the global name and the ports first, the base fixture last. Without
    // the resets the next test would inherit a stale file name and a callback into a destroyed
    // object.
    void TearDown() override {
        NachrichtDateiName.clear();
        HauptfensterVorhanden.zuruecksetzen();
        HauptformNachrichtPort.zuruecksetzen();
        StichListenTest::TearDown();
    }
    QString Roh(const QString& name, const QByteArray& inhalt) const { return RohDatei(ordner, name, inhalt); }
    QList<Word> hauptform;
    QStringList hauptformDatei;
};

TEST_F(DateiVorschauTest, SeiteUndInhaltJeDateiart) {
    using S = TVorschauSeite;
    using I = TVorschauInhalt;
    // One row per file kind: its number, the page, the content reader and the structure flag. Page
    // and content are separate because one page serves several contents: kinds 1, 2, 9 and 10
    // share the text page but fill it in four different ways.
    const struct {
        Integer art;
        S seite;
        I inhalt;
        bool struktur;
    } faelle[] = {
        {1, S::TextDatei, I::Text, true},          {24, S::TextDatei, I::Text, true},
        {20, S::TextDatei, I::Text, false},        {35, S::TextDatei, I::Text, false},
        {31, S::TextDatei, I::Text, false},        {2, S::TextDatei, I::Kopfzeilen, false},
        {3, S::TextDatei, I::Kopfzeilen, false},   {4, S::Teechart, I::Grafikdatei, false},
        {5, S::RtfDatei, I::Rtf, false},           {6, S::Grafik, I::Bild, false},
        {7, S::Grafik, I::Bild, false},            {16, S::Grafik, I::Bild, false},
        {17, S::Grafik, I::Bild, false},           {8, S::XlsDatei, I::Arbeitsmappe, false},
        {33, S::XlsDatei, I::Arbeitsmappe, false}, {34, S::XlsDatei, I::Arbeitsmappe, false},
        {9, S::TextDatei, I::Modellvorgaben, false}, {10, S::TextDatei, I::Projektzeilen, false},
        {12, S::Datenbank, I::DatenbankDatei, false}, {14, S::Datenbank, I::DatenbankDatei, false},
        // The report editor has no format of its own; PDF, HTML, ZIP, OLAP and unknown files
        // get the "not supported" lines.
        {11, S::TextDatei, I::NichtUnterstuetzt, false}, {25, S::TextDatei, I::NichtUnterstuetzt, false},
        {15, S::TextDatei, I::NichtUnterstuetzt, false}, {32, S::TextDatei, I::NichtUnterstuetzt, false},
        {-1, S::TextDatei, I::NichtUnterstuetzt, false}, {36, S::TextDatei, I::NichtUnterstuetzt, false},
    };
    // The kind is streamed into each check because the rows share the same lines of code; without
    // it a failure would not tell which row broke.
    for (const auto& f : faelle) {
        const TVorschauArt a = VorschauArt(f.art);
        EXPECT_EQ(a.seite, f.seite) << f.art;
        EXPECT_EQ(a.inhalt, f.inhalt) << f.art;
        EXPECT_EQ(a.struktur, f.struktur) << f.art;
    }
    // Page names are checked apart from the table, since PdfHtml has a name although no row above
    // leads to it.
    EXPECT_EQ(VorschauSeitenName(S::RtfDatei), QStringLiteral("RTF-/RTV-Datei"));
    EXPECT_EQ(VorschauSeitenName(S::PdfHtml), QStringLiteral("PDF/HTML..."));
}

TEST_F(DateiVorschauTest, ZeilenUndTitel) {
    const QString unbekannt = Roh(QStringLiteral("notiz.xyz"), "x");
    const QStringList zeilen = NichtUnterstuetztZeilen(unbekannt);
    // ASSERT rather than EXPECT: the indexes below would run past the end of a shorter list.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("Vom Programm nicht unterstützter Dateityp"));
    EXPECT_EQ(zeilen[1], unbekannt);
    // The change time differs from run to run, so the test checks the fixed caption and then that
    // something follows it.
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("Geändert am: "))) << zeilen[2].toStdString();
    EXPECT_GT(zeilen[2].size(), QStringLiteral("Geändert am: ").size());

    // The title takes the last part of the path; the file named here is never created, so the
    // title has to come from the kind and the path alone.
    EXPECT_EQ(VorschauTitel(5, QStringLiteral("/a/b/Bericht.rtf")), QStringLiteral("RTF-Datei: Bericht.rtf"));
    EXPECT_EQ(VorschauTitel(-1, unbekannt), QStringLiteral("Nicht unterstützter Dateityp: notiz.xyz"));
    EXPECT_EQ(KeineDateiZeile(), QStringLiteral("Keine Datei ausgewählt"));
    EXPECT_EQ(KeineDateiTitel(), QStringLiteral("Dateiauswahl"));
}

TEST_F(DateiVorschauTest, ProjektdateiInEigenenSatzGelesen) {
    // The open project is another one: the preview must not show its values.
    Projektdaten.TLX_Projektname = QStringLiteral("Offenes Projekt");
    Projektdaten.TLX_Projektordner = QStringLiteral("/offen/");
    // Copy of the global record after the foreign values are set, to be compared once the preview
    // has run.
    const TTLX_Projektkonfiguration vorher = Projektdaten;
    TTLX_Projektkonfiguration p;
    p.TLX_Projektname = QStringLiteral("Getriebe");
    p.TLX_Projektbeschreibung = QStringLiteral("Prüfstand");
    p.TLX_Projektbearbeiter = QStringLiteral("Meier");
    p.TLX_Projektauftraggeber = QStringLiteral("Werk 2");
    p.TLX_Projektstartdatum = 44859.5;
    p.TLX_Projektstand = 44860.25;
    p.TLX_Stichprobenanzahl = 3;
    p.TLX_Analyseanzahl = 12;
    const QString pfad = ordner.filePath(QStringLiteral("Getriebe.TLXP"));
    // The file comes from the program's own project writer, so this also checks that the preview
    // reads the order of lines the writer produces.
    ASSERT_TRUE(TextDateiZeilenSchreiben(pfad, ProjektDateiZeilen(p)));

    QStringList zeilen;
    QString meldung;
    ASSERT_TRUE(ProjektVorschauZeilen(pfad, zeilen, meldung)) << meldung.toStdString();
    // The project folder was not set in `p`: the expected line is the folder the file lies in,
    // with a closing slash. The dates go through DatumZeitText on both sides, which keeps the test
    // independent of the date format.
    EXPECT_EQ(zeilen, QStringList({"Projektname: Getriebe", "Projektbeschreibung: Prüfstand",
                                   "Projektbearbeiter: Meier", "Projektauftraggeber: Werk 2",
                                   "Projekt angelegt am: " + DatumZeitText(44859.5),
                                   "Letzte Änderung am: " + DatumZeitText(44860.25),
                                   "Stichprobenanzahl: 3", "Analyseanzahl: 12",
                                   "Projektordner: " + QFileInfo(pfad).absolutePath() + "/"}));
    EXPECT_EQ(Projektdaten.TLX_Projektname, vorher.TLX_Projektname);
    EXPECT_EQ(Projektdaten.TLX_Projektordner, vorher.TLX_Projektordner);

    // Not a project file: a picture header named ".TLXP", text without a number where one
    // belongs, a file far too large, a missing file.
    const QString bild = Roh(QStringLiteral("bild.TLXP"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // Four lines pass as text; the fifth is where a number is expected.
    const QString text = Roh(QStringLiteral("text.TLXP"), "a\r\nb\r\nc\r\nd\r\nkeine Zahl\r\n");
    // One byte above the limit, the smallest size that must be refused.
    const QString gross = Roh(QStringLiteral("gross.TLXP"), QByteArray(ProjektVorschauGroesstens + 1, 'a'));
    // `zeilen` still holds the nine lines of the successful read on the first pass, so the empty
    // check proves that a failed read clears old output.
    for (const QString& d : {bild, text, gross, ordner.filePath(QStringLiteral("fehlt.TLXP"))}) {
        EXPECT_FALSE(ProjektVorschauZeilen(d, zeilen, meldung)) << d.toStdString();
        EXPECT_TRUE(zeilen.isEmpty());
        EXPECT_TRUE(meldung.contains(d));
    }
}

TEST_F(DateiVorschauTest, KopfUndModellzeilenFehlerhafterDateien) {
    QStringList zeilen{QStringLiteral("alt")};
    QString meldung;
    EXPECT_FALSE(KopfVorschauZeilen(ordner.filePath(QStringLiteral("fehlt.TLXA")), zeilen, meldung));
    EXPECT_TRUE(meldung.endsWith(QStringLiteral("kann nicht gelesen werden!")));
    // A file of less than one record gives no line, but no error either.
    const QString kurz = Roh(QStringLiteral("kurz.TLXM"), "kein Datensatz");
    // The entry "alt" from the start must be gone by now, so success with no records still means
    // an emptied list.
    EXPECT_TRUE(ModellVorschauZeilen(kurz, zeilen, meldung));
    EXPECT_TRUE(zeilen.isEmpty());
    EXPECT_FALSE(ModellVorschauZeilen(ordner.filePath(QStringLiteral("fehlt.TLXM")), zeilen, meldung));
}

TEST_F(DateiVorschauTest, BildgroessenGrenze) {
    EXPECT_TRUE(BildGroesseErlaubt(QSize(1920, 1080)));
    EXPECT_TRUE(BildGroesseErlaubt(QSize(1, 1)));
    // 100000 x 100000 is 10,000,000,000 pixels, more than a 32-bit integer holds; a product formed
    // in `int` would overflow and could slip under the bound.
    EXPECT_FALSE(BildGroesseErlaubt(QSize(100000, 100000)));
    EXPECT_FALSE(BildGroesseErlaubt(QSize(0, 10)));
    // A default QSize is -1 x -1, whose product is +1; the sides must therefore be tested, not
    // just the area.
    EXPECT_FALSE(BildGroesseErlaubt(QSize()));
}

// True means the file has been dealt with, false that the caller should preview it. The steps
// build on each other: the sample loaded early on is the state that the later calls must leave
// alone.
TEST_F(DateiVorschauTest, DirektOeffnen) {
    // A missing file: handled, nothing to preview.
    EXPECT_TRUE(DateiDirektOeffnen(ordner.filePath(QStringLiteral("fehlt.TXT")), true));
    // A valid sample with the read flag: read as the current sample.
    const QString probe = Probe(QStringLiteral("Lager.TXT"));
    // Runs before the reading call on purpose: afterwards StichDatenGeladen would be true anyway
    // and prove nothing.
    EXPECT_FALSE(DateiDirektOeffnen(probe, false));
    EXPECT_FALSE(StichDatenGeladen);
    EXPECT_TRUE(DateiDirektOeffnen(probe, true));
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(Stichprobenfile, probe);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("Lager.TXT"));
    EXPECT_TRUE(hauptform.contains(Nachricht::StichprobeGelesen));
    // Counts the boxes of all calls so far, so the missing file and the call without the read flag
    // must have stayed silent.
    ASSERT_EQ(boxen.size(), 1); // the reader's summary
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Stichprobenwerte: 10"))) << boxen[0].toStdString();
    boxen.clear();
    // A text that is no sample: the check says why, and the file is previewed.
    const QString notiz = Roh(QStringLiteral("notiz.TXT"), "nur\r\nText\r\nh\r\nkeine Art\r\n");
    // The refused text must not replace the current sample, hence the check that Stichprobenfile
    // still names the earlier one.
    EXPECT_FALSE(DateiDirektOeffnen(notiz, true));
    EXPECT_EQ(Stichprobenfile, probe);
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_TRUE(boxen[0].contains(notiz)) << boxen[0].toStdString();
    boxen.clear();
    // An OLAP cube: handed to the main window with 1151, neither opened nor previewed.
    const QString wuerfel = Roh(QStringLiteral("Umsatz.RSCUBE"), "x");
    // Both lists are cleared together to keep their indexes paired, and so that the exact
    // comparisons below see the cube's message alone.
    hauptform.clear();
    hauptformDatei.clear();
    // The read flag is false here, yet the cube counts as handled: the flag matters for samples,
    // not for this hand-over.
    EXPECT_TRUE(DateiDirektOeffnen(wuerfel, false));
    EXPECT_EQ(hauptform, QList<Word>{Nachricht::OlapDatei});
    EXPECT_EQ(hauptformDatei, QStringList{wuerfel});
    // Everything else is previewed.
    EXPECT_FALSE(DateiDirektOeffnen(Roh(QStringLiteral("Bericht.RTF"), "{\\rtf1 }"), true));
    EXPECT_FALSE(DateiDirektOeffnen(Roh(QStringLiteral("a.xyz"), "x"), true));
    // Still the one message of the cube: the two previewed files sent nothing to the main window.
    EXPECT_EQ(hauptform.size(), 1);
}

} // namespace
