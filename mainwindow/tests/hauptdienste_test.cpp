// The services the window's commands call: the sample read as current sample and the main
// window's part after it, the web address check, the protocol mail and the frame orders.
#include "../../estimation/tests/stichprobe_fixture.h"

#include "dienstattrappen.h"
#include "hauptdienste.h"
#include "hauptfensterregeln.h"
#include "homeordner.h"
#include "meldung.h"
#include "rahmenfolge.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A data-sheet frame that records what the window asks of it.
struct Datenblaetter : TDatenblattRahmenDienst {
    QStringList blaetter{"Aktive Stichprobe"};
    int aktiv = 0;
    QStringList spur;
    QStringList BlattNamen() override { return blaetter; }
    int AktivesBlatt() override { return aktiv; }
    bool Blattsuche(const QString& name) override {
        spur << "suche " + name;
        // A failed search leaves aktiv at -1, as indexOf returns it, and the result is false.
        aktiv = static_cast<int>(blaetter.indexOf(name));
        return aktiv >= 0;
    }
    void NeueExcelSeite(const QString& name) override {
        // The new sheet is appended but not made active. Only another Blattsuche does that, which
        // is why the expected log shows a second search after "neu".
        spur << "neu " + name;
        blaetter << name;
    }
    void StichprobeToExcelBlatt() override { spur << "aktive Stichprobe"; }
    void StichprobeInAktivesBlatt() override { spur << "in Blatt " + blaetter.value(aktiv); }
};
struct Liste : TStichListenRahmenDienst {
    int aktualisiert = 0;
    void StichListeAktualisieren() override { ++aktualisiert; }
};

class Stichprobenweg : public StichprobeTest {
protected:
    void SetUp() override {
        StichprobeTest::SetUp();
        HauptfensterNachricht.zuruecksetzen(); // the real road to the main window
        // The fixture's members exist before SetUp runs, so these resets come after whatever
        // dienste has installed.
        DateiArtAusDatei.zuruecksetzen();
        DateiNachArtOeffnen.zuruecksetzen();
        StichprobenWahl.zuruecksetzen();
    }
    QString Probe(const QString& name) const {
        // The first line becomes the name of the sheet, "Lager A" in the expectations below.
        return Datei(name, {"Lager A", "Prüfstand", "h", "0", "12", "15", "19", "23"});
    }
    DienstAttrappen dienste;
};

TEST_F(Stichprobenweg, ChosenSampleFileIsReadAsCurrentSampleAndTheWindowTold) {
    const QString pfad = Probe("lager.txt");
    // Takes the place of the file dialog and answers at once with the prepared path.
    DateiverweisDialog.installieren([pfad](bool, const QString&, const QString&, const QString&,
                                           const QString&, Integer) { return pfad; });
    StichprobenWahl("Stichprobe für Analyse");
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(DatenmatrixArt, u'A');
    // Exactly one notice, with the number that the main window's dispatch turns into
    // StichprobeGelesen.
    EXPECT_EQ(dienste.hauptformNummern(), std::vector<Word>{1093});

    // Not a sample text, or not asked to read: not taken.
    EXPECT_FALSE(DateiNachArtOeffnen(Datei("bild.png", {"x"}), true));
    EXPECT_FALSE(DateiNachArtOeffnen(pfad, false));
    // A file that cannot be read: taken, the reader's message, no notice to the window.
    const QString kaputt = Datei("kaputt.txt", {"nur", "drei", "Zeilen"});
    // True says that the file was dealt with as a sample text, not that reading succeeded. The
    // unchanged count of notices shows the failure.
    EXPECT_TRUE(DateiNachArtOeffnen(kaputt, true));
    EXPECT_FALSE(Fehlermeldungen().isEmpty());
    EXPECT_EQ(dienste.hauptformNummern().size(), 1u);
}

