// The arrow heads of the section diagrams, drawn through the window's own
// arrow-head routine (which leaves the barb offsets in aX1, aY1, aX2, aY2).
#pragma once

class Graphics;
class VentarisWindow;

// The two barbs of an arrow head at the tip (tipX, tipY) pointing along
// `bearing` degrees, in the colour and pen width in force.
void DrawArrowHead(class VentarisWindow& w, Graphics& g, double tipX, double tipY, double bearing);
