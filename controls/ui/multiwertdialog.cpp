/*
 * Builds a form from a caller's list of typed input fields, checks the entries on OK and leaves
 * the values in the fields. Each field owns its widgets; the form only borrows them as Qt children
 * through ParentSetzen and gives them back in its destructor. On OK, EingabenPruefen runs every
 * field's own check and then its optional callback, both of which report a failure by exception;
 * the first one is shown and keeps the form open. MultiWertDialogAusfuehren ties this together and
 * tells whether the form ended with OK.
 */
#include "multiwertdialog.h"

#include "datumtext.h"
#include "formatkopie.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "multiwert.h"
#include "stringtabelle.h"
#include "tastenfilter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <algorithm>

namespace {

// Number keys only in the number fields; "," and "." become the decimal separator.
class TZahlTastenFilter : public QObject {
public:
    explicit TZahlTastenFilter(bool ganzzahl, QObject* eltern) : QObject(eltern), ganz_(ganzzahl) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        // Anything other than a QLineEdit turns into null in the cast, and ZahlTasteFiltern lets
        // null pass unfiltered.
        return ZahlTasteFiltern(qobject_cast<QLineEdit*>(o), static_cast<QKeyEvent*>(e), ganz_);
    }

private:
    bool ganz_;
};

// The lookup edit: the Down key opens the list.
class TLookupTasten : public QObject {
public:
    // The filter is a child of Edit and dies with it. The field's destructor deletes Edit, so the
    // reference to the field stays valid for the filter's whole life.
    explicit TLookupTasten(TMEingabeTextLookup& feld) : QObject(feld.Edit), feld_(feld) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (o == feld_.Edit && taste == Qt::Key_Down && !feld_.ListBox->isVisible()) {
            feld_.ListeUmschalten();
            return true;
        }
        // Returning true stops the key here; otherwise Return could go on to the dialog and press
        // its default button, and Escape would close the whole form instead of just the list.
        if (o == feld_.ListBox && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
            feld_.AuswahlUebernehmen();
            return true;
        }
        if (o == feld_.ListBox && taste == Qt::Key_Escape) {
            feld_.ListBox->hide();
            return true;
        }
        return false;
    }

private:
    TMEingabeTextLookup& feld_;
};

// The edit has no parent at first, so the field that receives it must delete it.
QLineEdit* NeuesEdit() {
    auto* e = new QLineEdit;
    e->setFixedWidth(150);
    return e;
}

} // namespace

void ZahlTastenFilterSetzen(QLineEdit* edit, bool ganzzahl) {
    edit->installEventFilter(new TZahlTastenFilter(ganzzahl, edit));
}

// Returns true when the key is used up. Keys without printable text, such as arrows or Backspace,
// go on to the edit. For the rest the filter's answer counts: null drops the key, the same
// character lets the edit insert it normally, and a different one is inserted here in its place.
// With "," as the decimal separator, a typed "." becomes "," and the original key must be
// swallowed, or both would appear.
bool ZahlTasteFiltern(QLineEdit* edit, const QKeyEvent* e, bool ganzzahl) {
    if (!edit || e->text().isEmpty() || !e->text()[0].isPrint()) return false;
    const QChar taste = e->text()[0];
    const QChar gefiltert = SelZeileTasteFiltern(taste, ganzzahl, !ganzzahl, edit->text());
    if (gefiltert.isNull()) return true;
    if (gefiltert == taste) return false;
    edit->insert(QString(gefiltert));
    return true;
}

TMEingabe::~TMEingabe() = default;

bool TMEingabe::LeerUndPflicht() const {
    QString text;
    // The result is fetched even for optional fields, so a text field with TrimText is trimmed on
    // every check.
    GetErgebnis(text);
    return Zwang && text.isEmpty();
}

void TMEingabe::EigenePruefung() const {
    if (LeerUndPflicht()) throw MultiWertDlgUserException(PflichtfeldMeldung(Caption));
}

// The field's own check comes first, so FOKTest sees only values that passed it. FOKTest may be
// unset; when it returns false, the text it left in meldung becomes the message.
void TMEingabe::EingabePruefen() {
    EigenePruefung();
    QString meldung;
    if (FOKTest && !FOKTest(*this, Index, Tag, meldung)) throw MultiWertDlgUserException(meldung);
}

