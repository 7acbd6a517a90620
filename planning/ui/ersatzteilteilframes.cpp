/*
 * Builds the small entry and list panels of the spare-parts tab, together with the functions that
 * place them in a host panel. Typing in a Weibull edit, or pressing Enter there, becomes a
 * numbered event for the owner widget, while ParameterAuslesen hands the three texts on as the
 * current model. Each factory works on a frame pointer held by its caller, and where the
 * constructor lacks something, such as the owner or the list entries, a lambda supplies it. A
 * file-wide counter feeds the running number in the names of the list frames.
 */
#include "ersatzteilteilframes.h"

#include "analyseobjekte.h"
#include "ersatzteilregeln.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "parametertexte.h"
#include "schaetzschalter.h"
#include "stringtabelle.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Lives as long as the program, so the name of a new list frame depends on how many were made
// before it, unless the counter is reset.
int VertListZaehler = 0;

// Puts a label in column 0 and its edit in column 1 of the given grid row. The label comes back
// through the reference and the edit as the return value; both are children of `eltern`, which
// deletes them.
QLineEdit* Zeile(QGridLayout* l, int zeile, QLabel*& label, const QString& titel, const QString& name,
                 const QString& text, QWidget* eltern) {
    label = new QLabel(titel, eltern);
    auto* edit = new QLineEdit(text, eltern);
    edit->setObjectName(name);
    label->setBuddy(edit);
    l->addWidget(label, zeile, 0);
    l->addWidget(edit, zeile, 1);
    return edit;
}

} // namespace

TParSchiebFrame::TParSchiebFrame(QWidget* eltern) : QWidget(eltern) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(panel);
    auto* l = new QGridLayout(panel);
    Label1 = new QLabel(QStringLiteral("Weibull-Parameter-Vorgabe"), panel);
    l->addWidget(Label1, 0, 0, 1, 2);
    Par1Edit = Zeile(l, 1, Label2, QStringLiteral("Steigungsparameter \n(P1):"), QStringLiteral("Par1Edit"),
                     QStringLiteral("2"), panel);
    Par2Edit = Zeile(l, 2, Label6, QStringLiteral("Charakteristische\nLebensdauer (P2)"),
                     QStringLiteral("Par2Edit"), QStringLiteral("250"), panel);
    Par3Edit = Zeile(l, 3, Label10, QStringLiteral("Achsverschiebung \n(t0=P3)"), QStringLiteral("Par3Edit"),
                     QStringLiteral("0"), panel);
    // textEdited fires for typing but not for setText, so InitSchieber can fill the edits without
    // sending SchieberGeaendert.
    for (QLineEdit* e : {Par1Edit, Par2Edit, Par3Edit}) {
        ZahlTastenFilterSetzen(e, false);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { Senden(Nachricht::SchieberGeaendert); });
    }
}

void TParSchiebFrame::Senden(unsigned short nummer) {
    // Besitzer is a QPointer and becomes null when the owner is destroyed, so a late keystroke is
    // dropped here.
    if (!Besitzer) return;
    TNachrichtEvent e(nummer);
    // sendEvent delivers at once and does not take ownership, which is why the event may live on
    // the stack. The owner has finished handling it when Senden returns.
    QCoreApplication::sendEvent(Besitzer, &e);
}

bool TParSchiebFrame::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad; both must be tested.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) Senden(Nachricht::SchieberEingabe);
    }
    // The base filter returns false, so the edit still receives the key after the owner has
    // reacted to it.
    return QWidget::eventFilter(o, e);
}

void TParSchiebFrame::InitSchieber() {
    Label10->setText(StringTabellenText("Parameter 3"));
    ParNeu = false;
    QString unten, oben, form, skala, lage;
    // The call fills five texts by reference; only form, skala and lage have an edit here.
    WeibullPapierWerte(unten, oben, form, skala, lage);
    Par1Edit->setText(form);
    Par2Edit->setText(skala);
    Par3Edit->setText(lage);
}

