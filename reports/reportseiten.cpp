/*
 * Stands in for the report editor frame in runs without a window. Text goes into a report document
 * this object creates and deletes, while each Add method only records its caption in one shared
 * list and returns nullptr.
 */
#include "reportseiten.h"

#include "reportdokument.h"

TReportSeitenOhneFenster::TReportSeitenOhneFenster() : bericht_(new TReportDokument) {}

TReportSeitenOhneFenster::~TReportSeitenOhneFenster() { delete bericht_; }

TReportDokument& TReportSeitenOhneFenster::Bericht() { return *bericht_; }

// A caption already listed is not added again: "A", "B", "A" leaves "A", "B", in the order of
// first use.
void TReportSeitenOhneFenster::seite(const QString& titel)
{
    if (!titel_.contains(titel))
        titel_.append(titel);
}

QWidget* TReportSeitenOhneFenster::AddLeereSeite(const QString& titel)
{
    seite(titel);
    return nullptr;
}

QWidget* TReportSeitenOhneFenster::AddGrafikSeite(const QString& titel)
{
    seite(titel);
    return nullptr;
}

QWidget* TReportSeitenOhneFenster::AddKomplexGrafik(const QString& titel)
{
    seite(titel);
    return nullptr;
}

QWidget* TReportSeitenOhneFenster::AddKennwerteSeite(const QString& titel)
{
    seite(titel);
    return nullptr;
}

void TReportSeitenOhneFenster::GrafikSeitenLoeschen() { titel_.clear(); }

void TReportSeitenOhneFenster::AllesLoeschen()
{
    bericht_->Dokument().clear();
    bericht_->Caret() = QTextCursor(&bericht_->Dokument());
    GrafikSeitenLoeschen();
}

void TReportSeitenOhneFenster::GeheZumDokumentenAnfang()
{
    bericht_->Caret().movePosition(QTextCursor::Start);
}

QStringList TReportSeitenOhneFenster::SeitenTitel() const { return titel_; }
