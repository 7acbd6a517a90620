#pragma once
// The statistics fixture with quiet messages that are recorded, headless evaluation services
// and a helper that loads a small sample into the data matrix.

#include "statistik_fixture.h"

#include "analyseobjekte.h"
#include "auswertungsdienste.h"
#include "auswertungsstart.h"
#include "dynmatrix.h"
#include "meldung.h"

#include <QStringList>
#include <vector>

class AuswertungTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        AuswertungsDiensteZuruecksetzen();
        Ruhemodus = true;
        MeldungsFenster.installieren([this](const TMeldungsBox& box) {
            meldungen.append(box.text);
            return MeldungsErgebnis::Ok;
        });
    }
    void TearDown() override {
        MeldungsFenster.zuruecksetzen();
        Ruhemodus = false;
        AuswertungsDiensteZuruecksetzen();
        StatistikTest::TearDown();
    }

    // Failures and right-censored values into columns 1 and 2 with their counts.
    static void Laden(const std::vector<Extended>& ausfaelle,
                      const std::vector<Extended>& rechts = {}) {
        DatenMatrixReset();
        DatenMatrixSchreiben(1, 0, static_cast<Extended>(ausfaelle.size()));
        for (size_t i = 0; i < ausfaelle.size(); ++i)
            DatenMatrixSchreiben(1, static_cast<Integer>(i + 1), ausfaelle[i]);
        DatenMatrixSchreiben(2, 0, static_cast<Extended>(rechts.size()));
        for (size_t i = 0; i < rechts.size(); ++i)
            DatenMatrixSchreiben(2, static_cast<Integer>(i + 1), rechts[i]);
        StichEin->fNa = static_cast<Integer>(ausfaelle.size());
        StichEin->fNr = static_cast<Integer>(rechts.size());
    }

    QStringList meldungen; // texts of the boxes shown (quiet kinds are not shown)
};
