// Where the global wind diagram puts things on a target of a given size.
#pragma once

#include <array>
#include <cstdint>

namespace globalwinds {

struct DiagramLayout {
    static constexpr int kSideMargin = 65;   // x of the frame's left edge
    static constexpr int kTopMargin = 30;    // frame's distance from top and bottom
    static constexpr int kRightSpace = 130;  // frame's right edge lies this far from the right edge

    double centerX = 0;            // horizontal middle of the frame
    double centerY = 0;            // y of the equator
    double latitudeScale = 0;      // pixels per degree of latitude
    double columnSpacing = 0;      // between neighbouring arrow columns
    std::int64_t arrowScale = 0;   // pixels of arrow per m/s
    // The latitudes of the lines drawn on each side of the equator, and their
    // offsets from it.
    static constexpr std::array<int, 3> kLineLatitudes{90, 60, 30};
    std::array<std::int64_t, 3> lineOffset{};

    // y of a latitude (degrees, north positive).
    double LatitudeY(double latitude) const { return centerY - latitude * latitudeScale; }
};

DiagramLayout MakeDiagramLayout(int width, int height);

}  // namespace globalwinds
