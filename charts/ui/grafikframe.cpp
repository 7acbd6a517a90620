/*
 * Turns one chart model, CustomChart, into an interactive widget with a chart page, a point table,
 * a computed data table and a context menu. Changes go into CustomChart, and Neuzeichnen then
 * derives a page copy from it and builds a fresh picture, so code that alters the model has to
 * redraw afterwards. The current page number, the menu map and the point index are shared by menu
 * handlers, mouse clicks and exports. Images are drawn from the same page copy as the screen,
 * while streams carry the whole chart. The free functions at the end create a frame from the
 * shared chart record or copy one frame's chart into another.
 */
#include "grafikframe.h"

#include "achsenanpassung.h"
#include "bildschirm.h"
#include "dialoglauf.h"
#include "formanpassung.h"
#include "grafgrenzendlg.h"
#include "grafikaussehen.h"
#include "grafikdatei.h"
#include "grafikexport.h"
#include "grafikfenster.h"
#include "grafikzeichner.h"
#include "grafrec.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "optionswerte.h"
#include "protokoll.h"
#include "wertabfragen.h"
#include "zahlentext.h"
#include "zellentabelle.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QXYSeries>
#include <cmath>

// GrafikExport calls this with the path of the JPEG it has just saved, and does not use the
// result.
Port<bool(const QString&)> GrafikBildInTabelle("GrafikBildInTabelle", PortBedarf::Programm,
                                               [](const QString&) { return false; });
// DatenTabelleExportieren passes the data table with its edits plus the chart title, and hands the
// result on to its own caller.
Port<bool(const TZellenTabelle&, const QString&)>
    TabelleMitTitelExportieren("TabelleMitTitelExportieren", PortBedarf::Programm,
                               [](const TZellenTabelle&, const QString&) { return false; });

namespace {
// Only GrafikFrameErzeugen counts up; a frame constructed directly is not included.
int frameZaehler = 0; // frames created in this run; never reset
} // namespace

// The data table over the chart: computed per cell, edits kept per cell.
class TDatenTabellenModell : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Loads another chart state. The edits are dropped because they are keyed by position: an old
    // edit at row 2, column 1 would otherwise cover whatever value the new chart has there. The
    // reset brackets make attached views fetch everything again.
    void Setzen(const TGrafikModell* chart) {
        beginResetModel();
        tabelle_ = TDatenTabelle(chart);
        geaendert_.clear();
        endResetModel();
    }
    // Row 0 of the computed table holds the headings and is served by headerData, so the model has
    // one row fewer than the table. A valid parent gets 0, because cells have no children.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : tabelle_.Zeilen() - 1; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : tabelle_.Spalten(); }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
        if (rolle != Qt::DisplayRole) return {};
        return o == Qt::Horizontal ? QVariant(tabelle_.Zelle(0, s)) : QVariant(s + 1);
    }
    // An edited cell hides the computed value. Edits are keyed by model row, while the computed
    // table is read one row further down: model row 0 is table row 1.
    QVariant data(const QModelIndex& i, int rolle) const override {
        if (rolle == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
        const auto it = geaendert_.find({i.row(), i.column()});
        return it != geaendert_.end() ? it->second : tabelle_.Zelle(i.row() + 1, i.column());
    }
    // Keeps the input as plain text beside the table, without checking it and without touching the
    // chart. It therefore reaches the view and the table export, but not the drawing.
    bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override {
        if (rolle != Qt::EditRole) return false;
        geaendert_[{i.row(), i.column()}] = wert.toString();
        emit dataChanged(i, i);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
    }

private:
    TDatenTabelle tabelle_;
    // Key is (model row, column), both from 0 and without the heading row; Setzen empties it.
    std::map<std::pair<int, int>, QString> geaendert_;
};

// The data table as the exports read it: the header row, then the model's rows with their edits.
class TDatenTabellenZellen : public TZellenTabelle {
public:
    // Keeps only a reference, so the model must outlive this adapter.
    explicit TDatenTabellenZellen(const QAbstractTableModel& modell) : modell_(modell) {}
    // Adds back the heading row that the model leaves out of its own count.
    int RowCount() const override { return modell_.rowCount() + 1; }
    int ColCount() const override { return modell_.columnCount(); }
    int FixedRows() const override { return 1; }
    // Row 0 comes from the model's column headings and the others shift by one, so row 3 here is
    // model row 2. Reading through data() is what brings the user's edits into the export.
    QString Zelle(int spalte, int zeile) const override {
        if (zeile == 0) return modell_.headerData(spalte, Qt::Horizontal, Qt::DisplayRole).toString();
        return modell_.data(modell_.index(zeile - 1, spalte), Qt::DisplayRole).toString();
    }
    // Writing is ignored: the adapter is a read-only view for the exports.
    void ZelleSetzen(int, int, const QString&) override {}

private:
    const QAbstractTableModel& modell_;
};

