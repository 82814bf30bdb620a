// Tests of the force-balance wind model: the values the program's own texts
// quote, independent textbook balances, unusual inputs, and a sweep over every
// setting the "Wind" and "Global Winds" tabs can reach.
#include "wind/WindModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The window's constants.
constexpr double kPi = 3.141592654;
constexpr double kDtR = 0.017453292522222223;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kAnySteps = -1;

// One call as the diagrams make it: by default a planet day of one sidereal
// day and a 1000 m layer.
WindState Model(double Cd, double lat, double pgf, double curvature = 0, double R = 0,
                double period = 1.0, double depth = 1000.0) {
    WindState s;
    s.Cd = Cd;
    CalculateWind(s, lat, period, depth, pgf, curvature, R, kPi, kDtR);
    return s;
}

double Speed(const WindState& s) { return std::hypot(s.Ufinal, s.Vfinal); }

// Direction of the wind clockwise from the pressure-gradient frame's +V axis,
// 0 to 360, from the components alone.
double AngleFromForce(double U, double V) {
    double a = std::atan2(U, V) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

// Latitude of a wind location on a ring around a pressure centre.
double LocationLat(double lat, double R, double bearing) {
    return lat + R * std::cos(bearing * kDtR) / 111000.0;
}

// ---------------------------------------------------------------------------
// The values the tab's texts and read-outs rely on.

struct QuotedCase {
    const char* name;
    double Cd, lat, pgf, curvature, R;
    // Expected values; NaN means "not checked".
    double U, V, speed, tolWind;
    double angle, tolAngle;  // degrees clockwise from the model frame's +V
    double Wgeo;             // checked to tolWind
    bool converged;
    int steps;               // kAnySteps: not checked
};

TEST(WindModel, ReproducesTheQuotedWinds) {
    const double north0 = LocationLat(45, 500000, 0);    // about 49.5
    const double north45 = LocationLat(45, 500000, 45);  // about 48.2
    const double east = LocationLat(45, 500000, 90);     // a hair above 45
    const double south180 = LocationLat(45, 500000, 180);
    const std::vector<QuotedCase> cases = {
        // Straight isobars.
        {"geostrophic speed 45N 2.5", 0.014, 45, 2.5, 0, 0, kNaN, kNaN, kNaN, 0.05, kNaN, 0, 21.8, true, kAnySteps},
        {"initial settings", 0.014, 45, 2.5, 0, 0, 6.22, 9.85, kNaN, 0.005, 32.3, 0.05, kNaN, true, 24},
        {"initial settings 11.6 m/s", 0.014, 45, 2.5, 0, 0, kNaN, kNaN, 11.6, 0.05, kNaN, 0, kNaN, true, 24},
        {"initial settings, south", 0.014, -45, 2.5, 0, 0, -6.22, 9.85, kNaN, 0.005, kNaN, 0, kNaN, true, 24},
        {"Cd 0.018, PG 1.5", 0.018, 45, 1.5, 0, 0, kNaN, kNaN, 7.8, 0.05, 36.4, 0.05, kNaN, true, kAnySteps},
        {"Cd 0.018, PG 2", 0.018, 45, 2.0, 0, 0, kNaN, kNaN, 9.2, 0.05, 31.8, 0.05, kNaN, true, kAnySteps},
        {"Cd 0.018, PG 3.5", 0.018, 45, 3.5, 0, 0, kNaN, kNaN, 12.6, 0.05, 24.4, 0.05, kNaN, true, kAnySteps},
        {"Cd 0.018, PG 4", 0.018, 45, 4.0, 0, 0, kNaN, kNaN, 13.6, 0.05, 22.9, 0.05, kNaN, true, kAnySteps},
        {"no drag: geostrophic", 0, 45, 2.5, 0, 0, 21.757, 0, kNaN, 0.001, 90, 0, kNaN, true, 0},
        {"Cd 0.002: closed form", 0.002, 45, 2.5, 0, 0, 18.5, 7.24, kNaN, 0.05, kNaN, 0, kNaN, true, 0},
        {"half a degree north", 0.014, 0.5, 2.5, 0, 0, kNaN, kNaN, 12.6, 0.05, kNaN, 0, kNaN, true, kAnySteps},
        // The equator wind and its markers.
        {"equator", 0.014, 0, 2.5, 0, 0, 0, 400, kNaN, 0.5, 0, 0, kNaN, true, 0},
        {"equator, low", 0.014, 0, 2.5, 1, 200000, 0, -400, kNaN, 0.5, 180, 0, kNaN, true, 0},
        {"equator, no drag", 0, 0, 2.5, 0, 0, 0, 999, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"equator, low, no drag", 0, 0, 2.5, 1, 200000, 0, -999, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"equator, high, no drag", 0, 0, 1.0, -1, 500000, 0, 999, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"equator, low, small gradient", 0.04, 0, 0.1, 1, 200000, 0, kNaN, 47, 0.5, 180, 0, kNaN, true, 0},
        // A low: the angle after the sign change is 180 plus the turn from the force.
        {"low 200 km", 0.018, 45, 2.5, 1, 200000, kNaN, kNaN, 9.7, 0.05, 221.1, 0.05, kNaN, true, kAnySteps},
        {"low 500 km", 0.018, 45, 2.5, 1, 500000, kNaN, kNaN, 10.2, 0.05, 214.0, 0.05, kNaN, true, kAnySteps},
        {"low 200 km 10N: crosses at 68", 0.018, 10, 2.5, 1, 200000, kNaN, kNaN, kNaN, 0, 270 - 68, 0.5, kNaN, true, kAnySteps},
        {"low 500 km 10N: crosses at 77", 0.018, 10, 2.5, 1, 500000, kNaN, kNaN, kNaN, 0, 270 - 77, 0.5, kNaN, true, kAnySteps},
        {"low 200 km 60N: crosses at 44", 0.018, 60, 2.5, 1, 200000, kNaN, kNaN, kNaN, 0, 270 - 44, 0.5, kNaN, true, kAnySteps},
        {"low 500 km 60N: crosses at 50", 0.018, 60, 2.5, 1, 500000, kNaN, kNaN, kNaN, 0, 270 - 50, 0.5, kNaN, true, kAnySteps},
        {"low, no drag: gradient wind", 0, 45, 2.5, 1, 500000, -16.5, 0, kNaN, 0.05, kNaN, 0, kNaN, true, 0},
        // A high.
        {"high, no drag, PG 1", 0, 45, 1.0, -1, 500000, 11.1, 0, kNaN, 0.05, kNaN, 0, kNaN, true, 0},
        {"high, no drag, PG 1.5: no gradient wind", 0, 45, 1.5, -1, 500000, -999, 0, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"high, no drag, PG 1.5, south", 0, -45, 1.5, -1, 500000, 999, 0, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"high, Cd 0.010: no balance in 36 steps", 0.010, 45, 0.5, -1, 500000, kNaN, kNaN, kNaN, 0, kNaN, 0, kNaN, false, 36},
        {"high location N, initial", 0.014, north0, 1.0, -1, 500000, kNaN, kNaN, 6.7, 0.05, 46, 0.5, kNaN, true, kAnySteps},
        {"high location S, initial", 0.014, south180, 1.0, -1, 500000, kNaN, kNaN, 7.1, 0.05, 39, 0.5, kNaN, true, kAnySteps},
        {"high location N, southern", 0.014, LocationLat(-45, 500000, 0), 1.0, -1, 500000, kNaN, kNaN, 7.1, 0.05, 321, 0.5, kNaN, true, kAnySteps},
        {"high location S, southern", 0.014, LocationLat(-45, 500000, 180), 1.0, -1, 500000, kNaN, kNaN, 6.7, 0.05, 314, 0.5, kNaN, true, kAnySteps},
        // "about 18.0": the gradient wind here is 17.95 m/s.
        {"high location N, no drag", 0, north0, 1.5, -1, 500000, kNaN, 0, 18.0, 0.06, 90, 0, kNaN, true, 0},
        {"high location NE, no drag", 0, north45, 1.5, -1, 500000, kNaN, 0, 19.1, 0.05, 90, 0, kNaN, true, 0},
        {"high location E, no drag: no gradient wind", 0, east, 1.5, -1, 500000, -999, 0, kNaN, 0, kNaN, 0, kNaN, true, 0},
        {"high location E, Cd 0.002: blend with the mark", 0.002, east, 1.5, -1, 500000, kNaN, kNaN, 873, 0.5, 263, 0.5, kNaN, true, kAnySteps},
        {"high location on the equator", 0.014, 0, 1.0, -1, 500000, 0, 253, kNaN, 0.5, 0, 0, kNaN, true, 0},
        {"high location 4.5N, equator row", 0.014, LocationLat(0, 500000, 0), 1.0, -1, 500000, kNaN, kNaN, 8.0, 0.05, kNaN, 0, kNaN, true, kAnySteps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindState s = Model(c.Cd, c.lat, c.pgf, c.curvature, c.R);
        if (!std::isnan(c.U)) { EXPECT_NEAR(s.Ufinal, c.U, c.tolWind); }
        if (!std::isnan(c.V)) { EXPECT_NEAR(s.Vfinal, c.V, c.tolWind); }
        if (!std::isnan(c.speed)) { EXPECT_NEAR(Speed(s), c.speed, c.tolWind); }
        if (!std::isnan(c.angle)) { EXPECT_NEAR(AngleFromForce(s.Ufinal, s.Vfinal), c.angle, c.tolAngle); }
        if (!std::isnan(c.Wgeo)) { EXPECT_NEAR(s.Wgeo, c.Wgeo, c.tolWind); }
        EXPECT_EQ(s.WindIterationConverged, c.converged);
        if (c.steps != kAnySteps) { EXPECT_EQ(s.IterationSteps, c.steps); }
        EXPECT_NEAR(s.Density, 1.11, 0.005);
        EXPECT_GE(s.Fc, 0.0);
    }
}

// ---------------------------------------------------------------------------
// The "Cross Isobar Wind Angle #2" answer: at 45N and 2.5 mb/100 km, raising
// Cd in steps of 0.01 lowers the wind's angle to the pressure-gradient force
// by less and less. The model gives 90 degrees at Cd 0 (the geostrophic wind)
// and 37.75 at Cd 0.01, a fall of 52.2 degrees; the answer text says 42.2.
// From 0.03 to 0.04 it falls by 3.0, as the text says.

TEST(WindModel, AngleToTheForceFallsWithDragAtDecreasingRates) {
    struct Step {
        double fromCd, toCd, fall, tol;
    };
    const std::vector<Step> steps = {
        {0.00, 0.01, 52.25, 0.01},  // 90.00 -> 37.75
        {0.01, 0.02, 10.51, 0.01},  // 37.75 -> 27.24
        {0.02, 0.03, 4.86, 0.01},   // 27.24 -> 22.38
        {0.03, 0.04, 2.97, 0.01},   // 22.38 -> 19.42
    };
    double previousFall = kInf;
    for (const auto& st : steps) {
        SCOPED_TRACE(testing::Message() << "Cd " << st.fromCd << " to " << st.toCd);
        const WindState a = Model(st.fromCd, 45, 2.5);
        const WindState b = Model(st.toCd, 45, 2.5);
        const double fall = AngleFromForce(a.Ufinal, a.Vfinal) - AngleFromForce(b.Ufinal, b.Vfinal);
        EXPECT_NEAR(fall, st.fall, st.tol);
        EXPECT_LT(fall, previousFall);
        previousFall = fall;
    }
}

// ---------------------------------------------------------------------------
// Textbook balances, computed here from the physics with the window's
// constants; the air density at the layer depth is the model's own.

enum class Balance {
    Geostrophic,       // Cd 0, straight: V = 1/(rho f) dp/dn along the isobars
    GradientLow,       // Cd 0, around a low
    GradientHigh,      // Cd 0, around a high
    HighPastLimit,     // Cd 0, a high whose gradient exceeds rho f^2 R / 4
    FrictionStraight,  // pressure gradient, Coriolis and quadratic drag
    FrictionCurved,    // the same plus the centrifugal term
};

struct TextbookCase {
    const char* name;
    Balance balance;
    double Cd, lat, pgf, curvature, R, period;
    double limitFactor;  // for the limit rows: pgf = limitFactor * anticyclonic limit
};

double CoriolisParameter(double lat, double period) {
    const double omega = 2 * kPi / (period * 86164.0);
    return 2 * omega * std::sin(std::abs(lat) * kDtR);
}

// Anticyclonic limit of the pressure gradient, in mb per 100 km.
double AnticyclonicLimit(double rho, double f, double R) {
    const double dpdn = rho * f * f * R / 4;  // Pa/m
    return dpdn * 1000.0;                     // 1 mb/100 km = 1e-3 Pa/m
}

// Wind of the steady balance in the frame of the pressure-gradient force,
// before the model's sign changes: (along the isobars, across them towards
// low pressure). `c` is +1 around a low, -1 around a high, 0 straight.
// With K = Cd*s/h and g = f + c*s/R the balance is
//   g V = K U,   f Wg = g U + K V,   so   s^2 (g^2 + K^2) = (f Wg)^2,
// solved for its smallest root s, the one reached from rest.
struct Wind {
    double U, V;
};
Wind SteadyBalance(double f, double Wg, double Cd, double h, double c, double R) {
    auto g = [&](double s) { return f + (c == 0 ? 0.0 : c * s / R); };
    auto F = [&](double s) {
        const double K = Cd * s / h;
        return s * s * (g(s) * g(s) + K * K) - f * f * Wg * Wg;
    };
    double lo = 0, hi = 0.01;
    while (F(hi) < 0) {
        lo = hi;
        hi += 0.01;
    }
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (F(mid) < 0 ? lo : hi) = mid;
    }
    const double s = 0.5 * (lo + hi);
    const double K = Cd * s / h;
    const double d = g(s) * g(s) + K * K;
    return {f * Wg * g(s) / d, f * Wg * K / d};
}

TEST(WindModel, AgreesWithTextbookBalances) {
    const std::vector<TextbookCase> cases = {
        {"geostrophic 45N", Balance::Geostrophic, 0, 45, 2.5, 0, 0, 1, 0},
        {"geostrophic 10S", Balance::Geostrophic, 0, -10, 0.7, 0, 0, 1, 0},
        {"geostrophic 85N, 1/3 day", Balance::Geostrophic, 0, 85, 1.8, 0, 0, 1.0 / 3, 0},
        {"geostrophic 0.5N, 3 days", Balance::Geostrophic, 0, 0.5, 7.0, 0, 0, 3, 0},
        {"gradient low 45N 500 km", Balance::GradientLow, 0, 45, 2.5, 1, 500000, 1, 0},
        {"gradient low 60S 200 km", Balance::GradientLow, 0, -60, 7.0, 1, 200000, 1, 0},
        {"gradient low 1.8N 200 km", Balance::GradientLow, 0, 1.8, 0.1, 1, 200000, 1, 0},
        {"gradient high 45N 500 km", Balance::GradientHigh, 0, 45, 1.0, -1, 500000, 1, 0},
        {"gradient high 40S 500 km", Balance::GradientHigh, 0, -40, 0.3, -1, 500000, 1, 0},
        {"high just inside the limit 45N", Balance::GradientHigh, 0, 45, kNaN, -1, 500000, 1, 1 - 1e-6},
        {"high just inside the limit 80S", Balance::GradientHigh, 0, -80, kNaN, -1, 500000, 1, 1 - 1e-6},
        {"high just past the limit 45N", Balance::HighPastLimit, 0, 45, kNaN, -1, 500000, 1, 1 + 1e-6},
        {"high just past the limit 20N", Balance::HighPastLimit, 0, 20, kNaN, -1, 500000, 1, 1 + 1e-6},
        {"friction straight, initial", Balance::FrictionStraight, 0.014, 45, 2.5, 0, 0, 1, 0},
        {"friction straight, Cd 0.018 PG 4", Balance::FrictionStraight, 0.018, 45, 4.0, 0, 0, 1, 0},
        {"friction straight, Cd 0.04 PG 7 at 70S", Balance::FrictionStraight, 0.04, -70, 7.0, 0, 0, 1, 0},
        {"friction straight, global 15N 1/3 day", Balance::FrictionStraight, 0.02, 15, 1.8018, 0, 0, 1.0 / 3, 0},
        {"friction straight, global 85S 3 days", Balance::FrictionStraight, 0.02, -85, 0.901, 0, 0, 3, 0},
        {"friction low 45N 200 km", Balance::FrictionCurved, 0.018, 45, 2.5, 1, 200000, 1, 0},
        {"friction low 45N 500 km", Balance::FrictionCurved, 0.018, 45, 2.5, 1, 500000, 1, 0},
        {"friction low 30S 200 km, Cd 0.04", Balance::FrictionCurved, 0.04, -30, 5.0, 1, 200000, 1, 0},
        {"friction high 49.5N, initial", Balance::FrictionCurved, 0.014, LocationLat(45, 500000, 0), 1.0, -1, 500000, 1, 0},
        {"friction high 45N, Cd 0.04 PG 1.5", Balance::FrictionCurved, 0.04, 45, 1.5, -1, 500000, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double f = CoriolisParameter(c.lat, c.period);
        // Density is the layer's own; read it from any call at this depth.
        const double rho = Model(0, 45, 1).Density;
        const double pgf = c.limitFactor != 0 ? c.limitFactor * AnticyclonicLimit(rho, f, c.R) : c.pgf;
        const WindState s = Model(c.Cd, c.lat, pgf, c.curvature, c.R, c.period);
        const double dpdn = pgf * 100.0 / 100000.0;  // mb per 100 km to Pa per m
        const double hemisphere = c.lat < 0 ? -1.0 : 1.0;
        const double lowFlip = c.curvature == 1 ? -1.0 : 1.0;
        EXPECT_NEAR(s.Fc, f, 1e-9 * f);
        switch (c.balance) {
            case Balance::Geostrophic: {
                const double Vg = dpdn / (rho * f);
                EXPECT_NEAR(s.Wgeo, Vg, 1e-9 * Vg);
                EXPECT_NEAR(s.Ufinal, hemisphere * Vg, 1e-9 * Vg);
                EXPECT_EQ(s.Vfinal, 0.0);
                break;
            }
            case Balance::GradientLow: {
                // V^2/R + f V = dp/dn / rho
                const double V = -f * c.R / 2 + std::sqrt(f * f * c.R * c.R / 4 + c.R * dpdn / rho);
                EXPECT_NEAR(s.Ufinal, -hemisphere * V, 1e-9 * V);
                EXPECT_EQ(s.Vfinal, 0.0);
                break;
            }
            case Balance::GradientHigh: {
                // -V^2/R + f V = dp/dn / rho, the regular root; never faster than fR/2.
                const double V = f * c.R / 2 - std::sqrt(f * f * c.R * c.R / 4 - c.R * dpdn / rho);
                EXPECT_NEAR(s.Ufinal, hemisphere * V, 1e-9 * V);
                EXPECT_EQ(s.Vfinal, 0.0);
                EXPECT_LE(V, f * c.R / 2);
                if (c.limitFactor != 0) { EXPECT_GT(V, 0.998 * f * c.R / 2); }
                break;
            }
            case Balance::HighPastLimit:
                EXPECT_EQ(s.Ufinal, -999.0 * hemisphere);
                EXPECT_EQ(s.Vfinal, 0.0);
                break;
            case Balance::FrictionStraight:
            case Balance::FrictionCurved: {
                const Wind w = SteadyBalance(f, dpdn / (rho * f), c.Cd, 1000.0, c.curvature, c.R);
                EXPECT_TRUE(s.WindIterationConverged);
                EXPECT_GT(s.IterationSteps, 0);
                EXPECT_NEAR(s.Ufinal, lowFlip * hemisphere * w.U, 0.1);
                EXPECT_NEAR(s.Vfinal, lowFlip * w.V, 0.1);
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Inputs off the tab's path: what the model leaves, starting from a known state.

TEST(WindModel, UnusualInputsLeaveAStatedResult) {
    struct Case {
        const char* name;
        double Cd, lat, period, pgf, curvature, R;
        double U, V;  // expected wind; the call starts from U = 3, V = 4, Wgeo = 5
        double Wgeo;
        bool converged;
        int steps;
    };
    const std::vector<Case> cases = {
        // Straight isobars never look at the radius: 0, as the diagram passes it, gives the wind of any other.
        {"straight isobars, radius 0", 0.014, 45, 1, 2.5, 0, 0, 6.22295, 9.84806, kNaN, true, 24},
        {"straight isobars, radius 1", 0.014, 45, 1, 2.5, 0, 1, 6.22295, 9.84806, kNaN, true, 24},
        // An unknown curvature sign computes the parameters and only mirrors the old wind.
        {"curvature 2, north", 0.014, 45, 1, 2.5, 2, 500000, 3, 4, 21.7573, true, 0},
        {"curvature 2, south", 0.014, -45, 1, 2.5, 2, 500000, -3, 4, 21.7573, true, 0},
        // A latitude that is not a number leaves the wind and the geostrophic speed alone.
        {"latitude NaN", 0.014, kNaN, 1, 2.5, 1, 500000, 3, 4, 5, true, 0},
        // A state that runs away ends the iteration as not converged after that step.
        {"gradient too large to hold", 0.014, 45, 1, 1e308, 0, 0, kNaN, kNaN, kNaN, false, 1},
        {"rotation period NaN", 0.014, 45, kNaN, 2.5, 0, 0, kNaN, kNaN, kNaN, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindState s;
        s.Cd = c.Cd;
        s.Ufinal = 3;
        s.Vfinal = 4;
        s.Wgeo = 5;
        CalculateWind(s, c.lat, c.period, 1000, c.pgf, c.curvature, c.R, kPi, kDtR);
        if (!std::isnan(c.U)) { EXPECT_NEAR(s.Ufinal, c.U, 1e-5); }
        if (!std::isnan(c.V)) { EXPECT_NEAR(s.Vfinal, c.V, 1e-5); }
        if (!std::isnan(c.Wgeo)) { EXPECT_NEAR(s.Wgeo, c.Wgeo, 1e-4); }
        EXPECT_EQ(s.WindIterationConverged, c.converged);
        EXPECT_EQ(s.IterationSteps, c.steps);
    }
}

// ---------------------------------------------------------------------------
// Every setting the tabs can reach gives finite results and finite read-outs.

// True when the model's results and every read-out made from them are finite.
bool AllFinite(const WindState& s, double Cd, double R) {
    const double speed = Speed(s);
    const double values[] = {
        s.Fc, s.Density, s.Ufinal, s.Vfinal, speed,
        s.Density * std::abs(s.Fc) * speed,            // Coriolis force
        s.Density * Cd * speed * speed / 1000.0,       // friction
        R > 0 ? s.Density * speed * speed / R : 0.0,   // centrifugal force
        AngleFromForce(s.Ufinal, s.Vfinal),
    };
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

TEST(WindModel, EveryReachableSettingGivesFiniteResults) {
    std::vector<std::string> failures;
    struct Ring {
        double R;
        int points, step;
    };
    const std::vector<Ring> lowRings = {{200000, 4, 90}, {500000, 8, 45}};
    const std::vector<Ring> highRings = {{500000, 8, 45}};

    for (int scenario = 0; scenario <= 2; ++scenario) {
        const int pgfMax = scenario == 2 ? 15 : 70;  // the high caps the gradient at 1.5
        for (int latValue = 0; latValue <= 360; ++latValue) {
            const double lat = (180 - latValue) / 2.0;
            for (int pgfValue = 0; pgfValue <= pgfMax; ++pgfValue) {
                const double pgf = pgfValue / 10.0;
                for (int frictionValue = 0; frictionValue <= 20; ++frictionValue) {
                    const double Cd = frictionValue / 500.0;
                    auto note = [&](int bearing) {
                        if (failures.size() < 20) {
                            failures.push_back("scenario " + std::to_string(scenario) + " latitude " +
                                               std::to_string(latValue) + " gradient " +
                                               std::to_string(pgfValue) + " friction " +
                                               std::to_string(frictionValue) + " location " +
                                               std::to_string(bearing));
                        }
                    };
                    if (scenario == 0) {
                        if (!AllFinite(Model(Cd, lat, pgf, 0, 0), Cd, 0)) note(-1);
                        continue;
                    }
                    const double curvature = scenario == 1 ? 1.0 : -1.0;
                    for (const Ring& ring : scenario == 1 ? lowRings : highRings) {
                        for (int j = 1; j <= ring.points; ++j) {
                            const int bearing = (j - 1) * ring.step;
                            double locLat = (lat == 0 && (bearing == 90 || bearing == 270))
                                                ? 0.0
                                                : lat + ring.R * std::cos(bearing * kDtR) / 111000;
                            if (locLat > 90) {
                                locLat = 180 - locLat;
                            } else if (locLat < -90) {
                                locLat = -180 - locLat;
                            }
                            if (!AllFinite(Model(Cd, locLat, pgf, curvature, ring.R), Cd, ring.R)) note(bearing);
                        }
                    }
                }
            }
        }
    }

    // The global winds: drag 0.02, periods of 32/96 to 288/96 days, ten-degree
    // sample latitudes that miss the equator, gradients up to 20/11.1.
    for (int rotationValue = 32; rotationValue <= 288; ++rotationValue) {
        for (int j = 1; j <= 18; ++j) {
            const double lat = 85 - 10 * (j - 1);
            for (int g = 0; g <= 181; ++g) {
                const double pgf = std::min(g / 100.0, 20 / 11.1);
                const WindState s = Model(0.02, lat, pgf, 0, 0, rotationValue / 96.0);
                if (!AllFinite(s, 0.02, 0) && failures.size() < 20) {
                    failures.push_back("global rotation " + std::to_string(rotationValue) +
                                       " latitude " + std::to_string(lat) + " gradient " +
                                       std::to_string(pgf));
                }
            }
        }
    }

    EXPECT_TRUE(failures.empty()) << failures.size() << " settings, first: "
                                  << (failures.empty() ? "" : failures.front());
}

}  // namespace

namespace {

// The step cap: a run that takes all 36 steps is not converged, even where
// its 36th step is the one that settles; one that settles on the 35th is.
TEST(WindModel, TheThirtySixthStepEndsTheRunUnconverged) {
    int capped = 0, settledLast = 0;
    for (double curvature : {-1.0, 1.0}) {
        for (int lat = 1; lat <= 89; lat += 2) {
            for (int g = 1; g <= 70; g += 3) {
                for (int f = 5; f <= 20; ++f) {
                    const WindState s = Model(f * 0.002, lat, g / 10.0, curvature, 500000);
                    if (s.IterationSteps == 36) {
                        ++capped;
                        EXPECT_FALSE(s.WindIterationConverged) << lat << " " << g << " " << f;
                    } else if (s.IterationSteps == 35) {
                        ++settledLast;
                        EXPECT_TRUE(s.WindIterationConverged) << lat << " " << g << " " << f;
                    }
                    EXPECT_LE(s.IterationSteps, 36);
                }
            }
        }
    }
    EXPECT_GT(capped, 0);
    EXPECT_GT(settledLast, 0);
}

}  // namespace
