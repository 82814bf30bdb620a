// The "Vectors" plot worked out without drawing: its layout on targets of
// several sizes, the mapping of presses to scroll bar values, the read-out
// texts, the value column of each view and state, and the explanation texts.
#include "sections/vectors/VectorPlotModel.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

#include <optional>

namespace {

// Passed to every press, model and explanation that takes it, so the expected numbers are computed
// with the same factor.
constexpr double kDtR = 0.017453292522222223;
// U+00BA, the ordinal sign that the texts place after a direction.
const String kDeg = QStringLiteral("\u00BA");

// The centre and radius are fractional, while the pixel radius and the hit box are whole numbers.
struct LayoutCase {
    int width, height;
    double cx, cy, r;
    std::int64_t radius, xmin, xmax, ymin, ymax;
};

TEST(VectorPlotLayout, WorkedSizes) {
    // r is half of (height - 80) and cy is 40 + r: 685 gives 302.5 and 342.5. The pixel radius
    // drops the half (302), the box spans cx plus or minus 302, giving 128 to 732, and ymax is 40
    // + 2 * 302 = 644.
    const LayoutCase cases[] = {
        {800, 685, 430, 342.5, 302.5, 302, 128, 732, 40, 644},  // canvas at its design size
        {800, 629, 430, 314.5, 274.5, 274, 156, 704, 40, 588},  // canvas at the smallest window
        {800, 700, 430, 350, 310, 310, 120, 740, 40, 660},      // saved diagram
        {800, 684, 430, 342, 302, 302, 128, 732, 40, 644},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const VectorPlotGeometry g = VectorPlotGeometryFor(c.width, c.height);
        EXPECT_EQ(g.cx, c.cx);
        EXPECT_EQ(g.cy, c.cy);
        EXPECT_EQ(g.r, c.r);
        EXPECT_EQ(g.radius, c.radius);
        EXPECT_EQ(g.xmin, c.xmin);
        EXPECT_EQ(g.xmax, c.xmax);
        EXPECT_EQ(g.ymin, c.ymin);
        EXPECT_EQ(g.ymax, c.ymax);
    }
}

// ---- Presses.

struct PressCase {
    bool polar;
    int x, y;
    // The values are the pair of scroll bar values set by the press, or nullopt when the press
    // misses.
    std::optional<std::pair<std::int64_t, std::int64_t>> values;
};

// Picks the polar or rectangular hit rule with the geometry's fields and turns the result into a
// plain pair, so it compares directly with the table.
std::optional<std::pair<std::int64_t, std::int64_t>> pressAt(const VectorPlotGeometry& g, bool polar, int x, int y) {
    const auto v = polar ? VectorPolarPress(g.cx, g.cy, g.radius, x, y, kDtR)
                         : VectorRectangularPress(g.cx, g.cy, g.radius, g.xmin, g.xmax, g.ymin, g.ymax, x, y);
    if (!v) return std::nullopt;
    return std::make_pair(v->first, v->second);
}

TEST(VectorPlotPress, AtTheDesignSize) {
    const VectorPlotGeometry g = VectorPlotGeometryFor(800, 685);
    // Polar magnitude is distance over pixel radius times 100, truncated: (430, 41) lies 301.5
    // from cy, giving 99. Rectangular values map the box onto 0 to 200, truncated: y 343 gives
    // (644 - 343) / 604 * 200, about 99.7, so 99. One pixel outside the box misses.
    const PressCase cases[] = {
        {true, 430, 41, std::make_pair(99, 0)},
        {true, 430, 40, std::nullopt},   // just beyond the radius
        {true, 732, 342, std::nullopt},  // likewise, to the east
        {true, 128, 40, std::nullopt},   // a corner of the hit box lies outside the circle
        {true, 430, 643, std::make_pair(99, 180)},
        {true, 129, 342, std::make_pair(99, 270)},
        // Next to the centre: no magnitude, but a direction all the same.
        {true, 431, 342, std::make_pair(0, 63)},
        {false, 128, 40, std::make_pair(0, 200)},
        {false, 732, 644, std::make_pair(200, 0)},
        {false, 430, 342, std::make_pair(100, 100)},
        {false, 430, 343, std::make_pair(100, 99)},
        {false, 127, 40, std::nullopt},
        {false, 128, 39, std::nullopt},
        {false, 733, 644, std::nullopt},
        {false, 732, 645, std::nullopt},
        {false, -5000, 90000, std::nullopt},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.polar ? "polar" : "rectangular") << " at " << c.x << ", " << c.y);
        EXPECT_EQ(pressAt(g, c.polar, c.x, c.y), c.values);
    }
}

