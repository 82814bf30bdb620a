// The colour mixing of the "Color Vectors" tab without widgets: intensities,
// read-outs, the mixed colour of light and of pigment, the component colours,
// the cube's frame, the tip and chain of the vectors, the resultant's bearing,
// the lattice colours and the explanation texts.
#include "sections/colorvectors/ColorMix.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDtR = 0.017453292522222223;

std::string Show(const Color& c) {
    return "RGB(" + std::to_string(c.Red) + ", " + std::to_string(c.Green) + ", " + std::to_string(c.Blue) +
           ", alpha " + std::to_string(c.Alpha) + ")";
}

#define EXPECT_COLOR(actual, expected) EXPECT_EQ(Show(actual), Show(expected))

}  // namespace

// Bar values -> intensities -> mixed colour, in light (channels truncated from
// 255 x percent) and in pigment (the complement of each fraction).
TEST(ColorMixTest, MixedColourOfLightAndPigment) {
    struct Case {
        int bar1, bar2, bar3;
        Color light;    // RGB(cR, cG, cB)
        Color pigment;  // CMY(h, m, o) / 100 on screen
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0, 0}, {255, 255, 255, 0}},                 // no light is black, no dye is white
        {200, 200, 200, {255, 255, 255, 0}, {0, 0, 0, 0}},           // all light is white, all dyes black
        {100, 0, 0, {127, 0, 0, 0}, {127, 255, 255, 0}},             // 50 %: 127.5 truncated
        {1, 0, 0, {1, 0, 0, 0}, {253, 255, 255, 0}},                 // 0.5 %: 1.275 and 253.725
        {50, 100, 150, {63, 127, 191, 0}, {191, 127, 63, 0}},        // the initial bars: 25, 50, 75 %
        {200, 0, 200, {255, 0, 255, 0}, {0, 255, 0, 0}},             // red + blue light; cyan + yellow dye
        {0, 199, 0, {0, 253, 0, 0}, {255, 1, 255, 0}},               // 99.5 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bars " << c.bar1 << ", " << c.bar2 << ", " << c.bar3);
        const ColorIntensities in = IntensitiesFromBars(c.bar1, c.bar2, c.bar3);
        EXPECT_DOUBLE_EQ(in.h, c.bar1 / 2.0);
        EXPECT_DOUBLE_EQ(in.m, c.bar2 / 2.0);
        EXPECT_DOUBLE_EQ(in.o, c.bar3 / 2.0);
        EXPECT_COLOR(MixedColor(ColorSpace::RGB, in), c.light);
        EXPECT_COLOR(MixedColor(ColorSpace::CMY, in), c.pigment);
    }
}

