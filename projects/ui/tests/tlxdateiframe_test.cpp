// The file preview pane and its picture viewer offscreen: the page and caption of each kind,
// the same file twice, nothing written back, the project file's own values, files that are not
// what their extension says, a huge text and a picture claiming an absurd size.

#include "projekte_fixture.h"

#include "adoexplorerframe.h"
#include "aliasregister.h"
#include "dateiwerkzeuge.h"
#include "dienstattrappen.h"
#include "grafikanzeigeframe.h"
#include "grafikdatei.h"
#include "grafikframe.h"
#include "kxvflexelframe.h"
#include "projektdateien.h"
#include "projektdatei.h"
#include "projektdaten.h"
#include "richviewframe.h"
#include "rohdatei.h"
#include "stichprobendienste.h"
#include "textcodec.h"
#include "texteditor.h"
#include "tlxdateiframe.h"
#include "werkzeuge.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QToolBar>
#include <QTreeWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QtEndian>
#include <memory>

namespace {

// The CRC-32 of PNG chunks (ISO 3309, polynomial 0xEDB88320).
quint32 Crc32(const QByteArray& daten) {
    // The register starts with all bits set and is inverted at the end, as PNG requires; with
    // other values a reader that checks CRCs would reject the chunk.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : daten) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would disturb the upper 24 bits of the register.
        crc ^= static_cast<uchar>(c);
        // Subtracting the low bit from 0u gives a mask without a branch: bit 1 gives 0xFFFFFFFF
        // and the polynomial is applied, bit 0 gives 0 and only the shift remains. The wrap-around
        // is well defined for unsigned values.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// One PNG chunk: length, type and data, CRC.
QByteArray PngChunk(const QByteArray& typ, const QByteArray& daten) {
    uchar zahl[4];
    // The length field counts the data alone, without type and CRC, and PNG stores numbers in
    // big-endian order. An empty IDAT thus gets length 0.
    qToBigEndian(quint32(daten.size()), zahl);
    // QByteArray copies the four bytes here, so zahl can be reused for the CRC.
    QByteArray chunk(reinterpret_cast<const char*>(zahl), 4);
    // The CRC covers type and data but not the length.
    qToBigEndian(Crc32(typ + daten), zahl);
    return chunk + typ + daten + QByteArray(reinterpret_cast<const char*>(zahl), 4);
}

// A PNG claiming the given size (8-bit RGB) with an empty data chunk.
QByteArray PngKopf(quint32 breite, quint32 hoehe) {
    QByteArray kopf;
    uchar zahl[4];
    for (const quint32 wert : {breite, hoehe}) {
        qToBigEndian(wert, zahl);
        kopf.append(reinterpret_cast<const char*>(zahl), 4);
    }
    // The explicit length is needed because the literal contains zero bytes; read as a C string it
    // would end after two. With the two sizes IHDR comes to 4 + 4 + 5 = 13 bytes, the length PNG
    // prescribes.
    kopf.append("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", kopf) + PngChunk("IDAT", {}) +
           PngChunk("IEND", {});
}

// Gives each test its own temporary folder and a new pane in a parent window of fixed starting
// size. Message boxes are collected in attrappen->boxen, so a test can count them and check their
// texts instead of waiting for a user.
class DateiFrameTest : public ProjekteTest {
protected:
    void SetUp() override {
        ProjekteTest::SetUp();
        // A fatal failure here or at the later check on frame ends SetUp and skips the test body,
        // so the tests use frame without checking it again.
        ASSERT_TRUE(ordner.isValid());
        Ruhemodus = false;
        // Created before the pane and removed after its parent in TearDown, so a message raised
        // while the pane is built or destroyed still lands here.
        attrappen = std::make_unique<DienstAttrappen>();
        eltern = std::make_unique<QWidget>();
        eltern->resize(1000, 700);
        DateiFrameAnlegen(frame, eltern.get());
        ASSERT_NE(frame, nullptr);
        eltern->show();
    }
    void TearDown() override {
        eltern.reset();
        attrappen.reset();
        // A test may install a handler whose lambda refers to its own local variables; left in
        // place it would refer to dead variables in the next test.
        DateiverweisDialog.zuruecksetzen();
        AliasListeFreigeben(); // the database explorer's connection
        ProjekteTest::TearDown();
    }
    QString Roh(const QString& name, const QByteArray& inhalt) const { return RohDatei(ordner, name, inhalt); }
    static QByteArray Inhalt(const QString& pfad) { return DateiBytes(pfad); }
    QString Bild(const QString& name, const QSize& groesse, const char* format) const {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        const QString pfad = ordner.filePath(name);
        // The format is passed explicitly, so the content does not depend on the extension. EXPECT
        // is used since ASSERT needs a function returning void.
        EXPECT_TRUE(bild.save(pfad, format));
        return pfad;
    }
    // The tab captions shown.
    QStringList SichtbareSeiten() const {
        // count() includes hidden tabs, so each one is asked for its visibility; the pane hides
        // pages rather than removing them.
        QStringList titel;
        for (int i = 0; i < frame->BasisPageControl->count(); ++i)
            if (frame->BasisPageControl->isTabVisible(i)) titel << frame->BasisPageControl->tabText(i);
        return titel;
    }
    // The pane as the user sees it, saved into the build folder.
    void Foto(const char* name) const {
        QApplication::processEvents();
        eltern->grab().save(QStringLiteral(DURMEX_TEST_AUSGABE "/") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    QString Text() const { return frame->MyEdit_Frame->Memo1->toPlainText(); }
    QStringList Boxen() const {
        QStringList texte;
        for (const TMeldungsBox& b : attrappen->boxen) texte << b.text;
        return texte;
    }

    // Deletes the folder with its files when the fixture object is destroyed, which is after
    // TearDown has run.
    QTemporaryDir ordner;
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<QWidget> eltern;
    TTLXDateiFrame* frame = nullptr;
};

// The first block checks the state FormCreate leaves behind by selecting an empty name. An unknown
// extension is not an error: the pane takes the file, shows three lines about it and raises no
// message.
TEST_F(DateiFrameTest, LeereAuswahlUndNichtUnterstuetzteDatei) {
    EXPECT_TRUE(frame->objectName().startsWith(QStringLiteral("Dateiframe")));
    EXPECT_EQ(SichtbareSeiten(), QStringList{"Dateiauswahl"});
    EXPECT_EQ(Text(), QStringLiteral("Keine Datei ausgewählt"));
    EXPECT_TRUE(frame->MyEdit_Frame->Memo1->isReadOnly());

    const QString notiz = Roh(QStringLiteral("notiz.xyz"), "irgendwas");
    frame->DateiAuswahl(notiz);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"Nicht unterstützter Dateityp: notiz.xyz"});
    Foto("dateiframe_unbekannt");
    const QStringList zeilen = Text().split(u'\n');
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("Vom Programm nicht unterstützter Dateityp"));
    EXPECT_EQ(zeilen[1], notiz);
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("Geändert am: ")));
    EXPECT_FALSE(frame->MyEdit_Frame->Aktion(QStringLiteral("SpeichernAction"))->isEnabled());
    EXPECT_TRUE(attrappen->boxen.empty());
}

