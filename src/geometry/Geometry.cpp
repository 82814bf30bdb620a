// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

double VentarisWindow::CalculateTheta(double x, double y) { return 0; }
void VentarisWindow::CalculateArrowHead(double theta) {}
