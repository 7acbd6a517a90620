/*
 * Builds the form for one distribution and its parameters and moves values between its edits and
 * the shared objects AnalyseVorgabe, ParaRech and StichEin. InitFrame fills the list and ends in
 * ParameterZuweisung, which copies stored values into the form. In the other direction a click
 * runs ParameterAbfrage, which stores only the type and adapts the rows, while the numbers stay in
 * the edits until ParameterOK reads them. A caller therefore has to run ParameterOK before it
 * relies on the parameters. List rows are positions among the marked distributions, not
 * distribution numbers.
 */
#include "parameterframe.h"

#include "formanpassung.h"
#include "modellregeln.h"
#include "modellvorgaben.h"
#include "nachrichten.h"
#include "parameterbereiche.h"
#include "parametertexte.h"
#include "schaetzschalter.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "undefiniert.h"
#include "verteilungsgruppen.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Hands the new edit back through the reference; the row belongs to its Qt parent. The caption
// label is returned on request only, for a row whose caption changes with the type.
QWidget* Zeile(QWidget* eltern, const QString& beschriftung, QLineEdit*& edit, const QString& name,
               const QString& text, QLabel** label = nullptr) {
    auto* w = new QWidget(eltern);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* lab = new QLabel(beschriftung, w);
    lab->setMinimumWidth(70);
    edit = new QLineEdit(text, w);
    edit->setObjectName(name);
    l->addWidget(lab);
    l->addWidget(edit, 1);
    if (label) *label = lab;
    return w;
}

// A number of the program's format; no number gives the undefined value.
Extended Zahl(const QLineEdit* e) { return TextInZahl(e->text().trimmed()); }
} // namespace

TParameterFrame::TParameterFrame(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(StringTabellenText("Verteilungstyp"), this);
    haupt->addWidget(GroupBox1);
    auto* l = new QVBoxLayout(GroupBox1);
    cxCheckBoxBayesWeibull = new QCheckBox(StringTabellenText("WeiBayes-Schätzung"), GroupBox1);
    cxCheckBoxBayesWeibull->setObjectName(QStringLiteral("cxCheckBoxBayesWeibull"));
    cxCheckBoxBayesWeibull->setToolTip(
        QStringLiteral("WeiBayes Schätzung der\nCharakteristischen Lebensdauer\naus Formparameter"));
    cxCheckBoxBayesWeibull->hide();
    l->addWidget(cxCheckBoxBayesWeibull);
    ListBox1 = new QListWidget(GroupBox1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(StringTabellenText("Verteilungstyp auswählen"));
    l->addWidget(ListBox1, 1);
    PanelParameterN = new QWidget(GroupBox1);
    auto* p = new QVBoxLayout(PanelParameterN);
    p->setContentsMargins(0, 0, 0, 0);
    PanelPar1 = Zeile(PanelParameterN, QStringLiteral("Par. 1"), Par1Edit, "Par1Edit", "2");
    PanelPar2 = Zeile(PanelParameterN, QStringLiteral("Par. 2"), Par2Edit, "Par2Edit", "250");
    PanelPar3 = Zeile(PanelParameterN, QStringLiteral("Par. 3"), Par3Edit, "Par3Edit", "0", &Label5);
    QWidget* merkmal = Zeile(PanelParameterN, StringTabellenText("LD-Merkmal"), Edit1, "Edit1",
                             StringTabellenText("Tausendkilometer"));
    PanelOgr = Zeile(PanelParameterN, StringTabellenText("OGr."), Edit2, "Edit2", "500");
    PanelOgr->setToolTip(StringTabellenText("Ugr/OGr.=Berechnungsgrenzen"));
    for (QWidget* w : {PanelPar1, PanelPar2, PanelPar3, merkmal, PanelOgr}) p->addWidget(w);
    l->addWidget(PanelParameterN);

    // itemClicked comes from the mouse only. Rows set by setCurrentRow or the keyboard send no
    // message here and reach the presets with the next ParameterAbfrage.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] {
        ParameterAbfrage();
        AlleFensterNachricht(Nachricht::VerteilungGewaehlt);
    });
    connect(cxCheckBoxBayesWeibull, &QCheckBox::clicked, this,
            [this](bool an) { WeibullBayesInit(true, an); });
}

