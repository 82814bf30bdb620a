// The balanced-forces diagram: the force set as arrows from a common centre
// on a polar grid, with a table of magnitudes and bearings under it and, when
// the answer shows, a table of components and the resultant.
#include "app/VentarisWindow.h"
#include "geometry/ArrowHead.h"
#include "platform/Format.h"
#include "sections/forces/ForceSet.h"
#include "sections/forces/ForcesVerdict.h"
#include "sections/forces/ForcesWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed like the force arrays: forces 1 to 4, the resultant at 5.
const std::array<Color, 6> kForceColors{RGB(0, 0, 0),   RGB(255, 0, 0),     RGB(0, 175, 0),
                                        RGB(0, 0, 255), RGB(0, 175, 175), RGB(255, 0, 255)};
const Color kWhite = RGB(255, 255, 255);
const Color kGrey = RGB(175, 175, 175);
const Color kLightGrey = RGB(220, 220, 220);
const Color kCompass = RGB(200, 100, 200);
const Color kBlack = RGB(0, 0, 0);

const String kDegree = QStringLiteral("º");
const String kSigmaF = QStringLiteral("ΣF");

}  // namespace

String VentarisWindow::DrawBalancedForcesDiagram(Graphics& g, int width, int height) {
    const double W = width;
    const double H = height;

    // Geometry, kept for the mouse handlers.
    centerX = W / 2;
    centerY = H / 2 - 40;
    const double c = std::min(W, H) / 2 - 70;
    canvasRadius = Trunc(c);
    canvasXmin = Trunc(centerX - c);
    canvasXmax = Trunc(centerX + c);
    canvasYmin = Trunc(centerY - c);
    canvasYmax = Trunc(centerY + c);

    g.ForeColor = kWhite;
    g.FillRect(0, 0, W, H);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 16;

    // Axes.
    g.ForeColor = kGrey;
    g.PenWidth = 1;
    g.DrawLine(centerX - c, centerY, centerX + c, centerY);
    g.DrawLine(centerX, centerY - c, centerX, centerY + c);

    // Compass labels.
    g.ForeColor = kCompass;
    g.Bold = true;
    g.DrawString(QStringLiteral("270º"), centerX - c - 36, centerY + 6);
    g.DrawString(QStringLiteral("90º"), centerX + c + 6, centerY + 6);
    g.DrawString(QStringLiteral("0º"), centerX - 4, centerY - c - 5);
    g.DrawString(QStringLiteral("180º"), centerX - 14, centerY + c + 15);
    g.Bold = false;

    // The last force (from its rows, except when the student judges the set
    // as it was made) and the resultant.
    const int n = ForcesCount(*this);
    const std::int64_t mode = ForcesMode(*this);
    ForceSet set = ForceSetOf(*this);
    if (mode != 1)
        SetForceFromRows(set, n, MagnitudeScrollBarD()->Value(), DirectionScrollBarD()->Value(), DtR);
    const double largest = SumResultant(set, n, WindowBearing(*this));
    StoreForceSet(*this, set);

    // Scale: fixed at 50 until the modified force is checked; otherwise the
    // largest magnitude, the resultant's included, sets it.
    const bool fixedAtFifty = mode == 2 && !ShowAnswerD;
    const ForceScale scale =
        ScaleForForces(c, fixedAtFifty ? largest : std::max(largest, fMagnitude[5]), fixedAtFifty);
    const double T = scale.top;
    const double k = scale.pixelsPerUnit;

    // Rings, every fifth darker.
    g.PenWidth = 1;
    for (int i = 1; i <= T; ++i) {
        const double r = static_cast<double>(Trunc(i * c / T));
        g.ForeColor = i % 5 == 0 ? kGrey : kLightGrey;
        g.DrawOval(centerX - r + 1, centerY - r + 1, 2 * r, 2 * r);
    }

    // Spokes every 15º, darker at multiples of 45º; each a full diameter.
    for (int a = 0; a <= 360; a += 15) {
        g.ForeColor = a % 45 == 0 ? kGrey : kLightGrey;
        const double s = std::sin(a * DtR);
        const double co = std::cos(a * DtR);
        g.DrawLine(centerX - c * s, centerY + c * co, centerX + c * s, centerY - c * co);
    }

    // Force arrows. With no scale (every magnitude zero) nothing scaled is
    // drawn: every shaft would have no length anyway.
    auto drawArrow = [&](int j) {
        g.ForeColor = kForceColors[j];
        g.PenWidth = 3;
        const double tx = centerX + fX[j] * k;
        const double ty = centerY - fY[j] * k;
        g.DrawLine(centerX, centerY, tx, ty);
        if (fMagnitude[j] > 0) DrawArrowHead(*this, g, tx, ty, fTheta[j]);
    };
    if (scale.usable())
        for (int j = 1; j <= n; ++j) drawArrow(j);

    // Magnitude table.
    const double tableX = centerX - c - 40;
    g.ForeColor = kBlack;
    g.Bold = true;
    g.DrawString(QStringLiteral("    Vector   "), tableX, H - 65);
    g.Bold = false;
    g.DrawString(QStringLiteral("Magnitude"), tableX, H - 40);
    g.DrawString(QStringLiteral(" Direction  "), tableX, H - 15);
    auto magnitudeColumn = [&](int j) { return centerX - c + 55 * j; };
    for (int j = 1; j <= n; ++j) {
        const double xj = magnitudeColumn(j);
        g.ForeColor = kForceColors[j];
        g.Bold = true;
        g.DrawString(Str(j), xj + 15, H - 65);
        g.Bold = false;
        g.DrawString(Format(fMagnitude[j], QStringLiteral("##.0")), xj + 6, H - 40);
        g.DrawString(Format(fTheta[j], QStringLiteral("###.0")) + kDegree, xj, H - 15);
    }

    const bool answerShown = mode == 0 ? ShowResultantCheckBoxD()->Value() : ShowAnswerD;
    if (answerShown) {
        // Component table.
        const double componentX = centerX + 40;
        g.ForeColor = kBlack;
        g.DrawString(QStringLiteral("    Y     "), componentX, H - 40);
        g.DrawString(QStringLiteral("    X     "), componentX, H - 15);
        auto componentColumn = [&](int j) { return centerX + 40 + 50 * j; };
        for (int j = 1; j <= n; ++j) {
            const double uj = componentColumn(j);
            g.ForeColor = kForceColors[j];
            g.Bold = true;
            g.DrawString(Str(j), uj + 15, H - 65);
            g.Bold = false;
            g.DrawString(Format(fY[j], QStringLiteral("+##.0")), uj, H - 40);
            g.DrawString(Format(fX[j], QStringLiteral("+##.0")), uj, H - 15);
        }

        // The resultant's columns stand where a force n + 1 would.
        const double um = componentColumn(n + 1);
        const double xm = magnitudeColumn(n + 1);
        g.ForeColor = kForceColors[5];
        g.Bold = true;
        g.DrawString(kSigmaF, um + 9, H - 65);
        g.DrawString(kSigmaF, xm + 15, H - 65);
        g.Bold = false;
        g.DrawString(Format(fY[5], QStringLiteral("+##.0")), um, H - 40);
        g.DrawString(Format(fX[5], QStringLiteral("+##.0")), um, H - 15);
        g.DrawString(Format(fMagnitude[5], QStringLiteral("##.0")), xm + 6, H - 40);
        g.DrawString(Format(fTheta[5], QStringLiteral("###.0")) + kDegree, xm, H - 15);

        if (fMagnitude[5] > 0 && scale.usable()) drawArrow(5);
    }

    // The verdict the canvas shows after this drawing, if any.
    if (mode == 1 && ShowAnswerD) return BalanceVerdict(AnswerD, CheckAnswerD);
    if (mode == 2 && CheckAnswerD) return BalanceGrade(fX[5], fY[5]);
    return {};
}

void VentarisWindow::ForcesCanvas_Paint(Canvas* sender, Graphics& g) {
    const String verdict = DrawBalancedForcesDiagram(g, g.Width(), g.Height());
    ShowForcesVerdictAfterPaint(sender, verdict);
}
