// The controls of the "Forces" page (page 5). The two step rows and the
// answer button start hidden; the Open event decides what shows first.
#include "ui/ControlTable.h"

namespace {

// Passed as the fifth Box argument of each row; "Forces" is the fifth caption of the tab panel.
constexpr int kPage = 5;

}  // namespace

void AddForcesPageRows(std::vector<ControlRow>& rows) {
    // The canvas spans x 20 to 720 and locks its left and bottom edges; the side controls start at
    // x 732 or more.
    rows.push_back({2, "ForcesCanvas", ControlClass::Canvas,
                    Box(20, 52, 700, 685, kPage, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    // The bar runs up to 500, starts at that maximum and moves 50 per page step; it is hidden, as
    // are its label, step canvases and read-out.
    rows.push_back({3, "MagnitudeScrollBarD", ControlClass::ScrollBar,
                    Box(849, 121, 100, 16, kPage, 1) +
                        PropList{P("Visible", false), P("Transparent", true), P("Value", 500), P("Maximum", 500),
                                 P("PageStep", 50)}});
    // The magnitude row sits at y 121 with label at 734, decrease canvas 824, bar 849, increase
    // canvas 955 and read-out 974; the direction row repeats these columns at y 156.
    rows.push_back({4, "MagnitudeLabelD", ControlClass::Label,
                    Box(734, 121, 85, 20, kPage, 4) +
                        PropList{P("Text", "Magnitude"), P("Visible", false), P("Transparent", true)}});
    // Three modes, one per CR LF separated line.
    rows.push_back({5, "BalancedForcesPopupMenuD", ControlClass::PopupMenu,
                    Box(740, 51, 270, 20, kPage, 12) +
                        PropList{P("InitialValue",
                                   "Explore Balanced Forces\r\nAre These Forces Balanced?\r\nModify Force to Balance All"),
                                 P("Transparent", true)}});
    rows.push_back(LogoCanvasRow(26, "QuillmoorCanvasD", 795, 686, kPage, 18));
    rows.push_back({28, "MagnitudeOutLabelD", ControlClass::Label,
                    Box(974, 121, 50, 20, kPage, 20) + PropList{P("Text", "?"), P("Visible", false)}});

    rows.push_back({35, "ChallengeTextAreaD", ControlClass::TextArea,
                    Box(732, 253, 281, 427, kPage, 22) + PropList{P("Text", "")}});

    rows.push_back({123, "DirectionLabelD", ControlClass::Label,
                    Box(734, 156, 85, 20, kPage, 27) +
                        PropList{P("Text", "Direction"), P("Visible", false), P("Transparent", true)}});
    rows.push_back({124, "DirectionDecreaseCanvasD", ControlClass::Canvas,
                    Box(824, 156, 20, 20, kPage, 23) + PropList{P("Visible", false)}});
    // Direction runs up to 720, starts at 200 and moves 20 per page step, hidden like the
    // magnitude bar.
    rows.push_back({125, "DirectionScrollBarD", ControlClass::ScrollBar,
                    Box(849, 156, 100, 16, kPage, 2) +
                        PropList{P("Visible", false), P("Transparent", true), P("Value", 200), P("Maximum", 720),
                                 P("PageStep", 20)}});
    rows.push_back({126, "DirectionIncreaseCanvasD", ControlClass::Canvas,
                    Box(954, 156, 20, 20, kPage, 24) + PropList{P("Visible", false)}});
    rows.push_back({127, "DirectionOutLabelD", ControlClass::Label,
                    Box(974, 156, 50, 20, kPage, 19) + PropList{P("Text", "215º"), P("Visible", false)}});
    // Two choices, three or four forces.
    rows.push_back({128, "NumberForcesPopupMenuD", ControlClass::PopupMenu,
                    Box(740, 86, 270, 20, kPage, 28) +
                        PropList{P("InitialValue", "3 Forces\r\n4 Forces"), P("Transparent", true)}});
    rows.push_back({129, "NewForcesButtonD", ControlClass::PushButton,
                    Box(774, 191, 190, 20, kPage, 29) + PropList{P("Caption", "Create Random Forces")}});

    // The two answer buttons are visible from the start and take the same y 121 band, x 740 to
    // 1010, as the hidden magnitude row.
    rows.push_back({135, "BalancedButtonD", ControlClass::PushButton,
                    Box(740, 121, 125, 20, kPage, 31) + PropList{P("Caption", "Balanced")}});
    rows.push_back({136, "UnbalancedButtonD", ControlClass::PushButton,
                    Box(885, 121, 125, 20, kPage, 32) + PropList{P("Caption", "Unbalanced")}});
    rows.push_back({137, "MagnitudeIncreaseCanvasD", ControlClass::Canvas,
                    Box(955, 121, 20, 20, kPage, 33) + PropList{P("Visible", false)}});
    rows.push_back({138, "MagnitudeDecreaseCanvasD", ControlClass::Canvas,
                    Box(824, 121, 20, 20, kPage, 34) + PropList{P("Visible", false)}});
    // The check box and the hidden Check Answer button share y 221 and overlap across x 804 to
    // 924.
    rows.push_back({139, "ShowResultantCheckBoxD", ControlClass::CheckBox,
                    Box(774, 221, 190, 20, kPage, 35) + PropList{P("Caption", "Show Resultant Vector")}});
    rows.push_back({140, "ShowAnswerButtonD", ControlClass::PushButton,
                    Box(804, 221, 120, 20, kPage, 36) + PropList{P("Caption", "Check Answer"), P("Visible", false)}});
}
