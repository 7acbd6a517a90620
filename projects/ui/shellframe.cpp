/*
 * Shows a folder tree above a list of the chosen folder's files and passes the user's choices on
 * to the rest of the program. Tree and list each have their own file system model; a new current
 * folder in the tree goes through ListenOrdnerSetzen to the list. Selecting a file goes to
 * ListenAuswahl, which stores it in AusgewaehlteDatei and announces it to all windows, while
 * clicks set ExplorerVerzeichnis and notify the active form. The sample functions work on
 * AusgewaehlteDatei, so a selection has to come before them. ListViewAktiv gates the list side:
 * once it is false, only the tree still reacts.
 */
#include "shellframe.h"

#include "formanpassung.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "projektdateien.h"
#include "protokoll.h"
#include "stichvorgaben.h"
#include "textstichprobe.h"
#include "werkzeuge.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// One number for all frames of the program, not one per parent: ShellFrameAnlegen hands it to
// FrameNameLaufend for each object name.
int ShellFrameZaehler = 0;

// Removes at most one trailing separator, of either kind: "/home/x/" becomes "/home/x", while a
// lone "/" stays because its length is 1. An empty string comes back empty, which callers must
// still check.
QString OhneTrenner(QString ordner) {
    if (ordner.size() > 1 && (ordner.endsWith(u'/') || ordner.endsWith(u'\\'))) ordner.chop(1);
    return ordner;
}

// With an empty text the button keeps Qt's default of showing only its icon, so the tooltip alone
// explains it. The icon comes from the tool bar's style and follows the platform's look.
QToolButton* ShellKnopf(QToolBar* leiste, const char* name, const QString& text, const QString& hinweis,
                   QStyle::StandardPixmap symbol) {
    auto* k = new QToolButton(leiste);
    k->setObjectName(QString::fromLatin1(name));
    k->setToolTip(hinweis);
    k->setIcon(leiste->style()->standardIcon(symbol));
    if (!text.isEmpty()) {
        k->setText(text);
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    leiste->addWidget(k);
    return k;
}

} // namespace

