/*
 * Implements the spreadsheet frame: one workbook in memory, shown by a table model and view, with
 * tabs, a formula bar, toolbars, a popup menu, zoom and printing around it. The constructor builds
 * the widgets and then connects them; FIsUpdate holds back the state updates until
 * ErzeugungAbschliessen ends the set-up. Typed text reaches a cell through ZelleSchreiben, which
 * pushes an undo command that does the writing. The active sheet's index in the workbook drives
 * the rest, and a change of sheet runs through AktivesBlattGewechselt. Workbook rows and columns
 * count from 1, those of the Qt model from 0.
 */
#include "datenblattframe.h"

#include "datenblattmodell.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "excelformel.h"
#include "excellesen.h"
#include "fensteranbindung.h"
#include "formatkopie.h"
#include "inidatei.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektdateien.h"
#include "stichprobendienste.h"
#include "werkzeuge.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Counts the frames created so far and numbers their object names. It is not lowered when a frame
// goes, so a number is not used twice in one run.
int RahmenZaehler = 0;

// The file filter of the open and save dialogs.
const char DateiFilter[] = "Excel 97-2003-Arbeitsmappe| *.xls|Excel-Arbeitsmappe|*.xlsx";

// Items of a toolbar: a name, or "menu>item" (">" nests) for items in a drop-down menu.
struct TSchalterLeiste {
    const char* titel;
    std::vector<const char*> eintraege;
};

// The order of the toolbars matters beyond the display. Their object names, which the saved
// settings refer to, are numbered by position, and "Funktionen" is addressed elsewhere as index 8.
// The last part of an entry is its key in aktionen_, so two toolbar entries ending alike would
// overwrite each other there.
const std::vector<TSchalterLeiste>& SchalterTabelle()
{
    static const std::vector<TSchalterLeiste> t{
        {"Speichern/Drucken...",
         {"Öffnen", "Speichern", "Rückgängig", "Wiederherstellen", "Drucken", "Druckvorschau",
          "Seite einrichten"}},
        {"Fenster",
         {"Einfrieren>Fenster einfrieren", "Einfrieren>Einfrieren aufheben",
          "Einfrieren>Oberste Zeile einfrieren", "Einfrieren>Erste Spalte einfrieren"}},
        {"Zwischenablage", {"Einfügen", "Ausschneiden", "Kopieren"}},
        {"Schriftart",
         {"#Schriftname", "#Schriftgröße", "Schrift vergrößern", "Schrift verkleinern", "Fett", "Kursiv",
          "Unterstrichen", "Durchgestrichen", "Schriftfarbe", "Füllfarbe"}},
        {"Ausrichtung",
         {"Top Align", "Middle Align", "Bottom Align", "Linksbündig", "Zentriert", "Rechtsbündig",
          "Einzug verkleinern", "Einzug vergrößern", "Zeilenumbruch",
          "Verbinden>Verbinden und zentrieren", "Verbinden>Verbinden über", "Verbinden>Zellen verbinden",
          "Verbinden>Zellenverbund aufheben"}},
        {"Zellen",
         {"Einfügen>Zeile einfügen", "Einfügen>Spalte einfügen", "Einfügen>Tabellenblatt einfügen",
          "Löschen>Zeilen löschen", "Löschen>Spalten löschen", "Löschen>Tabellenblatt löschen",
          "Löschen>Alle Tabellenblätter löschen", "Format>Zeilenhöhe automatisch anpassen",
          "Format>Spaltenbreite automatisch anpassen", "Format>Sichtbarkeit>Zeilen ausblenden",
          "Format>Sichtbarkeit>Spalten ausblenden", "Format>Sichtbarkeit>Tabellenblatt ausblenden",
          "Format>Sichtbarkeit>Zeilen einblenden", "Format>Sichtbarkeit>Spalten einblenden",
          "Format>Sichtbarkeit>Tabellenblatt einblenden", "Format>Tabellenblatt umbenennen"}},
        {"Bearbeiten",
         {"Rahmen>Rahmen unten", "Rahmen>Rahmen oben", "Rahmen>Rahmen links", "Rahmen>Rahmen rechts",
          "Rahmen>Kein Rahmen", "Rahmen>Alle Linien", "Rahmen>Linien außen", "Rahmen>Dicke Linien außen",
          "Rahmen>Doppelte Linie unten", "Rahmen>Dicke Linie unten", "Rahmen>Linie unten und oben",
          "Rahmen>Linie oben und dicke Linie unten", "Rahmen>Linie oben und doppelte Linie unten",
          "Rahmen>Mehr...", "Auffüllen>Unten", "Auffüllen>Rechts", "Auffüllen>Oben", "Auffüllen>Links",
          "Entfernen>Alles entfernen", "Entfernen>Format entfernen", "Entfernen>Inhalt entfernen"}},
        {"Illustrationen",
         {"Grafik einfügen", "Formen>Rect", "Formen>Round Rect", "Formen>Ellipse", "Form füllen"}},
        {"Funktionen", {}},
        {"Anzeigen", {"Gitter", "Köpfe", "Formeln"}},
        {"Zoom", {"Verkleinern", "Vergrößern", "100%"}},
        {"Ausrichten", {"Nach vorn", "Nach hinten"}},
        {"Sortierung", {"Sortieren von A bis Z", "Sortieren von Z bis A"}},
    };
    return t;
}

// The popup menu: "-" a separator, "menu>item" an item of a sub-menu.
const std::vector<const char*>& PopupTabelle()
{
    // These texts are keys too: Verbinden looks the items up by them, with "Menü:" in front. A
    // changed spelling here must be changed there as well, or the item loses its command.
    static const std::vector<const char*> t{
        "Aktuelles Datenblatt als Stichprobe einlesen", "Neues Datenblatt anlegen", "Anzeige aktualisieren",
        "-", "Speichern", "Öffnen", "Ausschneiden", "Kopieren", "Einfügen", "Rückgängig",
        "Wiederherstellen", "-", "Alles auswählen", "Standardfont für Auswahl zuweisen",
        "Spaltenbreite für Auswahll vorgeben", "Zeilenhöhe für Auswahl vorgeben",
        "Zeilenhöhe automatisch anpassen", "Zeile einfügen", "Zeile löschen", "Spalte einfügen",
        "Zellinhalte löschen", "-", "Seite löschen", "Alle Seiten (außer 1.) löschen", "Seite einfügen",
        "Seite umbenennen", "Seite schützen", "Seitenschutz aufheben", "-",
        "Druckeroptionen>Drucker Setup", "Druckeroptionen>Druckbereich festlegen",
        "Druckeroptionen>Druckbereich löschen", "Druckeroptionen>Druckvorschau", "Drucken", "-",
        "Eingabebereich und Schalter anzeigen", "Anzeige>R1C1 &Anzeige", "Anzeige>Anzeige 100%",
        "Anzeige>Anzeige verkleinern", "Anzeige>Anzeige vergrößern", "Anzeige>Schaltereinstellungen laden",
        "Anzeige>Schaltereinstellungen speichern", "Format/Formeln>Zellen formatieren",
        "Format/Formeln>Zeilenhöhe automatisch anpassen", "Format/Formeln>Spaltenbreite automatisch anpassen",
        "Format/Formeln>&Formeln automatisch berechnen", "Format/Formeln>&Neu berechnen aller Formeln"};
    return t;
}

// Items that are check boxes or toggle buttons.
bool IstUmschalter(const QString& t)
{
    // The test is on the visible text and not on the key, so popup items match without their
    // "Menü:" prefix. An ampersand belongs to the text and has to be listed with it.
    static const QStringList u{"Gitter", "Köpfe", "Formeln", "Fett", "Kursiv", "Unterstrichen",
                               "Durchgestrichen", "Top Align", "Middle Align", "Bottom Align",
                               "Linksbündig", "Zentriert", "Rechtsbündig", "Zeilenumbruch",
                               "Eingabebereich und Schalter anzeigen", "R1C1 &Anzeige",
                               "&Formeln automatisch berechnen"};
    return u.contains(t);
}

