// Keeping a window's frame within the part of its screen that windows may
// use: the screen less its task bars and docks.
#pragma once

#include <QMargins>
#include <QRect>

// The frame rectangle (title bar and borders included) brought within
// `available`. A frame that fits is moved up or left only as far as its bottom
// or right edge needs, and down or right onto the area when it starts above or
// left of it. A frame taller than the area is made shorter, its window never
// below `minClientHeight`, and set at the top of the area; one that is still
// too tall keeps its title bar on the area. The width never changes: a frame
// wider than the area keeps its left edge on it.
//
// `border` is the frame's reach beyond the window's client area, as the
// window manager reports it. With no frame reported, or an area of no size,
// the frame comes back as it was.
QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, int minClientHeight);
