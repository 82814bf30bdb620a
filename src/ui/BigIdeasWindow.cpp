#include "ui/BigIdeasWindow.h"

#include "ui/ControlBuilder.h"
#include "ui/ControlTable.h"

#include <stdexcept>
#include <string>

namespace {
const char* const kClassName = "BigIdeasWindow";

const ControlRow& rowNamed(const char* name) {
    for (const ControlRow& row : BigIdeasControlRows())
        if (row.name == name) return row;
    throw std::runtime_error(std::string("no design row for ") + name);
}
}  // namespace

BigIdeasWindow::BigIdeasWindow() { className_ = kClassName; }

// The window's own design; it has no menu bar.
void BigIdeasWindow::Layout() { _SetProperties(EncodePropertySet(BigIdeasWindowDesign(), false)); }

void BigIdeasWindow::CreateControls() { _CreateControls0(); }

// The button first, then the text area; the first step that fails ends the
// building and its error goes to whoever is building the window.
void BigIdeasWindow::_CreateControls0() {
    BuildControl(this, rowNamed("BigIdeasClosePushButton"));
    BigIdeasClosePushButton()->Action = {
        "BigIdeasClosePushButton_Action", [this](PushButton* s) { BigIdeasClosePushButton_Action(s); }};
    BuildControl(this, rowNamed("BigIdeasTextArea"));
}

PushButton* BigIdeasWindow::BigIdeasClosePushButton() {
    return Cast<PushButton>(_ControlByName(QStringLiteral("BigIdeasClosePushButton")));
}

TextArea* BigIdeasWindow::BigIdeasTextArea() {
    return Cast<TextArea>(_ControlByName(QStringLiteral("BigIdeasTextArea")));
}

// Both hide the implicit instance rather than this object, so that the one
// window everybody reaches is the one hidden.
void BigIdeasWindow::BigIdeasClosePushButton_Action(PushButton*) { ::BigIdeasWindow()->Hide(); }

void BigIdeasWindow::Event_Close() { ::BigIdeasWindow()->Hide(); }

// The main window when there is one; looking does not create it.
Window* BigIdeasWindow::OpensOver() const { return _GetImplicitWindow("VentarisWindow.VentarisWindow"); }

// Closing keeps the window (it is only hidden); one that has been destroyed
// has left the registry, and the next fetch builds a new one from its design.
class BigIdeasWindow* BigIdeasWindow() { return ImplicitInstance<class BigIdeasWindow>(kClassName); }