// The points of every series, editable: series title, label, X, Y.
class TPunkteModell : public QAbstractTableModel {
public:
    TPunkteModell(TGrafikFrame& frame) : QAbstractTableModel(&frame), frame_(frame) {}
    // Flattens all series into one row list. With a first series of 3 points and a second of 2
    // there are 5 rows, and row 3 maps to series 1, point 0. It must run again whenever series or
    // points are added or removed, otherwise the stored indices miss or overrun the vectors;
    // Neuzeichnen does this on each redraw.
    void Setzen() {
        beginResetModel();
        orte_.clear();
        const auto& reihen = frame_.CustomChart.Reihen;
        for (std::size_t r = 0; r < reihen.size(); ++r)
            for (std::size_t p = 0; p < reihen[r].Punkte.size(); ++p)
                orte_.emplace_back(r, p);
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(orte_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 4; }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override {
        if (rolle != Qt::DisplayRole || o != Qt::Horizontal) return QAbstractTableModel::headerData(s, o, rolle);
        static const char* const koepfe[] = {"Reihe", "Label", "X", "Y"};
        return QString::fromUtf8(koepfe[s]);
    }
    QVariant data(const QModelIndex& i, int rolle) const override {
        if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
        // The row is looked up as an index pair and read straight from CustomChart, so changed
        // values show without a copy having to be kept in step.
        const auto [r, p] = orte_[std::size_t(i.row())];
        const TGrafikReihe& reihe = frame_.CustomChart.Reihen[r];
        const TGrafikPunkt& punkt = reihe.Punkte[p];
        switch (i.column()) {
        case 0: return reihe.Titel;
        case 1: return punkt.Label;
        case 2: return punkt.X;
        default: return punkt.Y;
        }
    }
    // Writes straight into CustomChart, unlike the data table, whose edits stay beside the chart.
    // The series title in column 0 is refused.
    bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override {
        if (rolle != Qt::EditRole || i.column() == 0) return false;
        const auto [r, p] = orte_[std::size_t(i.row())];
        TGrafikPunkt& punkt = frame_.CustomChart.Reihen[r].Punkte[p];
        if (i.column() == 1) {
            punkt.Label = wert.toString();
        } else {
            Extended zahl = 0;
            // Text that is not a number is rejected before anything is written, so the point keeps
            // its old value.
            if (!TextInWert(wert.toString(), zahl)) return false;
            (i.column() == 2 ? punkt.X : punkt.Y) = static_cast<double>(zahl);
        }
        // Has to come before the redraw: Neuzeichnen resets this model through Setzen, and the
        // index i is no longer valid after that.
        emit dataChanged(i, i);
        frame_.Neuzeichnen();
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        const auto f = QAbstractTableModel::flags(i);
        return i.column() == 0 ? f : f | Qt::ItemIsEditable;
    }

private:
    TGrafikFrame& frame_;
    // Series index and point index for each row. Indices rather than pointers, so that a
    // reallocated point vector does not leave them dangling.
    std::vector<std::pair<std::size_t, std::size_t>> orte_;
};

// Builds the pages first, then the menu, and draws last. The order matters: the menu connects to
// PanelZ, and the first Neuzeichnen needs ChartView. Pages are added in the order 0 chart, 1
// points, 2 data table, and SeiteZeigen relies on these numbers.
TGrafikFrame::TGrafikFrame(QWidget* parent) : QWidget(parent) {
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);

    Panel2 = new QLabel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFont(QFont(QStringLiteral("Tahoma"), 8));
    Panel2->hide();
    aussen->addWidget(Panel2);

    cxPageControl1 = new QStackedWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    aussen->addWidget(cxPageControl1, 1);

    // Page "Grafik": the chart and the hidden filter panel beside it.
    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("cxTabSheet1"));
    ChartView = new QChartView;
    ChartView->setObjectName(QStringLiteral("CustomChart"));
    ChartView->setRenderHint(QPainter::Antialiasing);
    // A graphics view receives its mouse events on the viewport, so a filter on ChartView itself
    // would not see the double click handled in eventFilter.
    ChartView->viewport()->installEventFilter(this);
    Splitter1->addWidget(ChartView);
    // Must run before the next line, which puts PanelGF3 into the splitter.
    FilterPanelAufbauen();
    Splitter1->addWidget(PanelGF3);
    PanelGF3->hide();
    cxPageControl1->addWidget(Splitter1);

    // Page "Tabelle": the points, editable.
    ChartGrid1 = new QTableView;
    ChartGrid1->setObjectName(QStringLiteral("ChartGrid1"));
    punkteModell_ = new TPunkteModell(*this);
    ChartGrid1->setModel(punkteModell_);
    cxPageControl1->addWidget(ChartGrid1);

    // The data-table page.
    auto* seite3 = new QWidget;
    seite3->setObjectName(QStringLiteral("cxTabSheet3"));
    {
        auto* l = new QVBoxLayout(seite3);
        l->setContentsMargins(0, 0, 0, 0);
        auto* kopf = new QHBoxLayout;
        cxButton1 = new QPushButton(QStringLiteral("Grafik"));
        cxButton1->setObjectName(QStringLiteral("cxButton1"));
        // Back to the chart through the menu entry, so its check follows.
        connect(cxButton1, &QPushButton::clicked, this,
                [this] { eintraege_["Datentabelleanzeigen1"]->trigger(); });
        kopf->addWidget(cxButton1);
        auto* schalter = new QToolBar;
        schalter->setObjectName(QStringLiteral("GridSchalterToolBar"));
        auto* breite = schalter->addAction(QStringLiteral("Spaltenbreite"));
        breite->setObjectName(QStringLiteral("ToolButton2"));
        breite->setToolTip(QStringLiteral("Spaltenbreite\noptimieren"));
        connect(breite, &QAction::triggered, this, [this] { FrameStringGrid->resizeColumnsToContents(); });
        auto* export_ = schalter->addAction(QStringLiteral("Tabellenexport"));
        export_->setObjectName(QStringLiteral("ToolButton3"));
        export_->setToolTip(QStringLiteral("Tabellenexport\nzu Microsoft-Excel"));
        connect(export_, &QAction::triggered, this, [this] { DatenTabelleExportieren(); });
        kopf->addWidget(schalter);
        kopf->addStretch(1);
        l->addLayout(kopf);
        FrameStringGrid = new QTableView;
        FrameStringGrid->setObjectName(QStringLiteral("FrameStringGrid"));
        datenModell_ = new TDatenTabellenModell(this);
        FrameStringGrid->setModel(datenModell_);
        l->addWidget(FrameStringGrid, 1);
    }
    cxPageControl1->addWidget(seite3);

    PanelZ = new QLabel(this);
    PanelZ->setObjectName(QStringLiteral("PanelZ"));
    QFont fuss(QStringLiteral("Arial"));
    fuss.setPixelSize(12);
    fuss.setBold(true);
    PanelZ->setFont(fuss);
    PanelZ->setMargin(3);
    PanelZ->hide();
    aussen->addWidget(PanelZ);

    MenueAufbauen();
    SeiteZeigen(0);
    CustomChart.HintergrundVerlauf.Sichtbar = false;
    Neuzeichnen();
}

TGrafikFrame::~TGrafikFrame() {
    // The filter backup holds only this run's chart, and frame names restart each run.
    if (!filterSicherung_.isEmpty()) QFile::remove(filterSicherung_);
}

