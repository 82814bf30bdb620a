// The vector plot drawn into pictures: probes of the colours and positions
// that the plot fixes (grids, frame, vector, components, value column).
#include "sections/vectors/VectorPlotModel.h"
#include "support/WindowFixture.h"

#include <QColor>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kDarkGrid(175, 175, 175);
const QColor kLightGrid(220, 220, 220);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 175, 0);
const QColor kMagenta(255, 0, 255);

bool close(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class VectorPlotDraw : public WindowFixture {
protected:
    QImage draw(int width = 800, int height = 700) {
        Picture pic(width, height);
        w->DrawVectorPlot(pic.Graphics(), width, height);
        return pic.Image().convertToFormat(QImage::Format_RGB32);
    }

    // Whether a pixel within `reach` of (x, y) has the colour.
    static bool near(const QImage& img, double x, double y, const QColor& c, int reach = 1, int tolerance = 12) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int px = static_cast<int>(std::floor(x)) + dx, py = static_cast<int>(std::floor(y)) + dy;
                if (img.valid(px, py) && close(img.pixelColor(px, py), c, tolerance)) return true;
            }
        return false;
    }

    // Whether a grey pixel, a line of the grid or frame seen through the
    // antialiasing, lies within `reach` of (x, y); `darkest` tells dark lines
    // from light ones.
    static bool greyNear(const QImage& img, double x, double y, int lightest, int darkest = 160, int reach = 1) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int px = static_cast<int>(std::floor(x)) + dx, py = static_cast<int>(std::floor(y)) + dy;
                if (!img.valid(px, py)) continue;
                const QColor c = img.pixelColor(px, py);
                if (std::abs(c.red() - c.green()) < 4 && std::abs(c.green() - c.blue()) < 4 && c.red() <= lightest &&
                    c.red() >= darkest)
                    return true;
            }
        return false;
    }

    static int count(const QImage& img, const QRect& box, const QColor& c, int tolerance = 60) {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (close(img.pixelColor(x, y), c, tolerance)) ++n;
        return n;
    }

    void setView(int view) { w->VectorViewPopupMenuA()->ListIndex(view); }
    void setGrids(bool polar, bool rectangular) {
        w->PolarCheckBoxA()->Value(polar);
        w->RectangularCheckBoxA()->Value(rectangular);
    }

    // The 800 x 700 diagram: centre (430, 350), radius 310, 31 pixels a unit.
    static constexpr double cx = 430, cy = 350, R = 310;
    const QRect insideSquare{int(cx - R) + 4, int(cy - R) + 4, int(2 * R) - 8, int(2 * R) - 8};
};

TEST_F(VectorPlotDraw, BackgroundFrameAndPolarGrid) {
    const QImage img = draw();
    EXPECT_EQ(img.pixelColor(3, 3), kWhite);
    EXPECT_EQ(img.pixelColor(799, 699), kWhite);
    // The frame, one pixel in from the square's edge.
    EXPECT_TRUE(near(img, cx + 1 - R, 200, kDarkGrid, 0));
    EXPECT_TRUE(near(img, 600, cy + R, kDarkGrid, 0));
    // Rings: 5 and 10 units dark, the others light.
    EXPECT_TRUE(near(img, cx + 1, cy + 1 - 155, kDarkGrid));
    EXPECT_TRUE(near(img, cx + 1, cy + 1 - 124, kLightGrid));
    EXPECT_TRUE(near(img, cx + 1, cy + 1 - 310, kDarkGrid));
    // Radial lines: 45 degrees dark, 15 degrees light, from edge to edge.
    EXPECT_TRUE(greyNear(img, cx + 280, cy - 280, 215));
    EXPECT_TRUE(greyNear(img, cx - 280, cy + 280, 215));
        const double sx = cx + 200 * std::sin(15 * M_PI / 180), sy = cy - 200 * std::cos(15 * M_PI / 180);
    EXPECT_TRUE(greyNear(img, sx, sy, 240, 200));
    EXPECT_FALSE(greyNear(img, sx, sy, 199, 0));
    // A corner arc of ring 11 (341 pixels) inside the square.
    const double x11 = 300, y11 = std::sqrt(341.0 * 341.0 - x11 * x11);
    EXPECT_TRUE(near(img, cx + x11, cy - y11, kLightGrid));
    // No rectangular grid: the dotted line one unit right of centre is absent.
    EXPECT_TRUE(near(img, cx + 1 + 31, cy - 200, kWhite, 0, 0));
}