void TMEingabe::ParentSetzen(QWidget* form, int links, int oben) {
    WinControl()->setParent(form);
    WinControl()->move(links, oben);
    // setParent hides a widget, so it has to be shown again.
    WinControl()->show();
}

int TMEingabe::ControlBreite() const {
    return WinControl()->width();
}

TMEingabeText::TMEingabeText() : TMEingabe(TDatenTyp::dtText), Edit(NeuesEdit()) {}
TMEingabeText::~TMEingabeText() { delete Edit; }
QWidget* TMEingabeText::WinControl() const { return Edit; }
// Although const, this can change the edit, because the trimmed text is written back. Example: two
// blanks, "ab" and one blank give a = 2 and b = 4, so mid(2, 2) returns "ab". For blanks only, a
// runs to the end and b stays there, which leaves an empty text that a mandatory field rejects.
void TMEingabeText::GetErgebnis(QString& text) const {
    text = Edit->text();
    if (!TrimText) return;
    // Characters up to code 32 go at both ends; the edit shows the trimmed text.
    qsizetype a = 0, b = text.size();
    while (a < b && text[a].unicode() <= 32) ++a;
    while (b > a && text[b - 1].unicode() <= 32) --b;
    text = text.mid(a, b - a);
    Edit->setText(text);
}

TMEingabeFloat::TMEingabeFloat(TDatenTyp typ) : TMEingabe(typ), edit_(NeuesEdit()) {
    // Only dtInteger turns on the whole-number filter; any other type passed in gets the decimal
    // one.
    ZahlTastenFilterSetzen(edit_, typ == TDatenTyp::dtInteger);
}
TMEingabeFloat::~TMEingabeFloat() { delete edit_; }
QWidget* TMEingabeFloat::WinControl() const { return edit_; }
void TMEingabeFloat::GetErgebnis(QString& text) const { text = edit_->text(); }

TMEingabeTextLookup::TMEingabeTextLookup()
    : TMEingabe(TDatenTyp::dtTextLookup), Edit(NeuesEdit()), ListBox(new QListWidget), SpB(new QToolButton) {
    SpB->setFixedWidth(16);
    SpB->setArrowType(Qt::DownArrow);
    ListBox->hide();
    // One filter object watches both widgets and tells them apart by the object it is given.
    auto* tasten = new TLookupTasten(*this);
    Edit->installEventFilter(tasten);
    ListBox->installEventFilter(tasten);
    // Edit serves as the context object, so the connection ends when Edit is deleted and the
    // captured pointer is not used after that.
    QObject::connect(SpB, &QToolButton::clicked, Edit, [this] { ListeUmschalten(); });
    QObject::connect(ListBox, &QListWidget::itemClicked, Edit, [this] { AuswahlUebernehmen(); });
}
TMEingabeTextLookup::~TMEingabeTextLookup() {
    delete SpB;
    delete ListBox;
    delete Edit;
}
QWidget* TMEingabeTextLookup::WinControl() const { return Edit; }
void TMEingabeTextLookup::GetErgebnis(QString& text) const { text = Edit->text(); }
int TMEingabeTextLookup::ControlBreite() const { return Edit->width() + SpB->width(); }

// Each call reloads Items and overwrites the edit with the first entry, so a text set beforehand
// or left from an earlier run survives only when Items is empty.
void TMEingabeTextLookup::ParentSetzen(QWidget* form, int links, int oben) {
    TMEingabe::ParentSetzen(form, links, oben);
    ListBox->setParent(form);
    ListBox->clear();
    ListBox->addItems(Items);
    ListBox->move(links, oben + Edit->height());
    ListenGroesseSetzen();
    // The edit starts with the first entry.
    if (ListBox->count() > 0) ListBox->setCurrentRow(0);
    AuswahlUebernehmen();
    // AuswahlUebernehmen does nothing when there is no current entry, so an empty list has to be
    // hidden here.
    ListBox->hide();
    SpB->setParent(form);
    SpB->setGeometry(links + Edit->width(), oben, 16, Edit->height());
    SpB->show();
}

