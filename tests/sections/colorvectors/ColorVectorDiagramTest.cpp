// The colour-vector diagram drawn into pictures and probed where its layout
// fixes colours and positions: the swatch and the selected-colour dot in the
// mixed colour, the resultant and its components in either order, the cube
// of either kind with its axes, lattice and labels, in light and in pigment.
#include "support/WindowFixture.h"

#include <QImage>
#include <QRect>

#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr double kDtR = 0.017453292522222223;

std::string Show(const QColor& c) {
    return "RGB(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) +
           ")";
}
std::string Show(const Color& c) { return Show(QColor(c.Red, c.Green, c.Blue)); }

bool Near(const QColor& a, const Color& b, int tolerance) {
    return std::abs(a.red() - b.Red) <= tolerance && std::abs(a.green() - b.Green) <= tolerance &&
           std::abs(a.blue() - b.Blue) <= tolerance;
}

#define EXPECT_PIXEL(img, x, y, color, tolerance)                                                          \
    do {                                                                                                   \
        const QColor px_ = (img).pixelColor((x), (y));                                                     \
        EXPECT_TRUE(Near(px_, (color), (tolerance)))                                                       \
            << "pixel (" << (x) << ", " << (y) << ") is " << Show(px_) << ", expected " << Show(color);   \
    } while (0)

// The pixels of a box that pass a test.
int CountPixels(const QImage& img, const QRect& box, const std::function<bool(const QColor&)>& test) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (img.rect().contains(x, y) && test(img.pixelColor(x, y))) ++n;
    return n;
}

