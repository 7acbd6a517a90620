/*
 * Builds the forms of the editing dialogs, each one in its constructor. Formular runs first: it
 * sets the title, places the buttons and hands back the form, which the constructor then fills row
 * by row with controls kept in public members. Nothing here reads or changes a document, so
 * whoever runs a dialog has to put the current values in beforehand and take them out after
 * acceptance. The symbol dialog adds behaviour of its own, as a double click in its table can
 * accept it.
 */
#include "rvdialoge.h"

#include "stringtabelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The empty form goes into the main layout before the buttons, so rows added later by a
// constructor still appear above OK and Cancel. The main layout hangs on the dialog, which thereby
// becomes the parent of the controls put into the form.
QFormLayout* Formular(TBasisDialog* d, const char* titel) {
    d->setWindowTitle(StringTabellenText(titel));
    auto* haupt = new QVBoxLayout(d);
    auto* form = new QFormLayout;
    haupt->addLayout(form);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, d, &TBasisDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, d, &TBasisDialog::reject);
    haupt->addWidget(knoepfe);
    return form;
}

// The range has to be set before the value, because a spin box clamps to its current range: under
// Qt's default of 0 to 99, the 100 wanted for a picture's width would become 99.
QSpinBox* Zahl(int von, int bis, int wert) {
    auto* s = new QSpinBox;
    s->setRange(von, bis);
    s->setValue(wert);
    return s;
}

// Values are rounded to one decimal, so 0.74 put in here is read back as 0.7.
QDoubleSpinBox* Kommazahl(double von, double bis, double wert) {
    auto* s = new QDoubleSpinBox;
    s->setRange(von, bis);
    s->setDecimals(1);
    s->setValue(wert);
    return s;
}

} // namespace

TAbsatzDialog::TAbsatzDialog(QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, "Absatz");
    Ausrichtung = new QComboBox;
    Ausrichtung->addItems({StringTabellenText("Links"), StringTabellenText("Zentriert"),
                           StringTabellenText("Rechts"), StringTabellenText("Blocksatz")});
    f->addRow(StringTabellenText("Ausrichtung:"), Ausrichtung);
    f->addRow(StringTabellenText("Einzug links:"), EinzugLinks = Zahl(0, 2000, 0));
    f->addRow(StringTabellenText("Einzug rechts:"), EinzugRechts = Zahl(0, 2000, 0));
    // Negative values are allowed for a hanging indent, where the first line starts left of the
    // others.
    f->addRow(StringTabellenText("Erste Zeile:"), EinzugErsteZeile = Zahl(-2000, 2000, 0));
    f->addRow(StringTabellenText("Abstand vor:"), AbstandVor = Zahl(0, 2000, 0));
    f->addRow(StringTabellenText("Abstand nach:"), AbstandNach = Zahl(0, 2000, 0));
    Zeilenabstand = new QComboBox;
    Zeilenabstand->addItems({QStringLiteral("100 %"), QStringLiteral("150 %"), QStringLiteral("200 %")});
    f->addRow(StringTabellenText("Zeilenabstand:"), Zeilenabstand);
}

TTabellenDialog::TTabellenDialog(bool eigenschaften, QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, eigenschaften ? "Tabelleneigenschaften" : "Tabelle einfügen");
    Zeilen = Zahl(1, 1000, 2);
    Spalten = Zahl(1, 63, 2);
    if (!eigenschaften) {
        f->addRow(StringTabellenText("Zeilen:"), Zeilen);
        f->addRow(StringTabellenText("Spalten:"), Spalten);
    } else {
        Zeilen->hide();
        Spalten->hide();
    }
    f->addRow(StringTabellenText("Rahmenbreite:"), Rahmen = Kommazahl(0, 20, 1));
    f->addRow(StringTabellenText("Innenabstand:"), Innenabstand = Kommazahl(0, 100, 2));
    f->addRow(StringTabellenText("Zellabstand:"), Zellabstand = Kommazahl(0, 100, 0));
    f->addRow(StringTabellenText("Breite (%):"), Breite = Zahl(0, 100, 100));
}

