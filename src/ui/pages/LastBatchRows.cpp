// The last eleven controls of the main window (places 151 to 161): the
// "Global Winds" text area and logo, the "Overview" picture popup and credit
// label, and the option check boxes of the "Vectors", "Color Vectors" and
// "Adding Vectors" pages.
#include "ui/ControlTable.h"

namespace {
constexpr int kOverview = 1;
constexpr int kVectors = 2;
constexpr int kColorVectors = 3;
constexpr int kAddingVectors = 4;
constexpr int kGlobalWinds = 7;

// A check box of the side panels, ticked or not at start.
ControlRow Option(int place, const char* name, PropList box, const char* caption, bool ticked) {
    PropList own = std::move(box) + PropList{P("Caption", caption)};
    if (ticked) own = own + Ticked();
    return {place, name, ControlClass::CheckBox, own};
}
}  // namespace

void AddLastBatchRows(std::vector<ControlRow>& rows) {
    rows.push_back({151, "ChallengeTextAreaF", ControlClass::TextArea,
                    Box(732, 137, 280, 527, kGlobalWinds, 7) + PropList{P("Text", ""), P("TextFont", "Helveticaica")}});
    rows.push_back(LogoCanvasRow(152, "QuillmoorCanvasF", 797, 682, kGlobalWinds, 9));
    // The popup and the credit line stretch along the bottom of the page.
    rows.push_back({153, "IntroductionPopupMenu", ControlClass::PopupMenu,
                    Box(150, 681, 650, 20, kOverview, 3) +
                        PropList{P("LockLeft", true), P("LockTop", false), P("LockBottom", true),
                                 P("InitialValue",
                                   "Overview of Ventaris\r\n"
                                   "Global Map of Earth (Arid regions in brown, vegetated areas in green)\r\n"
                                   "Global Composite Satellite Image (Clouds from rising are are white, as are "
                                   "snow/ice)"),
                                 P("TextFont", "helvetica")}});
    rows.push_back({154, "OverviewLabel", ControlClass::Label,
                    Box(31, 640, 962, 20, kOverview, 4) +
                        PropList{P("LockLeft", true), P("LockTop", false), P("LockBottom", true), P("Text", ""),
                                 P("TextColor", Color{100, 100, 100, 0}), P("TextFont", "helvetica")}});
    rows.push_back(Option(155, "ReverseOrderCheckBoxB", Box(791, 265, 180, 20, kColorVectors, 24),
                          "Add in Reverse Order", false));
    rows.push_back(Option(156, "PolarCheckBoxA", Box(825, 261, 190, 20, kVectors, 40), "Polar Coordinate Grid", true));
    rows.push_back(Option(157, "RectangularCheckBoxA", Box(825, 291, 190, 20, kVectors, 41), "Rectangular Grid", false));
    rows.push_back(
        Option(158, "ShowComponentsCheckBoxB", Box(884, 235, 130, 20, kColorVectors, 25), "Components", true));
    rows.push_back(
        Option(159, "ShowColorCheckBoxB", Box(884, 205, 135, 20, kColorVectors, 26), "Selected Color", true));
    rows.push_back(Option(160, "ShowPolarCheckBoxC", Box(915, 355, 100, 20, kAddingVectors, 51), "Polar Grid", true));
    rows.push_back(
        Option(161, "ShowRectangularCheckBoxC", Box(915, 380, 100, 20, kAddingVectors, 52), "Rect Grid", false));
}
