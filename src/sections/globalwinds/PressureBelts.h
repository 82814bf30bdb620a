// The numbers behind the "Global Winds" diagram: the seasonal pressure belts
// (six circulation cells between seven boundary latitudes), the pressure
// gradient they give at the 18 sample latitudes, and the rule that turns the
// wind model's answer at a latitude into a speed and a map bearing.
//
// Plain computation with no widgets: the window's diagram routine passes in
// its own wind model and bearing routines, and tests pass the pure ones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace globalwinds {

constexpr int kCellCount = 6;
constexpr int kBoundaryCount = kCellCount + 1;
constexpr int kSeasonCount = 5;
constexpr int kSampleCount = 18;

// Drag coefficient and surface layer depth (metres) of every wind on this tab.
constexpr double kDragCoefficient = 0.02;
constexpr double kLayerDepth = 1000;
// Scroll-bar units per day of the rotation period (one unit = 15 minutes).
constexpr double kRotationUnitsPerDay = 96;
// Winds at or below this speed (m/s) are calm and get no arrow.
constexpr double kCalmSpeed = 0.1;

// The belts of one season. Element i of `boundary` is the latitude (degrees,
// north positive) of boundary i + 1, from the North Pole (90) down to the
// South Pole (-90), strictly decreasing; cell k (1 to 6) lies between
// boundary[k - 1] and boundary[k]. `height` holds the cells' height factors,
// which only size the cells in the diagram's cell strip.
struct PressureBelts {
    std::array<double, kBoundaryCount> boundary{};
    std::array<double, kCellCount> height{};
};

// Surface pressure at each boundary, the same in every season: high at the
// poles and at the subtropical boundaries, low at the others.
constexpr std::array<double, kBoundaryCount> kBoundaryPressure{20, 0, 20, 0, 20, 0, 20};

// The belts of a row of the season popup: 0 "Idealized Global Data",
// 1 "January", 2 "April", 3 "July", 4 "October". Throws std::out_of_range for
// any other row.
PressureBelts SeasonBelts(std::int64_t row);

// Latitude of sample j (0 to 17): 85, 75, ..., 5, -5, ..., -85.
constexpr double SampleLatitude(int j) { return 85.0 - 10.0 * j; }

// The cell (1 to 6) holding `latitude`: the k with boundary(k) >= latitude >
// boundary(k + 1), so a latitude on a boundary belongs to the cell south of
// it. 0 when no cell holds it (north of 90 or at or south of -90).
int CellOf(const PressureBelts& belts, double latitude);

// Pressure gradient at `latitude`, in mb per 100 km, signed: positive where the
// higher pressure lies to the north. Half a sine wave across each cell, zero on
// its boundaries, 20 / 11.1 at its middle. `DtR` turns degrees into radians.
// 0 for a latitude that no cell holds.
double PressureGradient(const PressureBelts& belts, double latitude, double DtR);

// The gradient at the 18 sample latitudes, north to south.
std::array<double, kSampleCount> PressureGradientProfile(const PressureBelts& belts, double DtR);

// Map bearing of the wind (degrees clockwise from north, the way it blows
// toward) from `theta`, the bearing of the model's (Ufinal, Vfinal) read as
// (east, north), and the signed gradient. The model's frame has the
// pressure-gradient force as its north: it points south where the gradient is
// positive, north where it is negative.
double WindBearing(double theta, double gradient);

// The wind at one sample latitude as the diagram draws it.
struct LatitudeWind {
    double latitude = 0;
    double gradient = 0;  // signed, mb per 100 km
    double speed = 0;     // m/s
    bool calm = true;     // speed not above kCalmSpeed: no bearing, no arrow
    double bearing = 0;   // degrees clockwise from north; 0 when calm
};

// Runs the wind model on straight isobars for (latitude in degrees, rotation
// period in days, layer depth in metres, gradient magnitude in mb per 100 km)
// and gives back its (Ufinal, Vfinal).
struct WindComponents {
    double U = 0;
    double V = 0;
};
using StraightIsobarModel =
    std::function<WindComponents(double latitude, double rotationPeriod, double layerDepth, double gradient)>;
// Bearing (0 to 360) of the vector with east component x and north component y.
using BearingOf = std::function<double(double x, double y)>;

// The wind of one latitude from the model's components.
LatitudeWind WindFromComponents(double latitude, double gradient, WindComponents uv, const BearingOf& bearingOf);

// Computes the winds of the 18 sample latitudes, north to south, one at a
// time: for each it runs the model, turns its answer into a LatitudeWind and
// hands that to `visit` before the next model run.
void ForEachLatitudeWind(const PressureBelts& belts, double rotationPeriod, double DtR,
                         const StraightIsobarModel& model, const BearingOf& bearingOf,
                         const std::function<void(const LatitudeWind&)>& visit);

// The same winds, collected.
std::array<LatitudeWind, kSampleCount> WindsByLatitude(const PressureBelts& belts, double rotationPeriod, double DtR,
                                                       const StraightIsobarModel& model, const BearingOf& bearingOf);

}  // namespace globalwinds
