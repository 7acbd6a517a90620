/*
 * Asks for the drawing limits of a probability paper. The limits live in LDNetzOben and
 * LDNetzUnten, outside the dialog: the sample and quantile buttons have them recomputed and
 * GrenzenAnzeigen copies them into the edits. Typed values go the other way only on OK, when
 * `done` passes them to GrenzenBestaetigen. WeibVorgabenAbfragen runs the dialog and saves the
 * limits after a confirmed close.
 */
#include "weibvorgabendialog.h"

#include "formanpassung.h"
#include "meldung.h"
#include "schaetzschalter.h"
#include "zahlentext.h"
#include "zeichengrenzen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* Quantilfeld(int wert, QWidget* eltern) {
    auto* s = new QSpinBox(eltern);
    s->setRange(1, 99);
    s->setSingleStep(5);
    s->setValue(wert);
    return s;
}

// Ten significant digits: 1234.5678912 is shown as 1234.567891, and OK reads back this shortened
// text.
QString Zahl(Extended v) { return QString::number(static_cast<double>(v), 'g', 10); }

} // namespace

TWeibVorgabenDialog::TWeibVorgabenDialog(Integer art, QWidget* parent) : TBasisDialog(parent), art_(art) {
    setWindowTitle("Vorgaben für Lebensdauernetz");
    setWindowFlag(Qt::Tool);
    auto* raster = new QGridLayout;
    cxCalcEditOben = new QLineEdit("1000", this);
    cxCalcEditUnten = new QLineEdit("0", this);
    SpinEditUQ = Quantilfeld(10, this);
    cxSpinEditOQ = Quantilfeld(90, this);
    raster->addWidget(new QLabel("Obere Zeichengrenze", this), 0, 0);
    raster->addWidget(cxCalcEditOben, 0, 1, 1, 3);
    raster->addWidget(new QLabel("Untere Zeichengrenze (> 0)", this), 1, 0);
    raster->addWidget(cxCalcEditUnten, 1, 1, 1, 3);
    raster->addWidget(new QLabel("Quantilgrenzen in %:  Unten", this), 2, 0);
    raster->addWidget(SpinEditUQ, 2, 1);
    raster->addWidget(new QLabel("  Oben", this), 2, 2);
    raster->addWidget(cxSpinEditOQ, 2, 3);
    cxButton1 = new QPushButton("Vorgaben OK", this);
    cxButton2 = new QPushButton("Abbruch", this);
    cxButton3 = new QPushButton("Aus Stichprobe ", this);
    cxButton4 = new QPushButton("Aus Quantilen", this);
    cxButton3->setToolTip("Grenzen entsprechend\r\nStichprobe setzen");
    cxButton1->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {cxButton1, cxButton2, cxButton3, cxButton4}) knoepfe->addWidget(k);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(raster);
    spalte->addLayout(knoepfe);
    connect(cxButton1, &QPushButton::clicked, this, &TWeibVorgabenDialog::accept);
    connect(cxButton2, &QPushButton::clicked, this, &TWeibVorgabenDialog::reject);
    connect(cxButton3, &QPushButton::clicked, this, [this] {
        ZeichengrenzenAusStichprobe(true);
        GrenzenAnzeigen();
    });
    connect(cxButton4, &QPushButton::clicked, this, [this] {
        // When the quantiles yield no limits, the edits keep their text.
        if (GrenzenAusQuantilen(art_, SpinEditUQ->value(), cxSpinEditOQ->value())) GrenzenAnzeigen();
    });
    // Replaces the start texts 1000 and 0 before the dialog is seen.
    ZeichengrenzenAusStichprobe(false);
    GrenzenAnzeigen();
    // Both buttons work from the sample or the model fitted to it, so they are hidden when none is
    // loaded.
    const bool stichprobe = StichprobeVorhanden();
    cxButton3->setVisible(stichprobe);
    cxButton4->setVisible(stichprobe);
    FormAnpassenNachTyp(this, 1);
}

void TWeibVorgabenDialog::GrenzenAnzeigen() {
    cxCalcEditOben->setText(Zahl(LDNetzOben));
    cxCalcEditUnten->setText(Zahl(LDNetzUnten));
}

// accept and reject both end here; 1 is QDialog::Accepted. With limits that are refused, the
// return skips the base class, so the dialog stays open with its entries. Abbruch closes without a
// check.
void TWeibVorgabenDialog::done(int ergebnis) {
    if (ergebnis == 1) {
        const QString fehler = GrenzenBestaetigen(art_, TextInWertUndefiniert(cxCalcEditUnten->text()),
                                                  TextInWertUndefiniert(cxCalcEditOben->text()));
        if (!fehler.isEmpty()) {
            MeldungImmer(fehler, 1);
            return;
        }
    }
    TBasisDialog::done(ergebnis);
}

bool WeibVorgabenAbfragen(Integer art) {
    TWeibVorgabenDialog dialog(art);
    if (DialogLauf(dialog) != 1) return false;
    LDNetzGrenzenIni('W');
    return true;
}
