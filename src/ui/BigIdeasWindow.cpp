#include "ui/BigIdeasWindow.h"

#include "ui/ControlBuilder.h"
#include "ui/ControlTable.h"

BigIdeasWindow::BigIdeasWindow() { className_ = "BigIdeasWindow"; }

void BigIdeasWindow::Layout() { _SetProperties(EncodePropertySet(BigIdeasWindowDesign(), false)); }

void BigIdeasWindow::CreateControls() {
    for (const ControlRow& row : BigIdeasControlRows()) {
        Control* c = BuildControl(this, row);
        if (row.name == "BigIdeasClosePushButton")
            Cast<PushButton>(c)->Action = {"BigIdeasClosePushButton_Action",
                                           [this](PushButton* s) { BigIdeasClosePushButton_Action(s); }};
    }
}

PushButton* BigIdeasWindow::BigIdeasClosePushButton() {
    return Cast<PushButton>(_ControlByName(QStringLiteral("BigIdeasClosePushButton")));
}

TextArea* BigIdeasWindow::BigIdeasTextArea() {
    return Cast<TextArea>(_ControlByName(QStringLiteral("BigIdeasTextArea")));
}

void BigIdeasWindow::BigIdeasClosePushButton_Action(PushButton*) { ::BigIdeasWindow()->Hide(); }

// Closing the window only hides it; the next logo click shows it again.
void BigIdeasWindow::Event_Close() { ::BigIdeasWindow()->Hide(); }

class BigIdeasWindow* BigIdeasWindow() {
    return ImplicitInstance<class BigIdeasWindow>("BigIdeasWindow");
}