THyperlinkDialog::THyperlinkDialog(QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, "Hyperlink einfügen");
    f->addRow(StringTabellenText("Text:"), Text = new QLineEdit);
    f->addRow(StringTabellenText("Adresse:"), Ziel = new QLineEdit);
}

TSymbolDialog::TSymbolDialog(QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, "Symbol einfügen");
    QString zeichen;
    // Starts after the no-break space 0xA0, which would look like an empty cell.
    for (char16_t z = 0xA1; z <= 0xFF; ++z) zeichen.append(QChar(z));
    // Greek from capital alpha to small omega; 0x3A2 lies in between but has no character
    // assigned.
    for (char16_t z = 0x391; z <= 0x3C9; ++z)
        if (z != 0x3A2) zeichen.append(QChar(z));
    zeichen += QStringLiteral("€‰†‡•…′″←↑→↓↔⇒⇔∀∂∃∅∇∈∉∏∑−√∝∞∠∧∨∩∪∫≈≠≡≤≥⊂⊃⊆⊇⊕⊗⊥");
    const int spalten = 16;
    // The row count is rounded up so that a partly filled row gets its place: 33 characters would
    // need (33 + 15) / 16 = 3 rows.
    Tabelle = new QTableWidget((int(zeichen.size()) + spalten - 1) / spalten, spalten);
    Tabelle->horizontalHeader()->hide();
    Tabelle->verticalHeader()->hide();
    Tabelle->horizontalHeader()->setDefaultSectionSize(24);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    // Index 35 lands in row 2, column 3. Cells after the last character get no item, and Zeichen
    // answers null for them.
    for (int i = 0; i < zeichen.size(); ++i)
        Tabelle->setItem(i / spalten, i % spalten, new QTableWidgetItem(QString(zeichen[i])));
    // A double click on a cell without a character leaves the dialog open.
    connect(Tabelle, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!Zeichen().isNull()) accept();
    });
    f->addRow(Tabelle);
    resize(440, 320);
}

// One QChar is enough, since each symbol offered fits in a single UTF-16 unit. OK can be pressed
// with nothing chosen, so the caller has to test for null.
QChar TSymbolDialog::Zeichen() const {
    const QTableWidgetItem* item = Tabelle->currentItem();
    return item && !item->text().isEmpty() ? item->text().at(0) : QChar();
}

TSuchDialog::TSuchDialog(bool ersetzen, QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, ersetzen ? "Ersetzen" : "Suchen");
    f->addRow(StringTabellenText("Suchen nach:"), Suchen = new QLineEdit);
    // These members have no initialiser in the class, so they are nulled before the conditional
    // rows are made.
    Ersetzen = nullptr;
    Alle = nullptr;
    if (ersetzen) f->addRow(StringTabellenText("Ersetzen durch:"), Ersetzen = new QLineEdit);
    f->addRow(GrossKlein = new QCheckBox(StringTabellenText("Groß-/Kleinschreibung beachten")));
    if (ersetzen) f->addRow(Alle = new QCheckBox(StringTabellenText("Alle ersetzen")));
}

TListenDialog::TListenDialog(QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, "Aufzählung und Nummerierung");
    // The entries carry no data, so the kind is known only by index or text: 0 is no list, 4 is
    // "1.". Inserting an entry shifts those after it.
    Art = new QComboBox;
    Art->addItems({StringTabellenText("Keine"), QStringLiteral("•"), QStringLiteral("○"),
                   QStringLiteral("■"), QStringLiteral("1."), QStringLiteral("a."),
                   QStringLiteral("A."), QStringLiteral("i."), QStringLiteral("I.")});
    f->addRow(StringTabellenText("Art:"), Art);
}

TBildDialog::TBildDialog(QWidget* parent) : TBasisDialog(parent) {
    QFormLayout* f = Formular(this, "Objekteigenschaften");
    f->addRow(StringTabellenText("Breite:"), Breite = Zahl(1, 20000, 100));
    f->addRow(StringTabellenText("Höhe:"), Hoehe = Zahl(1, 20000, 100));
}
