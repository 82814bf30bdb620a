#include "platform/Window.h"

#include "platform/Dialogs.h"
#include "platform/ScreenFit.h"
#include "platform/WindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <tuple>

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window* owner) : owner_(owner) {}

    // Lets the window system's window go; the next show makes it afresh.
    void releaseNativeWindow() {
        if (testAttribute(Qt::WA_WState_Created)) destroy();
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        owner_->Event_Close();
        // A window whose Close event did not hide it goes away from the screen.
        if (isVisible() && owner_->Visible()) hide();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        owner_->layoutFrame();
        owner_->fitWhenFramed();
    }
    // The window manager frames the window once it is on screen, and the
    // window often moves by it.
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        owner_->fitWhenFramed();
    }

private:
    Window* owner_;
};

namespace {
// A shown window waits this long at most for the window manager's frame.
constexpr int kFitInterval = 10;  // ms
constexpr int kFitTries = 300;
// The window manager has answered a move once the window has held still for
// this many of those intervals.
constexpr int kCheckSteady = 5;
// The states in which the window manager, not the program, sizes a window.
constexpr Qt::WindowStates kManagedStates = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// Whether the screen's scale is fractional: sizes and places then round to
// whole pixels of the program's, and can come out a pixel off.
bool fractionalScale(const QWidget* widget) {
    const qreal ratio = widget->devicePixelRatioF();
    return ratio != std::floor(ratio);
}

std::map<std::string, Window*>& implicitWindows() {
    static std::map<std::string, Window*> m;
    return m;
}
}  // namespace

void ReportUnhandledError(const std::string& handler, const char* what) {
    std::cerr << "Ventaris: unhandled error in " << handler << ": " << what << std::endl;
}

Window* _GetImplicitWindow(const std::string& key) {
    auto it = implicitWindows().find(key);
    return it == implicitWindows().end() ? nullptr : it->second;
}

void _SetImplicitWindow(const std::string& key, Window* window) {
    if (window)
        implicitWindows()[key] = window;
    else
        implicitWindows().erase(key);
}

void DestroyImplicitWindows() {
    auto all = implicitWindows();
    implicitWindows().clear();
    for (auto& [key, w] : all) delete w;
}

