/*
 * Puts a toolbar above a table view and runs its commands on the SQL model behind that view:
 * refresh, choice of columns, widths, fonts, search, print preview, chart, sample and Excel
 * export. SchalterFrameAnlegen creates or reuses the frame and hands it the grid;
 * DatenquelleAnpassen then sorts the grid's model into GridTable or GridQuery, and modell() gives
 * the commands whichever is set. Commands that walk through the records mostly run the statement
 * again through NeueAbfrage, so the model on screen is not disturbed, while the Excel export reads
 * the model itself through TModellZellen. Commands look up the grid and model when clicked, so the
 * frame can exist before it has either.
 */
#include "schalterframe.h"

#include "datensatz.h"
#include "dbfindform.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "exceltool.h"
#include "formanpassung.h"
#include "grafikvorgaben.h"
#include "meldung.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "rechenstatus.h"
#include "satzzaehler.h"
#include "sqlnamen.h"
#include "schriftpass.h"
#include "stichprobenwahl.h"
#include "tabellengrafikfenster.h"
#include "tabelleninfoframe.h"
#include "verbindung.h"
#include "zahlformat.h"
#include "zellentabelle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

// The default handler does nothing and returns false. The buttons that call it ignore the result,
// so with this handler a click has no effect.
Port<bool(const QString&, TSchalterFrame&)> SchalterBefehlDienst{
    "SchalterBefehlDienst", PortBedarf::Vorgabe,
    [](const QString&, TSchalterFrame&) { return false; }};

// The base class is built before the members, so it has to read the parameter and not Verbindung.
// A null connection passes an empty QSqlDatabase, and selectStatement() then yields no statement.
TTabellenModell::TTabellenModell(TVerbindung* verbindung, const QString& tabelle, QObject* eltern)
    : QSqlTableModel(eltern, verbindung ? verbindung->Datenbank() : QSqlDatabase()),
      Verbindung(verbindung), Tabelle(tabelle) {}

// Replaces Qt's own statement, so a filter or sort order set on the model does not reach the SQL.
// An empty result makes select() fail without running anything.
QString TTabellenModell::selectStatement() const {
    const QString name = NameSQL(Verbindung, Tabelle);
    return name.isEmpty() || !Verbindung ? QString() : QStringLiteral("SELECT * FROM ") + name;
}

// Keeps large values out of the cells: binary data of any length shows only its size, and text is
// replaced from 1001 characters on. A text of exactly 1000 characters is still shown whole, one of
// 1001 becomes "(1001 Zeichen)".
QVariant GridAnzeigeWert(const QVariant& wert) {
    if (wert.metaType().id() == QMetaType::QByteArray)
        return QStringLiteral("(%1 Bytes)").arg(wert.toByteArray().size());
    if (wert.metaType().id() == QMetaType::QString && wert.toString().size() > 1000)
        return QStringLiteral("(%1 Zeichen)").arg(wert.toString().size());
    return wert;
}

QVariant TTabellenModell::data(const QModelIndex& index, int rolle) const {
    const QVariant wert = QSqlTableModel::data(index, rolle);
    // Only the display role is shortened; the edit role still delivers the full value. Code that
    // reads data() without a role, as TModellZellen does, gets the short form.
    return rolle == Qt::DisplayRole ? GridAnzeigeWert(wert) : wert;
}

// Takes the edit flag from each cell, so the grid stays read-only whatever edit triggers the view
// has.
Qt::ItemFlags TTabellenModell::flags(const QModelIndex& index) const {
    return QSqlTableModel::flags(index) & ~Qt::ItemIsEditable;
}