// The smallest box that holds every pixel of `box` passing the test.
QRect Bounds(const QImage& img, const QRect& box, const std::function<bool(const QColor&)>& test) {
    QRect r;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (img.rect().contains(x, y) && test(img.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
bool IsGreen(const QColor& c) { return c.green() > 150 && c.red() < 80 && c.blue() < 80; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }
bool IsMagenta(const QColor& c) { return c.red() > 200 && c.blue() > 200 && c.green() < 80; }

}  // namespace

class ColorVectorDiagramTest : public WindowFixture {
protected:
    // Sets the tab's inputs without running any handler that matters here.
    void Set(int space, int bar1, int bar2, int bar3) {
        w->ColorSpacePopupMenuB()->ListIndex(space);
        w->Vec1MagYScrollBarB()->Value(bar1);
        w->Vec2MagYScrollBarB()->Value(bar2);
        w->Vec3MagYScrollBarB()->Value(bar3);
    }
    void Boxes(bool cube, bool color, bool resultant, bool components, bool reverse) {
        w->ShowColorCubeCheckBoxB()->Value(cube);
        w->ShowColorCheckBoxB()->Value(color);
        w->ShowResultantCheckBoxB()->Value(resultant);
        w->ShowComponentsCheckBoxB()->Value(components);
        w->ReverseOrderCheckBoxB()->Value(reverse);
    }
    QImage Draw(int W = 700, int H = 685) {
        Picture pic(W, H, 32);
        w->DrawColorVectorDiagram(pic.Graphics(), W, H);
        return pic.Image().copy();
    }

    // The designed canvas's frame: e = 311, origin (70, 591).
    static constexpr double e = 311, x0 = 70, y0 = 591;
    const double c = std::cos(37 * kDtR), s = std::sin(37 * kDtR);
    // A point on a line drawn from (x1, y1) to (x2, y2): the pen of width 3
    // lies 1.5 pixels right of and below the coordinates.
    QPoint OnThickLine(double x1, double y1, double x2, double y2, double t = 0.5) const {
        return QPoint(static_cast<int>(std::floor(x1 + (x2 - x1) * t + 1.5)),
                      static_cast<int>(std::floor(y1 + (y2 - y1) * t + 1.5)));
    }
};

// The swatch shows the mixed colour of the three intensities in either
// colour space; the selected-colour dot at the tip too, unless it is off.
TEST_F(ColorVectorDiagramTest, SwatchAndDotShowTheMixedColour) {
    struct Case {
        int space, bar1, bar2, bar3;
        Color mixed;
    };
    const Case cases[] = {
        {0, 50, 100, 150, RGB(63, 127, 191)}, {1, 50, 100, 150, RGB(191, 127, 63)},
        {0, 200, 150, 0, RGB(255, 191, 0)},   {1, 200, 0, 200, RGB(0, 255, 0)},
        {0, 200, 200, 200, RGB(255, 255, 255)}, {1, 100, 100, 100, RGB(127, 127, 127)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "space " << k.space << ", bars " << k.bar1 << ", " << k.bar2 << ", "
                                        << k.bar3);
        Set(k.space, k.bar1, k.bar2, k.bar3);
        Boxes(false, true, true, true, false);
        QImage img = Draw();
        EXPECT_PIXEL(img, 70, 95, k.mixed, 0);   // inside the swatch (20, 80, 100, 30)
        EXPECT_PIXEL(img, 20, 95, RGB(0, 0, 0), 0);  // its black outline
        // The dot: centred 2 pixels right of the tip, radius trunc(311 / 18) = 17.
        // Up and right of the tip no arrow reaches it.
        const double tx = x0 + e * k.bar1 / 200 + e * k.bar3 / 200 * c;
        const double ty = y0 - e * k.bar2 / 200 - e * k.bar3 / 200 * s;
        const int px = static_cast<int>(tx + 2 + 8), py = static_cast<int>(ty - 8);
        EXPECT_PIXEL(img, px, py, k.mixed, 2);

        w->ShowColorCheckBoxB()->Value(false);
        img = Draw();
        EXPECT_PIXEL(img, 70, 95, k.mixed, 0);
        EXPECT_PIXEL(img, px, py, RGB(255, 255, 255), 0);
    }
}

// The resultant runs from the origin to the tip in its own colour; the
// components chain tail to tip in theirs, first along the first axis (normal
// order) or along the receding axis (reverse order).
TEST_F(ColorVectorDiagramTest, ResultantAndComponentsInBothOrders) {
    struct Case {
        int space;
        Color resultant, first, second, third;
    };
    const Case cases[] = {
        {0, RGB(255, 0, 255), RGB(63, 0, 0), RGB(0, 127, 0), RGB(0, 0, 191)},
        {1, RGB(0, 0, 255), RGB(191, 216, 216), RGB(255, 127, 255), RGB(216, 216, 63)},
    };
    const double a = e * 25 / 100, b = e * 50 / 100, d = e * 75 / 100;
    const double tx = x0 + a + d * c, ty = y0 - b - d * s;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "space " << k.space);
        Set(k.space, 50, 100, 150);

        Boxes(false, false, true, true, false);
        QImage img = Draw();
        QPoint p = OnThickLine(x0, y0, tx, ty);
        EXPECT_PIXEL(img, p.x(), p.y(), k.resultant, 0);
        p = OnThickLine(x0, y0, x0 + a, y0);
        EXPECT_PIXEL(img, p.x(), p.y(), k.first, 0);
        p = OnThickLine(x0 + a, y0, x0 + a, y0 - b);
        EXPECT_PIXEL(img, p.x(), p.y(), k.second, 0);
        p = OnThickLine(x0 + a, y0 - b, tx, ty);
        EXPECT_PIXEL(img, p.x(), p.y(), k.third, 0);

        Boxes(false, false, true, true, true);
        img = Draw();
        p = OnThickLine(x0, y0, x0 + d * c, y0 - d * s);
        EXPECT_PIXEL(img, p.x(), p.y(), k.third, 0);
        p = OnThickLine(x0 + d * c, y0 - d * s, x0 + d * c, y0 - d * s - b);
        EXPECT_PIXEL(img, p.x(), p.y(), k.second, 0);
        p = OnThickLine(x0 + d * c, y0 - d * s - b, tx, ty);
        EXPECT_PIXEL(img, p.x(), p.y(), k.first, 0);
        // The normal order's first link is gone.
        p = OnThickLine(x0, y0, x0 + a, y0);
        EXPECT_PIXEL(img, p.x(), p.y(), RGB(255, 255, 255), 0);

        // Without the boxes neither is drawn.
        Boxes(false, false, false, false, false);
        img = Draw();
        p = OnThickLine(x0, y0, tx, ty);
        EXPECT_PIXEL(img, p.x(), p.y(), RGB(255, 255, 255), 0);
        p = OnThickLine(x0 + a, y0, x0 + a, y0 - b);
        EXPECT_PIXEL(img, p.x(), p.y(), RGB(255, 255, 255), 0);
    }
}

