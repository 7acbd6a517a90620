/*
 * Brackets each test between the base fixture's SetUp, which runs first, and its TearDown, which
 * runs last. Globals are handled in two ways: some are saved in private members and restored,
 * others are simply set to fixed neutral values. A derived fixture that overrides either method
 * has to call the one here.
 */
#pragma once
// The evaluation fixture for the analysis tests: a temporary folder, the message boxes
// recorded (answered with `antwort`), and every sample global and port these tests touch put
// back afterwards.

#include "auswertung_fixture.h"

#include "analyseobjekte.h"
#include "dynmatrix.h"
#include "meldung.h"
#include "parametervorgabe.h"
#include "schaetzschalter.h"
#include "stichprobenbegrenzung.h"
#include "stichprobendienste.h"
#include "stichprobeneingabe.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "testreihenstichprobe.h"
#include "zensuranpassung.h"

#include <QTemporaryDir>

class AnalyseTest : public AuswertungTest {
protected:
    void SetUp() override {
        AuswertungTest::SetUp();
        // A failed ASSERT in SetUp makes googletest skip the test body.
        ASSERT_TRUE(ordner.isValid());
        // Copied before it is blanked, so that TearDown can give the old header back.
        kopf_ = AktStichKopf;
        AktStichKopf = Kanal_Head{};
        grenzen_ = GruppenGrenzen;
        anpassung_ = {AnpassungsModus, AnpassungsProzent};
        testreihe_ = Testreihe;
        Ruhemodus = false;
        MeldungsFenster.installieren([this](const TMeldungsBox& box) -> Word {
            boxen.append(box.text);
            // Read anew for each box, so a test can change the answer between two messages.
            return antwort;
        });
    }
    void TearDown() override {
        StichprobenWahlZuruecksetzen();
        TestreihenStichprobeZuruecksetzen();
        ParameterVorgabeZuruecksetzen();
        StichprobenDiensteZuruecksetzen();
        StichprobenbearbeitungsDialogDienst.zuruecksetzen();
        AktStichKopf = kopf_;
        GruppenGrenzen = grenzen_;
        AnpassungsModus = anpassung_[0], AnpassungsProzent = anpassung_[1];
        Testreihe = testreihe_;
        // From here on nothing saved is used.
        TestreihenNummer = 0;
        Stichprobenfile.clear();
        LaufMin = LaufMax = 0;
        AnzahlAusfaelle = AnzahlRechtszens = AnzahlLinkszens = 0;
        AktZensArt = 0;
        DatenmatrixArt = u'&';
        StichDatenGeladen = false;
        StichReduktionZuruecksetzen();
        AuswertungTest::TearDown();
    }
    QTemporaryDir ordner;
    QStringList boxen;
    Word antwort = MeldungsErgebnis::Ok;

private:
    Kanal_Head kopf_;
    TGruppenGrenzen grenzen_;
    std::array<Integer, 2> anpassung_{};
    Integer testreihe_ = 1;
};
