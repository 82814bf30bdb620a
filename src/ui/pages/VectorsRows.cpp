// The controls of the "Vectors" page (page 2) made by the first five
// builders. The grid check boxes of the page are made by the last builder.
#include "ui/ControlTable.h"

namespace {

// Passed as the fifth Box argument of each row; "Vectors" is the second tab caption.
constexpr int kPage = 2;
const Color kBlue{0, 0, 255, 0};
const Color kMagenta{255, 0, 255, 0};
const Color kRed{255, 0, 0, 0};
// The E/W caption and its read-out use two different greens, while every other row shares one
// colour between caption and read-out.
const Color kGreenCaption{0, 175, 100, 0};
const Color kGreenReadOut{0, 175, 0, 0};

}  // namespace

void AddVectorsPageRows(std::vector<ControlRow>& rows) {
    // This canvas is 800 wide, 100 more than on the other pages, so the side controls here begin
    // at x 822 instead of 721 to 742.
    rows.push_back({12, "VectorCanvasA", ControlClass::Canvas,
                    Box(15, 51, 800, 685, kPage, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    rows.push_back({13, "magnitudeScrollBarA", ControlClass::ScrollBar,
                    Box(883, 121, 50, 16, kPage, 1) + PropList{P("Maximum", 100), P("PageStep", 20)}});
    // The four step rows share columns: caption at 822, decrease canvas 860, 50-wide bar 883,
    // increase canvas 940, read-out 962; they sit at y 121, 156, 191 and 226, 35 apart.
    rows.push_back({14, "magnitudeLabelA", ControlClass::Label,
                    Box(822, 121, 35, 20, kPage, 2) +
                        PropList{P("Text", "Mag"), P("TextAlign", 0), P("TextColor", kBlue)}});
    rows.push_back({21, "magnitudeOutLabelA", ControlClass::Label,
                    Box(962, 121, 60, 20, kPage, 5) + PropList{P("Text", "4.0"), P("TextColor", kBlue)}});
    rows.push_back(LogoCanvasRow(24, "QuillmoorCanvasA", 845, 681, kPage, 6));

    // The direction bar sets a start of 45 and a page step of 15 but no Maximum; its read-out
    // starts as "45.0º".
    rows.push_back({31, "directionScrollBarA", ControlClass::ScrollBar,
                    Box(883, 156, 50, 16, kPage, 8) + PropList{P("Value", 45), P("PageStep", 15)}});
    rows.push_back({32, "directionOutLabelA", ControlClass::Label,
                    Box(962, 156, 60, 20, kPage, 10) + PropList{P("Text", "45.0º"), P("TextColor", kMagenta)}});
    // The challenge text fills x 832 to 1012 and y 351 to 671, just below the hidden button at y
    // 321.
    rows.push_back({37, "ChallengeTextAreaA", ControlClass::TextArea,
                    Box(832, 351, 180, 320, kPage, 12) + PropList{P("Text", "")}});
    rows.push_back({38, "directionDecreaseCanvasA", ControlClass::Canvas,
                    Box(860, 156, 20, 20, kPage, 13) + PropList{P("HelpTag", "0.5º South")}});
    rows.push_back({39, "directionIncreaseCanvasA", ControlClass::Canvas,
                    Box(940, 156, 20, 20, kPage, 14) + PropList{P("HelpTag", "0.5º North")}});
    rows.push_back({40, "magnitudeDecreaseCanvasA", ControlClass::Canvas,
                    Box(860, 121, 20, 20, kPage, 15) + PropList{P("HelpTag", "-1 Sol")}});
    rows.push_back({41, "magnitudeIncreaseCanvasA", ControlClass::Canvas,
                    Box(940, 121, 20, 20, kPage, 16) + PropList{P("HelpTag", "+1 Sol")}});
    // The N/S bar starts at 150 and the E/W bar at 50, each 50 away from 100, half of their
    // Maximum 200, and both read-outs start at 5.0, one N and one W.
    rows.push_back({48, "yScrollBarA", ControlClass::ScrollBar,
                    Box(883, 191, 50, 16, kPage, 19) +
                        PropList{P("Value", 150), P("Maximum", 200), P("PageStep", 20)}});
    rows.push_back({49, "YdirectionLabelA", ControlClass::Label,
                    Box(822, 191, 35, 20, kPage, 20) +
                        PropList{P("Text", "N/S"), P("TextAlign", 0), P("TextColor", kRed)}});
    rows.push_back({50, "yOutLabelA", ControlClass::Label,
                    Box(962, 191, 60, 20, kPage, 21) + PropList{P("Text", "5.0 N"), P("TextColor", kRed)}});
    rows.push_back({51, "yDecreaseCanvasA", ControlClass::Canvas,
                    Box(860, 191, 20, 20, kPage, 22) + PropList{P("HelpTag", "-1 Sol")}});
    rows.push_back({52, "yIncreaseCanvasA", ControlClass::Canvas,
                    Box(940, 191, 20, 20, kPage, 23) + PropList{P("HelpTag", "+1 Sol")}});
    rows.push_back({53, "xScrollBarA", ControlClass::ScrollBar,
                    Box(883, 226, 50, 16, kPage, 24) +
                        PropList{P("Value", 50), P("Maximum", 200), P("PageStep", 20)}});
    rows.push_back({54, "XdirectionLabelA", ControlClass::Label,
                    Box(822, 226, 35, 20, kPage, 25) +
                        PropList{P("Text", "E/W"), P("TextAlign", 0), P("TextColor", kGreenCaption)}});
    rows.push_back({55, "xDecreaseCanvasA", ControlClass::Canvas,
                    Box(860, 226, 20, 20, kPage, 26) + PropList{P("HelpTag", "-1 Sol")}});
    rows.push_back({56, "xIncreaseCanvasA", ControlClass::Canvas,
                    Box(940, 226, 20, 20, kPage, 27) + PropList{P("HelpTag", "+1 Sol")}});
    rows.push_back({57, "xOutLabelA", ControlClass::Label,
                    Box(962, 226, 60, 20, kPage, 28) + PropList{P("Text", "5.0 W"), P("TextColor", kGreenReadOut)}});

    // Pushed late, as place 64, yet it sits with the direction row at y 156, x 822.
    rows.push_back({64, "directionLabelA", ControlClass::Label,
                    Box(822, 156, 35, 20, kPage, 34) +
                        PropList{P("Text", "Dir"), P("TextAlign", 0), P("TextColor", kMagenta)}});
    // Starts hidden; it sits at y 321 above the challenge text area.
    rows.push_back({88, "ShowQuestionAnswerButtonA", ControlClass::PushButton,
                    Box(832, 321, 180, 20, kPage, 37) +
                        PropList{P("Caption", "Hide Vector Details"), P("Visible", false)}});

    // The two popups head the side panel: view choices at y 51, explore or converting mode at y
    // 86, both 200 wide.
    rows.push_back({133, "ExploreTestPopupMenuA", ControlClass::PopupMenu,
                    Box(822, 86, 200, 20, kPage, 38) + PropList{P("InitialValue", "Explore\r\nConverting Vectors")}});
    rows.push_back({134, "VectorViewPopupMenuA", ControlClass::PopupMenu,
                    Box(822, 51, 200, 20, kPage, 39) +
                        PropList{P("InitialValue",
                                   "Magnitude and Direction\r\nDirectional Components\r\nAxial Components")}});
}