// With red alone the resultant and the red component share a line: in normal
// order the component lies on top, in reverse order the resultant is drawn
// again over it.
TEST_F(ColorVectorDiagramTest, OrderDecidesWhatLiesOnTop) {
    Set(0, 100, 0, 0);
    const QPoint p = OnThickLine(x0, y0, x0 + e / 2, y0);
    struct Case {
        bool resultant, reverse;
        Color seen;
    };
    const Case cases[] = {
        {true, false, RGB(127, 0, 0)},
        {true, true, RGB(255, 0, 255)},
        {false, true, RGB(127, 0, 0)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "resultant " << k.resultant << ", reverse " << k.reverse);
        Boxes(false, false, k.resultant, true, k.reverse);
        const QImage img = Draw();
        EXPECT_PIXEL(img, p.x(), p.y(), k.seen, 0);
    }
}

// All intensities 0: no arrows at all, a black swatch of light (a white one
// of pigment), and the dot on the origin.
TEST_F(ColorVectorDiagramTest, ZeroIntensitiesDrawNoArrows) {
    for (int space : {0, 1}) {
        SCOPED_TRACE(space);
        Set(space, 0, 0, 0);
        Boxes(false, true, true, true, true);
        const QImage img = Draw();
        EXPECT_PIXEL(img, 70, 95, space == 0 ? RGB(0, 0, 0) : RGB(255, 255, 255), 0);
        // The resultant's colour appears nowhere.
        EXPECT_EQ(CountPixels(img, img.rect(), space == 0 ? IsMagenta : IsBlue), 0);
        // Dot box (x0 - 17 + 2, y0 - 17, 34, 34): its black outline on the
        // left, at the height of the origin.
        EXPECT_PIXEL(img, 56, 591, RGB(0, 0, 0), 60);
        EXPECT_PIXEL(img, 52, 591, RGB(255, 255, 255), 0);
    }
}

// The value texts at the top left name each colour and its intensity.
TEST_F(ColorVectorDiagramTest, ValueTextsInTheirColours) {
    Set(0, 50, 100, 150);
    Boxes(false, false, false, false, false);
    QImage img = Draw();
    // "Red 25%" on baseline 30, "Green 50%" on 50, "Blue 75%" on 70, from x 20.
    EXPECT_GT(CountPixels(img, QRect(20, 16, 90, 15), IsRed), 20);
    EXPECT_GT(CountPixels(img, QRect(20, 36, 90, 15), [](const QColor& q) {
                  return q.green() > 120 && q.red() < 60 && q.blue() < 60;
              }),
              20);
    EXPECT_GT(CountPixels(img, QRect(20, 56, 90, 15), IsBlue), 20);
    Set(1, 50, 100, 150);
    img = Draw();
    EXPECT_EQ(CountPixels(img, QRect(20, 16, 90, 15), IsRed), 0);
    EXPECT_GT(CountPixels(img, QRect(20, 16, 120, 15),
                          [](const QColor& q) { return q.green() > 150 && q.blue() > 150 && q.red() < 60; }),
              20);
}

