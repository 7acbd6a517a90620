/*
 * Converts between the characteristic values of the exponential model and passes the resulting
 * model on to be drawn. RadioGroup1 picks the kind of conversion; PpmEingabeFelder turns it into a
 * bit mask that decides both which input rows are visible and which fields BitBtn2Click reads. A
 * conversion that yields a parameter leaves it in Edit8 and in the shared AnalyseVorgabe and
 * ParaRech, and BitBtn3Click builds on these to start the graphics. The constructor leaves that
 * shared state alone; ppmUmrechnungsframeErzeugen calls FormCreate afterwards to set the starting
 * state.
 */
#include "ppmframe.h"

#include "analyseobjekte.h"
#include "formanpassung.h"
#include "grafikbilder.h"
#include "modellauswertung.h"
#include "nachrichten.h"
#include "ppmumrechnung.h"
#include "radiogruppe.h"
#include "runden.h"
#include "undefiniert.h"
#include "zahlfelder.h"
#include "zahlformat.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A panel with a caption and its field.
QWidget* Zeile(QWidget* eltern, const QString& name, const QString& text, QWidget* feld) {
    // Hiding the returned panel hides caption and field together, which is how RadioGroup1Click
    // switches the inputs. The field may arrive without a parent; setParent makes the panel its
    // owner.
    auto* p = new QWidget(eltern);
    p->setObjectName(name);
    auto* l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, p);
    label->setMinimumWidth(180);
    l->addWidget(label);
    feld->setParent(p);
    feld->setMinimumWidth(160);
    l->addWidget(feld, 1);
    return p;
}

} // namespace

