// Not built yet: these handlers do nothing until their section is written.
#include "app/VentarisWindow.h"

void VentarisWindow::IntroductionCanvas_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::QuillmoorCanvasA_MouseDown(Canvas* sender, int X, int Y) { return false; }
bool VentarisWindow::QuillmoorCanvas0_MouseDown(Canvas* sender, int X, int Y) { return false; }
bool VentarisWindow::QuillmoorCanvasD_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::AboutCanvas_Paint(Canvas* sender, Graphics& g) {}
bool VentarisWindow::QuillmoorCanvasB_MouseDown(Canvas* sender, int X, int Y) { return false; }
bool VentarisWindow::QuillmoorCanvasC_MouseDown(Canvas* sender, int X, int Y) { return false; }
bool VentarisWindow::QuillmoorCanvasF_MouseDown(Canvas* sender, int X, int Y) { return false; }
void VentarisWindow::IntroductionPopupMenu_Change(PopupMenu* sender) {}