// The wire cube: grey edges, no axes, labels 25 pixels beyond the cube.
// The full cube: axes 75 pixels beyond it with arrow heads, lattice lines and
// dots, labels 100 pixels beyond. Coordinates are the same in both spaces.
TEST_F(ColorVectorDiagramTest, WireAndFullCubeWithLabels) {
    for (int space : {0, 1}) {
        SCOPED_TRACE(space);
        Set(space, 0, 0, 0);
        Boxes(false, false, false, false, false);
        QImage img = Draw();
        // The front uprights at x0 and x0 + e.
        EXPECT_PIXEL(img, 70, 435, RGB(100, 100, 100), 0);
        EXPECT_PIXEL(img, 381, 435, RGB(100, 100, 100), 0);
        // No axis beyond the cube.
        EXPECT_PIXEL(img, 71, 270, RGB(255, 255, 255), 0);
        EXPECT_PIXEL(img, 395, 592, RGB(255, 255, 255), 0);

        const std::function<bool(const QColor&)> firstLabel =
            space == 0 ? std::function<bool(const QColor&)>(IsRed)
                       : [](const QColor& q) { return q.red() < 60 && q.green() > 180 && q.blue() > 180; };
        // First label on baseline y0 + 9, from x0 + e + 25 (wire) or + 100 (full).
        EXPECT_GT(CountPixels(img, QRect(406, 585, 45, 16), firstLabel), 20);
        EXPECT_EQ(CountPixels(img, QRect(481, 585, 60, 16), firstLabel), 0);
        // Second label runs up beside the second axis, centred at
        // y0 - e - 45 (wire) or y0 - e - 120 (full).
        const auto second = [space](const QColor& q) {
            return space == 0 ? IsGreen(q) : (q.red() > 200 && q.blue() > 200 && q.green() < 80);
        };
        const QRect wireSecond = Bounds(img, QRect(50, 180, 40, 110), second);
        ASSERT_FALSE(wireSecond.isEmpty());
        EXPECT_GT(wireSecond.height(), 2 * wireSecond.width());  // turned upright
        EXPECT_NEAR(wireSecond.center().y(), 235, 3);
        EXPECT_LE(wireSecond.right(), 84);  // left of its point but for a descender
        // Third label along the receding axis beyond the cube's far corner.
        const auto third = [space](const QColor& q) {
            return space == 0 ? IsBlue(q) : (q.red() > 180 && q.green() > 180 && q.blue() < 60);
        };
        const QRect wireThird = Bounds(img, QRect(300, 340, 110, 80), third);
        ASSERT_FALSE(wireThird.isEmpty());
        EXPECT_NEAR(wireThird.center().x(), 350, 6);
        EXPECT_NEAR(wireThird.center().y(), 380, 10);

        Boxes(true, false, false, false, false);
        img = Draw();
        EXPECT_EQ(CountPixels(img, QRect(406, 596, 35, 5), firstLabel), 0);
        EXPECT_GT(CountPixels(img, QRect(481, 585, 60, 16), firstLabel), 20);
        const QRect fullSecond = Bounds(img, QRect(50, 110, 40, 90), second);
        ASSERT_FALSE(fullSecond.isEmpty());
        EXPECT_NEAR(fullSecond.center().y(), 160, 3);
        const QRect fullThird = Bounds(img, QRect(384, 310, 66, 48), third);
        ASSERT_FALSE(fullThird.isEmpty());
        EXPECT_NEAR(fullThird.center().x(), 410, 6);

        // Axes: first along y0 to x0 + e + 75, second up x0 to y0 - e - 75.
        const Color axis1 = space == 0 ? RGB(255, 0, 0) : RGB(0, 255, 255);
        const Color axis2 = space == 0 ? RGB(0, 200, 0) : RGB(255, 0, 255);
        EXPECT_PIXEL(img, 395, 592, axis1, 0);
        EXPECT_PIXEL(img, 71, 270, axis2, 0);
        EXPECT_PIXEL(img, 71, 230, axis2, 0);
        EXPECT_PIXEL(img, 470, 592, RGB(255, 255, 255), 0);
        EXPECT_PIXEL(img, 71, 198, RGB(255, 255, 255), 0);
        // The first axis's head at (456, 591): barbs back to (450, 595) and
        // (450, 588), below and above the shaft.
        EXPECT_PIXEL(img, 454, 594, axis1, 40);
        EXPECT_PIXEL(img, 452, 589, axis1, 60);
        EXPECT_PIXEL(img, 448, 597, RGB(255, 255, 255), 0);

        // Lattice: the front right upright (indices 2 and 0) is black in both
        // spaces, the back right upright (2 and 2) light grey of light and
        // black of pigment.
        EXPECT_PIXEL(img, 381, 500, RGB(0, 0, 0), 0);
        EXPECT_PIXEL(img, 629, 327, space == 0 ? RGB(170, 170, 170) : RGB(0, 0, 0), 0);
        // The dot at the front top right corner (381, 280), radius 8: light's
        // yellow, pigment's blue. Its outline is 1 pixel wide in light and 3
        // in pigment.
        const Color corner = space == 0 ? RGB(255, 255, 0) : RGB(0, 0, 255);
        EXPECT_PIXEL(img, 383, 282, corner, 0);
        EXPECT_PIXEL(img, 386, 280, space == 0 ? corner : RGB(0, 0, 0), 40);
        // The middle dot of the cube, grey 127 in both spaces.
        EXPECT_PIXEL(img, static_cast<int>(x0 + e / 2 + e / 2 * c), static_cast<int>(y0 - e / 2 - e / 2 * s),
                     RGB(127, 127, 127), 0);
    }
}

