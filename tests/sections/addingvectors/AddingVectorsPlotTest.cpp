// The adding-vectors plot drawn into pictures and probed where its layout
// fixes a colour: the frame, the grids, the vectors and their chains, the
// components and the value-table cells that practice problems leave blank.
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QRect>

#include <algorithm>
#include <functional>

namespace {
struct Size {
    int w, h;
};

bool Near(QRgb p, Color c, int tol = 30) {
    return std::abs(qRed(p) - c.Red) <= tol && std::abs(qGreen(p) - c.Green) <= tol &&
           std::abs(qBlue(p) - c.Blue) <= tol;
}

int Count(const QImage& img, const QRect& area, const std::function<bool(QRgb)>& pred) {
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pred(img.pixel(x, y))) ++n;
    return n;
}

// Clearly coloured: not white, black or a grey.
bool Coloured(QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hi - lo > 60;
}
bool Reddish(QRgb p) { return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 110; }
bool Magentaish(QRgb p) { return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) > 170; }
bool Dark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }
// Any tint of vector 3's blue, and nothing else the plot draws.
bool Bluish(QRgb p) { return qBlue(p) - std::max(qRed(p), qGreen(p)) > 60; }

const Color kRed{255, 0, 0, 0};
const Color kGreen{0, 175, 0, 0};
const Color kLightRed{255, 100, 100, 0};
const Color kLightBlue{100, 100, 255, 0};
const Color kPaleGreen{150, 255, 150, 0};
const Color kLabel{175, 175, 175, 0};
const Color kGrid{220, 220, 220, 0};
const Color kPaper{255, 255, 255, 0};

class AddingVectorsPlot : public WindowFixture {
protected:
    QImage Draw(int width = 800, int height = 700) {
        Picture pic(width, height, 32);
        w->DrawAddingVectorsPlot(pic.Graphics(), width, height);
        return pic.Image().copy();
    }
    // Switches the input mode, posing the given bar values (all six).
    void Components(std::vector<std::int64_t> magY, std::vector<std::int64_t> dirX) {
        FeedRnd({0.5});
        w->MagDirComponentsPopupMenuC()->ListIndex(1);
        ScrollBar* mags[3] = {w->Vec1MagYScrollBarC(), w->Vec2MagYScrollBarC(), w->Vec3MagYScrollBarC()};
        ScrollBar* dirs[3] = {w->Vec1DirXScrollBarC(), w->Vec2DirXScrollBarC(), w->Vec3DirXScrollBarC()};
        for (size_t k = 0; k < magY.size(); ++k) mags[k]->Value(magY[k]);
        for (size_t k = 0; k < dirX.size(); ++k) dirs[k]->Value(dirX[k]);
    }
};
}  // namespace

TEST_F(AddingVectorsPlot, CentreFollowsTheSizeOfTheSurface) {
    struct Case {
        Size size;
        double cx, cy;
    };
    for (const Case& c : {Case{{800, 700}, 400, 310}, Case{{700, 685}, 350, 302.5}, Case{{701, 500}, 350.5, 210}}) {
        SCOPED_TRACE(c.size.w);
        const QImage img = Draw(c.size.w, c.size.h);
        EXPECT_EQ(w->centerX, c.cx);
        EXPECT_EQ(w->centerY, c.cy);
        EXPECT_TRUE(Near(img.pixel(2, 2), kPaper, 0));
        EXPECT_TRUE(Near(img.pixel(c.size.w - 2, c.size.h - 2), kPaper, 0));
    }
}

