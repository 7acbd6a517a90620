// Chart files, the chart store, blob fields and the chart-format file.

#include "grafikdatei.h"

#include "charts_fixture.h"
#include "grafikformat.h"
#include "inidatei.h"
#include "stichprobendienste.h"
#include "textcodec.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <array>
#include <zlib.h>

namespace {

// Sends one sample chart through the ways of storing it, namely file, memory and database field,
// and expects an equal model back. Damaged data, given as text or in packed form, must be refused
// with a message and leave the target model as it was. Themes and chart-format files carry just
// part of a chart, so those tests check what is taken over and what stays. File dialog and theme
// loading go through replaceable functions that tests install and the teardown resets.
class GrafikDateiTest : public ChartsTest {
protected:
    void TearDown() override {
        // The installed functions outlive the test body and may refer to its local variables, so
        // they have to go before another test could call them.
        DateiverweisDialog.zuruecksetzen();
        ThemaDateiAnwenden.zuruecksetzen();
        ChartsTest::TearDown();
    }
    // Three series with labels, colours, axis limits and a reference callout.
    static TGrafikModell Beispiel() {
        TGrafikModell m;
        // The semicolon, the bar and the umlaut check that text with separator characters is
        // stored as text and not split.
        m.Titel.Zeilen = {QStringLiteral("Ausfälle"), QStringLiteral("2. Zeile; mit | Zeichen")};
        m.Unten.Titel = QStringLiteral("Zeit [h]");
        m.Links.Titel = QStringLiteral("F(t) [%]");
        m.Links.Min = -2.5;
        m.Links.Max = 0.1 + 0.2; // not exact in decimal: the text keeps every bit
        AchseAutomatisch(m.Links, false);
        m.Links.Maske = QStringLiteral("#,##0.00");
        m.Rechts.Sichtbar = true;
        m.Legende.Position = 3;
        m.Palette = {0x112233, 0x445566};
        // An entry kept under a combined name; the format file test expects it back unchanged.
        m.FormatZusatz[QStringLiteral("3D|3DRotation")] = QStringLiteral("10");
        // The damage tests look for pieces of this chart in its text form. Reihen=4 comes from
        // these three series plus the callout, Punkte=4 from the inner loop, and P1=1.5 from j =
        // 1. Different numbers here would need different search texts there.
        for (int i = 0; i < 3; ++i) {
            TGrafikReihe r;
            // The equals sign here and the semicolon in the labels are also the signs that divide
            // keys and values in the text form, so they must survive writing and reading.
            r.Titel = QStringLiteral("Reihe=%1").arg(i);
            r.Farbe = 0x008000u + static_cast<TFarbe>(i);
            r.Art = i == 2 ? TReihenArt::Balken : TReihenArt::Linie;
            r.Quellen = {0};
            for (int j = 0; j < 4; ++j)
                r.Punkte.push_back(TGrafikPunkt{QStringLiteral("P;%1").arg(j), j * 1.5,
                                                1.0 / (j + 1 + i), 0x20000000u, j == 2});
            m.Reihen.push_back(r);
        }
        // The callout differs from the other series in its role, its visible marks and a negative
        // arrow length, so fields left at their defaults above are covered as well.
        TGrafikReihe marke;
        marke.Art = TReihenArt::Punkte;
        marke.Rolle = TReihenRolle::Bezugspunkt;
        marke.Titel = QStringLiteral("B10=12,5");
        marke.Marken.Sichtbar = true;
        marke.Marken.ZeigtLabel = true;
        marke.Marken.PfeilLaenge = -50;
        marke.Punkte.push_back(TGrafikPunkt{marke.Titel, 12.5, 0.1});
        m.Reihen.push_back(marke);
        return m;
    }
    QTemporaryDir ordner;
};

TEST_F(GrafikDateiTest, DateiAblageUndBlobGebenGleichesModell) {
    const TGrafikModell m = Beispiel();
    QString meldung;
    const QString pfad = ordner.filePath(QStringLiteral("a.tee"));
    ASSERT_TRUE(GrafikDateiSpeichern(m, pfad, meldung)) << meldung.toStdString();
    TGrafikModell geladen;
    ASSERT_TRUE(GrafikDateiLaden(pfad, geladen, meldung)) << meldung.toStdString();
    EXPECT_TRUE(geladen == m);
    // Compared without tolerance on purpose: the sum is not the same double as 0.3, and a text
    // with too few digits would come back as a neighbouring value.
    EXPECT_EQ(geladen.Links.Max, 0.1 + 0.2);

    QByteArray ablage;
    ASSERT_TRUE(GrafikInAblage(ablage, m));
    TGrafikModell ausAblage;
    ASSERT_TRUE(GrafikAusAblage(ablage, ausAblage, meldung));
    EXPECT_TRUE(ausAblage == m);

    // A connection name of its own keeps the test away from the default connection other code may
    // use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grafik"));
    db.setDatabaseName(ordner.filePath(QStringLiteral("g.db")));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // The blank in the table name makes quoting necessary, so a statement built without quotes
    // would fail here.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE \"Bild Tabelle\" (nr INTEGER, \"Bild\" BLOB)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO \"Bild Tabelle\" VALUES (1, NULL)")));
    const TGrafikFeld feld{db, QStringLiteral("Bild Tabelle"), QStringLiteral("Bild"),
                           QStringLiteral("nr"), 1};
    bool sichtbar = true;
    TGrafikModell ausFeld = Beispiel();
    // Without series the model counts as no picture, which the refused save below depends on.
    ausFeld.Reihen.clear();
    // The field is NULL at first. Loading fails, names the field in its message and reports
    // through the last argument that there is nothing to show.
    EXPECT_FALSE(GrafikAusFeldLaden(feld, ausFeld, false, meldung, sichtbar));
    EXPECT_EQ(meldung, QStringLiteral("Keine Grafik vorhanden im Feld Bild"));
    EXPECT_FALSE(sichtbar);
    EXPECT_FALSE(GrafikInFeldSpeichern(feld, ausFeld, meldung));
    EXPECT_EQ(meldung, QStringLiteral("Kein Bild vorhanden !"));
    ASSERT_TRUE(GrafikInFeldSpeichern(feld, m, meldung)) << meldung.toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT \"Bild\" FROM \"Bild Tabelle\"")) && q.next());
    // Read back past the loading function, to see that the field holds the packed form with its
    // signature and not the plain text.
    EXPECT_TRUE(q.value(0).toByteArray().startsWith("DMXG"));
    ASSERT_TRUE(GrafikAusFeldLaden(feld, ausFeld, false, meldung, sichtbar));
    EXPECT_TRUE(sichtbar);
    EXPECT_EQ(ausFeld.Reihen, m.Reihen);
    q.clear();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("grafik"));
}

