/*
 * Searches the rows of an SQL model for values typed into a grid and selects the match in the
 * attached view. TabelleSuchen and QuerySuchen open a modeless dialog, and Zuweisen then fills the
 * grid with one row per field and three columns for search texts. The buttons lead to Suchen,
 * which picks either a plain comparison of one field or the row-by-row test of all criteria. Both
 * fetch further rows from the database as they advance. The table dialog's criteria outlive it in
 * file-level variables, so a later dialog on the same query text starts with them.
 */
#include "dbfindform.h"

#include "explorerabfrage.h"
#include "fortschritt.h"
#include "gitterzellen.h"
#include "meldung.h"
#include "nachrichten.h"
#include "rechenstatus.h"
#include "sortgrid.h"
#include "stringtabelle.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QVBoxLayout>

namespace {

// The dialogs delete themselves on closing; QPointer then becomes null, so these never point to a
// destroyed dialog.
QPointer<TDBFindForm> tabellenDialog;
QPointer<TDBFindForm> queryDialog;
// The table the table dialog's criteria were entered for, and the criteria (columns 1 to 3 of
// every field row), kept when the dialog closes.
QString letzteTabelle;
QList<QStringList> letzteKriterien;

// The value of a field of a row of the data set as text (empty for NULL).
QString FeldText(QSqlQueryModel* m, int zeile, int feld) {
    // NULL and an empty text look the same to the search from here on.
    const QVariant v = m->record(zeile).value(feld);
    return v.isNull() ? QString() : v.toString();
}

// Makes sure row `zeile` is read; false when the data set has fewer rows.
bool ZeileLesen(QSqlQueryModel* m, int zeile) {
    while (zeile >= m->rowCount() && m->canFetchMore()) m->fetchMore();
    // rowCount covers only the rows fetched so far, so the answer is valid only after the loop has
    // fetched up to the wanted row or reached the end.
    return zeile < m->rowCount();
}

} // namespace

// Builds the dialog without data; Zuweisen must follow before a search can run. The flag `tabelle`
// decides about title, remembered criteria, status texts and placement.
TDBFindForm::TDBFindForm(bool tabelle, QWidget* eltern) : QDialog(eltern), tabelle_(tabelle) {
    setObjectName(tabelle ? QStringLiteral("DBFindForm") : QStringLiteral("QueryFindForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tabelle ? QStringLiteral("Suchkriterien festlegen (maximal 3 gleichzeitig vorgeben)")
                           : QStringLiteral("Suchkriterien festlegen (maximal 3 Suchwerte gleichzeitig)"));
    QueryGrid = new TStringAlignGrid(this);
    QueryGrid->setObjectName(QStringLiteral("QueryGrid"));
    QueryGrid->setToolTip(QStringLiteral("Ein Suchkriterium in der betreffenden Spalte eintragen"));
    QueryGrid->setColCount(4);
    QueryGrid->setRowCount(2);
    QueryGrid->setFixedRows(1);
    QueryGrid->setFixedCols(1);
    QueryGrid->setEditing(true);
    const QStringList koepfe{StringTabellenText("Feldname"), StringTabellenText("Suchstring I"),
                             StringTabellenText("Suchstring II"),
                             StringTabellenText("Suchstring III")};
    // The grid's cell methods take the column first and the row second. Row 0 holds the heads and
    // column 0 the field names, so criteria lie in columns 1 to 3 from row 1 on.
    for (int c = 0; c < 4; ++c) QueryGrid->setCells(c, 0, koepfe[c]);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    const auto knopf = [this](const QString& text, const QString& hinweis) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(text);
        b->setToolTip(hinweis);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them while criteria are being typed.
        b->setAutoDefault(false);
        return b;
    };
    AbbruchButton = knopf(QStringLiteral("Abbruch"), QString());
    WeiterButton = knopf(QStringLiteral("Weitersuchen"), QStringLiteral("Suche starten"));
    NeuButton = knopf(QStringLiteral("Neue Suche "), QStringLiteral("Suche starten"));
    LoeschenButton = knopf(QStringLiteral("Tabelle löschen"), QString());
    UnscharfBox = new QCheckBox(QStringLiteral("Unscharfe Suche"), this);
    TeilsucheBox = new QCheckBox(QStringLiteral("Teilsuche"), this);
    SchreibweiseBox = new QCheckBox(QStringLiteral("Schreibweise"), this);
    SchreibweiseBox->setToolTip(QStringLiteral("Groß- und \r\nKleinschreibung\r\nbeachten"));
    auto* gruppe = new QGroupBox(this);
    UndButton = new QRadioButton(QStringLiteral("UND Verknüpfung"), gruppe);
    OderButton = new QRadioButton(QStringLiteral("ODER Verknüpfung"), gruppe);
    UndButton->setChecked(true);
    auto* gl = new QVBoxLayout(gruppe);
    gl->addWidget(UndButton);
    gl->addWidget(OderButton);

    auto* rechts = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{NeuButton, WeiterButton, LoeschenButton,
                                                      AbbruchButton, UnscharfBox, TeilsucheBox,
                                                      SchreibweiseBox, gruppe})
        rechts->addWidget(w);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(QueryGrid, 1);
    oben->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addWidget(Label1);
    resize(640, 360);

    connect(AbbruchButton, &QPushButton::clicked, this, [this] {
        Label1->clear();
        close();
    });
    connect(NeuButton, &QPushButton::clicked, this, [this] { Suchen(false); });
    connect(WeiterButton, &QPushButton::clicked, this, [this] { Suchen(true); });
    connect(LoeschenButton, &QPushButton::clicked, this, [this] { TabelleLoeschen(); });
    // A message about the last search disappears as soon as the grid's content changes.
    connect(QueryGrid->model(), &QAbstractItemModel::dataChanged, Label1, &QLabel::clear);
    // Closing through the button or the window frame ends in finished, so the criteria are saved
    // here for both. The query dialog keeps none.
    connect(this, &QDialog::finished, this, [this] {
        if (!tabelle_) return;
        letzteKriterien.clear();
        for (int r = 1; r < QueryGrid->RowCount(); ++r)
            letzteKriterien << QStringList{QueryGrid->Cells(1, r), QueryGrid->Cells(2, r),
                                           QueryGrid->Cells(3, r)};
    });
}

