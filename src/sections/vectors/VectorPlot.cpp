// The vector plot of the "Vectors" tab: grids, frame, the annotations of the
// current view and mode, and the vector on top. One routine draws it on any
// Graphics; the canvas's Paint and Save Diagram both use it.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "geometry/PlotGrid.h"
#include "sections/vectors/VectorPlotModel.h"

#include <cmath>

namespace {
const Color kWhite = RGB(255, 255, 255);
const Color kDarkGrid = RGB(175, 175, 175);
const Color kLightGrid = RGB(220, 220, 220);
const Color kBlue = RGB(0, 0, 255);
const Color kMagenta = RGB(255, 0, 255);
const Color kGreen = RGB(0, 175, 0);
const Color kRed = RGB(255, 0, 0);

void drawText(Graphics& g, const VectorPlotText& t) {
    g.ForeColor = t.color;
    g.DrawString(t.text, t.x, t.y);
}

// Dotted lines every tenth of the plot, each dot a separate 1-pixel line.
void drawRectangularGrid(Graphics& g, double cx, double cy, double R, std::int64_t spaceDot) {
    if (spaceDot < 1) return;  // no dot period: nothing sensible to draw
    const double s = static_cast<double>(spaceDot);
    for (int i = -9; i <= 9; ++i) {
        g.ForeColor = i % 5 == 0 ? kDarkGrid : kLightGrid;
        const double p = static_cast<double>(Trunc(i * R / 10));
        for (std::int64_t k = 0; static_cast<double>(k) <= 2 * R - s; k += spaceDot) {
            const double kk = static_cast<double>(k);
            g.DrawLine(cx + 1 + p, cy - R + 1 + kk, cx + 1 + p, cy - R + 1 + kk + 1);
            g.DrawLine(cx - R + 1 + kk, cy + 1 + p, cx - R + 1 + kk + 1, cy + 1 + p);
        }
    }
}

void drawPolarGrid(Graphics& g, double cx, double cy, double R, double dtr) {
    g.PenWidth = 1;
    DrawSquarePolarGrid(g, cx, cy, R, 10, dtr, kDarkGrid, kLightGrid);
}

// The answer's construction: ring labels, direction line and label, and the
// north and east components as arrows from the centre to the vector's tip.
void drawConstruction(class VentarisWindow* w, Graphics& g, const VectorPlotModel& md, std::int64_t view) {
    const double cx = md.geo.cx, cy = md.geo.cy, R = md.geo.r, dtr = w->DtR;
    if (w->PolarCheckBoxA()->Value()) {
        g.ForeColor = kBlue;
        double h = 0.5 * R * std::sin(45 * dtr);
        double k = 0.5 * R * std::cos(45 * dtr);
        g.DrawString(QStringLiteral("5"), cx + h, cy + k);
        g.DrawString(QStringLiteral("5"), cx - h, cy - k);
        if (view == 0) {
            h = 2 * h;
            k = 2 * k;
        } else {
            h = R * std::sin(45 * dtr);
            k = R * std::cos(45 * dtr);
        }
        g.DrawString(QStringLiteral("10"), cx + h, cy + k);
        g.DrawString(QStringLiteral("10"), cx - h, cy - k);
    }

    g.ForeColor = kMagenta;
    g.PenWidth = 1;
    g.DrawLine(cx, cy, cx + R * std::sin(md.d * dtr), cy - R * std::cos(md.d * dtr));
    if (md.directionLabel) drawText(g, *md.directionLabel);

    g.ForeColor = kRed;
    g.PenWidth = 3;
    g.DrawLine(cx, cy, cx, cy - md.n);
    if (md.n != 0 && md.m > 0) DrawArrowHead(*w, g, cx, cy - md.n, md.n > 0 ? 0 : 180);

    g.ForeColor = kGreen;
    g.PenWidth = 3;
    g.DrawLine(cx, cy - md.n, cx + md.e, cy - md.n);
    if (md.e != 0 && md.m > 0) DrawArrowHead(*w, g, cx + md.e, cy - md.n, md.e > 0 ? 90 : 270);
}

void drawAxisLabels(Graphics& g, const VectorPlotModel& md) {
    g.Bold = true;
    for (const VectorPlotText& t : md.axisLabels) drawText(g, t);
    g.Bold = false;
}

void drawRow(Graphics& g, const std::optional<VectorPlotText>& t) {
    if (t) drawText(g, *t);
}
}  // namespace