TEST_F(GrafikDateiTest, BeschaedigteDatenLassenDieGrafik) {
    const TGrafikModell vorher = Beispiel();
    const QByteArray text = GrafikAlsText(vorher);
    const QByteArray blob = GrafikAlsBlob(vorher);
    QByteArray riesig = blob;
    // Bytes 0 to 3 are the signature, byte 4 the version, and bytes 5 to 8 the size with the
    // highest byte first. 0x7F at index 5 therefore claims at least 0x7F000000 bytes, about 2 GB,
    // and must be refused.
    riesig[5] = '\x7F'; // declared size far above 64 MB
    QByteArray zuVieleReihen = text;
    // The count claims far more series than the text contains; the next case does the same with
    // points.
    zuVieleReihen.replace("Reihen=4", "Reihen=257");
    QByteArray zuVielePunkte = text;
    zuVielePunkte.replace("Punkte=4", "Punkte=5001");
    QByteArray falscheZahl = text;
    falscheZahl.replace("MarginLeft=3", "MarginLeft=drei");
    QByteArray falscherPunkt = text;
    falscherPunkt.replace("P1=1.5;", "P1=x;");
    // The first three cases damage the packed form, the others the text. The reader accepts both,
    // so a faulty text gets as far as its keys and values.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"Magie", QByteArray("XXXX") + blob.mid(4)},
        {"abgeschnitten", blob.left(blob.size() / 2)},
        {"riesig", riesig},
        {"Reihen", zuVieleReihen},
        {"Punkte", zuVielePunkte},
        {"Zahl", falscheZahl},
        {"Punkt", falscherPunkt},
        {"halber Text", text.left(text.size() / 2)},
        {"leer", QByteArray()}};
    for (const auto& [name, daten] : faelle) {
        // The target starts as a complete chart. Being equal afterwards shows that the reader does
        // not leave it half filled when the damage comes late in the data.
        TGrafikModell m = vorher;
        QString meldung;
        EXPECT_FALSE(GrafikAusBlob(daten, m, meldung)) << name;
        EXPECT_FALSE(meldung.isEmpty()) << name;
        EXPECT_TRUE(m == vorher) << name;
    }
}

