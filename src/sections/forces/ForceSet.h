// The arithmetic of the "Forces" tab, kept apart from the widgets: the random
// force sets, the last force taken from its two rows, the resultant, the
// diagram's scale, the drag mapping and the verdicts.
#pragma once

#include "geometry/VectorGeometry.h"
#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Forces 1 to n (n = 3 or 4) at indices 1 to n, the resultant at index 5;
// index 0 is never used. Bearings in degrees clockwise from north; x east,
// y north.
struct ForceSet {
    std::array<double, 6> magnitude{};
    std::array<double, 6> theta{};
    std::array<double, 6> x{};
    std::array<double, 6> y{};
};

// A uniform random number in [0, 1).
using RandomFunction = std::function<double()>;

// Replaces forces 1 to n with random ones. Each force takes two numbers
// (magnitude below 50 / (n - 1), then bearing below 360), and one more decides:
// below 0.5 the last force is replaced by the negated sum of the others. So
// every call takes exactly 2n + 1 numbers. The other indices keep their values.
// Returns true when the last force was made to balance the others.
bool MakeRandomForces(ForceSet& set, int n, double dtr, const RandomFunction& rnd, const BearingFunction& bearing);

// Sets force k from the last-force rows: magnitude in tenths, bearing in
// half degrees.
void SetForceFromRows(ForceSet& set, int k, std::int64_t magnitudeTenths, std::int64_t directionHalfDegrees,
                      double dtr);

// Adds forces 1 to n into the resultant (index 5) and gives the largest of
// the n force magnitudes (the resultant's not included).
double SumResultant(ForceSet& set, int n, const BearingFunction& bearing);

// The diagram's scale: the magnitude that the plot circle stands for (a
// multiple of 5, or 50 when fixed) and the pixels per unit of magnitude.
struct ForceScale {
    double top = 0;
    double pixelsPerUnit = 0;
    // False when every magnitude is zero: there is then no scale at all, and
    // nothing scaled is drawn.
    bool usable() const { return top > 0; }
};
ForceScale ScaleForForces(double radius, double largestMagnitude, bool fixedAtFifty);

// Where the diagram last drawn stands: its centre and its hit box.
struct ForcesHitBox {
    double centerX = 0, centerY = 0;
    std::int64_t xMin = 0, xMax = 0, yMin = 0, yMax = 0, radius = 0;
};

// The values of the two last-force rows for a press at (X, Y) on the
// diagram: magnitude tenths (the rim of the plot circle is 50.0) and half
// degrees of bearing. Nothing when the press misses the box or the circle.
struct LastForceRows {
    std::int64_t magnitude = 0;
    std::int64_t direction = 0;
};
std::optional<LastForceRows> RowsForPress(const ForcesHitBox& box, int X, int Y, const BearingFunction& bearing);

// The answer to "Are These Forces Balanced?": the truth compared with the
// student's answer (true for "Balanced").
String BalanceVerdict(bool balanced, bool answeredBalanced);
// The grade of "Modify Force to Balance All", from the resultant's components.
String BalanceGrade(double resultantX, double resultantY);
