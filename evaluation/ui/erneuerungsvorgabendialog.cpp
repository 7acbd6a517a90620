/*
 * Builds and runs the dialog for the distributions F, F1 and G, each with its own row of source
 * choice, evaluation choice, button and memo, followed by further inputs. The dialog keeps no data
 * of its own: user actions write into the TENInitZustand passed in, the EN functions work out what
 * follows from them, and Anzeigen copies the state back to the widgets. Signals caused by that
 * copying must not count as input, which the flag anzeigen_ and the choice of signals ensure. On
 * closing with an OK result the entries are checked first.
 */
#include "erneuerungsvorgabendialog.h"

#include "auswertungsdienste.h"
#include "dialogregeln.h"
#include "formanpassung.h"
#include "formatkopie.h"
#include "zahlentext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Hands the new layout back through the reference, so callers can reuse one variable for row after
// row. Callers that add a stretch cast the layout to QHBoxLayout, which holds just for the default
// direction; a panel made with waagrecht = false must not be cast that way.
QWidget* Panel(QWidget* eltern, const char* name, QLayout*& layout, bool waagrecht = true) {
    auto* panel = new QWidget(eltern);
    panel->setObjectName(QString::fromLatin1(name));
    // The cast gives both branches a common type; the two layout classes do not convert to each
    // other.
    layout = waagrecht ? static_cast<QLayout*>(new QHBoxLayout(panel)) : new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    return panel;
}

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* Feld(const char* name, QWidget* eltern) {
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(110);
    return edit;
}

// The fixed width keeps the memos of the rows in line, whatever text they hold.
QPlainTextEdit* Memo(const char* name, QWidget* eltern) {
    auto* memo = new QPlainTextEdit(eltern);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setMaximumHeight(56);
    memo->setFixedWidth(240);
    return memo;
}

void Setzen(QWidget* w, const TSchalterZustand& s) {
    w->setVisible(s.sichtbar);
    w->setEnabled(s.aktiv);
}

// Writing happens only on a difference, because setText moves the cursor to the end and drops the
// undo history. Anzeigen runs after each click and would otherwise disturb a field being edited.
void TextSetzen(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

void TextSetzen(QPlainTextEdit* memo, const QString& text) {
    if (memo->toPlainText() != text) memo->setPlainText(text);
}

} // namespace

