#include "datenbankstart.h"

#include "protokoll.h"
#include "schaddatenbank.h"
#include "systemtabellen.h"

void DatenbankInitialisieren() {
    StoerFelderAnlegen();
    ProgrammprotokollSchritt(QStringLiteral("sqlwahlbasis initialization"));
    AnwenderBegriffeInitialisieren();
    ProgrammprotokollSchritt(QStringLiteral("ZuvDatenbankConst initialization"));
    ZuvTexte = {};
    ZuvKWRecordLeeren();
}

void DatenbankFinalisieren() {
    SchadDatenbankIni('W');
    StoerFelderFreigeben();
}
