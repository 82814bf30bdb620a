// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::WindCanvasE_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::WindCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::WindPopupMenuE_Change(PopupMenu* sender) {}
bool VentarisWindow::QuillmoorCanvasE_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::ChallengePopupMenuE_Change(PopupMenu* sender) {}
void VentarisWindow::PGFScrollBarE_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::FrictionScrollBarE_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::LatitudeScrollBarE_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::ShowWindCheckBoxE_Action(CheckBox* sender) {}
void VentarisWindow::ShowPGFCheckBoxE_Action(CheckBox* sender) {}
void VentarisWindow::ShowFrictionCheckBoxE_Action(CheckBox* sender) {}
void VentarisWindow::ShowCoriolisCheckBoxE_Action(CheckBox* sender) {}
void VentarisWindow::ShowCentrifugalCheckBoxE_Action(CheckBox* sender) {}
void VentarisWindow::CalculateWind(double latitude, double rotationPeriod, double layerHeight, double pressureGradient, double curvature, double radius) {}
void VentarisWindow::InfoTextE() {}
void VentarisWindow::DrawWindForcesDiagram(Graphics& g, int width, int height) {}
