/*
 * Lets the user browse a database's tables and run SQL statements typed or dragged together in an
 * editor. Opening goes through Oeffnen, which closes the previous connection, registers and opens
 * the new one and fills the tree; a click on a table then loads its fields and rows. Running goes
 * through AbfrageAusfuehren, which picks change, text or grid output from the statement and the
 * current page. The models abfrage_ and tabelle_ work on verbindung_, so they are deleted before
 * that connection closes. The flag laeuft_ keeps a run from starting another one.
 */
#include "adoexplorerframe.h"

#include "aliasregister.h"
#include "aliaswahl.h"
#include "dateidialoge.h"
#include "dateiverbindung.h"
#include "dialoglauf.h"
#include "explorerabfrage.h"
#include "fensteranbindung.h"
#include "fortschritt.h"
#include "katalog.h"
#include "meldung.h"
#include "nachrichten.h"
#include "schalterframe.h"
#include "sqlnamen.h"
#include "textcodec.h"
#include "verbindung.h"
#include "verbindungsarten.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Counts up with each frame built and is not lowered when a frame goes, so the second one is
// "Adoframe2" even if the first is gone. Oeffnen derives the connection's alias from this name, so
// two frames must not share one.
int adoZaehler = 0;
// TSchemaBaum writes this type and TSqlEditor tests for it; drags of another type get the normal
// handling of QPlainTextEdit.
const char* const SchemaMime = "application/x-durmex-schemaknoten";
// Without a record limit the text output stops after this many records.
constexpr int TextAusgabeGrenze = 100000;

// The schema tree: a dragged node carries its name and whether it is a table.
class TSchemaBaum : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // A one-letter prefix carries the kind: a node without a parent is a table. A top-level
    // "Kunden" travels as "TKunden" and its field "Ort" as "FOrt"; TSqlEditor::dropEvent splits
    // the letter off again. Just the first of the dragged nodes is packed.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& knoten) const override {
        auto* daten = new QMimeData;
        if (knoten.isEmpty()) return daten;
        const QString art = knoten[0]->parent() ? QStringLiteral("F") : QStringLiteral("T");
        daten->setData(QString::fromLatin1(SchemaMime), (art + knoten[0]->text(0)).toUtf8());
        return daten;
    }
};

// A query result in a grid, at most `grenze` records (0: all, read as the grid scrolls).
class TBegrenztesModell : public QSqlQueryModel {
public:
    TBegrenztesModell(int grenze, QObject* eltern) : QSqlQueryModel(eltern), grenze_(grenze) {}
    // The base model reads records in blocks and may hold more than the limit, so the count is
    // clipped: with 255 records read and a limit of 100 the view sees 100 rows.
    int rowCount(const QModelIndex& p = {}) const override {
        const int n = QSqlQueryModel::rowCount(p);
        return grenze_ > 0 ? std::min(n, grenze_) : n;
    }
    // Only the display text is converted; other roles, the edit role among them, pass on what the
    // base model gives.
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override {
        const QVariant wert = QSqlQueryModel::data(index, rolle);
        return rolle == Qt::DisplayRole ? GridAnzeigeWert(wert) : wert;
    }
    // Reading stops as soon as the base holds at least the limit: 255 records held against a limit
    // of 100 gives false even if the query has more. The fetch loop in GridAusgabe ends through
    // this.
    bool canFetchMore(const QModelIndex& p = {}) const override {
        return (grenze_ <= 0 || QSqlQueryModel::rowCount(p) < grenze_) &&
               QSqlQueryModel::canFetchMore(p);
    }

private:
    int grenze_;
};

} // namespace

// Qt delivers the later move and drop events only if the enter event is accepted. The focus is
// taken so that the caret shows while the node is still being dragged.
void TSqlEditor::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(QString::fromLatin1(SchemaMime))) {
        setFocus();
        e->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(e);
}

// The caret set here is also the place where KnotenAblegen inserts a dropped field, so the drop
// itself passes on no position.
void TSqlEditor::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(QString::fromLatin1(SchemaMime))) {
        // The caret follows the mouse.
        setTextCursor(cursorForPosition(e->position().toPoint()));
        e->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(e);
}

