/*
 * Works out everything the vector plot shows from the tab's control values, without drawing.
 * VectorPlotGeometryFor lays out the plot square, and VectorPlotModelFor turns the scroll bar
 * values of the current view into the vector in pixels and units, then builds the axis labels and
 * value-column texts for the view and the question state. The press functions run the same layout
 * backwards, mapping a mouse position to scroll bar values, while the readout and explanation
 * functions give the texts of the value rows and the explanation area. Each function works only
 * from its arguments.
 */
#include "sections/vectors/VectorPlotModel.h"

#include "geometry/VectorGeometry.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace {
const Color kBlue = RGB(0, 0, 255);
const Color kMagenta = RGB(255, 0, 255);
const Color kGreen = RGB(0, 175, 0);
const Color kRed = RGB(255, 0, 0);
const String kDegree = QStringLiteral("\u00BA");

VectorPlotText text(const String& s, double x, double y, Color c) { return VectorPlotText{s, x, y, c}; }

// A component in the value column: its size with a suffix naming its sign,
// or, when it is zero, the axis name and the zero value.
String signedRow(double value, const String& positive, const String& negative, const String& zeroPrefix) {
    if (value > 0) return Format(value, QStringLiteral("##.0")) + positive;
    if (value < 0) return Format(-value, QStringLiteral("##.0")) + negative;
    return zeroPrefix + Format(value, QStringLiteral("##.0"));
}
}  // namespace

// Worked example: a 600 by 400 target gives cx 330, cy 200, r 160, and a hit box from x 170 to 490
// and from y 40 to 360. When the smaller side is 80 or less, r is zero or negative, and callers
// treat that as no plot.
VectorPlotGeometry VectorPlotGeometryFor(int width, int height) {
    VectorPlotGeometry g;
    g.cx = width / 2.0 + 30;
    g.cy = height / 2.0;
    g.r = std::min<double>(width, height) / 2.0 - 40;
    g.radius = Trunc(g.r);
    g.xmin = Trunc(g.cx - static_cast<double>(g.radius));
    g.xmax = Trunc(static_cast<double>(g.radius) + g.cx);
    g.ymin = Trunc(g.cy - static_cast<double>(g.radius));
    g.ymax = Trunc(static_cast<double>(g.radius) + g.cy);
    return g;
}

// The column starts 110 pixels left of the plot's left edge, in the space the 30-pixel shift of cx
// leaves free.
double VectorValueColumnX(const VectorPlotGeometry& geo) { return geo.cx - geo.r - 110; }

double VectorValueRowY(const VectorPlotGeometry& geo, int row) {
    // These are baselines measured down from the plot's top edge. The clamp keeps any row index
    // inside the table, so row 7 uses the offset of row 3.
    static constexpr double kOffsets[] = {0, 25, 55, 80};
    return geo.cy - geo.r + kOffsets[std::clamp(row, 0, 3)];
}

