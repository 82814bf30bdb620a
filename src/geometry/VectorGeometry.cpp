/*
 * Turns a vector's east and north components into a compass bearing, and a bearing into the two
 * barb offsets of an arrow head, both through the caller's degree factor dtr.
 */
#include "geometry/VectorGeometry.h"

#include "platform/Types.h"

#include <cmath>

double BearingOf(double x, double y, double dtr) {
    // Each test is written so that a component that is not a number fails
    // every comparison and ends at 0.
    if (x == 0) {
        if (y > 0) return 0;
        if (y < 0) return 180;
        return 0;
    }
    if (y == 0) {
        if (x > 0) return 90;
        if (x < 0) return 270;
        return 0;
    }
    if (x > 0) {
        if (y > 0) return std::atan(x / y) / dtr;
        if (y < 0) return 180 - std::atan(x / (-y)) / dtr;
        return 0;
    }
    if (x < 0) {
        if (y > 0) return 360 - std::atan((-x) / y) / dtr;
        if (y < 0) return 180 + std::atan(x / y) / dtr;
        return 0;
    }
    return 0;
}

ArrowBarbs ArrowBarbsFor(double theta, double dtr) {
    constexpr double kBarbLength = 8;
    ArrowBarbs b;
    // The barbs lie 30 degrees either side of the reverse bearing. For theta 0 and dtr π/180, x1 =
    // Trunc(8·sin 210°) = -4 and y1 = Trunc(-6.93) = -6.
    b.x1 = Trunc(kBarbLength * std::sin((210 - theta) * dtr));
    b.y1 = Trunc(kBarbLength * std::cos((210 - theta) * dtr));
    b.x2 = Trunc(kBarbLength * std::sin((150 - theta) * dtr));
    b.y2 = Trunc(kBarbLength * std::cos((150 - theta) * dtr));
    return b;
}