Window::Window() {
    widget_ = new WindowWidget(this);
    widget_->setAttribute(Qt::WA_QuitOnClose, false);
    // The page fills the view and scrolls only where the window is smaller
    // than the page's minimum; the window's own ground shows round it.
    scroll_ = new QScrollArea(widget_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget;
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(true);
    BackColor(backColor_);
    fitTimer_ = new QTimer(widget_);
    fitTimer_->setInterval(kFitInterval);
    QObject::connect(fitTimer_, &QTimer::timeout, widget_, [this] { fitWhenFramed(); });
    checkTimer_ = new QTimer(widget_);
    checkTimer_->setInterval(kFitInterval);
    QObject::connect(checkTimer_, &QTimer::timeout, widget_, [this] { checkPlacement(); });
}

Window::~Window() {
    for (auto& [key, w] : implicitWindows())
        if (w == this) {
            implicitWindows().erase(key);
            break;
        }
    // Controls first: they refer to widgets that the frame owns.
    order_.clear();
    controls_.clear();
    delete widget_.data();
}

void Window::Build() {
    Layout();
    CreateControls();
    applyTabOrder();
    AddMenuHandlers(this);
    UpdatePages();
    Event_Open();
}

QWidget* Window::widget() const { return widget_; }
QWidget* Window::content() const { return content_; }

int Window::menuHeight() const { return qMenuBar_ ? qMenuBar_->sizeHint().height() : 0; }

void Window::layoutFrame(bool followAlways) {
    if (!widget_) return;
    const int mh = menuHeight();
    const QSize view(widget_->width(), std::max(0, widget_->height() - mh));
    if (qMenuBar_) qMenuBar_->setGeometry(0, 0, view.width(), mh);
    scroll_->setGeometry(QRect(QPoint(0, mh), view));
    // The page fills what its scroll bars leave of the view, and is never
    // smaller than its minimum.
    const QSize pageMin(minWidth_, minHeight_), bars = scrollBarRoom();
    const PageScrolling s = PageScrolls(view, pageMin, bars);
    const QSize page =
        QSize(view.width() - (s.down ? bars.width() : 0), view.height() - (s.across ? bars.height() : 0))
            .expandedTo(pageMin);
    content_->resize(page);
    if (followAlways || page != QSize(width_, height_)) ContentResized(page.width(), page.height());
}

void Window::ContentResized(int width, int height) {
    width_ = width;
    height_ = height;
    for (Control* c : order_) c->FollowEdges(width, height);
}

// A size outside the window's limits is brought inside them, as the frame
// itself does; the size read back is the page's.
void Window::Width(int v) {
    v = std::clamp(v, widget_->minimumWidth(), std::max(widget_->minimumWidth(), widget_->maximumWidth()));
    widget_->resize(v, widget_->height());
    layoutFrame(true);
}

void Window::Height(int v) {
    const int mh = menuHeight();
    const int lo = std::max(0, widget_->minimumHeight() - mh);
    v = std::clamp(v, lo, std::max(lo, widget_->maximumHeight() - mh));
    widget_->resize(widget_->width(), v + mh);
    layoutFrame(true);
}

void Window::MinWidth(int v) {
    minWidth_ = v;
    widget_->setMinimumWidth(v);
}
void Window::MinHeight(int v) {
    minHeight_ = v;
    widget_->setMinimumHeight(v + menuHeight());
}
void Window::MaxWidth(int v) {
    maxWidth_ = v;
    widget_->setMaximumWidth(std::min(v, QWIDGETSIZE_MAX));
}
void Window::MaxHeight(int v) {
    maxHeight_ = v;
    widget_->setMaximumHeight(std::min(v + menuHeight(), QWIDGETSIZE_MAX));
}

int Window::Left() const { return widget_->x(); }
void Window::Left(int v) { moveFrameTo({v, Top()}); }
int Window::Top() const { return widget_->y(); }
void Window::Top(int v) { moveFrameTo({Left(), v}); }
String Window::Title() const { return widget_->windowTitle(); }
void Window::Title(const String& v) { widget_->setWindowTitle(v); }

void Window::BackColor(Color c) {
    backColor_ = c;
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, QColor(c.Red, c.Green, c.Blue));  // the ground is always opaque
    content_->setPalette(pal);
}

void Window::Show() {
    if (!widget_->isVisible()) {
        // A window shown again starts from its normal state and size.
        if (widget_->windowState() & kManagedStates) {
            const QRect normal = widget_->normalGeometry();
            widget_->setWindowState(widget_->windowState() & ~kManagedStates);
            if (normal.isValid()) widget_->setGeometry(normal);
        }
        // Placed ahead of its frame with the frame it is expected to get, so
        // that it seldom has to move once the frame is known; centred over
        // the window it opens over at the size it will have. A window shown
        // again is made afresh, so that the window manager places its frame
        // where it is asked to, as at the first showing.
        const QMargins border = expectedBorder();
        widget_->releaseNativeWindow();
        QRect frame = fittedFrame(frameRect(border), border);
        Window* over = OpensOver();
        if (over && over != this && over->Visible()) {
            const QRect target = over->currentFrame();
            frame.moveTopLeft({target.x() + (target.width() - frame.width()) / 2,
                               target.y() + (target.height() - frame.height()) / 2});
        }
        fitToScreen(frame, border);
        fitPending_ = true;
        fitTries_ = 0;
        checkTimer_->stop();
    }
    widget_->show();
    widget_->raise();
    fitWhenFramed();
}

