/*
 * Shows the export settings of chart pictures and keeps them in step with the global options.
 * `VorgabenHolen` copies the options into the controls, while signal handlers write each user
 * change straight back through the storing functions. The flag `holen_` separates the two
 * directions, so that filling the controls stores nothing. `VorgabenSetzen` writes all controls
 * back in one go.
 */
#include "teeexportframe.h"

#include "bildschirm.h"
#include "datenbasis.h"
#include "dienstoptionen.h"
#include "formanpassung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

void ExportBreiteSpeichern(int wert) {
    if (wert <= 0) return;
    DienstOptionen.grafikExportBreite = wert;
    // The export size is set again at once, with the current `GrafikExportKlein`, so that it
    // follows the new width.
    GrafikExportGroesseSetzen(GrafikExportKlein);
}

void ExportHoeheSpeichern(int wert) {
    if (wert <= 0) return;
    DienstOptionen.grafikExportHoehe = wert;
    GrafikExportGroesseSetzen(GrafikExportKlein);
}

void ExportSchriftSpeichern(int wert) {
    if (wert > 0) GrafikExportSchrift = wert;
}

TTeeExportFrame::TTeeExportFrame(QWidget* parent) : QWidget(parent) {
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    auto* export_ = new QGroupBox(QStringLiteral("Grafikexport"), this);
    aussen->addWidget(export_);
    auto* l = new QVBoxLayout(export_);
    auto* teiler = new QSplitter(Qt::Horizontal, export_);
    l->addWidget(teiler);

    auto* pixel = new QGroupBox(QStringLiteral("Pixel"));
    auto* raster = new QGridLayout(pixel);
    const auto spin = [&](const char* name, const char* text, int zeile) {
        auto* s = new QSpinBox(pixel);
        s->setObjectName(QString::fromUtf8(name));
        // Zero can be entered, but the storing functions ignore it, so the last positive value
        // stays in force.
        s->setRange(0, 20000);
        auto* beschriftung = new QLabel(QString::fromUtf8(text), pixel);
        beschriftung->setBuddy(s);
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(s, zeile, 1);
        return s;
    };
    SpinEdit3 = spin("SpinEdit3", "Breite", 0);
    SpinEdit4 = spin("SpinEdit4", "Höhe", 1);
    SpinEdit2 = spin("SpinEdit2", "Schrift", 2);
    // Narrows the range of 0 to 20000 that the helper gave this box as well.
    SpinEdit2->setRange(0, 72);
    CheckBox16 = new QCheckBox(QStringLiteral("Drehen"), pixel);
    CheckBox16->setObjectName(QStringLiteral("CheckBox16"));
    raster->addWidget(CheckBox16, 3, 0, 1, 2);
    teiler->addWidget(pixel);

    auto* groesse = new QGroupBox(QStringLiteral("Größe"));
    groesse->setObjectName(QStringLiteral("RadioGroup6"));
    auto* spalte = new QVBoxLayout(groesse);
    RadioGroup6 = new QButtonGroup(this);
    int nummer = 0;
    // The position in this list becomes the button id, 0 to 3, and that id is what
    // `GrafikExportArt` holds. Reordering the texts would change the meaning of a stored setting.
    for (const char* text : {"Standard", "Anpassen an Seite", "Freie Größe+stauchen", "Freie Größe (Pixel)"}) {
        auto* knopf = new QRadioButton(QString::fromUtf8(text), groesse);
        RadioGroup6->addButton(knopf, nummer++);
        spalte->addWidget(knopf);
    }
    spalte->addStretch(1);
    teiler->addWidget(groesse);

    // Every control stores its setting when it changes.
    connect(CheckBox16, &QCheckBox::toggled, this, [this](bool an) {
        if (!holen_) GrafikExportDrehen = an;
    });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int w) {
        if (!holen_) ExportBreiteSpeichern(w);
    });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int w) {
        if (!holen_) ExportHoeheSpeichern(w);
    });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int w) {
        if (!holen_) ExportSchriftSpeichern(w);
    });
    // `idClicked` comes from user clicks only, so `setChecked` in `VorgabenHolen` does not trigger
    // it.
    connect(RadioGroup6, &QButtonGroup::idClicked, this, [this](int id) {
        if (!holen_) GrafikExportArt = id;
    });
}

void TTeeExportFrame::VorgabenHolen() {
    // `setValue` emits `valueChanged` when the value changes. Without the flag a stored width of
    // 30000, cut to 20000 by the range of the box, would be written back as 20000.
    holen_ = true;
    // An id without a button gives null here, and the selection then stays as it was.
    if (QAbstractButton* knopf = RadioGroup6->button(GrafikExportArt)) knopf->setChecked(true);
    CheckBox16->setChecked(GrafikExportDrehen);
    SpinEdit3->setValue(DienstOptionen.grafikExportBreite);
    SpinEdit4->setValue(DienstOptionen.grafikExportHoehe);
    SpinEdit2->setValue(GrafikExportSchrift);
    holen_ = false;
}

void TTeeExportFrame::VorgabenSetzen() {
    // `checkedId` is -1 while no button is chosen; the stored kind is kept in that case.
    if (RadioGroup6->checkedId() >= 0) GrafikExportArt = RadioGroup6->checkedId();
    GrafikExportDrehen = CheckBox16->isChecked();
    ExportBreiteSpeichern(SpinEdit3->value());
    ExportHoeheSpeichern(SpinEdit4->value());
    ExportSchriftSpeichern(SpinEdit2->value());
}

TTeeExportFrame* TeeExportFrameAnlegen(TTeeExportFrame*& frame, QWidget* panel) {
    // Shared by all calls, so the numbering of the names runs on across different panels.
    static int zaehler = 0;
    // An existing frame is returned as it stands; its controls are not loaded again.
    if (frame) return frame;
    return FrameErzeugen(frame, panel, FrameNameLaufend(QStringLiteral("TeeExportFrame"), zaehler),
                         [](TTeeExportFrame& f) { f.VorgabenHolen(); });
}
