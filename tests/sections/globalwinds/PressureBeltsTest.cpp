// The seasonal pressure belts, the pressure-gradient profile and the rule
// that turns the wind model's answer into a speed and a map bearing.
#include "sections/globalwinds/PressureBelts.h"
#include "wind/WindModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace globalwinds;

namespace {

// A pi rounded to ten digits is passed to the wind model, while ReferenceBearing uses M_PI, so the
// reference bearing never shares the model's rounding.
constexpr double kPi = 3.141592654;
// The same factor is passed to CalculateWind, PressureGradientProfile and WindsByLatitude, so
// every stage of a test works with one value.
constexpr double kDtR = 0.017453292522222223;

// Bearing of (east x, north y), clockwise from north, worked out
// independently of the program's routine.
double ReferenceBearing(double x, double y) {
    // A zero vector has no direction, so 0 is returned and the result does not depend on what
    // atan2 gives for signed zeros.
    if (x == 0 && y == 0) return 0;
    // East is passed first and north second, so 0 is north and bearings grow clockwise: (1, 0)
    // gives 90 and (0, -1) gives 180.
    double b = std::atan2(x, y) * 180 / M_PI;
    // Folds atan2's range of -180 to 180 into 0 to 360: (-1, 0) gives -90, which is returned as
    // 270.
    return b < 0 ? b + 360 : b;
}

// The pure wind model, called as the diagram calls the window's.
WindComponents PureModel(double latitude, double period, double depth, double gradient) {
    // Each call starts from a fresh state with only the drag coefficient set, so no earlier sample
    // can leak into the next one.
    WindState s;
    s.Cd = kDragCoefficient;
    CalculateWind(s, latitude, period, depth, gradient, 0, 0, kPi, kDtR);
    // Only the final components go back to the caller; the rest of the state is dropped.
    return {s.Ufinal, s.Vfinal};
}

// Runs the whole chain for one season row (belts, gradient profile, model and bearing), using
// independent pieces for the model and the bearing.
std::array<LatitudeWind, kSampleCount> PureWinds(int row, double period) {
    return WindsByLatitude(SeasonBelts(row), period, kDtR, PureModel, ReferenceBearing);
}

// Angle between the wind and the pressure-gradient force, 0 to 180.
double AngleFromGradientForce(const LatitudeWind& w) {
    // The force is taken as south, bearing 180, for a positive gradient and north, bearing 0,
    // otherwise.
    const double force = w.gradient > 0 ? 180 : 0;  // toward the lower pressure
    // Takes the shorter way round, so bearings of 350 and 0 differ by 350, which is folded to 10.
    double d = std::fabs(w.bearing - force);
    if (d > 180) d = 360 - d;
    return d;
}

}  // namespace

