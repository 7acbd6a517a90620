/*
 * Turns a grid into a new database table through a chain of steps: choose the connection, ask for
 * a free name, confirm, create the table, copy the rows and report. A step that is cancelled or
 * fails ends the chain, so nothing is created before the confirmation.
 */
#include "datentabellenexport.h"

#include "aliasregister.h"
#include "datenbankwahl.h"
#include "fortschritt.h"
#include "meldung.h"
#include "sqleingabe.h"
#include "sqlnamen.h"
#include "tabellenanlage.h"
#include "tabellenexport.h"

namespace {

// The name of the new table; empty when cancelled.
QString TabellennameFragen(const QString& alias) {
    // Repeats until the name is usable and free. Leaving the input empty counts as cancelling.
    for (;;) {
        QString name;
        if (!EingabeAbfrageMitAbbruch(QStringLiteral("Tabellenexport"),
                                      QStringLiteral("Tabellennamen eingeben"), QString(), name,
                                      QString()) ||
            name.isEmpty())
            return {};
        // Checked first, so the database is only asked about names that passed.
        const QString fehler = TabellennameFehler(name);
        if (!fehler.isEmpty()) {
            Meldung(fehler, 1);
            continue;
        }
        if (!ADOTabelleVorhanden(alias, name)) return name;
        Meldung(QStringLiteral("Tabelle: ") + name +
                    QStringLiteral(" ist bereits vorhanden !\r\nBitte wählen Sie einen anderen Namen"),
                1);
    }
}

} // namespace

void GridInDatenbanktabelle(const TZellenTabelle& gitter) {
    const QString alias = DatenbankWaehlen(QString());
    // An empty alias skips the lookup; no choice and no connection both end the command here.
    TVerbindung* v = alias.isEmpty() ? nullptr : ADOAliasVerbindung(alias);
    if (!v) return;
    const QString name = TabellennameFragen(alias);
    if (name.isEmpty()) return;
    if (!FrageJaNein(QStringLiteral("Tabelle ") + name + QStringLiteral(" in der Datenbank ") + alias +
                     QStringLiteral(" anlegen ?")))
        return;
    if (!ADOXTabelleAnlegen(gitter, v, name)) {
        Meldung(QStringLiteral("Datenbanktabelle kann nicht angelegt werden !"), 1);
        return;
    }
    // Progress starts once the table exists, with the row count as its total, and ends before the
    // summary appears.
    FortschrittStarten(gitter.RowCount(), QStringLiteral("Export läuft"));
    const TTabellenExportErgebnis e = GridZeilenInTabelle(gitter, v, name);
    FortschrittBeenden();
    Meldung(TabellenExportMeldung(alias, name, e), 0);
}
