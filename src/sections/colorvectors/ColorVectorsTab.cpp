// The "Color Vectors" tab's controls: the colour-space popup, the intensity
// bars' read-outs, the option check boxes and the explanation text. The tab's
// state lives in its controls; every change ends in a redraw of the diagram.
#include "app/VentarisWindow.h"
#include "sections/ExplanationText.h"
#include "sections/colorvectors/ColorMix.h"

void VentarisWindow::ColorSpacePopupMenuB_Change(PopupMenu* sender) {
    ColorSpace space;
    if (ColorSpaceOfRow(ColorSpacePopupMenuB()->ListIndex(), space)) {
        Label* names[3] = {Vec1LabelB(), Vec2LabelB(), Vec3LabelB()};
        Label* captions[3] = {V1YLabelB(), V2YLabelB(), V3YLabelB()};
        Label* readouts[3] = {Vec1MagYOutLabelB(), Vec2MagYOutLabelB(), Vec3MagYOutLabelB()};
        for (int row = 0; row < 3; ++row) {
            const IntensityRowStyle style = IntensityRowOf(space, row);
            names[row]->TextColor(style.textColor);
            names[row]->Caption(style.name);
            captions[row]->TextColor(names[row]->TextColor());
            readouts[row]->TextColor(names[row]->TextColor());
        }
    }
    InfoTextB();
    AddingColorVectorsCanvasB()->Refresh(true);
}

void VentarisWindow::Vec1MagYScrollBarB_ValueChanged(ScrollBar* sender) {
    Vec1MagYOutLabelB()->Caption(IntensityReadout(Vec1MagYScrollBarB()->Value()));
    AddingColorVectorsCanvasB()->Refresh(true);
}

void VentarisWindow::Vec2MagYScrollBarB_ValueChanged(ScrollBar* sender) {
    Vec2MagYOutLabelB()->Caption(IntensityReadout(Vec2MagYScrollBarB()->Value()));
    AddingColorVectorsCanvasB()->Refresh(true);
}

void VentarisWindow::Vec3MagYScrollBarB_ValueChanged(ScrollBar* sender) {
    Vec3MagYOutLabelB()->Caption(IntensityReadout(Vec3MagYScrollBarB()->Value()));
    AddingColorVectorsCanvasB()->Refresh(true);
}

// The shared body of the option boxes that only change what the diagram shows.
void VentarisWindow::ShowColorCubeCheckBoxB_Action(CheckBox* sender) {
    AddingColorVectorsCanvasB()->Refresh(true);
}

void VentarisWindow::ShowResultantCheckBoxB_Action(CheckBox* sender) { ShowColorCubeCheckBoxB_Action(sender); }

void VentarisWindow::ReverseOrderCheckBoxB_Action(CheckBox* sender) { ShowColorCubeCheckBoxB_Action(sender); }

void VentarisWindow::ShowColorCheckBoxB_Action(CheckBox* sender) { ShowColorCubeCheckBoxB_Action(sender); }

// "Add in Reverse Order" is offered only while the components are shown; it
// keeps its tick while hidden.
void VentarisWindow::ShowComponentsCheckBoxB_Action(CheckBox* sender) {
    ReverseOrderCheckBoxB()->Visible(ShowComponentsCheckBoxB()->Value());
    AddingColorVectorsCanvasB()->Refresh(true);
}

void VentarisWindow::InfoTextB() {
    ColorSpace space;
    String text;
    if (ColorSpaceOfRow(ColorSpacePopupMenuB()->ListIndex(), space)) text = ColorVectorsExplanation(space, CR);
    ShowExplanationText(ChallengeTextAreaB(), text);
}