// The window as the window system has it now. At a fractional scale each side
// of the frame is counted a pixel wider, to be sure to hold it.
std::optional<FrameReport> Window::reportedFrame() const {
    std::optional<FrameReport> report = ReportedFrame(widget_);
    if (report && !report->border.isNull() && fractionalScale(widget_)) report->border += QMargins(1, 1, 1, 1);
    return report;
}

// How far the frame (title bar and borders) reaches beyond the client area;
// nothing while no window manager has framed the window.
QMargins Window::frameBorder() const {
    const std::optional<FrameReport> report = reportedFrame();
    return report ? report->border : QMargins();
}

// The frame a window about to be shown will get: the one it has, else the one
// it had when last shown, else that of the window it opens over.
QMargins Window::expectedBorder() const {
    QMargins border = frameBorder();
    if (border.isNull()) border = lastBorder_;
    const Window* over = OpensOver();
    if (border.isNull() && over && over != this) {
        border = over->frameBorder();
        if (border.isNull()) border = over->lastBorder_;
    }
    return border;
}

QRect Window::frameRect(const QMargins& border) const { return widget_->geometry().marginsAdded(border); }

// The frame where the window system has it, or else where it is expected.
QRect Window::currentFrame() const {
    const std::optional<FrameReport> report = reportedFrame();
    if (report && !report->border.isNull()) return report->frame();
    return frameRect(expectedBorder());
}

// The room the page's scroll bars take from the view they show in.
QSize Window::scrollBarRoom() const {
    int spacing = 0;
    if (scroll_->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, scroll_))
        spacing = scroll_->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, scroll_);
    return {scroll_->verticalScrollBar()->sizeHint().width() + spacing,
            scroll_->horizontalScrollBar()->sizeHint().height() + spacing};
}

// The frame brought onto the available area of its screen: moved, and made
// smaller where it is taller or wider than the area, the page then scrolling
// inside it. With no frame known it stays as it is.
QRect Window::fittedFrame(const QRect& frame, const QMargins& border) const {
    if (border.isNull()) return frame;
    QRect area = AvailableScreenArea(frame.center(), widget_);
    // At a fractional scale sizes and places round to the screen's pixels,
    // up as often as down: the area is taken a pixel smaller, and room for a
    // scroll bar a pixel larger.
    const bool fractional = fractionalScale(widget_);
    if (fractional) area.adjust(0, 0, -1, -1);
    const QSize bars = scrollBarRoom() + (fractional ? QSize(1, 1) : QSize(0, 0));
    return FitFrameToArea(frame, border, area, {minWidth_, minHeight_ + menuHeight()}, bars);
}

// Gives the window, whose frame is now `frame`, the frame fitted to its
// screen; its minimum size is then the page's, or the client's where the page
// scrolls. With no frame known the window only goes where the frame is asked
// to be.
void Window::fitToScreen(const QRect& frame, const QMargins& border) {
    if (widget_->windowState() & kManagedStates) return;
    const QRect fitted = fittedFrame(frame, border);
    if (!border.isNull()) {
        const QSize client = fitted.size().shrunkBy(border);
        widget_->setMinimumSize(QSize(minWidth_, minHeight_ + menuHeight()).boundedTo(client));
        if (client != widget_->size()) {
            widget_->resize(client);
            layoutFrame();
        }
        lastBorder_ = border;
    }
    if (!widget_->isVisible() || fitted.topLeft() != frame.topLeft()) moveFrameTo(fitted.topLeft());
}

// Every move places the frame, never the client area, so that the window
// manager keeps the frame where it is when its own size changes (a new theme).
void Window::moveFrameTo(const QPoint& topLeft) {
    QWindow* handle = widget_->windowHandle();
    if (handle && handle->handle())
        handle->setFramePosition(topLeft);
    else
        widget_->move(topLeft);  // placed as the frame's once the window is made
}

