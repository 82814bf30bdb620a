/*
 * Pure helpers for the colour-vectors view. They map popup rows and bar values to a colour space
 * and percent intensities, place a cube on a surface of given size, project points and colour tips
 * into it, and choose colours and texts for the two spaces. ComputeCubeFrame comes first:
 * ProjectCubePoint, ColorTip, ComputeComponentChain and ResultantBearing each read the CubeFrame
 * it returns. RGB colours scale percent to 0–255 through ComputeChannelValues, while CMY colours
 * take fractions from 0 to 1.
 */
#include "sections/colorvectors/ColorMix.h"

#include "platform/Format.h"

#include <algorithm>
#include <cmath>

// Rows other than 0 and 1 return false and leave space untouched.
bool ColorSpaceOfRow(std::int64_t listIndex, ColorSpace& space) {
    if (listIndex == 0) {
        space = ColorSpace::RGB;
        return true;
    }
    if (listIndex == 1) {
        space = ColorSpace::CMY;
        return true;
    }
    return false;
}

// Bars count half-percents: 150 gives 75.0 and 151 gives 75.5.
ColorIntensities IntensitiesFromBars(std::int64_t bar1, std::int64_t bar2, std::int64_t bar3) {
    return {static_cast<double>(bar1) / 2.0, static_cast<double>(bar2) / 2.0, static_cast<double>(bar3) / 2.0};
}

String IntensityReadout(std::int64_t barValue) {
    return Str(static_cast<double>(barValue) / 2.0) + QStringLiteral("%");
}

CubeFrame ComputeCubeFrame(int W, int H, double DtR) {
    CubeFrame f;
    const double w = W;
    const double h = H;
    // The edge is the smaller side over 2.2, truncated: W = 800 and H = 600 give 272.
    f.e = Trunc(std::min(w / 2.2, h / 2.2));
    f.theta = 37 * DtR;
    f.cosT = std::cos(f.theta);
    f.sinT = std::sin(f.theta);
    const double e = static_cast<double>(f.e);
    // This centres the projected box, which spans e + e·cos37 across and e + e·sin37 up. With e =
    // 272: x0 = trunc((800 − 489.2) / 2) = 155 and y0 = trunc(600 − 82.2) = 517. y0 is the lower
    // front corner, since points rise by subtracting from it.
    f.x0 = Trunc((w - (e + e * f.cosT)) / 2);
    f.y0 = Trunc(h - (h - (e + e * f.sinT)) / 2);
    return f;
}

// a runs right, b runs up, and c runs back along the 37° axis.
PointD ProjectCubePoint(const CubeFrame& f, double a, double b, double c) {
    return {static_cast<double>(f.x0) + a + c * f.cosT, static_cast<double>(f.y0) - b - c * f.sinT};
}

// The same projection as ProjectCubePoint, with each intensity taken as a percent of e: h = 50
// with m = o = 0 lands at x0 + e/2, y0.
PointD ColorTip(const CubeFrame& f, const ColorIntensities& in) {
    const double e = static_cast<double>(f.e);
    return {static_cast<double>(f.x0) + e * in.h / 100 + (e * in.o / 100) * f.cosT,
            static_cast<double>(f.y0) - e * in.m / 100 - (e * in.o / 100) * f.sinT};
}

ComponentChain ComputeComponentChain(const CubeFrame& f, const ColorIntensities& in, bool reverse) {
    const double e = static_cast<double>(f.e);
    const double x0 = static_cast<double>(f.x0);
    const double y0 = static_cast<double>(f.y0);
    ComponentChain c;
    // Without reverse, the chain starts along h. With reverse, it starts along o on the depth
    // axis. Either way P2 rises from P1 by the m share.
    if (reverse)
        c.P1 = {x0 + (e * in.o / 100) * f.cosT, y0 - (e * in.o / 100) * f.sinT};
    else
        c.P1 = {x0 + e * in.h / 100, y0};
    c.P2 = {c.P1.x, c.P1.y - e * in.m / 100};
    return c;
}

double ResultantBearing(const CubeFrame& f, const PointD& tip, double DtR) {
    const double x0 = static_cast<double>(f.x0);
    const double y0 = static_cast<double>(f.y0);
    // The x test comes first, so the origin itself gives 0. Otherwise the result is the arctangent
    // of horizontal over vertical run, in degrees.
    if (tip.x == x0) return 0;
    if (tip.y == y0) return 90;
    return std::atan((tip.x - x0) / (y0 - tip.y)) / DtR;
}

ChannelValues ComputeChannelValues(const ColorIntensities& in) {
    // Truncates: 75% gives 191.25, which becomes 191.
    return {Trunc(255 * in.h / 100), Trunc(255 * in.m / 100), Trunc(255 * in.o / 100)};
}

Color MixedColor(ColorSpace space, const ColorIntensities& in) {
    if (space == ColorSpace::CMY) return CMY(in.h / 100, in.m / 100, in.o / 100);
    const ChannelValues c = ComputeChannelValues(in);
    return RGB(c.cR, c.cG, c.cB);
}