namespace {

// Counts the calls of SchalterFrameAnlegen, not the frames, and supplies the number in their
// object names.
int schalterZaehler = 0;

// The grid's visible columns with their titles in row 0 and every record below.
class TModellZellen : public TZellenTabelle {
public:
    // SQL models may load their records in portions, and rowCount() counts only those loaded.
    // Everything is fetched first so that RowCount() covers the whole result.
    TModellZellen(QSqlQueryModel* m, QTableView* v) : m_(m) {
        while (m->canFetchMore()) m->fetchMore();
        // Maps export columns to model columns, fixed at construction. With four columns and
        // column 1 hidden the list is 0, 2, 3, so export column 1 reads model column 2.
        for (int c = 0; c < m->columnCount(); ++c)
            if (!v->isColumnHidden(c)) spalten_.push_back(c);
    }
    int RowCount() const override { return m_->rowCount() + 1; }
    int ColCount() const override { return int(spalten_.size()); }
    // Row 0 is the title, so row 1 reads record 0. The indices are not checked; callers stay
    // within RowCount() and ColCount().
    QString Zelle(int spalte, int zeile) const override {
        const int c = spalten_[std::size_t(spalte)];
        return zeile == 0 ? m_->headerData(c, Qt::Horizontal).toString()
                          : m_->index(zeile - 1, c).data().toString();
    }
    void ZelleSetzen(int, int, const QString&) override {}
    int FixedRows() const override { return 1; }

private:
    // Not owned: the model must outlive this object.
    QSqlQueryModel* m_;
    std::vector<int> spalten_;
};

// Numbers with the format copy's separators and two decimals.
class TZahlenDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Goes by the type of the value, so whole numbers and numbers delivered as text keep the
    // default display. The model's data stays unchanged.
    QString displayText(const QVariant& v, const QLocale& l) const override {
        switch (v.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float: return GleitText(Extended(v.toDouble()), TGleitFormat::Zahl, 18, 2);
        default: return QStyledItemDelegate::displayText(v, l);
        }
    }
};

// The database of a model: a table's own, else the one named by its property "datenbank".
QSqlDatabase ModellDatenbank(QSqlQueryModel* m) {
    if (auto* t = qobject_cast<QSqlTableModel*>(m)) return t->database();
    // A plain query model does not reveal its connection, so whoever creates it has to store the
    // name in this property. The false keeps the lookup from opening a closed connection.
    return QSqlDatabase::database(m->property("datenbank").toString(), false);
}

// A query like the model's, run again on its own (scrollable, the same bound values).
QSqlQuery NeueAbfrage(QSqlQueryModel* m) {
    // This copy shares its result with the model's query, so stepping through it would move the
    // model's position too. Only its text and bound values are used.
    const QSqlQuery alt = m->query();
    QSqlQuery q(ModellDatenbank(m));
    // When prepare or exec fails, the query is still returned, inactive and carrying the error.
    if (!q.prepare(alt.lastQuery())) return q;
    // The values are bound again by position, so their order must stay that of the placeholders.
    for (const QVariant& w : alt.boundValues()) q.addBindValue(w);
    q.exec();
    return q;
}

} // namespace

TSchalterFrame::TSchalterFrame(QWidget* eltern) : QWidget(eltern) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    RecordPosition1 = new TRecordPosition(this);
    RecordPosition1->RecordLabel = QStringLiteral("Record");
    RecordPosition1->hide();
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(RecordPosition1);
    layout->addWidget(ToolBar1);
    // Needs ToolBar1, because the actions are added to it.
    befehleAnlegen();
}

