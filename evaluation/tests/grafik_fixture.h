#pragma once
// The characteristic-value fixture with the chart record allocated, the chart options and the
// remembered drawing limits put back after each test, and readers of the record's series.

#include "kennwert_fixture.h"

#include "ergebnistexte.h"
#include "grafikzustand.h"
#include "grafrec.h"
#include "optionswerte.h"
#include "stichprobeneingabe.h"
#include "undefiniert.h"
#include "vertrauensgrenzen.h"

#include <utility>
#include <vector>

class GrafikTest : public KennwertTest {
protected:
    void SetUp() override {
        KennwertTest::SetUp();
        GrafikObjekteAnlegen();
        schalter_ = {EmpVerEinzelwert, KonFiAnz,  EmpWeAnz,        ZweiAchsenEmpDichte,
                     KonFiAnzAR,       KonFiAnzDI, Punkte_sichtbar, GrafikMitModell};
        zahlen_ = {ZeiKlaZaNeu, ArtAutoGrafikGrenze, AnalyseVorgabe->fHistKla};
        grenzen_ = GemerkteZeichenGrenzen;
        konfMoeglich_ = KonfGrenzenMoeglich;
        Punkte_sichtbar = true;
        ArtAutoGrafikGrenze = 0;
        ZeiKlaZaNeu = 299;
        Ve_in_pro = false;
        GrafikZustandZuruecksetzen();
    }
    void TearDown() override {
        EmpVerEinzelwert = schalter_[0], KonFiAnz = schalter_[1], EmpWeAnz = schalter_[2];
        ZweiAchsenEmpDichte = schalter_[3], KonFiAnzAR = schalter_[4], KonFiAnzDI = schalter_[5];
        Punkte_sichtbar = schalter_[6], GrafikMitModell = schalter_[7];
        ZeiKlaZaNeu = zahlen_[0], ArtAutoGrafikGrenze = zahlen_[1];
        AnalyseVorgabe->fHistKla = zahlen_[2];
        GemerkteZeichenGrenzen = grenzen_;
        KonfGrenzenMoeglich = konfMoeglich_;
        GrafikZustandZuruecksetzen();
        GrafikDatenVorhanden = false;
        YMaximumVorgabe = -1;
        GrafikHinweisText.clear();
        GrafikObjekteFreigeben();
        DatenmatrixArt = u'&';
        MemoStichName.clear();
        KennwertTest::TearDown();
    }

    // A typed sample named "Probe" with its empirical distribution (parameters to estimate).
    static void Probe(std::vector<Extended> a, std::vector<Extended> r = {}) {
        Stichprobe(std::move(a), std::move(r));
        DatenmatrixArt = u'M';
        MemoStichName = QStringLiteral("Probe");
    }
    // Drawing limits of the presets and the remembered pair.
    static void Grenzen(Extended unten, Extended oben) {
        AnalyseVorgabe->fUGrZeich = unten;
        AnalyseVorgabe->fOGrZeich = oben;
        GemerkteZeichenGrenzen = {unten, oben};
    }
    // Value of series g (from 0) at point p in the record's layout.
    static Extended Wert(Integer g, Integer p) {
        const TGrafRec& r = *GrafRec;
        return r.Data[static_cast<size_t>(r.DatenLinear ? g * r.nPts + p : p * r.nGroup + g)];
    }
    // The first mark slot whose caption starts with `text`, 0 when none.
    static Integer Marke(const QString& text) {
        for (Integer n = 1; n <= GrafBezugspunkte; ++n)
            if (GrafRec->GBPT[n].startsWith(text)) return n;
        return 0;
    }
    // How many mark slots carry a caption starting with `text`.
    static Integer MarkenAnzahl(const QString& text) {
        Integer z = 0;
        for (Integer n = 1; n <= GrafBezugspunkte; ++n)
            z += GrafRec->GBPT[n].startsWith(text) ? 1 : 0;
        return z;
    }

private:
    std::array<bool, 8> schalter_{};
    std::array<Integer, 3> zahlen_{};
    std::array<Extended, 2> grenzen_{};
    bool konfMoeglich_ = true;
};
