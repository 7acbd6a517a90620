/*
 * Turns lists of text lines into the current sample and checks what becomes of it.
 * StichprobeAusStringliste parses the lines into the global DatenMatrix and sets counters, flags
 * and names; StichWerteNeu then drops values outside the limits and counts the rest into classes.
 * A second fixture fills the matrix directly, so limits and censoring kind can be chosen without
 * the parser. The tests share process-wide state and the fixture's recorders, so they clear a
 * recorder just before the call whose messages or notifications they compare.
 */
#include "stichprobe_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "rechenstatus.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"

#include <QFile>

using Memo = StichprobeTest;
using W = std::vector<Extended>;

TEST_F(Memo, FormathilfeIstEinLesbaresBeispiel) {
    QStringList hilfe;
    // The help text is also test input: the part from the example's title onwards is parsed as it
    // stands, so a change to its wording or values shows up in the counts below.
    StichprobenStrukturListe(hilfe, 1);
    EXPECT_EQ(hilfe[0], QStringLiteral("1. Zeile        = Bezeichnung für Daten "));
    EXPECT_EQ(hilfe[7], QStringLiteral("kann die Anzahl nach einem (:) angegeben werden"));
    EXPECT_EQ(hilfe[16], QStringLiteral("   3 =  beidseitigzensiert"));
    const qsizetype beispiel = hilfe.indexOf(QStringLiteral("Ereignisse am Motorprüfstand"));
    // indexOf gives -1 for a missing title; stopping here keeps mid() from handing the explanatory
    // lines to the parser as data.
    ASSERT_GT(beispiel, 0);
    ASSERT_TRUE(StichprobeAusStringliste(hilfe.mid(beispiel), QString()));
    EXPECT_EQ(AnzahlAusfaelle, 10);
    EXPECT_EQ(AnzahlRechtszens, 4);
    EXPECT_EQ(AnzahlLinkszens, 4);
    // The size is the sum over the three groups, 10 + 4 + 4.
    EXPECT_EQ(StichEin->fUmfang, 18);
    EXPECT_EQ(MemoStichName, QStringLiteral("Ereignisse am Motorprüfstand"));
    EXPECT_EQ(DatenmatrixArt, u'M');
    EXPECT_TRUE(StichDatenGeladen);
    // The whole vector is compared, so an extra, missing or reordered notification fails too.
    EXPECT_EQ(nachrichten, (std::vector<Integer>{1034, 1048, 1093}));
    // A number without a help text must empty the list, not leave the text of the previous call in
    // it.
    StichprobenStrukturListe(hilfe, 2);
    EXPECT_TRUE(hilfe.isEmpty());
}

TEST_F(Memo, TrennzeilenNachArt) {
    // Kind 0 skips "#"; kind 3 alternates, so a fourth group is right-censored again.
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "0", "5", "#", "7", "", ""}, "a"));
    // The two blank lines at the end add no values, and 7 stays in column 1 although a "#" stands
    // before it.
    EXPECT_EQ(Werte(*DatenMatrix, 1), (W{5, 7}));
    ASSERT_TRUE(
        StichprobeAusStringliste({"N", "K", "E", "3", "1", "#", "2", "#", "3", "#", "4"}, "b"));
    EXPECT_EQ(Werte(*DatenMatrix, 1), W{1});
    // Groups go to columns 1, 2, 3 and then 2 again, so the 4 of the fourth group joins the 2 of
    // the second.
    EXPECT_EQ(Werte(*DatenMatrix, 2), (W{2, 4}));
    EXPECT_EQ(Werte(*DatenMatrix, 3), W{3});
}

TEST_F(Memo, ZeilenBereinigung) {
    ASSERT_TRUE(StichprobeAusStringliste(
        {"N", "K", "E", "0", "12 // Kommentar", "abc", "1,5e1", " 3 : 2 ", "4:01"}, "c"));
    // A trailing comment is cut off (12), "abc" yields nothing, 1,5e1 is 15, " 3 : 2 " gives two
    // threes and 4:01 a single 4. The matrix holds the values sorted, not in input order.
    EXPECT_EQ(Werte(*DatenMatrix, 1), (W{3, 3, 4, 12, 15}));
    EXPECT_EQ(NutzAnzahl, 5);
}

