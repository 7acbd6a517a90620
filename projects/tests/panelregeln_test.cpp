// The rules of the project panel, the model and distribution selection and the options
// editor, checked without widgets.
#include "projekte_fixture.h"

#include "kgwdatei.h"
#include "modellregeln.h"
#include "optionsregeln.h"
#include "panelregeln.h"
#include "inidatei.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>

namespace {

// Builds a lock list from the entries that stay free, out of 0 to 14. It is ascending, as the
// comparison of whole vectors needs.
std::vector<int> AlleAusser(std::initializer_list<int> frei) {
    std::vector<int> l;
    for (int i = 0; i < 15; ++i)
        if (std::find(frei.begin(), frei.end(), i) == frei.end()) l.push_back(i);
    return l;
}

class PanelRegelnTest : public ProjekteTest {};

TEST_F(PanelRegelnTest, GesperrteAusgabeeintraegeJeMethode) {
    struct Fall {
        int methode, prozessart;
        Integer ivert;
        bool nipa;
        std::vector<int> gesperrt;
    };
    // Method 1 locks nothing until ivert is 2 with nipa set. For method 6, entry 9 is free with
    // process type 0 and locked with 2 and 5. AlleAusser({}) frees nothing, so method 8 locks all
    // fifteen entries.
    const std::vector<Fall> faelle = {
        {0, 0, 0, false, {0, 12, 13, 14}},
        {1, 0, 0, false, {}},
        {1, 0, 2, true, {0, 13, 14}},
        {2, 0, 0, false, {0, 12}},
        {3, 0, 0, false, {0, 12, 13, 14}},
        {4, 0, 0, false, {0, 1, 2, 4, 5, 6, 12, 13, 14}},
        {5, 0, 0, false, {0, 12, 13, 14}},
        {6, 0, 0, false, AlleAusser({2, 7, 9})},
        {6, 2, 0, false, AlleAusser({2, 7})},
        {6, 5, 0, false, AlleAusser({2, 7})},
        {7, 0, 0, false, {0, 1, 2, 4, 5, 6, 12, 13, 14}},
        {8, 0, 0, false, AlleAusser({})},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AusgabeSperrliste(f.methode, f.prozessart, f.ivert, f.nipa), f.gesperrt)
            << "Methode " << f.methode << " Prozessart " << f.prozessart;
}

TEST_F(PanelRegelnTest, ZeichengrenzenAusDenEingaben) {
    Extended minKla = -1, maxKla = -1;
    QString u, o;
    // Empty texts are accepted and replaced by the defaults 0 and 1000, which are also written
    // back into the two strings.
    EXPECT_TRUE(ZeichenGrenzenAusTexten(u, o, false, minKla, maxKla));
    EXPECT_EQ(u, QStringLiteral("0"));
    EXPECT_EQ(o, QStringLiteral("1000"));
    // One successful call sets the remembered bounds, the graphic's bounds, the analysis defaults
    // and the output values together; they must agree afterwards.
    EXPECT_EQ(GemerkteZeichenGrenzen[1], 1000);
    EXPECT_EQ(GrafikZeichenGrenzen[1], 1000);
    EXPECT_EQ(AnalyseVorgabe->fOGrZeich, 1000);
    EXPECT_EQ(maxKla, 1000);
    // Step = span / (drawing points + 1), "ZeiKlaZaNeu" 299.
    EXPECT_NEAR(static_cast<double>(ZeichenSchrittweite), 1000.0 / 300, 1e-12);

    // Equal bounds leave no span to draw and are refused.
    u = QStringLiteral("5"), o = QStringLiteral("5");
    EXPECT_FALSE(ZeichenGrenzenAusTexten(u, o, false, minKla, maxKla));
    u = QStringLiteral("0"), o = QStringLiteral("abc");
    EXPECT_FALSE(ZeichenGrenzenAusTexten(u, o, false, minKla, maxKla));
    // The refused call still leaves a trace: the remembered upper bound is now undefined and no
    // longer 1000.
    EXPECT_TRUE(WertUndefiniert(GemerkteZeichenGrenzen[1]));
    // 1e5000 exceeds even an 80-bit extended number, whose largest value is about 1.19e4932, so it
    // has to be refused and not taken as infinity.
    u = QStringLiteral("0"), o = QStringLiteral("1e5000");
    EXPECT_FALSE(ZeichenGrenzenAusTexten(u, o, false, minKla, maxKla));
}

TEST_F(PanelRegelnTest, BetaEinsOhneStichprobeNimmtDieGrenzenDerVorgaben) {
    AnalyseVorgabe->fIVert = 19;
    AnalyseVorgabe->fUGrZeich = 2;
    AnalyseVorgabe->fOGrZeich = 40;
    Extended minKla = 0, maxKla = 0;
    QString u = QStringLiteral("0"), o = QStringLiteral("1000");
    // With distribution 19 and no sample, the stored bounds 2 and 40 replace whatever the edits
    // contain. The third argument tells whether there is a sample.
    EXPECT_TRUE(ZeichenGrenzenAusTexten(u, o, false, minKla, maxKla));
    EXPECT_EQ(u, QStringLiteral("2"));
    EXPECT_EQ(o, QStringLiteral("40"));
    // With a sample the edits stay.
    u = QStringLiteral("0"), o = QStringLiteral("1000");
    EXPECT_TRUE(ZeichenGrenzenAusTexten(u, o, true, minKla, maxKla));
    EXPECT_EQ(o, QStringLiteral("1000"));
}

TEST_F(PanelRegelnTest, GespeicherterVersuchsplanAusserhalbLaedtAlsErster) {
    // The stored number counts from 1 and the result from 0, so 3 becomes 2. Both 0 and 5 lie
    // outside the four plans and fall back to the first.
    EXPECT_EQ(VersuchsplanIndexLaden(0, 4), 0);
    EXPECT_EQ(VersuchsplanIndexLaden(5, 4), 0);
    EXPECT_EQ(VersuchsplanIndexLaden(3, 4), 2);
    EXPECT_EQ(MethodenHilfeKontext(2), 7);
    EXPECT_EQ(MethodenHilfeKontext(9), 0);
}

TEST_F(PanelRegelnTest, SignifikanzBereichUndEreignisse) {
    // Both ends of the range count as valid, 0.001 and 0.998, and the nearest values outside are
    // refused.
    EXPECT_FALSE(SignifikanzGueltig(0.999));
    EXPECT_FALSE(SignifikanzGueltig(0.0005));
    EXPECT_TRUE(SignifikanzGueltig(0.001));
    EXPECT_TRUE(SignifikanzGueltig(0.998));
    EXPECT_FALSE(LDBereichGueltig(100, 100));
    EXPECT_TRUE(LDBereichGueltig(100, 100.5));

    // The number of events matters just when the first argument is true; then two events are
    // enough to lift the restriction.
    EXPECT_TRUE(EreignisBeschraenkung(false, 0).frei);
    EXPECT_TRUE(EreignisBeschraenkung(true, 2).frei);
    const TEreignisBeschraenkung eins = EreignisBeschraenkung(true, 1);
    EXPECT_FALSE(eins.frei);
    EXPECT_EQ(eins.hinweis, QStringLiteral("1 Ereignis (nur Expon./Weibull möglich)"));
    EXPECT_EQ(EreignisBeschraenkung(true, 0).hinweis,
              QStringLiteral("Keine Ereignisse (nur Expon. möglich)"));
}

// The choice before a lock is kept through every locked check (the forced choice is not
// remembered) and comes back once, when a sample frees the choice again.
TEST_F(PanelRegelnTest, ModellsperreMerktDieEigeneWahl) {
    TModellWahlMerker m;
    // The -7 is a marker: as long as it is still there, the function has not written to its
    // output.
    TModellWahl z{-7, -7};
    EXPECT_FALSE(ModellWahlSperreFolgen(m, true, {1, 0}, z));
    // The first locked check after a free one stores {3, 2}. The next one passes the forced {3,
    // 1}, which must not overwrite it, so the free call below gives back 3 and 2.
    EXPECT_FALSE(ModellWahlSperreFolgen(m, false, {3, 2}, z));
    EXPECT_FALSE(ModellWahlSperreFolgen(m, false, {3, 1}, z));
    EXPECT_EQ(z.wahl, -7);
    ASSERT_TRUE(ModellWahlSperreFolgen(m, true, {3, 1}, z));
    EXPECT_EQ(z.wahl, 3);
    EXPECT_EQ(z.verteilung, 2);
    // The remembered choice was used up by the previous call, so a second free check restores
    // nothing.
    EXPECT_FALSE(ModellWahlSperreFolgen(m, true, {0, 0}, z));
}

TEST_F(PanelRegelnTest, VerteilungslisteUndIhreMarken) {
    // The numbers ascend but have gaps, so a position in this list must not be taken for a
    // distribution number.
    const std::vector<Integer> nummern = AuswahlVerteilungsNummern(true, true);
    ASSERT_FALSE(nummern.empty());
    EXPECT_TRUE(std::is_sorted(nummern.begin(), nummern.end()));
    for (Integer d : nummern) {
        EXPECT_FALSE((d >= 22 && d <= 26) || (d >= 31 && d <= 36)) << d; // placeholders
        EXPECT_FALSE(VerteilungsTypKurztext(d).isEmpty());
    }
    EXPECT_EQ(nummern.front(), 1);
    EXPECT_EQ(nummern[1], 2);

    // The third entry ticked: its number, and only it, gets the mark.
    const Integer n = VerteilungsAnzahl(true, true);
    TIntAnzFeld marken;
    // The marks are indexed by distribution number, unlike the ticks, which follow list positions.
    // Filling with 7 exposes any slot that was not written.
    marken.fill(7);
    std::vector<bool> haken(nummern.size(), false);
    haken[2] = true;
    haken.back() = true;
    EXPECT_EQ(FumarkAusHaken(nummern, haken, n, marken), 2);
    // The loop also visits numbers missing from the list; their marks have to be cleared to 0 too.
    for (Integer d = 1; d <= n; ++d) {
        const bool soll = d == nummern[2] || d == nummern.back();
        EXPECT_EQ(marken[static_cast<size_t>(d)], soll ? 1 : 0) << d;
    }
    // Slot 0 belongs to no distribution and keeps its old value.
    EXPECT_EQ(marken[0], 7);
    // Nothing ticked: none counted, every mark 1..n cleared.
    std::fill(haken.begin(), haken.end(), false);
    EXPECT_EQ(FumarkAusHaken(nummern, haken, n, marken), 0);
    EXPECT_EQ(std::count(marken.begin() + 1, marken.begin() + n + 1, 0), n);
}

TEST_F(PanelRegelnTest, ParameterlisteOhneUndMitTestverteilungen) {
    // With every mark set, what is left out depends on the flag alone: 22 to 26 stay out in both
    // cases, and 27 to 30 come in when it is true.
    TIntAnzFeld marken;
    marken.fill(1);
    std::vector<Integer> erwartet;
    for (Integer d = 1; d <= 21; ++d) erwartet.push_back(d);
    EXPECT_EQ(ParameterListeNummern(marken, false), erwartet);
    for (Integer d = 27; d <= 30; ++d) erwartet.push_back(d);
    EXPECT_EQ(ParameterListeNummern(marken, true), erwartet);
    marken[2] = 0;
    // Without number 2 the list starts 1, 3, so the second position now holds 3.
    EXPECT_EQ(ParameterListeNummern(marken, false).at(1), 3);
    EXPECT_EQ(ParameterListenText(2), QStringLiteral("2=Weibull"));
}

TEST_F(PanelRegelnTest, UmrechnungenDerOptionen) {
    // The display is one higher than the stored value, and saving takes the one off again.
    EXPECT_EQ(ZeichenpunkteAnzeige(299), 300);
    EXPECT_EQ(ZeichenpunkteSpeichern(300), 299);
    EXPECT_EQ(KonfidenzniveauAnzeige(1.5), 0.9);
    EXPECT_EQ(KonfidenzniveauAnzeige(-0.1), 0.9);
    // NaN fails every ordinary comparison, so a range check has to be written so that NaN also
    // ends at 0.9.
    EXPECT_EQ(KonfidenzniveauAnzeige(std::nan("")), 0.9);
    // The value has to be rounded to double, because 0.95L and 0.95 differ where long double is
    // wider.
    EXPECT_EQ(KonfidenzniveauAnzeige(0.95L), 0.95);
    EXPECT_EQ(MindestensHundert(50), 100);
    EXPECT_EQ(MindestensHundert(5000), 5000);
    // Stored 4 and 9 share index 3, and saving that index writes 9, so a stored 4 does not come
    // back as 4.
    EXPECT_EQ(SchaetzverfahrenIndex(4), 3);
    EXPECT_EQ(SchaetzverfahrenIndex(9), 3);
    EXPECT_EQ(SchaetzverfahrenIndex(1), 1);
    EXPECT_EQ(SchaetzverfahrenAusIndex(3), 9);
    // The index is the stored number plus one, so -1 gives the first entry. A number beyond the
    // nine themes falls back to it as well.
    EXPECT_EQ(ThemaIndex(-1, 9), 0);
    EXPECT_EQ(ThemaIndex(3, 9), 4);
    EXPECT_EQ(ThemaIndex(42, 9), 0);
}

TEST_F(PanelRegelnTest, NutzungsvorgabenJedePruefungMitIhrerMeldung) {
    // 24 hours and 366 days are still allowed. The checks do not stop at the first failure, so two
    // wrong values give two messages, hours first.
    EXPECT_TRUE(NutzungsvorgabenPruefen(24, 366).isEmpty());
    EXPECT_EQ(NutzungsvorgabenPruefen(25, 0),
              QStringList({QStringLiteral("Ungültige Vorgabe für Betriebsstunden pro Tag !"),
                           QStringLiteral("Ungültige Vorgabe für Nutzungstage pro Jahr !")}));
    EXPECT_EQ(NutzungsvorgabenPruefen(0, 365).size(), 1);
    EXPECT_EQ(NutzungsvorgabenPruefen(8, 366.5).size(), 1);
}

TEST_F(PanelRegelnTest, KGAuswahlDateiHinUndZurueck) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("auswahl.KGW"));
    ErgebnisAuswahl.fill(0);
    // The selection accepts negative indices, so it must not be handled like a plain array that
    // starts at zero.
    ErgebnisAuswahl[-7] = 1;
    ErgebnisAuswahl[40] = 1;
    ASSERT_TRUE(KGAuswahlSpeichern(datei));
    // Setting everything to 1 before loading makes sure that the zeros checked below come from the
    // file.
    ErgebnisAuswahl.fill(1);
    QString fehler;
    ASSERT_TRUE(KGAuswahlLaden(datei, fehler)) << fehler.toStdString();
    EXPECT_EQ(ErgebnisAuswahl[-7], 1);
    EXPECT_EQ(ErgebnisAuswahl[40], 1);
    EXPECT_EQ(ErgebnisAuswahl[41], 0);
    EXPECT_EQ(ErgebnisAuswahl[86], 0);
}

