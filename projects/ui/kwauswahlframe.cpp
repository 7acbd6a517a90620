/*
 * Lets the user tick entries of a list and turns the ticks into function marks or into a summary
 * with a common unit. For distributions, VerteilungenLesen fills the list and nummern_ together,
 * and FumarkAbfrage later reads the ticks back through that pairing. For values, MarkierungZaehlen
 * gathers the ticked texts into KW_Auswahl and KennwerteEinheit derives the unit from them.
 * KWAuswahlframeAnlegen chooses between the two uses when it creates the frame.
 */
#include "kwauswahlframe.h"

#include "ergebnistexte.h"
#include "formanpassung.h"
#include "meldung.h"
#include "modellregeln.h"
#include "stringtabelle.h"
#include "verteilungsgruppen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* KwKnopf(QWidget* eltern, const QString& hinweis, const QString& name) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setText(hinweis);
    b->setToolTip(hinweis);
    return b;
}

// Only the result numbers 20 to 25 and 48 to 59 count; 26 to 47 are skipped. The whole text is
// compared, so an entry must carry exactly the wording of ErgebnisBezeichnung to be recognised.
bool IstAusfallrate(const QString& text) {
    for (Integer n = 20; n <= 59; ++n)
        if ((n <= 25 || n >= 48) && text == ErgebnisBezeichnung(n, false)) return true;
    return false;
}
} // namespace

