// The "Forces" tab: its modes, the last-force rows, dragging the last force,
// the answer buttons and the random force sets.
#include "app/VentarisWindow.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/Rnd.h"
#include "sections/forces/ForceSet.h"
#include "sections/forces/ForcesVerdict.h"
#include "sections/forces/ForcesWindow.h"

namespace {

const Color kBlue = RGB(0, 0, 255);
const Color kCyan = RGB(0, 175, 175);

// The last force is blue with three forces and cyan with four; its rows'
// caption and read-out labels carry its colour.
void colourLastForceLabels(class VentarisWindow& w, std::int64_t numberRow) {
    if (numberRow != 0 && numberRow != 1) return;
    const Color c = numberRow == 0 ? kBlue : kCyan;
    w.MagnitudeLabelD()->TextColor(c);
    w.MagnitudeOutLabelD()->TextColor(c);
    w.DirectionLabelD()->TextColor(c);
    w.DirectionOutLabelD()->TextColor(c);
}

String magnitudeReadOut(std::int64_t value) { return Str(static_cast<double>(value) / 10.0); }
String directionReadOut(std::int64_t value) {
    return Str(static_cast<double>(value) / 2.0) + QStringLiteral("º");
}

// A press or a drag on the diagram in mode 2 sets the last force to the
// vector from the centre to the pointer. Both values are taken before either
// bar is written, since each write redraws and may move the stored centre.
bool setLastForceFromPointer(class VentarisWindow& w, int X, int Y) {
    if (ForcesMode(w) != 2) return false;
    const ForcesHitBox box{w.centerX,    w.centerY,    w.canvasXmin,  w.canvasXmax,
                           w.canvasYmin, w.canvasYmax, w.canvasRadius};
    const std::optional<LastForceRows> rows = RowsForPress(box, X, Y, WindowBearing(w));
    if (!rows) return false;
    w.MagnitudeScrollBarD()->Value(rows->magnitude);
    w.DirectionScrollBarD()->Value(rows->direction);
    return true;
}

const String kAnswerGiven = QStringLiteral("Push 'Create Random Forces'");

}  // namespace

// ---------------------------------------------------------------- force sets

void VentarisWindow::CreateRandomForces() {
    const int n = ForcesCount(*this);
    ForceSet set = ForceSetOf(*this);
    AnswerD = false;
    const bool balanced = MakeRandomForces(set, n, DtR, [] { return Rnd(); }, WindowBearing(*this));
    StoreForceSet(*this, set);
    AnswerD = balanced;

    if (ForcesMode(*this) == 0) {
        MagnitudeScrollBarD()->Value(Trunc(fMagnitude[n] * 10));
        DirectionScrollBarD()->Value(Trunc(fTheta[n] * 2));
        // A bar set to the value it already holds raises no change, and its
        // read-out would keep a stale text (on the first visit, the stored
        // "?" and "215º"): write both read-outs from the bars themselves.
        MagnitudeOutLabelD()->Caption(magnitudeReadOut(MagnitudeScrollBarD()->Value()));
        DirectionOutLabelD()->Caption(directionReadOut(DirectionScrollBarD()->Value()));
        ShowAnswerD = true;
    } else {
        ShowAnswerD = false;
        CheckAnswerD = false;
    }
    RequestForcesRedraw(ForcesCanvas());
}

// ---------------------------------------------------------------- modes

void VentarisWindow::BalancedForcesPopupMenuD_Change(PopupMenu* sender) {
    MagnitudeLabelD()->Bold(true);
    DirectionLabelD()->Bold(true);
    MagnitudeOutLabelD()->Bold(true);
    DirectionOutLabelD()->Bold(true);
    colourLastForceLabels(*this, NumberForcesPopupMenuD()->ListIndex());

    switch (BalancedForcesPopupMenuD()->ListIndex()) {
    case 0: ShowHideVecotrInfoD(true, false, true, false); break;
    case 1: ShowHideVecotrInfoD(false, true, false, false); break;
    case 2: ShowHideVecotrInfoD(false, false, true, true); break;
    default: break;
    }
    InfoTextD();
    CreateRandomForces();
}

void VentarisWindow::NumberForcesPopupMenuD_Change(PopupMenu* sender) {
    colourLastForceLabels(*this, NumberForcesPopupMenuD()->ListIndex());
    InfoTextD();
    CreateRandomForces();
}

// Shows or hides the Forces page's control groups: the resultant box, the two
// verdict buttons, the magnitude and direction rows, and the answer button.
void VentarisWindow::ShowHideVecotrInfoD(bool a, bool b, bool c, bool d) {
    ShowResultantCheckBoxD()->Visible(a);
    BalancedButtonD()->Visible(b);
    UnbalancedButtonD()->Visible(b);
    for (Control* row : std::initializer_list<Control*>{
             MagnitudeLabelD(), MagnitudeOutLabelD(), MagnitudeScrollBarD(), MagnitudeIncreaseCanvasD(),
             MagnitudeDecreaseCanvasD(), DirectionLabelD(), DirectionOutLabelD(), DirectionScrollBarD(),
             DirectionIncreaseCanvasD(), DirectionDecreaseCanvasD()})
        row->Visible(c);
    ShowAnswerButtonD()->Visible(d);
}

// ---------------------------------------------------------------- last force

void VentarisWindow::MagnitudeScrollBarD_ValueChanged(ScrollBar* sender) {
    CheckAnswerD = false;
    ShowAnswerD = false;
    MagnitudeOutLabelD()->Caption(magnitudeReadOut(MagnitudeScrollBarD()->Value()));
    RequestForcesRedraw(ForcesCanvas());
}

void VentarisWindow::DirectionScrollBarD_ValueChanged(ScrollBar* sender) {
    CheckAnswerD = false;
    ShowAnswerD = false;
    DirectionOutLabelD()->Caption(directionReadOut(DirectionScrollBarD()->Value()));
    RequestForcesRedraw(ForcesCanvas());
}

bool VentarisWindow::ForcesCanvas_MouseDown(Canvas* sender, int X, int Y) {
    return setLastForceFromPointer(*this, X, Y);
}

void VentarisWindow::ForcesCanvas_MouseDrag(Canvas* sender, int X, int Y) { setLastForceFromPointer(*this, X, Y); }

// ---------------------------------------------------------------- answers

void VentarisWindow::NewForcesButtonD_Action(PushButton* sender) { CreateRandomForces(); }

void VentarisWindow::BalancedButtonD_Action(PushButton* sender) {
    if (ShowAnswerD) {
        MsgBox(kAnswerGiven);
        return;
    }
    CheckAnswerD = true;
    ShowAnswerD = true;
    RequestForcesRedraw(ForcesCanvas());
}

void VentarisWindow::UnbalancedButtonD_Action(PushButton* sender) {
    if (ShowAnswerD) {
        MsgBox(kAnswerGiven);
        return;
    }
    CheckAnswerD = false;
    ShowAnswerD = true;
    RequestForcesRedraw(ForcesCanvas());
}

void VentarisWindow::ShowAnswerButtonD_Action(PushButton* sender) {
    if (CheckAnswerD) {
        MsgBox(kAnswerGiven);
        return;
    }
    CheckAnswerD = true;
    ShowAnswerD = true;
    RequestForcesRedraw(ForcesCanvas());
}

void VentarisWindow::ShowResultantCheckBoxD_Action(CheckBox* sender) { RequestForcesRedraw(ForcesCanvas()); }
