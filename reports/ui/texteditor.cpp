/*
 * A plain text editor pane with menus, search and replace, printing and export, and beside the
 * text an optional pane showing how a sample file must be laid out. Loading goes through `Laden`,
 * saving through the layout check and then `Schreiben`; document name and title change only after
 * these succeed. The commands are actions that the code looks up by object name, so the menus must
 * be built before code that switches them. The editor's own keys come in through an event filter
 * on the memos. `EditFrameAnlegen` creates numbered frames and places them in a parent.
 */
#include "texteditor.h"

#include "auswahldialoge.h"
#include "dateidialoge.h"
#include "dialoglauf.h"
#include "druckwerkzeuge.h"
#include "exceltool.h"
#include "formanpassung.h"
#include "gridroutinen.h"
#include "homeordner.h"
#include "meldung.h"
#include "nachrichten.h"
#include "protokoll.h"
#include "schriftpass.h"
#include "stichprobeneingabe.h"
#include "stichvorgaben.h"
#include "stringtabelle.h"
#include "textcodec.h"
#include "werkzeuge.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Counts the frames created, not those still alive, so a number isn't given out again after a
// frame is deleted. It is part of the object name.
int EditFrameZaehler = 0;

// Pairs of description and pattern, separated by bars.
const QString OeffnenFilter =
    QStringLiteral("Text- Files (*.txt)|*.txt|Querys (*.qry)|*.qry|Ini- Files (*.ini)|*.ini|All Files (*.*)|*.*");
const QString SpeichernFilter =
    QStringLiteral("Text Files (*.TXT) |*.TXT| All Files (*.*) | *.*|Ini Files (*.INI)|*.INI");

// The same file, also through a link or a relative name.
bool GleicheDatei(const QString& a, const QString& b) {
    const QFileInfo x(a), y(b);
    // `canonicalFilePath` resolves links but is empty for a file that doesn't exist. In that case
    // the absolute paths are compared as text.
    const QString ka = x.canonicalFilePath(), kb = y.canonicalFilePath();
    if (!ka.isEmpty() && !kb.isEmpty()) return ka == kb;
    return x.absoluteFilePath() == y.absoluteFilePath();
}

// The keys the editor handles itself, also where the main window has the same key.
bool EigeneTaste(const QKeyEvent* e) {
    const int k = e->key();
    // Other modifiers, such as the keypad flag, are masked out. The comparison below is exact:
    // Ctrl+Shift+L, for example, is not one of the editor's keys.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (m == Qt::NoModifier) return k == Qt::Key_F2 || k == Qt::Key_F3;
    return m == Qt::ControlModifier && (k == Qt::Key_L || k == Qt::Key_D || k == Qt::Key_F);
}

// The status text while a file is read, cleared in any case.
struct TLeseStatus {
    explicit TLeseStatus(const QString& datei) {
        StatusTextSetzen(datei + QStringLiteral(" wird eingelesen, bitte warten...."));
    }
    // Runs on whichever return path the reading function takes, so a failed read can't leave the
    // text standing.
    ~TLeseStatus() { StatusTextSetzen(QString()); }
};

