/*
 * Checks the common ground of the calculations: the test for undefined values, the growing data
 * matrix, the typed list, status codes with their texts, and the cancel question. Matrix and list
 * share one rule: a valid write beyond the end grows the store, while an index they cannot have
 * changes nothing and is answered by a return value. The fixture-based tests work on global
 * objects such as `RechenStatus`, `StichEin` and `DatenMatrix`, so the order of assignments before
 * a call matters. Replaceable hooks and recorded service calls stand in for the user.
 */
#include "statistik_fixture.h"

#include "dienstattrappen.h"
#include "listmatrix.h"
#include "undefiniert.h"

#include <limits>
#include <vector>

// The limit itself still counts as defined; only values below it do not. A plain comparison would
// miss NaN and positive infinity, which must be undefined too, although the large finite 1e301 is
// a normal value.
TEST(Undefiniert, GrenzeBeiMinus1e300) {
    EXPECT_FALSE(WertUndefiniert(-1e300L));
    EXPECT_FALSE(WertUndefiniert(1e301L));
    EXPECT_FALSE(WertUndefiniert(0));
    EXPECT_TRUE(WertUndefiniert(-1.01e300L));
    EXPECT_TRUE(WertUndefiniert(UndefiniertWert));
    EXPECT_TRUE(WertUndefiniert(std::numeric_limits<Extended>::quiet_NaN()));
    EXPECT_TRUE(WertUndefiniert(std::numeric_limits<Extended>::infinity()));
    EXPECT_TRUE(WertUndefiniert(-std::numeric_limits<Extended>::infinity()));
}

using DynMatrixTest = StatistikTest;

TEST_F(DynMatrixTest, NeueMatrixWaechstBeimSchreiben) {
    TDynMatrix m(8);
    EXPECT_EQ(m.GetMatrixWidth(), 8);
    EXPECT_EQ(m.GetMatrixheightMax(), 1);
    for (int w = 0; w < 8; ++w) {
        EXPECT_EQ(m.GetMatrixheight(w), 1);
        EXPECT_EQ(m.WertLesen(w, 0), 0);
    }
    EXPECT_TRUE(m.WertSchreiben(2, 10, 4));
    // Row 9 was never written but lies inside the column, so it reads 0 and not the undefined
    // value. The height is the highest row written plus one: 10 + 1 = 11.
    EXPECT_EQ(m.WertLesen(2, 9), 0);
    EXPECT_EQ(m.GetMatrixheight(2), 11);

    // Column 12 lies beyond width 8, so columns 8 to 12 are added. The skipped ones 8 to 11 get no
    // row at all, unlike the columns of a new matrix, which start with one.
    EXPECT_TRUE(m.WertSchreiben(12, 0, 5));
    EXPECT_EQ(m.GetMatrixWidth(), 13);
    for (int w = 8; w <= 11; ++w) EXPECT_EQ(m.GetMatrixheight(w), 0);
    EXPECT_EQ(m.GetMatrixheight(12), 1);
    EXPECT_EQ(m.GetMatrixheightMax(), 11); // columns 0..7 only
}

