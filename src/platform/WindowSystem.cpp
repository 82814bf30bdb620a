#include "platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {
std::optional<QSize>& screenOverride() {
    static std::optional<QSize> s;
    return s;
}

FrameReporter& reporterOverride() {
    static FrameReporter r;
    return r;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of a window as the server has it now, with up to `count`
// values; its type is none where the window has no such property.
WindowProperty windowProperty(xcb_connection_t* c, xcb_window_t win, xcb_atom_t property, std::uint32_t count) {
    WindowProperty p;
    if (property == XCB_ATOM_NONE) return p;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, win, property, XCB_GET_PROPERTY_TYPE_ANY, 0, count),
                               nullptr),
        &std::free);
    if (!reply) return p;
    p.type = reply->type;
    p.format = reply->format;
    if (p.format == 32) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        p.values.assign(v, v + xcb_get_property_value_length(reply.get()) / 4);
    }
    return p;
}

// Up to `count` 32-bit cardinals of a window's property; fewer where the
// property is shorter, none where it is missing or not cardinals.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t win, xcb_atom_t property, std::uint32_t count) {
    WindowProperty p = windowProperty(c, win, property, count);
    if (p.type != XCB_ATOM_CARDINAL) return {};
    return std::move(p.values);
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The two properties a window's state is kept in, and the atoms in them.
// WM_STATE names both its property and that property's type. Beside them,
// the state of a window rolled up and the property of its desktop.
struct WindowAtoms {
    xcb_atom_t netWmState;
    StateAtoms states;
    xcb_atom_t shaded, wmDesktop;
    xcb_atom_t wmState() const { return states.wmStateType; }
};
const WindowAtoms& windowAtoms(xcb_connection_t* c) {
    static const WindowAtoms atoms{internAtom(c, "_NET_WM_STATE"),
                                   {XCB_ATOM_ATOM, internAtom(c, "WM_STATE"),
                                    internAtom(c, "_NET_WM_STATE_MAXIMIZED_VERT"),
                                    internAtom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                    internAtom(c, "_NET_WM_STATE_FULLSCREEN"), internAtom(c, "_NET_WM_STATE_HIDDEN")},
                                   internAtom(c, "_NET_WM_STATE_SHADED"),
                                   internAtom(c, "_NET_WM_DESKTOP")};
    return atoms;
}

// The source a request to the window manager names: an application.
constexpr std::uint32_t kFromApplication = 1;

// Whether a list of atoms of that type holds the atom.
bool holdsAtom(const WindowProperty& list, std::uint32_t atomType, std::uint32_t atom) {
    return list.type == atomType && list.format == 32 &&
           std::find(list.values.begin(), list.values.end(), atom) != list.values.end();
}

// Asks the window manager for a change to the window, as an application
// does: a message of that type about the window, sent to the root window.
void askWindowManager(xcb_connection_t* c, xcb_window_t win, xcb_atom_t type, std::array<std::uint32_t, 5> data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = win;
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, rootWindow(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// The event, where it is one of X's property changes; else nothing.
const xcb_property_notify_event_t* propertyNotify(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t") return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return nullptr;
    return static_cast<const xcb_property_notify_event_t*>(message);
}

// The work areas of 256 desktops at the most are read.
constexpr std::uint32_t kMostWorkAreaCardinals = 4 * 256;

struct RootAtoms {
    xcb_atom_t workArea = XCB_ATOM_NONE, currentDesktop = XCB_ATOM_NONE;
};
const RootAtoms& rootAtoms(xcb_connection_t* c) {
    static const RootAtoms atoms{internAtom(c, "_NET_WORKAREA"), internAtom(c, "_NET_CURRENT_DESKTOP")};
    return atoms;
}

// The window's own window on the X server, where the program is on X and the
// window has one.
std::optional<std::pair<xcb_connection_t*, xcb_window_t>> x11Window(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    xcb_connection_t* c = x11Connection();
    if (!c || !handle || !handle->handle()) return std::nullopt;
    return std::pair(c, static_cast<xcb_window_t>(handle->winId()));
}

// On X: the client window's place relative to the root window and its frame
// extents as the window manager publishes them (_NET_FRAME_EXTENTS), asked
// of the server now rather than taken from Qt's copy.
std::optional<FrameReport> x11Frame(const QWidget* window) {
    const auto x11 = x11Window(window);
    if (!x11) return std::nullopt;
    const auto [c, win] = *x11;

    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, win), nullptr), &std::free);
    if (!geometry) return std::nullopt;
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, win, geometry->root, 0, 0), nullptr),
        &std::free);
    if (!origin) return std::nullopt;

    static const xcb_atom_t extentsAtom = internAtom(c, "_NET_FRAME_EXTENTS");
    const std::optional<QMargins> extents = BorderFromExtents(windowProperty(c, win, extentsAtom, 4));
    const QMargins border = extents.value_or(QMargins());

    // The server counts the screen's pixels; the program's are larger by
    // the scale.
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    auto logical = [ratio](int v) { return int(std::lround(v / ratio)); };
    auto outward = [ratio](int v) { return int(std::ceil(v / ratio - 1e-9)); };
    FrameReport r;
    r.client = QRect(logical(origin->dst_x), logical(origin->dst_y), logical(geometry->width),
                     logical(geometry->height));
    r.border = QMargins(outward(border.left()), outward(border.top()), outward(border.right()),
                        outward(border.bottom()));
    r.framed = extents.has_value();
    return r;
}

