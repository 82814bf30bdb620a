// The "Global Winds" tab's controls driven as the user drives them: the
// season popup, the rotation-period bar with its read-out, and the
// explanation text they write.
#include "sections/globalwinds/GlobalWindsTexts.h"
#include "support/WindowFixture.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>

namespace {

class GlobalWindsControls : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Count the diagram's paints, still painting through the tab's handler.
        Canvas* canvas = w->GlobalWindCanvasF();
        auto paint = canvas->Paint.fn;
        canvas->Paint.fn = [this, paint](Canvas* c, Graphics& g) {
            ++paints;
            paint(c, g);
        };
    }

    // Shows the window on the "Global Winds" tab, with every pending paint done.
    void ShowGlobalWinds() {
        w->Show();
        ShowTab(6);
        Settle();
    }

    void Settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    String Text() { return w->ChallengeTextAreaF()->Text(); }
    QStringList Paragraphs() { return Text().split(w->CR + w->CR); }

    int paints = 0;
};

}  // namespace

TEST_F(GlobalWindsControls, TextAreaStaysEmptyUntilTheTabIsShown) {
    EXPECT_TRUE(Text().isEmpty());
    ShowTab(5);
    EXPECT_TRUE(Text().isEmpty());
    ShowTab(6);
    EXPECT_EQ(Paragraphs(), globalwinds::SeasonExplanation(0));
}

TEST_F(GlobalWindsControls, EachSeasonWritesItsOwnStyledText) {
    const struct {
        int row;
        const char* caption;
        int paragraphs;
    } seasons[] = {
        {0, "Idealized Global Data", 4}, {1, "January", 3}, {2, "April", 3}, {3, "July", 3}, {4, "October", 4},
    };
    ShowTab(6);
    QStringList seen;
    for (const auto& season : seasons) {
        SCOPED_TRACE(season.caption);
        // Start from the student's own notes: each write replaces them.
        w->ChallengeTextAreaF()->Text(QStringLiteral("my notes"));
        w->SeasonPopupMenuf()->ListIndex(season.row == 0 ? 1 : 0);
        w->SeasonPopupMenuf()->ListIndex(season.row);
        EXPECT_EQ(w->SeasonPopupMenuf()->Text(), season.caption);

        const String text = Text();
        const QStringList paragraphs = Paragraphs();
        EXPECT_EQ(paragraphs.size(), season.paragraphs);
        EXPECT_EQ(paragraphs, globalwinds::SeasonExplanation(season.row));
        for (const String& p : paragraphs) {
            EXPECT_FALSE(p.trimmed().isEmpty());
            EXPECT_FALSE(p.contains(w->CR));  // two CR between paragraphs, none elsewhere
        }
        EXPECT_FALSE(seen.contains(text));
        seen << text;

        ::StyledText st = w->ChallengeTextAreaF()->StyledText();
        for (std::int64_t pos : {std::int64_t(0), Len(text) / 2, Len(text) - 1}) {
            EXPECT_EQ(st.SizeAt(pos), 18) << pos;
            EXPECT_EQ(st.TextColorAt(pos), RGB(100, 100, 100)) << pos;
            EXPECT_EQ(st.FontAt(pos), QStringLiteral("Helvetica")) << pos;
            EXPECT_FALSE(st.IsBold(pos)) << pos;
        }
    }
}

TEST_F(GlobalWindsControls, ShowingTheTabAgainRewritesTheCurrentSeasonsText) {
    ShowTab(6);
    w->SeasonPopupMenuf()->ListIndex(3);
    w->ChallengeTextAreaF()->Text(QStringLiteral("my notes"));
    ShowTab(0);
    ShowTab(6);
    EXPECT_EQ(Paragraphs(), globalwinds::SeasonExplanation(3));
}

