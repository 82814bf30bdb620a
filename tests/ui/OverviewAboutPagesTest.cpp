// The Overview and About pages: the summary text and its two layouts, the
// pictures and their credit lines chosen with the popup, the About text and
// where its logo lands.
#include <cstring>

#include "app/Pictures.h"
#include "support/WindowFixture.h"
#include "ui/AboutPage.h"
#include "ui/OverviewPage.h"
#include "ui/PagePictures.h"

namespace {

class Pages : public WindowFixture {
protected:
    void SetUp() override {
        pictures = std::make_unique<TestPictureFolder>();
        WindowFixture::SetUp();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        pictures.reset();
    }

    // Makes the window this high; the pages' canvases follow the bottom edge.
    void WindowHeight(int height) {
        w->Height(height);
        QApplication::processEvents();
    }

    std::unique_ptr<TestPictureFolder> pictures;
};

// Each block of a 4 x 4 grid of the canvas has the mean colour of the same
// block of the picture: the whole picture stretched over the whole canvas.
void ExpectStretchedOver(const QImage& canvas, const Picture& pic) {
    const QImage& src = pic.Image();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const auto block = [i, j](const QImage& img) {
                const int x0 = img.width() * i / 4, x1 = img.width() * (i + 1) / 4;
                const int y0 = img.height() * j / 4, y1 = img.height() * (j + 1) / 4;
                return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
            };
            const QColor drawn = MeanColor(canvas, block(canvas));
            const QColor expected = MeanColor(src, block(src));
            EXPECT_LE(ColorDistance(drawn, expected), 8)
                << "block " << i << "," << j << " drawn " << drawn.name().toStdString() << " picture "
                << expected.name().toStdString();
        }
}

// The summary's spacing follows the canvas control's height: 40 from the
// design height (561) up, 30 below. Title at (m, m), headings at x = m, the
// descriptions indented by 20, the last line at 6m + 270.
TEST(OverviewSummary, LinesAndSpacingByCanvasHeight) {
    struct Case {
        int canvasHeight, m, lastY;
    };
    for (Case c : {Case{561, 40, 510}, Case{560, 30, 450}, Case{505, 30, 450}, Case{900, 40, 510}}) {
        SCOPED_TRACE(c.canvasHeight);
        EXPECT_EQ(OverviewSpacing(c.canvasHeight), c.m);
        const std::vector<PageLine> lines = OverviewSummaryLines(c.canvasHeight);
        ASSERT_EQ(lines.size(), 15u);
        const double m = c.m;
        struct Expect {
            bool bold;
            double x, y;
            const char* text;  // nullptr: the wording is free
        };
        const Expect expected[] = {
            {true, m, m, "Ventaris"},
            {false, m, m + 30, nullptr},
            {false, m, m + 60, nullptr},
            {false, m, m + 90, nullptr},
            {false, m, m + 120, nullptr},
            {true, m, 2 * m + 120, "Vectors"},
            {false, m + 20, 2 * m + 150,
             "- visually and mathematically explore magnitude/direction and axial "
             "components of vectors."},
            {true, m, 3 * m + 150, "Color Vectors"},
            {false, m + 20, 3 * m + 180, "- navigate the 3D world of colors using vectors."},
            {true, m, 4 * m + 180, "Adding Vectors"},
            {false, m + 20, 4 * m + 210,
             "- to understand how multiple forces act on an object, explore how "
             "vectors are added."},
            {true, m, 5 * m + 210, "Forces"},
            {false, m + 20, 5 * m + 240, "- add forces to see whether an object's motion will change."},
            {true, m, 6 * m + 240, "Wind and Global Wind"},
            {false, m + 20, 6 * m + 270,
             "- modify the forces that create wind to see how air moves around the "
             "planet."},
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lines[i].bold, expected[i].bold);
            EXPECT_EQ(lines[i].x, expected[i].x);
            EXPECT_EQ(lines[i].y, expected[i].y);
            if (expected[i].text) EXPECT_EQ(lines[i].text, QString::fromUtf8(expected[i].text));
        }
        EXPECT_EQ(lines.back().y, c.lastY);
    }
    const std::vector<PageLine> lines = OverviewSummaryLines(561);
    EXPECT_TRUE(lines[1].text.contains(QStringLiteral("quanitities")));
    EXPECT_TRUE(lines[3].text.endsWith(QStringLiteral("Click on the Quillmoor logo to see a summary of 'Big Ideas.'")));
}

