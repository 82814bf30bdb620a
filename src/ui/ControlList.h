// The main window's controls in creation order, and the events each
// handles, as X-macro lists of (name, class) and (control, class, event).
#pragma once

// Each entry is X(name, class) on its own line, and every line but the last ends in a backslash,
// so an entry added at the end needs a backslash on the line before it. The classes are the eight
// that BuildControl can make. Names are used exactly as written, case included
// (magnitudeScrollBarA next to MagnitudeScrollBarD, SeasonPopupMenuf), and the handler list must
// spell them the same way. The order is the order of creation.
#define VENTARIS_CONTROLS(X) \
    X(NavigationTabPanel, TabPanel) \
    X(ForcesCanvas, Canvas) \
    X(MagnitudeScrollBarD, ScrollBar) \
    X(MagnitudeLabelD, Label) \
    X(BalancedForcesPopupMenuD, PopupMenu) \
    X(IntroductionCanvas, Canvas) \
    X(AddingVectorsCanvasC, Canvas) \
    X(Vec1MagYScrollBarC, ScrollBar) \
    X(Vec2MagYScrollBarC, ScrollBar) \
    X(Vec1LabelC, Label) \
    X(NumberVectorsPopupMenuC, PopupMenu) \
    X(VectorCanvasA, Canvas) \
    X(magnitudeScrollBarA, ScrollBar) \
    X(magnitudeLabelA, Label) \
    X(WindCanvasE, Canvas) \
    X(WindPopupMenuE, PopupMenu) \
    X(LatitudeLabelE, Label) \
    X(ZLabelE, Label) \
    X(HowAddPopupMenuC, PopupMenu) \
    X(ZOutLabelE, Label) \
    X(magnitudeOutLabelA, Label) \
    X(Vec2MagYOutLabelC, Label) \
    X(Vec1MagYOutLabelC, Label) \
    X(QuillmoorCanvasA, Canvas) \
    X(QuillmoorCanvas0, Canvas) \
    X(QuillmoorCanvasD, Canvas) \
    X(QuillmoorCanvasE, Canvas) \
    X(MagnitudeOutLabelD, Label) \
    X(AboutCanvas, Canvas) \
    X(ChallengePopupMenuE, PopupMenu) \
    X(directionScrollBarA, ScrollBar) \
    X(directionOutLabelA, Label) \
    X(VectorsFromOriginCheckBoxC, CheckBox) \
    X(ChallengeTextAreaE, TextArea) \
    X(ChallengeTextAreaD, TextArea) \
    X(ChallengeTextAreaC, TextArea) \
    X(ChallengeTextAreaA, TextArea) \
    X(directionDecreaseCanvasA, Canvas) \
    X(directionIncreaseCanvasA, Canvas) \
    X(magnitudeDecreaseCanvasA, Canvas) \
    X(magnitudeIncreaseCanvasA, Canvas) \
    X(Vec2MagYDecreaseCanvasC, Canvas) \
    X(Vec2MagYIncreaseCanvasC, Canvas) \
    X(Vec1MagYDecreaseCanvasC, Canvas) \
    X(Vec1MagYIncreaseCanvasC, Canvas) \
    X(LatitudeDecreaseCanvasE, Canvas) \
    X(LatitudeIncreaseCanvasE, Canvas) \
    X(yScrollBarA, ScrollBar) \
    X(YdirectionLabelA, Label) \
    X(yOutLabelA, Label) \
    X(yDecreaseCanvasA, Canvas) \
    X(yIncreaseCanvasA, Canvas) \
    X(xScrollBarA, ScrollBar) \
    X(XdirectionLabelA, Label) \
    X(xDecreaseCanvasA, Canvas) \
    X(xIncreaseCanvasA, Canvas) \
    X(xOutLabelA, Label) \
    X(Vec2LabelC, Label) \
    X(Vec3MagYScrollBarC, ScrollBar) \
    X(Vec3MagYDecreaseCanvasC, Canvas) \
    X(Vec3MagYIncreaseCanvasC, Canvas) \
    X(Vec3LabelC, Label) \
    X(Vec3MagYOutLabelC, Label) \
    X(directionLabelA, Label) \
    X(LatitudeOutLabelE, Label) \
    X(PGFScrollBarE, ScrollBar) \
    X(PGFLabelE, Label) \
    X(PGFDecreaseCanvasE, Canvas) \
    X(PGFIncreaseCanvasE, Canvas) \
    X(PGFOutLabelE, Label) \
    X(FrictionScrollBarE, ScrollBar) \
    X(FrictionLabelE, Label) \
    X(FrictionDecreaseCanvasE, Canvas) \
    X(FrictionIncreaseCanvasE, Canvas) \
    X(FrictionOutLabelE, Label) \
    X(Vec1DirXScrollBarC, ScrollBar) \
    X(Vec1DirXDecreaseCanvasC, Canvas) \
    X(Vec1DirXIncreaseCanvasC, Canvas) \
    X(Vec1DirXOutLabelC, Label) \
    X(Vec2DirXScrollBarC, ScrollBar) \
    X(Vec2DirXDecreaseCanvasC, Canvas) \
    X(Vec2DirXIncreaseCanvasC, Canvas) \
    X(Vec2DirXOutLabelC, Label) \
    X(Vec3DirXScrollBarC, ScrollBar) \
    X(Vec3DirXDecreaseCanvasC, Canvas) \
    X(Vec3DirXIncreaseCanvasC, Canvas) \
    X(Vec3DirXOutLabelC, Label) \
    X(ShowQuestionAnswerButtonA, PushButton) \
    X(MagDirComponentsPopupMenuC, PopupMenu) \
    X(V1YLabelC, Label) \
    X(V1XLabelC, Label) \
    X(V2YLabelC, Label) \
    X(V2XLabelC, Label) \
    X(V3YLabelC, Label) \
    X(V3XLabelC, Label) \
    X(ShowResultantCheckBoxC, CheckBox) \
    X(AddingColorVectorsCanvasB, Canvas) \
    X(ColorSpacePopupMenuB, PopupMenu) \
    X(V1YLabelB, Label) \
    X(Vec1LabelB, Label) \
    X(Vec1MagYDecreaseCanvasB, Canvas) \
    X(Vec1MagYScrollBarB, ScrollBar) \
    X(Vec1MagYIncreaseCanvasB, Canvas) \
    X(Vec2MagYIncreaseCanvasB, Canvas) \
    X(Vec2MagYScrollBarB, ScrollBar) \
    X(Vec2MagYDecreaseCanvasB, Canvas) \
    X(V2YLabelB, Label) \
    X(Vec2LabelB, Label) \
    X(Vec3MagYIncreaseCanvasB, Canvas) \
    X(Vec3MagYScrollBarB, ScrollBar) \
    X(Vec3MagYDecreaseCanvasB, Canvas) \
    X(V3YLabelB, Label) \
    X(Vec3LabelB, Label) \
    X(ShowColorCubeCheckBoxB, CheckBox) \
    X(ShowResultantCheckBoxB, CheckBox) \
    X(ChallengeTextAreaB, TextArea) \
    X(QuillmoorCanvasB, Canvas) \
    X(QuillmoorCanvasC, Canvas) \
    X(Vec1MagYOutLabelB, Label) \
    X(Vec2MagYOutLabelB, Label) \
    X(Vec3MagYOutLabelB, Label) \
    X(ReverseOrderCheckBoxC, CheckBox) \
    X(DirectionLabelD, Label) \
    X(DirectionDecreaseCanvasD, Canvas) \
    X(DirectionScrollBarD, ScrollBar) \
    X(DirectionIncreaseCanvasD, Canvas) \
    X(DirectionOutLabelD, Label) \
    X(NumberForcesPopupMenuD, PopupMenu) \
    X(NewForcesButtonD, PushButton) \
    X(LatitudeScrollBarE, ScrollBar) \
    X(ShowWindCheckBoxE, CheckBox) \
    X(ShowPGFCheckBoxE, CheckBox) \
    X(ExploreTestPopupMenuA, PopupMenu) \
    X(VectorViewPopupMenuA, PopupMenu) \
    X(BalancedButtonD, PushButton) \
    X(UnbalancedButtonD, PushButton) \
    X(MagnitudeIncreaseCanvasD, Canvas) \
    X(MagnitudeDecreaseCanvasD, Canvas) \
    X(ShowResultantCheckBoxD, CheckBox) \
    X(ShowAnswerButtonD, PushButton) \
    X(GlobalWindCanvasF, Canvas) \
    X(SeasonPopupMenuf, PopupMenu) \
    X(ShowFrictionCheckBoxE, CheckBox) \
    X(ShowCoriolisCheckBoxE, CheckBox) \
    X(ShowCentrifugalCheckBoxE, CheckBox) \
    X(RotationOutLabelF, Label) \
    X(RotationIncreaseCanvasF, Canvas) \
    X(RotationScrollBarF, ScrollBar) \
    X(RotationDecreaseCanvasF, Canvas) \
    X(RotationLabelF, Label) \
    X(ChallengeTextAreaF, TextArea) \
    X(QuillmoorCanvasF, Canvas) \
    X(IntroductionPopupMenu, PopupMenu) \
    X(OverviewLabel, Label) \
    X(ReverseOrderCheckBoxB, CheckBox) \
    X(PolarCheckBoxA, CheckBox) \
    X(RectangularCheckBoxA, CheckBox) \
    X(ShowComponentsCheckBoxB, CheckBox) \
    X(ShowColorCheckBoxB, CheckBox) \
    X(ShowPolarCheckBoxC, CheckBox) \
    X(ShowRectangularCheckBoxC, CheckBox)

