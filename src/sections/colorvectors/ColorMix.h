// The colour mixing of the "Color Vectors" tab as plain computation.
//
// Three intensities (percent, 0 to 100) of red, green and blue light, or of
// cyan, magenta and yellow pigment, are three vectors along the axes of a
// colour cube drawn in oblique projection. Their sum is the mixed colour. This
// file holds the cube's frame for a drawing surface, the projection of the
// three intensities, the tail-to-tip chain of the components, the resultant's
// bearing, the mixed colour and every colour and word the diagram and the
// tab's controls use in each colour space. The window's handlers and the
// diagram routine call it; tests call it directly.
#pragma once

#include "platform/Types.h"

#include <cstdint>

// The row of the colour-space popup.
enum class ColorSpace { RGB = 0, CMY = 1 };

// The colour space of a popup row; false for a row that is neither.
bool ColorSpaceOfRow(std::int64_t listIndex, ColorSpace& space);

// The three intensities in percent, read from the intensity bars (value / 2).
struct ColorIntensities {
    double h = 0;  // first colour: red or cyan
    double m = 0;  // second colour: green or magenta
    double o = 0;  // third colour: blue or yellow
};

ColorIntensities IntensitiesFromBars(std::int64_t bar1, std::int64_t bar2, std::int64_t bar3);

// The read-out of an intensity bar: its value halved, then "%" ("25%", "25.5%").
String IntensityReadout(std::int64_t barValue);

// The layout of the cube on a surface of W x H pixels.
struct CubeFrame {
    std::int64_t e = 0;   // edge length in pixels; 100 % spans one edge
    double theta = 0;     // receding angle, radians (37 degrees)
    double cosT = 0;      // cos(theta)
    double sinT = 0;      // sin(theta)
    std::int64_t x0 = 0;  // origin: the front bottom left corner
    std::int64_t y0 = 0;
};

CubeFrame ComputeCubeFrame(int W, int H, double DtR);

struct PointD {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

// The screen point of a spot a along the first axis, b along the second and c
// along the receding axis (all in pixels).
PointD ProjectCubePoint(const CubeFrame& f, double a, double b, double c);

// The tip of the resultant: the projection of the three intensities.
PointD ColorTip(const CubeFrame& f, const ColorIntensities& in);

// The tail-to-tip chain of the three components. In normal order the first,
// second and third components run origin -> P1 -> P2 -> tip; in reverse order
// the third, second and first do. The last arrow always ends at the tip.
struct ComponentChain {
    PointD P1;
    PointD P2;
};

ComponentChain ComputeComponentChain(const CubeFrame& f, const ColorIntensities& in, bool reverse);

// The bearing of the resultant from the origin to the tip (0 to 90): 0 when
// the tip lies straight above the origin, 90 when straight right of it.
double ResultantBearing(const CubeFrame& f, const PointD& tip, double DtR);

// Arrow-head bearings of the three axes and their components.
constexpr double kFirstAxisBearing = 90;
constexpr double kSecondAxisBearing = 0;
constexpr double kRecedingAxisBearing = 52.5;

// The channel values of the RGB mix: trunc(255 x intensity / 100).
struct ChannelValues {
    std::int64_t cR = 0;
    std::int64_t cG = 0;
    std::int64_t cB = 0;
};

ChannelValues ComputeChannelValues(const ColorIntensities& in);

// The mixed colour: RGB(cR, cG, cB) for light, CMY(h, m, o) / 100 for pigment.
Color MixedColor(ColorSpace space, const ColorIntensities& in);

// Colours of the three component arrows.
Color FirstComponentColor(ColorSpace space, const ColorIntensities& in);
Color SecondComponentColor(ColorSpace space, const ColorIntensities& in);
Color ThirdComponentColor(ColorSpace space, const ColorIntensities& in);

// The fixed words and colours of one colour space in the diagram.
struct ColorSpaceStyle {
    String names[3];          // "Red", "Green", "Blue" or "Cyan", "Magenta", "Yellow"
    Color axisColors[3];      // the three axes
    Color labelColors[3];     // the axis labels
    Color valueTextColors[3]; // the intensity texts at the top left
    Color resultantColor;
};

const ColorSpaceStyle& StyleOf(ColorSpace space);

// The intensity text of one colour: the name, a blank, Str(intensity), "%".
String ValueText(const String& name, double intensity);

// Lattice of the full cube (indices 0, 1, 2 along each axis).
Color LatticeLineColor(ColorSpace space, int j);
Color LatticeDotColor(ColorSpace space, int k, int j, int i);

// The side panel's step rows in each colour space: the colour name of a row
// (0, 1, 2) and the text colour of its three labels.
struct IntensityRowStyle {
    String name;
    Color textColor;
};

IntensityRowStyle IntensityRowOf(ColorSpace space, int row);

// The tab's explanation text in a colour space, paragraphs separated by two
// `cr`.
String ColorVectorsExplanation(ColorSpace space, const String& cr);
