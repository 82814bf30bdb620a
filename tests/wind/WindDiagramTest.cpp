// The wind-forces diagram: the frame, the straight isobars, the wind
// locations around a low and a high, their markers and read-outs, pictures of
// the canvas, and every reachable setting drawn without a NaN.
#include "geometry/VectorGeometry.h"
#include "wind/WindTestSupport.h"

#include <QImage>
#include <cmath>
#include <initializer_list>
#include <tuple>

namespace {

using namespace windcolors;
using WindDiagram = WindTabFixture;

constexpr double kDtR = 0.017453292522222223;
// The 800 x 700 picture of Save Diagram: plot radius 250.
constexpr double kWindScale = 1.25 * 250 / 130;
constexpr double kForceScale = 250 * 3000.0 / 70;

// An arrow as the diagram draws it: the shaft, then its two barbs.
struct DrawnArrow {
    WindOp shaft, barb1, barb2;
    double Bearing() const { return ScreenBearing(shaft.x1, shaft.y1, shaft.x2, shaft.y2); }
    double Length() const { return std::hypot(shaft.x2 - shaft.x1, shaft.y2 - shaft.y1); }
};

std::vector<DrawnArrow> Arrows(const RecordingWindDrawing& r, Color c) {
    const std::vector<WindOp> lines = r.Lines(c);
    std::vector<DrawnArrow> out;
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) out.push_back({lines[i], lines[i + 1], lines[i + 2]});
    EXPECT_EQ(lines.size() % 3, 0u) << "lines that are not whole arrows";
    return out;
}

// The arrow whose shaft starts at the point, if any.
std::optional<DrawnArrow> ArrowFrom(const RecordingWindDrawing& r, Color c, QPointF from) {
    for (const DrawnArrow& a : Arrows(r, c))
        if (std::abs(a.shaft.x1 - from.x()) < 1e-6 && std::abs(a.shaft.y1 - from.y()) < 1e-6) return a;
    return std::nullopt;
}

// Both barbs start at the tip and point back, about 30 degrees either side
// of the reversed shaft, about 8 pixels long.
void ExpectHeadAlong(const DrawnArrow& a, double bearing) {
    for (const WindOp& barb : {a.barb1, a.barb2}) {
        EXPECT_DOUBLE_EQ(barb.x1, a.shaft.x2);
        EXPECT_DOUBLE_EQ(barb.y1, a.shaft.y2);
        const double len = std::hypot(barb.x2 - barb.x1, barb.y2 - barb.y1);
        EXPECT_GE(len, 6.0);
        EXPECT_LE(len, 8.0);
        EXPECT_NEAR(BearingGap(ScreenBearing(barb.x1, barb.y1, barb.x2, barb.y2), bearing + 180), 30, 8);
    }
}

void ExpectTextAt(const RecordingWindDrawing& r, const String& text, double x, double y, Color c, double size) {
    SCOPED_TRACE(text.toStdString());
    for (const WindOp& op : r.Of(WindOp::Text)) {
        if (op.text != text) continue;
        EXPECT_DOUBLE_EQ(op.x1, x);
        EXPECT_DOUBLE_EQ(op.y1, y);
        EXPECT_EQ(op.color, c);
        EXPECT_EQ(op.size, size);
        return;
    }
    ADD_FAILURE() << "not drawn; drawn: " << r.Texts().join(QStringLiteral(" | ")).toStdString();
}

bool Near(QRgb p, Color c, int tol = 40) {
    return std::abs(qRed(p) - c.Red) + std::abs(qGreen(p) - c.Green) + std::abs(qBlue(p) - c.Blue) <= tol;
}

// ---------------------------------------------------------------- frame and straight isobars