// The editor does not change its text for a schema node; it reports the node by signal and the
// frame decides between inserting and running.
void TSqlEditor::dropEvent(QDropEvent* e) {
    const QString format = QString::fromLatin1(SchemaMime);
    if (!e->mimeData()->hasFormat(format)) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
    const QString daten = QString::fromUtf8(e->mimeData()->data(format));
    e->acceptProposedAction();
    // The test for empty data comes first because daten[0] needs at least one character. "TKunden"
    // is reported as "Kunden" with true, "FOrt" as "Ort" with false.
    if (!daten.isEmpty()) emit KnotenAbgelegt(daten.mid(1), daten[0] == u'T');
}

TADOExplorerFrame::TADOExplorerFrame(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Adoframe") + QString::number(++adoZaehler));
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->addAction(QStringLiteral("Verbindung konfigurieren"), this,
                        [this] { VerbindungKonfigurieren(); })
        ->setObjectName(QStringLiteral("VerbindungKonfigurieren"));
    ToolBar1->addAction(QStringLiteral("Datenbank öffnen"), this, [this] {
        const QString datei = DateiDialogMitModus(
            true, QStringLiteral("Datenbank öffnen"),
            QStringLiteral("SQLite-Datenbank (*.db *.sqlite *.sqlite3);;Access Datenbank (*.mdb "
                           "*.accdb);;Alle Dateien (*)"),
            QStringLiteral("db"), QString());
        if (!datei.isEmpty()) DatenbankOeffnen(datei);
    })->setObjectName(QStringLiteral("DatenbankOeffnen"));
    QAction* ausfuehren = ToolBar1->addAction(QStringLiteral("Abfrage ausführen"), this,
                                              [this] { AbfrageAusfuehren(); });
    ausfuehren->setObjectName(QStringLiteral("AbfrageAusfuehren1"));
    // Stays off until Oeffnen succeeds. Oeffnen finds this action by the object name set above, so
    // a changed name would break that lookup without a compile error.
    ausfuehren->setEnabled(false);
    ToolBar1->addWidget(new QLabel(QStringLiteral("         Cursor: "), ToolBar1));
    CursorBox = new QComboBox(ToolBar1);
    CursorBox->addItems(CursorListe());
    ToolBar1->addWidget(CursorBox);
    ToolBar1->addWidget(new QLabel(QStringLiteral("         MaxRecords: "), ToolBar1));
    MaxRecordsBox = new QComboBox(ToolBar1);
    MaxRecordsBox->setObjectName(QStringLiteral("MaxRecordsBox"));
    MaxRecordsBox->addItems(MaxRecordsListe());
    ToolBar1->addWidget(MaxRecordsBox);

    auto* teilung = new QSplitter(Qt::Horizontal, this);
    teilung->addWidget(LinkerTeil());
    teilung->addWidget(RechterTeil());
    teilung->setStretchFactor(1, 1);
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName(QStringLiteral("Memo3"));
    Memo3->setReadOnly(true);
    Memo3->setMaximumHeight(80);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ToolBar1);
    layout->addWidget(teilung, 1);
    layout->addWidget(Memo3);
    layout->addWidget(StatusBar1);
}

