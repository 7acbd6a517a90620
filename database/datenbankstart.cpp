/*
 * Sets up the shared state of the database parts at start, writing protocol steps in between, and
 * at exit calls `SchadDatenbankIni` with 'W' before it releases the fields that start-up created
 * first.
 */
#include "datenbankstart.h"

#include "protokoll.h"
#include "schaddatenbank.h"
#include "systemtabellen.h"
#include "tabellenwerkzeuge.h"

void DatenbankInitialisieren() {
    StoerFelderAnlegen();
    ProgrammprotokollSchritt(QStringLiteral("sqlwahlbasis initialization"));
    AnwenderBegriffeInitialisieren();
    ProgrammprotokollSchritt(QStringLiteral("ZuvDatenbankConst initialization"));
    ZuvTexte = {};
    ZuvKWRecordLeeren();
    ProgrammprotokollSchritt(QStringLiteral("DbtableTool initialization"));
    ProgrammprotokollSchritt(QStringLiteral("dbtool2 initialization"));
    MaxSpaltenbreite = 30;
}

void DatenbankFinalisieren() {
    SchadDatenbankIni('W');
    StoerFelderFreigeben();
}