TEST_F(WindDiagram, InitialStraightIsobarsShowOnlyTheWindWithItsReadOuts) {
    const RecordingWindDrawing r = Draw();

    ASSERT_FALSE(r.ops.empty());
    const WindOp& first = r.ops.front();
    EXPECT_EQ(first.kind, WindOp::Fill);
    EXPECT_EQ(first.color, RGB(255, 255, 255));
    EXPECT_EQ(std::vector<double>({first.x1, first.y1, first.x2, first.y2}), std::vector<double>({0, 0, 800, 700}));
    EXPECT_EQ(w->centerX, 425);
    EXPECT_EQ(w->centerY, 350);
    EXPECT_DOUBLE_EQ(w->Cd, 0.014);

    // Three isobars 4 mb apart over the plot from y 100 to y 600.
    const std::vector<WindOp> isobars = r.Lines(kIsobar);
    ASSERT_EQ(isobars.size(), 3u);
    const double ys[] = {100, 300, 500};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(isobars[i].x1, 100);
        EXPECT_EQ(isobars[i].x2, 750);
        EXPECT_DOUBLE_EQ(isobars[i].y1, ys[i]);
        EXPECT_DOUBLE_EQ(isobars[i].y2, ys[i]);
        EXPECT_EQ(isobars[i].pen, 1);
    }
    ExpectTextAt(r, QStringLiteral("p"), 25, 106, kIsobar, 16);
    ExpectTextAt(r, QStringLiteral("p + 4 mb"), 25, 306, kIsobar, 16);
    ExpectTextAt(r, QStringLiteral("p + 8 mb"), 25, 506, kIsobar, 16);
    ExpectTextAt(r,
                 QStringLiteral("Lat = 45.0ºN     Pressure Gradient = 2.5 mb / 100 km     Drag Coefficient = 0.014"),
                 135, 30, kIsobar, 16);
    ExpectTextAt(r, QStringLiteral("Wind Speed = 11.6 m/s"), 135, 60, kWind, 18);
    ExpectTextAt(r, QStringLiteral("Wind Direction = 32.3º from PGF"), 425, 60, kWind, 18);
    ExpectTextAt(r, QStringLiteral("Pressure Grad Force = 0.0025 N"), 135, 650, kPgf, 18);
    ExpectTextAt(r, QStringLiteral("Coriolis Force = 0.0013 N"), 475, 650, kCoriolis, 18);
    ExpectTextAt(r, QStringLiteral("Friction = 0.0021 N"), 135, 680, kFriction, 18);

    // Only the wind arrow: 11.6 m/s at 32.3 degrees from the upward PGF.
    const std::vector<DrawnArrow> wind = Arrows(r, kWind);
    ASSERT_EQ(wind.size(), 1u);
    EXPECT_EQ(wind[0].shaft.x1, 425);
    EXPECT_EQ(wind[0].shaft.y1, 350);
    EXPECT_EQ(wind[0].shaft.pen, 3);
    EXPECT_NEAR(wind[0].Bearing(), 32.3, 0.05);
    EXPECT_NEAR(wind[0].Length(), 11.65 * kWindScale, 0.05);
    ExpectHeadAlong(wind[0], 32.3);
    EXPECT_TRUE(r.Lines(kPgf).empty());
    EXPECT_TRUE(r.Lines(kCoriolis).empty());
    EXPECT_TRUE(r.Lines(kFriction).empty());
}

// Every force arrow in both hemispheres and on the equator: the PGF straight
// up, Coriolis at right angles to the wind on the hemisphere's side, friction
// against the wind, each as long as its read-out times the force scale.
TEST_F(WindDiagram, StraightForcesStandAroundTheWindByHemisphere) {
    struct Case {
        const char* name;
        std::int64_t latitude;
        double windBearing;  // -1: not checked
        int coriolisTurn;    // +90, -90, or 0 for no Coriolis arrow
    };
    const Case cases[] = {
        {"45N", 90, 32.29, 90},
        {"45S", 270, 360 - 32.29, -90},
        {"equator", 180, 0, 0},
        {"0.5N", 179, -1, 90},
        {"90S", 360, -1, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(0, c.latitude, 25, 7, AllBoxes);
        const RecordingWindDrawing r = Draw();

        const std::vector<DrawnArrow> wind = Arrows(r, kWind);
        ASSERT_EQ(wind.size(), 1u);
        const double windBearing = wind[0].Bearing();
        if (c.windBearing >= 0) EXPECT_NEAR(BearingGap(windBearing, c.windBearing), 0, 0.05);

        const std::vector<DrawnArrow> pgf = Arrows(r, kPgf);
        ASSERT_EQ(pgf.size(), 1u);
        EXPECT_EQ(pgf[0].shaft.x2, 425);
        EXPECT_DOUBLE_EQ(pgf[0].shaft.y2, 350 - 2.5 * kForceScale / 1000);
        // Upward head: barbs to (tip + 4, tip + 6) and (tip - 3, tip + 6).
        EXPECT_EQ(pgf[0].barb1.x2, 429);
        EXPECT_DOUBLE_EQ(pgf[0].barb1.y2, pgf[0].shaft.y2 + 6);
        EXPECT_EQ(pgf[0].barb2.x2, 422);

        const std::vector<DrawnArrow> coriolis = Arrows(r, kCoriolis);
        if (c.coriolisTurn == 0) {
            EXPECT_TRUE(coriolis.empty());
        } else {
            ASSERT_EQ(coriolis.size(), 1u);
            EXPECT_NEAR(BearingGap(coriolis[0].Bearing(), windBearing + c.coriolisTurn), 0, 0.5);
            ExpectHeadAlong(coriolis[0], coriolis[0].Bearing());
            const auto readOut = r.TextStarting(QStringLiteral("Coriolis Force = "));
            ASSERT_TRUE(readOut);
            EXPECT_NEAR(coriolis[0].Length() / kForceScale, readOut->text.mid(17, 6).toDouble(), 0.00006);
        }

        const std::vector<DrawnArrow> friction = Arrows(r, kFriction);
        ASSERT_EQ(friction.size(), 1u);
        EXPECT_NEAR(BearingGap(friction[0].Bearing(), windBearing + 180), 0, 0.5);
        const auto frictionReadOut = r.TextStarting(QStringLiteral("Friction = "));
        ASSERT_TRUE(frictionReadOut);
        EXPECT_NEAR(friction[0].Length() / kForceScale, frictionReadOut->text.mid(11).chopped(2).toDouble(),
                    0.00006);
    }
}

TEST_F(WindDiagram, StraightIsobarsFollowTheGradient) {
    struct Case {
        std::int64_t gradient;
        std::vector<double> lineYs;
        const char* lastLabel;
        double lastLabelY;
    };
    const Case cases[] = {
        {5, {100}, "p + 2 mb", 606},     // a lone label without a line
        {9, {100}, "p + 3.6 mb", 606},
        {10, {100, 600}, "p + 4 mb", 606},
        {25, {100, 300, 500}, "p + 8 mb", 506},
        {70, {100, 100 + 500 / 7.0, 100 + 1000 / 7.0, 100 + 1500 / 7.0, 100 + 2000 / 7.0, 100 + 2500 / 7.0,
              100 + 3000 / 7.0, 600},
         "p + 28 mb", 606},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gradient);
        Settings(0, 90, c.gradient, 7);
        const RecordingWindDrawing r = Draw();
        const std::vector<WindOp> lines = r.Lines(kIsobar);
        ASSERT_EQ(lines.size(), c.lineYs.size());
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_NEAR(lines[i].y1, c.lineYs[i], 1e-9);
        ExpectTextAt(r, QString::fromUtf8(c.lastLabel), 25, c.lastLabelY, kIsobar, 16);
        EXPECT_TRUE(r.TextStarting(QStringLiteral("Lat = 45.0ºN     Pressure Gradient = ")));
    }
}

