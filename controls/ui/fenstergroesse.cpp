/*
 * Lets the user set a width and height by typing, by taking over the monitor's size or by picking
 * a listed resolution. All three ways end in the two spin boxes, which hold the values until the
 * caller reads them. FensterGroesseDialog reuses the window for the graphic export with other
 * captions and fewer buttons, and copies the sizes back only on result 1. Two small helpers resize
 * a main window and raise a control.
 */
#include "fenstergroesse.h"

#include "bildschirm.h"
#include "dienstoptionen.h"
#include "fensterregeln.h"
#include "formanpassung.h"
#include "meldung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* GroessenSpin(QWidget* eltern, int wert) {
    auto* s = new QSpinBox(eltern);
    // Must come before setValue: a spin box starts with a maximum of 99 and would cut 1024 down to
    // it.
    s->setRange(0, 100000);
    s->setValue(wert);
    s->setProperty("HelpContext", 59);
    return s;
}

} // namespace

TFensterGroesseDlg::TFensterGroesseDlg() {
    setObjectName(QStringLiteral("FensterGroesseDlg"));
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Fenstergröße anpassen"));
    resize(343, 217);
    auto* layout = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Fenstergröße vorgeben"), this);
    auto* g = new QGridLayout(GroupBox1);
    g->addWidget(new QLabel(QStringLiteral("Breite"), GroupBox1), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Höhe"), GroupBox1), 1, 0);
    BreiteSpin = GroessenSpin(GroupBox1, 1024);
    HoeheSpin = GroessenSpin(GroupBox1, 768);
    g->addWidget(BreiteSpin, 0, 1);
    g->addWidget(HoeheSpin, 1, 1);
    cxLabel1 = new QLabel(QStringLiteral("Auflösung auswählen"), GroupBox1);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->addItems(AufloesungsListe());
    g->addWidget(cxLabel1, 2, 0, 1, 2);
    g->addWidget(ListBox1, 3, 0, 1, 2);
    cxButtonBS = new QPushButton(QStringLiteral("Bildschirmauflösung"), this);
    cxButton2 = new QPushButton(QStringLiteral("Auswahl aktivieren"), this);
    Button3 = new QPushButton(QStringLiteral("Ende"), this);
    Button1 = new QPushButton(QStringLiteral("Breite anpassen"), this);
    Button2 = new QPushButton(QStringLiteral("Höhe anpassen"), this);
    cxButton1 = new QPushButton(QStringLiteral("Breite/Höhe anpassen"), this);
    // Push buttons in a dialog are auto-default, so Enter in a spin box would otherwise click one
    // of them.
    for (QPushButton* k : {cxButtonBS, cxButton2, Button3, Button1, Button2, cxButton1})
        k->setAutoDefault(false);
    connect(cxButtonBS, &QPushButton::clicked, this,
            &TFensterGroesseDlg::BildschirmAufloesungUebernehmen);
    connect(cxButton2, &QPushButton::clicked, this, &TFensterGroesseDlg::AuswahlAktivieren);
    // Gives the same result as accept; FensterGroesseDialog compares with this 1.
    connect(Button3, &QPushButton::clicked, this, [this] { done(1); });
    layout->addWidget(GroupBox1, 1);
    for (QPushButton* k : {cxButtonBS, cxButton2, Button1, Button2, cxButton1, Button3})
        layout->addWidget(k);
    FormAnpassenNachTyp(this, 1);
}

void TFensterGroesseDlg::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

void TFensterGroesseDlg::BildschirmAufloesungUebernehmen() {
    // Uses the monitor that shows the main window, which may differ from the dialog's; without a
    // main window the dialog's own counts.
    const TRechteck m = MonitorRechteck(HauptFormular ? HauptFormular.data() : this);
    BreiteSpin->setValue(m.breite);
    HoeheSpin->setValue(m.hoehe);
}

void TFensterGroesseDlg::AuswahlAktivieren() {
    int breite = 0, hoehe = 0;
    // currentRow is -1 while nothing is selected. The message then appears and both spin boxes
    // keep their values.
    if (!AufloesungNachIndex(ListBox1->currentRow(), breite, hoehe)) {
        MeldungImmer(QStringLiteral("Keine Auflösung in Liste ausgewählt!"), 0);
        return;
    }
    BreiteSpin->setValue(breite);
    HoeheSpin->setValue(hoehe);
}

bool FensterGroesseDialog(int& breite, int& hoehe) {
    TFensterGroesseDlg dialog;
    dialog.FensterForm = nullptr;
    dialog.setWindowTitle(QStringLiteral("Größe für Grafikexport vorgeben"));
    dialog.GroupBox1->setTitle(QStringLiteral("Grafikgröße vorgeben"));
    dialog.Button3->setText(QStringLiteral("Vorgaben übernehmen"));
    dialog.HoeheSpin->setValue(hoehe);
    dialog.BreiteSpin->setValue(breite);
    dialog.Button2->hide();
    dialog.Button1->hide();
    dialog.cxButton1->hide();
    // Esc and the close box give 2, so breite and hoehe stay as the caller passed them.
    if (DialogLauf(dialog) != 1) return false;
    hoehe = dialog.HoeheSpin->value();
    breite = dialog.BreiteSpin->value();
    return true;
}

bool GrafikExportGroesseVorgeben() {
    const bool ok =
        FensterGroesseDialog(DienstOptionen.grafikExportBreite, DienstOptionen.grafikExportHoehe);
    GrafikExportGroesseSetzen(false);
    return ok;
}

void MinimalesFenster(QWidget* hauptfenster) {
    if (hauptfenster) hauptfenster->resize(1024, 746);
}

void SteuerelementNachVorn(QWidget* w, bool nachVorn) {
    // Does nothing for a null or hidden control, and false does not move the control back.
    if (nachVorn && w && w->isVisible()) w->raise();
}