TEST_F(GlobalWindsControls, RotationReadOutShowsTheDayFromEveryWayOfChangingTheBar) {
    ScrollBar* bar = w->RotationScrollBarF();
    Label* out = w->RotationOutLabelF();
    EXPECT_EQ(bar->Value(), 96);
    EXPECT_EQ(out->Caption(), "1 day");

    const struct {
        std::function<void()> act;
        std::int64_t value;
        const char* caption;
    } steps[] = {
        {[&] { bar->Value(32); }, 32, "0.33 day"},     // minimum: a third of a day
        {[&] { bar->Value(10); }, 32, "0.33 day"},     // held at the minimum
        {[&] { bar->Value(33); }, 33, "0.34 day"},     // one step is 15 minutes
        {[&] { bar->Value(288); }, 288, "3.00 day"},   // maximum: three days
        {[&] { bar->Value(400); }, 288, "3.00 day"},   // held at the maximum
        {[&] { bar->bar()->triggerAction(QAbstractSlider::SliderPageStepSub); }, 240, "2.50 day"},  // track: half a day
        {[&] { bar->bar()->triggerAction(QAbstractSlider::SliderSingleStepSub); }, 239, "2.49 day"},
        {[&] { bar->Value(96); }, 96, "1.00 day"},
        {[&] { bar->Value(144); }, 144, "1.50 day"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(bar->Value(), step.value);
        EXPECT_EQ(out->Caption(), step.caption) << step.value;
    }
}

TEST_F(GlobalWindsControls, PeriodChangeLeavesTheTextAndTheStudentsEditsAlone) {
    ShowTab(6);
    w->SeasonPopupMenuf()->ListIndex(2);
    w->ChallengeTextAreaF()->Text(QStringLiteral("my notes on April"));
    w->RotationScrollBarF()->Value(200);
    w->RotationScrollBarF()->bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Text(), "my notes on April");
    EXPECT_EQ(w->SeasonPopupMenuf()->ListIndex(), 2);
}

TEST_F(GlobalWindsControls, SeasonAndPeriodChangesRedrawTheDiagram) {
    ShowGlobalWinds();
    ASSERT_GT(paints, 0) << "the canvas never painted; no redraw can be seen";

    const struct {
        const char* what;
        std::function<void()> act;
        bool redraws;
    } actions[] = {
        {"season", [&] { w->SeasonPopupMenuf()->ListIndex(4); }, true},
        {"period", [&] { w->RotationScrollBarF()->Value(120); }, true},
        {"drag to each value", [&] {
             w->RotationScrollBarF()->bar()->setSliderDown(true);
             w->RotationScrollBarF()->bar()->setSliderPosition(121);
             w->RotationScrollBarF()->bar()->setSliderDown(false);
         }, true},
        {"same period", [&] { w->RotationScrollBarF()->Value(121); }, false},
    };
    for (const auto& a : actions) {
        Settle();
        paints = 0;
        a.act();
        Settle();
        if (a.redraws)
            EXPECT_GT(paints, 0) << a.what;
        else
            EXPECT_EQ(paints, 0) << a.what;
    }
}

TEST_F(GlobalWindsControls, DiagramFollowsTheControlsAtItsNextPaint) {
    // The canvas reads the season and period at every paint: with the period
    // at its shortest the winds turn further from the gradient, so the
    // picture changes; the season moves the cells.
    const QImage start = w->GlobalWindCanvasF()->Grab();
    w->RotationScrollBarF()->Value(32);
    const QImage fast = w->GlobalWindCanvasF()->Grab();
    w->SeasonPopupMenuf()->ListIndex(3);
    const QImage july = w->GlobalWindCanvasF()->Grab();
    EXPECT_NE(start, fast);
    EXPECT_NE(fast, july);
    // The frame and the latitude lines stay where they are.
    for (const QImage* img : {&start, &fast, &july}) {
        EXPECT_EQ(img->pixel(300, 30), qRgb(0, 0, 0));
        EXPECT_NE(img->pixel(62, 343), qRgb(255, 255, 255));  // the equator, at 687 / 2
        EXPECT_EQ(img->pixel(62, 343), start.pixel(62, 343));
    }
}

TEST(GlobalWindsTexts, RowsOutsideThePopupAreRefused) {
    for (std::int64_t row : {-1, 5}) EXPECT_THROW(globalwinds::SeasonExplanation(row), std::out_of_range);
}