TEST(GlobalWindsBelts, SeasonTablesHoldTheirBoundariesAndHeights) {
    struct Row {
        int row;
        std::array<double, 7> b;
        std::array<double, 6> h;
    };
    // Seven boundaries, falling from 90 to -90, bound six cells, and each cell has one height.
    const Row rows[] = {
        {0, {90, 60, 30, 0, -30, -60, -90}, {0.8, 1.2, 1.6, 1.6, 1.2, 0.8}},
        {1, {90, 50, 29, -5, -33, -72, -90}, {0.7, 1.1, 1.5, 1.6, 1.3, 1.0}},
        {2, {90, 52, 33, 0, -30, -67.5, -90}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},
        {3, {90, 65, 37, 5, -28, -70, -90}, {1.0, 1.3, 1.6, 1.5, 1.1, 0.7}},
        {4, {90, 55, 32, 0, -30, -70, -90}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        const PressureBelts belts = SeasonBelts(r.row);
        EXPECT_EQ(belts.boundary, r.b);
        EXPECT_EQ(belts.height, r.h);
        // The boundaries of every row must strictly decrease from north to south.
        for (int k = 0; k + 1 < kBoundaryCount; ++k) EXPECT_GT(belts.boundary[k], belts.boundary[k + 1]);
    }
    // Every row shares these seven boundary pressures, which alternate between 20 and 0.
    EXPECT_EQ(kBoundaryPressure, (std::array<double, 7>{20, 0, 20, 0, 20, 0, 20}));
}

TEST(GlobalWindsBelts, RowsOutsideThePopupAreRefused) {
    // Rows -1 and 5 lie just outside 0 to 4 and row 100 lies far outside; each must throw
    // std::out_of_range instead of returning a row.
    for (std::int64_t row : {-1, 5, 100}) EXPECT_THROW(SeasonBelts(row), std::out_of_range) << row;
}

TEST(GlobalWindsBelts, SampleLatitudesRunFrom85NorthTo85SouthSkippingTheEquator) {
    // Eighteen samples sit 10 degrees apart at 85 - 10 j: index 8 gives 5 and index 9 gives -5, so
    // no sample falls on 0.
    EXPECT_EQ(SampleLatitude(0), 85);
    EXPECT_EQ(SampleLatitude(8), 5);
    EXPECT_EQ(SampleLatitude(9), -5);
    EXPECT_EQ(SampleLatitude(17), -85);
}

TEST(GlobalWindsBelts, ALatitudeOnABoundaryBelongsToTheCellSouthOfIt) {
    const PressureBelts idealized = SeasonBelts(0);
    struct Case {
        double latitude;
        int cell;
    };
    // Cells are numbered from 1 in the north. A latitude that equals a boundary goes to the cell
    // south of it (60 is in cell 2), 90 stays in cell 1, and -90 or anything outside -90 to 90
    // gives 0.
    const Case cases[] = {
        {90, 1}, {75, 1}, {60.0001, 1}, {60, 2}, {30, 3}, {0, 4}, {-0.5, 4}, {-30, 5}, {-60, 6},
        {-89.9, 6}, {-90, 0}, {90.5, 0}, {-95, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CellOf(idealized, c.latitude), c.cell) << c.latitude;
}

TEST(GlobalWindsBelts, IdealizedProfileFollowsHalfASineInEveryCellWithAlternatingSigns) {
    // In the idealized row each 30-degree cell holds three samples, at 5, 15 and 25 degrees below
    // its northern edge.
    const std::array<double, kSampleCount> pg = PressureGradientProfile(SeasonBelts(0), kDtR);
    // The outer samples are half the middle one, because sin(5/30 of a half turn) is 0.5, and the
    // middle one reaches the peak of 20 / 11.1, about 1.802.
    const double pattern[3] = {0.901, 1.802, 0.901};
    for (int j = 0; j < kSampleCount; ++j) {
        // Sample j falls in cell j / 3 + 1: samples 0 to 2 in cell 1, samples 3 to 5 in cell 2,
        // and so on.
        const int cell = j / 3 + 1;
        // Odd cells give a positive gradient and even cells a negative one.
        const double sign = cell % 2 == 1 ? 1 : -1;
        EXPECT_NEAR(pg[j], sign * pattern[j % 3], 0.0005) << SampleLatitude(j);
    }
    // At the middle of a cell the half sine is exactly 1, which leaves the bare peak.
    EXPECT_NEAR(pg[1], 20 / 11.1, 1e-9);  // 75 N, the middle of cell 1
}

TEST(GlobalWindsBelts, SampleLatitudesOnABoundaryHaveNoGradientAndAreCalm) {
    struct Case {
        int row;
        std::vector<double> onBoundary;
    };
    // These are the sample latitudes that coincide with a boundary of their row; for example row 3
    // has boundaries at 65 and 5. Rows 0 and 2 have no boundary on a sample latitude.
    const Case cases[] = {
        {0, {}}, {1, {-5}}, {2, {}}, {3, {65, 5}}, {4, {55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const PressureBelts belts = SeasonBelts(c.row);
        const std::array<double, kSampleCount> pg = PressureGradientProfile(belts, kDtR);
        const std::array<LatitudeWind, kSampleCount> winds = PureWinds(c.row, 1);
        for (int j = 0; j < kSampleCount; ++j) {
            const double lat = SampleLatitude(j);
            // Exact comparison is used here because both lists hold whole-degree latitudes.
            const bool boundary = std::find(c.onBoundary.begin(), c.onBoundary.end(), lat) != c.onBoundary.end();
            if (boundary) {
                // A sample on a boundary must have a gradient of exactly zero, and its wind must
                // be calm with a speed of zero.
                EXPECT_EQ(pg[j], 0.0) << lat;
                EXPECT_TRUE(winds[j].calm) << lat;
                EXPECT_EQ(winds[j].speed, 0.0) << lat;
            } else {
                EXPECT_NE(pg[j], 0.0) << lat;
                EXPECT_FALSE(winds[j].calm) << lat;
                // The sign follows the cell: high pressure north of cells 1, 3 and 5.
                const int cell = CellOf(belts, lat);
                EXPECT_EQ(pg[j] > 0, cell % 2 == 1) << lat;
                // No sample may exceed the peak of the half sine, allowing only for rounding.
                EXPECT_LE(std::fabs(pg[j]), 20 / 11.1 + 1e-12) << lat;
            }
        }
    }
}

TEST(GlobalWindsBelts, BearingTurnsTheModelFrameOntoTheMap) {
    struct Case {
        double theta;
        double gradient;
        double bearing;
    };
    // A positive or zero gradient adds half a turn (30 gives 210, 300 gives 120), and a negative
    // one keeps theta. Results fall in (0, 360]: 180 plus 180 gives 360, and a kept 0 also gives
    // 360.
    const Case cases[] = {
        {30, 1.2, 210}, {30, -1.2, 30}, {300, 0.9, 120}, {300, -0.9, 300},
        {0, 1, 180},    {0, -1, 360},   {180, 1, 360},   {180, -1, 180},
        {90, 0, 270},  // a zero gradient counts as pointing south
        {359.5, 1, 179.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WindBearing(c.theta, c.gradient), c.bearing) << c.theta << " " << c.gradient;
}

TEST(GlobalWindsBelts, WindsAtOrBelowATenthOfAMetrePerSecondAreCalm) {
    struct Case {
        WindComponents uv;
        bool calm;
    };
    // The speed is the length of (U, V). A NaN speed counts as calm and an infinite one does not,
    // which means only a speed that compares greater than 0.1 is a wind.
    const Case cases[] = {
        {{0, 0}, true},
        {{0.06, 0.08}, true},  // exactly 0.1
        {{0, 0.1001}, false},
        {{-0.3, 0}, false},
        {{NAN, 1}, true},
        {{INFINITY, 0}, false},
    };
    for (const Case& c : cases) {
        // The lambda counts its calls: a wind that is not calm must ask for its bearing exactly
        // once, and a calm wind must never ask.
        int bearingCalls = 0;
        const LatitudeWind w = WindFromComponents(45, 1, c.uv, [&](double x, double y) {
            ++bearingCalls;
            return ReferenceBearing(x, y);
        });
        EXPECT_EQ(w.calm, c.calm) << c.uv.U << "," << c.uv.V;
        EXPECT_EQ(bearingCalls, c.calm ? 0 : 1);
        if (c.calm) {
            EXPECT_EQ(w.bearing, 0);
        }
    }
    // A southern latitude with a negative gradient must give back the plain bearing of (3, 4), and
    // the 3-4-5 triangle gives a speed of 5.
    const LatitudeWind w = WindFromComponents(-25, -1.5, {3, 4}, ReferenceBearing);
    EXPECT_DOUBLE_EQ(w.speed, 5);
    EXPECT_NEAR(w.bearing, ReferenceBearing(3, 4), 1e-12);  // two half turns cancel
}

TEST(GlobalWindsBelts, EachLatitudeIsHandedOnBeforeTheNextModelRun) {
    std::vector<std::string> log;
    // Returning (lat, 1) makes every sample a wind that is not calm, so every visit follows a real
    // model answer.
    const StraightIsobarModel model = [&](double lat, double period, double depth, double gradient) {
        EXPECT_DOUBLE_EQ(period, 1.5);
        EXPECT_EQ(depth, 1000);
        EXPECT_GE(gradient, 0);  // the model gets the gradient's magnitude
        log.push_back("model " + std::to_string(static_cast<int>(lat)));
        return WindComponents{lat, 1};
    };
    // The signed gradients each visit should report, taken from the same row and factor.
    const std::array<double, kSampleCount> pg = PressureGradientProfile(SeasonBelts(2), kDtR);
    int j = 0;
    ForEachLatitudeWind(SeasonBelts(2), 1.5, kDtR, model, ReferenceBearing, [&](const LatitudeWind& w) {
        EXPECT_EQ(w.latitude, SampleLatitude(j));
        EXPECT_DOUBLE_EQ(w.gradient, pg[j]);
        log.push_back("visit " + std::to_string(static_cast<int>(w.latitude)));
        ++j;
    });
    // There are eighteen samples, each giving one model entry and one visit entry.
    ASSERT_EQ(log.size(), 36u);
    for (int i = 0; i < kSampleCount; ++i) {
        const std::string lat = std::to_string(static_cast<int>(SampleLatitude(i)));
        // Strict alternation shows that each sample is visited before the next sample's model
        // runs, not after all the runs.
        EXPECT_EQ(log[2 * i], "model " + lat);
        EXPECT_EQ(log[2 * i + 1], "visit " + lat);
    }
}

TEST(GlobalWindsBelts, IdealizedWindsBlowIntoTheirQuadrantAtEveryRotationPeriod) {
    // The quadrant each sample latitude's wind points into: trade winds toward
    // the south-west and westerlies toward the north-east in the north, their
    // mirror images in the south.
    struct Band {
        // The band spans the latitudes from north down to south inclusive, and its wind bearing
        // must lie strictly between low and high.
        double north, south, low, high;
    };
    const Band bands[] = {
        {85, 65, 180, 270},  {55, 35, 0, 90},     {25, 5, 180, 270},
        {-5, -25, 270, 360}, {-35, -55, 90, 180}, {-65, -85, 270, 360},
    };
    // Periods of a third, one and three days, plus 33/96 and 288/96, which is 3 written another
    // way.
    for (double period : {1.0 / 3, 1.0, 3.0, 32 / 96.0 + 1 / 96.0, 288 / 96.0}) {
        for (const LatitudeWind& w : PureWinds(0, period)) {
            SCOPED_TRACE(testing::Message() << "period " << period << " latitude " << w.latitude);
            // The idealized row has no sample on a boundary, so a calm sample would be an error.
            ASSERT_FALSE(w.calm);
            for (const Band& b : bands) {
                if (w.latitude <= b.north && w.latitude >= b.south) {
                    EXPECT_GT(w.bearing, b.low);
                    EXPECT_LT(w.bearing, b.high);
                }
            }
        }
    }
}

TEST(GlobalWindsBelts, AShorterDayTurnsTheWindsFurtherFromTheGradient) {
    const std::array<LatitudeWind, kSampleCount> fast = PureWinds(0, 1.0 / 3);
    const std::array<LatitudeWind, kSampleCount> earth = PureWinds(0, 1);
    const std::array<LatitudeWind, kSampleCount> slow = PureWinds(0, 3);
    for (int j = 0; j < kSampleCount; ++j) {
        SCOPED_TRACE(SampleLatitude(j));
        // A shorter period must give a larger angle from the gradient force at every sample: a
        // third of a day more than one day, and one day more than three days.
        EXPECT_GT(AngleFromGradientForce(fast[j]), AngleFromGradientForce(earth[j]));
        EXPECT_GT(AngleFromGradientForce(earth[j]), AngleFromGradientForce(slow[j]));
    }
}

TEST(GlobalWindsBelts, EverySeasonAndPeriodGivesFiniteWinds) {
    for (int row = 0; row < kSeasonCount; ++row) {
        // Scroll values 32 to 288 in steps of 16 (17 periods) are turned into periods by dividing
        // by kRotationUnitsPerDay.
        for (int value = 32; value <= 288; value += 16) {
            for (const LatitudeWind& w : PureWinds(row, value / kRotationUnitsPerDay)) {
                SCOPED_TRACE(testing::Message() << row << " " << value << " " << w.latitude);
                EXPECT_TRUE(std::isfinite(w.speed));
                EXPECT_TRUE(std::isfinite(w.bearing));
                // Both ends of the range are allowed, because a calm wind has bearing 0 and
                // WindBearing can return 360.
                EXPECT_GE(w.bearing, 0);
                EXPECT_LE(w.bearing, 360);
            }
        }
    }
}
