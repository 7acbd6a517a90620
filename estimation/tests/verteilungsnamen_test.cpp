// Names of the distribution types and the formula terms from the user's store.
#include "statistik_fixture.h"

#include "registry.h"
#include "verteilungsnamen.h"

#include <QTemporaryDir>

// Swaps the registry store for an ini file in a temporary directory owned by the fixture, so each
// test starts with no keys and writes only its own. The file must be set before a test reads
// terms, which is why SetUp does it right after the base class.
class VerteilungsnamenTest : public StatistikTest {
protected:
    QTemporaryDir ordner;
    void SetUp() override {
        StatistikTest::SetUp();
        RegistrySpeicherSetzen(ordner.filePath(QStringLiteral("Registrierung.ini")));
    }
    // Undoes SetUp in reverse: the names are finalised while the temporary store is still set, and
    // the base class goes last.
    void TearDown() override {
        VerteilungsnamenFinalisieren();
        RegistrySpeicherSetzen(QString());
        StatistikTest::TearDown();
    }
    // Writes the key of one type as numbered values ParaTerm0, ParaTerm1 and so on, with the marks
    // beside them as ParaTermFont0 onwards. Marks are passed as text so that a test can store one
    // that is no number. The ASSERT leaves only this helper on failure; the calling test runs on.
    static void Schluessel(const QString& name, const QStringList& terme,
                           const QList<QString>& marken) {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(
            QStringLiteral("Software\\KXV Orlenz\\Verteilungsfunktionen\\") + name, true));
        for (int i = 0; i < terme.size(); ++i)
            reg.WriteString(QStringLiteral("ParaTerm") + QString::number(i), terme[i]);
        // The two lists may differ in length: a shorter list of marks leaves the remaining
        // ParaTermFont values unwritten.
        for (int i = 0; i < marken.size(); ++i)
            reg.WriteString(QStringLiteral("ParaTermFont") + QString::number(i), marken[i]);
        reg.CloseKey();
    }
};

TEST_F(VerteilungsnamenTest, Namen) {
    EXPECT_EQ(VerteilungsName(2), QStringLiteral("Weibullverteilung"));
    // Both types share the long name, yet VRZWeib has a key name of its own, checked below.
    EXPECT_EQ(VerteilungsName(vtVRZWeib), VerteilungsName(vtWeibull));
    EXPECT_EQ(VerteilungsKurzname(24), QStringLiteral("(Fisher) F"));
    EXPECT_EQ(VerteilungsKurzname(25), QStringLiteral("(Student) t"));
    EXPECT_EQ(VerteilungsName(vtFisher), QStringLiteral("(Fishersche) F - Verteilung"));
    EXPECT_EQ(VerteilungsName(vtStudent), QStringLiteral("(Studentsche) t - Verteilung"));
    EXPECT_EQ(VerteilungsKurzname(vtInverseGauss), QString::fromUtf8("InverseGauß"));
    EXPECT_EQ(VerteilungsKurzname(0), QStringLiteral("Beste Ver."));
    // Types run from 0 to 26, so -1 and 27 are the nearest values outside and must give an empty
    // name instead of reading past the table.
    EXPECT_TRUE(VerteilungsName(-1).isEmpty());
    EXPECT_TRUE(VerteilungsKurzname(27).isEmpty());
    EXPECT_EQ(FormelSchluesselName(26), QStringLiteral("VRZWeib"));
    EXPECT_TRUE(FormelSchluesselName(0).isEmpty());
}

// A row without key in the store takes the built-in terms (symbol-font letters marked); row
// 0 has none.
TEST_F(VerteilungsnamenTest, OhneSchluesselDieVorgabeTerme) {
    ParaTerm[3][1] = QStringLiteral("alt");
    ParaTermFont[3][1] = 1;
    VerteilungsnamenInitialisieren();
    struct Fall {
        Integer typ;
        const char* terme[3];
        Byte marken[3];
    };
    for (const Fall& f : {Fall{vtBest, {"", "", ""}, {0, 0, 0}},
                          Fall{vtExpo, {"l", "-", "t0"}, {1, 0, 0}},
                          Fall{vtWeibull, {"b", "T", "t0"}, {1, 0, 0}},
                          Fall{vtMaxwell, {"s", "-", "t0"}, {1, 0, 0}},
                          Fall{vtErlang, {"k", "l", "t0"}, {0, 1, 0}},
                          Fall{vtStudent, {"n", "-", "-"}, {0, 0, 0}},
                          Fall{vtVRZWeib, {"b", "T", "t0"}, {1, 0, 0}}})
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ParaTerm[f.typ][i], QString::fromLatin1(f.terme[i])) << f.typ << " " << i;
            EXPECT_EQ(ParaTermFont[f.typ][i], f.marken[i]) << f.typ << " " << i;
        }
}

TEST_F(VerteilungsnamenTest, TermeJeZeile) {
    Schluessel(QStringLiteral("Weibull"), {"b", "T", "t0"}, {"0", "0", "0"});
    // 257 is 256 + 1, so its low byte is 1, the mark expected below.
    Schluessel(QStringLiteral("(Fisher) F"), {"f1", "f2"}, {"1", "257"});
    Schluessel(QStringLiteral("(Student) t"), {"n"}, {"Symbol"});
    Schluessel(QString::fromUtf8("InverseGauß"), {"l", "m"}, {});
    // The keys must be complete before this call, which carries them from the store into ParaTerm
    // and ParaTermFont.
    FormelTermeLesen();
    EXPECT_EQ(ParaTerm[vtWeibull][2], QStringLiteral("t0"));
    // F and t each get the terms of their own key.
    EXPECT_EQ(ParaTerm[vtFisher][0], QStringLiteral("f1"));
    EXPECT_EQ(ParaTerm[vtFisher][1], QStringLiteral("f2"));
    EXPECT_EQ(ParaTermFont[vtFisher][0], 1);
    EXPECT_EQ(ParaTermFont[vtFisher][1], 1) << "only the low byte counts";
    EXPECT_EQ(ParaTerm[vtStudent][0], QStringLiteral("n"));
    EXPECT_EQ(ParaTermFont[vtStudent][0], 0) << "a mark that is no integer reads 0";
    EXPECT_EQ(ParaTerm[vtInverseGauss][1], QStringLiteral("m"));
    // The key exists but holds no marks, and a missing mark counts as 0.
    EXPECT_EQ(ParaTermFont[vtInverseGauss][0], 0);
    EXPECT_EQ(ParaTerm[vtMaxwell][0], QStringLiteral("s")) << "no key: the built-in terms";
    EXPECT_TRUE(ParaTerm[vtBest][0].isEmpty());
}
