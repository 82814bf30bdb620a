// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::ForcesCanvas_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::ForcesCanvas_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::ForcesCanvas_MouseDrag(Canvas* sender, int X, int Y) {}
void VentarisWindow::MagnitudeScrollBarD_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::BalancedForcesPopupMenuD_Change(PopupMenu* sender) {}
void VentarisWindow::DirectionScrollBarD_ValueChanged(ScrollBar* sender) {}
void VentarisWindow::NumberForcesPopupMenuD_Change(PopupMenu* sender) {}
void VentarisWindow::NewForcesButtonD_Action(PushButton* sender) {}
void VentarisWindow::BalancedButtonD_Action(PushButton* sender) {}
void VentarisWindow::UnbalancedButtonD_Action(PushButton* sender) {}
void VentarisWindow::ShowResultantCheckBoxD_Action(CheckBox* sender) {}
void VentarisWindow::ShowAnswerButtonD_Action(PushButton* sender) {}
void VentarisWindow::CreateRandomForces() {}
void VentarisWindow::InfoTextD() {}
String VentarisWindow::DrawBalancedForcesDiagram(Graphics& g, int width, int height) { return {}; }

// Shows or hides the Forces page's control groups: the resultant box, the two
// verdict buttons, the magnitude and direction rows, and the answer button.
void VentarisWindow::ShowHideVecotrInfoD(bool a, bool b, bool c, bool d) {
    ShowResultantCheckBoxD()->Visible(a);
    BalancedButtonD()->Visible(b);
    UnbalancedButtonD()->Visible(b);
    for (Control* row : std::initializer_list<Control*>{
             MagnitudeLabelD(), MagnitudeOutLabelD(), MagnitudeScrollBarD(), MagnitudeIncreaseCanvasD(),
             MagnitudeDecreaseCanvasD(), DirectionLabelD(), DirectionOutLabelD(), DirectionScrollBarD(),
             DirectionIncreaseCanvasD(), DirectionDecreaseCanvasD()})
        row->Visible(c);
    ShowAnswerButtonD()->Visible(d);
}
