/*
 * Runs two list dialogs and hands their results back to the caller. In the first, entries move
 * between two partner lists: the buttons go through Verschieben, which rebuilds both lists from
 * their texts, while a drop moves one item directly and reports it by Geaendert. Both paths end in
 * Aktualisieren, which sets the buttons and the counter. The second dialog picks a single entry
 * and shows the current one above the list. The two free functions fill a dialog, run it through
 * DialogLauf, read its widgets afterwards and also store the outcome in the global variables.
 */
#include "listenwahldialog.h"

#include "dialogregeln.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "listenwahl.h"
#include "meldung.h"
#include "stepframe.h"
#include "stringtabelle.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QStringList ListenwahlRechts;
QStringList ListenwahlLinks;
QStringList EinzelwahlListe;
QString EinzelwahlText;

// takeItem gives up ownership of the item and addItem takes it over, so the entry itself changes
// lists. Only the partner's current row moves, even when several rows are selected there. Without
// a partner or a current row (-1) nothing happens and Geaendert is not emitted.
void TWahlListe::PartnerEintragUebernehmen() {
    if (!Partner || Partner->currentRow() < 0) return;
    addItem(Partner->takeItem(Partner->currentRow()));
    emit Geaendert();
}

// Only drags that start in the partner list are accepted, so reordering within one list is refused
// too. None of the three drag handlers calls the base class, so no drop position is worked out and
// a dropped entry lands at the end.
void TWahlListe::dragEnterEvent(QDragEnterEvent* e) {
    if (AblageErlaubt(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TWahlListe::dragMoveEvent(QDragMoveEvent* e) {
    if (AblageErlaubt(e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

// Reporting IgnoreAction keeps the source view from treating the drop as a finished move and
// removing its selected rows on top of the item taken here.
void TWahlListe::dropEvent(QDropEvent* e) {
    if (!AblageErlaubt(e->source())) return e->ignore();
    // The entry is moved here; the drag itself copies nothing.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    PartnerEintragUebernehmen();
}

namespace {

TWahlListe* WahlListe(QWidget* eltern, const char* name) {
    auto* l = new TWahlListe(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setDragEnabled(true);
    l->setAcceptDrops(true);
    l->setDragDropMode(QAbstractItemView::DragDrop);
    return l;
}

QToolButton* ListenKnopf(QWidget* eltern, const char* name, const QString& text, const char* hinweis) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(text);
    k->setToolTip(StringTabellenText(hinweis));
    return k;
}

} // namespace

TListenauswahl::TListenauswahl(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("Listenauswahl"));
    setWindowTitle(StringTabellenText("Bitte auswählen: "));
    auto* haupt = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    haupt->addWidget(Label1);
    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    // The label and list names cross over: SrcLabel heads DstList on the left, DstLabel heads
    // SrcList on the right.
    SrcLabel = new QLabel(StringTabellenText("Quell-Liste:"), this);
    DstList = WahlListe(this, "DstList");
    QuelleSortieren = new QPushButton(StringTabellenText("Quelliste sortieren"), this);
    links->addWidget(SrcLabel);
    links->addWidget(DstList);
    links->addWidget(QuelleSortieren);
    auto* spalte = new QVBoxLayout;
    // Take the direction from the arrow and not from the member name: IncludeBtn moves entries
    // from right to left, ExcludeBtn from left to right.
    IncludeBtn = ListenKnopf(this, "IncludeBtn", QStringLiteral("<"), "Eintrag ausschließen");
    IncAllBtn = ListenKnopf(this, "IncAllBtn", QStringLiteral("<<"), "Alle Einträge ausschließen");
    ExcludeBtn = ListenKnopf(this, "ExcludeBtn", QStringLiteral(">"), "Eintrag einschließen");
    ExAllBtn = ListenKnopf(this, "ExAllBtn", QStringLiteral(">>"), "Alle Einträge einschließen");
    spalte->addStretch();
    for (QToolButton* k : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn}) spalte->addWidget(k);
    spalte->addStretch();
    auto* rechts = new QVBoxLayout;
    DstLabel = new QLabel(StringTabellenText("Zielliste:"), this);
    SrcList = WahlListe(this, "SrcList");
    ZielSortieren = new QPushButton(StringTabellenText("Zielliste sortieren"), this);
    rechts->addWidget(DstLabel);
    rechts->addWidget(SrcList);
    rechts->addWidget(ZielSortieren);
    // Both halves share the width beside the middle column equally.
    mitte->addLayout(links, 1);
    mitte->addLayout(spalte);
    mitte->addLayout(rechts, 1);
    haupt->addLayout(mitte, 1);
    Label2 = new QLabel(StringTabellenText("Auswahl: "), this);
    haupt->addWidget(Label2);
    StepPanel = new QWidget(this);
    haupt->addWidget(StepPanel);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    // The lists must know each other before a drag can work, because AblageErlaubt compares the
    // drag's source with Partner and refuses everything while it is null.
    DstList->Partner = SrcList;
    SrcList->Partner = DstList;

    connect(ExcludeBtn, &QToolButton::clicked, this, [this] { Verschieben(DstList, SrcList, false); });
    connect(IncludeBtn, &QToolButton::clicked, this, [this] { Verschieben(SrcList, DstList, false); });
    connect(ExAllBtn, &QToolButton::clicked, this, [this] { Verschieben(DstList, SrcList, true); });
    connect(IncAllBtn, &QToolButton::clicked, this, [this] { Verschieben(SrcList, DstList, true); });
    connect(QuelleSortieren, &QPushButton::clicked, this, [this] { DstList->sortItems(); });
    connect(ZielSortieren, &QPushButton::clicked, this, [this] { SrcList->sortItems(); });
    // Geaendert comes from drops only; refilling the lists does not emit it, which is why
    // Verschieben calls Aktualisieren itself.
    for (TWahlListe* l : {DstList, SrcList}) connect(l, &TWahlListe::Geaendert, this, &TListenauswahl::Aktualisieren);
    resize(560, 420);
}

QStringList TListenauswahl::Eintraege(const QListWidget* liste) const {
    QStringList e;
    for (int i = 0; i < liste->count(); ++i) e << liste->item(i)->text();
    return e;
}

// clear() deletes the old items, so the selection, the current row and any pointer to an item are
// gone afterwards.
void TListenauswahl::Fuellen(QListWidget* liste, const QStringList& eintraege) {
    liste->clear();
    liste->addItems(eintraege);
}

// Works on copies of the texts and writes both lists back at the end, so anything an item held
// besides its text is lost. The selected rows have to be read before Fuellen, which wipes the
// selection.
void TListenauswahl::Verschieben(TWahlListe* von, TWahlListe* nach, bool alle) {
    QStringList quelle = Eintraege(von), ziel = Eintraege(nach);
    int neu = 0;
    if (alle) {
        AlleVerschieben(quelle, ziel);
    } else {
        QList<int> gewaehlt;
        for (const QModelIndex& i : von->selectionModel()->selectedIndexes()) gewaehlt << i.row();
        neu = EintraegeVerschieben(quelle, ziel, gewaehlt);
    }
    Fuellen(von, quelle);
    Fuellen(nach, ziel);
    von->setFocus();
    // neu is tested against the list as it is after the move: with 3 entries left, 0 to 2 become
    // the current row, while 3 or -1 is skipped. When all entries were moved neu is still 0, and
    // an emptied list fails the test 0 < 0.
    if (neu >= 0 && neu < von->count()) von->setCurrentRow(neu);
    Aktualisieren();
}

// The buttons follow the number of entries and not the selection, so a single-move button can be
// pressed with nothing selected; Verschieben then passes on an empty row list.
void TListenauswahl::Aktualisieren() {
    IncludeBtn->setEnabled(SrcList->count() > 0);
    IncAllBtn->setEnabled(SrcList->count() > 0);
    ExcludeBtn->setEnabled(DstList->count() > 0);
    ExAllBtn->setEnabled(DstList->count() > 0);
    Label2->setText(ListenZaehlerText(SrcList->count(), DstList->count()));
}

void TListenauswahl::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    SchriftFormAnpassen(this);
    Aktualisieren();
}

bool ListenAuswahlDialog(const QString& titelZusatz, const QString& linksTitel,
                         const QString& rechtsTitel, QStringList& links, QStringList& rechts) {
    TListenauswahl d(AktivesFormular());
    d.setWindowTitle(d.windowTitle() + titelZusatz);
    d.SrcLabel->setText(linksTitel);
    d.DstLabel->setText(rechtsTitel);
    // rechts belongs to SrcList and links to DstList; reading back after the run must keep this
    // pairing, or the caller's two lists would swap sides.
    d.Fuellen(d.SrcList, rechts);
    d.Fuellen(d.DstList, links);
    d.Aktualisieren();
    const int ergebnis = DialogLauf(d);
    // The lists go back however the dialog closed.
    rechts = ListenwahlRechts = d.Eintraege(d.SrcList);
    links = ListenwahlLinks = d.Eintraege(d.DstList);
    return IstOKErgebnis(ergebnis);
}

TEinzelwahl::TEinzelwahl(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("Einzelwahl"));
    setWindowTitle(StringTabellenText("Größe auswählen für: "));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The active form is tested before its help context is asked for; without one, 0 is passed
    // instead.
    setProperty("HelpContext", HilfeContextErmitteln(AktivesFormular() != nullptr,
                                                     AktivesFormular() ? HilfeKontext(AktivesFormular()) : 0));
    auto* haupt = new QVBoxLayout(this);
    // The height follows the number of entries, not the layout's wish.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);
    Panel3 = new QWidget(this);
    Panel3->setFixedHeight(32);
    auto* kopf = new QHBoxLayout(Panel3);
    SortierKnopf = ListenKnopf(Panel3, "SortierKnopf", QStringLiteral("A-Z"), "Einträge\r\nsortieren");
    BreitenKnopf = ListenKnopf(Panel3, "BreitenKnopf", QStringLiteral("<->"), "Breite \r\noptimieren");
    Auswahlanzeige = new QLabel(Panel3);
    Auswahlanzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopf->addWidget(SortierKnopf);
    kopf->addWidget(BreitenKnopf);
    kopf->addWidget(Auswahlanzeige, 1);
    haupt->addWidget(Panel3);
    Einzelbox = new QListWidget(this);
    Einzelbox->setObjectName(QStringLiteral("Einzelbox"));
    Einzelbox->setToolTip(StringTabellenText("Auswahl durch\r\nAnklicken oder\r\nDoppelklick (mit Auswahlende)"));
    haupt->addWidget(Einzelbox, 1);
    StepPanel = new QWidget(this);
    haupt->addWidget(StepPanel);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    // Row -1 means that no entry is current; there is no item to read then, so the hint is shown.
    connect(Einzelbox, &QListWidget::currentRowChanged, this, [this](int zeile) {
        Auswahlanzeige->setText(zeile < 0 ? StringTabellenText("Es erfolgte noch keine Auswahl !")
                                          : Einzelbox->item(zeile)->text());
    });
    // The first click of a double click has already made the entry current, so closing the dialog
    // is enough.
    connect(Einzelbox, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(SortierKnopf, &QToolButton::clicked, this, [this] { Einzelbox->sortItems(); });
    connect(BreitenKnopf, &QToolButton::clicked, this, &TEinzelwahl::BreiteOptimieren);
}

// Measures every text in the list's own font; an empty list passes on a width of 0. The height
// stays as EinzelAuswahlDialog set it.
void TEinzelwahl::BreiteOptimieren() {
    const QFontMetrics fm(Einzelbox->font());
    int breitester = 0;
    for (int i = 0; i < Einzelbox->count(); ++i)
        breitester = std::max(breitester, fm.horizontalAdvance(Einzelbox->item(i)->text()));
    resize(EinzelwahlBreite(breitester), height());
}

void TEinzelwahl::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    // The label is set here as well because currentRowChanged stays silent while the row remains
    // -1, as with an empty list.
    const int zeile = Einzelbox->currentRow();
    Auswahlanzeige->setText(zeile < 0 ? StringTabellenText("Es erfolgte noch keine Auswahl !")
                                      : Einzelbox->item(zeile)->text());
    BreiteOptimieren();
    SchriftFormAnpassen(this);
}

// The count test keeps End from asking for row -1 in an empty list; with 5 entries it goes to row
// 4.
void TEinzelwahl::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_End && Einzelbox->count() > 0) Einzelbox->setCurrentRow(Einzelbox->count() - 1);
    if (e->key() == Qt::Key_Home && Einzelbox->count() > 0) Einzelbox->setCurrentRow(0);
    TBasisDialog::keyReleaseEvent(e);
}