QWidget* TADOExplorerFrame::LinkerTeil() {
    auto* links = new QWidget(this);
    auto* l = new QVBoxLayout(links);
    l->addWidget(new QLabel(QStringLiteral("Tabellen/Abfragen/Prozeduren:"), links));
    TreeView1 = new TSchemaBaum(links);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setDragEnabled(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
    l->addWidget(TreeView1, 1);
    l->addWidget(new QLabel(QStringLiteral("SQL-Anweisungen"), links));
    ListBox1 = new QListWidget(links);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems({QStringLiteral(" SELECT "), QStringLiteral(" TOP "),
                        QStringLiteral(" TOP PERCENT "), QStringLiteral(" AS "),
                        QStringLiteral(" FROM "), QStringLiteral(" WHERE "),
                        QStringLiteral(" ORDER BY "), QStringLiteral(" DESC "),
                        QStringLiteral(" ASC "), QStringLiteral(" BETWEEN"),
                        QStringLiteral(" GROUP BY "), QStringLiteral(" SUM( ) "),
                        QStringLiteral(" AVG( ) "), QStringLiteral(" MAX( )"),
                        QStringLiteral(" MIN( ) "), QStringLiteral(" EXECUTE "),
                        QStringLiteral(" DELETE "), QStringLiteral(" INSERT INTO "),
                        QStringLiteral(" SELECT INTO "), QStringLiteral(" UPDATE ")});
    ListBox2 = new QListWidget(links);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->addItems({QStringLiteral(" ("), QStringLiteral(" ) "), QStringLiteral(" * "),
                        QStringLiteral(" [ "), QStringLiteral(" ] "), QStringLiteral(" < "),
                        QStringLiteral(" <= "), QStringLiteral(" = "), QStringLiteral(" > "),
                        QStringLiteral(" >= "), QStringLiteral(" AND "),
                        QStringLiteral(" IN ( )"), QStringLiteral(" LIKE "),
                        QStringLiteral(" NOT "), QStringLiteral(" NULL "), QStringLiteral(" OR "),
                        QStringLiteral(", ")});
    auto* listen = new QHBoxLayout;
    listen->addWidget(ListBox1);
    listen->addWidget(ListBox2);
    l->addLayout(listen);
    // The entries are inserted exactly as listed, blanks included, which keeps words apart: "
    // WHERE " after "Kunden" gives "Kunden WHERE ".
    for (QListWidget* liste : {ListBox1, ListBox2})
        connect(liste, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* e) { TextEinfuegen(e->text()); });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* k) { TabelleZeigen(k); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* k) { KnotenDoppelklick(k); });
    return links;
}

QWidget* TADOExplorerFrame::RechterTeil() {
    auto* rechts = new QSplitter(Qt::Vertical, this);
    PageControl1 = new QTabWidget(rechts);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* seite1 = new QWidget(PageControl1);
    auto* l1 = new QVBoxLayout(seite1);
    DBGrid2 = new QTableView(seite1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    SchalterPanel = new QWidget(seite1);
    SchalterPanel->setObjectName(QStringLiteral("SchalterPanel"));
    l1->addWidget(DBGrid2, 1);
    l1->addWidget(SchalterPanel);
    PageControl1->addTab(seite1, QStringLiteral("Tabellenanzeige"));
    Memo1 = new QPlainTextEdit(PageControl1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    PageControl1->addTab(Memo1, QStringLiteral("SQL-Ergebnis als Textausgabe"));
    auto* seite3 = new QWidget(PageControl1);
    auto* l3 = new QHBoxLayout(seite3);
    DBGrid1 = new QTableView(seite3);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    XmlButton = new QPushButton(QStringLiteral("SQL-Ergebnis\r\nals XML\r\nspeichern"), seite3);
    XmlButton->setObjectName(QStringLiteral("XmlButton"));
    XmlButton->setEnabled(false);
    l3->addWidget(DBGrid1, 1);
    l3->addWidget(XmlButton, 0, Qt::AlignTop);
    PageControl1->addTab(seite3, QStringLiteral("SQL-Ergebnis alsTabellenausgabe"));

    auto* editor = new QWidget(rechts);
    auto* le = new QVBoxLayout(editor);
    ToolBar2 = new QToolBar(editor);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    // The hint serves twice: with its line breaks as tool tip, with blanks in their place as the
    // action's text. The actions reach Memo2 through `this` when clicked, so they can be set up
    // before Memo2 is created further down.
    const auto knopf = [this](const char* name, const QString& hinweis, auto aktion) {
        QString text = hinweis;
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        QAction* a = ToolBar2->addAction(text, this, aktion);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hinweis);
        return a;
    };
    knopf("AbfrageLoeschen", QStringLiteral("Abfrage löschen"), [this] { Memo2->clear(); });
    knopf("AbfrageKopieren", QStringLiteral("Abfrage in\r\nZwischenablage\r\nkopieren"),
          [this] { QApplication::clipboard()->setText(Memo2->toPlainText()); });
    // The empty hint leaves the action without a text, so it is set afterwards on the returned
    // action.
    knopf("AbfrageEinfuegen", QString(),
          [this] { Memo2->setPlainText(QApplication::clipboard()->text()); })
        ->setText(QStringLiteral("Einfügen"));
    knopf("AbfrageLaden", QStringLiteral("SQL-Abfrage\r\nladen"), [this] { AbfrageLaden(); });
    knopf("AbfrageSpeichern", QStringLiteral("SQL-Abfrage\r\nspeichern"),
          [this] { AbfrageSpeichern(); });
    knopf("AbfrageAusfuehren2", QStringLiteral("Abfrage ausführen"),
          [this] { AbfrageAusfuehren(); });
    Memo2 = new TSqlEditor(editor);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setAcceptDrops(true);
    Memo2->setPlainText(QStringLiteral("Select * from "));
    le->addWidget(ToolBar2);
    le->addWidget(Memo2, 1);

    connect(Memo2, &TSqlEditor::KnotenAbgelegt, this,
            [this](const QString& name, bool tabelle) { KnotenAblegen(name, tabelle); });
    // The overwrite question is asked here and not in ErgebnisSpeichern, so a direct caller of
    // that method has to ask it beforehand.
    connect(XmlButton, &QPushButton::clicked, this, [this] {
        const QString datei = DateiDialogMitModus(
            false, QStringLiteral("SQL-Ergebnis speichern"),
            QStringLiteral("XML-Format (*.xml);;CSV-Format (*.csv)"), QStringLiteral("xml"),
            QString());
        if (!datei.isEmpty() && DateiUeberschreibenAbfrage(datei)) ErgebnisSpeichern(datei);
    });
    // Connected after the pages are added, so the signal from adding the first page does not
    // arrive here. laeuft_ blocks the page switch that AktionAusfuehren makes during a run. A text
    // run leaves abfrage_ null, so going from page 1 to page 2 runs the statement again, this time
    // for the grid.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
        // A result page shown without an open query runs the statement.
        if (seite > 0 && !laeuft_ && !abfrage_ && verbindung_ && verbindung_->Verbunden())
            AbfrageAusfuehren();
    });
    return rechts;
}

