// What the window system itself says of a top-level window: where its client
// area is on the screen and how large a frame the window manager gave it.
// Qt keeps its own copy of both, which can lag behind the window manager
// for a window that has just been made afresh; placement decisions ask here.
#pragma once

#include "platform/ScreenFit.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QWidget;

// The window as the window system reports it, in the program's own pixels;
// nothing while the window has no native window. The border is empty while
// no window manager has framed the window.
std::optional<FrameReport> ReportedFrame(const QWidget* window);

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
