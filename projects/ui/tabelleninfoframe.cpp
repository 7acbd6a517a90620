/*
 * Builds a widget that shows one database table's fields in a grid and lets the user query
 * indexes, toggle bracketed names and export descriptions. Aufbauen drives a build: GetDBInfo
 * fills the rows from the table structure, BemRead adds descriptions from the database catalog or
 * the remarks file, and FbeSchreiben writes a text file from the finished grid. The grid is the
 * shared state, since the export and both file writers read their values back from it. Connection,
 * alias and table must be set before Aufbauen, which TabInfoFrameAnlegen takes care of.
 */
#include "tabelleninfoframe.h"

#include "bemerkungsdatei.h"
#include "datenmengenwerkzeuge.h"
#include "dateiwerkzeuge.h"
#include "druckwerkzeuge.h"
#include "fortschritt.h"
#include "gridschalterframe.h"
#include "katalog.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "sortgrid.h"
#include "sqlnamen.h"
#include "tabelleninfo.h"
#include "textcodec.h"
#include "verbindungsarten.h"
#include "werkzeuge.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// Grows with each constructed frame and is never reset, so several frames alive at once get
// different object names, TabInfoFrame1, TabInfoFrame2 and so on.
int infoZaehler = 0;

// Runs a catalog statement on the connection; false when it cannot.
bool KatalogAusfuehren(QSqlQuery& q, const TKatalogAbfrage& a) {
    // An empty statement counts as a failure, as does one the driver cannot prepare. The callers
    // turn that into false, which sends BemRead on to the next source.
    if (a.zeilen.isEmpty() || !q.prepare(a.zeilen.join(u'\n'))) return false;
    // The values are bound by position, so their order in the list has to match the order of the
    // placeholders in the joined statement.
    for (const QVariant& w : a.werte) q.addBindValue(w);
    return q.exec();
}

} // namespace

// Only creates and connects the widgets. The frame shows no table until the three table members
// are set and Aufbauen has run.
TTabellenInfoFrame::TTabellenInfoFrame(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("TabInfoFrame") + QString::number(++infoZaehler));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QWidget(this);
    auto* kl = new QHBoxLayout(kopf);
    DBFileName = new QLabel(kopf);
    DBFileName->setObjectName(QStringLiteral("DBFileName"));
    kl->addWidget(DBFileName, 1);
    ExportPanel = new QWidget(kopf);
    ExportPanel->setObjectName(QStringLiteral("ExportPanel"));
    auto* el = new QHBoxLayout(ExportPanel);
    el->setContentsMargins(0, 0, 0, 0);
    // The caption doubles as the object name, so changing a button's text also changes the name
    // under which findChild would locate it.
    const auto knopf = [this, el](const QString& text, const QString& hinweis) {
        auto* b = new QPushButton(text, ExportPanel);
        b->setObjectName(text);
        b->setToolTip(hinweis);
        el->addWidget(b);
        return b;
    };
    ExportButton = knopf(QStringLiteral("Beschreibungen exportieren"),
                         QStringLiteral("Beschreibungen in Datenbank exportieren"));
    IndexDruckButton = knopf(QStringLiteral("Indexliste drucken"), QString());
    IndexButton = knopf(QStringLiteral("Indizees abfragen"), QString());
    KlammernButton = knopf(QStringLiteral("Klammern setzen"),
                           QStringLiteral("Feldnamen bei \r\nBedarf in Klammern setzen"));
    kl->addWidget(ExportPanel);
    layout->addWidget(kopf);
    Splitter1 = new QSplitter(Qt::Vertical, this);
    auto* panel1 = new QWidget(Splitter1);
    panel1->setObjectName(QStringLiteral("Panel1"));
    // The member has no initial value in the class, so it is set to null before the next call
    // receives it. That call has to fill it, because nothing else in this class assigns it.
    MyStringGridSchalterFrame1 = nullptr;
    GridSchalterFrameMitMemoAnlegen(QString(), MyStringGridSchalterFrame1, panel1);
    IndexMemo = new QPlainTextEdit(Splitter1);
    IndexMemo->setObjectName(QStringLiteral("IndexMemo"));
    IndexMemo->setReadOnly(true);
    layout->addWidget(Splitter1, 1);
    Panel3 = new QLabel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    layout->addWidget(Panel3);

    connect(ExportButton, &QPushButton::clicked, this, [this] { BeschreibungenExportieren(); });
    connect(IndexButton, &QPushButton::clicked, this, [this] { IndizesAbfragen(); });
    connect(IndexDruckButton, &QPushButton::clicked, this, [this] { IndexlisteDrucken(); });
    connect(KlammernButton, &QPushButton::clicked, this, [this] { KlammernSetzen(); });
}

