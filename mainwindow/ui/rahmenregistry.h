#pragma once
// The frame registry: how the frames of other subsystems plug into the main window's pages.
// A subsystem registers a creator for its frame class once at start-up:
//
//     RahmenRegistrieren(QStringLiteral("TOptionsFrame"),
//                        [](QWidget* eltern) { return new TOptionsFrame(eltern); });
//
// The main window creates its frames by class name in its fixed order, each into the container
// of its page, and frees them in its fixed order when it closes. A class nobody registered gets
// a placeholder naming its page. The window reaches what a frame offers (sample sheets, report
// commands, ...) by casting the frame to the service interfaces of `rahmenschnittstellen.h`;
// a frame that does not derive from one gets the placeholder services (nothing, "no").

#include "rahmenfolge.h"
#include "rahmenschnittstellen.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

// Creates a frame as a child of `eltern` (the container of its page).
using TRahmenErzeuger = std::function<QWidget*(QWidget* eltern)>;

// Registers (or replaces) the creator of a frame class.
void RahmenRegistrieren(const QString& klasse, TRahmenErzeuger erzeuger);
// Removes every registered creator (tests).
void RahmenRegistrierungenLeeren();
// True when a creator is registered for the class.
bool RahmenRegistriert(const QString& klasse);

// The placeholder of a frame whose class is not registered: the page's name and a line that
// the tool is not available yet.
class TPlatzhalterRahmen : public QLabel {
    Q_OBJECT
public:
    TPlatzhalterRahmen(const QString& titel, QWidget* eltern);
};

// The frames one main window created, by the window's names for them.
class TRahmenRegistry {
public:
    // Creates the frame of `eintrag` into `behaelter` (filling it) through its registered
    // creator, or a placeholder; returns it.
    QWidget* erzeugen(const TRahmenEintrag& eintrag, QWidget* behaelter);
    // Frees the frame of that name (when it still exists) and records it.
    void freigeben(const QString& feld);
    // The frame of that name; null when it was never made or is freed.
    QWidget* rahmen(const QString& feld) const;
    // True while no frame is held.
    bool leer() const;
    // Names in the order of creation and of freeing.
    const QStringList& erzeugt() const { return erzeugt_; }
    const QStringList& freigegeben() const { return freigegeben_; }

    // The service `D` of the frame of that name, or the placeholder services.
    template <typename D> D& dienst(const QString& feld) const {
        if (auto* d = dynamic_cast<D*>(rahmen(feld))) return *d;
        static TRahmenPlatzhalterDienste platzhalter;
        return platzhalter;
    }

private:
    std::map<QString, QPointer<QWidget>> rahmen_;
    QStringList erzeugt_;
    QStringList freigegeben_;
};
