/*
 * Shows an editable list of values in a grid and keeps a function kind beside each value where the
 * frame works with kinds. The model stores only columns and a row count; for every cell text it
 * asks the frame, which reads its value list and kind list by row number. Adding and deleting
 * change those lists first and then go through QuantilwerteEinlesen, which resets the model and
 * notifies the active form. WertVorgabeFrameAnlegen supplies caption, kind and columns, without
 * which the grid has no columns to show.
 */
#include "wertvorgabeframe.h"

#include "formanpassung.h"
#include "multiwertdialog.h"
#include "nachrichten.h"
#include "wertvorgabe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// The full reset makes the view fetch all cells again even when the count stays the same, and it
// also drops the view's current row.
void TWertVorgabeModell::SetDataCount(int n) {
    beginResetModel();
    zeilen_ = n;
    endResetModel();
}

// The view's column number is translated through Spalten into the data index the frame
// understands. This const method can call the non-const DataGridKXVCellData because frame_ is a
// reference.
QVariant TWertVorgabeModell::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return frame_.DataGridKXVCellData(index.row(), Spalten[static_cast<std::size_t>(index.column())].datenIndex);
}

QVariant TWertVorgabeModell::headerData(int section, Qt::Orientation o, int role) const {
    // The range check matters while Spalten is still empty, which it is from construction until
    // WertVorgabeFrameAnlegen fills it.
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, o, role);
    return Spalten[static_cast<std::size_t>(section)].titel;
}