TEST_F(Memo, FehlerWerdenGezeigtUndLassenDieStichprobe) {
    // Loaded once, before the loop: every failing case must leave this sample alone, and damage
    // done by one case would also show in the next.
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "0", "5", "6", "7", "8"}, "gut"));
    const QString lang(10000, u'9');
    struct Fall {
        QStringList zeilen;
        Integer status;
        QString meldung;
    };
    // Seven lines are too few, eight are enough. Reported line numbers start at 1 and include the
    // four header lines, so the seventh entry is "Zeile 7". For 7:x the message quotes the text
    // without its letter. The size case adds 5 and 6 to twice 20,000,000, giving 40,000,002
    // values, which at 256 bytes each is about 9766 MB.
    const Fall faelle[] = {
        {{"N", "K", "E", "0", "5", "6", "7"}, 1, "Memo enthält zuwenig Zeilen !"},
        {{"N", "K", "E", "9", "5", "6", "7", "8"}, 17, "Zensierungsart fehlerhaft: 9"},
        {{"N", "K", "E", "x", "5", "6", "7", "8"}, 17, "Zensierungsart fehlerhaft: x"},
        {{"N", "K", "E", "0", "5", "6", "1-2", "8"}, 17, "Fehlerhafter Wert: 1-2 in Zeile 7"},
        {{"N", "K", "E", "0", "5", "#", "abc", ""}, 9, "Fehler beim Dateneinlesen\r\n"},
        {{"N", "K", "E", "0", "5", "6", "7:2000000000", "8"},
         17,
         "Fehlerhafter Wert: 7:2000000000 in Zeile 7"},
        {{"N", "K", "E", "0", "5", "6", "7:3.5", "8"}, 17, "Fehlerhafter Wert: 7:3.5 in Zeile 7"},
        {{"N", "K", "E", "0", "5", "6", "1,5,3", "8"}, 17, "Fehlerhafter Wert: 1,5,3 in Zeile 7"},
        {{"N", "K", "E", "0", "5", "6", "12.05.2023", "8"}, 17, "Fehlerhafter Wert: 12.05.2023"},
        {{"N", "K", "E", "0", "5", "6", "7:0", "8"}, 17, "Fehlerhafter Wert: 7:0 in Zeile 7"},
        {{"N", "K", "E", "0", "5", "6", "7:x", "8"}, 17, "Fehlerhafter Wert: 7: in Zeile 7"},
        {{"N", "K", "E", "0", "5", "6", "7:4294967296", "8"}, 17, "Fehlerhafter Wert: 7:4294967296"},
        // 8 GB free at most for 40,000,002 values of 256 bytes.
        {{"N", "K", "E", "0", "5", "6", "7:20000000", "8:20000000"},
         17,
         "Stichprobe zu groß: 40000002 Werte brauchen etwa 9766 MB Arbeitsspeicher, verfügbar "
         "sind 16384 MB."},
        // A damaged line is quoted only in part.
        {{"N", "K", "E", "0", "5", "6", "1-" + lang, "8"},
         17,
         "Fehlerhafter Wert: 1-" + lang.left(78) + " … in Zeile 7"},
    };
    for (const Fall& f : faelle) {
        // Exactly one error is expected for each case, so messages of the case before must go.
        meldungen.clear();
        EXPECT_FALSE(StichprobeAusStringliste(f.zeilen, "schlecht"));
        EXPECT_EQ(RechenStatus, f.status);
        ASSERT_EQ(Fehlermeldungen().size(), 1);
        // Compared as a prefix because some expected texts stop early, such as the one for the
        // date, which leaves out the line number.
        EXPECT_TRUE(Fehlermeldungen()[0].startsWith(f.meldung))
            << Fehlermeldungen()[0].toStdString();
        // The sample read before stays the current one.
        EXPECT_EQ(Werte(*DatenMatrix, 1), (W{5, 6, 7, 8}));
        EXPECT_EQ(MemoStichName, QStringLiteral("gut"));
        EXPECT_TRUE(StichDatenGeladen);
    }
}