// The grids and the button are child widgets that QWidget's destructor deletes later, so
// Schliessen can still use them here.
TADOExplorerFrame::~TADOExplorerFrame() {
    Schliessen();
}

// The order matters: the grids let go of the models, then the models and their queries are
// deleted, and the connection closes last, since Qt expects no query in use on a connection being
// closed. The QPointers turn null on deletion, so a second call deletes nothing twice. verbindung_
// itself stays set, which is why being connected is checked separately through Verbunden().
void TADOExplorerFrame::Schliessen() {
    DBGrid1->setModel(nullptr);
    DBGrid2->setModel(nullptr);
    delete abfrage_;
    delete tabelle_;
    XmlButton->setEnabled(false);
    if (verbindung_) verbindung_->Schliessen();
}

// The red text colour stays in the palette after the call; Oeffnen sets the normal one again when
// a connection succeeds.
void TADOExplorerFrame::FehlerZeigen(const QString& nummer, const QString& text) {
    Memo3->clear();
    QPalette p = Memo3->palette();
    p.setColor(QPalette::Text, Qt::red);
    Memo3->setPalette(p);
    Memo3->setPlainText(FehlerZeilen(nummer, text).join(u'\n'));
}

bool TADOExplorerFrame::Oeffnen(const QString& text, const QString& passwort) {
    SanduhrAn();
    Schliessen();
    TreeView1->clear();
    // The alias comes from the frame's object name, so each new connection of this frame is
    // registered under the same name.
    std::unique_ptr<TVerbindung> v = VerbindungAusText(text, AliasNameNormieren(objectName()));
    // An empty password argument means "none given" and keeps whatever the connection text
    // supplied.
    if (!passwort.isEmpty()) v->Passwort = passwort;
    // Ownership moves to the alias layer here; the frame keeps a plain pointer, closes the
    // connection through it but does not delete it.
    verbindung_ = VerbindungAnmelden(std::move(v));
    QString fehler;
    bool ok = verbindung_->Oeffnen(fehler);
    bool gemeldet = false;
    if (!ok && IstServerDatenbank(verbindung_)) {
        // A server asks for the login; its second failure is shown by the alias layer.
        ok = VerbindungOeffnenMitAnmeldung(verbindung_);
        fehler = verbindung_->LetzterFehler;
        // Keeps the failure from being shown twice: the message box below is skipped, while the
        // error pane is filled in both cases.
        gemeldet = true;
    }
    SanduhrAus();
    findChild<QAction*>(QStringLiteral("AbfrageAusfuehren1"))->setEnabled(ok);
    if (!ok) {
        if (!gemeldet) Meldung(fehler, 1);
        FehlerZeigen(verbindung_->Datenbank().lastError().nativeErrorCode(), fehler);
        return false;
    }
    // Takes the frame's own text colour to undo the red that an earlier FehlerZeigen may have
    // left.
    QPalette p = Memo3->palette();
    p.setColor(QPalette::Text, palette().color(QPalette::Text));
    Memo3->setPalette(p);
    Memo3->setPlainText(VerbindungsTextOhnePasswort(verbindung_->ConnectionString));
    BaumFuellen();
    return true;
}

