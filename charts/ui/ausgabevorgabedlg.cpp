/*
 * Builds the presets dialog, moves a preset description into its controls and back, and runs it
 * until the answer is accepted or cancelled. Fuellen creates the check-list frame to suit the kind
 * of lists, so it has to run before Lesen, which reads through that frame. The kind decides in
 * both directions which lists and whether the value grid take part, and the two methods must agree
 * on it. GrafikVorgabenDialog works on a copy, so the caller's description changes only with an
 * accepted answer.
 */
#include "ausgabevorgabedlg.h"

#include "ankreuzen.h"
#include "dialogregeln.h"
#include "formanpassung.h"
#include "meldung.h"
#include "stepframe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TGrafikVorgabeDlg::TGrafikVorgabeDlg(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("GrafikVorgabeDlg"));
    setWindowTitle(QStringLiteral("Vorgaben für grafische Ergebnisausgabe"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    auto* innen = new QVBoxLayout(Panel2);
    innen->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    innen->addWidget(Panel1, 1);
    PanelZusatz = new QWidget(Panel2);
    PanelZusatz->setObjectName(QStringLiteral("PanelZusatz"));
    auto* zusatz = new QHBoxLayout(PanelZusatz);
    cxCheckBoxKumulativ = new QCheckBox(QStringLiteral("Kumulative Darstellung"), PanelZusatz);
    cxCheckBoxKumulativ->setObjectName(QStringLiteral("cxCheckBoxKumulativ"));
    RadioGroupSort = new QGroupBox(QStringLiteral("Sortierung"), PanelZusatz);
    RadioGroupSort->setObjectName(QStringLiteral("RadioGroupSort"));
    auto* knoepfe = new QHBoxLayout(RadioGroupSort);
    Sortierung = new QButtonGroup(this);
    const char* texte[] = {"Keine", "Aufteigend", "Absteigend", "Pareto-Darstellung"};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(QString::fromUtf8(texte[i]), RadioGroupSort);
        knoepfe->addWidget(knopf);
        // The button id is the position in the text list and is stored as the sort value, so
        // reordering the texts changes what stored presets mean.
        Sortierung->addButton(knopf, i);
    }
    Sortierung->button(0)->setChecked(true);
    zusatz->addWidget(cxCheckBoxKumulativ);
    zusatz->addWidget(RadioGroupSort, 1);
    innen->addWidget(PanelZusatz);
    // Hidden until KumulativeAnzeige asks for it; Lesen also takes this state as the sign that the
    // extra options do not apply.
    PanelZusatz->hide();
    layout->addWidget(Panel2, 1);
    StepPanel = new QWidget(this);
    StepPanel->setObjectName(QStringLiteral("StepPanel"));
    StepPanel->setFixedHeight(45);
    layout->addWidget(StepPanel);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    SkinFormAnpassen(this, true, false);
}

// The panel appears when at least one option is wanted, and each control is then switched
// separately. With only pareto set, the sort group shows without the check box.
void TGrafikVorgabeDlg::KumulativeAnzeige(bool kumulativ, bool pareto) {
    PanelZusatz->setVisible(kumulativ || pareto);
    cxCheckBoxKumulativ->setVisible(kumulativ);
    RadioGroupSort->setVisible(pareto);
}

void TGrafikVorgabeDlg::Fuellen(const TGrafikVorgabe& v) {
    if (!v.titel.isEmpty())
        setWindowTitle(v.titel);
    KumulativeAnzeige(v.kumulativZeigen, v.sortierungZeigen);
    TKreuzFrame* f = KreuzFrameErzeugen(v.mehrfach1, v.mehrfach2, v.kreuzart, MyKreuzFrame, Panel1);
    f->AddAuswahListe(1, v.listenTitel1, v.eintraege1);
    // The same call carries ticks both ways, true into the frame and false out of it, and so needs
    // a modifiable array. The copy keeps the const description out of it.
    TVorgabeKreuze kreuze = v.kreuze1;
    f->AuswahlUebergabe(1, kreuze, true);
    // Kinds from 3 up have a second list, while the value grid belongs to kinds 0 and 3. Kind 3
    // therefore shows two lists and the grid, kind 1 a single list without grid.
    if (v.kreuzart >= 3) {
        f->AddAuswahListe(2, v.listenTitel2, v.eintraege2);
        kreuze = v.kreuze2;
        f->AuswahlUebergabe(2, kreuze, true);
    }
    if (v.kreuzart == 0 || v.kreuzart == 3) {
        f->AddAuswahGrid(QStringLiteral("Vorgabewerte eingeben"), v.vorgabeTexte);
        TKreuzwahlGridArray werte(v.vorgabeWerte.begin(), v.vorgabeWerte.end());
        f->AuswahlGridUebergabe(werte, true);
    }
    cxCheckBoxKumulativ->setChecked(v.kumulativ);
    // An id outside 0 to 3 finds no button, and the current choice stays as it is.
    if (QAbstractButton* knopf = Sortierung->button(v.sortierung))
        knopf->setChecked(true);
}

// The grid is read first and into a local array, because it is the only part that can fail. On
// false the description is still unchanged.
bool TGrafikVorgabeDlg::Lesen(TGrafikVorgabe& v) {
    TKreuzFrame* f = MyKreuzFrame;
    if (v.kreuzart == 0 || v.kreuzart == 3) {
        TKreuzwahlGridArray werte;
        if (!f->AuswahlGridUebergabe(werte, false))
            return false;
        v.vorgabeWerte.assign(werte.begin(), werte.end());
    }
    f->AuswahlUebergabe(1, v.kreuze1, false);
    if (v.kreuzart >= 3)
        f->AuswahlUebergabe(2, v.kreuze2, false);
    // Asks whether the panel was hidden explicitly, not whether it is on screen. isVisible would
    // be false once the dialog has closed, and the extra options would be lost.
    if (PanelZusatz->isVisibleTo(this)) {
        v.kumulativ = cxCheckBoxKumulativ->isChecked();
        // Without a checked button the id is -1, which is stored as 0, the unsorted choice.
        v.sortierung = std::max(0, Sortierung->checkedId());
    }
    return true;
}

void TGrafikVorgabeDlg::showEvent(QShowEvent* e) {
    SchriftFormAnpassen(this);
    // The labels of the value grid in full once the fonts are set.
    if (MyKreuzFrame)
        MyKreuzFrame->StringAlignGrid1->resizeColumnsToContents();
    TBasisDialog::showEvent(e);
}

bool GrafikVorgabenDialog(TGrafikVorgabe& vorgabe, const TVorgabePruefung& pruefung) {
    TGrafikVorgabeDlg dialog;
    dialog.Fuellen(vorgabe);
    // The dialog object outlives each pass, so after a refused value or a failed check it comes up
    // again with the user's entries still in place.
    for (;;) {
        if (!IstOKErgebnis(DialogLauf(dialog)))
            return false;
        // Copied afresh on each pass, so fields the dialog does not edit keep the caller's values
        // and nothing remains from a refused answer.
        TGrafikVorgabe antwort = vorgabe;
        if (!dialog.Lesen(antwort))
            continue;
        // An empty check function accepts every answer that could be read; otherwise a non-empty
        // text is the reason for refusal.
        const QString fehler = pruefung ? pruefung(antwort) : QString();
        if (!fehler.isEmpty()) {
            Meldung(fehler, 1);
            continue;
        }
        vorgabe = antwort;
        return true;
    }
}
