#include "platform/ScreenPlacement.h"

#include "platform/Window.h"
#include "platform/WindowSystem.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <set>

namespace {
// A shown window waits this long at most for the window manager's frame.
constexpr int kFitInterval = 10;  // ms
constexpr int kFitTries = 300;
// The window manager has answered a move once the window has held still for
// this many of those intervals.
constexpr int kCheckSteady = 5;
// It has answered a display change once the window and the area have held
// still for this many; it may take a while to read the new screens and
// publish its work area.
constexpr int kRefitSteady = 20;
// Whether the screen's scale is fractional: sizes and places then round to
// whole pixels of the program's, and can come out a pixel off.
bool fractionalScale(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    return ratio != std::floor(ratio);
}

// How many pixels a window may be off the area and still count as on it.
int onAreaSlack(const QWidget* widget) { return fractionalScale(widget) ? 1 : 0; }

std::set<ScreenPlacement*>& placements() {
    static std::set<ScreenPlacement*> all;
    return all;
}
}  // namespace

void RefitWindowsAfterDisplayChange() {
    for (ScreenPlacement* p : placements()) p->DisplayChanged();
}

ScreenPlacement::ScreenPlacement(Window& window) : window_(window) {
    QWidget* widget = window_.widget();
    auto every = [widget](auto step) {
        auto* timer = new QTimer(widget);
        timer->setInterval(kFitInterval);
        QObject::connect(timer, &QTimer::timeout, widget, step);
        return timer;
    };
    fitTimer_ = every([this] { FrameChanged(); });
    checkTimer_ = every([this] { checkPlacement(); });
    refitTimer_ = every([this] { refitWhenSettled(); });
    if (placements().empty()) WatchDisplayChanges(RefitWindowsAfterDisplayChange);
    placements().insert(this);
}

ScreenPlacement::~ScreenPlacement() { placements().erase(this); }

void ScreenPlacement::Showing() {
    QWidget* widget = window_.widget();
    // A window shown again starts from its normal state and size.
    if (widget->windowState() & kManagedStates) {
        const QRect normal = widget->normalGeometry();
        widget->setWindowState(widget->windowState() & ~kManagedStates);
        if (normal.isValid()) widget->setGeometry(normal);
    }
    // The size it is shown at is the one it grows back to after a display
    // change made its page scroll; a page that scrolls now was made so by an
    // earlier fit, and asks for that size again.
    const PageScrolling s = PageScrolls(widget->size(), pageMin(), fitBars());
    if (!(s.down || s.across) || !shownClient_.isValid())
        shownClient_ = widget->size();
    else
        widget->resize(shownClient_);
    // Placed ahead of its frame with the frame it is expected to get, so that
    // it seldom has to move once the frame is known; centred over the window
    // it opens over at the size it will have. A window shown again is made
    // afresh, so that the window manager places its frame where it is asked
    // to, as at the first showing.
    const std::optional<QMargins> border = expectedBorder();
    window_.releaseNativeWindow();
    QRect frame = fittedFrame(frameRect(border), border);
    Window* over = window_.OpensOver();
    if (over && over != &window_ && over->Visible()) {
        const QRect target = over->placement_->CurrentFrame();
        frame.moveTopLeft({target.x() + (target.width() - frame.width()) / 2,
                           target.y() + (target.height() - frame.height()) / 2});
    }
    fitToScreen(frame, border);
    fitPending_ = true;
    fitTries_ = 0;
    owedRefit_ = {};
    renewal_ = {};
    checkTimer_->stop();
    refitTimer_->stop();
}

// The window as the window system has it now. At a fractional scale each side
// of the frame is counted a pixel wider, to be sure to hold it.
std::optional<FrameReport> ScreenPlacement::reportedFrame() const {
    QWidget* widget = window_.widget();
    std::optional<FrameReport> report = ReportedFrame(widget);
    if (report && !report->border.isNull() && fractionalScale(widget)) report->border += QMargins(1, 1, 1, 1);
    return report;
}

// How far the frame (title bar and borders) reaches beyond the client area,
// none for a window framed with no border; nothing while no window manager
// has framed the window.
std::optional<QMargins> ScreenPlacement::frameBorder() const {
    const std::optional<FrameReport> report = reportedFrame();
    if (report && report->framed) return report->border;
    return std::nullopt;
}

