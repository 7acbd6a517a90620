// The project records: defaults, the results folder without a project and the remembered
// project-file path.
#include "projekte_fixture.h"

#include "homeordner.h"
#include "inidatei.h"
#include "meldung.h"
#include "uhr.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class ProjektdatenTest : public ProjekteTest {};

TEST_F(ProjektdatenTest, ErgebnisordnerOhneProjektWirdNichtAngelegt) {
    ErgebnisOrdnerSetzen();
    EXPECT_EQ(Projektdaten.TLX_Projektname, QStringLiteral("DUR-MEX "));
    EXPECT_EQ(QFileInfo(Projektdaten.TLX_Projektordner).fileName(), QStringLiteral("RESULTS"));
    EXPECT_FALSE(QFileInfo::exists(Projektdaten.TLX_Projektordner));
}

TEST_F(ProjektdatenTest, VorgabenBehaltenDenProjektpfad) {
    Projektdaten.TLX_Projektpfadkomplett = QStringLiteral("/tmp/p/Projekt.TLXP");
    Projektdaten.TLX_Analyseanzahl = 9;
    ProjektVorgabenSetzen();
    EXPECT_EQ(Projektdaten.TLX_Projektpfadkomplett, QStringLiteral("/tmp/p/Projekt.TLXP"));
    EXPECT_EQ(Projektdaten.TLX_Analyseanzahl, 0);
    EXPECT_EQ(Projektdaten.TLX_Projektname, QStringLiteral("DUR-MEX "));
    EXPECT_EQ(Projektdaten.TLX_Projektbeschreibung, QStringLiteral("Beispielprojekt"));
    EXPECT_EQ(Stichprobendaten.TLX_Objektbeschreibung, QStringLiteral("Fahrzeug "));
    EXPECT_EQ(Stichprobendaten.TLX_ObereKlassenGrenze, 1000);
    EXPECT_EQ(Stichprobendaten.TLX_KlassenBreite, 100);
    EXPECT_EQ(Stichprobendaten.TLX_Nevada_Periodenart, 3);
    EXPECT_EQ(Stichprobendaten.TLX_Nevada_Periodenanzahl_Ausfall, 10);
    EXPECT_GT(Projektdaten.TLX_Projektstartdatum, 0);
}

TEST_F(ProjektdatenTest, ProjektpfadImProgrammIniHinUndZurueck) {
    Projektdaten.TLX_Projektpfadkomplett = QStringLiteral("/daten/Motor.TLXP");
    ProjektpfadSichern(u'W');
    Projektdaten.TLX_Projektpfadkomplett.clear();
    ProjektpfadSichern(u'R');
    EXPECT_EQ(Projektdaten.TLX_Projektpfadkomplett, QStringLiteral("/daten/Motor.TLXP"));
    QFile::remove(ProgrammIniDatei());
    ProjektpfadSichern(u'R');
    EXPECT_TRUE(Projektdaten.TLX_Projektpfadkomplett.isEmpty());
}

// The report files lie in the project folder, named after the project, cleaned to letters,
// digits and "_"; the folder is made when missing. A folder that cannot be made (a file in its
// place) leaves the path in the project folder, with the message.
TEST_F(ProjektdatenTest, ReportdateienImProjektordner) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    Projektdaten.TLX_Projektname = QStringLiteral("DUR-MEX ");
    Projektdaten.TLX_Projektordner = wurzel.filePath(QStringLiteral("Projekte/Motor"));
    JetztZeit.installieren([] { return QDateTime(QDate(2026, 12, 16), QTime(6, 0, 56)); });
    const QString ordner = Projektdaten.TLX_Projektordner + u'/';
    EXPECT_EQ(ProjektReportDatei(), ordner + QStringLiteral("DUR_MEX__Ergebnisreport.RTF"));
    EXPECT_TRUE(QFileInfo(ordner).isDir());
    EXPECT_EQ(ProjektEinzelreportDatei(), ordner + QStringLiteral("DUR_MEX__20261216060056_Einzelreport.RTF"));
    Projektdaten.TLX_Projektname = QStringLiteral("../Lager");
    EXPECT_EQ(ProjektReportDatei(), ordner + QStringLiteral("A___Lager_Ergebnisreport.RTF"));
    JetztZeit.zuruecksetzen();

    QFile sperre(wurzel.filePath(QStringLiteral("Datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    Projektdaten.TLX_Projektordner = wurzel.path();
    Ruhemodus = false; // an error box, which quiet mode would skip
    EXPECT_EQ(ProjektDateiPfad(QStringLiteral("Datei"), QStringLiteral("X"), QStringLiteral("RTF"), false, true),
              wurzel.path() + QStringLiteral("/X.RTF"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("kann nicht angelegt werden !")));
    EXPECT_EQ(ProjektDateiPfad(QString(), QString(), QString(), true, false), wurzel.path() + u'/');
}

} // namespace
