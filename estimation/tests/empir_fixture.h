#pragma once
// A statistics fixture that also loads small samples into the data matrix.

#include "statistik_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "empirisch.h"
#include "meldung.h"

#include <algorithm>
#include <vector>

class EmpirTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Ruhemodus = true;
        AnalyseVorgabe->fSicherVor = 0.9L;
        UmfMax = 10000;
        EmpirAktuell = false;
    }
    void TearDown() override {
        Ruhemodus = false;
        UmfMax = 10000;
        StatistikTest::TearDown();
    }

    // Events, right- and left-censored values into columns 1..3 with counts and limits.
    static void Laden(std::vector<Extended> a, std::vector<Extended> r = {},
                      std::vector<Extended> l = {}) {
        DatenMatrixReset();
        std::vector<Extended>* spalten[3] = {&a, &r, &l};
        Extended klein = 1e301L, gross = -1e301L;
        for (Integer s = 1; s <= 3; ++s) {
            std::vector<Extended>& v = *spalten[s - 1];
            std::sort(v.begin(), v.end());
            DatenMatrixSchreiben(s, 0, static_cast<Extended>(v.size()));
            for (size_t i = 0; i < v.size(); ++i) {
                DatenMatrixSchreiben(s, static_cast<Integer>(i + 1), v[i]);
                klein = std::min(klein, v[i]);
                gross = std::max(gross, v[i]);
            }
        }
        StichEin->fNa = static_cast<Integer>(a.size());
        StichEin->fNr = static_cast<Integer>(r.size());
        StichEin->fNl = static_cast<Integer>(l.size());
        StichEin->fUGr = klein;
        StichEin->fOGr = gross;
        AnalyseVorgabe->fZe = (r.empty() ? 0 : 1) + (l.empty() ? 0 : 2);
    }

    // Cumulative mass of the empirical distribution up to and including point row `zeile`.
    static Extended Kumuliert(Integer zeile) {
        Extended s = StichEin->fE0;
        for (Integer i = 2; i <= zeile; ++i)
            s += DatenMatrixLesen(4, i);
        return s;
    }
};