TppmDlgFrame::TppmDlgFrame(QWidget* eltern) : QWidget(eltern) {
    // A frame: its controls keep their saved settings under its own name.
    setProperty("DurmexFrame", true);
    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Berechnung"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Erläuterungen"));

    RadioGroup1 = new TRadioGruppe(QStringLiteral("Umrechnungsart"), PpmArtTexte(), TabSheet1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Selected before the signal is connected further down, so RadioGroup1Click does not run yet.
    RadioGroup1->SetItemIndex(0);
    // The defaults belong together: an exponential model with F = 0.5 at t = 100 has Lambda = ln 2
    // / 100 = 0.00693147, and 0.00693147 * 200 * 1000000 gives the ppm value 1386294.36.
    Edit2 = ZahlFeld(nullptr, QStringLiteral("Edit2"), QStringLiteral("0.5"));
    Edit7 = ZahlFeld(nullptr, QStringLiteral("Edit7"), QStringLiteral("0.00693147180559945"));
    Edit1 = ZahlFeld(nullptr, QStringLiteral("Edit1"), QStringLiteral("1386294.36111989"));
    Edit4 = ZahlFeld(nullptr, QStringLiteral("Edit4"), QStringLiteral("100"));
    Edit3 = ZahlFeld(nullptr, QStringLiteral("Edit3"), QStringLiteral("200"));
    Edit6 = ZahlFeld(nullptr, QStringLiteral("Edit6"), QStringLiteral("1"));
    cxCalcEditFIT = ZahlFeld(nullptr, QStringLiteral("cxCalcEditFIT"), QStringLiteral("2000"));
    // The initial values are the form's, written with the program's decimal separator.
    for (QLineEdit* e : {Edit2, Edit7, Edit1})
        e->setText(e->text().replace(u'.', AktuelleZahlTrenner().Dezimal));
    Panel5 = Zeile(TabSheet1, QStringLiteral("Panel5"), QStringLiteral("Fehleranteil F (0..0,9999): "), Edit2);
    Panel10 = Zeile(TabSheet1, QStringLiteral("Panel10"), QStringLiteral("Ausfallrate Lambda:"), Edit7);
    Panel4 = Zeile(TabSheet1, QStringLiteral("Panel4"), QStringLiteral("ppm-Rate:"), Edit1);
    Panel7 = Zeile(TabSheet1, QStringLiteral("Panel7"), QStringLiteral("Lebensdauerwert t:"), Edit4);
    Panel6 = Zeile(TabSheet1, QStringLiteral("Panel6"), QStringLiteral("Betrachtungsbereich d: "), Edit3);
    Panel9 = Zeile(TabSheet1, QStringLiteral("Panel9"), QStringLiteral("Raffungsfaktor r:"), Edit6);
    Panel1FIT = Zeile(TabSheet1, QStringLiteral("Panel1FIT"), QStringLiteral("fit-Rate:"), cxCalcEditFIT);

    // These controls start without a parent; they get TabSheet1 as parent when their layouts are
    // added to seite1.
    Label6 = new QLabel(QStringLiteral("Ergebnis:"));
    Label6->setMinimumWidth(180);
    Edit5 = new QLineEdit;
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setReadOnly(true);
    cxButton1 = new QPushButton(QStringLiteral("Kopieren"));
    Edit8 = new QLineEdit;
    Edit8->setObjectName(QStringLiteral("Edit8"));
    Edit8->setReadOnly(true);
    cxButton2 = new QPushButton(QStringLiteral("Kopieren"));
    BitBtn2 = new QPushButton(QStringLiteral("Umrechnung"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QStringLiteral("Grafik Exponentialverteilung"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    // Stays off until a conversion yields a parameter, because BitBtn3Click takes the model from
    // Edit8, which is empty before that.
    BitBtn3->setEnabled(false);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    auto* eingaben = new QVBoxLayout;
    for (QWidget* p : {Panel5, Panel10, Panel4, Panel7, Panel6, Panel9, Panel1FIT})
        eingaben->addWidget(p);
    auto* ergebnis = new QGridLayout;
    ergebnis->addWidget(Label6, 0, 0);
    ergebnis->addWidget(Edit5, 0, 1);
    ergebnis->addWidget(cxButton1, 0, 2);
    ergebnis->addWidget(new QLabel(QStringLiteral("Parameter 1\r\n(Exp.-Vert.)")), 1, 0);
    ergebnis->addWidget(Edit8, 1, 1);
    ergebnis->addWidget(cxButton2, 1, 2);
    eingaben->addLayout(ergebnis);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn2);
    knoepfe->addWidget(BitBtn3);
    knoepfe->addStretch();
    eingaben->addLayout(knoepfe);
    eingaben->addWidget(Memo1, 1);
    auto* seite1 = new QHBoxLayout(TabSheet1);
    seite1->addWidget(RadioGroup1, 0, Qt::AlignTop);
    seite1->addLayout(eingaben, 1);

    Memo2 = new QPlainTextEdit(TabSheet2);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    // A fixed text: not part of the saved settings of the window.
    KomponentenTagSetzen(Memo2, 1);
    auto* seite2 = new QVBoxLayout(TabSheet2);
    seite2->addWidget(Memo2);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(PageControl1, 1);
    l->addWidget(new QLabel(QStringLiteral("Die verwendeten Formeln sind nur für Exponentialverteilungen korrekt !"), this));

    connect(RadioGroup1, &TRadioGruppe::Umgeschaltet, this, [this] { RadioGroup1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { TextInZwischenablage(Edit5->text()); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { TextInZwischenablage(Edit8->text()); });
}

// Calls the selection handler by hand, since the preselection in the constructor reached no
// handler. Without this call all input rows would stay visible.
void TppmDlgFrame::FormCreate() {
    Memo2->setPlainText(PpmErlaeuterung().join(u'\n'));
    RadioGroup1Click();
}

void TppmDlgFrame::FormShow() { PageControl1->setCurrentWidget(TabSheet1); }

// A result belongs to the kind it was computed for, so a switch drops the result fields, locks the
// graphics button and resets fIVert to 0. The typed inputs stay and are offered again when their
// row returns.
void TppmDlgFrame::RadioGroup1Click() {
    BitBtn3->setEnabled(false);
    Edit5->clear();
    Edit8->clear();
    Label6->setText(QStringLiteral("Ergebnis:"));
    AnalyseVorgabe->fIVert = 0;
    // The item index is used directly as TPpmArt, so the order of PpmArtTexte must match the
    // enumeration. An index of -1 (nothing selected) counts as kind 0.
    const unsigned felder = PpmEingabeFelder(TPpmArt(std::max(RadioGroup1->ItemIndex(), 0)));
    Panel5->setVisible(felder & PpmFeldF);
    Panel10->setVisible(felder & PpmFeldLam);
    Panel4->setVisible(felder & PpmFeldPpm);
    Panel7->setVisible(felder & PpmFeldT);
    Panel6->setVisible(felder & PpmFeldD);
    Panel9->setVisible(felder & PpmFeldR);
    Panel1FIT->setVisible(felder & PpmFeldFit);
}

// Works on the copy w and writes the members back only after every needed field was read, so a
// field that is no number leaves the earlier working values intact.
bool TppmDlgFrame::BitBtn2Click() {
    Memo1->clear();
    const TPpmArt art = TPpmArt(std::max(RadioGroup1->ItemIndex(), 0));
    const unsigned felder = PpmEingabeFelder(art);
    TPpmWerte w{lam, ppm, F, t, d, r, fitwert};
    // Lambda and fit are marked undefined unless their fields are read below. The other hidden
    // quantities enter with the value of the last conversion, 0 at first.
    w.lam = w.fitwert = UndefiniertWert;
    const struct {
        unsigned feld;
        QLineEdit* edit;
        Extended* wert;
    } lesen[] = {{PpmFeldF, Edit2, &w.F},   {PpmFeldLam, Edit7, &w.lam}, {PpmFeldPpm, Edit1, &w.ppm},
                 {PpmFeldT, Edit4, &w.t},   {PpmFeldD, Edit3, &w.d},     {PpmFeldR, Edit6, &w.r},
                 {PpmFeldFit, cxCalcEditFIT, &w.fitwert}};
    // Reads in table order and stops at the first bad field, so one failed press reports one
    // field.
    for (const auto& f : lesen)
        if ((felder & f.feld) && !FeldLesen(f.edit, *f.wert)) return false;
    const TPpmErgebnis e = PpmUmrechnen(art, w);
    // Taken back after the call, so whatever the conversion puts into w reaches the members; lam
    // is used as the model parameter just below.
    lam = w.lam, ppm = w.ppm, F = w.F, t = w.t, d = w.d, r = w.r, fitwert = w.fitwert, fc = e.fc;
    Label6->setText(PpmErgebnisText(art));
    Edit5->setText(fc == 0 ? FeldText(e.wert) : QStringLiteral("Berechnungsfehler"));
    Memo1->setPlainText(e.memo.join(u'\n'));
    BitBtn3->setEnabled(e.parameter);
    // Whether there is a model to draw is decided by e.parameter, separately from the error code
    // fc that selects the text in Edit5.
    if (e.parameter) {
        AnalyseVorgabe->fIVert = 1;
        ParaRech->fPar1 = lam;
        ParaRech->fPar2 = 0;
        Edit8->setText(FeldText(lam));
    } else {
        AnalyseVorgabe->fIVert = 0;
        Edit8->clear();
    }
    return true;
}

// Takes the parameter from the text in Edit8, so the model drawn has the value as displayed, with
// its rounding, and not the member lam.
void TppmDlgFrame::BitBtn3Click() {
    Extended p1 = 0;
    if (!FeldLesen(Edit8, p1)) return;
    PpmParameterText = Edit8->text();
    AnalyseVorgabe->fIVert = 1;
    ParaRech->fPar1 = p1;
    ParaRech->fPar3 = 0;
    // isHidden asks for the row's own state as set by RadioGroup1Click; isVisible would also
    // depend on whether the page and window are on screen.
    if (!Panel6->isHidden()) {
        PpmGrenzeText = Edit3->text();
    } else {
        // Without a range input the axis ends at the 95 % quantile, which is why the model is
        // stored first. For Lambda = 0.00693147 that is -ln(0.05) / Lambda = 432.19, written as
        // "432". An undefined quantile leaves the previous limit text in place.
        const Extended q = AktuellesQuantil(0.95L);
        if (!WertUndefiniert(q)) PpmGrenzeText = QString::number(double(RundenGerade(q)), 'f', 0);
    }
    Extended grenze = 0;
    // A limit below 1, such as "0.4", becomes "1"; text that is no number passes unchanged.
    if (TextInGleit(PpmGrenzeText.trimmed(), grenze) && grenze < 1) PpmGrenzeText = QStringLiteral("1");
    // The message carries no values: model, parameter text and limit have to be stored before it
    // is sent.
    HauptformNachricht(Nachricht::ExponentialGrafik);
}

// The caller's pointer serves as the memory: when it is set, it is returned as it is and `panel`
// is ignored. The object name is given before the frame is inserted and adapted, because the saved
// settings go by that name.
TppmDlgFrame* ppmUmrechnungsframeErzeugen(TppmDlgFrame*& frame, QWidget* panel) {
    if (frame) return frame;
    frame = new TppmDlgFrame(panel);
    frame->setObjectName(QStringLiteral("ppmUmrechnungsframe") + (panel ? panel->objectName() : QString()));
    FrameEinsetzen(frame, panel, false);
    frame->FormCreate();
    frame->FormShow();
    FrameAnpassen(frame);
    return frame;
}
