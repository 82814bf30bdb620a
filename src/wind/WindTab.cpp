// The "Wind" tab's window side: the wind model's window method, the step rows'
// read-outs, the scenario and challenge popups, the check boxes, the click on
// the diagram, the explanation text and the logo click with the answers.
// The diagram itself is in WindDiagram.cpp, the texts in WindTexts.cpp.
#include "app/VentarisWindow.h"
#include "platform/Format.h"
#include "sections/ExplanationText.h"
#include "ui/BigIdeasWindow.h"
#include "wind/WindModel.h"
#include "wind/WindTexts.h"

// ---------------------------------------------------------------- the wind model

// Runs the model with the window's drag coefficient and constants and leaves
// its results in the window's properties.
void VentarisWindow::CalculateWind(double latitude, double rotationPeriod, double layerHeight,
                                   double pressureGradient, double curvature, double radius) {
    WindState s;
    s.Cd = Cd;
    // Results the model may leave unwritten keep their previous values.
    s.Fc = Fc;
    s.Density = Density;
    s.Wgeo = Wgeo;
    s.Ufinal = Ufinal;
    s.Vfinal = Vfinal;
    s.WindIterationConverged = WindIterationConverged;
    ::CalculateWind(s, latitude, rotationPeriod, layerHeight, pressureGradient, curvature, radius, Pi, DtR);
    Fc = s.Fc;
    Density = s.Density;
    Wgeo = s.Wgeo;
    Ufinal = s.Ufinal;
    Vfinal = s.Vfinal;
    WindIterationConverged = s.WindIterationConverged;
}

// ---------------------------------------------------------------- step rows

// Latitude in half degrees: 90ºN at 0, the equator at 180, 90ºS at 360.
void VentarisWindow::LatitudeScrollBarE_ValueChanged(ScrollBar* sender) {
    const std::int64_t v = LatitudeScrollBarE()->Value();
    if (v < 180)
        LatitudeOutLabelE()->Caption(Str((180 - v) / 2.0) + QStringLiteral("ºN"));
    else if (v > 180)
        LatitudeOutLabelE()->Caption(Str((v - 180) / 2.0) + QStringLiteral("ºS"));
    else
        LatitudeOutLabelE()->Caption(QStringLiteral("0º"));
    WindCanvasE()->Refresh(true);
}

// Pressure gradient in tenths of a mb per 100 km. Around a high it is capped
// at 1.5: the write raises this handler again, which writes the read-out.
void VentarisWindow::PGFScrollBarE_ValueChanged(ScrollBar* sender) {
    const std::int64_t v = PGFScrollBarE()->Value();
    if (WindPopupMenuE()->ListIndex() == 2 && v > 15) {
        PGFScrollBarE()->Value(15);
        return;
    }
    PGFOutLabelE()->Caption(Str(v / 10.0) + QStringLiteral("mb/100km"));
    WindCanvasE()->Refresh(true);
}

// Drag coefficient in units of 1/500.
void VentarisWindow::FrictionScrollBarE_ValueChanged(ScrollBar* sender) {
    FrictionOutLabelE()->Caption(Str(FrictionScrollBarE()->Value() / 500.0));
    WindCanvasE()->Refresh(true);
}

// ---------------------------------------------------------------- check boxes and the click

// The diagram reads all five boxes when it paints.
void VentarisWindow::ShowWindCheckBoxE_Action(CheckBox* sender) { WindCanvasE()->Refresh(true); }
void VentarisWindow::ShowPGFCheckBoxE_Action(CheckBox* sender) { ShowWindCheckBoxE_Action(sender); }
void VentarisWindow::ShowFrictionCheckBoxE_Action(CheckBox* sender) { ShowWindCheckBoxE_Action(sender); }
void VentarisWindow::ShowCoriolisCheckBoxE_Action(CheckBox* sender) { ShowWindCheckBoxE_Action(sender); }
void VentarisWindow::ShowCentrifugalCheckBoxE_Action(CheckBox* sender) { ShowWindCheckBoxE_Action(sender); }

// Any click selects, at the next paint, the wind locations near it.
bool VentarisWindow::WindCanvasE_MouseDown(Canvas* sender, int X, int Y) {
    xDataE = X;
    yDataE = Y;
    OutputDataE = true;
    WindCanvasE()->Refresh(true);
    return false;
}

// ---------------------------------------------------------------- scenarios and challenges

void VentarisWindow::WindPopupMenuE_Change(PopupMenu* sender) {
    ChallengePopupMenuE()->DeleteAllRows();
    for (const String& caption : WindChallengeCaptions(WindPopupMenuE()->ListIndex()))
        ChallengePopupMenuE()->AddRow(caption);
    if (ChallengePopupMenuE()->ListCount() > 0) ChallengePopupMenuE()->ListIndex(0);

    if (WindPopupMenuE()->ListIndex() == 0) {
        OutputDataE = false;
        ShowCentrifugalCheckBoxE()->Visible(false);
    } else if (WindPopupMenuE()->ListIndex() == 1 || WindPopupMenuE()->ListIndex() == 2) {
        ShowCentrifugalCheckBoxE()->Visible(true);
    }
    // Highs have weak gradients: entering the high lowers the gradient to 1 mb/100 km.
    if (WindPopupMenuE()->ListIndex() == 2 && PGFScrollBarE()->Value() > 10) PGFScrollBarE()->Value(10);

    InfoTextE();
    WindCanvasE()->Refresh(true);
}

void VentarisWindow::ChallengePopupMenuE_Change(PopupMenu* sender) { InfoTextE(); }

void VentarisWindow::InfoTextE() {
    const String text = WindExplanationText(WindPopupMenuE()->ListIndex(), ChallengePopupMenuE()->ListIndex(), CR);
    ShowExplanationText(ChallengeTextAreaE(), text);
}

// The logo: the selected challenge's question and answer, then the tab's
// "Big Ideas", in the Big Ideas window.
bool VentarisWindow::QuillmoorCanvasE_MouseDown(Canvas* sender, int X, int Y) {
    ::StyledText st = ::BigIdeasWindow()->BigIdeasTextArea()->StyledText();
    const WindBigIdeas t = WindBigIdeasText(WindPopupMenuE()->ListIndex(), ChallengePopupMenuE()->ListIndex(), CR);
    st.Text(t.text);
    st.Bold(t.headingStart, 9, true);
    st.Size(0, Len(t.text), 20);
    st.Font(0, Len(t.text), QStringLiteral("Helvetica"));
    ::BigIdeasWindow()->Show();
    return false;
}
