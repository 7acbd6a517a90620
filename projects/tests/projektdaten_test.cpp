// The project records: defaults, the results folder without a project and the remembered
// project-file path.
#include "projekte_fixture.h"

#include "homeordner.h"
#include "inidatei.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace
