// One drawn line of a fixed text page (Overview summary, About page): its
// text, weight and the point DrawString puts it at (baseline at y).
#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <vector>

struct PageLine {
    String text;
    bool bold = false;
    double x = 0;
    double y = 0;
};

// Draws each line at its point with the Graphics' font, size and colour,
// bold as the line says; no wrapping.
inline void DrawPageLines(Graphics& g, const std::vector<PageLine>& lines) {
    for (const PageLine& line : lines) {
        g.Bold = line.bold;
        g.DrawString(line.text, line.x, line.y);
    }
}
