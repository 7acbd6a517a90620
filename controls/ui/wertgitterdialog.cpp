/*
 * Lets the user edit a column of values beside read-only labels in a table. Both entry functions
 * first have MultiEingabeFensterErzeugen replace the global window, then fill it through
 * ZeilenSetzen and run it. Its buttons change the table in place, and Werte() reads the result
 * back. MultiEingabeDialog leaves the window alive after OK so that its contents can still be
 * read, while ListenEingabeDialog copies the values out and deletes it.
 */
#include "wertgitterdialog.h"

#include "dateidialoge.h"
#include "fensteranbindung.h"
#include "formanpassung.h"
#include "formatkopie.h"
#include "meldung.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "wertgitter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

// Turns null when the window is deleted. A pointer or reference taken from it is valid only until
// the next call that creates a window.
QPointer<TMultiEingabe> MultiEingabeFenster;

namespace {

// The value column's editor takes the keys of the dialog's character kind.
class TZeichenDelegat : public QStyledItemDelegate {
public:
    // Holds the dialog by reference because ZeichenArt is set after construction; the filter reads
    // the current kind at each key press.
    TZeichenDelegat(TMultiEingabe& dialog, QObject* eltern) : QStyledItemDelegate(eltern), dialog_(dialog) {}
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(eltern, o, i);
        // createEditor is const, but a filter must be a mutable object, hence the cast. If the
        // view installs the delegate too, Qt keeps a single entry, so a key is not checked twice.
        if (editor) editor->installEventFilter(const_cast<TZeichenDelegat*>(this));
        return editor;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(e)->text();
            // Keys without printable text, such as Backspace, Enter or the arrows, skip the check,
            // as the editor could not be operated without them. Returning true swallows a rejected
            // key before the editor sees it.
            if (!text.isEmpty() && text[0].isPrint() &&
                !WertGitterTasteErlaubt(dialog_.ZeichenArt, text[0], FormatKopie.DecimalSeparator,
                                        FormatKopie.DateSeparator, FormatKopie.TimeSeparator))
                return true;
        }
        // The base filter still has to see the remaining events: it commits on Enter, cancels on
        // Escape and moves on with Tab.
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TMultiEingabe& dialog_;
};

// Adds the button to the layout at once, so the order of the calls is the order on screen.
QPushButton* Knopf(QWidget* eltern, QLayout* l, const char* text, const char* hinweis = nullptr) {
    auto* k = new QPushButton(StringTabellenText(text), eltern);
    if (hinweis) k->setToolTip(StringTabellenText(hinweis));
    l->addWidget(k);
    return k;
}

} // namespace

