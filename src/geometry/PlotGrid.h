// Pieces of the polar grids that the vector plots share.
#pragma once

#include "platform/Graphics.h"

// The lines through the centre (cx, cy) every 15 degrees of bearing, each from
// edge to edge of the square of half-side r around it; those every 45 degrees
// in `major`, the others in `minor`. `dtr` is the window's degree factor.
void DrawSquareSpokes(Graphics& g, double cx, double cy, double r, double dtr, Color major, Color minor);