// Puts values, counters, kind and limits in place by hand, so that StichWerteNeu can be tested
// with limits that do not follow from the data.
class Klassierung : public StichprobeTest {
protected:
    void Setzen(const W& ausfaelle, const W& rechts, Word art, Extended unten, Extended oben) {
        const W* gruppen[] = {&ausfaelle, &rechts};
        for (Integer spalte = 1; spalte <= 2; ++spalte) {
            const W& w = *gruppen[spalte - 1];
            // Row 0 carries the count and the values start at row 1, the layout Werte reads. An
            // empty group still writes its 0, so the column reads as empty.
            DatenMatrixSchreiben(spalte, 0, static_cast<Extended>(w.size()));
            for (size_t r = 0; r < w.size(); ++r)
                DatenMatrixSchreiben(spalte, static_cast<Integer>(r + 1), w[r]);
        }
        AnzahlAusfaelle = static_cast<Integer>(ausfaelle.size());
        AnzahlRechtszens = static_cast<Integer>(rechts.size());
        AktZensArt = art;
        DatenmatrixArt = u'M';
        StichEin->fUGr = unten;
        StichEin->fOGr = oben;
    }
};

TEST_F(Klassierung, WerteUnterhalbUndOberhalbDerGrenzen) {
    Setzen({5, 8, 12, 20}, {}, 0, 10, 15);
    StichWerteNeu();
    EXPECT_EQ(NutzAusfaelle, 1);
    EXPECT_EQ(AnzahlAusfaelle, 1);
    EXPECT_EQ(StichEin->fNa, 1);
    // 12 was written to row 3 and now stands in row 1: values outside the limits are removed from
    // the matrix, not merely left out of the count.
    EXPECT_EQ(DatenMatrixLesen(1, 1), 12);
    EXPECT_EQ(StichEin->fAusfall[25], 0);
}

TEST_F(Klassierung, GrenzwerteFallenInErsteUndLetzteKlasse) {
    // The limits 10 and 110 give 100 classes of width 1. 10 and 10.1 fall into class 1; 110 would
    // be class 101 by the same arithmetic and has to be kept in class 100.
    Setzen({10, 10.1L, 55, 110}, {}, 0, 10, 110);
    StichWerteNeu();
    EXPECT_EQ(StichEin->fAusfall[1], 2);
    EXPECT_EQ(StichEin->fAusfall[46], 1); // 55 lies in [10 + 45, 10 + 46)
    EXPECT_EQ(StichEin->fAusfall[100], 1);
    EXPECT_EQ(NutzAnzahl, 4);
    EXPECT_EQ(EmpirKennwerte.wert[4], 10 + 10.1L + 55 + 110);
    EXPECT_EQ(EmpirKennwerte.wert[9], 100);
}

TEST_F(Klassierung, RechtszensierteNurBeiPassenderArt) {
    for (Word art : {Word(0), Word(2)}) {
        // Filled again on each pass, because StichWerteNeu rewrites the counters and may move
        // values in the matrix.
        Setzen({10, 20, 30}, {25, 40}, art, 10, 40);
        StichWerteNeu();
        EXPECT_EQ(NutzRechtsZens, 0) << art;
        EXPECT_EQ(StichEin->fReZens[100], 0) << art;
    }
    Setzen({10, 20, 30}, {25, 40}, 1, 10, 40);
    StichWerteNeu();
    EXPECT_EQ(NutzRechtsZens, 2);
    // 40 is the upper limit itself and counts in the last class; 25 lies halfway up the range.
    EXPECT_EQ(StichEin->fReZens[100], 1);
    EXPECT_EQ(StichEin->fNr, 2);
}

TEST_F(Memo, LeereDatenMatrixUndBezeichnung) {
    LeereDatenMatrix();
    EXPECT_TRUE(nachrichten.empty()); // nothing loaded: nothing to do
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "0", "5", "6", "7", "8"}, "memo"));
    EXPECT_EQ(AktuelleStichprobenbezeichnung(), QStringLiteral("memo"));
    // Drops the notifications of the loading above, so that those of the emptying stand alone.
    nachrichten.clear();
    LeereDatenMatrix();
    EXPECT_EQ(nachrichten, (std::vector<Integer>{1069, 1035, 1034}));
    EXPECT_EQ(DatenmatrixArt, u'&');
    EXPECT_FALSE(StichDatenGeladen);
    EXPECT_EQ(DatenMatrixLesen(1, 0), 0);
    EXPECT_EQ(AktuelleStichprobenbezeichnung(), QStringLiteral("Datenmatrix ist leer"));

    // A file sample whose file is gone is no longer loaded.
    const QString pfad = Datei("weg.txt", {"x"});
    // Sets up a file sample by hand: kind letter, path and loaded flag are what the designation
    // functions go by here.
    Stichprobenfile = pfad;
    DatenmatrixArt = u'A';
    StichDatenGeladen = true;
    EXPECT_EQ(AktuelleStichprobenbezeichnungKurz(), QStringLiteral("weg.txt"));
    QFile::remove(pfad);
    // Asking for the name is not a pure read: it notices the missing file and resets the loaded
    // flag and the kind letter.
    EXPECT_EQ(AktuelleStichprobenbezeichnung(), QStringLiteral("Datenmatrix ist leer"));
    EXPECT_FALSE(StichDatenGeladen);
    EXPECT_EQ(DatenmatrixArt, u'&');

    DatenmatrixArt = u'T';
    StichDatenGeladen = true;
    Testreihe = 3;
    AktZensArt = 1;
    EXPECT_EQ(AktuelleStichprobenbezeichnung(), QStringLiteral("Testreihe 3 Rechtszens."));
}