// The screen at that point, or else the widget's.
QScreen* screenAt(const QPoint& at, const QWidget* widget) {
    QScreen* s = QGuiApplication::screenAt(at);
    if (!s && widget) s = widget->screen();
    return s;
}

// The work area and current desktop as the window manager has published
// them on the root window.
using Published = std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>;
Published publishedWorkArea(xcb_connection_t* c) {
    if (!c) return {};
    const xcb_window_t root = rootWindow(c);
    return {cardinals(c, root, rootAtoms(c).workArea, kMostWorkAreaCardinals), cardinals(c, root, rootAtoms(c).currentDesktop, 1)};
}

// Tells of every change of the screens: Qt's signals for the screens
// themselves, and on X the root window's work area and current desktop as
// the window manager changes them, which Qt's own view of the available area
// can miss. A window manager may publish them again unchanged (openbox does
// on a new theme): that changes nothing.
class DisplayWatch : public QObject, public QAbstractNativeEventFilter {
public:
    std::function<void()> changed;

    explicit DisplayWatch(QObject* parent) : QObject(parent), last_(publishedWorkArea(x11Connection())) {
        auto watchScreen = [this](QScreen* screen) {
            connect(screen, &QScreen::geometryChanged, this, &DisplayWatch::tell);
            connect(screen, &QScreen::availableGeometryChanged, this, &DisplayWatch::tell);
        };
        for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen* screen) {
            watchScreen(screen);
            tell();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DisplayWatch::tell);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DisplayWatch::tell);
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const xcb_property_notify_event_t* notify = propertyNotify(type, message);
        xcb_connection_t* c = x11Connection();
        if (!notify || !c || notify->window != rootWindow(c)) return false;
        if (notify->atom != rootAtoms(c).workArea && notify->atom != rootAtoms(c).currentDesktop) return false;
        Published now = publishedWorkArea(c);
        if (now == last_) return false;
        last_ = std::move(now);
        tell();
        return false;
    }

private:
    void tell() {
        if (changed) changed();
    }

    Published last_;
};
}  // namespace

std::optional<QRect> WorkAreaOfDesktop(const std::vector<std::uint32_t>& workAreas,
                                       const std::vector<std::uint32_t>& currentDesktop) {
    const std::uint32_t index = currentDesktop.empty() ? 0 : currentDesktop[0];
    // Four cardinals a desktop: x, y, width, height.
    if (index >= workAreas.size() / 4) return std::nullopt;
    const std::uint32_t* a = workAreas.data() + std::size_t(4) * index;
    if (a[2] == 0 || a[3] == 0 || a[2] > 0x7fffffffu || a[3] > 0x7fffffffu) return std::nullopt;
    return QRect(std::int32_t(a[0]), std::int32_t(a[1]), std::int32_t(a[2]), std::int32_t(a[3]));
}

QRect InProgramPixels(const QRect& area, const QPoint& origin, qreal ratio) {
    auto start = [ratio](qint64 v, int o) { return o + int(std::ceil((v - o) / ratio - 1e-9)); };
    auto end = [ratio](qint64 v, int o) { return o + int(std::floor((v - o) / ratio + 1e-9)); };
    const qint64 x = area.x(), y = area.y();
    return QRect(QPoint(start(x, origin.x()), start(y, origin.y())),
                 QPoint(end(x + area.width(), origin.x()) - 1, end(y + area.height(), origin.y()) - 1));
}

std::optional<QRect> ReportedWorkArea(const QScreen* screen) {
    xcb_connection_t* c = x11Connection();
    if (!c || !screen) return std::nullopt;
    const auto [workAreas, desktop] = publishedWorkArea(c);
    const std::optional<QRect> area = WorkAreaOfDesktop(workAreas, desktop);
    if (!area) return std::nullopt;
    return InProgramPixels(*area, screen->geometry().topLeft(), screen->devicePixelRatio());
}

