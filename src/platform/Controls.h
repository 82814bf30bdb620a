// The eight control classes of the platform, each a thin class over a Qt
// widget with the properties and events the program uses, under the program's
// own names (Value, Minimum, ListIndex, Caption, Visible, Refresh ...).
#pragma once

#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/PropertySet.h"
#include "platform/Types.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

class QLabel;
class QScrollBar;
class QComboBox;
class QCheckBox;
class QPushButton;
class QTextEdit;
class QTabBar;
class Window;

// Raised by a class-testing cast of a control to a class it is not.
class CastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    String Name() const { return name_; }
    Window* TrueWindow() const { return window_; }
    QWidget* widget() const { return widget_; }
    virtual const char* ClassName() const = 0;

    // Place and size, in the coordinates of the window's content area.
    int Left() const { return left_; }
    void Left(int v);
    int Top() const { return top_; }
    void Top(int v);
    int Width() const { return width_; }
    void Width(int v);
    int Height() const { return height_; }
    void Height(int v);

    // The control's own flag; it shows when this is true and its page is the
    // panel's current page.
    bool Visible() const { return visible_; }
    void Visible(bool v);
    bool Enabled() const;
    void Enabled(bool v);
    String HelpTag() const { return helpTag_; }
    void HelpTag(const String& v);

    bool LockLeft = false, LockTop = true, LockRight = true, LockBottom = false;
    std::int64_t TabPanelIndex = 0;
    std::int64_t TabIndex = 0;
    String InitialParent;
    bool Transparent = false;

    // Sets one property of a stored property set.
    virtual void ApplyProperty(const PropEntry& e);

    // The window's layout keeps these: distances to the content edges at the
    // last placement, used to follow the edges by the locks.
    void Reanchor(int contentWidth, int contentHeight);
    void FollowEdges(int contentWidth, int contentHeight);
    void UpdateShown(std::int64_t currentPage);

protected:
    Control(Window* window, QWidget* widget);
    void place();
    void moved();
    void applyFont(const String& font, double size, bool bold, bool italic, bool underline);

    Window* window_;
    QPointer<QWidget> widget_;
    String name_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int rightGap_ = 0, bottomGap_ = 0;
    bool visible_ = true;
    String helpTag_;
    // Text style shared by the classes that have one.
    String textFont_ = QStringLiteral("System");
    double textSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;

    friend class Window;
};

template <typename T>
T* Cast(Control* c) {
    if (!c) throw CastError("nil object");
    T* t = dynamic_cast<T*>(c);
    if (!t)
        throw CastError("cannot cast control " + c->Name().toStdString() + " of class " + c->ClassName() +
                        " to " + T::kClassName);
    return t;
}

class TabPanel : public Control {
public:
    static constexpr const char* kClassName = "TabPanel";
    explicit TabPanel(Window* w);
    const char* ClassName() const override { return kClassName; }

    std::int64_t Value() const;
    void Value(std::int64_t v);
    int PanelCount() const;
    String Caption(int index) const;
    void ApplyProperty(const PropEntry& e) override;

    Event<void(TabPanel*)> Change;
    QTabBar* tabBar() const { return bar_; }

private:
    QTabBar* bar_;
};

class Canvas : public Control {
public:
    static constexpr const char* kClassName = "Canvas";
    explicit Canvas(Window* w);
    const char* ClassName() const override { return kClassName; }

    void Refresh(bool eraseBackground = true);
    void Backdrop(std::shared_ptr<Picture> pic);
    std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
    void ApplyProperty(const PropEntry& e) override;

    // Paints the canvas into a picture of its size, as the screen shows it.
    QImage Grab();

    Event<void(Canvas*, Graphics&)> Paint;
    Event<bool(Canvas*, int, int)> MouseDown;
    Event<void(Canvas*, int, int)> MouseDrag;

    // Used by the widget.
    void paintOn(QPainter& p);
    void pressAt(int x, int y);
    void dragTo(int x, int y);
    void release() { dragging_ = false; }

private:
    std::shared_ptr<Picture> backdrop_;
    bool dragging_ = false;
};

class ScrollBar : public Control {
public:
    static constexpr const char* kClassName = "ScrollBar";
    explicit ScrollBar(Window* w);
    const char* ClassName() const override { return kClassName; }

    std::int64_t Value() const;
    void Value(std::int64_t v);
    std::int64_t Minimum() const;
    void Minimum(std::int64_t v);
    std::int64_t Maximum() const;
    void Maximum(std::int64_t v);
    std::int64_t LineStep() const;
    void LineStep(std::int64_t v);
    std::int64_t PageStep() const;
    void PageStep(std::int64_t v);
    void ApplyProperty(const PropEntry& e) override;