VectorPlotModel VectorPlotModelFor(const VectorPlotInputs& in) {
    VectorPlotModel md;
    md.geo = VectorPlotGeometryFor(in.width, in.height);
    const double cx = md.geo.cx, cy = md.geo.cy, R = md.geo.r;
    // Only mode 1 poses questions. Every other mode keeps the Explore state, and Explore fills in
    // neither blanks nor answers.
    if (in.mode == 1)
        md.state = in.showAnswer ? VectorQuestionState::Answer : VectorQuestionState::Question;
    // This also rejects a NaN r. The model returned here holds only geometry and state, with the
    // vector left at zero.
    if (!(R > 0)) return md;

    const double dtr = in.dtr;
    if (in.view == 0) {
        // Magnitude is in tenths of a unit, and 100 tenths span R pixels. With magnitude 50 and R
        // 160, m is 80 pixels. A direction of 90 then gives e 80 and n about 0, because the
        // bearing runs clockwise from north.
        md.m = static_cast<double>(in.magnitude) * R / 100;
        md.d = static_cast<double>(in.direction);
        md.e = md.m * std::sin(md.d * dtr);
        md.n = md.m * std::cos(md.d * dtr);
    } else if (in.view > 0) {
        // Both bars are centred on 100. With x 150 and R 160, e is 80 pixels, which is 5 units
        // east.
        md.e = static_cast<double>(in.x - 100) * R / 100;
        md.n = static_cast<double>(in.y - 100) * R / 100;
        md.m = std::sqrt(md.e * md.e + md.n * md.n);
        md.d = BearingOf(md.e, md.n, dtr);
    }
    // Converts pixels to units at ten units per R pixels. With n 80 and R 160, nu is 5.
    md.nu = 10 * md.n / R;
    md.eu = 10 * md.e / R;
    // A negative view means nothing is selected: the vector is still set, but no labels or rows
    // are built.
    if (in.view < 0) return md;

    const double colX = VectorValueColumnX(md.geo);
    auto row = [&](int r, const String& s, Color c) { return text(s, colX, VectorValueRowY(md.geo, r), c); };
    const bool answer = md.state == VectorQuestionState::Answer;
    const bool question = md.state == VectorQuestionState::Question;
    const double sinD = std::sin(md.d * dtr), cosD = std::cos(md.d * dtr);
    auto directionLabel = [&](double reach, const String& s) {
        // The label sits 20 pixels beyond the reach, then moves inward by up to 15 pixels on the
        // east side and outward on the west, which leaves room for text drawn rightward from its
        // left end. With R 160, the radius is 180 due north, 165 due east and 195 due west.
        const double rho = (reach + 20) - 15 * sinD;
        return text(s, cx + rho * sinD, cy - rho * cosD, kMagenta);
    };

    // Every selected view has axis labels, so this flag is set before the views branch.
    md.hasAxisLabels = true;
    if (in.view == 0) {
        // The wider labels are shifted left or down by hand so they sit just outside the frame at
        // each compass point.
        md.axisLabels = {text(QStringLiteral("270") + kDegree, cx - R - 36, cy + 6, kMagenta),
                         text(QStringLiteral("90") + kDegree, cx + R + 6, cy + 6, kMagenta),
                         text(QStringLiteral("0") + kDegree, cx - 4, cy - R - 5, kMagenta),
                         text(QStringLiteral("180") + kDegree, cx - 14, cy + R + 15, kMagenta)};
        // Turns tenths into units: a magnitude of 50 gives a size of 5.
        const double size = static_cast<double>(in.magnitude) / 10;
        if (answer) {
            md.construction = true;
            md.directionLabel = directionLabel(R, Str(md.d) + kDegree);
            // In view 0 the answer is the component pair. For example, size 5 with direction 180
            // gives a north component of about -5, which signedRow writes as its size with the
            // suffix " -/S".
            md.northRow = row(2, signedRow(size * cosD, QStringLiteral(" +/N"), QStringLiteral(" -/S"),
                                           QStringLiteral("N/S = ")),
                              kRed);
            md.eastRow = row(3, signedRow(size * sinD, QStringLiteral(" +/E"), QStringLiteral(" -/W"),
                                          QStringLiteral("E/W = ")),
                             kGreen);
        } else if (question) {
            // A question shows blanks where the components belong. In explore mode both component
            // rows stay empty.
            md.northRow = row(2, QStringLiteral("_____ N/S"), kRed);
            md.eastRow = row(3, QStringLiteral("_____ E/W"), kGreen);
        }
        // Magnitude and direction are the given values in view 0, so these two rows appear in
        // every state.
        md.magnitudeRow = row(0, QStringLiteral("Mag = ") + Format(size, QStringLiteral("##.0")), kBlue);
        md.directionRow =
            row(1, QStringLiteral("Dir = ") + Format(md.d, QStringLiteral("###.0")) + kDegree, kMagenta);
        return md;
    }

    if (in.view == 1) {
        md.axisLabels = {text(QStringLiteral("W"), cx - R - 18, cy + 6, kGreen),
                         text(QStringLiteral("E"), cx + R + 6, cy + 6, kGreen),
                         text(QStringLiteral("N"), cx - 4, cy - R - 4, kRed),
                         text(QStringLiteral("S"), cx - 4, cy + R + 18, kRed)};
    } else {
        md.axisLabels = {text(QStringLiteral("X-"), cx - R - 18, cy + 6, kGreen),
                         text(QStringLiteral("X+"), cx + R + 6, cy + 6, kGreen),
                         text(QStringLiteral("Y+"), cx - 4, cy - R - 4, kRed),
                         text(QStringLiteral("Y-"), cx - 4, cy + R + 18, kRed)};
    }
    // In views 1 and 2 the components are given and the polar pair is what gets asked. Explore
    // mode leaves both magnitude and direction rows empty.
    if (question) {
        md.magnitudeRow = row(0, QStringLiteral("Mag = _____"), kBlue);
        md.directionRow = row(1, QStringLiteral("Dir = _____"), kMagenta);
    } else if (answer) {
        md.construction = true;
        // A corner vector can reach about R√2 pixels. Using the larger of R and m keeps the label
        // beyond the tip.
        md.directionLabel =
            directionLabel(R > md.m ? R : md.m, Format(md.d, QStringLiteral("###.0")) + kDegree);
        // Turns pixels back into units, the same scale as nu and eu.
        md.magnitudeRow = row(0, QStringLiteral("Mag = ") + Format(10 * md.m / R, QStringLiteral("##.0")), kBlue);
        md.directionRow =
            row(1, QStringLiteral("Dir = ") + Format(md.d, QStringLiteral("###.0")) + kDegree, kMagenta);
    }
    // The component rows show the given values, so they appear in every state of views 1 and 2.
    if (in.view == 1) {
        md.northRow = row(2, signedRow(md.nu, QStringLiteral(" North"), QStringLiteral(" South"),
                                       QStringLiteral("N/S = ")),
                          kRed);
        md.eastRow = row(3, signedRow(md.eu, QStringLiteral(" East"), QStringLiteral(" West"),
                                      QStringLiteral("E/W = ")),
                         kGreen);
    } else {
        md.northRow = row(2, QStringLiteral("Y = ") + Format(md.nu, QStringLiteral("-##.0")), kRed);
        md.eastRow = row(3, QStringLiteral("X = ") + Format(md.eu, QStringLiteral("-##.0")), kGreen);
    }
    return md;
}

