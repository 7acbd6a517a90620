/*
 * Reads sample files into TStichprobenobjekt, writes them back and passes them on to the current
 * sample. Lesen in the fixture answers the file dialog with a path and starts the reading; on
 * success InternMatrix holds the values in file order and DatenMatrix a sorted copy. Columns 1, 2
 * and 3 hold failures, right-censored and left-censored values, with the count in row 0. Refusals
 * are judged by the return value, the recorded messages and the loaded flag, so the message
 * recorder is cleared between cases.
 */
#include "stichprobe_fixture.h"

#include "analyseobjekte.h"
#include "dienstattrappen.h"
#include "dynmatrix.h"
#include "formatkopie.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "zuletztliste.h"

#include <QFile>
#include <QStringEncoder>
#include <algorithm>

using Stichprobendatei = StichprobeTest;
using W = std::vector<Extended>;

TEST_F(Stichprobendatei, FormatbeispielGibtZehnVierVier) {
    const QString pfad =
        Datei("beispiel.txt",
              {"Ereignisse am Motorprüfstand", "Motor XYZ", "Betriebsstunden", "3", "23:5", "56",
               "38", "99:3", "#", "88:2", "112", "145", "#", "87", "134:2", "91"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    EXPECT_EQ(s.ReadBezeichnung(), QStringLiteral("Ereignisse am Motorprüfstand"));
    EXPECT_EQ(s.ReadLDMerkmal(), QStringLiteral("Betriebsstunden"));
    EXPECT_EQ(s.ReadZensierungsArt(), 3);
    // 23:5 and 99:3 expand to five and three values, which with 56 and 38 makes ten. The object
    // keeps the order of the file, so 38 stays behind 56.
    EXPECT_EQ(Werte(*s.InternMatrix, 1), (W{23, 23, 23, 23, 23, 56, 38, 99, 99, 99}));
    EXPECT_EQ(Werte(*s.InternMatrix, 2), (W{88, 88, 112, 145}));
    EXPECT_EQ(Werte(*s.InternMatrix, 3), (W{87, 134, 134, 91}));
    // The sample is now the current one, sorted.
    EXPECT_EQ(StichEin->fNa, 10);
    EXPECT_EQ(StichEin->fNr, 4);
    EXPECT_EQ(StichEin->fNl, 4);
    EXPECT_EQ(Werte(*DatenMatrix, 3), (W{87, 91, 134, 134}));
    // The limits span all three groups: the smallest value is a failure, the largest, 145, is
    // right-censored.
    EXPECT_EQ(StichEin->fUGr, 23);
    EXPECT_EQ(StichEin->fOGr, 145);
    EXPECT_TRUE(StichDatenGeladen);
    EXPECT_EQ(s.guwe, 18);
    EXPECT_TRUE(Fehlermeldungen().isEmpty());
}

// A multiplicity counts only as a whole number from 1 to the largest sample size; anything
// else makes the line one invalid value.
TEST_F(Stichprobendatei, VielfachheitenUngueltigeWerteUndLeerzeilen) {
    const QString pfad = Datei(
        "vielfach.txt", {"Name", "Kommentar", "Einheit", "1", "\t", "23:5", "24:x", "25:0", "x:5",
                         "", "28:2000000000", "29:4294967296", "30:1e20", "31:3.5", "32:3:4",
                         "33:-1", "34:", "35: 007 ", " 26 ", "#", "", "27:2"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    EXPECT_EQ(s.ReadKommentar(), QStringLiteral("Kommentar"));
    // " 007 " is a valid count of 7, spaces and leading zeros included. 4294967296 is 2 to the
    // power 32 and would become 0 if it were cut to 32 bits, so the range has to be checked before
    // any narrowing.
    EXPECT_EQ(Werte(*s.InternMatrix, 1), (W{23, 23, 23, 23, 23, 35, 35, 35, 35, 35, 35, 35, 26}));
    EXPECT_EQ(Werte(*s.InternMatrix, 2), (W{27, 27}));
    // x:5 is one invalid value, not five; so is each multiplicity that is no count.
    EXPECT_EQ(s.fewe, 10);
    // Five times 23, seven times 35, one 26 and two times 27. The blank line and the tab line
    // count neither as values nor as invalid.
    EXPECT_EQ(s.guwe, 15);
    // The file is accepted, so the summary comes as kind 0, and Fehlermeldungen, which collects
    // kind 1, would not show it.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, 0);
    // The first five unreadable lines are quoted.
    EXPECT_EQ(meldungen[0].text, pfad + "\r\nStichprobenwerte: 15\r\nWerte außerhalb "
                                        "Vorgabegrenzen: 0\r\nUngültige Werte: 10\r\nNicht "
                                        "lesbare Zeilen: \"24:x\", \"25:0\", \"x:5\", "
                                        "\"28:2000000000\", \"29:4294967296\", ...");
}

// A file whose value lines cannot be read says which lines they are, also when too few
// values remain.
TEST_F(Stichprobendatei, UnlesbareZeilenWerdenGenannt) {
    // The header is complete and the kind valid, so the file passes the structure check and fails
    // on the number of values alone.
    const QString pfad = Datei("unlesbar.txt", {"Name", "Kommentar", "h", "0", "abc", "xyz"});
    TStichprobenobjekt s;
    EXPECT_FALSE(Lesen(s, pfad));
    EXPECT_EQ(Fehlermeldungen(), QStringList{"Stichprobenumfang: 0 zu gering !\r\nMindestumfang: 1"
                                             "\r\nNicht lesbare Zeilen: \"abc\", \"xyz\""});
    EXPECT_FALSE(StichDatenGeladen);
}

// The header is the first four lines by position: a blank or missing one is reported and
// the file refused whenever line 4 is then no censoring kind.
TEST_F(Stichprobendatei, LeereOderFehlendeKopfzeileWirdGemeldet) {
    const struct {
        QStringList zeilen;
        QString grund;
    } faelle[] = {
        {{"Name", "", "Kommentar", "Einheit", "0", "5", "6"}, "Kopfzeile 2 ist leer"},
        {{"", "Name", "Kommentar", "Einheit", "1", "5", "6"}, "Kopfzeile 1 ist leer"},
        // Without the blank line the first value would have become the kind.
        {{"Name", "Kommentar", "", "", "2", "3", "4"}, "Kopfzeile 3 ist leer"},
        {{"Name", "", "0"}, "Kopfzeilen fehlen: 3 von 4"},
    };
    for (const auto& f : faelle) {
        meldungen.clear();
        const QString pfad = Datei("kopf.txt", f.zeilen);
        TStichprobenobjekt s;
        EXPECT_FALSE(Lesen(s, pfad));
        EXPECT_EQ(Fehlermeldungen(),
                  QStringList{pfad + "\r\nhat ungültige Struktur !\r\n" + f.grund});
        EXPECT_FALSE(StichDatenGeladen);
    }
}

// Every sample the program writes reads back exactly: empty designation, comment and unit,
// every censoring kind, values that look like kinds.
TEST_F(Stichprobendatei, LeereKopffelderUeberlebenSchreibenUndLesen) {
    const W ausfaelle{1, 2, 3.25L}, rechts{0, 2}, links{3, 1};
    for (Integer art = 0; art <= 3; ++art) {
        for (const auto& kopf : {QStringList{"", "", ""}, QStringList{"Name", "", "h"},
                                 QStringList{"", "Kommentar", ""}}) {
            meldungen.clear();
            TStichprobenobjekt quelle;
            quelle.InternStichKopf.KNam = kopf[0];
            quelle.InternStichKopf.Komm = kopf[1];
            quelle.InternStichKopf.Dimension = kopf[2];
            quelle.Zensierungsart = art;
            // A null pointer marks a group the kind does not have. It is written with count 0 and
            // must come back empty.
            const W* gruppen[] = {&ausfaelle, art == 1 || art == 3 ? &rechts : nullptr,
                                  art == 2 || art == 3 ? &links : nullptr};
            for (Integer spalte = 1; spalte <= 3; ++spalte) {
                const W* g = gruppen[spalte - 1];
                const auto n = g ? static_cast<Integer>(g->size()) : 0;
                quelle.InternMatrix->WertSchreiben(spalte, 0, n);
                for (Integer r = 1; r <= n; ++r)
                    quelle.InternMatrix->WertSchreiben(spalte, r, (*g)[static_cast<size_t>(r - 1)]);
            }
            const QString pfad = Pfad("rund.txt");
            ASSERT_TRUE(quelle.StichprobeToTextFile(pfad));
            TStichprobenobjekt ziel;
            ASSERT_TRUE(Lesen(ziel, pfad)) << art << " " << kopf.join('|').toStdString();
            EXPECT_EQ(ziel.ReadBezeichnung(), kopf[0]);
            EXPECT_EQ(ziel.ReadKommentar(), kopf[1]);
            EXPECT_EQ(ziel.ReadLDMerkmal(), kopf[2]);
            EXPECT_EQ(ziel.ReadZensierungsArt(), art);
            for (Integer spalte = 1; spalte <= 3; ++spalte) {
                const W* g = gruppen[spalte - 1];
                EXPECT_EQ(Werte(*ziel.InternMatrix, spalte), g ? *g : W{}) << art << "/" << spalte;
            }
            EXPECT_TRUE(Fehlermeldungen().isEmpty());
            // Reads the header straight from the file; empty fields add nothing to the joined
            // text.
            EXPECT_EQ(ziel.TextStichprobenKopf(pfad), kopf.join(QString()));
        }
    }
}

// A few bytes asking for more values than the machine can hold are refused before anything
// is expanded.
TEST_F(Stichprobendatei, RiesigeVielfachheitWirdVorDemAusbreitenAbgewiesen) {
    // The refusal names the sum of both lines, 199999998, so the limit applies to the whole sample
    // and not just to a single line.
    const QString pfad = Datei("riesig.txt", {"N", "K", "E", "0", "100:99999999", "5:99999999"});
    TStichprobenobjekt s;
    EXPECT_FALSE(Lesen(s, pfad));
    ASSERT_EQ(Fehlermeldungen().size(), 1);
    EXPECT_TRUE(Fehlermeldungen()[0].startsWith("Stichprobe zu groß: 199999998 Werte"))
        << Fehlermeldungen()[0].toStdString();
    // The height is still 1, which shows that no rows were added before the refusal.
    EXPECT_EQ(s.InternMatrix->GetMatrixheight(1), 1);
    EXPECT_FALSE(StichDatenGeladen);
}

TEST_F(Stichprobendatei, FehlendeUndLeereDatei) {
    TStichprobenobjekt s;
    const QString fehlt = Pfad("fehlt.txt");
    EXPECT_FALSE(Lesen(s, fehlt));
    EXPECT_EQ(Fehlermeldungen(), QStringList{fehlt + "\r\nkann nicht geöffnet werden !"});
    meldungen.clear();
    // A file with nothing but blank lines is reported as empty, not as one with a bad header.
    const QString leer = Datei("leer.txt", {"", "  "});
    EXPECT_FALSE(Lesen(s, leer));
    EXPECT_EQ(Fehlermeldungen(), QStringList{leer + "\r\nist leer !"});
    meldungen.clear();
    // Calls the object directly, since Lesen would install a dialog answer again. Without a chosen
    // path the reading fails silently: cancelling is no error.
    DateiverweisDialog.zuruecksetzen(); // headless: no choice
    EXPECT_FALSE(s.StichprobeFromTextFile());
    EXPECT_TRUE(meldungen.empty());
}

// A sample file saved as UTF-16 (with or without BOM) reads like the same file in the code
// page; a damaged one is refused with a message naming it.
TEST_F(Stichprobendatei, Utf16DateiGelesenBeschaedigteAbgewiesen) {
    const QString text = QStringLiteral(
        "Prüfstand\r\nMotor\r\nStunden\r\n1\r\n23:2\r\n56,5\r\n#\r\n88\r\n");
    // Writes raw bytes, so the encoding is the test's choice and not that of the text writer. The
    // local QFile closes on return, before the path is used for reading.
    const auto schreiben = [&](const QString& name, const QByteArray& bytes) {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Pfad(name);
    };
    // Without a BOM the reader has to recognise UTF-16 from the bytes themselves.
    for (const bool bom : {true, false}) {
        SCOPED_TRACE(bom ? "with BOM" : "without BOM");
        QStringEncoder enc(QStringConverter::Utf16LE,
                           bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        TStichprobenobjekt s;
        ASSERT_TRUE(Lesen(s, schreiben(QStringLiteral("u16.txt"), enc.encode(text))));
        EXPECT_EQ(s.ReadBezeichnung(), QStringLiteral("Prüfstand"));
        EXPECT_EQ(Werte(*s.InternMatrix, 1), (W{23, 23, 56.5L}));
        EXPECT_EQ(Werte(*s.InternMatrix, 2), (W{88}));
        EXPECT_TRUE(Fehlermeldungen().isEmpty());
    }
    QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // One extra byte makes the length odd, which UTF-16 with its two-byte units cannot have.
    const QString kaputt = schreiben(QStringLiteral("kaputt.txt"), enc.encode(text) + 'x');
    TStichprobenobjekt s;
    EXPECT_FALSE(Lesen(s, kaputt));
    ASSERT_EQ(Fehlermeldungen().size(), 1);
    EXPECT_TRUE(Fehlermeldungen()[0].startsWith(kaputt + "\r\nkann nicht geöffnet werden !\r\n"));
    EXPECT_TRUE(Fehlermeldungen()[0].contains("UTF-16"));
}

TEST_F(Stichprobendatei, UngueltigeZensierungsartWirdAbgewiesen) {
    for (const char* art : {"4", "-1", "-5", "zwei"}) {
        meldungen.clear();
        const QString pfad = Datei("art.txt", {"N", "K", "E", art, "5", "6"});
        TStichprobenobjekt s;
        EXPECT_FALSE(Lesen(s, pfad)) << art;
        // Looks for the message among those recorded and does not demand that it be the only one.
        EXPECT_TRUE(Fehlermeldungen().contains("Ungültige Zensierungsart !")) << art;
        EXPECT_EQ(s.guwe, 0) << art;
    }
    TStichprobenobjekt s;
    s.Zensierungsart = 7;
    // Writing checks the kind before it creates the file, so a refusal leaves nothing on disk.
    EXPECT_FALSE(s.StichprobeToTextFile(Pfad("art7.txt")));
    EXPECT_FALSE(QFile::exists(Pfad("art7.txt")));
    EXPECT_EQ(s.ReadZensierungsArtText(), QStringLiteral("ungültig"));
    s.Zensierungsart = -1;
    EXPECT_EQ(s.ReadZensierungsArtText(), QStringLiteral("ungültig"));
    s.Zensierungsart = 3;
    EXPECT_EQ(s.ReadZensierungsArtText(), QStringLiteral("beidseitig zensiert"));
}

TEST_F(Stichprobendatei, LinkszensierteGruppeNachArtZwei) {
    // Kind 2 has no right-censored group: the first "#" leads straight to column 3. With kind 3
    // the same separator would lead to column 2.
    const QString pfad = Datei("links.txt", {"N", "K", "E", "2", "5", "#", "3", "4"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    EXPECT_EQ(Werte(*s.InternMatrix, 1), W{5});
    EXPECT_EQ(Werte(*s.InternMatrix, 2), W{});
    EXPECT_EQ(Werte(*s.InternMatrix, 3), (W{3, 4}));
}

TEST_F(Stichprobendatei, GrenzenLaufMinLaufMax) {
    const QString pfad = Datei("grenzen.txt", {"N", "K", "E", "0", "0", "1", "5", "11"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad)); // zero limits are no limits
    EXPECT_EQ(Werte(*s.InternMatrix, 1), (W{0, 1, 5, 11}));
    // The limits are global and apply during reading, hence the second object. Both ends belong to
    // the range: 1 stays, while 0 and 11 are dropped and counted in awe.
    LaufMin = 1;
    LaufMax = 10;
    TStichprobenobjekt t;
    ASSERT_TRUE(Lesen(t, pfad));
    EXPECT_EQ(Werte(*t.InternMatrix, 1), (W{1, 5}));
    EXPECT_EQ(t.awe, 2);
}

namespace {

// One sample for the write and read tests. Groups that the kind does not have stay empty, because
// the comparison after reading covers all three columns.
struct TRundFall {
    Integer art;
    W ausfaelle, rechts, links;
};

// Every kind, including a kind-3 sample whose right-censored group is empty.
const TRundFall rundFaelle[] = {
    {0, {1.5L, 0.001L, 1e-20L, 123456789012345.0L, -2.25L, 1234.5L, 1.5e-7L, 123.456L}, {}, {}},
    {1, {10, 20}, {30.5L, 31}, {}},
    {1, {10, 20}, {}, {}},
    {2, {7}, {}, {1.25L, 2}},
    {3, {1, 2}, {3}, {4.75L}},
    {3, {1}, {}, {0.5L, 6}},
    {3, {}, {2}, {}},
};

// Fills header, kind and all three columns, and writes a count of 0 for an empty group too. The
// umlaut in the name makes the header depend on the code page.
void ObjektFuellen(TStichprobenobjekt& s, const TRundFall& f) {
    s.InternStichKopf.KNam = QStringLiteral("Prüfling");
    s.InternStichKopf.Komm = QStringLiteral("Rundlauf");
    s.InternStichKopf.Dimension = QStringLiteral("Stunden");
    s.Zensierungsart = f.art;
    const W* gruppen[] = {&f.ausfaelle, &f.rechts, &f.links};
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const W& w = *gruppen[spalte - 1];
        s.InternMatrix->WertSchreiben(spalte, 0, static_cast<Extended>(w.size()));
        for (size_t r = 0; r < w.size(); ++r)
            s.InternMatrix->WertSchreiben(spalte, static_cast<Integer>(r + 1), w[r]);
    }
}

} // namespace

// The flag chooses the number format for writing; reading then uses the other one.
class Rundlauf : public StichprobeTest,
                 public ::testing::WithParamInterface<std::pair<bool, TRundFall>> {};

TEST_P(Rundlauf, SchreibenUndLesenVerlustfrei) {
    const auto& [deutschSchreiben, fall] = GetParam();
    FormatKopieSetzen(deutschSchreiben ? DeutscheFormatEinstellungen()
                                       : EnglischeFormatEinstellungen());
    TStichprobenobjekt s;
    ObjektFuellen(s, fall);
    const QString pfad = Pfad("rund.txt");
    ASSERT_TRUE(s.StichprobeToTextFile(pfad));
    // Switched between writing and reading: a file must not depend on the settings of the program
    // that opens it, so a written decimal comma has to be read under English settings and the
    // other way round.
    FormatKopieSetzen(deutschSchreiben ? EnglischeFormatEinstellungen()
                                       : DeutscheFormatEinstellungen());
    TStichprobenobjekt t;
    ASSERT_TRUE(Lesen(t, pfad));
    EXPECT_EQ(t.InternStichKopf.KNam, s.InternStichKopf.KNam);
    EXPECT_EQ(t.InternStichKopf.Komm, s.InternStichKopf.Komm);
    EXPECT_EQ(t.InternStichKopf.Dimension, s.InternStichKopf.Dimension);
    EXPECT_EQ(t.Zensierungsart, fall.art);
    const W* gruppen[] = {&fall.ausfaelle, &fall.rechts, &fall.links};
    for (Integer spalte = 1; spalte <= 3; ++spalte) {
        const W gelesen = Werte(*t.InternMatrix, spalte);
        const W& erwartet = *gruppen[spalte - 1];
        // Has to stop on a mismatch, as the loop indexes both vectors by the size of one. The
        // tolerance there grows with the value, so 1e-20 is held to the same relative accuracy as
        // 123456789012345.
        ASSERT_EQ(gelesen.size(), erwartet.size()) << "Spalte " << spalte;
        // 15 significant digits is the written precision.
        for (size_t i = 0; i < gelesen.size(); ++i)
            EXPECT_NEAR(gelesen[i], erwartet[i], std::fabs(erwartet[i]) * 1e-14L);
    }
    // Catches a written number that the reader would drop as invalid.
    EXPECT_EQ(t.fewe, 0);
}

// The lambda runs at once and returns every pairing of the two formats with the seven samples, 14
// runs in all.
INSTANTIATE_TEST_SUITE_P(AlleArten, Rundlauf, ::testing::ValuesIn([] {
                             std::vector<std::pair<bool, TRundFall>> v;
                             for (bool deutsch : {true, false})
                                 for (const TRundFall& f : rundFaelle)
                                     v.emplace_back(deutsch, f);
                             return v;
                         }()));

TEST_F(Stichprobendatei, DateiinhaltUndTrennzeilen) {
    struct Fall {
        TRundFall fall;
        QByteArray inhalt;
    };
    // "|" stands for a line end. Kind 3 with an empty right-censored group writes two "#" in a
    // row: with one, the 4 would be read back as right-censored. Kind 2 needs just one.
    const Fall faelle[] = {
        {{0, {1.5L, 2}, {}, {}}, "Prüfling|Rundlauf|Stunden|0|1,5|2|"},
        {{3, {1}, {}, {4}}, "Prüfling|Rundlauf|Stunden|3|1|#|#|4|"},
        {{2, {1}, {}, {4}}, "Prüfling|Rundlauf|Stunden|2|1|#|4|"},
        {{1, {1}, {3}, {}}, "Prüfling|Rundlauf|Stunden|1|1|#|3|"},
    };
    for (const Fall& f : faelle) {
        TStichprobenobjekt s;
        ObjektFuellen(s, f.fall);
        ASSERT_TRUE(s.StichprobeToTextFile(Pfad("sub/inhalt.txt"))); // folder is created
        QFile datei(Pfad("sub/inhalt.txt"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // The last "|" also becomes CR LF, so the file must end with a line end. In the comparison
        // below the literal is split after \xfc because the f that follows is a hex digit and
        // would become part of the escape.
        QByteArray erwartet = f.inhalt;
        erwartet.replace("|", "\r\n");
        // Windows-1252: "ü" is one byte.
        EXPECT_EQ(datei.readAll(), QByteArray(erwartet).replace("Prüfling", "Pr\xfc"
                                                                            "fling"));
    }
}

TEST_F(Stichprobendatei, GrenzenVorgebenEntferntWerteAusserhalb) {
    const QString pfad =
        Datei("vorgabe.txt", {"N", "K", "E", "1", "5", "12", "8", "30", "#", "2", "15"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    // Removes what the reading reported, so that the first message below comes from setting the
    // limits.
    meldungen.clear();
    ASSERT_TRUE(s.StichprobengrenzenVorgeben(6, 20));
    // Outside 6 to 20 lie 5 and 30 among the failures and 2 among the right-censored values.
    EXPECT_EQ(s.awe, 3);
    EXPECT_EQ(Werte(*s.InternMatrix, 1), (W{12, 8}));
    EXPECT_EQ(Werte(*s.InternMatrix, 2), (W{15}));
    EXPECT_EQ(Werte(*DatenMatrix, 1), (W{8, 12}));
    // The sample's limits follow the values that remain, 8 and 15, and not the requested 6 and 20.
    EXPECT_EQ(StichEin->fUGr, 8);
    EXPECT_EQ(StichEin->fOGr, 15);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Werte außerhalb Vorgabegrenzen: 3"));
}

TEST_F(Stichprobendatei, KopfTexte) {
    const QString pfad = Datei("kopf.txt", {"", " Name ", "Komm", "", "Einheit", "0", "1"});
    TStichprobenobjekt s;
    // Blank lines are skipped and the fields trimmed, and the joined text ends before the kind.
    // The object itself takes nothing from the file: its comment is still empty when "AC" is
    // expected below.
    EXPECT_EQ(s.TextStichprobenKopf(pfad), QStringLiteral("NameKommEinheit"));
    s.InternStichKopf.KNam = QStringLiteral("A");
    s.InternStichKopf.Dimension = QStringLiteral("C");
    EXPECT_EQ(s.MatrixStichprobenKopf(), QStringLiteral("AC"));
    s.WriteDatenQuelle(QStringLiteral("/x/y/probe.txt"));
    EXPECT_EQ(s.ReadDatenQuelleKurz(), QStringLiteral("probe.txt"));
}

TEST_F(Stichprobendatei, LoserTrennerIstDezimaltrenner) {
    // The format groups no thousands, so a lone point or comma is decimal under any settings;
    // a text with both keeps the tolerant reading of grouped numbers.
    const QStringList werte = {"123.456", "123,456", "1.234,5", "1,234.5", "2.5e3", "-0,75"};
    // In 1.234,5 and 1,234.5 the separator that comes last is the decimal one, so both give
    // 1234.5. A lone point stays decimal under German settings too, where it would otherwise group
    // thousands.
    const W erwartet = {123.456L, 123.456L, 1234.5L, 1234.5L, 2500, -0.75L};
    for (bool deutsch : {true, false}) {
        FormatKopieSetzen(deutsch ? DeutscheFormatEinstellungen() : EnglischeFormatEinstellungen());
        const QString pfad = Datei("trenner.txt", QStringList{"N", "K", "E", "0"} + werte);
        TStichprobenobjekt s;
        ASSERT_TRUE(Lesen(s, pfad));
        const W gelesen = Werte(*s.InternMatrix, 1);
        ASSERT_EQ(gelesen.size(), erwartet.size());
        for (size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_NEAR(gelesen[i], erwartet[i], 1e-15L) << deutsch << " " << i;
    }
}

TEST_F(Stichprobendatei, EinfacheZahlenExaktWieLiteraleUndFortschrittInSchritten) {
    // Plain decimals are read to the nearest extended value, as the compiler reads the literals;
    // lines end in CR LF, LF or a lone CR.
    const W erwartet = {1234.1L, 0.1L, -0.1L, 7, 5, 0.5L, 999999.9L};
    // Also covers a leading plus sign, a number ending in its point and one starting with it.
    QString text = QStringLiteral("N\r\nK\nE\r0\r\n1234.1\n0,1\r\n-0.1\r+7\n5.\n.5\n999999.9");
    // 3000 more lines: the reading reports its progress in a few steps, not once a line.
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("\r\n2.5");
    const QString pfad = Pfad(QStringLiteral("einfach.txt"));
    // Written as one text, because Datei would give every line the same CR LF and the mixed line
    // ends would be lost.
    ASSERT_TRUE(TextDateiSchreiben(pfad, text));
    Integer berichte = 0, schritte = 0;
    // The callback refers to the two local counters, so it has to be removed again before they go
    // out of scope.
    FortschrittRueckruf.installieren([&](const QString&, Integer n) {
        ++berichte;
        schritte += n;
    });
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    FortschrittRueckruf.zuruecksetzen();
    const W gelesen = Werte(*s.InternMatrix, 1);
    // Seven listed values and the 3000 added ones; the size check also protects the indexing
    // below.
    ASSERT_EQ(gelesen.size(), erwartet.size() + 3000);
    for (size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(gelesen[i], erwartet[i]) << i;
    EXPECT_EQ(gelesen.back(), 2.5L);
    EXPECT_GE(berichte, 5);
    EXPECT_LE(berichte, 40);
    // The file has 3011 lines: 4 of header, 7 listed values and 3000 more. The sum of the reported
    // steps may exceed that by at most 40, the same number as the allowed reports.
    EXPECT_LE(schritte, 3011 + 40);
}

TEST_F(Stichprobendatei, AktuellWerdenMeldetDenFensternUndFuehrtDieZuletztListe) {
    // The program's own window messages and recent list, not the fixture's recorder.
    DienstAttrappen fakes;
    HauptfensterNachricht.zuruecksetzen();
    // Empties the recent list first, so that entry 1 can only come from this test, and again at
    // the end so that nothing is left for others.
    StichprobenIniLoeschen();
    const QString pfad = Datei("zuletzt.txt", {"N", "K", "E", "0", "5", "6"});
    TStichprobenobjekt s;
    ASSERT_TRUE(Lesen(s, pfad));
    // Replaces the file sample by one without a file. Entry 1 is still empty after this, so the
    // path found later is the work of StichprobeToMatrix.
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "0", "10", "20", "30", "40"}, "memo"));
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), QString()) << "memo: no file";
    // Forgets the window messages of the loading steps, which would otherwise satisfy the search
    // for 1048.
    fakes.alleFenster.clear();
    ASSERT_TRUE(s.StichprobeToMatrix());
    EXPECT_EQ(ListenEintragLesen(1, StichprobenSektion(), false), pfad);
    EXPECT_NE(std::find(fakes.alleFenster.begin(), fakes.alleFenster.end(), Word(1048)),
              fakes.alleFenster.end());
    StichprobenIniLoeschen();
}