TEST_F(Memo, AuswertbarkeitUndTexte) {
    // -1 means that nothing is loaded, and differs from 0, which means loaded but not sufficient
    // for an analysis.
    EXPECT_EQ(StichprobeAuswertbar(QStringLiteral("Kontext")), -1);
    StichDatenGeladen = true;
    StichEin->fNa = 5;
    StichEin->fDirektUmfang = 1;
    StichEin->fNr = 0;
    EXPECT_EQ(StichprobeAuswertbar(QStringLiteral("Analyse")), 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, 6);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Anzahl bzw. Lage der Ereignisse oder/und "
                                                "Zensierungen unzureichend\r\nAnalyse"));
    // fNa was 5 all along; raising fDirektUmfang from 1 to 3 is what turns the refusal into the
    // result 5.
    StichEin->fDirektUmfang = 3;
    EXPECT_EQ(StichprobeAuswertbar(QString()), 5);
    EXPECT_EQ(ZensierungsartBezeichnung(5), QStringLiteral(" Stichprobensimulation"));
    // A kind beyond the known texts must give an empty string.
    EXPECT_TRUE(ZensierungsartBezeichnung(6).isEmpty());
    EXPECT_EQ(WerteartBezeichnung(1), QStringLiteral("Rechtszensierte Werte"));
}

TEST_F(Memo, GrafikKopf) {
    ASSERT_TRUE(
        StichprobeAusStringliste({"N", "K", "E", "1", "150", "2500", "#", "300", ""}, "kopf"));
    GrafikStichprobenKopf();
    EXPECT_EQ(GrafikStichKopf[3], QStringLiteral("kopf"));
    // Two failures and one right-censored value make three in total; the extremes in the next
    // check are 150 and 2500.
    EXPECT_EQ(GrafikStichKopf[5], QStringLiteral("Unzens:2 Rechtsz.1   Ges:3"));
    EXPECT_EQ(GrafikStichKopf[6], QStringLiteral("Min: 1.500E+0002Max. 2.500E+0003"));
}

TEST_F(Memo, ObjektAlsAktuelleStichprobe) {
    // Classes and counts belong to the object's sample after it becomes current.
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "1", "1", "2", "3", "#", "9"}, "erste"));
    TStichprobenobjekt s;
    ASSERT_TRUE(s.StichprobeFromMatrix());
    EXPECT_EQ(s.NqQuellenName, QStringLiteral("erste"));
    // Has more values than the first sample, so rows or counts left over from it would show after
    // the object becomes current.
    ASSERT_TRUE(StichprobeAusStringliste({"N", "K", "E", "0", "10", "20", "30", "40", "50", "60"},
                                         "zweite"));
    nachrichten.clear();
    // The object kept its own values while the memo sample replaced the global one; now 3 failures
    // and 1 censored value return, together with the header and source name.
    ASSERT_TRUE(s.StichprobeToMatrix());
    EXPECT_EQ(DatenmatrixArt, u'O');
    EXPECT_EQ(Werte(*DatenMatrix, 1), (W{1, 2, 3}));
    EXPECT_EQ(Werte(*DatenMatrix, 2), W{9});
    EXPECT_EQ(StichEin->fUmfang, 4);
    EXPECT_EQ(NutzAusfaelle, 3);
    EXPECT_EQ(NutzRechtsZens, 1);
    EXPECT_EQ(AktStichKopf.KNam, QStringLiteral("N"));
    EXPECT_EQ(AktQuellenName, QStringLiteral("erste"));
    EXPECT_EQ(nachrichten.back(), 1048);
}
