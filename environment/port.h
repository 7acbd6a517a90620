#pragma once
// Upward calls (message box, questions, progress, file dialogs, main-window messages) go
// through ports: the lower library owns the port and a headless default, the programs' wiring
// in app/ installs the real implementation at start-up, tests install a recording fake.
//
// Every port enters one registry when it is constructed, with its name, its owning library
// (taken from the folder of the file that defines it) and whether the programs need it
// installed. `AllePortsZuruecksetzen` restores every default at once; `FehlendePorts` names
// each needed port left uninstalled (the programs write them to the start-up protocol).
//
// Adding a port: declare it `extern` in the owning library's header with a one-line comment
// (meaning, headless behaviour), define it in the .cpp as
//     Port<bool(const QString&)> DateiZeigen{"DateiZeigen", PortBedarf::Programm, headless};
// and install it in the subsystem's wiring file in app/anbindung/.

#include <functional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

// Whether the programs must install a port: `Programm` ports stand for windows and dialogs the
// headless default cannot give; `Vorgabe` ports work with their default in the programs too and
// are replaced only by tests or by an optional component.
enum class PortBedarf { Programm, Vorgabe };

// The registry's view of one port.
class PortEintrag {
public:
    PortEintrag(const char* name, PortBedarf bedarf, const std::source_location& ort);
    virtual ~PortEintrag();
    PortEintrag(const PortEintrag&) = delete;
    PortEintrag& operator=(const PortEintrag&) = delete;

    const char* name() const { return name_; }
    PortBedarf bedarf() const { return bedarf_; }
    // "durmex_<folder>" or "durmex_<folder>_ui", from the file that defines the port.
    std::string bibliothek() const;
    virtual bool installiert() const = 0;
    virtual void zuruecksetzen() = 0;

private:
    const char* name_;
    PortBedarf bedarf_;
    const char* datei_;
};

// Every port of the process, in the order of construction.
const std::vector<PortEintrag*>& PortListe();
// Restores the headless default of every port (test fixtures, program end).
void AllePortsZuruecksetzen();
// The needed ports that are not installed, as "name (library)", in registry order.
std::vector<std::string> FehlendePorts();

template <typename Signature> class Port;

template <typename R, typename... Args> class Port<R(Args...)> final : public PortEintrag {
public:
    using Function = std::function<R(Args...)>;

    Port(const char* name, PortBedarf bedarf, Function headless,
         const std::source_location& ort = std::source_location::current())
        : PortEintrag(name, bedarf, ort), headless_(std::move(headless)) {}

    // Replaces the implementation; an empty function restores the headless default.
    void installieren(Function f) { impl_ = std::move(f); }
    void zuruecksetzen() override { impl_ = nullptr; }
    bool installiert() const override { return static_cast<bool>(impl_); }

    R operator()(Args... args) const {
        return impl_ ? impl_(std::forward<Args>(args)...) : headless_(std::forward<Args>(args)...);
    }

private:
    Function headless_;
    Function impl_;
};
