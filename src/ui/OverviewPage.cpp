#include "ui/OverviewPage.h"

#include "app/Pictures.h"
#include "app/VentarisWindow.h"

namespace {

// The addresses the two pictures are credited to.
const char* const kWorldMapSource = "https://www.generic-mapping-tools.org";
const char* const kSatelliteImageSource = "https://www.soest.hawaii.edu/pwessel/gshhg/";

// One paragraph, broken into the lines it is drawn in.
const char* const kIntroduction[] = {
    "Forces are vectors, quanitities with both magnitude and direction. Forces determine how and",
    "why things move. Wind and ocean currents, created and changed by three or more forces,",
    "carry heat and matter around Earth. Click on the Quillmoor logo to see a summary of 'Big Ideas.'",
    "Support materials are on Quillmoor's Tessaline and Ventaris web pages.",
};

struct Section {
    const char* heading;
    const char* description;
};
const Section kSections[] = {
    {"Vectors", "- visually and mathematically explore magnitude/direction and axial components of vectors."},
    {"Color Vectors", "- navigate the 3D world of colors using vectors."},
    {"Adding Vectors", "- to understand how multiple forces act on an object, explore how vectors are added."},
    {"Forces", "- add forces to see whether an object's motion will change."},
    {"Wind and Global Wind", "- modify the forces that create wind to see how air moves around the planet."},
};

}  // namespace

int OverviewSpacing(int canvasHeight) { return canvasHeight < kIntroductionCanvasDesignHeight ? 30 : 40; }

std::vector<PageLine> OverviewSummaryLines(int canvasHeight) {
    const double m = OverviewSpacing(canvasHeight);
    std::vector<PageLine> lines;
    double y = m;
    lines.push_back({QStringLiteral("Ventaris"), true, m, y});
    for (const char* text : kIntroduction) {
        y += 30;
        lines.push_back({QString::fromUtf8(text), false, m, y});
    }
    for (const Section& s : kSections) {
        y += m;
        lines.push_back({QString::fromUtf8(s.heading), true, m, y});
        y += 30;
        lines.push_back({QString::fromUtf8(s.description), false, m + 20, y});
    }
    return lines;
}

String WorldMapCredit() {
    return QStringLiteral("Winkel triple projection from ") + QString::fromLatin1(kWorldMapSource);
}

String SatelliteImageCredit() {
    // The picture we ship is our own composite, drawn from public coastline
    // data, so its credit names that source rather than a satellite archive.
    return QStringLiteral("Composite image of the Earth for July, drawn from GSHHG coastline data. From ") +
           QString::fromLatin1(kSatelliteImageSource);
}

void VentarisWindow::IntroductionCanvas_Paint(Canvas* sender, Graphics& g) {
    const int W = g.Width();
    const int H = g.Height();
    g.ForeColor = RGB(255, 255, 255);
    g.FillRect(0, 0, W, H);
    g.TextSize = 20;
    g.TextFont = QStringLiteral("Helvetica");
    g.ForeColor = RGB(0, 0, 0);
    g.Bold = true;

    // The credit line is written before the picture is fetched, so it shows
    // even when the picture cannot be loaded; a missing picture leaves the
    // canvas white.
    switch (IntroductionPopupMenu()->ListIndex()) {
        case 0:
            OverviewLabel()->Caption(String());
            // Laid out by the canvas control's height, not the drawing's.
            DrawPageLines(g, OverviewSummaryLines(sender->Height()));
            break;
        case 1:
            OverviewLabel()->Caption(WorldMapCredit());
            if (auto map = Winkel_triple_projection_SWtrim()) g.DrawPicture(*map, 0, 0, W, H);
            break;
        case 2:
            OverviewLabel()->Caption(SatelliteImageCredit());
            if (auto earth = robinson_1440July()) g.DrawPicture(*earth, 0, 0, W, H);
            break;
    }
}

void VentarisWindow::IntroductionPopupMenu_Change(PopupMenu* sender) { IntroductionCanvas()->Refresh(true); }
