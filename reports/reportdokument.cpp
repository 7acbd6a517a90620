/*
 * Registers each report document with the shared style sheet when it is created, deregisters it
 * when it is destroyed, and switches its undo history off.
 */
#include "reportdokument.h"

#include "aktionsmodul.h"
#include "stilvorlage.h"

TRVStyle& ReportStile() {
    static TRVStyle ersatz;
    return rvActionsResource ? rvActionsResource->RVStyle2 : ersatz;
}

TReportDokument::TReportDokument() : caret_(&dokument_) {
    dokument_.setUndoRedoEnabled(false);
    ReportStile().DokumentAnmelden(&dokument_);
}

TReportDokument::~TReportDokument() {
    ReportStile().DokumentAbmelden(&dokument_);
}
