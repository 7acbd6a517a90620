#include "versuchsplandialog.h"

#include "analyseobjekte.h"
#include "dialogregeln.h"
#include "formanpassung.h"
#include "formatkopie.h"
#include "kanalkopf.h"
#include "meldung.h"
#include "stichprobenwahl.h"
#include "stichvorgaben.h"
#include "verteilungsgruppen.h"
#include "zahlformat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TVersuchsDialog::TVersuchsDialog(TAnalyseVorgabe& vorgabe, Integer plan, QWidget* parent)
    : TBasisDialog(parent), vorgabe_(vorgabe), plan_(plan) {
    setObjectName(QStringLiteral("VersuchsDialog"));
    QString planName;
    VersuchsplanText(plan, planName);
    setWindowTitle(QStringLiteral("Vorgaben für ") + planName);
    auto* layout = new QVBoxLayout(this);
    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    layout->addWidget(Panel2);

    const auto feld = [this](QGridLayout* raster, int zeile, const QString& text,
                             const QString& name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        raster->addWidget(new QLabel(text, this), zeile, 0);
        raster->addWidget(edit, zeile, 1);
        return edit;
    };
    auto* werte = new QGroupBox(QStringLiteral("Vorgabewerte"), this);
    auto* rasterWerte = new QGridLayout(werte);
    Edit1 = feld(rasterWerte, 0, QStringLiteral("T = Beobachtungsdauer\r\n(Abbruchpunkt)"),
                 QStringLiteral("Edit1"));
    Edit2 = feld(rasterWerte, 1, QStringLiteral("N = Anzahl Prüfplätze"), QStringLiteral("Edit2"));
    Edit3 = feld(rasterWerte, 2, QStringLiteral("r = Anzahl Ausfälle"), QStringLiteral("Edit3"));
    layout->addWidget(werte);
    auto* beschreibung = new QGroupBox(QStringLiteral("Versuchsbeschreibung"), this);
    auto* rasterText = new QGridLayout(beschreibung);
    Edit4 = feld(rasterText, 0, QStringLiteral("Lebensdauermerkmal"), QStringLiteral("Edit4"));
    Edit5 = feld(rasterText, 1, QStringLiteral("Bezeichnung"), QStringLiteral("Edit5"));
    Edit6 = feld(rasterText, 2, QStringLiteral("Kommentar"), QStringLiteral("Edit6"));
    layout->addWidget(beschreibung);
    CheckBox1 = new QCheckBox(QStringLiteral("Beschreibung aus Stichprobe übernehmen"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    layout->addWidget(CheckBox1);

    auto* knoepfe = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    BitBtn1 = new QPushButton(QStringLiteral("Stichprobe"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Neue Stichprobe einlesen"));
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);
    knoepfe->addWidget(BitBtn1);
    layout->addLayout(knoepfe);
    connect(OKBtn, &QPushButton::clicked, this, &TVersuchsDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TVersuchsDialog::reject);
    connect(BitBtn1, &QPushButton::clicked, this, &TVersuchsDialog::BitBtn1Click);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->installEventFilter(this);

    if (VersuchsplanMitStichprobe(plan))
        Panel2->setText(QStringLiteral("Stichprobe: ") + AktStichKopf.KNam);
    else
        Panel2->hide();
    setzeTexte({GleitTextAllgemein(vorgabe.fPPZeit), QString::number(vorgabe.fPPAnz),
                QString::number(vorgabe.fPPAus), VPDimension, VPBeschreibung, VPKommentar});
    FormAnpassenNachTyp(this, 1);
}

void TVersuchsDialog::setzeTexte(const TVersuchsplanTexte& t) {
    Edit1->setText(t.t);
    Edit2->setText(t.n);
    Edit3->setText(t.r);
    Edit4->setText(t.merkmal);
    Edit5->setText(t.bezeichnung);
    Edit6->setText(t.kommentar);
}

TVersuchsplanTexte TVersuchsDialog::Texte() const {
    return {Edit1->text(), Edit2->text(), Edit3->text(),
            Edit4->text(), Edit5->text(), Edit6->text()};
}

void TVersuchsDialog::showEvent(QShowEvent* e) {
    if (!Edit3->text().isEmpty()) vorgabe_.fPPAus = Edit3->text().toInt();
    const bool stichprobe = VersuchsplanMitStichprobe(plan_);
    CheckBox1->setVisible(stichprobe);
    OKBtn->setEnabled(!stichprobe);
    BitBtn1->setEnabled(stichprobe);
    if (stichprobe) {
        Edit1->clear();
        Edit2->clear();
        Edit3->clear();
        Edit3->setEnabled(false);
        Edit1->setEnabled(plan_ != 3);
    }
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

void TVersuchsDialog::BitBtn1Click() {
    OKBtn->setEnabled(false);
    StichprobeWaehlen(QStringLiteral("Datenquelle für Analyse"), 0);
    const QString fehler = VersuchsplanStichprobePruefen(plan_);
    if (!fehler.isEmpty()) {
        MeldungImmer(fehler, 1);
        VersuchsplanStichprobeUebernommen = false;
        return;
    }
    TVersuchsplanTexte texte = Texte();
    VersuchsplanStichprobeUebernehmen(plan_, CheckBox1->isChecked(), texte);
    setzeTexte(texte);
    OKBtn->setEnabled(true);
    Panel2->setText(QStringLiteral("Stichprobe: ") + AktStichKopf.KNam);
}

void TVersuchsDialog::done(int ergebnis) {
    if (IstOKErgebnis(ergebnis)) {
        const QString fehler = VersuchsplanPruefen(plan_, Texte(), vorgabe_);
        if (!fehler.isEmpty()) {
            MeldungImmer(fehler, 1);
            return;
        }
    }
    TBasisDialog::done(ergebnis);
}

bool TVersuchsDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(ereignis)->text();
        if (text.size() == 1 && !VersuchsplanTasteZulassen(text.at(0), objekt == Edit1,
                                                           FormatKopie.DecimalSeparator))
            return true;
    }
    return TBasisDialog::eventFilter(objekt, ereignis);
}

bool VersuchsplanDialogAusfuehren(TAnalyseVorgabe& vorgabe, Integer plan) {
    TVersuchsDialog dialog(vorgabe, plan);
    if (!IstOKErgebnis(DialogLauf(dialog))) return false;
    VersuchsplanAnnehmen(dialog.Texte(), vorgabe);
    return true;
}
