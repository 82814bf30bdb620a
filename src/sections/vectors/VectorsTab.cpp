// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::VectorCanvasA_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::VectorCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::VectorCanvasA_MouseDrag(Canvas* sender, int X, int Y) {}
void VentarisWindow::magnitudeScrollBarA_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::directionScrollBarA_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::directionScrollBarA_MouseMove(ScrollBar* sender, int X, int Y) {}
void VentarisWindow::yScrollBarA_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::xScrollBarA_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::ShowQuestionAnswerButtonA_Action(PushButton* sender) {}
void VentarisWindow::ExploreTestPopupMenuA_Change(PopupMenu* sender) {}
void VentarisWindow::VectorViewPopupMenuA_Change(PopupMenu* sender) {}
void VentarisWindow::PolarCheckBoxA_Action(CheckBox* sender) {}
void VentarisWindow::RectangularCheckBoxA_Action(CheckBox* sender) {}
void VentarisWindow::CreateRandomVector() {}
void VentarisWindow::InfoTextA() {}
void VentarisWindow::ShowHideVecotrInfoA(bool a, bool b) {}
void VentarisWindow::UpdateXscrollbarA() {}
void VentarisWindow::UpdateYscrollbarA() {}
void VentarisWindow::DrawVectorPlot(Graphics& g, int width, int height) {}
