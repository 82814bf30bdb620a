// The global wind diagram drawn into pictures: layout, latitude lines and
// frame, the wind arrows of each latitude, the cell strip and its labels.
// Probes look at what the layout fixes, never at whole images.
#include "sections/globalwinds/GlobalWindLayout.h"
#include "sections/globalwinds/PressureBelts.h"
#include "support/WindowFixture.h"
#include "wind/WindModel.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <functional>

using namespace globalwinds;

namespace {

bool IsWhite(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }
bool IsDark(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }
bool IsGridGrey(QRgb p) { return qRed(p) == 175 && qGreen(p) == 175 && qBlue(p) == 175; }
bool IsCellBlue(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) > 200; }
// The labels' light blue, fully covered (inside a glyph's stem).
bool IsLabelBlue(QRgb p) {
    return std::abs(qRed(p) - 100) <= 8 && std::abs(qGreen(p) - 100) <= 8 && qBlue(p) > 245;
}

// Whether any pixel of the box around (x, y), `r` pixels each way, passes.
bool AnyNear(const QImage& img, double x, double y, int r, const std::function<bool(QRgb)>& pass) {
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    for (int yy = cy - r; yy <= cy + r; ++yy)
        for (int xx = cx - r; xx <= cx + r; ++xx)
            if (img.valid(xx, yy) && pass(img.pixel(xx, yy))) return true;
    return false;
}

// The box holding every pixel of `area` that passes, and how many do.
struct Blob {
    QRect box;
    int count = 0;
};
Blob FindBlob(const QImage& img, QRect area, const std::function<bool(QRgb)>& pass) {
    Blob b;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.valid(x, y) && pass(img.pixel(x, y))) {
                b.box = b.box.united(QRect(x, y, 1, 1));
                ++b.count;
            }
    return b;
}

// Bearing of (east x, north y), clockwise from north, worked out
// independently of the program's routine.
double ReferenceBearing(double x, double y) {
    if (x == 0 && y == 0) return 0;
    double b = std::atan2(x, y) * 180 / M_PI;
    return b < 0 ? b + 360 : b;
}

class GlobalWindDiagram : public WindowFixture {
protected:
    // Draws the diagram for a season row and rotation-bar value into a fresh
    // picture of the given size.
    QImage Draw(int row, int rotation, int width = 800, int height = 700) {
        w->SeasonPopupMenuf()->ListIndex(row);
        w->RotationScrollBarF()->Value(rotation);
        Picture pic(width, height, 32);
        w->DrawGlobalWindDiagram(pic.Graphics(), width, height);
        return pic.Image().copy();
    }

    // The winds the diagram should show, from the pure wind model.
    std::array<LatitudeWind, kSampleCount> ExpectedWinds(int row, int rotation) {
        const StraightIsobarModel model = [this](double lat, double period, double depth, double gradient) {
            WindState s;
            s.Cd = 0.02;
            ::CalculateWind(s, lat, period, depth, gradient, 0, 0, w->Pi, w->DtR);
            return WindComponents{s.Ufinal, s.Vfinal};
        };
        return WindsByLatitude(SeasonBelts(row), rotation / 96.0, w->DtR, model, ReferenceBearing);
    }

    // Lines of pen width 3 lie 1.5 pixels right of and below their coordinates.
    static constexpr double kPenShift = 1.5;
};

}  // namespace

