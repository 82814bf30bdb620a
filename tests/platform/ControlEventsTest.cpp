// The event rules the program's flow relies on.
#include "platform/Controls.h"
#include "platform/Window.h"
#include "ui/ControlBuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture giving each test a fresh 400 by 300 Window; controls added through add belong to that
// window, which is destroyed with the fixture at the end of the test.
class EventWindow : public ::testing::Test {
protected:
    void SetUp() override {
        win = std::make_unique<Window>();
        win->Width(400);
        win->Height(300);
    }
    template <typename T>
    T* add(const char* name, ControlClass cls, PropList own) {
        ControlRow row{1, name, cls, std::move(own)};
        return Cast<T>(BuildControl(win.get(), row));
    }
    std::unique_ptr<Window> win;
};

// Events should fire only on a real change: 150 is already the value, the second 151 repeats, 500
// clamps to 200, and lowering the maximum to 120 drags the value down, giving 151, 200, 120.
TEST_F(EventWindow, ScrollBarRaisesValueChangedOnlyWhenTheValueChanges) {
    auto* bar = add<ScrollBar>("Bar", ControlClass::ScrollBar,
                               Box(10, 10, 100, 16, 0, 0) + PropList{P("Minimum", 0), P("Value", 150), P("Maximum", 200)});
    // The default maximum may be below 150, so the value survives only if Minimum and Maximum are
    // applied before Value.
    EXPECT_EQ(bar->Value(), 150) << "the range applies before the value";
    std::vector<std::int64_t> seen;
    bar->ValueChanged = {"Bar_ValueChanged", [&](ScrollBar* s) { seen.push_back(s->Value()); }};
    bar->Value(150);
    bar->Value(151);
    bar->Value(151);
    bar->Value(500);  // clamped to the maximum
    bar->Maximum(120);  // lowering the maximum below the value moves it
    EXPECT_EQ(seen, (std::vector<std::int64_t>{151, 200, 120}));
    // A handler that sets its own bar to the value it holds ends the chain.
    seen.clear();
    // Value(7) records 7 and sets 0, which raises the handler again and records 0; setting 0 once
    // more changes nothing, so no third event fires and the recursion stops.
    bar->ValueChanged = {"Bar_ValueChanged", [&](ScrollBar* s) {
                             seen.push_back(s->Value());
                             s->Value(0);
                         }};
    bar->Value(7);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{7, 0}));
}

