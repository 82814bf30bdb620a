// The "Global Winds" tab's handlers: the season popup, the rotation-period
// scroll bar and the explanation text. The tab keeps no state of its own: the
// diagram and the text are rebuilt from the two controls.
#include "app/VentarisWindow.h"
#include "platform/Format.h"
#include "sections/ExplanationText.h"
#include "sections/globalwinds/GlobalWindsTexts.h"
#include "sections/globalwinds/PressureBelts.h"

void VentarisWindow::GlobalWindCanvasF_Paint(Canvas* sender, Graphics& g) {
    DrawGlobalWindDiagram(g, g.Width(), g.Height());
}

void VentarisWindow::SeasonPopupMenuf_Change(PopupMenu* sender) {
    InfoTextF();
    GlobalWindCanvasF()->Refresh(true);
}

void VentarisWindow::RotationScrollBarF_ValueChanged(ScrollBar* sender) {
    const double days = RotationScrollBarF()->Value() / globalwinds::kRotationUnitsPerDay;
    RotationOutLabelF()->Caption(Format(days, QStringLiteral("#.#0")) + QStringLiteral(" day"));
    GlobalWindCanvasF()->Refresh(true);
}

void VentarisWindow::InfoTextF() {
    const String text = globalwinds::SeasonExplanation(SeasonPopupMenuf()->ListIndex()).join(CR + CR);
    ShowExplanationText(ChallengeTextAreaF(), text);
}
