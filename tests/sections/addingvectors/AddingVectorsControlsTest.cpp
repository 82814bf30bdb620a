// The "Adding Vectors" side panel driven through its controls: the number of
// vectors, the view popup's option boxes, the input mode's ranges, captions
// and random vectors, the read-outs and the explanation text.
#include "support/WindowFixture.h"

#include <vector>

namespace {
// This is the degree sign that ends direction read-outs in magnitude/direction mode.
const QString kDeg = QString(QChar(0x00BA));
const QString kCR = QString(QChar(13));

// The fixture lists the panel's controls in a fixed order: vector 1 to 3, with magnitude/Y before
// direction/X in each. That way values and captions can be compared as one vector or as one joined
// string.
class AddingVectorsControls : public WindowFixture {
protected:
    // These are all the controls that show or hide together with the third vector's row.
    std::vector<Control*> VectorThreeControls() {
        return {w->Vec3LabelC(),          w->V3YLabelC(),          w->V3XLabelC(),
                w->Vec3MagYDecreaseCanvasC(), w->Vec3MagYScrollBarC(), w->Vec3MagYIncreaseCanvasC(),
                w->Vec3MagYOutLabelC(),   w->Vec3DirXDecreaseCanvasC(), w->Vec3DirXScrollBarC(),
                w->Vec3DirXIncreaseCanvasC(), w->Vec3DirXOutLabelC()};
    }
    std::vector<ScrollBar*> Bars() {
        return {w->Vec1MagYScrollBarC(), w->Vec1DirXScrollBarC(), w->Vec2MagYScrollBarC(),
                w->Vec2DirXScrollBarC(), w->Vec3MagYScrollBarC(), w->Vec3DirXScrollBarC()};
    }
    std::vector<Label*> Readouts() {
        return {w->Vec1MagYOutLabelC(), w->Vec1DirXOutLabelC(), w->Vec2MagYOutLabelC(),
                w->Vec2DirXOutLabelC(), w->Vec3MagYOutLabelC(), w->Vec3DirXOutLabelC()};
    }
    std::vector<Label*> RowCaptions() {
        return {w->V1YLabelC(), w->V1XLabelC(), w->V2YLabelC(), w->V2XLabelC(), w->V3YLabelC(), w->V3XLabelC()};
    }
    // The captions joined by "|", readable in a failure message.
    std::string Texts(const std::vector<Label*>& labels) {
        QStringList out;
        for (Label* l : labels) out << l->Caption();
        return out.join("|").toStdString();
    }
    // Bar values come in Bars() order, which matches the Readouts() order, so Values() and
    // Texts(Readouts()) line up index by index.
    std::vector<std::int64_t> Values() {
        std::vector<std::int64_t> out;
        for (ScrollBar* b : Bars()) out.push_back(b->Value());
        return out;
    }
    // This is the plain text of the styled explanation; sizes, colours and fonts are dropped.
    std::string Explanation() { return w->ChallengeTextAreaC()->StyledText().Text().toStdString(); }
};
}  // namespace

TEST_F(AddingVectorsControls, NumberOfVectorsShowsAndHidesTheThirdRowKeepingItsValues) {
    for (Control* c : VectorThreeControls()) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    // List index 1 chooses three vectors and index 0 chooses two, as the visibility checks on
    // either side show.
    w->NumberVectorsPopupMenuC()->ListIndex(1);
    for (Control* c : VectorThreeControls()) EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    // The third row's bars already hold 60 and 180 when the row first appears.
    EXPECT_EQ(w->Vec3MagYScrollBarC()->Value(), 60);
    EXPECT_EQ(w->Vec3DirXScrollBarC()->Value(), 180);

    // A value set while the row is shown must survive hiding it. Its read-out is a tenth of the
    // bar value, so 75 shows as 7.5.
    w->Vec3MagYScrollBarC()->Value(75);
    w->NumberVectorsPopupMenuC()->ListIndex(0);
    for (Control* c : VectorThreeControls()) EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(w->Vec3MagYScrollBarC()->Value(), 75);
    EXPECT_EQ(w->Vec3MagYOutLabelC()->Caption().toStdString(), "7.5");
    // No other control of the panel changes its visibility.
    EXPECT_TRUE(w->Vec2DirXScrollBarC()->Visible());
    EXPECT_FALSE(w->ReverseOrderCheckBoxC()->Visible());
}

