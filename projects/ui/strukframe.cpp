/*
 * Provides a tree with a search row and a context menu, and a few helpers for showing and hiding
 * tab pages. Mouse actions in the tree end in `BaumBefehl`, which stores the selected node,
 * encodes its levels if that is switched on, and sends a numbered message to the active form. The
 * tree itself does not know what its nodes mean; its owner fills it and reads the values back.
 * `StartNode` is set from outside and must be null or point to a living node, since `KnotenReset`
 * frees its children.
 */
#include "strukframe.h"

#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "fortschritt.h"
#include "grafikbilder.h"
#include "historycombo.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "schriftpass.h"
#include "suchbaum.h"
#include "werkzeugknopf.h"

#include <QFontDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

namespace {

// Running number for the object names, shared by all tree frames, so that each gets a different
// name.
int StrukFrameZaehler = 0;

} // namespace

TStrukFrame::TStrukFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(2);

    auto* suche = new QWidget(this);
    // `SucheAnpassen` finds the panel by this name, so both places must be changed together.
    suche->setObjectName(QStringLiteral("SuchPanel"));
    auto* zeile = new QHBoxLayout(suche);
    zeile->setContentsMargins(0, 0, 0, 0);
    Edit2 = new THistoryComboBox(suche);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEditable(true);
    Edit2->setHistoryId(QStringLiteral("KWBBaumSuche"));
    Edit2->setToolTip(QStringLiteral("Suchtext\r\neingeben"));
    if (Edit2->lineEdit()) Edit2->lineEdit()->setMaxLength(80);
    zeile->addWidget(Edit2, 1);
    SuchLeiste = new QToolBar(suche);
    SuchLeiste->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton1 = WerkzeugKnopf(SuchLeiste, "ToolButton1", "Neue Suche \rvom Anfang",
                            QStyle::SP_FileDialogContentsView);
    ToolButton2 = WerkzeugKnopf(SuchLeiste, "ToolButton2", "Von Auswahlposition\rweitersuchen",
                            QStyle::SP_ArrowForward);
    zeile->addWidget(SuchLeiste);
    aussen->addWidget(suche);

    TreeNT1 = new TSuchBaum(this);
    TreeNT1->setObjectName(QStringLiteral("TreeNT1"));
    TreeNT1->setToolTip(QStringLiteral("Auswahl eines\r\nEintrages durch\r\nDoppelklick"));
    TreeNT1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeNT1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeNT1->setRootIsDecorated(true);
    TreeNT1->setIndentation(19);
    // Lets the tree take the height of one row for all of them, which speeds up large trees. It
    // fits the style sheet below, which fixes the items at 24 pixels.
    TreeNT1->setUniformRowHeights(true);
    TreeNT1->setStyleSheet(QStringLiteral("QTreeView::item { height: 24px; }"));
    TreeNT1->setContextMenuPolicy(Qt::CustomContextMenu);
    aussen->addWidget(TreeNT1, 1);

    MenueAnlegen();
    connect(TreeNT1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(TreeNT1->viewport()->mapToGlobal(p)); });
    // Qt reports the first click of a double click on its own, so the active form receives
    // `BaumKlick` before `StichprobeAusListe`.
    connect(TreeNT1, &QTreeWidget::itemDoubleClicked, this, [this] { BaumBefehl(1); });
    connect(TreeNT1, &QTreeWidget::itemClicked, this, [this] { BaumBefehl(2); });
    // Moving through the tree by keyboard or by code counts as a click just while
    // `TreeAnzeigeAktiv` is set.
    connect(TreeNT1, &QTreeWidget::currentItemChanged, this, [this] {
        if (TreeAnzeigeAktiv) BaumBefehl(2);
    });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { Suchen(true); });
    connect(ToolButton2, &QToolButton::clicked, this, [this] { Suchen(false); });
}