// Each entry is X(control, class, event), and a control has one entry per event it handles:
// ForcesCanvas has Paint, MouseDown and MouseDrag, and every Decrease and Increase canvas has
// Paint and MouseDown. The class must match the control's entry in VENTARIS_CONTROLS. No Label or
// TextArea has an entry, so those controls get no events through this list. The entry AboutCanvas,
// Canvas, Paint corresponds to VentarisWindow::AboutCanvas_Paint(Canvas*, Graphics&).
#define VENTARIS_HANDLERS(X) \
    X(NavigationTabPanel, TabPanel, Change) \
    X(ForcesCanvas, Canvas, Paint) \
    X(ForcesCanvas, Canvas, MouseDown) \
    X(ForcesCanvas, Canvas, MouseDrag) \
    X(MagnitudeScrollBarD, ScrollBar, ValueChanged) \
    X(BalancedForcesPopupMenuD, PopupMenu, Change) \
    X(IntroductionCanvas, Canvas, Paint) \
    X(AddingVectorsCanvasC, Canvas, Paint) \
    X(Vec1MagYScrollBarC, ScrollBar, ValueChanged) \
    X(Vec2MagYScrollBarC, ScrollBar, ValueChanged) \
    X(NumberVectorsPopupMenuC, PopupMenu, Change) \
    X(VectorCanvasA, Canvas, Paint) \
    X(VectorCanvasA, Canvas, MouseDown) \
    X(VectorCanvasA, Canvas, MouseDrag) \
    X(magnitudeScrollBarA, ScrollBar, ValueChanged) \
    X(WindCanvasE, Canvas, Paint) \
    X(WindCanvasE, Canvas, MouseDown) \
    X(WindPopupMenuE, PopupMenu, Change) \
    X(HowAddPopupMenuC, PopupMenu, Change) \
    X(QuillmoorCanvasA, Canvas, MouseDown) \
    X(QuillmoorCanvas0, Canvas, MouseDown) \
    X(QuillmoorCanvasD, Canvas, MouseDown) \
    X(QuillmoorCanvasE, Canvas, MouseDown) \
    X(AboutCanvas, Canvas, Paint) \
    X(ChallengePopupMenuE, PopupMenu, Change) \
    X(directionScrollBarA, ScrollBar, ValueChanged) \
    X(directionScrollBarA, ScrollBar, MouseMove) \
    X(VectorsFromOriginCheckBoxC, CheckBox, Action) \
    X(directionDecreaseCanvasA, Canvas, Paint) \
    X(directionDecreaseCanvasA, Canvas, MouseDown) \
    X(directionIncreaseCanvasA, Canvas, Paint) \
    X(directionIncreaseCanvasA, Canvas, MouseDown) \
    X(magnitudeDecreaseCanvasA, Canvas, Paint) \
    X(magnitudeDecreaseCanvasA, Canvas, MouseDown) \
    X(magnitudeIncreaseCanvasA, Canvas, Paint) \
    X(magnitudeIncreaseCanvasA, Canvas, MouseDown) \
    X(Vec2MagYDecreaseCanvasC, Canvas, Paint) \
    X(Vec2MagYDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec2MagYIncreaseCanvasC, Canvas, Paint) \
    X(Vec2MagYIncreaseCanvasC, Canvas, MouseDown) \
    X(Vec1MagYDecreaseCanvasC, Canvas, Paint) \
    X(Vec1MagYDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec1MagYIncreaseCanvasC, Canvas, Paint) \
    X(Vec1MagYIncreaseCanvasC, Canvas, MouseDown) \
    X(LatitudeDecreaseCanvasE, Canvas, Paint) \
    X(LatitudeDecreaseCanvasE, Canvas, MouseDown) \
    X(LatitudeIncreaseCanvasE, Canvas, Paint) \
    X(LatitudeIncreaseCanvasE, Canvas, MouseDown) \
    X(yScrollBarA, ScrollBar, ValueChanged) \
    X(yDecreaseCanvasA, Canvas, Paint) \
    X(yDecreaseCanvasA, Canvas, MouseDown) \
    X(yIncreaseCanvasA, Canvas, Paint) \
    X(yIncreaseCanvasA, Canvas, MouseDown) \
    X(xScrollBarA, ScrollBar, ValueChanged) \
    X(xDecreaseCanvasA, Canvas, Paint) \
    X(xDecreaseCanvasA, Canvas, MouseDown) \
    X(xIncreaseCanvasA, Canvas, Paint) \
    X(xIncreaseCanvasA, Canvas, MouseDown) \
    X(Vec3MagYScrollBarC, ScrollBar, ValueChanged) \
    X(Vec3MagYDecreaseCanvasC, Canvas, Paint) \
    X(Vec3MagYDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec3MagYIncreaseCanvasC, Canvas, Paint) \
    X(Vec3MagYIncreaseCanvasC, Canvas, MouseDown) \
    X(PGFScrollBarE, ScrollBar, ValueChanged) \
    X(PGFDecreaseCanvasE, Canvas, Paint) \
    X(PGFDecreaseCanvasE, Canvas, MouseDown) \
    X(PGFIncreaseCanvasE, Canvas, Paint) \
    X(PGFIncreaseCanvasE, Canvas, MouseDown) \
    X(FrictionScrollBarE, ScrollBar, ValueChanged) \
    X(FrictionDecreaseCanvasE, Canvas, Paint) \
    X(FrictionDecreaseCanvasE, Canvas, MouseDown) \
    X(FrictionIncreaseCanvasE, Canvas, Paint) \
    X(FrictionIncreaseCanvasE, Canvas, MouseDown) \
    X(Vec1DirXScrollBarC, ScrollBar, ValueChanged) \
    X(Vec1DirXDecreaseCanvasC, Canvas, Paint) \
    X(Vec1DirXDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec1DirXIncreaseCanvasC, Canvas, Paint) \
    X(Vec1DirXIncreaseCanvasC, Canvas, MouseDown) \
    X(Vec2DirXScrollBarC, ScrollBar, ValueChanged) \
    X(Vec2DirXDecreaseCanvasC, Canvas, Paint) \
    X(Vec2DirXDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec2DirXIncreaseCanvasC, Canvas, Paint) \
    X(Vec2DirXIncreaseCanvasC, Canvas, MouseDown) \
    X(Vec3DirXScrollBarC, ScrollBar, ValueChanged) \
    X(Vec3DirXDecreaseCanvasC, Canvas, Paint) \
    X(Vec3DirXDecreaseCanvasC, Canvas, MouseDown) \
    X(Vec3DirXIncreaseCanvasC, Canvas, Paint) \
    X(Vec3DirXIncreaseCanvasC, Canvas, MouseDown) \
    X(ShowQuestionAnswerButtonA, PushButton, Action) \
    X(MagDirComponentsPopupMenuC, PopupMenu, Change) \
    X(ShowResultantCheckBoxC, CheckBox, Action) \
    X(AddingColorVectorsCanvasB, Canvas, Paint) \
    X(ColorSpacePopupMenuB, PopupMenu, Change) \
    X(Vec1MagYDecreaseCanvasB, Canvas, Paint) \
    X(Vec1MagYDecreaseCanvasB, Canvas, MouseDown) \
    X(Vec1MagYScrollBarB, ScrollBar, ValueChanged) \
    X(Vec1MagYIncreaseCanvasB, Canvas, Paint) \
    X(Vec1MagYIncreaseCanvasB, Canvas, MouseDown) \
    X(Vec2MagYIncreaseCanvasB, Canvas, Paint) \
    X(Vec2MagYIncreaseCanvasB, Canvas, MouseDown) \
    X(Vec2MagYScrollBarB, ScrollBar, ValueChanged) \
    X(Vec2MagYDecreaseCanvasB, Canvas, Paint) \
    X(Vec2MagYDecreaseCanvasB, Canvas, MouseDown) \
    X(Vec3MagYIncreaseCanvasB, Canvas, Paint) \
    X(Vec3MagYIncreaseCanvasB, Canvas, MouseDown) \
    X(Vec3MagYScrollBarB, ScrollBar, ValueChanged) \
    X(Vec3MagYDecreaseCanvasB, Canvas, Paint) \
    X(Vec3MagYDecreaseCanvasB, Canvas, MouseDown) \
    X(ShowColorCubeCheckBoxB, CheckBox, Action) \
    X(ShowResultantCheckBoxB, CheckBox, Action) \
    X(QuillmoorCanvasB, Canvas, MouseDown) \
    X(QuillmoorCanvasC, Canvas, MouseDown) \
    X(ReverseOrderCheckBoxC, CheckBox, Action) \
    X(DirectionDecreaseCanvasD, Canvas, Paint) \
    X(DirectionDecreaseCanvasD, Canvas, MouseDown) \
    X(DirectionScrollBarD, ScrollBar, ValueChanged) \
    X(DirectionIncreaseCanvasD, Canvas, Paint) \
    X(DirectionIncreaseCanvasD, Canvas, MouseDown) \
    X(NumberForcesPopupMenuD, PopupMenu, Change) \
    X(NewForcesButtonD, PushButton, Action) \
    X(LatitudeScrollBarE, ScrollBar, ValueChanged) \
    X(ShowWindCheckBoxE, CheckBox, Action) \
    X(ShowPGFCheckBoxE, CheckBox, Action) \
    X(ExploreTestPopupMenuA, PopupMenu, Change) \
    X(VectorViewPopupMenuA, PopupMenu, Change) \
    X(BalancedButtonD, PushButton, Action) \
    X(UnbalancedButtonD, PushButton, Action) \
    X(MagnitudeIncreaseCanvasD, Canvas, Paint) \
    X(MagnitudeIncreaseCanvasD, Canvas, MouseDown) \
    X(MagnitudeDecreaseCanvasD, Canvas, Paint) \
    X(MagnitudeDecreaseCanvasD, Canvas, MouseDown) \
    X(ShowResultantCheckBoxD, CheckBox, Action) \
    X(ShowAnswerButtonD, PushButton, Action) \
    X(GlobalWindCanvasF, Canvas, Paint) \
    X(SeasonPopupMenuf, PopupMenu, Change) \
    X(ShowFrictionCheckBoxE, CheckBox, Action) \
    X(ShowCoriolisCheckBoxE, CheckBox, Action) \
    X(ShowCentrifugalCheckBoxE, CheckBox, Action) \
    X(RotationIncreaseCanvasF, Canvas, Paint) \
    X(RotationIncreaseCanvasF, Canvas, MouseDown) \
    X(RotationScrollBarF, ScrollBar, ValueChanged) \
    X(RotationDecreaseCanvasF, Canvas, Paint) \
    X(RotationDecreaseCanvasF, Canvas, MouseDown) \
    X(QuillmoorCanvasF, Canvas, MouseDown) \
    X(IntroductionPopupMenu, PopupMenu, Change) \
    X(ReverseOrderCheckBoxB, CheckBox, Action) \
    X(PolarCheckBoxA, CheckBox, Action) \
    X(RectangularCheckBoxA, CheckBox, Action) \
    X(ShowComponentsCheckBoxB, CheckBox, Action) \
    X(ShowColorCheckBoxB, CheckBox, Action) \
    X(ShowPolarCheckBoxC, CheckBox, Action) \
    X(ShowRectangularCheckBoxC, CheckBox, Action)