// Builds the context menu and registers each entry in eintraege_ under its object name. That name
// is the key for the handlers below, for Eintrag and for the removal methods, so renaming an entry
// means changing those places too.
void TGrafikFrame::MenueAufbauen() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    struct TEintrag { const char* name; const char* text; bool haken; const char* kurz; };
    // Adds one entry; haken makes it checkable and kurz is its key sequence or null. The menu
    // passed in owns the action, and the map only refers to it.
    const auto hinzu = [this](QMenu* menue, const TEintrag& e) {
        QAction* a = menue->addAction(QString::fromUtf8(e.text));
        a->setObjectName(QString::fromUtf8(e.name));
        if (e.haken) a->setCheckable(true);
        if (e.kurz) a->setShortcut(QKeySequence(QString::fromUtf8(e.kurz)));
        eintraege_[a->objectName()] = a;
        return a;
    };
    const auto untermenue = [this](const char* name, const char* text) {
        QMenu* m = PopupMenu1->addMenu(QString::fromUtf8(text));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        eintraege_[QString::fromUtf8(name)] = m->menuAction();
        return m;
    };
    const TEintrag oben[] = {
        {"Ganzbildschirmanzeige1", "Grafikanzeige maximieren", false, nullptr},
        {"ParetoLiniehinzufgen1", "Pareto-Darstellung", false, nullptr},
        {"GrafikinDashboardbernehmen1", "Grafik in Dashboard übernehmen", false, nullptr},
        {"GrafikalsEinzelgrafikinDashboardbernehmen1", "Grafik als Einzelgrafik in Dashboard übernehmen", false, nullptr},
        {"XAchsealsDatumausgeben1", "X-Achse als Datum ausgeben", true, nullptr},
        {"Ausgabegrenzenanpassen1", "Ausgabegrenzen manuell anpassen", false, nullptr},
        {"YAchseanpassen1", "Y-Achse automatisch anpassen", false, "Ctrl+Y"},
        {"YAchsebeiNullbeginnen1", "Y-Achse bei Null beginnen", false, "Ctrl+0"},
        {"RechteAchsenutzen1", "Rechte Achse nutzen", false, "Ctrl+R"},
        {"NurlinkeYAchsenutzen1", "Nur linke Y-Achse nutzen", false, nullptr}};
    for (const auto& e : oben)
        hinzu(PopupMenu1, e);
    QMenu* sortieren = untermenue("Sortieren1", "Sortieren");
    for (const auto& e : {TEintrag{"Aufsteigend1", "Label alphanumerisch aufsteigend", false, nullptr},
                          TEintrag{"Absteigend1", "Label alphanumerisch absteigend", false, nullptr},
                          TEintrag{"Zahlenwerte1", "Y-Werte aufsteigend", false, nullptr},
                          TEintrag{"YWerteabsteigend1", "Y-Werte absteigend", false, nullptr}})
        hinzu(sortieren, e);
    hinzu(PopupMenu1, {"CheckBox3", "Statistische Linien für Einzelreihe", true, nullptr});
    QMenu* linien = untermenue("StatistischeLinien1", "Statistische Linien");
    int nummer = 0;
    for (const char* text : {"Minimum/Mittelwert/Maximum", "Mittelwert", "Maximum", "Minimum", "Summe",
                             "Ausgleichsfunktion", "Trend", "Glättung", "Median", "Standardabweichnung",
                             "Prozentuale Änderung"}) {
        // The position in the list becomes part of the name: "Median" is ninth and is called
        // StatistikLinie9. Inserting or reordering texts shifts the names that follow. The byte
        // array has to live until hinzu returns, since only a pointer into it is passed.
        const QByteArray name = "StatistikLinie" + QByteArray::number(++nummer);
        hinzu(linien, {name.constData(), text, false, nullptr});
    }
    for (const auto& e : {TEintrag{"Grafikfilterung", "Grafikfilterung", true, nullptr},
                          TEintrag{"Grafikanonymisieren1", "Grafik anonymisieren", true, nullptr},
                          TEintrag{"GrafikverteilenaufmehrereSeiten1", "Grafik verteilen auf mehrere Seiten", true, nullptr},
                          TEintrag{"Zoomenrckgngigmachen1", "Zoomen rückgängig machen", false, nullptr}})
        hinzu(PopupMenu1, e);
    PopupMenu1->addSeparator();
    for (const auto& e : {TEintrag{"Grafiktitelanzeigen1", "Grafiktitel anzeigen", true, nullptr},
                          TEintrag{"Grafiktiteleinzeilig1", "Grafiktitel einzeilig", false, "Ctrl+E"},
                          TEintrag{"EditorAnzeigen1", "Editor anzeigen", true, nullptr},
                          TEintrag{"ZusatzanzeigeAnzeigen", "Fußbalkenanzeige", true, nullptr},
                          TEintrag{"MarkerCheckBox", "Marker sichtbar", true, "Ctrl+M"}})
        hinzu(PopupMenu1, e);
    // Set before the toggled signal is connected further down, so checking it here does not cause
    // a title change and a redraw during construction.
    eintraege_["Grafiktitelanzeigen1"]->setChecked(true);
    QMenu* layout = untermenue("Layout1", "Layout");
    for (const auto& e : {TEintrag{"hemeladenundzuweisen1", "Layout (Theme) laden und zuweisen", false, nullptr},
                          TEintrag{"LayotThemazuweisen1", "Layout-Thema zuweisen", false, "Ctrl+T"},
                          TEintrag{"StandardgrafikohneTheme1", "Standardgrafik ohne Theme", false, "Ctrl+S"},
                          TEintrag{"Formateinstellungenladen1", "Formateinstellungen laden", false, nullptr},
                          TEintrag{"Formateinstellungenspeichern1", "Formateinstellungen speichern", false, nullptr},
                          TEintrag{"Standardfontzuweisen2", "Standardfont zuweisen", false, "Ctrl+F"},
                          TEintrag{"Schriftvergrern1", "Schrift vergrößern", false, "Ctrl++"},
                          TEintrag{"Schriftverkleinern1", "Schrift verkleinern", false, "Ctrl+-"},
                          TEintrag{"ReihenFarbenanpassen1", "Reihen-Farben korrigieren", false, nullptr},
                          TEintrag{"NeueReiheFarben1", "Neue Reihen-Farben", false, nullptr},
                          TEintrag{"StandardfarbenfrReihen1", "Standardfarben für Reihen", false, nullptr}})
        hinzu(layout, e);
    PopupMenu1->addSeparator();
    hinzu(PopupMenu1, {"TEEGrafikladen1", "TEE-Grafik laden", false, nullptr});
    hinzu(PopupMenu1, {"GrafiknachExcelb1", "Grafik nach Excel exportieren", false, nullptr});
    hinzu(PopupMenu1, {"GrafikinZwischenablagekopieren2", "Standardgrafik in Zwischenablage kopieren", false, "Ctrl+C"});
    QMenu* exportieren = untermenue("Grafikexportieren1", "Grafik/Daten exportieren");
    for (const auto& e : {TEintrag{"GrafikinStreamkopieren1", "Grafik in Grafikablage kopieren", false, nullptr},
                          TEintrag{"GrafikalsDateiabspeichern1", "Grafik als Datei abspeichern", false, nullptr},
                          TEintrag{"DatenalsHTMLinZwischenablagekopieren1", "Daten als HTML in Zwischenablage kopieren", false, nullptr},
                          TEintrag{"DatenalsXLSinZwischenablagekopieren1", "Daten nach MS-Excel exportieren", false, nullptr}})
        hinzu(exportieren, e);
    hinzu(PopupMenu1, {"Datentabelleanzeigen1", "Datentabelle anzeigen", true, nullptr});
    hinzu(PopupMenu1, {"PowerpointFolien1", "Powerpoint-Folie erstellen", false, nullptr});

    // The frame's own entries; the other commands are wired by the chart commands.
    connect(eintraege_["Grafiktitelanzeigen1"], &QAction::toggled, this,
            [this](bool an) { Titelanzeigeaktivieren(an); });
    connect(eintraege_["ZusatzanzeigeAnzeigen"], &QAction::toggled, PanelZ, &QWidget::setVisible);
    connect(eintraege_["EditorAnzeigen1"], &QAction::triggered, this, [this] { EditorAnzeigen(); });
    // The table is computed before its page appears, and each time the entry is checked, so it
    // matches the chart of that moment and earlier cell edits are gone.
    connect(eintraege_["Datentabelleanzeigen1"], &QAction::toggled, this, [this](bool an) {
        if (an) DatenToDatenGrid();
        SeiteZeigen(an ? 2 : 0);
    });
    connect(eintraege_["GrafikverteilenaufmehrereSeiten1"], &QAction::toggled, this, [this](bool an) {
        // At most ten points per page, the left axis following each page from a rounded first
        // label with an automatic increment.
        CustomChart.PunkteProSeite = an ? 10 : 0;
        if (an) {
            AchseAutomatisch(CustomChart.Links, true);
            CustomChart.Links.LabelsErstesRunden = true;
            CustomChart.Links.Schritt = 0;
        }
        // The page size must be set by now, because PageToolInit computes the page count from it.
        // SeiteWechseln then returns to page 1 and redraws. Unchecking sets the page size to 0 but
        // leaves the left axis as it was set above.
        PageToolInit(an);
        SeiteWechseln(1);
    });
    connect(eintraege_["Ganzbildschirmanzeige1"], &QAction::triggered, this,
            [this] { GrafikAnzeigeMaximieren(*this); });
    connect(eintraege_["GrafikalsDateiabspeichern1"], &QAction::triggered, this, [this] { GrafikExport(2); });
    connect(eintraege_["GrafiknachExcelb1"], &QAction::triggered, this, [this] { GrafikExport(3); });
    connect(eintraege_["LayotThemazuweisen1"], &QAction::triggered, this, [this] { StandardFontTheme(true); });
    connect(eintraege_["StandardgrafikohneTheme1"], &QAction::triggered, this, [this] { StandardFontTheme(false); });
    connect(eintraege_["Ausgabegrenzenanpassen1"], &QAction::triggered, this, [this] {
        // Redraws only when the dialog reports success.
        if (AusgabebereichDialog(CustomChart)) Neuzeichnen();
    });
    BefehleVerbinden();
    // Every entry on the frame, those of the submenus too, so their keys work; bound to the
    // frame, so two frames in one window each keep their own keys.
    for (const auto& [name, a] : eintraege_) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
}