// Adds just the top level; the fields of a table are read when TabelleZeigen first gets its node,
// which spares a query per table on opening.
void TADOExplorerFrame::BaumFuellen() {
    TreeView1->clear();
    for (const TSchemaKnoten& k : ADOSchemaBaumFuellen(verbindung_))
        TreeView1->addTopLevelItem(new QTreeWidgetItem(QStringList{k.Name}));
    TreeView1->sortItems(0, Qt::AscendingOrder);
}

void TADOExplorerFrame::VerbindungKonfigurieren() {
    // The dialog starts with the current connection's text without its password, or with an empty
    // text before the first connection. The same variable is read again after the dialog.
    QString text = verbindung_ ? VerbindungsTextOhnePasswort(verbindung_->ConnectionString) : QString();
    SanduhrAn();
    const bool ok = AliasEditorDialog(objectName(), text);
    SanduhrAus();
    if (!ok || text.trimmed().isEmpty()) return;
    DatenbankNameSetzen(text);
    Oeffnen(text.trimmed(), QString());
}

// The first filled entry wins: the database, then the data source, then the file name without
// folder and last extension. With just the file "daten/lager.alt.db" the name becomes "lager.alt".
void TADOExplorerFrame::DatenbankNameSetzen(const QString& text) {
    const TVerbindungsAngaben a = VerbindungsAngabenAusText(text);
    DatenbankName = !a.datenbank.isEmpty()     ? a.datenbank
                    : !a.datenquelle.isEmpty() ? a.datenquelle
                                               : QFileInfo(a.datei).completeBaseName();
}

bool TADOExplorerFrame::DatenbankOeffnen(const QString& datei) {
    // isFile() also turns away folders, and this exit shows no message, unlike the failure below.
    if (!QFileInfo(datei).isFile()) return false;
    QString text, fehler;
    if (!ExplorerDateiVerbindung(datei, text, fehler)) {
        Meldung(fehler, 1);
        FehlerZeigen(QString(), fehler);
        return false;
    }
    DatenbankName = QFileInfo(datei).completeBaseName();
    return Oeffnen(text, QString());
}

// A blank text opens nothing and leaves the present connection as it is, but the table page is
// brought to the front either way.
void TADOExplorerFrame::ADOVerbindungDirekt(const QString& text) {
    if (!text.trimmed().isEmpty()) {
        DatenbankNameSetzen(text);
        Oeffnen(text.trimmed(), QString());
    }
    PageControl1->setCurrentIndex(0);
}