void TStrukFrame::MenueAnlegen() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Adds a menu entry, connects it and returns the action, so that it can be kept in a member
    // and changed later.
    const auto punkt = [this](const char* text, auto wer) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(text));
        connect(a, &QAction::triggered, this, wer);
        return a;
    };
    AllesAufklappen = punkt("Alles aufklappen", [this] {
        TreeNT1->expandAll();
        SchriftAnpassen(TreeNT1, 3);
    });
    AllesZuklappen = punkt("Alles zuklappen", [this] { TreeNT1->collapseAll(); });
    Sortieren = punkt("Sortieren", [this] { SortierenUmschalten(); });
    Sortieren->setCheckable(true);
    FontAuswaehlen = punkt("Font auswählen", [this] { SchriftWaehlen(); });
    WerteAnzeigen = punkt("Werte anzeigen für ausgewählten Eintrag", [this] {
        QTreeWidgetItem* k = TreeNT1->currentItem();
        if (!k) Meldung(QStringLiteral("Kein Eintrag ausgewählt !"), 0);
        else EinfacheMeldungZeigen(KnotenWerteText(k));
    });
    BezeichnungKopieren = punkt("Bezeichnung vom gewählter Eintrag in Zwischenablage kopieren", [this] {
        if (QTreeWidgetItem* k = TreeNT1->currentItem()) TextInZwischenablage(k->text(0));
    });
    BildKopieren = punkt("Baum als Bild in Zwischenablage kopieren",
                         [this] { GrafikInZwischenablage(TreeNT1); });
    Drucken = punkt("Drucken", [this] { BaumDrucken(TreeNT1); });
    KnotenanzahlAbfragen = punkt("Knotenanzahl abfragen", [this] { Knotenanzahlabfragen(true); });
}

// Once sorting is switched on, the entry disappears from the menu. The tree then also sorts nodes
// that are added later.
void TStrukFrame::SortierenUmschalten() {
    // The check mark has already changed with the click.
    if (Sortieren->isChecked()) {
        TreeNT1->setSortingEnabled(true);
        TreeNT1->sortItems(0, Qt::AscendingOrder);
        Sortieren->setVisible(false);
    } else {
        TreeNT1->setSortingEnabled(false);
    }
}

void TStrukFrame::SchriftWaehlen() {
    QFontDialog dialog(TreeNT1->font(), this);
    if (DialogLauf(dialog) == QDialog::Accepted) TreeNT1->setFont(dialog.selectedFont());
}

void TStrukFrame::SucheAnpassen(bool anzeigen) {
    if (QWidget* p = findChild<QWidget*>(QStringLiteral("SuchPanel"))) p->setVisible(anzeigen);
}

// `art` 1 stands for a double click, 2 for a click or a change of the current node. Without a
// current node, as after clearing the tree, no message is sent.
void TStrukFrame::BaumBefehl(int art) {
    SelectNode = TreeNT1->currentItem();
    if (!SelectNode) return;
    if (Ebenen.start >= 0 && Ebenen.aktiv) {
        // The chain runs from the selected node up to its top node, each with its string values 0
        // and 1. For a node on the third level it has three entries, the selected one first. The
        // encoding is done before the message, so the receiver finds it ready.
        std::vector<TEbenenWert> kette;
        for (QTreeWidgetItem* k = SelectNode; k; k = k->parent())
            kette.push_back({TSuchBaum::StringWert(k, 0), TSuchBaum::StringWert(k, 1)});
        Ebenen.Codieren(TSuchBaum::TreeEbene(SelectNode), kette);
    }
    if (art == 1) AktivesFormularNachricht(Nachricht::StichprobeAusListe);
    else if (art == 2) AktivesFormularNachricht(Nachricht::BaumKlick);
}

// Counts the nodes of all levels, whether expanded or not; an empty tree gives 0. The text also
// stays in `DiagnoseText` when nothing is shown.
int TStrukFrame::Knotenanzahlabfragen(bool anzeigen) {
    int n = 0;
    for (QTreeWidgetItemIterator it(TreeNT1); *it; ++it)
        ++n;
    DiagnoseText = QStringLiteral("Knotenanzahl: ") + QString::number(n);
    if (anzeigen) MeldungImmer(DiagnoseText, 0);
    return n;
}