// The dialog keeps a reference to the state, so the state must outlive it. Input takes effect
// there at once, also when the dialog is cancelled later; undoing it is up to the caller.
TENInitDialog::TENInitDialog(TENInitZustand& zustand, QWidget* parent)
    : TBasisDialog(parent), z_(zustand) {
    setObjectName(QStringLiteral("ENInitDialog"));
    setWindowTitle(QStringLiteral("Vorgaben für Verteilungsfunktionen"));
    auto* haupt = new QVBoxLayout(this);

    // Builds one radio group and files it under its number 1 to 7 in both arrays. Slot 0 is not
    // filled here, and a number is to be used once, since a second group would overwrite the
    // pointers.
    const auto gruppe = [this](int nr, const QString& titel, const QStringList& items, QWidget* eltern) {
        auto* box = new QGroupBox(titel, eltern);
        box->setObjectName(QStringLiteral("RadioGroup%1").arg(nr));
        auto* layout = new QVBoxLayout(box);
        auto* knoepfe = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto* knopf = new QRadioButton(items[i], box);
            // The button id is the position in the list, counted from 0, so the clicked id can go
            // into the state as the item without conversion.
            knoepfe->addButton(knopf, i);
            layout->addWidget(knopf);
        }
        RadioGroup[size_t(nr)] = box;
        Knopfgruppe[size_t(nr)] = knoepfe;
        // idClicked comes from a user's click and not from setChecked, so Anzeigen can select
        // buttons without starting an evaluation.
        connect(knoepfe, &QButtonGroup::idClicked, this, [this, nr](int id) { GruppeGeklickt(nr, id); });
        return box;
    };
    const QStringList auswertung{QStringLiteral("Bester Verteilung"), QStringLiteral("Spezieller Verteilung")};

    // F
    QLayout* l = nullptr;
    PanelF = Panel(this, "PanelF", l);
    l->addWidget(gruppe(1, QStringLiteral("Verteilungsfunktion F durch"),
                        {QStringLiteral("Stichprobe"), QStringLiteral("Verteilung mit Parametervorgabe")}, PanelF));
    l->addWidget(gruppe(4, QStringLiteral("Stichprobenauswertung mit"), auswertung, PanelF));
    // The buttons and memos of the three rows stand in one column on the right.
    static_cast<QHBoxLayout*>(l)->addStretch();
    BitBtn3 = new QPushButton(QStringLiteral("F(t)"), PanelF);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    l->addWidget(BitBtn3);
    MemoF = Memo("MemoF", PanelF);
    l->addWidget(MemoF);
    haupt->addWidget(PanelF);

    // F1 with the residual-life start T
    PanelF1 = Panel(this, "PanelF1", l);
    l->addWidget(gruppe(2, QStringLiteral("Verteilungsfunktion F1 durch"),
                        {QStringLiteral("Stichprobe"), QStringLiteral("Verteilung mit Parametervorgabe"),
                         QStringLiteral("Restnutzungsdauerverteilung von F")},
                        PanelF1));
    l->addWidget(gruppe(5, QStringLiteral("Stichprobenauswertung mit"), auswertung, PanelF1));
    QLayout* l6 = nullptr;
    // A child of PanelF1, so hiding that row hides the start value T with it; its own switch
    // matters while the row is visible.
    Panel6 = Panel(PanelF1, "Panel6", l6);
    Label2 = Beschriftung(QStringLiteral("ab T "), "Label2", Panel6);
    Edit1 = Feld("Edit1", Panel6);
    Label4 = Beschriftung(QStringLiteral(">= 0"), "Label4", Panel6);
    Label9 = Beschriftung(QStringLiteral("Vorgabe=0  \r\nbei Intervallplanung"), "Label9", Panel6);
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Edit1),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label9)})
        l6->addWidget(w);
    l->addWidget(Panel6);
    static_cast<QHBoxLayout*>(l)->addStretch();
    BitBtn5 = new QPushButton(QStringLiteral("F1(t)"), PanelF1);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    l->addWidget(BitBtn5);
    MemoF1 = Memo("MemoF1", PanelF1);
    l->addWidget(MemoF1);
    haupt->addWidget(PanelF1);

    // G with the mean repair duration
    PanelG = Panel(this, "PanelG", l);
    l->addWidget(gruppe(3, QStringLiteral("Verteilungsfunktion G durch"),
                        {QStringLiteral("Stichprobe"), QStringLiteral("Verteilung mit Parametervorgabe"),
                         QStringLiteral("Mittlere Instandhaltungsdauer (MDT)")},
                        PanelG));
    l->addWidget(gruppe(6, QStringLiteral("Stichprobenauswertung mit"), auswertung, PanelG));
    QLayout* l5 = nullptr;
    Panel5 = Panel(PanelG, "Panel5", l5);
    Label3 = Beschriftung(QStringLiteral("E(Y) "), "Label3", Panel5);
    Edit2 = Feld("Edit2", Panel5);
    Label5 = Beschriftung(QStringLiteral(">=0"), "Label5", Panel5);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label5)})
        l5->addWidget(w);
    l->addWidget(Panel5);
    static_cast<QHBoxLayout*>(l)->addStretch();
    BitBtn4 = new QPushButton(QStringLiteral("G(t)"), PanelG);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    l->addWidget(BitBtn4);
    MemoG = Memo("MemoG", PanelG);
    l->addWidget(MemoG);
    haupt->addWidget(PanelG);

    // Reference time of the recurrence, lifetime characteristic, residual-life characteristic
    Panel2 = Panel(this, "Panel2", l);
    l->addWidget(Beschriftung(QStringLiteral("Bezugspunkt  "), "Label7", Panel2));
    Edit4 = Feld("Edit4", Panel2);
    l->addWidget(Edit4);
    l->addWidget(Beschriftung(QStringLiteral(" (>0)"), "Label8", Panel2));
    static_cast<QHBoxLayout*>(l)->addStretch();
    haupt->addWidget(Panel2);
    Panel3 = Panel(this, "Panel3", l);
    l->addWidget(Beschriftung(QStringLiteral("Lebensdauermerkmal"), "Label6", Panel3));
    // Built without Feld, because the characteristic is free text: it gets a length limit of 255
    // instead of the narrow width of the number fields.
    Edit3 = new QLineEdit(Panel3);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaxLength(255);
    l->addWidget(Edit3);
    haupt->addWidget(Panel3);
    RNDPanel = Panel(this, "RNDPanel", l);
    l->addWidget(gruppe(7, QStringLiteral("RND-Kennwert"),
                        {QStringLiteral("Erwartungsw."), QStringLiteral("Quantil")}, RNDPanel));
    QLayout* ls = nullptr;
    SicherheitsPanel = Panel(RNDPanel, "SicherheitsPanel", ls);
    ls->addWidget(Beschriftung(QStringLiteral("zur Wkt.\r\n0.001...0.999"), "Label10", SicherheitsPanel));
    SicherheitEdit = Feld("SicherheitEdit", SicherheitsPanel);
    ls->addWidget(SicherheitEdit);
    static_cast<QHBoxLayout*>(ls)->addStretch();
    l->addWidget(SicherheitsPanel);
    static_cast<QHBoxLayout*>(l)->addStretch();
    haupt->addWidget(RNDPanel);

    // Buttons
    auto* unten = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Vorgaben beibehalten"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Button1 = new QPushButton(QStringLiteral("Begriffe"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    BitBtn1 = new QPushButton(QStringLiteral("Start"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Start der\r\nAnalyse"));
    // As the default button, Start is also triggered by the Return key.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbruch"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    unten->addWidget(CheckBox1);
    unten->addWidget(Button1);
    unten->addStretch();
    unten->addWidget(BitBtn1);
    unten->addWidget(BitBtn2);
    haupt->addLayout(unten);

    // Both buttons end in the done override below, so the check of the entries cannot be bypassed
    // by using Start.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(2); });
    connect(Button1, &QPushButton::clicked, this, [] { ErneuHilfeDienst(); });
    // clicked rather than toggled is used, since toggled would also fire when Anzeigen sets the
    // box.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool an) {
        z_.beibehalten = an;
        ENBeibehaltenKlick(z_);
        Anzeigen();
    });
    // Maps each button to its distribution: 0 is F, 1 is F1 and 2 is G, the same order as the
    // memos in the state. The button numbers do not follow it: BitBtn5 belongs to F1 and BitBtn4
    // to G.
    const std::pair<QPushButton*, Integer> auswertungsKnoepfe[] = {{BitBtn3, 0}, {BitBtn5, 1}, {BitBtn4, 2}};
    for (const auto& [knopf, verteilung] : auswertungsKnoepfe)
        connect(knopf, &QPushButton::clicked, this, [this, v = verteilung] {
            ENAuswertungKlick(z_, v);
            Anzeigen();
        });
    // The pointers lead into the state itself, so each handler can store the text without knowing
    // which field it serves.
    const std::pair<QLineEdit*, QString*> felder[] = {{Edit1, &z_.edit1Text},
                                                      {Edit2, &z_.edit2Text},
                                                      {Edit3, &z_.edit3Text},
                                                      {Edit4, &z_.edit4Text},
                                                      {SicherheitEdit, &z_.sicherheitText}};
    for (const auto& [edit, text] : felder) {
        // textChanged also fires on setText. The flag keeps displayed text from being written
        // back, for example a characteristic that Edit3 has cut to 255 characters.
        connect(edit, &QLineEdit::textChanged, this, [this, t = text](const QString& neu) {
            if (!anzeigen_) *t = neu;
        });
        // The filter sees a key before the field does and can therefore stop it.
        edit->installEventFilter(this);
    }
    // The state is shown before the form is adapted, so the adaptation meets the real texts and
    // visible panels.
    Anzeigen();
    FormAnpassenNachTyp(this, 1);
}