// One edit of a cell for the undo history: the cell before and after (absent: no cell).
class TZellAenderung : public QUndoCommand {
public:
    TZellAenderung(TFeaturesMainForm& f, int blatt, int zeile, int spalte,
                   std::optional<TExcelZelle> vorher, std::optional<TExcelZelle> nachher, int sitzung)
        : f_(f), blatt_(blatt), zeile_(zeile), spalte_(spalte), sitzung_(sitzung),
          vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}
    void undo() override { setzen(vorher_); }
    // QUndoStack::push calls redo at once, so pushing the command is what first writes the new
    // cell.
    void redo() override { setzen(nachher_); }
    // Equal ids make the stack offer a new command to the previous one through mergeWith; Qt's
    // default of -1 would rule that out.
    int id() const override { return 1; }
    // One stay in the formula bar on one cell is one step.
    bool mergeWith(const QUndoCommand* anderer) override
    {
        // Qt has compared the ids before this call. The cast holds as long as no other kind of
        // command on this stack returns 1.
        const auto* a = static_cast<const TZellAenderung*>(anderer);
        // Number 0 stands for edits outside the formula bar, and those stay separate steps even on
        // the same cell.
        if (sitzung_ == 0 || a->sitzung_ != sitzung_ || a->blatt_ != blatt_ || a->zeile_ != zeile_ ||
            a->spalte_ != spalte_)
            return false;
        // The new end state is taken over while vorher_ stays. Typing 1, 12, 123 in one stay
        // leaves a single command that undoes straight to the cell before the first key.
        nachher_ = a->nachher_;
        return true;
    }

private:
    // Puts the cell into the given state; undo and redo differ in nothing but the state they pass.
    // An absent state erases the map entry, so a cell that did not exist before is gone again
    // after undo.
    void setzen(const std::optional<TExcelZelle>& z)
    {
        // The command holds a sheet index, and the workbook may have fewer sheets by the time it
        // runs.
        if (blatt_ >= int(f_.Mappe.blaetter.size()))
            return;
        TExcelBlatt& b = f_.Mappe.blaetter[size_t(blatt_)];
        if (z)
            b.zellen[{zeile_, spalte_}] = *z;
        else
            b.zellen.erase({zeile_, spalte_});
        // Off while the formula bar has the focus, so typing there does not recalculate the
        // workbook with each key.
        if (f_.AutoBerechnen)
            MappeNeuBerechnen(f_.Mappe);
        f_.Modell->Aktualisieren();
    }
    TFeaturesMainForm& f_;
    // The sheet is kept as an index because a pointer would break when the sheet list grows or
    // shrinks.
    int blatt_, zeile_, spalte_;
    int sitzung_; // the stay in the formula bar; 0: another edit
    std::optional<TExcelZelle> vorher_, nachher_;
};

// The in-place editor hands each change of its text to the frame's memo.
class TZellDelegat : public QStyledItemDelegate {
public:
    // The frame is the parent and frees the delegate, so f_ outlives it.
    TZellDelegat(TFeaturesMainForm& f) : QStyledItemDelegate(&f), f_(f) {}
    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(eltern, o, i);
        // Opening the editor already counts as editing: FEditingFlag stays set after the editor
        // closes, even if the cell keeps its text.
        f_.FIsEditorMode = true;
        f_.FEditingFlag = true;
        if (auto* zeile = qobject_cast<QLineEdit*>(e))
            QObject::connect(zeile, &QLineEdit::textChanged, &f_, [this](const QString& t) {
                // The text is mirrored for display. As the memo has no focus here, its textChanged
                // handler ignores the change, and the cell is written later through the model's
                // Eingabe.
                if (!f_.memCellText->hasFocus())
                    f_.memCellText->setPlainText(t);
            });
        return e;
    }
    void destroyEditor(QWidget* e, const QModelIndex& i) const override
    {
        f_.FIsEditorMode = false;
        QStyledItemDelegate::destroyEditor(e, i);
    }

private:
    TFeaturesMainForm& f_;
};

QToolButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis)
{
    auto* k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setText(text);
    k->setToolTip(hinweis);
    return k;
}

} // namespace

TFeaturesMainForm::TFeaturesMainForm(QWidget* eltern) : QMainWindow(eltern)
{
    // A QMainWindow is a window of its own by default, even with a parent. This flag turns it into
    // a child widget that can sit inside another form.
    setWindowFlags(Qt::Widget);
    // LayoutAktualisieren and SchalterAusZelle return at once while this is set.
    // ErzeugungAbschliessen clears it.
    FIsUpdate = true;
    Drucker.setPageSize(QPageSize(QPageSize::A4));
    Drucker.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    // Building has to come first: Verbinden looks up actions and uses the model, the view and the
    // history that are made here.
    Aufbauen();
    Verbinden();
}

TFeaturesMainForm::~TFeaturesMainForm()
{
    // The question is asked when something was edited and no project is active. It comes before
    // the members are destroyed, since saving needs the workbook.
    if (!ZuvProjektIsAktiv && FEditingFlag && Meldung(QStringLiteral("Änderungen speichern ?"), 2) == MeldungsErgebnis::Ja)
        SaveSpreadSheet();
    // The history is freed with the children: it must not call back into a half-freed frame.
    Historie->disconnect();
}

void TFeaturesMainForm::Aufbauen()
{
    auto* basis = new QWidget(this);
    basis->setObjectName(QStringLiteral("BasisPanel"));
    auto* spalte = new QVBoxLayout(basis);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    // The formula bar.
    auto* panel2 = new QWidget(basis);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* leiste = new QHBoxLayout(panel2);
    leiste->setContentsMargins(2, 2, 2, 2);
    cbCellReference = new QComboBox(panel2);
    cbCellReference->setObjectName(QStringLiteral("cbCellReference"));
    cbCellReference->setEditable(true);
    // Typed references are jump targets; without this, Return would add them to the drop-down
    // list.
    cbCellReference->setInsertPolicy(QComboBox::NoInsert);
    cbCellReference->setMinimumWidth(90);
    leiste->addWidget(cbCellReference);
    leiste->addWidget(new QLabel(QStringLiteral("Zelle"), panel2));
    btnCancel = Knopf(panel2, QStringLiteral("btnCancel"), QStringLiteral("✗"), QStringLiteral("Letzte Eingabe verwerfen"));
    btnEnter = Knopf(panel2, QStringLiteral("btnEnter"), QStringLiteral("✓"), QStringLiteral("Letzte Eingabe übernehmen"));
    cxButton1 = Knopf(panel2, QStringLiteral("cxButton1"), QStringLiteral("↻"), QStringLiteral("Anzeige erneuern"));
    cxButton2 = Knopf(panel2, QStringLiteral("cxButton2"), QStringLiteral("☰"), QStringLiteral("Schalter einblenden"));
    cxButton3 = Knopf(panel2, QStringLiteral("cxButton3"), QStringLiteral("⇩"),
                      QStringLiteral("Aktuelles Datenblatt\r\nals Stichprobe einlesen"));
    for (QToolButton* k : {btnCancel, btnEnter, cxButton1, cxButton2, cxButton3})
        leiste->addWidget(k);
    memCellText = new QPlainTextEdit(panel2);
    memCellText->setObjectName(QStringLiteral("memCellText"));
    memCellText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memCellText->setMaximumHeight(48);
    leiste->addWidget(memCellText, 1);

    // The sheet with its tabs.
    auto* teiler = new QSplitter(Qt::Vertical, basis);
    teiler->addWidget(panel2);
    auto* blattFlaeche = new QWidget(teiler);
    auto* blattSpalte = new QVBoxLayout(blattFlaeche);
    blattSpalte->setContentsMargins(0, 0, 0, 0);
    blattSpalte->setSpacing(0);
    Modell = new TBlattModell(this);
    auto* ansicht = new TBlattAnsicht(blattFlaeche);
    // Hands the view the painter for pictures, so BilderMalen gets its turn in the view's
    // painting.
    ansicht->Darueber = [this](QPainter& p) { BilderMalen(p); };
    cxSpreadBook = ansicht;
    cxSpreadBook->setObjectName(QStringLiteral("cxSpreadBook"));
    cxSpreadBook->setModel(Modell);
    cxSpreadBook->setItemDelegate(new TZellDelegat(*this));
    // Makes the view emit customContextMenuRequested, to which Verbinden ties the popup menu.
    cxSpreadBook->setContextMenuPolicy(Qt::CustomContextMenu);
    // In this mode a scroll bar counts rows or columns and not pixels. ReferenzGehe relies on that
    // when it sets the bars to a cell number.
    cxSpreadBook->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    cxSpreadBook->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    cxSpreadBook->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cxSpreadBook->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse events of an item view arrive at its viewport, so a filter on the view itself would
    // miss the clicks on pictures.
    cxSpreadBook->viewport()->installEventFilter(this);
    blattSpalte->addWidget(cxSpreadBook, 1);
    BlattReiter = new QTabBar(blattFlaeche);
    BlattReiter->setObjectName(QStringLiteral("BlattReiter"));
    BlattReiter->setShape(QTabBar::RoundedSouth);
    BlattReiter->setExpanding(false);
    BlattReiter->setContextMenuPolicy(Qt::CustomContextMenu);
    blattSpalte->addWidget(BlattReiter);
    teiler->addWidget(blattFlaeche);
    teiler->setStretchFactor(1, 1);
    spalte->addWidget(teiler, 1);

    // The file name and the zoom bar.
    auto* unten = new QWidget(basis);
    auto* untenZeile = new QHBoxLayout(unten);
    untenZeile->setContentsMargins(4, 0, 4, 0);
    Panel1 = new QLabel(unten);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    untenZeile->addWidget(Panel1, 1);
    untenZeile->addWidget(new QLabel(QStringLiteral("Zoom"), unten));
    dxZoomTrackBar1 = new QSlider(Qt::Horizontal, unten);
    dxZoomTrackBar1->setObjectName(QStringLiteral("dxZoomTrackBar1"));
    // The range must be set before the value: a new QSlider ends at 99 and would cut 100 down to
    // that.
    dxZoomTrackBar1->setRange(ZoomMinimum, ZoomMaximum);
    dxZoomTrackBar1->setValue(100);
    dxZoomTrackBar1->setFixedWidth(160);
    untenZeile->addWidget(dxZoomTrackBar1);
    spalte->addWidget(unten);
    setCentralWidget(basis);

    // Needed before Verbinden, which connects to its signals.
    Historie = new QUndoStack(this);
    SchalterAufbauen();
    PopupAufbauen();
    memCellText->installEventFilter(this);
    cbCellReference->installEventFilter(this);
    QFont f(QStringLiteral("Tahoma"));
    // 13 pixels is the size at 100 %; SetContentZoomPosition starts from the same number, so the
    // two belong together.
    f.setPixelSize(13);
    cxSpreadBook->setFont(f);

    // The frame starts with one sheet, so there is an active one before a file is loaded.
    Mappe.blaetter.resize(1);
    Mappe.blaetter[0].name = QStringLiteral("Blatt 1");
    Mappe.aktiv = 0;
}