// The memo text search on the editor: from the selection on by the dialog's options (the
// match-case box shown), the hit selected. `ohneUmbruch` refuses a hit before the selection
// (replacing all must not start over at the top).
bool EditorSuchen(QPlainTextEdit* memo, const QString& text, const TSuchOptionen& optionen, bool ohneUmbruch = false) {
    QTextCursor c = memo->textCursor();
    // Goes in as the current selection and comes back as the hit, which is why its start is saved
    // in `von` before the search.
    TTextAuswahl auswahl{c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    const int von = auswahl.start;
    const unsigned art = frFindNext | (optionen.abwaerts ? frDown : 0u) | (optionen.grossKlein ? frMatchCase : 0u) |
                         (optionen.ganzesWort ? frWholeWord : 0u);
    // The search starts over at the other end of the text, so a hit in front of `von` means it has
    // wrapped. With the caret at 7 in "aa b aa", a search for a comes back with 0 and is refused.
    // The memo's selection hasn't been touched at that point.
    if (!MemoTextSuchen(memo->toPlainText(), auswahl, text, art) || (ohneUmbruch && auswahl.start < von))
        return false;
    c.setPosition(auswahl.start);
    // The anchor stays at the start of the hit and the caret goes to its end, so the next downward
    // search begins behind it.
    c.setPosition(auswahl.start + auswahl.laenge, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    return true;
}

} // namespace

// The search or replace dialog. It is a child of the editor, so `editor_` remains valid as long as
// the dialog lives. The replacement field and its two buttons exist only in replace mode.
TEditSuchDialog::TEditSuchDialog(TEdit_Frame* editor, bool ersetzen)
    : QDialog(editor), editor_(editor), ersetzen_(ersetzen) {
    setWindowTitle(ersetzen ? QStringLiteral("Ersetzen") : QStringLiteral("Suchen"));
    // Not modal, so the user can work in the memo between two steps.
    setModal(false);
    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel(QStringLiteral("Suchen nach:")), 0, 0);
    SuchText = new QLineEdit;
    raster->addWidget(SuchText, 0, 1);
    // The next free row of the grid. The replacement field takes one more row, so those below it
    // move down.
    int zeile = 1;
    if (ersetzen) {
        raster->addWidget(new QLabel(QStringLiteral("Ersetzen durch:")), zeile, 0);
        ErsatzText = new QLineEdit;
        raster->addWidget(ErsatzText, zeile++, 1);
    }
    GanzesWort = new QCheckBox(QStringLiteral("Nur ganzes Wort"));
    GrossKlein = new QCheckBox(QStringLiteral("Groß-/Kleinschreibung"));
    raster->addWidget(GanzesWort, zeile++, 0, 1, 2);
    raster->addWidget(GrossKlein, zeile++, 0, 1, 2);
    Abwaerts = new QRadioButton(QStringLiteral("Abwärts"));
    auto* aufwaerts = new QRadioButton(QStringLiteral("Aufwärts"));
    Abwaerts->setChecked(true);
    auto* richtung = new QHBoxLayout;
    richtung->addWidget(aufwaerts);
    richtung->addWidget(Abwaerts);
    raster->addLayout(richtung, zeile++, 0, 1, 2);
    // Replace-all goes forward only, so the direction is for single steps.
    auto* knoepfe = new QVBoxLayout;
    Weitersuchen = new QPushButton(QStringLiteral("Weitersuchen"));
    Weitersuchen->setDefault(true);
    knoepfe->addWidget(Weitersuchen);
    // Text and options are read at the click, so changes made while the dialog stands open count
    // for the next step.
    connect(Weitersuchen, &QPushButton::clicked, this, [this] { editor_->Suchen(SuchText->text(), Optionen()); });
    if (ersetzen) {
        ErsetzenKnopf = new QPushButton(QStringLiteral("Ersetzen"));
        AlleErsetzen = new QPushButton(QStringLiteral("Alle ersetzen"));
        knoepfe->addWidget(ErsetzenKnopf);
        knoepfe->addWidget(AlleErsetzen);
        connect(ErsetzenKnopf, &QPushButton::clicked, this,
                [this] { editor_->Ersetzen(SuchText->text(), ErsatzText->text(), Optionen(), false); });
        connect(AlleErsetzen, &QPushButton::clicked, this,
                [this] { editor_->Ersetzen(SuchText->text(), ErsatzText->text(), Optionen(), true); });
    }
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    // Closing only hides the dialog. `SuchDialogZeigen` shows the same one again with its entries.
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::close);
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    // `zeile` is now the number of rows used, 4 for search and 5 for replace, so the button column
    // spans the full height.
    raster->addLayout(knoepfe, 0, 2, zeile, 1);
}

// Filled by position: the order must match the members of `TSuchOptionen`, down, match case, whole
// word. The three are of one type, so a swap would still compile.
TSuchOptionen TEditSuchDialog::Optionen() const {
    return {Abwaerts->isChecked(), GrossKlein->isChecked(), GanzesWort->isChecked()};
}