bool EinzelAuswahlDialog(const QString& titel, const QString& vorauswahl, bool titelErsetzen,
                         const QStringList& liste) {
    // Clearing first leaves an empty text when nothing gets chosen. vorauswahl is a reference read
    // only further down, so it must not be EinzelwahlText itself.
    EinzelwahlText.clear();
    EinzelwahlListe = liste;
    TEinzelwahl d(AktivesFormular());
    d.setWindowTitle(titelErsetzen ? titel : d.windowTitle() + titel);
    d.Einzelbox->addItems(liste);
    d.Einzelbox->setCurrentRow(VorauswahlIndex(liste, vorauswahl));
    const TRechteck bildschirm = MonitorRechteck(&d);
    d.resize(d.width(), EinzelwahlHoehe(static_cast<int>(liste.size()), bildschirm.hoehe, d.height()));
    const int ergebnis = DialogLauf(d);
    // The text comes from the item and not from liste by row, because sorting in the dialog can
    // change the order. It is stored even after a cancel, so the return value has to be checked
    // too.
    const QListWidgetItem* gewaehlt = d.Einzelbox->currentItem();
    if (!gewaehlt || d.Einzelbox->currentRow() < 0)
        Meldung(StringTabellenText("Keine gültige Auswahl !"), 1);
    else
        EinzelwahlText = gewaehlt->text();
    return IstOKErgebnis(ergebnis);
}
