/*
 * Runs a modeless search window for a string grid. GridSucheZeigen replaces the window held in
 * GridFindForm, hands it the grid and shows it; the show event then lists that grid's column
 * headers as rows of QueryGrid, each with three empty search cells. The search buttons end in
 * OKBtnClick, which reads both grids through TGitterZellen, turns the filled cells into criteria
 * and lets ScanDBFields look for a row. A hit moves the current cell of the searched grid, and
 * that row is where a continued search takes up again. QueryTable has to be set before the window
 * is shown, because the show event reads the headers from it.
 */
#include "gridfind.h"

#include "datagrid.h"
#include "formanpassung.h"
#include "gitterzellen.h"
#include "gridroutinen.h"
#include "nachrichten.h"
#include "radiogruppe.h"
#include "sortgrid.h"
#include "stringtabelle.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TGridFindForm> GridFindForm;

TGridFindForm::TGridFindForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      QueryGrid(new TStringAlignGrid(this)),
      Label1(new QLabel(QStringLiteral("Keine Suchfelder eingegeben !"), this)),
      CancelBtn(new QPushButton(QStringLiteral("Abbruch"), this)),
      BitBtn3(new QPushButton(QStringLiteral("Weitersuchen"), this)),
      BitBtn2(new QPushButton(QStringLiteral("Neue Suche "), this)),
      BitBtn1(new QPushButton(QStringLiteral("Tabelle löschen"), this)),
      CheckBox1(new QCheckBox(QStringLiteral("Unscharfe Suche"), this)),
      CheckBox2(new QCheckBox(QStringLiteral("Teilsuche"), this)),
      CheckBox3(new QCheckBox(QStringLiteral("Schreibweise"), this)),
      RadioGroup1(new TRadioGruppe(QString(),
                                   {QStringLiteral("UND Verknüpfung"),
                                    QStringLiteral("ODER Verknüpfung")},
                                   this, 2)) {
    setObjectName(QStringLiteral("GridFindForm"));
    setWindowTitle(QStringLiteral("Suchkriterien festlegen (maximal 3 gleichzeitig vorgeben)"));
    // Closing destroys the window and its search texts with it; the next search starts with a new
    // object, and GridFindForm is null in between.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    QueryGrid->setObjectName(QStringLiteral("QueryGrid"));
    QueryGrid->setToolTip(QStringLiteral("Ein Suchkriterium in der betreffenden Spalte eintragen"));
    QueryGrid->setEditing(true);
    QueryGrid->setColCount(4);
    QueryGrid->setRowCount(2);
    QueryGrid->setFixedRows(1);
    QueryGrid->setFixedCols(1);
    QueryGrid->horizontalHeader()->setDefaultSectionSize(150);
    const char* koepfe[] = {"Spalte", "Suchstring I", "Suchstring II", "Suchstring III"};
    for (int c = 0; c < 4; ++c) QueryGrid->setCells(c, 0, StringTabellenText(koepfe[c]));
    QueryGrid->installEventFilter(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red"));
    // Push buttons in a QDialog are auto-default, so Enter in a search cell would otherwise click
    // one of them.
    for (QPushButton* k : {CancelBtn, BitBtn3, BitBtn2, BitBtn1}) k->setAutoDefault(false);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3->setToolTip(QStringLiteral("Suche starten"));
    BitBtn2->setToolTip(QStringLiteral("Suche starten"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox2->setChecked(true);
    CheckBox3->setToolTip(QStringLiteral("Groß- und\nKleinschreibung\nbeachten"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Starts with the OR entry; OKBtnClick reads index 0 as AND, so the order of the two captions
    // matters.
    RadioGroup1->SetItemIndex(1);

    auto* kaesten = new QVBoxLayout;
    kaesten->addWidget(CheckBox1);
    kaesten->addWidget(CheckBox2);
    kaesten->addWidget(CheckBox3);
    auto* optionen = new QHBoxLayout;
    optionen->addLayout(kaesten);
    optionen->addWidget(RadioGroup1);
    optionen->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BitBtn1);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn2);
    knoepfe->addWidget(BitBtn3);
    knoepfe->addWidget(CancelBtn);
    auto* ganz = new QVBoxLayout(this);
    ganz->addWidget(QueryGrid, 1);
    ganz->addWidget(Label1);
    ganz->addLayout(optionen);
    ganz->addLayout(knoepfe);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { OKBtnClick(false); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { OKBtnClick(true); });
    connect(BitBtn1, &QPushButton::clicked, this, &TGridFindForm::BitBtn1Click);
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        Label1->clear();
        close();
    });
    resize(660, 360);
}

TGridFindForm::~TGridFindForm() {
    // The comparison keeps a dying form from clearing the pointer when it already refers to
    // another one.
    if (GridFindForm == this) GridFindForm = nullptr;
}

void TGridFindForm::QueryGridFuellen() {
    const int spalten = QueryTable ? QueryTable->ColCount() : 0;
    QueryGrid->setColCount(4);
    // A grid with 5 columns gives 6 rows, the header and one for each column. Without a searched
    // grid one blank search row remains.
    QueryGrid->setRowCount(std::max(2, spalten + 1));
    for (int r = 1; r < QueryGrid->RowCount(); ++r) {
        QueryGrid->setCells(0, r, r - 1 < spalten ? QueryTable->Cells(r - 1, 0) : QString());
        for (int c = 1; c < 4; ++c) QueryGrid->setCells(c, r, QString());
    }
}

void TGridFindForm::showEvent(QShowEvent* e) {
    // The texts go in before the font and the column widths are adjusted, so that the widths are
    // worked out on the final content.
    QueryGridFuellen();
    Merkname = QueryTable ? QueryTable->objectName() : QString();
    SchriftFormAnpassen(this);
    // The user's fonts change the controls' sizes.
    layout()->invalidate();
    layout()->activate();
    GridSpaltenbreiteOptimieren(QueryGrid);
    QDialog::showEvent(e);
}

bool TGridFindForm::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Only the message is removed here; the key itself goes on to the grid through the base class.
    if (objekt == QueryGrid && ereignis->type() == QEvent::KeyPress) Label1->clear();
    return QDialog::eventFilter(objekt, ereignis);
}