void TSchalterFrame::befehleAnlegen() {
    struct TSchalter {
        const char* name;
        const char* hinweis;
        void (TSchalterFrame::*aktion)();
    };
    // The names are the keys for Befehl(), and several methods use its result without a null
    // check, so a name changed here must be changed there too. Rows with nullptr are connected one
    // by one below, because their action needs an argument, the grid or the service.
    static const TSchalter schalter[] = {
        {"ToolButton13", "Datenquelle \r\naktualisieren", &TSchalterFrame::Aktualisieren},
        {"ToolButton12", "Ausgabefelder\r\nwählen", &TSchalterFrame::FelderWaehlen},
        {"ToolButton9", "Anzeige mit\r\nallen Feldern \r\nerneuern", &TSchalterFrame::AlleFelder},
        {"ToolButton1", "Original\r\nSpaltenbreite\r\nherstellen", &TSchalterFrame::StandardBreiten},
        {"ToolButton2", "Maximale\r\nSpaltenbreite\r\nvereinheitlichen", &TSchalterFrame::MaximaleBreite},
        {"ToolButton3", "Titel-Font\r\nändern", nullptr},
        {"ToolButton4", "Daten-Font\r\nändern", nullptr},
        {"ToolButton5", "Tabelle\r\ndrucken", nullptr},
        {"ToolButtonSuche", "Einträge suchen", &TSchalterFrame::Suchen},
        {"ToolButton7", "Tabellengrafik\r\nerstellen", &TSchalterFrame::Tabellengrafik},
        {"ToolButton8", "Export zu\r\nExcel", &TSchalterFrame::ExcelExport},
        {"ToolButton10", "Eindimensionale Stichprobe \r\nerstellen", &TSchalterFrame::Stichprobe},
        {"ToolButton14", "Powerpoint-Folie\r\nerstellen", nullptr},
        {"ToolButton15", "Tabelle als\r\nGrafik in Zwischenablage\r\nkopieren", &TSchalterFrame::GrafikInZwischenablage},
        {"ToolButton16", "Erweiterter Export", nullptr},
        {"ToolButton11", "Infos zur Tabelle", &TSchalterFrame::TabellenInfo},
        {"ToolButton6", "Alle Zahlenfelder\rformatieren", &TSchalterFrame::ZahlenFormatieren},
    };
    for (const TSchalter& s : schalter) {
        const QString hinweis = QString::fromUtf8(s.hinweis);
        QString text = hinweis;
        // The button text is the hint on one line: "Datenquelle \r\naktualisieren" first gets two
        // spaces, which simplified() reduces to one. The tooltip keeps the line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ');
        QAction* a = ToolBar1->addAction(text.simplified());
        a->setObjectName(QString::fromLatin1(s.name));
        a->setToolTip(hinweis);
        if (s.aktion) connect(a, &QAction::triggered, this, s.aktion);
    }
    // Kind 1 is the title font, kind 2 the data font. The dialog also runs without a grid; the
    // grid check only decides whether the font is applied at once. The font is read again through
    // BenutzerQFont, not taken from the dialog.
    const auto schrift = [this](int art) {
        QFontDialog d(BenutzerQFont(art), this);
        if (!SchriftDialogAusfuehren(d, art) || !TableGrid) return;
        if (art == 1)
            TableGrid->horizontalHeader()->setFont(BenutzerQFont(1));
        else
            TableGrid->setFont(BenutzerQFont(2));
    };
    // The inner lambda captures a copy of schrift, since the local one is gone when the button is
    // clicked.
    connect(Befehl(QStringLiteral("ToolButton3")), &QAction::triggered, this, [schrift] { schrift(1); });
    connect(Befehl(QStringLiteral("ToolButton4")), &QAction::triggered, this, [schrift] { schrift(2); });
    connect(Befehl(QStringLiteral("ToolButton5")), &QAction::triggered, this, [this] {
        if (TableGrid) GridDruckvorschau(GridTitel, TableGrid);
    });
    connect(Befehl(QStringLiteral("ToolButton14")), &QAction::triggered, this,
            [this] { SchalterBefehlDienst(QStringLiteral("Powerpoint"), *this); });
    connect(Befehl(QStringLiteral("ToolButton16")), &QAction::triggered, this,
            [this] { SchalterBefehlDienst(QStringLiteral("ErweiterterExport"), *this); });
}

// Returns null without a model or grid, so callers must check. The result points to the current
// model and keeps the columns visible at this moment.
std::unique_ptr<TZellenTabelle> TSchalterFrame::Zellen() const {
    QSqlQueryModel* m = modell();
    if (!m || !TableGrid) return nullptr;
    return std::make_unique<TModellZellen>(m, TableGrid);
}

QAction* TSchalterFrame::Befehl(const QString& name) const {
    // The actions belong to the toolbar, not to the frame itself; findChild finds them because it
    // searches all levels. An unknown name gives null.
    return findChild<QAction*>(name);
}

QSqlQueryModel* TSchalterFrame::modell() const {
    if (GridTable) return GridTable;
    return GridQuery;
}