void TADOExplorerFrame::TabelleZeigen(QTreeWidgetItem* knoten) {
    // Field nodes have a parent and are ignored, so clicking a field leaves the table shown
    // unchanged.
    if (!knoten || knoten->parent() || !verbindung_) return;
    // The children double as the mark that the fields were read. A table for which none could be
    // read has no children and is tried again on the next click.
    if (knoten->childCount() == 0) {
        TSchemaKnoten k{knoten->text(0), false, {}};
        if (TabellenFelderInBaum(k, verbindung_))
            for (const TSchemaKnoten& f : k.Kinder)
                knoten->addChild(new QTreeWidgetItem(QStringList{f.Name}));
    }
    // The new model is placed in the grid before the old one is deleted, so the grid does not
    // point to a deleted model in between.
    auto* neu = new TTabellenModell(verbindung_, knoten->text(0), this);
    neu->select();
    DBGrid2->setModel(neu);
    delete tabelle_;
    tabelle_ = neu;
    // Set up anew for each table, after the grid has its new model. The connection and name are
    // assigned afterwards because they belong to the bar that MySchalterFrame then points to.
    SchalterFrameAnlegen(false, QStringLiteral("Tabelle"), DBGrid2, MySchalterFrame, SchalterPanel);
    MySchalterFrame->ZusatzschalterWeg();
    MySchalterFrame->Verbindung = verbindung_;
    MySchalterFrame->AliasName = DatenbankName;
    if (neu->lastError().isValid()) FehlerZeigen(neu->lastError().nativeErrorCode(), neu->lastError().text());
    PageControl1->setCurrentIndex(0);
}

// Inserts the name for tables and fields alike; TabelleZeigen then returns at once for a field.
void TADOExplorerFrame::KnotenDoppelklick(QTreeWidgetItem* knoten) {
    if (!knoten) return;
    TextEinfuegen(knoten->text(0));
    TabelleZeigen(knoten);
}

void TADOExplorerFrame::TextEinfuegen(const QString& text) {
    Memo2->textCursor().insertText(text);
}

// A field goes in at the caret with a blank on each side, but not while the caret is at position
// 0, where the drop has no effect. A table replaces the whole editor text and runs at once; if
// NameSQL gives an empty name, the text stays.
void TADOExplorerFrame::KnotenAblegen(const QString& name, bool tabelle) {
    if (!tabelle) {
        if (Memo2->textCursor().position() > 0) TextEinfuegen(u' ' + name + u' ');
        return;
    }
    const QString sql = NameSQL(verbindung_, name);
    if (sql.isEmpty()) return;
    Memo2->setPlainText(QStringLiteral("SELECT * FROM ") + sql);
    AbfrageAusfuehren();
}

// Prepares first, because the values are bound to placeholders of a prepared statement, then asks
// for one value per parameter name. Cancelling a prompt does not stop the run; that parameter is
// bound to a cleared text. On false the caller reads the reason from the query's lastError().
bool TADOExplorerFrame::Vorbereiten(QSqlQuery& q, const QString& sql) {
    if (!q.prepare(sql)) return false;
    for (const QString& name : SQLParameterNamen(sql)) {
        QString wert;
        if (!EingabeBoxZeigen(QStringLiteral("Parameter-Eingabe"), name, wert)) wert.clear();
        q.bindValue(u':' + name, wert);
    }
    return true;
}

// A wrapper around AusfuehrenAktiv, so that laeuft_ is reset after each of its early returns. The
// XML button comes on after a successful grid run only, because text and change runs leave
// abfrage_ null.
void TADOExplorerFrame::AbfrageAusfuehren() {
    if (laeuft_) return;
    laeuft_ = true;
    AusfuehrenAktiv();
    laeuft_ = false;
    XmlButton->setEnabled(abfrage_ && abfrage_->query().isActive());
}

void TADOExplorerFrame::AusfuehrenAktiv() {
    StatusBar1->clear();
    const QString sql = Memo2->toPlainText().trimmed();
    // The old result goes before any check, so an empty statement, a missing connection or a
    // declined question also leaves the grid empty.
    DBGrid1->setModel(nullptr);
    delete abfrage_;
    Memo3->clear();
    if (!verbindung_ || !verbindung_->Verbunden() || sql.isEmpty()) return;
    // Kept in a member because ErgebnisSpeichern later applies the limit of this run, not what the
    // box shows by then.
    maxSaetze_ = MaxRecordsWert(MaxRecordsBox->currentText());
    const bool aktion = IstAktionsAnweisung(sql);
    if (aktion && !FrageJaNein(QStringLiteral("Die Anweisung ändert die Datenbank.\r\n"
                                              "Anweisung ausführen ?")))
        return;
    // A changing statement reports as text whatever page is open. Otherwise page 1 gives text, and
    // pages 0 and 2 fill DBGrid1.
    const bool text = aktion || PageControl1->currentIndex() == 1;
    QSqlQuery q(verbindung_->Datenbank());
    // Must be set before preparing and running. Text output reads the records once from front to
    // back, while the grid's model has to move freely and cannot use a forward-only query.
    q.setForwardOnly(text);
    if (!Vorbereiten(q, sql)) {
        FehlerZeigen(q.lastError().nativeErrorCode(), q.lastError().text());
        return;
    }
    if (aktion)
        AktionAusfuehren(q);
    else if (text)
        TextAusgabe(q, maxSaetze_);
    else
        GridAusgabe(q, maxSaetze_);
}

