/*
 * Shows a small progress window and connects it to three ports through which other code opens,
 * updates and frees it. The port functions share the global `Zaehlfenster`, so at most one window
 * is current. Opening fills the labels before showing them, because `showEvent` decides from the
 * label texts which counters appear. Cancelling reports the abort and gives up the window at once,
 * so value updates that still arrive find no window and are dropped.
 */
#include "zahllauf.h"

#include "fensteranbindung.h"
#include "formanpassung.h"
#include "stringtabelle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The pointer empties itself when the window is deleted, so a window that frees itself on closing
// leaves null here and not a dangling address.
QPointer<TZahlLauf> Zaehlfenster;

TZahlLauf::TZahlLauf(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ZahlLauf"));
    setWindowTitle(QStringLiteral("Programm arbeitet !"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* haupt = new QVBoxLayout(this);
    Label[11] = new QLabel(this);
    Label[11]->setObjectName(QStringLiteral("Label11"));
    haupt->addWidget(Label[11]);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(DesignPanelHoehe);
    auto* raster = new QGridLayout(Panel2);
    for (int i = 1; i <= 10; ++i) {
        Label[i] = new QLabel(Panel2);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        // Names 1..5 fill column 0 and values 6..10 column 1 in the same rows: i = 7 gives row 6 %
        // 5 = 1, beside name 2.
        raster->addWidget(Label[i], (i - 1) % 5, i <= 5 ? 0 : 1);
        // Creation hides the counter labels and clears their texts.
        Label[i]->hide();
    }
    haupt->addWidget(Panel2);
    haupt->addStretch();
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* knoepfe = new QHBoxLayout(Panel1);
    CancelBtn = new QPushButton(StringTabellenText("Abbruch"), Panel1);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    knoepfe->addStretch();
    knoepfe->addWidget(CancelBtn);
    knoepfe->addStretch();
    haupt->addWidget(Panel1);
    setFixedSize(360, DesignHoehe);
    connect(CancelBtn, &QPushButton::clicked, this, &TZahlLauf::CancelBtnClick);
}

void TZahlLauf::Fuellen(const TZaehlfensterInhalt& inhalt) {
    setWindowTitle(inhalt.titel);
    QString beschriftung = inhalt.beschriftung;
    // `remove` edits in place, so the const content is copied first; line feeds stay as line
    // breaks.
    Label[11]->setText(beschriftung.remove(u'\r'));
    // Capped at five because the slots are fixed: a sixth value would land in `Label[11]`, the
    // caption.
    const int anzahl = static_cast<int>(std::min<qsizetype>(inhalt.namen.size(), 5));
    const TZaehlfensterMasse m = ZaehlfensterMasse(DesignHoehe, DesignPanelHoehe, anzahl);
    Panel2->setVisible(m.panelSichtbar);
    Panel2->setFixedHeight(m.panelHoehe);
    setFixedHeight(m.fensterHoehe);
    for (int i = 0; i < anzahl; ++i) {
        QString name = inhalt.namen[i];
        Label[i + 1]->setText(name.remove(u'\r'));
        // A name without a value gets an empty text, which keeps its value label hidden when the
        // window is shown.
        Label[i + 6]->setText(i < inhalt.werte.size() ? inhalt.werte[i] : QString());
    }
}

void TZahlLauf::WerteSetzen(const QStringList& werte) {
    for (int i = 0; i < 5 && i < werte.size(); ++i) {
        Label[i + 6]->setText(werte[i]);
        Label[i + 6]->setVisible(true);
    }
    // Paints immediately; a mere update request would wait for the event loop, which a running
    // calculation holds up.
    repaint();
}

void TZahlLauf::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the labels that have text are shown.
    for (int i = 1; i <= 10; ++i) Label[i]->setVisible(!Label[i]->text().isEmpty());
    SchriftFormAnpassen(this);
}

void TZahlLauf::CancelBtnClick() {
    // The cancel button sets the user abort (97) at once; the window frees itself.
    ZaehlfensterAbbruchKnopf();
    close();
    // `close` only schedules the deletion, so `this` is still valid here. Clearing the pointer now
    // keeps `WerteZeigen` away from the closed window until it is really deleted.
    if (Zaehlfenster == this) Zaehlfenster = nullptr;
}

namespace {

bool Anzeigen(const TZaehlfensterInhalt& inhalt) {
    // Replaces a window left open by an earlier run; deleting null does nothing.
    delete Zaehlfenster.data();
    Zaehlfenster = new TZahlLauf(Hauptfenster());
    Zaehlfenster->Fuellen(inhalt);
    Zaehlfenster->show();
    Zaehlfenster->repaint();
    return true;
}

void WerteZeigen(const QStringList& werte) {
    if (Zaehlfenster) Zaehlfenster->WerteSetzen(werte);
}

void Freigeben() {
    delete Zaehlfenster.data();
    Zaehlfenster = nullptr;
}

} // namespace

void ZaehlfensterAnschliessen() {
    ZaehlfensterAnzeigen.installieren(Anzeigen);
    ZaehlfensterWerteZeigen.installieren(WerteZeigen);
    ZaehlfensterFreigeben.installieren(Freigeben);
}

void ZaehlfensterLoesen() {
    // The window goes first, so none stays open once the ports are reset.
    Freigeben();
    ZaehlfensterAnzeigen.zuruecksetzen();
    ZaehlfensterWerteZeigen.zuruecksetzen();
    ZaehlfensterFreigeben.zuruecksetzen();
}
