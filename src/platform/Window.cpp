#include "platform/Window.h"

#include "platform/Dialogs.h"
#include "platform/ScreenFit.h"
#include "platform/ScreenPlacement.h"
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
#include <QWidget>
#include <QWindow>
#include <algorithm>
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
        owner_->placement_->FrameChanged();
    }
    // The window manager frames the window once it is on screen, and the
    // window often moves by it.
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        owner_->placement_->FrameChanged();
    }
    // The window manager tells of a new state on the window itself; Qt tells
    // of those it sees, and of its own.
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override {
        if (IsStateChangeEvent(eventType, message)) owner_->placement_->StateChanged();
        return QWidget::nativeEvent(eventType, message, result);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::WindowStateChange) owner_->placement_->StateChanged();
    }

private:
    Window* owner_;
};

namespace {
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
    placement_ = std::make_unique<ScreenPlacement>(*this);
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
    placement_.reset();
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
void Window::Left(int v) { placement_->MoveFrameTo({v, Top()}); }
int Window::Top() const { return widget_->y(); }
void Window::Top(int v) { placement_->MoveFrameTo({Left(), v}); }
String Window::Title() const { return widget_->windowTitle(); }
void Window::Title(const String& v) { widget_->setWindowTitle(v); }

void Window::BackColor(Color c) {
    backColor_ = c;
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, QColor(c.Red, c.Green, c.Blue));  // the ground is always opaque
    content_->setPalette(pal);
}

void Window::Show() {
    if (widget_->isVisible()) {
        // Shown already, it may still be out of the user's sight.
        BringForward(widget_);
        return;
    }
    placement_->Showing();
    widget_->show();
    widget_->raise();
    placement_->FrameChanged();
}

void Window::releaseNativeWindow() { widget_->releaseNativeWindow(); }

// The room the page's scroll bars take from the view they show in.
QSize Window::scrollBarRoom() const {
    int spacing = 0;
    if (scroll_->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, scroll_))
        spacing = scroll_->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, scroll_);
    return {scroll_->verticalScrollBar()->sizeHint().width() + spacing,
            scroll_->horizontalScrollBar()->sizeHint().height() + spacing};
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