// Binds the dialog to a data set and the view that shows it. A null data set leaves one empty
// criteria row, and Suchen then returns false.
void TDBFindForm::Zuweisen(QSqlQueryModel* datenmenge, QAbstractItemView* ansicht) {
    datenmenge_ = datenmenge;
    ansicht_ = ansicht;
    // The query's record describes the fields even when the result has no rows, so the grid can be
    // filled for an empty table.
    const QSqlRecord satz = datenmenge ? datenmenge->query().record() : QSqlRecord();
    // One row more than there are fields, for the heads: 5 fields give 6 rows, and field i stands
    // in grid row i + 1.
    QueryGrid->setRowCount(std::max(satz.count() + 1, 2));
    for (int i = 0; i < satz.count(); ++i) {
        const QVariant titel = datenmenge->headerData(i, Qt::Horizontal);
        QueryGrid->setCells(0, i + 1, titel.isValid() ? titel.toString() : satz.fieldName(i));
    }
    QString name;
    // The text of the last executed query serves as the key. For a QSqlTableModel it includes
    // filter and sort order, so the same table selected with another filter does not get the old
    // criteria back.
    if (auto* t = qobject_cast<QSqlTableModel*>(datenmenge)) name = t->query().lastQuery();
    if (tabelle_ && name == letzteTabelle) {
        // The saved list starts at 0 and the grid's criteria at row 1, hence r - 1. The second
        // bound protects against a list shorter than the grid.
        for (int r = 1; r < QueryGrid->RowCount() && r - 1 < letzteKriterien.size(); ++r)
            for (int c = 1; c <= 3; ++c) QueryGrid->setCells(c, r, letzteKriterien[r - 1][c - 1]);
    } else {
        letzteKriterien.clear();
    }
    if (tabelle_) letzteTabelle = name;
    merkname_ = name;
    QueryGrid->resizeColumnsToContents();
    if (!tabelle_) {
        move(15, 15);
        QueryGrid->setCurrentCell(1, 1);
    }
}

void TDBFindForm::TabelleLoeschen() {
    for (int r = 1; r < QueryGrid->RowCount(); ++r)
        for (int c = 1; c <= 3; ++c) QueryGrid->setCells(c, r, QString());
    Label1->clear();
}

// Returns -1 without a current row, so that the caller's + 1 starts a continued search at row 0.
int TDBFindForm::AktuelleZeile() const {
    return ansicht_ && ansicht_->currentIndex().isValid() ? ansicht_->currentIndex().row() : -1;
}

// The index is made by the data set itself, so the view must show that model directly; an index
// from another model would not fit a view on a proxy.
void TDBFindForm::ZeileWaehlen(int zeile) {
    if (!ansicht_ || !datenmenge_) return;
    const QModelIndex index = datenmenge_->index(zeile, 0);
    ansicht_->setCurrentIndex(index);
    ansicht_->scrollTo(index);
}

// Compares one whole field with the text, from the first row on, and stops at the first equal one.
// Suchen has already checked that a data set is assigned. Each way out must call SanduhrAus to
// match SanduhrAn.
bool TDBFindForm::Schnellsuche(const QString& text, int feld) {
    const Qt::CaseSensitivity fall =
        SchreibweiseBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    SanduhrAn();
    for (int r = 0; ZeileLesen(datenmenge_, r); ++r) {
        if (FeldText(datenmenge_, r, feld).compare(text, fall) == 0) {
            ZeileWaehlen(r);
            SanduhrAus();
            return true;
        }
    }
    SanduhrAus();
    return false;
}

