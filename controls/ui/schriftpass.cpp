/*
 * Carries the user's fonts from the loaded font data onto widgets and applies one look rule per
 * widget. KomponenteSchriftAnpassen asks RegelFuer for the first matching entry of a shared rule
 * list, and most rules end in SchriftAnpassen with a user font number. Other code can put rules at
 * the front of that list or take them out again. The font dialog changes the stored fonts, saves
 * them and sends the open windows through the form adaptation again.
 */
#include "schriftpass.h"

#include "anpassung.h"
#include "dialoglauf.h"
#include "formanpassung.h"
#include "homeordner.h"
#include "inidatei.h"
#include "sortgrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <algorithm>
#include <vector>

QString Ausgabefont = QStringLiteral("Arial");
int AusgabeFontSize = 8;

namespace {

// The class name is compared along the widget's meta-object chain, so a rule also covers derived
// classes.
struct LookRegel {
    QByteArray klasse;
    std::function<void(QWidget*)> regel;
};

// Serves as the rule for both QFrame and plain QWidget; the cast leaves a plain widget with the
// font step only. A frame without a shape stays without one.
void Panel(QWidget* w) {
    if (auto* f = qobject_cast<QFrame*>(w)) {
        if (AnpassungsOptionen.AlignwithMarginsVorgabe)
            f->setFrameShape(QFrame::NoFrame);
        else if (f->frameShape() != QFrame::NoFrame) {
            f->setFrameShape(QFrame::StyledPanel);
            f->setFrameShadow(QFrame::Plain);
        }
    }
    SchriftAnpassen(w, 2);
}

void SchriftRegister(QWidget* w) {
    auto* t = static_cast<QTabWidget*>(w);
    SchriftAnpassen(w, 2);
    static const QTabWidget::TabPosition lage[] = {QTabWidget::North, QTabWidget::South,
                                                   QTabWidget::West, QTabWidget::East};
    // The index picks from the table above: 0 is top, 1 bottom, 2 left, 3 right. Another value
    // leaves the tabs where they are.
    const int i = AnpassungsOptionen.RegisterPositionsIndex;
    if (i >= 0 && i <= 3) t->setTabPosition(lage[i]);
    for (int k = 0; k < t->count(); ++k)
        t->setTabText(k, RegisterBeschriftung(t->tabText(k), !t->tabIcon(k).isNull()));
}

void Baum(QWidget* w) {
    SchriftAnpassen(w, 3);
    // The row height is taken from the widget's font, so the font has to be set first.
    BaumZeilenhoeheSetzen(w, ZeilenhoeheAusSchrift(w->font().pointSize()));
}

void Beschriftung(QWidget* w) {
    auto* l = static_cast<QLabel*>(w);
    SchriftAnpassen(w, 2);
    // Keeps the horizontal alignment and centres vertically, whatever the vertical alignment was.
    l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

// Rules in test order (most specific first); Qt classes stand for the program's controls.
std::vector<LookRegel>& Regeln() {
    // The order decides, since the first match wins. QLabel must stand before QFrame, QHeaderView
    // before QAbstractItemView and QToolButton before QAbstractButton, as each inherits the later
    // one and would otherwise get its rule. An empty rule keeps a widget untouched, and QWidget at
    // the end catches what is left. The list is built on first use and shared by all functions
    // here.
    static std::vector<LookRegel> regeln{
        {"QTabWidget", SchriftRegister},
        {"QToolButton", [](QWidget*) {}},
        {"QProgressBar", [](QWidget*) {}},
        {"QAbstractSlider", [](QWidget*) {}},
        {"QToolBar",
         [](QWidget* w) {
             auto* t = static_cast<QToolBar*>(w);
             // A bar that shows icons alone has no button text to adapt.
             if (t->toolButtonStyle() != Qt::ToolButtonIconOnly) SchriftAnpassen(w, 2);
             t->setMovable(false);
         }},
        {"QScrollArea",
         [](QWidget* w) {
             if (AnpassungsOptionen.AlignwithMarginsVorgabe)
                 static_cast<QFrame*>(w)->setFrameShape(QFrame::NoFrame);
         }},
        {"QLabel", Beschriftung},
        {"QCheckBox",
         [](QWidget* w) {
             SchriftAnpassen(w, 2);
             w->setLayoutDirection(Qt::LeftToRight);
         }},
        {"QComboBox",
         [](QWidget* w) {
             SchriftAnpassen(w, 2);
             if (QLineEdit* e = static_cast<QComboBox*>(w)->lineEdit()) e->deselect();
         }},
        {"QTextEdit",
         [](QWidget* w) {
             // A tag other than 0 lets a text field keep its own font.
             if (KomponentenTag(w) == 0) SchriftAnpassen(w, 3);
         }},
        {"QPlainTextEdit", [](QWidget* w) { SchriftAnpassen(w, 3); }},
        {"QTreeView", Baum},
        {"QTableView", GridSchriftZuweisen},
        // A grid's headers are its fixed cells: they keep the grid's font.
        {"QHeaderView",
         [](QWidget* w) {
             if (!qobject_cast<QTableView*>(w->parentWidget())) SchriftAnpassen(w, 2);
         }},
        {"QAbstractItemView", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QAbstractButton", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QLineEdit", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QAbstractSpinBox", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QGroupBox", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QStatusBar", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QTabBar", [](QWidget* w) { SchriftAnpassen(w, 2); }},
        {"QFrame", Panel},
        {"QWidget", Panel},
    };
    return regeln;
}

// The pointer leads into the rule list, so it is valid only until a rule is added or removed; a
// rule must not change the list while it runs.
const LookRegel* RegelFuer(const QWidget* w) {
    for (const LookRegel& r : Regeln())
        if (w->inherits(r.klasse.constData())) return &r;
    return nullptr;
}

} // namespace

QFont SchriftAlsQFont(const TSchriftDaten& s) {
    QFont f(s.name);
    // Qt takes only sizes above 0. A font measured in pixels reports -1 points, and such data
    // leaves the default size here.
    if (s.groesse > 0) f.setPointSize(s.groesse);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    return f;
}

TSchriftDaten SchriftDatenAusQFont(const QFont& f, TColor farbe) {
    return TSchriftDaten{f.family(),    f.pointSize(), f.bold(), f.italic(),
                         f.underline(), f.strikeOut(), farbe};
}

TSchriftDaten PlattformSchrift() {
    return SchriftDatenAusQFont(QApplication::font());
}

QFont BenutzerQFont(int art) {
    const TSchriftDaten* s = DatenBasisKomponenten ? DatenBasisKomponenten->Schrift(art) : nullptr;
    return s ? SchriftAlsQFont(*s) : QApplication::font();
}

// Works on a copy of the font data: the overload for font data merges the user font into it, and
// only face and size go back to the widget. Bold, italic and the like therefore stay as the widget
// had them.
void SchriftAnpassen(QWidget* w, int art) {
    if (!w || art < 1 || art > 3) return;
    const TSchriftDaten benutzer = SchriftDatenAusQFont(BenutzerQFont(art));
    QFont f = w->font();
    TSchriftDaten d = SchriftDatenAusQFont(f);
    ::SchriftAnpassen(d, benutzer);
    f.setFamily(d.name);
    if (d.groesse > 0) f.setPointSize(d.groesse);
    w->setFont(f);
}

void SchriftInGrid(QWidget* grid, const QFont& font) {
    if (!grid) return;
    grid->setFont(font);
    // The aligned grid's cells with a font of their own take it too.
    if (auto* a = qobject_cast<TStringAlignGrid*>(grid)) a->SchriftSetzen(font);
    if (auto* t = qobject_cast<QTableView*>(grid)) {
        // The look rule for headers skips those of a table, so they get their font here.
        t->horizontalHeader()->setFont(font);
        t->verticalHeader()->setFont(font);
    }
    grid->update();
}

void GridSchriftZuweisen(QWidget* grid) {
    SchriftInGrid(grid, BenutzerQFont(1));
}

void BaumZeilenhoeheSetzen(QWidget* baum, int hoehe) {
    if (!baum) return;
    baum->setProperty("Zeilenhoehe", SkaliertAufrunden(hoehe, FensterDPI));
    // Replaces the whole style sheet of the tree, so other rules set on the widget itself are
    // lost.
    baum->setStyleSheet(QStringLiteral("QTreeView::item { height: %1px; }")
                            .arg(SkaliertAufrunden(hoehe, FensterDPI)));
}

void KomponenteSchriftAnpassen(QWidget* w) {
    if (!w) return;
    if (!w->parentWidget()) {
        DiagnoseText = w->objectName();
        return;
    }
    if (w->objectName().startsWith(QLatin1String("qt_"))) return;
    if (const LookRegel* r = RegelFuer(w)) r->regel(w);
}

void LookRegelRegistrieren(const char* klasse, std::function<void(QWidget*)> regel) {
    // An insertion at the front moves the other entries and makes older rule pointers invalid.
    Regeln().insert(Regeln().begin(), LookRegel{QByteArray(klasse), std::move(regel)});
}

void LookRegelEntfernen(const char* klasse) {
    auto& regeln = Regeln();
    // The search starts at the front and removes one entry per call. After one added QLabel rule,
    // a second call takes out the built-in one too, and labels then fall to the QFrame rule.
    const auto it = std::find_if(regeln.begin(), regeln.end(),
                                 [&](const LookRegel& r) { return r.klasse == klasse; });
    if (it != regeln.end()) regeln.erase(it);
}

QString LookRegelKlasse(const QWidget* w) {
    const LookRegel* r = w ? RegelFuer(w) : nullptr;
    return r ? QString::fromLatin1(r->klasse) : QString();
}

bool SchriftDialogAusfuehren(QFontDialog& dialog, int art) {
    // Kind 9 edits user font 3; the other kinds are font numbers already.
    const int nummer = art == 9 ? 3 : art;
    // The output font is the start value only when the user font is not loaded.
    QFont vorgabe(Ausgabefont);
    vorgabe.setPointSize(AusgabeFontSize);
    if (DatenBasisKomponenten && DatenBasisKomponenten->Schrift(nummer))
        vorgabe = BenutzerQFont(nummer);
    dialog.setCurrentFont(vorgabe);
    const bool bestaetigt = DialogLauf(dialog) == QDialog::Accepted;
    if (bestaetigt && DatenBasisKomponenten && nummer >= 1 && nummer <= 3) {
        const QFont gewaehlt = dialog.currentFont();
        const TSchriftDaten* alt = DatenBasisKomponenten->Schrift(nummer);
        // A Qt font has no colour, so the old entry's colour is carried over.
        DatenBasisKomponenten->SchriftSetzen(nummer, SchriftDatenAusQFont(gewaehlt, alt->farbe));
        // Only kind 1 also sets the output font; kinds 2 and 9 leave it alone.
        if (art == 1) {
            Ausgabefont = gewaehlt.family();
            AusgabeFontSize = gewaehlt.pointSize();
        }
    }
    if (DatenBasisKomponenten) {
        TIniDatei ini(ProgrammIniDatei());
        DatenBasisKomponenten->SchriftenLesenSchreiben(ini, 'W');
    }
    // The open windows take the fonts again, last window first.
    const QWidgetList fenster = QApplication::topLevelWidgets();
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it)
        FormAnpassenBasis(*it, false, true);
    return bestaetigt;
}

void ComboBoxTextWaehlen(QComboBox* box, const QString& text) {
    if (!box) return;
    // The search is exact and minds upper and lower case, so "arial" is added beside an existing
    // "Arial".
    int i = box->findText(text);
    if (i < 0) {
        box->addItem(text);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
    if (box->isEditable()) box->setEditText(text);
}

void GridPanelGroesseAnpassen(QWidget* aussen, QTableView* grid, QWidget* seite, QWidget* control) {
    if (!grid) return;
    const int linie = grid->showGrid() ? 1 : 0;
    // Without a model both lists stay empty, and the sizes are still set from them.
    std::vector<int> spalten, zeilen;
    for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c)
        spalten.push_back(grid->columnWidth(c));
    for (int r = 0; grid->model() && r < grid->model()->rowCount(); ++r)
        zeilen.push_back(grid->rowHeight(r));
    // -1 tells the size calculation that there is no outer panel to fill. The side panel gets its
    // width from the columns, the control its height from the rows.
    if (seite)
        seite->setFixedWidth(GridPanelMass(spalten, linie, 8, aussen ? aussen->width() : -1));
    if (control)
        control->setFixedHeight(GridPanelMass(zeilen, linie, 3, aussen ? aussen->height() : -1));
}
