// The design of the "Big Ideas" window and its two controls, which stand on
// the window itself: the "Close" button and the text area that fills the
// window above it.
#include "ui/ControlTable.h"

namespace {
const Color kPaleYellow{240, 240, 160, 0};
}  // namespace

const std::vector<ControlRow>& BigIdeasControlRows() {
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> r;
        // The window's default button, kept at the bottom right corner.
        r.push_back({1, "BigIdeasClosePushButton", ControlClass::PushButton,
                     Box(900, 720, 80, 20, 0, 1) + PropList{P("LockTop", false), P("LockBottom", true),
                                                            P("Caption", "Close"), P("Default", true),
                                                            P("TextFont", "Helvetica"), P("InitialParent", "")}});
        // Follows all four edges, in the window's own colour; its set stops
        // after DataField, without an InitialParent entry.
        ControlRow text{2, "BigIdeasTextArea", ControlClass::TextArea,
                        Box(20, 20, 960, 688, 0, 2) +
                            PropList{P("LockLeft", true), P("BackColor", kPaleYellow), P("Text", "")}};
        text.noInitialParent = true;
        r.push_back(text);
        return r;
    }();
    return rows;
}

PropList BigIdeasWindowDesign() {
    return {P("Width", 1000), P("Height", 756), P("MinWidth", 1000), P("MinHeight", 700),
            P("MaxWidth", 32000), P("MaxHeight", 32000), P("Frame", 0), P("Title", "Big Ideas"),
            P("CloseButton", true), P("Resizeable", true), P("MaximizeButton", true), P("MinimizeButton", true),
            P("FullScreenButton", false), P("Composite", false), P("MacProcID", 0), P("Placement", 0),
            P("Visible", true), P("LiveResize", true), P("FullScreen", false), P("HasBackColor", true),
            P("BackColor", kPaleYellow), P("MenuBarVisible", true)};
}