// Gives null for an unknown or removed entry, which callers have to check. It uses find because
// operator[] would insert a null action under the name.
QAction* TGrafikFrame::Eintrag(const QString& name) const {
    const auto it = eintraege_.find(name);
    return it == eintraege_.end() ? nullptr : it->second;
}

namespace {
// Deleting the action also takes it out of the menu and the frame, so its shortcut stops working.
// The map entry has to go as well, or Eintrag would hand out a dangling pointer. A missing name is
// ignored, so a second call does no harm.
void Entfernen(std::map<QString, QAction*>& eintraege, const QString& name) {
    const auto it = eintraege.find(name);
    if (it == eintraege.end()) return;
    delete it->second;
    eintraege.erase(it);
}
} // namespace

// Used on the target of GrafikInFrameKopieren, so that a copied chart does not offer to be
// maximised again.
void TGrafikFrame::VollbildAnzeigeEntfernen() {
    Entfernen(eintraege_, QStringLiteral("Ganzbildschirmanzeige1"));
}

void TGrafikFrame::DashBoardDeaktivieren() {
    Entfernen(eintraege_, QStringLiteral("GrafikinDashboardbernehmen1"));
    Entfernen(eintraege_, QStringLiteral("GrafikalsEinzelgrafikinDashboardbernehmen1"));
}

// GrafikFrameErzeugen calls this for a new frame unless Entwicklerbetrieb is set.
void TGrafikFrame::DatenEintraegeEntfernen() {
    Entfernen(eintraege_, QStringLiteral("DatenalsHTMLinZwischenablagekopieren1"));
    Entfernen(eintraege_, QStringLiteral("DatenalsXLSinZwischenablagekopieren1"));
}

// GrafikFrameErzeugen calls this for a new frame when a main window exists.
void TGrafikFrame::GrafikZusatzOtionenEntfernen() {
    Entfernen(eintraege_, QStringLiteral("PowerpointFolien1"));
    Entfernen(eintraege_, QStringLiteral("GrafikinStreamkopieren1"));
}

void TGrafikFrame::contextMenuEvent(QContextMenuEvent* e) {
    PopupMenu1->popup(e->globalPos());
}

// A double click on the chart opens the editor and is consumed. A press is only noted in
// DiagnoseText and, like a resize, still reaches the view. On a resize the paging panel is moved,
// since no layout holds it in the corner.
bool TGrafikFrame::eventFilter(QObject* o, QEvent* e) {
    if (o == ChartView->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            EditorAnzeigen();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) DiagnoseText = QStringLiteral("Mousdown");
        if (e->type() == QEvent::Resize) PageToolAnordnen();
    }
    return QWidget::eventFilter(o, e);
}