// Can be called again for another table on the same frame: it first resets everything left by the
// previous table, then reads, writes the description file and sets the captions.
void TTabellenInfoFrame::Aufbauen() {
    // completeBaseName removes the folder and only the last suffix, so a name such as a.b.txt
    // would become a.b.
    sDBFileName = QFileInfo(BemName(Alias, Tabelle)).completeBaseName();
    // Only the SQL Server path sets this text. Without the reset, the next table's title could
    // carry the description of the table shown before.
    Tabellenbeschreibung.clear();
    InfoAbfrageFehler.clear();
    // GetDBInfo writes the plain names into the grid, so the bracket state has to start at off to
    // agree with it.
    FeldermitKlammern = false;
    ExportPanel->hide();
    IndexMemo->hide();
    // The value later chooses which kind of statement BeschreibungenExportieren builds; with 0 its
    // loop is skipped.
    DescriptionExportArt = IstOracle(Verbindung) ? 1 : IstSQLServer(Verbindung) ? 2 : 0;
    if (DescriptionExportArt > 0) ExportPanel->show();
    TStringGridSchalterFrame* g = MyStringGridSchalterFrame1;
    g->TabelleInhaltReset();
    g->SpeicherSchalterAusblenden();
    GetDBInfo();
    // Needs the filled grid, so it has to follow GetDBInfo: the field list for the file is read
    // back from the cells.
    FbeSchreiben();
    Satzanzahl = TabellenSatzanzahl(Verbindung, Tabelle);
    // With alias Werk, table Teile and 120 records the caption reads "Werk-Teile-Sätze: 120",
    // followed by " - " and the table description if there is one.
    QString titel = Alias + u'-' + Tabelle + QStringLiteral("-Sätze: ") + QString::number(Satzanzahl);
    if (!Tabellenbeschreibung.isEmpty()) titel += QStringLiteral(" - ") + Tabellenbeschreibung;
    DBFileName->setText(titel);
    ExcelExportTitel = titel;
    g->ExcelZusatztitelSetzen(Tabellenbeschreibung);
    g->Analysetext = QStringLiteral("Tabelle: ") + ExcelExportTitel;
    g->FrameStringGrid->resizeColumnsToContents();
}

