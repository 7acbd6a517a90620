#pragma once
// The statistics fixture with the recording fakes of the environment's ports (message boxes,
// cursor, window title), the evaluation services at their real defaults, the chart record,
// and a helper that loads a sample and computes its empirical distribution.

#include "statistik_fixture.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "auswertungsstart.h"
#include "dienstattrappen.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "grafrec.h"
#include "schaetzschalter.h"

#include <algorithm>
#include <optional>
#include <vector>

class ModellTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        AuswertungsDiensteZuruecksetzen();
        dienste.emplace();
        GrafikObjekteAnlegen();
        AnalyseVorgabe->fSicherVor = 0.9L;
        AnalyseVorgabe->fBiasKorr = false;
        UmfMax = 10000;
        EmpirAktuell = false;
    }
    void TearDown() override {
        GrafikObjekteFreigeben();
        dienste.reset();
        AuswertungsDiensteZuruecksetzen();
        StichDatenGeladen = false;
        StatistikTest::TearDown();
    }

    // Failures and right-censored values as the current sample with its empirical distribution.
    static void Stichprobe(std::vector<Extended> a, std::vector<Extended> r = {}) {
        DatenMatrixReset();
        std::sort(a.begin(), a.end());
        std::sort(r.begin(), r.end());
        const std::vector<Extended>* spalten[2] = {&a, &r};
        for (Integer s = 1; s <= 2; ++s) {
            const std::vector<Extended>& v = *spalten[s - 1];
            DatenMatrixSchreiben(s, 0, static_cast<Extended>(v.size()));
            for (size_t i = 0; i < v.size(); ++i)
                DatenMatrixSchreiben(s, static_cast<Integer>(i + 1), v[i]);
        }
        DatenMatrixSchreiben(3, 0, 0);
        StichEin->fNa = static_cast<Integer>(a.size());
        StichEin->fNr = static_cast<Integer>(r.size());
        StichEin->fNl = 0;
        Extended klein = 1e301L, gross = -1e301L;
        for (const auto* v : spalten)
            for (Extended x : *v) {
                klein = std::min(klein, x);
                gross = std::max(gross, x);
            }
        StichEin->fUGr = klein;
        StichEin->fOGr = gross;
        AnalyseVorgabe->fZe = r.empty() ? 0 : 1;
        RechenStatus = 0;
        ASSERT_TRUE(EmpirischeVerteilungBerechnen());
        RechenStatus = 0;
        StichDatenGeladen = true;
    }

    // Texts of the message boxes shown so far.
    QStringList Boxen() const {
        QStringList t;
        for (const auto& b : dienste->boxen)
            t.append(b.text);
        return t;
    }

    std::optional<DienstAttrappen> dienste;
};
