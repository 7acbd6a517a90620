#pragma once
// Adaptation of forms and frames after creation: size, position, user fonts and the flat
// look. Forms call `FormAnpassenNachTyp` with kind 1 on creation and 2 on show; every frame
// creator ends with `FrameAnpassen`. Qt lays widgets out in device-independent pixels and
// scales whole windows itself, so every form counts as one that scales itself: the
// per-control pixel scaling stays with the arithmetic in skalierung.h.

#include "skalierung.h"

#include <QLayout>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <type_traits>

class QAction;
class QScrollArea;

// The program's main window once it exists (forms centre on it; dialogs ask for its screen).
extern QPointer<QWidget> HauptFormular;

// The `Tag` of a widget (0 when never set).
int KomponentenTag(const QObject* o);
void KomponentenTagSetzen(QObject* o, int tag);
// True for a frame (a widget created by a frame creator).
bool IstFrame(const QObject* o);
// Marks the widget as a frame: its controls keep their saved states in sections of their own,
// "<frame name>-<control name>".
void FrameKennzeichnen(QWidget* frame);
// Help context of a form (0 when never set).
int HilfeKontext(const QWidget* w);

// Full adaptation of a form: status text, help context 5, size and centring, window colour,
// plain font style, then the component passes.
void SkinFormAnpassen(QWidget* form, bool skalierung, bool schrift);
// Kind 1 scaling only, kind 2 fonts only, any other kind both.
void FormAnpassenNachTyp(QWidget* form, int art);
// Fonts only; dialogs call it when shown.
void SchriftFormAnpassen(QWidget* form);
// Marks the frame (`FrameKennzeichnen`), Tag 0, then the scaling pass (nothing for no frame).
void FrameAnpassen(QWidget* frame);
// Marks the frame, Tag 0, then the font pass.
void FrameSchriftAnpassen(QWidget* frame);
// The component passes of a form or frame without the form-level steps.
void FormAnpassenBasis(QWidget* w, bool skalierung, bool schrift);
// Per-control size scaling (DPI mode only; controls placed by a layout are left to it).
void SteuerelementSkalieren(QWidget* w);

// Redraw lock while a visible form is adapted (only with option "DoubleBufferedVorgabe").
void FensterNeuzeichnenSperren(QWidget* w, bool sperren);

// The rectangle of the monitor that shows the widget (the primary screen when none).
TRechteck MonitorRechteck(const QWidget* w);
// Form size at 125 % or more: each side limited to 90 % of the monitor, then centred.
void FormGroesseSkalieren(QWidget* form);
// Limits to 90 % of the monitor and centres (not for maximized forms or MDI children).
void FormZentrieren(QWidget* form);
void FormZentrieren(QWidget* form, const TRechteck& monitor);
// Width and height as fractions of the monitor, left and top at least 20, then centred.
void FensterGroesseRelativ(QWidget* form, double breitenAnteil, double hoehenAnteil);
void FensterGroesseRelativ(QWidget* form, double breitenAnteil, double hoehenAnteil,
                           const TRechteck& monitor);

// True unless the control (or, with none, the screen less 20 x 80) is wider than 1024 and
// higher than 746.
bool KleinerBildschirm(const QWidget* w, const TRechteck& bildschirm);
// On a small screen the scroll box gets fixed ranges 974 x 596 and scrolls to the top left;
// otherwise no ranges.
void KleinerBildschirmScrollen(const QWidget* w, QScrollArea* box, const TRechteck& bildschirm);
// Scrolls the box to the top left.
void ScrollboxZuruecksetzen(QScrollArea* box);

// Sets the check mark of a menu item when the item exists.
void MenuPunktHaken(QAction* punkt, bool an);
// Gives every widget the frame holds the Tag 66.
void FrameKomponentenMarkieren(QWidget* frame);

// Frame name from the unit's prefix and the container's name.
QString FrameNameNachBehaelter(const QString& praefix, const QWidget* behaelter);
// Frame name from the unit's prefix and a running number the unit counts.
QString FrameNameLaufend(const QString& praefix, int& zaehler);
// Puts a frame on its container, filling the client area; `behaelterZeigen` shows the container
// unless it is a page of a tab or stack (the container shows its current page).
void FrameEinsetzen(QWidget* frame, QWidget* behaelter, bool behaelterZeigen);

// The frame creator every frame unit offers: creates the frame when the variable is empty,
// names it, puts it on the container, runs its set-up, and ends with `FrameAnpassen`.
// A second call reuses the frame (and adapts it again).
template <typename F, typename Einrichten>
F* FrameErzeugen(F*& frame, QWidget* behaelter, const QString& name, Einrichten&& einrichten,
                 bool behaelterZeigen = true) {
    // Frames whose constructor needs more than the container are created by their unit first.
    if constexpr (std::is_constructible_v<F, QWidget*>) {
        if (!frame) frame = new F(behaelter);
    }
    if (!frame) return nullptr;
    frame->setObjectName(name);
    FrameKennzeichnen(frame);
    FrameEinsetzen(frame, behaelter, behaelterZeigen);
    einrichten(*frame);
    FrameAnpassen(frame);
    return frame;
}
