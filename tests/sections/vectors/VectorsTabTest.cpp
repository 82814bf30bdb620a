// The "Vectors" tab driven through its controls: read-outs after every kind
// of change, the zero-magnitude rule, presses and drags on the plot, the
// question cycle with a fixed random sequence, the view and mode popups, the
// rows shown for each view and the explanation text.
#include "sections/vectors/VectorPlotModel.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

namespace {

const String kDeg = QStringLiteral("\u00BA");
const String kZeroRule = QStringLiteral("If the magnitude is zero, by convention, the direction is zero.");

class VectorsTab : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ShowTab(1);
        messages.clear();
    }

    // Draws the plot on a target of that size, as a paint of the canvas or
    // Save Diagram does, leaving its centre and hit box for the mouse.
    void layOut(int width, int height) {
        Picture pic(width, height);
        w->DrawVectorPlot(pic.Graphics(), width, height);
    }

};

TEST_F(VectorsTab, ReadoutsFollowEveryKindOfChange) {
    // Scroll bars.
    w->magnitudeScrollBarA()->Value(45);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "4.5");
    w->directionScrollBarA()->Value(360);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "360" + kDeg);
    w->magnitudeScrollBarA()->Value(100);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "10");

    // Step arrows.
    w->magnitudeDecreaseCanvasA()->MouseDown.Raise(true, w->magnitudeDecreaseCanvasA(), 3, 3);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "9.9");
    w->directionDecreaseCanvasA()->MouseDown.Raise(true, w->directionDecreaseCanvasA(), 3, 3);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "359" + kDeg);

    // A press on the plot.
    layOut(800, 685);
    w->VectorCanvasA()->pressAt(430, 41);
    w->VectorCanvasA()->release();
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "9.9");
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);

    // In view 0 the component read-outs keep their design texts.
    w->xScrollBarA()->Value(120);
    EXPECT_EQ(w->xOutLabelA()->Caption(), "5.0 W");

    // The view change writes the component read-outs in its own form.
    w->VectorViewPopupMenuA()->ListIndex(1);
    EXPECT_EQ(w->yOutLabelA()->Caption(), "5 N");
    EXPECT_EQ(w->xOutLabelA()->Caption(), "2 E");
    w->xScrollBarA()->Value(0);
    EXPECT_EQ(w->xOutLabelA()->Caption(), "10 W");
    w->yScrollBarA()->Value(100);
    EXPECT_EQ(w->yOutLabelA()->Caption(), "0");
    w->yIncreaseCanvasA()->MouseDown.Raise(true, w->yIncreaseCanvasA(), 3, 3);
    EXPECT_EQ(w->yOutLabelA()->Caption(), "0.1 N");

    w->VectorViewPopupMenuA()->ListIndex(2);
    EXPECT_EQ(w->yOutLabelA()->Caption(), "0.1");
    EXPECT_EQ(w->xOutLabelA()->Caption(), "-10");
    w->xIncreaseCanvasA()->MouseDown.Raise(true, w->xIncreaseCanvasA(), 3, 3);
    EXPECT_EQ(w->xOutLabelA()->Caption(), "-9.9");
    w->VectorCanvasA()->pressAt(732, 644);
    w->VectorCanvasA()->release();
    EXPECT_EQ(w->xOutLabelA()->Caption(), "10");
    EXPECT_EQ(w->yOutLabelA()->Caption(), "-10");

    // Every read-out tells what its bar holds.
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), VectorMagnitudeReadout(w->magnitudeScrollBarA()->Value()));
    EXPECT_EQ(w->directionOutLabelA()->Caption(), VectorDirectionReadout(w->directionScrollBarA()->Value()));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VectorsTab, ZeroMagnitudeKeepsTheDirectionAtZero) {
    auto* mag = w->magnitudeScrollBarA();
    auto* dir = w->directionScrollBarA();

    // The magnitude set to 0 turns the direction to 0, with one message.
    ASSERT_EQ(dir->Value(), 45);
    mag->Value(0);
    EXPECT_EQ(dir->Value(), 0);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "0");
    EXPECT_EQ(messages, QStringList{kZeroRule});

    // A step up of the direction at magnitude 0 goes back to 0. The rule runs
    // twice in that chain of events; the student is told once.
    messages.clear();
    w->directionIncreaseCanvasA()->MouseDown.Raise(true, w->directionIncreaseCanvasA(), 3, 3);
    EXPECT_EQ(dir->Value(), 0);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);
    EXPECT_EQ(messages, QStringList{kZeroRule});

    // So does moving the bar itself; a step down at 0 changes nothing.
    messages.clear();
    dir->Value(200);
    EXPECT_EQ(dir->Value(), 0);
    EXPECT_EQ(messages, QStringList{kZeroRule});
    messages.clear();
    w->directionDecreaseCanvasA()->MouseDown.Raise(true, w->directionDecreaseCanvasA(), 3, 3);
    dir->MouseMove.Raise(dir, 5, 5);
    EXPECT_EQ(dir->Value(), 0);
    EXPECT_TRUE(messages.isEmpty());

    // Raising the magnitude leaves the vector pointing north.
    mag->Value(1);
    EXPECT_EQ(dir->Value(), 0);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "0.1");

    // Back to 0 with the direction already 0: no message.
    mag->Value(0);
    EXPECT_TRUE(messages.isEmpty());
}