void VentarisWindow::VectorCanvasA_Paint(Canvas* sender, Graphics& g) { DrawVectorPlot(g, g.Width(), g.Height()); }

void VentarisWindow::DrawVectorPlot(Graphics& g, int width, int height) {
    VectorPlotInputs in;
    in.width = width;
    in.height = height;
    in.view = VectorViewPopupMenuA()->ListIndex();
    in.mode = ExploreTestPopupMenuA()->ListIndex();
    in.showAnswer = ShowAnswerA;
    in.dtr = DtR;
    if (in.view == 0) {
        in.magnitude = magnitudeScrollBarA()->Value();
        in.direction = directionScrollBarA()->Value();
    } else if (in.view > 0) {
        in.x = xScrollBarA()->Value();
        in.y = yScrollBarA()->Value();
    }
    const VectorPlotModel md = VectorPlotModelFor(in);

    // The plot centre and hit box stay behind for the mouse input.
    centerX = md.geo.cx;
    centerY = md.geo.cy;
    canvasRadius = md.geo.radius;
    canvasXmin = md.geo.xmin;
    canvasXmax = md.geo.xmax;
    canvasYmin = md.geo.ymin;
    canvasYmax = md.geo.ymax;
    const double cx = md.geo.cx, cy = md.geo.cy, R = md.geo.r;

    g.ForeColor = kWhite;
    g.FillRect(0, 0, width, height);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;
    g.PenWidth = 1;

    if (in.view == 0) ShowHideVecotrInfoA(false, true);
    else if (in.view > 0) ShowHideVecotrInfoA(true, false);
    // A target too small to hold a plot stays blank.
    if (!(R > 0)) return;

    if (RectangularCheckBoxA()->Value()) drawRectangularGrid(g, cx, cy, R, spaceDot);
    if (PolarCheckBoxA()->Value()) drawPolarGrid(g, cx, cy, R, DtR);

    g.ForeColor = kDarkGrid;
    g.PenWidth = 1;
    g.DrawRect(cx + 1 - R, cy + 1 - R, 2 * R, 2 * R);

    if (in.view >= 0) {
        drawAxisLabels(g, md);
        if (md.construction) drawConstruction(this, g, md, in.view);
        // The rows stand apart in the value column: their order does not matter.
        drawRow(g, md.magnitudeRow);
        drawRow(g, md.directionRow);
        drawRow(g, md.northRow);
        drawRow(g, md.eastRow);
    }

    if (md.m > 0) {
        g.ForeColor = kBlue;
        g.PenWidth = 3;
        const double tx = cx + md.e, ty = cy - md.n;
        g.DrawLine(cx, cy, tx, ty);
        DrawArrowHead(*this, g, tx, ty, md.d);
    }
}

// Shows the step rows of the current view and hides the others: a for the
// component rows, b for the magnitude and direction rows.
void VentarisWindow::ShowHideVecotrInfoA(bool a, bool b) {
    YdirectionLabelA()->Visible(a);
    yOutLabelA()->Visible(a);
    yIncreaseCanvasA()->Visible(a);
    yDecreaseCanvasA()->Visible(a);
    yScrollBarA()->Visible(a);
    XdirectionLabelA()->Visible(a);
    xOutLabelA()->Visible(a);
    xIncreaseCanvasA()->Visible(a);
    xDecreaseCanvasA()->Visible(a);
    xScrollBarA()->Visible(a);
    magnitudeLabelA()->Visible(b);
    magnitudeOutLabelA()->Visible(b);
    magnitudeIncreaseCanvasA()->Visible(b);
    magnitudeDecreaseCanvasA()->Visible(b);
    magnitudeScrollBarA()->Visible(b);
    directionLabelA()->Visible(b);
    directionOutLabelA()->Visible(b);
    directionIncreaseCanvasA()->Visible(b);
    directionDecreaseCanvasA()->Visible(b);
    directionScrollBarA()->Visible(b);
}
