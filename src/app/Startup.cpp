#include "app/Startup.h"

#include "app/MainMenuBar.h"
#include "app/VentarisWindow.h"
#include "platform/Event.h"
#include "ui/BigIdeasWindow.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <iostream>
#include <memory>

namespace {
std::unique_ptr<Ventaris>& appObject() {
    static std::unique_ptr<Ventaris> app;
    return app;
}

void _UnhandledException(const char* what) {
    std::cerr << "Ventaris: unhandled error: " << what << std::endl;
}
}  // namespace

Ventaris::Ventaris() = default;

void Ventaris::_x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                                 std::int64_t stage, const QString& longVersion, const QString& shortVersion,
                                 const QString& packageInfo) {
    MajorVersion = major;
    MinorVersion = minor;
    BugVersion = bug;
    NonReleaseVersion = nonRelease;
    StageCode = stage;
    LongVersion = longVersion;
    ShortVersion = shortVersion;
    PackageInfo = packageInfo;
}

// The application's Open event: shows the main window, hides the other.
void Ventaris::Event_Open() {
    ::VentarisWindow()->Show();
    ::BigIdeasWindow()->Hide();
}

Ventaris* App() { return appObject().get(); }

void _InitFileTypes() {}

void _ApplicationAddMenuHandlers() {}

void _NewAppInstance() {
    auto app = std::make_unique<Ventaris>();
    app->_x_SetVersionData(1, 1, 1, 0, 3, QStringLiteral("2026 Quillmoor"), QStringLiteral("1-1"),
                           QStringLiteral("Explore vectors, forces, and Earth's wind."));
    app->MenuBar = ::MainMenuBar();
    appObject() = std::move(app);
    // The name only, no display name: the platform would add a display name
    // to every window title ("Big Ideas — Ventaris"); each window's title is
    // its own. Message boxes still take "Ventaris" from the name.
    QApplication::setApplicationName(QStringLiteral("Ventaris"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.1"));
    // The program's own icon on every window, from the file the Windows build
    // also uses for the executable.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ventaris.ico")));
}

void _EarlyStartup() {
    // High-resolution support is always on.
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
}

void _MakeDefaultView() { ::VentarisWindow(); }

void _LateStartup() { _MakeDefaultView(); }

void _Main() {
    try {
        _EarlyStartup();
        _LateStartup();
        // The application's Open event comes once the loop runs.
        QTimer::singleShot(0, [] { detail::guarded("Ventaris.Event_Open", [] { App()->Event_Open(); }); });
        QApplication::exec();
    } catch (const std::exception& e) {
        _UnhandledException(e.what());
    } catch (...) {
        _UnhandledException("unknown error");
    }
}
