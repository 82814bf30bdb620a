#include "app/VentarisWindow.h"

// Brings the newly shown section up to date: its explanation text, and for the
// four sections whose diagrams depend on it, a redraw.
void VentarisWindow::NavigationTabPanel_Change(TabPanel* sender) {
    if (sender->Value() == 1) {
        InfoTextA();
        VectorCanvasA()->Refresh(true);
    } else if (sender->Value() == 2) {
        InfoTextB();
        AddingColorVectorsCanvasB()->Refresh(true);
    } else if (sender->Value() == 3) {
        InfoTextC();
        AddingVectorsCanvasC()->Refresh(true);
    } else if (sender->Value() == 4) {
        InfoTextD();
        CreateRandomForces();
        ForcesCanvas()->Refresh(true);
    } else if (sender->Value() == 5) {
        InfoTextE();
    } else if (sender->Value() == 6) {
        InfoTextF();
    }
}
