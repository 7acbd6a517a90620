/*
 * Lets the user pick a model, enter the quantities it needs and compute four results. A bit mask
 * per model drives both halves: RadioGroup1Click enables the matching fields, and Button1Click
 * reads exactly those before calling FTAModellBerechnen. Bit i belongs to the field numbered i +
 * 1, so the order of the fields in the arrays is part of the contract with the mask. Frames are
 * made through FTAModFrameErzeugen, which also brings the fields into line with the first model.
 */
#include "ftamodframe.h"

#include "formanpassung.h"
#include "ftamodelle.h"
#include "meldung.h"
#include "radiogruppe.h"
#include "zahlfelder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TFTAModFrame::TFTAModFrame(QWidget* eltern) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    RadioGroup1 = new TRadioGruppe(QStringLiteral("Modellauswahl"), FTAModellTexte(), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Set before the signal is connected further down, so the click handler does not run here;
    // FTAModFrameErzeugen calls it explicitly.
    RadioGroup1->SetItemIndex(0);
    Panel1 = new QLabel(this);
    QFont fett = Panel1->font();
    fett.setBold(true);
    Panel1->setFont(fett);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    PanelPar = new QGroupBox(QStringLiteral("Parametereingabe:"), this);
    auto* par = new QGridLayout(PanelPar);
    const char* namen[] = {"Lambda1", "Lambda2", "Mue", "MUT", "MDT", "U  ",
                           "h  ",     "MTTR",    "Tau", "n  ", "k  ", "m  "};
    // Addresses of the member pointers, so that the loop can create each field and store it in its
    // member. The order must match the labels above and the bits of the field mask.
    QLineEdit** felder[] = {&Edit1, &Edit2, &Edit3, &Edit4,  &Edit5,  &Edit6,
                            &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
    for (int i = 0; i < 12; ++i) {
        *felder[i] = ZahlFeld(PanelPar, QStringLiteral("Edit") + QString::number(i + 1));
        // Two blocks of six rows, each with a label and a field column. For i = 7 (MTTR, Edit8)
        // this gives row 1, label in column 2 and field in column 3.
        par->addWidget(new QLabel(QString::fromUtf8(namen[i]), PanelPar), i % 6, (i / 6) * 2);
        par->addWidget(*felder[i], i % 6, (i / 6) * 2 + 1);
    }

    Panel8 = new QGroupBox(QStringLiteral("Varianten für Standby:"), this);
    RadioGroup3 = new TRadioGruppe(QStringLiteral("Ausfallrate nach Systemausfall"),
                                   {QStringLiteral("keine Ausfälle"), QStringLiteral("Komponentenausfallrate Lambda1"),
                                    QStringLiteral("Komponentenausfallrate Lambda2")},
                                   Panel8);
    RadioGroup2 = new TRadioGruppe(QStringLiteral("Einsatz IH-Teams"),
                                   {QStringLiteral("volle IH-Kapazität m*Mue"), QStringLiteral("ein IH-Team pro Komponente")},
                                   Panel8);
    auto* varianten = new QHBoxLayout(Panel8);
    varianten->addWidget(RadioGroup3);
    varianten->addWidget(RadioGroup2);

    Button1 = new QPushButton(QStringLiteral("Berechnung starten"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    PanelErg = new QGroupBox(QStringLiteral("Berechnungsergebnisse:"), this);
    auto* erg = new QGridLayout(PanelErg);
    QLineEdit** ergebnisse[] = {&Edit13, &Edit14, &Edit15, &Edit16};
    const char* ergNamen[] = {"MUT", "MDT", "U  ", "h  "};
    for (int i = 0; i < 4; ++i) {
        *ergebnisse[i] = new QLineEdit(PanelErg);
        (*ergebnisse[i])->setObjectName(QStringLiteral("Edit") + QString::number(13 + i));
        (*ergebnisse[i])->setReadOnly(true);
        erg->addWidget(new QLabel(QString::fromUtf8(ergNamen[i]), PanelErg), i, 0);
        erg->addWidget(*ergebnisse[i], i, 1);
    }

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Panel1);
    rechts->addWidget(PanelPar);
    rechts->addWidget(Panel8);
    rechts->addWidget(Button1, 0, Qt::AlignLeft);
    rechts->addWidget(PanelErg);
    rechts->addStretch();
    auto* l = new QHBoxLayout(this);
    l->addWidget(RadioGroup1, 0, Qt::AlignTop);
    l->addLayout(rechts, 1);

    connect(RadioGroup1, &TRadioGruppe::Umgeschaltet, this, [this] { RadioGroup1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TFTAModFrame::RadioGroup1Click() {
    const int modell = RadioGroup1->ItemIndex() + 1;
    Panel1->setText(FTAModellName(modell));
    const unsigned felder = FTAEingabeFelder(modell);
    QLineEdit* edits[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8,
                          Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16};
    // Bit i enables the field numbered i + 1, for instance bit 9 for Edit10 (n). The results
    // Edit13 to Edit16 have indices from 12 on and so stay disabled for all models.
    for (int i = 0; i < 16; ++i)
        edits[i]->setEnabled(i < 12 && (felder & (1u << i)));
    const bool varianten = felder & FTAFeldVarianten;
    RadioGroup3->setEnabled(varianten);
    RadioGroup2->setEnabled(varianten);
    // A model with variants starts from the first choice of both groups. For the others the old
    // choice stays visible but disabled.
    if (varianten) {
        RadioGroup3->SetItemIndex(0);
        RadioGroup2->SetItemIndex(0);
    }
}

bool TFTAModFrame::Button1Click() {
    const int modell = RadioGroup1->ItemIndex() + 1;
    const unsigned felder = FTAEingabeFelder(modell);
    TFTAEingaben e;
    // Same order as bits 0 to 8 of the mask and as the fields below; the three arrays must be
    // changed together.
    Extended* reell[] = {&e.Lambda1, &e.Lambda2, &e.Mue, &e.MUT, &e.MDT,
                         &e.U,       &e.h,       &e.MTTR, &e.Tau};
    QLineEdit* reellFelder[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
    // Only fields the model uses are read, and the first unreadable one ends the calculation with
    // false. Values of unused fields keep what TFTAEingaben starts with.
    for (int i = 0; i < 9; ++i)
        if ((felder & (1u << i)) && !FeldLesen(reellFelder[i], *reell[i])) return false;
    Integer* ganz[] = {&e.n, &e.k, &e.m};
    QLineEdit* ganzFelder[] = {Edit10, Edit11, Edit12};
    // The integers follow the nine real numbers, so their bits are shifted by 9: n is bit 9, k bit
    // 10 and m bit 11.
    for (int i = 0; i < 3; ++i)
        if ((felder & (1u << (9 + i))) && !GanzFeldLesen(ganzFelder[i], *ganz[i])) return false;
    // A negative index, as for a group without a selection, becomes variant 0.
    e.AusfallVariante = std::max(RadioGroup3->ItemIndex(), 0);
    e.TeamVariante = std::max(RadioGroup2->ItemIndex(), 0);
    TFTAErgebnis r;
    // Zero means success. With any other code only the message appears, and the result fields keep
    // the values of the previous calculation.
    const Integer code = FTAModellBerechnen(modell, e, r);
    if (code != 0) {
        MeldungImmer(QStringLiteral("Fehler: ") + QString::number(code), 0);
        return false;
    }
    Edit13->setText(FeldText(r.MUT));
    Edit14->setText(FeldText(r.MDT));
    Edit15->setText(FeldText(r.U));
    Edit16->setText(FeldText(r.h));
    return true;
}

TFTAModFrame* FTAModFrameErzeugen(QWidget* seite) {
    // Counts over the whole run and is not reset, so frames are named FtaModFrame1, FtaModFrame2
    // and so on without repeats, even after one was deleted. The saved settings of the controls
    // depend on this name.
    static int zaehler = 0;
    auto* frame = new TFTAModFrame(seite);
    frame->setObjectName(QStringLiteral("FtaModFrame") + QString::number(++zaehler));
    FrameEinsetzen(frame, seite, false);
    // Needed because the selection in the constructor triggers no handler: without this call the
    // title would be empty and fields the first model does not use would be enabled.
    frame->RadioGroup1Click();
    FrameAnpassen(frame);
    return frame;
}
