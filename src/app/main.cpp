// The program's entry point: the runtime started, the main sequence run, the
// runtime ended. The command line is ignored. Windows enters at wWinMain,
// other systems at main; both run the same sequence.
#include "app/Startup.h"
#include "platform/Window.h"

#include <QApplication>

namespace {
int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);  // the runtime and its GUI framework
    app.setQuitOnLastWindowClosed(false);
    _Main();
    DestroyImplicitWindows();  // the finalisers
    return 0;
}
}  // namespace

#ifdef _WIN32
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    static char name[] = "Ventaris";
    static char* argv[] = {name, nullptr};
    return RunProgram(1, argv);
}
#else
int main(int argc, char** argv) { return RunProgram(argc, argv); }
#endif