std::optional<VectorPress> VectorPolarPress(double centerX, double centerY, std::int64_t radius, int X, int Y,
                                        double dtr) {
    // No plot has been laid out yet: nothing to hit.
    if (radius <= 0) return std::nullopt;
    // Screen y grows downward, so centerY - Y below is the northward offset.
    const double dx = X - centerX, dy = Y - centerY;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The negated test treats a press on the rim as a hit, and it also turns away a NaN distance.
    if (!(d <= static_cast<double>(radius))) return std::nullopt;
    VectorPress v;
    // Magnitude is a percentage of the radius, truncated. A press 80 pixels from the centre with a
    // radius of 160 gives 50.
    v.first = Trunc(100 * d / static_cast<double>(radius));
    v.second = Trunc(BearingOf(X - centerX, centerY - Y, dtr));
    return v;
}

std::optional<VectorPress> VectorRectangularPress(double centerX, double centerY, std::int64_t radius,
                                              std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                                              std::int64_t ymax, int X, int Y) {
    if (radius <= 0) return std::nullopt;
    if (!(xmin <= X && X <= xmax && ymin <= Y && Y <= ymax)) return std::nullopt;
    VectorPress v;
    // This inverts the scale that VectorPlotModelFor uses for x and y. With centre 330 and radius
    // 160, a press at X 410 gives 150, which is 5 units east.
    v.first = Trunc(100 * (X - centerX) / static_cast<double>(radius) + 100);
    v.second = Trunc(100 * (centerY - Y) / static_cast<double>(radius) + 100);
    return v;
}

// The bar holds tenths, so a value of 55 reads 5.5.
String VectorMagnitudeReadout(std::int64_t value) { return Str(static_cast<double>(value) / 10); }

String VectorDirectionReadout(std::int64_t value) { return Str(static_cast<double>(value)) + kDegree; }