void TADOExplorerFrame::AktionAusfuehren(QSqlQuery& q) {
    // The switch fires currentChanged; laeuft_ is set at this point, so the handler starts no
    // second run.
    PageControl1->setCurrentIndex(1);
    Memo1->clear();
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = q.exec();
    const QString ms = QString::number(uhr.elapsed());
    if (!ok) {
        FehlerZeigen(q.lastError().nativeErrorCode(), q.lastError().text());
        return;
    }
    StatusBar1->setText(QStringLiteral("Zeit: ") + ms + QStringLiteral(" ms"));
    Memo1->setPlainText(QStringLiteral("Abfrage in ") + ms + QStringLiteral(" ms ausgeführt.") +
                        u'\n' + QString::number(q.numRowsAffected()) +
                        QStringLiteral(" Datensätze bearbeitet"));
}

// Measures exec() alone, so the time shown does not include fetching and formatting the records.
// `ms` is set only on success.
bool TADOExplorerFrame::Ausfuehren(QSqlQuery& q, QString& ms) {
    QElapsedTimer uhr;
    uhr.start();
    if (!q.exec()) {
        FehlerZeigen(q.lastError().nativeErrorCode(), q.lastError().text());
        return false;
    }
    ms = QString::number(uhr.elapsed());
    return true;
}

void TADOExplorerFrame::ZeitZeigen(const QString& ms, qint64 saetze) {
    StatusBar1->setText(QStringLiteral("Zeit: ") + ms + QStringLiteral(" ms für ") +
                        QString::number(saetze) + QStringLiteral(" Record(s)"));
}

void TADOExplorerFrame::TextAusgabe(QSqlQuery& q, int maxSaetze) {
    Memo1->clear();
    QString ms;
    if (!Ausfuehren(q, ms)) return;
    const QList<TTextSpalte> spalten = TextSpalten(q.record());
    const QString kopf = TextAusgabeKopf(spalten);
    QStringList zeilen{kopf, QString(kopf.size(), u'-')};
    // A limit of 0 means unlimited to the user but is capped here, as the whole text is built in
    // memory before it is shown.
    const int grenze = maxSaetze > 0 ? maxSaetze : TextAusgabeGrenze;
    int n = 0;
    SanduhrAn();
    // The count is tested before next(), so no record is read beyond the limit. Esc is looked at
    // after every 100 records, and the records read so far are still shown.
    while (n < grenze && q.next()) {
        zeilen << TextAusgabeZeile(spalten, q.record());
        if (++n % 100 == 0 && EscGedrueckt()) {
            zeilen << QStringLiteral(" ---> NUTZERABBRUCH !");
            break;
        }
    }
    // One more next() tells a cut result from one that ends exactly at the cap: with 100000
    // records it fails and no note appears, with 100001 it succeeds. A limit chosen by the user
    // gives no note.
    if (maxSaetze <= 0 && n == grenze && q.next())
        zeilen << QStringLiteral(" ---> Ausgabe nach %1 Datensätzen beendet").arg(grenze);
    SanduhrAus();
    Memo1->setPlainText(zeilen.join(u'\n'));
    ZeitZeigen(ms, n);
}

