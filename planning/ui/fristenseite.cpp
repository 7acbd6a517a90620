/*
 * Takes a table of interval-based maintenance tasks, calculates counts, costs and a schedule from
 * it, and passes the tables on to a chart, a print preview or Excel. StringGrid1 is the source of
 * the task data and is copied anew through Aufgaben for every check and every save.
 * FristvorgabenOK turns that copy and the entry fields into vorgaben_ and punkte_, and has to
 * succeed before FristenKostenplanung uses them. The outcome collects in ergebnis_, from which
 * ErgebnisZeigen fills StringGrid2 and StringGrid3. The output methods read the grids as they
 * stand, so they show the last run and not later changes to the entries.
 */
#include "fristenseite.h"

#include "auswahldialoge.h"
#include "datagrid.h"
#include "dateidialoge.h"
#include "druckwerkzeuge.h"
#include "ersatzteilframe.h"
#include "exceltool.h"
#include "gitterzellen.h"
#include "gridroutinen.h"
#include "meldung.h"
#include "multiwertdialog.h"
#include "radiogruppe.h"
#include "sortgrid.h"
#include "systemkostenseite.h"
#include "tabellengrafikfenster.h"
#include "tabellenlayout.h"
#include "textbereinigung.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QAction>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString Seitentitel() {
    return QStringLiteral("Kostenplanung Fristarbeiten");
}

QString Dateifilter() {
    return QStringLiteral("Fristenplan-Dateien (*.FPL);;Alle Dateien (*)");
}

// ItemIndex is negative while no button is chosen; the text is then empty and can still be joined
// into titles.
QString FristEintrag(const TRadioGruppe* g) {
    const int i = g->ItemIndex();
    return i >= 0 ? g->Knopf(i)->text() : QString();
}

// Row 0 is the fixed heading, so `zeilen` has to be at least 2 to leave a data row.
TStringAlignGrid* Tabelle(QWidget* eltern, const QString& name, int spalten, int zeilen) {
    auto* g = new TStringAlignGrid(eltern);
    g->setObjectName(name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    g->setFixedRows(1);
    return g;
}

// Shows a table of the rules in a grid: its size (one fixed row, at least one data row) and
// every cell.
void TabelleZeigen(TStringAlignGrid* g, const TFristTabelle& t) {
    // Rows may differ in length and the longest sets the width: rows of 3, 5 and 4 cells give 5
    // columns. Starting from 1 leaves a column even for an empty table.
    int spalten = 1;
    for (const QStringList& z : t) spalten = std::max(spalten, int(z.size()));
    g->setColCount(spalten);
    g->setRowCount(std::max(2, int(t.size())));
    // Walks the rows of the grid, not of the table, so the spare row of a very short table is
    // blanked instead of keeping old text. Short rows need no test of their own, as
    // QStringList::value returns an empty text past the end.
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < spalten; ++c)
            g->setCells(c, r, r < int(t.size()) ? t[size_t(r)].value(c) : QString());
    GridSpaltenbreiteOptimieren(g);
}

// The cost table without its row "Nutzung ", which holds usages, no counts or costs.
class TOhneNutzung : public TZellenTabelle {
public:
    explicit TOhneNutzung(const TZellenTabelle& t) : t_(t) {}
    int RowCount() const override {
        // Only the last row is examined, by the exact text in column 0 including its trailing
        // space. Of 12 rows with that label 11 are reported, without it all 12. The test n > 0
        // avoids asking for row -1 of an empty table.
        const int n = t_.RowCount();
        return n > 0 && t_.Zelle(0, n - 1) == QStringLiteral("Nutzung ") ? n - 1 : n;
    }
    int ColCount() const override { return t_.ColCount(); }
    QString Zelle(int spalte, int zeile) const override { return t_.Zelle(spalte, zeile); }
    // This is a view for reading; writes are dropped so that the wrapped grid cannot be changed
    // through it.
    void ZelleSetzen(int, int, const QString&) override {}
    int FixedRows() const override { return t_.FixedRows(); }

private:
    // A reference and not a copy: the wrapped table must outlive this object.
    const TZellenTabelle& t_;
};

} // namespace

