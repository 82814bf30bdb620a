// The polar grid that the vector plots share, laid in a square plot.
#pragma once

#include "platform/Graphics.h"

// A polar grid in the square of half-side r around (cx, cy), for a plot that
// spans `extent` units from the centre to the square's edge: rings at every
// unit up to `extent`, the arcs of the further rings that reach into the
// square's corners (polylines stepped one pixel across), and the lines through
// the centre every 15 degrees from edge to edge. Every fifth ring and every
// 45-degree line is drawn in `major`, the rest in `minor`. `dtr` is the
// window's degree factor. The pen is left as the caller set it.
void DrawSquarePolarGrid(Graphics& g, double cx, double cy, double r, double extent, double dtr, Color major,
                         Color minor);
