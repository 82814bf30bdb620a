/*
 * Turns the tab's bar values into vectors in both component and polar form, sums them and builds
 * the texts the plot draws. SumVectors fills a VectorSum and always derives the resultant from the
 * summed components. GridExtent then sizes the grid from that VectorSum's chain of partial sums,
 * and ValueTables lays out both tables from the same VectorSum. The colour functions look an index
 * up in fixed five-entry tables. No state is kept between calls.
 */
#include "sections/addingvectors/VectorSum.h"

#include "geometry/VectorGeometry.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

VectorSum SumVectors(const VectorInputs& in, double dtr, const BearingFunction& bearing) {
    VectorSum v;
    // Only numberRow 1 gives three vectors; every other row gives two.
    const int n = in.numberRow == 1 ? 3 : 2;
    if (in.inputMode == kMagnitudeDirection) {
        v.vecCount = n;
        for (int k = 1; k <= n; ++k) {
            // Example: MagY 55 and DirX 30 with dtr = pi/180 give magnitude 5.5, so east = sin 30
            // * 5.5 = 2.75 and north = cos 30 * 5.5 ≈ 4.76. The sine gives east and the cosine
            // north because bearings run clockwise from north.
            v.vecMag[k] = static_cast<double>(in.magY[k]) / 10;
            v.vecDir[k] = static_cast<double>(in.dirX[k]);
        }
        for (int k = 1; k <= n; ++k) {
            v.vecX[k] = std::sin(v.vecDir[k] * dtr) * v.vecMag[k];
            v.vecY[k] = std::cos(v.vecDir[k] * dtr) * v.vecMag[k];
        }
    } else if (in.inputMode == kAxialComponents) {
        // In any other mode vecCount keeps its default of 2 and every component stays 0, so the
        // resultant below is 0 too.
        v.vecCount = n;
        for (int k = 1; k <= n; ++k) {
            // Bar value 100 is zero: 135 gives +3.5 and 60 gives -4.0.
            v.vecY[k] = static_cast<double>(in.magY[k] - 100) / 10;
            v.vecX[k] = static_cast<double>(in.dirX[k] - 100) / 10;
        }
        for (int k = 1; k <= n; ++k) {
            v.vecDir[k] = bearing(v.vecX[k], v.vecY[k]);
            v.vecMag[k] = std::sqrt(v.vecX[k] * v.vecX[k] + v.vecY[k] * v.vecY[k]);
        }
    }
    // The resultant comes from the summed components in every input mode.
    for (int k = 1; k <= v.vecCount; ++k) {
        v.vecY[kResultant] += v.vecY[k];
        v.vecX[kResultant] += v.vecX[k];
    }
    // Vectors that cancel, such as (3, 0) and (-3, 0), give magnitude 0 and whatever bearing the
    // callback returns for the origin.
    v.vecDir[kResultant] = bearing(v.vecX[kResultant], v.vecY[kResultant]);
    v.vecMag[kResultant] =
        std::sqrt(v.vecX[kResultant] * v.vecX[kResultant] + v.vecY[kResultant] * v.vecY[kResultant]);
    return v;
}

VectorSum SumVectors(const VectorInputs& in, double dtr) {
    // Binds dtr into a lambda, so callers without their own bearing routine get BearingOf.
    return SumVectors(in, dtr, [dtr](double x, double y) { return BearingOf(x, y, dtr); });
}

double GridExtent(const VectorSum& v) {
    // The reaches follow the chain in input order, so that every partial sum,
    // and not only the resultant, lies on the grid.
    double north = 0, east = 0;
    // Each pass k rebuilds the prefix sums 1..k from zero. The maxima never shrink, so the result
    // is the largest absolute prefix sum on each axis. Example: north components 8 and -7 give
    // partial sums 8 and 1, so the north reach is 8, not the resultant's 1.
    for (int k = 1; k <= v.vecCount; ++k) {
        double sumY = 0, sumX = 0;
        for (int j = 1; j <= k; ++j) {
            sumY += v.vecY[j];
            sumX += v.vecX[j];
            north = std::max(north, std::fabs(sumY));
            east = std::max(east, std::fabs(sumX));
        }
    }
    // Rounds up to a multiple of 5 with a floor of 10: 12.3 becomes 15, while 4 and 0 both become
    // 10. The larger axis wins, so one scale serves both axes of the square grid.
    north = std::max(10.0, 5 * std::ceil(north / 5));
    east = std::max(10.0, 5 * std::ceil(east / 5));
    return std::max(north, east);
}

namespace {
const Color kVivid[5] = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 175, 0, 0}, {0, 0, 255, 0}, {255, 0, 255, 0}};
const Color kLight[5] = {{0, 0, 0, 0}, {255, 100, 100, 0}, {100, 255, 100, 0}, {100, 100, 255, 0}, {255, 100, 255, 0}};
const Color kPale[5] = {{0, 0, 0, 0}, {255, 150, 150, 0}, {150, 255, 150, 0}, {150, 150, 255, 0}, {255, 150, 255, 0}};

// Any k outside 0 to 4 maps to entry 0, so an out-of-range index never reads past the tables.
int colorIndex(int k) { return k >= 0 && k <= 4 ? k : 0; }

const String kDegree = QString(QChar(0x00BA));
const String kBlank = QStringLiteral("_____");
}  // namespace

Color VecColor(int k) { return kVivid[colorIndex(k)]; }
Color VecLight(int k) { return kLight[colorIndex(k)]; }
Color VecPale(int k) { return kPale[colorIndex(k)]; }

