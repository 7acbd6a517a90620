#pragma once
// A fixture for the fits: loads a built-in test series (or any values) as the current sample,
// computes its empirical distribution and estimates one distribution type.

#include "empir_fixture.h"

#include "rechenstatus.h"
#include "testreihen.h"
#include "verteilungschaetzen.h"

#include <vector>

class SchaetzTest : public EmpirTest {
protected:
    void SetUp() override {
        EmpirTest::SetUp();
        AnalyseVorgabe->fBiasKorr = false;
    }

    // Values of a test series (the right-censored part with `zensiert`), as many as its header
    // lists.
    static std::vector<Extended> Reihe(Integer nummer, bool zensiert = false) {
        Kanal_Head kopf;
        TestreihenKopf(nummer, kopf, false);
        const Integer anzahl = zensiert ? kopf.AnzReze : kopf.Anz;
        std::vector<Extended> w;
        for (Integer i = 1; i <= anzahl; ++i)
            w.push_back(Testreihenwert(nummer, i, zensiert));
        return w;
    }

    // Loads the values and computes the empirical distribution with a clean status.
    static void Stichprobe(std::vector<Extended> a, std::vector<Extended> r = {},
                           std::vector<Extended> l = {}) {
        RechenStatus = 0;
        Laden(std::move(a), std::move(r), std::move(l));
        ASSERT_TRUE(EmpirischeVerteilungBerechnen());
        ASSERT_TRUE(RechenStatusZulaessig()) << RechenStatus;
        RechenStatus = 0;
    }

    // Estimates type `typ` with `methode`; `p3Sch` 2 keeps t0 at `t0`. Returns the method used.
    static Integer Schaetzen(Integer typ, Integer methode = 0, Integer p3Sch = 2, Extended t0 = 0) {
        AnalyseVorgabe->fIVert = typ;
        AnalyseVorgabe->fPSchaetzVer = methode;
        AnalyseVorgabe->fP3Sch = p3Sch;
        ParaRech->fPar3 = t0;
        Integer verfahren = -1;
        VerteilungSchaetzen(verfahren);
        return verfahren;
    }
};