// Rebuilds the visible chart from CustomChart without altering it: page cut, hatching and label
// texts are applied to a copy. Call it after each change to the model.
void TGrafikFrame::Neuzeichnen() {
    // What the view shows: the current page, bottom-axis texts by the label rule, the hatched
    // region by the record.
    seite_ = std::clamp(seite_, 1, SeitenZahl(CustomChart));
    TGrafikModell anzeige = SeitenModell();
    if (anzeige.Unten.Kategorien)
        for (TGrafikReihe& r : anzeige.Reihen)
            for (TGrafikPunkt& p : r.Punkte)
                p.Label = UntenLabelText(p.Label, XAchseAlsDatum);
    // Either source is enough: the axis is a date axis if the model says so or if the menu option
    // does.
    anzeige.Unten.Datum = anzeige.Unten.Datum || XAchseAlsDatum;
    // A fresh chart each time: axes replaced on a laid-out chart leave their old pictures behind.
    auto* chart = new QChart;
    ModellInChart(anzeige, *chart);
    // The view gives up the old chart when a new one is set, so it must be deleted here. It is
    // deleted only after the exchange, so the view does not point to a destroyed chart.
    QChart* alt = ChartView->chart();
    ChartView->setChart(chart);
    delete alt;
    // The series are new objects on each redraw and the click connections went with the old ones,
    // so they have to be made again.
    SerienVerbinden();
    if (punkteModell_) punkteModell_->Setzen();
    PageToolAnordnen();
}

// Copies the chart, reduces the copy to the current page and then adds the hatching from the
// record. Neuzeichnen, the click search and Bild all use it, so picture, click and exported image
// refer to the same page.
TGrafikModell TGrafikFrame::SeitenModell() const {
    TGrafikModell m = CustomChart;
    SeiteAusschneiden(m, seite_);
    SchraffurAusDiaRecord(DiaRecord, m);
    return m;
}

// Makes the points of line and scatter series clickable. Series of other kinds, such as bars, fail
// the cast and are skipped.
void TGrafikFrame::SerienVerbinden() {
    for (QAbstractSeries* s : ChartView->chart()->series()) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        if (!xy) continue;
        connect(xy, &QXYSeries::clicked, this, [this, xy](const QPointF& ort) {
            // The drawn series is traced back to the model by its title, and a title without a
            // match ends the click. The index found in CustomChart is then used in the page copy,
            // so SeitenModell must keep the order of the series.
            const int reihe = ReiheMitTitel(CustomChart, xy->name());
            if (reihe < 0) return;
            // The nearest point as shown; a data series on a later page starts further on.
            const TGrafikModell gezeigt = SeitenModell();
            const TGrafikReihe& r = gezeigt.Reihen[std::size_t(reihe)];
            // Number of points on the pages before this one. On page 3 with 10 points per page it
            // is 20, so the nearest shown point 4 is point 24 of the full series. Series in other
            // roles, or a chart without paging, get 0.
            const int versatz = r.Rolle == TReihenRolle::Daten && CustomChart.PunkteProSeite > 0
                                    ? (seite_ - 1) * CustomChart.PunkteProSeite
                                    : 0;
            const auto& punkte = r.Punkte;
            int naechster = -1;
            double abstand = 0;
            for (std::size_t i = 0; i < punkte.size(); ++i) {
                // The distance is taken in axis values, not in pixels. At equal distance the
                // earlier point stays, because only a smaller value replaces it.
                const double d = std::hypot(punkte[i].X - ort.x(), punkte[i].Y - ort.y());
                if (naechster < 0 || d < abstand) {
                    naechster = int(i);
                    abstand = d;
                }
            }
            if (naechster >= 0) PunktAngeklickt(reihe, naechster + versatz);
        });
    }
}

// Handles a click on point `punkt` of series `reihe`, both counted from 0 in the whole chart and
// not in the page. GrafikMausKlickArt decides: 1 offers to add the point, 0 shows its values,
// other values do nothing. Indices out of range are ignored, and an exception ends the handling
// silently instead of escaping into the event loop.
void TGrafikFrame::PunktAngeklickt(int reihe, int punkt) {
    try {
        if (reihe < 0 || std::size_t(reihe) >= CustomChart.Reihen.size()) return;
        const TGrafikReihe& r = CustomChart.Reihen[std::size_t(reihe)];
        if (punkt < 0 || std::size_t(punkt) >= r.Punkte.size()) return;
        const TGrafikPunkt& p = r.Punkte[std::size_t(punkt)];
        if (GrafikMausKlickArt == 1) {
            // Adding a point is offered only for records with X data.
            if (!DiaRecord.XDaten) return;
            QStringList werte = KlickPunktVorgaben(r.Titel, p.X, p.Y);
            GanzTyp ganz{}, reell{};
            reell[2] = reell[3] = true;
            if (!ZahlenFelderAbfragen(QStringLiteral("Angeklickten Punkt"),
                                      QStringLiteral("als neuen sichtbaren Punkt hinzufügen ?"), werte,
                                      ganz, reell,
                                      {QStringLiteral("Bezeichnung: "), QStringLiteral("X-Koordinate: "),
                                       QStringLiteral("Y-Koordinate: "),
                                       QStringLiteral("U=Unterhalb; O=Oberhalb der Linie")}))
                return;
            // A negative result leaves the picture as it is. Adding a point may move the vectors
            // in CustomChart, so r and p must not be used after this call.
            if (KlickPunktHinzufuegen(CustomChart, reihe, punkt, werte) >= 0) Neuzeichnen();
            return;
        }
        if (GrafikMausKlickArt != 0) return;
        QString text = QStringLiteral("Angeklickter Punkt: \n") + r.Titel + QLatin1Char('\n');
        // With X data, or without a label, the X value is shown; otherwise the label stands in for
        // it.
        if (DiaRecord.XDaten || p.Label.isEmpty())
            text += QStringLiteral("X-Wert: ") + VariantZahlKurz(p.X);
        else
            text += p.Label;
        text += QStringLiteral("\nY-Wert: ") + VariantZahlKurz(p.Y);
        MeldungImmer(text, 0);
    } catch (...) {
    }
}

// Sets the footer text and shows the footer exactly when the text is not empty. Without its menu
// entry nothing is changed.
void TGrafikFrame::ZusatzAnzeigeInit(const QString& zusatztext) {
    QAction* haken = Eintrag(QStringLiteral("ZusatzanzeigeAnzeigen"));
    if (!PanelZ || !haken) return;
    PanelZ->setText(zusatztext);
    haken->setChecked(!zusatztext.isEmpty());
    // Needed besides the check mark: toggled fires only when the state changes, so a footer whose
    // entry already had the right state would not be updated through it.
    PanelZ->setVisible(!zusatztext.isEmpty());
}

