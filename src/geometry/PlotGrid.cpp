#include "geometry/PlotGrid.h"

#include <cmath>

void DrawSquareSpokes(Graphics& g, double cx, double cy, double r, double dtr, Color major, Color minor) {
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
