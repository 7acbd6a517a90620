/*
 * Fits forms, frames and single controls to the screen scaling and the program's font, and places
 * windows on their monitor. SkinFormAnpassen prepares a form and FrameAnpassen a frame; both end
 * in FormAnpassenBasis, which runs a general tree walk through the callbacks of Zugriff. The
 * calculations work on plain rectangles, while the code here reads the widgets and applies the
 * results. Tag, frame mark and help context are dynamic properties on the objects, and tag 9
 * exempts a widget from scaling.
 */
#include "formanpassung.h"

#include "anpassung.h"
#include "dialogtexte.h"
#include "schriftpass.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <exception>

// Becomes null by itself when the window is destroyed, so test it before use.
QPointer<QWidget> HauptFormular;

namespace {

std::vector<QWidget*> KindWidgets(QWidget* w) {
    // The children are collected in a list of their own, so the walk is not disturbed when
    // adapting a control adds a child.
    std::vector<QWidget*> kinder;
    // Child windows (pop-ups, owned dialogs) are adapted when they are shown themselves.
    for (QObject* o : w->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow())
            kinder.push_back(static_cast<QWidget*>(o));
    return kinder;
}

// The entries are matched by position: read tag, set tag, is it a form or frame, scale, set font,
// list children. Keep them in the order of the structure's fields.
const TAnpassungsZugriff<QWidget*>& Zugriff() {
    static const TAnpassungsZugriff<QWidget*> z{
        [](QWidget* w) { return KomponentenTag(w); },
        [](QWidget* w, int t) { KomponentenTagSetzen(w, t); },
        [](QWidget* w) { return w->isWindow() || IstFrame(w); },
        [](QWidget* w) { SteuerelementSkalieren(w); },
        [](QWidget* w) { KomponenteSchriftAnpassen(w); },
        KindWidgets,
    };
    return z;
}

TRechteck AlsRechteck(const QRect& r) {
    return TRechteck{r.x(), r.y(), r.width(), r.height()};
}

bool MdiKind(const QWidget* w) {
    return qobject_cast<const QMdiSubWindow*>(w->parentWidget()) != nullptr;
}

// Releases the redraw lock and clears the status text also when a pass throws.
struct AnpassungsKlammer {
    QWidget* form;
    // True only when the form was locked by the same pass, so a form that was hidden at the start
    // is not touched on the way out.
    bool gesperrt;
    ~AnpassungsKlammer() {
        if (gesperrt) FensterNeuzeichnenSperren(form, false);
        StatusAnzeigen(QString());
    }
};

} // namespace

// A missing property reads as 0, so an untagged object and a null pointer both give tag 0.
int KomponentenTag(const QObject* o) {
    return o ? o->property("Tag").toInt() : 0;
}

void KomponentenTagSetzen(QObject* o, int tag) {
    if (o) o->setProperty("Tag", tag);
}

// FrameKennzeichnen sets this property, and the settings files rely on it too: it decides whether
// a control's section carries the name of its frame.
bool IstFrame(const QObject* o) {
    return o && o->property("DurmexFrame").toBool();
}

void FrameKennzeichnen(QWidget* frame) {
    if (frame) frame->setProperty("DurmexFrame", true);
}

int HilfeKontext(const QWidget* w) {
    return w ? w->property("HelpContext").toInt() : 0;
}

void SkinFormAnpassen(QWidget* form, bool skalierung, bool schrift) {
    if (!form) return;
    const bool sichtbar = form->isVisible();
    if (sichtbar) FensterNeuzeichnenSperren(form, true);
    // Created right after the lock, so that any way out of this function releases it again.
    AnpassungsKlammer klammer{form, sichtbar};
    StatusAnzeigen(AnpassungsStatusText(skalierung, schrift, form->objectName()));
    // A form without a help context reads as 0 and gets 5; a value of 1 or more is kept.
    if (HilfeKontext(form) < 1) form->setProperty("HelpContext", 5);
    // A maximized form keeps its size, palette and font; only the walk at the end reaches it.
    if (!form->isMaximized()) {
        if (skalierung && KomponentenTag(form) != 9) FormGroesseSkalieren(form);
        if (KomponentenTag(form) != 9) {
            QPalette p = form->palette();
            p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
            form->setPalette(p);
            QFont f = form->font();
            // Only the styles are reset; font family and size stay as they are.
            f.setBold(false);
            f.setItalic(false);
            f.setUnderline(false);
            f.setStrikeOut(false);
            form->setFont(f);
        }
    }
    FormAnpassenBasis(form, skalierung, schrift);
}

