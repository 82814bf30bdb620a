#include "platform/ScreenFit.h"

#include <algorithm>

PageScrolling PageScrolls(QSize view, QSize pageMin, QSize bars) {
    // One bar takes room the other way, which can call for the other bar.
    PageScrolling s;
    for (int pass = 0; pass < 2; ++pass) {
        s.down = view.height() - (s.across ? bars.height() : 0) < pageMin.height();
        s.across = view.width() - (s.down ? bars.width() : 0) < pageMin.width();
    }
    return s;
}

QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, QSize pageMin, QSize bars) {
    if (border.isNull() || available.width() <= 0 || available.height() <= 0) return frame;
    const QSize extra(border.left() + border.right(), border.top() + border.bottom());
    const QSize most = (available.size() - extra).expandedTo(QSize(0, 0));
    QSize client = (frame.size() - extra).boundedTo(most);
    // Room for a bar the page needs, so that the other bar is not needed too.
    for (int pass = 0; pass < 2; ++pass) {
        const PageScrolling s = PageScrolls(client, pageMin, bars);
        if (s.down) client.setWidth(std::min(std::max(client.width(), pageMin.width() + bars.width()), most.width()));
        if (s.across)
            client.setHeight(std::min(std::max(client.height(), pageMin.height() + bars.height()), most.height()));
    }
    frame.setSize(client + extra);
    // Past the far edge first, then back onto the near one.
    const int x = std::max(std::min(frame.x(), available.x() + available.width() - frame.width()), available.x());
    const int y = std::max(std::min(frame.y(), available.y() + available.height() - frame.height()), available.y());
    frame.moveTo(x, y);
    return frame;
}
