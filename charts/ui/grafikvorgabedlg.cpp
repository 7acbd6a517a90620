/*
 * Lets the user enter the lower and upper drawing limit and, in the full form, pick the curve to
 * draw. GrafikVorgabeDialogZeigen copies the remembered limits into AnalyseVorgabe, fills the form
 * and runs it. The accept method checks the two texts and writes a valid pair to both
 * AnalyseVorgabe and GemerkteZeichenGrenzen, so the next call starts from it. The chosen curve
 * lives on in GrafikVorgabeLetzteWahl, and the caller gets it back as a character code.
 */
#include "grafikvorgabedlg.h"

#include "achsenregeln.h"
#include "analyseobjekte.h"
#include "ergebnistexte.h"
#include "formanpassung.h"
#include "grafgrenzendlg.h"
#include "meldung.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"
#include "zahlentext.h"
#include "zahlformat.h"
#include "zvgrafikregeln.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

int GrafikVorgabeLetzteWahl = 0;

TGrafikVorgabeDialog::TGrafikVorgabeDialog(QWidget* parent) : TBasisDialog(parent) {
    setWindowTitle(QStringLiteral("Vorgaben für Grafikausgabe"));
    RadioGroup1 = new QGroupBox(QStringLiteral("Gewünschten Funktionsverlauf auswählen"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    new QVBoxLayout(RadioGroup1);
    Auswahl = new QButtonGroup(this);
    // Needs the layout of RadioGroup1 and the button group, so both are created first. The full
    // form replaces this list before it is shown.
    ListeSetzen(0, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("Ausgabegrenzen vorgeben"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* raster = new QGridLayout(GroupBox1);
    Label3 = new QLabel;
    Label3->setObjectName(QStringLiteral("Label3"));
    raster->addWidget(Label3, 0, 0, 1, 3);
    const auto zeile = [&](int r, const char* text, const char* editName, const char* knopfName,
                           QLineEdit*& edit, QPushButton*& knopf) {
        raster->addWidget(new QLabel(QString::fromUtf8(text)), r, 0);
        edit = new QLineEdit;
        edit->setObjectName(QString::fromUtf8(editName));
        edit->installEventFilter(this);
        raster->addWidget(edit, r, 1);
        knopf = new QPushButton(QStringLiteral("Runden"));
        knopf->setObjectName(QString::fromUtf8(knopfName));
        knopf->setToolTip(QStringLiteral("Obere Grenze\naufrunden"));
        // The click handler outlives this call, while `edit` is a reference parameter; the handler
        // therefore captures a copy of the pointer. With the field as context, the connection ends
        // when the field is destroyed.
        QLineEdit* e = edit;
        connect(knopf, &QPushButton::clicked, e, [e] { e->setText(EditRundenText(e->text())); });
        raster->addWidget(knopf, r, 2);
    };
    zeile(1, "Untere Grenze", "Edit1", "cxButton2", Edit1, cxButton2);
    zeile(2, "Obere Grenze", "Edit2", "cxButton1", Edit2, cxButton1);

    OKBtn = new QPushButton(QStringLiteral("OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Button1 = new QPushButton(QStringLiteral("Stichprobengrenzen"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Grenzen aus Stichprobe\nübernehmen"));
    Button1->setVisible(StichprobeVorhanden());
    connect(OKBtn, &QPushButton::clicked, this, &TGrafikVorgabeDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TGrafikVorgabeDialog::reject);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Edit1->setText(GleitTextAllgemein(StichEin->fUGr));
        Edit2->setText(GleitTextAllgemein(StichEin->fOGr));
    });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addStretch();
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(RadioGroup1);
    haupt->addWidget(GroupBox1, 1);
    haupt->addLayout(knoepfe);
    FormAnpassenNachTyp(this, 1);
}

// Replaces all radio buttons of the group. Each button's id is its position in the list, which is
// what lets GewaehlterIndex return a list index directly. An `index` outside the list finds no
// button and leaves nothing selected.
void TGrafikVorgabeDialog::ListeSetzen(int art, int index) {
    for (QAbstractButton* b : Auswahl->buttons()) {
        Auswahl->removeButton(b);
        delete b;
    }
    const QStringList eintraege = GrafikVorgabeEintraege(art);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new QRadioButton(eintraege[i]);
        Auswahl->addButton(knopf, i);
        RadioGroup1->layout()->addWidget(knopf);
    }
    if (QAbstractButton* b = Auswahl->button(index)) b->setChecked(true);
}

int TGrafikVorgabeDialog::GewaehlterIndex() const {
    return Auswahl->checkedId();
}

// Both refusals return before anything is stored and without calling the base class, so the dialog
// stays open with the texts as typed. The step width is set only after the new limits are in
// place.
void TGrafikVorgabeDialog::accept() {
    Extended unten = 0, oben = 0;
    QString meldung;
    switch (ZeichengrenzenPruefen(Edit1->text(), Edit2->text(), unten, oben, meldung)) {
    case TGrenzenPruefung::KeineZahl:
        MeldungImmer(meldung, 1);
        return;
    case TGrenzenPruefung::Ungueltig:
        MeldungImmer(QStringLiteral("Ungültige Grenzenvorgabe !"), 1);
        return;
    case TGrenzenPruefung::Gueltig:
        break;
    }
    AnalyseVorgabe->fUGrZeich = unten;
    AnalyseVorgabe->fOGrZeich = oben;
    GemerkteZeichenGrenzen = {unten, oben};
    ZeichenSchrittweiteSetzen();
    TBasisDialog::accept();
}

// A key that ZahlTasteBehandeln handles stops here and does not reach the field; other events go
// on to the base class.
bool TGrafikVorgabeDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    return ZahlTasteBehandeln(objekt, ereignis) || TBasisDialog::eventFilter(objekt, ereignis);
}