void TMEingabeTextLookup::ListenGroesseSetzen() {
    // The 16 pixels are the width of the arrow button, so the list spans edit and button: 150 + 16
    // = 166.
    ListBox->resize(Edit->width() + 16,
                    LookupListenHoehe(static_cast<int>(Items.size()), ListBox->fontMetrics().height()));
}

void TMEingabeTextLookup::ListeUmschalten() {
    if (ListBox->isVisible()) {
        ListBox->hide();
        return;
    }
    ListBox->show();
    // The list lies over the fields below it, which were added to the form later and would
    // otherwise cover it.
    ListBox->raise();
    ListBox->setFocus();
}

void TMEingabeTextLookup::AuswahlUebernehmen() {
    if (QListWidgetItem* item = ListBox->currentItem(); item && ListBox->currentRow() >= 0) {
        Edit->setText(item->text());
        ListBox->hide();
        Edit->setFocus();
    }
}

TMEingabeWithDlg::TMEingabeWithDlg() : TMEingabe(TDatenTyp::dtWithDlg), Edit(NeuesEdit()), SpB(new QToolButton) {
    SpB->setFixedWidth(23);
    SpB->setText(QStringLiteral("..."));
    // The button does nothing while OnGetDlg is unset. The callback receives the field itself and
    // can write its choice into Edit.
    QObject::connect(SpB, &QToolButton::clicked, Edit, [this] {
        if (OnGetDlg) OnGetDlg(*this);
    });
}
TMEingabeWithDlg::~TMEingabeWithDlg() {
    delete SpB;
    delete Edit;
}
QWidget* TMEingabeWithDlg::WinControl() const { return Edit; }
void TMEingabeWithDlg::GetErgebnis(QString& text) const { text = Edit->text(); }
int TMEingabeWithDlg::ControlBreite() const { return Edit->width() + SpB->width(); }
void TMEingabeWithDlg::ParentSetzen(QWidget* form, int links, int oben) {
    TMEingabe::ParentSetzen(form, links, oben);
    SpB->setParent(form);
    SpB->setGeometry(links + Edit->width(), oben, 23, Edit->height());
    SpB->show();
}

TMEingabeDatum::TMEingabeDatum() : TMEingabe(TDatenTyp::dtDatum), Edit(new QDateEdit) {
    Edit->setCalendarPopup(true);
    Edit->setDisplayFormat(FormatKopie.ShortDateFormat.isEmpty() ? QStringLiteral("dd.MM.yyyy")
                                                                 : FormatKopie.ShortDateFormat);
}
TMEingabeDatum::~TMEingabeDatum() { delete Edit; }
QWidget* TMEingabeDatum::WinControl() const { return Edit; }
void TMEingabeDatum::GetErgebnis(QString& text) const { text = Edit->text(); }
// Replaces the empty-text check of the base class: an invalid date is refused even in an optional
// field, and a mandatory field also refuses a date whose value is 0.
void TMEingabeDatum::EigenePruefung() const {
    if (!Edit->date().isValid()) throw MultiWertDlgUserException(StringTabellenText("Ungültiges Datum !"));
    if (Zwang && DatumZeitInWert(Edit->date()) == 0) throw MultiWertDlgUserException(PflichtfeldMeldung(Caption));
}

TMEingabeZeit::TMEingabeZeit() : TMEingabe(TDatenTyp::dtZeit), Edit(new QTimeEdit) {
    Edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
}
TMEingabeZeit::~TMEingabeZeit() { delete Edit; }
QWidget* TMEingabeZeit::WinControl() const { return Edit; }
void TMEingabeZeit::GetErgebnis(QString& text) const { text = Edit->text(); }

