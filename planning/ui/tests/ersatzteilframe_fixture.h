#pragma once
// A spare-parts frame offscreen with recording service fakes and the chart objects; the
// frame's settings file is removed before and after.

#include "dienstattrappen.h"
#include "ersatzteilframe.h"
#include "ersatzteilplanung.h"
#include "grafrec.h"
#include "planung_fixture.h"
#include "planungui.h"

#include <QFile>
#include <memory>

class ErsatzteilRahmenTest : public PlanungTest {
protected:
    void SetUp() override {
        PlanungTest::SetUp();
        attrappen = std::make_unique<DienstAttrappen>();
        ErsatzteilPlanungZuruecksetzen();
        GrafikObjekteAnlegen();
        QFile::remove(TErsatzteilDialogFrame::StatusSaveName());
    }
    void TearDown() override {
        rahmen.reset();
        QFile::remove(TErsatzteilDialogFrame::StatusSaveName());
        GrafikObjekteFreigeben();
        ErsatzteilPlanungZuruecksetzen();
        attrappen.reset();
        PlanungUiZuruecksetzen();
        PlanungTest::TearDown();
    }
    // Creates the frame, reduced or in its full mode.
    TErsatzteilDialogFrame& Anlegen(bool reduziert) {
        rahmen.reset(static_cast<TErsatzteilDialogFrame*>(ErsatzteilFrameErzeugen(nullptr, reduziert)));
        return *rahmen;
    }
    // The texts of the message boxes shown.
    QStringList Texte() const {
        QStringList t;
        for (const TMeldungsBox& b : attrappen->boxen) t << b.text;
        return t;
    }
    std::unique_ptr<DienstAttrappen> attrappen;
    std::unique_ptr<TErsatzteilDialogFrame> rahmen;
};
