// What the "Vectors" plot shows, worked out from the tab's controls without
// drawing anything: the layout of the plot, the vector in pixels, the texts
// of the value column and the axis labels. The plot routine draws from it; the
// mouse input maps presses with the same layout.
#pragma once

#include "platform/Types.h"

#include <array>
#include <cstdint>
#include <optional>

// Where the plot lies on a target of a given size. The plot is a square of
// half-side r centred 30 pixels right of the target's middle; ten units of
// vector length span r pixels. The hit box uses r truncated.
struct VectorPlotGeometry {
    double cx = 0;
    double cy = 0;
    double r = 0;
    std::int64_t radius = 0;
    std::int64_t xmin = 0;
    std::int64_t xmax = 0;
    std::int64_t ymin = 0;
    std::int64_t ymax = 0;
};
VectorPlotGeometry VectorPlotGeometryFor(int width, int height);

// The tab's state as the plot reads it.
struct VectorPlotInputs {
    int width = 0;
    int height = 0;
    std::int64_t view = 0;  // 0 magnitude and direction, 1 directional, 2 axial components
    std::int64_t mode = 0;  // 0 explore, 1 converting vectors
    bool showAnswer = false;
    std::int64_t magnitude = 0;  // tenths of a unit
    std::int64_t direction = 0;  // whole degrees
    std::int64_t x = 100;        // 100 + east component in tenths
    std::int64_t y = 100;        // 100 + north component in tenths
    double dtr = 0;
};

enum class VectorQuestionState { Explore, Question, Answer };

struct VectorPlotText {
    String text;
    double x = 0;
    double y = 0;
    Color color;
};

struct VectorPlotModel {
    VectorPlotGeometry geo;
    VectorQuestionState state = VectorQuestionState::Explore;
    // The vector in pixels: length, bearing, east and north components; and
    // the components in units. All 0 when no view is selected.
    double m = 0, d = 0, e = 0, n = 0;
    double eu = 0, nu = 0;
    // The four axis labels of the view (bold), in drawing order.
    std::array<VectorPlotText, 4> axisLabels;
    bool hasAxisLabels = false;
    // The value column: one text per row, or none.
    std::optional<VectorPlotText> magnitudeRow, directionRow, northRow, eastRow;
    // The answer's construction: component arrows, direction line and label.
    bool construction = false;
    std::optional<VectorPlotText> directionLabel;
};

// Works out the plot. A target whose smaller side is 80 pixels or less has no
// room for a plot: its model holds the geometry and nothing else.
VectorPlotModel VectorPlotModelFor(const VectorPlotInputs& in);

// Left end and baseline of the value column's rows (0 magnitude, 1 direction,
// 2 north, 3 east).
double VectorValueColumnX(const VectorPlotGeometry& geo);
double VectorValueRowY(const VectorPlotGeometry& geo, int row);

// The scroll bar values a press at (X, Y) gives, when it hits the plot.
struct VectorPress {
    std::int64_t first = 0;   // magnitude (polar) or x (rectangular)
    std::int64_t second = 0;  // direction (polar) or y (rectangular)
};
// Magnitude and whole-degree direction of a press inside the circle of the
// plot (the rim counts).
std::optional<VectorPress> VectorPolarPress(double centerX, double centerY, std::int64_t radius, int X, int Y,
                                        double dtr);
// East and north scroll bar values of a press inside the hit box (bounds
// inclusive).
std::optional<VectorPress> VectorRectangularPress(double centerX, double centerY, std::int64_t radius,
                                              std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                                              std::int64_t ymax, int X, int Y);

// Read-out texts of the value rows.
String VectorMagnitudeReadout(std::int64_t value);
String VectorDirectionReadout(std::int64_t value);
// A component read-out for the view: the size and a compass letter in view 1,
// the signed value in view 2; no text in any other view.
std::optional<String> VectorComponentReadout(std::int64_t view, std::int64_t value, QChar positive, QChar negative);

// The explanation text of a mode and view; empty for no selection.
String VectorsExplanation(std::int64_t mode, std::int64_t view, const String& cr);

// The message of the zero-magnitude rule.
String ZeroMagnitudeMessage();
