/*
 * Lets the user tick entries, either in a modal dialog or in an embeddable frame with up to two
 * check lists and a value grid. The modal path uses plain check boxes for up to seven entries and
 * a two-list dialog beyond that, then writes the choice into the caller's flags. The frame gets
 * its mode first, is then filled with titles and entries, and finally trades ticks and numbers
 * with the caller's arrays, where lesen = true means from array to control. Ticks in its lists
 * pass through handlers that enforce single selection.
 */
#include "ankreuzen.h"

#include "bildschirm.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "listenwahldialog.h"
#include "meldung.h"
#include "multiwertdialog.h"
#include "stepframe.h"
#include "stringtabelle.h"
#include "textbereinigung.h"
#include "zahlentext.h"
#include "zahlformat.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

// All seven boxes are created hidden and addressed from 1 to 7; the caller shows as many as it
// needs. anzahl only affects the height here.
TKreuzDialog::TKreuzDialog(QWidget* parent, int anzahl) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("KreuzDialog"));
    setWindowTitle(StringTabellenText("Bitte auswählen und bestätigen"));
    auto* haupt = new QVBoxLayout(this);
    // Without this the layout would impose its own minimum size on the dialog and could override
    // the shortened height set at the end.
    haupt->setSizeConstraint(QLayout::SetNoConstraint);
    Titel = new QLabel(this);
    Titel->setAlignment(Qt::AlignCenter);
    haupt->addWidget(Titel);
    GroupBox1 = new QGroupBox(this);
    auto* gruppe = new QVBoxLayout(GroupBox1);
    for (int i = 1; i <= 7; ++i) {
        CheckBox[static_cast<std::size_t>(i)] = new QCheckBox(GroupBox1);
        CheckBox[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        CheckBox[static_cast<std::size_t>(i)]->hide();
        gruppe->addWidget(CheckBox[static_cast<std::size_t>(i)]);
    }
    gruppe->addStretch();
    haupt->addWidget(GroupBox1, 1);
    StepPanel = new QWidget(this);
    haupt->addWidget(StepPanel);
    resize(DesignBreite, DesignHoehe - KreuzDialogKuerzung(DesignHoehe, anzahl));
}

// The step frame and the font adaptation wait until the dialog is shown, when title and captions
// are already set.
void TKreuzDialog::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    StepByStepErzeugen(MyStepFrame, this, StepPanel);
    SchriftFormAnpassen(this);
}

namespace {

// A list that is too short yields an empty caption instead of an access past its end. Negative
// indexes are not caught.
QString Text(const QStringList& texte, int i) {
    return i < texte.size() ? texte[i] : QString();
}

// The first two texts are title lines, so the captions start at texte[2]. The result is 0 both
// after a cancel and after confirming an empty choice, and the message appears in both cases.
int KreuzListenAuswahl(TKreuzFeld& felder, int anzahl, const QStringList& texte, const QString& zusatz) {
    const QStringList beschriftungen = texte.mid(2);
    QStringList rechts, links;
    KreuzListenAufteilen(felder, anzahl, beschriftungen, rechts, links);
    int gewaehlt = 0;
    if (ListenAuswahlDialog(zusatz.isEmpty() ? StringTabellenText("Auswahl") : zusatz,
                            StringTabellenText("Ausschließen"), StringTabellenText("Einschließen"),
                            links, rechts))
        gewaehlt = KreuzListeUebernehmen(felder, anzahl, beschriftungen, rechts);
    if (gewaehlt == 0) Meldung(StringTabellenText("Keine Auswahl getroffen !"), 1);
    return gewaehlt;
}

} // namespace

// felder is used from index 1, so it needs at least anzahl + 1 elements. The check box path
// returns true on confirmation even if nothing is ticked, while the list path needs at least one
// chosen entry.
bool KreuzDialogAusfuehren(TKreuzFeld& felder, int anzahl, const QStringList& texte) {
    if (anzahl <= 0) return false;
    // The dialog has only seven boxes; an eighth entry would index past them.
    if (anzahl >= 8) {
        if (!AuswahlMengePruefen(QString(), anzahl)) return false;
        return KreuzListenAuswahl(felder, anzahl, texte, Text(texte, 0) + u'/' + Text(texte, 1)) > 0;
    }
    TKreuzDialog d(AktivesFormular(), anzahl);
    d.Titel->setText(AnzeigeText(QStringLiteral("\r\n") + Text(texte, 0) + QStringLiteral("\r\n") + Text(texte, 1)));
    for (int i = 1; i <= anzahl; ++i) {
        QCheckBox* c = d.CheckBox[static_cast<std::size_t>(i)];
        // Two title lines come before the captions, so field 1 takes texte[2] and field 7 takes
        // texte[8].
        c->setText(AnzeigeText(Text(texte, i + 1)));
        c->show();
        c->setChecked(felder[static_cast<std::size_t>(i)]);
    }
    // The flags are copied back only after this test, so a cancelled dialog leaves felder as it
    // was.
    if (DialogLauf(d) != 1) return false;
    for (int i = 1; i <= anzahl; ++i)
        felder[static_cast<std::size_t>(i)] = d.CheckBox[static_cast<std::size_t>(i)]->isChecked();
    return true;
}

