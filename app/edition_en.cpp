// The English edition: the characteristic-value report database is made sure of at every start
// (after the named connections are loaded) and released at the end; the chart frames' dashboard
// commands open the dashboard.
#include "edition.h"

#include "dashboardfenster.h"
#include "grafikframe.h"
#include "kwbbasis.h"

void EditionAnbinden(std::vector<TProgrammSchritt>& schritte) {
    ProgrammSchrittEinfuegen(schritte, QStringLiteral("Zintool"),
                             {QStringLiteral("KWB"), KWBStart, KWBEnde});
    GrafikAnDashboard.installieren(DashboardUebernehmen);
}
