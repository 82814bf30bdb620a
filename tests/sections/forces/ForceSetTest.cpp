// The Forces tab's arithmetic without widgets: random sets from exact random
// sequences, the last force from its rows, the resultant, the scale, the drag
// mapping and the verdict texts.
#include "sections/forces/ForceSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <vector>

namespace {

constexpr double kDtR = 0.017453292522222223;

// A textbook bearing (clockwise from north, 0 to 360), independent of the
// program's own routine.
double referenceBearing(double east, double north) {
    if (east == 0 && north == 0) return 0;
    double deg = std::atan2(east, north) * 180.0 / M_PI;
    return deg < 0 ? deg + 360.0 : deg;
}

// Hands out the given numbers in turn and counts how many were taken.
struct Sequence {
    std::vector<double> values;
    std::size_t taken = 0;
    RandomFunction fn() {
        return [this] { return values.at(taken++); };
    }
};

struct RandomSetCase {
    const char* name;
    int n;
    std::vector<double> rnd;
    bool balanced;
    std::vector<double> magnitudes;  // forces 1 to n
    std::vector<double> bearings;
};

void PrintTo(const RandomSetCase& c, std::ostream* os) { *os << c.name; }

class MakeRandomForcesTest : public ::testing::TestWithParam<RandomSetCase> {};

TEST_P(MakeRandomForcesTest, DrawsMagnitudeThenBearingPerForceAndACoin) {
    const RandomSetCase& tc = GetParam();
    ForceSet set;
    set.magnitude.fill(-7);  // untouched slots keep this
    set.theta.fill(-7);
    set.x.fill(-7);
    set.y.fill(-7);
    Sequence seq{tc.rnd};
    const bool balanced = MakeRandomForces(set, tc.n, kDtR, seq.fn(), referenceBearing);

    EXPECT_EQ(balanced, tc.balanced);
    EXPECT_EQ(seq.taken, static_cast<std::size_t>(2 * tc.n + 1)) << "every call takes 2n + 1 numbers";
    for (int k = 1; k <= tc.n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(set.magnitude[k], tc.magnitudes[k - 1], 1e-7);
        EXPECT_NEAR(set.theta[k], tc.bearings[k - 1], 1e-6);
        // The four elements of one force agree.
        EXPECT_NEAR(set.x[k], set.magnitude[k] * std::sin(set.theta[k] * kDtR), 1e-6);
        EXPECT_NEAR(set.y[k], set.magnitude[k] * std::cos(set.theta[k] * kDtR), 1e-6);
    }
    for (int k = tc.n + 1; k <= 5; ++k) EXPECT_EQ(set.magnitude[k], -7) << "slot " << k << " untouched";
    EXPECT_EQ(set.magnitude[0], -7);

    if (tc.balanced) {
        // Summed as the diagram sums, the set comes out at exactly zero.
        SumResultant(set, tc.n, referenceBearing);
        EXPECT_EQ(set.x[5], 0.0);
        EXPECT_EQ(set.y[5], 0.0);
        EXPECT_EQ(set.magnitude[5], 0.0);
    }
}

// Three forces: magnitudes up to 25; four: up to 50/3. A coin below 0.5
// replaces the last force by the negated sum of the others, dropping the
// numbers drawn for it.
INSTANTIATE_TEST_SUITE_P(
    Sets, MakeRandomForcesTest,
    ::testing::Values(
        RandomSetCase{"ThreeUnbalanced", 3, {0.2, 0.25, 0.4, 0.5, 0.6, 0.75, 0.5}, false, {5, 10, 15}, {90, 180, 270}},
        RandomSetCase{"ThreeBalanced",
                      3,
                      {0.2, 0.25, 0.4, 0.5, 0.9, 0.9, 0.49},
                      true,
                      {5, 10, std::sqrt(125.0)},
                      {90, 180, referenceBearing(-5, 10)}},
        RandomSetCase{"FourUnbalanced",
                      4,
                      {0.3, 0.0, 0.6, 0.125, 0.9, 0.5, 0.15, 0.999, 0.75},
                      false,
                      {5, 10, 15, 2.5},
                      {0, 45, 180, 359.64}},
        // 5 north + 10 east + 15 south = (10, -10): the fourth force is (-10, 10).
        RandomSetCase{"FourBalanced",
                      4,
                      {0.3, 0.0, 0.6, 0.25, 0.9, 0.5, 0.1, 0.1, 0.0},
                      true,
                      {5, 10, 15, std::sqrt(200.0)},
                      {0, 90, 180, 315}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeRandomForces, StaysWithinTheRangesOfTheRowsOverManySets) {
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    RandomFunction rnd = [&] { return uniform(gen); };
    int balancedSets = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const int n = 3 + trial % 2;
        ForceSet set;
        const bool balanced = MakeRandomForces(set, n, kDtR, rnd, referenceBearing);
        balancedSets += balanced;
        for (int k = 1; k < n; ++k) ASSERT_LT(set.magnitude[k], 50.0 / (n - 1));
        if (!balanced) ASSERT_LT(set.magnitude[n], 50.0 / (n - 1));
        ASSERT_LT(set.magnitude[n], 50.0);
        // The last force fits the rows: 0 to 500 tenths, 0 to 719 half degrees.
        ASSERT_LE(Trunc(set.magnitude[n] * 10), 500);
        ASSERT_GE(Trunc(set.theta[n] * 2), 0);
        ASSERT_LE(Trunc(set.theta[n] * 2), 719);
    }
    EXPECT_GT(balancedSets, 1800);
    EXPECT_LT(balancedSets, 2200);
}

TEST(SetForceFromRows, ReadsTenthsAndHalfDegrees) {
    ForceSet set;
    SetForceFromRows(set, 3, 123, 215, kDtR);
    EXPECT_DOUBLE_EQ(set.magnitude[3], 12.3);
    EXPECT_DOUBLE_EQ(set.theta[3], 107.5);
    EXPECT_NEAR(set.x[3], 12.3 * std::sin(107.5 * M_PI / 180), 1e-6);
    EXPECT_NEAR(set.y[3], 12.3 * std::cos(107.5 * M_PI / 180), 1e-6);
    SetForceFromRows(set, 4, 0, 720, kDtR);
    EXPECT_EQ(set.magnitude[4], 0.0);
    EXPECT_EQ(set.theta[4], 360.0);
    EXPECT_EQ(set.x[4], 0.0);
}

TEST(SumResultant, SumsForcesOneToNAndGivesTheLargestForce) {
    ForceSet set;
    SetForceFromRows(set, 1, 30, 0, kDtR);    // 3 north
    SetForceFromRows(set, 2, 40, 180, kDtR);  // 4 east
    SetForceFromRows(set, 3, 0, 0, kDtR);
    SetForceFromRows(set, 4, 500, 0, kDtR);  // beyond n = 3: ignored
    const double largest = SumResultant(set, 3, referenceBearing);
    EXPECT_DOUBLE_EQ(largest, 4.0);
    EXPECT_NEAR(set.x[5], 4.0, 1e-7);
    EXPECT_NEAR(set.y[5], 3.0, 1e-7);
    EXPECT_NEAR(set.magnitude[5], 5.0, 1e-7);
    EXPECT_NEAR(set.theta[5], referenceBearing(4, 3), 1e-6);
}

struct ScaleCase {
    double largest;
    bool fixed;
    double top;
};

TEST(ScaleForForces, RaisesTheLargestMagnitudeToAMultipleOfFive) {
    const ScaleCase cases[] = {
        {23.4, false, 25}, {25.0, false, 25}, {25.01, false, 30}, {0.3, false, 5},
        {49.9, false, 50}, {3.0, true, 50},   {60.0, true, 50},
    };
    for (const ScaleCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.largest << (tc.fixed ? " fixed" : ""));
        const ForceScale s = ScaleForForces(280, tc.largest, tc.fixed);
        EXPECT_EQ(s.top, tc.top);
        EXPECT_DOUBLE_EQ(s.pixelsPerUnit, 280 / tc.top);
        EXPECT_TRUE(s.usable());
    }
}

TEST(ScaleForForces, AllMagnitudesZeroGiveNoScaleInsteadOfDividingByZero) {
    const ForceScale s = ScaleForForces(280, 0.0, false);
    EXPECT_EQ(s.top, 0.0);
    EXPECT_FALSE(s.usable());
    EXPECT_TRUE(std::isfinite(s.pixelsPerUnit));
    // Fixed at 50, zero forces still have a scale.
    EXPECT_TRUE(ScaleForForces(280, 0.0, true).usable());
}

struct PressCase {
    int x, y;
    bool hit;
    std::int64_t magnitude, direction;
};

TEST(RowsForPress, MapsAPressInsideThePlotCircleToTheLastForce) {
    // The canvas at its design size, 700 x 685.
    const ForcesHitBox design{350, 302.5, 77, 622, 30, 575, 272};
    const PressCase cases[] = {
        {350, 31, true, 499, 0},     // r = 271.5, due north
        {450, 202, true, 260, 89},   // r = 141.775, bearing 44.857
        {350, 400, true, 179, 360},  // r = 97.5, due south
        {622, 302, false, 0, 0},     // in the box, r = 272.0005 > 272
        {350, 575, false, 0, 0},     // bottom edge of the box, r = 272.5
        {80, 35, false, 0, 0},       // corner of the box, outside the circle
        {76, 302, false, 0, 0},      // left of the box
        {350, 29, false, 0, 0},      // above the box
    };
    for (const PressCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << "(" << tc.x << ", " << tc.y << ")");
        const auto rows = RowsForPress(design, tc.x, tc.y, referenceBearing);
        ASSERT_EQ(rows.has_value(), tc.hit);
        if (!rows) continue;
        EXPECT_EQ(rows->magnitude, tc.magnitude);
        EXPECT_EQ(rows->direction, tc.direction);
    }

