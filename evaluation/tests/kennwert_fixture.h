#pragma once
// The evaluation fixture with the options the characteristic values read put back after each
// test, a sample loader that also computes the empirical distribution, and a helper that
// makes a model with given parameters current.

#include "auswertung_fixture.h"

#include "empirisch.h"
#include "erneuerungskerne.h"
#include "erneuerungsrechnung.h"
#include "kennwerte.h"
#include "optionswerte.h"
#include "schaetzschalter.h"
#include "zahlentext.h"

#include <algorithm>

class KennwertTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        ErneuerungsRechnungFinalisieren();
        ErneuerungsKerneAnschliessen();
        gemerkt_ = {GWBeginn, GWEnde, GrundIS, NFaktor, FIT, QW1, QW2, QW3, StiStel};
        veInPro_ = Ve_in_pro;
        GWBeginn = GWEnde = GrundIS = 0;
        NFaktor = 100;
        FIT = 0;
        QW1 = 10, QW2 = 50, QW3 = 90;
        Ve_in_pro = true;
        AnalyseVorgabe->fSicherVor = 0.9L;
        EmpirAktuell = false;
    }
    void TearDown() override {
        GWBeginn = gemerkt_[0], GWEnde = gemerkt_[1], GrundIS = gemerkt_[2];
        NFaktor = gemerkt_[3], FIT = gemerkt_[4];
        QW1 = gemerkt_[5], QW2 = gemerkt_[6], QW3 = gemerkt_[7];
        StiStel = gemerkt_[8];
        Ve_in_pro = veInPro_;
        StichDatenGeladen = false;
        EmpirAktuell = false;
        ErsatzteilzahlKern.zuruecksetzen();
        StrategieKurveKern.zuruecksetzen();
        InstandhaltungsOptimumKern.zuruecksetzen();
        ErneuerungsRechnungFinalisieren();
        AuswertungTest::TearDown();
    }

    // Failures (and right-censored values) as the current sample with its empirical
    // distribution; the parameters are to be estimated (method 0).
    static void Stichprobe(std::vector<Extended> a, std::vector<Extended> r = {}) {
        std::sort(a.begin(), a.end());
        std::sort(r.begin(), r.end());
        Laden(a, r);
        StichEin->fUmfang = static_cast<Integer>(a.size() + r.size());
        StichEin->fUGr = a.front();
        StichEin->fOGr = std::max(a.back(), r.empty() ? a.back() : r.back());
        AnalyseVorgabe->fZe = r.empty() ? 0 : 1;
        AnalyseVorgabe->fPSchaetzVer = 0;
        StichDatenGeladen = true;
        RechenStatus = 0;
        EmpirischeVerteilungBerechnen();
        RechenStatus = 0;
    }

    // Type `typ` with P1..P3 as the current model and its characteristic values.
    static void Modell(Integer typ, Extended p1, Extended p2 = 0, Extended p3 = 0) {
        AnalyseVorgabe->fIVert = typ;
        ParaRech->fPar1 = p1;
        ParaRech->fPar2 = p2;
        ParaRech->fPar3 = p3;
        ParKennwerte();
        RechenStatus = 0;
    }

private:
    std::array<Integer, 9> gemerkt_{};
    bool veInPro_ = true;
};
