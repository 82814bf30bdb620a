// The arithmetic of the "Adding Vectors" tab as plain computation: the two or
// three vectors read from the step rows in either input mode, their sum, the
// grid extent that makes the tail-to-tip chain fit, and the texts of the axis
// labels and the two value tables under the plot with their places and
// colours. The plot routine draws what these give; tests call them directly.
#pragma once

#include "geometry/VectorGeometry.h"
#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <vector>

// Rows of the input-mode popup.
constexpr std::int64_t kMagnitudeDirection = 0;
constexpr std::int64_t kAxialComponents = 1;

// Rows of the view popup.
constexpr std::int64_t kViewFromOrigin = 0;
constexpr std::int64_t kViewGraphically = 1;
constexpr std::int64_t kViewMathematically = 2;
constexpr std::int64_t kViewPractice = 3;

// What the plot reads of the step rows and popups. Index k = 1, 2, 3 is
// vector k; index 0 is unused.
struct VectorInputs {
    std::int64_t inputMode = kMagnitudeDirection;  // row of the input-mode popup
    std::int64_t numberRow = 0;                    // row of the number popup: 1 gives three vectors
    std::array<std::int64_t, 4> magY{};            // values of the MagY bars
    std::array<std::int64_t, 4> dirX{};            // values of the DirX bars
};

// The vectors and their resultant. Index k = 1 to vecCount is vector k,
// index 4 the resultant, index 0 is unused and every unused index stays 0.
struct VectorSum {
    int vecCount = 2;
    std::array<double, 5> vecX{};    // east component
    std::array<double, 5> vecY{};    // north component
    std::array<double, 5> vecMag{};  // magnitude
    std::array<double, 5> vecDir{};  // bearing in degrees, clockwise from north
};

constexpr int kResultant = 4;

// Reads the vectors from the bar values. Magnitude and direction: a MagY value
// is tenths of a unit, a DirX value whole degrees. Axial components: both
// hold tenths offset by 100. Any other input mode leaves every vector at 0.
// The resultant is always the sum of the components. `dtr` is the window's
// degrees-to-radians factor; `bearing` gives the bearing of (east, north).
VectorSum SumVectors(const VectorInputs& in, double dtr, const BearingFunction& bearing);
// The same with the shared bearing geometry.
VectorSum SumVectors(const VectorInputs& in, double dtr);

// Units from the centre to the edge of the grid: the largest east or north
// reach of the partial sums 1, 1+2 (and 1+2+3), each raised to a multiple of
// 5 and to at least 10.
double GridExtent(const VectorSum& v);

// The colours of vector k (1 to 3) and of the resultant (4).
Color VecColor(int k);  // vivid: the vector, its table column
Color VecLight(int k);  // light tint: north components, vectors behind a chain
Color VecPale(int k);   // pale tint: east components

const Color kLabelGrey{175, 175, 175, 0};
const Color kGridGrey{220, 220, 220, 0};
const Color kBlack{0, 0, 0, 0};
const Color kWhite{255, 255, 255, 0};

// One text of the plot: drawn with its baseline at y, starting at x.
struct PlotText {
    String text;
    double x = 0;
    double y = 0;
    Color color;
    bool bold = false;
    friend bool operator==(const PlotText&, const PlotText&) = default;
};

// The four axis labels just outside the plot circle around (cx, cy) of
// radius r, in drawing order: bearings in the magnitude-and-direction mode,
// "-X", "+X", "+Y", "-Y" in the components mode, none in any other.
std::vector<PlotText> AxisLabels(std::int64_t inputMode, double cx, double cy, double r);

// The component table (left) and the magnitude table (right) under the plot,
// in drawing order, for a surface of height H. The resultant's column shows
// only with `showResultant`. In the practice view without the resultant the
// values the student is to find stand as "_____".
std::vector<PlotText> ValueTables(const VectorSum& v, std::int64_t inputMode, std::int64_t view,
                                  bool showResultant, double cx, double r, int H);
