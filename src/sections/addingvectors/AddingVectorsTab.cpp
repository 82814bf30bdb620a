// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::AddingVectorsCanvasC_Paint(Canvas* sender, Graphics& g) {}
void VentarisWindow::Vec1MagYScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec2MagYScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::NumberVectorsPopupMenuC_Change(PopupMenu* sender) {}
void VentarisWindow::HowAddPopupMenuC_Change(PopupMenu* sender) {}
void VentarisWindow::VectorsFromOriginCheckBoxC_Action(CheckBox* sender) {}
void VentarisWindow::Vec3MagYScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec1DirXScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec2DirXScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec3DirXScrollBarC_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::MagDirComponentsPopupMenuC_Change(PopupMenu* sender) {}
void VentarisWindow::ShowResultantCheckBoxC_Action(CheckBox* sender) {}
void VentarisWindow::ReverseOrderCheckBoxC_Action(CheckBox* sender) {}
void VentarisWindow::ShowPolarCheckBoxC_Action(CheckBox* sender) {}
void VentarisWindow::ShowRectangularCheckBoxC_Action(CheckBox* sender) {}
void VentarisWindow::CreateVectorsForAdding() {}
void VentarisWindow::InfoTextC() {}
void VentarisWindow::DrawAddingVectorsPlot(Graphics& g, int width, int height) {}