// Creates an action and files it under its key, which may differ from the visible text. A key used
// again replaces the earlier entry in the map, although the earlier action lives on in its menu.
QAction* TFeaturesMainForm::NeueAktion(const QString& schluessel, const QString& text)
{
    auto* a = new QAction(text, this);
    a->setObjectName(schluessel);
    a->setCheckable(IstUmschalter(text));
    aktionen_[schluessel] = a;
    return a;
}

void TFeaturesMainForm::SchalterAufbauen()
{
    // Suppresses the menu with which QMainWindow would let the user switch single toolbars on and
    // off.
    setContextMenuPolicy(Qt::NoContextMenu);
    int inZeile = 0;
    for (const TSchalterLeiste& l : SchalterTabelle()) {
        auto* tb = new QToolBar(QString::fromUtf8(l.titel), this);
        // saveState and restoreState recognise toolbars by object name, so the names must be
        // unique and the same in each run.
        tb->setObjectName(QStringLiteral("Schalter_") + QString::number(schalter_.size() + 1));
        tb->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea | Qt::RightToolBarArea);
        // Three toolbars share a row. The 13 entries of the table give four full rows and a fifth
        // with one toolbar.
        if (inZeile == 3) {
            addToolBarBreak(Qt::TopToolBarArea);
            inZeile = 0;
        }
        addToolBar(Qt::TopToolBarArea, tb);
        ++inZeile;
        // Made anew for each toolbar, so menus with the same name in two toolbars stay apart.
        std::map<QString, QMenu*> menues;
        for (const char* e : l.eintraege) {
            const QString eintrag = QString::fromUtf8(e);
            // A leading # marks an editable box in place of a button. The pointers are kept
            // because SchalterAusZelle fills both boxes from the focused cell.
            if (eintrag == QStringLiteral("#Schriftname") || eintrag == QStringLiteral("#Schriftgröße")) {
                auto* box = new QComboBox(tb);
                box->setEditable(true);
                if (eintrag == QStringLiteral("#Schriftname")) {
                    SchriftName = box;
                    box->setObjectName(QStringLiteral("SchriftName"));
                    box->addItems({QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Calibri"),
                                   QStringLiteral("Courier New"), QStringLiteral("Times New Roman")});
                } else {
                    SchriftGroesse = box;
                    box->setObjectName(QStringLiteral("SchriftGroesse"));
                    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
                        box->addItem(QString::number(g));
                }
                tb->addWidget(box);
                continue;
            }
            const QStringList pfad = eintrag.split(u'>');
            if (pfad.size() == 1) {
                tb->addAction(NeueAktion(eintrag, eintrag));
                continue;
            }
            QString schluessel;
            QMenu* menue = nullptr;
            // Walks the menu levels and leaves out the last part, the item itself.
            // "Format>Sichtbarkeit>Zeilen ausblenden" looks up "Format>" and then
            // "Format>Sichtbarkeit>", creating what does not exist yet.
            for (int i = 0; i + 1 < int(pfad.size()); ++i) {
                schluessel += pfad[i] + u'>';
                // A reference into the map: operator[] adds a null entry for a new key, and the
                // assignment below fills it for the entries that follow.
                QMenu*& m = menues[schluessel];
                if (!m) {
                    m = menue ? menue->addMenu(pfad[i]) : new QMenu(pfad[i], tb);
                    // The outermost menu gets a button in the toolbar; deeper ones open from their
                    // parent menu.
                    if (!menue) {
                        auto* k = new QToolButton(tb);
                        k->setText(pfad[i]);
                        k->setMenu(m);
                        k->setPopupMode(QToolButton::InstantPopup);
                        tb->addWidget(k);
                    }
                }
                menue = m;
            }
            // The key is the last part without its path, which is why lookups ask for "Ellipse"
            // and not for "Formen>Ellipse".
            menue->addAction(NeueAktion(pfad.last(), pfad.last()));
        }
        schalter_.push_back(tb);
    }
}

void TFeaturesMainForm::PopupAufbauen()
{
    pmSheetPopup = new QMenu(this);
    pmSheetPopup->setObjectName(QStringLiteral("pmSheetPopup"));
    std::map<QString, QMenu*> menues;
    for (const char* e : PopupTabelle()) {
        const QString eintrag = QString::fromUtf8(e);
        if (eintrag == QStringLiteral("-")) {
            pmSheetPopup->addSeparator();
            continue;
        }
        const QStringList pfad = eintrag.split(u'>');
        QMenu* menue = pmSheetPopup;
        // One level of sub-menus is supported. An entry with more parts would land in the main
        // popup.
        if (pfad.size() == 2) {
            QMenu*& m = menues[pfad[0]];
            if (!m)
                m = pmSheetPopup->addMenu(pfad[0]);
            menue = m;
        }
        // A text the popup holds twice is named with its sub-menu the second time.
        const QString schluessel = QStringLiteral("Menü:") + pfad.last();
        // "Zeilenhöhe automatisch anpassen" occurs twice: the first gets the key "Menü:Zeilenhöhe
        // automatisch anpassen", the second "Menü:Format/Formeln>Zeilenhöhe automatisch anpassen".
        // The toolbar's item of that name keeps its key without the prefix.
        menue->addAction(NeueAktion(Aktion(schluessel) ? QStringLiteral("Menü:") + eintrag : schluessel, pfad.last()));
    }
    // This tick holds the user's choice. MemoFokusVerloren reads it back after AutoBerechnen was
    // switched off for the typing.
    Aktion(QStringLiteral("Menü:&Formeln automatisch berechnen"))->setChecked(true);
}

// Null for an unknown key. Many callers use the result without a test, so the texts they pass must
// exist in the tables.
QAction* TFeaturesMainForm::Aktion(const QString& text) const
{
    const auto it = aktionen_.find(text);
    return it == aktionen_.end() ? nullptr : it->second;
}

// An unknown text is passed over without a message, so a misspelt key shows up as an item that
// does nothing. The signal is triggered, which setChecked does not send; code can therefore set a
// tick without starting the command.
void TFeaturesMainForm::AktionVerbinden(const QString& text, const std::function<void()>& tun)
{
    if (QAction* a = Aktion(text))
        connect(a, &QAction::triggered, this, [tun] { tun(); });
}

