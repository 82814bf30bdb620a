// The "Vectors" tab's handlers: mouse input on the plot, the four value rows
// with the zero-magnitude rule, the mode and view popups, the grid boxes, the
// question cycle and the explanation text.
#include "app/VentarisWindow.h"
#include "platform/Rnd.h"
#include "sections/ExplanationText.h"
#include "sections/vectors/VectorsUserAction.h"
#include "sections/vectors/VectorPlotModel.h"

// ---- Mouse input on the plot.

namespace {
// Sets the scroll bars of the current view from a press; true on a hit.
bool setVectorFromPress(class VentarisWindow* w, int X, int Y) {
    if (w->VectorViewPopupMenuA()->ListIndex() == 0) {
        const auto v = VectorPolarPress(w->centerX, w->centerY, w->canvasRadius, X, Y, w->DtR);
        if (!v) return false;
        w->magnitudeScrollBarA()->Value(v->first);
        w->directionScrollBarA()->Value(v->second);
        return true;
    }
    const auto v = VectorRectangularPress(w->centerX, w->centerY, w->canvasRadius, w->canvasXmin, w->canvasXmax,
                                    w->canvasYmin, w->canvasYmax, X, Y);
    if (!v) return false;
    w->xScrollBarA()->Value(v->first);
    w->yScrollBarA()->Value(v->second);
    return true;
}
}  // namespace

bool VentarisWindow::VectorCanvasA_MouseDown(Canvas* sender, int X, int Y) {
    VectorsUserAction action;
    return setVectorFromPress(this, X, Y);
}

void VentarisWindow::VectorCanvasA_MouseDrag(Canvas* sender, int X, int Y) {
    VectorsUserAction action;
    setVectorFromPress(this, X, Y);
}

// ---- Value rows.

void VentarisWindow::magnitudeScrollBarA_ValueChanged(ScrollBar* sender) {
    VectorsUserAction action;
    magnitudeOutLabelA()->Caption(VectorMagnitudeReadout(magnitudeScrollBarA()->Value()));
    // A vector of no length points north by convention.
    if (magnitudeScrollBarA()->Value() == 0) directionScrollBarA()->Value(0);
    VectorCanvasA()->Refresh(true);
}

void VentarisWindow::directionScrollBarA_ValueChanged(ScrollBar* sender) {
    VectorsUserAction action;
    if (magnitudeScrollBarA()->Value() != 0) {
        directionOutLabelA()->Caption(VectorDirectionReadout(directionScrollBarA()->Value()));
        VectorCanvasA()->Refresh(true);
        return;
    }
    // Setting the value it already holds raises nothing, so the nested run
    // this may cause ends here too.
    directionScrollBarA()->Value(0);
    directionOutLabelA()->Caption(VectorDirectionReadout(directionScrollBarA()->Value()));
    VectorsUserAction::NoticeOnce(ZeroMagnitudeMessage());
}

void VentarisWindow::directionScrollBarA_MouseMove(ScrollBar* sender, int X, int Y) {
    VectorsUserAction action;
    if (magnitudeScrollBarA()->Value() == 0) directionScrollBarA()->Value(0);
}

void VentarisWindow::yScrollBarA_ValueChanged(ScrollBar* sender) {
    UpdateYscrollbarA();
    VectorCanvasA()->Refresh(true);
}

void VentarisWindow::xScrollBarA_ValueChanged(ScrollBar* sender) {
    UpdateXscrollbarA();
    VectorCanvasA()->Refresh(true);
}

void VentarisWindow::UpdateXscrollbarA() {
    const auto text =
        VectorComponentReadout(VectorViewPopupMenuA()->ListIndex(), xScrollBarA()->Value(), QChar('E'), QChar('W'));
    if (text) xOutLabelA()->Caption(*text);
}

void VentarisWindow::UpdateYscrollbarA() {
    const auto text =
        VectorComponentReadout(VectorViewPopupMenuA()->ListIndex(), yScrollBarA()->Value(), QChar('N'), QChar('S'));
    if (text) yOutLabelA()->Caption(*text);
}

// ---- Modes, views and grids.

void VentarisWindow::ExploreTestPopupMenuA_Change(PopupMenu* sender) {
    if (ExploreTestPopupMenuA()->ListIndex() == 0) {
        ShowAnswerA = true;
        ShowQuestionAnswerButtonA()->Visible(false);
    }
    if (ExploreTestPopupMenuA()->ListIndex() == 1) {
        ShowAnswerA = false;
        ShowQuestionAnswerButtonA()->Visible(true);
        ShowQuestionAnswerButtonA()->Caption(QStringLiteral("Show Answer"));
    }
    InfoTextA();
    VectorCanvasA()->Refresh(true);
}

void VentarisWindow::VectorViewPopupMenuA_Change(PopupMenu* sender) {
    if (VectorViewPopupMenuA()->ListIndex() == 0) {
        PolarCheckBoxA()->Value(true);
        RectangularCheckBoxA()->Value(false);
    }
    if (VectorViewPopupMenuA()->ListIndex() == 1) {
        YdirectionLabelA()->Caption(QStringLiteral("N/S"));
        XdirectionLabelA()->Caption(QStringLiteral("E/W"));
    }
    if (VectorViewPopupMenuA()->ListIndex() == 2) {
        YdirectionLabelA()->Caption(QStringLiteral("Y+/-"));
        XdirectionLabelA()->Caption(QStringLiteral("X+/-"));
    }
    if (VectorViewPopupMenuA()->ListIndex() > 0) {
        PolarCheckBoxA()->Value(false);
        RectangularCheckBoxA()->Value(true);
        UpdateXscrollbarA();
        UpdateYscrollbarA();
    }
    InfoTextA();
    VectorCanvasA()->Refresh(true);
}

void VentarisWindow::PolarCheckBoxA_Action(CheckBox* sender) { VectorCanvasA()->Refresh(true); }

void VentarisWindow::RectangularCheckBoxA_Action(CheckBox* sender) { PolarCheckBoxA_Action(sender); }

// ---- The question cycle of "Converting Vectors".

void VentarisWindow::ShowQuestionAnswerButtonA_Action(PushButton* sender) {
    VectorsUserAction action;
    if (ShowQuestionAnswerButtonA()->Caption() == QLatin1String("Show Answer")) {
        ShowAnswerA = true;
        ShowQuestionAnswerButtonA()->Caption(QStringLiteral("Create New Vector"));
    } else {
        ShowAnswerA = false;
        CreateRandomVector();
        ShowQuestionAnswerButtonA()->Caption(QStringLiteral("Show Answer"));
    }
    VectorCanvasA()->Refresh(true);
}

// Poses a new vector for the current view; the other view's pair is kept.
// Rnd stays below 1, so no value reaches its bar's maximum.
void VentarisWindow::CreateRandomVector() {
    VectorsUserAction action;
    if (VectorViewPopupMenuA()->ListIndex() == 0) {
        magnitudeScrollBarA()->Value(Trunc(100 * Rnd()));
        directionScrollBarA()->Value(Trunc(360 * Rnd()));
    } else {
        yScrollBarA()->Value(Trunc(200 * Rnd()));
        xScrollBarA()->Value(Trunc(200 * Rnd()));
    }
    ShowAnswerA = false;
}

// ---- Explanation text.

void VentarisWindow::InfoTextA() {
    const String text = VectorsExplanation(ExploreTestPopupMenuA()->ListIndex(), VectorViewPopupMenuA()->ListIndex(), CR);
    ShowExplanationText(ChallengeTextAreaA(), text);
}
