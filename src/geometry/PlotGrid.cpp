/*
 * Draws a polar grid clipped to a square. Rings that fit inside are full circles, and the parts of
 * larger rings that reach into the corners are stepped polylines. Spokes run every 15 degrees.
 * Ring radii are truncated to whole pixels, and the colours come from the caller.
 */
#include "geometry/PlotGrid.h"

#include <cmath>

namespace {
// The lines through the centre every 15 degrees, edge to edge of the square.
void DrawSquareSpokes(Graphics& g, double cx, double cy, double r, double dtr, Color major, Color minor) {
    // a and a+180 (and 0 and 360) give the same line, so each spoke is drawn more than once. The
    // branch picks the pair of square edges the line meets, which keeps |t| at or below 1 so both
    // ends stay on the square.
    for (int a = 0; a <= 360; a += 15) {
        g.ForeColor = a % 45 == 0 ? major : minor;
        if (a <= 45 || a > 315) {
            const double t = std::tan((a - 360) * dtr);
            g.DrawLine(cx + r * t, cy - r, cx - r * t, cy + r);
        } else if (a <= 135) {
            const double t = std::tan((90 - a) * dtr);
            g.DrawLine(cx + r, cy - r * t, cx - r, cy + r * t);
        } else if (a <= 225) {
            const double t = std::tan((180 - a) * dtr);
            g.DrawLine(cx + r * t, cy + r, cx - r * t, cy - r);
        } else {
            const double t = std::tan((270 - a) * dtr);
            g.DrawLine(cx - r, cy + r * t, cx + r, cy - r * t);
        }
    }
}
}  // namespace

void DrawSquarePolarGrid(Graphics& g, double cx, double cy, double r, double extent, double dtr, Color major,
                         Color minor) {
    auto shade = [&](std::int64_t i) { return i % 5 == 0 ? major : minor; };
    for (std::int64_t i = 1; i <= extent; ++i) {
        const double q = static_cast<double>(Trunc(i * r / extent));
        g.ForeColor = shade(i);
        g.DrawOval(cx - q + 1, cy - q + 1, 2 * q, 2 * q);
    }
    // The square's corner lies sqrt(2)·extent units out; with extent 10, last is Trunc(sqrt(200))
    // = 14, so rings 11 to 14 get corner arcs.
    const std::int64_t last = Trunc(std::sqrt(2 * extent * extent));
    for (std::int64_t i = Trunc(extent + 1); i <= last; ++i) {
        const double q = static_cast<double>(Trunc(i * r / extent));
        g.ForeColor = shade(i);
        const double qq = q * q;
        // xp is where the ring crosses the top edge: for r 100 and q 120, xp = sqrt(4400) ≈ 66.3.
        // x then steps one pixel at a time up to r, mirrored into all four corners.
        double xp = std::sqrt(qq - r * r);
        double yp = r;
        for (double x = xp + 1; x <= r; x += 1) {
            const double y = std::sqrt(qq - x * x);
            g.DrawLine(cx + xp, cy - yp, cx + x, cy - y);
            g.DrawLine(cx - xp, cy - yp, cx - x, cy - y);
            g.DrawLine(cx + xp, cy + yp, cx + x, cy + y);
            g.DrawLine(cx - xp, cy + yp, cx - x, cy + y);
            xp = x;
            yp = y;
        }
    }
    DrawSquareSpokes(g, cx, cy, r, dtr, major, minor);
}
