// The controls of the "Wind" page (page 6): the wind-forces canvas on the
// left; on the right the scenario popup, the latitude, pressure-gradient and
// drag step rows, the arrow check boxes, the challenge popup and text, and
// the logo. The rows are in creation order.
#include "ui/ControlTable.h"

namespace {
// Passed as the fifth Box argument of each row; "Wind" is the sixth tab caption.
constexpr int kPage = 6;
// The step canvases share these help tags; the latitude decrease canvas has none.
const char* const kSouthTag = "0.5º South";
const char* const kNorthTag = "0.5º North";
}  // namespace

void AddWindPageRows(std::vector<ControlRow>& rows) {
    // Painted by WindCanvasE_Paint through the wind diagram code; it locks its left and bottom
    // edges.
    rows.push_back({15, "WindCanvasE", ControlClass::Canvas,
                    Box(15, 51, 700, 687, kPage, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    // The stored rows text ends with CR LF after its last scenario as well.
    rows.push_back({16, "WindPopupMenuE", ControlClass::PopupMenu,
                    Box(742, 51, 270, 20, kPage, 1) +
                        PropList{P("InitialValue",
                                   "Forces Creating Wind\r\nLow Pressure System\r\nHigh Pressure System\r\n")}});
    // The latitude row at y 86: label 725, decrease canvas 815, 60-wide bar 836, increase canvas
    // 900, read-out 920; the gradient and drag rows repeat these columns at y 118 and 153.
    rows.push_back({17, "LatitudeLabelE", ControlClass::Label,
                    Box(725, 86, 85, 20, kPage, 4) + PropList{P("Text", "Latitude")}});
    // The height pair is never shown.
    rows.push_back({18, "ZLabelE", ControlClass::Label,
                    Box(725, 620, 85, 20, kPage, 5) + PropList{P("Text", "Height"), P("Visible", false)}});
    rows.push_back({20, "ZOutLabelE", ControlClass::Label,
                    Box(920, 620, 100, 20, kPage, 7) + PropList{P("Text", "1000 m"), P("Visible", false)}});
    rows.push_back(LogoCanvasRow(27, "QuillmoorCanvasE", 810, 683, kPage, 8));
    // Thirteen items, the first being "Challenges".
    rows.push_back({30, "ChallengePopupMenuE", ControlClass::PopupMenu,
                    Box(754, 240, 250, 20, kPage, 9) +
                        PropList{P("InitialValue",
                                   "Challenges\r\nPGF\r\nFriction #1\r\nFriction #2\r\nCoriolis #1\r\nCoriolis #2\r\n"
                                   "Wind Speed\r\nCross Isobar Wind Angle #1\r\nCross Isobar Wind Angle #2\r\n"
                                   "Cross Isobar Wind Angle #3\r\nCross Isobar Wind Angle #4\r\n"
                                   "Cross Isobar Wind Angle #5\r\nCurved Vs Straight Winds"),
                                 P("TextFont", "Helveticaica")}});
    // The text spans y 272 to 670, under the challenge popup at 240.
    rows.push_back({34, "ChallengeTextAreaE", ControlClass::TextArea,
                    Box(732, 272, 280, 398, kPage, 10) + PropList{P("Text", ""), P("TextFont", "Helveticaica")}});
    rows.push_back({46, "LatitudeDecreaseCanvasE", ControlClass::Canvas, Box(815, 86, 20, 20, kPage, 11)});
    rows.push_back({47, "LatitudeIncreaseCanvasE", ControlClass::Canvas,
                    Box(900, 86, 20, 20, kPage, 12) + PropList{P("HelpTag", kNorthTag)}});
    // The diagram reads latitude as (180 − bar value) / 2, so the bar's start of 90 gives (180 −
    // 90) / 2 = 45, the northern latitude this read-out starts with.
    rows.push_back({65, "LatitudeOutLabelE", ControlClass::Label,
                    Box(920, 85, 100, 20, kPage, 15) + PropList{P("Text", "45.0ºN")}});
    // Pressure gradient in tenths of a millibar per 100 km.
    rows.push_back({66, "PGFScrollBarE", ControlClass::ScrollBar,
                    Box(836, 118, 60, 16, kPage, 16) + PropList{P("Value", 25), P("Maximum", 70)}});
    rows.push_back({67, "PGFLabelE", ControlClass::Label,
                    Box(725, 118, 85, 20, kPage, 17) + PropList{P("Text", "Press Grad")}});
    rows.push_back({68, "PGFDecreaseCanvasE", ControlClass::Canvas,
                    Box(815, 118, 20, 20, kPage, 18) + PropList{P("HelpTag", kSouthTag)}});
    rows.push_back({69, "PGFIncreaseCanvasE", ControlClass::Canvas,
                    Box(900, 118, 20, 20, kPage, 19) + PropList{P("HelpTag", kNorthTag)}});
    // The diagram divides the gradient bar by 10: the start of 25 gives 2.5, as in this text, and
    // the maximum 70 gives 7.0.
    rows.push_back({70, "PGFOutLabelE", ControlClass::Label,
                    Box(922, 118, 100, 20, kPage, 20) + PropList{P("Text", "2.5mb/100km"), P("HelpTag", "mb / 10km")}});
    // Drag coefficient in units of 1/500; a page step moves it by one, as a line step does.
    rows.push_back({71, "FrictionScrollBarE", ControlClass::ScrollBar,
                    Box(836, 153, 60, 16, kPage, 21) + PropList{P("Value", 7), P("Maximum", 20), P("PageStep", 1)}});
    rows.push_back({72, "FrictionLabelE", ControlClass::Label,
                    Box(725, 153, 85, 20, kPage, 22) + PropList{P("Text", "Drag Coef")}});
    rows.push_back({73, "FrictionDecreaseCanvasE", ControlClass::Canvas,
                    Box(815, 153, 20, 20, kPage, 23) + PropList{P("HelpTag", kSouthTag)}});
    rows.push_back({74, "FrictionIncreaseCanvasE", ControlClass::Canvas,
                    Box(900, 153, 20, 20, kPage, 24) + PropList{P("HelpTag", kNorthTag)}});
    // The diagram divides the drag bar by 500: the start of 7 gives 7 / 500 = 0.014, and the
    // maximum 20 gives 0.04.
    rows.push_back({75, "FrictionOutLabelE", ControlClass::Label,
                    Box(920, 153, 100, 20, kPage, 25) + PropList{P("Text", "0.014")}});
    // Latitude in half degrees: 0 is 90º north, 180 the equator, 360 90º south.
    rows.push_back({130, "LatitudeScrollBarE", ControlClass::ScrollBar,
                    Box(836, 86, 60, 16, kPage, 2) + PropList{P("Value", 90)}});
    // The diagram tests these boxes' values to choose which arrows to draw; only Wind starts
    // ticked.
    rows.push_back({131, "ShowWindCheckBoxE", ControlClass::CheckBox,
                    Box(732, 185, 70, 20, kPage, 36) +
                        PropList{P("Caption", "Wind"), P("TextFont", "helvetica")} + Ticked()});
    rows.push_back({132, "ShowPGFCheckBoxE", ControlClass::CheckBox,
                    Box(823, 185, 70, 20, kPage, 37) + PropList{P("Caption", "PGF"), P("TextFont", "helvetica")}});
    rows.push_back({143, "ShowFrictionCheckBoxE", ControlClass::CheckBox,
                    Box(920, 185, 80, 20, kPage, 38) +
                        PropList{P("Caption", "Friction"), P("TextFont", "helvetica")}});
    // Coriolis and Centrifugal form a second row at y 211, under Wind, PGF and Friction at y 185.
    rows.push_back({144, "ShowCoriolisCheckBoxE", ControlClass::CheckBox,
                    Box(773, 211, 80, 20, kPage, 39) +
                        PropList{P("Caption", "Coriolis"), P("TextFont", "helvetica")}});
    // Hidden, yet the diagram still draws centrifugal arrows around a low or a high whenever this
    // box's value is true.
    rows.push_back({145, "ShowCentrifugalCheckBoxE", ControlClass::CheckBox,
                    Box(882, 211, 110, 20, kPage, 40) +
                        PropList{P("Caption", "Centrifugal"), P("Visible", false), P("TextFont", "helvetica")}});
}