// Returns null when the group has no button with this number, for example for -1; callers have to
// test for it.
QRadioButton* TENInitDialog::Knopf(int gruppe, int item) const {
    return qobject_cast<QRadioButton*>(Knopfgruppe[size_t(gruppe)]->button(item));
}

void TENInitDialog::GruppeGeklickt(int gruppe, int item) {
    // The choice must be stored first, because the EN functions receive the state alone and read
    // the selected item from it.
    z_.item[size_t(gruppe)] = item;
    switch (gruppe) {
    case 1: ENGruppe1Klick(z_); break;
    case 2: ENGruppe2Klick(z_); break;
    case 3: ENGruppe3Klick(z_); break;
    // Groups 4, 5 and 6 become distributions 0, 1 and 2 and start the same evaluation as the row
    // buttons. Clicking the item already selected runs it again.
    case 4:
    case 5:
    case 6: ENAuswertungKlick(z_, gruppe - 4); break;
    case 7: ENGruppe7Klick(z_); break;
    default: break;
    }
    Anzeigen();
    // Comes after Anzeigen, since the group may have just been enabled or shown, and a disabled
    // widget does not take the focus.
    if (gruppe == 7 && z_.gruppe7Fokus) RadioGroup[7]->setFocus();
}

// Copies the state to the widgets and changes nothing in the state. Any code that alters z_ has to
// call it, or update the affected widgets itself as the event filter does, for the change to be
// seen.
void TENInitDialog::Anzeigen() {
    anzeigen_ = true;
    const TENInitZustand& z = z_;
    // An empty title keeps the one already shown.
    if (!z.titel.isEmpty()) setWindowTitle(z.titel);
    for (int g = 1; g <= 7; ++g) {
        Setzen(RadioGroup[size_t(g)], z.gruppe[size_t(g)]);
        // If the item has no button, the previous selection stays, because an exclusive group is
        // not cleared here.
        if (QRadioButton* knopf = Knopf(g, z.item[size_t(g)])) knopf->setChecked(true);
    }
    // Pairs each widget with its switch. A new switch in the state has no effect until it is
    // listed here or set elsewhere.
    const std::pair<QWidget*, const TSchalterZustand*> schalter[] = {
        {PanelF, &z.panelF},    {PanelF1, &z.panelF1},   {PanelG, &z.panelG},
        {Panel2, &z.panel2},    {Panel5, &z.panel5},     {Panel6, &z.panel6},
        {RNDPanel, &z.rndPanel}, {SicherheitsPanel, &z.sicherheitsPanel},
        {Label2, &z.label2},    {Edit1, &z.edit1},       {Label4, &z.label4},
        {Label9, &z.label9},    {Label3, &z.label3},     {Edit2, &z.edit2},
        {Label5, &z.label5},    {Button1, &z.begriffe},  {BitBtn5, &z.bitBtn5},
        {CheckBox1, &z.beibehaltenBox}};
    for (const auto& [w, s] : schalter)
        Setzen(w, *s);
    Label2->setText(z.label2Text);
    TextSetzen(Edit1, z.edit1Text);
    TextSetzen(Edit2, z.edit2Text);
    TextSetzen(Edit3, z.edit3Text);
    TextSetzen(Edit4, z.edit4Text);
    TextSetzen(SicherheitEdit, z.sicherheitText);
    TextSetzen(MemoF, z.memo[0]);
    TextSetzen(MemoF1, z.memo[1]);
    TextSetzen(MemoG, z.memo[2]);
    CheckBox1->setChecked(z.beibehalten);
    // Lowered after the last text has been set; any earlier, the remaining setText calls would
    // count as input.
    anzeigen_ = false;
    // Hidden panels give their height back.
    adjustSize();
}