TEST(VectorPlotPress, OnAPlotCentredOnAWholePixel) {
    // At height 684 the centre is (430, 342), a whole pixel, so there is no half-pixel offset in
    // dy.
    const VectorPlotGeometry g = VectorPlotGeometryFor(800, 684);
    // The diagonal gives 44 degrees, not 45, with the window's pi.
    EXPECT_EQ(pressAt(g, true, 530, 242), std::make_pair(std::int64_t{46}, std::int64_t{44}));
    // One pixel east now has dy of 0 and gives exactly 90, unlike the 63 at the half-pixel centre.
    EXPECT_EQ(pressAt(g, true, 431, 342), std::make_pair(std::int64_t{0}, std::int64_t{90}));
    // The centre itself gives direction 0.
    EXPECT_EQ(pressAt(g, true, 430, 342), std::make_pair(std::int64_t{0}, std::int64_t{0}));
    // The rim counts.
    EXPECT_EQ(pressAt(g, true, 732, 342), std::make_pair(std::int64_t{100}, std::int64_t{90}));
}

TEST(VectorPlotPress, NothingToHitBeforeAPlotIsLaidOut) {
    // All shared values still zero: no division by a zero radius.
    EXPECT_FALSE(VectorPolarPress(0, 0, 0, 0, 0, kDtR));
    // The rectangular rule also refuses a press when its box and radius are all zero.
    EXPECT_FALSE(VectorRectangularPress(0, 0, 0, 0, 0, 0, 0, 0, 0));
}

// ---- Read-outs of the value rows.

TEST(VectorReadouts, Texts) {
    // Magnitudes are scroll values divided by ten with no trailing zero: 45 is 4.5 and 100 is 10.
    EXPECT_EQ(VectorMagnitudeReadout(45), "4.5");
    EXPECT_EQ(VectorMagnitudeReadout(100), "10");
    EXPECT_EQ(VectorMagnitudeReadout(0), "0");
    // The direction is the scroll value in whole degrees, and 360 is kept as 360 rather than
    // wrapped to 0.
    EXPECT_EQ(VectorDirectionReadout(360), "360" + kDeg);
    EXPECT_EQ(VectorDirectionReadout(0), "0" + kDeg);

    struct Case {
        std::int64_t view, value;
        QChar pos, neg;
        std::optional<String> text;
    };
    // Components subtract 100 and divide by ten. View 1 adds a letter for the side, so 37 gives
    // 6.3 S. View 2 gives a signed number. 100 gives a bare 0. Views other than 1 and 2 give
    // nullopt.
    const Case cases[] = {
        {1, 0, 'E', 'W', String("10 W")},   {1, 200, 'E', 'W', String("10 E")}, {1, 100, 'E', 'W', String("0")},
        {1, 0, 'N', 'S', String("10 S")},   {1, 200, 'N', 'S', String("10 N")}, {1, 155, 'N', 'S', String("5.5 N")},
        {1, 37, 'N', 'S', String("6.3 S")}, {2, 50, 'E', 'W', String("-5")},    {2, 150, 'E', 'W', String("5")},
        {2, 100, 'N', 'S', String("0")},    {0, 150, 'N', 'S', std::nullopt},   {-1, 150, 'N', 'S', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << ", value " << c.value);
        EXPECT_EQ(VectorComponentReadout(c.view, c.value, c.pos, c.neg), c.text);
    }
}

// ---- The value column.

struct ColumnCase {
    const char* what;
    VectorPlotInputs in;
    // Expected texts of the magnitude, direction, north and east rows; "" for none.
    const char* rows[4];
    bool construction;
};

// Builds inputs at the design size. a and b fill magnitude and direction in view 0, and x and y in
// every other view, including -1.
VectorPlotInputs inputs(std::int64_t view, std::int64_t mode, bool answer, std::int64_t a, std::int64_t b) {
    VectorPlotInputs in;
    in.width = 800;
    in.height = 685;
    in.view = view;
    in.mode = mode;
    in.showAnswer = answer;
    in.dtr = kDtR;
    if (view == 0) {
        in.magnitude = a;
        in.direction = b;
    } else {
        in.x = a;
        in.y = b;
    }
    return in;
}