// The student holds the mouse down on the direction bar's increase arrow
// while the magnitude is 0. The box of the rule takes the button's release, so
// the press must end when the box comes up; else the arrow goes on repeating
// behind the box and raises it again and again.
TEST_F(VectorsTab, TheRuleEndsAPressHeldOnTheDirectionBar) {
    w->magnitudeScrollBarA()->Value(0);
    messages.clear();
    QScrollBar* sb = w->directionScrollBarA()->bar();
    QStyleOptionSlider opt;
    opt.initFrom(sb);
    opt.orientation = sb->orientation();
    opt.minimum = sb->minimum();
    opt.maximum = sb->maximum();
    opt.sliderPosition = sb->sliderPosition();
    opt.sliderValue = sb->value();
    opt.singleStep = sb->singleStep();
    opt.pageStep = sb->pageStep();
    const QPointF at =
        sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, sb).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, sb->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(sb, &press);

    // Longer than the bar's delay before it repeats; no release comes.
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(sb->value(), 0);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);
    EXPECT_EQ(messages, QStringList{kZeroRule});
}

TEST_F(VectorsTab, ThePressesOfOneActionShowTheRuleOnce) {
    // A press next to the centre sets the magnitude to 0 (which resets the
    // direction) and then a direction of 63 (which the rule resets again).
    layOut(800, 685);
    w->VectorCanvasA()->pressAt(431, 342);
    w->VectorCanvasA()->release();
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 0);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 0);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);
    EXPECT_EQ(messages, QStringList{kZeroRule});

    // The next action is told again.
    w->VectorCanvasA()->pressAt(431, 342);
    w->VectorCanvasA()->release();
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(VectorsTab, PressAndDragSetTheBarsOfTheView) {
    layOut(800, 685);
    Canvas* c = w->VectorCanvasA();
    auto values = [&](ScrollBar* a, ScrollBar* b) { return std::make_pair(a->Value(), b->Value()); };
    auto polar = [&] { return values(w->magnitudeScrollBarA(), w->directionScrollBarA()); };
    auto rect = [&] { return values(w->xScrollBarA(), w->yScrollBarA()); };
    using P = std::pair<std::int64_t, std::int64_t>;

    // View 0: magnitude and direction.
    EXPECT_TRUE(c->MouseDown.Raise(false, c, 430, 41));
    EXPECT_EQ(polar(), P(99, 0));
    EXPECT_FALSE(c->MouseDown.Raise(true, c, 430, 40));  // just outside the circle
    EXPECT_FALSE(c->MouseDown.Raise(true, c, 128, 40));  // a corner of the square
    EXPECT_EQ(polar(), P(99, 0));

    c->pressAt(430, 200);
    c->dragTo(129, 342);
    EXPECT_EQ(polar(), P(99, 270));
    c->dragTo(581, 342);
    EXPECT_EQ(polar(), P(50, 89));
    c->dragTo(-40, 900);  // out of the canvas: nothing changes
    c->dragTo(900, -3);
    EXPECT_EQ(polar(), P(50, 89));
    c->dragTo(430, 190);  // and back in
    EXPECT_EQ(polar().first, 50);
    EXPECT_EQ(polar().second, 0);
    c->release();

    // A press that misses brings no drags.
    c->pressAt(10, 10);
    c->dragTo(430, 100);
    c->release();
    EXPECT_EQ(polar(), P(50, 0));
    EXPECT_EQ(rect(), P(50, 150));  // the other pair is untouched

    // Views 1 and 2: the two components.
    w->VectorViewPopupMenuA()->ListIndex(1);
    EXPECT_TRUE(c->MouseDown.Raise(false, c, 128, 40));
    EXPECT_EQ(rect(), P(0, 200));
    c->pressAt(430, 342);
    EXPECT_EQ(rect(), P(100, 100));
    c->dragTo(430, 343);
    EXPECT_EQ(rect(), P(100, 99));
    c->dragTo(732, 644);
    EXPECT_EQ(rect(), P(200, 0));
    c->dragTo(733, 644);
    EXPECT_EQ(rect(), P(200, 0));
    c->release();
    w->VectorViewPopupMenuA()->ListIndex(2);
    c->pressAt(127, 40);
    c->dragTo(430, 342);
    c->release();
    EXPECT_EQ(rect(), P(200, 0));
    EXPECT_EQ(polar(), P(50, 0));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VectorsTab, PressesUseThePlotDrawnLast) {
    // Save Diagram draws at 800 x 700: until the canvas paints again, presses
    // are measured on that plot.
    layOut(800, 700);
    EXPECT_EQ(w->centerX, 430);
    EXPECT_EQ(w->centerY, 350);
    EXPECT_EQ(w->canvasRadius, 310);
    EXPECT_EQ(std::vector<std::int64_t>({w->canvasXmin, w->canvasXmax, w->canvasYmin, w->canvasYmax}),
              std::vector<std::int64_t>({120, 740, 40, 660}));
    w->VectorViewPopupMenuA()->ListIndex(1);
    EXPECT_TRUE(w->VectorCanvasA()->MouseDown.Raise(false, w->VectorCanvasA(), 120, 660));
    EXPECT_EQ(w->xScrollBarA()->Value(), 0);
    EXPECT_EQ(w->yScrollBarA()->Value(), 0);

    // Before any plot was drawn the hit box is empty.
    DestroyImplicitWindows();
    w = ::VentarisWindow();
    EXPECT_FALSE(w->VectorCanvasA()->MouseDown.Raise(true, w->VectorCanvasA(), 0, 0));
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 40);
}

