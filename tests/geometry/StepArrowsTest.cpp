// The 38 step arrow canvases: each press steps its own scroll bar by one
// within the bar's range, and every canvas is drawn by its painter.
#include "geometry/StepArrowPainters.h"
#include "support/WindowFixture.h"

#include <QColor>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

namespace {

struct StepRow {
    const char* bar;
    const char* decrease;
    const char* increase;
};

const StepRow kRows[] = {
    {"magnitudeScrollBarA", "magnitudeDecreaseCanvasA", "magnitudeIncreaseCanvasA"},
    {"directionScrollBarA", "directionDecreaseCanvasA", "directionIncreaseCanvasA"},
    {"yScrollBarA", "yDecreaseCanvasA", "yIncreaseCanvasA"},
    {"xScrollBarA", "xDecreaseCanvasA", "xIncreaseCanvasA"},
    {"Vec1MagYScrollBarB", "Vec1MagYDecreaseCanvasB", "Vec1MagYIncreaseCanvasB"},
    {"Vec2MagYScrollBarB", "Vec2MagYDecreaseCanvasB", "Vec2MagYIncreaseCanvasB"},
    {"Vec3MagYScrollBarB", "Vec3MagYDecreaseCanvasB", "Vec3MagYIncreaseCanvasB"},
    {"Vec1MagYScrollBarC", "Vec1MagYDecreaseCanvasC", "Vec1MagYIncreaseCanvasC"},
    {"Vec1DirXScrollBarC", "Vec1DirXDecreaseCanvasC", "Vec1DirXIncreaseCanvasC"},
    {"Vec2MagYScrollBarC", "Vec2MagYDecreaseCanvasC", "Vec2MagYIncreaseCanvasC"},
    {"Vec2DirXScrollBarC", "Vec2DirXDecreaseCanvasC", "Vec2DirXIncreaseCanvasC"},
    {"Vec3MagYScrollBarC", "Vec3MagYDecreaseCanvasC", "Vec3MagYIncreaseCanvasC"},
    {"Vec3DirXScrollBarC", "Vec3DirXDecreaseCanvasC", "Vec3DirXIncreaseCanvasC"},
    {"MagnitudeScrollBarD", "MagnitudeDecreaseCanvasD", "MagnitudeIncreaseCanvasD"},
    {"DirectionScrollBarD", "DirectionDecreaseCanvasD", "DirectionIncreaseCanvasD"},
    {"LatitudeScrollBarE", "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE"},
    {"PGFScrollBarE", "PGFDecreaseCanvasE", "PGFIncreaseCanvasE"},
    {"FrictionScrollBarE", "FrictionDecreaseCanvasE", "FrictionIncreaseCanvasE"},
    {"RotationScrollBarF", "RotationDecreaseCanvasF", "RotationIncreaseCanvasF"},
};

class StepArrows : public WindowFixture {
protected:
    ScrollBar* bar(const char* name) { return Cast<ScrollBar>(w->_ControlByName(QString::fromLatin1(name))); }
    Canvas* canvas(const char* name) { return Cast<Canvas>(w->_ControlByName(QString::fromLatin1(name))); }

    // Presses the canvas as the user would; returns whether it asked for drags
    // and how many change events the bar raised.
    std::pair<bool, int> press(Canvas* c, ScrollBar* b) {
        int changes = 0;
        auto conn = QObject::connect(b->bar(), &QScrollBar::valueChanged, [&](int) { ++changes; });
        const bool drags = c->MouseDown.Raise(true, c, 19, 0);
        QObject::disconnect(conn);
        return {drags, changes};
    }
};

TEST_F(StepArrows, EachPressStepsItsOwnBarWithinItsRange) {
    for (const StepRow& row : kRows) {
        SCOPED_TRACE(row.bar);
        ScrollBar* b = bar(row.bar);
        Canvas* down = canvas(row.decrease);
        Canvas* up = canvas(row.increase);
        // The "High Pressure System" cap of the gradient bar must not interfere.
        const std::int64_t lo = b->Minimum(), hi = b->Maximum();
        ASSERT_LT(lo + 1, hi);

        b->Value(lo);
        EXPECT_EQ(press(down, b), std::make_pair(false, 0));
        EXPECT_EQ(b->Value(), lo);
        EXPECT_EQ(press(up, b), std::make_pair(false, 1));
        EXPECT_EQ(b->Value(), lo + 1);

        b->Value(hi - 1);
        EXPECT_EQ(press(up, b), std::make_pair(false, 1));
        EXPECT_EQ(b->Value(), hi);
        EXPECT_EQ(press(up, b), std::make_pair(false, 0));
        EXPECT_EQ(b->Value(), hi);
        EXPECT_EQ(press(down, b), std::make_pair(false, 1));
        EXPECT_EQ(b->Value(), hi - 1);
    }
}

TEST_F(StepArrows, HoldingTheButtonStepsOnce) {
    Canvas* up = w->xIncreaseCanvasA();
    w->xScrollBarA()->Value(199);
    up->pressAt(5, 5);
    up->dragTo(6, 6);
    up->dragTo(7, 7);
    up->release();
    EXPECT_EQ(w->xScrollBarA()->Value(), 200);
    up->pressAt(5, 5);
    EXPECT_EQ(w->xScrollBarA()->Value(), 200);
}

// ---- Painters.

bool isGrey(QRgb p) { return qAlpha(p) > 0 && std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qGreen(p) - qBlue(p)) < 8; }
bool isInk(QRgb p) { return qAlpha(p) > 40; }