// The frame a window about to be shown will get: the one it has, else the one
// it had when last shown, else that of the window it opens over.
std::optional<QMargins> ScreenPlacement::expectedBorder() const {
    std::optional<QMargins> border = frameBorder();
    if (!border) border = lastBorder_;
    const Window* over = window_.OpensOver();
    if (!border && over && over != &window_) {
        border = over->placement_->frameBorder();
        if (!border) border = over->placement_->lastBorder_;
    }
    return border;
}

QRect ScreenPlacement::frameRect(const std::optional<QMargins>& border) const {
    return window_.widget()->geometry().marginsAdded(border.value_or(QMargins()));
}

QRect ScreenPlacement::CurrentFrame() const {
    const std::optional<FrameReport> report = reportedFrame();
    if (report && report->framed) return report->frame();
    return frameRect(expectedBorder());
}

// The client size below which the page scrolls: the page's minimum and the
// menu bar above it.
QSize ScreenPlacement::pageMin() const { return {window_.minWidth_, window_.minHeight_ + window_.menuHeight()}; }

// At a fractional scale sizes and places round to the screen's pixels, up as
// often as down: room for a scroll bar is taken a pixel larger, and the area
// a pixel smaller at its right and bottom edges. The frame is counted a pixel
// wider each side than it is, so the area starts a pixel further right too:
// a left border let past the edge by its counted width would take the client
// area's first pixels with it.
QSize ScreenPlacement::fitBars() const {
    return window_.scrollBarRoom() + (fractionalScale(window_.widget()) ? QSize(1, 1) : QSize(0, 0));
}

QRect ScreenPlacement::fitArea(const QRect& frame) const {
    QRect area = AvailableScreenArea(frame.center(), window_.widget());
    if (fractionalScale(window_.widget())) area.adjust(1, 0, -1, -1);
    return area;
}

// The frame brought onto the available area of its screen: moved, and made
// smaller where it is taller or wider than the area, the page then scrolling
// inside it. With no frame known it stays as it is.
QRect ScreenPlacement::fittedFrame(const QRect& frame, const std::optional<QMargins>& border) const {
    if (!border) return frame;
    return FitFrameToArea(frame, *border, fitArea(frame), pageMin(), fitBars());
}

void ScreenPlacement::fitToScreen(const QRect& frame, const std::optional<QMargins>& border) {
    if (ReportedStates(window_.widget()) & kManagedStates) return;
    applyFrame(fittedFrame(frame, border), frame, border);
}

// Gives the window, whose frame is now `frame`, the frame `fitted`; its
// minimum size is then the page's, or the client's where the page scrolls.
// With no frame known the window only goes where the frame is asked to be.
void ScreenPlacement::applyFrame(const QRect& fitted, const QRect& frame, const std::optional<QMargins>& border) {
    QWidget* widget = window_.widget();
    if (border) {
        const QSize client = fitted.size().shrunkBy(*border);
        normalMinimum(client);
        if (client != widget->size()) {
            widget->resize(client);
            window_.layoutFrame();
        }
        lastBorder_ = border;
    }
    if (!widget->isVisible() || fitted.topLeft() != frame.topLeft()) MoveFrameTo(fitted.topLeft());
}

// Every move places the frame, never the client area, so that the window
// manager keeps the frame where it is when its own size changes (a new theme).
void ScreenPlacement::MoveFrameTo(const QPoint& topLeft) {
    QWidget* widget = window_.widget();
    QWindow* handle = widget->windowHandle();
    if (handle && handle->handle())
        handle->setFramePosition(topLeft);
    else
        widget->move(topLeft);  // placed as the frame's once the window is made
}

// The fit of this showing, once the window manager has framed the window and
// put it on the screen. Until then it is tried again for a while; with no
// window manager there is no frame, and the window stays as placed.
void ScreenPlacement::FrameChanged() {
    QWidget* widget = window_.widget();
    if (!fitPending_ || !widget || !widget->isVisible()) {
        fitTimer_->stop();
        return;
    }
    const QWindow* handle = widget->windowHandle();
    const std::optional<FrameReport> report = reportedFrame();
    if (handle && handle->isExposed() && report && report->framed) {
        fitPending_ = false;
        fitTimer_->stop();
        fitToScreen(report->frame(), report->border);
        startCheck();
    } else if (++fitTries_ > kFitTries) {
        fitPending_ = false;
        fitTimer_->stop();
    } else if (!fitTimer_->isActive()) {
        fitTimer_->start();
    }
}