TKWAuswahlFrame::TKWAuswahlFrame(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(Panel1);
    auto* leiste = new QHBoxLayout;
    ToolButton2 = KwKnopf(Panel1, StringTabellenText("Markierungen zählen"), "ToolButton2");
    ToolButton1 = KwKnopf(Panel1, StringTabellenText("Markierung löschen"), "ToolButton1");
    leiste->addWidget(ToolButton2);
    leiste->addWidget(ToolButton1);
    leiste->addStretch();
    l1->addLayout(leiste);
    Label1 = new QLabel(Panel1);
    l1->addWidget(Label1);
    RadioGroup1 = new QButtonGroup(Panel1);
    auto* kategorien = new QHBoxLayout;
    // The position of a name is its button id, 0 to 6, and the loop limit has to match the number
    // of names.
    const char* namen[] = {"Alle", "LD-Werte", "Ausfallraten", "Wkt.-Werte", "N-Werte", "Kosten",
                           "Sonstige"};
    for (int i = 0; i < 7; ++i) {
        auto* r = new QRadioButton(StringTabellenText(namen[i]), Panel1);
        RadioGroup1->addButton(r, i);
        kategorien->addWidget(r);
    }
    RadioGroup1->button(0)->setChecked(true);
    l1->addLayout(kategorien);
    haupt->addWidget(Panel1);
    Panel3 = new QLabel(this);
    haupt->addWidget(Panel3);
    KWCheckListBox = new QListWidget(this);
    KWCheckListBox->setObjectName(QStringLiteral("KWCheckListBox"));
    haupt->addWidget(KWCheckListBox, 1);
    Panel4 = new QWidget(this);
    auto* l4 = new QHBoxLayout(Panel4);
    cxButton1 = KwKnopf(Panel4, StringTabellenText("Alles auswählen"), "cxButton1");
    cxButton2 = KwKnopf(Panel4, StringTabellenText("Alles abwählen"), "cxButton2");
    l4->addWidget(cxButton1);
    l4->addWidget(cxButton2);
    l4->addStretch();
    haupt->addWidget(Panel4);

    connect(ToolButton2, &QToolButton::clicked, this, [this] { KennwerteEinheit(); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { MarkierungLoeschen(); });
    // The value mode has no loader of values: a category click only recounts.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { KennwerteEinheit(); });
    connect(cxButton1, &QToolButton::clicked, this, [this] { AlleSetzen(true); });
    connect(cxButton2, &QToolButton::clicked, this, [this] { AlleSetzen(false); });
}

// Keeps both flags because FumarkAbfrage must count the distributions for the same selection that
// filled the list. ParaRech has to be set, and fFuMark has to reach the highest number listed.
void TKWAuswahlFrame::VerteilungenLesen(bool mitTestVerteilungen, bool mitNipaVerteilungen) {
    MitTestVerteilungenIntern = mitTestVerteilungen;
    MitNipaVerteilungenIntern = mitNipaVerteilungen;
    KWCheckListBox->clear();
    nummern_ = AuswahlVerteilungsNummern(mitTestVerteilungen, mitNipaVerteilungen);
    for (Integer d : nummern_) {
        // Passing the list as parent appends the item and gives the list ownership, so row i
        // belongs to nummern_[i]; sorting or removing rows would break that pairing.
        auto* item = new QListWidgetItem(VerteilungsTypKurztext(d), KWCheckListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ParaRech->fFuMark[static_cast<size_t>(d)] == 1 ? Qt::Checked
                                                                             : Qt::Unchecked);
    }
}

// Collects the ticks in row order, so that haken runs parallel to nummern_ when FumarkAusHaken
// turns both into marks.
Integer TKWAuswahlFrame::FumarkAbfrage(TIntAnzFeld& marken) {
    std::vector<bool> haken;
    for (int i = 0; i < KWCheckListBox->count(); ++i)
        haken.push_back(KWCheckListBox->item(i)->checkState() == Qt::Checked);
    const Integer n = VerteilungsAnzahl(MitTestVerteilungenIntern, MitNipaVerteilungenIntern);
    const Integer anzahl = FumarkAusHaken(nummern_, haken, n, marken);
    if (anzahl == 0) Meldung(StringTabellenText("Keine Verteilungen ausgewählt !"), 1);
    return anzahl;
}

// Starts the flag and the text list afresh, so the results describe only the present ticks. Two
// ticked entries A and B give KW_Auswahl "A-B" and the return value 2; no tick gives an empty
// KW_Auswahl and 0.
Integer TKWAuswahlFrame::MarkierungZaehlen() {
    QStringList texte;
    ExpoAusfallrate = false;
    for (int i = 0; i < KWCheckListBox->count(); ++i) {
        const QListWidgetItem* item = KWCheckListBox->item(i);
        if (item->checkState() != Qt::Checked) continue;
        texte << item->text();
        if (IstAusfallrate(item->text())) ExpoAusfallrate = true;
    }
    KW_Auswahl = texte.join(QStringLiteral("-"));
    Label1->setText(texte.isEmpty() ? StringTabellenText("Keine Kenngrößen ausgewählt !")
                                    : StringTabellenText("Ausgewählte Kenngrößen: ") +
                                          QString::number(texte.size()));
    return static_cast<Integer>(texte.size());
}

QString TKWAuswahlFrame::KennwerteEinheit() {
    MarkierungZaehlen();
    // Splitting an empty string would yield one empty entry rather than none, so an empty
    // selection is passed as an empty list.
    const QString einheit = GemeinsameEinheit(KW_Auswahl.isEmpty()
                                                  ? QStringList()
                                                  : KW_Auswahl.split(QStringLiteral("-")));
    // MarkierungZaehlen has just rewritten Label1, so the unit line does not pile up over repeated
    // calls.
    Label1->setText(Label1->text() + QStringLiteral("\r\n") + StringTabellenText("Einheiten: ") +
                    einheit);
    return einheit;
}

void TKWAuswahlFrame::MarkierungLoeschen() {
    for (int i = 0; i < KWCheckListBox->count(); ++i)
        KWCheckListBox->item(i)->setCheckState(Qt::Unchecked);
    ExpoAusfallrate = false;
}

void TKWAuswahlFrame::AlleSetzen(bool haken) {
    for (int i = 0; i < KWCheckListBox->count(); ++i) {
        QListWidgetItem* item = KWCheckListBox->item(i);
        // Disabled entries keep their tick here, whereas MarkierungLoeschen clears them too.
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(haken ? Qt::Checked : Qt::Unchecked);
    }
}

TKWAuswahlFrame* KWAuswahlframeAnlegen(int spalten, int modus, TKWAuswahlFrame*& frame,
                                       QWidget* eltern) {
    // An existing frame is returned as it is, so spalten and modus count only at creation. eltern
    // must not be null, since its object name goes into the frame name.
    if (frame) return frame;
    const QString name = QStringLiteral("KWAuswahlframe_") + eltern->objectName();
    return FrameErzeugen(frame, eltern, name, [&](TKWAuswahlFrame& f) {
        f.ExpoAusfallrate = false;
        if (modus == 1) {
            f.Panel1->hide();
            f.Panel4->show();
            f.Panel3->setText(StringTabellenText("Verteilungen auswählen"));
            f.VerteilungenLesen(true, true);
        } else {
            f.Panel3->setText(StringTabellenText("Kennwerte auswählen"));
        }
        // A list column per entry row; the list wraps into columns only with more than one.
        f.KWCheckListBox->setWrapping(spalten > 1);
    });
}
