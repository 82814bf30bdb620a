// The small step arrows beside every scroll bar: how they are drawn, and the
// one-unit step a press on them makes.
#pragma once

#include "platform/Graphics.h"

class ScrollBar;

// A grey outlined triangle pointing right, its base on the left edge, with a
// "+" in it. Laid out from the Graphics' own width and height.
void PaintIncreaseStepArrow(Graphics& g);
// A grey outlined triangle pointing left, its base near the right edge, with
// a "-" in it.
void PaintDecreaseStepArrow(Graphics& g);
// The left triangle with its "-" in black at the Graphics' starting text size.
void PaintDirectionDecreaseStepArrow(Graphics& g);
// The latitude arrows: the same triangles with "N" (left) and "S" (right).
void PaintLatitudeDecreaseStepArrow(Graphics& g);
void PaintLatitudeIncreaseStepArrow(Graphics& g);

// Lowers the bar's value by one unless it is at its minimum; raises it by one
// unless it is at its maximum. Both return false: a step arrow wants no drags.
bool StepScrollBarDown(ScrollBar* bar);
bool StepScrollBarUp(ScrollBar* bar);
