// The main window. Every section of the program lives in this one class:
// the accessors of its 161 controls, their event handlers and the section
// methods. Its methods are defined in the folders of the sections they serve.
#pragma once

#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Window.h"
#include "ui/ControlList.h"

#include <array>
#include <cstdint>

class VentarisWindow : public Window {
public:
    VentarisWindow();
    ~VentarisWindow() override;

    // ---- Shared properties (all zero, false or empty until Open sets them).
    String CR;
    double Pi = 0;
    double DtR = 0;
    bool ShowAnswerA = false;
    std::array<double, 6> fMagnitude{};
    std::array<double, 6> fTheta{};
    std::array<double, 6> fX{};
    std::array<double, 6> fY{};
    bool ShowAnswerD = false;
    bool CheckAnswerD = false;
    bool AnswerD = false;
    double Ufinal = 0;
    double Vfinal = 0;
    double Fc = 0;
    double Density = 0;
    double Cd = 0;
    double Wgeo = 0;
    bool OutputDataE = false;
    double xDataE = 0;
    double yDataE = 0;
    std::array<std::int64_t, 5> canvasX{};
    std::array<std::int64_t, 5> canvasY{};
    std::int64_t canvasXmin = 0;
    std::int64_t canvasXmax = 0;
    std::int64_t canvasYmin = 0;
    std::int64_t canvasYmax = 0;
    double centerX = 0;
    double centerY = 0;
    std::int64_t canvasRadius = 0;
    bool WindIterationConverged = false;
    std::int64_t aX1 = 0;
    std::int64_t aX2 = 0;
    std::int64_t aY1 = 0;
    std::int64_t aY2 = 0;
    std::int64_t spaceDot = 0;

    // ---- Frame.
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void _CreateControls5();
    void AddMenuHandlers(Window* w) override;
    void Event_Open() override;
    void Event_Close() override;
    bool _FileSaveDiagram_Action();

    // ---- Control accessors: one per control, named exactly like it.
#define VENTARIS_DECLARE_ACCESSOR(name, cls) cls* name();
    VENTARIS_CONTROLS(VENTARIS_DECLARE_ACCESSOR)
#undef VENTARIS_DECLARE_ACCESSOR

    // ---- Menu-item accessors.
    MenuItem* EditMenu();
    MenuItem* EditSelmectAll();
    MenuItem* EditSeparator2();
    MenuItem* EditClear();
    MenuItem* EditPaste();
    MenuItem* EditCopy();
    MenuItem* EditCut();
    MenuItem* EditSeparator1();
    MenuItem* EditUndo();
    MenuItem* FileMenu();
    QuitMenuItem* FileQuit();
    MenuItem* FileSaveDiagram();

    // ---- Control event handlers, named after the control and the event.
#define VENTARIS_SIG_Paint(fn, cls) void fn(cls* sender, Graphics& g)
#define VENTARIS_SIG_MouseDown(fn, cls) bool fn(cls* sender, int X, int Y)
#define VENTARIS_SIG_MouseDrag(fn, cls) void fn(cls* sender, int X, int Y)
#define VENTARIS_SIG_MouseMove(fn, cls) void fn(cls* sender, int X, int Y)
#define VENTARIS_SIG_ValueChanged(fn, cls) void fn(cls* sender)
#define VENTARIS_SIG_Change(fn, cls) void fn(cls* sender)
#define VENTARIS_SIG_Action(fn, cls) void fn(cls* sender)
#define VENTARIS_DECLARE_HANDLER(ctl, cls, ev) VENTARIS_SIG_##ev(ctl##_##ev, cls);
    VENTARIS_HANDLERS(VENTARIS_DECLARE_HANDLER)
#undef VENTARIS_DECLARE_HANDLER

    // ---- Section methods.
    double CalculateTheta(double x, double y);
    void CreateVectorsForAdding();
    void CreateRandomVector();
    void CreateRandomForces();
    void CalculateWind(double latitude, double rotationPeriod, double layerHeight, double pressureGradient,
                       double curvature, double radius);
    void InfoTextA();
    void InfoTextB();
    void InfoTextC();
    void InfoTextD();
    void ShowHideVecotrInfoD(bool a, bool b, bool c, bool d);
    void ShowHideVecotrInfoA(bool a, bool b);
    void UpdateXscrollbarA();
    void UpdateYscrollbarA();
    void InfoTextE();
    void InfoTextF();
    void CalculateArrowHead(double theta);

    // ---- Section diagrams: each draws its whole diagram on a Graphics of
    // the given size. The canvases' Paint events and Save Diagram use them.
    void DrawVectorPlot(Graphics& g, int width, int height);
    void DrawColorVectorDiagram(Graphics& g, int width, int height);
    void DrawAddingVectorsPlot(Graphics& g, int width, int height);
    // Returns the verdict message the canvas shows after painting, if any.
    String DrawBalancedForcesDiagram(Graphics& g, int width, int height);
    void DrawWindForcesDiagram(Graphics& g, int width, int height);
    void DrawGlobalWindDiagram(Graphics& g, int width, int height);

private:
    void createControlRange(int firstPlace, int lastPlace);
    void wireHandlers(Control* control);
};

// The main window's implicit instance, created and built on first use.
class VentarisWindow* VentarisWindow();
