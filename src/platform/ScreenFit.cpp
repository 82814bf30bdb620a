#include "platform/ScreenFit.h"

#include <algorithm>

QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, int minClientHeight) {
    if (border.isNull() || available.width() <= 0 || available.height() <= 0) return frame;
    const int frameExtra = border.top() + border.bottom();
    if (frame.height() > available.height()) {
        const int clientHeight = std::max(minClientHeight, available.height() - frameExtra);
        frame.setHeight(std::min(frame.height(), clientHeight + frameExtra));
    }
    // Past the far edge first, then back onto the near one: a frame too big
    // for the area keeps its title bar and its left edge on it.
    const int x = std::max(std::min(frame.x(), available.x() + available.width() - frame.width()), available.x());
    const int y = std::max(std::min(frame.y(), available.y() + available.height() - frame.height()), available.y());
    frame.moveTo(x, y);
    return frame;
}
