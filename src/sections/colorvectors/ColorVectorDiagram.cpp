// The colour-vector diagram: a colour cube in oblique projection in which the
// three intensities add up tail to tip to the mixed colour. The canvas's Paint
// and Save Diagram both draw it, each at the size of its own surface.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "sections/colorvectors/ColorMix.h"

namespace {

// One arrow: its shaft, then its head at the end.
void DrawArrow(class VentarisWindow& w, Graphics& g, const PointD& from, const PointD& to, double bearing) {
    g.DrawLine(from.x, from.y, to.x, to.y);
    DrawArrowHead(w, g, to.x, to.y, bearing);
}

// The full cube: the 3 x 3 x 3 lattice, the three axes and the 27 dots.
void DrawFullCube(class VentarisWindow& w, Graphics& g, ColorSpace space, const CubeFrame& f) {
    const double e = static_cast<double>(f.e);
    const double x0 = static_cast<double>(f.x0);
    const double y0 = static_cast<double>(f.y0);
    const double ec = e * f.cosT;
    const double es = e * f.sinT;
    auto u = [&](int l) { return e * l / 2; };
    auto p = [&](int l) { return ec * l / 2; };
    auto q = [&](int l) { return es * l / 2; };
    auto s = [&](int l) { return static_cast<double>(Trunc(e * l / 2)); };
    auto dp = [&](int l) { return static_cast<double>(Trunc(ec * l / 2)); };
    auto dq = [&](int l) { return static_cast<double>(Trunc(es * l / 2)); };

    // Lattice lines: each line of the lattice is drawn twice, once from each
    // loop index, and the later colour stays.
    g.PenWidth = 1;
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            g.ForeColor = LatticeLineColor(space, j);
            g.DrawLine(x0 + u(j) + dp(i), y0 - dq(i), x0 + u(j) + dp(i), y0 - e - dq(i));
            g.DrawLine(x0 + dp(i), y0 - u(j) - dq(i), x0 + e + dp(i), y0 - u(j) - dq(i));
            g.DrawLine(x0 + u(j), y0 - s(i), x0 + u(j) + ec, y0 - es - s(i));
            g.DrawLine(x0 + p(j), y0 - q(j) - s(i), x0 + e + p(j), y0 - q(j) - s(i));
            g.DrawLine(x0 + p(j) + s(i), y0 - q(j), x0 + p(j) + s(i), y0 - e - q(j));
            g.DrawLine(x0 + s(i), y0 - u(j), x0 + s(i) + ec, y0 - u(j) - es);
        }
    }

    // Axes, each 75 pixels beyond the cube.
    const ColorSpaceStyle& style = StyleOf(space);
    const PointD origin{x0, y0};
    g.PenWidth = 3;
    g.ForeColor = style.axisColors[0];
    DrawArrow(w, g, origin, {x0 + e + 75, y0}, kFirstAxisBearing);
    g.ForeColor = style.axisColors[1];
    DrawArrow(w, g, origin, {x0, y0 - e - 75}, kSecondAxisBearing);
    g.ForeColor = style.axisColors[2];
    DrawArrow(w, g, origin, {x0 + (e + 75) * f.cosT, y0 - (e + 75) * f.sinT}, kRecedingAxisBearing);

    // Lattice dots over the axes, front to back. The pigment cube keeps the
    // axes' pen for the dots' outlines.
    if (space == ColorSpace::RGB) g.PenWidth = 1;
    const double r = static_cast<double>(Trunc(e / 36));
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            for (int k = 0; k <= 2; ++k) {
                const double cx = x0 + p(i) + u(k);
                const double cy = y0 - q(i) - u(j);
                g.ForeColor = LatticeDotColor(space, k, j, i);
                g.FillOval(cx - r, cy - r, 2 * r, 2 * r);
                g.ForeColor = RGB(0, 0, 0);
                g.DrawOval(cx - r, cy - r, 2 * r, 2 * r);
            }
        }
    }
}

// The wire cube: its twelve edges in grey.
void DrawWireCube(Graphics& g, const CubeFrame& f) {
    const double e = static_cast<double>(f.e);
    const double x0 = static_cast<double>(f.x0);
    const double y0 = static_cast<double>(f.y0);
    const double c = f.cosT;
    const double s = f.sinT;
    g.PenWidth = 1;
    g.ForeColor = RGB(100, 100, 100);
    g.DrawLine(x0, y0, x0, y0 - e);
    g.DrawLine(x0 + e, y0, x0 + e, y0 - e);
    g.DrawLine(x0, y0, x0 + e, y0);
    g.DrawLine(x0, y0 - e, x0 + e, y0 - e);
    g.DrawLine(x0, y0, x0 + e * c, y0 - e * s);
    g.DrawLine(x0 + e, y0, x0 + e * (1 + c), y0 - e * s);
    g.DrawLine(x0 + e * c, y0 - e * s, x0 + e * (1 + c), y0 - e * s);
    g.DrawLine(x0, y0 - e, x0 + e * c, y0 - e * (1 + s));
    g.DrawLine(x0 + e * c, y0 - e * s, x0 + e * c, y0 - e * (1 + s));
    g.DrawLine(x0 + e, y0 - e, x0 + e * (1 + c), y0 - e * (1 + s));
    g.DrawLine(x0 + e * (1 + c), y0 - e * s, x0 + e * (1 + c), y0 - e * (1 + s));
    g.DrawLine(x0 + e * c, y0 - e * (1 + s), x0 + e * (1 + c), y0 - e * (1 + s));
}

