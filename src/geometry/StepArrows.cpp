// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::directionDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::directionDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::directionIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::directionIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::magnitudeDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::magnitudeDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::magnitudeIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::magnitudeIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::LatitudeDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::LatitudeDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::LatitudeIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::LatitudeIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::yDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::yDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::yIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::yIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::xDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::xDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::xIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::xIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::PGFDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::PGFDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::PGFIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::PGFIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::FrictionDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::FrictionDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::FrictionIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::FrictionIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec1MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec1MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec2MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec2MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::Vec3MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::Vec3MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::DirectionDecreaseCanvasD_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::DirectionDecreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::DirectionIncreaseCanvasD_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::DirectionIncreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::MagnitudeIncreaseCanvasD_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::MagnitudeIncreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::MagnitudeDecreaseCanvasD_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::MagnitudeDecreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::RotationIncreaseCanvasF_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::RotationIncreaseCanvasF_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::RotationDecreaseCanvasF_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::RotationDecreaseCanvasF_MouseDown(Canvas* sender, int X, int Y) { return false; }