TEST_F(WindDiagram, NoGradientShowsOnlyItsMessage) {
    for (int scenario : {0, 1}) {
        SCOPED_TRACE(scenario);
        Settings(scenario, 90, 0, 7, AllBoxes);
        w->Ufinal = 12.5;
        const RecordingWindDrawing r = Draw();
        ExpectTextAt(r, QStringLiteral("No pressure gradient, then no wind."), 225, 350, kIsobar, 24);
        EXPECT_TRUE(r.Of(WindOp::Line).empty());
        EXPECT_TRUE(r.Of(WindOp::Oval).empty());
        EXPECT_EQ(w->Ufinal, 12.5) << "the model is not run";
        // The straight isobars show the message alone; the low keeps its
        // title, legend and caption line.
        EXPECT_EQ(r.Texts().size(), scenario == 0 ? 1 : 8);
    }
    Settings(2, 90, 0, 7);
    EXPECT_TRUE(Draw().TextStarting(QStringLiteral("Pressure Gradient = 0 mb / 100 km     Drag Coefficient = 0.014")));
}

TEST_F(WindDiagram, StraightWindWithoutFrictionOrOnTheEquator) {
    Settings(0, 90, 25, 0, AllBoxes);
    RecordingWindDrawing r = Draw();
    EXPECT_TRUE(r.Lines(kFriction).empty());
    EXPECT_EQ(r.Count(QStringLiteral("Friction = 0.0000 N")), 1);
    EXPECT_EQ(r.Count(QStringLiteral("Wind Direction = 90º from PGF")), 1);

    // The equator wind without drag reads the model's 999.
    Settings(0, 180, 25, 0, AllBoxes);
    r = Draw();
    EXPECT_EQ(r.Count(QStringLiteral("Wind Speed = 999 m/s")), 1);
    EXPECT_EQ(r.Count(QStringLiteral("Lat = 0º     Pressure Gradient = 2.5 mb / 100 km     Drag Coefficient = 0")), 1);
    // With drag, friction alone balances the gradient: its read-out is the
    // gradient itself.
    Settings(0, 180, 25, 7, AllBoxes);
    EXPECT_EQ(Draw().Count(QStringLiteral("Friction = 2.5000 N")), 1);
}

// A scenario row beyond the three leaves the target white.
TEST_F(WindDiagram, UnknownScenarioLeavesTheTargetWhite) {
    w->WindPopupMenuE()->ListIndex(-1);
    w->FrictionScrollBarE()->Value(20);
    const RecordingWindDrawing r = Draw();
    ASSERT_EQ(r.ops.size(), 1u);
    EXPECT_EQ(r.ops[0].kind, WindOp::Fill);
    EXPECT_DOUBLE_EQ(w->Cd, 0.04);
    EXPECT_EQ(w->centerX, 425);
}

// Every position comes from the target's own size.
TEST_F(WindDiagram, LaysOutOnTheTargetSize) {
    const RecordingWindDrawing r = Draw(600, 500);
    EXPECT_EQ(w->centerX, 325);
    EXPECT_EQ(w->centerY, 250);
    const std::vector<WindOp> lines = r.Lines(kIsobar);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[1].y1, 220);
    EXPECT_DOUBLE_EQ(lines[2].y1, 340);
    EXPECT_EQ(lines[2].x2, 550);
    ExpectTextAt(r, QStringLiteral("Pressure Grad Force = 0.0025 N"), 35, 450, kPgf, 18);
    // Plot radius 150: the wind arrow scales with it.
    EXPECT_NEAR(Arrows(r, kWind)[0].Length(), 11.65 * 1.25 * 150 / 130, 0.05);
}

// ---------------------------------------------------------------- the low