// Disabled entries end up unticked even when an is true. Signals are not blocked, so on a list of
// the frame each changed entry also runs HakenGeaendert.
void CxCheckListBoxAlleSetzen(QListWidget* liste, bool an) {
    if (!liste) return;
    for (int i = 0; i < liste->count(); ++i) {
        QListWidgetItem* item = liste->item(i);
        const bool aktiv = item->flags() & Qt::ItemIsEnabled;
        item->setCheckState(an && aktiv ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckListBoxAlleSetzen(QListWidget* liste, bool an) { CxCheckListBoxAlleSetzen(liste, an); }

// Reacts only to a tick in single selection; removing a tick is let through, so a list may end up
// with none. An index that matches no row would untick everything.
void CheckListBoxEinzelauswahl(QListWidget* liste, int index, Qt::CheckState neu, bool mehrfach) {
    if (!liste || mehrfach || neu != Qt::Checked) return;
    for (int i = 0; i < liste->count(); ++i)
        if (i != index) liste->item(i)->setCheckState(Qt::Unchecked);
}

// With three entries only index 2 stays ticked, whatever was ticked before.
void CheckListBoxLetztenWaehlen(QListWidget* liste) {
    if (!liste || liste->count() == 0) return;
    for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(i == liste->count() - 1 ? Qt::Checked : Qt::Unchecked);
}

// The box is ticked on every call, whatever the filter does with the key.
void EditZahlTasteFiltern(const QObject* sender, QChar& taste, QAbstractButton* haken) {
    ZahlTasteFuerControl(sender, taste);
    if (haken) haken->setChecked(true);
}

namespace {

// The value grid's editor takes number keys only.
class TZahlDelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(eltern, o, i);
        // The delegate filters its own editor's events. The cast is needed because createEditor is
        // const while installEventFilter takes a non-const object.
        if (editor) editor->installEventFilter(const_cast<TZahlDelegat*>(this));
        return editor;
    }
    // Returning true swallows the key before the editor sees it. Everything else goes to the base
    // class, which handles committing and closing the editor with Enter, Tab or Escape.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress &&
            ZahlTasteFiltern(qobject_cast<QLineEdit*>(o), static_cast<QKeyEvent*>(e), false))
            return true;
        return QStyledItemDelegate::eventFilter(o, e);
    }
};

// Builds one title, list and button row, and hands the parts back through the reference parameters
// so the frame can fill them and hide the buttons separately. The returned panel owns all of them.
QWidget* AuswahlPanel(QWidget* eltern, QLabel*& titel, QListWidget*& liste, QWidget*& knoepfe,
                      const char* name) {
    auto* panel = new QWidget(eltern);
    panel->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    titel = new QLabel(panel);
    liste = new QListWidget(panel);
    knoepfe = new QWidget(panel);
    auto* kl = new QHBoxLayout(knoepfe);
    kl->setContentsMargins(0, 0, 0, 0);
    auto* alle = new QPushButton(StringTabellenText("Alles auswählen"), knoepfe);
    auto* keine = new QPushButton(StringTabellenText("Alles abwählen"), knoepfe);
    kl->addWidget(alle);
    kl->addWidget(keine);
    // Passing the list as context ends the connection when the list is destroyed, so the captured
    // pointer is not used afterwards.
    QObject::connect(alle, &QPushButton::clicked, liste, [liste] { CxCheckListBoxAlleSetzen(liste, true); });
    QObject::connect(keine, &QPushButton::clicked, liste, [liste] { CxCheckListBoxAlleSetzen(liste, false); });
    l->addWidget(titel);
    l->addWidget(liste, 1);
    l->addWidget(knoepfe);
    return panel;
}

} // namespace

