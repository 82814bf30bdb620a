// The 38 step arrow canvases of the window, two beside each scroll bar. A
// press steps that bar by one unit; the bar's own change handler then writes
// its read-out and redraws. 35 of them share two painters, whose bodies bear
// the names of the first "Vectors" arrows that use them.
#include "app/VentarisWindow.h"
#include "geometry/StepArrowPainters.h"

// ---- Painters.
void VentarisWindow::directionDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) { PaintDirectionDecreaseStepArrow(g); }
// This is the shared increase painter. Seventeen increase canvases forward here, so a change to
// PaintIncreaseStepArrow redraws all eighteen alike.
void VentarisWindow::directionIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) { PaintIncreaseStepArrow(g); }
// This is the shared decrease painter, used by sixteen other decrease canvases. It differs from
// directionDecreaseCanvasA_Paint above, whose "-" is black and keeps the Graphics' starting text
// size.
void VentarisWindow::magnitudeDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) { PaintDecreaseStepArrow(g); }
// Forwarding passes sender and g unchanged. The shared bodies ignore sender and lay out only from
// g's width and height, so each canvas may have its own size.
void VentarisWindow::magnitudeIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// The y row of section A pairs as the magnitude row does: decrease takes the left triangle,
// increase the right.
void VentarisWindow::yDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::yIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// The x and y rows share both painters, so their arrows differ only in the size of their canvases.
void VentarisWindow::xDecreaseCanvasA_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::xIncreaseCanvasA_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// Section B's three rows forward to the section A painters. The Vec2 and Vec3 rows list increase
// before decrease, which changes nothing since each method stands alone.
void VentarisWindow::Vec1MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec1MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec2MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec2MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3MagYIncreaseCanvasB_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3MagYDecreaseCanvasB_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
// Section C has six rows, three MagY and three DirX, twelve canvases in all, and each forwards to
// one of the two shared painters.
void VentarisWindow::Vec2MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec2MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec1MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec1MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3MagYDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3MagYIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// The DirX rows reuse the plain "+" and "-" arrows; only section A's direction decrease has the
// black sign.
void VentarisWindow::Vec1DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec1DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec2DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec2DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3DirXDecreaseCanvasC_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::Vec3DirXIncreaseCanvasC_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// In section D the direction arrows take the shared painters, unlike the direction row of section
// A.
void VentarisWindow::DirectionDecreaseCanvasD_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::DirectionIncreaseCanvasD_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// Any one of these forwarders can be pointed at another painter alone. The rest are unaffected as
// long as the two section A methods keep their bodies.
void VentarisWindow::MagnitudeIncreaseCanvasD_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::MagnitudeDecreaseCanvasD_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
// The latitude pair has its own painters, both at text size 8. The left triangle carries "N" and
// lowers the latitude bar; the right carries "S" and raises it.
void VentarisWindow::LatitudeDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) { PaintLatitudeDecreaseStepArrow(g); }
void VentarisWindow::LatitudeIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) { PaintLatitudeIncreaseStepArrow(g); }
// The PGF and friction rows of section E go back to the shared painters.
void VentarisWindow::PGFDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::PGFIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::FrictionDecreaseCanvasE_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }
void VentarisWindow::FrictionIncreaseCanvasE_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
// Rotation, like every row except direction A and latitude, uses only the shared painters.
void VentarisWindow::RotationIncreaseCanvasF_Paint(Canvas* sender, Graphics& g) { directionIncreaseCanvasA_Paint(sender, g); }
void VentarisWindow::RotationDecreaseCanvasF_Paint(Canvas* sender, Graphics& g) { magnitudeDecreaseCanvasA_Paint(sender, g); }