void TGrafikFrame::Titelanzeigeaktivieren(bool anzeigen) {
    TitelAnzeigen(CustomChart, anzeigen);
    Neuzeichnen();
}

// Applies the standard look, with palette colours allowed only if themeZuweisen is true. The flag
// and the complex-chart mode surround StandardAussehen and are set back afterwards, the flag to
// true whatever it was before.
void TGrafikFrame::StandardFontTheme(bool themeZuweisen) {
    PalettenFarbenErlaubt = themeZuweisen;
    if (ISKomplexGrafik) KomplexGrafikModus(true);
    SeiteZeigen(0);
    // An exception is caught here so that the mode and the colour flag are still set back and the
    // chart is redrawn.
    try {
        StandardAussehen(CustomChart);
    } catch (...) {
    }
    if (ISKomplexGrafik) KomplexGrafikModus(false);
    PalettenFarbenErlaubt = true;
    Neuzeichnen();
}

// Gives the chart the standard look with theme and then adjusts the Y axis. If the filter panel's
// Pareto box is checked, the first series gets the default marker visibility and the second shows
// none.
void TGrafikFrame::StandardAchsenundFont() {
    StandardFontTheme(true);
    YAchseAbNullAnpassen(CustomChart);
    auto* pareto = PanelGF3->findChild<QCheckBox*>(QStringLiteral("cxCheckBoxPareto"));
    if (pareto && pareto->isChecked() && !CustomChart.Reihen.empty()) {
        CustomChart.Reihen[0].Marken.Sichtbar = MarkerVorgabe;
        if (CustomChart.Reihen.size() > 1) CustomChart.Reihen[1].Marken.Sichtbar = false;
    }
    // StandardFontTheme has already redrawn, but before the axis and marker changes made here.
    Neuzeichnen();
}

// Brings the menu checks in line with the chart and returns whether at least one series shows its
// markers. Entries that have been removed are skipped.
bool TGrafikFrame::MarkerAbfrage() {
    bool sichtbar = false;
    for (const TGrafikReihe& r : CustomChart.Reihen)
        sichtbar = sichtbar || r.Marken.Sichtbar;
    if (QAction* a = Eintrag(QStringLiteral("MarkerCheckBox"))) a->setChecked(sichtbar);
    if (QAction* a = Eintrag(QStringLiteral("Grafiktitelanzeigen1"))) {
        // Without the blocker, a changed check would run Titelanzeigeaktivieren and redraw,
        // although the state is only being read from the chart. The marker entry above is set with
        // its signals on.
        const QSignalBlocker still(a);
        a->setChecked(CustomChart.Titel.Sichtbar);
    }
    return sichtbar;
}

// Changes only the model; the caller has to redraw.
void TGrafikFrame::MarkerAutoPosition(bool autopositionVorgabe) {
    for (TGrafikReihe& r : CustomChart.Reihen)
        r.Marken.AutoPosition = autopositionVorgabe;
}

// Draws the current page as an export image. The size is worked out from art, rotation and images
// per page, then the picture is drawn, turned if wanted, and scaled to the export size for art 2.
// A null image is returned at once, before any of the later steps touch it.
QImage TGrafikFrame::EinzelGrafik(bool drehen, bool ohneRechteAchse, int schriftHoehe, int art,
                                  int bilderProSeite) {
    const int w = GrafikExportBreiteAktuell, h = GrafikExportHoeheAktuell;
    int breite = 0, hoehe = 0;
    // drehen affects both this size and the turning below, so the two have to be changed together.
    EinzelGrafikMasse(art, drehen, w, h, bilderProSeite, breite, hoehe);
    QImage bild = Bild(ohneRechteAchse, schriftHoehe, breite, hoehe);
    if (bild.isNull()) return bild;
    if (drehen)
        for (int i = 0; i < 3; ++i)
            BitmapDrehen(bild);
    if (art == 2) BilinearSkalieren(bild, w, h);
    // Comes last so that it works on the final pixels, after turning and scaling.
    return SechzehnFarben(bild);
}

// Draws from a local page copy, so nothing done to the model for the image can reach CustomChart.
QImage TGrafikFrame::Bild(bool ohneRechteAchse, int schriftHoehe, int breite, int hoehe) const {
    TGrafikModell bildModell = SeitenModell();
    return GrafikBitmapErstellen(false, ohneRechteAchse, schriftHoehe, breite, hoehe, bildModell);
}

// Exports the current page: 1 to the clipboard, 2 to a file, 3 as a JPEG handed on to a table.
// Other numbers, or an image that could not be made, end without effect. Each GrafikExportArt
// except 0 leaves out the right axis.
void TGrafikFrame::GrafikExport(int exportNummer) {
    if (exportNummer < 1 || exportNummer > 3) return;
    const QImage bild = EinzelGrafik(GrafikExportDrehen, GrafikExportArt != 0, GrafikExportSchrift,
                                     GrafikExportArt, 1);
    if (bild.isNull()) return;
    if (exportNummer == 1) {
        QApplication::clipboard()->setImage(bild);
    } else if (exportNummer == 2) {
        AlsGrafikSpeichern(bild, QString());
    } else {
        // The name is fixed, so repeated exports use the same file in the home directory. The
        // table step runs only if saving succeeded.
        const QString datei = QDir(HomeVerzeichnis()).filePath(QStringLiteral("TempTeeGrafik.jpg"));
        if (AlsGrafikSpeichern(bild, datei)) GrafikBildInTabelle(datei);
    }
}

// Reads into a local chart first, so a stream that cannot be read leaves the current chart and
// picture untouched and gives false. The message text is not passed on.
bool TGrafikFrame::GrafikFromStream(const QByteArray& stream) {
    TGrafikModell neu;
    QString meldung;
    if (!GrafikAusAblage(stream, neu, meldung)) return false;
    AchsenAutomatischSetzen(neu, false);
    CustomChart = std::move(neu);
    Neuzeichnen();
    return true;
}

// Writes the full chart, not the page copy, so all pages are there when GrafikFromStream reads it
// back.
QByteArray TGrafikFrame::GrafikAlsStream() const {
    QByteArray stream;
    GrafikInAblage(stream, CustomChart);
    return stream;
}