TEST_F(WindDiagram, LowDrawsItsTitleLegendIsobarsAndTwelveWinds) {
    Settings(1, 90, 25, 7);
    const RecordingWindDrawing r = Draw();

    ExpectTextAt(r, QStringLiteral("Winds and Forces Associated with a Low Pressure Center"), 85, 30, kIsobar, 24);
    ExpectTextAt(r, QStringLiteral("Wind"), 85, 670, kWind, 24);
    ExpectTextAt(r, QStringLiteral("PGF"), 221, 670, kPgf, 24);
    ExpectTextAt(r, QStringLiteral("Coriolis"), 357, 670, kCoriolis, 24);
    ExpectTextAt(r, QStringLiteral("Friction"), 493, 670, kFriction, 24);
    ExpectTextAt(r, QStringLiteral("Centrifugal"), 629, 670, kCentrifugal, 24);
    ExpectTextAt(r, QStringLiteral("Pressure Gradient = 2.5 mb / 100 km     Drag Coefficient = 0.014"), 175, 640,
                 kIsobar, 18);

    // Isobars for 4, 8 and 12 mb at 4, 8 and 12 times 250 / (5.75 * 2.5).
    const std::vector<WindOp> circles = r.Of(WindOp::Oval, kIsobar);
    ASSERT_EQ(circles.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const double radius = 4 * i * 250 / (5.75 * 2.5);
        EXPECT_NEAR(circles[i - 1].x1, 425 - radius, 1e-9);
        EXPECT_NEAR(circles[i - 1].x2, 2 * radius, 1e-9);
        ExpectTextAt(r, QStringLiteral("p+%1mb").arg(4 * i), 425 + radius * std::cos(22.5 * kDtR) - 13,
                     350 + radius * std::sin(22.5 * kDtR) + 3, kIsobar, 10);
    }

    // Twelve winds, ring 1 first, each ring clockwise from north; around a
    // northern low each blows inward and counter-clockwise.
    const std::vector<DrawnArrow> winds = Arrows(r, kWind);
    ASSERT_EQ(winds.size(), 12u);
    int n = 0;
    for (const auto& [radius, points, step] : {std::tuple{200000.0, 4, 90}, std::tuple{500000.0, 8, 45}}) {
        for (int j = 0; j < points; ++j, ++n) {
            const double bearing = j * step;
            const QPointF at = Location(radius, bearing);
            SCOPED_TRACE(testing::Message() << radius << " m at " << bearing);
            EXPECT_NEAR(winds[n].shaft.x1, at.x(), 1e-9);
            EXPECT_NEAR(winds[n].shaft.y1, at.y(), 1e-9);
            const double turn = std::fmod(winds[n].Bearing() - bearing + 720, 360);
            EXPECT_GT(turn, 180);
            EXPECT_LT(turn, 270);
        }
    }
    EXPECT_TRUE(r.Of(WindOp::Oval, kHighlight).empty());
    EXPECT_FALSE(r.TextStarting(QStringLiteral("Lat = ")));
}

// Each force at a wind location: the PGF at the centre with its head turned
// inward, Coriolis to the side of the hemisphere, friction against the wind,
// the centrifugal force outward.
TEST_F(WindDiagram, LowForcesAtEachLocation) {
    for (std::int64_t latitude : {90, 270}) {
        SCOPED_TRACE(latitude);
        Settings(1, latitude, 25, 9, AllBoxes);
        const RecordingWindDrawing r = Draw();
        const int side = latitude < 180 ? 90 : -90;
        for (const auto& [radius, points, step] : {std::tuple{200000.0, 4, 90}, std::tuple{500000.0, 8, 45}}) {
            for (int j = 0; j < points; ++j) {
                const double bearing = j * step;
                const QPointF at = Location(radius, bearing);
                SCOPED_TRACE(testing::Message() << radius << " m at " << bearing);
                const auto wind = ArrowFrom(r, kWind, at);
                const auto pgf = ArrowFrom(r, kPgf, at);
                const auto coriolis = ArrowFrom(r, kCoriolis, at);
                const auto friction = ArrowFrom(r, kFriction, at);
                const auto centrifugal = ArrowFrom(r, kCentrifugal, at);
                ASSERT_TRUE(wind && pgf && coriolis && friction && centrifugal);

                const double turn = std::fmod(wind->Bearing() - bearing + 720, 360);
                if (side > 0) {
                    EXPECT_TRUE(turn > 180 && turn < 270) << turn;
                } else {
                    EXPECT_TRUE(turn > 90 && turn < 180) << turn;
                }
                EXPECT_NEAR(BearingGap(pgf->Bearing(), bearing + 180), 0, 1e-6);
                EXPECT_NEAR(pgf->Length(), 2.5 * kForceScale / 1000, 1e-9);
                ExpectHeadAlong(*pgf, bearing + 180);
                EXPECT_NEAR(BearingGap(coriolis->Bearing(), wind->Bearing() + side), 0, 0.5);
                EXPECT_NEAR(BearingGap(friction->Bearing(), wind->Bearing() + 180), 0, 0.5);
                EXPECT_NEAR(BearingGap(centrifugal->Bearing(), bearing), 0, 1e-6);
            }
        }
    }
    // The PGF head north of the centre: the barbs of the outward bearing 0
    // added to the tip, so that it points down at the centre.
    Settings(1, 90, 25, 9, PgfBox);
    const auto pgf = ArrowFrom(Draw(), kPgf, Location(200000, 0));
    ASSERT_TRUE(pgf);
    EXPECT_DOUBLE_EQ(pgf->barb1.x2, pgf->shaft.x2 - 4);
    EXPECT_DOUBLE_EQ(pgf->barb1.y2, pgf->shaft.y2 - 6);
    EXPECT_DOUBLE_EQ(pgf->barb2.x2, pgf->shaft.x2 + 3);
    EXPECT_DOUBLE_EQ(pgf->barb2.y2, pgf->shaft.y2 - 6);
}