// The box starts in the middle state, which stands for "not answered yet", so that a mandatory
// field can tell it from a deliberate no.
TMEingabeBoolean::TMEingabeBoolean() : TMEingabe(TDatenTyp::dtBoolean), Box(new QCheckBox) {
    Box->setTristate(true);
    Box->setCheckState(Qt::PartiallyChecked);
    const int seite = Box->sizeHint().height();
    Box->setFixedSize(seite, seite);
}
TMEingabeBoolean::~TMEingabeBoolean() { delete Box; }
QWidget* TMEingabeBoolean::WinControl() const { return Box; }
void TMEingabeBoolean::GetErgebnis(QString& text) const {
    // The three states are passed on as 2 for undecided, 1 for checked and 0 for unchecked.
    text = KontrollkaestchenText(Box->checkState() == Qt::PartiallyChecked ? 2 : Box->checkState() == Qt::Checked ? 1 : 0);
}
void TMEingabeBoolean::EigenePruefung() const {
    if (Zwang && Box->checkState() == Qt::PartiallyChecked)
        throw MultiWertDlgUserException(UndefiniertMeldung(Caption));
}

TMEingabe* TMEingabeFeldListe::Add(TDatenTyp typ) {
    std::unique_ptr<TMEingabe> feld;
    switch (typ) {
    case TDatenTyp::dtText: feld = std::make_unique<TMEingabeText>(); break;
    case TDatenTyp::dtTextLookup: feld = std::make_unique<TMEingabeTextLookup>(); break;
    case TDatenTyp::dtWithDlg: feld = std::make_unique<TMEingabeWithDlg>(); break;
    case TDatenTyp::dtInteger: feld = std::make_unique<TMEingabeInteger>(); break;
    case TDatenTyp::dtFloat: feld = std::make_unique<TMEingabeFloat>(); break;
    case TDatenTyp::dtDatum: feld = std::make_unique<TMEingabeDatum>(); break;
    case TDatenTyp::dtZeit: feld = std::make_unique<TMEingabeZeit>(); break;
    case TDatenTyp::dtBoolean: feld = std::make_unique<TMEingabeBoolean>(); break;
    }
    // The index is taken before the field is appended, so it counts from 0: the third field gets
    // 2.
    feld->Index = Count();
    felder_.push_back(std::move(feld));
    // The list keeps ownership. The returned pointer stays valid when more fields are added,
    // because only the owning pointers are moved.
    return felder_.back().get();
}

// Detaches every widget a field owns, including list and button. A widget that is still a child of
// the form would be deleted by the form and then a second time by its field. A new field type with
// extra widgets needs its own branch here.
void TMEingabeFeldListe::SetWinControlParentNil() {
    for (const auto& f : felder_) {
        f->WinControl()->setParent(nullptr);
        if (auto* l = dynamic_cast<TMEingabeTextLookup*>(f.get())) {
            l->ListBox->setParent(nullptr);
            l->SpB->setParent(nullptr);
        } else if (auto* d = dynamic_cast<TMEingabeWithDlg*>(f.get())) {
            d->SpB->setParent(nullptr);
        }
    }
}

// Stops at the first field that fails, so the user sees one message at a time in field order. Only
// the user exception is turned into a message; other exceptions pass through to the caller.
bool TMEingabeFeldListe::EingabenPruefen() {
    try {
        for (const auto& f : felder_) f->EingabePruefen();
    } catch (const MultiWertDlgUserException& e) {
        EinfacheMeldungZeigen(e.Message());
        return false;
    }
    return true;
}

TSelfAlignControlPanel::TSelfAlignControlPanel(QWidget* parent) : QWidget(parent) {}

// The present x positions decide the order from left to right, and controls at the same x keep
// their child order. isHidden is used because isVisible would also be false for every control
// while the panel itself is not on screen yet. Vertically each control is centred: a height of 25
// in a panel of 35 gives y = 5.
void TSelfAlignControlPanel::arrange() {
    QList<QWidget*> controls;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!OnlyVisibleControls || !w->isHidden()) controls << w;
    std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QList<int> breiten;
    for (QWidget* w : controls) breiten << w->width();
    const QList<int> links = SelbstAusrichten(breiten, width());
    for (int i = 0; i < controls.size(); ++i)
        controls[i]->move(links[i], (height() - controls[i]->height()) / 2);
}

void TSelfAlignControlPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arrange();
}