TEST(ColorMixTest, ChannelValuesTruncate) {
    struct Case {
        double percent;
        std::int64_t channel;
    };
    const Case cases[] = {{0, 0}, {0.5, 1}, {25, 63}, {50, 127}, {75, 191}, {99.5, 253}, {100, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const ChannelValues v = ComputeChannelValues({c.percent, c.percent, c.percent});
        EXPECT_EQ(v.cR, c.channel);
        EXPECT_EQ(v.cG, c.channel);
        EXPECT_EQ(v.cB, c.channel);
    }
}

// Each component carries only its own colour: a channel of light, or its dye
// with a little of the other two (0.15) so that cyan and yellow read on white.
TEST(ColorMixTest, ComponentColours) {
    struct Case {
        ColorSpace space;
        ColorIntensities in;
        Color first, second, third;
    };
    const Case cases[] = {
        {ColorSpace::RGB, {25, 50, 75}, {63, 0, 0, 0}, {0, 127, 0, 0}, {0, 0, 191, 0}},
        {ColorSpace::RGB, {100, 0, 0.5}, {255, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}},
        {ColorSpace::CMY, {25, 50, 75}, {191, 216, 216, 0}, {255, 127, 255, 0}, {216, 216, 63, 0}},
        {ColorSpace::CMY, {100, 100, 100}, {0, 216, 216, 0}, {255, 0, 255, 0}, {216, 216, 0, 0}},
        {ColorSpace::CMY, {0, 0, 0}, {255, 216, 216, 0}, {255, 255, 255, 0}, {216, 216, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.space == ColorSpace::RGB ? "RGB " : "CMY ") << c.in.h << ", "
                                        << c.in.m << ", " << c.in.o);
        EXPECT_COLOR(FirstComponentColor(c.space, c.in), c.first);
        EXPECT_COLOR(SecondComponentColor(c.space, c.in), c.second);
        EXPECT_COLOR(ThirdComponentColor(c.space, c.in), c.third);
    }
}

TEST(ColorMixTest, ReadoutsAndValueTexts) {
    struct Case {
        std::int64_t bar;
        const char* readout;
    };
    const Case cases[] = {{0, "0%"}, {1, "0.5%"}, {50, "25%"}, {51, "25.5%"}, {199, "99.5%"}, {200, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(IntensityReadout(c.bar), QString::fromUtf8(c.readout)) << c.bar;

    EXPECT_EQ(ValueText(QStringLiteral("Red"), 25), QStringLiteral("Red 25%"));
    EXPECT_EQ(ValueText(QStringLiteral("Magenta"), 0.5), QStringLiteral("Magenta 0.5%"));
    EXPECT_EQ(ValueText(QStringLiteral("Yellow"), 100), QStringLiteral("Yellow 100%"));
}

TEST(ColorMixTest, ColourSpaceRows) {
    ColorSpace space = ColorSpace::CMY;
    EXPECT_TRUE(ColorSpaceOfRow(0, space));
    EXPECT_EQ(space, ColorSpace::RGB);
    EXPECT_TRUE(ColorSpaceOfRow(1, space));
    EXPECT_EQ(space, ColorSpace::CMY);
    for (std::int64_t row : {-1, 2, 7}) EXPECT_FALSE(ColorSpaceOfRow(row, space)) << row;
}

// The cube is e = trunc(min(W, H) / 2.2) on a side and its projection is
// centred on the surface.
TEST(ColorMixTest, CubeFrameForSurfaceSizes) {
    struct Case {
        int W, H;
        std::int64_t e, x0, y0;
    };
    const Case cases[] = {
        {700, 685, 311, 70, 591},  // the canvas as designed
        {800, 700, 318, 114, 604}, // the saved picture
        {2000, 700, 318, 714, 604}, // the height limits the cube
        {2, 2, 0, 1, 1},           // too small for a cube: everything collapses on the origin
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H);
        const CubeFrame f = ComputeCubeFrame(c.W, c.H, kDtR);
        EXPECT_EQ(f.e, c.e);
        EXPECT_EQ(f.x0, c.x0);
        EXPECT_EQ(f.y0, c.y0);
        EXPECT_DOUBLE_EQ(f.theta, 37 * kDtR);
    }
    // The far top corner of the designed canvas's cube.
    const CubeFrame f = ComputeCubeFrame(700, 685, kDtR);
    const PointD corner = ProjectCubePoint(f, 311, 311, 311);
    EXPECT_NEAR(corner.x, 629.4, 0.05);
    EXPECT_NEAR(corner.y, 92.8, 0.05);
}

// The tip is the projection of the three intensities; the chain reaches it
// in either order, its first link along the first axis (normal order) or the
// receding one (reverse order), its second link straight up.
TEST(ColorMixTest, TipAndChainInBothOrders) {
    const CubeFrame f = ComputeCubeFrame(700, 685, kDtR);
    const double c = std::cos(37 * kDtR), s = std::sin(37 * kDtR);
    struct Case {
        ColorIntensities in;
    };
    const Case cases[] = {{{25, 50, 75}}, {{100, 100, 100}}, {{0, 0, 0}}, {{50, 0, 0}}, {{0, 0, 40}}, {{0.5, 99.5, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.in.h << ", " << k.in.m << ", " << k.in.o);
        const double a = 311 * k.in.h / 100, b = 311 * k.in.m / 100, d = 311 * k.in.o / 100;
        const PointD tip = ColorTip(f, k.in);
        EXPECT_NEAR(tip.x, 70 + a + d * c, 1e-9);
        EXPECT_NEAR(tip.y, 591 - b - d * s, 1e-9);

        const ComponentChain normal = ComputeComponentChain(f, k.in, false);
        EXPECT_NEAR(normal.P1.x, 70 + a, 1e-9);
        EXPECT_DOUBLE_EQ(normal.P1.y, 591);
        EXPECT_DOUBLE_EQ(normal.P2.x, normal.P1.x);
        EXPECT_NEAR(normal.P2.y, 591 - b, 1e-9);
        // The third link, P2 -> tip, runs along the receding axis.
        EXPECT_NEAR(tip.x - normal.P2.x, d * c, 1e-9);
        EXPECT_NEAR(normal.P2.y - tip.y, d * s, 1e-9);

        const ComponentChain reverse = ComputeComponentChain(f, k.in, true);
        EXPECT_NEAR(reverse.P1.x, 70 + d * c, 1e-9);
        EXPECT_NEAR(reverse.P1.y, 591 - d * s, 1e-9);
        EXPECT_DOUBLE_EQ(reverse.P2.x, reverse.P1.x);
        EXPECT_NEAR(reverse.P2.y, reverse.P1.y - b, 1e-9);
        // The last link, P2 -> tip, runs along the first axis.
        EXPECT_NEAR(tip.x - reverse.P2.x, a, 1e-9);
        EXPECT_NEAR(tip.y, reverse.P2.y, 1e-9);
    }
}

TEST(ColorMixTest, ResultantBearing) {
    const CubeFrame f = ComputeCubeFrame(700, 685, kDtR);
    const double c = std::cos(37 * kDtR), s = std::sin(37 * kDtR);
    struct Case {
        ColorIntensities in;
        double bearing;
        double tolerance;
    };
    const Case cases[] = {
        {{50, 0, 0}, 90, 0},   // along the first axis
        {{0, 50, 0}, 0, 0},    // straight up
        {{50, 50, 0}, 45, 1e-6},
        {{100, 100, 100}, std::atan((1 + c) / (1 + s)) / kDtR, 1e-12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.in.h << ", " << k.in.m << ", " << k.in.o);
        EXPECT_NEAR(ResultantBearing(f, ColorTip(f, k.in), kDtR), k.bearing, k.tolerance);
    }
    // Blue alone lies at just under 53 degrees, while its component's head
    // uses the fixed 52.5.
    const double blue = ResultantBearing(f, ColorTip(f, {0, 0, 60}), kDtR);
    EXPECT_LT(blue, 53);
    EXPECT_NEAR(blue, 53, 1e-6);
    EXPECT_DOUBLE_EQ(kRecedingAxisBearing, 52.5);
}

TEST(ColorMixTest, LatticeColours) {
    // Light: lines black, dark and light grey by the inner index; dots carry
    // every combination of 0, 127 and 255.
    EXPECT_COLOR(LatticeLineColor(ColorSpace::RGB, 0), (Color{0, 0, 0, 0}));
    EXPECT_COLOR(LatticeLineColor(ColorSpace::RGB, 1), (Color{85, 85, 85, 0}));
    EXPECT_COLOR(LatticeLineColor(ColorSpace::RGB, 2), (Color{170, 170, 170, 0}));
    for (int j = 0; j < 3; ++j) EXPECT_COLOR(LatticeLineColor(ColorSpace::CMY, j), (Color{0, 0, 0, 0}));

    struct Case {
        int k, j, i;
        Color light, pigment;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0, 0}, {255, 255, 255, 0}},
        {2, 2, 2, {255, 255, 255, 0}, {0, 0, 0, 0}},
        {1, 1, 1, {127, 127, 127, 0}, {127, 127, 127, 0}},
        {2, 0, 1, {255, 0, 127, 0}, {0, 255, 127, 0}},
        {0, 2, 0, {0, 255, 0, 0}, {255, 0, 255, 0}},
        {2, 2, 0, {255, 255, 0, 0}, {0, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dot " << c.k << c.j << c.i);
        EXPECT_COLOR(LatticeDotColor(ColorSpace::RGB, c.k, c.j, c.i), c.light);
        EXPECT_COLOR(LatticeDotColor(ColorSpace::CMY, c.k, c.j, c.i), c.pigment);
    }
}

TEST(ColorMixTest, WordsAndColoursOfEachSpace) {
    const ColorSpaceStyle& light = StyleOf(ColorSpace::RGB);
    const ColorSpaceStyle& pigment = StyleOf(ColorSpace::CMY);
    EXPECT_EQ(light.names[0], "Red");
    EXPECT_EQ(light.names[1], "Green");
    EXPECT_EQ(light.names[2], "Blue");
    EXPECT_EQ(pigment.names[0], "Cyan");
    EXPECT_EQ(pigment.names[1], "Magenta");
    EXPECT_EQ(pigment.names[2], "Yellow");
    EXPECT_COLOR(light.axisColors[1], (Color{0, 200, 0, 0}));
    EXPECT_COLOR(pigment.axisColors[0], (Color{0, 255, 255, 0}));
    EXPECT_COLOR(pigment.labelColors[0], (Color{0, 216, 216, 0}));
    EXPECT_COLOR(pigment.labelColors[2], (Color{216, 216, 0, 0}));
    EXPECT_COLOR(light.valueTextColors[1], (Color{0, 175, 0, 0}));
    EXPECT_COLOR(pigment.valueTextColors[2], (Color{200, 200, 0, 0}));
    EXPECT_COLOR(light.resultantColor, (Color{255, 0, 255, 0}));
    EXPECT_COLOR(pigment.resultantColor, (Color{0, 0, 255, 0}));

    struct Row {
        ColorSpace space;
        int row;
        const char* name;
        Color color;
    };
    const Row rows[] = {
        {ColorSpace::RGB, 0, "Red", {255, 0, 0, 0}},     {ColorSpace::RGB, 1, "Green", {0, 175, 0, 0}},
        {ColorSpace::RGB, 2, "Blue", {0, 0, 255, 0}},    {ColorSpace::CMY, 0, "Cyan", {0, 175, 175, 0}},
        {ColorSpace::CMY, 1, "Magenta", {255, 0, 255, 0}}, {ColorSpace::CMY, 2, "Yellow", {175, 175, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const IntensityRowStyle style = IntensityRowOf(r.space, r.row);
        EXPECT_EQ(style.name, QString::fromUtf8(r.name));
        EXPECT_COLOR(style.textColor, r.color);
    }
}

TEST(ColorMixTest, ExplanationTexts) {
    const QString cr = QStringLiteral("\r");
    struct Case {
        ColorSpace space;
        int length;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {ColorSpace::RGB, 475,
         "Change the magnitude of the Red, Green, and Blue color components (RGB) to explore the 3D world of light "
         "color.",
         "There are 6 combinations to add the color vectors.  Will they all produce the same final color?"},
        {ColorSpace::CMY, 504,
         "Change the magnitude of the Cyan, Magenta, and Yellow color components (CMY) to explore the 3D world of "
         "color printing.",
         "There are 6 combinations of the order to add the color vectors.  Will they all produce the same final "
         "color?"},
    };
    for (const Case& c : cases) {
        const QString text = ColorVectorsExplanation(c.space, cr);
        EXPECT_EQ(text.size(), c.length);
        const QStringList paragraphs = text.split(cr + cr);
        ASSERT_EQ(paragraphs.size(), 4);
        EXPECT_EQ(paragraphs.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(paragraphs.last(), QString::fromUtf8(c.last));
        for (const QString& p : paragraphs) {
            EXPECT_FALSE(p.contains(cr));
            EXPECT_FALSE(p.isEmpty());
        }
    }
    EXPECT_EQ(ColorVectorsExplanation(ColorSpace::RGB, cr).split(cr + cr)[1],
              "This color space describes how our eyes see color, how digital cameras take photographs, and how "
              "computer and TV screens display color.");
    EXPECT_EQ(ColorVectorsExplanation(ColorSpace::CMY, cr).split(cr + cr)[2],
              "Cyan, magenta, and yellow dyes subtract components of color from white light shining on the printed "
              "surface to create color, so a rainbow of pigments makes a black surface.");
}
