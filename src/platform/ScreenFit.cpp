#include "platform/ScreenFit.h"

#include <algorithm>
#include <cstdlib>

PageScrolling PageScrolls(QSize view, QSize pageMin, QSize bars) {
    // One bar takes room the other way, which can call for the other bar.
    PageScrolling s;
    for (int pass = 0; pass < 2; ++pass) {
        s.down = view.height() - (s.across ? bars.height() : 0) < pageMin.height();
        s.across = view.width() - (s.down ? bars.width() : 0) < pageMin.width();
    }
    return s;
}

namespace {
// One direction of the fit: the client size wanted, the size the page needs
// in order not to scroll, the most that fits with the whole frame on the
// area, and the most that fits with the far border (and the left one, across)
// past the area's edges.
int ClientExtent(int want, int need, int framed, int overhanging) {
    if (want <= framed) return want;
    if (framed >= need) return framed;
    return std::max(framed, std::min({want, need, overhanging}));
}

// Where the frame of that extent starts along one direction of the area: as
// near `at` as it can while the frame, or where the frame is larger than the
// area the client area, lies on the area. `near` and `far` are the frame's
// borders before and after the client area that may reach past the edges.
int FrameStart(int at, int extent, int areaStart, int areaExtent, int near, int far) {
    const bool fits = extent <= areaExtent;
    const int lowest = areaStart - (fits ? 0 : near);
    const int highest = areaStart + areaExtent - extent + (fits ? 0 : far);
    return std::max(std::min(at, highest), lowest);
}
}  // namespace

QRect FitFrameToArea(QRect frame, const QMargins& border, const QRect& available, QSize pageMin, QSize bars) {
    if (available.width() <= 0 || available.height() <= 0) return frame;
    const QSize extra(border.left() + border.right(), border.top() + border.bottom());
    const QSize framed = (available.size() - extra).expandedTo(QSize(0, 0));
    const QSize overhanging = (available.size() - QSize(0, border.top())).expandedTo(QSize(0, 0));
    QSize want = frame.size() - extra, need = pageMin, client;
    // Room for a bar the page needs, so that the other bar is not needed too.
    for (int pass = 0; pass < 2; ++pass) {
        client = QSize(ClientExtent(want.width(), need.width(), framed.width(), overhanging.width()),
                       ClientExtent(want.height(), need.height(), framed.height(), overhanging.height()));
        const PageScrolling s = PageScrolls(client, pageMin, bars);
        if (s.down) {
            need.setWidth(pageMin.width() + bars.width());
            want.setWidth(std::max(want.width(), need.width()));
        }
        if (s.across) {
            need.setHeight(pageMin.height() + bars.height());
            want.setHeight(std::max(want.height(), need.height()));
        }
    }
    frame.setSize(client + extra);
    frame.moveTo(FrameStart(frame.x(), frame.width(), available.x(), available.width(), border.left(), border.right()),
                 FrameStart(frame.y(), frame.height(), available.y(), available.height(), 0, border.bottom()));
    return frame;
}

bool PlacedOnArea(const FrameReport& window, const QRect& available, int slack) {
    const QRect& c = window.client;
    const QMargins& b = window.border;
    const QRect area = available.adjusted(-slack, -slack, slack, slack);
    const QRect titleAndClient(c.x(), c.y() - b.top(), c.width(), c.height() + b.top());
    const QRect reach = area.adjusted(-b.left(), 0, b.right(), b.bottom());
    return area.contains(titleAndClient) && reach.contains(window.frame());
}

QRect AreaOnScreen(const std::optional<QRect>& workArea, const QRect& screen, const QRect& fallback) {
    if (!workArea) return fallback;
    const QRect area = workArea->intersected(screen);
    return area.isEmpty() ? fallback : area;
}

std::optional<QRect> RefitAfterDisplayChange(const FrameReport& window, Qt::WindowStates states, QSize shownClient,
                                             const QRect& available, QSize pageMin, QSize bars, int slack) {
    if (states & kManagedStates) return std::nullopt;
    if (!window.framed || available.isEmpty()) return std::nullopt;
    const PageScrolling s = PageScrolls(window.client.size(), pageMin, bars);
    const bool scrolls = s.down || s.across;
    if (!scrolls && PlacedOnArea(window, available, slack)) return std::nullopt;
    QRect frame = window.frame();
    if (scrolls && shownClient.isValid()) frame.setSize(shownClient.grownBy(window.border));
    const QRect fitted = FitFrameToArea(frame, window.border, available, pageMin, bars);
    if (fitted == window.frame()) return std::nullopt;
    return fitted;
}

std::optional<QRect> OwedRefit::Answered(const FrameReport& window, Qt::WindowStates states, QSize shownClient,
                                         const QRect& available, QSize pageMin, QSize bars, int slack) {
    if (!owed_ || (states & kManagedStates)) return std::nullopt;
    owed_ = false;
    return RefitAfterDisplayChange(window, states, shownClient, available, pageMin, bars, slack);
}

QSize MinimumOnArea(QSize minimum, const QRect& available, const QMargins& border) {
    // The title bar and the client area on the area; the other borders may
    // reach past its edges, as in the fit.
    const QSize holds = (available.size() - QSize(0, border.top())).expandedTo(QSize(0, 0));
    return minimum.boundedTo(holds);
}

bool KeepsHeldState(const FrameReport& window, Qt::WindowStates states, const QRect& available, const QRect& screen,
                    int slack) {
    if (states & Qt::WindowMinimized) return true;
    const QRect& c = window.client;
    if (states & Qt::WindowFullScreen) {
        return std::abs(c.left() - screen.left()) <= slack && std::abs(c.top() - screen.top()) <= slack &&
               std::abs(c.right() - screen.right()) <= slack && std::abs(c.bottom() - screen.bottom()) <= slack;
    }
    if (states & Qt::WindowMaximized) {
        const QRect area = available.adjusted(-slack, -slack, slack, slack);
        const QMargins& b = window.border;
        const int titleBar = std::max(0, b.top() - b.bottom());
        return area.contains(QRect(c.x(), c.y() - titleBar, c.width(), c.height() + titleBar));
    }
    return true;
}

Qt::WindowStates StateRenewal::Answered(const FrameReport& window, Qt::WindowStates states, const QRect& available,
                                        const QRect& screen, int slack) {
    if (!due_ || (states & Qt::WindowMinimized)) return {};
    due_ = false;
    if (KeepsHeldState(window, states, available, screen, slack)) return {};
    return states & Qt::WindowFullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
}