// Rebuilds the grid even when the structure query fails; the rows then come from whatever field
// record was returned, and the reason is kept in InfoAbfrageFehler.
bool TTabellenInfoFrame::GetDBInfo() {
    StatusTextSetzen(QStringLiteral("Tabelleninformationen werden abgefragt, bitte warten..."));
    Panel3->setText(QStringLiteral("Felder werden ausgeblendet, wenn Beschreibung = nb oder frei"));
    IndexMemo->hide();
    IndexDruckButton->hide();
    SatzSumme = 0;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    QSqlRecord satz;
    QString fehler;
    const bool ok = TabellenStruktur(Verbindung, Tabelle, satz, fehler);
    const QList<TFeldInfo> felder = FeldInfos(satz);
    // Six columns, and one row more than there are fields because row 0 holds the headings: three
    // fields give four rows.
    MyStringGridSchalterFrame1->FrameTabelleInitialisieren(6, int(felder.size()) + 1, 0, 1);
    const QStringList koepfe{QStringLiteral("Nr. "), QStringLiteral("Feldname"),
                             QStringLiteral("Feldtyp"), QStringLiteral("Länge"),
                             QStringLiteral("Byte"), QStringLiteral("Beschreibung:")};
    for (int c = 0; c < 6; ++c) grid->setCells(c, 0, koepfe[c]);
    // Keeps the names as the database delivers them, so KlammernSetzen can return to them after
    // showing the bracketed form.
    feldnamen_.clear();
    for (const TFeldInfo& f : felder) {
        // The field number is used directly as the row, which works only while numbering starts at
        // 1; number 0 would overwrite the headings.
        grid->setCells(0, f.Nr, QString::number(f.Nr));
        grid->setCells(1, f.Nr, f.Name);
        grid->setCells(2, f.Nr, f.Typ);
        grid->setCells(3, f.Nr, QString::number(f.Laenge));
        grid->setCells(4, f.Nr, QString::number(f.Bytes));
        feldnamen_ << f.Name;
    }
    SatzSumme = SatzLaenge(felder);
    if (!ok) InfoAbfrageFehler = fehler;
    // Has to come after the rows are filled: SQL Server descriptions are matched by the names in
    // column 1, and the remarks file is read for the number of rows present.
    BemRead();
    grid->resizeColumnsToContents();
    StatusTextSetzen(QString());
    return ok;
}

// False means that this source does not apply or its field query failed, so the next one is tried.
// True is returned even when the query yields no descriptions.
bool TTabellenInfoFrame::SQLServerBeschreibungen() {
    if (!IstSQLServer(Verbindung) || !Verbindung->Verbunden()) return false;
    QSqlQuery q(Verbindung->Datenbank());
    if (!KatalogAusfuehren(q, SQLServerFeldBeschreibungSQL(Tabelle))) return false;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    while (q.next()) {
        // Both sides are compared in upper case, so a catalog name "Preis" finds the grid row
        // "PREIS".
        const QString feld = q.value(QStringLiteral("Feldname")).toString().toUpper();
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->Cells(1, r).toUpper() == feld)
                grid->setCells(5, r, q.value(QStringLiteral("Feldbeschreibung")).toString());
    }
    // The table description is optional: if this second query fails or is empty, the field
    // descriptions still count and the result stays true.
    QSqlQuery t(Verbindung->Datenbank());
    if (KatalogAusfuehren(t, SQLServerTabellenBeschreibungSQL(Tabelle)) && t.next())
        Tabellenbeschreibung = t.value(QStringLiteral("TableDescription")).toString();
    return true;
}

// Unlike the SQL Server path, this one overwrites all six columns with catalog values, row by row
// in the order the query delivers them.
bool TTabellenInfoFrame::OracleBeschreibungen() {
    if (!IstOracle(Verbindung) || !Verbindung->Verbunden()) return false;
    QSqlQuery q(Verbindung->Datenbank());
    if (!KatalogAusfuehren(q, OracleFeldBeschreibungSQL(Tabelle))) return false;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    int k = 0;
    // The second condition keeps surplus catalog rows from being written below the last grid row.
    // After the loop k is the number of rows filled.
    while (q.next() && k + 1 < grid->RowCount()) {
        ++k;
        static const char* const spalten[] = {"COLUMN_ID",      "COLUMN_NAME", "DATA_TYPE",
                                              "DATA_PRECISION", "DATA_LENGTH", "COMMENTS"};
        // The array is in grid column order, so its index serves as the column; reordering it
        // would put values under the wrong headings.
        for (int c = 0; c < 6; ++c)
            grid->setCells(c, k, q.value(QString::fromLatin1(spalten[c])).toString());
    }
    // Fewer comment rows than fields: the grid keeps only those.
    if (k + 1 < grid->RowCount()) grid->setRowCount(k + 1);
    return true;
}

