/*
 * Builds and reads the force set of the "Forces" tab, whose arrays hold forces 1 to n at indices 1
 * to n and the resultant at index 5. MakeRandomForces or SetForceFromRows fills the forces,
 * SumResultant then writes index 5, and ScaleForForces turns the largest magnitude into pixels.
 * RowsForPress maps a press on the diagram back to last-force row values, and the last two
 * functions turn results into the tab's texts.
 */
#include "sections/forces/ForceSet.h"

#include <algorithm>
#include <cmath>

bool MakeRandomForces(ForceSet& set, int n, double dtr, const RandomFunction& rnd, const BearingFunction& bearing) {
    // The magnitude cap shrinks with more forces: n = 3 gives 25, n = 4 gives 16.67.
    const double bound = 50.0 / static_cast<double>(n - 1);
    for (int k = 1; k <= n; ++k) {
        set.magnitude[k] = rnd() * bound;
        set.theta[k] = rnd() * 360.0;
        // Bearings run clockwise from north, so x takes the sine: theta 90 gives x = magnitude, y
        // = 0.
        set.x[k] = std::sin(set.theta[k] * dtr) * set.magnitude[k];
        set.y[k] = std::cos(set.theta[k] * dtr) * set.magnitude[k];
    }
    const double coin = rnd();
    // At 0.5 or above the random set stays as drawn; all 2n + 1 numbers are consumed either way.
    if (coin >= 0.5) return false;

    // The last force becomes the negated sum of the others. The sum runs in
    // the same order as the diagram's, so the diagram finds exactly zero.
    set.x[n] = 0;
    set.y[n] = 0;
    for (int i = 1; i <= n - 1; ++i) {
        set.x[n] = set.x[n] + set.x[i];
        set.y[n] = set.y[n] + set.y[i];
    }
    set.x[n] = -set.x[n];
    set.y[n] = -set.y[n];
    // Magnitude and bearing are derived from the summed components, not from the random draws
    // above.
    set.magnitude[n] = std::sqrt(set.x[n] * set.x[n] + set.y[n] * set.y[n]);
    set.theta[n] = bearing(set.x[n], set.y[n]);
    return true;
}

void SetForceFromRows(ForceSet& set, int k, std::int64_t magnitudeTenths, std::int64_t directionHalfDegrees,
                      double dtr) {
    set.magnitude[k] = static_cast<double>(magnitudeTenths) / 10.0;
    set.theta[k] = static_cast<double>(directionHalfDegrees) / 2.0;
    set.x[k] = std::sin(set.theta[k] * dtr) * set.magnitude[k];
    set.y[k] = std::cos(set.theta[k] * dtr) * set.magnitude[k];
}

double SumResultant(ForceSet& set, int n, const BearingFunction& bearing) {
    set.x[5] = 0;
    set.y[5] = 0;
    double largest = 0;
    for (int j = 1; j <= n; ++j) {
        largest = std::max(largest, set.magnitude[j]);
        set.x[5] = set.x[j] + set.x[5];
        set.y[5] = set.y[j] + set.y[5];
    }
    set.magnitude[5] = std::sqrt(set.x[5] * set.x[5] + set.y[5] * set.y[5]);
    set.theta[5] = bearing(set.x[5], set.y[5]);
    return largest;
}

ForceScale ScaleForForces(double radius, double largestMagnitude, bool fixedAtFifty) {
    ForceScale s;
    // Rounds up to a multiple of 5: largest 12.3 gives top 15, so a radius of 150 gives 10 pixels
    // per unit.
    s.top = fixedAtFifty ? 50.0 : 5.0 * std::ceil(largestMagnitude / 5.0);
    // All magnitudes zero: no scale (radius / 0 would have no finite value).
    s.pixelsPerUnit = s.top > 0 ? radius / s.top : 0.0;
    return s;
}

std::optional<LastForceRows> RowsForPress(const ForcesHitBox& box, int X, int Y, const BearingFunction& bearing) {
    // dy is flipped so that north, screen up, is positive, matching the force arrays.
    if (X < box.xMin || X > box.xMax || Y < box.yMin || Y > box.yMax) return std::nullopt;
    const double dx = static_cast<double>(X) - box.centerX;
    const double dy = box.centerY - static_cast<double>(Y);
    const double r = std::sqrt(dx * dx + dy * dy);
    if (!(r <= static_cast<double>(box.radius))) return std::nullopt;
    LastForceRows rows;
    // The rim gives 500 tenths (50.0) and half the radius gives 250; bearing 45.7 gives direction
    // 91.
    rows.magnitude = Trunc(500.0 * r / static_cast<double>(box.radius));
    rows.direction = Trunc(2.0 * bearing(dx, dy));
    return rows;
}

String BalanceVerdict(bool balanced, bool answeredBalanced) {
    const bool right = balanced == answeredBalanced;
    if (right)
        return balanced ? QStringLiteral("Correct, the forces are balanced.")
                        : QStringLiteral("Correct, the forces are unbalanced.");
    return balanced ? QStringLiteral("Incorrect, the forces are balanced.")
                    : QStringLiteral("Incorrect, the forces are unbalanced.");
}

String BalanceGrade(double resultantX, double resultantY) {
    // Both components must pass each threshold: (0.1, 3) misses the first and gets the middle
    // grade.
    if (std::abs(resultantX) < 0.2 && std::abs(resultantY) < 0.2) return QStringLiteral("Excellent!");
    if (std::abs(resultantX) < 5 && std::abs(resultantY) < 5)
        return QStringLiteral("Not bad if using graphing technique.");
    return QStringLiteral("Keep working on your calculations.");
}