// Builds the page inside TabSheet5 of the frame. The frame is also the QObject parent and deletes
// this object along with itself, so the page needs no owner of its own.
TFristenSeite::TFristenSeite(TErsatzteilDialogFrame& frame) : QObject(&frame), F(frame) {
    setObjectName(QStringLiteral("FristenSeite"));
    QVBoxLayout* l = nullptr;
    Seite = SeitenPanelAnlegen(F.TabSheet5, QStringLiteral("FristenPanel"), l);

    auto* oben = new QHBoxLayout;
    auto* eingaben = new QGroupBox(Seite);
    auto* form = new QFormLayout(eingaben);
    Edit12 = new QLineEdit(QStringLiteral("138000"), eingaben);
    Edit12->setObjectName(QStringLiteral("Edit12"));
    Edit13 = new QLineEdit(QStringLiteral("15"), eingaben);
    Edit13->setObjectName(QStringLiteral("Edit13"));
    form->addRow(QStringLiteral("Jahresnutzung"), Edit12);
    form->addRow(QStringLiteral("Anzahl\nPlanungsjahre"), Edit13);
    for (QLineEdit* e : {Edit12, Edit13}) ZahlTastenFilterSetzen(e, true);
    RadioGroup6 = new TRadioGruppe(QStringLiteral("Planungsbasis: "),
                                   {QStringLiteral("Planwerte"), QStringLiteral("Grenzwerte")}, Seite);
    RadioGroup6->setObjectName(QStringLiteral("RadioGroup6"));
    RadioGroup6->SetItemIndex(0);
    RadioGroup7 = new TRadioGruppe(QStringLiteral("Berechnungswerte: "),
                                   {QStringLiteral("Kumulativ"), QStringLiteral("Jahresweise")}, Seite);
    RadioGroup7->setObjectName(QStringLiteral("RadioGroup7"));
    // Yearly values are preset. BitBtn2Click compares the index with 1, so the order of the two
    // choices must not be changed on its own.
    RadioGroup7->SetItemIndex(1);
    BitBtn2 = new QPushButton(QStringLiteral("Kostenplanung"), Seite);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    oben->addWidget(eingaben);
    oben->addWidget(RadioGroup6);
    oben->addWidget(RadioGroup7);
    oben->addWidget(BitBtn2, 0, Qt::AlignVCenter);
    oben->addStretch(1);
    l->addLayout(oben);

    // Creates ToolBar2, so it must come before the layout line that adds it.
    WerkzeugeAnlegen();
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(ToolBar2);
    Label27 = new QLabel(
        QStringLiteral("Fristen sortiert aufsteigend\nvom kleinsten zum größten Intervall"), Seite);
    Label27->setObjectName(QStringLiteral("Label27"));
    leiste->addWidget(Label27);
    leiste->addStretch(1);
    l->addLayout(leiste);

    auto* teiler = new QSplitter(Qt::Vertical, Seite);
    StringGrid1 = Tabelle(teiler, QStringLiteral("StringGrid1"), 6, 2);
    // Tasks are typed in here, and row 0 of this grid carries the headings from FristKopfzeile.
    // The other two grids are filled from ergebnis_.
    StringGrid1->setEditing(true);
    const QStringList kopf = FristKopfzeile();
    for (int c = 0; c < kopf.size(); ++c) StringGrid1->setCells(c, 0, kopf[c]);
    StringGrid2 = Tabelle(teiler, QStringLiteral("StringGrid2"), 3, 2);
    for (int c = 0; c < 3; ++c)
        StringGrid2->setCells(c, 0, QStringList{"Frist", "Anz.ges.", "Kst.ges."}[c]);
    StringGrid3 = Tabelle(teiler, QStringLiteral("StringGrid3"), 2, 2);
    StringGrid3->setCells(0, 0, QStringLiteral("Frist"));
    for (TStringAlignGrid* g : {StringGrid1, StringGrid2, StringGrid3}) {
        teiler->addWidget(g);
        GridSpaltenbreiteOptimieren(g);
    }
    l->addWidget(teiler, 1);

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Remembers the current cell for ZeileLoeschen. An invalid index is stored as -1, so no
    // earlier row stays remembered. The connection belongs to this one selection model; setting
    // another model on the view would replace it and end the tracking.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                WahlColF = i.isValid() ? i.column() : -1;
                WahlRowF = i.isValid() ? i.row() : -1;
            });
}