TEST_F(VectorsTab, AtTheSmallestWindow) {
    w->Width(1024);
    w->Height(700);
    QApplication::processEvents();
    Canvas* c = w->VectorCanvasA();
    ASSERT_EQ(c->Height(), 629);
    const QImage img = c->Grab();
    EXPECT_EQ(w->canvasRadius, 274);
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_TRUE(c->MouseDown.Raise(false, c, 430, 41));
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 99);
    EXPECT_FALSE(c->MouseDown.Raise(true, c, 430, 40));
}

TEST_F(VectorsTab, QuestionCycle) {
    PushButton* button = w->ShowQuestionAnswerButtonA();
    EXPECT_FALSE(button->Visible());

    // Entering "Converting Vectors" asks about the vector as it is.
    w->ExploreTestPopupMenuA()->ListIndex(1);
    EXPECT_TRUE(button->Visible());
    EXPECT_EQ(button->Caption(), "Show Answer");
    EXPECT_FALSE(w->ShowAnswerA);
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 40);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 45);

    // Show the answer; the vector stays.
    button->Push();
    EXPECT_EQ(button->Caption(), "Create New Vector");
    EXPECT_TRUE(w->ShowAnswerA);
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 40);

    // A new vector for view 0, one Rnd per value: magnitude first.
    FeedRnd({0.25, 0.5});
    button->Push();
    EXPECT_EQ(button->Caption(), "Show Answer");
    EXPECT_FALSE(w->ShowAnswerA);
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 25);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 180);
    EXPECT_EQ(w->magnitudeOutLabelA()->Caption(), "2.5");
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "180" + kDeg);
    EXPECT_EQ(w->xScrollBarA()->Value(), 50);
    EXPECT_EQ(w->yScrollBarA()->Value(), 150);

    // Random values never reach a bar's maximum.
    FeedRnd({0.9999999});
    button->Push();
    button->Push();
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 99);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 359);

    // In a component view only the components change: north first.
    w->VectorViewPopupMenuA()->ListIndex(1);
    FeedRnd({0.75, 0.1});
    button->Push();
    button->Push();
    EXPECT_EQ(w->yScrollBarA()->Value(), 150);
    EXPECT_EQ(w->xScrollBarA()->Value(), 20);
    EXPECT_EQ(w->yOutLabelA()->Caption(), "5 N");
    EXPECT_EQ(w->xOutLabelA()->Caption(), "8 W");
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 99);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 359);
    FeedRnd({0.9999999});
    button->Push();
    button->Push();
    EXPECT_EQ(w->yScrollBarA()->Value(), 199);
    EXPECT_EQ(w->xScrollBarA()->Value(), 199);

    // A view change keeps the answer shown.
    button->Push();
    ASSERT_TRUE(w->ShowAnswerA);
    w->VectorViewPopupMenuA()->ListIndex(2);
    EXPECT_TRUE(w->ShowAnswerA);
    EXPECT_EQ(button->Caption(), "Create New Vector");

    // Explore hides the button; coming back asks about the same vector again.
    w->ExploreTestPopupMenuA()->ListIndex(0);
    EXPECT_FALSE(button->Visible());
    EXPECT_TRUE(w->ShowAnswerA);
    w->ExploreTestPopupMenuA()->ListIndex(1);
    EXPECT_EQ(button->Caption(), "Show Answer");
    EXPECT_FALSE(w->ShowAnswerA);
    EXPECT_EQ(w->yScrollBarA()->Value(), 199);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(VectorsTab, RandomVectorOfNoLength) {
    w->ExploreTestPopupMenuA()->ListIndex(1);
    PushButton* button = w->ShowQuestionAnswerButtonA();
    button->Push();
    FeedRnd({0.001, 0.6});
    button->Push();
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 0);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 0);
    EXPECT_EQ(w->directionOutLabelA()->Caption(), "0" + kDeg);
    EXPECT_EQ(messages, QStringList{kZeroRule});
    EXPECT_FALSE(w->ShowAnswerA);
    // It draws: a plot with no vector and zero components.
    const QImage img = w->VectorCanvasA()->Grab();
    EXPECT_FALSE(img.isNull());
}

