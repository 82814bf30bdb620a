/*
 * Builds the main window: Layout attaches the shared menu bar and applies the stored design, and
 * CreateControls builds the controls in six ranges of places, wiring each control's events to
 * window methods named after it. The control and menu-item accessors look their target up by name
 * on each call and cast it, and the menu lookup throws when the item is missing or has another
 * class.
 */
#include "app/VentarisWindow.h"

#include "app/MainMenuBar.h"
#include "ui/ControlBuilder.h"
#include "ui/ControlTable.h"

VentarisWindow::VentarisWindow() { className_ = "VentarisWindow"; }

VentarisWindow::~VentarisWindow() = default;

class VentarisWindow* VentarisWindow() {
    return ImplicitInstance<class VentarisWindow>("VentarisWindow");
}

void VentarisWindow::Layout() {
    MenuBar(::MainMenuBar());
    _SetProperties(EncodePropertySet(MainWindowDesign(), false));
}

void VentarisWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
}

void VentarisWindow::_CreateControls0() { createControlRange(1, 30); }
void VentarisWindow::_CreateControls1() { createControlRange(31, 60); }
void VentarisWindow::_CreateControls2() { createControlRange(61, 90); }
void VentarisWindow::_CreateControls3() { createControlRange(91, 120); }
void VentarisWindow::_CreateControls4() { createControlRange(121, 150); }
void VentarisWindow::_CreateControls5() { createControlRange(151, 161); }

// Scans the whole row table for each range, so the rows may be listed in any order; a row whose
// place falls outside 1 to 161 is never built.
void VentarisWindow::createControlRange(int firstPlace, int lastPlace) {
    for (const ControlRow& row : MainWindowControlRows()) {
        if (row.place < firstPlace || row.place > lastPlace) continue;
        wireHandlers(BuildControl(this, row));
    }
}

// Attaches each handled event of the control to the window method named after
// the control and the event.
void VentarisWindow::wireHandlers(Control* control) {
    const String name = control->Name();
// For each control, class and event entry of VENTARIS_HANDLERS whose name matches, sets that event
// to a named handler that forwards its arguments to the method ctl_ev; a control that matches no
// entry gets no handlers.
#define VENTARIS_WIRE(ctl, cls, ev)                                                               \
    if (name == QLatin1String(#ctl))                                                              \
        Cast<cls>(_ControlByName(name))->ev = {#ctl "_" #ev, [this](auto&&... args) {             \
                                                   return this->ctl##_##ev(std::forward<decltype(args)>(args)...); \
                                               }};
    VENTARIS_HANDLERS(VENTARIS_WIRE)
#undef VENTARIS_WIRE
}

// Each accessor looks its control up by name on every call, and Cast applies the control's class
// to the result.
#define VENTARIS_DEFINE_ACCESSOR(name, cls) \
    cls* VentarisWindow::name() { return Cast<cls>(_ControlByName(QStringLiteral(#name))); }
VENTARIS_CONTROLS(VENTARIS_DEFINE_ACCESSOR)
#undef VENTARIS_DEFINE_ACCESSOR

namespace {
template <typename T>
T* menuItem(::MenuBar* bar, const char* name) {
    // Throws CastError rather than returning null when the window has no bar and when no item has
    // the name, and also when the item is not a T.
    if (!bar) throw CastError("nil object: the window has no menu bar");
    MenuItem* item = bar->_Lookup(QString::fromLatin1(name));
    if (!item) throw CastError(std::string("nil object: no menu item ") + name);
    T* typed = dynamic_cast<T*>(item);
    if (!typed) throw CastError(std::string("menu item ") + name + " has another class");
    return typed;
}
}  // namespace

MenuItem* VentarisWindow::EditMenu() { return menuItem<MenuItem>(MenuBar(), "EditMenu"); }
MenuItem* VentarisWindow::EditSelmectAll() { return menuItem<MenuItem>(MenuBar(), "EditSelmectAll"); }
MenuItem* VentarisWindow::EditSeparator2() { return menuItem<MenuItem>(MenuBar(), "EditSeparator2"); }
MenuItem* VentarisWindow::EditClear() { return menuItem<MenuItem>(MenuBar(), "EditClear"); }
MenuItem* VentarisWindow::EditPaste() { return menuItem<MenuItem>(MenuBar(), "EditPaste"); }
MenuItem* VentarisWindow::EditCopy() { return menuItem<MenuItem>(MenuBar(), "EditCopy"); }
MenuItem* VentarisWindow::EditCut() { return menuItem<MenuItem>(MenuBar(), "EditCut"); }
MenuItem* VentarisWindow::EditSeparator1() { return menuItem<MenuItem>(MenuBar(), "EditSeparator1"); }
MenuItem* VentarisWindow::EditUndo() { return menuItem<MenuItem>(MenuBar(), "EditUndo"); }
MenuItem* VentarisWindow::FileMenu() { return menuItem<MenuItem>(MenuBar(), "FileMenu"); }
QuitMenuItem* VentarisWindow::FileQuit() { return menuItem<QuitMenuItem>(MenuBar(), "FileQuit"); }
MenuItem* VentarisWindow::FileSaveDiagram() { return menuItem<MenuItem>(MenuBar(), "FileSaveDiagram"); }

void VentarisWindow::AddMenuHandlers(Window* w) {
    auto* win = dynamic_cast<class VentarisWindow*>(w);
    if (!win) throw CastError("AddMenuHandlers: not the main window");
    // Save Diagram is the one menu item given a handler here; the handler keeps the window pointer
    // and runs the window's save action.
    _AddMenuHandler(QStringLiteral("FileSaveDiagram"), [win] { return win->_FileSaveDiagram_Action(); });
}