// A click rings the wind locations less than 50 pixels from it, across and
// down, and gives their read-out.
TEST_F(WindDiagram, ClickSelectsTheNearLocationsAndReadsThemOut) {
    Settings(1, 90, 25, 9);
    const QPointF east200 = Location(200000, 90);
    w->OutputDataE = true;
    w->xDataE = east200.x() + 10;
    w->yDataE = east200.y() - 10;
    RecordingWindDrawing r = Draw();

    const std::vector<WindOp> rings = r.Of(WindOp::Oval, kHighlight);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_NEAR(rings[0].x1, east200.x() - 20, 1e-9);
    EXPECT_NEAR(rings[0].y1, east200.y() - 20, 1e-9);
    EXPECT_EQ(rings[0].x2, 40);
    EXPECT_EQ(rings[0].pen, 3);
    // The quoted wind 200 km from the low's centre: 9.7 m/s, 41 degrees
    // clockwise of the PGF, which points west at the centre.
    ExpectTextAt(r, QStringLiteral("Lat = 45.00ºN"), 20, 60, kIsobar, 18);
    ExpectTextAt(r, QStringLiteral("Radius = 200 km"), 20, 80, kIsobar, 18);
    ExpectTextAt(r, QStringLiteral("Wind = 9.7 m/s at 41º from PGF"), 20, 100, kWind, 18);
    ExpectTextAt(r, QStringLiteral("PGF = 0.0025 N at 270º"), 20, 120, kPgf, 18);
    ExpectTextAt(r, QStringLiteral("Coriolis = 0.0011 N"), 550, 60, kCoriolis, 18);
    ExpectTextAt(r, QStringLiteral("Friction = 0.0019 N"), 550, 80, kFriction, 18);
    ExpectTextAt(r, QStringLiteral("Centrifugal = 0.0005 N"), 550, 100, kCentrifugal, 18);

    // The north location lies at x 425: 49 pixels across selects it, 50 not.
    const QPointF north200 = Location(200000, 0);
    w->yDataE = north200.y();
    w->xDataE = 425 + 49;
    EXPECT_EQ(Draw().Of(WindOp::Oval, kHighlight).size(), 1u);
    w->xDataE = 425 - 50;
    r = Draw();
    EXPECT_TRUE(r.Of(WindOp::Oval, kHighlight).empty());
    EXPECT_FALSE(r.TextStarting(QStringLiteral("Lat = ")));

    // Between the north and east locations of ring 1: both are selected.
    w->xDataE = (north200.x() + east200.x()) / 2;
    w->yDataE = (north200.y() + east200.y()) / 2;
    r = Draw();
    EXPECT_EQ(r.Of(WindOp::Oval, kHighlight).size(), 2u);
    EXPECT_EQ(r.Count(QStringLiteral("Radius = 200 km")), 2);
}

TEST_F(WindDiagram, EquatorLowMarksItsTooFastWinds) {
    Settings(1, 180, 25, 7, AllBoxes);
    const QPointF east500 = Location(500000, 90);
    w->OutputDataE = true;
    w->xDataE = east500.x();
    w->yDataE = east500.y();
    const RecordingWindDrawing r = Draw();

    // The east and west locations of both rings sit on the equator.
    EXPECT_EQ(r.Count(QStringLiteral("X")), 4);
    for (double radius : {200000.0, 500000.0}) {
        for (double bearing : {90.0, 270.0}) {
            const QPointF at = Location(radius, bearing);
            EXPECT_FALSE(ArrowFrom(r, kWind, at));
            EXPECT_FALSE(ArrowFrom(r, kCoriolis, at)) << "no Coriolis force on the equator";
            EXPECT_TRUE(ArrowFrom(r, kFriction, at));
        }
    }
    ExpectTextAt(r, QStringLiteral("Lat = 0º"), 20, 60, kIsobar, 18);
    const auto windLine = r.TextStarting(QStringLiteral("Wind = "));
    ASSERT_TRUE(windLine);
    EXPECT_TRUE(windLine->text.endsWith(QStringLiteral(" m/s at 0º from PGF (NOT POSSIBLE)"))) << windLine->text.toStdString();
    EXPECT_EQ(r.Count(QStringLiteral("Coriolis = 0.0000 N")), 1);
}

