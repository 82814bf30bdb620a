#include "wind/WindModel.h"

#include "geometry/VectorGeometry.h"

#include <cmath>

namespace {

constexpr double kSiderealDay = 86164.0;   // seconds
constexpr double kTimeStep = 1200.0;       // seconds per step of the balance iteration
constexpr double kChangeLimit = 0.01;      // m/s: the iteration goes on while a step changes more
constexpr int kStepCap = 35;               // stop once the step count exceeds this (after step 36)
constexpr double kSmallDrag = 0.008;       // drag threshold of the small-drag blend
constexpr double kHighBlendDrag = 0.016;   // drag and blend scale of a high below the threshold
constexpr double kNoGradientWind = -999.0; // a high's gradient wind without a real solution
constexpr double kNoEquatorDrag = 999.0;   // the equator wind when there is no drag

// Steps the wind from rest towards the balance of the pressure-gradient
// acceleration Fc*Wgeo, the Coriolis acceleration, friction with drag C over
// the layer depth h and, when `curved`, the turning c*s/R of flow around a
// centre. Leaves the latest step in s.Ufinal and s.Vfinal. The straight form
// has no curvature terms at all, so it never divides by the radius.
void BalanceIteration(WindState& s, double C, bool curved, double c, double R, double h) {
    const double Fc = s.Fc;
    const double Wgeo = s.Wgeo;
    double U = 0, V = 0;
    double change = 10;
    int steps = 0;
    while (change > kChangeLimit) {
        const double sp = std::sqrt(U * U + V * V);
        double Un, Vn;
        if (curved) {
            Un = U + kTimeStep * (Fc * V - C * sp * U / h + c * V * sp / R);
            Vn = V + kTimeStep * (Fc * (Wgeo - U) - C * sp * V / h - c * U * sp / R);
        } else {
            Un = U + kTimeStep * (Fc * V - C * sp * U / h);
            Vn = V + kTimeStep * (Fc * (Wgeo - U) - C * sp * V / h);
        }
        s.Ufinal = Un;
        s.Vfinal = Vn;
        change = std::sqrt((Un - U) * (Un - U) + (Vn - V) * (Vn - V));
        U = Un;
        V = Vn;
        ++steps;
        if (!std::isfinite(Un) || !std::isfinite(Vn) || !std::isfinite(change)) {
            // The state has run away: there is no balance to report.
            s.WindIterationConverged = false;
            break;
        }
        if (steps > kStepCap) {
            s.WindIterationConverged = false;
            change = 0;
        }
    }
    s.IterationSteps = steps;
}

// Blends the iterated wind with the frictionless gradient wind Vgr (blowing
// at 90 degrees from the pressure-gradient force) for drags below the
// threshold: the weight of the iterated wind grows as Cd / D.
void SmallDragBlend(WindState& s, double D, double Vgr, double DtR) {
    const double Cd = s.Cd;
    const double theta = BearingOf(s.Ufinal, s.Vfinal, DtR);
    const double angle = (Cd * theta + (D - Cd) * 90) / D;
    const double sp = std::sqrt(s.Ufinal * s.Ufinal + s.Vfinal * s.Vfinal);
    const double speed = (Cd * sp + (D - Cd) * Vgr) / D;
    s.Ufinal = speed * std::sin(angle * DtR);
    s.Vfinal = speed * std::cos(angle * DtR);
}

}  // namespace

void CalculateWind(WindState& s, double latitude, double rotationPeriod,
                   double layerDepth, double pressureGradient,
                   double curvatureSign, double radius, double Pi, double DtR) {
    const double h = layerDepth;
    const double pgf = pressureGradient;
    const double R = radius;

    const double omega = 2 * Pi / (rotationPeriod * kSiderealDay);
    s.Fc = 2 * omega * std::sin(std::abs(latitude) * DtR);
    s.Density = 2.507e-9 * h * h - 1e-4 * h + 1.2117;
    s.WindIterationConverged = true;
    s.IterationSteps = 0;

    if (latitude == 0) {
        // At the equator only friction opposes the pressure gradient. The
        // gradient enters here in mb per 100 km as it stands, which makes the
        // equator wind far stronger than anywhere else; the tab's texts
        // describe it as anomalously high.
        s.Ufinal = 0;
        s.Vfinal = s.Cd > 0 ? std::sqrt(pgf * h / (s.Cd * s.Density)) : kNoEquatorDrag;
        if (curvatureSign == 1) s.Vfinal = -s.Vfinal;
        return;
    }
    if (std::isnan(latitude)) return;  // nothing to balance; the wind is left as it was

    s.Wgeo = pgf / (1000 * s.Density * s.Fc);

    if (curvatureSign == 0) {
        const double k = s.Cd / (s.Fc * h);
        if (k * s.Wgeo < 1) {
            // Small friction: the balance in closed form.
            s.Ufinal = s.Wgeo * (1 - 0.35 * k * s.Wgeo);
            s.Vfinal = k * s.Wgeo * s.Wgeo * (1 - 0.5 * k * s.Wgeo);
        } else {
            BalanceIteration(s, s.Cd, false, 0, R, h);
        }
    } else if (curvatureSign == 1) {
        const double a = 1 / (s.Fc * R);
        if (s.Cd > kSmallDrag) {
            BalanceIteration(s, s.Cd, true, 1, R, h);
        } else {
            const double Vgr = (std::sqrt(1 + 4 * a * s.Wgeo) - 1) / (2 * a);
            if (s.Cd == 0) {
                s.Ufinal = Vgr;
                s.Vfinal = 0;
            } else {
                BalanceIteration(s, kSmallDrag, true, 1, R, h);
                SmallDragBlend(s, kSmallDrag, Vgr, DtR);
            }
        }
    } else if (curvatureSign == -1) {
        const double a = 1 / (s.Fc * R);
        if (s.Cd > kSmallDrag) {
            BalanceIteration(s, s.Cd, true, -1, R, h);
        } else {
            double Vgr = (1 - std::sqrt(1 - 4 * a * s.Wgeo)) / (2 * a);
            if (std::isnan(Vgr)) Vgr = kNoGradientWind;
            if (s.Cd == 0) {
                s.Ufinal = Vgr;
                s.Vfinal = 0;
            } else {
                BalanceIteration(s, kHighBlendDrag, true, -1, R, h);
                SmallDragBlend(s, kHighBlendDrag, Vgr, DtR);
            }
        }
    }

    if (latitude < 0) s.Ufinal = -s.Ufinal;
    if (curvatureSign == 1) {
        s.Ufinal = -s.Ufinal;
        s.Vfinal = -s.Vfinal;
    }
}
