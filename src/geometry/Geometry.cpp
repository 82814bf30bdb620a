// The window's two geometry methods, shared by every section diagram.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "geometry/VectorGeometry.h"

double VentarisWindow::CalculateTheta(double x, double y) { return BearingOf(x, y, DtR); }

// Leaves the barb offsets in aX1, aY1, aX2, aY2 for the caller to read at once.
void VentarisWindow::CalculateArrowHead(double theta) {
    const ArrowBarbs b = ArrowBarbsFor(theta, DtR);
    aX1 = b.x1;
    aY1 = b.y1;
    aX2 = b.x2;
    aY2 = b.y2;
}

void DrawArrowHead(class VentarisWindow& w, Graphics& g, double tipX, double tipY, double bearing) {
    w.CalculateArrowHead(bearing);
    g.DrawLine(tipX, tipY, tipX - static_cast<double>(w.aX1), tipY - static_cast<double>(w.aY1));
    g.DrawLine(tipX, tipY, tipX - static_cast<double>(w.aX2), tipY - static_cast<double>(w.aY2));
}