Qt::WindowStates StatesFromProperties(const WindowProperty& netWmState, const WindowProperty& wmState,
                                      const StateAtoms& atoms) {
    Qt::WindowStates states;
    auto has = [&](std::uint32_t atom) { return holdsAtom(netWmState, atoms.atomType, atom); };
    if (has(atoms.maximizedVert) && has(atoms.maximizedHorz)) states |= Qt::WindowMaximized;
    if (has(atoms.fullScreen)) states |= Qt::WindowFullScreen;
    if (has(atoms.hidden)) states |= Qt::WindowMinimized;
    constexpr std::uint32_t kIconicState = 3;
    if (wmState.type == atoms.wmStateType && wmState.format == 32 && !wmState.values.empty() &&
        wmState.values[0] == kIconicState)
        states |= Qt::WindowMinimized;
    return states;
}

namespace {
// The window's _NET_WM_STATE as the server has it now; 32 states at the most
// are read, a window has a handful.
WindowProperty netWmStateOf(xcb_connection_t* c, xcb_window_t win) {
    return windowProperty(c, win, windowAtoms(c).netWmState, 32);
}

// The window's state from that _NET_WM_STATE and its WM_STATE.
Qt::WindowStates statesOf(xcb_connection_t* c, xcb_window_t win, const WindowProperty& netWmState) {
    const WindowAtoms& atoms = windowAtoms(c);
    return StatesFromProperties(netWmState, windowProperty(c, win, atoms.wmState(), 2), atoms.states);
}

// The first cardinal of a window's property, where it has one.
std::optional<std::uint32_t> cardinal(xcb_connection_t* c, xcb_window_t win, xcb_atom_t property) {
    const std::vector<std::uint32_t> v = cardinals(c, win, property, 1);
    if (v.empty()) return std::nullopt;
    return v[0];
}
}  // namespace

Qt::WindowStates ReportedStates(const QWidget* window) {
    const auto x11 = x11Window(window);
    if (!x11) return window->windowState();
    const auto [c, win] = *x11;
    return statesOf(c, win, netWmStateOf(c, win));
}

bool IsStateChangeEvent(const QByteArray& eventType, const void* message) {
    const xcb_property_notify_event_t* notify = propertyNotify(eventType, message);
    xcb_connection_t* c = x11Connection();
    if (!notify || !c) return false;
    return notify->atom == windowAtoms(c).netWmState || notify->atom == windowAtoms(c).wmState();
}

void SetScreenSizeOverride(std::optional<QSize> size) { screenOverride() = size; }

ScreenInfo Screen(int index) {
    if (screenOverride()) return {screenOverride()->width(), screenOverride()->height()};
    const auto screens = QGuiApplication::screens();
    QScreen* s = (index >= 0 && index < screens.size()) ? screens[index] : QGuiApplication::primaryScreen();
    if (!s) return {};
    return {s->geometry().width(), s->geometry().height()};
}

QRect ScreenArea(const QPoint& at, const QWidget* widget) {
    if (screenOverride()) return QRect(QPoint(0, 0), *screenOverride());
    const QScreen* s = screenAt(at, widget);
    return s ? s->geometry() : QRect();
}

QRect AvailableScreenArea(const QPoint& at, const QWidget* widget) {
    if (screenOverride()) return QRect(QPoint(0, 0), *screenOverride());
    const QScreen* s = screenAt(at, widget);
    if (!s) return QRect();
    // The window manager's own work area where it publishes one: Qt's copy
    // can stay the whole screen once an output has been off and on again.
    return AreaOnScreen(ReportedWorkArea(s), s->geometry(), s->availableGeometry());
}

void WatchDisplayChanges(std::function<void()> changed) {
    static QPointer<DisplayWatch> watch;
    if (!watch) watch = new DisplayWatch(qGuiApp);
    watch->changed = std::move(changed);
}

void SetFrameReporter(FrameReporter reporter) { reporterOverride() = std::move(reporter); }

std::optional<FrameReport> ReportedFrame(const QWidget* window) {
    if (reporterOverride()) return reporterOverride()(window);
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !handle->handle()) return std::nullopt;
    if (auto r = x11Frame(window)) return r;
    // Elsewhere the platform's own view is the best there is.
    const QMargins border = handle->frameMargins();
    return FrameReport{window->geometry(), border, !border.isNull()};
}