TEST_F(VectorsTab, ViewChangeSetsGridsAndCaptions) {
    auto* polar = w->PolarCheckBoxA();
    auto* rect = w->RectangularCheckBoxA();
    ASSERT_TRUE(polar->Value());
    ASSERT_FALSE(rect->Value());

    w->VectorViewPopupMenuA()->ListIndex(1);
    EXPECT_FALSE(polar->Value());
    EXPECT_TRUE(rect->Value());
    EXPECT_EQ(w->YdirectionLabelA()->Caption(), "N/S");
    EXPECT_EQ(w->XdirectionLabelA()->Caption(), "E/W");

    // The user's ticks are undone by the next view change, even to view 2.
    polar->box()->click();
    rect->box()->click();
    EXPECT_TRUE(polar->Value());
    EXPECT_FALSE(rect->Value());
    w->VectorViewPopupMenuA()->ListIndex(2);
    EXPECT_FALSE(polar->Value());
    EXPECT_TRUE(rect->Value());
    EXPECT_EQ(w->YdirectionLabelA()->Caption(), "Y+/-");
    EXPECT_EQ(w->XdirectionLabelA()->Caption(), "X+/-");

    w->VectorViewPopupMenuA()->ListIndex(0);
    EXPECT_TRUE(polar->Value());
    EXPECT_FALSE(rect->Value());
    EXPECT_EQ(w->YdirectionLabelA()->Caption(), "Y+/-");  // on hidden rows, left as they were
}

