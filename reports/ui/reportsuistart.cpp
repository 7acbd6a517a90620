/*
 * Creates and later frees the action set that the editor frames share.
 */
#include "reportsuistart.h"

#include "rvaktionen.h"

void ReportsUiInitialisieren() {
    RVAktionenAnlegen();
}

void ReportsUiFinalisieren() {
    RVAktionenFreigeben();
}