// Widgets and models come first, then the connections, and the start folder last, so that choosing
// it already runs through the finished connections.
TShellBasisFrame::TShellBasisFrame(QWidget* eltern) : QWidget(eltern) {
    setProperty("DurmexFrame", true);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("ToolBar2"));
    btnLargeIcons = ShellKnopf(leiste, "btnLargeIcons", {}, QStringLiteral("Große\r\nSymbole"),
                          QStyle::SP_FileDialogContentsView);
    btnSmallIcons = ShellKnopf(leiste, "btnSmallIcons", {}, QStringLiteral("Kleine\r\nSymbole"),
                          QStyle::SP_FileDialogInfoView);
    btnList = ShellKnopf(leiste, "btnList", {}, QStringLiteral("Listen-\r\nDarstellung"),
                    QStyle::SP_FileDialogListView);
    btnReport = ShellKnopf(leiste, "btnReport", {}, QStringLiteral("Detail-\r\nDarstellung"),
                      QStyle::SP_FileDialogDetailedView);
    StichToolButton = ShellKnopf(leiste, "StichToolButton", {},
                            QStringLiteral("Ausgewählte\r\nStichprobe\r\neinlesen"),
                            QStyle::SP_DialogOpenButton);
    ToolButton1 = ShellKnopf(leiste, "ToolButton1", QStringLiteral("Home-Verzeichnis"),
                        QStringLiteral("Zum Home-Verzeichnis \r\nwechseln"), QStyle::SP_DirHomeIcon);
    ToolButtonDok = ShellKnopf(leiste, "ToolButtonDok", QStringLiteral("KXV Dokumente"),
                          QStringLiteral("Zum KXV Dokumenten-Verzeichnis \r\nwechseln"),
                          QStyle::SP_DirIcon);
    aussen->addWidget(leiste);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    teiler->setObjectName(QStringLiteral("Panel1"));
    ordnerModell_ = new QFileSystemModel(this);
    // Folders and drives only, hidden ones included; files appear solely in the list, whose model
    // has a filter of its own.
    ordnerModell_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot | QDir::Hidden);
    // A QFileSystemModel reads nothing until it has a root path.
    ordnerModell_->setRootPath(QDir::rootPath());
    StShellTreeView = new QTreeView(teiler);
    StShellTreeView->setObjectName(QStringLiteral("StShellTreeView"));
    StShellTreeView->setModel(ordnerModell_);
    StShellTreeView->setToolTip(QStringLiteral(
        "Zur Dateianzeige\r\nDatei im unteren Listenbereich\r\ndurch Einfachklick auswählen"));
    // Column 0 is the name; size, type and date would only take width from the tree.
    for (int spalte = 1; spalte < ordnerModell_->columnCount(); ++spalte)
        StShellTreeView->hideColumn(spalte);
    StShellTreeView->setHeaderHidden(true);
    StShellTreeView->setDragEnabled(true);

    Panel3 = new QWidget(teiler);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* listenLayout = new QVBoxLayout(Panel3);
    listenLayout->setContentsMargins(0, 0, 0, 0);
    dateiModell_ = new QFileSystemModel(this);
    dateiModell_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    listenStapel_ = new QStackedWidget(Panel3);
    StShellListView = new QListView(listenStapel_);
    StShellListView->setObjectName(QStringLiteral("StShellListView"));
    StShellDetailView = new QTreeView(listenStapel_);
    StShellDetailView->setObjectName(QStringLiteral("StShellDetailView"));
    // The detail view shows one folder flat, like the list view. With expanding off, a double
    // click on a folder is left to ListenDoppelklick, which changes into it.
    StShellDetailView->setRootIsDecorated(false);
    StShellDetailView->setItemsExpandable(false);
    // Both views must have the same model before the selection is shared below: setModel gives a
    // view a fresh selection model, so calling it later would separate them again.
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(StShellListView),
                                 static_cast<QAbstractItemView*>(StShellDetailView)}) {
        v->setModel(dateiModell_);
        v->setToolTip(QStringLiteral(
            "Einfachklick für interne Anzeige\r\nDoppelklick für Anzeige mit extern verknüpften Programmen"));
        v->setDragEnabled(true);
        v->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // Both list views share one selection.
    StShellDetailView->setSelectionModel(StShellListView->selectionModel());
    listenStapel_->addWidget(StShellListView);
    listenStapel_->addWidget(StShellDetailView);
    listenLayout->addWidget(listenStapel_);
    aussen->addWidget(teiler, 1);

    StatusBar2 = new QLabel(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aussen->addWidget(StatusBar2);
    // Starts in list mode. Both views must already be pages of the stack, since it can only switch
    // to a page it holds.
    AnsichtSetzen(2);

    connect(btnLargeIcons, &QToolButton::clicked, this, [this] { AnsichtSetzen(0); });
    connect(btnSmallIcons, &QToolButton::clicked, this, [this] { AnsichtSetzen(1); });
    connect(btnList, &QToolButton::clicked, this, [this] { AnsichtSetzen(2); });
    connect(btnReport, &QToolButton::clicked, this, [this] { AnsichtSetzen(3); });
    connect(StichToolButton, &QToolButton::clicked, this, [this] { StichprobenVerrwaltung(true, true); });
    connect(ToolButton1, &QToolButton::clicked, this, [this] { OrdnerWechseln(HomeVerzeichnis()); });
    connect(ToolButtonDok, &QToolButton::clicked, this, [this] {
        try {
            OrdnerWechseln(HerstellerProgrammOrdner(true));
        } catch (...) {
            // A documents folder that cannot be made leaves the tree where it is.
        }
    });
    // A click tells the active form about the folder. Moving by keyboard or by OrdnerWechseln
    // raises only currentChanged, connected next, which updates the list without that message.
    connect(StShellTreeView, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { BaumKlick(ordnerModell_->filePath(i)); });
    connect(StShellTreeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) ListenOrdnerSetzen(ordnerModell_->filePath(i));
            });
    // Deselected entries are handled before the new ones, so AusgewaehlteDatei ends on the new
    // file. A row in the detail view yields one index per column; taking column 0 alone handles
    // each file once.
    connect(StShellListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& neu, const QItemSelection& alt) {
                for (const QModelIndex& i : alt.indexes())
                    if (i.column() == 0) ListenAuswahl(dateiModell_->filePath(i), false);
                for (const QModelIndex& i : neu.indexes())
                    if (i.column() == 0) ListenAuswahl(dateiModell_->filePath(i), true);
            });
    // The selection is shared and connected once, but clicks come from the view itself, so each
    // view needs its own connections.
    for (QAbstractItemView* v : {static_cast<QAbstractItemView*>(StShellListView),
                                 static_cast<QAbstractItemView*>(StShellDetailView)}) {
        connect(v, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& i) { ListenKlick(dateiModell_->filePath(i)); });
        connect(v, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& i) { ListenDoppelklick(dateiModell_->filePath(i)); });
    }
    // The tree reads and sorts its folders in the background, and folders read later push the
    // current one down: until the user scrolls, it is kept in view as the rows come in.
    auto nachfuehren = [this] {
        if (ordnerZeigen_) AktuellenOrdnerZeigen();
    };
    // Queued, so that the tree has taken in the new rows before it is scrolled.
    connect(ordnerModell_, &QAbstractItemModel::rowsInserted, this, nachfuehren, Qt::QueuedConnection);
    connect(ordnerModell_, &QAbstractItemModel::layoutChanged, this, nachfuehren, Qt::QueuedConnection);
    // This signal comes from the user's scrolling, not from the scrollTo in AktuellenOrdnerZeigen;
    // valueChanged would come from both and end the following at once.
    connect(StShellTreeView->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this] { ordnerZeigen_ = false; });
    OrdnerWechseln(QDir::homePath());
}