// Must run again whenever the grid gets another model. Both pointers are cleared first, so at most
// one is set afterwards; with a model that is not an SQL model both stay null.
void TSchalterFrame::DatenquelleAnpassen(bool zaehler) {
    GridTable = nullptr;
    GridQuery = nullptr;
    auto* m = TableGrid ? qobject_cast<QSqlQueryModel*>(TableGrid->model()) : nullptr;
    if (auto* t = qobject_cast<QSqlTableModel*>(m)) {
        GridTable = t;
    } else {
        GridQuery = m;
    }
    Befehl(QStringLiteral("ToolButton11"))->setVisible(GridTable != nullptr);
    RecordPosition1->setDataset(m, TableGrid);
    // A new source starts again at 25 characters, whatever was chosen in MaximaleBreite.
    maxBreite_ = 25;
    if (TableGrid) {
        // With an average character width of 7 pixels the limit is 25 * 7 = 175: a column of 300
        // shrinks to 175, one of 120 stays.
        const int grenze = TableGrid->fontMetrics().averageCharWidth() * maxBreite_;
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (TableGrid->columnWidth(c) > grenze) TableGrid->setColumnWidth(c, grenze);
    }
    RecordPositionAnzeige(zaehler);
    if (zaehler && TableGrid)
        connect(TableGrid, &QAbstractItemView::clicked, RecordPosition1,
                [this] { RecordPosition1->UpdateLabel(); }, Qt::UniqueConnection);
}

void TSchalterFrame::RecordPositionAnzeige(bool sichtbar) {
    RecordPosition1->setVisible(sichtbar);
    if (sichtbar) RecordPosition1->UpdateLabel();
}

void TSchalterFrame::SuchSchalterWeg() {
    for (const char* n : {"ToolButtonSuche", "ToolButton13", "ToolButton12", "ToolButton3",
                          "ToolButton4", "ToolButton9"})
        Befehl(QString::fromLatin1(n))->setVisible(false);
}

void TSchalterFrame::ZusatzschalterWeg() {
    Befehl(QStringLiteral("ToolButton14"))->setVisible(false);
    Befehl(QStringLiteral("ToolButton10"))->setVisible(false);
}

void TSchalterFrame::Aktualisieren() {
    if (GridTable) {
        GridTable->select();
    } else if (GridQuery) {
        // A query model cannot repeat its query by itself, so it receives a newly executed copy
        // with the same bound values.
        GridQuery->setQuery(NeueAbfrage(GridQuery));
    }
    RecordPosition1->UpdateLabel();
}

void TSchalterFrame::FelderWaehlen() {
    QSqlQueryModel* m = modell();
    if (!m || !TableGrid) return;
    TSqlDatensatz daten(NeueAbfrage(m));
    TVorgabeKreuze kreuze;
    if (!DatensatzFelderWaehlen(false, QStringLiteral("Anzeigefelder"), daten, kreuze)) return;
    // A mark of 0 hides the column. The second bound protects against a list shorter than the
    // model; columns beyond it stay as they are.
    for (int c = 0; c < m->columnCount() && std::size_t(c) < kreuze.size(); ++c)
        TableGrid->setColumnHidden(c, kreuze[std::size_t(c)] == 0);
}

void TSchalterFrame::AlleFelder() {
    QSqlQueryModel* m = modell();
    if (!m || !TableGrid) return;
    for (int c = 0; c < m->columnCount(); ++c) TableGrid->setColumnHidden(c, false);
    // Fits the widths to the contents without applying maxBreite_, so columns may become wider
    // than the limit.
    StandardBreiten();
}

void TSchalterFrame::StandardBreiten() {
    if (TableGrid) TableGrid->resizeColumnsToContents();
}

void TSchalterFrame::MaximaleBreite() {
    if (!TableGrid) return;
    QInputDialog d(this);
    d.setWindowTitle(QStringLiteral("Maximale Spaltenbreite"));
    d.setLabelText(QStringLiteral("Zeichen:"));
    d.setInputMode(QInputDialog::IntInput);
    d.setIntRange(1, 1000);
    d.setIntValue(maxBreite_);
    if (DialogLauf(d) != QDialog::Accepted) return;
    maxBreite_ = d.intValue();
    const int grenze = TableGrid->fontMetrics().averageCharWidth() * maxBreite_;
    // Only narrows. Going from 10 to 40 characters widens nothing; StandardBreiten has to restore
    // the widths first.
    for (int c = 0; TableGrid->model() && c < TableGrid->model()->columnCount(); ++c)
        if (TableGrid->columnWidth(c) > grenze) TableGrid->setColumnWidth(c, grenze);
}