// An absent row reads as an empty string, so it matches the "" entries of the table.
String rowText(const std::optional<VectorPlotText>& t) { return t ? t->text : String(); }

TEST(VectorPlotColumn, TextsOfEachViewAndState) {
    // In view 1, (50, 150) is 5 West and 5 North, giving Mag sqrt(50) = 7.1 and Dir 315. (130, 20)
    // is 3 East and 8 South, giving sqrt(73) = 8.5 and Dir 159.4. A question shows blanks for what
    // is to be worked out. A construction appears only for an answer in mode 1.
    const ColumnCase cases[] = {
        {"explore, view 0", inputs(0, 0, true, 40, 45), {"Mag = 4.0", "Dir = 45.0º", "", ""}, false},
        {"question, view 0", inputs(0, 1, false, 40, 45), {"Mag = 4.0", "Dir = 45.0º", "_____ N/S", "_____ E/W"}, false},
        {"answer, view 0", inputs(0, 1, true, 40, 45), {"Mag = 4.0", "Dir = 45.0º", "2.8 +/N", "2.8 +/E"}, true},
        {"answer, view 0, due north", inputs(0, 1, true, 50, 0), {"Mag = 5.0", "Dir = 0.0º", "5.0 +/N", "E/W = 0.0"}, true},
        // The window's pi leaves a tiny component of the sign shown.
        {"answer, view 0, east", inputs(0, 1, true, 50, 90), {"Mag = 5.0", "Dir = 90.0º", "0.0 -/S", "5.0 +/E"}, true},
        {"answer, view 0, south", inputs(0, 1, true, 50, 180), {"Mag = 5.0", "Dir = 180.0º", "5.0 -/S", "0.0 -/W"}, true},
        {"answer, view 0, west", inputs(0, 1, true, 50, 270), {"Mag = 5.0", "Dir = 270.0º", "0.0 +/N", "5.0 -/W"}, true},
        {"answer, view 0, 360", inputs(0, 1, true, 50, 360), {"Mag = 5.0", "Dir = 360.0º", "5.0 +/N", "0.0 +/E"}, true},
        {"answer, view 0, no length", inputs(0, 1, true, 0, 0), {"Mag = 0.0", "Dir = 0.0º", "N/S = 0.0", "E/W = 0.0"}, true},
        {"explore, view 1", inputs(1, 0, true, 50, 150), {"", "", "5.0 North", "5.0 West"}, false},
        {"question, view 1", inputs(1, 1, false, 50, 150), {"Mag = _____", "Dir = _____", "5.0 North", "5.0 West"}, false},
        {"answer, view 1", inputs(1, 1, true, 50, 150), {"Mag = 7.1", "Dir = 315.0º", "5.0 North", "5.0 West"}, true},
        {"answer, view 1, south-east", inputs(1, 1, true, 130, 20), {"Mag = 8.5", "Dir = 159.4º", "8.0 South", "3.0 East"}, true},
        {"explore, view 1, on an axis", inputs(1, 0, false, 100, 37), {"", "", "6.3 South", "E/W = 0.0"}, false},
        {"explore, view 1, zero", inputs(1, 0, false, 100, 100), {"", "", "N/S = 0.0", "E/W = 0.0"}, false},
        {"explore, view 2", inputs(2, 0, false, 50, 150), {"", "", "Y = 5.0", "X = -5.0"}, false},
        {"answer, view 2, corner", inputs(2, 1, true, 200, 200), {"Mag = 14.1", "Dir = 45.0º", "Y = 10.0", "X = 10.0"}, true},
        {"question, view 2, zero", inputs(2, 1, false, 100, 100), {"Mag = _____", "Dir = _____", "Y = 0.0", "X = 0.0"}, false},
        {"no view", inputs(-1, 1, true, 50, 150), {"", "", "", ""}, false},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        const VectorPlotModel md = VectorPlotModelFor(c.in);
        EXPECT_EQ(rowText(md.magnitudeRow), QString::fromUtf8(c.rows[0]));
        EXPECT_EQ(rowText(md.directionRow), QString::fromUtf8(c.rows[1]));
        EXPECT_EQ(rowText(md.northRow), QString::fromUtf8(c.rows[2]));
        EXPECT_EQ(rowText(md.eastRow), QString::fromUtf8(c.rows[3]));
        EXPECT_EQ(md.construction, c.construction);
        // A direction label is present exactly when the construction is.
        EXPECT_EQ(md.directionLabel.has_value(), c.construction);
    }
}

