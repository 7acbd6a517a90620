/*
 * Builds three modal dialogs in code and runs them through free functions: picking a named
 * connection, asking for a login, and editing the connection text of an alias. The free functions
 * create the dialog on the stack under HauptFormular, preset its widgets, call DialogLauf and read
 * the widgets back only when the result is 1. In the alias editor, edits to the driver or a field
 * lead to Pruefen, which gathers the values through Angaben, refreshes the preview and switches
 * the buttons. The text last loaded stays in bisher_ as the base for preview and test.
 */
#include "datenbankwahl.h"

#include "aliasregister.h"
#include "formanpassung.h"
#include "meldung.h"
#include "protokoll.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The stretch comes first, so the buttons sit at the right edge in the order given. The layout has
// no parent yet; the caller's addLayout takes ownership of it.
QHBoxLayout* KnopfZeile(std::initializer_list<QPushButton*> knoepfe) {
    auto* zeile = new QHBoxLayout;
    zeile->addStretch(1);
    for (QPushButton* k : knoepfe) zeile->addWidget(k);
    return zeile;
}

} // namespace

// ---- database choice ----

TFChooseDB::TFChooseDB(QWidget* parent)
    : TBasisDialog(parent),
      Splitter1(new QSplitter(Qt::Vertical, this)),
      ListBox1(new QListWidget(Splitter1)),
      Memo1(new QPlainTextEdit(Splitter1)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Abbruch"), this)) {
    setObjectName(QStringLiteral("FChooseDB"));
    setWindowTitle(QStringLiteral("Datenbank-Auswahl"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // With sorting on, items added later are placed in order, so DatenbankWaehlen can add the
    // names in whatever order it gets them.
    ListBox1->setSortingEnabled(true);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setDefault(true);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(Splitter1, 1);
    ganz->addLayout(KnopfZeile({BitBtn1, BitBtn2}));
    // The selection signal also covers moves by keyboard and a cleared selection, so Memo1 does
    // not keep the text of an earlier alias.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TFChooseDB::ListBox1Click);
    // 1 is the value of QDialog::Accepted, so a double click ends the dialog with the result
    // DatenbankWaehlen tests for.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { done(1); });
    connect(BitBtn1, &QPushButton::clicked, this, &TFChooseDB::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &TFChooseDB::reject);
    resize(360, 320);
}

// Clears first, so an unmarked list leaves the memo empty. A list widget can have a current item
// that is not selected, hence both tests.
void TFChooseDB::ListBox1Click() {
    Memo1->clear();
    const QListWidgetItem* eintrag = ListBox1->currentItem();
    if (eintrag && eintrag->isSelected()) Memo1->setPlainText(AliasAnzeigeText(eintrag->text()));
}

void TFChooseDB::showEvent(QShowEvent* e) {
    SchriftFormAnpassen(this);
    TBasisDialog::showEvent(e);
}

// Cancelling and pressing OK with nothing marked both give an empty string, so callers cannot tell
// them apart and need only test isEmpty().
QString DatenbankWaehlen(const QString& filter) {
    TFChooseDB dialog(HauptFormular);
    dialog.ListBox1->addItems(AliasNamenGefiltert(AliasNamenListe(), filter));
    if (DialogLauf(dialog) != 1) return {};
    const QListWidgetItem* eintrag = dialog.ListBox1->currentItem();
    return eintrag && eintrag->isSelected() ? eintrag->text() : QString();
}

// ---- login ----

TDatenbankLogin::TDatenbankLogin(QWidget* parent)
    : TBasisDialog(parent), Benutzer(new QLineEdit(this)), Passwort(new QLineEdit(this)) {
    setObjectName(QStringLiteral("DatenbankLogin"));
    setWindowTitle(QStringLiteral("Datenbank Login"));
    Benutzer->setObjectName(QStringLiteral("Benutzer"));
    Passwort->setObjectName(QStringLiteral("Passwort"));
    Passwort->setEchoMode(QLineEdit::Password);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* abbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    abbruch->setObjectName(QStringLiteral("CancelBtn"));
    ok->setDefault(true);
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Benutzername:"), Benutzer);
    felder->addRow(QStringLiteral("Passwort:"), Passwort);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(felder);
    ganz->addLayout(KnopfZeile({ok, abbruch}));
    connect(ok, &QPushButton::clicked, this, &TDatenbankLogin::accept);
    connect(abbruch, &QPushButton::clicked, this, &TDatenbankLogin::reject);
}

// Both parameters are written only after OK; on cancel the caller's values stay as they were. The
// incoming user name is preset, while an incoming password is not put into the dialog.
bool DatenbankLoginZeigen(QString& benutzer, QString& passwort) {
    TDatenbankLogin dialog(HauptFormular);
    dialog.Benutzer->setText(benutzer);
    // With the user name already filled in, typing can start in the password field. Qt remembers a
    // focus set before the dialog is shown.
    if (!benutzer.isEmpty()) dialog.Passwort->setFocus();
    if (DialogLauf(dialog) != 1) return false;
    benutzer = dialog.Benutzer->text();
    passwort = dialog.Passwort->text();
    return true;
}

// ---- alias editor ----

TAliasEditor::TAliasEditor(const QString& alias, QWidget* parent)
    : TBasisDialog(parent),
      Treiber(new QComboBox(this)),
      TextAnzeige(new QLabel(this)),
      TestErgebnis(new QLabel(this)),
      TestBtn(new QPushButton(QStringLiteral("Test"), this)),
      OKBtn(new QPushButton(QStringLiteral("OK"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Abbrechen"), this)) {
    setObjectName(QStringLiteral("AliasEditor"));
    setWindowTitle(QStringLiteral("ADO-Alias ") + alias);
    Treiber->setObjectName(QStringLiteral("Treiber"));
    TestBtn->setObjectName(QStringLiteral("TestBtn"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    TextAnzeige->setTextInteractionFlags(Qt::TextSelectableByMouse);
    TextAnzeige->setWordWrap(true);
    TestErgebnis->setWordWrap(true);
    Treiber->addItems(DatenbanktreiberListe());
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Treiber:"), Treiber);
    // The order of this list is the order of the form rows. It must name every field that Angaben
    // and TextSetzen look up, because they use the map's pointers without a null test.
    for (TVerbindungsFeld f : {TVerbindungsFeld::Datei, TVerbindungsFeld::Datenquelle,
                               TVerbindungsFeld::Host, TVerbindungsFeld::Port,
                               TVerbindungsFeld::Datenbank, TVerbindungsFeld::Benutzer}) {
        auto* edit = new QLineEdit(this);
        auto* label = new QLabel(VerbindungsFeldText(f) + u':', this);
        Felder.insert(f, edit);
        Beschriftungen.insert(f, label);
        formular->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, &TAliasEditor::Pruefen);
    }
    Felder[TVerbindungsFeld::Datei]->setObjectName(QStringLiteral("Datei"));
    Felder[TVerbindungsFeld::Datenquelle]->setObjectName(QStringLiteral("Datenquelle"));
    Felder[TVerbindungsFeld::Host]->setObjectName(QStringLiteral("Host"));
    Felder[TVerbindungsFeld::Port]->setObjectName(QStringLiteral("Port"));
    Felder[TVerbindungsFeld::Datenbank]->setObjectName(QStringLiteral("Datenbank"));
    Felder[TVerbindungsFeld::Benutzer]->setObjectName(QStringLiteral("Benutzer"));
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(formular);
    ganz->addWidget(TextAnzeige);
    ganz->addWidget(TestErgebnis);
    ganz->addLayout(KnopfZeile({TestBtn, OKBtn, CancelBtn}));
    OKBtn->setDefault(true);
    // Connected only after the fields exist: addItems above already changes the current driver,
    // and FelderZeigen and Pruefen need the filled maps. Fields are shown or hidden before the
    // values are checked.
    connect(Treiber, &QComboBox::currentTextChanged, this, [this] {
        FelderZeigen();
        Pruefen();
    });
    connect(TestBtn, &QPushButton::clicked, this, [this] { Testen(); });
    connect(OKBtn, &QPushButton::clicked, this, &TAliasEditor::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TAliasEditor::reject);
    // findText gives -1 when QSQLITE is not listed, and max(0, -1) = 0 then takes the first
    // driver.
    Treiber->setCurrentIndex(std::max(0, Treiber->findText(QStringLiteral("QSQLITE"))));
    // Called directly because the combo box sends no signal when the chosen index was already
    // current, for example when QSQLITE is the first entry.
    FelderZeigen();
    Pruefen();
    // The height is taken after FelderZeigen, so the rows hidden for the preset driver do not
    // count towards it.
    resize(440, sizeHint().height());
}

// Loads a connection text into the widgets. Changing a widget runs Pruefen through its signal, so
// the preview passes through mixed states until the last call settles it.
void TAliasEditor::TextSetzen(const QString& text) {
    // Set before any widget, since the Pruefen calls triggered below already build the preview
    // from bisher_.
    bisher_ = VerbindungsTextOhnePasswort(text);
    const TVerbindungsAngaben a = VerbindungsAngabenAusText(text);
    // A text without a driver leaves the current choice in place.
    if (!a.treiber.isEmpty()) {
        // A driver this machine lacks is listed all the same, so the text is kept.
        if (Treiber->findText(a.treiber) < 0) Treiber->addItem(a.treiber);
        Treiber->setCurrentText(a.treiber);
    }
    Felder[TVerbindungsFeld::Datei]->setText(a.datei);
    Felder[TVerbindungsFeld::Datenquelle]->setText(a.datenquelle);
    Felder[TVerbindungsFeld::Host]->setText(a.host);
    Felder[TVerbindungsFeld::Port]->setText(a.port);
    Felder[TVerbindungsFeld::Datenbank]->setText(a.datenbank);
    Felder[TVerbindungsFeld::Benutzer]->setText(a.benutzer);
    // Needed even after the signals: setText with an unchanged value sends none, yet bisher_ may
    // have changed the preview.
    Pruefen();
}

// Reads the hidden fields too, so values left from another driver are part of the result. The
// const lookup yields a null pointer for a missing key, so the map must hold all six.
TVerbindungsAngaben TAliasEditor::Angaben() const {
    TVerbindungsAngaben a;
    a.treiber = Treiber->currentText();
    a.datei = Felder[TVerbindungsFeld::Datei]->text();
    a.datenquelle = Felder[TVerbindungsFeld::Datenquelle]->text();
    a.host = Felder[TVerbindungsFeld::Host]->text();
    a.port = Felder[TVerbindungsFeld::Port]->text();
    a.datenbank = Felder[TVerbindungsFeld::Datenbank]->text();
    a.benutzer = Felder[TVerbindungsFeld::Benutzer]->text();
    return a;
}

// Only visibility changes; the texts stay, so switching to another driver and back brings the
// earlier entries into view again.
void TAliasEditor::FelderZeigen() {
    const QList<TVerbindungsFeld> sichtbar = VerbindungsFelder(Treiber->currentText());
    for (auto i = Felder.begin(); i != Felder.end(); ++i) {
        i.value()->setVisible(sichtbar.contains(i.key()));
        Beschriftungen[i.key()]->setVisible(sichtbar.contains(i.key()));
    }
}

// TextAnzeige serves two purposes: it shows the resulting connection text, or the error while the
// values are unusable. OK and Test are enabled only without an error. The last test result is
// cleared because it belonged to the earlier values.
void TAliasEditor::Pruefen() {
    const QString fehler = VerbindungsAngabenFehler(Angaben());
    TextAnzeige->setText(fehler.isEmpty() ? VerbindungsTextAusAngaben(Angaben(), bisher_) : fehler);
    OKBtn->setEnabled(fehler.isEmpty());
    TestBtn->setEnabled(fehler.isEmpty());
    TestErgebnis->clear();
}

// Repeats the check that governs the button, because this method is public and can be called
// without it.
bool TAliasEditor::Testen() {
    if (!VerbindungsAngabenFehler(Angaben()).isEmpty()) return false;
    // A connection of its own: the alias keeps its text until OK.
    auto verbindung = VerbindungAusText(VerbindungsTextAusAngaben(Angaben(), bisher_), QString());
    VerbindungVorbereiten(verbindung.get());
    const bool ok = VerbindungOeffnenMitAnmeldung(verbindung.get());
    TestErgebnis->setText(ok ? QStringLiteral("Verbindung hergestellt.")
                             : QStringLiteral("Keine Verbindung: ") + verbindung->LetzterFehler);
    // Closed after success and failure alike; the error text was read from the connection
    // beforehand.
    verbindung->Schliessen();
    return ok;
}

// text is both input and output and changes only on OK.
bool AliasEditorZeigen(const QString& alias, QString& text) {
    TAliasEditor dialog(alias, HauptFormular);
    dialog.TextSetzen(text);
    if (DialogLauf(dialog) != 1) return false;
    // Here the caller's own text is the base, whereas preview and test start from bisher_, the
    // copy made by VerbindungsTextOhnePasswort.
    text = VerbindungsTextAusAngaben(dialog.Angaben(), text);
    return true;
}
