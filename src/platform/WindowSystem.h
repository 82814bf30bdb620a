// What the window system itself says of a top-level window: where its client
// area is on the screen and how large a frame the window manager gave it.
// Qt keeps its own copy of both, which can lag behind the window manager
// for a window that has just been made afresh; placement decisions ask here.
#pragma once

#include "platform/ScreenFit.h"

#include <functional>
#include <optional>

class QWidget;

// The window as the window system reports it, in the program's own pixels;
// nothing while the window has no native window. The border is empty while
// no window manager has framed the window.
std::optional<FrameReport> ReportedFrame(const QWidget* window);

// Tests put a report of their own in place of the window system's; an empty
// function restores it.
using FrameReporter = std::function<std::optional<FrameReport>(const QWidget*)>;
void SetFrameReporter(FrameReporter reporter);