void FormAnpassenNachTyp(QWidget* form, int art) {
    bool skalierung = true, schrift = true;
    AnpassungsArtFlags(art, skalierung, schrift);
    SkinFormAnpassen(form, skalierung, schrift);
}

void SchriftFormAnpassen(QWidget* form) {
    SkinFormAnpassen(form, false, true);
}

void FrameAnpassen(QWidget* frame) {
    if (!frame) return;
    // Every frame creator ends here: no frame is left to save its controls under bare names.
    FrameKennzeichnen(frame);
    // Clears the frame's own tag before the walk, so a tag the caller gave the frame does not
    // last. The tags of its controls are not changed here.
    KomponentenTagSetzen(frame, 0);
    FormAnpassenBasis(frame, true, false);
}

void FrameSchriftAnpassen(QWidget* frame) {
    if (!frame) return;
    FrameKennzeichnen(frame);
    KomponentenTagSetzen(frame, 0);
    FormAnpassenBasis(frame, false, true);
}

// A frame without a parent is a window to Qt, yet it is walked as a frame because the mark is
// tested as well.
void FormAnpassenBasis(QWidget* w, bool skalierung, bool schrift) {
    if (!w) return;
    // Qt scales every window itself, and icons carry their own device pixel ratio: a form gets
    // neither control scaling nor an image pass here.
    FormAnpassenBasisWalk<QWidget*>(w, w->isWindow() && !IstFrame(w), true, w->objectName(),
                                    skalierung, schrift, Zugriff(), nullptr);
}

void SteuerelementSkalieren(QWidget* w) {
    if (!w || KomponentenTag(w) == 9 || !DPIModusAktiv(FensterDPI)) return;
    QWidget* eltern = w->parentWidget();
    // Widgets placed by a layout take the size the layout gives them.
    if (!eltern || (eltern->layout() && eltern->layout()->indexOf(w) >= 0)) return;
    TSkalierArt art = TSkalierArt::Standard;
    // The order of these tests matters: a QDateTimeEdit is also a QAbstractSpinBox and would get
    // the fixed height if that test came first.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QDateTimeEdit*>(w) ||
        w->inherits("TKXVDateEdit") || w->inherits("TRecordPosition"))
        art = TSkalierArt::NurLinks;
    else if (qobject_cast<QPushButton*>(w))
        art = TSkalierArt::Knopf;
    else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
             qobject_cast<QComboBox*>(w) || qobject_cast<QToolButton*>(w) ||
             KomponentenTag(w) == 33 || KomponentenTag(w) == 99)
        art = TSkalierArt::HoeheFest;
    TSteuerelementGeometrie g{w->x(), w->width(), w->height(), eltern->width(), eltern->height()};
    g = SteuerelementSkalierenRechnen(g, art, TAusrichtung::Keine, KomponentenTag(w));
    // The vertical position is not part of the calculation and stays as it was.
    w->setGeometry(g.links, w->y(), g.breite, g.hoehe);
}

// Locks are not counted, so the first release switches redrawing on again even after two locks.
// The option must not change between lock and release, or the release is skipped and the window
// stays frozen.
void FensterNeuzeichnenSperren(QWidget* w, bool sperren) {
    if (!w || !AnpassungsOptionen.DoubleBufferedVorgabe) return;
    w->setUpdatesEnabled(!sperren);
    if (!sperren) w->update();
}

TRechteck MonitorRechteck(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    // This is the full monitor in desktop coordinates, so a second screen can start at x = 1920
    // rather than 0. Without a screen a fixed 1024 x 768 is assumed.
    return s ? AlsRechteck(s->geometry()) : TRechteck{0, 0, 1024, 768};
}

void FormGroesseSkalieren(QWidget* form) {
    if (!form || !HoheSkalierung(FensterDPI)) return;
    try {
        if (KomponentenTag(form) != 9 && !form->isMaximized()) {
            const TRechteck r = FormGroesseSkalierenRechnen(
                {form->x(), form->y(), form->width(), form->height()}, MonitorRechteck(form), true);
            form->resize(r.breite, r.hoehe);
        }
        // Tag 9 and a maximized state only prevent the resizing; the call to centre still follows
        // and makes its own checks.
        FormZentrieren(form);
    } catch (const std::exception& e) {
        DiagnoseText = QString::fromLocal8Bit(e.what());
    }
}

void FormZentrieren(QWidget* form) {
    if (form) FormZentrieren(form, MonitorRechteck(form));
}

