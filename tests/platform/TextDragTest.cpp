// Dragging in a text area, with the pointer events coming through the window
// as the display sends them, so that the application's idea of the buttons
// held follows them: a drag of selected text out of the area lets go at the
// release, and a selection dragged past the area's edge still scrolls it.
#include "support/WindowFixture.h"

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace {

// Counts the drags a text area's viewport starts: each is a QDrag made as
// its child, and its only children that are not widgets. (The child is told
// while it is being made, before it is a QDrag.)
class DragCounter : public QObject {
public:
    explicit DragCounter(QWidget* viewport) : viewport_(viewport) { viewport->installEventFilter(this); }
    ~DragCounter() override { viewport_->removeEventFilter(this); }
    int drags = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ChildAdded && !static_cast<QChildEvent*>(e)->child()->isWidgetType()) ++drags;
        return false;
    }

private:
    QWidget* viewport_;
};

// The Global Winds page on show, its explanation long enough to scroll.
class TextDrag : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        w->Show();
        ShowTab(6);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->widget()));
        area = w->ChallengeTextAreaF();
        ASSERT_TRUE(area->edit()->isVisible());
        for (int i = 0; i < 200; ++i) text += QStringLiteral("Air moves from high pressure to low pressure.\r");
        area->Text(text);
    }

    QWindow* handle() { return w->widget()->windowHandle(); }
    // A point of the area's viewport in window coordinates.
    QPoint InWindow(QPoint inViewport) { return area->edit()->viewport()->mapTo(w->widget(), inViewport); }
    QScrollBar* bar() { return area->edit()->verticalScrollBar(); }

    TextArea* area = nullptr;
    String text;
};

// All of the explanation selected is pressed 6 px inside the area's left
// edge and dragged the way a mouse reports it, a few pixels at a time, to
// where the case lets go; the pointer then rests there.
TEST_F(TextDrag, AreaLetsGoAtTheRelease) {
    struct Case {
        const char* name;
        QPoint step;
        int steps;
    };
    const std::vector<Case> cases = {
        {"onto the diagram on its left", {-4, 0}, 40},
        {"out of the window, down and left", {-4, 6}, 66},
        {"above the area, where it would scroll", {0, -6}, 50},
    };
    QTextEdit* edit = area->edit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area->Text(text);
        bar()->setValue(bar()->maximum() / 2);
        edit->selectAll();
        const QTextCursor selected = edit->textCursor();
        DragCounter counter(edit->viewport());

        QPoint at = InWindow(QPoint(6, edit->viewport()->height() / 2));
        QTest::mousePress(handle(), Qt::LeftButton, {}, at);
        for (int i = 0; i < c.steps; ++i) {
            at += c.step;
            QTest::mouseMove(handle(), at, 8);
        }
        ASSERT_GE(counter.drags, 1) << "the drag of the selection began";
        const int dragged = counter.drags;
        // The drag ended with the release; the area never sees it.
        QCursor::setPos(handle()->mapToGlobal(at));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at);
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        const int scrolled = bar()->value();
        QTest::qWait(400);

        EXPECT_EQ(counter.drags, dragged) << "drags started with no button held";
        EXPECT_EQ(bar()->value(), scrolled) << "the area scrolled by itself";
        EXPECT_EQ(area->Text(), text);
        EXPECT_EQ(edit->textCursor(), selected);
    }
}

// Selecting with the button held scrolls the area while the pointer is past
// its bottom edge, and stops at the release.
TEST_F(TextDrag, SelectionPastTheEdgeScrollsWhileTheButtonIsHeld) {
    ASSERT_EQ(bar()->value(), 0);
    QPoint at = InWindow(QPoint(20, 20));
    QTest::mousePress(handle(), Qt::LeftButton, {}, at);
    at = InWindow(QPoint(20, area->edit()->viewport()->height() + 30));
    QCursor::setPos(handle()->mapToGlobal(at));
    QTest::mouseMove(handle(), at);
    QTest::qWait(400);
    EXPECT_GT(bar()->value(), 0) << "no scroll while the button was held";
    EXPECT_TRUE(area->edit()->textCursor().hasSelection());

    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at);
    const int released = bar()->value();
    QTest::qWait(300);
    EXPECT_EQ(bar()->value(), released) << "the area scrolled on after the release";
    EXPECT_EQ(area->Text(), text);
}

}  // namespace