// Nests two splitters: the grid with its heading above, the two check lists side by side below.
// Everything is built once, and KreuzArtAnpassung later decides what is visible.
TKreuzFrame::TKreuzFrame(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    cxSplitter1 = new QSplitter(Qt::Vertical, this);
    haupt->addWidget(cxSplitter1);
    Panel3 = new QWidget(cxSplitter1);
    auto* gl = new QVBoxLayout(Panel3);
    gl->setContentsMargins(0, 0, 0, 0);
    Panel4 = new QLabel(Panel3);
    StringAlignGrid1 = new QTableWidget(0, 2, Panel3);
    StringAlignGrid1->setObjectName(QStringLiteral("StringAlignGrid1"));
    // A view does not take ownership of its delegate, so the grid is made its parent. Column 0,
    // the names, keeps the normal editor.
    StringAlignGrid1->setItemDelegateForColumn(1, new TZahlDelegat(StringAlignGrid1));
    SpaltenKnopf = new QPushButton(StringTabellenText("Spaltenbreite optimieren"), Panel3);
    connect(SpaltenKnopf, &QPushButton::clicked, StringAlignGrid1, &QTableWidget::resizeColumnsToContents);
    gl->addWidget(Panel4);
    gl->addWidget(StringAlignGrid1, 1);
    gl->addWidget(SpaltenKnopf);
    Panel2 = new QWidget(cxSplitter1);
    auto* ll = new QHBoxLayout(Panel2);
    ll->setContentsMargins(0, 0, 0, 0);
    cxSplitter2 = new QSplitter(Qt::Horizontal, Panel2);
    ll->addWidget(cxSplitter2);
    AuswahlPanel1 = AuswahlPanel(cxSplitter2, Panel1, CheckListBox1, Panel11, "AuswahlPanel1");
    AuswahlPanel2 = AuswahlPanel(cxSplitter2, Panel5, CheckListBox2, Panel6, "AuswahlPanel2");
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
    for (int art : {1, 2}) {
        QListWidget* liste = Liste(art);
        // itemChanged also reports ticks set by code or keyboard, so single selection holds
        // without a mouse click.
        connect(liste, &QListWidget::itemChanged, this, [this, liste, art](QListWidgetItem* item) {
            HakenGeaendert(liste, art, liste->row(item));
        });
        connect(liste, &QListWidget::itemClicked, this, [this, liste, art](QListWidgetItem* item) {
            // Only a click moves WahlIndex, and both lists write to the same field, so it holds
            // the row last clicked in either.
            WahlIndex = liste->row(item);
            CheckListBoxEinzelauswahl(liste, WahlIndex, item->checkState(), Mehrfach(art));
        });
    }
}

void TKreuzFrame::HakenGeaendert(QListWidget* liste, int art, int zeile) {
    // Single selection: ticking one entry unticks all others.
    if (zeile < 0) return;
    // Unticking the other entries would emit itemChanged again and re-enter this handler for each
    // of them.
    const QSignalBlocker sperre(liste);
    CheckListBoxEinzelauswahl(liste, zeile, liste->item(zeile)->checkState(), Mehrfach(art));
}

// Kreuzart 1 shows only the grid, 2 only the first list, 3 the grid and both lists, 4 both lists
// without the grid. The button rows follow the multiple selection flags, as ticking everything
// makes no sense in single selection.
void TKreuzFrame::KreuzArtAnpassung() {
    Panel11->setVisible(Mehrfachauswahl1);
    Panel6->setVisible(Mehrfachauswahl2);
    AuswahlPanel2->setVisible(Kreuzart >= 3);
    Panel3->setVisible(Kreuzart != 2 && Kreuzart != 4);
    Panel2->setVisible(Kreuzart != 1);
    ResizeKreuzFrame();
}