Color FirstComponentColor(ColorSpace space, const ColorIntensities& in) {
    if (space == ColorSpace::CMY) return CMY(in.h / 100, 0.15, 0.15);
    return RGB(ComputeChannelValues(in).cR, 0, 0);
}

Color SecondComponentColor(ColorSpace space, const ColorIntensities& in) {
    if (space == ColorSpace::CMY) return CMY(0, in.m / 100, 0);
    return RGB(0, ComputeChannelValues(in).cG, 0);
}

Color ThirdComponentColor(ColorSpace space, const ColorIntensities& in) {
    if (space == ColorSpace::CMY) return CMY(0.15, 0.15, in.o / 100);
    return RGB(0, 0, ComputeChannelValues(in).cB);
}

// Both styles are built once, on first use. Any space but CMY gets the light style.
const ColorSpaceStyle& StyleOf(ColorSpace space) {
    static const ColorSpaceStyle light{
        {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")},
        {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)},
        {RGB(255, 0, 0), RGB(0, 200, 0), RGB(0, 0, 255)},
        {RGB(255, 0, 0), RGB(0, 175, 0), RGB(0, 0, 255)},
        RGB(255, 0, 255),
    };
    static const ColorSpaceStyle pigment{
        {QStringLiteral("Cyan"), QStringLiteral("Magenta"), QStringLiteral("Yellow")},
        {CMY(1, 0, 0), CMY(0, 1, 0), CMY(0, 0, 1)},
        {CMY(1, 0.15, 0.15), CMY(0, 1, 0), CMY(0.15, 0.15, 1)},
        {RGB(0, 200, 200), RGB(255, 0, 255), RGB(200, 200, 0)},
        RGB(0, 0, 255),
    };
    return space == ColorSpace::CMY ? pigment : light;
}

String ValueText(const String& name, double intensity) {
    return name + QStringLiteral(" ") + Str(intensity) + QStringLiteral("%");
}

Color LatticeLineColor(ColorSpace space, int j) {
    if (space == ColorSpace::CMY) return RGB(0, 0, 0);
    // Grey rises with j: 1 gives 85 and 2 gives 170.
    const std::int64_t g = Trunc(j * 255.0 / 3);
    return RGB(g, g, g);
}

Color LatticeDotColor(ColorSpace space, int k, int j, int i) {
    if (space == ColorSpace::CMY) return CMY(k / 2.0, j / 2.0, i / 2.0);
    // Levels 0, 1 and 2 map to 0, 127 and 255.
    auto c = [](int l) { return Trunc(255 - (2 - l) * 255.0 / 2); };
    return RGB(c(k), c(j), c(i));
}

IntensityRowStyle IntensityRowOf(ColorSpace space, int row) {
    static const IntensityRowStyle light[3] = {
        {QStringLiteral("Red"), RGB(255, 0, 0)},
        {QStringLiteral("Green"), RGB(0, 175, 0)},
        {QStringLiteral("Blue"), RGB(0, 0, 255)},
    };
    static const IntensityRowStyle pigment[3] = {
        {QStringLiteral("Cyan"), RGB(0, 175, 175)},
        {QStringLiteral("Magenta"), RGB(255, 0, 255)},
        {QStringLiteral("Yellow"), RGB(175, 175, 0)},
    };
    // Out-of-range rows take the nearest end row.
    row = std::clamp(row, 0, 2);
    return space == ColorSpace::CMY ? pigment[row] : light[row];
}

String ColorVectorsExplanation(ColorSpace space, const String& cr) {
    // Paragraphs are split by two copies of the caller's line break.
    const String gap = cr + cr;
    if (space == ColorSpace::CMY)
        return QStringLiteral("Change the magnitude of the Cyan, Magenta, and Yellow color components (CMY) to "
                              "explore the 3D world of color printing.") +
               gap +
               QStringLiteral("This color space describes how color printers work and how all opaque surfaces "
                              "interact with light.") +
               gap +
               QStringLiteral("Cyan, magenta, and yellow dyes subtract components of color from white light "
                              "shining on the printed surface ") +
               QStringLiteral("to create color, so a rainbow of pigments makes a black surface.") + gap +
               QStringLiteral("There are 6 combinations of the order to ") +
               QStringLiteral("add the color vectors.  Will they all produce the same final color?");
    return QStringLiteral("Change the magnitude of the Red, Green, and Blue color components (RGB) to explore "
                          "the 3D world of light color.") +
           gap +
           QStringLiteral("This color space describes how our eyes see color, how digital cameras take "
                          "photographs, and how ") +
           QStringLiteral("computer and TV screens display color.") + gap +
           QStringLiteral("Separate intensities of red, green, and blue are added together ") +
           QStringLiteral("to create color, so a rainbow of light colors makes white light.") + gap +
           QStringLiteral("There are 6 combinations to add the color ") +
           QStringLiteral("vectors.  Will they all produce the same final color?");
}
