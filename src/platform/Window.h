// A window built from its design: a registry of controls by name, stored
// property sets, pages of a tab panel, edges followed by the lock flags, a
// menu bar and menu handlers, and the Open and Close events.
#pragma once

#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/PropertySet.h"

#include <QPointer>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMenuBar;
class QScrollArea;
class QWidget;
class ScreenPlacement;
class WindowWidget;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Builds the window: Layout, CreateControls, AddMenuHandlers, then Open.
    void Build();

    QWidget* widget() const;
    // The page the controls stand on. It is never smaller than the window's
    // minimum size; where the window is smaller than that (on a small or
    // scaled screen), the page scrolls inside it.
    QWidget* content() const;
    QScrollArea* pageView() const { return scroll_; }

    // Size of the content area (the page), and its limits.
    int Width() const { return width_; }
    void Width(int v);
    int Height() const { return height_; }
    void Height(int v);
    int MinWidth() const { return minWidth_; }
    void MinWidth(int v);
    int MinHeight() const { return minHeight_; }
    void MinHeight(int v);
    int MaxWidth() const { return maxWidth_; }
    void MaxWidth(int v);
    int MaxHeight() const { return maxHeight_; }
    void MaxHeight(int v);
    // Position of the window's frame on the screen.
    int Left() const;
    void Left(int v);
    int Top() const;
    void Top(int v);
    String Title() const;
    void Title(const String& v);
    Color BackColor() const { return backColor_; }
    void BackColor(Color c);

    // Shows the window, placed over the window it opens over when it was
    // hidden; a window shown again starts from its normal state, not
    // maximised or full screen. Where it then stands on its screen, and
    // where it goes after a display change, is ScreenPlacement's. A window
    // shown already comes before the user where it stands (BringForward).
    void Show();
    void Hide();
    bool Visible() const;
    void Close();

    // The window's menu bar, shared, never owned by the window.
    void MenuBar(::MenuBar* bar);
    ::MenuBar* MenuBar() const { return menuBar_; }
    QMenuBar* qMenuBar() const { return qMenuBar_; }
    void _AddMenuHandler(const String& itemName, std::function<bool()> handler);
    // Chooses a menu item as the user would; returns the handler's result.
    bool ChooseMenuItem(const String& itemName);

    // Control registry.
    template <typename T>
    T* NewControl() {
        return new T(this);
    }
    void _AddControl(const String& name, Control* control);
    Control* _ControlByName(const String& name) const;
    const std::vector<Control*>& Controls() const { return order_; }

    // Applies a stored property set to the window or to one of its controls.
    void _SetProperties(const QByteArray& set);
    void _SetProperties(Control* control, const QByteArray& set);

    // Shows every control whose flag is set and whose page is current.
    void UpdatePages();
    // Makes the controls follow the content area's edges.
    void ContentResized(int width, int height);

    // Platform events.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers(Window*) {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // The window this one opens centred over, if any.
    virtual Window* OpensOver() const { return nullptr; }

    std::string ClassName() const { return className_; }

protected:
    std::string className_ = "Window";

private:
    void applyWindowProperty(const PropEntry& e);
    void rebuildMenus();
    void layoutFrame(bool followAlways = false);
    void applyTabOrder();
    int menuHeight() const;
    QSize scrollBarRoom() const;
    void releaseNativeWindow();

    QPointer<WindowWidget> widget_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QMenuBar* qMenuBar_ = nullptr;
    ::MenuBar* menuBar_ = nullptr;
    std::map<String, std::unique_ptr<Control>> controls_;
    std::vector<Control*> order_;
    std::map<String, std::function<bool()>> menuHandlers_;
    int width_ = 0, height_ = 0;
    int minWidth_ = 0, minHeight_ = 0, maxWidth_ = 32000, maxHeight_ = 32000;
    Color backColor_{255, 255, 255, 0};
    std::unique_ptr<ScreenPlacement> placement_;

    friend class WindowWidget;
    friend class ScreenPlacement;
};

// The implicit instance of a window class, found under "Class.Class".
Window* _GetImplicitWindow(const std::string& key);
void _SetImplicitWindow(const std::string& key, Window* window);

// Returns the implicit instance of W, creating and building it when none
// exists; the instance is registered before its Open event runs.
template <typename W>
W* ImplicitInstance(const std::string& className) {
    const std::string key = className + "." + className;
    if (Window* w = _GetImplicitWindow(key)) {
        W* typed = dynamic_cast<W*>(w);
        if (!typed) throw CastError("implicit window " + key + " has another class");
        return typed;
    }
    auto* w = new W();
    _SetImplicitWindow(key, w);
    try {
        w->Build();
    } catch (...) {
        _SetImplicitWindow(key, nullptr);
        throw;
    }
    return w;
}

// Destroys every implicit window (tests use it to start afresh).
void DestroyImplicitWindows();