TEST_F(DateiFrameTest, TextdateiUndGleicheDateiOhneNeuladen) {
    const QString probe = Roh(QStringLiteral("Lager.TXT"), "Lager\r\nKommentar\r\nh\r\n0\r\n12\r\n15\r\n");
    frame->DateiAuswahl(probe);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"Textdatei (Stichprobe): Lager.TXT"});
    EXPECT_EQ(frame->MerkName, probe);
    EXPECT_TRUE(Text().startsWith(QStringLiteral("Lager\nKommentar")));
    EXPECT_FALSE(frame->MyEdit_Frame->Memo1->isReadOnly());
    EXPECT_TRUE(frame->MyEdit_Frame->Memo2->parentWidget()->isVisibleTo(frame)); // structure pane

    // The file changes on disk; choosing it again does not reload it.
    Roh(QStringLiteral("Lager.TXT"), "anders\r\n");
    frame->DateiAuswahl(probe);
    EXPECT_TRUE(Text().startsWith(QStringLiteral("Lager\nKommentar")));

    // A protocol file: editable text, no structure pane.
    const QString protokoll = Roh(QStringLiteral("lauf.FPK"), "Start\r\nEnde\r\n");
    frame->DateiAuswahl(protokoll);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"KXV-Programmprotokoll: lauf.FPK"});
    EXPECT_FALSE(frame->MyEdit_Frame->Memo2->parentWidget()->isVisibleTo(frame));
    EXPECT_TRUE(attrappen->boxen.empty());
}

