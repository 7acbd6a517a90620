#pragma once
// The report fixture of the analysis steps: the evaluation fixture with the report module, a
// report without window, the run context, and the presets, selections, sample list and ports
// the steps touch put back afterwards.

#include "kennwert_fixture.h"

#include "aktionsmodul.h"
#include "analyselauf.h"
#include "grafikseiten.h"
#include "hauptauswertung.h"
#include "modellvorgaben.h"
#include "reportdokument.h"
#include "reportseiten.h"
#include "schaetzschalter.h"
#include "stichprobendoku.h"
#include "stichprobeneingabe.h"
#include "stichprobenliste.h"
#include "stichvorgaben.h"

#include <memory>

class BerichtTest : public KennwertTest {
protected:
    void SetUp() override {
        KennwertTest::SetUp();
        ReportsInitialisieren();
        ErgebnisZeilentexteLeeren();
        modell_ = ModellAuswahl;
        auswahl_ = ErgebnisAuswahl;
        weiBayes_ = WeiBayesSchalter;
        StichReduktionZuruecksetzen();
        // A sample loaded by the tests counts as typed into the memo.
        DatenmatrixArt = u'M';
        MemoStichName = QStringLiteral("Memoprobe");
        bericht = std::make_unique<TReportSeitenOhneFenster>();
        kontext = std::make_unique<TAnalyseLaufKontext>();
    }
    void TearDown() override {
        bericht.reset();
        kontext.reset();
        WeibullPapierBild.zuruecksetzen();
        KomplexGrafikAuswerten.zuruecksetzen();
        KlassierungsVorgabeDienst.zuruecksetzen();
        ModellAuswahl = modell_;
        ErgebnisAuswahl = auswahl_;
        WeiBayesSchalter = weiBayes_;
        StichReduktionZuruecksetzen();
        StichprobenlisteFreigeben();
        StichprobenlisteAnzahl = 0;
        AktStichNummer = -1;
        AktZensArt = 0;
        DatenmatrixArt = u'&';
        MemoStichName.clear();
        LaufMin = LaufMax = 0;
        AnzahlAusfaelle = AnzahlRechtszens = AnzahlLinkszens = 0;
        ErgebnisZeilentexteLeeren();
        ReportsFinalisieren();
        KennwertTest::TearDown();
    }

    // The main evaluation of one result letter.
    bool Lauf(char16_t ergart, Integer analyseart, const TQuantile* werte = nullptr,
              const std::vector<Integer>& arten = {}) {
        kontext->Ergart = ergart;
        return Hauptauswertung(1, QString(), analyseart, arten, false, *bericht, *kontext, werte);
    }
    QString Text() const { return bericht->Bericht().Dokument().toPlainText(); }
    TReportDokument& Dok() { return bericht->Bericht(); }
    // Field f (0 lower, 1 value, 2 upper, 3 label) of text row r.
    static QString Feld(int r, int f) {
        QString zeile = ErgebnisZeilentexte[size_t(r)];
        zeile.remove(0, 2);
        return zeile.split(QStringLiteral("\t\t")).value(f);
    }

    std::unique_ptr<TReportSeitenOhneFenster> bericht;
    std::unique_ptr<TAnalyseLaufKontext> kontext;

private:
    TModellAuswahlRecord modell_;
    TErgebnisAuswahl auswahl_;
    bool weiBayes_ = false;
};