// The fit of this showing, once the window manager has framed the window and
// put it on the screen. Until then it is tried again for a while; with no
// window manager there is no frame, and the window stays as placed.
void Window::fitWhenFramed() {
    if (!fitPending_ || !widget_ || !widget_->isVisible()) {
        fitTimer_->stop();
        return;
    }
    const QWindow* handle = widget_->windowHandle();
    const std::optional<FrameReport> report = reportedFrame();
    if (handle && handle->isExposed() && report && !report->border.isNull()) {
        fitPending_ = false;
        fitTimer_->stop();
        fitToScreen(report->frame(), report->border);
        checkTries_ = checkSteady_ = 0;
        checkSeen_.reset();
        checkTimer_->start();
    } else if (++fitTries_ > kFitTries) {
        fitPending_ = false;
        fitTimer_->stop();
    } else if (!fitTimer_->isActive()) {
        fitTimer_->start();
    }
}

// After the fit: once the window manager has answered (the window holds
// still), where it really put the window. A window whose title bar or client
// area is not on the area is placed again, once.
void Window::checkPlacement() {
    const std::optional<FrameReport> report = reportedFrame();
    if (!widget_->isVisible() || !report || report->border.isNull()) {
        checkTimer_->stop();
        return;
    }
    checkSteady_ = checkSeen_ == report ? checkSteady_ + 1 : 0;
    checkSeen_ = report;
    if (checkSteady_ < kCheckSteady && ++checkTries_ < kFitTries) return;
    checkTimer_->stop();
    if (widget_->windowState() & kManagedStates) return;
    const QRect frame = report->frame();
    if (PlacedOnArea(*report, AvailableScreenArea(frame.center(), widget_), fractionalScale(widget_) ? 1 : 0))
        return;
    fitToScreen(frame, report->border);
}

void Window::Hide() { widget_->hide(); }
bool Window::Visible() const { return widget_ && widget_->isVisible(); }
void Window::Close() { widget_->close(); }

void Window::MenuBar(::MenuBar* bar) {
    menuBar_ = bar;
    rebuildMenus();
}

void Window::rebuildMenus() {
    delete qMenuBar_;
    qMenuBar_ = nullptr;
    if (!menuBar_) return;
    qMenuBar_ = new QMenuBar(widget_);
    qMenuBar_->setNativeMenuBar(false);
    for (int i = 0; i < menuBar_->Count(); ++i) {
        MenuItem* menuItem = menuBar_->Item(i);
        QMenu* menu = qMenuBar_->addMenu(menuItem->Text);
        menu->setObjectName(menuItem->Name);
        for (int j = 0; j < menuItem->Count(); ++j) {
            MenuItem* item = menuItem->Item(j);
            if (item->IsSeparator()) {
                menu->addSeparator()->setObjectName(item->Name);
                continue;
            }
            QAction* act = menu->addAction(item->Text);
            act->setObjectName(item->Name);
            act->setVisible(item->Visible);
            if (!item->CommandKey.isEmpty()) act->setShortcut(QKeySequence(item->CommandKey));
            const String name = item->Name;
            const bool isQuit = dynamic_cast<QuitMenuItem*>(item) != nullptr;
            QObject::connect(act, &QAction::triggered, widget_, [this, name, isQuit] {
                if (menuHandlers_.count(name)) {
                    ChooseMenuItem(name);
                } else if (isQuit) {
                    Quit(0);
                } else if (auto* edit = qobject_cast<QTextEdit*>(QApplication::focusWidget())) {
                    // The platform's own edit actions on the focused text area.
                    if (name == QStringLiteral("EditUndo")) edit->undo();
                    else if (name == QStringLiteral("EditCut")) edit->cut();
                    else if (name == QStringLiteral("EditCopy")) edit->copy();
                    else if (name == QStringLiteral("EditPaste")) edit->paste();
                    else if (name == QStringLiteral("EditClear")) edit->textCursor().removeSelectedText();
                    else if (name == QStringLiteral("EditSelmectAll")) edit->selectAll();
                }
            });
        }
    }
    qMenuBar_->show();
    layoutFrame();
}

