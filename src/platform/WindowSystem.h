// What the window system itself says of the screens and of a top-level
// window: the screens' sizes and the part of each that windows may use,
// where a window's client area is on the screen, how large a frame the window
// manager gave it and what state it holds it in. Qt keeps its own copy of
// those, which can lag behind the window manager; placement decisions ask
// here.
#pragma once

#include "platform/ScreenFit.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QByteArray;
class QScreen;
class QWidget;

// Size of the screen with that index (0 is the first).
struct ScreenInfo {
    int Width = 0;
    int Height = 0;
};
ScreenInfo Screen(int index);
void SetScreenSizeOverride(std::optional<QSize> size);
// The part of the screen at that point (or else of the widget's screen) that
// windows may use: the screen less its task bars and docks. An empty
// rectangle when there is no screen.
QRect AvailableScreenArea(const QPoint& at, const QWidget* widget);

// The whole screen at that point (or else the widget's screen): an empty
// rectangle when there is no screen.
QRect ScreenArea(const QPoint& at, const QWidget* widget);

// The window as the window system reports it, in the program's own pixels;
// nothing while the window has no native window. It is framed once a window
// manager has published its frame, even one with no border at all.
std::optional<FrameReport> ReportedFrame(const QWidget* window);

// A window property as the server gives it: its type (none where the window
// has no such property), its format (8, 16 or 32 bits a value), and its
// values where they are 32 bits each.
struct WindowProperty {
    std::uint32_t type = 0;
    std::uint8_t format = 0;
    std::vector<std::uint32_t> values;
};

// The frame a window manager has given a window, from the extents it
// publishes on it (_NET_FRAME_EXTENTS: left, right, top and bottom, four
// cardinals), all four 0 for a frame with no border; nothing where it has
// published none, which is how a window with no window manager stands.
std::optional<QMargins> BorderFromExtents(const WindowProperty& extents);

// WM_NORMAL_HINTS (18 cardinals of type WM_SIZE_HINTS) that ask for a
// minimum size of `minimum`, counted in the screen's pixels, made from the
// hints the window has: nothing where they already ask for it; else the
// window's own hints with that minimum, or ones that ask only for it where
// the window has none, or ones of another type, format or length.
std::optional<std::vector<std::uint32_t>> NormalHintsWithMinimum(const WindowProperty& hints, QSize minimum);

// Gives the window that minimum client size, in Qt's copy and on the window
// system; true where either changed. Qt 6.4 has been seen to leave the X
// server's copy (WM_NORMAL_HINTS) as it was while the window is maximised, so
// it is read back and written here where it still asks for another.
bool SetMinimumClientSize(QWidget* window, QSize minimum);

// Asks the window manager once more for a state the window already holds
// (maximised or full screen), so that it fits the window to its screen
// again.
void AskForStateAgain(QWidget* window, Qt::WindowStates state);

// Where a shown window stands with the user, as the window manager has it:
// its state (ReportedStates), whether it is rolled up to its title bar
// (_NET_WM_STATE_SHADED), the desktop it is on (_NET_WM_DESKTOP, kAllDesktops
// for one on every desktop) and the desktop the user is on
// (_NET_CURRENT_DESKTOP); nothing for a desktop not published.
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFFu;
struct WindowSight {
    Qt::WindowStates states;
    bool shaded = false;
    std::optional<std::uint32_t> desktop, currentDesktop;
};

// What a shown window needs asked of the window manager to come before the
// user, in this order: to move to the user's desktop, to come back from
// minimised in the state it had before, and to unroll. Nothing for a window
// already before the user, nor for a desktop move where either desktop is
// unknown or the window is on every desktop.
struct BringForwardRequests {
    std::optional<std::uint32_t> toDesktop;
    bool restore = false;
    bool unshade = false;
};
BringForwardRequests RequestsToBringForward(const WindowSight& sight);

// Brings a shown window before the user wherever the window manager holds it
// out of sight (minimised, on another desktop, rolled up), then raises it and
// asks for it to be made active, with the time of the user's last action.
// A window already before the user only goes to the top and gets the focus.
void BringForward(QWidget* window);

// The atoms a window's state is told in.
struct StateAtoms {
    std::uint32_t atomType = 0, wmStateType = 0;  // ATOM, and WM_STATE as a type
    std::uint32_t maximizedVert = 0, maximizedHorz = 0, fullScreen = 0, hidden = 0;
};

// The window's state from what the window manager has set on it: maximised
// (_NET_WM_STATE holds both MAXIMIZED_VERT and MAXIMIZED_HORZ), full screen
// (FULLSCREEN), minimised (HIDDEN, or WM_STATE's IconicState). A property
// that is missing, or of another type or format, tells nothing: the normal
// state.
Qt::WindowStates StatesFromProperties(const WindowProperty& netWmState, const WindowProperty& wmState,
                                      const StateAtoms& atoms);

// The window's state as the window manager has it now: on X asked of the
// server, since Qt's copy misses a _NET_WM_STATE that the window manager
// deletes (fluxbox does, when a window's last state goes); elsewhere, and
// while the window has no native window, Qt's own.
Qt::WindowStates ReportedStates(const QWidget* window);

// Whether a native event that reached a window says its state changed: on X,
// a change of its _NET_WM_STATE or WM_STATE, a deleted one included.
bool IsStateChangeEvent(const QByteArray& eventType, const void* message);

// Tests put a report of their own in place of the window system's; an empty
// function restores it.
using FrameReporter = std::function<std::optional<FrameReport>(const QWidget*)>;
void SetFrameReporter(FrameReporter reporter);

// The work area of the current desktop from what the window manager
// publishes: four cardinals a desktop (x, y, width, height) in
// _NET_WORKAREA, and the current desktop's number in _NET_CURRENT_DESKTOP
// (the first desktop where that is missing). Nothing where that desktop has
// no work area, or one of no size.
std::optional<QRect> WorkAreaOfDesktop(const std::vector<std::uint32_t>& workAreas,
                                       const std::vector<std::uint32_t>& currentDesktop);

// An area counted in the screen's pixels, counted in the program's, which are
// larger by `ratio`, from the screen's corner `origin`; rounded inwards.
QRect InProgramPixels(const QRect& area, const QPoint& origin, qreal ratio);

// The work area the window manager publishes for the current desktop
// (_NET_WORKAREA for _NET_CURRENT_DESKTOP: every screen together, less
// panels and docks), in the program's own pixels about `screen`, asked of the
// server now. Nothing where no window manager publishes one, or off X.
std::optional<QRect> ReportedWorkArea(const QScreen* screen);

// Calls `changed` whenever the screens may have changed under the program's
// windows: a screen added or taken away, a screen's size, place or available
// area changed, or the window manager's work area or current desktop changed.
// One watch for the program; a later call replaces the function.
void WatchDisplayChanges(std::function<void()> changed);
