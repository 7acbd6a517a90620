// The project panel's method and output list texts.

#include "analyse_fixture.h"

#include "ausgabelisten.h"
#include "erneuerungstitel.h"
#include "ergebnistexte.h"

namespace {

// Process kind and method are globals that steer the list texts, so they are reset after each
// test.
class AusgabelistenTest : public AnalyseTest {
protected:
    void TearDown() override {
        ErneuerungsEinstellungenZuruecksetzen();
        AnalyseTest::TearDown();
    }
};

TEST_F(AusgabelistenTest, MethodsThatNeedTheSampleAreMarked) {
    // The old entry must disappear: the list is rebuilt with eight texts, not extended to nine.
    QStringList texte{QStringLiteral("alt")};
    AnalyseartenEintragen(texte, 8);
    ASSERT_EQ(texte.size(), 8);
    for (int i = 0; i < 8; ++i) {
        // Index i stands for method i + 1, so methods 1, 2, 3 and 5 carry the mark.
        const bool markiert = i == 0 || i == 1 || i == 2 || i == 4;
        EXPECT_EQ(texte[i], AnalyseMethodeText(i + 1, false) +
                                (markiert ? QStringLiteral(" * ") : QString()))
            << i;
    }
}

TEST_F(AusgabelistenTest, EntriesSevenAndNineFollowMethodAndProcessKind) {
    struct Fall {
        int methode, art;
        const char *t7, *t9;
    };
    // "alt 7" and "alt 9" mean that the entry keeps its old text: process kind 4 changes neither,
    // kind 5 only the seventh.
    const Fall faelle[] = {
        {1, 0, "Grafik Verteilung F(t)", "Grafik Dichte f(t)"},
        {6, 0, "Grafik Ern.-Fkt. H(t)", "Grafik Ern.-Dichte h(t)"},
        {6, 1, "Momentanverfügbarkeit", "Intervallverfügbarkeit"},
        {6, 2, "Aufgabenverfügbarkeit", "Aufgabenverfügbarkeit"},
        {6, 3, "Vorwärtsrek.", "Rückwärtsrek."},
        {6, 4, "alt 7", "alt 9"},
        {6, 5, "Mittl.Restnutzungsd.", "alt 9"},
    };
    for (const Fall& f : faelle) {
        ErneuerungsMethode = f.methode;
        ProzessArt = f.art;
        QStringList liste;
        // Each entry starts with its own index as text, which makes an untouched one recognisable.
        for (int i = 0; i < 15; ++i)
            liste << QStringLiteral("alt %1").arg(i);
        AusgabelisteFuellen(liste);
        EXPECT_EQ(liste[7], QString::fromUtf8(f.t7)) << f.methode << "/" << f.art;
        EXPECT_EQ(liste[9], QString::fromUtf8(f.t9)) << f.methode << "/" << f.art;
    }
    // A list too short to have entries 7 and 9 is left as it is.
    QStringList kurz{QStringLiteral("a"), QStringLiteral("b")};
    AusgabelisteFuellen(kurz);
    EXPECT_EQ(kurz, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
