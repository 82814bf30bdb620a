#include "app/VentarisWindow.h"

// Brings the newly shown section up to date: its explanation text, and for the
// four sections whose diagrams depend on it, a redraw.
void VentarisWindow::NavigationTabPanel_Change(TabPanel* sender) {
    switch (sender->Value()) {
        case 1:
            InfoTextA();
            VectorCanvasA()->Refresh(true);
            break;
        case 2:
            InfoTextB();
            AddingColorVectorsCanvasB()->Refresh(true);
            break;
        case 3:
            InfoTextC();
            AddingVectorsCanvasC()->Refresh(true);
            break;
        case 4:
            InfoTextD();
            CreateRandomForces();
            ForcesCanvas()->Refresh(true);
            break;
        case 5:
            InfoTextE();
            break;
        case 6:
            InfoTextF();
            break;
    }
}
