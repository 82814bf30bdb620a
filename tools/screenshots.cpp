// Development aid: builds the main window offscreen at a given size and saves
// a picture of every tab into a folder, and with a fourth argument also the
// Big Ideas window after a click on the Overview logo.
// Usage: ventaris_screenshots DIR [W H [x]]
#include "app/Startup.h"
#include "app/VentarisWindow.h"
#include "platform/Graphics.h"
#include "platform/WindowSystem.h"
#include "ui/BigIdeasWindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    // Pictured whole at the size asked for: the windows are placed and fitted
    // as on a screen larger than any window, whatever screen the platform has.
    SetScreenSizeOverride(QSize(8192, 8192));
    _EarlyStartup();
    auto* w = ::VentarisWindow();
    if (argc > 3) {
        w->Width(QString::fromLocal8Bit(argv[2]).toInt());
        w->Height(QString::fromLocal8Bit(argv[3]).toInt());
    }
    w->Show();
    for (int tab = 0; tab < w->NavigationTabPanel()->PanelCount(); ++tab) {
        w->NavigationTabPanel()->Value(tab);
        QApplication::processEvents();
        w->widget()->grab().save(QDir(dir).filePath(QStringLiteral("tab%1.png").arg(tab)));
    }
    if (argc > 4) {
        w->QuillmoorCanvas0()->MouseDown.Raise(false, w->QuillmoorCanvas0(), 5, 5);
        QApplication::processEvents();
        ::BigIdeasWindow()->widget()->grab().save(QDir(dir).filePath(QStringLiteral("bigideas.png")));
    }
    DestroyImplicitWindows();
    return 0;
}