void TADOExplorerFrame::GridAusgabe(QSqlQuery& q, int maxSaetze) {
    QString ms;
    if (!Ausfuehren(q, ms)) return;
    // Statement and values are copied out first, because q is moved into the model below and can't
    // be asked afterwards.
    const QString statement = q.lastQuery();
    const QVariantList werte = q.boundValues();
    auto* modell = new TBegrenztesModell(maxSaetze, this);
    modell->setProperty("datenbank", verbindung_->Datenbank().connectionName());
    modell->setQuery(std::move(q));
    abfrage_ = modell;
    DBGrid1->setModel(modell);
    // The count: the records within the limit, else a separate forward-only walk (Esc stops).
    qint64 n = 0;
    if (maxSaetze > 0) {
        while (modell->canFetchMore()) modell->fetchMore();
        n = modell->rowCount();
    } else {
        QSqlQuery zaehler(verbindung_->Datenbank());
        zaehler.setForwardOnly(true);
        if (zaehler.prepare(statement)) {
            // boundValues() lists the values in placeholder order, so they are bound by position
            // here, without their names.
            for (const QVariant& w : werte) zaehler.addBindValue(w);
            if (zaehler.exec())
                while (zaehler.next())
                    if (++n % 10000 == 0 && EscGedrueckt()) break;
        }
    }
    ZeitZeigen(ms, n);
}

// Runs the statement again with the same values instead of reading the grid, which may hold just
// part of the records. The file therefore shows the data as it is at the time of saving, up to the
// limit of the last run.
bool TADOExplorerFrame::ErgebnisSpeichern(const QString& datei) {
    if (!abfrage_ || !verbindung_) return false;
    const QSqlQuery alt = abfrage_->query();
    QSqlQuery q(verbindung_->Datenbank());
    q.setForwardOnly(true);
    QString fehler;
    bool ok = q.prepare(alt.lastQuery());
    for (const QVariant& w : alt.boundValues()) q.addBindValue(w);
    ok = ok && q.exec();
    if (ok) ok = AbfrageErgebnisSchreiben(q, datei, DateiEndungGross(datei) == QStringLiteral(".CSV"),
                                          maxSaetze_, fehler);
    else
        fehler = q.lastError().text();
    if (!ok) Meldung(fehler, 1);
    return ok;
}

void TADOExplorerFrame::AbfrageLaden() {
    const QString datei = DateiDialogMitModus(
        true, QStringLiteral("SQL-Abfrage laden"),
        QStringLiteral("SQL-Querry-Dateien (*.QRY *.qry);;Alle Dateien (*)"), QStringLiteral("QRY"),
        QString());
    if (datei.isEmpty()) return;
    QString text, fehler;
    // Checked before reading so that a huge file is not loaded into memory. The limit is 16777216
    // bytes, and a file of exactly that size is still read. On this or a read error the editor
    // keeps its text.
    if (QFileInfo(datei).size() > 16 * 1024 * 1024) {
        Meldung(QStringLiteral("Die Datei ist für eine Abfrage zu groß: ") + datei, 1);
        return;
    }
    if (!TextDateiLesen(datei, text, &fehler)) {
        Meldung(fehler, 1);
        return;
    }
    Memo2->setPlainText(text);
}

void TADOExplorerFrame::AbfrageSpeichern() {
    const QString datei = DateiDialogMitModus(
        false, QStringLiteral("SQL-Abfrage speichern"),
        QStringLiteral("SQL-Querry-Dateien (*.QRY *.qry);;Alle Dateien (*)"), QStringLiteral("QRY"),
        QString());
    if (datei.isEmpty() || !DateiUeberschreibenAbfrage(datei)) return;
    QString fehler;
    if (!TextDateiSchreiben(datei, Memo2->toPlainText(), &fehler)) Meldung(fehler, 1);
}

// The frame is handed back through `frame` and as the result. With `eltern` it joins the layout
// there, or a new one if there is none; without it the caller owns the frame.
TADOExplorerFrame* ADOFrameAnlegen(bool mitToolbar, TADOExplorerFrame*& frame, QWidget* eltern) {
    frame = new TADOExplorerFrame(eltern);
    if (eltern) {
        auto* l = eltern->layout() ? eltern->layout() : new QVBoxLayout(eltern);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(frame);
    }
    frame->ToolBar1->setVisible(mitToolbar);
    // Creates the grid's bar before any table is shown, so MySchalterFrame is set from the start;
    // TabelleZeigen repeats the call for each table.
    SchalterFrameAnlegen(false, QStringLiteral("Tabelle"), frame->DBGrid2, frame->MySchalterFrame,
                         frame->SchalterPanel);
    frame->MySchalterFrame->ZusatzschalterWeg();
    return frame;
}