void TFeaturesMainForm::Verbinden()
{
    // For commands that do the same from the toolbar and from the popup. Either key may be
    // missing.
    const auto beide = [this](const QString& text, const std::function<void()>& tun) {
        AktionVerbinden(text, tun);
        AktionVerbinden(QStringLiteral("Menü:") + text, tun);
    };
    beide(QStringLiteral("Öffnen"), [this] { OpenSpreadSheet(); });
    beide(QStringLiteral("Speichern"), [this] { SaveSpreadSheet(); });
    beide(QStringLiteral("Rückgängig"), [this] { Historie->undo(); });
    beide(QStringLiteral("Wiederherstellen"), [this] { Historie->redo(); });
    // The toolbar items print with the print area as it stands; their popup counterparts pass true
    // and first take it from the selection.
    AktionVerbinden(QStringLiteral("Drucken"), [this] { Drucken(false); });
    AktionVerbinden(QStringLiteral("Druckvorschau"), [this] { Druckvorschau(false); });
    AktionVerbinden(QStringLiteral("Seite einrichten"), [this] { SeiteEinrichten(false); });
    AktionVerbinden(QStringLiteral("Menü:Drucken"), [this] { Drucken(true); });
    AktionVerbinden(QStringLiteral("Menü:Druckvorschau"), [this] { Druckvorschau(true); });
    AktionVerbinden(QStringLiteral("Menü:Drucker Setup"), [this] { SeiteEinrichten(true); });
    AktionVerbinden(QStringLiteral("Menü:Druckbereich festlegen"), [this] { DruckbereichFestlegen(); });
    AktionVerbinden(QStringLiteral("Menü:Druckbereich löschen"), [this] { DruckbereichLoeschen(); });
    AktionVerbinden(QStringLiteral("Vergrößern"), [this] { ZoomBefehl(TZoomBefehl::Vergroessern); });
    AktionVerbinden(QStringLiteral("Verkleinern"), [this] { ZoomBefehl(TZoomBefehl::Verkleinern); });
    AktionVerbinden(QStringLiteral("100%"), [this] { ZoomBefehl(TZoomBefehl::Hundert); });
    AktionVerbinden(QStringLiteral("Menü:Anzeige vergrößern"), [this] { ZoomBefehl(TZoomBefehl::Vergroessern); });
    AktionVerbinden(QStringLiteral("Menü:Anzeige verkleinern"), [this] { ZoomBefehl(TZoomBefehl::Verkleinern); });
    AktionVerbinden(QStringLiteral("Menü:Anzeige 100%"), [this] { ZoomBefehl(TZoomBefehl::Hundert); });
    AktionVerbinden(QStringLiteral("Menü:Seite schützen"), [this] { SeiteSchuetzen(true); });
    AktionVerbinden(QStringLiteral("Menü:Seitenschutz aufheben"), [this] { SeiteSchuetzen(false); });
    AktionVerbinden(QStringLiteral("Menü:Schaltereinstellungen laden"), [this] { SchalterLaden(); });
    AktionVerbinden(QStringLiteral("Menü:Schaltereinstellungen speichern"), [this] { SchalterSpeichern(); });
    AktionVerbinden(QStringLiteral("Menü:Eingabebereich und Schalter anzeigen"), [this] {
        // By the time triggered arrives, the tick has already changed, so isChecked is the new
        // state the user wants.
        SchalterAnzeige(Aktion(QStringLiteral("Menü:Eingabebereich und Schalter anzeigen"))->isChecked());
    });
    // The first toolbar stands for the whole set: if it is hidden, the button shows the toolbars,
    // otherwise it hides them.
    connect(cxButton2, &QToolButton::clicked, this, [this] { SchalterAnzeige(schalter_.front()->isHidden()); });
    AktionVerbinden(QStringLiteral("Menü:&Formeln automatisch berechnen"), [this] {
        AutoBerechnen = Aktion(QStringLiteral("Menü:&Formeln automatisch berechnen"))->isChecked();
        if (AutoBerechnen)
            Neuberechnen();
    });
    AktionVerbinden(QStringLiteral("Menü:&Neu berechnen aller Formeln"), [this] { Neuberechnen(); });
    AktionVerbinden(QStringLiteral("Gitter"), [this] { cxSpreadBook->setShowGrid(Aktion(QStringLiteral("Gitter"))->isChecked()); });
    AktionVerbinden(QStringLiteral("Köpfe"), [this] {
        const bool an = Aktion(QStringLiteral("Köpfe"))->isChecked();
        cxSpreadBook->horizontalHeader()->setVisible(an);
        cxSpreadBook->verticalHeader()->setVisible(an);
    });
    AktionVerbinden(QStringLiteral("Formeln"), [this] { Modell->FormelnZeigen(Aktion(QStringLiteral("Formeln"))->isChecked()); });

    connect(Historie, &QUndoStack::indexChanged, this, [this] { LayoutAktualisieren(); });
    // These signals report changes only, so the two toolbar actions have to be switched off by
    // hand below for the empty history at the start.
    connect(Historie, &QUndoStack::canUndoChanged, Aktion(QStringLiteral("Rückgängig")), &QAction::setEnabled);
    connect(Historie, &QUndoStack::canRedoChanged, Aktion(QStringLiteral("Wiederherstellen")), &QAction::setEnabled);
    Aktion(QStringLiteral("Rückgängig"))->setEnabled(false);
    Aktion(QStringLiteral("Wiederherstellen"))->setEnabled(false);

    // Text entered in the grid comes from the model through this hook and takes the same path as
    // the formula bar, with formulas recognised.
    Modell->Eingabe = [this](int z, int s, const QString& t) { ZelleSchreiben(z, s, t, true); };
    // Both signals are needed: the current cell can move without a new selection, and a selection
    // can grow around the same current cell. One user action may therefore run the handler twice.
    connect(cxSpreadBook->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { AuswahlGeaendert(); });
    connect(cxSpreadBook->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AuswahlGeaendert(); });
    connect(cxSpreadBook, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmSheetPopup->popup(cxSpreadBook->viewport()->mapToGlobal(p)); });
    connect(BlattReiter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmSheetPopup->popup(BlattReiter->mapToGlobal(p)); });
    // The tab's position is not the sheet's index when sheets are hidden, so the index is read
    // from the tab's data. A click beside the tabs gives -1.
    connect(BlattReiter, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0)
            BlattAktivieren(BlattReiter->tabData(i).toInt());
    });
    connect(cbCellReference->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ReferenzGehe(cbCellReference->currentText()); });
    connect(memCellText, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by the program is not an edit. Without this test, showing a cell would write
        // its own text back and add an undo step.
        if (memoLaden_ || !memCellText->hasFocus())
            return;
        // Passes false while the user is still typing; MemoFokusVerloren writes the finished text
        // once more with true.
        ZelleSchreiben(FokusZeile(), FokusSpalte(), memCellText->toPlainText(), false);
    });
    connect(btnCancel, &QToolButton::clicked, this, [this] {
        // The text goes back before the focus moves. With the memo still focused, textChanged
        // writes it to the cell, in the same undo step as the typing it takes back.
        memCellText->setPlainText(memoVorher_);
        cxSpreadBook->setFocus();
    });
    // Moving the focus is enough, because the memo's focus loss does the final write and the
    // recalculation.
    connect(btnEnter, &QToolButton::clicked, this, [this] { cxSpreadBook->setFocus(); });
    connect(dxZoomTrackBar1, &QSlider::valueChanged, this, [this](int v) { ZoomPositionSetzen(v); });
    BefehleVerbinden();
}

// Creates a frame ready for use. The mode has to be set before ErzeugungAbschliessen, which reads
// it to decide on the toolbars.
TFeaturesMainForm* TFeaturesMainForm::DatenblattFrameAnlegen(QWidget* eltern, bool editor)
{
    StatusTextSetzen(QStringLiteral("Excel-Frame wird angelegt, bitte warten..."));
    ++RahmenZaehler;
    auto* f = new TFeaturesMainForm(eltern);
    f->setObjectName(QStringLiteral("SpreadBookFrameNeu") + QString::number(RahmenZaehler));
    f->XLSEditorAktiv = editor;
    f->setProperty("HelpContext", 14);
    // "Funktionen" stays hidden: it has no items.
    f->schalter_[8]->hide();
    // Also removes the toolbar's switch from menus, so the empty toolbar cannot be brought back
    // there.
    f->schalter_[8]->toggleViewAction()->setVisible(false);
    if (editor) {
        f->cxButton2->hide();
        // Takes the item out of the popup but leaves the action in aktionen_, so looking it up
        // still works.
        f->pmSheetPopup->removeAction(f->Aktion(QStringLiteral("Menü:Neues Datenblatt anlegen")));
    }
    f->ErzeugungAbschliessen();
    return f;
}