// Row edits such as DeleteAllRows and AddRow raise no Change and leave no row selected (-1); only
// a ListIndex that differs from the current one raises Change.
TEST_F(EventWindow, PopupRowsChangeQuietlyAndListIndexRaisesChange) {
    auto* popup = add<PopupMenu>("Popup", ControlClass::PopupMenu,
                                 Box(10, 40, 100, 20, 0, 0) + PropList{P("InitialValue", "One\r\nTwo\r\n")});
    EXPECT_EQ(popup->ListCount(), 2) << "a trailing CR LF makes no empty row";
    EXPECT_EQ(popup->ListIndex(), 0);
    int changes = 0;
    popup->Change = {"Popup_Change", [&](PopupMenu*) { ++changes; }};
    popup->DeleteAllRows();
    popup->AddRow(QStringLiteral("A"));
    popup->AddRow(QStringLiteral("B"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(popup->ListIndex(), -1);
    popup->ListIndex(0);
    EXPECT_EQ(changes, 1);
    popup->ListIndex(0);
    EXPECT_EQ(changes, 1);
    popup->ListIndex(1);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(popup->Text(), QStringLiteral("B"));
}

// Setting Value from code raises no Action; the simulated click flips the box from false back to
// true and raises Action once, seeing true.
TEST_F(EventWindow, CheckBoxActionComesFromTheClickOnly) {
    auto* box = add<CheckBox>("Box", ControlClass::CheckBox,
                              Box(10, 70, 100, 20, 0, 0) + PropList{P("Caption", "Show"), P("Value", true), P("State", 1)});
    EXPECT_TRUE(box->Value());
    std::vector<bool> actions;
    box->Action = {"Box_Action", [&](CheckBox* b) { actions.push_back(b->Value()); }};
    box->Value(false);
    EXPECT_TRUE(actions.empty());
    box->box()->click();
    EXPECT_EQ(actions, (std::vector<bool>{true}));
}

// MouseDown's return value gates the drags: while it returns false, the real mouse events from
// QTest deliver none.
TEST_F(EventWindow, MouseDownDecidesWhetherDragsFollow) {
    auto* canvas = add<Canvas>("Plot", ControlClass::Canvas, Box(0, 100, 200, 150, 0, 0));
    bool accept = false;
    std::vector<QPoint> drags;
    canvas->MouseDown = {"Plot_MouseDown", [&](Canvas*, int, int) { return accept; }};
    canvas->MouseDrag = {"Plot_MouseDrag", [&](Canvas*, int x, int y) { drags.emplace_back(x, y); }};
    win->Show();
    QWidget* wd = canvas->widget();
    QTest::mousePress(wd, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(wd, QPoint(20, 20));
    QTest::mouseRelease(wd, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(drags.empty());
    accept = true;
    // With accept true, the canvas's own press, drag and release calls are used; a drag after
    // release is not recorded.
    canvas->pressAt(10, 10);
    canvas->dragTo(30, 40);
    canvas->dragTo(-5, 400);  // leaving the canvas still drags
    canvas->release();
    canvas->dragTo(50, 50);
    EXPECT_EQ(drags, (std::vector<QPoint>{QPoint(30, 40), QPoint(-5, 400)}));
}

// The side panels' scroll bars are as narrow as 50 pixels: their slider must
// still leave room to be dragged from one end of the range to the other.
TEST_F(EventWindow, NarrowScrollBarSlidersDragAcrossTheWholeRange) {
    // Each width adds a separately named bar, so earlier bars stay in the window but do not affect
    // this one.
    for (int width : {50, 60, 100}) {
        SCOPED_TRACE(width);
        const std::string name = "Bar" + std::to_string(width);
        auto* bar = add<ScrollBar>(name.c_str(), ControlClass::ScrollBar,
                                   Box(10, 10, width, 16, 0, 0) + PropList{P("Maximum", 180), P("Value", 90)});
        win->Show();
        QScrollBar* sb = qobject_cast<QScrollBar*>(bar->widget());
        ASSERT_NE(sb, nullptr);
        // Rebuilds the option the scroll bar would paint with, so the style reports the same
        // groove and slider rectangles the widget uses.
        QStyleOptionSlider opt;
        opt.initFrom(sb);
        opt.orientation = Qt::Horizontal;
        opt.minimum = sb->minimum();
        opt.maximum = sb->maximum();
        opt.sliderPosition = opt.sliderValue = sb->value();
        opt.singleStep = sb->singleStep();
        opt.pageStep = sb->pageStep();
        opt.upsideDown = sb->invertedAppearance();
        const QRect groove = sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, sb);
        const QRect slider = sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, sb);
        ASSERT_LT(slider.width(), groove.width()) << "the slider fills its groove";
        // Events go straight to the scroll bar with sendEvent; the left button stays held during
        // the moves, so the style treats them as a drag of the slider.
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(type, at, sb->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(sb, &e);
        };
        const QPoint grip = slider.center();
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        // Moving one groove width right, then two to the left, overshoots either end from wherever
        // the slider starts, so only a slider that can travel reaches exactly 180 and then 0.
        send(QEvent::MouseMove, grip + QPoint(groove.width(), 0), Qt::LeftButton);
        EXPECT_EQ(bar->Value(), 180);
        send(QEvent::MouseMove, grip - QPoint(2 * groove.width(), 0), Qt::LeftButton);
        EXPECT_EQ(bar->Value(), 0);
        send(QEvent::MouseButtonRelease, grip - QPoint(2 * groove.width(), 0), Qt::NoButton);
    }
}

// A keyboard user sees which bar the arrow keys will move.
TEST_F(EventWindow, AFocusedScrollBarIsMarked) {
    // Focus starts on the other bar so that the first image shows this bar unfocused; Tab then
    // moves the focus here, and the repaint must differ from that image.
    auto* other = add<ScrollBar>("Other", ControlClass::ScrollBar, Box(10, 40, 50, 16, 0, 0));
    auto* bar = add<ScrollBar>("Bar", ControlClass::ScrollBar,
                               Box(10, 10, 50, 16, 0, 0) + PropList{P("Maximum", 360), P("Value", 45)});
    win->Show();
    win->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win->widget()));
    other->widget()->setFocus();
    const QImage unfocused = bar->widget()->grab().toImage();
    QTest::keyClick(other->widget(), Qt::Key_Tab);
    ASSERT_TRUE(bar->widget()->hasFocus());
    EXPECT_NE(bar->widget()->grab().toImage(), unfocused);
}

