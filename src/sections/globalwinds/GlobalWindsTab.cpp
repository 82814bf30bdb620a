// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::GlobalWindCanvasF_Paint(Canvas* sender, Graphics& g) {}
void VentarisWindow::SeasonPopupMenuf_Change(PopupMenu* sender) {}
void VentarisWindow::RotationScrollBarF_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::InfoTextF() {}
void VentarisWindow::DrawGlobalWindDiagram(Graphics& g, int width, int height) {}
