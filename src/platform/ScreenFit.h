// Keeping a window on the part of its screen that windows may use: the screen
// less its task bars and docks.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>
#include <optional>

// The states in which the window manager, not the program, sizes a window.
constexpr Qt::WindowStates kManagedStates = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// The scroll bars a view of that size shows over a page that is never
// smaller than `pageMin`, where each bar takes its room of `bars` (the
// vertical bar's width, the horizontal bar's height) from the view.
struct PageScrolling {
    bool down = false;    // the vertical bar shows
    bool across = false;  // the horizontal bar shows
};
PageScrolling PageScrolls(QSize view, QSize pageMin, QSize bars);

// A window as the window system has it on the screen: its client area (menu
// bar and page), and how far the frame (title bar and borders) reaches
// beyond it on each side. A window manager may frame a window with no border
// at all; one with no window manager is not framed.
struct FrameReport {
    QRect client;
    QMargins border;
    bool framed = true;
    QRect frame() const { return client.marginsAdded(border); }
    bool operator==(const FrameReport&) const = default;
};

// The frame rectangle (title bar and borders included) brought onto
// `available`.
//
// A frame that fits the area as it is stays on it: it is moved up or left
// only as far as its bottom or right edge needs, and down or right onto the
// area when it starts above or left of it. Where the client area does not fit
// inside the frame on the area, the side and bottom borders may reach past
// the area's edges, by no more than their own width, as far as the client
// area then fits; the title bar and the client area stay on the area. Only
// where even that is too little is the client area made smaller than the
// page, which then scrolls inside it.
//
// `pageMin` is the client size below which the window's page scrolls, and
// `bars` the room its scroll bars take (the vertical bar's width, the
// horizontal bar's height). Where the page scrolls one way, the window grows
// the other way by the bar's room, as far as the area allows, so that no
// scroll bar appears in a direction that fits.
//
// `border` is the frame's reach beyond the window's client area, as the
// window manager reports it, none for a frameless window. With an area of no
// size the frame comes back as it was.
QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, QSize pageMin, QSize bars);

// Whether the window's title bar and client area lie on `available`, and no
// other border reaches past an edge by more than its own width; `slack`
// pixels more are allowed each way, for sizes rounded at a fractional scale.
bool PlacedOnArea(const FrameReport& window, const QRect& available, int slack = 0);

// The part of `screen` that windows may use, from the work area the window
// manager publishes for the current desktop (every screen together, less the
// panels and docks): the two intersected. Where no work area is published, or
// it misses the screen, `fallback` (the platform's own view of the screen).
QRect AreaOnScreen(const std::optional<QRect>& workArea, const QRect& screen, const QRect& fallback);

// Where a shown window goes once its screen has changed (a projector plugged
// in or mirrored, the display switched off and on, a panel added): nowhere
// while the window manager sizes it (maximised, full screen, minimised), nor
// while it lies on `available` showing its whole page. Otherwise it is fitted
// by the rule of FitFrameToArea; a window whose page scrolls first asks again
// for the client size it was shown at, `shownClient`, so that it gets its
// whole page back where the area now holds it. Nothing where the fit leaves
// the frame as it is.
std::optional<QRect> RefitAfterDisplayChange(const FrameReport& window, Qt::WindowStates states, QSize shownClient,
                                             const QRect& available, QSize pageMin, QSize bars, int slack = 0);

// The most a window's minimum client size, now `minimum`, may be on
// `available` inside a frame reaching `border` beyond the client area: no
// more than the area holds below the title bar, the other borders reaching
// past its edges as in FitFrameToArea, so that the window manager can fit a
// maximised or full-screen window to a smaller screen; the page then
// scrolls.
QSize MinimumOnArea(QSize minimum, const QRect& available, const QMargins& border);

// Whether a window the window manager holds maximised or full screen keeps to
// that state on its screen: a maximised window's title bar and client area
// lie on `available` (a top border as thick as the bottom one may hide above
// it, as may the other borders past the area's edges); a full-screen window's
// client area covers `screen` exactly. `slack` pixels are allowed each way,
// for sizes rounded at a fractional scale. Any other window keeps to its
// state.
bool KeepsHeldState(const FrameReport& window, Qt::WindowStates states, const QRect& available, const QRect& screen,
                    int slack = 0);

// After a display change the window manager should fit a maximised or
// full-screen window to the new screen. Where it leaves the window otherwise
// (off the area, or at the old screen's size), the state is asked for once
// more: once for each display change, and never where the window keeps to
// its state.
class StateRenewal {
public:
    // The screens changed under the window.
    void DisplayChanged() { due_ = true; }
    // The window manager has answered the display change, leaving the window
    // in `states`: the state to ask for again, if any. A minimised window is
    // looked at when it comes back; one in its normal state asks for none.
    Qt::WindowStates Answered(const FrameReport& window, Qt::WindowStates states, const QRect& available,
                              const QRect& screen, int slack = 0);

private:
    bool due_ = false;
};

// A display change is owed to a window until the window manager has answered
// it with the window in its normal state. One that met the window maximised,
// full screen or minimised is answered when the window comes back from that
// state: the window manager then gives the window back the frame it had on
// the old screen.
class OwedRefit {
public:
    // The screens changed under the window.
    void DisplayChanged() { owed_ = true; }
    // A display change is still to be answered.
    bool Owed() const { return owed_; }
    // The window manager has answered a display change or a change of the
    // window's state, leaving the window in `states`. Where a display change
    // is owed and the window is in its normal state, the change is answered:
    // the window goes where RefitAfterDisplayChange puts it. Nothing
    // otherwise.
    std::optional<QRect> Answered(const FrameReport& window, Qt::WindowStates states, QSize shownClient,
                                  const QRect& available, QSize pageMin, QSize bars, int slack = 0);

private:
    bool owed_ = false;
};
