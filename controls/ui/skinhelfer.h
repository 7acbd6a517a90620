#pragma once
// The skin colours on the standard controls: one helper for the whole run copies the colours of
// the current skin into the widgets of every window when the skin changes, and into a window
// when it becomes active. Which widget takes which colours is decided by `SkinRegelFuer` and
// the plain rules of skinfarben.h; everything is gated by the option `SkinAnwenden`.

#include "skinfarben.h"

#include <QObject>
#include <functional>

class QWidget;

class TdxStandardControlsSkinHelper : public QObject {
    Q_OBJECT
public:
    // The change handler of the skin that was installed before this object's own; it is called
    // after this object's.
    std::function<void()> FPrevRootLookAndFeelChanged;

    // Installs this object's skin-change handler (keeping the previous one) and follows the
    // activation of windows.
    void AssignEventHandlers();
    // Puts the kept skin-change handler back.
    void ResetEventHandlers();
    // `ProcessControl` on every widget the window holds, in order.
    void ProcessForm(QWidget* form);
    // The rule of one widget, then every widget it holds (see `SkinKomponenteVerarbeiten`).
    virtual void ProcessControl(QWidget* w);
    // `ProcessForm` on every window of the application.
    void ProcessScreen();
    // The skin changed: every window when a skin painter is active; then the previous handler.
    void RootLookAndFeelChanged();
    // Another window became active: that window, when a skin painter is active.
    void ActiveFormChanged();
    // True when the current skin has a colour set.
    static bool IsSkinPainterActive();
};

// The one helper of the run (null before `SkinHelferInitialisieren`).
extern TdxStandardControlsSkinHelper* SkinHelfer;
// The handler called when the skin changes (the helper's while it exists).
extern std::function<void()> SkinAenderung;
// Creates the helper and installs its handlers; errors are swallowed.
void SkinHelferInitialisieren();
// Restores the handlers and frees the helper; errors are swallowed.
void SkinHelferFinalisieren();

// `ProcessForm` on the helper; nothing with the option off or without a helper; errors
// swallowed.
void SkinFormAnwenden(QWidget* form);
// Sets the skin name and reports the change, so the open windows take the skin's colours.
void SkinWechseln(const QString& name);
// The skin rule of a widget by its class; the first match decides: the data-bound header
// grid, other grids, buttons with a glyph, tool-bar buttons (content) and flat tool buttons
// (transparent), push buttons, group boxes, status and tool bars, labels, progress bars,
// combo boxes, and plain panels (QWidget or QFrame itself, not a frame).
TSkinRegel SkinRegelFuer(const QWidget* w);
