// The sample list's rules: the selection check, the level coding of the structure tree, the
// nodes of the sample tree, removal, the sample-list file and the reading of a folder, on
// real sample text files in a temporary folder.
#include "stichlisten_fixture.h"

#include "inidatei.h"
#include "stichlistendatei.h"
#include "stichlisten.h"
#include "strukturbaum.h"
#include "zuletztliste.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

// Feeds one table of counts through AnzahlWahlText. An empty list and an empty selection have
// texts of their own: {3, 0, 1, 0, 0} reports that nothing is selected, not that at least 1 is
// needed.
TEST(StichListenRegeln, AnzahlWahlTexte) {
    struct Fall {
        // A 0 in minimum, vorgabe or maximum switches that check off: {3, 3, 0, 0, 0} passes with
        // an empty text although 3 samples exceed a maximum of 0.
        Integer liste, markiert, minimum, vorgabe, maximum;
        const char* text;
    };
    const Fall faelle[] = {
        {3, 2, 3, 0, 0, "Mindestens 3 ausgewählte Stichproben erforderlich"},
        {3, 2, 1, 0, 1, "Höchstens 1 ausgewählte Stichproben erlaubt"},
        {0, 0, 1, 0, 0, "Keine Stichprobenliste vorhanden !"},
        {3, 0, 1, 0, 0, "Keine Stichproben aus Stichprobenliste ausgewählt"},
        {3, 2, 0, 3, 0, "Es sind 3 ausgewählte Stichproben erforderlich"},
        // Every failing check replaces the text: the preset count is checked last.
        {3, 2, 3, 4, 0, "Es sind 4 ausgewählte Stichproben erforderlich"},
        {3, 2, 1, 2, 2, ""},
        {3, 3, 0, 0, 0, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AnzahlWahlText(f.liste, f.markiert, f.minimum, f.vorgabe, f.maximum),
                  QString::fromUtf8(f.text))
            << f.liste << " " << f.markiert << " " << f.minimum << " " << f.maximum;
    // The list index counts from 0 while the shown number counts from 1, so index 0 gives "1 =
    // a.TXT".
    EXPECT_EQ(StichListenEintragText(0, QStringLiteral("a.TXT")), QStringLiteral("1 = a.TXT"));
    EXPECT_EQ(AuswahlAnzahlText(2), QStringLiteral("Auswahlanzahl:  2"));
}

// Codieren puts the code of a node on level n into slot n - 1 and its ancestors into the slots
// before it. It writes just the slots from start to anzahl - 1, here 1 to 3, and empties those no
// node of the chain reaches; c0 and c4 lie outside and must survive each call.
TEST(StichListenRegeln, EbenenCodierungNimmtDieVorfahren) {
    TEbenenCodierung c;
    c.aktiv = true;
    c.start = 1;
    c.anzahl = 4;
    c.codierungen = QStringList{"c0", "c1", "c2", "c3", "c4"};
    c.bezeichnungen = QStringList{"b0", "b1", "b2", "b3", "b4"};
    // A node on level 3, its parent on level 2 and the root on level 1.
    const std::vector<TEbenenWert> kette{{"K", "Knoten"}, {"E", "Eltern"}, {"W", "Wurzel"}};
    // The chain runs from the node up to the root: K on level 3 goes to slot 2, E on level 2 to
    // slot 1. W on level 1 would go to slot 0, which lies before start, so it is dropped.
    c.Codieren(3, kette);
    EXPECT_EQ(c.codierungen, QStringList({"c0", "E", "K", "", "c4"}));
    EXPECT_EQ(c.bezeichnungen, QStringList({"b0", "Eltern", "Knoten", "", "b4"}));
    // The title joins the filled slots of the range with a dash; the empty slot 3 adds none.
    EXPECT_EQ(c.AuswahlTitel(), QStringLiteral("E-K"));

    // A node deeper than the levels and a chain shorter than the level: no entry beyond.
    c.Codieren(7, kette);
    // Levels 7, 6 and 5 map to slots 6, 5 and 4, all behind the last writable slot 3, so the range
    // is only emptied.
    EXPECT_EQ(c.codierungen, QStringList({"c0", "", "", "", "c4"}));
    c.Codieren(5, {{"X", "x"}, {"Y", "y"}, {"Z", "z"}});
    // X on level 5 falls on slot 4 and is dropped, Y goes to slot 3 and Z to slot 2. The chain
    // ends there, which leaves slot 1 empty.
    EXPECT_EQ(c.codierungen, QStringList({"c0", "", "Z", "Y", "c4"}));

    // Off, or without a start level, nothing changes.
    TEbenenCodierung aus = c;
    aus.aktiv = false;
    aus.Codieren(3, kette);
    aus.AuswahlInit();
    EXPECT_EQ(aus.codierungen, c.codierungen);
    // The copy still holds the codes Z and Y, so the empty title comes from aktiv being off and
    // not from missing codes.
    EXPECT_TRUE(aus.AuswahlTitel().isEmpty());
    aus.aktiv = true;
    aus.start = -1;
    aus.Codieren(3, kette);
    EXPECT_EQ(aus.codierungen, c.codierungen);
}

// Adds nothing to the fixture but a suite name. GoogleTest builds a new object for each test, so
// each one starts with its own temporary folder and an emptied sample list.
class StichListenDateien : public StichListenTest {};

// StichBaumKnoten returns a flat vector in which eltern is the index of the parent node and -1
// marks a root. intWert is the place in the sample list for a sample, the place in the analysis
// list for an analysis, and -1 for the two headings.
TEST_F(StichListenDateien, BaumZeigtProbenUndAnalysen) {
    Einlesen({Probe(QStringLiteral("a.TXT")), Probe(QStringLiteral("b.TXT"), 2)});
    TBerechnungsliste liste;
    // Appends an analysis and hands its ownership to the list. The sample number counts from 0
    // like the list places, so 1 ties the analysis to b.TXT.
    const auto berechnung = [&liste](const char* name, Integer probe, bool sichtbar) {
        auto b = std::make_unique<TBerechnung>();
        b->BBezeichnung = QString::fromUtf8(name);
        b->BStichprobeInternNummer = probe;
        b->BSichtbar = sichtbar;
        liste.push_back(std::move(b));
    };
    berechnung("Weibull", 1, true);
    berechnung("versteckt", 0, false);
    // Visible but without a name, so it gets no node. The skipped entries still count as places:
    // "Normal" keeps the value 3.
    berechnung("", 0, true);
    berechnung("Normal", 0, true);

    // Without analyses the tree is one heading and the two samples, even though a list is passed
    // in.
    const auto ohne = StichBaumKnoten(false, &liste);
    ASSERT_EQ(ohne.size(), 3u);
    EXPECT_EQ(ohne[0].text, QStringLiteral("Stichprobenliste"));
    EXPECT_EQ(ohne[0].intWert, -1);
    EXPECT_EQ(ohne[2].text, QStringLiteral("b.TXT"));
    EXPECT_EQ(ohne[2].ebene, 2);
    EXPECT_EQ(ohne[2].intWert, 1);
    EXPECT_EQ(ohne[2].eltern, 0);
    EXPECT_EQ(ohne[2].stringWert, QStringLiteral("Stichprobe: ") + ordner.filePath("b.TXT"));
    EXPECT_EQ(ohne[2].stringWert1, ordner.filePath("b.TXT"));

    const auto mit = StichBaumKnoten(true, &liste);
    QStringList texte;
    for (const auto& k : mit)
        texte << QString::number(k.eltern) + u':' + k.text + u':' + QString::number(k.intWert);
    // Each shown analysis appears twice, below its sample and below the analysis heading. The
    // nodes are numbered in this order, so a.TXT is node 2 and "Normal" names 2 as its parent,
    // while b.TXT is node 4 and parent of the first "Weibull".
    EXPECT_EQ(texte, QStringList({"-1:Stichprobenliste:-1", "-1:Analyseliste:-1", "0:a.TXT:0",
                                  "2:Normal:3", "0:b.TXT:1", "4:Weibull:0", "1:Weibull:0",
                                  "1:Normal:3"}));
    EXPECT_TRUE(AnalyseZuStichprobe(liste, 0));
    EXPECT_FALSE(AnalyseZuStichprobe(liste, 2));
}

TEST_F(StichListenDateien, EntfernenDerAktuellenUndAllerProben) {
    Einlesen({Probe("a.TXT"), Probe("b.TXT", 2), Probe("c.TXT", 3)});
    ASSERT_EQ(StichprobenlisteAnzahl, 3);
    // The middle sample is made current, so that its removal forces c.TXT to move from place 2 to
    // place 1.
    AktStichNummer = 1;
    StichprobenEntfernen(false);
    EXPECT_EQ(StichprobenlisteAnzahl, 2);
    EXPECT_EQ(AktStichNummer, -1);
    // 1069 for the removal (emptying the data matrix announces itself too).
    ASSERT_FALSE(alle.isEmpty());
    EXPECT_EQ(alle.first(), Nachricht::DatenmatrixLeer);
    EXPECT_FALSE(alle.contains(Nachricht::StichprobenAlleEntfernt));
    EXPECT_EQ(Stichprobenliste[1]->ReadDatenQuelleKurz(), QStringLiteral("c.TXT"));
    // The sample that moved down becomes current under its new place.
    ASSERT_TRUE(Stichprobenliste[1]->StichprobeToMatrix());
    // c.TXT was read in at place 2. Getting 1 here shows that the number follows the present place
    // and not the one it had when it was read.
    EXPECT_EQ(AktStichNummer, 1);

    alle.clear();
    AktStichNummer = 5; // no valid current sample: nothing removed
    StichprobenEntfernen(false);
    EXPECT_EQ(StichprobenlisteAnzahl, 2);
    alle.clear();
    StichprobenEntfernen(true);
    EXPECT_EQ(StichprobenlisteAnzahl, 0);
    // The count is a variable beside the container, so both have to be checked.
    EXPECT_TRUE(Stichprobenliste.empty());
    ASSERT_FALSE(alle.isEmpty());
    EXPECT_EQ(alle.first(), Nachricht::StichprobenAlleEntfernt);
    alle.clear();
    // Clearing a list that is already empty must not announce a removal to the windows.
    StichprobenEntfernen(true);
    EXPECT_TRUE(alle.isEmpty());
}

// An empty list gives a message and no file. A filled one is written under its list places, so a
// sample whose file has gone leaves its number unused instead of moving the later ones up.
TEST_F(StichListenDateien, SpeichernLaesstGeloeschteDateienAlsLuecke) {
    const QString sli = ordner.filePath("liste.SLI");
    EXPECT_FALSE(StichprobenlisteSpeichern(sli));
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Keine gültige Stichprobenliste vorhanden !")});
    EXPECT_FALSE(QFile::exists(sli));

    const QString a = Probe("a.TXT"), b = Probe("b.TXT", 2), c = Probe("c.TXT", 3);
    Einlesen({a, b, c});
    // An older list in the same file names a second sample that must not survive.
    {
        TIniDatei alt(sli);
        alt.WriteString(StichprobenSektion(), QStringLiteral("2"), QStringLiteral("/alt/x.TXT"));
        alt.WriteString(StichprobenSektion(), QStringLiteral("T2"), QStringLiteral("0"));
    }
    // The file goes after it was read, so the sample is still in the list when the list is saved.
    ASSERT_TRUE(QFile::remove(b));
    ASSERT_TRUE(StichprobenlisteSpeichern(sli));
    const TIniDatei ini(sli);
    // The keys 2 and T2 are missing although the old file had them, so the section is replaced and
    // not merged.
    EXPECT_EQ(ini.ReadSection(StichprobenSektion()),
              QStringList({"Stichprobenanzahl", "1", "T1", "3", "T3"}));
    // The count stays 3, the highest place, and not the 2 entries written; a loader that stops at
    // the count would otherwise miss key 3.
    EXPECT_EQ(ini.ReadString(StichprobenSektion(), "Stichprobenanzahl", ""), QStringLiteral("3"));
    EXPECT_EQ(ini.ReadString(StichprobenSektion(), "1", ""), a);
    EXPECT_EQ(ini.ReadString(StichprobenSektion(), "3", ""), c);
    // The T key holds the test series number; 0 stands for a sample from a text file.
    EXPECT_EQ(ini.ReadString(StichprobenSektion(), "T3", ""), QStringLiteral("0"));
}

// The keys that must be ignored, 01, 51 and the one in the foreign section, all name d.TXT, a
// readable sample. A wrong match therefore shows up as d.TXT in gelesen.
TEST_F(StichListenDateien, LadenLiestNurNeueVorhandeneProben) {
    const QString a = Probe("a.TXT"), b = Probe("b.TXT", 2), c = Probe("c.TXT", 3),
                  d = Probe("d.TXT", 4);
    QDir(ordner.path()).mkdir("ordner.TXT");
    const QString sli = ordner.filePath("liste.SLI");
    {
        // No count: keys 1 to 50 are read, key 51 is not; a folder, a missing file and a
        // device are no samples.
        TIniDatei ini(sli);
        const QString s = StichprobenSektion();
        ini.BatchBeginn();
        ini.WriteString(s, "1", a);
        ini.WriteString(s, "2", b);
        ini.WriteString(s, "7", ordner.filePath("ordner.TXT"));
        ini.WriteString(s, "8", ordner.filePath("fehlt.TXT"));
        // This device can be opened and never ends, so a loader that tried to read it whole would
        // not return.
        ini.WriteString(s, "9", QStringLiteral("/dev/zero"));
        ini.WriteString(s, "01", d);
        ini.WriteString(s, "50", c);
        ini.WriteString(s, "51", d);
        ini.WriteString("Fremd", "3", d);
        ASSERT_TRUE(ini.BatchEnde());
    }
    // b.TXT is in the list before loading, so key 2 is skipped as known and just keys 1 and 50
    // bring something new.
    Einlesen({b});
    EXPECT_EQ(StichprobenlisteLaden(sli), 2);
    EXPECT_EQ(gelesen, QStringList({a, c}));
    EXPECT_EQ(StichprobenlisteAnzahl, 3);
    // Loaded again, nothing is read twice.
    gelesen.clear();
    EXPECT_EQ(StichprobenlisteLaden(sli), 0);
    EXPECT_TRUE(gelesen.isEmpty());
}

// The work has to follow the keys present: counting up to the stated number would mean a billion
// lookups for three entries.
TEST_F(StichListenDateien, LadenTrautKeinerAnzahl) {
    const QString a = Probe("a.TXT"), b = Probe("b.TXT", 2);
    const QString sli = ordner.filePath("gross.SLI");
    {
        TIniDatei ini(sli);
        const QString s = StichprobenSektion();
        ini.BatchBeginn();
        ini.WriteString(s, "Stichprobenanzahl", "1000000000");
        ini.WriteString(s, "999999999", b);
        ini.WriteString(s, "1", a);
        ini.WriteString(s, "2", QString(100000, u'x'));
        ASSERT_TRUE(ini.BatchEnde());
    }
    EXPECT_EQ(StichprobenlisteLaden(sli), 2);
    // Key 999999999 was written before key 1, yet a.TXT comes first, so the entries are read in
    // the order of their numbers. The overlong path under key 2 is passed over.
    EXPECT_EQ(gelesen, QStringList({a, b}));

    // A count below 1, or a file without the section, reads nothing.
    const QString null = ordner.filePath("null.SLI");
    TIniDatei(null).WriteString(StichprobenSektion(), "Stichprobenanzahl", "0");
    TIniDatei(null).WriteString(StichprobenSektion(), "1", Probe("c.TXT", 3));
    // Key 1 names a readable sample, so it is the count of 0 alone that stops the loading.
    EXPECT_EQ(StichprobenlisteLaden(null), 0);
    EXPECT_EQ(StichprobenlisteLaden(ordner.filePath("fehlt.SLI")), 0);
    EXPECT_EQ(StichprobenlisteAnzahl, 2);
}

TEST_F(StichListenDateien, LadenUndSpeichernEinerTestreihe) {
    // Test series 3 is saved by number and read back by number.
    ASSERT_TRUE(TestreiheEinlesen(false, 3));
    AktuelleStichprobeMerken();
    ASSERT_EQ(StichprobenlisteAnzahl, 1);
    const QString name = Stichprobenliste[0]->ReadDatenQuelle();
    ASSERT_EQ(Stichprobenliste[0]->InternTestReihenNummer, 3);
    const QString sli = ordner.filePath("reihe.SLI");
    ASSERT_TRUE(StichprobenlisteSpeichern(sli));
    EXPECT_EQ(TIniDatei(sli).ReadString(StichprobenSektion(), "T1", ""), QStringLiteral("3"));
    // The list is emptied first, since a sample already in it would be skipped on loading.
    StichprobenlisteFreigeben();
    EXPECT_EQ(StichprobenlisteLaden(sli), 1);
    ASSERT_EQ(StichprobenlisteAnzahl, 1);
    EXPECT_EQ(Stichprobenliste[0]->ReadDatenQuelle(), name);
    EXPECT_EQ(Stichprobenliste[0]->InternTestReihenNummer, 3);
    // A series number no series has reads nothing.
    TIniDatei(sli).WriteString(StichprobenSektion(), "T1", "1000000000");
    StichprobenlisteFreigeben();
    // Key 1 still holds the old name; the unknown number in T1 decides, and the name is not used
    // as a way out.
    EXPECT_EQ(StichprobenlisteLaden(sli), 0);
}

// Two of the six entries count: b.txt matches the pattern despite its lower case, c.DAT does not
// match, and the folder, the pipe and the one-line file match by name but give no sample.
TEST_F(StichListenDateien, VerzeichnisLiestPassendeDateien) {
    Probe("a.TXT");
    Probe("b.txt", 2);
    Probe("c.DAT", 3);
    QDir(ordner.path()).mkdir("unter.TXT");
    // Opening a pipe for reading waits until someone writes to it, so the folder reading would
    // hang here if it went by the name alone.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ordner.filePath("rohr.TXT")).constData(), 0600), 0);
    ASSERT_TRUE(TextDateiZeilenSchreiben(ordner.filePath("kaputt.TXT"), {"x"}));
    const TVerzeichnisLesung l = StichprobenVerzeichnisEinlesen(ordner.path() + u'/', "*.TXT");
    EXPECT_FALSE(l.ordnerFehlt);
    EXPECT_FALSE(l.abgebrochen);
    EXPECT_EQ(l.gelesen, 2);
    // The folder was passed with a trailing slash, and the file paths must still come out with a
    // single one.
    EXPECT_EQ(gelesen, QStringList({ordner.filePath("a.TXT"), ordner.filePath("b.txt")}));
    EXPECT_EQ(alle.last(), Nachricht::StichprobeGeaendert);
    EXPECT_FALSE(Ruhemodus);
    // The single reads stay quiet; only the summary is shown.
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Einlesen beendet\r\n2 Stichproben verarbeitet !")});

    boxen.clear();
    const TVerzeichnisLesung fehlt = StichprobenVerzeichnisEinlesen(ordner.filePath("nein"), "*.TXT");
    EXPECT_TRUE(fehlt.ordnerFehlt);
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Verzeichnis: ") + ordner.filePath("nein") +
                                 QStringLiteral(" existiert nicht !")});
}

// The key is asked for before each file: the first query lets a.TXT through, the second stops the
// run ahead of b.TXT. The stop still restores Ruhemodus, sends the change message and shows the
// summary.
TEST_F(StichListenDateien, VerzeichnisLesenEndetMitEsc) {
    for (const char* n : {"a.TXT", "b.TXT", "c.TXT"})
        Probe(QString::fromLatin1(n));
    int abfragen = 0;
    // Queries for other keys are answered with false and not counted, because the comparison comes
    // before the increment.
    NachrichtenPumpe.installieren([&](bool, int taste) { return taste == 27 && ++abfragen == 2; });
    const TVerzeichnisLesung l = StichprobenVerzeichnisEinlesen(ordner.path(), "*.TXT");
    EXPECT_TRUE(l.abgebrochen);
    EXPECT_EQ(l.gelesen, 1);
    EXPECT_FALSE(Ruhemodus);
    EXPECT_EQ(alle.last(), Nachricht::StichprobeGeaendert);
    EXPECT_EQ(boxen, QStringList{QStringLiteral("Einlesen beendet\r\n1 Stichproben verarbeitet !")});
}

} // namespace
