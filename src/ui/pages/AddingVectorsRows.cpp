// The controls of the "Adding Vectors" page (page 4) made by the first five
// builders: the adding-vectors canvas on the left; on the right the three
// popups, two step rows for each of the three vectors, the option check boxes,
// the explanation text and the logo. The rows are in creation order. The
// page's two grid check boxes come with the last batch.
#include "ui/ControlTable.h"

namespace {
// The TabPanelIndex given to every row of this page.
constexpr int kPage = 4;
// The colour of each vector's title, captions and read-outs.
const Color kRed{255, 0, 0, 0};
// Vector 2's title and read-outs use this green, but its captions use the colours given at their
// rows.
const Color kGreen{0, 175, 0, 0};
const Color kBlue{0, 0, 255, 0};

// The italic "Mag"/"Dir" caption beside a step row.
ControlRow Caption(int place, const char* name, int top, int tabIndex, const char* text, Color color) {
    // Every caption sits at left 791 with size 30 x 20. For example, Caption(90, "V1YLabelC", 153,
    // 42, "Mag", kRed) gives a Label at (791, 153) with TabIndex 42 that has red 14-point italic
    // text.
    return {place, name, ControlClass::Label,
            Box(791, top, 30, 20, kPage, tabIndex) + SmallItalicCaption(text, color)};
}
}  // namespace

