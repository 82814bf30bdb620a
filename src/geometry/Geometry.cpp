// The window's two geometry methods, shared by every section diagram.
#include "app/VentarisWindow.h"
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