// Builds the widgets, then decides on the document: a given name is loaded, `NeueDatei` leaves it
// empty, and otherwise the user is asked for a file. Cancelling that dialog also leaves an empty
// document.
TEdit_Frame::TEdit_Frame(QWidget* owner, bool NeueDatei, const QString& DateiName) : QWidget(owner) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    MainMenuEF = new QMenuBar(this);
    haupt->setMenuBar(MainMenuEF);

    Panel1 = new QWidget(this);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(2, 2, 2, 2);
    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setText(QStringLiteral("Einlesen"));
    SpeedButton1->setToolTip(QStringLiteral("Als Stichprobe einlesen"));
    leiste->addWidget(SpeedButton1);
    leiste->addStretch();
    haupt->addWidget(Panel1);

    // Each memo with its label on a pane of the splitter, so the labels keep the memos' widths.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    // Builds one pane and hands label and memo back through the references. A splitter takes in
    // its child widgets by itself, so the order of the calls is the order from left to right. The
    // pane is the memo's parent, which other methods rely on to hide memo and label together.
    const auto scheibe = [this](QLabel*& label, const QString& text, QPlainTextEdit*& memo, const char* name) {
        auto* w = new QWidget(Splitter1);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        label = new QLabel(text, w);
        memo = new QPlainTextEdit(w);
        memo->setObjectName(QString::fromLatin1(name));
        l->addWidget(label);
        l->addWidget(memo, 1);
    };
    // The numbers cross over: `Label2` belongs to `Memo1` and `Label1` to `Memo2`.
    scheibe(Label2, QStringLiteral("Stichproben&eingabe"), Memo1, "Memo1");
    scheibe(Label1, QStringLiteral("Stichproben&struktur "), Memo2, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setToolTip(StringTabellenText("Vorgeschriebener Aufbau") + u'\n' +
                      StringTabellenText("einer Textstichprobendatei"));
    Label1->setBuddy(Memo2);
    Label2->setBuddy(Memo1);
    haupt->addWidget(Splitter1, 1);
    // Both memos are watched, so the editor's keys also work while the layout pane has the focus.
    for (QPlainTextEdit* m : {Memo1, Memo2}) m->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { AlsStichprobeEinlesen(); });

    // A printer is not a `QObject` and has no parent to delete it, so the destructor does. It
    // lives as long as the frame and thereby keeps the page setup from one print to the next.
    drucker_ = new QPrinter(QPrinter::HighResolution);
    drucker_->setPageSize(QPageSize(QPageSize::A4));
    // The order matters: the menus need the memos, and `WortUmbruch` and
    // `StrukturanzeigeEinschalten` look up actions that exist only after this call.
    MenuesAnlegen();
    WortUmbruch(false);
    StandardFontToMemo();
    StrukturanzeigeEinschalten(false, 1);

    // Set before loading, so the untitled caption remains when the load below fails.
    setWindowTitle(EditorTitel(QString()));
    ini_lesen = false;
    if (!DateiName.isEmpty()) {
        DateiLesen(DateiName, false);
    } else if (!NeueDatei) {
        const QString datei = DateiDialogMitModus(true, QString(), OeffnenFilter, QStringLiteral("TXT"), QString());
        if (!datei.isEmpty()) {
            InitialDirMerken(datei);
            // The desktop's viewer takes large files and those the user sends there.
            if (!TextdateiBearbeiten(datei, MeldungsErgebnis::Nein) && Laden(datei, false)) {
                dateiName_ = datei;
                setWindowTitle(EditorTitel(datei));
            }
        }
    }
}

TEdit_Frame::~TEdit_Frame() { delete drucker_; }

// Creates an action as a child of the frame. The object name is the key under which `Aktion` finds
// it again.
QAction* TEdit_Frame::NeueAktion(const char* name, const QString& text, const QKeySequence& taste) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString::fromLatin1(name));
    // The keys reach the editor through its memos (see `eventFilter`); the shortcut here is
    // shown in the menu and never competes with the main window's keys.
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WidgetShortcut);
    return a;
}

// Gives null for an unknown name, and the callers use the result directly. A name changed in
// `MenuesAnlegen` has to be changed at its callers as well.
QAction* TEdit_Frame::Aktion(const QString& name) const { return findChild<QAction*>(name); }

