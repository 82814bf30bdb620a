/*
 * Paints the small step arrows onto a Graphics and steps a scroll bar by one unit. Two private
 * helpers draw a grey two-pixel triangle outline laid out from the Graphics' width and height.
 * Each public painter adds a sign or letter on top. The stepping functions move a bar by one
 * within its range and report that no drag follows.
 */
#include "geometry/StepArrowPainters.h"

#include "platform/Controls.h"

namespace {
const Color kArrowGrey = RGB(100, 100, 100);

// The right-pointing outline; halves are exact, not truncated.
void rightTriangle(Graphics& g) {
    // The tip sits at w - 2, two pixels in from the right edge, at the exact half height.
    const double w = g.Width(), h = g.Height();
    g.ForeColor = kArrowGrey;
    g.PenWidth = 2;
    g.DrawLine(0, h - 1, w - 2, h / 2);
    g.DrawLine(0, 0, w - 2, h / 2);
    g.DrawLine(0, 0, 0, h);
}

// The left-pointing outline.
void leftTriangle(Graphics& g) {
    const double w = g.Width(), h = g.Height();
    g.ForeColor = kArrowGrey;
    g.PenWidth = 2;
    g.DrawLine(0, h / 2, w - 2, 0);
    g.DrawLine(0, h / 2, w - 1, h);
    g.DrawLine(w - 2, 0, w - 2, h);
}
}  // namespace

void PaintIncreaseStepArrow(Graphics& g) {
    rightTriangle(g);
    // ForeColor is still the grey set by the outline, so the sign is grey too.
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 10;
    g.DrawString(QStringLiteral("+"), g.Width() / 2.0 - 7, g.Height() / 2.0 + 3);
}

void PaintDecreaseStepArrow(Graphics& g) {
    leftTriangle(g);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 10;
    g.DrawString(QStringLiteral("-"), g.Width() / 2.0 + 2, g.Height() / 2.0 + 3);
}

void PaintDirectionDecreaseStepArrow(Graphics& g) {
    leftTriangle(g);
    g.TextFont = QStringLiteral("Helvetica");
    // Unlike the other painters, this one sets no TextSize and draws its sign in black.
    g.ForeColor = RGB(0, 0, 0);
    g.DrawString(QStringLiteral("-"), g.Width() / 2.0 + 2, g.Height() / 2.0 + 3);
}

void PaintLatitudeDecreaseStepArrow(Graphics& g) {
    leftTriangle(g);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 8;
    g.DrawString(QStringLiteral("N"), g.Width() / 2.0 + 1, g.Height() / 2.0 + 3);
}

void PaintLatitudeIncreaseStepArrow(Graphics& g) {
    rightTriangle(g);
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 8;
    g.DrawString(QStringLiteral("S"), g.Width() / 2.0 - 7, g.Height() / 2.0 + 3);
}

bool StepScrollBarDown(ScrollBar* bar) {
    // Setting Value raises ValueChanged through the bar's signal; at the minimum nothing is set
    // and nothing is raised. Returning false leaves Canvas::pressAt with no drag, so no MouseDrag
    // follows.
    if (bar->Minimum() < bar->Value()) bar->Value(bar->Value() - 1);
    return false;
}

bool StepScrollBarUp(ScrollBar* bar) {
    if (bar->Value() < bar->Maximum()) bar->Value(bar->Value() + 1);
    return false;
}
