// The program's entry point: the runtime started, the main sequence run, the
// runtime ended. Windows enters at wWinMain, other systems at main; both run
// the same sequence.
//
// The command line is ignored. The GUI framework reads options of its own
// from the arguments it is given (-reverse, -style, -geometry, -platform ...),
// so it gets the same fixed list on every system, whatever the program was
// started with; the framework's environment variables still apply.
#include "app/Startup.h"
#include "platform/Window.h"

#include <QApplication>

namespace {
int RunProgram() {
    static char name[] = "ventaris";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    QApplication app(argc, argv);  // the runtime and its GUI framework
    app.setQuitOnLastWindowClosed(false);
    _Main();
    DestroyImplicitWindows();  // the finalisers
    return 0;
}
}  // namespace

#ifdef _WIN32
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return RunProgram(); }
#else
int main() { return RunProgram(); }
#endif