// The axis labels, `gap` pixels beyond the cube; the second runs up beside its
// axis and the third lies along the receding axis.
void DrawAxisLabels(Graphics& g, StringShape& shape, ColorSpace space, const CubeFrame& f, double gap) {
    const ColorSpaceStyle& style = StyleOf(space);
    const double e = static_cast<double>(f.e);
    const double x0 = static_cast<double>(f.x0);
    const double y0 = static_cast<double>(f.y0);
    g.TextSize = 18;
    g.Bold = true;
    g.ForeColor = style.labelColors[0];
    g.DrawString(style.names[0], x0 + e + gap, y0 + 9);

    shape.FillColor = style.labelColors[1];
    shape.TextFont = QStringLiteral("Helvetica");
    shape.TextSize = 18;
    shape.Bold = true;
    shape.Rotation = -1.57;
    shape.Text = style.names[1];
    g.DrawObject(shape, x0 + 9, y0 - e - (gap + 20));

    shape.FillColor = style.labelColors[2];
    shape.Rotation = -f.theta;
    shape.Text = style.names[2];
    g.DrawObject(shape, x0 + (e + gap) * f.cosT + 12, y0 - (e + gap) * f.sinT);
}

}  // namespace

void VentarisWindow::AddingColorVectorsCanvasB_Paint(Canvas* sender, Graphics& g) {
    DrawColorVectorDiagram(g, g.Width(), g.Height());
}

void VentarisWindow::DrawColorVectorDiagram(Graphics& g, int width, int height) {
    StringShape shape;
    const ColorIntensities in = IntensitiesFromBars(Vec1MagYScrollBarB()->Value(), Vec2MagYScrollBarB()->Value(),
                                                    Vec3MagYScrollBarB()->Value());
    centerX = width / 2.0;
    centerY = height / 2.0;

    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, width, height);
    g.TextFont = QStringLiteral("Helvetica");

    const CubeFrame f = ComputeCubeFrame(width, height, DtR);
    ColorSpace space;
    if (!ColorSpaceOfRow(ColorSpacePopupMenuB()->ListIndex(), space)) return;

    double gap;
    if (ShowColorCubeCheckBoxB()->Value()) {
        DrawFullCube(*this, g, space, f);
        gap = 100;
    } else {
        DrawWireCube(g, f);
        gap = 25;
    }
    DrawAxisLabels(g, shape, space, f, gap);

    // The vectors: the intensities as text, the swatch of the mixed colour,
    // and the mixed colour as a point reached by the resultant and the chain
    // of components.
    const ColorSpaceStyle& style = StyleOf(space);
    const Color mixed = MixedColor(space, in);
    g.PenWidth = 3;
    g.Bold = false;

    const double values[3] = {in.h, in.m, in.o};
    for (int k = 0; k < 3; ++k) {
        g.ForeColor = style.valueTextColors[k];
        g.DrawString(ValueText(style.names[k], values[k]), 20, 30 + 20 * k);
    }

    g.ForeColor = mixed;
    g.FillRect(20, 80, 100, 30);
    g.ForeColor = RGB(0, 0, 0);
    g.PenWidth = 1;
    g.DrawRect(20, 80, 100, 30);

    const PointD tip = ColorTip(f, in);
    const PointD origin{static_cast<double>(f.x0), static_cast<double>(f.y0)};

    if (ShowColorCheckBoxB()->Value()) {
        const double r = static_cast<double>(Trunc(static_cast<double>(f.e) / 18));
        g.PenWidth = 3;
        g.ForeColor = mixed;
        g.FillOval(tip.x - r + 2, tip.y - r, 2 * r, 2 * r);
        g.ForeColor = RGB(0, 0, 0);
        g.DrawOval(tip.x - r + 2, tip.y - r, 2 * r, 2 * r);
    }

    auto drawResultant = [&] {
        if (tip.x != origin.x || tip.y != origin.y) {
            g.ForeColor = style.resultantColor;
            g.PenWidth = 3;
            DrawArrow(*this, g, origin, tip, ResultantBearing(f, tip, DtR));
        }
    };
    if (ShowResultantCheckBoxB()->Value()) drawResultant();

    if (ShowComponentsCheckBoxB()->Value()) {
        g.PenWidth = 3;
        const bool reverse = ReverseOrderCheckBoxB()->Value();
        const ComponentChain chain = ComputeComponentChain(f, in, reverse);
        struct Component {
            double intensity;
            Color color;
            double bearing;
        };
        const Component components[3] = {
            {in.h, FirstComponentColor(space, in), kFirstAxisBearing},
            {in.m, SecondComponentColor(space, in), kSecondAxisBearing},
            {in.o, ThirdComponentColor(space, in), kRecedingAxisBearing},
        };
        // Tail to tip: origin -> P1 -> P2 -> tip, the first component first or,
        // in reverse order, the third; a component of no intensity is skipped.
        const PointD stops[4] = {origin, chain.P1, chain.P2, tip};
        for (int step = 0; step < 3; ++step) {
            const Component& c = components[reverse ? 2 - step : step];
            if (!(c.intensity > 0)) continue;
            g.ForeColor = c.color;
            DrawArrow(*this, g, stops[step], stops[step + 1], c.bearing);
        }
        // In reverse order the resultant lies on top of the components.
        if (reverse && ShowResultantCheckBoxB()->Value()) drawResultant();
    }
}
