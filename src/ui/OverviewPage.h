// The "Overview" page: a summary of the program and its sections, a world
// map or the Earth in July, chosen with the popup under the canvas, with the
// credit line of the picture shown.
#pragma once

#include "ui/PageText.h"

#include <cstdint>

// The canvas's design height: from it upward the summary gets its roomier
// spacing.
inline constexpr int kIntroductionCanvasDesignHeight = 561;

// The summary's spacing for a canvas control of this height: 40 at the
// design height and above, 30 below.
int OverviewSpacing(int canvasHeight);

// The summary's lines, in drawing order, laid out for a canvas control of
// this height.
std::vector<PageLine> OverviewSummaryLines(int canvasHeight);

// The credit lines written under the world map and the satellite image.
String WorldMapCredit();
String SatelliteImageCredit();