TEST_F(VectorsTab, EachDrawingShowsTheRowsOfItsView) {
    const std::vector<Control*> components = {
        w->YdirectionLabelA(), w->yOutLabelA(), w->yIncreaseCanvasA(), w->yDecreaseCanvasA(), w->yScrollBarA(),
        w->XdirectionLabelA(), w->xOutLabelA(), w->xIncreaseCanvasA(), w->xDecreaseCanvasA(), w->xScrollBarA()};
    const std::vector<Control*> polar = {
        w->magnitudeLabelA(), w->magnitudeOutLabelA(), w->magnitudeIncreaseCanvasA(), w->magnitudeDecreaseCanvasA(),
        w->magnitudeScrollBarA(), w->directionLabelA(), w->directionOutLabelA(), w->directionIncreaseCanvasA(),
        w->directionDecreaseCanvasA(), w->directionScrollBarA()};
    auto expectShown = [](const std::vector<Control*>& group, bool shown) {
        for (Control* c : group) EXPECT_EQ(c->Visible(), shown) << c->Name().toStdString();
    };
    for (int view : {1, 0, 2}) {
        SCOPED_TRACE(view);
        w->VectorViewPopupMenuA()->ListIndex(view);
        w->VectorCanvasA()->Grab();
        expectShown(components, view > 0);
        expectShown(polar, view == 0);
    }
}

TEST_F(VectorsTab, ExplanationTextOfEachModeAndView) {
    TextArea* area = w->ChallengeTextAreaA();
    const String cr = w->CR;
    auto paragraphs = [&] { return area->Text().replace("\n", cr).split(cr + cr); };
    auto expectStyled = [&] {
        const ::StyledText st = area->StyledText();
        const std::int64_t last = Len(area->Text()) - 1;
        for (std::int64_t pos : {std::int64_t{0}, last / 2, last}) {
            EXPECT_EQ(st.SizeAt(pos), 18);
            EXPECT_EQ(st.TextColorAt(pos), RGB(100, 100, 100));
            EXPECT_FALSE(st.IsBold(pos));
            EXPECT_EQ(st.FontAt(pos), "Helvetica");
        }
    };

    // Shown with the tab: "Explore", "Magnitude and Direction".
    ASSERT_EQ(paragraphs().size(), 4);
    EXPECT_EQ(paragraphs()[0], "Click and drag on the graph to create a vector or use the scrollbars to modify the "
                               "vector's magnitude and direction.");
    expectStyled();

    const int counts[2][3] = {{4, 2, 3}, {4, 5, 5}};
    for (int mode : {1, 0}) {
        w->ExploreTestPopupMenuA()->ListIndex(mode);
        for (int view : {1, 2, 0}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", view " << view);
            w->VectorViewPopupMenuA()->ListIndex(view);
            EXPECT_EQ(paragraphs().size(), counts[mode][view]);
            expectStyled();
        }
    }

    // What the student typed goes at the next writing.
    area->Text(QStringLiteral("my notes"));
    w->ExploreTestPopupMenuA()->ListIndex(1);
    EXPECT_TRUE(area->Text().startsWith("In this scenario the direction increases clockwise"));
    const String once = area->Text();
    w->InfoTextA();
    EXPECT_EQ(area->Text(), once);

    // No row selected: an empty text.
    w->VectorViewPopupMenuA()->ListIndex(-1);
    EXPECT_EQ(area->Text(), "");
}

}  // namespace