// Cells outside the matrix: nothing grows or changes, the error counters count, the undefined
// value comes back; a new allocation clears the counters.
TEST_F(DynMatrixTest, ZugriffeAusserhalbZaehlenAlsFehler) {
    TDynMatrix m(8);
    // Gives column 1 the rows 0 to 2, so that the read of {1, 3} below is exactly one past its
    // end.
    m.WertSchreiben(1, 2, 7);
    const struct {
        Integer w, h;
    } lesen[] = {{-1, 0}, {0, -1}, {1, 3}, {8, 0}, {-1, -1}};
    for (const auto& z : lesen)
        EXPECT_TRUE(WertUndefiniert(m.WertLesen(z.w, z.h))) << z.w << "," << z.h;
    // One error per call: {-1, -1} is wrong in both indexes but counts once.
    EXPECT_EQ(m.ReadFehler, 5);
    EXPECT_EQ(m.GetMatrixWidth(), 8);
    EXPECT_EQ(m.GetMatrixheight(1), 3);
    // Asking for the height of a column that does not exist gives 0 and is no read error; the
    // counter goes from 5 to 7 below through the two `Spalte` calls alone.
    EXPECT_EQ(m.GetMatrixheight(8), 0);
    EXPECT_EQ(m.GetMatrixheight(-1), 0);

    const struct {
        Integer w, h;
    } schreiben[] = {{-1, 0}, {1, -1}, {1, TDynMatrix::MaxZeilen + 1}, {TDynMatrix::MaxSpalten + 1, 0}};
    for (const auto& z : schreiben) EXPECT_FALSE(m.WertSchreiben(z.w, z.h, 9));
    EXPECT_EQ(m.WriteFehler, 4);

    // Direct column access: a column outside reads empty, and a column or row the matrix
    // cannot have is edited in a detached scratch column.
    for (Integer w : {-1, 8}) EXPECT_TRUE(m.Spalte(w).empty()) << w;
    EXPECT_EQ(m.ReadFehler, 7);
    EXPECT_EQ(m.Spalte(1).size(), 3u);
    for (const auto& z : schreiben) {
        // The caller gets a usable reference even for an impossible cell. Filling it with 9 would
        // show up in the height and value checks below if the scratch column were part of the
        // matrix.
        std::vector<Extended>& s = m.SpalteBearbeiten(z.w, z.h);
        s.assign(s.size(), 9);
    }
    // The four refused writes above plus four refused edits; the valid edit of cell (1, 2) that
    // follows adds none.
    EXPECT_EQ(m.WriteFehler, 8);
    m.SpalteBearbeiten(1, 2)[2] = 8;
    EXPECT_EQ(m.WriteFehler, 8);
    EXPECT_EQ(m.GetMatrixWidth(), 8);
    for (Integer w = 0; w < 8; ++w) EXPECT_EQ(m.GetMatrixheight(w), w == 1 ? 3 : 1);
    EXPECT_EQ(m.WertLesen(1, 2), 8);
    EXPECT_EQ(m.WertLesen(1, 0), 0);

    // The data matrix reports its write errors to the sample reader.
    EXPECT_EQ(DatenMatrixSchreibFehler(), 0);
    EXPECT_FALSE(DatenMatrixSchreiben(-1, 0, 1));
    EXPECT_EQ(DatenMatrixSchreibFehler(), 1);
    // Resetting the data matrix also clears its error counter, so the errors of one sample do not
    // carry over to the next.
    DatenMatrixReset();
    EXPECT_EQ(DatenMatrixSchreibFehler(), 0);
}

TEST_F(DynMatrixTest, SpaltenResetHaeltZeileNull) {
    TDynMatrix m(8);
    m.WertSchreiben(1, 0, 7);
    m.WertSchreiben(1, 5, 3);
    // Cuts column 1 from six rows to row 0 alone and keeps the 7 there. A column outside the
    // matrix, such as 20, is reported with false.
    EXPECT_TRUE(m.MatrixSpaltenReset(1, 0));
    EXPECT_EQ(m.GetMatrixheight(1), 1);
    EXPECT_EQ(m.WertLesen(1, 0), 7);
    EXPECT_FALSE(m.MatrixSpaltenReset(20, 3));
}

TEST_F(DynMatrixTest, StichMaximumUndKopie) {
    EXPECT_TRUE(WertUndefiniert(StichMaximum(false)));
    // Column 2 carries its count in row 0 and its values from row 1 on; `fNr` must agree with that
    // count. Before this the sample is empty and its maximum undefined.
    StichEin->fNr = 2;
    DatenMatrixSchreiben(2, 0, 2);
    DatenMatrixSchreiben(2, 1, 10);
    DatenMatrixSchreiben(2, 2, 20);
    EXPECT_EQ(StichMaximum(true), 20);

    TDynMatrix ziel(8);
    ziel.WertSchreiben(4, 3, 9);
    // A leftover status, set so that the copy can be seen to clear it.
    RechenStatus = 12;
    StichMatrixKopieren(*DatenMatrix, ziel);
    EXPECT_EQ(RechenStatus, 0);
    EXPECT_EQ(ziel.WertLesen(2, 2), 20);
    // Column 4 of the target had four rows. A height of 1 shows that the copy replaces the old
    // contents and does not merge with them.
    EXPECT_EQ(ziel.GetMatrixheight(4), 1);
    EXPECT_EQ(AnzahlRechtszens, 2);
    EXPECT_EQ(AnzahlAusfaelle, 0);
}

TEST(ListMatrix, WachsenUndRunden) {
    ListMatrix l;
    // The argument is the highest index, not the size: 9 gives ten elements, and -1 still gives
    // one.
    ASSERT_TRUE(ListeAnlegen(l, true, -1));
    EXPECT_EQ(l.size(), 1u);
    ASSERT_TRUE(ListeAnlegen(l, true, 9));
    EXPECT_EQ(l.size(), 10u);
    ListeWertSchreiben(l, 15, 1.5L);
    EXPECT_EQ(l.size(), 16u);
    // The elements skipped by the jump from index 9 to 15 get tag 0 and read as 0.
    for (int i = 10; i < 15; ++i) {
        EXPECT_EQ(l[i].FeldTyp, 0);
        EXPECT_EQ(ListeWertLesen(l, i), 0);
    }
    EXPECT_EQ(ListeWertLesen(l, 15), 1.5L);
    // Tags 1 and 2 round halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Tag 0 keeps
    // the low byte: 300 - 256 = 44.
    const struct {
        Byte typ;
        Extended wert;
        int erwartet;
    } faelle[] = {{1, 2.5L, 2}, {1, 3.5L, 4}, {2, -2.5L, -2}, {0, 300, 44}};
    for (const auto& f : faelle) {
        ListeTypWertSchreiben(l, 0, f.typ, f.wert);
        const int gelesen = f.typ == 0 ? l[0].WeKlaByte : l[0].WeKlaInteger;
        EXPECT_EQ(gelesen, f.erwartet) << "Typ " << int(f.typ) << " Wert " << double(f.wert);
    }
}