    // The saved picture, 800 x 700: the centre itself and the rim.
    const ForcesHitBox picture{400, 310, 120, 680, 30, 590, 280};
    auto centre = RowsForPress(picture, 400, 310, referenceBearing);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->magnitude, 0);
    EXPECT_EQ(centre->direction, 0);
    auto rim = RowsForPress(picture, 680, 310, referenceBearing);
    ASSERT_TRUE(rim);
    EXPECT_EQ(rim->magnitude, 500);
    EXPECT_EQ(rim->direction, 180);
    auto west = RowsForPress(picture, 120, 310, referenceBearing);
    ASSERT_TRUE(west);
    EXPECT_EQ(west->direction, 540);
}

TEST(BalanceVerdict, ComparesTheAnswerWithTheTruth) {
    EXPECT_EQ(BalanceVerdict(true, true), "Correct, the forces are balanced.");
    EXPECT_EQ(BalanceVerdict(false, false), "Correct, the forces are unbalanced.");
    EXPECT_EQ(BalanceVerdict(true, false), "Incorrect, the forces are balanced.");
    EXPECT_EQ(BalanceVerdict(false, true), "Incorrect, the forces are unbalanced.");
}

TEST(BalanceGrade, GradesTheResultantWithStrictBounds) {
    struct Case {
        double x, y;
        const char* grade;
    };
    const Case cases[] = {
        {0.1, -0.15, "Excellent!"},
        {-0.19, 0.19, "Excellent!"},
        {0.0, 0.0, "Excellent!"},
        {0.1, 0.2, "Not bad if using graphing technique."},
        {0.2, 0.0, "Not bad if using graphing technique."},
        {4.99, -4.99, "Not bad if using graphing technique."},
        {4.9, 5.0, "Keep working on your calculations."},
        {-5.0, 0.0, "Keep working on your calculations."},
        {30.0, -12.0, "Keep working on your calculations."},
    };
    for (const Case& tc : cases) EXPECT_EQ(BalanceGrade(tc.x, tc.y), tc.grade) << tc.x << ", " << tc.y;
}

}  // namespace
