/*
 * Base for tests that puts shared global state back to one baseline both before and after a test,
 * so a changed format, option or DPI value does not leak into the next test or inherit from the
 * previous one.
 */
#pragma once
// Resets the globals of the controls core around a test, with German format settings.

#include "dialogtexte.h"
#include "fensterregeln.h"
#include "formatkopie.h"
#include "skalierung.h"

#include <gtest/gtest.h>

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        FormatKopieSetzen(DeutscheFormatEinstellungen());
        AnpassungsOptionen = TAnpassungsOptionen{};
        DienstOptionen = TDienstOptionen{};
        FensterDPI = 96;
        DiagnoseText.clear();
        LetzterDialogText.clear();
        GrafikExportGroesseSetzen(false);
        GroessenVorgabenSkaliert = false;
        SkinName = QStringLiteral("Office2007Green");
    }
};