// Indexes outside the list and values no integer holds change nothing.
TEST(ListMatrix, RandfehlerSchreibenNichts) {
    ListMatrix l;
    ListeAnlegen(l, true, 2);
    ListeWertSchreiben(l, 1, 4.5L);
    for (Integer i : {-1, ListeMaxIndex + 1, std::numeric_limits<Integer>::max()}) {
        EXPECT_FALSE(ListeTypWertSchreiben(l, i, 3, 1)) << i;
        EXPECT_FALSE(ListeWertSchreiben(l, i, 1)) << i;
    }
    ListMatrix gross;
    // A refused size leaves the list empty, not partly allocated.
    EXPECT_FALSE(ListeAnlegen(gross, true, ListeMaxIndex + 1));
    EXPECT_TRUE(gross.empty());
    // 1e19 is finite but above 2^63, about 9.22e18, so not even a signed 64-bit integer holds it.
    // Tag 0 refuses it as well, although it wraps 300.
    for (Extended wert : {UndefiniertWert, std::numeric_limits<Extended>::quiet_NaN(),
                          std::numeric_limits<Extended>::infinity(), 1e19L})
        for (Byte typ : {0, 1, 2}) EXPECT_FALSE(ListeTypWertSchreiben(l, 1, typ, wert));
    EXPECT_EQ(l.size(), 3u);
    // Tag 3 marks the extended value stored before the refused writes; neither tag nor value may
    // have been touched by them.
    EXPECT_EQ(l[1].FeldTyp, 3);
    EXPECT_EQ(ListeWertLesen(l, 1), 4.5L);
    // The undefined value itself is stored unchanged by the extended tag.
    EXPECT_TRUE(ListeWertSchreiben(l, 2, UndefiniertWert));
    EXPECT_EQ(ListeWertLesen(l, 2), UndefiniertWert);
    for (Integer i : {-1, 3, 1000}) EXPECT_TRUE(WertUndefiniert(ListeWertLesen(l, i))) << i;
}

using StatusTest = StatistikTest;

TEST_F(StatusTest, TexteUndZulaessigeCodes) {
    EXPECT_EQ(StatusText(0), QStringLiteral("Berechnung fehlerfrei !"));
    EXPECT_TRUE(StatusText(1).isEmpty());
    EXPECT_TRUE(StatusText(55).isEmpty());
    EXPECT_TRUE(StatusText(150).isEmpty());
    EXPECT_EQ(StatusText(21),
              QStringLiteral("Stichprobe oder Parametervorgabe ungeeignet für Weibullverteilung !"));
    EXPECT_EQ(StatusText(11), QStringLiteral("\"Beste Verteilung\" nicht berechenbar !"));
    AnalyseVorgabe->fIAnp = 1;
    EXPECT_EQ(StatusText(5), QStringLiteral("Chi-Quadrat-Anpassungstest abgelehnt !"));
    // The text takes both numbers from `ErneuRech` when it is asked for and prints them with two
    // decimals and a point.
    ErneuRech->fMiNuVor = 1234.5;
    ErneuRech->fMiNuMax = 99;
    EXPECT_EQ(StatusText(51), QStringLiteral("Bezugspunkt 1234.50 für Restnutzungsdauer zu groß ! "
                                             "Wurde auf Maximalwert 99.00 gesetzt."));

    // The codes with which a calculation may go on. 55 is among them though it has no text, so an
    // empty text does not tell whether a code is permitted. The loop runs past both ends of the
    // code range.
    const std::vector<int> zulaessig = {0, 5, 6, 48, 50, 51, 53, 55, 58, 70, 99};
    for (int code = -5; code <= 150; ++code) {
        RechenStatus = code;
        const bool erwartet =
            std::find(zulaessig.begin(), zulaessig.end(), code) != zulaessig.end();
        EXPECT_EQ(RechenStatusZulaessig(), erwartet) << code;
    }
}