// Empties the tree together with the level tables. It is hidden meanwhile, so that it does not
// repaint during the deletion.
void TStrukFrame::KnotenReset() {
    TreeNT1->hide();
    StatusTextSetzen(QStringLiteral("Baumknoten werden gelöscht (Schritt 1)..."));
    // The children are detached first and then deleted in one go; the remaining nodes follow with
    // `ClearNodes`.
    if (StartNode) qDeleteAll(StartNode->takeChildren());
    StatusTextSetzen(QStringLiteral("Baumknoten werden gelöscht (Schritt 3)..."));
    TreeNT1->ClearNodes();
    // Both pointers referred to nodes that have just been removed.
    StartNode = SelectNode = nullptr;
    Ebenen.codierungen.clear();
    Ebenen.bezeichnungen.clear();
    StatusTextSetzen(QStringLiteral("Baumknoten werden gelöscht (Schritt 5)..."));
    TreeNT1->show();
    StatusTextLoeschen();
}

// Lists the level, the two integer values and the five string values of a node, one per line. `k`
// must not be null; the menu entry checks this before the call.
QString TStrukFrame::KnotenWerteText(const QTreeWidgetItem* k) {
    return QStringList{QStringLiteral("Ebene ") + QString::number(TSuchBaum::TreeEbene(k)),
                       QStringLiteral("Wert: ") + QString::number(TSuchBaum::IntWert(k, 0)),
                       QStringLiteral("Wert 1: ") + QString::number(TSuchBaum::IntWert(k, 1)),
                       QStringLiteral("Text: ") + TSuchBaum::StringWert(k, 0),
                       QStringLiteral("Text 1: ") + TSuchBaum::StringWert(k, 1),
                       QStringLiteral("Text 2: ") + TSuchBaum::StringWert(k, 2),
                       QStringLiteral("Text 3: ") + TSuchBaum::StringWert(k, 3),
                       QStringLiteral("Text 4: ") + TSuchBaum::StringWert(k, 4)}
        .join(QStringLiteral("\r\n"));
}

// The search text is turned into upper case before it is handed over. `vonAnfang` separates the
// two buttons: a new search from the top, or going on from the selected node.
void TStrukFrame::Suchen(bool vonAnfang) {
    TreeNT1->FindStringWertBasis(Edit2->currentText().toUpper(), 1, vonAnfang, true, true);
}

// Creates the frame just when `frame` is still null, but gives it a new running name and inserts
// it again on each call.
TStrukFrame* StrukturbaumAnlegen(TStrukFrame*& frame, QWidget* eltern) {
    if (!frame) frame = new TStrukFrame(eltern);
    frame->setObjectName(FrameNameLaufend(QStringLiteral("StrukFrame"), StrukFrameZaehler));
    FrameEinsetzen(frame, eltern, true);
    // Level encoding is off after each call, including one for an existing frame. An owner who
    // wants it must set `start` to 0 or more and `aktiv` to true afterwards.
    frame->Ebenen.start = -1;
    frame->Ebenen.aktiv = false;
    FrameAnpassen(frame);
    return frame;
}

// Switches just when the tab is not hidden and the page control is on screen; otherwise the
// current page stays. A caller must therefore show a hidden tab first.
void SeiteAktivieren(QTabWidget* seiten, QWidget* seite) {
    if (!seiten || !seite) return;
    const int i = seiten->indexOf(seite);
    if (i >= 0 && seiten->isTabVisible(i) && seiten->isVisible()) seiten->setCurrentIndex(i);
}

// The comparison is exact, including upper and lower case, and the first match wins. Hidden tabs
// are found too, which lets `ReiterSuchen` bring back a page it has just hidden.
QWidget* SeiteMitTitel(QTabWidget* seiten, const QString& titel) {
    if (!seiten) return nullptr;
    for (int i = 0; i < seiten->count(); ++i)
        if (seiten->tabText(i) == titel) return seiten->widget(i);
    return nullptr;
}

// `start` is the number of pages that stay: with 2 and five pages, the pages 2, 3 and 4 are
// hidden. A negative number counts as 0, and one beyond the last page changes nothing. The pages
// are not deleted and keep their index.
void SeitenAusblenden(int start, QTabWidget* seiten) {
    if (!seiten || start >= seiten->count()) return;
    for (int i = std::max(start, 0); i < seiten->count(); ++i)
        seiten->setTabVisible(i, false);
}