// ---- Presses: each steps the scroll bar of its own row.
bool VentarisWindow::directionDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(directionScrollBarA()); }
// X and Y are ignored: a press anywhere on the canvas steps by one, whatever LineStep the bar has.
bool VentarisWindow::directionIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(directionScrollBarA()); }
// Only the left button reaches here, once per press. Holding the button does not repeat the step,
// and the false return means later moves raise no MouseDrag.
bool VentarisWindow::magnitudeDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(magnitudeScrollBarA()); }
// At the bar's maximum the press changes nothing and raises no ValueChanged, so the read-out stays
// as it is.
bool VentarisWindow::magnitudeIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(magnitudeScrollBarA()); }
// Each Decrease press calls StepScrollBarDown and each Increase press calls StepScrollBarUp;
// swapping them would make the "-" arrow raise the value.
bool VentarisWindow::yDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(yScrollBarA()); }
bool VentarisWindow::yIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(yScrollBarA()); }
bool VentarisWindow::xDecreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(xScrollBarA()); }
bool VentarisWindow::xIncreaseCanvasA_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(xScrollBarA()); }
// The bar is fetched through its accessor at every press rather than held by the canvas.
bool VentarisWindow::Vec1MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec1MagYScrollBarB()); }
bool VentarisWindow::Vec1MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec1MagYScrollBarB()); }
bool VentarisWindow::Vec2MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec2MagYScrollBarB()); }
bool VentarisWindow::Vec2MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec2MagYScrollBarB()); }
bool VentarisWindow::Vec3MagYIncreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec3MagYScrollBarB()); }
bool VentarisWindow::Vec3MagYDecreaseCanvasB_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec3MagYScrollBarB()); }
// Section C steps through the C accessors, not the B ones of the same vector names.
bool VentarisWindow::Vec2MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec2MagYScrollBarC()); }
bool VentarisWindow::Vec2MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec2MagYScrollBarC()); }
bool VentarisWindow::Vec1MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec1MagYScrollBarC()); }
bool VentarisWindow::Vec1MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec1MagYScrollBarC()); }
bool VentarisWindow::Vec3MagYDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec3MagYScrollBarC()); }
bool VentarisWindow::Vec3MagYIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec3MagYScrollBarC()); }
// The DirX rows step by one unit too. What one unit means for a direction comes from the bar's
// range, not from here.
bool VentarisWindow::Vec1DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec1DirXScrollBarC()); }
bool VentarisWindow::Vec1DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec1DirXScrollBarC()); }
bool VentarisWindow::Vec2DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec2DirXScrollBarC()); }
bool VentarisWindow::Vec2DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec2DirXScrollBarC()); }
bool VentarisWindow::Vec3DirXDecreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(Vec3DirXScrollBarC()); }
bool VentarisWindow::Vec3DirXIncreaseCanvasC_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(Vec3DirXScrollBarC()); }
// Section D's direction and magnitude presses follow the same decrease-down, increase-up pairing
// as every other row.
bool VentarisWindow::DirectionDecreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(DirectionScrollBarD()); }
bool VentarisWindow::DirectionIncreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(DirectionScrollBarD()); }
bool VentarisWindow::MagnitudeIncreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(MagnitudeScrollBarD()); }
bool VentarisWindow::MagnitudeDecreaseCanvasD_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(MagnitudeScrollBarD()); }
// The latitude bar steps like the rest; its limits come from its own Minimum and Maximum, which
// the step reads afresh at each press.
bool VentarisWindow::LatitudeDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(LatitudeScrollBarE()); }
bool VentarisWindow::LatitudeIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(LatitudeScrollBarE()); }
// PGF and friction presses each touch only their own bar; nothing else is recomputed here.
bool VentarisWindow::PGFDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(PGFScrollBarE()); }
bool VentarisWindow::PGFIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(PGFScrollBarE()); }
bool VentarisWindow::FrictionDecreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(FrictionScrollBarE()); }
bool VentarisWindow::FrictionIncreaseCanvasE_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(FrictionScrollBarE()); }
// Rotation, like every row, returns false, so dragging off the arrow never reaches the scroll bar.
bool VentarisWindow::RotationIncreaseCanvasF_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarUp(RotationScrollBarF()); }
bool VentarisWindow::RotationDecreaseCanvasF_MouseDown(Canvas* sender, int X, int Y) { return StepScrollBarDown(RotationScrollBarF()); }
