#pragma once
// GUI tests: Fusion style, German format settings, fixed user fonts, and a dialog runner
// that the test replaces so no modal loop ever blocks.

#include "controls_fixture.h"
#include "datenbasis.h"
#include "dialoglauf.h"
#include "dienstattrappen.h"
#include "inidatei.h"

#include <QApplication>
#include <QDialog>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <functional>

class UiTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ASSERT_TRUE(ini_dir.isValid());
        TIniDatei ini(ini_dir.filePath("t.INI"));
        DatenBasisInitialisieren(TSchriftDaten{"DejaVu Sans", 9}, ini);
        DatenBasisKomponenten->SchriftSetzen(1, TSchriftDaten{"DejaVu Sans Mono", 11});
        DatenBasisKomponenten->SchriftSetzen(2, TSchriftDaten{"DejaVu Serif", 10});
        DatenBasisKomponenten->SchriftSetzen(3, TSchriftDaten{"DejaVu Sans", 12});
    }
    void TearDown() override {
        DialogLauf.zuruecksetzen();
        DatenBasisFinalisieren();
        ControlsTest::TearDown();
    }
    // Drives the next dialogs: the step sees the shown dialog; the result is the dialog's.
    void fuehren(std::function<void(QDialog&)> schritt) {
        DialogLauf.installieren([schritt](QDialog& d) {
            d.show();
            schritt(d);
            if (d.isVisible()) d.done(2); // a step that does not close counts as cancel
            return d.result();
        });
    }
    // Status-bar texts in order: the texts carried by the main-window message "status text".
    QStringList statusTexte() const {
        QStringList texte;
        for (const auto& g : dienste.hauptform)
            if (g.nummer == Nachricht::StatusText) texte.append(g.statusText);
        return texte;
    }
    DienstAttrappen dienste; // main window present; records its messages
    QTemporaryDir ini_dir;
};