// Saved at 800 x 700: the cube is laid out for that size, and the diagram
// leaves the centre of that surface as the shared plot centre.
TEST_F(ColorVectorDiagramTest, LaidOutForTheSurfaceSize) {
    Set(0, 0, 0, 0);
    Boxes(false, false, false, false, false);
    const QImage img = Draw(800, 700);
    EXPECT_DOUBLE_EQ(w->centerX, 400);
    EXPECT_DOUBLE_EQ(w->centerY, 350);
    // e = 318, origin (114, 604): the left front edge and the bottom front edge.
    EXPECT_PIXEL(img, 114, 450, RGB(100, 100, 100), 0);
    EXPECT_PIXEL(img, 113, 450, RGB(255, 255, 255), 0);
    EXPECT_PIXEL(img, 300, 604, RGB(100, 100, 100), 0);
    EXPECT_PIXEL(img, 300, 605, RGB(255, 255, 255), 0);
    EXPECT_PIXEL(img, 432, 450, RGB(100, 100, 100), 0);

    // Surfaces too small for a cube collapse everything onto the origin.
    for (const QSize size : {QSize(2, 2), QSize(1, 1), QSize(30, 30)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        Set(1, 200, 200, 200);
        Boxes(true, true, true, true, true);
        Picture pic(size.width(), size.height(), 32);
        w->DrawColorVectorDiagram(pic.Graphics(), size.width(), size.height());
        EXPECT_DOUBLE_EQ(w->centerX, size.width() / 2.0);
    }
}

// A popup row that is neither colour space leaves a white surface.
TEST_F(ColorVectorDiagramTest, UnknownColourSpaceDrawsOnlyWhite) {
    w->ColorSpacePopupMenuB()->AddRow(QStringLiteral("Other"));
    Set(2, 50, 100, 150);
    ASSERT_EQ(w->ColorSpacePopupMenuB()->ListIndex(), 2);
    const QImage img = Draw();
    EXPECT_EQ(CountPixels(img, img.rect(), [](const QColor& q) { return q != QColor(255, 255, 255); }), 0);
}
