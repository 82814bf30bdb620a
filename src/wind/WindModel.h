// The force-balance wind model of the "Wind" and "Global Winds" tabs.
//
// For one place it finds the wind that balances the pressure-gradient force,
// the Coriolis force, friction in a surface air layer and, around curved
// isobars, the centrifugal force. It is plain computation: the window copies
// its drag coefficient in and the results out, and tests call it directly.
#pragma once

// The model's input drag coefficient and its results, under the names the
// window keeps them by.
struct WindState {
    // Input: the drag coefficient (dimensionless), set by the caller first.
    double Cd = 0;

    // Results of the last call.
    double Fc = 0;       // Coriolis parameter, 1/s, never negative
    double Density = 0;  // air density at the layer depth, kg/m^3
    double Wgeo = 0;     // geostrophic wind speed, m/s; not written at latitude 0
    double Ufinal = 0;   // wind across the pressure-gradient force, m/s (+ is 90 deg clockwise of it)
    double Vfinal = 0;   // wind along the pressure-gradient force, m/s (+ is towards low pressure)
    bool WindIterationConverged = false;  // false when the balance iteration hit its step cap
                                          // or its state stopped being finite

    // Steps taken by the balance iteration of the last call (0 when the call
    // needed none). Not a window property; it lets tests see the iteration.
    int IterationSteps = 0;
};

// Runs the model for one place and leaves the results in `s`.
//
// latitude        degrees, north positive
// rotationPeriod  the planet's day in sidereal days of 86164 s
// layerDepth      height of the surface air layer in metres (sets the density
//                 and the depth over which friction acts)
// pressureGradient  magnitude of the horizontal gradient, mb per 100 km
// curvatureSign   0 straight isobars, +1 around a low, -1 around a high
// radius          distance from the centre of the low or high, metres
//                 (not used for straight isobars)
// Pi, DtR         the window's constants (DtR = Pi / 180)
//
// The wind comes back in the frame of the pressure-gradient force. South of
// the equator Ufinal is mirrored, and around a low both components are
// negated, so that +V points away from the low's centre.
//
// Marks: at latitude 0 with no drag Vfinal is 999 (-999 around a low); a
// frictionless high whose gradient wind has no real solution gives
// Ufinal = -999 (+999 south of the equator).
void CalculateWind(WindState& s, double latitude, double rotationPeriod,
                   double layerDepth, double pressureGradient,
                   double curvatureSign, double radius, double Pi, double DtR);