// zlib data of `text` followed by `anhang` bytes 'A' (run-length packing: quick to make).
QByteArray GepacktMitAnhang(const QByteArray& text, qint64 anhang) {
    // Zeroed fields make zlib use its own memory functions.
    z_stream strom{};
    // 15 window bits give a stream with the zlib header and checksum. Z_RLE looks for repeats of
    // the preceding byte only, which is all a long run of one letter needs.
    deflateInit2(&strom, 9, Z_DEFLATED, 15, 9, Z_RLE);
    QByteArray aus;
    const QByteArray a(1 << 20, 'A');
    std::array<char, 1 << 16> puffer;
    const auto packen = [&](const QByteArray& ein, int flush) {
        // zlib declares its input pointer without const but does not write through it.
        strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ein.constData()));
        strom.avail_in = uInt(ein.size());
        // A completely filled buffer means that more output may be waiting, so the loop goes on
        // until deflate leaves room. By then the input has been used up as well.
        do {
            strom.next_out = reinterpret_cast<Bytef*>(puffer.data());
            strom.avail_out = uInt(puffer.size());
            deflate(&strom, flush);
            aus.append(puffer.data(), qsizetype(puffer.size() - strom.avail_out));
        } while (strom.avail_out == 0);
    };
    packen(text, Z_NO_FLUSH);
    // An appendix of 65 << 20 bytes takes 65 passes of 1 MB. A remainder is cut to its length in
    // the last pass, and 0 skips the loop.
    for (; anhang > 0; anhang -= a.size())
        packen(a.left(qsizetype(std::min<qint64>(anhang, a.size()))), Z_NO_FLUSH);
    // Writes what zlib still holds back and the closing checksum; without this step the stream
    // would look cut off.
    packen(QByteArray(), Z_FINISH);
    deflateEnd(&strom);
    return aus;
}

// The compressed form with a claimed size of its own choosing.
QByteArray Blob(quint32 groesse, const QByteArray& gepackt) {
    // The signature and the version byte, with the size to follow as four bytes.
    QByteArray b = QByteArrayLiteral("DMXG\x01");
    // The highest byte goes first and each cast keeps the low eight bits: a size of 16 becomes 00
    // 00 00 10.
    b.append(char(groesse >> 24)).append(char(groesse >> 16)).append(char(groesse >> 8)).append(char(groesse));
    return b + gepackt;
}

// Hostile charts: unpacking stops at the limit or at the claimed size, other versions,
// non-finite points and numbers beyond 32 bits are refused with the reader's message.
TEST_F(GrafikDateiTest, FeindlicheDatenWerdenBegrenztAbgewiesen) {
    const TGrafikModell vorher = Beispiel();
    const QByteArray text = GrafikAlsText(vorher);
    const auto ersetzt = [&](const char* alt, const char* neu) {
        QByteArray t = text;
        // If the text no longer contained the piece, the replacement would do nothing and the
        // reader would rightly accept the chart. This check names the real cause.
        EXPECT_TRUE(t.contains(alt)) << alt;
        return t.replace(alt, neu);
    };
    struct Fall {
        const char* name;
        QByteArray daten;
        const char* meldung;
    };
    // The first case claims just the permitted size but unpacks to more than 65 MB, so the limit
    // has to act during unpacking. The next two claim 16 bytes, and one byte too many. 4294967396
    // is 2^32 + 100 and would pass as a width of 100 if cut to 32 bits.
    const Fall faelle[] = {
        {"Bombe über 64 MB", Blob(quint32(GrafikDateiGroesstens), GepacktMitAnhang(text, 65 << 20)),
         "Grafikdatei beschädigt: entpackt größer als 64 MB"},
        {"kleine Größe angegeben", Blob(16, GepacktMitAnhang(text, 1 << 20)),
         "Grafikdatei beschädigt: entpackt größer als angegeben"},
        {"größere Größe angegeben", Blob(quint32(text.size() + 1), GepacktMitAnhang(text, 0)),
         "Grafikdatei beschädigt: entpackt kleiner als angegeben"},
        {"Version", ersetzt("Version=1", "Version=2"), "Grafikdatei beschädigt: Version 2"},
        {"NaN", ersetzt("P1=1.5;", "P1=nan;"), "Grafikdatei beschädigt: Series0 P1"},
        {"unendlich", ersetzt("P1=1.5;", "P1=-inf;"), "Grafikdatei beschädigt: Series0 P1"},
        {"über 32 Bit", ersetzt("Breite=800", "Breite=4294967396"),
         "Grafikdatei beschädigt: [Chart] Breite"},
    };
    for (const Fall& f : faelle) {
        TGrafikModell m = vorher;
        QString meldung;
        EXPECT_FALSE(GrafikAusBlob(f.daten, m, meldung)) << f.name;
        // The exact message shows that the intended check refused the data and not an earlier one.
        EXPECT_EQ(meldung, QString::fromUtf8(f.meldung)) << f.name;
        EXPECT_TRUE(m == vorher) << f.name;
    }
    // The packed form made by the writer still reads.
    TGrafikModell m;
    QString meldung;
    // The same helpers with a truthful size and no appendix: the refusals above come from the
    // false claims and not from the way the data is packed.
    EXPECT_TRUE(GrafikAusBlob(Blob(quint32(text.size()), GepacktMitAnhang(text, 0)), m, meldung)) << meldung.toStdString();
    EXPECT_TRUE(m == vorher);
}