TEST_F(Stichprobenweg, SampleReadPutsFileOnTopAndGivesItASheetOnce) {
    const QString pfad = Probe("lager.txt");
    ASSERT_TRUE(StichprobeTextLesen(pfad));
    THauptfensterEinstellungen e;
    TRahmenPlatzhalterDienste projekt;
    Datenblaetter blaetter;
    Liste liste;
    int statusleiste = 0;
    StichprobeGelesenVerarbeiten(e, projekt, blaetter, liste, [&] { ++statusleiste; });
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    EXPECT_EQ(e.LetzteDateien, QStringList{pfad});
    // The first search fails, so a sheet is created, searched again to make it active and only
    // then filled.
    EXPECT_EQ(blaetter.spur, (QStringList{"aktive Stichprobe", "suche Lager A", "neu Lager A",
                                          "suche Lager A", "in Blatt Lager A"}));
    EXPECT_EQ(statusleiste, 1);
    EXPECT_EQ(liste.aktualisiert, 1);

    // The same sample again: no second list entry, no second sheet.
    blaetter.spur.clear();
    StichprobeGelesenVerarbeiten(e, projekt, blaetter, liste, [] {});
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    // This time the search succeeds and ends the matter: the existing sheet is neither created nor
    // filled again.
    EXPECT_EQ(blaetter.spur, (QStringList{"aktive Stichprobe", "suche Lager A"}));

    // From a data sheet ('X'): not stored in the sample list, only the list refreshed.
    ASSERT_TRUE(StichprobeTextLesen(Probe("zweite.txt")));
    // Set after reading, because reading leaves its own value there, 'A' in the test above.
    DatenmatrixArt = u'X';
    blaetter.spur.clear();
    StichprobeGelesenVerarbeiten(e, projekt, blaetter, liste, [] {});
    EXPECT_EQ(StichprobenlisteAnzahl, 1);
    EXPECT_EQ(blaetter.spur, QStringList{"aktive Stichprobe"});
    EXPECT_EQ(e.LetzteDateien, QStringList{pfad});
    // One refresh for each of the three calls, including the one that stored nothing.
    EXPECT_EQ(liste.aktualisiert, 3);
}

TEST(Hauptdienste, OnlyWebAddressesAreOpened) {
    for (const char* gut : {"https://example.org", "http://example.org/pfad?x=1", "HTTPS://a.b"})
        EXPECT_TRUE(WebAdresseErlaubt(gut)) << gut;
    for (const char* schlecht : {"", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                                 "ftp://example.org", "https://", "mailto:a@b.c", "example.org"})
        EXPECT_FALSE(WebAdresseErlaubt(schlecht)) << schlecht;
    EXPECT_EQ(WebAdresseAbgelehntText("file:///x"),
              "Die Adresse \"file:///x\" ist keine Web-Adresse (http oder https) und wird nicht "
              "geöffnet.");
    // Blanks alone count as no address and get the other message, so no empty quotation is shown.
    for (const char* leer : {"", "  "})
        EXPECT_EQ(WebAdresseAbgelehntText(leer),
                  "Für diese Schaltfläche ist keine Web-Adresse eingestellt.");
}

