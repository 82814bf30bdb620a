// The controls of the "Color Vectors" page (page 3) made by the first five
// builders. Three more check boxes of the page come from the last builder.
#include "ui/ControlTable.h"

namespace {

// Passed as the fifth Box argument of every row in this file; the tab panel lists "Color Vectors"
// third, matching this page number.
constexpr int kPage = 3;
// Each colour is shared by a vector's bold name label, its "Mag" label and its percentage
// read-out, except that the green "Mag" label uses kGreenMag.
const Color kRed{255, 0, 0, 0};
const Color kGreen{0, 175, 0, 0};
const Color kGreenMag{0, 175, 39, 0};  // the green row's "Mag" is a shade bluer
const Color kBlue{0, 0, 255, 0};

}  // namespace

void AddColorVectorsPageRows(std::vector<ControlRow>& rows) {
    // The drawing area spans x 15 to 715 and locks its left and bottom edges; every other control
    // here starts at x 721 or more, to its right.
    rows.push_back({97, "AddingColorVectorsCanvasB", ControlClass::Canvas,
                    Box(15, 50, 700, 685, kPage, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    // The popup's items are the CR LF separated lines of InitialValue, two here.
    rows.push_back({98, "ColorSpacePopupMenuB", ControlClass::PopupMenu,
                    Box(742, 50, 270, 20, kPage, 1) +
                        PropList{P("InitialValue", "Add Red-Green-Blue Vectors\r\nAdd Cyan-Magenta-Yellow Vectors")}});

    // Red row: Decrease, bar, Increase.
    rows.push_back({99, "V1YLabelB", ControlClass::Label,
                    Box(792, 91, 30, 20, kPage, 2) + SmallItalicCaption("Mag", kRed)});
    // All three vector rows use the same columns: name at 721, "Mag" at 792, decrease canvas at
    // 826, 100-wide bar at 848, increase canvas at 951 and read-out near 972; only y changes, 90,
    // 130 and 170.
    rows.push_back({100, "Vec1LabelB", ControlClass::Label,
                    Box(721, 90, 75, 20, kPage, 3) + PropList{P("Text", "Red"), P("TextColor", kRed), P("Bold", true)}});
    rows.push_back({101, "Vec1MagYDecreaseCanvasB", ControlClass::Canvas, Box(826, 90, 20, 20, kPage, 4)});
    // The bars start at 50, 100 and 150 of a maximum 200, that is 25%, 50% and 75%, the same
    // figures the read-outs pushed at the end start with.
    rows.push_back({102, "Vec1MagYScrollBarB", ControlClass::ScrollBar,
                    Box(848, 90, 100, 16, kPage, 5) + PropList{P("Value", 50), P("Maximum", 200)}});
    rows.push_back({103, "Vec1MagYIncreaseCanvasB", ControlClass::Canvas, Box(951, 90, 20, 20, kPage, 6)});

    // Green row: Increase, bar, Decrease.
    rows.push_back({104, "Vec2MagYIncreaseCanvasB", ControlClass::Canvas,
                    Box(951, 130, 20, 20, kPage, 7) + PropList{P("HelpTag", "0.5º North")}});
    rows.push_back({105, "Vec2MagYScrollBarB", ControlClass::ScrollBar,
                    Box(848, 130, 100, 16, kPage, 8) + PropList{P("Value", 100), P("Maximum", 200)}});
    rows.push_back({106, "Vec2MagYDecreaseCanvasB", ControlClass::Canvas, Box(826, 130, 20, 20, kPage, 9)});
    rows.push_back({107, "V2YLabelB", ControlClass::Label,
                    Box(792, 130, 30, 20, kPage, 10) + SmallItalicCaption("Mag", kGreenMag)});
    rows.push_back({108, "Vec2LabelB", ControlClass::Label,
                    Box(721, 130, 75, 20, kPage, 11) +
                        PropList{P("Text", "Green"), P("TextColor", kGreen), P("Bold", true)}});

    // Blue row: Increase, bar, Decrease.
    rows.push_back({109, "Vec3MagYIncreaseCanvasB", ControlClass::Canvas, Box(951, 170, 20, 20, kPage, 12)});
    rows.push_back({110, "Vec3MagYScrollBarB", ControlClass::ScrollBar,
                    Box(848, 170, 100, 16, kPage, 13) + PropList{P("Value", 150), P("Maximum", 200)}});
    rows.push_back({111, "Vec3MagYDecreaseCanvasB", ControlClass::Canvas, Box(826, 170, 20, 20, kPage, 14)});
    rows.push_back({112, "V3YLabelB", ControlClass::Label,
                    Box(792, 170, 30, 20, kPage, 15) + SmallItalicCaption("Mag", kBlue)});
    rows.push_back({113, "Vec3LabelB", ControlClass::Label,
                    Box(721, 170, 75, 20, kPage, 16) +
                        PropList{P("Text", "Blue"), P("TextColor", kBlue), P("Bold", true)}});

    // The two check boxes stack at y 205 and 235 in one column at x 732; the Components and
    // Selected Color boxes of the last builder form a second column at x 884 on the same rows.
    rows.push_back({114, "ShowColorCubeCheckBoxB", ControlClass::CheckBox,
                    Box(732, 235, 140, 20, kPage, 17) + PropList{P("Caption", "3D Color Space")}});
    // Ticked() adds the checked state, so "Resultant Vector" starts checked and "3D Color Space"
    // does not.
    rows.push_back({115, "ShowResultantCheckBoxB", ControlClass::CheckBox,
                    Box(732, 205, 140, 20, kPage, 18) +
                        PropList{P("Caption", "Resultant Vector")} + Ticked()});
    // The challenge text fills y 301 to 670, ending just above the logo row at y 682.
    rows.push_back({116, "ChallengeTextAreaB", ControlClass::TextArea,
                    Box(732, 301, 280, 369, kPage, 19) + PropList{P("Text", "")}});
    rows.push_back(LogoCanvasRow(117, "QuillmoorCanvasB", 802, 682, kPage, 20));
    rows.push_back({119, "Vec1MagYOutLabelB", ControlClass::Label,
                    Box(972, 90, 50, 20, kPage, 21) + PropList{P("Text", "25%"), P("TextColor", kRed)}});
    rows.push_back({120, "Vec2MagYOutLabelB", ControlClass::Label,
                    Box(973, 130, 50, 20, kPage, 22) + PropList{P("Text", "50%"), P("TextColor", kGreen)}});

    rows.push_back({121, "Vec3MagYOutLabelB", ControlClass::Label,
                    Box(973, 170, 50, 20, kPage, 23) + PropList{P("Text", "75%"), P("TextColor", kBlue)}});
}
