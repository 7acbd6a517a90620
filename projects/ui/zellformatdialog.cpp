/*
 * Shows a `TZellformatWahl` as five pages of input fields and reads the fields back into a new
 * one. The constructor fills the fields through the helpers `Liste`, `TextListe`, `Kasten` and
 * `FuellungsListe`; `Wahl` reverses each step with the matching reader. Each kind of field has its
 * own sign for "mixed": an empty entry or text, a partly checked box, or -1 in the indent field.
 * Writer and reader must agree on these signs, because an unset optional travels through the
 * dialog only in this form.
 */
#include "zellformatdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Used both to show an empty text and to recognise it again in `TextWert`, so the two directions
// cannot drift apart.
const QString Standard = QStringLiteral("Standard");

// A choice list of an enumeration: the entries' texts in the order of its values; an empty
// first entry while the cells are mixed.
template <class E>
QComboBox* Liste(QWidget* eltern, const char* name, const QStringList& texte, std::optional<E> wert)
{
    // Each entry carries its enumeration value as data, because the empty entry shifts the
    // positions by one. In a mixed "Horizontal" list "Rechts" stands at index 3 but still has the
    // value 2. The texts must therefore follow the numeric values of the enumeration without gaps.
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromUtf8(name));
    if (!wert)
        c->addItem(QString(), -1);
    for (int i = 0; i < texte.size(); ++i)
        c->addItem(texte[i], i);
    c->setCurrentIndex(wert ? c->findData(int(*wert)) : 0);
    return c;
}

// The data value -1 of the empty entry becomes an unset optional; other values are cast straight
// to the enumeration.
template <class E> std::optional<E> ListenWert(const QComboBox* c)
{
    const int i = c->currentData().toInt();
    return i < 0 ? std::nullopt : std::optional<E>(E(i));
}

// An editable list of texts; "Standard" stands for the empty text, an empty box for mixed.
QComboBox* TextListe(QWidget* eltern, const char* name, const QStringList& texte,
                     const std::optional<QString>& wert)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(true);
    c->addItems(texte);
    // Set after the entries are added, since the first entry added to an empty box becomes its
    // current text. An unset value gives an empty box, an empty text gives "Standard", and "0.00"
    // is shown as it is.
    c->setEditText(!wert ? QString() : wert->isEmpty() ? Standard : *wert);
    return c;
}

// Blanks around the text are dropped, so " 0.00 " is read as "0.00". A box the user has emptied
// counts as unset, not as the empty text; that one needs the word "Standard".
std::optional<QString> TextWert(const QComboBox* c)
{
    const QString t = c->currentText().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t == Standard ? QString() : t;
}

// A check box with a third (mixed) state.
QCheckBox* Kasten(QWidget* eltern, const QString& text, std::optional<bool> wert)
{
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(text);
    // The third state is offered only while the value is mixed; a box that starts with a definite
    // value can only switch between on and off.
    k->setTristate(!wert);
    k->setCheckState(!wert ? Qt::PartiallyChecked : *wert ? Qt::Checked : Qt::Unchecked);
    return k;
}

std::optional<bool> KastenWert(const QCheckBox* k)
{
    if (k->checkState() == Qt::PartiallyChecked)
        return std::nullopt;
    return k->checkState() == Qt::Checked;
}

const QStringList& Linien()
{
    // The position of a text is its `TExcelLinie` value, so "Keine" is 0 and "Dick" is 3; a new
    // line kind must be placed by its number.
    static const QStringList l{"Keine", "Dünn", "Mittel", "Dick", "Gestrichelt", "Gepunktet", "Doppelt"};
    return l;
}

// The fill colours offered; a cell's own colour is added to them.
const std::vector<std::pair<const char*, std::uint32_t>>& Farben()
{
    static const std::vector<std::pair<const char*, std::uint32_t>> f{
        {"Gelb", 0xFFFF00}, {"Hellgelb", 0xFFFFCC}, {"Hellgrün", 0xCCFFCC}, {"Hellblau", 0xCCECFF},
        {"Rot", 0xFF0000},  {"Grau", 0xC0C0C0},     {"Weiß", 0xFFFFFF}};
    return f;
}