TEST_F(PanelRegelnTest, FremdeOderBeschaedigteKGAuswahlAendertNichts) {
    QTemporaryDir ordner;
    const QString fremd = ordner.filePath(QStringLiteral("fremd.KGW"));
    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.KGW"));
    {
        TIniDatei ini(fremd);
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("Liniendicke"), QStringLiteral("3"));
        TIniDatei k(kaputt);
        // The first value is readable and the second is not. A loader that stored values while
        // reading would already have changed the selection, so the file has to be checked
        // completely first.
        k.WriteString(QStringLiteral("Optionen"), QStringLiteral("DEWE1"), QStringLiteral("0"));
        k.WriteString(QStringLiteral("Optionen"), QStringLiteral("DEWE2"), QStringLiteral("abc"));
    }
    ErgebnisAuswahl.fill(1);
    // The third name was never created, so a missing file is held to the same rule: false, a
    // message with the path, and an unchanged selection.
    for (const QString& datei : {fremd, kaputt, ordner.filePath(QStringLiteral("fehlt.KGW"))}) {
        QString fehler;
        EXPECT_FALSE(KGAuswahlLaden(datei, fehler)) << datei.toStdString();
        EXPECT_TRUE(fehler.contains(datei));
        EXPECT_EQ(ErgebnisAuswahl[1], 1);
    }
}

} // namespace