// The window as the window system has it while it is shown and framed; else
// nothing, and the reads that `timer` makes end.
std::optional<FrameReport> ScreenPlacement::framedOrStop(QTimer* timer) const {
    std::optional<FrameReport> report = reportedFrame();
    if (window_.widget()->isVisible() && report && report->framed) return report;
    timer->stop();
    return std::nullopt;
}

void ScreenPlacement::startCheck() {
    checkReads_.Reset();
    checkTimer_->start();
}

// After a fit: once the window manager has answered (the window holds still),
// where it really put the window. A window whose title bar or client area is
// not on the area is placed again, once.
void ScreenPlacement::checkPlacement() {
    QWidget* widget = window_.widget();
    const std::optional<FrameReport> report = framedOrStop(checkTimer_);
    if (!report || !checkReads_.Settled(*report, kCheckSteady, kFitTries)) return;
    checkTimer_->stop();
    if (ReportedStates(widget) & kManagedStates) return;
    const QRect frame = report->frame();
    if (PlacedOnArea(*report, AvailableScreenArea(frame.center(), widget), onAreaSlack(widget)))
        return;
    fitToScreen(frame, report->border);
}

// A shown window waits for the window manager to answer the change (it may
// move the window itself, and publish a new work area), then is fitted again
// where it needs to be. A window whose showing's fit is still to come gets
// the new area from that fit.
void ScreenPlacement::DisplayChanged() {
    QWidget* widget = window_.widget();
    if (!widget || !widget->isVisible() || fitPending_) return;
    owedRefit_.DisplayChanged();
    renewal_.DisplayChanged();
    // The window manager may fit a window it holds to the new screen at once:
    // it finds a minimum the new area holds already.
    if (const std::optional<FrameReport> report = reportedFrame(); report && report->framed)
        minimumOnArea(fitArea(report->frame()), report->border);
    awaitAnswer();
}

// A window that a display change met in a state the window manager sizes
// comes back with the frame it had on the old screen: once the window manager
// has answered the change of state, it is fitted where it needs to be.
void ScreenPlacement::StateChanged() {
    QWidget* widget = window_.widget();
    if (!widget || !widget->isVisible() || fitPending_ || !owedRefit_.Owed()) return;
    awaitAnswer();
}

void ScreenPlacement::awaitAnswer() {
    checkTimer_->stop();
    refitReads_.Reset();
    refitTimer_->start();
}

void ScreenPlacement::refitWhenSettled() {
    QWidget* widget = window_.widget();
    const std::optional<FrameReport> report = framedOrStop(refitTimer_);
    if (!report) return;
    const std::pair<FrameReport, QRect> seen(*report, fitArea(report->frame()));
    if (!refitReads_.Settled(seen, kRefitSteady, kFitTries)) return;
    refitTimer_->stop();
    const Qt::WindowStates states = ReportedStates(widget);
    if (states & kManagedStates) {
        keepToHeldState(*report, states, seen.second);
        return;
    }
    const std::optional<QRect> fitted =
        owedRefit_.Answered(*report, states, shownClient_, seen.second, pageMin(), fitBars(), onAreaSlack(widget));
    if (!fitted) {
        normalMinimum(widget->size());  // where it stays, after a minimum it was held at
        return;
    }
    applyFrame(*fitted, report->frame(), report->border);
    startCheck();
}

// The minimum of a window in its normal state with that client size: the
// page's, or the client's where the page scrolls.
void ScreenPlacement::normalMinimum(QSize client) {
    SetMinimumClientSize(window_.widget(), pageMin().boundedTo(client));
}

// Lowers the window's minimum to what `area` holds inside a frame reaching
// `border` beyond the client area, never above the window's size now, which
// Qt would grow the window to; true where it changed.
bool ScreenPlacement::minimumOnArea(const QRect& area, const QMargins& border) {
    QWidget* widget = window_.widget();
    return SetMinimumClientSize(widget, MinimumOnArea(widget->minimumSize(), area, border).boundedTo(widget->size()));
}

// A window the window manager holds through a display change: its minimum no
// more than the new area holds and, once the window manager has answered
// that, its state asked for again where the window does not keep to it.
void ScreenPlacement::keepToHeldState(const FrameReport& window, Qt::WindowStates states, const QRect& area) {
    QWidget* widget = window_.widget();
    if (minimumOnArea(area, window.border)) {
        awaitAnswer();
        return;
    }
    const QRect screen = ScreenArea(window.frame().center(), widget);
    const Qt::WindowStates again = renewal_.Answered(window, states, area, screen, onAreaSlack(widget));
    if (!again) return;
    AskForStateAgain(widget, again);
    awaitAnswer();
}
