// Bearings and arrow heads, with the window's degrees-to-radians factor:
// pi is taken as 3.141592654, and the results differ from those of the true
// pi at some bearings. These tables hold the values the diagrams rely on.
#include "geometry/VectorGeometry.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kDtR = 0.017453292522222223;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(VectorGeometry, DegreesToRadiansIsTheWindowsPiOver180) { EXPECT_EQ(kDtR, 3.141592654 / 180); }

struct BearingCase {
    double x, y, bearing;
};

TEST(VectorGeometry, BearingOfComponents) {
    const BearingCase cases[] = {
        {0, 0, 0},
        {0, 3, 0},  // north
        {3, 0, 90},  // east
        {0, -3, 180},  // south
        {-3, 0, 270},  // west
        {-0.0, -1, 180},
        {-0.0, 0, 0},
        {1, 1, 44.99999999412422},
        {1, -1, 135.0000000058758},
        {-1, -1, 224.9999999941242},
        {-1, 1, 315.0000000058758},
        {-1e-15, 1, 359.99999999999994},
        {-1e-16, 1, 360},  // not clamped
        {kNaN, 1, 0},
        {kNaN, 0, 0},
        {1, kNaN, 0},
        {-1, kNaN, 0},
        {0, kNaN, 0},
        {kNaN, kNaN, 0},
    };
    for (const BearingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << ", y " << c.y);
        EXPECT_DOUBLE_EQ(BearingOf(c.x, c.y, kDtR), c.bearing);
    }
}

TEST(VectorGeometry, ExactDiagonalTruncatesToOneDegreeLess) {
    EXPECT_EQ(Trunc(BearingOf(1, 1, kDtR)), 44);
    EXPECT_EQ(Trunc(BearingOf(1, 1, M_PI / 180)), 45);
}

struct HeadCase {
    double theta;
    ArrowBarbs barbs;
};

TEST(VectorGeometry, ArrowBarbsAreTruncatedOffsets) {
    const HeadCase cases[] = {
        {0, {-4, -6, 3, -6}},   {45, {2, -7, 7, -2}}, {52.5, {3, -7, 7, -1}}, {90, {6, -4, 6, 3}},
        {180, {4, 6, -4, 6}},   {270, {-6, 3, -6, -4}}, {360, {-3, -6, 4, -6}},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "theta " << c.theta);
        const ArrowBarbs b = ArrowBarbsFor(c.theta, kDtR);
        EXPECT_EQ(b.x1, c.barbs.x1);
        EXPECT_EQ(b.y1, c.barbs.y1);
        EXPECT_EQ(b.x2, c.barbs.x2);
        EXPECT_EQ(b.y2, c.barbs.y2);
    }
}

TEST(VectorGeometry, ArrowBarbsDependOnTheExactFactor) {
    // With the true pi the head for 180 changes: its first barb is a pixel shorter.
    EXPECT_EQ(ArrowBarbsFor(180, M_PI / 180).x1, 3);
    EXPECT_EQ(ArrowBarbsFor(180, kDtR).x1, 4);
}

using WindowGeometry = WindowFixture;

TEST_F(WindowGeometry, MethodsUseTheWindowsFactor) {
    ASSERT_EQ(w->DtR, kDtR);
    EXPECT_DOUBLE_EQ(w->CalculateTheta(1, 1), 44.99999999412422);
    EXPECT_EQ(w->CalculateTheta(-3, 0), 270);

    w->CalculateArrowHead(0);
    EXPECT_EQ((ArrowBarbs{w->aX1, w->aY1, w->aX2, w->aY2}), (ArrowBarbs{-4, -6, 3, -6}));
    // Each call overwrites all four offsets.
    w->CalculateArrowHead(90);
    EXPECT_EQ((ArrowBarbs{w->aX1, w->aY1, w->aX2, w->aY2}), (ArrowBarbs{6, -4, 6, 3}));
}

}  // namespace