TMultiWertDlgForm::TMultiWertDlgForm(TMEingabeFeldListe& liste, const QString& titel, QWidget* parent)
    : TBasisDialog(parent), EingabeListe(liste) {
    setObjectName(QStringLiteral("MultiWertDlgForm"));
    setWindowTitle(titel);
    SelfAlignControlPanel1 = new TSelfAlignControlPanel(this);
    SelfAlignControlPanel1->OnlyVisibleControls = true;
    BtnOK = new QPushButton(StringTabellenText("OK"), SelfAlignControlPanel1);
    BtnOK->setFixedWidth(90);
    BtnAbort = new QPushButton(StringTabellenText(3796, "Abbrechen"), SelfAlignControlPanel1);
    BtnAbort->setFixedWidth(90);
    BtnTest = new QPushButton(QStringLiteral("Test"), SelfAlignControlPanel1);
    // This x, like the 100 of BtnAbort and the 0 of BtnOK, only sets the order for arrange(),
    // which works out the final places.
    BtnTest->move(200, 0);
    BtnTest->hide();
    BtnAbort->move(100, 0);
    BtnOK->setDefault(liste.OKIsDefault);
    // Buttons in a dialog are auto-default from the start, so this must be switched off as well if
    // Enter is not to press OK.
    BtnOK->setAutoDefault(liste.OKIsDefault);
    connect(BtnOK, &QPushButton::clicked, this, &TMultiWertDlgForm::accept);
    // Abort ends with 3 and accept() with 1; MultiWertDialogAusfuehren counts only 1 as success.
    connect(BtnAbort, &QPushButton::clicked, this, [this] { done(3); });

    // Captions in a column, the controls beside them.
    QList<int> breiten;
    QList<QLabel*> beschriftungen;
    // Two passes are needed, because the column for the controls depends on the widths of all
    // captions. The underline marks mandatory fields and is set before the size is measured.
    for (int i = 0; i < liste.Count(); ++i) {
        TMEingabe* f = liste.GetItem(i);
        auto* l = new QLabel(f->Caption, this);
        QFont schrift = l->font();
        schrift.setUnderline(f->Zwang);
        l->setFont(schrift);
        l->adjustSize();
        l->move(10, MultiWertZeile(i));
        breiten << l->width();
    }
    const int spalte = MultiWertSpalte(breiten);
    int rechts = 0;
    for (int i = 0; i < liste.Count(); ++i) {
        TMEingabe* f = liste.GetItem(i);
        f->ParentSetzen(this, spalte, MultiWertZeile(i));
        // Keeps the rightmost edge of all fields. With the column at 120, a plain edit ends at 270
        // and a lookup field at 286, so 286 sets the form's width.
        rechts = std::max(rechts, spalte + f->ControlBreite());
    }
    const int panelHoehe = 35;
    const int breite = MultiWertBreite(rechts);
    const int hoehe = MultiWertHoehe(liste.Count(), panelHoehe);
    setFixedSize(breite, hoehe);
    SelfAlignControlPanel1->setGeometry(0, hoehe - panelHoehe, breite, panelHoehe);
    SchriftFormAnpassen(this);
}

TMultiWertDlgForm::~TMultiWertDlgForm() {
    // The controls belong to their fields and leave with them.
    EingabeListe.SetWinControlParentNil();
}

// When a check fails, done() is not called and the form stays open with its entries.
void TMultiWertDlgForm::accept() {
    if (EingabeListe.EingabenPruefen()) done(1);
}

void TMultiWertDlgForm::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    // The lists follow the fonts the form was given.
    for (int i = 0; i < EingabeListe.Count(); ++i)
        if (auto* l = dynamic_cast<TMEingabeTextLookup*>(EingabeListe.GetItem(i))) l->ListenGroesseSetzen();
    // The focus goes to the first enabled field, so disabled ones at the top are skipped.
    for (int i = 0; i < EingabeListe.Count(); ++i)
        if (QWidget* c = EingabeListe.GetItem(i)->WinControl(); c->isEnabled()) {
            c->setFocus();
            break;
        }
}

// The fields must outlive the call. The form is destroyed on return and hands the widgets back, so
// the caller can still read the values through GetErgebnis.
bool MultiWertDialogAusfuehren(TMEingabeFeldListe* liste, const QString& titel) {
    if (!liste) throw MultiWertDlgException(QStringLiteral("EingabeListe nicht definiert"));
    TMultiWertDlgForm dialog(*liste, titel, AktivesFormular());
    return DialogLauf(dialog) == 1;
}