// No line is wrapped, so every line must fit on its canvas at the window's
// design width, in "Helvetica" 20, bold where it is bold.
TEST(PageText, EveryLineFitsItsCanvas) {
    Picture pic(10, 10);
    Graphics& g = pic.Graphics();
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 20;
    struct Page {
        const char* name;
        std::vector<PageLine> lines;
        int canvasWidth;
    };
    const Page pages[] = {{"Overview", OverviewSummaryLines(561), 962}, {"About", AboutPageLines(690), 984}};
    for (const Page& p : pages)
        for (const PageLine& line : p.lines) {
            g.Bold = line.bold;
            EXPECT_LE(line.x + g.StringWidth(line.text), p.canvasWidth - 10)
                << p.name << ": " << line.text.toStdString();
        }
}

// The painted summary: ink starts just above the title's baseline at (m, m)
// and ends just below the last line's, in the layout of the canvas control's
// height, whatever the size of the drawing.
TEST_F(Pages, OverviewSummaryIsPaintedInTheLayoutOfTheCanvasHeight) {
    struct Case {
        int windowHeight, canvasHeight, m, lastY;
    };
    for (Case c : {Case{756, 561, 40, 510}, Case{755, 560, 30, 450}, Case{700, 505, 30, 450}}) {
        SCOPED_TRACE(c.windowHeight);
        WindowHeight(c.windowHeight);
        ASSERT_EQ(w->IntroductionCanvas()->Height(), c.canvasHeight);
        // A drawing taller than the control keeps the control's layout.
        Picture pic(962, 600);
        w->IntroductionCanvas_Paint(w->IntroductionCanvas(), pic.Graphics());
        const QImage img = pic.Image();
        EXPECT_EQ(img.pixelColor(900, 5), QColor(255, 255, 255)) << "white page";
        const auto ink = FindInk(img, img.rect());
        ASSERT_TRUE(ink);
        EXPECT_GE(ink->top, c.m - 17);
        EXPECT_LE(ink->top, c.m - 11);
        EXPECT_GE(ink->left, c.m);
        EXPECT_LE(ink->left, c.m + 3);
        EXPECT_GE(ink->bottom, c.lastY + 2);
        EXPECT_LE(ink->bottom, c.lastY + 7);
        // The last description is indented by 20.
        const auto last = FindInk(img, QRect(0, c.lastY - 10, 962, 12));
        ASSERT_TRUE(last);
        EXPECT_GE(last->left, c.m + 20);
        EXPECT_LE(last->left, c.m + 24);
        EXPECT_TRUE(w->OverviewLabel()->Caption().isEmpty());
    }
}