TMultiEingabe::TMultiEingabe(QWidget* parent) : TBasisDialog(parent) {
    setObjectName(QStringLiteral("MultiEingabe"));
    setWindowTitle(StringTabellenText("Dialog"));
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto* haupt = new QVBoxLayout(this);
    Panel3 = new QWidget(this);
    auto* oben = new QHBoxLayout(Panel3);
    oben->addWidget(new QLabel(StringTabellenText("Ergänzungszeichen"), Panel3));
    Edit1 = new QLineEdit(Panel3);
    oben->addWidget(Edit1);
    VornKnopf = Knopf(Panel3, oben, "Vorn +", "Ergänzungszeichen\r\nvorn hinzufügen");
    HintenKnopf = Knopf(Panel3, oben, "Hinten +", "Ergänzungszeichen\r\nhinten hinzufügen");
    haupt->addWidget(Panel3);
    Tabelle = new QTableWidget(0, 2, this);
    Tabelle->setObjectName(QStringLiteral("Tabelle"));
    // A view does not take ownership of a delegate, so the table is made its parent. Column 0
    // needs none because its cells cannot be edited.
    Tabelle->setItemDelegateForColumn(1, new TZeichenDelegat(*this, Tabelle));
    haupt->addWidget(Tabelle, 1);
    Panel4 = new QLabel(this);
    Panel4->setFixedHeight(24);
    haupt->addWidget(Panel4);
    auto* zeilen = new QHBoxLayout;
    zeilen->addWidget(new QLabel(StringTabellenText("Anzahl Zeilen"), this));
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setRange(1, 100000);
    zeilen->addWidget(RxSpinEdit1);
    zeilen->addStretch();
    haupt->addLayout(zeilen);
    auto* knoepfe = new QHBoxLayout;
    OKBtn = Knopf(this, knoepfe, "OK");
    CancelBtn = Knopf(this, knoepfe, "Abbrechen");
    LoeschenKnopf = Knopf(this, knoepfe, "Löschen", "Alle Einträge \r\nlöschen");
    SpaltenKnopf = Knopf(this, knoepfe, "Spalten");
    SpeichernKnopf = Knopf(this, knoepfe, "Speichern");
    EinlesenKnopf = Knopf(this, knoepfe, "Einlesen");
    for (QPushButton* k : {OKBtn, CancelBtn, LoeschenKnopf, SpaltenKnopf, SpeichernKnopf, EinlesenKnopf})
        k->setFixedWidth(100);
    knoepfe->addStretch();
    haupt->addLayout(knoepfe);
    resize(619, 525);

    connect(OKBtn, &QPushButton::clicked, this, &TMultiEingabe::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TMultiEingabe::reject);
    connect(LoeschenKnopf, &QPushButton::clicked, this, &TMultiEingabe::Loeschen);
    connect(SpaltenKnopf, &QPushButton::clicked, Tabelle, &QTableWidget::resizeColumnsToContents);
    connect(VornKnopf, &QPushButton::clicked, this, [this] { Ergaenzen(true); });
    connect(HintenKnopf, &QPushButton::clicked, this, [this] { Ergaenzen(false); });
    // The spin box drives the row count directly. Fewer rows delete the lower entries for good;
    // added rows have no items yet, which Werte() and TabelleSpeichern allow for.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, Tabelle, &QTableWidget::setRowCount);
    connect(SpeichernKnopf, &QPushButton::clicked, this, [this] {
        QString datei;
        // The first argument separates the two uses of this dialog: false here for saving, true
        // below for reading. A cancelled dialog leaves file and table alone.
        if (DateiSpeichernDialog(false, QString(), StringTabellenText("Speichern"), datei, QString()))
            TabelleSpeichern(datei);
    });
    connect(EinlesenKnopf, &QPushButton::clicked, this, [this] {
        QString datei;
        if (DateiSpeichernDialog(true, QString(), StringTabellenText("Einlesen"), datei, QString()))
            TabelleEinlesen(datei);
    });
}

// The labels decide the number of rows. Three labels with two values give an empty third value,
// and surplus values are dropped. The spin box is not updated here; showEvent and TabelleEinlesen
// do that.
void TMultiEingabe::ZeilenSetzen(const QStringList& texte, const QStringList& werte) {
    // Must come before the loop, since setItem needs an existing row.
    Tabelle->setRowCount(static_cast<int>(texte.size()));
    for (int r = 0; r < texte.size(); ++r) {
        auto* text = new QTableWidgetItem(texte[r]);
        // Clearing the edit flag protects the label, while the item beside it keeps the default
        // flags and stays editable.
        text->setFlags(text->flags() & ~Qt::ItemIsEditable);
        Tabelle->setItem(r, 0, text);
        Tabelle->setItem(r, 1, new QTableWidgetItem(r < werte.size() ? werte[r] : QString()));
    }
    Tabelle->resizeColumnsToContents();
}

// Gives exactly one entry per row, empty where a cell has no item. TabelleSpeichern relies on this
// when it indexes the list by row.
QStringList TMultiEingabe::Werte() const {
    QStringList werte;
    for (int r = 0; r < Tabelle->rowCount(); ++r) {
        const QTableWidgetItem* item = Tabelle->item(r, 1);
        werte << (item ? item->text() : QString());
    }
    return werte;
}

void TMultiEingabe::Ergaenzen(bool vorn) {
    if (Edit1->text().isEmpty()) {
        Meldung(StringTabellenText("Kein Ergänzungswert vorgegeben !"), 1);
        return;
    }
    QStringList werte = Werte();
    ErgaenzungAnwenden(werte, Edit1->text(), vorn);
    // The changed copy is written back as new items; setItem deletes the ones they replace.
    for (int r = 0; r < werte.size(); ++r) Tabelle->setItem(r, 1, new QTableWidgetItem(werte[r]));
}

void TMultiEingabe::Loeschen() {
    // Starts at column 1 so that the labels survive.
    for (int r = 0; r < Tabelle->rowCount(); ++r)
        for (int c = 1; c < Tabelle->columnCount(); ++c) Tabelle->setItem(r, c, new QTableWidgetItem());
}