// Scrolling done before the tree has its final size can miss, so the current folder is centred
// again on showing, even if the user had scrolled away.
void TShellBasisFrame::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    AktuellenOrdnerZeigen();
}

void TShellBasisFrame::AktuellenOrdnerZeigen() {
    const QModelIndex i = StShellTreeView->currentIndex();
    if (i.isValid()) StShellTreeView->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

// An empty path, a missing folder or a file is ignored without a message, and tree and list stay
// as they are.
void TShellBasisFrame::OrdnerWechseln(const QString& ordner) {
    const QString pfad = OhneTrenner(ordner);
    if (pfad.isEmpty() || !QFileInfo(pfad).isDir()) return;
    const QModelIndex i = ordnerModell_->index(pfad);
    if (!i.isValid()) return;
    StShellTreeView->setCurrentIndex(i);
    // Resumes the following that a scroll by the user had ended, as the new folder's surroundings
    // may still be loading.
    ordnerZeigen_ = true;
    AktuellenOrdnerZeigen();
    // setCurrentIndex has usually moved the list already through currentChanged. When the folder
    // was already current in the tree no signal comes, and this call brings the list back to it.
    ListenOrdnerSetzen(pfad);
}

// Does nothing for the folder already shown, so the two calls made for one folder change read it
// once. Both views get the new root, so switching between them keeps the folder.
void TShellBasisFrame::ListenOrdnerSetzen(const QString& ordner) {
    if (!ListViewAktiv) return;
    if (ListenOrdner() == ordner) return;
    dateiModell_->setRootPath(ordner);
    const QModelIndex wurzel = dateiModell_->index(ordner);
    StShellListView->setRootIndex(wurzel);
    StShellDetailView->setRootIndex(wurzel);
}

// Empty until a first folder has been set, because the root index is then invalid.
QString TShellBasisFrame::ListenOrdner() const {
    return dateiModell_->filePath(StShellListView->rootIndex());
}

// Paths of up to three characters are ignored: "C:\" has 3 and leaves the current folder, "C:\T"
// has 4 and is tried.
void TShellBasisFrame::SetDir(const QString& ordner) {
    if (ordner.size() <= 3 || !QFileInfo(ordner).isDir()) return;
    OrdnerWechseln(ordner);
}

// Limits the tree to this folder and what lies below it; the list and the tree's current folder
// are not changed here.
void TShellBasisFrame::SetRootFolder(const QString& ordner) {
    const QString pfad = OhneTrenner(ordner);
    if (!QFileInfo(pfad).isDir()) return;
    StShellTreeView->setRootIndex(ordnerModell_->index(pfad));
}

// The tree's current folder, not the file chosen in the list; empty when the tree has no current
// entry.
QString TShellBasisFrame::AusgewaehlterPfad() const {
    return ordnerModell_->filePath(StShellTreeView->currentIndex());
}

int TShellBasisFrame::AuswahlDateiArt() const { return DateiArtErmitteln(AusgewaehlteDatei); }

// Only existing files ending in txt, in upper or lower case, reach the content check; others
// return false without being opened here.
bool TShellBasisFrame::StichprobenAnzeige(const QString& datei) const {
    if (!DateiVorhanden(datei) || QFileInfo(datei).suffix().toUpper() != QStringLiteral("TXT"))
        return false;
    // Browsing checks every text file selected: the check's own messages stay quiet.
    const bool ruhe = Ruhemodus;
    Ruhemodus = true;
    const bool gueltig = StichprobendateiGueltig(datei);
    // Puts back the earlier value instead of false, so a caller that was already quiet stays
    // quiet.
    Ruhemodus = ruhe;
    return gueltig;
}

// A valid sample is noted in ExplorerVerzeichnis and, with `lesen`, read in; the method then
// returns even if reading failed. Without a valid sample it ends in OhneStichprobe, and the
// message appears only when both arguments are true.
void TShellBasisFrame::StichprobenVerrwaltung(bool lesen, bool anzeigen) {
    if (!ListViewAktiv) return;
    if (!AusgewaehlteDatei.isEmpty()) {
        Stichprobenfile = AusgewaehlteDatei;
        if (StichprobenAnzeige(AusgewaehlteDatei)) {
            ExplorerVerzeichnis = AusgewaehlterPfad();
            // The reader itself announces the new sample to all windows (1048).
            if (lesen && TextStichprobeEinlesen(false))
                AktivesFormularNachricht(Nachricht::ExplorerStichprobe);
            return;
        }
    }
    if (lesen && anzeigen) Meldung(QStringLiteral("Keine gültige Stichprobendatei ausgewählt !"), 1);
    OhneStichprobe();
}

void TShellBasisFrame::ShellAnsichtErneuern() {
    // The models watch their folders; a reread starts from the current folder again.
    const QString ordner = AusgewaehlterPfad();
    StShellTreeView->viewport()->update();
    if (ListViewAktiv && !ordner.isEmpty()) {
        // Setting a root path the model already has does nothing, so it is emptied first to make
        // the second call take effect. ListenOrdnerSetzen would not help here, as it skips the
        // folder already shown.
        dateiModell_->setRootPath(QString());
        dateiModell_->setRootPath(ordner);
        StShellListView->setRootIndex(dateiModell_->index(ordner));
        StShellDetailView->setRootIndex(dateiModell_->index(ordner));
    }
}

// Only the folder has to exist, not the file; a folder passed without a trailing separator opens
// its parent.
void TShellBasisFrame::Verzeichnisaufrufen(const QString& datei) {
    OrdnerWechseln(QFileInfo(datei).absolutePath());
}

void TShellBasisFrame::ZusatzAktionenDeaktivieren() {
    StichToolButton->hide();
    StShellTreeView->setDragEnabled(false);
    StShellListView->setDragEnabled(false);
    StShellDetailView->setDragEnabled(false);
}

// The modes are 0 large icons, 1 small icons, 2 list and 3 details; other values are ignored. Mode
// 3 only switches the page and leaves the list view's settings alone.
void TShellBasisFrame::AnsichtSetzen(int art) {
    if (!ListViewAktiv || art < 0 || art > 3) return;
    ansicht_ = art;
    if (art == 3) {
        listenStapel_->setCurrentWidget(StShellDetailView);
        return;
    }
    listenStapel_->setCurrentWidget(StShellListView);
    StShellListView->setViewMode(art == 2 ? QListView::ListMode : QListView::IconMode);
    // Mode 0 gives 48 pixel icons in fixed cells of 96 by 80. Modes 1 and 2 give 16 pixels and an
    // invalid grid size, which lets each entry take its own size. Mode 2 fills columns downwards,
    // the icon modes fill rows.
    const int seite = art == 0 ? 48 : 16;
    StShellListView->setIconSize(QSize(seite, seite));
    StShellListView->setGridSize(art == 0 ? QSize(96, 80) : QSize());
    StShellListView->setResizeMode(QListView::Adjust);
    StShellListView->setFlow(art == 2 ? QListView::TopToBottom : QListView::LeftToRight);
    StShellListView->setWrapping(true);
}

void TShellBasisFrame::ListeAbschalten() {
    ListViewAktiv = false;
    Panel3->hide();
    for (QToolButton* k : {btnLargeIcons, btnSmallIcons, btnList, btnReport, StichToolButton})
        k->hide();
}

// Runs for deselected entries too, with `ausgewaehlt` false: these are stored but not announced. A
// path that DateiVorhanden rejects clears the choice and puts the list's folder in the status
// line.
void TShellBasisFrame::ListenAuswahl(const QString& pfad, bool ausgewaehlt) {
    if (!ListViewAktiv || pfad.isEmpty()) return;
    AusgewaehlteDatei = pfad;
    if (DateiVorhanden(pfad)) {
        StatusBar2->setText(QFileInfo(pfad).fileName());
        StichprobenAnzeige(pfad);
        // NachrichtDateiName2 holds the file last announced, so choosing it again sends nothing.
        // NachrichtDateiName is set before the message so that receivers can read it.
        if (ausgewaehlt && pfad != NachrichtDateiName2) {
            NachrichtDateiName = pfad;
            AlleFensterNachricht(Nachricht::DateiUebergeben);
            NachrichtDateiName2 = pfad;
        }
        return;
    }
    AusgewaehlteDatei.clear();
    StatusBar2->setText(ListenOrdner());
    OhneStichprobe();
}

void TShellBasisFrame::ListenKlick(const QString& pfad) {
    if (!ListViewAktiv || pfad.isEmpty()) return;
    // A clicked folder counts itself, a clicked file stands for the folder listed. The value must
    // be set before the message that points to it.
    ExplorerVerzeichnis = QFileInfo(pfad).isDir() ? pfad : ListenOrdner();
    AktivesFormularNachricht(Nachricht::ExplorerOrdner);
}

// Does not ask ListViewAktiv, so a frame without its list still reports folders.
void TShellBasisFrame::BaumKlick(const QString& ordner) {
    ExplorerVerzeichnis = ordner;
    StatusBar2->setText(ordner);
    AktivesFormularNachricht(Nachricht::ExplorerOrdner);
}

void TShellBasisFrame::ListenDoppelklick(const QString& pfad) {
    if (!ListViewAktiv || pfad.isEmpty()) return;
    if (QFileInfo(pfad).isDir()) {
        OrdnerWechseln(pfad);
        return;
    }
    // All windows hear of the double click first; after that a valid sample is read in, and only
    // other files go on to the external program.
    AlleFensterNachricht(Nachricht::ExplorerDoppelklick);
    if (StichprobenAnzeige(AusgewaehlteDatei)) {
        StichprobenVerrwaltung(true, true);
        return;
    }
    // Another file goes to the desktop's program, but never a program or script, and only
    // when the user agrees.
    if (!ExternOeffnenErlaubt(pfad)) return;
    if (FrageJaNein(QStringLiteral("Datei\r\n") + pfad +
                    QStringLiteral("\r\nmit dem verknüpften Programm öffnen ?")))
        DateiAnzeigen(pfad);
}

// The frame becomes a child of `eltern`, which then deletes it. If SetDir rejects the start
// folder, the home folder set by the constructor stays. FrameAnpassen comes last, when the list
// has already been switched off if `mitListe` is false.
TShellBasisFrame* ShellFrameAnlegen(const QString& startordner, QWidget* eltern,
                                    const QString& maske, bool mitListe) {
    Q_UNUSED(maske);
    auto* f = new TShellBasisFrame(eltern);
    f->setObjectName(FrameNameLaufend(QStringLiteral("Shellframe"), ShellFrameZaehler));
    FrameEinsetzen(f, eltern, false);
    f->AusgewaehlteDatei.clear();
    f->SetDir(startordner);
    if (!mitListe) f->ListeAbschalten();
    FrameAnpassen(f);
    return f;
}
