// The secondary window that shows a tab's "Big Ideas": one editable styled
// text area that fills the window and a Close button below it. There is only
// ever one, its implicit instance, reached through the accessor below. The
// program shows, hides and sizes it but never closes it.
#pragma once

#include "platform/Window.h"

class BigIdeasWindow : public Window {
public:
    BigIdeasWindow();
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void Event_Close() override;
    // It opens over the main window.
    Window* OpensOver() const override;

    PushButton* BigIdeasClosePushButton();
    TextArea* BigIdeasTextArea();
    void BigIdeasClosePushButton_Action(PushButton* sender);
};

// The implicit instance, built from its design on first use, and again when
// the one there was has been destroyed.
class BigIdeasWindow* BigIdeasWindow();
