// Glue between the main window's force arrays and the Forces tab's arithmetic.
#pragma once

#include "app/VentarisWindow.h"
#include "sections/forces/ForceSet.h"

inline ForceSet ForceSetOf(const class VentarisWindow& w) {
    return ForceSet{w.fMagnitude, w.fTheta, w.fX, w.fY};
}

inline void StoreForceSet(class VentarisWindow& w, const ForceSet& s) {
    w.fMagnitude = s.magnitude;
    w.fTheta = s.theta;
    w.fX = s.x;
    w.fY = s.y;
}

// The window's own bearing routine, for the arithmetic above.
inline BearingFunction WindowBearing(class VentarisWindow& w) {
    return [&w](double east, double north) { return w.CalculateTheta(east, north); };
}

// Forces mode: 0 explore, 1 judge the set, 2 modify the last force.
inline std::int64_t ForcesMode(class VentarisWindow& w) { return w.BalancedForcesPopupMenuD()->ListIndex(); }
// Number of forces, 3 or 4.
inline int ForcesCount(class VentarisWindow& w) {
    return static_cast<int>(w.NumberForcesPopupMenuD()->ListIndex()) + 3;
}
