// The balanced-forces diagram drawn into pictures and probed where its
// layout is fixed: the stored centre and hit box, the grid, the scale, the
// arrows in the force colours, and the tables with their resultant columns.
#include "sections/forces/ForcesFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QRect>

#include <cmath>

namespace {

const Color kRed = RGB(255, 0, 0);
const Color kGreen = RGB(0, 175, 0);
const Color kBlue = RGB(0, 0, 255);
const Color kCyan = RGB(0, 175, 175);
const Color kMagenta = RGB(255, 0, 255);
const Color kGrey = RGB(175, 175, 175);
const Color kLightGrey = RGB(220, 220, 220);
const Color kCompass = RGB(200, 100, 200);
const Color kWhite = RGB(255, 255, 255);

bool near(QRgb px, Color c, int tolerance) {
    return std::abs(qRed(px) - c.Red) <= tolerance && std::abs(qGreen(px) - c.Green) <= tolerance &&
           std::abs(qBlue(px) - c.Blue) <= tolerance;
}

// Pixels within the box that carry the colour (text is antialiased: only its
// cores match closely).
int countColour(const QImage& img, const QRect& box, Color c, int tolerance = 30) {
    int n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(img.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(img.width() - 1, box.right()); ++x)
            n += near(img.pixel(x, y), c, tolerance);
    return n;
}

::testing::AssertionResult pixelIs(const QImage& img, int x, int y, Color c, int tolerance = 25) {
    const QRgb px = img.pixel(x, y);
    if (near(px, c, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << qRed(px) << ", "
                                         << qGreen(px) << ", " << qBlue(px) << ")";
}

class ForcesDiagram : public ForcesFixture {
protected:
    // The picture Save Diagram draws into: centre (400, 310), plot radius 280.
    QImage draw(int width = 800, int height = 700) {
        Picture pic(width, height);
        lastVerdict = w->DrawBalancedForcesDiagram(pic.Graphics(), width, height);
        return pic.Image().copy();
    }

    void setForce(int k, double magnitude, double bearing) {
        w->fMagnitude[k] = magnitude;
        w->fTheta[k] = bearing;
        w->fX[k] = std::sin(bearing * w->DtR) * magnitude;
        w->fY[k] = std::cos(bearing * w->DtR) * magnitude;
    }

    // "Are These Forces Balanced?" draws the arrays as they stand: 23.4 east,
    // 10 south and 5 west, so the largest magnitude sets the scale to 25.
    void judgeModeWithKnownForces() {
        visitForces();
        selectMode(1);
        setForce(1, 23.4, 90);
        setForce(2, 10, 180);
        setForce(3, 5, 270);
    }

    // The table rows stand 65, 40 and 15 pixels above the bottom edge.
    static QRect tableColumn(double left, int width = 50) { return QRect(int(left), 700 - 82, width, 82); }

    String lastVerdict;
};

struct GeometryCase {
    int width, height;
    double centerX, centerY;
    std::int64_t radius, xMin, xMax, yMin, yMax;
};

TEST_F(ForcesDiagram, StoresTheCentreAndHitBoxOfTheTargetDrawnOn) {
    visitForces();
    const GeometryCase cases[] = {
        {700, 685, 350, 302.5, 272, 77, 622, 30, 575},
        {800, 700, 400, 310, 280, 120, 680, 30, 590},
        {1001, 801, 500.5, 360.5, 330, 170, 831, 30, 691},
    };
    for (const GeometryCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.width << " x " << tc.height);
        draw(tc.width, tc.height);
        EXPECT_EQ(w->centerX, tc.centerX);
        EXPECT_EQ(w->centerY, tc.centerY);
        EXPECT_EQ(w->canvasRadius, tc.radius);
        EXPECT_EQ(w->canvasXmin, tc.xMin);
        EXPECT_EQ(w->canvasXmax, tc.xMax);
        EXPECT_EQ(w->canvasYmin, tc.yMin);
        EXPECT_EQ(w->canvasYmax, tc.yMax);
    }
    // The canvas lays the diagram out from its own size.
    const QImage shown = w->ForcesCanvas()->Grab();
    EXPECT_EQ(w->centerX, shown.width() / 2.0);
    EXPECT_EQ(w->centerY, shown.height() / 2.0 - 40);
}

TEST_F(ForcesDiagram, DrawsGridArrowsAndTablesInTheirColours) {
    judgeModeWithKnownForces();
    const QImage img = draw();
    EXPECT_TRUE(pixelIs(img, 3, 3, kWhite));
    EXPECT_TRUE(pixelIs(img, 796, 696, kWhite));
    EXPECT_TRUE(pixelIs(img, 400, 100, kGrey)) << "the 0º spoke over the vertical axis";

    // Scale 25 over 280 pixels: ring i has radius trunc(11.2 i); every fifth
    // is darker. Probed at the top of each ring, beside the 0º spoke.
    EXPECT_TRUE(pixelIs(img, 401, 311 - 56, kGrey, 30)) << "ring 5";
    EXPECT_TRUE(pixelIs(img, 401, 311 - 44, kLightGrey, 20)) << "ring 4";
    EXPECT_TRUE(pixelIs(img, 401, 311 - 280, kGrey, 30)) << "ring 25, the plot circle";
    EXPECT_TRUE(pixelIs(img, 401, 311 - 268, kLightGrey, 20)) << "ring 24";

    // Arrows from the centre, 11.2 pixels per unit.
    EXPECT_TRUE(pixelIs(img, 530, 311, kRed)) << "force 1, east";
    EXPECT_FALSE(pixelIs(img, 672, 311, kRed)) << "force 1 ends at 23.4 units";
    EXPECT_TRUE(pixelIs(img, 401, 380, kGreen)) << "force 2, south";
    EXPECT_FALSE(pixelIs(img, 401, 440, kGreen)) << "force 2 ends at 10 units";
    EXPECT_TRUE(pixelIs(img, 372, 311, kBlue)) << "force 3, west";
    EXPECT_FALSE(pixelIs(img, 330, 311, kBlue)) << "force 3 ends at 5 units";

    EXPECT_GT(countColour(img, QRect(686, 298, 40, 20), kCompass), 5) << "\"90º\" right of the circle";
    EXPECT_GT(countColour(img, QRect(84, 298, 40, 20), kCompass), 5) << "\"270º\" left of the circle";

    // Magnitude table: columns 55 pixels apart from centerX - c + 55.
    EXPECT_GT(countColour(img, tableColumn(175), kRed), 10);
    EXPECT_GT(countColour(img, tableColumn(230), kGreen), 10);
    EXPECT_GT(countColour(img, tableColumn(285), kBlue), 10);
    EXPECT_GT(countColour(img, QRect(60, 618, 100, 82), RGB(0, 0, 0)), 10) << "the black captions";
    // Answer not shown: no component table, no resultant.
    EXPECT_EQ(countColour(img, QRect(480, 618, 320, 82), kRed), 0);
    EXPECT_EQ(countColour(img, img.rect(), kMagenta), 0);
    EXPECT_EQ(lastVerdict, "");
}

TEST_F(ForcesDiagram, ShownAnswerAddsComponentsAndTheResultant) {
    judgeModeWithKnownForces();
    w->ShowAnswerD = true;
    w->CheckAnswerD = false;
    w->AnswerD = false;
    const QImage img = draw();
    // The resultant (18.4 east, 10 south) in magenta.
    EXPECT_NEAR(w->fX[5], 18.4, 1e-7);
    EXPECT_NEAR(w->fY[5], -10, 1e-7);
    EXPECT_NEAR(w->fMagnitude[5], std::hypot(18.4, 10), 1e-7);
    EXPECT_GT(countColour(img, QRect(480, 330, 60, 60), kMagenta), 20) << "the resultant arrow";
    // Component table: columns 50 pixels apart from centerX + 40 + 50.
    EXPECT_GT(countColour(img, tableColumn(490), kRed), 10);
    EXPECT_GT(countColour(img, tableColumn(540), kGreen), 10);
    EXPECT_GT(countColour(img, tableColumn(590), kBlue), 10);
    // The "ΣF" columns stand in column 4 of both tables.
    EXPECT_GT(countColour(img, tableColumn(340), kMagenta), 10);
    EXPECT_GT(countColour(img, tableColumn(640), kMagenta), 10);
    EXPECT_EQ(lastVerdict, "Correct, the forces are unbalanced.");
}

TEST_F(ForcesDiagram, BalancedSetHasAZeroResultantWithColumnsButNoArrow) {
    visitForces();
    selectMode(1, threeForces(0.1));
    w->ShowAnswerD = true;
    w->CheckAnswerD = true;
    const QImage img = draw();
    EXPECT_EQ(w->fX[5], 0.0);
    EXPECT_EQ(w->fY[5], 0.0);
    EXPECT_EQ(w->fMagnitude[5], 0.0);
    EXPECT_EQ(w->fTheta[5], 0.0);
    EXPECT_EQ(countColour(img, QRect(0, 0, 800, 600), kMagenta), 0) << "no resultant arrow";
    EXPECT_GT(countColour(img, tableColumn(340), kMagenta), 10) << "its columns are written";
    EXPECT_EQ(lastVerdict, "Correct, the forces are balanced.");
}

TEST_F(ForcesDiagram, ExploreModeTakesTheLastForceFromItsRowsAndShowsTheResultantOnRequest) {
    // Forces 20 east and 20 north; the last force from the rows.
    visitForces({0.8, 0.25, 0.8, 0.0, 0.5, 0.5, 0.9});
    w->MagnitudeScrollBarD()->Value(0);
    QImage img = draw();
    EXPECT_EQ(w->fMagnitude[3], 0.0);
    // The resultant (28.3) sets the scale to 30 although it is hidden:
    // force 1 ends at 20 x 280 / 30 = 187 pixels.
    EXPECT_TRUE(pixelIs(img, 570, 311, kRed));
    EXPECT_FALSE(pixelIs(img, 600, 311, kRed));
    EXPECT_EQ(countColour(img, img.rect(), kMagenta), 0);

    w->MagnitudeScrollBarD()->Value(123);
    w->DirectionScrollBarD()->Value(215);
    w->ShowResultantCheckBoxD()->box()->click();
    img = draw();
    EXPECT_DOUBLE_EQ(w->fMagnitude[3], 12.3);
    EXPECT_DOUBLE_EQ(w->fTheta[3], 107.5);
    EXPECT_GT(countColour(img, tableColumn(340), kMagenta), 10);
    EXPECT_GT(countColour(img, QRect(0, 0, 800, 600), kMagenta), 20);
    EXPECT_EQ(lastVerdict, "") << "explore mode has no verdict";

    // In judge mode the arrays are drawn as made, whatever the rows say.
    selectMode(1, {0.2, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9});
    draw();
    EXPECT_DOUBLE_EQ(w->fMagnitude[3], 15);
}

TEST_F(ForcesDiagram, ModifyModeKeepsTheScaleAtFiftyUntilChecked) {
    visitForces();
    selectMode(2, {0.4, 0.25, 0.4, 0.0, 0.5, 0.5, 0.9});  // 10 east, 10 north
    w->MagnitudeScrollBarD()->Value(0);
    QImage img = draw();
    // 50 over 280 pixels: force 1 ends at 56 pixels; ring 5 is at 28 (probed
    // at its bottom, force 2 points north).
    EXPECT_TRUE(pixelIs(img, 440, 311, kRed));
    EXPECT_FALSE(pixelIs(img, 470, 311, kRed));
    EXPECT_TRUE(pixelIs(img, 401, 310 + 28, kGrey, 30));
    EXPECT_TRUE(pixelIs(img, 401, 310 + 22, kLightGrey, 20));
    EXPECT_EQ(countColour(img, img.rect(), kMagenta), 0);
    EXPECT_EQ(lastVerdict, "");

    w->ShowAnswerButtonD()->Push();
    img = draw();
    // Checked: the resultant (14.1) sets the scale to 15.
    EXPECT_TRUE(pixelIs(img, 570, 311, kRed));
    EXPECT_GT(countColour(img, tableColumn(340), kMagenta), 10);
    EXPECT_EQ(lastVerdict, "Keep working on your calculations.");
}

TEST_F(ForcesDiagram, FourForcesDrawTheLastOneInCyan) {
    visitForces();
    selectNumber(1);
    selectMode(1);
    setForce(1, 10, 90);
    setForce(2, 10, 180);
    setForce(3, 10, 270);
    setForce(4, 10, 0);
    const QImage img = draw();
    EXPECT_TRUE(pixelIs(img, 401, 250, kCyan));
    EXPECT_GT(countColour(img, tableColumn(340), kCyan), 10) << "column 4 of the magnitude table";
    w->ShowAnswerD = true;
    const QImage answered = draw();
    EXPECT_GT(countColour(answered, tableColumn(395), kMagenta), 10) << "the \"ΣF\" columns move to column 5";
    EXPECT_GT(countColour(answered, tableColumn(690), kMagenta), 10);
}

TEST_F(ForcesDiagram, AllMagnitudesZeroDrawNoScaledContent) {
    visitForces();
    selectMode(1, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9});
    w->ShowAnswerD = true;
    const QImage img = draw();
    EXPECT_EQ(w->fMagnitude[5], 0.0);
    EXPECT_EQ(w->canvasRadius, 280);
    // The grid's spokes and the tables are there; nothing in a force colour
    // is drawn on the plot, and no ring.
    EXPECT_TRUE(pixelIs(img, 400, 100, kGrey));
    for (Color c : {kRed, kGreen, kBlue, kMagenta})
        EXPECT_EQ(countColour(img, QRect(0, 0, 800, 600), c), 0);
    EXPECT_TRUE(pixelIs(img, 401, 311 - 56, kWhite, 10)) << "no ring";
    EXPECT_GT(countColour(img, tableColumn(175), kRed), 10);
    EXPECT_GT(countColour(img, tableColumn(340), kMagenta), 10);
    // The canvas paints it too, without error.
    const QImage shown = w->ForcesCanvas()->Grab();
    EXPECT_FALSE(shown.isNull());
}

}  // namespace