// Negative, so they can never equal a colour. The wide type holds each 32-bit colour value without
// it turning negative.
constexpr qlonglong KeineFuellung = -2, FuellungGemischt = -1;

// The nested optional has three cases: outer unset is mixed, inner unset is no fill, and otherwise
// it holds the colour.
QComboBox* FuellungsListe(QWidget* eltern, const std::optional<std::optional<std::uint32_t>>& wert)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QStringLiteral("Fuellung"));
    if (!wert)
        c->addItem(QString(), FuellungGemischt);
    c->addItem(QStringLiteral("Keine Füllung"), KeineFuellung);
    for (const auto& [name, rgb] : Farben())
        c->addItem(QString::fromUtf8(name), qlonglong(rgb));
    // A colour outside the list gets its own entry, padded to six digits: 0x0000FF becomes
    // "#0000FF". Without it no entry would be current, and `Wahl` would read the missing data as
    // 0, which is a colour.
    if (wert && *wert && c->findData(qlonglong(**wert)) < 0)
        c->addItem(QStringLiteral("#%1").arg(**wert, 6, 16, QLatin1Char('0')).toUpper(), qlonglong(**wert));
    c->setCurrentIndex(!wert ? 0 : c->findData(*wert ? qlonglong(**wert) : KeineFuellung));
    return c;
}

} // namespace

TZellformatDialog::TZellformatDialog(const TZellformatWahl& w, TSeite seite, QWidget* parent)
    : TBasisDialog(parent)
{
    setWindowTitle(QStringLiteral("Zellen formatieren"));
    auto* spalte = new QVBoxLayout(this);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    seiten_->setMinimumWidth(460);
    spalte->addWidget(seiten_);
    // Tabs get their index in the order of these calls, which must match `TSeite`, because the
    // opening page is chosen by its number.
    const auto seiteAnlegen = [this](const QString& titel) {
        auto* s = new QWidget(seiten_);
        seiten_->addTab(s, titel);
        return new QFormLayout(s);
    };

    QFormLayout* f = seiteAnlegen(QStringLiteral("Zahlen"));
    zahlformat_ = TextListe(this, "Zahlenformat", {Standard, "0", "0.00", "#,##0", "#,##0.00", "0%", "0.00%",
                                                   "0.00E+00", "dd.mm.yyyy", "@"}, w.zahlformat);
    f->addRow(QStringLiteral("Format:"), zahlformat_);

    f = seiteAnlegen(QStringLiteral("Ausrichtung"));
    horizontal_ = Liste(this, "Horizontal", {Standard, "Links", "Rechts", "Zentriert"}, w.horizontal);
    vertikal_ = Liste(this, "Vertikal", {Standard, "Oben", "Mitte", "Unten"}, w.vertikal);
    einzug_ = new QSpinBox(this);
    einzug_->setObjectName(QStringLiteral("Einzug"));
    // While mixed, the range starts at -1 as the sign for "unset". It must be set before the
    // value, or -1 would be raised to 0. The special text is a blank because an empty one switches
    // the feature off and "-1" would be shown.
    einzug_->setRange(w.einzug ? 0 : -1, 15);
    einzug_->setSpecialValueText(w.einzug ? QString() : QStringLiteral(" "));
    einzug_->setValue(w.einzug.value_or(-1));
    umbrechen_ = Kasten(this, QStringLiteral("Zeilenumbruch"), w.umbrechen);
    f->addRow(QStringLiteral("Horizontal:"), horizontal_);
    f->addRow(QStringLiteral("Vertikal:"), vertikal_);
    f->addRow(QStringLiteral("Einzug:"), einzug_);
    f->addRow(umbrechen_);

    f = seiteAnlegen(QStringLiteral("Schrift"));
    schriftName_ = TextListe(this, "Schriftart", {Standard, "Arial", "Tahoma", "Times New Roman", "Courier New"},
                             w.schriftName);
    QStringList groessen{Standard};
    for (int g : DatenblattSchriftGroessen())
        groessen << QString::number(g);
    // Size 0 is passed on as the empty text and so appears as "Standard"; 12 appears as "12", and
    // a mixed size leaves the box empty.
    schriftGroesse_ = TextListe(this, "Schriftgroesse", groessen,
                                !w.schriftGroesse ? std::nullopt
                                : *w.schriftGroesse == 0 ? std::optional<QString>(QString())
                                                         : std::optional<QString>(QString::number(*w.schriftGroesse)));
    f->addRow(QStringLiteral("Schriftart:"), schriftName_);
    f->addRow(QStringLiteral("Größe:"), schriftGroesse_);
    // The tuples hold the addresses of the member pointers, so the loop fills the members
    // themselves, which `Wahl` reads later.
    for (auto [k, text, wert] : {std::tuple{&fett_, "Fett", w.fett}, std::tuple{&kursiv_, "Kursiv", w.kursiv},
                                 std::tuple{&unterstrichen_, "Unterstrichen", w.unterstrichen},
                                 std::tuple{&durchgestrichen_, "Durchgestrichen", w.durchgestrichen}}) {
        *k = Kasten(this, QString::fromUtf8(text), wert);
        f->addRow(*k);
    }

    f = seiteAnlegen(QStringLiteral("Rahmen"));
    links_ = Liste(this, "RahmenLinks", Linien(), w.links);
    rechts_ = Liste(this, "RahmenRechts", Linien(), w.rechts);
    oben_ = Liste(this, "RahmenOben", Linien(), w.oben);
    unten_ = Liste(this, "RahmenUnten", Linien(), w.unten);
    f->addRow(QStringLiteral("Links:"), links_);
    f->addRow(QStringLiteral("Rechts:"), rechts_);
    f->addRow(QStringLiteral("Oben:"), oben_);
    f->addRow(QStringLiteral("Unten:"), unten_);

    f = seiteAnlegen(QStringLiteral("Ausfüllen"));
    fuellung_ = FuellungsListe(this, w.fuellung);
    muster_ = Liste(this, "Muster", {"Voll", "Diagonal gekreuzt"}, w.muster);
    f->addRow(QStringLiteral("Farbe:"), fuellung_);
    f->addRow(QStringLiteral("Muster:"), muster_);

    // Possible only now that the pages exist; on an empty tab widget the index would have no
    // effect.
    seiten_->setCurrentIndex(int(seite));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
}