TEST(Hauptdienste, ProtocolMailNamesTheProgramDateAndProtocolFile) {
    DienstAttrappen dienste; // wall clock 16.12.2026 06:00:56
    const TProtokollMail m = ProtokollMail();
    EXPECT_EQ(m.betreff, "Programmprotokoll DUR-MEX");
    EXPECT_TRUE(m.text.startsWith("Programmprotokoll DUR-MEX:16.12.2026 06:00:56\r\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains("Version: "));
    EXPECT_EQ(m.anhang, ProgrammprotokollDatei());
}

TEST(Hauptdienste, FramesAreFreedInTheirOwnOrderNotTheReverseOfCreation) {
    for (bool explorer : {false, true}) {
        const auto erzeugt = RahmenErzeugungsFolge(explorer);
        const auto frei = RahmenFreigabeFolge(explorer);
        // The switch adds three frames, 15 becoming 18, and the order of freeing has to grow with
        // it.
        EXPECT_EQ(erzeugt.size(), explorer ? 18u : 15u);
        ASSERT_EQ(frei.size(), erzeugt.size());
        // With equal sizes, finding each created name among the freed ones shows that no created
        // frame is left out.
        for (const TRahmenEintrag& e : erzeugt)
            EXPECT_NE(std::find(frei.begin(), frei.end(), e.feld), frei.end()) << e.feld.toStdString();
    }
    const auto frei = RahmenFreigabeFolge(false);
    EXPECT_EQ(frei.front(), "MyErsatzteilDialogFrame");
    // The sample list frame is created last and also freed last; a plain reversal of the creation
    // order would free it first.
    EXPECT_EQ(frei.back(), "MyStichListenFrame");
    EXPECT_EQ(RahmenErzeugungsFolge(false).front().klasse, "THomeMetroFrame");
    EXPECT_EQ(RahmenErzeugungsFolge(false).back().klasse, "TStichListenFrame");
}

// The calendar-entry commands: the file, subject, description and date they hand to the calendar.
class Kalendereintrag : public ::testing::Test {
protected:
    struct Aufruf {
        QObject* kalender;
        QString betreff, datei;
        bool fragen;
        QString beschreibung;
        TDateTime datum;
    };
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // An empty name is the state before any run, so one left by another test would falsify the
        // missing-report case.
        ProEinzelReportNameIntern.clear();
        KalendereintragPort.installieren([this](QObject* k, const QString& b, const QString& d, bool f,
                                                const QString& t, TDateTime z) {
            aufrufe.push_back({k, b, d, f, t, z});
        });
    }
    void TearDown() override { ProEinzelReportNameIntern.clear(); }
    QString Datei(const QString& name) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        // Opening for writing creates the file, empty; the QFile closes it when it leaves this
        // function. The tests need only its existence and its date.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return pfad;
    }
    DienstAttrappen dienste;
    QTemporaryDir ordner;
    std::vector<Aufruf> aufrufe;
};

TEST_F(Kalendereintrag, BeforeAnyRunTheSingleReportIsMissingAndNothingIsEntered) {
    EXPECT_FALSE(KalenderEintragen(true, nullptr));
    ASSERT_EQ(dienste.boxen.size(), 1u);
    // The report's name follows the line break. Here it is empty, so the text ends with the break;
    // the second case below shows it filled in.
    EXPECT_EQ(dienste.boxen[0].text, "Reportdatei existiert nicht!\r\n");
    EXPECT_EQ(dienste.boxen[0].typ, MeldungsTyp::Fehler);
    EXPECT_TRUE(aufrufe.empty());
    // A named overall report that is not there.
    const QString fehlt = ordner.filePath("fehlt.rtf");
    ReportDateiName.installieren([fehlt] { return fehlt; });
    EXPECT_FALSE(KalenderEintragen(false, nullptr));
    EXPECT_EQ(dienste.boxen.back().text, "Reportdatei existiert nicht!\r\n" + fehlt);
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Kalendereintrag, AfterARunBothReportsAreHandedOverWithTheirSubjectsAndDates) {
    const QString gesamt = Datei("projekt.rtf");
    ProEinzelReportNameIntern = Datei("einzel.rtf");
    ReportDateiName.installieren([gesamt] { return gesamt; });
    QObject kalender;
    ASSERT_TRUE(KalenderEintragen(true, &kalender));
    ASSERT_TRUE(KalenderEintragen(false, &kalender));
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].kalender, &kalender);
    EXPECT_EQ(aufrufe[0].betreff, "Einzelreport DURMEX");
    EXPECT_EQ(aufrufe[0].datei, ProEinzelReportNameIntern);
    EXPECT_TRUE(aufrufe[0].fragen);
    // The entry for the single report names the overall report in its description, so both names
    // must be known by then.
    EXPECT_EQ(aufrufe[0].beschreibung, "Gesamtreport: " + gesamt);
    // TDateTime counts in days, so 1.0 / 86400 allows one second of difference.
    EXPECT_NEAR(aufrufe[0].datum, DateiGeaendertAm(ProEinzelReportNameIntern), 1.0 / 86400);
    EXPECT_EQ(aufrufe[1].betreff, "Gesamtreport DURMEX");
    EXPECT_EQ(aufrufe[1].datei, gesamt);
    EXPECT_EQ(aufrufe[1].datum, DateiGeaendertAm(gesamt));
    EXPECT_TRUE(dienste.boxen.empty());
}

} // namespace