// ---------------------------------------------------------------- the high

TEST_F(WindDiagram, HighDrawsEightWindsBlowingOutward) {
    Settings(2, 90, 10, 7, WindBox | PgfBox);
    const QPointF north = Location(500000, 0);
    w->OutputDataE = true;
    w->xDataE = north.x();
    w->yDataE = north.y();
    const RecordingWindDrawing r = Draw();

    ExpectTextAt(r, QStringLiteral("Winds and Forces Associated with a High Pressure Center"), 85, 30, kIsobar, 24);
    ExpectTextAt(r, QStringLiteral("Pressure Gradient = 1 mb / 100 km     Drag Coefficient = 0.014"), 175, 640,
                 kIsobar, 18);
    const std::vector<WindOp> circles = r.Of(WindOp::Oval, kIsobar);
    ASSERT_EQ(circles.size(), 1u);
    const double radius = 4 * 250 / 5.75;
    EXPECT_NEAR(circles[0].x1, 425 - radius, 1e-9);
    ExpectTextAt(r, QStringLiteral("p-4mb"), 425 + radius * std::cos(22.5 * kDtR) - 10,
                 350 + radius * std::sin(22.5 * kDtR) + 3, kIsobar, 10);

    ASSERT_EQ(Arrows(r, kWind).size(), 8u);
    for (int j = 0; j < 8; ++j) {
        const double bearing = 45 * j;
        SCOPED_TRACE(bearing);
        const auto wind = ArrowFrom(r, kWind, Location(500000, bearing));
        const auto pgf = ArrowFrom(r, kPgf, Location(500000, bearing));
        ASSERT_TRUE(wind && pgf);
        // Outward and clockwise around a northern high.
        const double turn = std::fmod(wind->Bearing() - bearing + 720, 360);
        EXPECT_TRUE(turn > 0 && turn < 90) << turn;
        EXPECT_NEAR(BearingGap(pgf->Bearing(), bearing), 0, 1e-6);
        ExpectHeadAlong(*pgf, bearing);
    }
    // The quoted wind north of the high (latitude 49.5): 6.7 m/s at 46 degrees.
    ExpectTextAt(r, QStringLiteral("Lat = 49.50ºN"), 20, 60, kIsobar, 18);
    ExpectTextAt(r, QStringLiteral("Radius = 500 km"), 20, 80, kIsobar, 18);
    ExpectTextAt(r, QStringLiteral("Wind = 6.7 m/s at 46º from PGF"), 20, 100, kWind, 18);
    ExpectTextAt(r, QStringLiteral("PGF = 0.0010 N at 0º"), 20, 120, kPgf, 18);
}

TEST_F(WindDiagram, HighMarksWhatCannotBeDrawn) {
    const QPointF north = Location(500000, 0);
    const QPointF east = Location(500000, 90);
    const String unbalanced = QStringLiteral("Unbalanced set of forces so cannot calculate wind.");

    // No friction, 1.5 mb/100 km: five locations have no gradient wind.
    Settings(2, 90, 15, 0, AllBoxes);
    w->OutputDataE = true;
    w->xDataE = east.x();
    w->yDataE = east.y();
    RecordingWindDrawing r = Draw();
    EXPECT_EQ(r.Count(unbalanced), 5);
    ExpectTextAt(r, unbalanced, 205, 600, kUnbalanced, 20);
    EXPECT_EQ(Arrows(r, kWind).size(), 3u);
    EXPECT_TRUE(ArrowFrom(r, kWind, north));
    EXPECT_TRUE(r.Of(WindOp::Oval, kHighlight).empty()) << "an unbalanced location is never selected";
    EXPECT_FALSE(r.TextStarting(QStringLiteral("Lat = ")));

    // A little friction: the blend gives impossible speeds instead.
    Settings(2, 90, 15, 1, WindBox);
    r = Draw();
    EXPECT_EQ(r.Count(unbalanced), 0);
    EXPECT_EQ(r.Count(QStringLiteral("X")), 5);
    const auto x = r.TextStarting(QStringLiteral("X"));
    ASSERT_TRUE(x);
    EXPECT_NEAR(x->x1, east.x() - 7, 1e-9);
    EXPECT_NEAR(x->y1, east.y() + 7, 1e-9);
    const auto windLine = r.TextStarting(QStringLiteral("Wind = "));
    ASSERT_TRUE(windLine);
    EXPECT_TRUE(windLine->text.endsWith(QStringLiteral(" m/s at 263º from PGF (NOT POSSIBLE)")))
        << windLine->text.toStdString();

    // No balance within the step cap: eight "?" and no arrows.
    Settings(2, 90, 5, 5, AllBoxes);
    w->xDataE = north.x();
    w->yDataE = north.y();
    r = Draw();
    EXPECT_EQ(r.Count(QStringLiteral("?")), 8);
    const auto mark = r.TextStarting(QStringLiteral("?"));
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->x1, north.x(), 1e-9);
    EXPECT_EQ(mark->color, kWind);
    EXPECT_EQ(mark->size, 20);
    for (Color c : {kWind, kPgf, kCoriolis, kFriction, kCentrifugal}) EXPECT_TRUE(r.Lines(c).empty());
    ExpectTextAt(r, QStringLiteral("Wind = Unknown since solution could not converge."), 20, 100, kWind, 18);
    ExpectTextAt(r, QStringLiteral("PGF = 0.0005 N at 0º"), 20, 120, kPgf, 18);
    ExpectTextAt(r, QStringLiteral("Coriolis = Unknown"), 550, 60, kCoriolis, 18);
    ExpectTextAt(r, QStringLiteral("Friction = Unknown"), 550, 80, kFriction, 18);
    ExpectTextAt(r, QStringLiteral("Centrifugal = Unknown"), 550, 100, kCentrifugal, 18);
}

