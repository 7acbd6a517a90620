/*
 * Edits the limits, descriptive texts and adjustment options of a sample. The constructor fills
 * the controls from a TStichGrenzEingabe and hides the parts the censoring kind or a missing
 * warning makes pointless; Eingabe() gathers the controls back into such a structure. While
 * typing, eventFilter screens the keys of the six limit fields, and on acceptance done() checks
 * the whole input before the dialog may close. StichGrenzDialogAusfuehren passes the result to the
 * caller.
 */
#include "stichgrenzdialog.h"

#include "dialogregeln.h"
#include "formanpassung.h"
#include "meldung.h"
#include "stepframe.h"
#include "tastenfilter.h"
#include "zensuranpassung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Fixes the height of a limit panel and is also the amount the window shrinks for each hidden one,
// so both stay in step.
constexpr int kPanelHoehe = 60;
} // namespace

TStichGrenzDlg::TStichGrenzDlg(const TStichGrenzEingabe& eingabe, QWidget* parent)
    : TBasisDialog(parent), eingabe_(eingabe) {
    setObjectName(QStringLiteral("StichGrenzDlg"));
    setWindowTitle(QStringLiteral("Stichprobenbearbeitung"));
    setWindowFlag(Qt::Tool);
    resize(715, 662);
    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(eingabe.kennung);
    layout->addWidget(Memo1);

    auto* gruppe = new QGroupBox(QStringLiteral("Optionen vorgeben"), this);
    auto* spalten = new QVBoxLayout(gruppe);
    const char* const panelNamen[] = {"PanelA", "PanelR", "PanelL"};
    // Every edit takes floating-point input only (the key filter) and ticks its own box.
    for (size_t p = 0; p < 3; ++p) {
        Panels[p] = new QWidget(gruppe);
        Panels[p]->setObjectName(QString::fromLatin1(panelNamen[p]));
        Panels[p]->setFixedHeight(kPanelHoehe);
        auto* raster = new QGridLayout(Panels[p]);
        raster->setContentsMargins(0, 0, 0, 0);
        for (size_t j = 0; j < 2; ++j) {
            // Each panel holds two consecutive limits: p = 2, j = 1 gives i = 5, which is
            // CheckBox6 with Edit6 and entry 5 of `schalter` and `texte`.
            const size_t i = 2 * p + j;
            CheckBoxen[i] = new QCheckBox(GrenzSchalterTexte[i], Panels[p]);
            CheckBoxen[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
            CheckBoxen[i]->setChecked(eingabe.schalter[i]);
            Edits[i] = new QLineEdit(eingabe.texte[i], Panels[p]);
            Edits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
            Edits[i]->installEventFilter(this);
            QCheckBox* box = CheckBoxen[i];
            // textEdited is not sent for the initial text, so a prefilled limit keeps the switch
            // state it came with. Emptying the field does not untick the box.
            connect(Edits[i], &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
            raster->addWidget(CheckBoxen[i], static_cast<int>(j), 0);
            raster->addWidget(Edits[i], static_cast<int>(j), 1);
        }
        spalten->addWidget(Panels[p]);
    }
    auto* kopf = new QGridLayout;
    // Adds one caption and field to row r and returns the field, so that it can be kept for
    // Eingabe().
    const auto zeile = [this, kopf](int r, const QString& text, const QString& name,
                                    const QString& wert) {
        auto* edit = new QLineEdit(wert, this);
        edit->setObjectName(name);
        edit->setMaxLength(255);
        kopf->addWidget(new QLabel(text, this), r, 0);
        kopf->addWidget(edit, r, 1);
        return edit;
    };
    Edit8 = zeile(0, QStringLiteral("Beschreibung"), QStringLiteral("Edit8"), eingabe.bezeichnung);
    Edit7 = zeile(1, QStringLiteral("Kommentar"), QStringLiteral("Edit7"), eingabe.kommentar);
    Edit9 = zeile(2, QStringLiteral("Lebensdauereinheit"), QStringLiteral("Edit9"), eingabe.einheit);
    spalten->addLayout(kopf);
    layout->addWidget(gruppe);

    PanelAnpassung = new QWidget(this);
    PanelAnpassung->setObjectName(QStringLiteral("PanelAnpassung"));
    auto* anpassung = new QVBoxLayout(PanelAnpassung);
    Label4 = new QLabel(eingabe.warnung, PanelAnpassung);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setStyleSheet(QStringLiteral("color: red"));
    Label4->setWordWrap(true);
    anpassung->addWidget(Label4);
    auto* radio = new QGroupBox(QStringLiteral("Stichprobenanpassung"), PanelAnpassung);
    radio->setObjectName(QStringLiteral("cxRadioGroup1"));
    auto* radioLayout = new QVBoxLayout(radio);
    for (Integer m = 0; m < 3; ++m) {
        // The position m is also the mode number: Eingabe() returns the index of the checked
        // button as `modus`.
        Anpassung[static_cast<size_t>(m)] = new QRadioButton(AnpassungsartText(m), radio);
        radioLayout->addWidget(Anpassung[static_cast<size_t>(m)]);
    }
    // One button has to be checked from the start so that Eingabe() finds a mode; the buttons
    // exclude each other within their box.
    Anpassung[0]->setChecked(true);
    anpassung->addWidget(radio);
    anpassung->addWidget(new QLabel(
        QStringLiteral("Prozentwert für Anpassung der Ereignisswerte  an Rechtszensierungen: "),
        PanelAnpassung));
    cxSpinEdit1 = new QSpinBox(PanelAnpassung);
    cxSpinEdit1->setObjectName(QStringLiteral("cxSpinEdit1"));
    cxSpinEdit1->setRange(1, 50);
    // Set after the range, so the value is held within it: 80 becomes 50 and 0 becomes 1.
    cxSpinEdit1->setValue(eingabe.prozent);
    anpassung->addWidget(cxSpinEdit1);
    layout->addWidget(PanelAnpassung);

    StepPanel = new QWidget(this);
    StepPanel->setObjectName(QStringLiteral("StepPanel"));
    StepPanel->setFixedHeight(45);
    layout->addWidget(StepPanel);

    // Panels the censoring kind does not use, and the adjustment without a warning, are hidden.
    const Integer art = eingabe.zensierungsart;
    int kuerzer = 0;
    // Kinds 1 and 3 use PanelR, kinds 2 and 3 use PanelL, and PanelA stays for all. For kind 0
    // both go, which takes 2 * 60 = 120 off the window height.
    if (!(art == 1 || art == 3)) Panels[1]->hide(), kuerzer += kPanelHoehe;
    if (!(art == 2 || art == 3)) Panels[2]->hide(), kuerzer += kPanelHoehe;
    if (eingabe.warnung.isEmpty()) {
        PanelAnpassung->hide();
        kuerzer += PanelAnpassung->sizeHint().height();
    }
    resize(width(), height() - kuerzer);
    FormAnpassenNachTyp(this, 1);
}

// Starts from the structure passed in, so entries without an editable control, such as the
// censoring kind and the warning, come back unchanged. Hidden panels are read as well and return
// the values they were filled with.
TStichGrenzEingabe TStichGrenzDlg::Eingabe() const {
    TStichGrenzEingabe e = eingabe_;
    for (size_t i = 0; i < 6; ++i) {
        e.schalter[i] = CheckBoxen[i]->isChecked();
        e.texte[i] = Edits[i]->text();
    }
    e.bezeichnung = Edit8->text();
    e.kommentar = Edit7->text();
    e.einheit = Edit9->text();
    for (size_t m = 0; m < 3; ++m)
        if (Anpassung[m]->isChecked()) e.modus = static_cast<Integer>(m);
    e.prozent = cxSpinEdit1->value();
    return e;
}

void TStichGrenzDlg::done(int ergebnis) {
    if (IstOKErgebnis(ergebnis)) {
        // The check fills the numeric limits, but they are dropped here; the caller receives the
        // texts from Eingabe().
        std::array<Extended, 6> werte{};
        const QString meldung = StichGrenzenPruefen(Eingabe(), werte);
        if (!meldung.isEmpty()) {
            MeldungImmer(meldung, 1);
            return;
        }
    }
    TBasisDialog::done(ergebnis);
}

// Returning true swallows the key; otherwise the field handles it as usual.
bool TStichGrenzDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress)
        for (QLineEdit* edit : Edits) {
            if (objekt != edit) continue;
            const QString text = static_cast<QKeyEvent*>(ereignis)->text();
            // Keys without exactly one character of text, such as the arrow keys, are not
            // filtered.
            if (text.size() != 1) break;
            // Three outcomes: a null character rejects the key, a different one is inserted in its
            // place, and the same one goes on to the field.
            const QChar taste = SelZeileTasteFiltern(text.at(0), false, true, edit->text());
            if (taste.isNull()) return true;
            if (taste != text.at(0)) {
                edit->insert(QString(taste));
                // Sent explicitly so that a replaced character ticks the box of the limit like a
                // typed one.
                edit->textEdited(edit->text());
                return true;
            }
            break;
        }
    return TBasisDialog::eventFilter(objekt, ereignis);
}

// The step frame is placed in StepPanel before the second adaptation, so that this covers its
// controls too.
void TStichGrenzDlg::showEvent(QShowEvent* e) {
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    FormAnpassenNachTyp(this, 2);
    TBasisDialog::showEvent(e);
}

// Returns false and leaves `eingabe` untouched when the dialog is not accepted; otherwise the
// controls are read while the dialog still exists.
bool StichGrenzDialogAusfuehren(TStichGrenzEingabe& eingabe) {
    TStichGrenzDlg dialog(eingabe);
    if (!IstOKErgebnis(DialogLauf(dialog))) return false;
    eingabe = dialog.Eingabe();
    return true;
}
