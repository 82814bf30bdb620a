// The logo canvases of the Overview, Vectors, Color Vectors, Adding Vectors,
// Forces and Global Winds tabs: a click anywhere on the logo shows the tab's
// "Big Ideas" in the Big Ideas window. No drags follow the click.
#include "app/VentarisWindow.h"
#include "ui/BigIdeasTexts.h"

bool VentarisWindow::QuillmoorCanvas0_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::Overview, CR));
    return false;
}

bool VentarisWindow::QuillmoorCanvasA_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::Vectors, CR));
    return false;
}

bool VentarisWindow::QuillmoorCanvasB_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::ColorVectors, CR));
    return false;
}

bool VentarisWindow::QuillmoorCanvasC_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::AddingVectors, CR));
    return false;
}

bool VentarisWindow::QuillmoorCanvasD_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::Forces, CR));
    return false;
}

bool VentarisWindow::QuillmoorCanvasF_MouseDown(Canvas* sender, int X, int Y) {
    ShowBigIdeas(BigIdeasText(BigIdeasTab::GlobalWinds, CR));
    return false;
}