TEST_F(DateiFrameTest, RtfUndGrafikdateienBleibenUnveraendert) {
    const QString rtf1 = Roh(QStringLiteral("Erster.RTF"), "{\\rtf1\\ansi Erster Bericht\\par}");
    const QString rtf2 = Roh(QStringLiteral("Zweiter.rtf"), "{\\rtf1\\ansi Zweiter Bericht\\par}");
    TGrafikModell chart;
    TGrafikReihe reihe;
    reihe.Titel = QStringLiteral("Ausfälle");
    reihe.Punkte = {{QString(), 1, 2}, {QString(), 2, 3}, {QString(), 3, 5}};
    chart.Reihen.push_back(reihe);
    const QString tee = ordner.filePath(QStringLiteral("Verlauf.TEE"));
    QString meldung;
    ASSERT_TRUE(GrafikDateiSpeichern(chart, tee, meldung)) << meldung.toStdString();
    const QByteArray vorher1 = Inhalt(rtf1), vorher2 = Inhalt(rtf2), vorherTee = Inhalt(tee);

    frame->DateiAuswahl(rtf1);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"RTF-Datei: Erster.RTF"});
    // Fetched once and used again after the second file, so the test also needs the viewer to load
    // into the same document object.
    QTextDocument* dokument = frame->MyRichViewFrameErgebnisse->RichViewEdit1->document();
    EXPECT_TRUE(dokument->toPlainText().contains(QStringLiteral("Erster Bericht")));
    frame->DateiAuswahl(rtf2);
    EXPECT_TRUE(dokument->toPlainText().contains(QStringLiteral("Zweiter Bericht")));
    frame->DateiAuswahl(tee);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"Teechart-Datei: Verlauf.TEE"});
    EXPECT_EQ(frame->MyFormDia->CustomChart.Reihen.size(), 1u);
    EXPECT_EQ(frame->MyFormDia->TeeSpeicherPfad, tee);
    Foto("dateiframe_grafik");
    // Going back must not ask: the documents are unmodified, and the chart is compared only when
    // another chart is loaded.
    frame->DateiAuswahl(rtf1);
    EXPECT_EQ(Inhalt(rtf1), vorher1);
    EXPECT_EQ(Inhalt(rtf2), vorher2);
    EXPECT_EQ(Inhalt(tee), vorherTee);
    EXPECT_TRUE(attrappen->boxen.empty());

    // A document changed in the pane is written only after the question, and not on No.
    frame->MyRichViewFrameErgebnisse->RichViewEdit1->insertPlainText(QStringLiteral("Zusatz "));
    // The answer has to be queued first, since DateiAuswahl asks the question and continues with
    // the answer within the same call.
    attrappen->antworten.push_back(MeldungsErgebnis::Nein);
    frame->DateiAuswahl(rtf2);
    ASSERT_EQ(attrappen->boxen.size(), 1u);
    EXPECT_TRUE(attrappen->boxen[0].text.contains(QStringLiteral("Änderungen speichern ?")));
    EXPECT_TRUE(attrappen->boxen[0].text.startsWith(rtf1));
    EXPECT_EQ(Inhalt(rtf1), vorher1);
}

