// System tables, user terms, the damage database's record and keys, the database start-up.

#include "datenbankstart.h"
#include "homeordner.h"
#include "inidatei.h"
#include "schaddatenbank.h"
#include "statistik_fixture.h"
#include "systemtabellen.h"
#include "undefiniert.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Checks the numbered system tables, the replaceable user terms and the settings kept in the
// program's ini file. Each case runs between DatenbankInitialisieren and DatenbankFinalisieren,
// and the ini file is removed before the start and after the end, so no case meets settings that
// another one wrote. The terms live in globals that the cases change directly, which is why
// TearDown puts them back.
class SystemTabellenTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        QFile::remove(ProgrammIniDatei());
        DatenbankInitialisieren();
    }
    void TearDown() override {
        // Ends the database before the file is removed: after a shutdown the ini file holds keys,
        // as ObjectTermAndDamageKeys shows, and the next case must not find them.
        DatenbankFinalisieren();
        UserBegriffeAktivieren = true;
        AnwenderBegriffe = {};
        StandardBegriffe = {};
        QFile::remove(ProgrammIniDatei());
        StatistikTest::TearDown();
    }
};

TEST_F(SystemTabellenTest, TableNamesAndDisplayNames) {
    EXPECT_EQ(SystemTabellenName(0), QStringLiteral("system_ausfallkategorien"));
    // 0 and 37 share one table name. Valid numbers run from 0 to 54; the neighbours -1 and 55 give
    // an empty string.
    EXPECT_EQ(SystemTabellenName(37), QStringLiteral("system_ausfallkategorien"));
    EXPECT_EQ(SystemTabellenName(54), QStringLiteral("MENGENEINHEITEN"));
    EXPECT_EQ(SystemTabellenName(55), QString());
    EXPECT_EQ(SystemTabellenName(-1), QString());
    EXPECT_EQ(SystemTabellenBezeichnung(4), QStringLiteral("Einmalkosten"));
    EXPECT_EQ(SystemTabellenBezeichnung(36), QStringLiteral("Standard-Objekttypen"));
    EXPECT_EQ(SystemTabellenBezeichnung(32), QStringLiteral("Sonderwerkzeuge für korrektive Maßnahmen"));
    EXPECT_EQ(SystemTabellenBezeichnung(54), QStringLiteral("Mengeneinheiten"));
    EXPECT_EQ(SystemTabellenBezeichnung(55), QString());
    // Table 4 takes its display name from term 1, so setting the term changes the name from
    // "Einmalkosten" without touching the table list.
    AnwenderBegriffe[1] = QStringLiteral("Anschaffung");
    EXPECT_EQ(SystemTabellenBezeichnung(4), QStringLiteral("Anschaffung"));
}

TEST_F(SystemTabellenTest, UserTermsFallBackToTheirDefaults) {
    // Terms count from 1 to 12; the numbers on either side give the placeholder text instead of
    // failing.
    EXPECT_EQ(AnwenderBegriffText(0), QStringLiteral("Unbelegter Begriff"));
    EXPECT_EQ(AnwenderBegriffText(13), QStringLiteral("Unbelegter Begriff"));
    EXPECT_EQ(AnwenderBegriffText(12), QStringLiteral("LD"));
    AnwenderBegriffe[2] = QString();
    EXPECT_EQ(AnwenderBegriffText(2), QStringLiteral("Periodische Kosten"));
    // 10006 characters with a line break inside: the term must come back neither shortened nor cut
    // at the break.
    const QString lang = QString(10000, u'k') + QStringLiteral("\r\nzwei");
    AnwenderBegriffe[3] = lang;
    EXPECT_EQ(AnwenderBegriffText(3), lang);
    // Switching the terms off hides the stored text without deleting it: AnwenderBegriffe[3] still
    // holds the long string while the default is returned.
    UserBegriffeAktivieren = false;
    EXPECT_EQ(AnwenderBegriffText(3), QStringLiteral("Korrektive Kosten"));
}

TEST_F(SystemTabellenTest, UserTermsAreReadFromTheOptionsAndWrittenBack) {
    {
        TIniDatei ini(ProgrammIniDatei());
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("AnwenderBegriff9"), QStringLiteral("Maschine"));
        // This key and the next two name no term from 1 to 12. Reading has to get past them, and
        // term 0 keeps its placeholder.
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("AnwenderBegriff0"), QStringLiteral("x"));
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("AnwenderBegriff13"), QStringLiteral("x"));
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("AnwenderBegriffX"), QStringLiteral("x"));
        ini.WriteString(QStringLiteral("Optionen"), QStringLiteral("UserBegriffeAktivieren"), QStringLiteral("1"));
    }
    AnwenderBegriffeInitialisieren();
    EXPECT_EQ(AnwenderBegriffText(9), QStringLiteral("Maschine"));
    EXPECT_EQ(AnwenderBegriffText(0), QStringLiteral("Unbelegter Begriff"));
    EXPECT_EQ(AnwenderBegriffText(10), QStringLiteral("Objekte"));
    UserBegriffeAktivieren = false;
    // Term 1 was never set, so its default text is what gets written.
    AnwenderBegriffeIni('W', QString());
    const TIniDatei ini(ProgrammIniDatei());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Optionen"), QStringLiteral("AnwenderBegriff1"), QString()),
              QStringLiteral("Einmalkosten"));
    // The fallback is true, so a missing key would fail here; only a stored false passes.
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("Optionen"), QStringLiteral("UserBegriffeAktivieren"), true));
}

TEST_F(SystemTabellenTest, ObjectTermAndDamageKeys) {
    EXPECT_EQ(ObjektBezeichnungMitLeerzeichenText(), QStringLiteral(" Objekte "));
    StoerFelder->OBJEKTNAME = QStringLiteral("Fahrzeuge");
    EXPECT_EQ(ObjektBezeichnung(), QStringLiteral("Fahrzeuge"));
    EXPECT_EQ(ZuvKWRecord.ZKW_Par1, UndefiniertWert);
    EXPECT_EQ(ZuvKWRecord.ZKW_AUSFWKT, UndefiniertWert);
    EXPECT_FALSE(ZuvKWRecord.ZKW_Belegt);
    DatenbankFinalisieren();
    EXPECT_EQ(StoerFelder, nullptr);
    const TIniDatei ini(ProgrammIniDatei());
    for (const char* k : {"DaBaFileName32", "Query-File", "Schad_Alias", "Schad_Name"}) {
        EXPECT_TRUE(ini.ValueExists(QStringLiteral("Optionen"), QString::fromLatin1(k))) << k;
        // The fallback "?" tells a key stored with an empty value from one that is absent.
        EXPECT_EQ(ini.ReadString(QStringLiteral("Optionen"), QString::fromLatin1(k), QStringLiteral("?")),
                  QString()) << k;
    }
    // Starts again because TearDown finalises once more, and StoerFelder is null until then.
    DatenbankInitialisieren();
    Schadbasispfad = QStringLiteral("/daten/schad");
    EXPECT_TRUE(SchadbasispfadIni('W'));
    EXPECT_EQ(TIniDatei(ProgrammIniDatei()).ReadString(QStringLiteral("Optionen"), QStringLiteral("Schadbasispfad"), {}),
              QStringLiteral("/daten/schad"));
}

} // namespace