void TFeaturesMainForm::ErzeugungAbschliessen()
{
    QAction* anzeigen = Aktion(QStringLiteral("Menü:Eingabebereich und Schalter anzeigen"));
    if (!XLSEditorAktiv) {
        schalter_.front()->hide();
        anzeigen->setChecked(false);
    } else {
        // isHidden asks whether the toolbar was hidden on purpose. isVisible would be false here
        // as long as the frame itself is not shown.
        anzeigen->setChecked(!schalter_.front()->isHidden());
    }
    // The set-up ends in both modes, so the view handlers work from now on.
    FIsUpdate = false;
    ReiterAktualisieren();
    AktivesBlattGewechselt();
    StatusTextSetzen(QString());
}

void TFeaturesMainForm::SchalterAnzeige(bool zeigen)
{
    // Index 8 is "Funktionen", which has no items and stays hidden even when the others are shown.
    for (size_t i = 0; i < schalter_.size(); ++i)
        schalter_[i]->setVisible(zeigen && i != 8);
    Aktion(QStringLiteral("Menü:Eingabebereich und Schalter anzeigen"))->setChecked(zeigen);
}

bool TFeaturesMainForm::SchalterSpeichern()
{
    TIniDatei ini(DockingIniDatei());
    QStringList sichtbar;
    for (QToolBar* tb : schalter_)
        if (!tb->isHidden())
            sichtbar << tb->objectName();
    // Groups both values, and the result of closing the batch is what the caller gets as success
    // or failure.
    ini.BatchBeginn();
    // The state is binary, so it is stored as Base64 text. The 1 is the state's version:
    // restoreState refuses data with another number, so SchalterLaden must pass the same.
    ini.WriteString(QStringLiteral("Schalter"), QStringLiteral("Anordnung"), QString::fromLatin1(saveState(1).toBase64()));
    ini.WriteString(QStringLiteral("Schalter"), QStringLiteral("Sichtbar"), sichtbar.join(u','));
    return ini.BatchEndeMelden();
}

// Restores arrangement and visibility, or reports the file and returns false. The checks run
// before restoreState, so unusable settings leave the present arrangement as it is.
bool TFeaturesMainForm::SchalterLaden()
{
    const QString datei = DockingIniDatei();
    const TIniDatei ini(datei);
    const QByteArray anordnung = QByteArray::fromBase64(
        ini.ReadString(QStringLiteral("Schalter"), QStringLiteral("Anordnung"), QString()).toLatin1());
    const QStringList sichtbar =
        ini.ReadString(QStringLiteral("Schalter"), QStringLiteral("Sichtbar"), QString()).split(u',', Qt::SkipEmptyParts);
    QStringList bekannt;
    for (QToolBar* tb : schalter_)
        bekannt << tb->objectName();
    // One unknown toolbar name is enough to reject the settings. An empty list passes and means
    // that no toolbar is shown.
    const bool fremd = std::any_of(sichtbar.begin(), sichtbar.end(), [&](const QString& n) { return !bekannt.contains(n); });
    // restoreState stands last on purpose: it changes the window, and the short-circuit keeps it
    // from running when a check before it has failed.
    if (anordnung.isEmpty() || fremd || !restoreState(anordnung, 1)) {
        MeldungImmer(QStringLiteral("Schaltereinstellungen können nicht geladen werden:\r\n") + datei, 1);
        return false;
    }
    // The list of names has the last word on visibility, whatever restoreState has just shown or
    // hidden.
    for (size_t i = 0; i < schalter_.size(); ++i)
        schalter_[i]->setVisible(i != 8 && sichtbar.contains(schalter_[i]->objectName()));
    Aktion(QStringLiteral("Menü:Eingabebereich und Schalter anzeigen"))->setChecked(!schalter_.front()->isHidden());
    return true;
}

// ---- files ----

void TFeaturesMainForm::OpenSpreadSheet()
{
    const QString start = ExcelFileName.isEmpty() ? InitialDirMerken(QString()) : ExcelFileName;
    const QString datei = DateiverweisDialog(true, QStringLiteral("Arbeitsmappe öffnen"), QString::fromUtf8(DateiFilter),
                                             QStringLiteral("xlsx"), start, 0);
    // A cancelled dialog changes nothing: the workbook keeps its file name, so a later save
    // goes where it came from.
    if (datei.isEmpty())
        return;
    SheetLaden(datei);
}

// Replaces the workbook by the one in the file and returns whether that worked. It refuses while
// work on a sheet is running, since that work would lose the workbook under it.
bool TFeaturesMainForm::SheetLaden(const QString& datei)
{
    if (BlattArbeitLaeuft)
        return false;
    bool geladen = false;
    if (!QFileInfo(datei).isFile()) {
        MeldungImmer(DateiFehltText(datei), 1);
    } else {
        // Reading goes into a separate workbook, so a failed read leaves the displayed one
        // untouched.
        TExcelMappe neu;
        QString fehler;
        if (ExcelMappeLesen(datei, neu, fehler)) {
            // The rest of the frame expects at least one sheet and a valid active index, so both
            // are put right before the new workbook takes over.
            if (neu.blaetter.empty()) {
                neu.blaetter.resize(1);
                neu.blaetter[0].name = QStringLiteral("Blatt 1");
            }
            if (neu.aktiv < 0 || neu.aktiv >= int(neu.blaetter.size()))
                neu.aktiv = 0;
            Mappe = std::move(neu);
            DateinameMerken(datei);
            // The commands hold sheet and cell positions of the old workbook; undoing one now
            // would write old cells into the new file.
            Historie->clear();
            NachLaden();
            ResetBook();
            geladen = true;
        } else {
            // An unreadable file clears the remembered name, so the next save dialog does not
            // start from the earlier file. A file that is missing leaves the name alone.
            ExcelFileName.clear();
            MeldungImmer(MappeNichtLesbarText(datei, fehler), 1);
        }
    }
    if (QAction* gitter = Aktion(QStringLiteral("Gitter")))
        gitter->setChecked(cxSpreadBook->showGrid());
    return geladen;
}

void TFeaturesMainForm::NachLaden()
{
    ReiterAktualisieren();
    AktivesBlattGewechselt();
}

// Ends the loading: the workbook counts as unedited again. It runs after the history is cleared
// and the sheet shown, so that those steps cannot leave the flag set.
void TFeaturesMainForm::ResetBook()
{
    FEditingFlag = false;
    FIsEditorMode = false;
    FSeparator = QString(FormatKopie.ListSeparator);
    FShortDateFormat = FormatKopie.ShortDateFormat;
    // Once the frame is shown again: the sheet takes the focus, the toolbars its cell's state.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && cxSpreadBook->isVisible()) {
            cxSpreadBook->setFocus();
            SchalterAusZelle();
        }
    });
}

void TFeaturesMainForm::SheetInit() { cxSpreadBook->setEnabled(true); }

void TFeaturesMainForm::DateinameMerken(const QString& datei)
{
    ExcelFileName = datei;
    Panel1->setText(datei);
    Panel1->setVisible(true);
}

// Returns true when the file has been written. On a cancelled dialog, a declined overwrite or a
// write error, FEditingFlag and the file name stay as they were, so the workbook still counts as
// changed.
bool TFeaturesMainForm::SaveSpreadSheet()
{
    // In editor mode the dialog does not start from the loaded file, even if its name is known.
    const QString start = XLSEditorAktiv || ExcelFileName.isEmpty() ? InitialDirMerken(QString()) : ExcelFileName;
    const QString gewaehlt =
        DateiverweisDialog(false, QStringLiteral("Arbeitsmappe speichern"), QString::fromUtf8(DateiFilter),
                           QStringLiteral("xlsx"), start, DateiDialogOhneUeberschreibfrage);
    if (gewaehlt.isEmpty())
        return false;
    // The file written can differ from the one chosen, as when an .xls name is redirected. From
    // here on the code uses the name in ziel.
    const TSpeicherName ziel = SpeicherNameBestimmen(gewaehlt);
    if (ziel.xlsUmgeleitet)
        MeldungImmer(XlsUmgeleitetText(gewaehlt, ziel.datei), 0);
    // The file dialog was told not to ask about overwriting, because it knows the chosen name and
    // not the final one. The question is therefore asked here.
    if (UeberschreibenFragen(ExcelFileName, ziel.datei) && !UeberschreibenBestaetigen(ziel.datei))
        return false;
    InitialDirMerken(ziel.datei);
    QString fehler;
    if (!ExcelMappeSchreiben(Mappe, ziel.datei, fehler)) {
        MeldungImmer(QStringLiteral("Excel-Datei: \r\n") + ziel.datei +
                         QStringLiteral("\r\nkann nicht gespeichert werden!\r\n") + fehler, 1);
        return false;
    }
    Mappe.datei = ziel.datei;
    DateinameMerken(ziel.datei);
    FEditingFlag = false;
    return true;
}