TEST(VectorPlotColumn, RowsStandLeftOfThePlot) {
    const VectorPlotModel md = VectorPlotModelFor(inputs(0, 1, false, 40, 45));
    const std::optional<VectorPlotText> rows[] = {md.magnitudeRow, md.directionRow, md.northRow, md.eastRow};
    // The four rows sit 25 apart, with 5 more before the north row; the colours are blue, magenta,
    // red and green from top to bottom.
    const double ys[] = {40, 65, 95, 120};
    const Color colours[] = {RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 0, 0), RGB(0, 175, 0)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(rows[i]);
        EXPECT_EQ(rows[i]->x, 17.5);
        EXPECT_EQ(rows[i]->y, ys[i]);
        EXPECT_EQ(rows[i]->color, colours[i]);
    }
}

TEST(VectorPlotColumn, AxisLabelsOfEachView) {
    // Labels come in the order west, east, north, south in every view.
    const char* expected[3][4] = {{"270º", "90º", "0º", "180º"}, {"W", "E", "N", "S"}, {"X-", "X+", "Y+", "Y-"}};
    for (int view = 0; view < 3; ++view) {
        const VectorPlotModel md = VectorPlotModelFor(inputs(view, 0, false, 40, 45));
        ASSERT_TRUE(md.hasAxisLabels);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(md.axisLabels[i].text, QString::fromUtf8(expected[view][i]));
    }
    // "0º" above the plot square, "90º" right of it, at the design size.
    const VectorPlotModel md = VectorPlotModelFor(inputs(0, 0, false, 40, 45));
    // At the design size "0º" stands at x 426 and y = cy - r - 5 = 35, and "90º" at cx + r + 6 =
    // 738.5.
    EXPECT_EQ(md.axisLabels[2].x, 426);
    EXPECT_EQ(md.axisLabels[2].y, 342.5 - 302.5 - 5);
    EXPECT_EQ(md.axisLabels[1].x, 430 + 302.5 + 6);
    // View -1 gets no axis labels.
    EXPECT_FALSE(VectorPlotModelFor(inputs(-1, 0, false, 40, 45)).hasAxisLabels);
}

TEST(VectorPlotColumn, DirectionLabelFollowsTheBearing) {
    // Due east in view 0: on the circle's edge plus 20, pulled in by 15.
    VectorPlotModel md = VectorPlotModelFor(inputs(0, 1, true, 40, 90));
    ASSERT_TRUE(md.directionLabel);
    EXPECT_EQ(md.directionLabel->text, "90" + kDeg);
    // 430 + 302.5 + 20 - 15 gives 737.5.
    EXPECT_NEAR(md.directionLabel->x, 430 + 302.5 + 5, 1e-6);
    // A component vector longer than the radius carries its label beyond its tip.
    md = VectorPlotModelFor(inputs(1, 1, true, 200, 200));
    ASSERT_TRUE(md.directionLabel);
    // The corner vector of view 1 is r * sqrt(2), about 427.8 pixels; adding 20 and pulling in by
    // 15 * sin 45, about 10.6, puts the label about 437.2 from the centre along 45 degrees.
    const double reach = 302.5 * std::sqrt(2.0) + 20 - 15 * std::sin(45 * kDtR);
    EXPECT_NEAR(md.directionLabel->x, 430 + reach * std::sin(45 * kDtR), 1e-6);
    EXPECT_NEAR(md.directionLabel->y, 342.5 - reach * std::cos(45 * kDtR), 1e-6);
}

TEST(VectorPlotColumn, VectorInPixels) {
    // Components of the corner vector reach the corner of the square.
    VectorPlotModel md = VectorPlotModelFor(inputs(2, 0, false, 200, 200));
    EXPECT_EQ(md.e, 302.5);
    EXPECT_EQ(md.n, 302.5);
    EXPECT_NEAR(md.d, 45, 1e-8);
    // A magnitude of 10 units spans the radius.
    md = VectorPlotModelFor(inputs(0, 0, false, 100, 0));
    EXPECT_EQ(md.m, 302.5);
    EXPECT_EQ(md.e, 0);
    // No view: no vector.
    md = VectorPlotModelFor(inputs(-1, 0, false, 200, 200));
    EXPECT_EQ(md.m, 0);
    EXPECT_EQ(md.nu, 0);
}