// A chart-format file written under the other language setting: its decimals still read.
TEST_F(GrafikDateiTest, FormatDateiLiestBeideDezimaltrenner) {
    for (const QChar trenner : {u'.', u','}) {
        TIniText ini;
        // One value has a comma and the other a point, so under either setting one of them is
        // written with the foreign separator.
        ini.TextLesen(QStringLiteral("[LeftAxisScales]\r\nMinimum=0,25\r\nMaximum=7.5\r\n"));
        TGrafikModell m;
        FormatLesen(m, ini, trenner);
        EXPECT_EQ(m.Links.Min, 0.25) << trenner.toLatin1();
        EXPECT_EQ(m.Links.Max, 7.5) << trenner.toLatin1();
    }
}

TEST_F(GrafikDateiTest, ThemaNurAlsAussehen) {
    TGrafikModell thema = Beispiel();
    // Different from the sample's 3, and checked again after the theme has been applied.
    thema.Legende.Position = 1;
    thema.Palette = {0xABCDEF};
    const QString pfad = ordner.filePath(QStringLiteral("Dunkel.tee"));
    QString meldung;
    ASSERT_TRUE(GrafikDateiSpeichern(thema, pfad, meldung));
    TGrafikModell chart;
    // One series against the theme's four, so series taken over from the theme would show in the
    // count.
    chart.Reihen.resize(1);
    chart.Links.Titel = QStringLiteral("bleibt");
    // Applying a theme goes through a replaceable function; this connects it to the loader under
    // test.
    ThemaDateiAnwenden.installieren(
        [](TGrafikModell& c, const QString& p) { return ThemaDateiLaden(c, p); });
    ASSERT_TRUE(ThemaDateiAnwenden(chart, pfad));
    EXPECT_EQ(chart.Legende.Position, 1);
    EXPECT_EQ(chart.Palette, thema.Palette);
    EXPECT_EQ(chart.Reihen.size(), 1u);
    EXPECT_EQ(chart.Links.Titel, QStringLiteral("bleibt"));
}