// Selects a row without writing the presets; the type there changes only once ParameterAbfrage
// runs.
void TParameterFrame::InitFrame(const TIntAnzFeld& marken, bool mitTests) {
    mitTests_ = mitTests;
    Wahl_Ivert = -1;
    Wahl_Verteilung.clear();
    MyWahl_FuMark = marken;
    ListBox1->clear();
    for (Integer d : ParameterListeNummern(marken, mitTests))
        ListBox1->addItem(ParameterListenText(d));
    if (ListBox1->currentRow() < 0 && ListBox1->count() > 0) {
        // The remembered row is capped, since the new list may be shorter: row 7 in a list of 4
        // becomes row 3. Without a remembered row the second entry is taken, if there is one.
        if (ItemindexMerk >= 0)
            ListBox1->setCurrentRow(std::min(ItemindexMerk, ListBox1->count() - 1));
        else
            ListBox1->setCurrentRow(ListBox1->count() >= 2 ? 1 : 0);
    }
    ParameterZuweisung();
}

// An empty list leaves the presets and the previous choice untouched.
void TParameterFrame::ParameterAbfrage() {
    if (ListBox1->count() == 0) return;
    if (ListBox1->currentRow() < 0) ListBox1->setCurrentRow(0);
    ItemindexMerk = ListBox1->currentRow();
    Wahl_Verteilung = ListBox1->currentItem()->text();
    Wahl_Ivert = VerteilungsTypAusName(Wahl_Verteilung, false);
    AnalyseVorgabe->fIVert = Wahl_Ivert;
    bool p1 = false, p2 = false, t0 = false;
    ParameterBelegung(p1, p2, t0);
    PanelPar1->setVisible(p1);
    PanelPar2->setVisible(p2);
    const bool beta = Wahl_Ivert == 19;
    PanelOgr->setVisible(beta);
    Label5->setText(beta ? StringTabellenText("UGr.") : QStringLiteral("Par. 3"));
    // ParameterOK reads the third edit even when its row is hidden, so a value left from another
    // type has to be reset to 0 here. Type 19 keeps the row because it holds the lower limit.
    if (!t0 && !beta) {
        PanelPar3->hide();
        Par3Edit->setText(QStringLiteral("0"));
    } else {
        PanelPar3->show();
    }
}

void TParameterFrame::ParameterZuweisung() {
    Edit1->setText(LD_MERKMAL_GRA.left(255));
    const Integer ivert = AnalyseVorgabe->fIVert;
    // The lifetime unit above is shown in any case; a type outside 1 to 30 leaves selection and
    // parameters as they are.
    if (ivert < 1 || ivert > 30) return;
    const QString gesucht = ParameterListenText(ivert);
    bool gewandert = false;
    int position = 0;
    // Counts marked numbers to get the row, leaving out 22 to 26. With 1, 3 and 5 marked, type 5
    // is at position 2. The text comparison confirms that the row really shows this type.
    for (Integer d = 1; d <= 30; ++d) {
        if ((d >= 22 && d <= 26) || MyWahl_FuMark[static_cast<size_t>(d)] == 0) continue;
        gewandert = true;
        if (position < ListBox1->count() && ListBox1->item(position)->text() == gesucht) {
            ListBox1->setCurrentRow(position);
            break;
        }
        ++position;
    }
    if (!gewandert) return;
    Par1Edit->setText(GleitTextAllgemein(ParaRech->fPar1));
    Par2Edit->setText(GleitTextAllgemein(ParaRech->fPar2));
    Par3Edit->setText(GleitTextAllgemein(ParaRech->fPar3));
}

