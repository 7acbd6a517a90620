/*
 * Brings the colours of the current skin into Qt widgets by rewriting their palettes. A widget is
 * first sorted into a rule by its class, the rule is turned into a choice of colours, and that
 * choice is written into the palette and auto-fill flag. The walk through a window is driven by a
 * table of callbacks, so rule, colouring and child search meet only there. One global helper
 * starts the passes: it hooks itself into `SkinAenderung` and follows focus changes between
 * windows. It must be created before a window can be coloured, and its handler must be taken out
 * before it is deleted.
 */
#include "skinhelfer.h"

#include "datagridkxv.h"
#include "skalierung.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

TdxStandardControlsSkinHelper* SkinHelfer = nullptr;
std::function<void()> SkinAenderung;

namespace {

// Marks a widget whose background the skin pass set, so a later skin may set it again.
constexpr const char* kSkinFarbe = "SkinFarbe";

QColor QFarbe(TColor farbe) {
    std::uint8_t r = 0, g = 0, b = 0;
    FarbeZerlegen(farbe, r, g, b);
    return QColor(r, g, b);
}

// True while a panel shows the standard face colour (none of its own), or one the skin gave it.
bool StandardFarbe(const QWidget* w) {
    // The mark is tested first because `setPalette` in an earlier pass also sets WA_SetPalette.
    // Without it, a widget coloured by one skin would look as if it had a colour of its own at the
    // next.
    if (w->property(kSkinFarbe).toBool()) return true;
    // A palette set for other roles only, such as the text colour, still counts as standard; the
    // Window brush must have been set too.
    return !w->testAttribute(Qt::WA_SetPalette) ||
           !w->palette().isBrushSet(QPalette::Active, QPalette::Window);
}

// The palette role a widget's background colour is: buttons their button face, grids,
// combo boxes and progress bars their base, containers their window.
QPalette::ColorRole Hintergrund(const QWidget* w) {
    if (qobject_cast<const QPushButton*>(w)) return QPalette::Button;
    if (qobject_cast<const QTableView*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QProgressBar*>(w))
        return QPalette::Base;
    return QPalette::Window;
}

void FarbenAnwenden(QWidget* w, TSkinRegel regel) {
    const TSkinFarbwahl f = SkinRegelFarben(regel, SkinFarbSatz(SkinNameLesen()), StandardFarbe(w));
    if (f.transparent) w->setAutoFillBackground(false);
    // Leaving here keeps a widget without new colours free of a palette of its own. Transparency
    // is handled before, so it works without any colour.
    if (!f.farbeSetzen && !f.balkenSetzen && !f.festSetzen) return;
    QPalette p = w->palette();
    if (f.farbeSetzen) {
        const QPalette::ColorRole rolle = Hintergrund(w);
        p.setColor(rolle, QFarbe(f.farbe));
        // A progress bar's groove is drawn in the window colour by some styles.
        if (regel == TSkinRegel::Fortschritt) p.setColor(QPalette::Window, QFarbe(f.farbe));
        // Qt does not paint the window colour of a plain child widget unless auto-fill is on.
        if (rolle == QPalette::Window) w->setAutoFillBackground(true);
        w->setProperty(kSkinFarbe, true);
    }
    if (f.balkenSetzen) p.setColor(QPalette::Highlight, QFarbe(f.balken));
    w->setPalette(p);
    // The fixed cells of a grid are its headers.
    if (auto* t = qobject_cast<QTableView*>(w); t && f.festSetzen) {
        // Headers are widgets with their own palettes. Button and Window are both set, so the
        // colour does not depend on which of the two a style draws with.
        for (QHeaderView* kopf : {t->horizontalHeader(), t->verticalHeader()}) {
            QPalette k = kopf->palette();
            k.setColor(QPalette::Button, QFarbe(f.fest));
            k.setColor(QPalette::Window, QFarbe(f.fest));
            kopf->setPalette(k);
        }
    }
}

// Built once on the first call. The callbacks give a widget's rule, apply it, list its direct
// children and name it.
const TSkinZugriff<QWidget*>& SkinZugriff() {
    static const TSkinZugriff<QWidget*> z{
        [](QWidget* w) { return SkinRegelFuer(w); },
        FarbenAnwenden,
        [](QWidget* w) {
            std::vector<QWidget*> kinder;
            // Qt's own inner widgets (viewports, scroll bars) belong to their control.
            for (QWidget* k : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!k->objectName().startsWith(QLatin1String("qt_"))) kinder.push_back(k);
            return kinder;
        },
        [](QWidget* w) { return w->objectName(); },
    };
    return z;
}

} // namespace

