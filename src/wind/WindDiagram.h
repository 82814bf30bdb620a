// The wind-forces diagram of the "Wind" tab: the isobars of the chosen wind
// scenario (straight isobars, a low, a high) with the balanced wind and the
// forces on the air as colour-coded arrows, and their read-outs.
//
// The diagram draws through the small WindDrawing interface, so that the
// canvas, Save Diagram and the tests (which record what is drawn) all run the
// same code. VentarisWindow::DrawWindForcesDiagram draws it on a Graphics.
#pragma once

#include "platform/Types.h"

class Graphics;
class VentarisWindow;

// What the wind-forces diagram draws with: the drawing state it sets, and the
// five drawing calls it makes. Texts are in "Helvetica", baseline at y.
class WindDrawing {
public:
    virtual ~WindDrawing() = default;
    virtual void SetColor(Color c) = 0;
    virtual void SetPenWidth(double w) = 0;
    virtual void SetTextSize(double size) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void DrawString(const String& text, double x, double y) = 0;
};

// Draws on a Graphics.
class GraphicsWindDrawing : public WindDrawing {
public:
    explicit GraphicsWindDrawing(Graphics& g);
    void SetColor(Color c) override;
    void SetPenWidth(double w) override;
    void SetTextSize(double size) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawOval(double x, double y, double w, double h) override;
    void DrawString(const String& text, double x, double y) override;

private:
    Graphics& g_;
};

// The diagram's colours.
namespace windcolors {
inline const Color kIsobar = RGB(175, 175, 175);       // isobars, their labels, captions, titles
inline const Color kWind = RGB(0, 0, 0);               // wind arrows and read-outs
inline const Color kPgf = RGB(255, 0, 0);              // pressure-gradient force
inline const Color kCoriolis = RGB(0, 0, 255);         // Coriolis force
inline const Color kFriction = RGB(0, 200, 0);         // friction
inline const Color kCentrifugal = RGB(0, 200, 200);    // centrifugal force (curved isobars)
inline const Color kHighlight = RGB(255, 255, 0);      // ring round a clicked wind location
inline const Color kUnbalanced = RGB(255, 125, 0);     // "Unbalanced set of forces ..." text
}  // namespace windcolors

// Draws the whole diagram of the window's current "Wind" tab state on a
// target of `width` x `height` pixels. Reads the tab's controls and the
// clicked point; writes Cd, centerX, centerY and, through the model and the
// arrow heads, Fc, Density, Wgeo, Ufinal, Vfinal, WindIterationConverged and
// aX1..aY2. Changes no control.
void DrawWindForcesDiagramOn(class VentarisWindow& w, WindDrawing& d, int width, int height);
