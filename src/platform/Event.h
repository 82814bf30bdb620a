// Control events: a handler with the name of the window method it runs, and
// the one place where an error escaping a handler is caught and reported.
#pragma once

#include <exception>
#include <functional>
#include <string>

// Reports an error that escaped a handler, on standard error.
void ReportUnhandledError(const std::string& handler, const char* what);

namespace detail {
// Runs f; an error it raises is reported under the handler's name.
template <typename F>
bool guarded(const std::string& name, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportUnhandledError(name, e.what());
    } catch (...) {
        ReportUnhandledError(name, "unknown error");
    }
    return false;
}
}  // namespace detail

template <typename Sig>
struct Event;

template <typename R, typename... A>
struct Event<R(A...)> {
    std::string name;
    std::function<R(A...)> fn;

    explicit operator bool() const { return static_cast<bool>(fn); }

    // Runs the handler; after an error, or with no handler, the result is
    // `fallback`.
    R Raise(R fallback, A... args) const {
        if (!fn) return fallback;
        R result = fallback;
        detail::guarded(name, [&] { result = fn(args...); });
        return result;
    }
};

template <typename... A>
struct Event<void(A...)> {
    std::string name;
    std::function<void(A...)> fn;

    explicit operator bool() const { return static_cast<bool>(fn); }

    void Raise(A... args) const {
        if (fn) detail::guarded(name, [&] { fn(args...); });
    }
};