// False covers two cases: the database supplied the descriptions, or the remarks file could not be
// read. It is therefore no sign of failure by itself.
bool TTabellenInfoFrame::BemRead() {
    if (SQLServerBeschreibungen() || OracleBeschreibungen()) return false;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    // Emptied before the file is read, so a failed read leaves blank descriptions and no
    // leftovers.
    for (int r = 1; r < grid->RowCount(); ++r) grid->setCells(5, r, QString());
    QStringList b;
    QString fehler;
    // The leading :: selects the free function; without it the member of the same name would hide
    // it.
    if (!::BemRead(BemName(Alias, Tabelle), grid->RowCount() - 1, b, &fehler)) {
        if (!fehler.isEmpty()) Meldung(fehler, 1);
        return false;
    }
    // value() returns an empty text beyond the end of the list, so a file with fewer entries than
    // fields leaves the remaining rows blank.
    for (int r = 1; r < grid->RowCount(); ++r) grid->setCells(5, r, b.value(r - 1));
    return true;
}

// Entries are stored by position, the first for row 1, and BemRead assigns them the same way. They
// carry no field names, so the order of the rows matters.
bool TTabellenInfoFrame::BemWrite() {
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    QStringList b;
    for (int r = 1; r < grid->RowCount(); ++r) b << grid->Cells(5, r);
    return ::BemWrite(BemName(Alias, Tabelle), b);
}

bool TTabellenInfoFrame::FbeSchreiben() {
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    QList<TFeldInfo> felder;
    // toInt gives 0 for a cell that holds no number, for example an empty precision from the
    // Oracle catalog.
    for (int r = 1; r < grid->RowCount(); ++r)
        felder.append({r, grid->Cells(1, r), grid->Cells(2, r), grid->Cells(3, r).toInt(),
                       grid->Cells(4, r).toInt(), grid->Cells(5, r)});
    const QString datei = FbeName(Tabelle);
    QString fehler;
    const QStringList zeilen =
        FbeZeilen(ProduktName, DatumZeitText(), Alias, Tabelle,
                  TabellenSatzanzahl(Verbindung, Tabelle), felder);
    if (TextDateiZeilenSchreiben(datei, zeilen, true, &fehler)) return true;
    Meldung(FbeFehlerText(datei, fehler), 1);
    return false;
}

// Answering No returns 0 at once, without the closing message. Otherwise the message appears even
// when nothing was exported.
int TTabellenInfoFrame::BeschreibungenExportieren() {
    if (!FrageJaNein(QStringLiteral("Beschreibungen in Datenbank übernehmen ?"))) return 0;
    int anzahl = 0;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    if (DescriptionExportArt == 1 || DescriptionExportArt == 2) {
        const QString linie(53, u'-');
        ProtokollZeilen(linie, QStringLiteral("TTabellenInfoFrame - ADO-Cursor Beschreibungen"));
        QSqlQuery q(Verbindung->Datenbank());
        const int felder = grid->RowCount() - 1;
        AbbruchVorStartVerwerfen();
        for (int r = 1; r <= felder; ++r) {
            // Asked before each field. No transaction is opened here, so leaving the loop does not
            // take back the statements that already ran, and they stay in the count.
            if (BenutzerAbbruch()) {
                AbbruchMelden();
                break;
            }
            StatusTextSetzen(QStringLiteral("Beschreibung wird exportiert für Feld ") +
                             QString::number(r) + QStringLiteral(" von ") +
                             QString::number(felder));
            const QString feld = grid->Cells(1, r), text = grid->Cells(5, r);
            const QString sql = DescriptionExportArt == 1
                                    ? OracleBeschreibungSQL(Verbindung, Tabelle, feld, text)
                                    : SQLServerBeschreibungSQL(false, Tabelle, feld, text);
            ProtokollZeilen(QString(), sql);
            // An empty statement is not executed and counts as failed.
            bool ok = !sql.isEmpty() && q.exec(sql);
            // For SQL Server the builder is called a second time with its flag set to true when
            // the first form fails. A field adds at most one to the count, whichever form
            // succeeds.
            if (!ok && DescriptionExportArt == 2)
                ok = q.exec(SQLServerBeschreibungSQL(true, Tabelle, feld, text));
            if (ok) ++anzahl;
        }
        ProtokollZeilen(QString(), linie);
    }
    StatusTextSetzen(QString());
    MeldungImmer(QString::number(anzahl) + QStringLiteral(" Feldbeschreibungen übernommen!"), 0);
    return anzahl;
}

