// File > Save Diagram: the current section's diagram drawn into an
// 800 x 700 picture and handed to the export dialog.
#include "app/VentarisWindow.h"
#include "platform/Dialogs.h"

namespace {
// The plot values that the mouse handlers of the canvases read: a save must
// not leave them describing the picture instead of the canvas.
struct PlotValues {
    double centerX, centerY;
    std::int64_t radius, xmin, xmax, ymin, ymax;
};
}  // namespace

bool VentarisWindow::_FileSaveDiagram_Action() {
    Picture pic(800, 700, 32);
    Graphics& g = pic.Graphics();
    const std::int64_t tab = NavigationTabPanel()->Value();
    if (tab == 0 || tab == 7) {
        MsgBox(QStringLiteral("Picture can't be saved from this tab panel."));
        return false;
    }
    const PlotValues kept{centerX, centerY, canvasRadius, canvasXmin, canvasXmax, canvasYmin, canvasYmax};
    auto restore = [&] {
        centerX = kept.centerX;
        centerY = kept.centerY;
        canvasRadius = kept.radius;
        canvasXmin = kept.xmin;
        canvasXmax = kept.xmax;
        canvasYmin = kept.ymin;
        canvasYmax = kept.ymax;
    };
    try {
        if (tab == 1) DrawVectorPlot(g, g.Width(), g.Height());
        else if (tab == 2) DrawColorVectorDiagram(g, g.Width(), g.Height());
        else if (tab == 3) DrawAddingVectorsPlot(g, g.Width(), g.Height());
        else if (tab == 4) DrawBalancedForcesDiagram(g, g.Width(), g.Height());  // the verdict is the canvas's
        else if (tab == 5) DrawWindForcesDiagram(g, g.Width(), g.Height());
        else if (tab == 6) DrawGlobalWindDiagram(g, g.Width(), g.Height());
    } catch (...) {
        restore();
        throw;
    }
    restore();

    if (ExportPicture(pic))
        MsgBox(QStringLiteral("Picture was saved"));
    else
        MsgBox(QStringLiteral("Picture was not saved") + CR + CR +
               QStringLiteral("If using PC and image not saved, check that have a recent version of QuickTime.  "
                              "If not, save as BMP file."));
    return true;
}
