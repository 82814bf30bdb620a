// The program's entry point. The command line is ignored.
#include "app/Startup.h"
#include "platform/Window.h"

#include <QApplication>

int main(int argc, char** argv) {
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        app.setQuitOnLastWindowClosed(false);
        _Main();
        exitCode = 0;
        DestroyImplicitWindows();
    }
    return exitCode;
}
