// The wind-forces diagram: the frame shared by the three wind scenarios, the
// straight isobars, and the wind locations around a low and a high.
#include "wind/WindDiagram.h"

#include "app/VentarisWindow.h"
#include "platform/Format.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// ---------------------------------------------------------------- drawing on a Graphics

GraphicsWindDrawing::GraphicsWindDrawing(Graphics& g) : g_(g) { g_.TextFont = QStringLiteral("Helvetica"); }
// Each setter and draw call goes straight to the wrapped Graphics; the constructor also sets the
// Helvetica font once.
void GraphicsWindDrawing::SetColor(Color c) { g_.ForeColor = c; }
void GraphicsWindDrawing::SetPenWidth(double w) { g_.PenWidth = w; }
void GraphicsWindDrawing::SetTextSize(double size) { g_.TextSize = size; }
void GraphicsWindDrawing::FillRect(double x, double y, double w, double h) { g_.FillRect(x, y, w, h); }
void GraphicsWindDrawing::DrawLine(double x1, double y1, double x2, double y2) { g_.DrawLine(x1, y1, x2, y2); }
void GraphicsWindDrawing::DrawOval(double x, double y, double w, double h) { g_.DrawOval(x, y, w, h); }
void GraphicsWindDrawing::DrawString(const String& text, double x, double y) { g_.DrawString(text, x, y); }

// Wraps the Graphics in the adapter so the diagram itself draws only through the WindDrawing
// interface.
void VentarisWindow::DrawWindForcesDiagram(Graphics& g, int width, int height) {
    GraphicsWindDrawing d(g);
    DrawWindForcesDiagramOn(*this, d, width, height);
}

void VentarisWindow::WindCanvasE_Paint(Canvas* sender, Graphics& g) {
    // Draws at the Graphics' own size, so the layout follows the canvas.
    DrawWindForcesDiagram(g, g.Width(), g.Height());
}

// ---------------------------------------------------------------- the diagram

