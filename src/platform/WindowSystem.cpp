#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {
FrameReporter& reporterOverride() {
    static FrameReporter r;
    return r;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// On X: the client window's place relative to the root window and its frame
// extents as the window manager publishes them (_NET_FRAME_EXTENTS), asked
// of the server now rather than taken from Qt's copy.
std::optional<FrameReport> x11Frame(const QWindow* handle) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* c = x11->connection();
    const auto win = static_cast<xcb_window_t>(handle->winId());

    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr), &std::free);
    if (!geometry) return std::nullopt;
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, win, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin) return std::nullopt;

    static const xcb_atom_t extentsAtom = [c] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &std::free);
        return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    QMargins border;
    if (extentsAtom != XCB_ATOM_NONE) {
        Reply<xcb_get_property_reply_t> extents(
            xcb_get_property_reply(c, xcb_get_property(c, 0, win, extentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
            const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
            border = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
        }
    }

    // The server counts the screen's pixels; the program's are larger by
    // the scale.
    const qreal ratio = handle->devicePixelRatio();
    auto logical = [ratio](int v) { return int(std::lround(v / ratio)); };
    auto outward = [ratio](int v) { return int(std::ceil(v / ratio - 1e-9)); };
    FrameReport r;
    r.client = QRect(logical(origin->dst_x), logical(origin->dst_y), logical(geometry->width),
                     logical(geometry->height));
    r.border = QMargins(outward(border.left()), outward(border.top()), outward(border.right()),
                        outward(border.bottom()));
    return r;
}
}  // namespace

void SetFrameReporter(FrameReporter reporter) { reporterOverride() = std::move(reporter); }

std::optional<FrameReport> ReportedFrame(const QWidget* window) {
    if (reporterOverride()) return reporterOverride()(window);
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !handle->handle()) return std::nullopt;
    if (auto r = x11Frame(handle)) return r;
    // Elsewhere the platform's own view is the best there is.
    return FrameReport{window->geometry(), handle->frameMargins()};
}