TEST_F(DateiFrameTest, ProjektdateiZeigtIhreEigenenWerte) {
    // A different name in the global project data exposes a preview that reads from it or loads
    // into it instead of keeping to the file.
    Projektdaten.TLX_Projektname = QStringLiteral("Offenes Projekt");
    TTLX_Projektkonfiguration p;
    p.TLX_Projektname = QStringLiteral("Getriebe");
    p.TLX_Stichprobenanzahl = 4;
    const QString pfad = ordner.filePath(QStringLiteral("Getriebe.TLXP"));
    ASSERT_TRUE(TextDateiZeilenSchreiben(pfad, ProjektDateiZeilen(p)));
    frame->DateiAuswahl(pfad);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"TLX-Projektdatei: Getriebe.TLXP"});
    const QStringList zeilen = Text().split(u'\n');
    ASSERT_EQ(zeilen.size(), 9);
    EXPECT_EQ(zeilen[0], QStringLiteral("Projektname: Getriebe"));
    EXPECT_EQ(zeilen[6], QStringLiteral("Stichprobenanzahl: 4"));
    EXPECT_TRUE(frame->MyEdit_Frame->Memo1->isReadOnly());
    EXPECT_EQ(Projektdaten.TLX_Projektname, QStringLiteral("Offenes Projekt"));
}

// Files that are not what their extension says, a huge text and an absurd picture: the page's
// message, the display before stays, nothing is written.
TEST_F(DateiFrameTest, FalscheInhalteBehaltenDieAnzeige) {
    const QString bild = Bild(QStringLiteral("foto.JPG"), QSize(40, 30), "JPG");
    frame->DateiAuswahl(bild);
    ASSERT_EQ(SichtbareSeiten(), QStringList{"JPG-Grafik: foto.JPG"});
    const QSize gezeigt = frame->MyGrafikAnzeigeFrame->Image1->Bild.size();
    EXPECT_EQ(gezeigt, QSize(40, 30));

    // A valid PNG header claiming 100000 x 100000 pixels, named as a bitmap.
    const QString riesig = Roh(QStringLiteral("riesig.BMP"), PngKopf(100000, 100000));
    // The reader takes the size from the header without decoding pixels. At four bytes per pixel
    // such an image would need 40,000,000,000 bytes.
    EXPECT_EQ(QImageReader(riesig).size(), QSize(100000, 100000));
    const QString textAlsBild = Roh(QStringLiteral("text.GIF"), "kein Bild");
    const QString textAlsChart = Roh(QStringLiteral("kaputt.TEE"), "kein Chart");
    const QString bildAlsProjekt = Roh(QStringLiteral("bild.TLXP"), Inhalt(bild));
    const QString bildAlsRtf = Roh(QStringLiteral("bild.RTF"), Inhalt(bild));
    const QString dbase = Roh(QStringLiteral("teile.DBF"), "keine Tabelle");
    // A 100 MB text file (sparse: nothing of it is read).
    const QString gross = ordner.filePath(QStringLiteral("gross.TXT"));
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize sets the length to 104857600 bytes without writing content, and the enclosing
        // block closes the file before the pane sees it.
        ASSERT_TRUE(f.resize(100ll * 1024 * 1024));
    }
    const QString grosserChart = ordner.filePath(QStringLiteral("gross.TEE"));
    {
        QFile f(grosserChart);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(100ll * 1024 * 1024));
    }
    const QStringList schlecht{riesig, textAlsBild, textAlsChart, bildAlsProjekt, bildAlsRtf, dbase, gross, grosserChart};
    std::vector<QByteArray> vorher;
    // The first bytes and the size of each file: nothing may be written.
    const auto anfang = [](const QString& d) {
        QFile f(d);
        // The first 64 bytes and the size show a rewritten start or a changed length and avoid
        // reading the two 100 MB files in full.
        return f.open(QIODevice::ReadOnly) ? f.read(64) + QByteArray::number(f.size()) : QByteArray();
    };
    for (const QString& d : schlecht) vorher.push_back(anfang(d));
    for (const QString& d : schlecht) {
        // Emptied for each file so that exactly one message per refusal can be checked.
        attrappen->boxen.clear();
        // SeiteFuellen has to return false for each of these, so that DateiAuswahl leaves before
        // it changes MerkName or the visible page.
        frame->DateiAuswahl(d);
        EXPECT_EQ(attrappen->boxen.size(), 1u) << d.toStdString();
        EXPECT_EQ(SichtbareSeiten(), QStringList{"JPG-Grafik: foto.JPG"}) << d.toStdString();
        EXPECT_EQ(frame->MerkName, bild);
        EXPECT_EQ(frame->MyGrafikAnzeigeFrame->Image1->Bild.size(), gezeigt);
    }
    // The editor still holds the short line from FormCreate; none of the refused files may reach
    // it.
    EXPECT_TRUE(frame->MyEdit_Frame->Memo1->toPlainText().size() < 1000);
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(anfang(schlecht[int(i)]), vorher[i]);
}