void TSchalterFrame::Suchen() {
    if (GridTable)
        TabelleSuchen(GridTable, TableGrid);
    else if (GridQuery)
        QuerySuchen(GridQuery, TableGrid);
    else
        Meldung(QStringLiteral("Keine gültige Datenquelle zur Suche zugewiesen!"), 1);
}

void TSchalterFrame::Tabellengrafik() {
    QSqlQueryModel* m = modell();
    if (!m) return;
    TSqlDatensatz daten(NeueAbfrage(m));
    DatensatzGrafikFenster(GridTitel, daten);
}

void TSchalterFrame::ExcelExport() {
    QSqlQueryModel* m = modell();
    if (!m || !TableGrid) return;
    ExcelVerbindungHerstellen();
    ExcelBlattVorbereiten(0, GridTitel);
    // r carries the row from block to block. If the title lines return 3, the memo starts in row
    // 4; if that returns 6, the table starts in row 7. Without a memo the table itself starts in
    // row 4.
    int r = ExcelKopfzeilenSchreiben(GridTitel);
    // The script lines win only when SQLScriptExport is set and they are not empty; otherwise
    // SQLMemo is taken, split into lines.
    const QStringList memo = SQLScriptExport && !SQLMyMemoLines.isEmpty() ? SQLMyMemoLines
                             : !SQLMemo.isEmpty()                        ? SQLMemo.split(u'\n')
                                                                         : QStringList();
    if (!memo.isEmpty()) {
        r = MemoToExcel(r + 1, memo);
        // The user stopped the memo: the table after it is not written either.
        if (RechenStatus == StatusNutzerAbbruch) return;
    }
    const TModellZellen zellen(m, TableGrid);
    GridToExcel(r + 1, zellen);
}

void TSchalterFrame::Stichprobe() {
    QSqlQueryModel* m = modell();
    if (!m) return;
    QSqlQuery q = NeueAbfrage(m);
    DatenbankStichprobeErstellen(q);
}

void TSchalterFrame::GrafikInZwischenablage() {
    // Captures the grid as drawn on screen, so records scrolled out of view are not in the
    // picture.
    if (TableGrid) QApplication::clipboard()->setPixmap(TableGrid->grab());
}

void TSchalterFrame::TabellenInfo() {
    // Connection and table name exist only in TTabellenModell; with another kind of model nothing
    // happens.
    if (auto* t = dynamic_cast<TTabellenModell*>(GridTable.data()))
        TabellenInfoAnzeigen(t->Verbindung, AliasName, t->Tabelle, true);
}

void TSchalterFrame::ZahlenFormatieren() {
    if (!TableGrid) return;
    // A view does not take ownership of its delegate, so the grid is made its parent and deletes
    // it.
    TableGrid->setItemDelegate(new TZahlenDelegate(TableGrid));
    TableGrid->viewport()->update();
}

// frame is both input and output: null creates a frame and stores it there, otherwise the existing
// one is set up for the new grid and title. Without eltern the new frame has no parent to delete
// it.
void SchalterFrameAnlegen(bool zaehler, const QString& titel, QTableView* grid,
                          TSchalterFrame*& frame, QWidget* eltern) {
    ++schalterZaehler;
    if (!frame) {
        if (eltern) {
            eltern->show();
            // Set only on creation: 55 pixels leave room for the record counter, 35 fit the
            // toolbar alone.
            eltern->setFixedHeight(zaehler ? 55 : 35);
        }
        frame = new TSchalterFrame(eltern);
        if (eltern) {
            auto* l = eltern->layout() ? eltern->layout() : new QVBoxLayout(eltern);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(frame);
        }
    }
    // Drops the texts of the previous source, so callers must set the memo for the export after
    // this call.
    frame->SQLMemo.clear();
    frame->SQLMyMemoLines.clear();
    frame->setObjectName(QStringLiteral("SchalterFrame") + QString::number(schalterZaehler));
    FrameKennzeichnen(frame);
    frame->TableGrid = grid;
    frame->GridTitel = titel;
    // DatenquelleAnpassen reads TableGrid, so the grid is assigned before. If the grid has no
    // model yet, the caller must call it once the model is set.
    if (grid && grid->model()) frame->DatenquelleAnpassen(zaehler);
    frame->RecordPositionAnzeige(zaehler);
    frame->Befehl(QStringLiteral("ToolButton11"))->setVisible(frame->GridTable != nullptr);
}