// Ticks survive a refill only if the number of entries stays the same, and then by position, not
// by text: if the second of three was ticked, the second of the three new entries is ticked again.
// Otherwise all start unticked.
void TKreuzFrame::AddAuswahListe(int art, const QString& titel, const QStringList& liste) {
    QListWidget* l = Liste(art);
    (art == 2 ? Panel5 : Panel1)->setText(titel);
    std::vector<Qt::CheckState> alt;
    for (int i = 0; i < l->count(); ++i) alt.push_back(l->item(i)->checkState());
    // Keeps the change handler from running while the list is only partly rebuilt.
    const QSignalBlocker sperre(l);
    l->clear();
    for (const QString& t : liste) {
        auto* item = new QListWidgetItem(t, l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (!alt.empty() && alt.size() == static_cast<std::size_t>(l->count()))
        for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(alt[static_cast<std::size_t>(i)]);
}

void TKreuzFrame::AddAuswahlTitel(const QString& titel) {
    Panel4->setText(titel);
}

// Returns the topmost ticked row, or -1 if there is none.
int TKreuzFrame::ErsteAuswahl(int art) const {
    const QListWidget* l = Liste(art);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) return i;
    return -1;
}

// Row 0 stays blank, so name n of the list sits in row n and three names give four rows. Unlike
// the check lists, a refill drops earlier values and sets each one to 0.
void TKreuzFrame::AddAuswahGrid(const QString& titel, const QStringList& liste) {
    Panel4->setText(titel);
    StringAlignGrid1->setRowCount(static_cast<int>(liste.size()) + 1);
    StringAlignGrid1->setItem(0, 0, new QTableWidgetItem());
    StringAlignGrid1->setItem(0, 1, new QTableWidgetItem());
    for (int r = 1; r <= liste.size(); ++r) {
        StringAlignGrid1->setItem(r, 0, new QTableWidgetItem(liste[r - 1]));
        StringAlignGrid1->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
    }
    const int zeile = StringAlignGrid1->verticalHeader()->defaultSectionSize();
    Panel3->setMinimumHeight(SkaliertAufrunden(10) + zeile * (StringAlignGrid1->rowCount() + 1) +
                             SpaltenKnopf->sizeHint().height() + Panel4->sizeHint().height());
    StringAlignGrid1->resizeColumnsToContents();
}

// Loading stops at the shorter of array and grid, with werte[0] going to row 1. Storing returns
// false at the first cell that is not a number.
bool TKreuzFrame::AuswahlGridUebergabe(TKreuzwahlGridArray& werte, bool lesen) {
    if (lesen) {
        for (std::size_t i = 0; i < werte.size() && static_cast<int>(i) + 1 < StringAlignGrid1->rowCount(); ++i)
            StringAlignGrid1->setItem(static_cast<int>(i) + 1, 1, new QTableWidgetItem(GleitTextAllgemein(werte[i])));
        return true;
    }
    // Collected separately first, so a bad cell in a later row does not leave werte half
    // overwritten.
    TKreuzwahlGridArray neu;
    for (int r = 1; r < StringAlignGrid1->rowCount(); ++r) {
        const QTableWidgetItem* item = StringAlignGrid1->item(r, 1);
        Extended wert = 0;
        if (!TextInGleit(item ? item->text().trimmed() : QString(), wert)) {
            Meldung(StringTabellenText("Ungültiger Zahlenwert !") + QStringLiteral(" ") +
                        (item ? item->text() : QString()),
                    1);
            return false;
        }
        neu.push_back(wert);
    }
    werte = neu;
    return true;
}

// When loading, only the value 1 counts as ticked, and entries beyond the end of the array keep
// their state. Storing resizes the array to the list's length.
bool TKreuzFrame::AuswahlUebergabe(int art, TKreuzwahlArray& kreuze, bool lesen) {
    QListWidget* l = Liste(art);
    if (lesen) {
        // With the handler silenced, single selection is not enforced while loading, so the array
        // itself must then hold at most one 1.
        const QSignalBlocker sperre(l);
        for (int i = 0; i < l->count() && static_cast<std::size_t>(i) < kreuze.size(); ++i)
            l->item(i)->setCheckState(kreuze[static_cast<std::size_t>(i)] == 1 ? Qt::Checked : Qt::Unchecked);
        return true;
    }
    kreuze.assign(static_cast<std::size_t>(l->count()), 0);
    for (int i = 0; i < l->count(); ++i)
        kreuze[static_cast<std::size_t>(i)] = l->item(i)->checkState() == Qt::Checked ? 1 : 0;
    return true;
}

void TKreuzFrame::ResizeKreuzFrame() {
    // isVisibleTo ignores whether the frame itself is shown yet, so the split is also set during
    // setup. With one list there is nothing to divide.
    if (!AuswahlPanel2->isVisibleTo(this)) return;
    const int haelfte = cxSplitter2->width() / 2;
    // The odd pixel goes to the left: a width of 401 gives 201 and 200.
    cxSplitter2->setSizes({cxSplitter2->width() - haelfte, haelfte});
}

// Every resize returns the lists to equal halves, even if the user had moved the splitter.
void TKreuzFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ResizeKreuzFrame();
}

TKreuzFrame* KreuzFrameErzeugen(bool mehrfach1, bool mehrfach2, int kreuzart, TKreuzFrame*& frame,
                                QWidget* behaelter) {
    return FrameErzeugen(frame, behaelter, QStringLiteral("KreuzFrame"), [&](TKreuzFrame& f) {
        f.WahlIndex = 0;
        f.Kreuzart = kreuzart;
        f.Mehrfachauswahl1 = mehrfach1;
        f.Mehrfachauswahl2 = mehrfach2;
        // Must come last, since it reads Kreuzart and both flags set just above.
        f.KreuzArtAnpassung();
    });
}