TEST_F(AddingVectorsControls, ViewPopupOffersItsOptionBoxesAndKeepsEveryTick) {
    struct Case {
        int view;
        const char* caption;
        bool fromOrigin, reverse, polar, rect;
    };
    // View 3 keeps the caption the view before it set.
    const Case cases[] = {
        {1, "Vectors from Origin", true, true, false, false}, {3, "Vectors from Origin", false, false, true, true},
        {0, "Axial Components", true, false, true, true},     {2, "Vectors from Origin", true, true, false, false},
        {0, "Axial Components", true, false, true, true},     {3, "Axial Components", false, false, true, true},
    };
    // All three boxes are ticked before any view change. The loop then checks that no switch of
    // view clears a tick; only visibility and the caption may change.
    w->VectorsFromOriginCheckBoxC()->Value(true);
    w->ReverseOrderCheckBoxC()->Value(true);
    w->ShowResultantCheckBoxC()->Value(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // The views are visited so that view 0 is shown twice and view 3 follows both view 0 and
        // view 1 (itself reached after 3), which exercises the caption it keeps.
        w->HowAddPopupMenuC()->ListIndex(c.view);
        EXPECT_EQ(w->VectorsFromOriginCheckBoxC()->Caption().toStdString(), c.caption);
        EXPECT_EQ(w->VectorsFromOriginCheckBoxC()->Visible(), c.fromOrigin);
        EXPECT_EQ(w->ReverseOrderCheckBoxC()->Visible(), c.reverse);
        EXPECT_EQ(w->ShowPolarCheckBoxC()->Visible(), c.polar);
        EXPECT_EQ(w->ShowRectangularCheckBoxC()->Visible(), c.rect);
        EXPECT_TRUE(w->ShowResultantCheckBoxC()->Visible());
        EXPECT_TRUE(w->VectorsFromOriginCheckBoxC()->Value());
        EXPECT_TRUE(w->ReverseOrderCheckBoxC()->Value());
        EXPECT_TRUE(w->ShowResultantCheckBoxC()->Value());
        EXPECT_TRUE(w->ShowPolarCheckBoxC()->Value());
        EXPECT_FALSE(w->ShowRectangularCheckBoxC()->Value());
    }
}

// FeedRnd queues the values the random source returns next. Switching the input mode draws one
// value per bar, in Bars() order, and scales it by that bar's new maximum.
TEST_F(AddingVectorsControls, InputModeSetsRangesCaptionsGridsAndNewRandomVectors) {
    FeedRnd({0.5, 0.25, 0.125, 0.75, 0.0, 0.999999});
    w->MagDirComponentsPopupMenuC()->ListIndex(1);
    for (ScrollBar* b : Bars()) {
        EXPECT_EQ(b->Minimum(), 0);
        EXPECT_EQ(b->Maximum(), 200);
    }
    EXPECT_EQ(Texts(RowCaptions()), std::string("Y|X|Y|X|Y|X"));
    EXPECT_FALSE(w->ShowPolarCheckBoxC()->Value());
    EXPECT_TRUE(w->ShowRectangularCheckBoxC()->Value());
    // With a maximum of 200, rnd 0.5 gives 100, 0.125 gives 25, and 0.999999 gives 199, never 200.
    EXPECT_EQ(Values(), (std::vector<std::int64_t>{100, 50, 25, 150, 0, 199}));
    // In components mode a read-out is (value - 100) / 10: 50 gives -5, 25 gives -7.5 and 199
    // gives 9.9.
    EXPECT_EQ(Texts(Readouts()), std::string("0|-5|-7.5|5|-10|9.9"));
    // The increase arrow stops at the maximum of the mode in force.
    Canvas* up = w->Vec1DirXIncreaseCanvasC();
    // At the components maximum of 200, a press on the increase arrow must leave the bar where it
    // is.
    w->Vec1DirXScrollBarC()->Value(200);
    up->MouseDown.Raise(false, up, 5, 5);
    EXPECT_EQ(w->Vec1DirXScrollBarC()->Value(), 200);

    // In magnitude/direction mode, magnitude bars scale to 100 and direction bars to 360. So 0.5
    // gives 50 and 180, 0.999999 gives 99 and 359, and 0.1 gives 10.
    FeedRnd({0.5, 0.5, 0.999999, 0.999999, 0.1, 0.0});
    w->MagDirComponentsPopupMenuC()->ListIndex(0);
    for (ScrollBar* b : Bars()) EXPECT_EQ(b->Minimum(), 0);
    EXPECT_EQ(w->Vec1MagYScrollBarC()->Maximum(), 100);
    EXPECT_EQ(w->Vec1DirXScrollBarC()->Maximum(), 360);
    EXPECT_EQ(w->Vec3MagYScrollBarC()->Maximum(), 100);
    EXPECT_EQ(w->Vec3DirXScrollBarC()->Maximum(), 360);
    EXPECT_EQ(Texts(RowCaptions()), std::string("Mag|Dir|Mag|Dir|Mag|Dir"));
    EXPECT_TRUE(w->ShowPolarCheckBoxC()->Value());
    EXPECT_FALSE(w->ShowRectangularCheckBoxC()->Value());
    EXPECT_EQ(Values(), (std::vector<std::int64_t>{50, 180, 99, 359, 10, 0}));
    // Magnitude read-outs are tenths (99 gives 9.9), while direction read-outs are the degree
    // value followed by kDeg.
    EXPECT_EQ(Texts(Readouts()), std::string("5|180º|9.9|359º|1|0º"));
    // 200 is now below the direction maximum of 360, so the same arrow press steps the bar by one,
    // to 201.
    w->Vec1DirXScrollBarC()->Value(200);
    up->MouseDown.Raise(false, up, 5, 5);
    EXPECT_EQ(w->Vec1DirXScrollBarC()->Value(), 201);
    EXPECT_EQ(w->Vec1DirXOutLabelC()->Caption(), "201º");
}