TEST(VectorPlotColumn, TooSmallATargetHoldsNoPlot) {
    // Each of these targets is too small in one dimension or both; for every one, m must be 0 and
    // there must be no north row and no construction.
    for (const auto& [w, h] : {std::pair{80, 80}, std::pair{800, 40}, std::pair{0, 0}}) {
        VectorPlotInputs in = inputs(1, 1, true, 150, 20);
        in.width = w;
        in.height = h;
        const VectorPlotModel md = VectorPlotModelFor(in);
        EXPECT_EQ(md.m, 0);
        EXPECT_FALSE(md.northRow);
        EXPECT_FALSE(md.construction);
    }
}

// ---- Explanation texts.

TEST(VectorsExplanation, OneTextPerModeAndView) {
    // Paragraphs are joined by two of the given break strings, so splitting on cr + cr yields the
    // paragraphs.
    const String cr = QStringLiteral("\r");
    struct Case {
        std::int64_t mode, view;
        int paragraphs;
        const char* first;
    };
    // Mode 0 explores and mode 1 asks, for each of the three views; each pair has its own
    // paragraph count and first paragraph.
    const Case cases[] = {
        {0, 0, 4, "Click and drag on the graph to create a vector or use the scrollbars to modify the vector's magnitude and direction."},
        {0, 1, 2, "Click and drag on the graph to create a vector or use the scrollbars to modify the vector's directional components."},
        {0, 2, 3, "Click and drag on the graph to create a vector or use the scrollbars to modify the vector's axial components."},
        {1, 0, 4, "In this scenario the direction increases clockwise from the positive Y or North axis."},
        {1, 1, 5, "In this scenario the direction increases clockwise from the North axis."},
        {1, 2, 5, "In this scenario the direction increases clockwise from the positive Y axis."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", view " << c.view);
        const String text = VectorsExplanation(c.mode, c.view, cr);
        const QStringList paragraphs = text.split(cr + cr);
        EXPECT_EQ(paragraphs.size(), c.paragraphs);
        EXPECT_EQ(paragraphs.front(), QString::fromUtf8(c.first));
        // No break may lead or trail the text, and no single break may sit inside a paragraph, so
        // splitting on the double break is exact.
        EXPECT_FALSE(text.startsWith(cr));
        EXPECT_FALSE(text.endsWith(cr));
        for (const String& p : paragraphs) EXPECT_FALSE(p.contains(cr));
    }
    // In explore mode the second paragraph of views 1 and 2 points to the polar grid, and that of
    // view 0 points to the rectangular grid.
    const String polarGrid =
        QStringLiteral("Use the polar coordinae grid to measure how the vector's magnitude and direction change.");
    EXPECT_EQ(VectorsExplanation(0, 1, cr).split(cr + cr)[1], polarGrid);
    EXPECT_EQ(VectorsExplanation(0, 2, cr).split(cr + cr)[1], polarGrid);
    EXPECT_EQ(VectorsExplanation(0, 0, cr).split(cr + cr)[1],
              "Use the rectangular grid to measure how the axial/directional vector components change.");
    EXPECT_TRUE(VectorsExplanation(1, 0, cr).contains(QString::fromUtf8("magnitude * cos(θ)")));
    EXPECT_TRUE(VectorsExplanation(1, 0, cr).contains(QString::fromUtf8("magnitude * sin(θ)")));
    EXPECT_TRUE(VectorsExplanation(1, 1, cr).contains("Mag = SQRT(N/S*N/S + E/W*E/W)"));
    EXPECT_TRUE(VectorsExplanation(1, 2, cr).contains("Mag = SQRT(Y*Y + X*X)"));
    // The third and fourth paragraphs of question views 1 and 2 are the same text.
    EXPECT_EQ(VectorsExplanation(1, 1, cr).split(cr + cr).mid(2, 2), VectorsExplanation(1, 2, cr).split(cr + cr).mid(2, 2));

    // A view or mode outside the known ranges gives an empty string.
    EXPECT_EQ(VectorsExplanation(0, -1, cr), "");
    EXPECT_EQ(VectorsExplanation(1, 3, cr), "");
    EXPECT_EQ(VectorsExplanation(-1, 0, cr), "");
}

}  // namespace