// A workbook on the page "XLS-Datei" in the workbook viewer; a text named ".XLS" is refused by
// the viewer and the workbook stays.
TEST_F(DateiFrameTest, ArbeitsmappeImMappenbetrachter) {
    const QString mappe = QStringLiteral(REPORTS_TESTDATEN "/gnumeric_mappe.xlsx");
    frame->DateiAuswahl(mappe);
    EXPECT_EQ(frame->BasisPageControl->currentIndex(), frame->SeitenIndex(TVorschauSeite::XlsDatei));
    EXPECT_EQ(SichtbareSeiten(), QStringList{DateiArtName(33) + QStringLiteral(": gnumeric_mappe.xlsx")});
    ASSERT_NE(frame->MyExcelFrame, nullptr);
    EXPECT_TRUE(frame->MyExcelFrame->ExcelDateiAktiv(false));
    EXPECT_EQ(frame->MyExcelFrame->ExcelFileName, mappe);
    EXPECT_TRUE(attrappen->boxen.empty());
    Foto("dateiframe_mappe");

    frame->DateiAuswahl(Roh(QStringLiteral("text.XLS"), "keine Mappe"));
    ASSERT_FALSE(attrappen->boxen.empty());
    EXPECT_TRUE(attrappen->boxen.back().text.endsWith(QStringLiteral("kann nicht geladen werden!")));
    EXPECT_EQ(frame->MerkName, mappe);
    EXPECT_EQ(frame->MyExcelFrame->ExcelFileName, mappe);
    EXPECT_EQ(SichtbareSeiten(), QStringList{DateiArtName(33) + QStringLiteral(": gnumeric_mappe.xlsx")});
}

