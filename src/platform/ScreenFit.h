// Keeping a window's frame within the part of its screen that windows may
// use: the screen less its task bars and docks.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The scroll bars a view of that size shows over a page that is never
// smaller than `pageMin`, where each bar takes its room of `bars` (the
// vertical bar's width, the horizontal bar's height) from the view.
struct PageScrolling {
    bool down = false;    // the vertical bar shows
    bool across = false;  // the horizontal bar shows
};
PageScrolling PageScrolls(QSize view, QSize pageMin, QSize bars);

// The frame rectangle (title bar and borders included) brought within
// `available`. A frame that fits is moved up or left only as far as its bottom
// or right edge needs, and down or right onto the area when it starts above or
// left of it. A frame taller or wider than the area is made as tall or as wide
// as the area.
//
// `pageMin` is the client size below which the window's page scrolls, and
// `bars` the room its scroll bars take (the vertical bar's width, the
// horizontal bar's height). Where the page scrolls one way, the window grows
// the other way by the bar's room, as far as the area allows, so that no
// scroll bar appears in a direction that fits.
//
// `border` is the frame's reach beyond the window's client area, as the
// window manager reports it. With no frame reported, or an area of no size,
// the frame comes back as it was.
QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, QSize pageMin, QSize bars);
