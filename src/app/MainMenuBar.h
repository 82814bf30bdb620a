// The program's one menu bar, shared by the application and the main window.
#pragma once

#include "platform/Menu.h"

class MainMenuBar : public ::MenuBar {
public:
    MainMenuBar();
    void Untitled0();  // the File menu
    void Untitled1();  // the Edit menu
};

// The shared instance, built on the first call.
class MainMenuBar* MainMenuBar();