// ---- sheets ----

void TFeaturesMainForm::ReiterAktualisieren()
{
    // Removing and adding tabs changes the current tab several times; the blocker keeps those
    // passing states from being signalled.
    const QSignalBlocker sperre(BlattReiter);
    while (BlattReiter->count() > 0)
        BlattReiter->removeTab(0);
    for (int i = 0; i < int(Mappe.blaetter.size()); ++i) {
        if (Mappe.blaetter[size_t(i)].sichtbarkeit != TExcelSichtbarkeit::Sichtbar)
            continue;
        const int t = BlattReiter->addTab(Mappe.blaetter[size_t(i)].name);
        // With three sheets and the middle one hidden there are two tabs, and the second carries
        // index 2. Handlers must use this value and not the tab's position.
        BlattReiter->setTabData(t, i);
        if (i == Mappe.aktiv)
            BlattReiter->setCurrentIndex(t);
    }
}

// Makes a sheet the active one by its index in the workbook; an index outside the list is ignored.
void TFeaturesMainForm::BlattAktivieren(int index)
{
    if (index < 0 || index >= int(Mappe.blaetter.size()))
        return;
    Mappe.aktiv = index;
    // A hidden sheet that is activated becomes visible. This has to happen before the tabs are
    // rebuilt, since hidden sheets get no tab.
    Mappe.blaetter[size_t(index)].sichtbarkeit = TExcelSichtbarkeit::Sichtbar;
    ReiterAktualisieren();
    AktivesBlattGewechselt();
}

// Brings the frame in line with Mappe.aktiv after a change of sheet or workbook. Whatever belonged
// to the sheet shown before is reset here.
void TFeaturesMainForm::AktivesBlattGewechselt()
{
    if (!Mappe.blaetter.empty() && Mappe.aktiv < 0)
        Mappe.aktiv = 0;
    AktiveSeitennummer = Mappe.aktiv;
    // The index refers to the previous sheet's pictures and would mark an unrelated one on the new
    // sheet.
    FokusBild = -1;
    Druckbereich.reset();
    const TExcelBlatt* b = BlattInAnsicht();
    if (Modell->rowCount() > 0)
        cxSpreadBook->setCurrentIndex(Modell->index(0, 0));
    if (QAction* formeln = Aktion(QStringLiteral("Formeln")))
        formeln->setChecked(false);
    // Each sheet keeps its own zoom. It has to be in zoom_ before ZoomAnwenden, which would
    // otherwise write the previous sheet's zoom into this one.
    zoom_.zoom = b ? b->zoom : 100;
    ZoomAnwenden();
    AuswahlGeaendert();
    LayoutAktualisieren();
    AlleFensterNachricht(1097);
}

QStringList TFeaturesMainForm::BlattNamen()
{
    QStringList namen;
    for (const TExcelBlatt& b : Mappe.blaetter)
        namen << b.name;
    return namen;
}

int TFeaturesMainForm::AktivesBlatt() { return Mappe.aktiv; }

// Finds a sheet by name without regard to case or outer spaces, and activates the first match.
// Hidden sheets are found too and become visible by that.
bool TFeaturesMainForm::Blattsuche(const QString& name)
{
    const QString sauber = BlattnameBereinigen(name).trimmed();
    for (int i = 0; i < int(Mappe.blaetter.size()); ++i)
        if (Mappe.blaetter[size_t(i)].name.trimmed().compare(sauber, Qt::CaseInsensitive) == 0) {
            BlattAktivieren(i);
            return true;
        }
    return false;
}

void TFeaturesMainForm::NeueExcelSeite(const QString& name)
{
    QString seite = name;
    if (seite.isEmpty()) {
        // Proposes the next number: a workbook with two sheets offers "Seite 3". The user can
        // change it, and cancelling creates no sheet.
        seite = QStringLiteral("Seite %1").arg(Mappe.blaetter.size() + 1);
        if (!EingabeBoxZeigen(QStringLiteral("Neue Seite"), QStringLiteral("Seitenname"), seite))
            return;
    }
    NeuesBlattEinfuegen(seite, -1);
}

void TFeaturesMainForm::LayoutAktualisieren()
{
    // During set-up the buttons and the tabs are not in their final state yet.
    if (FIsUpdate)
        return;
    QAction* speichern = Aktion(QStringLiteral("Speichern"));
    // Saving is switched on by the first step that can be undone and not switched off here, so
    // undoing everything leaves it available.
    speichern->setEnabled(speichern->isEnabled() || Historie->canUndo());
    int sichtbar = 0;
    bool verborgen = false;
    for (const TExcelBlatt& b : Mappe.blaetter) {
        if (b.sichtbarkeit == TExcelSichtbarkeit::Sichtbar)
            ++sichtbar;
        else
            verborgen = true;
    }
    // At least one sheet has to stay visible, so with a single visible one neither hiding nor
    // deleting is offered.
    Aktion(QStringLiteral("Tabellenblatt ausblenden"))->setEnabled(sichtbar > 1);
    Aktion(QStringLiteral("Tabellenblatt löschen"))->setEnabled(sichtbar > 1);
    Aktion(QStringLiteral("Tabellenblatt einblenden"))->setEnabled(verborgen);
    Aktion(QStringLiteral("Köpfe"))->setChecked(cxSpreadBook->horizontalHeader()->isVisible());
    Aktion(QStringLiteral("Gitter"))->setChecked(cxSpreadBook->showGrid());
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    const bool eingefroren = b && (b->fixZeilen > 0 || b->fixSpalten > 0);
    // Freezing and unfreezing take turns in the menu: one frozen row or column is enough to swap
    // them.
    Aktion(QStringLiteral("Fenster einfrieren"))->setVisible(!eingefroren);
    Aktion(QStringLiteral("Einfrieren aufheben"))->setVisible(eingefroren);
}

// ---- formula bar ----

int TFeaturesMainForm::FokusZeile() const
{
    const QModelIndex i = cxSpreadBook->currentIndex();
    // Converts to the workbook's count from 1. Without a current cell the answer is row 1, so
    // callers get a usable position.
    return i.isValid() ? i.row() + 1 : 1;
}

int TFeaturesMainForm::FokusSpalte() const
{
    const QModelIndex i = cxSpreadBook->currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

// Returns the first selected range, with both corners included and counted from 1; further ranges
// are ignored. Model rows 0 to 2 in column 1 come out as rows 1 to 3 in column 2.
std::optional<TExcelRechteck> TFeaturesMainForm::Auswahl() const
{
    const QItemSelection s = cxSpreadBook->selectionModel()->selection();
    if (s.isEmpty())
        return std::nullopt;
    const QItemSelectionRange& r = s.first();
    return TExcelRechteck{r.top() + 1, r.left() + 1, r.bottom() + 1, r.right() + 1};
}

void TFeaturesMainForm::AuswahlGeaendert()
{
    ReferenzboxAktualisieren();
    // The memo is left alone while the user types in it, as a reload would replace the text and
    // move the cursor.
    if (!memCellText->hasFocus())
        MemoAktualisieren();
    SchalterAusZelle();
}

void TFeaturesMainForm::ReferenzboxAktualisieren()
{
    const QItemSelection s = cxSpreadBook->selectionModel()->selection();
    QString text;
    // While the left button is held and one range covers several cells, the box shows the size of
    // the selection. Releasing the button clears linkeTaste_ and brings the address back.
    if (linkeTaste_ && s.size() == 1 && (s.first().height() > 1 || s.first().width() > 1)) {
        text = AuswahlGroesseText(s.first().height(), s.first().width());
    } else {
        int z = FokusZeile(), sp = FokusSpalte();
        // Inside merged cells the address is that of the top left cell: with B2 to C3 merged and
        // the focus on C3, the box shows B2.
        if (const TExcelBlatt* b = Mappe.aktivesBlatt())
            for (const auto& [a, e] : b->verbunden)
                if (z >= a.first && z <= e.first && sp >= a.second && sp <= e.second) {
                    z = a.first;
                    sp = a.second;
                }
        text = ExcelAdresse(z, sp);
    }
    cbCellReference->setEditText(text);
}

void TFeaturesMainForm::MemoAktualisieren()
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    const TExcelZelle* z = b ? b->finde(FokusZeile(), FokusSpalte()) : nullptr;
    // Tells the textChanged handler that this text comes from the workbook and is not an entry.
    memoLaden_ = true;
    memCellText->setPlainText(z ? ZellenEingabeText(*z) : QString());
    memoLaden_ = false;
}

