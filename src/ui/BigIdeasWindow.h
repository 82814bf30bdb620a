// The secondary window that shows a tab's "Big Ideas": one editable styled
// text area and a Close button. The program shows, hides and sizes it.
#pragma once

#include "platform/Window.h"

class BigIdeasWindow : public Window {
public:
    BigIdeasWindow();
    void Layout() override;
    void CreateControls() override;
    void Event_Close() override;

    PushButton* BigIdeasClosePushButton();
    TextArea* BigIdeasTextArea();
    void BigIdeasClosePushButton_Action(PushButton* sender);
};

// The implicit instance, created and built on first use.
class BigIdeasWindow* BigIdeasWindow();
