// The geometry every diagram shares: the bearing of a vector given by its
// components, and the two barbs of an arrow head pointing along a bearing.
// Both take the degrees-to-radians factor the window uses, so that their
// results are those of the diagrams, to the last bit.
#pragma once

#include <cstdint>
#include <functional>

// Bearing in degrees (clockwise from north: 0 north, 90 east, 180 south,
// 270 west) of the vector with east component x and north component y.
// The zero vector, and any vector with a component that is not a number,
// gives 0. The result runs from 0 up to 360; 360 itself only when a tiny west
// component rounds away against a northward one.
double BearingOf(double x, double y, double dtr);

// A bearing routine in the same convention, for computations that are handed
// the window's own (CalculateTheta) or, in tests, BearingOf with a factor.
using BearingFunction = std::function<double(double east, double north)>;

// Pixel offsets (x right, y down) of the two barbs of an arrow head pointing
// along `theta` degrees. A barb is drawn from the tip to the tip minus its
// offset. Each offset is truncated toward zero, so the two barbs of one head
// may differ by a pixel.
struct ArrowBarbs {
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    std::int64_t x2 = 0;
    std::int64_t y2 = 0;
    friend bool operator==(const ArrowBarbs&, const ArrowBarbs&) = default;
};
ArrowBarbs ArrowBarbsFor(double theta, double dtr);
