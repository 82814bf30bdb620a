/*
 * Places and prepares the main window when it opens, and quits the application when it closes.
 * PlaceMainWindow does the placement arithmetic on its own, so Event_Open only feeds it the first
 * screen's size and applies the result.
 */
#include "app/OpenClose.h"

#include "app/VentarisWindow.h"
#include "platform/Dialogs.h"
#include "platform/WindowSystem.h"
#include "ui/BigIdeasWindow.h"

WindowPlacement PlaceMainWindow(std::int64_t screenWidth, std::int64_t screenHeight, std::int64_t windowWidth,
                                std::int64_t windowHeight, std::int64_t minHeight) {
    WindowPlacement p;
    p.shortScreen = screenHeight < minHeight + 20;
    p.height = p.shortScreen ? minHeight : windowHeight;
    // For example, a 1920 x 1080 screen with an 800 x 700 window and a 600 minimum keeps the
    // height at 700, with top = Trunc(20 + 380 * 0.5) = 210 and left = Trunc(1120 * 0.5) = 560.
    p.top = Trunc(20 + static_cast<double>(screenHeight - p.height) * 0.5);
    p.left = Trunc(static_cast<double>(screenWidth - windowWidth) * 0.5);
    return p;
}

void VentarisWindow::Event_Open() {
    spaceDot = 3;
    ShowAnswerA = false;
    ShowQuestionAnswerButtonA()->Caption(QStringLiteral("Show Vector Details"));
    magnitudeScrollBarA()->Value(40);
    directionScrollBarA()->Value(45);

    for (Control* c : std::initializer_list<Control*>{
             Vec3LabelC(), V3YLabelC(), V3XLabelC(), Vec3MagYDecreaseCanvasC(), Vec3MagYScrollBarC(),
             Vec3MagYIncreaseCanvasC(), Vec3MagYOutLabelC(), Vec3DirXDecreaseCanvasC(), Vec3DirXScrollBarC(),
             Vec3DirXIncreaseCanvasC(), Vec3DirXOutLabelC(), ReverseOrderCheckBoxC()})
        c->Visible(false);

    for (Label* l : {MagnitudeLabelD(), MagnitudeOutLabelD(), DirectionLabelD(), DirectionOutLabelD()}) {
        l->Bold(true);
        l->TextColor(RGB(0, 0, 255));
    }

    CheckAnswerD = false;
    ShowHideVecotrInfoD(true, false, true, false);

    // The window's own Width, Height and MinHeight go in, so a short screen shrinks the window to
    // its minimum before it is moved.
    const ScreenInfo screen = Screen(0);
    const WindowPlacement place = PlaceMainWindow(screen.Width, screen.Height, Width(), Height(), MinHeight());
    if (place.shortScreen) {
        Height(static_cast<int>(place.height));
        ::BigIdeasWindow()->Height(MinHeight());
    }
    Top(static_cast<int>(place.top));
    Left(static_cast<int>(place.left));
    ::BigIdeasWindow()->Height(Height());
    ::BigIdeasWindow()->Hide();

    // Pi and DtR, which is Pi / 180, are set only here, so any section math that runs before Open
    // sees zero for both.
    CR = Chr(13);
    Pi = 3.141592654;
    DtR = 0.017453292522222223;
}

void VentarisWindow::Event_Close() { Quit(0); }
