#pragma once
// Upward calls (message box, questions, progress, file dialogs, main-window messages) go
// through ports: the lower library owns the port and a headless default, the UI layer
// installs the real implementation at start-up, tests install a recording fake.

#include <functional>
#include <utility>

template <typename Signature> class Port;

template <typename R, typename... Args> class Port<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    explicit Port(Function headless) : headless_(std::move(headless)) {}

    // Replaces the implementation; an empty function restores the headless default.
    void installieren(Function f) { impl_ = std::move(f); }
    void zuruecksetzen() { impl_ = nullptr; }
    bool installiert() const { return static_cast<bool>(impl_); }

    R operator()(Args... args) const {
        return impl_ ? impl_(std::forward<Args>(args)...) : headless_(std::forward<Args>(args)...);
    }

private:
    Function headless_;
    Function impl_;
};