// Builds the paging panel at the first call and afterwards only shows or hides it. It is a child
// of the chart view without a layout around it, so it floats over the picture and has to be placed
// by PageToolAnordnen.
void TGrafikFrame::PageToolInit(bool sichtbar) {
    if (!PageTool) {
        // Red page number with a grey shadow between the arrows, on a gradient to silver;
        // an arrow without a page beyond it is disabled.
        PageTool = new QWidget(ChartView);
        PageTool->setObjectName(QStringLiteral("PageTool"));
        PageTool->setAttribute(Qt::WA_StyledBackground);
        PageTool->setStyleSheet(QStringLiteral(
            "#PageTool { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, "
            "stop:1 #c0c0c0); border: 1px solid #808080; }"));
        auto* l = new QHBoxLayout(PageTool);
        l->setContentsMargins(2, 1, 2, 1);
        l->setSpacing(4);
        SeiteZurueck = new QToolButton(PageTool);
        SeiteZurueck->setObjectName(QStringLiteral("SeiteZurueck"));
        SeiteZurueck->setArrowType(Qt::LeftArrow);
        SeiteZurueck->setAutoRaise(true);
        // May ask for a page outside the range; SeiteWechseln limits it.
        connect(SeiteZurueck, &QToolButton::clicked, this, [this] { SeiteWechseln(seite_ - 1); });
        SeitenNummer = new QLabel(SeitenText(1, 1), PageTool);
        SeitenNummer->setObjectName(QStringLiteral("SeitenNummer"));
        SeitenNummer->setAlignment(Qt::AlignCenter);
        SeitenNummer->setStyleSheet(QStringLiteral("color: #ff0000;"));
        auto* schatten = new QGraphicsDropShadowEffect(SeitenNummer);
        schatten->setOffset(1, 1);
        schatten->setBlurRadius(0);
        schatten->setColor(QColor(0x80, 0x80, 0x80));
        SeitenNummer->setGraphicsEffect(schatten);
        SeiteVor = new QToolButton(PageTool);
        SeiteVor->setObjectName(QStringLiteral("SeiteVor"));
        SeiteVor->setArrowType(Qt::RightArrow);
        SeiteVor->setAutoRaise(true);
        connect(SeiteVor, &QToolButton::clicked, this, [this] { SeiteWechseln(seite_ + 1); });
        l->addWidget(SeiteZurueck);
        l->addWidget(SeitenNummer);
        l->addWidget(SeiteVor);
    }
    PageTool->setVisible(sichtbar);
    PageToolAnordnen();
}

// Updates number, arrows and position of the paging panel, and does nothing until PageToolInit has
// built it. Runs after each redraw and each resize of the chart.
void TGrafikFrame::PageToolAnordnen() {
    if (!PageTool) return;
    const int seiten = SeitenZahl(CustomChart);
    SeitenNummer->setText(SeitenText(seite_, seiten));
    SeiteZurueck->setEnabled(seite_ > 1);
    SeiteVor->setEnabled(seite_ < seiten);
    // The width depends on the page text, so the size must be settled before the position is
    // computed. In a 600 × 400 view a panel of 80 × 24 goes to x = 600 - 80 - 12 = 508 and y =
    // 364. In a very small view the position stops at 0.
    PageTool->adjustSize();
    // In the chart's lower right corner.
    PageTool->move(std::max(0, ChartView->width() - PageTool->width() - 12),
                   std::max(0, ChartView->height() - PageTool->height() - 12));
    PageTool->raise();
}

// Limits the request to the existing pages before redrawing: page 0 becomes 1, and a page past the
// end becomes the last.
void TGrafikFrame::SeiteWechseln(int seite) {
    seite_ = std::clamp(seite, 1, SeitenZahl(CustomChart));
    Neuzeichnen();
}

// Computes the data table anew from the full chart, not just the current page. Edits made in the
// table before are lost.
void TGrafikFrame::DatenToDatenGrid() {
    datenModell_->Setzen(&CustomChart);
    FrameStringGrid->resizeColumnsToContents();
}

// The adapter is a temporary that lives until the call returns, so the export must not keep a
// reference to it. Several title lines are joined with blanks.
bool TGrafikFrame::DatenTabelleExportieren() {
    return TabelleMitTitelExportieren(TDatenTabellenZellen(*datenModell_),
                                      CustomChart.Titel.Zeilen.join(QLatin1Char(' ')));
}

// Shows page 0 (chart), 1 (points) or 2 (data table). The points are reloaded here, but page 2
// shows what DatenToDatenGrid loaded last, so that has to be called first.
void TGrafikFrame::SeiteZeigen(int seite) {
    cxPageControl1->setCurrentIndex(seite);
    if (seite == 1) {
        punkteModell_->Setzen();
        ChartGrid1->resizeColumnsToContents();
    }
}