TEST(GlobalWindLayout, ScalesAndCentresFollowTheTargetSize) {
    struct Case {
        int w, h;
        double centerX, centerY, s, c;
        std::int64_t a;
        std::array<std::int64_t, 3> offsets;
    };
    const Case cases[] = {
        {800, 700, 367.5, 350, 640 / 180.0, 605 / 3.5, 3, {320, 213, 106}},  // Save Diagram
        {700, 687, 317.5, 343.5, 627 / 180.0, 505 / 3.5, 3, {313, 209, 104}},  // canvas as designed
        {700, 631, 317.5, 315.5, 571 / 180.0, 505 / 3.5, 3, {285, 190, 95}},   // window at its minimum
        {1600, 1200, 767.5, 600, 1140 / 180.0, 1405 / 3.5, 6, {570, 380, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const DiagramLayout L = MakeDiagramLayout(c.w, c.h);
        EXPECT_DOUBLE_EQ(L.centerX, c.centerX);
        EXPECT_DOUBLE_EQ(L.centerY, c.centerY);
        EXPECT_DOUBLE_EQ(L.latitudeScale, c.s);
        EXPECT_DOUBLE_EQ(L.columnSpacing, c.c);
        EXPECT_EQ(L.arrowScale, c.a);
        EXPECT_EQ(L.lineOffset, c.offsets);
        // 90 degrees north and south fall on the frame's edges.
        EXPECT_NEAR(L.LatitudeY(90), 30, 1e-9);
        EXPECT_NEAR(L.LatitudeY(-90), c.h - 30, 1e-9);
    }
}

TEST_F(GlobalWindDiagram, LeavesItsCentreTheWindModelAndTheLastChevronInTheWindow) {
    w->Cd = 0.5;
    Draw(0, 96);
    EXPECT_DOUBLE_EQ(w->centerX, 367.5);
    EXPECT_DOUBLE_EQ(w->centerY, 350);
    EXPECT_DOUBLE_EQ(w->Cd, 0.02);

    // The model's results are those of the last latitude, 85 S.
    WindState s;
    s.Cd = 0.02;
    ::CalculateWind(s, -85, 1, 1000, std::fabs(PressureGradient(SeasonBelts(0), -85, w->DtR)), 0, 0, w->Pi, w->DtR);
    EXPECT_DOUBLE_EQ(w->Ufinal, s.Ufinal);
    EXPECT_DOUBLE_EQ(w->Vfinal, s.Vfinal);

    // The last arrow head drawn is the upper-side chevron of cell 6, bearing 180.
    EXPECT_EQ(w->aX1, Trunc(8 * std::sin((210 - 180) * w->DtR)));
    EXPECT_EQ(w->aY1, Trunc(8 * std::cos((210 - 180) * w->DtR)));
    EXPECT_EQ(w->aX2, Trunc(8 * std::sin((150 - 180) * w->DtR)));
    EXPECT_EQ(w->aY2, Trunc(8 * std::cos((150 - 180) * w->DtR)));
}

TEST_F(GlobalWindDiagram, CanvasPaintsAtItsOwnSize) {
    const QImage img = w->GlobalWindCanvasF()->Grab();
    EXPECT_EQ(img.size(), QSize(700, 687));
    EXPECT_DOUBLE_EQ(w->centerX, 317.5);
    EXPECT_DOUBLE_EQ(w->centerY, 343.5);
    EXPECT_TRUE(IsWhite(img.pixel(3, 3)));
    EXPECT_TRUE(IsDark(img.pixel(300, 30)));  // frame top
}

TEST_F(GlobalWindDiagram, LatitudeLinesLabelsAndFrame) {
    const QImage img = Draw(0, 96);
    const double cy = 350;
    for (QPoint p : {QPoint(0, 0), QPoint(799, 699), QPoint(799, 0), QPoint(40, 690)})
        EXPECT_TRUE(IsWhite(img.pixel(p))) << p.x() << "," << p.y();

    // Grey lines every 30 degrees begin left of the frame; they show there and
    // inside the frame where no arrow crosses them.
    for (int o : {0, 106, 213, 320}) {
        for (int sign : {-1, 1}) {
            const int y = static_cast<int>(cy + sign * o);
            EXPECT_TRUE(IsGridGrey(img.pixel(62, y))) << y;
            if (o != 320) {  // the 90-degree lines lie under the frame
                EXPECT_TRUE(IsGridGrey(img.pixel(100, y))) << y;
            }
        }
    }
    EXPECT_FALSE(AnyNear(img, 58, cy, 0, IsGridGrey));  // and no further left than 60

    // The frame is black, drawn over the 90-degree lines.
    for (QPoint p : {QPoint(300, 30), QPoint(65, 300), QPoint(669, 300), QPoint(300, 669), QPoint(65, 30)})
        EXPECT_TRUE(IsDark(img.pixel(p))) << p.x() << "," << p.y();

    // Each label stands left of its line, grey, its baseline 8 below the line.
    const auto greyText = [](QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) < 230; };
    for (int o : {106, 213, 320}) {
        for (int sign : {-1, 1}) {
            const Blob b = FindBlob(img, QRect(15, static_cast<int>(cy + sign * o) - 16, 45, 30), greyText);
            EXPECT_GT(b.count, 20) << sign * o;
            EXPECT_GE(b.box.left(), 20);
            EXPECT_LE(b.box.bottom(), cy + sign * o + 8 + 1);
        }
    }
    const Blob equator = FindBlob(img, QRect(15, 330, 45, 30), greyText);
    EXPECT_GE(equator.box.left(), 30);  // "0º" starts further right than the others
    EXPECT_GT(equator.count, 10);
}

TEST_F(GlobalWindDiagram, ArrowsShowEachLatitudesWindInThreeColumns) {
    const QImage img = Draw(0, 96);
    const DiagramLayout L = MakeDiagramLayout(800, 700);
    for (const LatitudeWind& wind : ExpectedWinds(0, 96)) {
        ASSERT_FALSE(wind.calm);
        const double len = wind.speed * 3;  // arrow scale 3 at this size
        const double ex = std::sin(wind.bearing * M_PI / 180);
        const double ey = -std::cos(wind.bearing * M_PI / 180);
        const double y0 = L.LatitudeY(wind.latitude) + kPenShift;
        for (int n = -1; n <= 1; ++n) {
            SCOPED_TRACE(testing::Message() << "latitude " << wind.latitude << " column " << n);
            const double x0 = L.centerX + n * L.columnSpacing + kPenShift;
            EXPECT_TRUE(AnyNear(img, x0, y0, 1, IsDark)) << "tail";
            EXPECT_TRUE(AnyNear(img, x0 + 0.6 * len * ex, y0 + 0.6 * len * ey, 1, IsDark)) << "shaft";
            // Nothing beyond the tip: the barbs point back along the shaft. (At 5
            // degrees the arrows of both sides of the equator reach each other.)
            if (std::fabs(wind.latitude) > 5) {
                EXPECT_FALSE(AnyNear(img, x0 + (len + 5) * ex, y0 + (len + 5) * ey, 0, IsDark)) << "beyond tip";
            }
            // Nothing on the opposite side of the tail either.
            EXPECT_FALSE(AnyNear(img, x0 - 6 * ex, y0 - 6 * ey, 0, IsDark)) << "behind tail";
        }
    }
}

TEST_F(GlobalWindDiagram, ACalmLatitudeHasNoArrowInAnyColumn) {
    // October: 55 N lies on a cell boundary.
    const QImage img = Draw(4, 96);
    const DiagramLayout L = MakeDiagramLayout(800, 700);
    for (int n = -1; n <= 1; ++n) {
        const double x0 = L.centerX + n * L.columnSpacing + kPenShift;
        EXPECT_FALSE(AnyNear(img, x0, L.LatitudeY(55) + kPenShift, 3, IsDark)) << n;
        EXPECT_TRUE(AnyNear(img, x0, L.LatitudeY(65) + kPenShift, 1, IsDark)) << n;
        EXPECT_TRUE(AnyNear(img, x0, L.LatitudeY(45) + kPenShift, 1, IsDark)) << n;
    }
}

TEST_F(GlobalWindDiagram, TenMetresPerSecondAreThirtyPixelsAtSaveDiagramSize) {
    // The pure pieces give 75 N of "Idealized Global Data" at a 3-day period
    // close to 9 m/s; the arrow reaches speed x 3 pixels from its tail.
    const std::array<LatitudeWind, kSampleCount> winds = ExpectedWinds(0, 288);
    const QImage img = Draw(0, 288);
    const DiagramLayout L = MakeDiagramLayout(800, 700);
    const LatitudeWind& wind = winds[1];
    const double ex = std::sin(wind.bearing * M_PI / 180), ey = -std::cos(wind.bearing * M_PI / 180);
    const double x0 = L.centerX + kPenShift, y0 = L.LatitudeY(75) + kPenShift;
    const double len = 3 * wind.speed;
    EXPECT_GT(len, 25);
    EXPECT_TRUE(AnyNear(img, x0 + (len - 1) * ex, y0 + (len - 1) * ey, 0, IsDark));
    EXPECT_FALSE(AnyNear(img, x0 + (len + 4) * ex, y0 + (len + 4) * ey, 0, IsDark));
}

TEST_F(GlobalWindDiagram, CellOvalsFollowTheSeasonsBoundariesAndHeights) {
    const DiagramLayout L = MakeDiagramLayout(800, 700);
    for (int row = 0; row < kSeasonCount; ++row) {
        const QImage img = Draw(row, 96);
        const PressureBelts belts = SeasonBelts(row);
        for (int k = 1; k <= kCellCount; ++k) {
            SCOPED_TRACE(testing::Message() << "season " << row << " cell " << k);
            // One degree inside its boundaries, top and bottom; its left edge on
            // the ground at x 680, 65 pixels wide per height unit.
            const double top = L.LatitudeY(belts.boundary[k - 1] - 1);
            const double bottom = L.LatitudeY(belts.boundary[k] + 1);
            const double mid = (top + bottom) / 2;
            const double right = 680 + 65 * belts.height[k - 1];
            const double cx = (680 + right) / 2;
            EXPECT_TRUE(AnyNear(img, 681.5, mid, 1, IsCellBlue));
            EXPECT_TRUE(AnyNear(img, right - 1.5, mid, 1, IsCellBlue));
            EXPECT_TRUE(AnyNear(img, cx, top + 1.5, 1, IsCellBlue));
            EXPECT_TRUE(AnyNear(img, cx, bottom - 1.5, 1, IsCellBlue));
            EXPECT_FALSE(AnyNear(img, right + 3, mid, 0, IsCellBlue));
            EXPECT_FALSE(AnyNear(img, 677, mid, 0, IsCellBlue));
            EXPECT_FALSE(AnyNear(img, cx, mid, 2, IsCellBlue));
        }
        // Nothing above the first cell or below the last.
        const double w1 = 65 * belts.height[0], w6 = 65 * belts.height[5];
        EXPECT_FALSE(AnyNear(img, 680 + w1 / 2, L.LatitudeY(89) - 5, 0, IsCellBlue));
        EXPECT_FALSE(AnyNear(img, 680 + w6 / 2, L.LatitudeY(-89) + 5, 0, IsCellBlue));
    }
}

TEST_F(GlobalWindDiagram, ChevronsShowEachCellsSenseOfCirculation) {
    // "Idealized Global Data", cell 1: air sinks at its northern edge (top
    // chevron points down to the ground, left, drawn 4 pixels left of the
    // oval's middle), blows south along the ground and rises at its southern
    // edge. Cell 2 turns the other way.
    const QImage img = Draw(0, 96);
    const DiagramLayout L = MakeDiagramLayout(800, 700);
    const double s = L.latitudeScale;

    // Cell 1 top: tip at x 702, barbs opening to the right.
    double yT = L.LatitudeY(89);
    EXPECT_TRUE(FindBlob(img, QRect(708, static_cast<int>(yT) - 4, 3, 3), IsCellBlue).count > 0);
    EXPECT_EQ(FindBlob(img, QRect(696, static_cast<int>(yT) - 4, 4, 3), IsCellBlue).count, 0);

    // Cell 1 ground side at x 680: points south, barbs opening upward above the tip.
    double yG = yT + 27 * s / 2;
    EXPECT_TRUE(FindBlob(img, QRect(676, static_cast<int>(yG) - 6, 2, 3), IsCellBlue).count > 0);
    EXPECT_EQ(FindBlob(img, QRect(676, static_cast<int>(yG) + 6, 2, 3), IsCellBlue).count, 0);

    // Cell 2 (61 to 31 degrees) ground side points north: barbs below the tip.
    yT = L.LatitudeY(59);
    yG = yT + 27 * s / 2;
    EXPECT_TRUE(FindBlob(img, QRect(676, static_cast<int>(yG) + 6, 2, 3), IsCellBlue).count > 0);
    EXPECT_EQ(FindBlob(img, QRect(676, static_cast<int>(yG) - 6, 2, 3), IsCellBlue).count, 0);
}

TEST_F(GlobalWindDiagram, UprightLabelsStandAtTheGroundAndTheStratosphere) {
    // Both labels run down the page, centred on the equator. Their glyphs are
    // looked for only where no oval or chevron can reach: right of x 788, and
    // left of the strip's edge at 680 near the equator.
    for (int row : {0, 1, 3}) {
        SCOPED_TRACE(row);
        const QImage img = Draw(row, 96);
        const Blob strat = FindBlob(img, QRect(789, 250, 11, 200), IsLabelBlue);
        EXPECT_GT(strat.count, 30);
        EXPECT_GT(strat.box.height(), 55);  // upright: tall and narrow
        EXPECT_LE(strat.box.width(), 8);
        EXPECT_NEAR(strat.box.center().y(), 350, 3);

        const Blob ground = FindBlob(img, QRect(674, 320, 6, 60), IsLabelBlue);
        EXPECT_GT(ground.count, 5);
        EXPECT_GT(ground.box.height(), 30);
        EXPECT_GE(ground.box.left(), 676);
        EXPECT_NEAR(ground.box.center().y(), 350, 3);
        // The frame, the latitude lines and the wind arrows hold no light blue.
        EXPECT_EQ(FindBlob(img, QRect(0, 0, 672, 700), IsLabelBlue).count, 0);
    }
}

TEST_F(GlobalWindDiagram, EverySeasonAndPeriodDrawsItsArrowsAtEverySize) {
    for (QSize size : {QSize(800, 700), QSize(700, 631)}) {
        const DiagramLayout L = MakeDiagramLayout(size.width(), size.height());
        for (int row = 0; row < kSeasonCount; ++row) {
            for (int rotation : {32, 33, 64, 96, 150, 287, 288}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " season " << row
                                                << " rotation " << rotation);
                const QImage img = Draw(row, rotation, size.width(), size.height());
                EXPECT_TRUE(std::isfinite(w->Ufinal) && std::isfinite(w->Vfinal));
                EXPECT_TRUE(std::isfinite(w->centerX) && std::isfinite(w->centerY));
                for (const LatitudeWind& wind : ExpectedWinds(row, rotation)) {
                    const double y0 = L.LatitudeY(wind.latitude) + kPenShift;
                    const double x0 = L.centerX + kPenShift;
                    if (wind.calm)
                        EXPECT_FALSE(AnyNear(img, x0, y0, 2, IsDark)) << wind.latitude;
                    else
                        EXPECT_TRUE(AnyNear(img, x0, y0, 1, IsDark)) << wind.latitude;
                }
            }
        }
    }
}