// The high across its gradient range and at the latitudes where its
// locations meet the equator or fold over the pole.
TEST_F(WindDiagram, HighAcrossGradientsAndLatitudes) {
    struct Case {
        const char* what;
        std::int64_t latitude, gradient, friction;
        int boxes;
        double selectBearing;     // the location clicked, or NaN for none
        std::size_t isobars, winds, coriolis, tooFast, unsettled;
        const char* readout;      // a read-out line expected to start so, or ""
        const char* readoutEnd;   // and to end so, or ""
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"no gradient", 90, 0, 7, AllBoxes, none, 0, 0, 0, 0, 0, "", ""},
        // Below 0.8 no isobar; every location is still drawn (here unsettled).
        {"0.7: no isobar, all eight locations", 90, 7, 7, WindBox, none, 0, 0, 0, 0, 8, "", ""},
        {"0.8: the one isobar", 90, 8, 7, WindBox, none, 1, 0, 0, 0, 8, "", ""},
        {"1.5: still one isobar", 90, 15, 7, WindBox, none, 1, 8, 0, 0, 0, "", ""},
        {"equator: east and west too fast", 180, 10, 7, WindBox, 90, 1, 6, 0, 2, 0, "Wind = ",
         "º from PGF (NOT POSSIBLE)"},
        {"equator: the north location", 180, 10, 7, WindBox, 0, 1, 6, 0, 2, 0, "Lat = 4.50ºN", ""},
        {"pole: the north location folds", 0, 10, 7, WindBox, 0, 1, 0, 0, 0, 8, "Lat = 85.50ºN", ""},
        {"wind hidden, Coriolis shown", 90, 10, 7, CoriolisBox, 0, 1, 0, 8, 0, 0, "Wind = 6.7 m/s at 46º from PGF",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings(2, c.latitude, c.gradient, c.friction, c.boxes);
        ASSERT_EQ(w->PGFScrollBarE()->Value(), c.gradient);
        w->OutputDataE = !std::isnan(c.selectBearing);
        if (w->OutputDataE) {
            const QPointF at = Location(500000, c.selectBearing);
            w->xDataE = at.x();
            w->yDataE = at.y();
        }
        const RecordingWindDrawing r = Draw();
        EXPECT_TRUE(r.TextStarting(QStringLiteral("Winds and Forces Associated with a High Pressure Center")));
        EXPECT_EQ(r.Of(WindOp::Oval, kIsobar).size(), c.isobars);
        EXPECT_EQ(Arrows(r, kWind).size(), c.winds);
        EXPECT_EQ(Arrows(r, kCoriolis).size(), c.coriolis);
        EXPECT_EQ(static_cast<std::size_t>(r.Count(QStringLiteral("X"))), c.tooFast);
        EXPECT_EQ(static_cast<std::size_t>(r.Count(QStringLiteral("?"))), c.unsettled);
        if (c.gradient == 0) {
            ExpectTextAt(r, QStringLiteral("No pressure gradient, then no wind."), 225, 350, kIsobar, 24);
            EXPECT_TRUE(r.Lines(kPgf).empty());
        }
        if (*c.readout) {
            const auto line = r.TextStarting(QString::fromUtf8(c.readout));
            ASSERT_TRUE(line);
            EXPECT_TRUE(line->text.endsWith(QString::fromUtf8(c.readoutEnd))) << line->text.toStdString();
        }
        // Coriolis arrows shown without the wind still stand at right angles
        // to the wind the model computed: to its left around a northern high.
        if (c.coriolis && !c.winds) {
            const auto coriolis = ArrowFrom(r, kCoriolis, Location(500000, 0));
            ASSERT_TRUE(coriolis);
            EXPECT_NEAR(BearingGap(coriolis->Bearing(), 0 + 46 + 90), 0, 1.0);
        }
    }
}

TEST_F(WindDiagram, SouthernHighTurnsTheOtherWay) {
    Settings(2, 270, 10, 7, WindBox | CoriolisBox);
    const QPointF north = Location(500000, 0);
    w->OutputDataE = true;
    w->xDataE = north.x();
    w->yDataE = north.y();
    const RecordingWindDrawing r = Draw();
    ExpectTextAt(r, QStringLiteral("Lat = 40.50ºS"), 20, 60, kIsobar, 18);
    ExpectTextAt(r, QStringLiteral("Wind = 7.1 m/s at 321º from PGF"), 20, 100, kWind, 18);
    const auto wind = ArrowFrom(r, kWind, north);
    const auto coriolis = ArrowFrom(r, kCoriolis, north);
    ASSERT_TRUE(wind && coriolis);
    EXPECT_NEAR(BearingGap(coriolis->Bearing(), wind->Bearing() - 90), 0, 0.5);
}