// Reads the fields without changing them. Whatever still shows its sign for "mixed" stays unset in
// the result.
TZellformatWahl TZellformatDialog::Wahl() const
{
    TZellformatWahl w;
    w.zahlformat = TextWert(zahlformat_);
    w.horizontal = ListenWert<TExcelAusrichtung>(horizontal_);
    w.vertikal = ListenWert<TExcelVertikal>(vertikal_);
    w.umbrechen = KastenWert(umbrechen_);
    if (einzug_->value() >= 0)
        w.einzug = einzug_->value();
    w.schriftName = TextWert(schriftName_);
    // "Standard" arrives as the empty text and gives 0, and "12" gives 12. Text that is no whole
    // number, or a size outside 1 to 409 such as "0" or "410", leaves the field unset.
    if (const std::optional<QString> g = TextWert(schriftGroesse_)) {
        bool zahl = false;
        const int groesse = g->toInt(&zahl);
        if (g->isEmpty() || (zahl && groesse >= 1 && groesse <= 409))
            w.schriftGroesse = g->isEmpty() ? 0 : groesse;
    }
    w.fett = KastenWert(fett_);
    w.kursiv = KastenWert(kursiv_);
    w.unterstrichen = KastenWert(unterstrichen_);
    w.durchgestrichen = KastenWert(durchgestrichen_);
    w.links = ListenWert<TExcelLinie>(links_);
    w.rechts = ListenWert<TExcelLinie>(rechts_);
    w.oben = ListenWert<TExcelLinie>(oben_);
    w.unten = ListenWert<TExcelLinie>(unten_);
    // The mixed value -1 meets neither condition and leaves the field unset. For no fill an empty
    // inner optional is assigned, which sets the outer one; `std::nullopt` would clear the outer
    // one and mean "mixed".
    const qlonglong fuellung = fuellung_->currentData().toLongLong();
    if (fuellung == KeineFuellung)
        w.fuellung = std::optional<std::uint32_t>();
    else if (fuellung >= 0)
        w.fuellung = std::optional<std::uint32_t>(std::uint32_t(fuellung));
    w.muster = ListenWert<TExcelMuster>(muster_);
    return w;
}