namespace {

using namespace windcolors;

// Pixels; straight isobars run from x 100 to W − 50, and their labels start at x 25.
constexpr int kSideMargin = 50;
constexpr int kTopMargin = 100;
constexpr double kThinPen = 1;
constexpr double kArrowPen = 3;
// The rings' 200000 and 500000 m become 83.3 and 208.3 pixels from the centre, fixed whatever the
// canvas size, while the isobar circles scale with plotRadius.
constexpr double kMetresPerPixel = 2400;   // wind locations, whatever the target's size
// A location 500000 m north of the centre lies 500000 / 111000 ≈ 4.5 degrees north of it.
constexpr double kMetresPerDegree = 111000;
// The same limit adds "(NOT POSSIBLE)" to the selected location's wind read-out.
constexpr double kTooFast = 100;           // m/s: a wind this fast is not drawn
constexpr double kPickHalfWidth = 50;      // pixels, across and down, strictly less
// Checked only for highs, against the absolute value of Ufinal.
constexpr double kUnbalancedMark = 999;    // the model's mark of a high without a gradient wind

const String kNoGradient = QStringLiteral("No pressure gradient, then no wind.");

// The values every scenario shares, computed once per drawing.
struct Frame {
    // References to the window and the drawing target; a Frame lives only inside
    // DrawWindForcesDiagramOn, so it never outlives them.
    class VentarisWindow& w;
    WindDrawing& d;
    int W = 0;
    int H = 0;
    double centerX = 0;
    double centerY = 0;
    // Whole pixels: the layout code truncates it.
    std::int64_t plotRadius = 0;
    double windScale = 0;   // pixels per m/s of wind
    double forceScale = 0;  // pixels per N of force per cubic metre of air
    double lat = 0;
    double pgf = 0;
    double rotationDays = 1.0;  // this tab's planet turns at Earth's rate
    double layerDepth = 1000.0; // metres of surface air layer
    // Ring tables of the wind locations, index 1 and 2.
    std::array<double, 3> ringRadius{0, 200000, 500000};
    // Index 0 is unused; ring 1 has 4 locations 90° apart and ring 2 has 8 locations 45° apart, at
    // bearings (j − 1) × step, so 0, 45, ..., 315.
    std::array<int, 3> ringPoints{0, 4, 8};
    std::array<int, 3> ringStep{0, 90, 45};
};

// Degrees are converted with the window's DtR factor before the standard sine and cosine.
double Sin(const Frame& f, double degrees) { return std::sin(degrees * f.w.DtR); }
double Cos(const Frame& f, double degrees) { return std::cos(degrees * f.w.DtR); }

// The two barbs of an arrow head at the tip, pointing along `bearing`.
void Barbs(Frame& f, double tipX, double tipY, double bearing) {
    // CalculateArrowHead leaves the barb offsets in the window's aX1, aY1, aX2 and aY2, so they
    // must be read right after this call; subtracting them makes both barbs trail back from the
    // tip.
    f.w.CalculateArrowHead(bearing);
    f.d.DrawLine(tipX, tipY, tipX - f.w.aX1, tipY - f.w.aY1);
    f.d.DrawLine(tipX, tipY, tipX - f.w.aX2, tipY - f.w.aY2);
}

// An arrow of `length` pixels from (x0, y0) along `bearing`, in the colour
// and pen already set.
void Arrow(Frame& f, double x0, double y0, double bearing, double length) {
    // Bearings run clockwise from screen-up: 0 moves the tip up (y falls) and 90 moves it right,
    // so length 10 at bearing 90 puts the tip at (x0 + 10, y0).
    const double tipX = x0 + length * Sin(f, bearing);
    const double tipY = y0 - length * Cos(f, bearing);
    f.d.DrawLine(x0, y0, tipX, tipY);
    Barbs(f, tipX, tipY, bearing);
}

// "No pressure gradient, then no wind." in the colour still set.
void NoGradientMessage(Frame& f) {
    f.d.SetTextSize(24);
    f.d.DrawString(kNoGradient, f.centerX - 200, f.centerY);
}

// ---------------------------------------------------------------- straight isobars

void DrawStraightIsobars(Frame& f) {
    class VentarisWindow& w = f.w;
    WindDrawing& d = f.d;
    const double W = f.W, H = f.H;
    const double pgf = f.pgf;

    // Isobars 4 mb apart, the pressure falling towards the top.
    d.SetColor(kIsobar);
    d.SetPenWidth(kThinPen);
    d.SetTextSize(16);
    // Above 0.9 mb per 100 km there is a top line at y 100 plus floor(pgf) lines spaced (H − 200)
    // / pgf apart, each 4 mb higher; values between 0.9 and 1 therefore get only the top line.
    if (pgf > 0.9) {
        d.DrawLine(2 * kSideMargin, kTopMargin, W - kSideMargin, kTopMargin);
        d.DrawString(QStringLiteral("p"), kSideMargin / 2, kTopMargin + 6);
        // For pgf 2.5 on a 687-high canvas the spacing is 487 / 2.5 = 194.8, giving lines at y
        // 294.8 and 489.6 labelled p + 4 and p + 8 mb.
        const double isobarSpacing = (H - 2 * kTopMargin) / pgf;
        for (std::int64_t i = 1; i <= std::floor(pgf); ++i) {
            const double y = kTopMargin + i * isobarSpacing;
            d.DrawLine(2 * kSideMargin, y, W - kSideMargin, y);
            d.DrawString(QStringLiteral("p + ") + Str(static_cast<double>(4 * i)) + QStringLiteral(" mb"),
                         kSideMargin / 2, y + 6);
        }
    } else if (pgf > 0 && pgf < 1) {
        // Only the top line is drawn here; the bottom label carries 4 × pgf, so 0.5 gives "p + 2
        // mb" with no line under it.
        d.DrawLine(2 * kSideMargin, kTopMargin, W - kSideMargin, kTopMargin);
        d.DrawString(QStringLiteral("p"), kSideMargin / 2, kTopMargin + 6);
        d.DrawString(QStringLiteral("p + ") + Str(4 * pgf) + QStringLiteral(" mb"), kSideMargin / 2,
                     H - kTopMargin + 6);
    } else if (pgf == 0) {
        // A zero gradient shows the message and draws nothing else; a negative one falls through
        // to the return below with nothing drawn.
        NoGradientMessage(f);
        return;
    }
    if (!(pgf > 0)) return;

    // The last two arguments are 0 here, where the curved scenarios pass a ±1 centre sign and a
    // ring radius.
    w.CalculateWind(f.lat, f.rotationDays, f.layerDepth, pgf, 0, 0);
    const double speed = std::sqrt(w.Ufinal * w.Ufinal + w.Vfinal * w.Vfinal);
    const double Cd = w.Cd;

    // Caption line.
    d.SetColor(kIsobar);
    d.SetTextSize(16);
    // The latitude comes from the read-out label's caption, not from f.lat.
    d.DrawString(QStringLiteral("Lat = ") + w.LatitudeOutLabelE()->Caption() +
                     QStringLiteral("     Pressure Gradient = ") + Str(pgf) + QStringLiteral(" mb / 100 km     ") +
                     QStringLiteral("Drag Coefficient = ") + Str(Cd),
                 f.centerX - 290, 30);

    d.SetPenWidth(kArrowPen);

    // The wind, drawn from its components.
    double windBearing = 0;
    // With no speed the wind bearing stays 0, so a friction arrow would point to 180 but with
    // length 0.
    if (speed > 0) {
        d.SetColor(kWind);
        windBearing = w.CalculateTheta(w.Ufinal, w.Vfinal);
        // The bearing is computed even when the wind box is off, since the Coriolis and friction
        // arrows use it.
        if (w.ShowWindCheckBoxE()->Value()) {
            // +U moves the tip right and +V moves it up, because screen y is flipped.
            const double tipX = f.centerX + w.Ufinal * f.windScale;
            const double tipY = f.centerY - w.Vfinal * f.windScale;
            d.DrawLine(f.centerX, f.centerY, tipX, tipY);
            Barbs(f, tipX, tipY, windBearing);
        }
    }

    // The pressure-gradient force, straight up.
    if (w.ShowPGFCheckBoxE()->Value() && pgf > 0) {
        d.SetColor(kPgf);
        // The length is pgf × forceScale / 1000, which is 3 × pgf × plotRadius / bar maximum; with
        // the maximum 70 and pgf 7 the arrow is 0.3 plot radii long.
        Arrow(f, f.centerX, f.centerY, 0, pgf * f.forceScale / 1000);
    }

    // The Coriolis force, to the right of the wind in the north, to its left
    // in the south; none on the equator.
    if (w.Fc != 0 && speed > 0 && w.ShowCoriolisCheckBoxE()->Value()) {
        // The hemisphere is read from the bar, not from f.lat: 180 is the equator, and values
        // below it are north.
        const std::int64_t latValue = w.LatitudeScrollBarE()->Value();
        if (latValue != 180) {
            d.SetColor(kCoriolis);
            const double b = latValue < 180 ? windBearing + 90 : windBearing - 90;
            // The length is ρ × |Fc| × speed in force units; the side alone carries the
            // hemisphere.
            Arrow(f, f.centerX, f.centerY, b, std::abs(w.Fc) * speed * w.Density * f.forceScale);
        }
    }

    // Friction, against the wind.
    if (Cd > 0 && w.ShowFrictionCheckBoxE()->Value()) {
        d.SetColor(kFriction);
        // Friction is ρ × speed² × Cd / layer depth, pointing opposite to the wind.
        Arrow(f, f.centerX, f.centerY, windBearing + 180,
              speed * speed * Cd / f.layerDepth * w.Density * f.forceScale);
    }

    // Read-outs, whatever the check boxes say.
    d.SetTextSize(18);
    d.SetColor(kWind);
    d.DrawString(QStringLiteral("Wind Speed = ") + Format(speed, QStringLiteral("##.#")) + QStringLiteral(" m/s"),
                 f.centerX - 290, 60);
    // Below 0.05 m/s the direction prints as 0 rather than the bearing computed from tiny
    // components.
    d.DrawString(speed > 0.05 ? QStringLiteral("Wind Direction = ") + Format(windBearing, QStringLiteral("###.#")) +
                                    QStringLiteral("º from PGF")
                              : QStringLiteral("Wind Direction = 0º from PGF"),
                 f.centerX, 60);
    d.SetColor(kPgf);
    d.DrawString(QStringLiteral("Pressure Grad Force = ") + Format(pgf / 1000, QStringLiteral("#.###0")) +
                     QStringLiteral(" N"),
                 f.centerX - 290, H - 50);
    d.SetColor(kCoriolis);
    d.DrawString(QStringLiteral("Coriolis Force = ") + Format(speed * w.Fc * w.Density, QStringLiteral("#.###0")) +
                     QStringLiteral(" N"),
                 f.centerX + 50, H - 50);
    d.SetColor(kFriction);
    d.DrawString(QStringLiteral("Friction = ") +
                     Format(w.Density * speed * speed * Cd / f.layerDepth, QStringLiteral("#.###0")) +
                     QStringLiteral(" N"),
                 f.centerX - 290, H - 20);
}

// ---------------------------------------------------------------- curved isobars

enum class Centre { Low, High };

// Title, legend, caption line and the circular isobars of a low or a high.
// Returns false when there is no pressure gradient (the message is drawn).
bool DrawCurvedFrame(Frame& f, Centre centre) {
    WindDrawing& d = f.d;
    const double H = f.H;
    const bool low = centre == Centre::Low;

    d.SetColor(kIsobar);
    d.SetTextSize(24);
    d.DrawString(low ? QStringLiteral("Winds and Forces Associated with a Low Pressure Center")
                     : QStringLiteral("Winds and Forces Associated with a High Pressure Center"),
                 f.centerX - 340, 30);

    struct LegendEntry {
        const char* text;
        Color color;
        double dx;
    };
    // Five labels at 136-pixel steps from centerX − 340, along y = H − 30.
    const LegendEntry legend[] = {{"Wind", kWind, -340},
                                  {"PGF", kPgf, -204},
                                  {"Coriolis", kCoriolis, -68},
                                  {"Friction", kFriction, 68},
                                  {"Centrifugal", kCentrifugal, 204}};
    for (const LegendEntry& e : legend) {
        d.SetColor(e.color);
        d.DrawString(QString::fromLatin1(e.text), f.centerX + e.dx, H - 30);
    }

    d.SetColor(kIsobar);
    d.SetTextSize(18);
    d.DrawString(QStringLiteral("Pressure Gradient = ") + Str(f.pgf) + QStringLiteral(" mb / 100 km     ") +
                     QStringLiteral("Drag Coefficient = ") + Str(f.w.Cd),
                 f.centerX - 250, H - 60);

    // Covers zero and negative gradients; false tells the caller to skip the wind locations.
    if (!(f.pgf > 0)) {
        NoGradientMessage(f);
        return false;
    }

    d.SetPenWidth(kThinPen);
    // Circle i has radius 4 × i × plotRadius / (5.75 pgf) and there are trunc(1.25 pgf) of them,
    // so the outermost stays within 5 / 5.75 ≈ 0.87 plot radii; for pgf 2.5 and plotRadius 243
    // that gives 3 circles at 67.6, 135.2 and 202.8.
    const double isobarStep = f.plotRadius / (5.75 * f.pgf);
    d.SetTextSize(10);
    const std::int64_t isobarCount = Trunc(1.25 * f.pgf);
    for (std::int64_t i = 1; i <= isobarCount; ++i) {
        const double r = 4 * i * isobarStep;
        // Labels sit 22.5° below the rightward axis, on a white square that blanks the circle
        // under the text.
        const double lx = f.centerX + r * Cos(f, 22.5);
        const double ly = f.centerY + r * Sin(f, 22.5);
        d.SetColor(kIsobar);
        d.DrawOval(f.centerX - r, f.centerY - r, 2 * r, 2 * r);
        d.SetColor(RGB(255, 255, 255));
        d.FillRect(lx - 6, ly - 6, 12, 12);
        d.SetColor(kIsobar);
        // Pressure rises outward from a low (p+) and falls outward from a high (p−).
        if (low)
            d.DrawString(QStringLiteral("p+") + Str(static_cast<double>(4 * i)) + QStringLiteral("mb"), lx - 13,
                         ly + 3);
        else
            d.DrawString(QStringLiteral("p-") + Str(static_cast<double>(4 * i)) + QStringLiteral("mb"), lx - 10,
                         ly + 3);
    }
    return true;
}

// One wind location: location j of ring k around the centre. Runs the model
// for the location's own latitude and distance, draws the wind and the
// forces, the markers, and the read-out when the clicked point is near.
void DrawWindLocation(Frame& f, Centre centre, int k, int j) {
    class VentarisWindow& w = f.w;
    WindDrawing& d = f.d;
    const bool low = centre == Centre::Low;

    const double R = f.ringRadius[k];
    // The bearing runs clockwise from north, measured around the centre.
    const double locationBearing = static_cast<double>((j - 1) * f.ringStep[k]);

    double locationLat;
    // cos 90° is not exactly 0 in floating point, so without this case an equatorial centre would
    // give its east and west locations a tiny nonzero latitude and a Coriolis arrow.
    if (f.lat == 0 && (locationBearing == 90 || locationBearing == 270))
        locationLat = 0;  // the east and west locations stay exactly on the equator
    else
        locationLat = f.lat + R * Cos(f, locationBearing) / kMetresPerDegree;
    // Latitudes past a pole fold back: 92 becomes 88 and −93 becomes −87.
    if (locationLat > 90)
        locationLat = 180 - locationLat;
    else if (locationLat < -90)
        locationLat = -180 - locationLat;

    // +1 for a low, −1 for a high, with the ring radius in metres.
    w.CalculateWind(locationLat, f.rotationDays, f.layerDepth, f.pgf, low ? 1.0 : -1.0, R);

    // A frictionless high whose gradient wind has no real solution.
    if (!low && std::abs(w.Ufinal) == kUnbalancedMark) {
        d.SetTextSize(20);
        d.SetColor(kUnbalanced);
        d.DrawString(QStringLiteral("Unbalanced set of forces so cannot calculate wind."), f.centerX - 220,
                     f.H - 100);
        return;
    }

    const double speed = std::sqrt(w.Ufinal * w.Ufinal + w.Vfinal * w.Vfinal);
    // Metres become pixels at kMetresPerPixel: the north location of ring 2 lies at (centerX,
    // centerY − 208.3).
    const double locationX = f.centerX + R * Sin(f, locationBearing) / kMetresPerPixel;
    const double locationY = f.centerY - R * Cos(f, locationBearing) / kMetresPerPixel;

    // Selection needs output mode on and the stored point within 50 pixels on both axes, a square
    // rather than a circle.
    const bool selected = w.OutputDataE && std::abs(w.xDataE - locationX) < kPickHalfWidth &&
                          std::abs(w.yDataE - locationY) < kPickHalfWidth;
    if (selected) {
        d.SetColor(kHighlight);
        d.SetPenWidth(kArrowPen);
        d.DrawOval(locationX - 20, locationY - 20, 40, 40);
    }

    d.SetPenWidth(kArrowPen);
    // The wind's bearing in the outward frame (+V away from the centre).
    const double windBearing = w.CalculateTheta(w.Ufinal, w.Vfinal);
    const bool converged = w.WindIterationConverged;
    const double Cd = w.Cd;

    // A converged zero speed draws nothing; a location that did not converge shows "?" instead.
    if (speed > 0 && converged) {
        if (w.ShowWindCheckBoxE()->Value()) {
            d.SetColor(kWind);
            if (speed < kTooFast) {
                Arrow(f, locationX, locationY, windBearing + locationBearing, speed * f.windScale);
            } else {
                d.SetTextSize(20);
                d.DrawString(QStringLiteral("X"), locationX - 7, locationY + 7);
            }
        }
        if (w.ShowPGFCheckBoxE()->Value()) {
            d.SetColor(kPgf);
            const double L = f.pgf * f.forceScale / 1000;
            if (low) {
                // Towards the centre: the head of the outward bearing, turned
                // round by adding its barbs.
                const double tipX = locationX - L * Sin(f, locationBearing);
                const double tipY = locationY + L * Cos(f, locationBearing);
                d.DrawLine(locationX, locationY, tipX, tipY);
                w.CalculateArrowHead(locationBearing);
                d.DrawLine(tipX, tipY, tipX + w.aX1, tipY + w.aY1);
                d.DrawLine(tipX, tipY, tipX + w.aX2, tipY + w.aY2);
            } else {
                Arrow(f, locationX, locationY, locationBearing, L);
            }
        }
        // The side follows the location's own latitude, so locations across the equator from the
        // centre take the opposite side.
        if (w.Fc != 0 && w.ShowCoriolisCheckBoxE()->Value() && locationLat != 0) {
            d.SetColor(kCoriolis);
            const double side = locationLat > 0 ? windBearing + 90 : windBearing - 90;
            Arrow(f, locationX, locationY, side + locationBearing,
                  std::abs(w.Fc) * speed * w.Density * f.forceScale);
        }
        if (Cd > 0 && w.ShowFrictionCheckBoxE()->Value()) {
            d.SetColor(kFriction);
            Arrow(f, locationX, locationY, locationBearing + windBearing + 180,
                  speed * speed * Cd / f.layerDepth * w.Density * f.forceScale);
        }
        if (w.ShowCentrifugalCheckBoxE()->Value()) {
            d.SetColor(kCentrifugal);
            // Outward, with size ρ × speed² / R.
            Arrow(f, locationX, locationY, locationBearing, speed * speed / R * w.Density * f.forceScale);
        }
    } else if (!converged) {
        d.SetColor(kWind);
        d.SetTextSize(20);
        d.DrawString(QStringLiteral("?"), locationX, locationY);
    }

    // Read-outs are drawn only in output mode, and only for the selected location.
    if (!w.OutputDataE) return;
    d.SetTextSize(18);
    if (!selected) return;

    const double rightX = f.W - 250;
    d.SetColor(kIsobar);
    String latLine;
    if (locationLat > 0)
        latLine = QStringLiteral("Lat = ") + Format(locationLat, QStringLiteral("###.00")) + QStringLiteral("ºN");
    else if (locationLat < 0)
        latLine = QStringLiteral("Lat = ") + Format(-locationLat, QStringLiteral("###.00")) + QStringLiteral("ºS");
    else
        latLine = QStringLiteral("Lat = 0º");
    d.DrawString(latLine, 20, 60);
    d.DrawString(QStringLiteral("Radius = ") + Str(R / 1000) + QStringLiteral(" km"), 20, 80);

    // The PGF's direction: at the centre for a low, away from it for a high.
    double pgfBearing = locationBearing;
    // The wrap keeps the bearing below 360: 270 + 180 = 450 becomes 90, and 180 + 180 = 360
    // becomes 0.
    if (low) {
        pgfBearing = locationBearing + 180;
        if (pgfBearing > 359) pgfBearing -= 360;
    }
    const String pgfLine = QStringLiteral("PGF = ") + Format(f.pgf / 1000, QStringLiteral("#.###0")) +
                           QStringLiteral(" N at ") + Format(pgfBearing, QStringLiteral("###")) + QStringLiteral("º");

    if (converged) {
        // The wind's angle from the PGF, clockwise positive.
        const double fromPgf = low ? windBearing - 180 : windBearing;
        d.SetColor(kWind);
        d.DrawString(QStringLiteral("Wind = ") + Format(speed, QStringLiteral("##.#")) + QStringLiteral(" m/s at ") +
                         Format(fromPgf, QStringLiteral("###")) +
                         (speed < kTooFast ? QStringLiteral("º from PGF") : QStringLiteral("º from PGF (NOT POSSIBLE)")),
                     20, 100);
        d.SetColor(kPgf);
        d.DrawString(pgfLine, 20, 120);
        d.SetColor(kCoriolis);
        d.DrawString(QStringLiteral("Coriolis = ") +
                         Format(std::abs(w.Fc) * speed * w.Density, QStringLiteral("#.###0")) + QStringLiteral(" N"),
                     rightX, 60);
        d.SetColor(kFriction);
        d.DrawString(QStringLiteral("Friction = ") +
                         Format(w.Density * speed * speed * Cd / f.layerDepth, QStringLiteral("#.###0")) +
                         QStringLiteral(" N"),
                     rightX, 80);
        d.SetColor(kCentrifugal);
        d.DrawString(QStringLiteral("Centrifugal = ") + Format(w.Density * speed * speed / R, QStringLiteral("#.###0")) +
                         QStringLiteral(" N"),
                     rightX, 100);
    } else {
        // Without convergence, only the PGF, which needs no wind, is still printed with a value.
        d.SetColor(kWind);
        d.DrawString(QStringLiteral("Wind = Unknown since solution could not converge."), 20, 100);
        d.SetColor(kPgf);
        d.DrawString(pgfLine, 20, 120);
        d.SetColor(kCoriolis);
        d.DrawString(QStringLiteral("Coriolis = Unknown"), rightX, 60);
        d.SetColor(kFriction);
        d.DrawString(QStringLiteral("Friction = Unknown"), rightX, 80);
        d.SetColor(kCentrifugal);
        d.DrawString(QStringLiteral("Centrifugal = Unknown"), rightX, 100);
    }
}

void DrawLow(Frame& f) {
    // A low draws rings 1 and 2, 4 + 8 = 12 locations; a high draws only ring 2, 8 locations.
    if (!DrawCurvedFrame(f, Centre::Low)) return;
    f.d.SetPenWidth(kArrowPen);
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= f.ringPoints[k]; ++j) DrawWindLocation(f, Centre::Low, k, j);
}