TEST_F(AddingVectorsPlot, DefaultStartAtSaveDiagramSize) {
    // r = 280 around (400, 310), 28 pixels a unit: the frame from (121, 31), 560 x 560.
    w->ShowPolarCheckBoxC()->Value(false);
    QImage img = Draw();
    for (QPoint p : {QPoint(121, 100), QPoint(680, 450), QPoint(300, 31), QPoint(600, 590)})
        EXPECT_TRUE(Near(img.pixel(p), kLabel, 10)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(119, 100), QPoint(682, 450), QPoint(300, 29), QPoint(600, 592), QPoint(541, 450)})
        EXPECT_TRUE(Near(img.pixel(p), kPaper, 0)) << p.x() << "," << p.y();

    // Vector 1 (4 at 45º) in red, vector 2 (2 at 270º) in green; no resultant.
    EXPECT_EQ(w->canvasX[1], 479);
    EXPECT_EQ(w->canvasY[1], 230);
    EXPECT_EQ(w->canvasX[2], 344);
    EXPECT_EQ(w->canvasY[2], 309);  // cos(270º) is a hair above 0 with the program's DtR
    EXPECT_TRUE(Near(img.pixel(440, 271), kRed));
    EXPECT_TRUE(Near(img.pixel(370, 311), kGreen));
    EXPECT_EQ(Count(img, img.rect(), Magentaish), 0);

    w->ShowResultantCheckBoxC()->Value(true);
    img = Draw();
    EXPECT_EQ(w->canvasX[4], 423);
    EXPECT_EQ(w->canvasY[4], 230);
    EXPECT_GT(Count(img, QRect(405, 240, 15, 60), Magentaish), 20);
}

TEST_F(AddingVectorsPlot, GridsFollowTheirBoxesInViewsZeroAndThreeAndAlwaysShowInViewsOneAndTwo) {
    // Ring 5 (label grey) crosses the row below the centre at x = 540, ring 2
    // (grid grey) at 456, both between the dashes of the dotted line there;
    // the dotted line five units east stands at x = 541.
    auto polarShown = [](const QImage& img) {
        return Near(img.pixel(540, 311), kLabel, 15) && Near(img.pixel(456, 311), kGrid, 15);
    };
    auto dotsShown = [](const QImage& img) {
        return Count(img, QRect(541, 400, 1, 100), [](QRgb p) { return Near(p, kLabel, 15); }) > 40;
    };
    struct Case {
        int view;
        bool polarBox, rectBox;
        bool polar, dots;
    };
    const Case cases[] = {
        {0, true, false, true, false},  {0, false, false, false, false}, {0, false, true, false, true},
        {3, true, true, true, true},    {3, false, false, false, false}, {1, false, false, false, true},
        {2, true, false, false, true},  {1, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " polar " << c.polarBox << " rect " << c.rectBox);
        w->HowAddPopupMenuC()->ListIndex(c.view);
        w->ShowPolarCheckBoxC()->Value(c.polarBox);
        w->ShowRectangularCheckBoxC()->Value(c.rectBox);
        const QImage img = Draw();
        EXPECT_EQ(polarShown(img), c.polar);
        EXPECT_EQ(dotsShown(img), c.dots);
    }
}

TEST_F(AddingVectorsPlot, AxialComponentsShowOnlyInViewZero) {
    w->VectorsFromOriginCheckBoxC()->Value(true);
    // Vector 2 points west: its east component lies on it in pale green.
    // Vector 1's north component rises from the centre in light red.
    QImage img = Draw();
    EXPECT_TRUE(Near(img.pixel(370, 311), kPaleGreen));
    EXPECT_TRUE(Near(img.pixel(401, 270), kLightRed));
    w->HowAddPopupMenuC()->ListIndex(3);
    img = Draw();
    EXPECT_TRUE(Near(img.pixel(370, 311), kGreen));
    EXPECT_FALSE(Near(img.pixel(401, 270), kLightRed));
    w->HowAddPopupMenuC()->ListIndex(0);
    img = Draw();
    EXPECT_TRUE(Near(img.pixel(370, 311), kPaleGreen));
}

TEST_F(AddingVectorsPlot, TailToTipChainInEitherOrder) {
    // Vector 1 ends at (479.2, 230.8); vector 2 runs 56 pixels west.
    w->HowAddPopupMenuC()->ListIndex(1);
    QImage img = Draw();
    EXPECT_TRUE(Near(img.pixel(450, 232), kGreen));  // vector 2 from the tip of vector 1
    EXPECT_FALSE(Near(img.pixel(370, 311), kGreen, 60));
    EXPECT_TRUE(Near(img.pixel(440, 271), kRed));

    w->ReverseOrderCheckBoxC()->Value(true);
    img = Draw();
    EXPECT_TRUE(Near(img.pixel(370, 311), kGreen));  // vector 2 from the origin
    EXPECT_FALSE(Near(img.pixel(450, 232), kGreen, 60));
    EXPECT_TRUE(Near(img.pixel(384, 271), kRed));  // vector 1 from the tip of vector 2
}