void TGridFindForm::BitBtn1Click() {
    for (int r = 1; r < QueryGrid->RowCount(); ++r)
        for (int c = 1; c < 4; ++c) QueryGrid->setCells(c, r, QString());
}

void TGridFindForm::OKBtnClick(bool neu) {
    Label1->clear();
    const TGitterZellen abfrage(*QueryGrid);
    const std::vector<TGridSuchKriterium> kriterien =
        GridSuchKriterien(abfrage, CheckBox3->isChecked());
    // Blank search cells end the run before the wait cursor is switched on, so no path leaves it
    // standing.
    if (kriterien.empty()) {
        Label1->setText(QStringLiteral("Keine Suchfelder eingegeben !"));
        return;
    }
    // The window does not block, so the searched grid may be destroyed while it is open; the
    // QPointer is null then.
    if (!QueryTable) return;
    TGridSuchArt art;
    art.unscharf = CheckBox1->isChecked();
    art.teil = CheckBox2->isChecked();
    art.schreibweise = CheckBox3->isChecked();
    art.und = RadioGroup1->ItemIndex() == 0;
    SanduhrAn();
    const TGitterZellen tabelle(*QueryTable);
    const TGridTreffer treffer = ScanDBFields(tabelle, kriterien, art, neu, QueryTable->Row());
    SanduhrAus();
    if (treffer.zeile >= 0) {
        // The column comes first and the row second, as in Cells and setCells of this grid.
        QueryTable->setCurrentCell(treffer.spalte, treffer.zeile);
        QueryTable->setFocus();
    } else if (!treffer.abgebrochen) {
        // Shown just for a search that ran to its end; a cancelled one leaves the label blank.
        Label1->setText(QStringLiteral("Keine Übereinstimmung !"));
    }
}

void GridSucheVorbereiten(TStringAlignGrid* grid) {
    // Deleting a null pointer does nothing, so this also holds when no window is open. The
    // destructor of an open one clears GridFindForm before the new form is stored.
    delete GridFindForm.data();
    // The grid's window becomes the parent, so the search window is destroyed along with it at the
    // latest.
    GridFindForm = new TGridFindForm(grid ? grid->window() : nullptr);
    GridFindForm->QueryTable = grid;
}

void GridSucheZeigen(TStringAlignGrid* grid) {
    GridSucheVorbereiten(grid);
    GridFindForm->show();
}
