// The adding-vectors plot: the section diagram of the "Adding Vectors" tab.
// One routine rebuilds it from the tab's controls on a Graphics of any size;
// the canvas paints with it and Save Diagram draws it into its picture.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "geometry/PlotGrid.h"
#include "sections/addingvectors/VectorSum.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kThinPen = 1;
constexpr double kThickPen = 3;

void drawTexts(Graphics& g, const std::vector<PlotText>& texts) {
    for (const PlotText& t : texts) {
        g.ForeColor = t.color;
        g.Bold = t.bold;
        g.DrawString(t.text, t.x, t.y);
    }
    g.Bold = false;
}
}  // namespace

void VentarisWindow::AddingVectorsCanvasC_Paint(Canvas* sender, Graphics& g) {
    DrawAddingVectorsPlot(g, g.Width(), g.Height());
}

void VentarisWindow::DrawAddingVectorsPlot(Graphics& g, int width, int height) {
    const int W = width;
    const int H = height;

    // Frame and drawing state.
    centerX = W / 2.0;
    centerY = H / 2.0 - 40;
    // Half the side of the plot square that the grids fill, in pixels.
    const double plotRadius = std::min(W, H) / 2.0 - 70;
    g.ForeColor = kWhite;
    g.FillRect(0, 0, W, H);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;
    g.ForeColor = kLabelGrey;
    g.PenWidth = kThinPen;

    // The tab's state, read from its controls.
    VectorInputs in;
    in.inputMode = MagDirComponentsPopupMenuC()->ListIndex();
    in.numberRow = NumberVectorsPopupMenuC()->ListIndex();
    in.magY[1] = Vec1MagYScrollBarC()->Value();
    in.dirX[1] = Vec1DirXScrollBarC()->Value();
    in.magY[2] = Vec2MagYScrollBarC()->Value();
    in.dirX[2] = Vec2DirXScrollBarC()->Value();
    if (in.numberRow == 1) {
        in.magY[3] = Vec3MagYScrollBarC()->Value();
        in.dirX[3] = Vec3DirXScrollBarC()->Value();
    }
    const std::int64_t view = HowAddPopupMenuC()->ListIndex();
    const bool showResultant = ShowResultantCheckBoxC()->Value();

    // Axis labels, the vectors and their sum, the value tables, the scale.
    drawTexts(g, AxisLabels(in.inputMode, centerX, centerY, plotRadius));
    const VectorSum v = SumVectors(in, DtR, [this](double x, double y) { return CalculateTheta(x, y); });
    drawTexts(g, ValueTables(v, in.inputMode, view, showResultant, centerX, plotRadius, H));
    const double gridExtent = GridExtent(v);  // units from the centre to the edge of the grid
    const double pixelsPerUnit = plotRadius / gridExtent;

    // The short names of the drawing below.
    const int n = v.vecCount;
    const double cx = centerX;
    const double cy = centerY;
    const double r = plotRadius;
    const double E = gridExtent;
    const double s = pixelsPerUnit;
    auto px = [&](double east) { return cx + east * s; };
    auto py = [&](double north) { return cy - north * s; };
    auto head = [&](double tx, double ty, double bearing) { DrawArrowHead(*this, g, tx, ty, bearing); };
    auto fifthGrey = [](std::int64_t i) { return i % 5 == 0 ? kLabelGrey : kGridGrey; };

    auto polarGrid = [&] {
        g.PenWidth = kThinPen;
        DrawSquarePolarGrid(g, cx, cy, r, E, DtR, kLabelGrey, kGridGrey);
    };

    // Dotted lines every unit; the frame stands in for the lines at the edge.
    auto rectangularGrid = [&] {
        const double dot = static_cast<double>(spaceDot);
        for (std::int64_t j = Trunc(1 - E); j <= E - 1; ++j) {
            g.ForeColor = fifthGrey(j);
            const std::int64_t q = Trunc(j * r / E);
            if (dot <= 0) continue;
            for (double m = 0; m <= 2 * r - dot; m += dot) {
                g.DrawLine(cx + 1 + q, cy - r + 1 + m, cx + 1 + q, cy - r + 2 + m);
                g.DrawLine(cx - r + 1 + m, cy + 1 + q, cx - r + 2 + m, cy + 1 + q);
            }
        }
    };

    auto frame = [&] {
        g.ForeColor = kLabelGrey;
        g.DrawRect(cx - r + 1, cy - r + 1, 2 * r, 2 * r);
    };

    // The vectors from the origin of views 0 and 3, their tips kept in whole pixels.
    auto vectorFromOrigin = [&](int k) {
        g.ForeColor = VecColor(k);
        g.PenWidth = kThickPen;
        canvasX[k] = Trunc(cx + v.vecX[k] * s);
        canvasY[k] = Trunc(cy - v.vecY[k] * s);
        g.DrawLine(cx, cy, canvasX[k], canvasY[k]);
        if (v.vecMag[k] > 0) head(canvasX[k], canvasY[k], v.vecDir[k]);
    };

    // Views 1 and 2 chain the vectors in input order or, asked, from the last.
    const bool reverse = ReverseOrderCheckBoxC()->Value();
    const int first = reverse ? n : 1;
    const int step = reverse ? -1 : 1;
    auto chainOrder = [&](auto&& each) {
        for (int k = first; reverse ? k >= 1 : k <= n; k += step) each(k);
    };

    auto vectorsFromOriginBehind = [&](bool vivid) {
        g.PenWidth = kThickPen;
        for (int k = 1; k <= n; ++k) {
            g.ForeColor = vivid ? VecColor(k) : VecLight(k);
            g.DrawLine(cx, cy, px(v.vecX[k]), py(v.vecY[k]));
            if (v.vecMag[k] > 0) head(px(v.vecX[k]), py(v.vecY[k]), v.vecDir[k]);
        }
    };

    if (view == 0 || view == 3) {
        if (ShowPolarCheckBoxC()->Value()) polarGrid();
        if (ShowRectangularCheckBoxC()->Value()) rectangularGrid();
        frame();
        for (int k = 1; k <= n; ++k) vectorFromOrigin(k);
        if (showResultant) vectorFromOrigin(kResultant);
    }

    if (view == 0 && VectorsFromOriginCheckBoxC()->Value()) {
        // Each vector's north component from the origin, then its east one on to the tip.
        g.PenWidth = kThickPen;
        for (int k = 1; k <= n; ++k) {
            const double tx = px(v.vecX[k]);
            const double ty = py(v.vecY[k]);
            g.ForeColor = VecLight(k);
            g.DrawLine(cx, cy, cx, ty);
            if (v.vecY[k] != 0) head(cx, ty, v.vecY[k] > 0 ? 0 : 180);
            g.ForeColor = VecPale(k);
            g.DrawLine(cx, ty, tx, ty);
            if (v.vecX[k] != 0) head(tx, ty, v.vecX[k] > 0 ? 90 : 270);
        }
    }

    if (view == 1) {
        rectangularGrid();
        frame();
        if (VectorsFromOriginCheckBoxC()->Value()) vectorsFromOriginBehind(false);
        g.PenWidth = kThickPen;
        double sumX = 0, sumY = 0;
        chainOrder([&](int k) {
            if (!(v.vecMag[k] > 0)) return;
            g.ForeColor = VecColor(k);
            g.DrawLine(px(sumX), py(sumY), px(sumX + v.vecX[k]), py(sumY + v.vecY[k]));
            head(px(sumX + v.vecX[k]), py(sumY + v.vecY[k]), v.vecDir[k]);
            sumX += v.vecX[k];
            sumY += v.vecY[k];
        });
        if (showResultant) {
            g.ForeColor = VecColor(kResultant);
            g.DrawLine(cx, cy, px(v.vecX[kResultant]), py(v.vecY[kResultant]));
            if (v.vecX[kResultant] != 0 || v.vecY[kResultant] != 0)
                head(px(v.vecX[kResultant]), py(v.vecY[kResultant]), v.vecDir[kResultant]);
        }
    }

    if (view == 2) {
        rectangularGrid();
        frame();
        if (VectorsFromOriginCheckBoxC()->Value()) vectorsFromOriginBehind(true);
        g.PenWidth = kThickPen;
        // The components lie side by side, three pixels apart; a zero one takes no place.
        std::int64_t d = -3;
        double sumY = 0;
        chainOrder([&](int k) {
            if (v.vecY[k] == 0) return;
            g.ForeColor = VecLight(k);
            g.DrawLine(cx + d, py(sumY), cx + d, py(sumY + v.vecY[k]));
            head(cx + d, py(sumY + v.vecY[k]), v.vecY[k] > 0 ? 0 : 180);
            sumY += v.vecY[k];
            d += 3;
        });
        d = -3;
        double sumX = 0;
        chainOrder([&](int k) {
            if (v.vecX[k] == 0) return;
            g.ForeColor = VecPale(k);
            g.DrawLine(px(sumX), cy - d, px(sumX + v.vecX[k]), cy - d);
            head(px(sumX + v.vecX[k]), cy - d, v.vecX[k] > 0 ? 90 : 270);
            sumX += v.vecX[k];
            d += 3;
        });
        if (showResultant) {
            const double rx = px(v.vecX[kResultant]);
            const double ry = py(v.vecY[kResultant]);
            g.ForeColor = VecPale(kResultant);
            g.DrawLine(rx, cy, rx, ry);
            head(rx, ry, v.vecX[kResultant] > 0 ? 90 : 270);
            g.ForeColor = VecLight(kResultant);
            g.DrawLine(cx, ry, rx, ry);
            head(rx, ry, v.vecY[kResultant] > 0 ? 0 : 180);
            g.ForeColor = VecColor(kResultant);
            g.DrawLine(cx, cy, rx, ry);
            if (v.vecX[kResultant] != 0 || v.vecY[kResultant] != 0) head(rx, ry, v.vecDir[kResultant]);
        }
    }
}
