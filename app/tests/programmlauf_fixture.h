#pragma once
// The programs' wiring and unit start-ups once per test binary, and a fresh main window per
// test: the base of the window tests of both editions.

#include "hauptfenster.h"
#include "programmanbindung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

class ProgrammLauf : public ::testing::Test {
protected:
    // The programs' start-ups once per binary, in their order.
    static void SetUpTestSuite() {
        OberflaecheAnbinden();
        schritte_ = new std::vector<TProgrammSchritt>(ProgrammAnbinden());
        ProgrammSchritteStarten(*schritte_);
        ProgrammKoerperStarten({});
    }
    static void TearDownTestSuite() {
        ProgrammSchritteBeenden(*schritte_);
        ProgrammLoesen();
        delete schritte_;
        schritte_ = nullptr;
    }
    // A main window as a first start shows it, without its wait window.
    void FensterOeffnen() {
        LaufEinstellungenZuruecksetzen();
        fenster = std::make_unique<TDurMexMain>();
        fenster->WarteFensterAnzeige = [](const QString&, const QString&) {};
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    // Closes the window without its question.
    void FensterSchliessen() {
        if (fenster) fenster->Beenden(false);
        fenster.reset();
    }

    std::unique_ptr<TDurMexMain> fenster;

private:
    static inline std::vector<TProgrammSchritt>* schritte_ = nullptr;
};