// The places here run from 7 to 122 with gaps, because other pages fill the gaps. The rows are
// pushed in rising place, and their tab indices rise with the places.
void AddAddingVectorsPageRows(std::vector<ControlRow>& rows) {
    // These two entries override the Canvas class's usual false for LockLeft and LockBottom.
    rows.push_back({7, "AddingVectorsCanvasC", ControlClass::Canvas,
                    Box(15, 51, 700, 685, kPage, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    // Value keeps the usual 40, and the read-out "4" at place 23 is a tenth of it. Vectors 2 and 3
    // follow the same pattern, with 20 giving "2" and 60 giving "6".
    rows.push_back({8, "Vec1MagYScrollBarC", ControlClass::ScrollBar,
                    Box(847, 153, 100, 16, kPage, 2) + PropList{P("Maximum", 100)}});
    rows.push_back({9, "Vec2MagYScrollBarC", ControlClass::ScrollBar,
                    Box(847, 223, 100, 16, kPage, 3) + PropList{P("Value", 20), P("Maximum", 100)}});
    rows.push_back({10, "Vec1LabelC", ControlClass::Label,
                    Box(720, 153, 75, 20, kPage, 8) +
                        PropList{P("Text", "Vector 1"), P("TextColor", kRed), P("Bold", true)}});
    // Popup items are separated by CR LF. ListIndex keeps its usual 0, so the first item, "Add 2
    // Vectors", is the one selected.
    rows.push_back({11, "NumberVectorsPopupMenuC", ControlClass::PopupMenu,
                    Box(734, 83, 270, 20, kPage, 9) + PropList{P("InitialValue", "Add 2 Vectors\r\nAdd 3 Vectors")}});
    // This popup has four items, and the first is selected through the usual ListIndex 0.
    rows.push_back({19, "HowAddPopupMenuC", ControlClass::PopupMenu,
                    Box(734, 48, 270, 20, kPage, 10) +
                        PropList{P("InitialValue",
                                   "View Vectors from Origin\r\nAdd Vectors Graphically\r\n"
                                   "Add Vectors Mathematically\r\nCreate Practice Problems")}});
    rows.push_back({22, "Vec2MagYOutLabelC", ControlClass::Label,
                    Box(972, 223, 52, 20, kPage, 12) + PropList{P("Text", "2"), P("TextColor", kGreen)}});
    rows.push_back({23, "Vec1MagYOutLabelC", ControlClass::Label,
                    Box(971, 153, 53, 20, kPage, 13) + PropList{P("Text", "4"), P("TextColor", kRed)}});
    // The box starts unticked because State 0 and Value false are left at their usual values;
    // Ticked() is not applied to it.
    rows.push_back({33, "VectorsFromOriginCheckBoxC", ControlClass::CheckBox,
                    Box(720, 380, 170, 20, kPage, 16) + PropList{P("Caption", "Axial Components")}});
    // Text is per-control in a TextArea, so the empty string must still be given, or
    // FullPropertyList throws.
    rows.push_back({36, "ChallengeTextAreaC", ControlClass::TextArea,
                    Box(731, 438, 280, 235, kPage, 17) + PropList{P("Text", "")}});
    // A step canvas with only its Box keeps every other Canvas key at its usual value, including
    // the empty HelpTag.
    rows.push_back({42, "Vec2MagYDecreaseCanvasC", ControlClass::Canvas, Box(825, 223, 20, 20, kPage, 18)});
    // This is the only step canvas on the page with a HelpTag of its own.
    rows.push_back({43, "Vec2MagYIncreaseCanvasC", ControlClass::Canvas,
                    Box(950, 223, 20, 20, kPage, 19) + PropList{P("HelpTag", "0.5º North")}});
    rows.push_back({44, "Vec1MagYDecreaseCanvasC", ControlClass::Canvas, Box(825, 153, 20, 20, kPage, 20)});
    rows.push_back({45, "Vec1MagYIncreaseCanvasC", ControlClass::Canvas, Box(950, 153, 20, 20, kPage, 21)});
    rows.push_back({58, "Vec2LabelC", ControlClass::Label,
                    Box(720, 223, 75, 20, kPage, 22) +
                        PropList{P("Text", "Vector 2"), P("TextColor", kGreen), P("Bold", true)}});
    rows.push_back({59, "Vec3MagYScrollBarC", ControlClass::ScrollBar,
                    Box(847, 293, 100, 16, kPage, 23) + PropList{P("Value", 60), P("Maximum", 100)}});
    rows.push_back({60, "Vec3MagYDecreaseCanvasC", ControlClass::Canvas, Box(825, 293, 20, 20, kPage, 24)});
    rows.push_back({61, "Vec3MagYIncreaseCanvasC", ControlClass::Canvas, Box(950, 293, 20, 20, kPage, 25)});
    rows.push_back({62, "Vec3LabelC", ControlClass::Label,
                    Box(720, 293, 75, 20, kPage, 26) +
                        PropList{P("Text", "Vector 3"), P("TextColor", kBlue), P("Bold", true)}});
    rows.push_back({63, "Vec3MagYOutLabelC", ControlClass::Label,
                    Box(972, 293, 50, 20, kPage, 27) + PropList{P("Text", "6"), P("TextColor", kBlue)}});
    // The direction bars: 2 left of the grid and 2 up for vector 1, 1 up for vector 3.
    rows.push_back({76, "Vec1DirXScrollBarC", ControlClass::ScrollBar,
                    Box(845, 181, 100, 16, kPage, 28) + PropList{P("Value", 45), P("PageStep", 15)}});
    rows.push_back({77, "Vec1DirXDecreaseCanvasC", ControlClass::Canvas, Box(825, 183, 20, 20, kPage, 29)});
    rows.push_back({78, "Vec1DirXIncreaseCanvasC", ControlClass::Canvas, Box(950, 183, 20, 20, kPage, 30)});
    // The read-out text matches its bar's Value of 45. Vector 2 shows 270 and vector 3 shows 180
    // in the same way.
    rows.push_back({79, "Vec1DirXOutLabelC", ControlClass::Label,
                    Box(971, 183, 53, 20, kPage, 31) + PropList{P("Text", "45º"), P("TextColor", kRed)}});
    // The direction bars override PageStep from 10 to 15 but keep the usual Maximum of 360.
    rows.push_back({80, "Vec2DirXScrollBarC", ControlClass::ScrollBar,
                    Box(847, 253, 100, 16, kPage, 32) + PropList{P("Value", 270), P("PageStep", 15)}});
    rows.push_back({81, "Vec2DirXDecreaseCanvasC", ControlClass::Canvas, Box(825, 253, 20, 20, kPage, 33)});
    rows.push_back({82, "Vec2DirXIncreaseCanvasC", ControlClass::Canvas, Box(950, 253, 20, 20, kPage, 34)});
    rows.push_back({83, "Vec2DirXOutLabelC", ControlClass::Label,
                    Box(972, 253, 52, 20, kPage, 35) + PropList{P("Text", "270º"), P("TextColor", kGreen)}});
    rows.push_back({84, "Vec3DirXScrollBarC", ControlClass::ScrollBar,
                    Box(847, 322, 100, 16, kPage, 36) + PropList{P("Value", 180), P("PageStep", 15)}});
    rows.push_back({85, "Vec3DirXDecreaseCanvasC", ControlClass::Canvas, Box(825, 323, 20, 20, kPage, 37)});
    rows.push_back({86, "Vec3DirXIncreaseCanvasC", ControlClass::Canvas, Box(950, 323, 20, 20, kPage, 38)});
    rows.push_back({87, "Vec3DirXOutLabelC", ControlClass::Label,
                    Box(970, 323, 50, 20, kPage, 39) + PropList{P("Text", "180º"), P("TextColor", kBlue)}});
    // The stored rows text ends with CR LF after its last row.
    rows.push_back({89, "MagDirComponentsPopupMenuC", ControlClass::PopupMenu,
                    Box(734, 118, 270, 20, kPage, 41) +
                        PropList{P("InitialValue", "Magnitude and Direction\r\nAxial Components\r\n")}});
    // Each caption uses the top of its step row: 153 for magnitude and 183 for direction on vector
    // 1.
    rows.push_back(Caption(90, "V1YLabelC", 153, 42, "Mag", kRed));
    rows.push_back(Caption(91, "V1XLabelC", 183, 43, "Dir", kRed));
    // Vector 2's captions carry colours of their own.
    rows.push_back(Caption(92, "V2YLabelC", 223, 44, "Mag", Color{0, 175, 39, 0}));
    rows.push_back(Caption(93, "V2XLabelC", 253, 45, "Dir", Color{64, 169, 39, 0}));
    rows.push_back(Caption(94, "V3YLabelC", 293, 46, "Mag", kBlue));
    rows.push_back(Caption(95, "V3XLabelC", 323, 47, "Dir", kBlue));
    // This check box starts unticked.
    rows.push_back({96, "ShowResultantCheckBoxC", ControlClass::CheckBox,
                    Box(720, 355, 170, 20, kPage, 48) + PropList{P("Caption", "Resultant Vector (R)")}});
    // The logo is 150 x 55 at (807, 683). It sets the row's logo flag, and it locks to the bottom
    // instead of the top.
    rows.push_back(LogoCanvasRow(118, "QuillmoorCanvasC", 807, 683, kPage, 49));
    // This is the page's last row, with place 122 and TabIndex 50.
    rows.push_back({122, "ReverseOrderCheckBoxC", ControlClass::CheckBox,
                    Box(720, 405, 200, 20, kPage, 50) + PropList{P("Caption", "Add in Reverse Order")}});
}