// How much the pixels of a region are covered, and the darkest of them.
struct Ink {
    int pixels = 0;
    int darkest = 255;
};
Ink inkIn(const QImage& img, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const QRgb p = img.pixel(x, y);
            if (!isInk(p)) continue;
            ++ink.pixels;
            ink.darkest = std::min(ink.darkest, qGray(p));
        }
    return ink;
}

QImage paint(void (*painter)(Graphics&), int w = 20, int h = 20) {
    Picture pic(w, h);
    painter(pic.Graphics());
    return pic.Image().convertToFormat(QImage::Format_ARGB32);
}

TEST(StepArrowPainters, OutlinesPointTheWayTheyStep) {
    const QImage inc = paint(PaintIncreaseStepArrow);
    const QImage dec = paint(PaintDecreaseStepArrow);
    // Increase: base on the left edge, apex at the right middle.
    EXPECT_TRUE(isGrey(inc.pixel(0, 3)) && isInk(inc.pixel(0, 3)));
    EXPECT_TRUE(isInk(inc.pixel(18, 10)));
    EXPECT_FALSE(isInk(inc.pixel(18, 2)));
    EXPECT_FALSE(isInk(inc.pixel(18, 18)));
    // Decrease: base near the right edge, apex at the left middle.
    EXPECT_TRUE(isGrey(dec.pixel(18, 3)) && isInk(dec.pixel(18, 3)));
    EXPECT_TRUE(isInk(dec.pixel(1, 10)));
    EXPECT_FALSE(isInk(dec.pixel(1, 2)));
    EXPECT_FALSE(isInk(dec.pixel(1, 18)));
    // Neither fills the background, inside the outline or outside it.
    for (const QPoint p : {QPoint(12, 10), QPoint(14, 2)}) EXPECT_EQ(qAlpha(inc.pixel(p)), 0) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(15, 15), QPoint(5, 2)}) EXPECT_EQ(qAlpha(dec.pixel(p)), 0) << p.x() << "," << p.y();
}

TEST(StepArrowPainters, SignsAndTheirColours) {
    // The "-" of the shared Decrease painter is grey; that of the direction
    // arrow is black and larger.
    const Ink grey = inkIn(paint(PaintDecreaseStepArrow), 11, 5, 16, 13);
    const Ink black = inkIn(paint(PaintDirectionDecreaseStepArrow), 11, 5, 16, 13);
    EXPECT_GT(grey.pixels, 0);
    EXPECT_GE(grey.darkest, 90);
    EXPECT_GT(black.pixels, 0);
    EXPECT_LT(black.darkest, 40);

    // "+" at the left of the Increase triangle: ink above and below its bar.
    const Ink plus = inkIn(paint(PaintIncreaseStepArrow), 3, 4, 9, 12);
    EXPECT_GT(plus.pixels, 6);
    EXPECT_GE(plus.darkest, 90);

    // The latitude letters carry more ink than a sign at the same place.
    const Ink n = inkIn(paint(PaintLatitudeDecreaseStepArrow), 10, 5, 16, 13);
    const Ink s = inkIn(paint(PaintLatitudeIncreaseStepArrow), 3, 5, 9, 13);
    EXPECT_GT(n.pixels, grey.pixels);
    EXPECT_GT(s.pixels, 6);
    EXPECT_GE(n.darkest, 90);
}

TEST(StepArrowPainters, ScaleWithTheTarget) {
    const QImage inc = paint(PaintIncreaseStepArrow, 40, 40);
    EXPECT_TRUE(isInk(inc.pixel(38, 20)));  // apex at (W - 2, H / 2)
    EXPECT_TRUE(isInk(inc.pixel(0, 35)));   // base down the left edge
    const QImage dec = paint(PaintDecreaseStepArrow, 40, 40);
    EXPECT_TRUE(isInk(dec.pixel(1, 20)));
    EXPECT_TRUE(isInk(dec.pixel(38, 35)));
}

TEST_F(StepArrows, EveryCanvasIsPaintedAsAnArrow) {
    for (const StepRow& row : kRows) {
        for (const char* name : {row.decrease, row.increase}) {
            SCOPED_TRACE(name);
            const QImage img = canvas(name)->Grab().convertToFormat(QImage::Format_ARGB32);
            const bool decrease = std::string(name).find("Decrease") != std::string::npos;
            const QRgb base = img.pixel(decrease ? 18 : 0, 4);
            EXPECT_LT(qGray(base), 160);
            EXPECT_TRUE(isGrey(base));
        }
    }
}

}  // namespace