// Brings back the memo and the print button, which GetDBInfo hides on every build. Without a
// connection the memo shows only its heading.
void TTabellenInfoFrame::IndizesAbfragen() {
    IndexMemo->show();
    IndexDruckButton->show();
    StatusTextSetzen(QStringLiteral("Tabellenindizees werden abgefragt, bitte warten..."));
    QStringList zeilen{QStringLiteral("Liste der Indizees:")};
    if (Verbindung) ADOIndexListe(Verbindung->Name, Tabelle, zeilen);
    IndexMemo->setPlainText(zeilen.join(u'\n'));
    StatusTextSetzen(QString());
}

void TTabellenInfoFrame::IndexlisteDrucken() {
    MemoMitSeitenkopfDrucken(QStringLiteral("Indexliste ") + DBFileName->text(),
                             IndexMemo->toPlainText().split(u'\n'), IndexMemo->font());
}

// Each call switches between both forms and starts from the stored plain names, so brackets never
// pile up on repeated clicks.
void TTabellenInfoFrame::KlammernSetzen() {
    FeldermitKlammern = !FeldermitKlammern;
    TStringAlignGrid* grid = MyStringGridSchalterFrame1->FrameStringGrid;
    // Row 1 belongs to entry 0. Both limits are needed because the Oracle path can leave fewer
    // grid rows than stored names.
    for (int r = 1; r < grid->RowCount() && r - 1 < feldnamen_.size(); ++r) {
        const QString& name = feldnamen_[r - 1];
        grid->setCells(1, r, FeldermitKlammern ? NameSQL(Verbindung, name) : name);
    }
}

// The frame variable is passed by reference: a first call with null creates the frame and stores
// it there, later calls reuse it and only refill it for the new table.
TTabellenInfoFrame* TabInfoFrameAnlegen(TVerbindung* verbindung, const QString& alias,
                                        const QString& tabelle, TTabellenInfoFrame*& frame,
                                        QWidget* eltern) {
    if (!frame) {
        frame = new TTabellenInfoFrame(eltern);
        if (eltern) {
            // An existing layout of the parent is reused, since a widget can hold only one.
            auto* l = eltern->layout() ? eltern->layout() : new QVBoxLayout(eltern);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(frame);
        }
    }
    frame->Verbindung = verbindung;
    frame->Alias = alias;
    frame->Tabelle = tabelle;
    frame->Aufbauen();
    return frame;
}

// The window has no parent and deletes itself on closing, so the returned pointer must not be used
// after that. With zeigen false the caller has to show or delete it.
QWidget* TabellenInfoAnzeigen(TVerbindung* verbindung, const QString& alias,
                              const QString& tabelle, bool zeigen) {
    auto* form = new QWidget(nullptr, Qt::Window);
    form->setObjectName(QStringLiteral("DBFileInfo"));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(QStringLiteral("Struktur: ") + tabelle);
    auto* panel2 = new QWidget(form);
    panel2->setObjectName(QStringLiteral("Panel2"));
    (new QVBoxLayout(form))->addWidget(panel2);
    TTabellenInfoFrame* frame = nullptr;
    TabInfoFrameAnlegen(verbindung, alias, tabelle, frame, panel2);
    form->resize(800, 500);
    if (zeigen) form->show();
    return form;
}