TEST_F(StatusTest, AbbruchFrageNeinBehaeltAltenCode) {
    int fragen = 0;
    AbbruchFrage.installieren([&](const QString& text) {
        ++fragen;
        EXPECT_EQ(text, QStringLiteral("Aktion beenden?"));
        return false;
    });
    // Without a request nothing is asked.
    EXPECT_FALSE(AbbruchAbfragen());
    EXPECT_EQ(fragen, 0);

    // "No" must restore each code, including 96 and 98, the neighbours of the cancel code 97. It
    // also clears the request, so each request leads to one question.
    for (int code : {0, 5, 20, 96, 98}) {
        RechenStatus = code;
        AbbruchAnforderung = true;
        EXPECT_FALSE(AbbruchAbfragen());
        EXPECT_EQ(RechenStatus, code);
        EXPECT_FALSE(AbbruchAnforderung);
    }
    EXPECT_EQ(fragen, 5);
}

TEST_F(StatusTest, AbbruchJaUndSchrittMeldungen) {
    int fragen = 0;
    AbbruchFrage.installieren([&](const QString&) { return ++fragen, true; });
    std::vector<int> gemeldet;
    FortschrittRueckruf.installieren([&](const QString&, Integer n) { gemeldet.push_back(n); });

    EXPECT_TRUE(SchritteMelden(QStringLiteral("x"), 5));
    EXPECT_EQ(SchrittZaehler, 5);
    AbbruchAnforderung = true;
    // The step is counted and reported before the cancel takes effect for the caller: the counter
    // reaches 6 although the result is false.
    EXPECT_FALSE(SchrittMelden(QStringLiteral("y")));
    EXPECT_EQ(RechenStatus, 97);
    // 97 is sticky: no second question.
    EXPECT_TRUE(AbbruchAbfragen());
    EXPECT_EQ(fragen, 1);
    EXPECT_EQ(SchrittZaehler, 6);
    // The callback receives the increment of each call, not the running total.
    EXPECT_EQ(gemeldet, (std::vector<int>{5, 1}));
}

TEST_F(StatistikTest, NamenTabellen) {
    EXPECT_EQ(VerteilungsTypKurztext(31), QStringLiteral("Platzhalter"));
    EXPECT_EQ(VerteilungsTypText(41), QStringLiteral("Verteilung noch nicht vereinbart"));
    EXPECT_EQ(VerteilungsTypText(38), QStringLiteral("Legendre-Polynome"));
    // Type 6 has no location parameter, so its formula lacks the note on the shifted variable.
    EXPECT_FALSE(DichteFormelText(6).endsWith(QStringLiteral(" [x=t-t0]")));
    EXPECT_EQ(DichteFormelText(2), QStringLiteral("(p1/p2)*(x/p2)^(p1-1)*exp[-(x/p2)^p1] [x=t-t0]"));
    EXPECT_EQ(DichteFormelText(50), QStringLiteral("Dichte noch nicht vereinbart [x=t-t0]"));
    // An unknown number leaves the caller's text as it was, so the caller must set it beforehand.
    QString text = QStringLiteral("alt");
    SchaetzverfahrenText(5, text);
    EXPECT_EQ(text, QStringLiteral("alt"));
    SchaetzverfahrenText(9, text);
    EXPECT_EQ(text, QStringLiteral("Bestes Schätzverfahren"));
    EXPECT_EQ(AnalyseVorgabe->fSicherVor, 0.9L);
}

// Without an installed question the program's own Yes/No box asks, and the cursor follows.
TEST_F(StatusTest, AbbruchFrageUeberDieMeldungsboxUndDenCursor) {
    DienstAttrappen fakes;
    // One prepared answer only; once it is used up, the fake box answers with its first button.
    fakes.antworten = {MeldungsErgebnis::Nein};
    RechenStatus = 20;
    AbbruchAnforderung = true;
    EXPECT_FALSE(AbbruchAbfragen());
    ASSERT_EQ(fakes.boxen.size(), 1u);
    EXPECT_EQ(fakes.boxen[0].text, QStringLiteral("Aktion beenden?"));
    EXPECT_EQ(fakes.boxen[0].knoepfe, (QList<Word>{MeldungsErgebnis::Ja, MeldungsErgebnis::Nein}));
    EXPECT_EQ(RechenStatus, 20);
    ASSERT_FALSE(fakes.cursor.empty());
    EXPECT_EQ(fakes.cursor.front(), 0);
    EXPECT_EQ(fakes.cursor.back(), 1); // hourglass again after "No"

    // The "No" above cleared the request, so it has to be set again for a second question.
    AbbruchAnforderung = true;
    EXPECT_TRUE(AbbruchAbfragen()); // the box's first button, Yes
    EXPECT_EQ(fakes.boxen.size(), 2u);
    EXPECT_EQ(RechenStatus, StatusNutzerAbbruch);
    EXPECT_EQ(fakes.cursor.back(), 0);
}