// ---------------------------------------------------------------- pictures

TEST_F(WindDiagram, PictureShowsTheColoursWhereTheyBelong) {
    Settings(0, 90, 25, 7, WindBox | PgfBox);
    Picture pic(800, 700);
    w->DrawWindForcesDiagram(pic.Graphics(), 800, 700);
    QImage img = pic.Image();
    EXPECT_TRUE(Near(img.pixel(5, 5), RGB(255, 255, 255), 0));
    EXPECT_TRUE(Near(img.pixel(400, 100), kIsobar, 6)) << "top isobar";
    EXPECT_TRUE(Near(img.pixel(400, 300), kIsobar, 6)) << "isobar for 4 mb";
    EXPECT_TRUE(Near(img.pixel(426, 340), kPgf)) << "PGF shaft above the centre";
    // The wind shaft halfway to its tip.
    const double tipX = 425 + 6.223 * kWindScale, tipY = 350 - 9.848 * kWindScale;
    EXPECT_TRUE(Near(img.pixel(int((425 + tipX) / 2 + 1.5), int((350 + tipY) / 2 + 1.5)), kWind, 60));

    // A clicked low location gets its yellow ring, under the arrows.
    Settings(1, 90, 25, 7);
    const QPointF north = Location(200000, 0);
    w->WindCanvasE_MouseDown(w->WindCanvasE(), int(north.x()), int(north.y()));
    Picture low(800, 700);
    w->DrawWindForcesDiagram(low.Graphics(), 800, 700);
    img = low.Image();
    EXPECT_TRUE(Near(img.pixel(425, int(north.y() - 18.5)), kHighlight, 60)) << "top of the ring";
    EXPECT_TRUE(Near(img.pixel(5, 5), RGB(255, 255, 255), 0));
}

// The canvas paints the diagram at its own size.
TEST_F(WindDiagram, CanvasPaintsTheDiagramAtItsSize) {
    ShowTab(5);
    const QImage img = w->WindCanvasE()->Grab();
    ASSERT_EQ(img.size(), QSize(700, 687));
    EXPECT_EQ(w->centerX, 375);
    EXPECT_EQ(w->centerY, 343.5);
    EXPECT_TRUE(Near(img.pixel(300, 100), kIsobar, 6));
    EXPECT_TRUE(Near(img.pixel(690, 680), RGB(255, 255, 255), 0));
}

// ---------------------------------------------------------------- every setting

// Every setting the tab can reach, on a coarse grid, draws with every arrow
// and a read-out, into a picture, with only finite coordinates and numbers.
TEST_F(WindDiagram, EveryReachableSettingDrawsFiniteValues) {
    const std::vector<std::int64_t> latitudes = {0, 1, 45, 90, 135, 179, 180, 181, 225, 270, 315, 359, 360};
    const std::vector<std::int64_t> frictions = {0, 1, 3, 4, 5, 7, 10, 20};
    const QSize sizes[] = {{200, 260}, {120, 150}};
    std::vector<std::string> failures;
    for (int scenario = 0; scenario <= 2; ++scenario) {
        const std::vector<std::int64_t> gradients = scenario == 2 ? std::vector<std::int64_t>{0, 1, 5, 9, 10, 13, 15}
                                                                  : std::vector<std::int64_t>{0, 1, 5, 9, 10, 25, 48, 70};
        for (std::int64_t lat : latitudes)
            for (std::int64_t g : gradients)
                for (std::int64_t f : frictions)
                    for (const QSize& size : sizes) {
                        Settings(scenario, lat, g, f, AllBoxes);
                        // A point near the east location of each ring on this target.
                        w->OutputDataE = true;
                        w->xDataE = (size.width() + 50) / 2.0 + 100;
                        w->yDataE = size.height() / 2.0;
                        Picture pic(size.width(), size.height());
                        GraphicsWindDrawing onPicture(pic.Graphics());
                        RecordingWindDrawing r(&onPicture);
                        DrawWindForcesDiagramOn(*w, r, size.width(), size.height());
                        for (const WindOp& op : r.ops) {
                            const bool finite = std::isfinite(op.x1) && std::isfinite(op.y1) &&
                                                std::isfinite(op.x2) && std::isfinite(op.y2);
                            const bool textOk = !op.text.contains(QStringLiteral("NaN")) &&
                                                !op.text.contains(QStringLiteral("INF"));
                            if ((!finite || !textOk) && failures.size() < 10)
                                failures.push_back("scenario " + std::to_string(scenario) + " lat " +
                                                   std::to_string(lat) + " gradient " + std::to_string(g) +
                                                   " friction " + std::to_string(f) + ": " + op.text.toStdString());
                        }
                    }
    }
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