// Three vectors in reverse order: 1 west from the origin (vector 3), then 3
// north (vector 2), then 3 east (vector 1), ending at the resultant's tip.
TEST_F(AddingVectorsPlot, ReverseChainOfThreeStartsWithTheLastVector) {
    w->NumberVectorsPopupMenuC()->ListIndex(1);
    Components({100, 130, 100}, {130, 100, 90});
    w->HowAddPopupMenuC()->ListIndex(1);
    w->ShowResultantCheckBoxC()->Value(true);
    const Color kBlue{0, 0, 255, 0};
    const Color kMagenta{255, 0, 255, 0};

    QImage img = Draw();
    EXPECT_TRUE(Near(img.pixel(430, 311), kRed));  // normal order: vector 1 from the origin
    EXPECT_FALSE(Near(img.pixel(386, 311), kBlue, 60));

    w->ReverseOrderCheckBoxC()->Value(true);
    img = Draw();
    EXPECT_TRUE(Near(img.pixel(386, 311), kBlue));   // (400, 310) to (372, 310)
    EXPECT_TRUE(Near(img.pixel(373, 270), kGreen));  // (372, 310) up to (372, 226)
    EXPECT_TRUE(Near(img.pixel(414, 227), kRed));    // (372, 226) across to (456, 226)
    EXPECT_FALSE(Near(img.pixel(430, 311), kRed, 60));
    EXPECT_TRUE(Near(img.pixel(429, 267), kMagenta));  // the resultant, (400, 310) to (456, 226)
}

// With two vectors, nothing of the third one shows in any view, whatever the
// boxes say; with three it does.
TEST_F(AddingVectorsPlot, TwoVectorsDrawNothingOfTheThird) {
    for (CheckBox* box : {w->ShowResultantCheckBoxC(), w->VectorsFromOriginCheckBoxC(), w->ShowPolarCheckBoxC(),
                          w->ShowRectangularCheckBoxC()})
        box->Value(true);
    for (int view = 0; view <= 3; ++view) {
        SCOPED_TRACE(view);
        w->HowAddPopupMenuC()->ListIndex(view);
        w->NumberVectorsPopupMenuC()->ListIndex(0);
        EXPECT_EQ(Count(Draw(), QRect(0, 0, 800, 700), Bluish), 0);
        w->NumberVectorsPopupMenuC()->ListIndex(1);
        EXPECT_GT(Count(Draw(), QRect(0, 0, 800, 700), Bluish), 20);
    }
}

// Vectors that cancel exactly leave a resultant with no head; vectors that
// cancel only to the last bits leave a tiny one that still gets its head.
TEST_F(AddingVectorsPlot, OnlyANonZeroResultantGetsAHeadAtTheCentre) {
    w->ShowResultantCheckBoxC()->Value(true);
    const QRect centre(400 - 12, 310 - 12, 25, 25);
    w->Vec1MagYScrollBarC()->Value(40);
    w->Vec1DirXScrollBarC()->Value(45);
    w->Vec2MagYScrollBarC()->Value(40);
    w->Vec2DirXScrollBarC()->Value(225);
    const int tiny = Count(Draw(), centre, Magentaish);
    Components({100, 100}, {130, 70});
    const int exact = Count(Draw(), centre, Magentaish);
    EXPECT_GT(tiny, exact + 15) << "tiny " << tiny << ", exact " << exact;
}

TEST_F(AddingVectorsPlot, ComponentChainsStandSideBySideAndSkipZeros) {
    // North components 2, 0, 3 and no east ones: two segments, at cx - 3 and at cx.
    w->NumberVectorsPopupMenuC()->ListIndex(1);
    Components({120, 100, 130}, {100, 100, 100});
    w->HowAddPopupMenuC()->ListIndex(2);
    const QImage img = Draw();
    EXPECT_TRUE(Near(img.pixel(398, 280), kLightRed));   // vector 1: 310 up to 254, x 397..399
    EXPECT_TRUE(Near(img.pixel(401, 210), kLightBlue));  // vector 3: 254 up to 170, x 400..402
    EXPECT_FALSE(Near(img.pixel(398, 210), kLightRed, 60));
    EXPECT_EQ(Count(img, QRect(120, 30, 560, 560), [](QRgb p) { return Near(p, Color{100, 255, 100, 0}, 40); }), 0);
}