// A database file (here SQLite, known by its header) opens in the database explorer on the page
// "Datenbank", its connection bar hidden.
TEST_F(DateiFrameTest, DatenbankdateiImDatenbankExplorer) {
    const QString datei = ordner.filePath(QStringLiteral("werk.DB"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vorschau_db"));
        db.setDatabaseName(datei);
        ASSERT_TRUE(db.open());
        // Creating a table makes SQLite write the file header; a database merely opened would stay
        // an empty file.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE teile (nr INTEGER)")));
        db.close();
    }
    // Must follow the block: while a QSqlDatabase or query object still uses the connection, Qt
    // warns and its resources may not be released.
    QSqlDatabase::removeDatabase(QStringLiteral("vorschau_db"));
    frame->DateiAuswahl(datei);
    EXPECT_EQ(SichtbareSeiten(), QStringList{DateiArtName(12) + QStringLiteral(": werk.DB")});
    TADOExplorerFrame* explorer = frame->MyADOExplorerFrame;
    ASSERT_NE(explorer->Verbindung(), nullptr);
    EXPECT_EQ(explorer->TreeView1->topLevelItemCount(), 1);
    EXPECT_FALSE(explorer->ToolBar1->isVisibleTo(explorer));
    EXPECT_TRUE(attrappen->boxen.empty());
}

TEST_F(DateiFrameTest, BildbetrachterSchalterUndSpeichern) {
    const QString bild = Bild(QStringLiteral("breit.BMP"), QSize(200, 50), "BMP");
    frame->DateiAuswahl(bild);
    EXPECT_EQ(SichtbareSeiten(), QStringList{"BMP-Grafik: breit.BMP"});
    TGrafikAnzeigeFrame* anzeige = frame->MyGrafikAnzeigeFrame;
    EXPECT_TRUE(anzeige->objectName().startsWith(QStringLiteral("GrafikAnzeigeframe")));
    ASSERT_TRUE(anzeige->CheckBox1->isChecked());
    ASSERT_TRUE(anzeige->CheckBox2->isChecked());
    Foto("dateiframe_bild");
    // Set directly to get round numbers; no events are processed until the last rectangle check,
    // so the layout does not resize it in between.
    anzeige->Image1->resize(400, 400);
    // Stretched in its aspect: 400 x 100, centred.
    EXPECT_EQ(anzeige->Image1->Zielrechteck(), QRect(0, 150, 400, 100));
    anzeige->CheckBox2->setChecked(false);
    EXPECT_FALSE(anzeige->Image1->Proportional);
    EXPECT_EQ(anzeige->Image1->Zielrechteck(), QRect(0, 0, 400, 400));
    anzeige->CheckBox1->setChecked(false);
    EXPECT_FALSE(anzeige->Image1->Stretch);
    EXPECT_EQ(anzeige->Image1->Zielrechteck(), QRect(0, 0, 200, 50));
    anzeige->CheckBox1->setChecked(true);
    anzeige->CheckBox2->setChecked(true);
    EXPECT_TRUE(anzeige->Image1->Stretch && anzeige->Image1->Proportional);

    // "Grafik als Datei speichern": a bitmap of the same size.
    const QString ziel = ordner.filePath(QStringLiteral("kopie.bmp"));
    QStringList titel;
    // Returns the target path in place of a user's choice. The references to titel and ziel stay
    // valid because click() below runs the slot before it returns.
    DateiverweisDialog.installieren([&](bool, const QString& t, const QString&, const QString&, const QString&,
                                        Integer) {
        titel << t;
        return ziel;
    });
    anzeige->ToolButton2->click();
    EXPECT_EQ(titel, QStringList{"Als Grafik speichern"});
    QImage gelesen(ziel);
    EXPECT_EQ(gelesen.size(), QSize(200, 50));
    // Bitmap files begin with the letters BM, so this checks the content and not just the
    // extension.
    EXPECT_EQ(Inhalt(ziel).left(2), QByteArray("BM"));
}

TEST(GrafikAnzeige, ZielrechteckJeSchalter) {
    // Checks the calculation without a widget. For 200 x 50 in 400 x 400 the factors are 2 and 8;
    // the smaller gives 400 x 100 and a top edge of (400 - 100) / 2 = 150. Without stretching,
    // proportional only shrinks: 800 x 200 becomes 400 x 100, while 200 x 50 keeps its size. With
    // both off, 800 x 200 extends beyond the box, and an empty picture gives an empty rectangle.
    const struct {
        QSize bild, box;
        bool strecken, proportional;
        QRect ziel;
    } faelle[] = {
        {{200, 50}, {400, 400}, true, true, {0, 150, 400, 100}},
        {{50, 200}, {400, 400}, true, true, {150, 0, 100, 400}},
        {{200, 50}, {400, 400}, true, false, {0, 0, 400, 400}},
        {{200, 50}, {400, 400}, false, false, {0, 0, 200, 50}},
        {{200, 50}, {400, 400}, false, true, {0, 0, 200, 50}},  // small: own size
        {{800, 200}, {400, 400}, false, true, {0, 150, 400, 100}}, // large: shrunk
        {{800, 200}, {400, 400}, false, false, {0, 0, 800, 200}},
        {{0, 0}, {400, 400}, true, true, {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BildZielRechteck(f.bild, f.box, f.strecken, f.proportional), f.ziel)
            << f.bild.width() << "x" << f.bild.height() << " " << f.strecken << f.proportional;
}

} // namespace
