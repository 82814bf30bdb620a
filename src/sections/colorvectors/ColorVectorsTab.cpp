// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::AddingColorVectorsCanvasB_Paint(Canvas* sender, Graphics& g) {}
void VentarisWindow::ColorSpacePopupMenuB_Change(PopupMenu* sender) {}
void VentarisWindow::Vec1MagYScrollBarB_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec2MagYScrollBarB_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::Vec3MagYScrollBarB_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::ShowColorCubeCheckBoxB_Action(CheckBox* sender) {}
void VentarisWindow::ShowResultantCheckBoxB_Action(CheckBox* sender) {}
void VentarisWindow::ReverseOrderCheckBoxB_Action(CheckBox* sender) {}
void VentarisWindow::ShowComponentsCheckBoxB_Action(CheckBox* sender) {}
void VentarisWindow::ShowColorCheckBoxB_Action(CheckBox* sender) {}
void VentarisWindow::InfoTextB() {}
void VentarisWindow::DrawColorVectorDiagram(Graphics& g, int width, int height) {}