// Values are stored step by step, so a false result does not undo what was already written.
bool TParameterFrame::ParameterOK() {
    ParameterAbfrage();
    if (AnalyseVorgabe->fIVert <= 0) return false;
    Extended* ziele[] = {&ParaRech->fPar1, &ParaRech->fPar2, &ParaRech->fPar3};
    QLineEdit* edits[] = {Par1Edit, Par2Edit, Par3Edit};
    for (int i = 0; i < 3; ++i) {
        Extended x = Zahl(edits[i]);
        // An entry that is no number counts as 0, and the edit shows the 0 that is used.
        if (WertUndefiniert(x)) {
            x = 0;
            edits[i]->setText(QStringLiteral("0"));
        }
        *ziele[i] = x;
    }
    if (AnalyseVorgabe->fIVert == 19) {
        // An unreadable lower limit has already become 0 in the loop above, so in practice only
        // the upper limit can be refused here.
        const Extended u = Zahl(Par3Edit), o = Zahl(Edit2);
        if (WertUndefiniert(u) || WertUndefiniert(o)) return false;
        StichEin->fUGrSchaetz = u;
        StichEin->fOGrSchaetz = o;
        // The lower limit must be strictly below the upper one: 0 and 500 pass, 500 and 500 do
        // not.
        if (ParaRech->fPar3 >= StichEin->fOGrSchaetz) return false;
        // Without loaded sample data the entered limits also serve as sample and drawing limits; a
        // loaded sample keeps its own.
        if (!StichDatenGeladen) {
            AnalyseVorgabe->fUGrZeich = StichEin->fUGr = u;
            AnalyseVorgabe->fOGrZeich = StichEin->fOGr = o;
        }
    }
    LDMerkmalGrafikSetzen(Edit1->text().left(255), false);
    return ParameterVorgabenPruefen(false);
}

void TParameterFrame::WeibullBayesInit(bool anzeigen, bool zulassen) {
    cxCheckBoxBayesWeibull->setVisible(anzeigen);
    const bool sperren = anzeigen && zulassen;
    if (sperren && ListBox1->count() > 1) {
        // The Weibull entry is addressed by position, so it has to be the second in the list.
        // Setting the row sends no click, hence the explicit ParameterAbfrage.
        ListBox1->setCurrentRow(1);
        ParameterAbfrage();
    }
    if (sperren) Par3Edit->setText(QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(Par2Edit), static_cast<QWidget*>(Par3Edit),
                       static_cast<QWidget*>(ListBox1)})
        w->setEnabled(!sperren);
    // A shape-only entry estimates the scale by WeiBayes in the run.
    WeiBayesSetzen(sperren);
}

// The parent must not be null, as its name and size are read. Larger minimum sizes it already has
// are kept.
TParameterFrame* ParameterframeAnlegen(const TIntAnzFeld& marken, QWidget* eltern,
                                       TParameterFrame*& frame) {
    const QString name = QStringLiteral("Parameterframe_") + eltern->objectName();
    return FrameErzeugen(frame, eltern, name, [&](TParameterFrame& f) {
        eltern->setMinimumSize(std::max(eltern->minimumWidth(), 260),
                               std::max(eltern->minimumHeight(), 500));
        f.ItemindexMerk = -1;
        f.InitFrame(marken, true);
        // The list position of the presets' distribution among the marked numbers.
        const Integer ivert = AnalyseVorgabe->fIVert;
        const std::vector<Integer> nummern = ParameterListeNummern(marken, true);
        // The index equals the list row because InitFrame filled the list from the same marks with
        // the same flag. A type that is not marked leaves the row InitFrame chose.
        for (size_t i = 0; i < nummern.size(); ++i)
            if (nummern[i] == ivert) f.ListBox1->setCurrentRow(static_cast<int>(i));
    });
}
