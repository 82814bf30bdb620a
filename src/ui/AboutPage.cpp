#include "ui/AboutPage.h"

#include "app/Pictures.h"
#include "app/VentarisWindow.h"

namespace {

struct AboutLine {
    int compactY;
    int fullY;
    const char* text;
};

// Three paragraphs and a closing line. Within a paragraph the lines are 30
// apart; the paragraphs are 40 apart in the compact layout and 60 in the
// full one, and the closing line twice that below the last paragraph.
const AboutLine kLines[] = {
    {30, 30, "The Ventaris software explores the fundamentals of how Earth's atmosphere moves."},
    {60, 60, "Wind carries heat and water vapor around the planet and builds and reinforces climate regimes."},
    {90, 90, "Wind shapes local weather and drives the surface ocean currents, which carry heat"},
    {120, 120, "and nutrients around the globe. This software builds on Quillmoor's Ombrell and"},
    {150, 150, "Wendaro software and activities."},
    {190, 210, "Quillmoor offers learning experiences that we call arcs. An arc can be as deep as"},
    {220, 240, "a semester-long course. You choose your path through the material and decide what to explore,"},
    {250, 270, "how deeply and when, alone or in teams, across a range of activities:"},
    {280, 300, "reading, inexpensive experiments, data analysis, challenges, software simulations, games"},
    {310, 330, "and self-graded assessments. Let your own questions lead the way."},
    {350, 390, "Credits: the world map and the July picture of the Earth on the Overview page are credited"},
    {380, 420, "beneath each picture, with the addresses of their sources."},
    {460, 540, "Happy exploring,"},
};

bool fullLayout(int canvasHeight) { return canvasHeight >= kAboutCanvasDesignHeight; }

}  // namespace

std::vector<PageLine> AboutPageLines(int canvasHeight) {
    const bool full = fullLayout(canvasHeight);
    std::vector<PageLine> lines;
    for (const AboutLine& l : kLines)
        lines.push_back({QString::fromUtf8(l.text), false, 20, static_cast<double>(full ? l.fullY : l.compactY)});
    return lines;
}

LogoBox AboutLogoBox(int canvasHeight) { return {250, fullLayout(canvasHeight) ? 520.0 : 440.0, 150, 55}; }

void VentarisWindow::AboutCanvas_Paint(Canvas* sender, Graphics& g) {
    g.ForeColor = RGB(245, 245, 200);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 20;
    g.TextFont = QStringLiteral("Helvetica");
    // Laid out by the canvas control's height, not the drawing's.
    const int height = sender->Height();
    DrawPageLines(g, AboutPageLines(height));
    // Without its file the logo is left out; the text stands alone.
    if (auto logo = Quillmoorsmall()) {
        const LogoBox box = AboutLogoBox(height);
        g.DrawPicture(*logo, box.x, box.y, box.width, box.height);
    }
}