TEST_F(AddingVectorsPlot, PracticeProblemsHideTheAnswersUntilTheResultantIsShown) {
    // At 800 x 700: vector 1's component cell at (130, 660), its magnitude
    // cell at (470, 660), the resultant's cells at (250, 660) and (610, 660).
    const QRect components(130, 645, 50, 45);
    const QRect magnitudes(470, 645, 60, 45);
    const QRect resultant(250, 645, 50, 45);
    w->HowAddPopupMenuC()->ListIndex(3);
    QImage img = Draw();
    EXPECT_EQ(Count(img, components, Reddish), 0);
    EXPECT_GT(Count(img, components, Dark), 10);  // "_____"
    EXPECT_GT(Count(img, magnitudes, Reddish), 10);
    EXPECT_GT(Count(img, resultant, Dark), 10);
    EXPECT_EQ(Count(img, resultant, Magentaish), 0);
    EXPECT_GT(Count(img, QRect(255, 620, 30, 20), Magentaish), 3);  // the "R" header

    w->ShowResultantCheckBoxC()->Value(true);
    img = Draw();
    EXPECT_GT(Count(img, components, Reddish), 10);
    EXPECT_EQ(Count(img, QRect(130, 670, 50, 20), Dark), 0);
    EXPECT_GT(Count(img, resultant, Magentaish), 10);
    EXPECT_EQ(Count(img, QRect(250, 670, 50, 20), Dark), 0);

    // By components, the magnitudes and bearings are the blanks.
    w->ShowResultantCheckBoxC()->Value(false);
    Components({130, 100}, {100, 140});
    img = Draw();
    EXPECT_GT(Count(img, components, Reddish), 10);
    EXPECT_EQ(Count(img, magnitudes, Reddish), 0);
    EXPECT_GT(Count(img, magnitudes, Dark), 10);
}

TEST_F(AddingVectorsPlot, ZeroVectorsDrawNothingAwayFromTheCentreInAnyView) {
    w->NumberVectorsPopupMenuC()->ListIndex(1);
    Components({100, 100, 100}, {100, 100, 100});
    w->ShowResultantCheckBoxC()->Value(true);
    w->VectorsFromOriginCheckBoxC()->Value(true);
    const QRect plot(120, 30, 561, 561);
    const QRect centre(400 - 12, 310 - 12, 25, 25);
    for (int view = 0; view <= 3; ++view) {
        SCOPED_TRACE(view);
        w->HowAddPopupMenuC()->ListIndex(view);
        const QImage img = Draw();
        EXPECT_EQ(Count(img, plot, Coloured) - Count(img, centre, Coloured), 0);
        if (view == 0 || view == 3) {
            for (int k = 1; k <= 4; ++k) {
                EXPECT_EQ(w->canvasX[k], 400);
                EXPECT_EQ(w->canvasY[k], 310);
            }
        }
    }
}

TEST_F(AddingVectorsPlot, OnlyViewsZeroAndThreeStoreTheTips) {
    Draw();
    EXPECT_EQ(w->canvasX[1], 479);
    w->Vec1MagYScrollBarC()->Value(80);
    for (int view : {1, 2}) {
        w->HowAddPopupMenuC()->ListIndex(view);
        Draw();
        EXPECT_EQ(w->canvasX[1], 479);
        EXPECT_EQ(w->canvasX[4], 0);
    }
    w->HowAddPopupMenuC()->ListIndex(3);
    Draw();
    EXPECT_EQ(w->canvasX[1], 558);  // 400 + 8 sin 45º x 28
    EXPECT_EQ(w->canvasX[4], 0);    // the resultant is not drawn
}

TEST_F(AddingVectorsPlot, CanvasRedrawsWithTheResultantBoxClicked) {
    ShowTab(3);
    Canvas* canvas = w->AddingVectorsCanvasC();
    EXPECT_EQ(Count(canvas->Grab(), QRect(0, 0, canvas->Width(), canvas->Height() - 90), Magentaish), 0);
    w->ShowResultantCheckBoxC()->box()->click();
    EXPECT_TRUE(w->ShowResultantCheckBoxC()->Value());
    EXPECT_GT(Count(canvas->Grab(), QRect(0, 0, canvas->Width(), canvas->Height() - 90), Magentaish), 20);
    EXPECT_EQ(w->centerX, canvas->Width() / 2.0);
}