    Event<void(ScrollBar*)> ValueChanged;
    Event<void(ScrollBar*, int, int)> MouseMove;
    QScrollBar* bar() const { return bar_; }

private:
    QScrollBar* bar_;
};

class Label : public Control {
public:
    static constexpr const char* kClassName = "Label";
    explicit Label(Window* w);
    const char* ClassName() const override { return kClassName; }

    String Caption() const { return caption_; }
    void Caption(const String& v);
    bool Bold() const { return bold_; }
    void Bold(bool v);
    Color TextColor() const { return textColor_; }
    void TextColor(Color c);
    std::int64_t TextAlign() const { return textAlign_; }
    void TextAlign(std::int64_t v);
    String TextFont() const { return textFont_; }
    double TextSize() const { return textSize_; }
    void ApplyProperty(const PropEntry& e) override;
    QLabel* label() const { return label_; }

private:
    void restyle();
    QLabel* label_;
    String caption_;
    Color textColor_{0, 0, 0, 0};
    std::int64_t textAlign_ = 0;
};

class PopupMenu : public Control {
public:
    static constexpr const char* kClassName = "PopupMenu";
    explicit PopupMenu(Window* w);
    const char* ClassName() const override { return kClassName; }

    // Removing and adding rows raises no Change; setting ListIndex does.
    void DeleteAllRows();
    void AddRow(const String& text);
    int ListCount() const;
    String List(int row) const;
    String Text() const;
    std::int64_t ListIndex() const;
    void ListIndex(std::int64_t v);
    String TextFont() const { return textFont_; }
    double TextSize() const { return textSize_; }
    void ApplyProperty(const PropEntry& e) override;

    Event<void(PopupMenu*)> Change;
    QComboBox* combo() const { return combo_; }

private:
    QComboBox* combo_;
    bool quiet_ = false;
};

class CheckBox : public Control {
public:
    static constexpr const char* kClassName = "CheckBox";
    explicit CheckBox(Window* w);
    const char* ClassName() const override { return kClassName; }

    bool Value() const;
    // Setting the value from code raises no Action: only the user's click does.
    void Value(bool v);
    String Caption() const;
    void Caption(const String& v);
    String TextFont() const { return textFont_; }
    double TextSize() const { return textSize_; }
    bool Bold() const { return bold_; }
    void ApplyProperty(const PropEntry& e) override;

    Event<void(CheckBox*)> Action;
    QCheckBox* box() const { return box_; }

private:
    QCheckBox* box_;
};

class PushButton : public Control {
public:
    static constexpr const char* kClassName = "PushButton";
    explicit PushButton(Window* w);
    const char* ClassName() const override { return kClassName; }

    String Caption() const;
    void Caption(const String& v);
    bool Default() const { return default_; }
    String TextFont() const { return textFont_; }
    double TextSize() const { return textSize_; }
    void ApplyProperty(const PropEntry& e) override;
    // Presses the button as the user would.
    void Push();

    Event<void(PushButton*)> Action;
    QPushButton* button() const { return button_; }

private:
    QPushButton* button_;
    bool default_ = false;
};

class TextArea;

// The styled text of a text area: the whole text, and styles over a range of
// characters (a CR counts as one).
class StyledText {
public:
    explicit StyledText(TextArea* area) : area_(area) {}
    String Text() const;
    void Text(const String& v);
    void Bold(std::int64_t start, std::int64_t length, bool v);
    void Size(std::int64_t start, std::int64_t length, double v);
    void Font(std::int64_t start, std::int64_t length, const String& v);
    void TextColor(std::int64_t start, std::int64_t length, Color v);

    // Reading back the style of one character, for tests and checks.
    bool IsBold(std::int64_t pos) const;
    double SizeAt(std::int64_t pos) const;
    Color TextColorAt(std::int64_t pos) const;
    String FontAt(std::int64_t pos) const;

private:
    TextArea* area_;
};

class TextArea : public Control {
public:
    static constexpr const char* kClassName = "TextArea";
    explicit TextArea(Window* w);
    const char* ClassName() const override { return kClassName; }

    String Text() const;
    void Text(const String& v);
    ::StyledText StyledText() { return ::StyledText(this); }
    Color TextColor() const { return textColor_; }
    Color BackColor() const { return backColor_; }
    String TextFont() const { return textFont_; }
    double TextSize() const { return textSize_; }
    void ApplyProperty(const PropEntry& e) override;
    QTextEdit* edit() const { return edit_; }

private:
    QTextEdit* edit_;
    Color textColor_{0, 0, 0, 0};
    Color backColor_{255, 255, 255, 0};
};