// A focused bar moves the way its keys point: Right and End toward the
// maximum, Left and Home toward the minimum, each raising ValueChanged.
TEST_F(EventWindow, ArrowKeysMoveAFocusedScrollBarTheWayTheyPoint) {
    // PageStep 15 sets the size of the page keys' jump; the arrow keys move by one.
    auto* bar = add<ScrollBar>("Bar", ControlClass::ScrollBar,
                               Box(10, 10, 50, 16, 0, 0) + PropList{P("Maximum", 360), P("Value", 45), P("PageStep", 15)});
    std::vector<std::int64_t> seen;
    bar->ValueChanged = {"Bar_ValueChanged", [&](ScrollBar* s) { seen.push_back(s->Value()); }};
    struct Case {
        Qt::Key key;
        std::int64_t after;
    };
    // From 45: Right, Right and Left step by one; PageDown and PageUp move 15; End and Home jump
    // to 360 and 0, and Right at the maximum or Left at the minimum leaves the value unchanged.
    const Case cases[] = {
        {Qt::Key_Right, 46}, {Qt::Key_Right, 47}, {Qt::Key_Left, 46}, {Qt::Key_PageDown, 61},
        {Qt::Key_PageUp, 46}, {Qt::Key_End, 360}, {Qt::Key_Right, 360}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0},
    };
    std::vector<std::int64_t> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        const std::int64_t before = bar->Value();
        QTest::keyClick(bar->widget(), c.key);
        EXPECT_EQ(bar->Value(), c.after);
        // ValueChanged is expected only for the presses that moved the value, so the presses at
        // either end must raise nothing.
        if (c.after != before) expected.push_back(c.after);
    }
    EXPECT_EQ(seen, expected);
}

// "Big Ideas" fills positions 0 to 8 and the two CRs fill 9 and 10, so "Forces" starts at 11. If a
// CR counted as two positions, every style after it would land on the wrong characters.
TEST_F(EventWindow, StyledTextCountsACarriageReturnAsOnePosition) {
    auto* area = add<TextArea>("Text", ControlClass::TextArea, Box(0, 0, 300, 200, 0, 0) + PropList{P("Text", "")});
    const String cr = QString(QChar(13));
    const String text = QStringLiteral("Big Ideas") + cr + cr + QStringLiteral("Forces add.");
    StyledText st = area->StyledText();
    st.Text(text);
    st.Bold(0, 9, true);
    st.Size(0, Len(text), 20);
    // Covers 11 to 16, "Forces"; position 17 is the space after it, which keeps the default black.
    st.TextColor(11, 6, RGB(100, 100, 100));
    EXPECT_EQ(area->Text(), text);
    EXPECT_TRUE(st.IsBold(0));
    EXPECT_TRUE(st.IsBold(8));
    EXPECT_FALSE(st.IsBold(9));
    EXPECT_FALSE(st.IsBold(11));
    EXPECT_EQ(st.SizeAt(15), 20);
    EXPECT_EQ(st.TextColorAt(11), RGB(100, 100, 100));
    EXPECT_EQ(st.TextColorAt(17), RGB(0, 0, 0));
    // New text replaces the old, styles included.
    st.Text(QStringLiteral("plain"));
    EXPECT_FALSE(st.IsBold(0));
}

// Trunc drops the fraction toward zero (-2.9 gives -2); NaN gives 0, and out-of-range values and
// infinities stick at the int64 limits.
TEST(Conversions, TruncateTowardZeroAndStayDefined) {
    struct Case {
        double in;
        std::int64_t out;
    };
    const std::vector<Case> cases = {{2.9, 2},      {-2.9, -2}, {-0.5, 0}, {0.0, 0}, {182.0, 182},
                                     {std::nan(""), 0}, {1e300, INT64_MAX}, {-1e300, INT64_MIN},
                                     {std::numeric_limits<double>::infinity(), INT64_MAX},
                                     {-std::numeric_limits<double>::infinity(), INT64_MIN}};
    for (const Case& c : cases) EXPECT_EQ(Trunc(c.in), c.out) << c.in;
    // RGB clamps each component into 0 to 255 and truncates fractions, so 300 becomes 255, -4
    // becomes 0 and 99.9 becomes 99.
    EXPECT_EQ(RGB(255, 0, 0), (Color{255, 0, 0, 0}));
    EXPECT_EQ(RGB(300, -4, 99.9), (Color{255, 0, 99, 0}));
    // CMY takes components from 0 to 1: full cyan leaves red at 0, and all zeros give white.
    EXPECT_EQ(CMY(1, 0, 0), RGB(0, 255, 255));
    EXPECT_EQ(CMY(0, 0, 0), RGB(255, 255, 255));
}

}  // namespace
