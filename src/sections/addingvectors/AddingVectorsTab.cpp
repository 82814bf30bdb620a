// The "Adding Vectors" tab's side panel: the vector rows' read-outs, the
// number-of-vectors, view and input-mode popups, the option boxes, the random
// vectors posed on a change of input mode and the explanation text. The tab's
// state lives in its controls; every change ends in a redraw of the plot.
#include "app/VentarisWindow.h"
#include "platform/Rnd.h"
#include "sections/ExplanationText.h"
#include "sections/addingvectors/AddingVectorsPanel.h"

#include <array>
#include <initializer_list>

namespace {
// Writes a bar's value into its read-out in the form of the current input
// mode; in a row that is no input mode the read-out keeps its text.
void writeReadout(class VentarisWindow* w, ScrollBar* bar, Label* readout, bool dirXRow) {
    String text;
    if (VectorReadout(w->MagDirComponentsPopupMenuC()->ListIndex(), dirXRow, bar->Value(), text))
        readout->Caption(text);
}

struct VectorRow {
    ScrollBar* bar;
    Label* readout;
    Label* caption;
    bool dirXRow;
};

// The six step rows, in the order their ranges are set and the random
// vectors drawn.
std::array<VectorRow, 6> vectorRows(class VentarisWindow* w) {
    return {{{w->Vec1MagYScrollBarC(), w->Vec1MagYOutLabelC(), w->V1YLabelC(), false},
             {w->Vec1DirXScrollBarC(), w->Vec1DirXOutLabelC(), w->V1XLabelC(), true},
             {w->Vec2MagYScrollBarC(), w->Vec2MagYOutLabelC(), w->V2YLabelC(), false},
             {w->Vec2DirXScrollBarC(), w->Vec2DirXOutLabelC(), w->V2XLabelC(), true},
             {w->Vec3MagYScrollBarC(), w->Vec3MagYOutLabelC(), w->V3YLabelC(), false},
             {w->Vec3DirXScrollBarC(), w->Vec3DirXOutLabelC(), w->V3XLabelC(), true}}};
}
}  // namespace

void VentarisWindow::Vec1MagYScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec1MagYScrollBarC(), Vec1MagYOutLabelC(), false);
    AddingVectorsCanvasC()->Refresh(true);
}

void VentarisWindow::Vec1DirXScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec1DirXScrollBarC(), Vec1DirXOutLabelC(), true);
    AddingVectorsCanvasC()->Refresh(true);
}

void VentarisWindow::Vec2MagYScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec2MagYScrollBarC(), Vec2MagYOutLabelC(), false);
    AddingVectorsCanvasC()->Refresh(true);
}

void VentarisWindow::Vec2DirXScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec2DirXScrollBarC(), Vec2DirXOutLabelC(), true);
    AddingVectorsCanvasC()->Refresh(true);
}

void VentarisWindow::Vec3MagYScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec3MagYScrollBarC(), Vec3MagYOutLabelC(), false);
    AddingVectorsCanvasC()->Refresh(true);
}

void VentarisWindow::Vec3DirXScrollBarC_ValueChanged(ScrollBar* sender) {
    writeReadout(this, Vec3DirXScrollBarC(), Vec3DirXOutLabelC(), true);
    AddingVectorsCanvasC()->Refresh(true);
}

// "Add 2 Vectors" hides the third vector's row without clearing it.
void VentarisWindow::NumberVectorsPopupMenuC_Change(PopupMenu* sender) {
    const std::int64_t row = NumberVectorsPopupMenuC()->ListIndex();
    if (row == 0 || row == 1) {
        for (Control* c : std::initializer_list<Control*>{
                 Vec3LabelC(), V3YLabelC(), V3XLabelC(), Vec3MagYDecreaseCanvasC(), Vec3MagYScrollBarC(),
                 Vec3MagYIncreaseCanvasC(), Vec3MagYOutLabelC(), Vec3DirXDecreaseCanvasC(), Vec3DirXScrollBarC(),
                 Vec3DirXIncreaseCanvasC(), Vec3DirXOutLabelC()})
            c->Visible(row == 1);
    }
    AddingVectorsCanvasC()->Refresh(true);
}

// Offers the option boxes of the chosen view; every tick is kept.
void VentarisWindow::HowAddPopupMenuC_Change(PopupMenu* sender) {
    ViewOptions o;
    if (ViewOptionsOf(HowAddPopupMenuC()->ListIndex(), o)) {
        if (o.setCaption) VectorsFromOriginCheckBoxC()->Caption(o.fromOriginCaption);
        VectorsFromOriginCheckBoxC()->Visible(o.fromOriginVisible);
        ReverseOrderCheckBoxC()->Visible(o.reverseOrderVisible);
        ShowPolarCheckBoxC()->Visible(o.polarVisible);
        ShowRectangularCheckBoxC()->Visible(o.rectangularVisible);
    }
    InfoTextC();
    AddingVectorsCanvasC()->Refresh(true);
}

// A new input mode reads the bars anew: their ranges and captions change, the
// grid that suits the mode is ticked, and new random vectors are posed.
void VentarisWindow::MagDirComponentsPopupMenuC_Change(PopupMenu* sender) {
    InputModeSettings m;
    if (InputModeSettingsOf(MagDirComponentsPopupMenuC()->ListIndex(), m)) {
        for (const VectorRow& row : vectorRows(this)) {
            row.bar->Maximum(row.dirXRow ? m.dirXMaximum : m.magYMaximum);
            row.caption->Caption(row.dirXRow ? m.dirXCaption : m.magYCaption);
        }
        ShowPolarCheckBoxC()->Value(m.polarGrid);
        ShowRectangularCheckBoxC()->Value(m.rectangularGrid);
    }
    InfoTextC();
    CreateVectorsForAdding();
    AddingVectorsCanvasC()->Refresh(true);
}

// One random value per bar, below the maximum of the input mode. A bar whose
// value changes writes its read-out through its change event; one that draws
// its current value raises no event, so its read-out is written here, or it
// would keep the form of the previous input mode.
void VentarisWindow::CreateVectorsForAdding() {
    const std::int64_t mode = MagDirComponentsPopupMenuC()->ListIndex();
    for (const VectorRow& row : vectorRows(this)) {
        const std::int64_t value = RandomBarValue(mode, row.dirXRow, Rnd());
        const std::int64_t before = row.bar->Value();
        row.bar->Value(value);
        if (row.bar->Value() == before) writeReadout(this, row.bar, row.readout, row.dirXRow);
    }
}

// The one body of the tab's five option boxes.
void VentarisWindow::VectorsFromOriginCheckBoxC_Action(CheckBox* sender) { AddingVectorsCanvasC()->Refresh(true); }

void VentarisWindow::ShowResultantCheckBoxC_Action(CheckBox* sender) { VectorsFromOriginCheckBoxC_Action(sender); }

void VentarisWindow::ReverseOrderCheckBoxC_Action(CheckBox* sender) { VectorsFromOriginCheckBoxC_Action(sender); }

void VentarisWindow::ShowPolarCheckBoxC_Action(CheckBox* sender) { VectorsFromOriginCheckBoxC_Action(sender); }

void VentarisWindow::ShowRectangularCheckBoxC_Action(CheckBox* sender) { VectorsFromOriginCheckBoxC_Action(sender); }

void VentarisWindow::InfoTextC() {
    const String text = AddingVectorsExplanation(HowAddPopupMenuC()->ListIndex(),
                                                 MagDirComponentsPopupMenuC()->ListIndex(), CR);
    ShowExplanationText(ChallengeTextAreaC(), text);
}