// Tests rows in order until one satisfies the criteria, and leaves the current row alone when none
// does. It reads the grid again instead of taking the criteria from Suchen.
bool TDBFindForm::Durchsuchen(bool weiter) {
    TGitterZellen zellen(*QueryGrid);
    const std::vector<TGridSuchKriterium> kriterien =
        GridSuchKriterien(zellen, SchreibweiseBox->isChecked());
    TGridSuchArt art;
    art.unscharf = UnscharfBox->isChecked();
    art.schreibweise = SchreibweiseBox->isChecked();
    art.und = UndButton->isChecked();
    if (!tabelle_) StatusTextSetzen(QStringLiteral("Suche läuft, bitte warten !"));
    // Clears the calculation status before the loop starts to ask for a user stop.
    StatusZuruecksetzen();
    SanduhrAn();
    bool gefunden = false;
    // Continuing starts below the current row: with row 7 current it begins at 8. It does not wrap
    // round to the top.
    const int start = weiter ? AktuelleZeile() + 1 : 0;
    for (int r = start, n = 1; ZeileLesen(datenmenge_, r); ++r, ++n) {
        // n counts the rows tested in this run, not the row number, so the stop is asked for after
        // every 25 rows wherever the search began.
        if (n % 25 == 0 && BenutzerAbbruch()) break;
        // Hands the matcher a reader for the fields of this row, so only the fields it asks for
        // are converted to text.
        const auto wert = [this, r](int feld) { return FeldText(datenmenge_, r, feld); };
        if (SuchKriterienPassen(kriterien, art, wert)) {
            ZeileWaehlen(r);
            gefunden = true;
            break;
        }
    }
    SanduhrAus();
    if (!tabelle_) StatusTextSetzen(QString());
    if (!gefunden) Label1->setText(QStringLiteral("Keine Übereinstimmung !"));
    return gefunden;
}

bool TDBFindForm::Suchen(bool weiter) {
    Label1->clear();
    if (!datenmenge_) return false;
    TGitterZellen zellen(*QueryGrid);
    const std::vector<TGridSuchKriterium> kriterien =
        GridSuchKriterien(zellen, SchreibweiseBox->isChecked());
    if (kriterien.empty()) {
        Label1->setText(QStringLiteral("Keine Suchfelder eingegeben !"));
        return false;
    }
    // The short path needs a new search with exactly one criterion and neither fuzzy nor partial
    // search. It always begins at row 0, which is why a continued search cannot use it. A miss
    // goes on to Durchsuchen.
    if (kriterien.size() == 1 && !UnscharfBox->isChecked() && !TeilsucheBox->isChecked() &&
        !weiter) {
        if (Schnellsuche(kriterien[0].text, kriterien[0].spalte)) return true;
        Label1->setText(QStringLiteral("Keine Übereinstimmung !"));
    }
    return Durchsuchen(weiter);
}

TDBFindForm* TabelleSuchen(QSqlTableModel* tabelle, QAbstractItemView* ansicht) {
    // The old dialog must close before Zuweisen runs: closing emits finished, which stores its
    // criteria, and Zuweisen can then put them into the new dialog.
    if (tabellenDialog) tabellenDialog->close();
    tabellenDialog = new TDBFindForm(true, ansicht ? ansicht->window() : nullptr);
    // Set before show, because changing window flags hides a widget that is already visible.
    tabellenDialog->setWindowFlag(Qt::Window);
    tabellenDialog->Zuweisen(tabelle, ansicht);
    tabellenDialog->show();
    return tabellenDialog;
}

TDBFindForm* QuerySuchen(QSqlQueryModel* abfrage, QAbstractItemView* ansicht) {
    // A query that was not executed has no result to search, so the user gets a message and the
    // caller null. An open query dialog stays as it is in that case.
    if (!abfrage || !abfrage->query().isActive()) {
        Meldung(QStringLiteral("Query ist nicht aktiv !"), 1);
        return nullptr;
    }
    if (queryDialog) queryDialog->close();
    queryDialog = new TDBFindForm(false, ansicht ? ansicht->window() : nullptr);
    queryDialog->setWindowFlag(Qt::Window);
    queryDialog->Zuweisen(abfrage, ansicht);
    queryDialog->show();
    return queryDialog;
}

// Null when no such dialog exists, so callers must check the result before using it.
TDBFindForm* TabellenSuchDialog() { return tabellenDialog; }
TDBFindForm* QuerySuchDialog() { return queryDialog; }