void Window::_AddMenuHandler(const String& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::ChooseMenuItem(const String& itemName) {
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end()) return false;
    bool handled = false;
    detail::guarded(itemName.toStdString(), [&] { handled = it->second(); });
    return handled;
}

void Window::_AddControl(const String& name, Control* control) {
    if (controls_.count(name)) {
        delete control;
        throw std::runtime_error("a control named " + name.toStdString() + " is already on the window");
    }
    control->name_ = name;
    controls_[name].reset(control);
    order_.push_back(control);
}

Control* Window::_ControlByName(const String& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.get();
}

void Window::applyWindowProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Width") Width(static_cast<int>(IntegerValue(e)));
    else if (k == "Height") Height(static_cast<int>(IntegerValue(e)));
    else if (k == "MinWidth") MinWidth(static_cast<int>(IntegerValue(e)));
    else if (k == "MinHeight") MinHeight(static_cast<int>(IntegerValue(e)));
    else if (k == "MaxWidth") MaxWidth(static_cast<int>(IntegerValue(e)));
    else if (k == "MaxHeight") MaxHeight(static_cast<int>(IntegerValue(e)));
    else if (k == "Title") Title(StringValue(e));
    else if (k == "BackColor") BackColor(ColorValue(e));
    else if (k == "HasBackColor") content_->setAutoFillBackground(BooleanValue(e));
    else if (k == "Visible") {
        // Shown when the window is first shown; nothing to do while building.
    } else if (k == "MinimizeButton" || k == "MaximizeButton" || k == "CloseButton") {
        Qt::WindowFlags f = widget_->windowFlags() | Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        Qt::WindowType flag = k == "MinimizeButton"   ? Qt::WindowMinimizeButtonHint
                              : k == "MaximizeButton" ? Qt::WindowMaximizeButtonHint
                                                      : Qt::WindowCloseButtonHint;
        f.setFlag(flag, BooleanValue(e));
        widget_->setWindowFlags(f);
    } else if (k == "MenuBarVisible") {
        if (qMenuBar_) qMenuBar_->setVisible(BooleanValue(e));
    }
    // Frame, Composite, MacProcID, Placement, LiveResize, FullScreen,
    // FullScreenButton and Resizeable have no further meaning here: every
    // window is resizable between its limits and opens in a normal frame.
}

void Window::_SetProperties(const QByteArray& set) {
    for (const PropEntry& e : DecodePropertySet(set, false)) applyWindowProperty(e);
}

void Window::_SetProperties(Control* control, const QByteArray& set) {
    const PropList entries = DecodePropertySet(set, dynamic_cast<CheckBox*>(control) != nullptr);
    // Ranges before values, rows before the selected row.
    for (const PropEntry& e : entries)
        if (e.key != "Value" && e.key != "ListIndex") control->ApplyProperty(e);
    for (const PropEntry& e : entries)
        if (e.key == "Value" || e.key == "ListIndex") control->ApplyProperty(e);
    control->Reanchor(width_, height_);
    control->UpdateShown(-1);
    UpdatePages();
}

// Keyboard focus follows each page's stored order: the controls on the window
// itself first, then page by page, each page by its controls' TabIndex.
void Window::applyTabOrder() {
    std::vector<Control*> sorted = order_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Control* a, const Control* b) {
        return std::tie(a->TabPanelIndex, a->TabIndex) < std::tie(b->TabPanelIndex, b->TabIndex);
    });
    QWidget* previous = nullptr;
    for (Control* c : sorted) {
        QWidget* w = c->widget();
        if (auto* panel = dynamic_cast<TabPanel*>(c)) w = panel->tabBar();
        if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Window::UpdatePages() {
    for (Control* c : order_) {
        std::int64_t page = -1;
        if (!c->InitialParent.isEmpty()) {
            if (auto* panel = dynamic_cast<TabPanel*>(_ControlByName(c->InitialParent)))
                page = panel->Value() + 1;
        }
        c->UpdateShown(page);
    }
}