void TEdit_Frame::MenuesAnlegen() {
    MenuBearbeiten = MainMenuEF->addMenu(QStringLiteral("Bearbeiten"));
    QMenu* m = MenuBearbeiten;
    // Connects an action and returns it, so creating and connecting fit in one expression.
    // `triggered` comes from the user or from `trigger()`, not from `setChecked`.
    auto verbinden = [this](QAction* a, auto&& wirkung) {
        connect(a, &QAction::triggered, this, std::forward<decltype(wirkung)>(wirkung));
        return a;
    };
    QAction* neu = verbinden(NeueAktion("NeueDateiAction", QStringLiteral("Neue Datei einlesen"), Qt::Key_F3),
                             [this] { DateiEinlesen(); });
    QAction* speichern = verbinden(NeueAktion("SpeichernAction", QStringLiteral("Speichern"), Qt::Key_F2),
                                   [this] { Speichern(); });
    QAction* unter = verbinden(NeueAktion("SpeichernUnterAction", QStringLiteral("Speichern unter"), {}),
                               [this] { SpeichernUnter(); });
    QAction* aus = verbinden(NeueAktion("AusschneidenAction", QStringLiteral("Ausschneiden"), QKeySequence::Cut),
                             [this] { Memo1->cut(); });
    // The layout text can be copied too: the memo with the focus is the source, and `Memo1` in any
    // other case.
    QAction* kopieren = verbinden(NeueAktion("KopierenAction", QStringLiteral("Kopieren"), QKeySequence::Copy),
                                  [this] { (Memo2->hasFocus() ? Memo2 : Memo1)->copy(); });
    QAction* einfuegen = verbinden(NeueAktion("EinfuegenAction", QStringLiteral("Einfügen"), QKeySequence::Paste),
                                   [this] { Memo1->paste(); });
    // Removes the selection without touching the clipboard, unlike cutting.
    QAction* loeschen = verbinden(NeueAktion("LoeschenAction", QStringLiteral("Löschen"), {}),
                                  [this] { Memo1->textCursor().removeSelectedText(); });
    QAction* alles = verbinden(NeueAktion("AllesMarkierenAction", QStringLiteral("Alles markieren"), QKeySequence::SelectAll),
                               [this] { Memo1->selectAll(); });
    QAction* leeren = verbinden(NeueAktion("AllesLoeschenAction", QStringLiteral("Alles löschen"), QKeySequence(Qt::CTRL | Qt::Key_D)),
                                [this] {
                                    Memo1->clear();
                                    SchriftZuruecksetzen();
                                });
    QAction* suchen = verbinden(NeueAktion("SuchenAction", QStringLiteral("&Suchen ..."), {}),
                                [this] { SuchDialogZeigen(false); });
    QAction* wieder = verbinden(NeueAktion("SucheWiederholenAction", QStringLiteral("Suche &Wiederholen"), QKeySequence(Qt::CTRL | Qt::Key_L)),
                                [this] { SucheWiederholen(); });
    // There is no search to repeat at first. `SuchDialogZeigen` switches the action on.
    wieder->setEnabled(false);
    QAction* ersetzen = verbinden(NeueAktion("ErsetzenAction", QStringLiteral("&Ersetzen ..."), {}),
                                  [this] { SuchDialogZeigen(true); });
    QAction* links = NeueAktion("LinksAction", QStringLiteral("&Links ausrichten"), {});
    QAction* rechts = NeueAktion("RechtsAction", QStringLiteral("&Rechts ausrichten"), {});
    QAction* mitte = NeueAktion("ZentrierenAction", QStringLiteral("Zeilen &zentrieren"), {});
    for (auto [a, ausrichtung] : {std::pair{links, Qt::AlignLeft}, std::pair{rechts, Qt::AlignRight},
                                  std::pair{mitte, Qt::AlignHCenter}}) {
        a->setCheckable(true);
        // `triggered` and not `toggled`, because `Ausrichten` itself changes the check marks and
        // would otherwise call itself. The loop variables are copied into the lambda, as they are
        // gone when it runs.
        connect(a, &QAction::triggered, this, [this, aktion = a, art = ausrichtung] { Ausrichten(art, aktion); });
    }
    links->setChecked(true);
    QAction* schrift = verbinden(NeueAktion("SchriftAction", QStringLiteral("Schriftart ..."), {}), [this] {
        QFontDialog d(Memo1->font(), this);
        // Cancelling keeps the fonts. A chosen font lasts until the standard font is set again,
        // for instance when the text is cleared or the layout hidden.
        if (DialogLauf(d) != QDialog::Accepted) return;
        Memo1->setFont(d.selectedFont());
        Memo2->setFont(d.selectedFont());
    });
    QAction* standard = verbinden(NeueAktion("StandardfontAction", QStringLiteral("Standardfont"), QKeySequence(Qt::CTRL | Qt::Key_F)),
                                  [this] { SchriftZuruecksetzen(); });
    QAction* umbruch = NeueAktion("WortUmbruchAction", QStringLiteral("&Wort Umbruch"), {});
    umbruch->setCheckable(true);
    // `toggled` here, so that a change of the check mark by code takes effect as well.
    // `WortUmbruch` checks the mark before setting it.
    connect(umbruch, &QAction::toggled, this, [this](bool an) { WortUmbruch(an); });
    QAction* excel = verbinden(NeueAktion("ExcelExportAction", QStringLiteral("Excel-Export "), {}),
                               [this] { ExcelExport(); });
    QAction* drucken = verbinden(NeueAktion("DruckenAction", QStringLiteral("&Drucken"), {}), [this] { Drucken(); });
    QAction* setup = verbinden(NeueAktion("DruckerSetupAction", QStringLiteral("&Drucker Setup..."), {}), [this] {
        // Works directly on `drucker_`, so the settings apply to the next print.
        QPageSetupDialog d(drucker_, this);
        DialogLauf(d);
    });
    QAction* einlesen = verbinden(NeueAktion("EinlesenAction", QStringLiteral("Als Stichprobe einlesen"), {}),
                                  [this] { AlsStichprobeEinlesen(); });
    QAction* struktur = NeueAktion("StrukturAction", QStringLiteral("Stichprobenstruktur anzeigen"), {});
    struktur->setCheckable(true);
    // With `toggled` the handler would run a second time, because `StrukturanzeigeEinschalten`
    // sets this check mark itself.
    connect(struktur, &QAction::triggered, this, [this](bool an) { StrukturanzeigeEinschalten(an, 1); });

    m->addActions({neu, speichern, unter});
    m->addSeparator();
    m->addActions({aus, kopieren, einfuegen, loeschen, alles, leeren});
    m->addSeparator();
    m->addActions({suchen, wieder, ersetzen});
    m->addSeparator();
    m->addActions({links, rechts, mitte, schrift, standard, umbruch});
    m->addSeparator();
    m->addActions({excel, drucken, setup});
    m->addSeparator();
    m->addActions({einlesen, struktur});

    PopupMenu1 = new QMenu(this);
    QAction* datei = verbinden(NeueAktion("DateiEinlesenAction", QStringLiteral("Datei einlesen"), {}),
                               [this] { DateiEinlesen(); });
    QAction* druckenPopup = verbinden(NeueAktion("DruckenPopupAction", QStringLiteral("Drucken"), {}), [this] { Drucken(); });
    // A separate action for the pop-up menu with a name of its own. Showing or hiding the sample
    // command therefore always concerns two actions.
    QAction* einlesenPopup = verbinden(NeueAktion("EinlesenPopupAction", QStringLiteral("Als Stichprobe einlesen"), {}),
                                       [this] { AlsStichprobeEinlesen(); });
    PopupMenu1->addActions({aus, kopieren, einfuegen, loeschen, alles});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({datei, speichern, druckenPopup});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(einlesenPopup);
    // Replaces the memo's built-in context menu. Read-only text later sets the policy to none,
    // which keeps this pop-up menu away.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
}