void FormZentrieren(QWidget* form, const TRechteck& monitor) {
    // Qt has no main-form notion before the main window exists; a running application suffices.
    if (!form || form->isMaximized() || MdiKind(form) || !qApp) return;
    // The calculation returns a size as well as a position, so centring may also change the size
    // of the form.
    const TRechteck r =
        FormZentrierenRechnen({form->x(), form->y(), form->width(), form->height()}, monitor);
    form->resize(r.breite, r.hoehe);
    form->move(r.links, r.oben);
}

void FensterGroesseRelativ(QWidget* form, double breitenAnteil, double hoehenAnteil) {
    if (form) FensterGroesseRelativ(form, breitenAnteil, hoehenAnteil, MonitorRechteck(form));
}

void FensterGroesseRelativ(QWidget* form, double breitenAnteil, double hoehenAnteil,
                           const TRechteck& monitor) {
    if (!form) return;
    if (!form->isMaximized()) {
        const TRechteck r =
            FensterGroesseRelativRechnen({form->x(), form->y(), form->width(), form->height()},
                                         monitor, breitenAnteil, hoehenAnteil);
        form->resize(r.breite, r.hoehe);
        form->move(r.links, r.oben);
    }
    // The new size has to be set first, because centring reads the form's present geometry.
    FormZentrieren(form, monitor);
}

bool KleinerBildschirm(const QWidget* w, const TRechteck& bildschirm) {
    if (w) return KleinerBildschirmRechnen(w->width(), w->height());
    // Without a widget the usable area is estimated from the screen: 1024 x 768 is judged as 1004
    // x 688.
    return KleinerBildschirmRechnen(bildschirm.breite - 20, bildschirm.hoehe - 80);
}

void KleinerBildschirmScrollen(const QWidget* w, QScrollArea* box, const TRechteck& bildschirm) {
    if (!box || !box->widget()) return;
    if (KleinerBildschirm(w, bildschirm)) {
        // The minimum keeps the contents from being squeezed on a small screen, so the area
        // scrolls instead. On a larger screen the limit is lifted again.
        box->widget()->setMinimumSize(974, 596);
        ScrollboxZuruecksetzen(box);
    } else {
        box->widget()->setMinimumSize(0, 0);
    }
}

void ScrollboxZuruecksetzen(QScrollArea* box) {
    if (!box) return;
    box->horizontalScrollBar()->setValue(0);
    box->verticalScrollBar()->setValue(0);
}

void MenuPunktHaken(QAction* punkt, bool an) {
    if (!punkt) return;
    // Has to come before setChecked, as an action that is not checkable shows no tick. It also
    // lets NimmtTeil accept the action for the settings files, given a name and a suitable tag.
    punkt->setCheckable(true);
    punkt->setChecked(an);
}

void FrameKomponentenMarkieren(QWidget* frame) {
    if (!frame) return;
    // Reaches widgets at any depth below the frame, but not the frame itself, and overwrites tags
    // they already had, 9 included.
    for (QWidget* w : frame->findChildren<QWidget*>())
        KomponentenTagSetzen(w, 66);
}

QString FrameNameNachBehaelter(const QString& praefix, const QWidget* behaelter) {
    return praefix + (behaelter ? behaelter->objectName() : QString());
}

QString FrameNameLaufend(const QString& praefix, int& zaehler) {
    // Counts up before use: with the counter at 0 the first name ends in 1, and the counter is
    // left at 1. Used as object names, these decide the settings sections, so frames need the same
    // order of creation in each run.
    return praefix + QString::number(++zaehler);
}

void FrameEinsetzen(QWidget* frame, QWidget* behaelter, bool behaelterZeigen) {
    if (!frame || !behaelter) return;
    // A page of a tab or stack is shown by its container when it becomes current; shown by
    // hand it would lie on top of the current page.
    const bool seite = qobject_cast<QStackedWidget*>(behaelter->parentWidget()) != nullptr;
    if (behaelterZeigen && !seite) behaelter->show();
    // setParent hides the widget, which is why show follows at the end. A frame already in place
    // is not moved again.
    if (frame->parentWidget() != behaelter) frame->setParent(behaelter);
    QLayout* layout = behaelter->layout();
    if (!layout) {
        layout = new QVBoxLayout(behaelter);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // Inserting the same frame a second time adds no second entry to the layout.
    if (layout->indexOf(frame) < 0) layout->addWidget(frame);
    frame->show();
}
