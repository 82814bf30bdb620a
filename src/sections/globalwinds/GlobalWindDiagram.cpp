// The section diagram of the "Global Winds" tab: a latitude frame with the
// wind at 18 latitudes drawn as three identical columns of arrows, and beside
// it the strip of the six circulation cells with their sense of circulation.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "platform/Format.h"
#include "sections/globalwinds/GlobalWindLayout.h"
#include "sections/globalwinds/PressureBelts.h"

#include <algorithm>
#include <cmath>

namespace globalwinds {

DiagramLayout MakeDiagramLayout(int width, int height) {
    const double W = width;
    const double H = height;
    DiagramLayout L;
    L.centerX = (W - DiagramLayout::kSideMargin) / 2;
    L.centerY = H / 2;
    L.latitudeScale = (H - 2 * DiagramLayout::kTopMargin) / 180;
    L.columnSpacing = (W - DiagramLayout::kSideMargin - DiagramLayout::kRightSpace) / 3.5;
    L.arrowScale = Trunc(std::min(L.columnSpacing, L.latitudeScale));
    for (int i = 0; i < 3; ++i) L.lineOffset[i] = Trunc(DiagramLayout::kLineLatitudes[i] * L.latitudeScale);
    return L;
}

}  // namespace globalwinds

namespace {

// Pixels per unit of cell height factor in the cell strip, and the strip's
// left edge measured from the target's right edge.
constexpr double kCellWidthUnit = 65;
constexpr double kStripFromRight = 120;

// Bearings of the four chevrons of a cell (top, ground side, bottom, upper
// side). In the strip up the screen is north and right is up into the
// atmosphere: cells 1, 3 and 5 sink at their northern edge and rise at their
// southern one; cells 2, 4 and 6 turn the other way.
constexpr double kChevronsOddCell[4] = {270, 180, 90, 0};
constexpr double kChevronsEvenCell[4] = {90, 0, 270, 180};

}  // namespace

void VentarisWindow::DrawGlobalWindDiagram(Graphics& g, int width, int height) {
    using namespace globalwinds;
    const double W = width;
    const double H = height;

    const DiagramLayout L = MakeDiagramLayout(width, height);
    centerX = L.centerX;
    centerY = L.centerY;
    const double s = L.latitudeScale;
    const double c = L.columnSpacing;
    const double a = static_cast<double>(L.arrowScale);

    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, W, H);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;

    Cd = kDragCoefficient;
    const double rotationPeriod = RotationScrollBarF()->Value() / kRotationUnitsPerDay;

    // Latitude lines every 30 degrees, labelled at the left; they start a
    // little left of the frame and end on its right edge.
    const double lineLeft = DiagramLayout::kSideMargin - 5;
    const double lineRight = W - DiagramLayout::kRightSpace;
    g.ForeColor = RGB(175, 175, 175);
    g.PenWidth = 1;
    for (int i = 0; i < 3; ++i) {
        const double o = static_cast<double>(L.lineOffset[i]);
        const String latitude = Str(DiagramLayout::kLineLatitudes[i]);
        g.DrawLine(lineLeft, centerY - o, lineRight, centerY - o);
        g.DrawString(latitude + QStringLiteral("ºN"), 20, centerY - o + 8);
        g.DrawLine(lineLeft, centerY + o, lineRight, centerY + o);
        g.DrawString(latitude + QStringLiteral("ºS"), 20, centerY + o + 8);
    }
    g.DrawLine(lineLeft, centerY, lineRight, centerY);
    g.DrawString(QStringLiteral("0º"), 30, centerY + 8);

    g.ForeColor = RGB(0, 0, 0);
    g.DrawRect(DiagramLayout::kSideMargin, DiagramLayout::kTopMargin,
               W - DiagramLayout::kSideMargin - DiagramLayout::kRightSpace, H - 2 * DiagramLayout::kTopMargin);

    const PressureBelts belts = SeasonBelts(SeasonPopupMenuf()->ListIndex());

    // The wind arrows, drawn for each latitude as soon as its wind is known.
    g.ForeColor = RGB(0, 0, 0);
    g.PenWidth = 3;
    const StraightIsobarModel model = [this](double latitude, double period, double depth, double gradient) {
        CalculateWind(latitude, period, depth, gradient, 0, 0);
        return WindComponents{Ufinal, Vfinal};
    };
    const BearingOf bearingOf = [this](double x, double y) { return CalculateTheta(x, y); };
    ForEachLatitudeWind(belts, rotationPeriod, DtR, model, bearingOf, [&](const LatitudeWind& wind) {
        if (wind.calm) return;
        const double dx = wind.speed * std::sin(wind.bearing * DtR) * a;
        const double dy = wind.speed * std::cos(wind.bearing * DtR) * a;
        const double y0 = L.LatitudeY(wind.latitude);
        for (int n = -1; n <= 1; ++n) {
            const double x0 = centerX + n * c;
            const double tipX = x0 + dx;
            const double tipY = y0 - dy;
            g.DrawLine(x0, y0, tipX, tipY);
            DrawArrowHead(*this, g, tipX, tipY, wind.bearing);
        }
    });

    // The cell strip: one oval per cell, its left edge on the ground, with a
    // chevron on each of its four sides.
    g.PenWidth = 3;
    g.ForeColor = RGB(0, 0, 255);
    const double stripLeft = W - kStripFromRight;
    auto chevron = [&](double x, double y, double bearing) { DrawArrowHead(*this, g, x, y, bearing); };
    for (int k = 1; k <= kCellCount; ++k) {
        const double span = belts.boundary[k - 1] - belts.boundary[k] - 2;  // 1 degree inside each boundary
        const double cellWidth = kCellWidthUnit * belts.height[k - 1];
        const double yT = centerY - (belts.boundary[k - 1] - 1) * s;
        g.DrawOval(stripLeft, yT, cellWidth, span * s);

        const double* b = (k % 2 == 1) ? kChevronsOddCell : kChevronsEvenCell;
        double x = stripLeft + cellWidth / 2;
        if (b[0] == 270) x -= 4;
        else if (b[0] == 90) x += 4;
        chevron(x, yT, b[0]);

        chevron(stripLeft, yT + (span - 1) * s / 2, b[1]);

        x = stripLeft + cellWidth / 2;
        if (b[2] == 90) x += 4;
        else if (b[2] == 270) x -= 4;
        chevron(x, yT + (span - 1) * s, b[2]);

        chevron(W - kStripFromRight - 4 + cellWidth, yT + (span - 1) * s / 2, b[3]);
    }

    StringShape label;
    label.FillColor = RGB(100, 100, 255);
    label.TextFont = QStringLiteral("Helvetica");
    label.TextSize = 12;
    label.Bold = true;
    label.Rotation = 1.57;
    label.Text = QStringLiteral("Stratosphere");
    g.DrawObject(label, W - 15, centerY);
    label.Text = QStringLiteral("Ground");
    g.DrawObject(label, W - 124, centerY);
}