// Qt asks about a key twice: first with `ShortcutOverride`, whether the focused widget wants it,
// and then with the key press itself. Accepting the first keeps it from being treated as a
// shortcut, and the second runs the action.
bool TEdit_Frame::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride || ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if (EigeneTaste(k)) {
            // Taken here so that the main window's key of the same name stays out.
            ereignis->accept();
            // Nothing may run yet, or the command would be carried out twice for one key.
            if (ereignis->type() == QEvent::ShortcutOverride) return true;
            const QKeySequence taste(k->keyCombination());
            // The first enabled action with this key is run. If the only match is disabled, such
            // as Ctrl+L before a search, nothing happens, but the key is still used up.
            for (QAction* a : findChildren<QAction*>())
                if (a->shortcut() == taste && a->isEnabled()) {
                    a->trigger();
                    break;
                }
            // The memo doesn't see the key, so its own handling of the same combination can't act
            // as well.
            return true;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Reads a file into the memo and returns false, with text, name and flags unchanged, if that
// fails. Document name and title are left to the caller, since the callers show different forms of
// the name.
bool TEdit_Frame::Laden(const QString& datei, bool NurLesen) {
    // Binary and very large files go to the desktop's viewer instead.
    if (QFileInfo(datei).isFile() && DateiNichtFuerEditor(datei)) {
        DateiAnzeigen(datei);
        return false;
    }
    QString text, fehler;
    if (!TextDateiLesen(datei, text, &fehler)) {
        // The general text stands in when the reader gives no reason of its own.
        MeldungImmer(fehler.isEmpty() ? QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(datei) : fehler, 1);
        return false;
    }
    // Split into lines and joined again, so the memo gets plain line feeds whatever line ends the
    // file has.
    Memo1->setPlainText(TextInZeilen(text).join(u'\n'));
    Memo1->moveCursor(QTextCursor::Start);
    // Loading is not an edit, so the document starts as unmodified.
    Memo1->document()->setModified(false);
    Memo1->setReadOnly(NurLesen);
    Memo1->setContextMenuPolicy(NurLesen ? Qt::NoContextMenu : Qt::CustomContextMenu);
    // Worked out anew at each load, as the editor may change from the settings file to another one
    // or back.
    ini_lesen = GleicheDatei(datei, ProgrammIniDatei());
    return true;
}

// Writes the memo line by line. On failure the message is shown and the document stays marked as
// modified, so the unsaved state isn't lost.
bool TEdit_Frame::Schreiben(const QString& datei) {
    QString fehler;
    if (!TextDateiZeilenSchreiben(datei, TextInZeilen(Memo1->toPlainText()), true, &fehler)) {
        MeldungImmer(fehler, 1);
        return false;
    }
    Memo1->document()->setModified(false);
    return true;
}

bool TEdit_Frame::DateiLesen(const QString& DateiName, bool NurLesen) {
    // Holds the status text until the method returns. It must be a named object: a temporary would
    // be gone at the end of this line.
    const TLeseStatus status(DateiName);
    if (!Laden(DateiName, NurLesen)) return false;
    dateiName_ = DateiName;
    setWindowTitle(EditorTitel(DateiName));
    return true;
}

// Uses the memo as a display: appends one line and returns to the top. From the first call on the
// text is read-only and without pop-up menu, until a load for editing lifts this.
void TEdit_Frame::TextZeileAnzeigen(const QString& Zeile, bool loeschen) {
    if (loeschen) {
        Memo1->clear();
        SchriftZuruecksetzen();
    }
    Memo1->appendPlainText(Zeile);
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setReadOnly(true);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
}

// Switches the layout display and what belongs to it in one go: the button bar, the label, the
// pane and the two commands for reading a sample. `Art` selects the layout text and matters only
// when switching on.
void TEdit_Frame::StrukturanzeigeEinschalten(bool Anschalten, Integer Art) {
    Panel1->setVisible(Anschalten);
    Label2->setVisible(Anschalten);
    // Hides the whole pane and not just the memo, so that `Memo1` gets the full width.
    // `StichFormatOK` reads the state from this pane.
    Memo2->parentWidget()->setVisible(Anschalten);
    Aktion(QStringLiteral("EinlesenAction"))->setVisible(Anschalten);
    Aktion(QStringLiteral("EinlesenPopupAction"))->setVisible(Anschalten);
    // Keeps the menu right when the call didn't come from there. It doesn't lead back here, as the
    // action is connected through `triggered`.
    Aktion(QStringLiteral("StrukturAction"))->setChecked(Anschalten);
    if (Anschalten) {
        Memo1->setToolTip(StringTabellenText("Eingabeliste") + u'\n' + StringTabellenText("für Stichprobenangaben"));
        // Halves the width, with the odd pixel on the left: 701 gives 351 and 350. The minimum of
        // 2 leaves each side at least 1 while the frame has no size yet.
        const int breite = std::max(2, width());
        Splitter1->setSizes({breite - breite / 2, breite / 2});
        QStringList zeilen;
        StichprobenStrukturListe(zeilen, Art);
        Memo2->setPlainText(zeilen.join(u'\n'));
    } else {
        Memo1->setToolTip(QString());
        Memo2->clear();
        SchriftZuruecksetzen();
    }
}

void TEdit_Frame::StandardFontToMemo() {
    // Both memos get the same font, so text and layout lines stay level with each other.
    const QFont f = BenutzerQFont(3);
    Memo1->setFont(f);
    Memo2->setFont(f);
}

void TEdit_Frame::SchriftZuruecksetzen() { StandardFontToMemo(); }

// The gate before saving and before reading as a sample. Without the layout display any text
// passes; with it, an error is shown and the caller has to stop.
bool TEdit_Frame::StichFormatOK() {
    // `isHidden` tells whether the pane itself was switched off. `!isVisible` would also be true
    // while the frame or its window isn't shown, and the check would then be skipped.
    if (Memo2->parentWidget()->isHidden()) return true;
    const QString fehler = StichFormatFehler(TextInZeilen(Memo1->toPlainText()), StiMinimum);
    if (fehler.isEmpty()) return true;
    MeldungImmer(fehler, 1);
    return false;
}

// Checks the format, asks for a name if there is none, writes, and informs the main window. The
// result is true only when the file has been written.
bool TEdit_Frame::Speichern() {
    if (!StichFormatOK()) return false;
    if (dateiName_.isEmpty()) return SpeichernUnter();
    if (!Schreiben(dateiName_)) return false;
    // The settings file written here is read again by the main window.
    if (ini_lesen) HauptformBefehl1033();
    return true;
}

bool TEdit_Frame::SpeichernUnter() {
    if (!StichFormatOK()) return false;
    const QString datei = DateiDialogMitModus(false, StringTabellenText(" speichern unter"), SpeichernFilter,
                                              QStringLiteral("TXT"), QString());
    if (datei.isEmpty()) return false;
    InitialDirMerken(datei);
    // A refused overwrite ends the call with the old name kept. The document is marked as
    // modified, since its text is not in a file under the chosen name.
    if (!UeberschreibenBestaetigen(datei)) {
        Memo1->document()->setModified(true);
        return false;
    }
    if (!Schreiben(datei)) return false;
    dateiName_ = datei;
    // The new target may be the settings file or no longer be it, so the flag is set again before
    // it is used below.
    ini_lesen = GleicheDatei(datei, ProgrammIniDatei());
    setWindowTitle(EditorTitel(QFileInfo(datei).fileName()));
    if (ini_lesen) HauptformBefehl1033();
    return true;
}

// Loads a file chosen by the user in place of the present text. After a cancel or a failed load
// the editor keeps its document name and title.
bool TEdit_Frame::DateiEinlesen() {
    const QString datei = DateiDialogMitModus(true, QString(), OeffnenFilter, QStringLiteral("TXT"), QString());
    if (datei.isEmpty()) return false;
    InitialDirMerken(datei);
    if (!Laden(datei, false)) return false;
    dateiName_ = datei;
    setWindowTitle(EditorTitel(QFileInfo(datei).fileName()));
    return true;
}

void TEdit_Frame::SuchDialogZeigen(bool ersetzen) {
    // The fields are fixed when the dialog is built, so a change between search and replace needs
    // a new one. `deleteLater` lets events still pending for the old dialog run out.
    if (suchDialog_ && suchDialog_->ErsetzenModus() != ersetzen) {
        suchDialog_->deleteLater();
        suchDialog_ = nullptr;
    }
    if (!suchDialog_) suchDialog_ = new TEditSuchDialog(this, ersetzen);
    const QString markiert = Memo1->textCursor().selectedText();
    // The selection becomes the search text, but not across lines: `selectedText` marks a line
    // break with the paragraph separator, and the input field has only one line.
    if (!markiert.isEmpty() && !markiert.contains(QChar::ParagraphSeparator)) suchDialog_->SuchText->setText(markiert);
    Aktion(QStringLiteral("SucheWiederholenAction"))->setEnabled(true);
    suchDialog_->show();
    suchDialog_->raise();
}

bool TEdit_Frame::Suchen(const QString& text, const TSuchOptionen& optionen) {
    // Remembered before the search, so that `SucheWiederholen` can also repeat one that found
    // nothing.
    letzterSuchtext_ = text;
    letzteOptionen_ = optionen;
    if (EditorSuchen(Memo1, text, optionen)) return true;
    MeldungImmer(SuchtextNichtGefunden(text), 0);
    return false;
}

void TEdit_Frame::SucheWiederholen() { Suchen(letzterSuchtext_, letzteOptionen_); }

// Replaces the selected hit and moves to the next, or with `alle` goes on to the end of the text.
// Without a fitting selection the first single step only finds and selects.
void TEdit_Frame::Ersetzen(const QString& text, const QString& ersatz, const TSuchOptionen& optionen, bool alle) {
    // Needed because read-only stops the user's input but not changes made through a text cursor.
    if (Memo1->isReadOnly()) return;
    letzterSuchtext_ = text;
    letzteOptionen_ = optionen;
    // Replaces the selection if it is the searched text and says whether it did. `insertText`
    // leaves the caret behind the new text, where the next search starts.
    const auto auswahlErsetzen = [&] {
        QTextCursor c = Memo1->textCursor();
        if (!c.hasSelection() || c.selectedText().compare(text, Qt::CaseInsensitive) != 0) return false;
        c.insertText(ersatz);
        Memo1->setTextCursor(c);
        return true;
    };
    // The result doesn't matter here: whether a hit was selected or not, the search for the next
    // one follows.
    auswahlErsetzen();
    // Replacing all goes forward from the caret: each search starts behind the last
    // replacement, so a replacement that contains the text is not found again.
    TSuchOptionen weiter = optionen;
    if (alle) weiter.abwaerts = true;
    // A single step may go on from the other end of the text. With `alle` that is refused, which
    // gives the loop its end.
    bool gefunden = EditorSuchen(Memo1, text, weiter, alle);
    while (alle && gefunden && auswahlErsetzen()) gefunden = EditorSuchen(Memo1, text, weiter, true);
    // With `alle` the loop runs until a search fails, so the message also appears after a run that
    // has replaced something.
    if (!gefunden) MeldungImmer(ErsetzenNichtGefunden(text), 0);
}

// The three marks are managed by hand: all are cleared, then the chosen one is set. That also
// restores the mark when the user clicks the alignment already active, which Qt has just
// unchecked.
void TEdit_Frame::Ausrichten(Qt::Alignment a, QAction* haken) {
    for (const char* name : {"LinksAction", "RechtsAction", "ZentrierenAction"})
        Aktion(QString::fromLatin1(name))->setChecked(false);
    haken->setChecked(true);
    // Taken as a copy and written back, so the other text options stay. The alignment holds for
    // the whole document, not for single lines.
    QTextOption o = Memo1->document()->defaultTextOption();
    o.setAlignment(a);
    Memo1->document()->setDefaultTextOption(o);
}

void TEdit_Frame::WortUmbruch(bool an) {
    Memo1->setLineWrapMode(an ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(an ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QAction* umbruch = Aktion(QStringLiteral("WortUmbruchAction"));
    // Called from the menu, the mark already fits and nothing more happens. Called from code,
    // setting the mark brings `toggled` and one more call, which finds it right and ends there.
    if (umbruch->isChecked() != an) umbruch->setChecked(an);
}

// Hands the lines over as a sample, together with the document name, which is empty for an unnamed
// text. The global flag is set only when both the check and the transfer succeed.
bool TEdit_Frame::AlsStichprobeEinlesen() {
    if (!StichFormatOK()) return false;
    if (!StichprobeAusStringliste(TextInZeilen(Memo1->toPlainText()), dateiName_)) return false;
    stich_eingelesen = true;
    return true;
}

void TEdit_Frame::Drucken() {
    // Cancelling the print dialog prints nothing.
    if (!DruckDialogAusfuehren(*drucker_, 1, 1)) return;
    MemoAufDruckerDrucken(*drucker_, windowTitle(), TextInZeilen(Memo1->toPlainText()), Memo1->font());
}

void TEdit_Frame::ExcelExport() { MemoToExcel(0, TextInZeilen(Memo1->toPlainText())); }

// Creates a frame and returns it both through `frame` and as the result. With `NeueDatei` false
// and no name, the constructor opens a file dialog, so the call returns only after the user has
// decided.
TEdit_Frame* EditFrameAnlegen(bool NeueDatei, bool stichprobe, const QString& DateiName, TEdit_Frame*& frame,
                              QWidget* owner, QWidget* parent) {
    ++EditFrameZaehler;
    frame = new TEdit_Frame(owner, NeueDatei, DateiName);
    frame->setObjectName(QStringLiteral("Editframe") + QString::number(EditFrameZaehler));
    FrameKennzeichnen(frame);
    if (parent) {
        // From here on the parent owns the frame in place of `owner`. It gets a layout if it has
        // none, and a further frame in the same parent joins the existing one.
        frame->setParent(parent);
        if (!parent->layout()) {
            auto* l = new QVBoxLayout(parent);
            l->setContentsMargins(0, 0, 0, 0);
        }
        parent->layout()->addWidget(frame);
    }
    if (stichprobe) {
        frame->StrukturanzeigeEinschalten(true, 1);
    } else {
        // The constructor has already switched the layout display off. What this adds is hiding
        // `StrukturAction`, so the user has no menu entry to switch it on.
        frame->Aktion(QStringLiteral("EinlesenAction"))->setVisible(false);
        frame->Aktion(QStringLiteral("EinlesenPopupAction"))->setVisible(false);
        frame->Aktion(QStringLiteral("StrukturAction"))->setVisible(false);
    }
    return frame;
}

// Lets the numbering start at 1 again. Frames that still exist keep their names, so a number could
// then occur twice.
void EditFrameZaehlerZuruecksetzen() { EditFrameZaehler = 0; }