std::optional<String> VectorComponentReadout(std::int64_t view, std::int64_t value, QChar positive, QChar negative) {
    // The bar is centred on 100: a value of 130 is 3 units. In view 1 the size and a letter are
    // shown, so 130 reads 3 N and 70 reads 3 S. A value of exactly 100 shows the plain zero.
    const double units = static_cast<double>(value - 100) / 10;
    if (view == 1) {
        if (value > 100) return Str(units) + QStringLiteral(" ") + positive;
        if (value < 100) return Str(static_cast<double>(100 - value) / 10) + QStringLiteral(" ") + negative;
        return Str(units);
    }
    // View 2 keeps the sign: a value of 70 reads -3.
    if (view == 2) return Str(units);
    return std::nullopt;
}

String ZeroMagnitudeMessage() {
    return QStringLiteral("If the magnitude is zero, by convention, the direction is zero.");
}

String VectorsExplanation(std::int64_t mode, std::int64_t view, const String& cr) {
    const String deg = kDegree;
    // Puts a blank line (two cr) between paragraphs, with none before the first.
    auto join = [&](std::initializer_list<String> paragraphs) {
        String text;
        for (const String& p : paragraphs) {
            if (!text.isEmpty()) text += cr + cr;
            text += p;
        }
        return text;
    };
    const String polarGrid =
        QStringLiteral("Use the polar coordinae grid to measure how the vector's magnitude and direction change.");
    const String inverseTangent = QStringLiteral(
        "The direction is calculated with the inverse tangent of the ratio of the opposite side to the "
        "adjacent side.");
    const String acuteAngle = QStringLiteral(
        "Calculate the acute angle to an axis and convert it to the convention of direction angle.");

    // Mode 0 describes exploring. Mode 1 explains the conversion each view asks for. Any other
    // mode or view gets an empty text.
    if (mode == 0) {
        if (view == 0)
            return join({QStringLiteral("Click and drag on the graph to create a vector or use the scrollbars to "
                                        "modify the vector's magnitude and direction."),
                         QStringLiteral("Use the rectangular grid to measure how the axial/directional vector "
                                        "components change."),
                         QStringLiteral("Direction follows the convention of navigation: north is 0") + deg +
                             QStringLiteral(", east is 90") + deg + QStringLiteral(", south is 180") + deg +
                             QStringLiteral(" and west is 270") + deg + QStringLiteral("."),
                         QStringLiteral("The magnitude of a vector is its length, so it is never negative.")});
        if (view == 1)
            return join({QStringLiteral("Click and drag on the graph to create a vector or use the scrollbars to "
                                        "modify the vector's directional components."),
                         polarGrid});
        if (view == 2)
            return join({QStringLiteral("Click and drag on the graph to create a vector or use the scrollbars to "
                                        "modify the vector's axial components."),
                         polarGrid,
                         QStringLiteral("A negative value means that the axial component points opposite to the "
                                        "positive direction of its axis.")});
        return String();
    }
    if (mode == 1) {
        if (view == 0)
            return join({QStringLiteral("In this scenario the direction increases clockwise from the positive Y "
                                        "or North axis."),
                         QStringLiteral("The north/south or Y component of the vector = magnitude * cos(\u03B8)."),
                         QStringLiteral("The east/west or X component of the vector = magnitude * sin(\u03B8)."),
                         QStringLiteral("South and west point in the opposite, negative direction to their "
                                        "positive counterparts, north and east.")});
        if (view == 1)
            return join({QStringLiteral("In this scenario the direction increases clockwise from the North axis."),
                         QStringLiteral("The magnitude is calculated with the Pythagorean Theorem: "
                                        "Mag = SQRT(N/S*N/S + E/W*E/W)."),
                         inverseTangent, acuteAngle,
                         QStringLiteral("If the North/South component is zero, the direction is 90") + deg +
                             QStringLiteral(" if there is an East component and 270") + deg +
                             QStringLiteral(" if West.")});
        if (view == 2)
            return join({QStringLiteral("In this scenario the direction increases clockwise from the positive Y "
                                        "axis."),
                         QStringLiteral("The magnitude is calculated with the Pythagorean Theorem: "
                                        "Mag = SQRT(Y*Y + X*X)."),
                         inverseTangent, acuteAngle,
                         QStringLiteral("If the Y component is zero, the direction is 90") + deg +
                             QStringLiteral(" if there is a positive X component and 270") + deg +
                             QStringLiteral(" if negative.")});
        return String();
    }
    return String();
}