// Goes to a typed reference: selects the range, scrolls it to the top left and gives the sheet the
// focus. A text that cannot be read brings a message and returns false.
bool TFeaturesMainForm::ReferenzGehe(const QString& text)
{
    TBlattBezug bezug;
    if (!BlattBezugLesen(text, bezug)) {
        MeldungImmer(QString::fromUtf8(UngueltigerBezugText), 1);
        return false;
    }
    const TExcelRechteck& r = bezug.bereich;
    // The model grows until it holds the target. For whole columns one row is asked for, and for
    // whole rows one column, so such a reference does not blow the grid up to its full length.
    Modell->Ausdehnen(bezug.art == TBlattBezug::Art::Spalten ? 1 : r.zeileE,
                      bezug.art == TBlattBezug::Art::Zeilen ? 1 : r.spalteE);
    // The end is cut to what the model holds, as the indexes made from it must exist.
    const int zeileE = std::min(r.zeileE, Modell->rowCount()), spalteE = std::min(r.spalteE, Modell->columnCount());
    const QModelIndex erste = Modell->index(r.zeileB - 1, r.spalteB - 1);
    QItemSelectionModel* auswahl = cxSpreadBook->selectionModel();
    // NoUpdate moves the current cell without touching the selection, which the next call then
    // replaces in one go.
    auswahl->setCurrentIndex(erste, QItemSelectionModel::NoUpdate);
    auswahl->select(QItemSelection(erste, Modell->index(zeileE - 1, spalteE - 1)),
                    QItemSelectionModel::ClearAndSelect);
    cxSpreadBook->verticalScrollBar()->setValue(r.zeileB - 1);
    cxSpreadBook->horizontalScrollBar()->setValue(r.spalteB - 1);
    // Called directly because going to the range already selected sends no signal, and the typed
    // text would stay in the box.
    AuswahlGeaendert();
    cxSpreadBook->setFocus();
    return true;
}

// The one path for typed text, from the grid as well as from the formula bar. It checks whether
// the cell may be written, builds the new cell and leaves the writing to the undo command.
void TFeaturesMainForm::ZelleSchreiben(int zeile, int spalte, const QString& text, bool formel)
{
    TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b || zeile < 1 || spalte < 1 || BlattArbeitLaeuft)
        return;
    const TExcelZelle* alt = b->finde(zeile, spalte);
    // Emptying a cell that does not exist changes nothing and should not leave an undo step.
    if (!alt && text.isEmpty())
        return;
    // On a protected sheet, cells are writable if they exist and their style is not locked. A cell
    // that does not exist has no style to release it, so it counts as locked.
    if (b->geschuetzt && (!alt || b->stil(*alt).gesperrt))
        return;
    // alt points into the sheet and the command will overwrite that cell, so the old state has to
    // be copied before the push.
    std::optional<TExcelZelle> vorher;
    if (alt)
        vorher = *alt;
    // Starting from the old cell keeps what the entry does not change, such as its format.
    TExcelZelle neu = alt ? *alt : TExcelZelle{};
    ZelleAusEingabe(neu, text, formel);
    FEditingFlag = true;
    // Once set, the flag stays set here; edits on other sheets do not clear it.
    MerkBlattBearbeitet = MerkBlattBearbeitet || b->name == MerkBlatt;
    // The push also writes the cell, through the command's redo. sitzung_ lets it merge with
    // earlier keys of the same stay in the formula bar.
    Historie->push(new TZellAenderung(*this, Mappe.aktiv, zeile, spalte, vorher, neu, sitzung_));
    if (!memCellText->hasFocus())
        MemoAktualisieren();
}

void TFeaturesMainForm::MemoFokusErhalten()
{
    // Shared by the frames and raised before use, so the first stay is number 1 and 0 remains free
    // for edits outside the formula bar.
    static int sitzungen = 0;
    sitzung_ = ++sitzungen;
    // Remembered for the cancel button and for the test on leaving whether the text has changed.
    memoVorher_ = memCellText->toPlainText();
    // Recalculation waits until the memo is left; half a formula would otherwise be worked on with
    // each key.
    AutoBerechnen = false;
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    const TExcelZelle* z = b ? b->finde(FokusZeile(), FokusSpalte()) : nullptr;
    if (z && z->art == TExcelZelle::Art::Formel) {
        memoLaden_ = true;
        memCellText->setPlainText(ZellenEingabeText(*z));
        memoLaden_ = false;
        Modell->FormelZelleSetzen(FokusZeile(), FokusSpalte());
    }
}

// Finishes a stay in the formula bar: restores automatic calculation, writes the final text as a
// possible formula and recalculates.
void TFeaturesMainForm::MemoFokusVerloren()
{
    AutoBerechnen = Aktion(QStringLiteral("Menü:&Formeln automatisch berechnen"))->isChecked();
    Modell->FormelZelleSetzen(0, 0);
    const QString text = memCellText->toPlainText();
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    const TExcelZelle* z = b ? b->finde(FokusZeile(), FokusSpalte()) : nullptr;
    // During typing an entry such as =A1+1 was written without formula recognition, so it is
    // written again with it. The second condition also catches unchanged text of this kind in a
    // text cell; a lone = stays text.
    if (text != memoVorher_ || (z && z->art == TExcelZelle::Art::Text && text.size() > 1 && text.startsWith(u'=')))
        ZelleSchreiben(FokusZeile(), FokusSpalte(), text, true);
    // Reset after the last write, so that this write still joins the undo step of the stay.
    sitzung_ = 0;
    if (AutoBerechnen)
        Neuberechnen();
}

// Calculates the whole workbook and refreshes the display, leaving the memo alone if it has the
// focus.
void TFeaturesMainForm::Neuberechnen()
{
    MappeNeuBerechnen(Mappe);
    Modell->Aktualisieren();
    if (!memCellText->hasFocus())
        MemoAktualisieren();
}

bool TFeaturesMainForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == memCellText) {
        if (e->type() == QEvent::FocusIn)
            MemoFokusErhalten();
        else if (e->type() == QEvent::FocusOut)
            MemoFokusVerloren();
    } else if (objekt == cbCellReference && e->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape leaves the reference box without going anywhere. Returning true keeps the key
        // from the box itself.
        cxSpreadBook->setFocus();
        return true;
    } else if (objekt == cxSpreadBook->viewport()) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            // A click on a picture or shape focuses it; a click beside them returns to the cells.
            const int bild = BildAn(static_cast<QMouseEvent*>(e)->position().toPoint());
            // Handles two cases: a hit focuses the picture, and a miss clears an existing focus.
            // On a hit the event ends here so the cell below is not selected; on a miss it goes on
            // to the cells.
            if (bild >= 0 || FokusBild >= 0) {
                FokusBild = bild;
                cxSpreadBook->viewport()->update();
                if (bild >= 0)
                    return true;
            }
            // Marks a possible drag over cells, during which the reference box shows the size of
            // the selection. Clicks on pictures do not get this far.
            linkeTaste_ = true;
        }
        else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            linkeTaste_ = false;
            ReferenzboxAktualisieren();
        }
    }
    return QMainWindow::eventFilter(objekt, e);
}