TEST_F(GrafikDateiTest, FormatDateiSchreibenUndLesen) {
    const QString pfad = ordner.filePath(QStringLiteral("f.teeFormat"));
    // A foreign section and key survive a write.
    ASSERT_TRUE(TextDateiSchreiben(pfad, QStringLiteral("[Fremd]\r\nA=1\r\n[General]\r\nEigen=x\r\n")));
    TGrafikModell m = Beispiel();
    m.Links.Max = 12.5;
    m.Links.StartPosition = 7;
    m.PunkteProSeite = 20;
    m.Legende.Rahmen.Sichtbar = true;
    TChartIni ini;
    // The reader and writer works on a chart it is merely pointed to, so the model must outlive
    // its use. Below, the same object is pointed to an empty chart for reading.
    ini.Chart = &m;
    // Stands in for the file dialog: it checks the offered filter and extension and answers with
    // the prepared path, for writing and for reading.
    DateiverweisDialog.installieren([&](bool, const QString&, const QString& filter, const QString& endung,
                                        const QString&, Integer) {
        EXPECT_EQ(filter, QStringLiteral("TeeChart-Format|*.teeFormat"));
        EXPECT_EQ(endung, QStringLiteral("teeFormat"));
        return pfad;
    });
    ASSERT_TRUE(ini.teeFormatInIni());
    TIniDatei datei(pfad);
    EXPECT_EQ(datei.ReadString(QStringLiteral("Fremd"), QStringLiteral("A"), QString()), QStringLiteral("1"));
    EXPECT_EQ(datei.ReadString(QStringLiteral("General"), QStringLiteral("Eigen"), QString()), QStringLiteral("x"));
    EXPECT_EQ(datei.ReadString(QStringLiteral("LeftAxisScales"), QStringLiteral("Maximum"), QString()),
              QStringLiteral("12,5")); // the program's decimal separator
    EXPECT_EQ(datei.ReadString(QStringLiteral("LeftAxisPosition"), QStringLiteral("StartPos\u00EDtion"), QString()),
              QStringLiteral("7"));
    QFile roh(pfad);
    ASSERT_TRUE(roh.open(QIODevice::ReadOnly));
    // The accented letter is the single byte 0xED in this encoding; in UTF-8 it would be two
    // bytes, and the search would fail.
    EXPECT_TRUE(roh.readAll().contains("StartPos\xEDtion=7")); // Windows-1252 on disk

    TGrafikModell gelesen;
    ini.Chart = &gelesen;
    ASSERT_TRUE(ini.teeFormatFromIni());
    TIniText a, b;
    // Both models are written again and their texts compared, which limits the check to what the
    // format carries; the model read back has none of the sample's series.
    FormatSchreiben(m, a, u',');
    FormatSchreiben(gelesen, b, u',');
    EXPECT_EQ(a.Text(), b.Text()); // every key restored
    EXPECT_EQ(gelesen.Links.Max, 12.5);
    EXPECT_EQ(gelesen.PunkteProSeite, 20);
    EXPECT_EQ(gelesen.FormatZusatz, m.FormatZusatz);
    // An empty path is the answer of a cancelled dialog, and nothing is read then.
    DateiverweisDialog.installieren([](bool, const QString&, const QString&, const QString&,
                                       const QString&, Integer) { return QString(); });
    EXPECT_FALSE(ini.teeFormatFromIni());
}

TEST_F(GrafikDateiTest, FormatDateiNurMitGeneral) {
    const QString pfad = ordner.filePath(QStringLiteral("g.teeFormat"));
    ASSERT_TRUE(TextDateiSchreiben(pfad, QStringLiteral("[General]\r\nShowAxis=1\r\n"
                                                       "[LeftAxisPosition]\r\nStartPosition=9\r\n")));
    TGrafikModell m;
    // Switched on beforehand, because a missing key has to switch these off and not leave them as
    // they are.
    m.Titel.Rahmen.Sichtbar = m.Links.Linie.Sichtbar = m.Unten.Gitter.Sichtbar = true;
    m.Legende.Rahmen.Sichtbar = true;
    m.PanelFarbe = FarbeWeiss;
    // Zero points per page is raised to 1 by reading, even though the file has no such key.
    m.PunkteProSeite = 0;
    // The file offers 9 under a key without the accent. The result 0 shows that neither this 9 nor
    // the former 5 is kept.
    m.Links.StartPosition = 5;
    m.Unten.Datum = true;
    TChartIni ini;
    ini.Chart = &m;
    ASSERT_TRUE(ini.AusDatei(pfad));
    EXPECT_FALSE(m.Titel.Rahmen.Sichtbar || m.Links.Linie.Sichtbar || m.Unten.Gitter.Sichtbar);
    EXPECT_FALSE(m.Links.Striche.Sichtbar || m.Legende.Rahmen.Sichtbar);
    EXPECT_EQ(m.PanelFarbe, 0u);
    EXPECT_EQ(m.PunkteProSeite, 1);
    EXPECT_EQ(m.Links.StartPosition, 0); // only the exact key with the accent counts
    // The bottom axis is marked as a date axis above, so its missing mask becomes a date format
    // while the left axis gets a number format.
    EXPECT_EQ(m.Unten.Maske, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(m.Links.Maske, QStringLiteral("#.##0,###"));
}

} // namespace
