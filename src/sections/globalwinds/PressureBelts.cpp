/*
 * Computes the seasonal pressure gradient, and turns a wind model's components into the wind drawn
 * at each sample latitude. SeasonBelts picks a row of the fixed kSeasons table. CellOf finds the
 * cell holding a latitude, PressureGradient lays a half sine across that cell, and
 * PressureGradientProfile samples it at the 18 latitudes. ForEachLatitudeWind runs the caller's
 * model on the gradient's magnitude and sends each result through WindFromComponents and
 * WindBearing, which uses the gradient's sign. WindsByLatitude only collects what it visits.
 */
#include "sections/globalwinds/PressureBelts.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace globalwinds {

namespace {

// Pressure difference across a cell is divided by this to give mb per 100 km.
constexpr double kGradientDivisor = 11.1;

// Each row holds the seven boundary latitudes, then the six height factors; CellOf relies on the
// boundaries falling from 90 to -90.
const std::array<PressureBelts, kSeasonCount> kSeasons{{
    // Idealized Global Data
    {{90, 60, 30, 0, -30, -60, -90}, {0.8, 1.2, 1.6, 1.6, 1.2, 0.8}},
    // January
    {{90, 50, 29, -5, -33, -72, -90}, {0.7, 1.1, 1.5, 1.6, 1.3, 1.0}},
    // April
    {{90, 52, 33, 0, -30, -67.5, -90}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},
    // July
    {{90, 65, 37, 5, -28, -70, -90}, {1.0, 1.3, 1.6, 1.5, 1.1, 0.7}},
    // October
    {{90, 55, 32, 0, -30, -70, -90}, {0.8, 1.175, 1.55, 1.55, 1.175, 0.8}},
}};

}  // namespace

PressureBelts SeasonBelts(std::int64_t row) {
    if (row < 0 || row >= kSeasonCount)
        throw std::out_of_range("no season in row " + std::to_string(row));
    return kSeasons[static_cast<std::size_t>(row)];
}

// January example: with boundaries {90, 50, 29, -5, …}, latitude 5 fails for k = 1 to 3 and
// matches k = 4, since 29 >= 5 > -5.
int CellOf(const PressureBelts& belts, double latitude) {
    for (int k = 1; k <= kCellCount; ++k) {
        if (belts.boundary[k - 1] >= latitude && latitude > belts.boundary[k]) return k;
    }
    return 0;
}

double PressureGradient(const PressureBelts& belts, double latitude, double DtR) {
    const int k = CellOf(belts, latitude);
    if (k == 0) return 0;
    const double north = belts.boundary[k - 1];
    const double south = belts.boundary[k];
    // With kBoundaryPressure alternating 20 and 0, dp is +20 in odd cells and -20 in even ones, so
    // the gradient's sign alternates from cell to cell.
    const double dp = kBoundaryPressure[k - 1] - kBoundaryPressure[k];
    // Idealized cell 1 (90 to 60) at latitude 75: 180·15/30 = 90°, sin = 1, so the gradient is
    // 20/11.1 ≈ 1.80. At 85 the angle is 30° and the gradient about 0.90.
    return std::sin(180 * (north - latitude) / (north - south) * DtR) * dp / kGradientDivisor;
}

std::array<double, kSampleCount> PressureGradientProfile(const PressureBelts& belts, double DtR) {
    std::array<double, kSampleCount> pg{};
    for (int j = 0; j < kSampleCount; ++j) pg[j] = PressureGradient(belts, SampleLatitude(j), DtR);
    return pg;
}

double WindBearing(double theta, double gradient) {
    // With theta from 0 to 360, one subtraction keeps the result within 0 to 360, but 360 itself
    // stays unwrapped. Theta 90 gives 270 for a positive gradient and 450 − 360 = 90 for a
    // negative one.
    if (gradient < 0) theta += 180;
    double bearing = theta + 180;
    if (bearing > 360) bearing -= 360;
    return bearing;
}

LatitudeWind WindFromComponents(double latitude, double gradient, WindComponents uv, const BearingOf& bearingOf) {
    LatitudeWind w;
    w.latitude = latitude;
    w.gradient = gradient;
    w.speed = std::sqrt(uv.U * uv.U + uv.V * uv.V);
    // "Not above" rather than "at or below", so a speed that is not a number
    // is calm too.
    w.calm = !(w.speed > kCalmSpeed);
    // A calm wind never calls bearingOf and keeps its bearing at 0.
    if (!w.calm) w.bearing = WindBearing(bearingOf(uv.U, uv.V), gradient);
    return w;
}

void ForEachLatitudeWind(const PressureBelts& belts, double rotationPeriod, double DtR,
                         const StraightIsobarModel& model, const BearingOf& bearingOf,
                         const std::function<void(const LatitudeWind&)>& visit) {
    const std::array<double, kSampleCount> pg = PressureGradientProfile(belts, DtR);
    for (int j = 0; j < kSampleCount; ++j) {
        const double latitude = SampleLatitude(j);
        // The model sees only the gradient's magnitude; the sign is kept in pg[j] for WindBearing.
        const WindComponents uv = model(latitude, rotationPeriod, kLayerDepth, std::abs(pg[j]));
        // Each wind is visited before the next model run, since the window's model leaves its
        // answer in the shared Ufinal and Vfinal.
        visit(WindFromComponents(latitude, pg[j], uv, bearingOf));
    }
}

std::array<LatitudeWind, kSampleCount> WindsByLatitude(const PressureBelts& belts, double rotationPeriod, double DtR,
                                                       const StraightIsobarModel& model, const BearingOf& bearingOf) {
    std::array<LatitudeWind, kSampleCount> winds{};
    int j = 0;
    ForEachLatitudeWind(belts, rotationPeriod, DtR, model, bearingOf,
                        [&](const LatitudeWind& w) { winds[j++] = w; });
    return winds;
}

}  // namespace globalwinds