// The popup chooses the page: the summary (no credit), the world map or the
// July Earth, each stretched over the whole canvas with its credit line; and
// back to the summary, which empties the credit.
TEST_F(Pages, PopupSwitchesPictureAndCreditLine) {
    struct Row {
        int index;
        const char* creditStart;  // nullptr: empty
        std::shared_ptr<Picture> (*picture)();
    };
    const Row rows[] = {
        {1, "Winkel triple projection from ", &Winkel_triple_projection_SWtrim},
        {2, "Composite image of the Earth for July, drawn from GSHHG coastline data. From ", &robinson_1440July},
        {0, nullptr, nullptr},
        {2, "Composite image of the Earth for July, drawn from GSHHG coastline data. From ", &robinson_1440July},
        {1, "Winkel triple projection from ", &Winkel_triple_projection_SWtrim},
    };
    // Shown wide, the pictures widen with the canvas.
    w->Width(1300);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        w->IntroductionPopupMenu()->ListIndex(r.index);
        const QImage canvas = w->IntroductionCanvas()->Grab();
        ASSERT_EQ(canvas.size(), QSize(1238, 561));
        const String credit = w->OverviewLabel()->Caption();
        if (!r.creditStart) {
            EXPECT_TRUE(credit.isEmpty());
            EXPECT_TRUE(FindInk(canvas, QRect(30, 0, 200, 60))) << "the title";
            continue;
        }
        EXPECT_TRUE(credit.startsWith(QString::fromUtf8(r.creditStart))) << credit.toStdString();
        EXPECT_GT(credit.size(), static_cast<int>(strlen(r.creditStart)) + 8) << "followed by the source's address";
        auto pic = r.picture();
        ASSERT_TRUE(pic) << "the test folder holds every picture";
        ExpectStretchedOver(canvas, *pic);
    }
}

// On screen: choosing a row repaints the canvas, and that paint writes the
// row's credit line; a row that no longer changes nothing else.
TEST_F(Pages, ChoosingARowRepaintsTheCanvas) {
    int paints = 0;
    auto original = w->IntroductionCanvas()->Paint.fn;
    w->IntroductionCanvas()->Paint.fn = [&](Canvas* c, Graphics& g) {
        ++paints;
        original(c, g);
    };
    w->Show();
    ShowTab(0);
    QApplication::processEvents();
    EXPECT_TRUE(w->OverviewLabel()->Caption().isEmpty());
    paints = 0;
    w->IntroductionPopupMenu()->ListIndex(1);
    EXPECT_EQ(paints, 0) << "the change only asks for a repaint";
    EXPECT_TRUE(w->OverviewLabel()->Caption().isEmpty());
    QApplication::processEvents();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(w->OverviewLabel()->Caption(), WorldMapCredit());
    w->IntroductionPopupMenu()->ListIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(w->OverviewLabel()->Caption().isEmpty());
}

// A row the popup does not hold leaves the canvas white and the credit as
// it was.
TEST_F(Pages, UnknownRowLeavesTheCanvasWhiteAndTheCreditAsItWas) {
    w->IntroductionPopupMenu()->ListIndex(2);
    w->IntroductionCanvas()->Grab();
    const String credit = w->OverviewLabel()->Caption();
    ASSERT_FALSE(credit.isEmpty());
    w->IntroductionPopupMenu()->ListIndex(-1);
    const QImage canvas = w->IntroductionCanvas()->Grab();
    EXPECT_EQ(w->OverviewLabel()->Caption(), credit);
    EXPECT_EQ(MeanColor(canvas, canvas.rect()), QColor(255, 255, 255));
}

