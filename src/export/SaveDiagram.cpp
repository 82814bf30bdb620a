// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

bool VentarisWindow::_FileSaveDiagram_Action() { return true; }