// The order of the tests is part of the result, since `qobject_cast` also accepts derived classes:
// the special grid has to come before the general table view.
TSkinRegel SkinRegelFuer(const QWidget* w) {
    if (!w) return TSkinRegel::Keine;
    if (qobject_cast<const TDataGridKXV*>(w)) return TSkinRegel::DatenGitterKXV;
    if (qobject_cast<const QTableView*>(w)) return TSkinRegel::Gitter;
    if (auto* k = qobject_cast<const QPushButton*>(w))
        return k->icon().isNull() ? TSkinRegel::Inhalt : TSkinRegel::BildKnopf;
    if (qobject_cast<const QToolButton*>(w))
        return qobject_cast<const QToolBar*>(w->parentWidget()) ? TSkinRegel::Inhalt
                                                                : TSkinRegel::Transparent;
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const QStatusBar*>(w) ||
        qobject_cast<const QToolBar*>(w))
        return TSkinRegel::Inhalt;
    if (qobject_cast<const QLabel*>(w)) return TSkinRegel::Transparent;
    if (qobject_cast<const QProgressBar*>(w)) return TSkinRegel::Fortschritt;
    if (qobject_cast<const QComboBox*>(w)) return TSkinRegel::Editor;
    // The class name is compared exactly because every widget would pass a cast to QWidget.
    // Derived classes not matched above therefore get no rule, nor does a plain widget whose
    // `DurmexFrame` property is true.
    const QByteArray klasse = w->metaObject()->className();
    if ((klasse == "QWidget" || klasse == "QFrame") && !w->property("DurmexFrame").toBool())
        return TSkinRegel::Panel;
    return TSkinRegel::Keine;
}

// Call it once per object: a second call would keep this object's own handler as the previous one,
// and `RootLookAndFeelChanged` would then call itself without end.
void TdxStandardControlsSkinHelper::AssignEventHandlers() {
    FPrevRootLookAndFeelChanged = SkinAenderung;
    SkinAenderung = [this] { RootLookAndFeelChanged(); };
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::focusWindowChanged, this,
                &TdxStandardControlsSkinHelper::ActiveFormChanged, Qt::UniqueConnection);
}

// Only the skin handler is put back; the focus connection ends when the object is destroyed.
void TdxStandardControlsSkinHelper::ResetEventHandlers() {
    SkinAenderung = FPrevRootLookAndFeelChanged;
}

// Starts at the window's direct children, so the window itself gets no rule.
void TdxStandardControlsSkinHelper::ProcessForm(QWidget* form) {
    if (!form) return;
    for (QWidget* w : SkinZugriff().kinder(form))
        ProcessControl(w);
}

void TdxStandardControlsSkinHelper::ProcessControl(QWidget* w) {
    if (w) SkinKomponenteVerarbeiten(w, SkinZugriff());
}

void TdxStandardControlsSkinHelper::ProcessScreen() {
    for (QWidget* fenster : QApplication::topLevelWidgets())
        ProcessForm(fenster);
}

// The previous handler runs even when the skin pass is off or the skin has no colour set.
void TdxStandardControlsSkinHelper::RootLookAndFeelChanged() {
    if (SkinPassAktiv() && IsSkinPainterActive()) ProcessScreen();
    if (FPrevRootLookAndFeelChanged) FPrevRootLookAndFeelChanged();
}

void TdxStandardControlsSkinHelper::ActiveFormChanged() {
    // `activeWindow` is null when no window of the application is active; `ProcessForm` then
    // returns at once.
    if (SkinPassAktiv() && IsSkinPainterActive()) ProcessForm(QApplication::activeWindow());
}

bool TdxStandardControlsSkinHelper::IsSkinPainterActive() {
    return SkinFarbSatzVorhanden(SkinNameLesen());
}

void SkinHelferInitialisieren() {
    try {
        // Removing an existing helper first keeps repeated calls from stacking handlers.
        SkinHelferFinalisieren();
        SkinHelfer = new TdxStandardControlsSkinHelper;
        SkinHelfer->AssignEventHandlers();
    } catch (...) {
    }
}

void SkinHelferFinalisieren() {
    try {
        // The installed handler holds a pointer to the helper, so it must be replaced before the
        // delete.
        if (SkinHelfer) SkinHelfer->ResetEventHandlers();
        delete SkinHelfer;
    } catch (...) {
    }
    SkinHelfer = nullptr;
}

void SkinFormAnwenden(QWidget* form) {
    if (!SkinPassAktiv() || !SkinHelfer) return;
    try {
        SkinHelfer->ProcessForm(form);
    } catch (...) {
    }
}

void SkinWechseln(const QString& name) {
    // The name is set before the call, so the handlers already find the new one.
    SkinName = name;
    if (SkinAenderung) SkinAenderung();
}