bool TMultiEingabe::TabelleSpeichern(const QString& datei) const {
    QStringList zeilen;
    const QStringList werte = Werte();
    for (int r = 0; r < Tabelle->rowCount(); ++r) {
        const QTableWidgetItem* text = Tabelle->item(r, 0);
        // One line per row, label and value separated by a tab, which is the form TabelleEinlesen
        // splits again.
        zeilen << (text ? text->text() : QString()) + u'\t' + werte[r];
    }
    return TextDateiZeilenSchreiben(datei, zeilen);
}

bool TMultiEingabe::TabelleEinlesen(const QString& datei) {
    QStringList zeilen;
    // A failed read returns before the table is touched. The loop below drops empty lines at the
    // end of the file, while empty lines between others remain as rows.
    if (!TextDateiZeilenLesen(datei, zeilen)) return false;
    while (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    QStringList texte, werte;
    for (const QString& z : zeilen) {
        // Only the first tab splits the line: a label A followed by the values 1 and 2, all
        // tab-separated, gives the label A and one value that still contains a tab. A line without
        // a tab becomes a label with an empty value.
        const auto tab = z.indexOf(u'\t');
        texte << (tab < 0 ? z : z.left(tab));
        werte << (tab < 0 ? QString() : z.mid(tab + 1));
    }
    ZeilenSetzen(texte, werte);
    // The maximum keeps to the box's lower limit of 1. For 12 lines the signal sets the row count
    // to 12 again, which leaves the rows just filled as they are.
    RxSpinEdit1->setValue(std::max<int>(1, static_cast<int>(texte.size())));
    return true;
}

void TMultiEingabe::showEvent(QShowEvent* e) {
    TBasisDialog::showEvent(e);
    // The box only follows the table here. With 0 rows it is held at 1, and without the blocker
    // its signal could add a row that nobody asked for.
    const QSignalBlocker sperre(RxSpinEdit1);
    RxSpinEdit1->setValue(Tabelle->rowCount());
    SchriftFormAnpassen(this);
}

bool MultiEingabeFensterErzeugen() {
    // The old window goes first, so after a failed construction MultiEingabeFenster is null rather
    // than pointing to an earlier dialog.
    delete MultiEingabeFenster.data();
    try {
        MultiEingabeFenster = new TMultiEingabe(Hauptfenster());
    } catch (const std::exception& e) {
        Meldung(QString::fromUtf8(e.what()), 1);
        return false;
    }
    return true;
}

bool MultiEingabeDialog(int anzahl, const QString& titel, const QString& zeilenname,
                        const QString& kopftext, int zeichenArt) {
    if (!MultiEingabeFensterErzeugen()) return false;
    TMultiEingabe& d = *MultiEingabeFenster;
    d.Panel3->setVisible(true);
    // Set after construction but before the dialog runs, in time for the first editor.
    d.ZeichenArt = zeichenArt;
    d.setWindowTitle(titel);
    d.Panel4->setText(kopftext);
    d.ZeilenSetzen(WertGitterZeilennamen(zeilenname, anzahl), {});
    // After OK the window is kept, as the entered values exist only in its table; the next
    // creation deletes it. Any other result deletes it at once.
    if (DialogLauf(d) == 1) return true;
    delete MultiEingabeFenster.data();
    return false;
}

bool ListenEingabeDialog(int anzahl, const QString& titel, QStringList& werte,
                         const QStringList& beschriftungen) {
    if (!ListenEingabeGueltig(anzahl, werte.size())) {
        EinfacheMeldungZeigen(StringTabellenText("Ungültige Übergabewerte für Listendialog !"));
        return false;
    }
    if (!MultiEingabeFensterErzeugen()) return false;
    TMultiEingabe& d = *MultiEingabeFenster;
    d.setWindowTitle(titel);
    // Labels are cut or padded to `anzahl`, because ZeilenSetzen takes the row count from them: 4
    // rows with 2 labels get 2 empty ones.
    QStringList texte = beschriftungen.mid(0, anzahl);
    while (texte.size() < anzahl) texte << QString();
    d.ZeilenSetzen(texte, werte.mid(0, anzahl));
    const bool ok = DialogLauf(d) == 1;
    if (ok) {
        const QStringList neu = d.Werte();
        // The user may have changed the row count, hence both limits. If 5 values come back as 3
        // rows, the last 2 keep their old content; rows beyond the list are ignored.
        for (int r = 0; r < neu.size() && r < werte.size(); ++r) werte[r] = neu[r];
    }
    // The values have been copied, so the window goes after OK and Cancel alike; `d` must not be
    // used from here on.
    delete MultiEingabeFenster.data();
    return ok;
}