TEST_F(VectorPlotDraw, RectangularGridIsDotted) {
    setGrids(false, true);
    const QImage img = draw();
    // The vertical line one unit east of centre: dots every 3 pixels.
    const int x = int(cx + 1 + 31);
    int dots = 0, gaps = 0;
    for (int y = int(cy - R + 1); y < int(cy - R + 1) + 27; ++y) {
        const QColor c = img.pixelColor(x, y);
        if (c == kWhite) ++gaps;
        else if (close(c, kLightGrid, 12)) ++dots;
    }
    EXPECT_GE(dots, 9);
    EXPECT_GE(gaps, 8);
    // Every fifth line is dark; the rings are gone.
    EXPECT_TRUE(near(img, cx + 1 + 155, cy - 200, kDarkGrid, 1));
    EXPECT_TRUE(near(img, cx + 1, cy + 1 - 155 + 2, kDarkGrid, 2));  // the centre line, dotted
    EXPECT_FALSE(near(img, cx + 280, cy - 280, kDarkGrid, 1));
}

TEST_F(VectorPlotDraw, NoGridsLeaveTheFrameAndTheVector) {
    setGrids(false, false);
    const QImage img = draw();
    EXPECT_EQ(count(img, insideSquare, kDarkGrid, 20) + count(img, insideSquare, kLightGrid, 20), 0);
    EXPECT_TRUE(near(img, cx + 1 - R, 200, kDarkGrid, 0));
    EXPECT_GT(count(img, insideSquare, kBlue), 50);
}

TEST_F(VectorPlotDraw, TheVectorOfView0) {
    // Magnitude 4, bearing 45: 124 pixels long.
    setGrids(false, false);
    QImage img = draw();
    const double e = 124 * std::sin(M_PI / 4), n = 124 * std::cos(M_PI / 4);
    EXPECT_TRUE(near(img, cx + e / 2, cy - n / 2, kBlue, 2));
    EXPECT_TRUE(near(img, cx + e, cy - n, kBlue, 2));
    EXPECT_FALSE(near(img, cx + e + 8, cy - n - 8, kBlue, 2));
    // Explore: no components, no direction line.
    EXPECT_EQ(count(img, insideSquare, kRed), 0);
    EXPECT_EQ(count(img, insideSquare, kGreen), 0);
    EXPECT_EQ(count(img, insideSquare, kMagenta), 0);

    // Magnitude 0: no vector, no head.
    w->magnitudeScrollBarA()->Value(0);
    img = draw();
    EXPECT_EQ(count(img, insideSquare, kBlue), 0);
}

TEST_F(VectorPlotDraw, AnswerOfView0DrawsComponentsAndDirection) {
    setGrids(false, false);
    w->ExploreTestPopupMenuA()->ListIndex(1);
    QImage img = draw();
    // Question: blanks in the value column, nothing drawn inside.
    EXPECT_GT(count(img, QRect(15, 80, 80, 20), kRed), 10);    // "_____ N/S"
    EXPECT_GT(count(img, QRect(15, 105, 80, 20), kGreen), 10);  // "_____ E/W"
    EXPECT_EQ(count(img, insideSquare, kRed), 0);

    w->ShowQuestionAnswerButtonA()->Push();
    ASSERT_TRUE(w->ShowAnswerA);
    img = draw();
    const double e = 124 * std::sin(M_PI / 4), n = 124 * std::cos(M_PI / 4);
    // North component up from the centre, east component from its tip.
    EXPECT_TRUE(near(img, cx + 1, cy - n / 2, kRed, 2));
    EXPECT_TRUE(near(img, cx + e / 2, cy - n + 1, kGreen, 2));
    // The direction line runs on to the circle of radius R.
    // (a thin diagonal: its pixels are magenta blended with the white)
    int magentaPixels = 0;
    for (int d = 200; d < 290; ++d) {
        const QColor c = img.pixelColor(int(cx + d * std::sin(M_PI / 4)), int(cy - d * std::cos(M_PI / 4)));
        if (c.red() > 230 && c.blue() > 230 && c.green() < 215) ++magentaPixels;
    }
    EXPECT_GT(magentaPixels, 30);
    // Ring labels at 135 and 315 degrees, in blue, only with the polar grid.
    const double h5 = 0.5 * R * std::sin(M_PI / 4);
    const QRect ring5(int(cx + h5), int(cy + h5) - 16, 14, 18);
    EXPECT_EQ(count(img, ring5, kBlue), 0);
    setGrids(true, false);
    img = draw();
    EXPECT_GT(count(img, ring5, kBlue), 5);

    // Due north: no east component to draw; the north one lies under the vector.
    w->directionScrollBarA()->Value(0);
    setGrids(false, false);
    img = draw();
    EXPECT_EQ(count(img, QRect(int(cx) + 6, int(cy) - 140, 60, 60), kGreen), 0);
    EXPECT_TRUE(near(img, cx + 1, cy - 100, kBlue, 1));
}

