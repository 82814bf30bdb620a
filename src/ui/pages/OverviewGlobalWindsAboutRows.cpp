// The tab panel and the controls of the "Overview", "Global Winds" and
// "About" pages made by the first five builders.
#include "ui/ControlTable.h"

void AddTabPanelAndOverviewRows(std::vector<ControlRow>& rows) {
    // The panel covers the whole 1024 by 756 window at page 0; its eight CR LF separated captions
    // give the page numbers the other rows use, from Overview as 1 to About as 8.
    rows.push_back({1, "NavigationTabPanel", ControlClass::TabPanel,
                    Box(0, 1, 1024, 756, 0, 0) +
                        PropList{P("TabDefinition",
                                   "Overview\r\nVectors\r\nColor Vectors\r\nAdding Vectors\r\nForces\r\nWind\r\n"
                                   "Global Winds\r\nAbout")}});
    rows.push_back({6, "IntroductionCanvas", ControlClass::Canvas,
                    Box(31, 67, 962, 561, 1, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    rows.push_back(LogoCanvasRow(25, "QuillmoorCanvas0", 834, 663, 1, 2));
}

void AddGlobalWindsAndAboutRows(std::vector<ControlRow>& rows) {
    // Page 8, the About tab, holds only this canvas among the rows built here.
    rows.push_back({29, "AboutCanvas", ControlClass::Canvas,
                    Box(20, 51, 984, 690, 8, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    rows.push_back({141, "GlobalWindCanvasF", ControlClass::Canvas,
                    Box(15, 51, 700, 687, 7, 0) + PropList{P("LockLeft", true), P("LockBottom", true)}});
    rows.push_back({142, "SeasonPopupMenuf", ControlClass::PopupMenu,
                    Box(732, 50, 270, 20, 7, 1) +
                        PropList{P("InitialValue", "Idealized Global Data\r\nJanuary\r\nApril\r\nJuly\r\nOctober")}});
    // The rotation row is pushed right to left: read-out at 914, increase canvas 890, bar 826,
    // decrease canvas 805, then its label at 732, all at y 96.
    rows.push_back({146, "RotationOutLabelF", ControlClass::Label, Box(914, 96, 90, 20, 7, 2) + PropList{P("Text", "1 day")}});
    rows.push_back({147, "RotationIncreaseCanvasF", ControlClass::Canvas, Box(890, 96, 20, 20, 7, 3)});
    // The bar runs from 32 to 288, starts at 96 and moves 48 per page step; its read-out starts as
    // "1 day".
    rows.push_back({148, "RotationScrollBarF", ControlClass::ScrollBar,
                    Box(826, 96, 60, 16, 7, 4) +
                        PropList{P("Minimum", 32), P("Value", 96), P("Maximum", 288), P("PageStep", 48)}});
    rows.push_back({149, "RotationDecreaseCanvasF", ControlClass::Canvas, Box(805, 96, 20, 20, 7, 5)});
    rows.push_back({150, "RotationLabelF", ControlClass::Label, Box(732, 96, 70, 20, 7, 6) + PropList{P("Text", "Period")}});
}