// A failed check keeps the dialog open. The state is shown again first, so anything the check
// changed in it becomes visible. Other results close without a check.
void TENInitDialog::done(int ergebnis) {
    if (IstOKErgebnis(ergebnis) && !ENInitPruefen(z_)) {
        Anzeigen();
        return;
    }
    TBasisDialog::done(ergebnis);
}

void TENInitDialog::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    // Putting the focus on Start lets the user accept the presets at once.
    BitBtn1->setFocus();
    FormAnpassenNachTyp(this, 2);
}

// Returning true swallows the key, false passes it on to the field. Events other than key presses
// go to the base class.
bool TENInitDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return TBasisDialog::eventFilter(objekt, ereignis);
    const QString text = static_cast<QKeyEvent*>(ereignis)->text();
    // Keys without text, such as the arrow keys, are not filtered, so moving within the field
    // keeps working.
    if (text.isEmpty()) return false;
    QChar taste = text.front();
    if (objekt == SicherheitEdit) {
        // The filter works on a copy of the character and sets it to null when the key is not
        // allowed; just that outcome is used here.
        GleitkommaTasteFiltern(taste);
        return taste.isNull();
    }
    // Edit3 leaves here: it takes free text and needs no filter.
    if (objekt != Edit1 && objekt != Edit2 && objekt != Edit4) return false;
    if (!ENTasteZulassen(taste)) return true;
    // This runs before the field receives the key, so the state still holds the old text; the new
    // one arrives through textChanged after the return.
    ENFeldTaste(z_, objekt == Edit2 ? 2 : 1);
    // Two memos are refreshed instead of calling Anzeigen, which would also reset the other
    // widgets and the dialog size on each key.
    TextSetzen(MemoF1, z_.memo[1]);
    TextSetzen(MemoG, z_.memo[2]);
    return false;
}

// The dialog is created anew inside the callback, on the state that ErneuerungsVorgabenAusfuehren
// supplies, and is gone when the callback returns. The callback reports true for an OK result.
bool ErneuerungsVorgabenDialogZeigen(bool f1NichtMerken) {
    return ErneuerungsVorgabenAusfuehren(f1NichtMerken, [](TENInitZustand& z) {
        TENInitDialog dialog(z);
        return IstOKErgebnis(DialogLauf(dialog));
    });
}