// Lets the user edit title, visibility and colour of each series in a modal dialog. The table
// works on copies that are written back only on OK. An exception is recorded in DiagnoseText and
// goes no further.
void TGrafikFrame::EditorAnzeigen() {
    try {
        QDialog dlg(this);
        dlg.setObjectName(QStringLiteral("GrafikEditor"));
        dlg.setWindowTitle(QStringLiteral("Grafik bearbeiten"));
        auto* l = new QVBoxLayout(&dlg);
        auto* tabelle = new QTableWidget(int(CustomChart.Reihen.size()), 3, &dlg);
        tabelle->setObjectName(QStringLiteral("Reihen"));
        tabelle->setHorizontalHeaderLabels({QStringLiteral("Titel"), QStringLiteral("Sichtbar"), QStringLiteral("Farbe")});
        // The colour cell shows the series colour and keeps it in its data.
        const auto farbeZeigen = [](QTableWidgetItem* zelle, TFarbe farbe) {
            // The value is stored beside the background because FarbeStandard has no colour of its
            // own to show. Such a cell displays the word "Standard", and reading the background
            // back could not recover it.
            zelle->setData(Qt::UserRole, QVariant::fromValue<quint32>(farbe));
            const QColor c = farbe == FarbeStandard ? QColor() : FarbeAlsQColor(farbe);
            zelle->setBackground(c.isValid() ? QBrush(c) : QBrush());
            zelle->setText(c.isValid() ? QString() : QStringLiteral("Standard"));
        };
        for (int i = 0; i < tabelle->rowCount(); ++i) {
            const TGrafikReihe& r = CustomChart.Reihen[std::size_t(i)];
            tabelle->setItem(i, 0, new QTableWidgetItem(r.Titel));
            auto* sichtbar = new QTableWidgetItem;
            // Leaves out the editable flag, so the cell offers only its check box.
            sichtbar->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            sichtbar->setCheckState(r.Aktiv ? Qt::Checked : Qt::Unchecked);
            tabelle->setItem(i, 1, sichtbar);
            auto* farbe = new QTableWidgetItem;
            farbe->setFlags(Qt::ItemIsEnabled);
            farbeZeigen(farbe, r.Farbe);
            tabelle->setItem(i, 2, farbe);
        }
        connect(tabelle, &QTableWidget::cellClicked, &dlg, [tabelle, &dlg, farbeZeigen](int zeile, int spalte) {
            if (spalte != 2) return;
            QTableWidgetItem* zelle = tabelle->item(zeile, 2);
            const TFarbe alt = zelle->data(Qt::UserRole).value<quint32>();
            // A series with the standard colour has nothing to preselect, so the choice starts at
            // black. Cancelling keeps the stored value, and the standard colour with it.
            QColorDialog wahl(alt == FarbeStandard ? QColor(Qt::black) : FarbeAlsQColor(alt), &dlg);
            if (DialogLauf(wahl) == QDialog::Accepted) farbeZeigen(zelle, QColorAlsFarbe(wahl.selectedColor()));
        });
        tabelle->horizontalHeader()->setStretchLastSection(true);
        l->addWidget(tabelle);
        auto* grenzen = new QPushButton(QStringLiteral("Grafikkonfiguration"), &dlg);
        grenzen->setObjectName(QStringLiteral("Grenzen"));
        // Works on CustomChart directly, so its changes do not wait for OK in the editor.
        connect(grenzen, &QPushButton::clicked, &dlg, [this] { AusgabebereichDialog(CustomChart); });
        l->addWidget(grenzen);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
        connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
        l->addWidget(knoepfe);
        if (DialogLauf(dlg) == QDialog::Accepted) {
            // Table row i belongs to series i, as when the table was filled, so the series list
            // must not be reordered or shortened while the dialog is open.
            for (int i = 0; i < tabelle->rowCount(); ++i) {
                TGrafikReihe& r = CustomChart.Reihen[std::size_t(i)];
                r.Titel = tabelle->item(i, 0)->text();
                r.Aktiv = tabelle->item(i, 1)->checkState() == Qt::Checked;
                r.Farbe = tabelle->item(i, 2)->data(Qt::UserRole).value<quint32>();
            }
        }
        // Redraws after Cancel too, because the configuration button may already have changed the
        // chart.
        Neuzeichnen();
    } catch (...) {
        DiagnoseText = QStringLiteral("Fehler");
    }
}

// Creates the frame if `frame` is null, otherwise reuses it, and draws the shared record into it
// if that holds points. The parent widget owns the frame, so the caller must set its pointer to
// null once the parent has destroyed it. An empty record leaves a reused frame's chart as it was.
TGrafikFrame* GrafikFrameErzeugen(TGrafikFrame*& frame, QWidget* parent) {
    if (!frame) {
        frame = new TGrafikFrame(parent);
        // Counted before naming, so the first frame is GrafikFrame1. Since the counter never goes
        // back, a name is not given twice in one run.
        ++frameZaehler;
        if (!Entwicklerbetrieb) frame->DatenEintraegeEntfernen();
        frame->setObjectName(QStringLiteral("GrafikFrame") + QString::number(frameZaehler));
        FrameEinsetzen(frame, parent, true);
        frame->TeeSpeicherPfad.clear();
        frame->ISKomplexGrafik = false;
        frame->ChartView->setFrameStyle(GrafikMitRand ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        if (HauptfensterVorhanden()) frame->GrafikZusatzOtionenEntfernen();
        FrameAnpassen(frame);
    }
    if (GrafRec && GrafRec->nPts > 0) {
        // Drawing into the frame's model does not yet change the picture; the redraw in the next
        // line does.
        GrafRecZeichnen(frame->DiaRecord, frame->CustomChart);
        frame->Neuzeichnen();
        frame->ZusatzAnzeigeInit(GrafRec->Paneltext);
    }
    return frame;
}

// Copies the chart of `quelle` into `ziel` through a stream, adapts the font sizes and sets the
// window title and footer. `fenster` may be null, and then no title is set. The shared chart
// record is emptied on the way.
void GrafikInFrameKopieren(const TGrafikFrame& quelle, const QString& zusatztext, QWidget* fenster,
                           TGrafikFrame& ziel) {
    // Taken first, so that clearing the shared record and replacing the target's chart cannot
    // affect what is copied.
    const QByteArray stream = quelle.GrafikAlsStream();
    if (GrafRec) {
        GrafRec->nPts = 0;
        GrafRecInit();
    }
    // The other sizes follow from this one. With GrafikSchrifthoehe 12 the title gets 12, the axis
    // titles 11, legend and labels 10 and the right axis title 9. A complex chart starts from 10
    // and gets 10, 9, 8 and 7.
    GrafSchrifthoehe = GrafikSchrifthoehe - (ziel.ISKomplexGrafik ? 2 : 0);
    const int s = GrafSchrifthoehe;
    // Replaces the whole model, fonts included, so the sizes can be set only afterwards.
    ziel.GrafikFromStream(stream);
    TGrafikModell& m = ziel.CustomChart;
    m.Titel.Schrift.Groesse = s;
    m.Legende.Schrift.Groesse = s - 2;
    m.Unten.TitelSchrift.Groesse = m.Links.TitelSchrift.Groesse = s - 1;
    m.Unten.LabelSchrift.Groesse = m.Links.LabelSchrift.Groesse = s - 2;
    m.Rechts.TitelSchrift.Groesse = s - 3;
    ziel.VollbildAnzeigeEntfernen();
    if (fenster) {
        // If the chart has no title, the left axis title names the window instead.
        const QString titel = m.Titel.Zeilen.join(QLatin1Char(' '));
        fenster->setWindowTitle(QStringLiteral("Grafik: ") + (titel.isEmpty() ? m.Links.Titel : titel));
    }
    ziel.ZusatzAnzeigeInit(zusatztext);
    YAchseAbNullAnpassen(m);
    // The redraw inside GrafikFromStream came before the font sizes and the axis adjustment.
    ziel.Neuzeichnen();
}

// Number of frames GrafikFrameErzeugen has created so far, including those already destroyed.
int GrafikFrameZaehler() {
    return frameZaehler;
}