bool TParSchiebFrame::ParameterAuslesen() {
    return WeibullParameterUebernehmen(Par1Edit->text(), Par2Edit->text(), Par3Edit->text());
}

TParSchiebFrame* ParSchiebFrameAnlegen(TParSchiebFrame*& frame, QWidget* besitzer, QWidget* panel) {
    // Read before FrameErzeugen can set the pointer. Inside the lambda it would no longer tell a
    // first creation from a repeat call, and the user's entries could be overwritten with the
    // defaults.
    const bool neu = !frame;
    FrameErzeugen(frame, panel, QStringLiteral("ParSchiebFrame"), [&](TParSchiebFrame& f) {
        f.Besitzer = besitzer;
        panel->setFixedHeight(152);
        if (neu && StichprobeVorhanden()) f.InitSchieber();
    });
    return frame;
}

TMiNuFrame::TMiNuFrame(QWidget* eltern) : QWidget(eltern) {
    auto* l = new QGridLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    Label1 = new QLabel(QStringLiteral("Lebensdauervorgaben"), this);
    l->addWidget(Label1, 0, 0, 1, 2);
    PanelIHD = new QWidget(this);
    PanelIHD->setObjectName(QStringLiteral("PanelIHD"));
    auto* ih = new QGridLayout(PanelIHD);
    ih->setContentsMargins(0, 0, 0, 0);
    IHEdit = Zeile(ih, 0, IHLabel, QStringLiteral("Mittl. IH-Dauer\n E(Y) (für G)"), QStringLiteral("IHEdit"),
                   QStringLiteral("0"), PanelIHD);
    PanelND = new QWidget(this);
    PanelND->setObjectName(QStringLiteral("PanelND"));
    auto* nd = new QGridLayout(PanelND);
    nd->setContentsMargins(0, 0, 0, 0);
    NutzEdit = Zeile(nd, 0, NutzLabel, QStringLiteral("Mittl. Nutzungsdauer \n T (für F1)"),
                     QStringLiteral("NutzEdit"), QStringLiteral("0"), PanelND);
    // The panel built second goes on top: T stands in row 1, E(Y) in row 2.
    l->addWidget(PanelND, 1, 0, 1, 2);
    l->addWidget(PanelIHD, 2, 0, 1, 2);
    for (QLineEdit* e : {IHEdit, NutzEdit}) ZahlTastenFilterSetzen(e, false);
}

TMiNuFrame* MiNuFrameAnlegen(TMiNuFrame*& frame, QWidget* panel) {
    return FrameErzeugen(frame, panel, QStringLiteral("MiNuFrame"), [](TMiNuFrame&) {});
}

TVerteilungsListenFrame::TVerteilungsListenFrame(QWidget* eltern) : QWidget(eltern) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Panel12 = new QLabel(QStringLiteral("Verteilungstypen (VT)"), this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setAlignment(Qt::AlignCenter);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setDragEnabled(true);
    // DragOnly makes the list a pure source: entries can be dragged out, but nothing can be
    // dropped in.
    ListBox1->setDragDropMode(QAbstractItemView::DragOnly);
    l->addWidget(Panel12);
    l->addWidget(ListBox1, 1);
}

void TVerteilungsListenFrame::VertListeAnlegen() {
    ListBox1->clear();
    // Types count from 1 and list rows from 0, so row 0 holds type 1 and row 20 holds type 21.
    for (Integer n = 1; n <= 21; ++n)
        ListBox1->addItem(QString::number(n) + u'=' + VerteilungsTypKurztext(n));
}

TVerteilungsListenFrame* VertListFrameAnlegen(TVerteilungsListenFrame*& frame, QWidget* panel) {
    // Function arguments are evaluated before the call, so without this early return a repeat call
    // would ask FrameNameLaufend for a number although no frame is created.
    if (frame) return frame;
    return FrameErzeugen(frame, panel, FrameNameLaufend(QStringLiteral("VertListFrame"), VertListZaehler),
                         [](TVerteilungsListenFrame& f) { f.VertListeAnlegen(); });
}

void VertListFrameZaehlerZuruecksetzen() {
    VertListZaehler = 0;
}