void DrawHigh(Frame& f) {
    if (!DrawCurvedFrame(f, Centre::High)) return;
    f.d.SetPenWidth(kArrowPen);
    for (int j = 1; j <= f.ringPoints[2]; ++j) DrawWindLocation(f, Centre::High, 2, j);
}

}  // namespace

void DrawWindForcesDiagramOn(class VentarisWindow& w, WindDrawing& d, int width, int height) {
    Frame f{w, d};
    f.W = width;
    f.H = height;

    // Layout: the plot centre, its radius and the two scales.
    w.centerX = (f.W + 2 * kSideMargin - kSideMargin) / 2.0;
    // centerX above is (W + 50) / 2, 25 pixels right of the middle, for example 375 on a 700-wide
    // canvas; both centres are also stored on the window.
    w.centerY = f.H / 2.0;
    f.centerX = w.centerX;
    f.centerY = w.centerY;
    // Half the smaller of W − 150 and H − 200: a 700 by 687 canvas gives min(550, 487) / 2 = 243.
    f.plotRadius = Trunc(static_cast<double>(Trunc(std::min<double>(f.W - 3 * kSideMargin, f.H - 2 * kTopMargin))) / 2);
    // 1.25 × 243 / 130 ≈ 2.34 pixels per m/s, so a 130 m/s wind would reach 1.25 plot radii.
    f.windScale = 1.25 * f.plotRadius / 130;
    // Tied to the gradient bar's Maximum: with 70 it is 243 × 3000 / 70 ≈ 10414, so pgf 2.5 draws
    // a 26-pixel arrow.
    f.forceScale = f.plotRadius / (w.PGFScrollBarE()->Maximum() / 3000.0);

    d.SetColor(RGB(255, 255, 255));
    // A white background first, so each repaint starts from a blank target.
    d.FillRect(0, 0, f.W, f.H);

    d.SetTextSize(16);
    d.SetColor(RGB(0, 0, 0));
    d.SetPenWidth(kThinPen);

    // Cd is kept on the window because the scenario code reads w.Cd, so it must be set before they
    // run; a bar value of 7 gives 0.014.
    w.Cd = w.FrictionScrollBarE()->Value() / 500.0;
    // Bar 0 gives 90, 90 gives 45, 180 gives the equator and 360 gives −90.
    f.lat = (180 - w.LatitudeScrollBarE()->Value()) / 2.0;
    f.pgf = w.PGFScrollBarE()->Value() / 10.0;

    // Any other index, such as one with nothing selected, leaves only the white background.
    if (w.WindPopupMenuE()->ListIndex() == 0)
        DrawStraightIsobars(f);
    else if (w.WindPopupMenuE()->ListIndex() == 1)
        DrawLow(f);
    else if (w.WindPopupMenuE()->ListIndex() == 2)
        DrawHigh(f);
}
