// When the Forces canvas shows its verdict.
//
// The diagram decides the verdict at every paint, but the box is never raised
// inside the paint. Each redraw that the program asks for arms the canvas;
// the next paint disarms it and, when it was armed and a verdict holds,
// queues the box to open once the paint has returned. Repaints the platform
// makes on its own (exposure, resizing, the box closing) find the canvas
// disarmed and raise nothing, and several redraw requests that end in one
// paint raise the box once.
#pragma once

#include "platform/Types.h"

class Canvas;

// The program asks the canvas to redraw: arm it and request the redraw.
void RequestForcesRedraw(Canvas* canvas);

// Called by the canvas's paint with the verdict it decided (empty when none).
// Disarms the canvas; if it was armed and the verdict is not empty, the
// verdict's message box is queued to open after the paint.
void ShowForcesVerdictAfterPaint(Canvas* canvas, const String& verdict);