// Adds a toolbar action that calls a parameterless method of this class. `name` becomes the object
// name, which is the key Befehl searches by, so it must be unique within the toolbar.
QAction* TFristenSeite::Werkzeug(const QString& name, const QString& text, const QString& hinweis,
                                 void (TFristenSeite::*f)()) {
    auto* a = ToolBar2->addAction(text);
    a->setObjectName(name);
    // replace works in place, hence the copy of the constant text. The line breaks are reduced to
    // a plain \n for the tooltip.
    a->setToolTip(QString(hinweis).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    return a;
}

void TFristenSeite::WerkzeugeAnlegen() {
    ToolBar2 = new QToolBar(Seite);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    using S = TFristenSeite;
    Werkzeug(QStringLiteral("ToolButton7"), QStringLiteral("Fristen"),
             QStringLiteral("Fristanzahl vorgeben"), &S::FristanzahlVorgeben);
    Werkzeug(QStringLiteral("ToolButton8"), QStringLiteral("Zeile"),
             QStringLiteral("Ausgewählte \r\nZeile löschen"), &S::ZeileLoeschen);
    Werkzeug(QStringLiteral("ToolButton10"), QStringLiteral("Leeren"),
             QStringLiteral("Komplette Tabelle\r\nlöschen "), &S::TabelleLoeschen);
    auto* layout = ToolBar2->addAction(QStringLiteral("Layout"));
    layout->setObjectName(QStringLiteral("ToolButton11"));
    layout->setToolTip(QStringLiteral("Tabellen-Layout\nanpassen"));
    // Werkzeug accepts only methods of this class without arguments, whereas this action calls a
    // free function with the grid, so it is connected directly.
    connect(layout, &QAction::triggered, this, [this] { TabellenLayoutVorgabe(StringGrid1); });
    Werkzeug(QStringLiteral("ToolButton12"), QStringLiteral("Laden"),
             QStringLiteral("Fristenplan\r\nladen"), &S::ToolButton12Click);
    Werkzeug(QStringLiteral("ToolButton13"), QStringLiteral("Speichern"),
             QStringLiteral("Fristenplan\r\nspeichern"), &S::ToolButton13Click);
    Werkzeug(QStringLiteral("ToolButton14"), QStringLiteral("Excel"),
             QStringLiteral("Fristenplan zu Excel\r\nexportieren"), &S::ExcelExport);
    Werkzeug(QStringLiteral("ToolButton15"), QStringLiteral("Drucken"),
             QStringLiteral("Fristenplan drucken"), &S::Drucken);
    Werkzeug(QStringLiteral("ToolButton16"), QStringLiteral("Grafik"),
             QStringLiteral("Grafische \r\nErgebnisausgabe"), &S::GrafikAusgabe);
}

// Works because QToolBar::addAction makes the toolbar the parent of the new action. An unknown
// name gives null.
QAction* TFristenSeite::Befehl(const QString& name) const {
    return ToolBar2->findChild<QAction*>(name);
}

// Copies the complete grid including the heading, so index 0 is the heading and task n stands at
// index n. The rule check and the file writer both receive it in this form.
TFristTabelle TFristenSeite::Aufgaben() const {
    TFristTabelle t;
    for (int r = 0; r < StringGrid1->RowCount(); ++r) {
        QStringList zeile;
        for (int c = 0; c < StringGrid1->ColCount(); ++c) zeile << StringGrid1->Cells(c, r);
        t.push_back(zeile);
    }
    return t;
}

bool TFristenSeite::FristvorgabenOK() {
    // The leading :: is needed: without it the name would find this method, which hides the free
    // function. The free function fills vorgaben_, punkte_ and ergebnis_ by reference, and the
    // column count of StringGrid2 is one of its inputs.
    const QString fehler = ::FristvorgabenOK(Aufgaben(), Edit13->text(), Edit12->text(),
                                             RadioGroup6->ItemIndex(), StringGrid2->ColCount(),
                                             vorgaben_, punkte_, ergebnis_);
    // Shown before the error is looked at, so the result grids match ergebnis_ after a failed
    // check as well.
    ErgebnisZeigen();
    if (fehler.isEmpty()) return true;
    Meldung(fehler, 1);
    return false;
}

void TFristenSeite::BitBtn2Click() {
    // The check also prepares vorgaben_ and punkte_ for the next call, so it cannot be skipped
    // even for entries known to be valid.
    if (!FristvorgabenOK()) return;
    FristenKostenplanung(vorgaben_, punkte_, RadioGroup7->ItemIndex() == 1, ergebnis_);
    ErgebnisZeigen();
    GridSpaltenbreiteOptimieren(StringGrid1);
}

void TFristenSeite::ErgebnisZeigen() {
    TabelleZeigen(StringGrid2, ergebnis_.kosten);
    TabelleZeigen(StringGrid3, ergebnis_.termine);
}

void TFristenSeite::FristanzahlVorgeben() {
    // The heading is no task, so 8 rows propose 7. The maximum keeps the proposal within the
    // dialog's lower limit of 1.
    Integer n = std::max(1, StringGrid1->RowCount() - 1);
    if (!GanzzahlEingabeDialog(QStringLiteral("Vorgabe"), QStringLiteral("Fristanzahl"), n, 1, 10000))
        return;
    // One row is added for the heading: 12 intervals need 13 rows. The grid is resized before
    // TabelleLoeschen asks its question, so answering no keeps the entries in the remaining rows.
    StringGrid1->setRowCount(n + 1);
    TabelleLoeschen();
}

void TFristenSeite::ZeileLoeschen() {
    TGitterZellen z(*StringGrid1);
    // WahlRowF comes from the currentChanged connection in the constructor and is -1 when no cell
    // is current.
    GridZeilenSpaltenLoeschen(u'A', z, WahlRowF);
}

void TFristenSeite::TabelleLoeschen() {
    if (!FrageJaNein(QStringLiteral("Tabelleninhalte löschen ?"))) return;
    // Starts at row 1 to keep the headings; the number of rows stays as it is.
    for (int r = 1; r < StringGrid1->RowCount(); ++r)
        for (int c = 0; c < StringGrid1->ColCount(); ++c) StringGrid1->setCells(c, r, QString());
}

void TFristenSeite::ToolButton13Click() {
    const QString vorschlag = QDir(InitialDirMerken(QString()))
                                  .filePath(FeldnameBereinigen(QStringLiteral("Fristenplan")) +
                                            QStringLiteral(".FPL"));
    const QString datei = DateiDialogMitModus(false, QStringLiteral("Fristenplan speichern"),
                                              Dateifilter(), QStringLiteral("FPL"), vorschlag, true);
    // The empty name of a cancelled dialog is tested first, so the question about overwriting
    // comes up only for a chosen file.
    if (datei.isEmpty() || !UeberschreibenBestaetigen(datei)) return;
    // Noted before writing, so the folder is remembered even if the file cannot be written.
    InitialDirMerken(datei);
    SpeichernNach(datei);
}

// Writes the task table, yearly usage and number of years to `pfad` without asking anything. On
// failure the text from the writer is shown and false returned, so callers need no message of
// their own.
bool TFristenSeite::SpeichernNach(const QString& pfad) {
    QString fehler;
    if (TextDateiZeilenSchreiben(pfad, FristenplanDateiZeilen(Aufgaben(), Edit12->text(), Edit13->text()),
                                 true, &fehler))
        return true;
    MeldungImmer(fehler, 1);
    return false;
}

void TFristenSeite::ToolButton12Click() {
    const QString datei = DateiDialogMitModus(true, QStringLiteral("Fristenplan laden"), Dateifilter(),
                                              QStringLiteral("FPL"), QString());
    if (datei.isEmpty()) return;
    InitialDirMerken(datei);
    LadenVon(datei);
}

// Reads and parses into local variables and changes the page only when both steps have succeeded,
// so a failed load leaves the current plan as it was. The result grids are not recalculated here.
bool TFristenSeite::LadenVon(const QString& pfad) {
    QStringList zeilen;
    QString fehler, nutzung, jahre;
    TFristTabelle t;
    // The || stops after a failed read, so `fehler` still holds the reason for that and the parser
    // does not run on missing lines.
    if (!TextDateiZeilenLesen(pfad, zeilen, &fehler) ||
        !FristenplanDateiLesen(zeilen, t, nutzung, jahre, fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    TabelleZeigen(StringGrid1, t);
    Edit12->setText(nutzung);
    Edit13->setText(jahre);
    return true;
}

// Texts and letters are paired by position, and GewaehlteTabelle translates the letter into a
// grid, so a new choice must be added in both places.
Word TFristenSeite::AusgabeWahl() const {
    return FrageMitAntworten(QStringLiteral("Ausgabe von ?"),
                             {QStringLiteral("Fristvorgaben"), QStringLiteral("Anzahlen und Kosten"),
                              QStringLiteral("Fristenplan")},
                             {Word(u'V'), Word(u'A'), Word(u'F')}, Word(u'V'));
}

TStringAlignGrid* TFristenSeite::GewaehlteTabelle(Word wahl) const {
    switch (wahl) {
    case u'V': return StringGrid1;
    case u'A': return StringGrid2;
    case u'F': return StringGrid3;
    // Any other answer gives null, on which the Excel export and the printing end without output.
    default: return nullptr;
    }
}

const TRadioGruppe* TFristenSeite::MatrixWahl() const {
    // The cost-matrix page may not exist; null then tells the callers to leave its choice out of
    // their headings.
    return F.SystemkostenSeite ? F.SystemkostenSeite->RadioGroup5 : nullptr;
}

void TFristenSeite::ExcelExport() {
    TStringAlignGrid* g = GewaehlteTabelle(AusgabeWahl());
    if (!g) return;
    // Each call returns the row for the next line, so the heading lines follow one another without
    // fixed row numbers.
    int r = ZeileToExcel(0, DruckKopfzeile(false));
    r = ZeileToExcel(r, Seitentitel());
    // The choice "Werte berechnen für" of the cost-matrix page.
    const TRadioGruppe* matrix = MatrixWahl();
    r = ZeileToExcel(r, matrix ? matrix->title() + FristEintrag(matrix) : QString());
    r = ZeileToExcel(r, RadioGroup7->title() + FristEintrag(RadioGroup7));
    // r is the next free row, so r + 1 leaves one blank row between the heading lines and the
    // table.
    GridToExcelMitTitel(r + 1, TGitterZellen(*g), Seitentitel());
}

void TFristenSeite::Drucken() {
    TStringAlignGrid* g = GewaehlteTabelle(AusgabeWahl());
    if (!g) return;
    const TRadioGruppe* matrix = MatrixWahl();
    GridDruckvorschau(DruckKopfzeile(false) + Seitentitel() + (matrix ? FristEintrag(matrix) : QString()), g);
}

void TFristenSeite::GrafikAusgabe() {
    const Word wahl = FrageMitAntworten(QStringLiteral("Grafische Ausgabe von ?"),
                                        {QStringLiteral("Fristanzahlen"), QStringLiteral("Fristkosten")},
                                        {Word(u'A'), Word(u'K')}, Word(u'A'));
    // Any answer but the two letters ends without a chart; from here on, not A means costs.
    if (wahl != u'A' && wahl != u'K') return;
    const bool anzahlen = wahl == u'A';
    TReihenGrafikVorgabe v;
    v.titel = (anzahlen ? QStringLiteral("Fristenplan-Anzahlen-") : QStringLiteral("Fristenplan-Kosten-")) +
              FristEintrag(RadioGroup7);
    v.xTitel = QStringLiteral("Jahre");
    v.yTitel = anzahlen ? QStringLiteral("Fristanzahlen") : QStringLiteral("Fristkosten");
    v.numerierung = QStringLiteral("Jahr");
    // Counts and costs alternate from column to column, so a step of 2 stays with one kind: counts
    // use 4, 6, 8 and so on, costs 5, 7, 9.
    v.ersteSpalte = anzahlen ? 4 : 5;
    v.spaltenSchritt = 2;
    // Kept in a named variable because TOhneNutzung stores only a reference to it. The wrapper
    // hides the closing usage row, whose values would otherwise be drawn among the counts or
    // costs.
    const TGitterZellen zellen(*StringGrid2);
    TabellenGrafikFenster(v, TOhneNutzung(zellen));
}