void TGrafikVorgabeDialog::showEvent(QShowEvent* e) {
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

// The presets are written before the dialog opens, so a cancelled dialog still leaves the
// remembered limits in AnalyseVorgabe. If both remembered limits are 0, the range becomes 0 to
// 500.
char16_t GrafikVorgabeDialogZeigen(int art, bool nurGrenzen) {
    if (WertIstNull(GemerkteZeichenGrenzen[0]) && WertIstNull(GemerkteZeichenGrenzen[1]))
        GemerkteZeichenGrenzen[1] = 500;
    ZeichenSchrittweiteSetzen();
    AnalyseVorgabe->fUGrZeich = GemerkteZeichenGrenzen[0];
    AnalyseVorgabe->fOGrZeich = GemerkteZeichenGrenzen[1];

    TGrafikVorgabeDialog dlg;
    // These sample limits stay only in the limits-only form; the full form overwrites both fields
    // with the presets below.
    dlg.Edit1->setText(GleitTextAllgemein(StichEin->fUGr));
    dlg.Edit2->setText(GleitTextAllgemein(StichEin->fOGr));
    dlg.Label3->setText(QStringLiteral("Angaben in ") + LD_MERKMAL_GRA);
    if (nurGrenzen) {
        // The height is read while the group is still visible and then taken off the dialog. A
        // dialog 400 high with a group of 150 shrinks to 250, unless its contents need more.
        const int weniger = dlg.RadioGroup1->sizeHint().height();
        dlg.RadioGroup1->hide();
        dlg.resize(dlg.width(), std::max(dlg.minimumSizeHint().height(), dlg.height() - weniger));
    } else {
        dlg.Edit1->setText(GleitTextAllgemein(AnalyseVorgabe->fUGrZeich));
        dlg.Edit2->setText(GleitTextAllgemein(AnalyseVorgabe->fOGrZeich));
        // Any list other than the empirical one keeps the designed parametric items.
        const int liste = art == 1 ? 1 : 0;
        // The start index is fitted to the list about to be shown, because the last choice may
        // come from the other list. It is stored even if the user then cancels.
        GrafikVorgabeLetzteWahl = GrafikVorgabeStartIndex(liste, GrafikVorgabeLetzteWahl);
        dlg.ListeSetzen(liste, GrafikVorgabeLetzteWahl);
    }
    if (DialogLauf(dlg) != 1) return 27;
    if (nurGrenzen) return u'V';
    // By now accept has stored the limits, so they take effect although no curve code is returned.
    if (art != 0 && art != 1) return 27;
    const int index = dlg.GewaehlterIndex();
    // With no button selected the index is -1, and the last choice is kept.
    if (index >= 0) GrafikVorgabeLetzteWahl = index;
    return GrafikVorgabeCode(art, index);
}