TWertVorgabeFrame::TWertVorgabeFrame(QWidget* parent) : QWidget(parent) {
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    aussen->addWidget(Panel1);
    auto* l1 = new QVBoxLayout(Panel1);
    GroupBox1 = new QGroupBox(QStringLiteral("Zusätzliche Funktionswerte"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    l1->addWidget(GroupBox1);
    auto* l2 = new QVBoxLayout(GroupBox1);
    DataGridKXV = new QTableView(GroupBox1);
    DataGridKXV->setObjectName(QStringLiteral("DataGridKXV"));
    DataGridKXV->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGridKXV->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGridKXV->verticalHeader()->hide();
    Modell = new TWertVorgabeModell(*this);
    // The model's constructor takes only the frame and no parent, so ownership is handed over
    // here; setModel does not take it.
    Modell->setParent(this);
    DataGridKXV->setModel(Modell);
    l2->addWidget(DataGridKXV);
    Panel2 = new QWidget(GroupBox1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* l3 = new QHBoxLayout(Panel2);
    // Creates one tool button, connects it to the given member function and appends it to the row,
    // so the order of the calls below is the order from left to right.
    const auto knopf = [this, l3](const char* name, const QString& text, const QString& hinweis,
                                  void (TWertVorgabeFrame::*klick)()) {
        auto* k = new QToolButton(Panel2);
        k->setObjectName(QString::fromLatin1(name));
        k->setText(text);
        k->setToolTip(hinweis);
        connect(k, &QToolButton::clicked, this, klick);
        l3->addWidget(k);
        return k;
    };
    cxButton1 = knopf("cxButton1", QStringLiteral("-"), QStringLiteral("Wert löschen"),
                      &TWertVorgabeFrame::TBDeleteQuantilClick);
    cxButton2 = knopf("cxButton2", QStringLiteral("+"), QStringLiteral("Wert hinzufügen"),
                      &TWertVorgabeFrame::TBAddQuantilClick);
    cxButton3 = knopf("cxButton3", QStringLiteral("x"),
                      QStringLiteral("Alle Einträge") + u'\n' + QStringLiteral("löschen "),
                      &TWertVorgabeFrame::TBClearClick);
    l3->addStretch();
    l2->addWidget(Panel2);
}

void TWertVorgabeFrame::TBAddQuantilClick() {
    TMEingabeFeldListe liste;
    // The cast is unchecked: the type given to Add has to match the class cast to. The same holds
    // for the lookup field below.
    auto* zahl = static_cast<TMEingabeFloat*>(liste.Add(TDatenTyp::dtFloat));
    zahl->Caption = WertText;
    zahl->GetZahlEdit()->setFixedWidth(100);
    zahl->FOKTest = [this](TMEingabe& feld, int, int, QString& meldung) {
        QString text;
        feld.GetErgebnis(text);
        return WertVorgabeEingabePruefen(text, WertArt, WertText, meldung);
    };
    // Stays null when no function choice is offered; after the dialog this pointer decides whether
    // a choice is read at all.
    TMEingabeTextLookup* auswahl = nullptr;
    if (MitFunktionsauswahlIntern) {
        auswahl = static_cast<TMEingabeTextLookup*>(liste.Add(TDatenTyp::dtTextLookup));
        auswahl->Caption = QStringLiteral("Funktionsart");
        auswahl->Items = WertVorgabeFunktionsAuswahl();
    }
    // Cancelling returns before anything is stored, so the lists, the grid and funktionstext keep
    // their state.
    if (!MultiWertDialogAusfuehren(&liste, WertText + QStringLiteral(" Neu"))) return;
    Integer vorgabe = 0;
    if (auswahl) {
        // The row number itself is the preset passed on. With nothing selected currentRow is -1,
        // which is passed on unchanged while funktionstext becomes empty.
        vorgabe = auswahl->ListBox->currentRow();
        const QListWidgetItem* eintrag = auswahl->ListBox->currentItem();
        funktionstext = vorgabe >= 0 && eintrag ? WertVorgabeAuswahlText(eintrag->text()) : QString();
    }
    QString text;
    zahl->GetErgebnis(text);
    WertAddieren(text, vorgabe, true);
}

void TWertVorgabeFrame::WertAddieren(const QString& WertZeile, Integer FunktionsVorgabe,
                                     bool Normieren) {
    // When the value is not added, the grid is not reset and the active form gets no message.
    if (!WertVorgabeAddieren(FQuantile, FW_Typen, WertZeile, FunktionsVorgabe, Normieren, WertArt))
        return;
    QuantilwerteEinlesen(FQuantile);
    DataGridKXV->viewport()->update();
    SetQuantile(FQuantile);
}

void TWertVorgabeFrame::TBDeleteQuantilClick() {
    if (Modell->rowCount() == 0) return;
    const QModelIndex aktuell = DataGridKXV->currentIndex();
    // Without a current row the first one is deleted. As each refill resets the view, a second
    // click without a new selection therefore removes row 0.
    const int zeile = aktuell.isValid() ? aktuell.row() : 0;
    FQuantile.DeleteAdPos(zeile);
    // Values and kinds are matched by position only, so both lists must lose the same index or the
    // later rows would show the wrong kind.
    DeleteTypenAdPos(zeile);
    QuantilwerteEinlesen(FQuantile);
}

void TWertVorgabeFrame::TBClearClick() {
    FQuantile.Clear();
    QuantilwerteEinlesen(FQuantile);
}

void TWertVorgabeFrame::TBUndoClick() {
    if (QuantileOld) FQuantile.Assign(*QuantileOld);
    QuantilwerteEinlesen(FQuantile);
}

// Only the count is taken from aQuantile; the cell texts come from FQuantile, so the argument has
// to agree with that list. The grid is reset before the message goes out.
void TWertVorgabeFrame::QuantilwerteEinlesen(const TQuantile& aQuantile) {
    Modell->SetDataCount(aQuantile.Count());
    AktivesFormularNachricht(Nachricht::QuantileNeu);
}

// The kind list can be shorter than the value list, so an index outside it is ignored instead of
// being erased.
void TWertVorgabeFrame::DeleteTypenAdPos(Integer index) {
    if (index >= 0 && index < static_cast<Integer>(FW_Typen.size()))
        FW_Typen.erase(FW_Typen.begin() + index);
}

// Each call also sets funktionstext to the kind of the row asked for, so its content changes
// whenever the view fetches cells. With two kinds stored, row 2 gives an empty text.
QString TWertVorgabeFrame::DataGridKXVCellData(int ARow, int datenIndex) {
    funktionstext = WertArt == 0 && ARow < static_cast<int>(FW_Typen.size())
                        ? WertVorgabeFunktionsText(FW_Typen[static_cast<std::size_t>(ARow)])
                        : QString();
    return WertVorgabeZellText(FQuantile, FW_Typen, WertArt, ARow, datenIndex);
}

TWertVorgabeFrame* WertVorgabeFrameAnlegen(bool mitFunktionsauswahl, const QString& wertText,
                                           Integer wertArt, TWertVorgabeFrame*& frame,
                                           QWidget* behaelter) {
    // A container named "Panel7" gives "WertFramePanel7"; without a container the name is just
    // "WertFrame".
    const QString name = QStringLiteral("WertFrame") + (behaelter ? behaelter->objectName() : QString());
    return FrameErzeugen(frame, behaelter, name, [&](TWertVorgabeFrame& f) {
        f.FW_Typen.clear();
        f.WertText = wertText;
        f.FQuantile.Clear();
        f.WertArt = wertArt;
        f.funktionstext.clear();
        // The columns must be in place before SetDataCount, whose reset tells the view about them;
        // the widths follow because they apply to existing header sections. Kind 0 gets three
        // columns, any other kind two.
        f.Modell->Spalten = {{0, QString()}, {1, wertText}};
        if (wertArt == 0) f.Modell->Spalten.push_back({2, QStringLiteral("Fkt.")});
        f.Modell->SetDataCount(0);
        f.DataGridKXV->setColumnWidth(0, 30);
        f.DataGridKXV->setColumnWidth(1, 120);
        if (wertArt == 0) f.DataGridKXV->setColumnWidth(2, 40);
        f.MitFunktionsauswahlIntern = mitFunktionsauswahl;
        f.GroupBox1->setTitle(mitFunktionsauswahl ? QStringLiteral("Zusätzliche Funktionswerte:")
                                                  : QStringLiteral("Zusätzliche Quantile:"));
    });
}