std::vector<PlotText> AxisLabels(std::int64_t inputMode, double cx, double cy, double r) {
    if (inputMode == kAxialComponents)
        return {{QStringLiteral("-X"), cx - r - 18, cy + 6, kLabelGrey, true},
                {QStringLiteral("+X"), cx + r + 6, cy + 6, kLabelGrey, true},
                {QStringLiteral("+Y"), cx - 4, cy - r - 5, kLabelGrey, true},
                {QStringLiteral("-Y"), cx - 4, cy + r + 16, kLabelGrey, true}};
    if (inputMode == kMagnitudeDirection)
        return {{QStringLiteral("270") + kDegree, cx - r - 36, cy + 6, kLabelGrey, true},
                {QStringLiteral("90") + kDegree, cx + r + 6, cy + 6, kLabelGrey, true},
                {QStringLiteral("0") + kDegree, cx - 4, cy - r - 5, kLabelGrey, true},
                {QStringLiteral("180") + kDegree, cx - 14, cy + r + 15, kLabelGrey, true}};
    return {};
}

std::vector<PlotText> ValueTables(const VectorSum& v, std::int64_t inputMode, std::int64_t view,
                                  bool showResultant, double cx, double r, int H) {
    std::vector<PlotText> out;
    auto put = [&](const String& text, double x, double y, Color c, bool bold = false) {
        out.push_back({text, x, y, c, bold});
    };
    const int n = v.vecCount;
    // The rows sit a fixed distance above the bottom edge. With H = 600 they are 535, 560 and 585.
    const int header = H - 65;
    const int row1 = H - 40;
    const int row2 = H - 15;
    const double x0 = cx - r - 50;
    // Blanks replace values only in the practice view with the resultant unticked.
    const bool hidden = view == kViewPractice && !showResultant;
    // Example with n = 2 and x0 = 100: the vectors sit at 160 and 220 and the resultant at 280.
    const double leftR = x0 + 60 * (n + 1);   // the resultant's column of the component table
    const double rightR = cx + 70 * (n + 1);  // and of the magnitude table

    put(QStringLiteral("Vector"), x0, header, kBlack, true);
    put(QStringLiteral("    Y     "), x0, row1, kBlack);
    put(QStringLiteral("    X     "), x0, row2, kBlack);

    // The blanks are pushed first. The loops below skip only the hidden form, so each blank stands
    // alone in its cell.
    if (hidden) {
        put(QStringLiteral("R"), leftR + 12, header, VecColor(kResultant));
        put(QStringLiteral("R"), rightR + 12, header, VecColor(kResultant));
        // The student is to find the form that was not given.
        for (int k = 1; k <= n; ++k) {
            // Magnitude-and-direction input hides the components on the left. Components input
            // hides the magnitudes and directions on the right.
            if (inputMode == kMagnitudeDirection) {
                put(kBlank, x0 + 60 * k, row1, kBlack);
                put(kBlank, x0 + 60 * k, row2, kBlack);
            } else if (inputMode == kAxialComponents) {
                put(kBlank, cx + 70 * k, row1, kBlack);
                put(kBlank, cx + 70 * k, row2, kBlack);
            }
        }
        put(kBlank, leftR, row1, kBlack);
        put(kBlank, leftR, row2, kBlack);
        put(kBlank, rightR, row1, kBlack);
        put(kBlank, rightR, row2, kBlack);
    }

    for (int k = 1; k <= n; ++k) {
        put(Str(k), x0 + 60 * k + 12, header, VecColor(k));
        if (!(hidden && inputMode == kMagnitudeDirection)) {
            put(Format(v.vecY[k], QStringLiteral("+##.0")), x0 + 60 * k, row1, VecColor(k));
            put(Format(v.vecX[k], QStringLiteral("+##.0")), x0 + 60 * k, row2, VecColor(k));
        }
    }
    // When hidden, showResultant is false, so only the blanks occupy the R columns.
    if (showResultant) {
        // The "=" falls between the last vector and the resultant: with n = 2 and x0 = 100 it sits
        // at 265.
        put(QStringLiteral("="), x0 + 60 * n + 45, row1, kBlack);
        put(QStringLiteral("="), x0 + 60 * n + 45, row2, kBlack);
        put(QStringLiteral("R"), leftR + 12, header, VecColor(kResultant));
        put(Format(v.vecY[kResultant], QStringLiteral("+##.0")), leftR, row1, VecColor(kResultant));
        put(Format(v.vecX[kResultant], QStringLiteral("+##.0")), leftR, row2, VecColor(kResultant));
    }

    put(QStringLiteral("Magnitude"), cx - 18, row1, kBlack);
    put(QStringLiteral("Direction "), cx - 12, row2, kBlack);
    // The right table steps by 70 pixels from cx, wider than the left table's 60, to leave room
    // for the degree sign.
    for (int k = 1; k <= n; ++k) {
        put(Str(k), cx + 70 * k + 12, header, VecColor(k));
        if (!(hidden && inputMode == kAxialComponents)) {
            put(Format(v.vecMag[k], QStringLiteral("##.0")), cx + 70 * k, row1, VecColor(k));
            put(Format(v.vecDir[k], QStringLiteral("##.0")) + kDegree, cx + 70 * k, row2, VecColor(k));
        }
    }
    if (showResultant) {
        put(QStringLiteral("R"), rightR + 12, header, VecColor(kResultant));
        put(Format(v.vecMag[kResultant], QStringLiteral("##.0")), rightR, row1, VecColor(kResultant));
        put(Format(v.vecDir[kResultant], QStringLiteral("##.0")) + kDegree, rightR, row2, VecColor(kResultant));
    }
    return out;
}