void TFeaturesMainForm::SchalterAusZelle()
{
    // The selection can change before the set-up is finished, when there may be no boxes to fill.
    if (FIsUpdate || !SchriftName)
        return;
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    const TExcelZelle* z = b ? b->finde(FokusZeile(), FokusSpalte()) : nullptr;
    // An empty cell without an entry shows the default style, so the buttons do not keep the state
    // of the cell visited before.
    const TExcelStil stil = b && z ? b->stil(*z) : TExcelStil{};
    // Set while the controls are filled, so that code reacting to them can tell this from a choice
    // made by the user.
    UpdateRibbonFromFocusedCellactive = true;
    const TZellenSchrift schrift = stil.schrift.value_or(TZellenSchrift{});
    SchriftName->setEditText(schrift.name.isEmpty() ? QStringLiteral("Tahoma") : schrift.name);
    // Cells without a font of their own show Tahoma in size 10.
    SchriftGroesse->setEditText(QString::number(schrift.groesse > 0 ? schrift.groesse : 10));
    Aktion(QStringLiteral("Fett"))->setChecked(schrift.fett);
    Aktion(QStringLiteral("Kursiv"))->setChecked(schrift.kursiv);
    Aktion(QStringLiteral("Unterstrichen"))->setChecked(schrift.unterstrichen);
    Aktion(QStringLiteral("Durchgestrichen"))->setChecked(stil.durchgestrichen);
    Aktion(QStringLiteral("Top Align"))->setChecked(stil.vertikal == TExcelVertikal::Oben);
    Aktion(QStringLiteral("Middle Align"))->setChecked(stil.vertikal == TExcelVertikal::Mitte);
    Aktion(QStringLiteral("Bottom Align"))->setChecked(stil.vertikal == TExcelVertikal::Unten);
    Aktion(QStringLiteral("Linksbündig"))->setChecked(stil.horizontal == TExcelAusrichtung::Links);
    Aktion(QStringLiteral("Zentriert"))->setChecked(stil.horizontal == TExcelAusrichtung::Zentriert);
    Aktion(QStringLiteral("Rechtsbündig"))->setChecked(stil.horizontal == TExcelAusrichtung::Rechts);
    Aktion(QStringLiteral("Zeilenumbruch"))->setChecked(stil.umbrechen);
    UpdateRibbonFromFocusedCellactive = false;
}

// ---- zoom and protection ----

int TFeaturesMainForm::GetContentZoomPosition() { return FZoomFaktor; }

void TFeaturesMainForm::SetContentZoomPosition(int wert)
{
    TKXVFrame::SetContentZoomPosition(wert);
    QFont f = cxSpreadBook->font();
    // Integer arithmetic rounds down: 13 pixels at 150 % give 19. The lower limit keeps the size
    // valid at small zooms.
    f.setPixelSize(std::max(1, 13 * wert / 100));
    cxSpreadBook->setFont(f);
    // Setting the default size also resizes the existing rows and columns, so the sheet's own
    // widths and heights have to follow after it.
    cxSpreadBook->verticalHeader()->setDefaultSectionSize(std::max(4, 20 * wert / 100));
    cxSpreadBook->horizontalHeader()->setDefaultSectionSize(std::max(8, 64 * wert / 100));
    if (const TExcelBlatt* b = Mappe.aktivesBlatt()) {
        // A width of 10 gives 10 * 7 + 5 = 75 pixels at 100 % and 112 at 150 %. Columns beyond the
        // model's size are skipped.
        for (const auto& [s, breite] : b->spaltenbreiten)
            if (s <= Modell->columnCount())
                cxSpreadBook->setColumnWidth(s - 1, int((breite * 7 + 5) * wert / 100));
        // The factor 4/3 fits points turned into pixels at 96 dpi: a height of 15 gives 20 pixels
        // at 100 % and 30 at 150 %.
        for (const auto& [z, hoehe] : b->zeilenhoehen)
            if (z <= Modell->rowCount())
                cxSpreadBook->setRowHeight(z - 1, int(hoehe * 4 / 3 * wert / 100));
    }
    DoUpdateContentZoomState();
}

void TFeaturesMainForm::ZoomAnwenden()
{
    // With its signal blocked, the slider does not start a second pass. The direct call below is
    // needed anyway, because a slider that already has the value sends nothing, as between two
    // sheets at 100 %.
    const QSignalBlocker sperre(dxZoomTrackBar1);
    dxZoomTrackBar1->setValue(ZoomBegrenzen(zoom_.zoom));
    ZoomPositionSetzen(dxZoomTrackBar1->value());
}

// The meeting point of slider, commands and sheet changes. It limits the value, keeps the slider
// in step and stores the zoom in the active sheet, so it is there again when the user returns.
void TFeaturesMainForm::ZoomPositionSetzen(long long position)
{
    const int p = ZoomBegrenzen(position);
    if (dxZoomTrackBar1->value() != p) {
        const QSignalBlocker sperre(dxZoomTrackBar1);
        dxZoomTrackBar1->setValue(p);
    }
    zoom_.zoom = p;
    if (TExcelBlatt* b = Mappe.aktivesBlatt())
        b->zoom = p;
    SetContentZoomPosition(p);
}

void TFeaturesMainForm::ZoomBefehl(TZoomBefehl befehl)
{
    // The result also says whether a further step up or down is possible, which the next call
    // passes on to the buttons.
    zoom_ = ZoomBefehlAusfuehren(zoom_, befehl);
    ZoomKnoepfeSetzen();
    ZoomAnwenden();
}

void TFeaturesMainForm::ZoomKnoepfeSetzen()
{
    Aktion(QStringLiteral("Vergrößern"))->setEnabled(zoom_.vergroessernAn);
    Aktion(QStringLiteral("Menü:Anzeige vergrößern"))->setEnabled(zoom_.vergroessernAn);
    Aktion(QStringLiteral("Verkleinern"))->setEnabled(zoom_.verkleinernAn);
    Aktion(QStringLiteral("Menü:Anzeige verkleinern"))->setEnabled(zoom_.verkleinernAn);
}

// Sets the protection directly, without an undo step. ZelleSchreiben and GrafikEinfuegen check it
// on their next call.
void TFeaturesMainForm::SeiteSchuetzen(bool schuetzen)
{
    if (TExcelBlatt* b = Mappe.aktivesBlatt()) {
        b->geschuetzt = schuetzen;
        Modell->Aktualisieren();
    }
}

// ---- printing ----

void TFeaturesMainForm::DruckbereichFestlegen()
{
    const std::optional<TExcelRechteck> r = Auswahl();
    // A single cell is not taken as a print area; it clears the earlier one, just as an empty
    // selection does.
    if (r && (r->zeileE > r->zeileB || r->spalteE > r->spalteB))
        Druckbereich = r;
    else
        Druckbereich.reset();
}

void TFeaturesMainForm::DruckbereichLoeschen() { Druckbereich.reset(); }

// Paints the active sheet for the printer and for the preview alike, so both show the same pages.
// BlattDruckLayout decides what goes where; this code measures the font and draws.
void TFeaturesMainForm::BlattMalen(QPrinter* drucker)
{
    const TExcelBlatt* b = Mappe.aktivesBlatt();
    if (!b)
        return;
    QPainter maler(drucker);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    maler.setFont(f);
    // Measured for the printer, because its resolution differs from the screen's and the layout
    // works in the printer's pixels.
    const QFontMetrics fm(f, drucker);
    const QRect seite = drucker->pageLayout().paintRectPixels(drucker->resolution());
    TBlattDruckMasse m;
    m.seitenBreite = seite.width();
    m.seitenHoehe = seite.height();
    // Rows are one and a half times as high as the font: a font height of 40 gives 60.
    m.zeilenHoehe = fm.height() * 3 / 2;
    m.zeichenBreite = fm.horizontalAdvance(u'0');
    const std::vector<TDruckSeite> seiten = BlattDruckLayout(*b, Druckbereich, m);
    maler.setPen(QColor(160, 160, 160));
    for (size_t i = 0; i < seiten.size(); ++i) {
        // A new page is started before the second and later ones, so three pages take two calls
        // and no blank sheet follows the last.
        if (i > 0)
            drucker->newPage();
        for (const TDruckOperation& o : seiten[i]) {
            if (o.art == TDruckOperation::Art::Rahmen) {
                // Frames and texts may alternate, so the pen is set for each operation.
                maler.setPen(QColor(160, 160, 160));
                maler.drawRect(o.rechteck);
            } else {
                maler.setPen(Qt::black);
                maler.drawText(o.rechteck, int(o.ausrichtung) | Qt::TextSingleLine, o.text);
            }
        }
    }
}

void TFeaturesMainForm::Drucken(bool ausAuswahl)
{
    // The area is set before the dialog opens and stays set if the dialog is cancelled.
    if (ausAuswahl)
        DruckbereichFestlegen();
    if (DruckDialogAusfuehren(Drucker, 1, 1 << 16))
        BlattMalen(&Drucker);
}

void TFeaturesMainForm::Druckvorschau(bool ausAuswahl)
{
    if (ausAuswahl)
        DruckbereichFestlegen();
    DruckVorschauZeigen(Drucker, [this](QPrinter* p) { BlattMalen(p); });
}

void TFeaturesMainForm::SeiteEinrichten(bool ausAuswahl)
{
    if (ausAuswahl)
        DruckbereichFestlegen();
    // The dialog writes accepted settings into Drucker itself, so its result needs no handling
    // here. Printing and preview use the same object and pick them up.
    QPageSetupDialog d(&Drucker, this);
    DialogLauf(d);
}