TEST_F(VectorPlotDraw, ComponentViewsReachTheCorner) {
    setView(2);
    setGrids(false, false);
    w->xScrollBarA()->Value(200);
    w->yScrollBarA()->Value(200);
    QImage img = draw();
    EXPECT_TRUE(near(img, cx + R - 3, cy - R + 3, kBlue, 2));
    // Axis labels of view 2 in the margin: X+ green right of the square, Y+ red above.
    EXPECT_GT(count(img, QRect(int(cx + R + 5), int(cy) - 12, 24, 18), kGreen), 5);
    EXPECT_GT(count(img, QRect(int(cx) - 5, int(cy - R) - 18, 24, 16), kRed), 5);

    // The answer: components along the square's edges to the corner, the
    // direction label beyond the tip.
    w->ExploreTestPopupMenuA()->ListIndex(1);
    w->ShowQuestionAnswerButtonA()->Push();
    img = draw();
    EXPECT_TRUE(near(img, cx + 1, cy - 150, kRed, 2));
    EXPECT_TRUE(near(img, cx + 150, cy - R + 1, kGreen, 2));

    // No vector at the centre value.
    w->xScrollBarA()->Value(100);
    w->yScrollBarA()->Value(100);
    img = draw();
    EXPECT_EQ(count(img, insideSquare, kBlue), 0);
}

TEST_F(VectorPlotDraw, LeavesItsGeometryForTheMouse) {
    draw(800, 685);
    EXPECT_EQ(w->canvasRadius, 302);
    EXPECT_EQ(w->canvasXmin, 128);
    draw();
    EXPECT_EQ(w->centerX, 430);
    EXPECT_EQ(w->centerY, 350);
    EXPECT_EQ(w->canvasRadius, 310);
    EXPECT_EQ(w->canvasYmax, 660);
}

TEST_F(VectorPlotDraw, TargetsTooSmallForAPlotStayBlank) {
    for (const auto& [width, height] : {std::pair{60, 60}, std::pair{80, 300}, std::pair{1, 1}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        for (int view : {0, 1}) {
            setView(view);
            const QImage img = draw(width, height);
            EXPECT_EQ(img.pixelColor(width / 2, height / 2), kWhite);
            // And nothing to hit.
            EXPECT_FALSE(w->VectorCanvasA()->MouseDown.Raise(true, w->VectorCanvasA(), width / 2, height / 2));
        }
    }
}

TEST_F(VectorPlotDraw, TheCanvasPaintsThePlot) {
    const QImage img = w->VectorCanvasA()->Grab();
    const VectorPlotGeometry g = VectorPlotGeometryFor(img.width(), img.height());
    EXPECT_EQ(w->centerX, g.cx);
    EXPECT_EQ(w->canvasRadius, g.radius);
    EXPECT_EQ(img.pixelColor(3, 3), kWhite);
    EXPECT_TRUE(greyNear(img.convertToFormat(QImage::Format_RGB32), g.cx + 1 - g.r, g.cy - 100, 220));
}

}  // namespace