std::optional<QMargins> BorderFromExtents(const WindowProperty& extents) {
    if (extents.type != XCB_ATOM_CARDINAL || extents.format != 32 || extents.values.size() != 4) return std::nullopt;
    const std::vector<std::uint32_t>& v = extents.values;  // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

namespace {
// WM_SIZE_HINTS: a flag word, then four unused values, then the minimum
// width and height among the rest.
constexpr std::size_t kSizeHintsLength = 18, kMinWidth = 5, kMinHeight = 6;
constexpr std::uint32_t kMinSizeFlag = 1u << 4;  // PMinSize
}  // namespace

std::optional<std::vector<std::uint32_t>> NormalHintsWithMinimum(const WindowProperty& hints, QSize minimum) {
    const bool own =
        hints.type == XCB_ATOM_WM_SIZE_HINTS && hints.format == 32 && hints.values.size() == kSizeHintsLength;
    std::vector<std::uint32_t> v = own ? hints.values : std::vector<std::uint32_t>(kSizeHintsLength, 0);
    const auto width = std::uint32_t(std::max(0, minimum.width()));
    const auto height = std::uint32_t(std::max(0, minimum.height()));
    if (own && (v[0] & kMinSizeFlag) && v[kMinWidth] == width && v[kMinHeight] == height) return std::nullopt;
    v[0] |= kMinSizeFlag;
    v[kMinWidth] = width;
    v[kMinHeight] = height;
    return v;
}

bool SetMinimumClientSize(QWidget* window, QSize minimum) {
    const bool changed = window->minimumSize() != minimum;
    window->setMinimumSize(minimum);
    const auto x11 = x11Window(window);
    if (!x11) return changed;
    const auto [c, win] = *x11;
    const qreal ratio = window->windowHandle()->devicePixelRatio();
    const QSize native(qRound(minimum.width() * ratio), qRound(minimum.height() * ratio));
    const auto hints =
        NormalHintsWithMinimum(windowProperty(c, win, XCB_ATOM_WM_NORMAL_HINTS, kSizeHintsLength), native);
    if (!hints) return changed;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        std::uint32_t(hints->size()), hints->data());
    xcb_flush(c);
    return true;
}

void AskForStateAgain(QWidget* window, Qt::WindowStates state) {
    const auto x11 = x11Window(window);
    if (!x11) return;
    const auto [c, win] = *x11;
    const WindowAtoms& atoms = windowAtoms(c);
    std::uint32_t first = atoms.states.fullScreen, second = 0;
    if (!(state & Qt::WindowFullScreen)) {
        first = atoms.states.maximizedVert;
        second = atoms.states.maximizedHorz;
    }
    // Window managers pass over a state asked for that the window holds
    // already (xfwm4, icewm), so it is taken off (0) and put back (1) in one
    // go, which they answer together with a single fit.
    for (const std::uint32_t action : {0u, 1u})
        askWindowManager(c, win, atoms.netWmState, {action, first, second, kFromApplication, 0});
    xcb_flush(c);
}

BringForwardRequests RequestsToBringForward(const WindowSight& sight) {
    BringForwardRequests r;
    if (sight.desktop && sight.currentDesktop && *sight.desktop != kAllDesktops &&
        *sight.desktop != *sight.currentDesktop)
        r.toDesktop = sight.currentDesktop;
    r.restore = bool(sight.states & Qt::WindowMinimized);
    r.unshade = sight.shaded;
    return r;
}

void BringForward(QWidget* window) {
    const auto x11 = x11Window(window);
    if (x11) {
        const auto [c, win] = *x11;
        const WindowAtoms& atoms = windowAtoms(c);
        const WindowProperty netWmState = netWmStateOf(c, win);
        const WindowSight sight{statesOf(c, win, netWmState), holdsAtom(netWmState, atoms.states.atomType, atoms.shaded),
                                cardinal(c, win, atoms.wmDesktop),
                                cardinal(c, rootWindow(c), rootAtoms(c).currentDesktop)};
        const BringForwardRequests asked = RequestsToBringForward(sight);
        if (asked.toDesktop) askWindowManager(c, win, atoms.wmDesktop, {*asked.toDesktop, kFromApplication, 0, 0, 0});
        // A minimised window is mapped again, as ICCCM has it: the window
        // manager gives it back in the state it had, maximised included.
        if (asked.restore) xcb_map_window(c, win);
        if (asked.unshade) askWindowManager(c, win, atoms.netWmState, {0, atoms.shaded, 0, kFromApplication, 0});
        xcb_flush(c);
    } else if (window->windowState() & Qt::WindowMinimized) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->raise();
    // Qt asks with the time of the last event from the server, the user's
    // click among them, and waits for a window still unmapped to be mapped.
    window->activateWindow();
}