// The About page: pale yellow ground, the text in the full layout from the
// design height (690) up and the compact one below, and the logo, 150 x 55,
// to the right of the closing line; widening moves nothing.
TEST_F(Pages, AboutPageDrawsTextAndLogoWhereTheLayoutPutsThem) {
    struct Case {
        int windowWidth, windowHeight, canvasHeight, closingY, lastCreditY, logoTop;
    };
    const Case cases[] = {
        {1024, 756, 690, 540, 420, 520},  // design size: full layout
        {1024, 755, 689, 460, 380, 440},  // one pixel lower: compact
        {1024, 700, 634, 460, 380, 440},  // minimum height
        {1400, 800, 734, 540, 420, 520},  // larger: full, nothing moves right
    };
    auto logo = Quillmoorsmall();
    ASSERT_TRUE(logo) << "the test folder holds the logo";
    ASSERT_EQ(QSize(logo->Width(), logo->Height()), QSize(150, 55));
    const QColor ground(245, 245, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        w->Width(c.windowWidth);
        WindowHeight(c.windowHeight);
        ASSERT_EQ(w->AboutCanvas()->Height(), c.canvasHeight);
        // As the canvas paints itself, and onto a taller drawing: the layout
        // is the canvas control's either way.
        Picture tall(c.windowWidth - 40, 800);
        w->AboutCanvas_Paint(w->AboutCanvas(), tall.Graphics());
        for (const QImage& page : {w->AboutCanvas()->Grab(), tall.Image()}) {
            EXPECT_EQ(page.width(), c.windowWidth - 40);
            EXPECT_EQ(page.pixelColor(page.width() - 3, 3), ground);
            EXPECT_EQ(page.pixelColor(page.width() - 3, page.height() - 3), ground);

            // The logo, pixel for pixel over the ground, and nothing of it outside.
            int mismatches = 0;
            for (int y = 0; y < 55; y += 3)
                for (int x = 0; x < 150; x += 3) {
                    const QColor src = logo->Image().pixelColor(x, y);
                    const double a = src.alphaF();
                    const QColor expected(qRound(src.red() * a + ground.red() * (1 - a)),
                                          qRound(src.green() * a + ground.green() * (1 - a)),
                                          qRound(src.blue() * a + ground.blue() * (1 - a)));
                    if (ColorDistance(page.pixelColor(250 + x, c.logoTop + y), expected) > 4) ++mismatches;
                }
            EXPECT_EQ(mismatches, 0);
            for (QPoint outside : {QPoint(248, c.logoTop + 27), QPoint(402, c.logoTop + 27), QPoint(325, c.logoTop - 2),
                                   QPoint(325, c.logoTop + 57)})
                EXPECT_EQ(page.pixelColor(outside), ground) << outside.x() << "," << outside.y();

            // The closing line left of the logo, its baseline at its y.
            const auto closing = FindInk(page, QRect(0, c.closingY - 25, 245, 40));
            ASSERT_TRUE(closing);
            EXPECT_GE(closing->top, c.closingY - 16);
            EXPECT_LE(closing->top, c.closingY - 12);
            EXPECT_GE(closing->bottom, c.closingY + 2);
            EXPECT_LE(closing->bottom, c.closingY + 7);
            EXPECT_GE(closing->left, 20);
            EXPECT_LE(closing->left, 23);
            // The text above it ends with the credits paragraph, and starts at (20,
            // 30).
            const auto text = FindInk(page, QRect(0, 0, page.width(), c.closingY - 30));
            ASSERT_TRUE(text);
            EXPECT_GE(text->top, 30 - 16);
            EXPECT_LE(text->top, 30 - 12);
            EXPECT_GE(text->bottom, c.lastCreditY + 2);
            EXPECT_LE(text->bottom, c.lastCreditY + 7);
        }
    }
}

// The lines and their places in both layouts, the closing line as given.
TEST(AboutPage, LinesByLayout) {
    const int compact[] = {30, 60, 90, 120, 150, 190, 220, 250, 280, 310, 350, 380, 460};
    const int full[] = {30, 60, 90, 120, 150, 210, 240, 270, 300, 330, 390, 420, 540};
    for (int height : {689, 690}) {
        const std::vector<PageLine> lines = AboutPageLines(height);
        ASSERT_EQ(lines.size(), 13u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].x, 20);
            EXPECT_EQ(lines[i].y, height < 690 ? compact[i] : full[i]) << i;
            EXPECT_FALSE(lines[i].bold);
        }
        EXPECT_EQ(lines.back().text, QStringLiteral("Happy exploring,"));
        const LogoBox box = AboutLogoBox(height);
        EXPECT_EQ(QRectF(box.x, box.y, box.width, box.height), QRectF(250, height < 690 ? 440 : 520, 150, 55));
    }
}

}  // namespace
