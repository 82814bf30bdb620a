#include "sections/forces/ForcesVerdict.h"

#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QTimer>
#include <QVariant>

namespace {
// Kept on the canvas's widget, so that it lives and dies with the canvas.
constexpr const char* kArmed = "ventarisForcesVerdictArmed";
}  // namespace

void RequestForcesRedraw(Canvas* canvas) {
    if (QWidget* w = canvas->widget()) w->setProperty(kArmed, true);
    canvas->Refresh(true);
}

void ShowForcesVerdictAfterPaint(Canvas* canvas, const String& verdict) {
    QWidget* w = canvas->widget();
    if (!w || !w->property(kArmed).toBool()) return;
    w->setProperty(kArmed, false);
    if (verdict.isEmpty()) return;
    // Queued with the widget as context: dropped if the canvas goes first.
    QTimer::singleShot(0, w, [verdict] { MsgBox(verdict); });
}