TEST_F(AddingVectorsControls, InputModeChangeRewritesAReadoutWhoseValueStaysTheSame) {
    // Each bar draws the value it already holds, so none raises a change;
    // the read-outs must still take the form of the new input mode.
    struct Case {
        int mode;
        std::vector<std::int64_t> values;
        std::deque<double> rnd;
        std::string readouts;
    };
    const Case cases[] = {
        {1, {50, 100, 25, 150, 0, 175}, {0.25, 0.5, 0.125, 0.75, 0.0, 0.875}, "-5|0|-7.5|5|-10|7.5"},
        {0, {50, 90, 25, 180, 0, 135}, {0.5, 0.25, 0.25, 0.5, 0.0, 0.375}, "5|90º|2.5|180º|0|135º"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set the bars under the other mode first, so their read-outs take its form.
        FeedRnd({0.0});
        w->MagDirComponentsPopupMenuC()->ListIndex(1 - c.mode);
        // Under the other mode, these values leave read-outs in that mode's form.
        for (size_t i = 0; i < c.values.size(); ++i) Bars()[i]->Value(c.values[i]);
        // Each queued value makes the switch's draw equal what the bar already holds. In mode 1,
        // 0.25 of 200 gives 50 and 0.875 gives 175; in mode 0, 0.25 of 360 gives 90 and 0.375
        // gives 135.
        FeedRnd(c.rnd);
        w->MagDirComponentsPopupMenuC()->ListIndex(c.mode);
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(Texts(Readouts()), c.readouts);
    }
}

// Switching the mode must set the grid boxes' values even while view 1 hides the polar box. The
// rectangular box must then keep its tick when view 3 shows it.
TEST_F(AddingVectorsControls, InputModeSetsTheGridBoxesWhileTheyAreHidden) {
    w->HowAddPopupMenuC()->ListIndex(1);
    FeedRnd({0.3});
    w->MagDirComponentsPopupMenuC()->ListIndex(1);
    EXPECT_FALSE(w->ShowPolarCheckBoxC()->Visible());
    EXPECT_FALSE(w->ShowPolarCheckBoxC()->Value());
    EXPECT_TRUE(w->ShowRectangularCheckBoxC()->Value());
    w->HowAddPopupMenuC()->ListIndex(3);
    EXPECT_TRUE(w->ShowRectangularCheckBoxC()->Visible());
    EXPECT_TRUE(w->ShowRectangularCheckBoxC()->Value());
}

// Cases run in order, and the mode switches only when it differs, so consecutive cases share one
// switch. The bar's explicit Value then replaces whatever was drawn.
TEST_F(AddingVectorsControls, ReadoutsFollowTheBarsInEachInputMode) {
    struct Case {
        int mode;
        // These are pointers to member functions, called on the fixture's window, so one table can
        // name any pair of bar and read-out.
        ScrollBar* (VentarisWindow::*bar)();
        Label* (VentarisWindow::*readout)();
        std::int64_t value;
        QString text;
    };
    const Case cases[] = {
        {0, &VentarisWindow::Vec1MagYScrollBarC, &VentarisWindow::Vec1MagYOutLabelC, 45, "4.5"},
        {0, &VentarisWindow::Vec2MagYScrollBarC, &VentarisWindow::Vec2MagYOutLabelC, 100, "10"},
        {0, &VentarisWindow::Vec2DirXScrollBarC, &VentarisWindow::Vec2DirXOutLabelC, 360, "360" + kDeg},
        {0, &VentarisWindow::Vec3DirXScrollBarC, &VentarisWindow::Vec3DirXOutLabelC, 0, "0" + kDeg},
        {1, &VentarisWindow::Vec1DirXScrollBarC, &VentarisWindow::Vec1DirXOutLabelC, 35, "-6.5"},
        {1, &VentarisWindow::Vec2MagYScrollBarC, &VentarisWindow::Vec2MagYOutLabelC, 200, "10"},
        {1, &VentarisWindow::Vec3MagYScrollBarC, &VentarisWindow::Vec3MagYOutLabelC, 150, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        if (w->MagDirComponentsPopupMenuC()->ListIndex() != c.mode) {
            FeedRnd({0.01});
            w->MagDirComponentsPopupMenuC()->ListIndex(c.mode);
        }
        (w->*c.bar)()->Value(c.value);
        EXPECT_EQ((w->*c.readout)()->Caption().toStdString(), c.text.toStdString());
    }
}

TEST_F(AddingVectorsControls, ExplanationFollowsViewAndInputModeButNotTheNumberOfVectors) {
    EXPECT_EQ(Explanation(), "");  // empty until the tab is first shown
    ShowTab(3);
    EXPECT_TRUE(Explanation().starts_with("One way to view vectors"));
    const std::string polar = Explanation();
    // The first, middle and last characters are sampled to show that the whole text is 18-point
    // grey Helvetica.
    const std::int64_t len = Len(w->ChallengeTextAreaC()->StyledText().Text());
    ::StyledText st = w->ChallengeTextAreaC()->StyledText();
    for (std::int64_t pos : {std::int64_t{0}, len / 2, len - 1}) {
        EXPECT_EQ(st.SizeAt(pos), 18);
        EXPECT_EQ(st.TextColorAt(pos), RGB(100, 100, 100));
        EXPECT_EQ(st.FontAt(pos), "Helvetica");
    }

    // In view 0, switching to components replaces the polar text with the rectangular one.
    FeedRnd({0.5});
    w->MagDirComponentsPopupMenuC()->ListIndex(1);
    EXPECT_TRUE(Explanation().starts_with("Another way to view vectors"));

    // View 2's text ignores the input mode: switching back to mode 0 leaves it unchanged.
    w->HowAddPopupMenuC()->ListIndex(2);
    const std::string mathematical = Explanation();
    EXPECT_TRUE(mathematical.starts_with("To add vectors mathematically"));
    w->MagDirComponentsPopupMenuC()->ListIndex(0);
    EXPECT_EQ(Explanation(), mathematical);

    w->HowAddPopupMenuC()->ListIndex(1);
    EXPECT_TRUE(Explanation().starts_with("To add vectors together 'tail to tip'"));

    // The student's own edits survive a change of the number of vectors, not
    // a new visit of the tab.
    st.Text(QStringLiteral("my notes"));
    w->NumberVectorsPopupMenuC()->ListIndex(1);
    EXPECT_EQ(Explanation(), "my notes");
    // Leaving the tab and showing it again rewrites the explanation for the current view,
    // discarding the edits.
    ShowTab(0);
    ShowTab(3);
    EXPECT_TRUE(Explanation().starts_with("To add vectors together 'tail to tip'"));

    // View 3 has no explanation at all.
    w->HowAddPopupMenuC()->ListIndex(3);
    EXPECT_EQ(Explanation(), "");

    w->HowAddPopupMenuC()->ListIndex(0);
    EXPECT_EQ(Explanation(), polar);
}
