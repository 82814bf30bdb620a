// Start-up: from the entry point to the event loop and back out.
#pragma once

#include "platform/Menu.h"

#include <QString>
#include <cstdint>

// The application object.
class Ventaris {
public:
    Ventaris();
    void Event_Open();

    // Version data.
    std::int64_t MajorVersion = 0, MinorVersion = 0, BugVersion = 0, NonReleaseVersion = 0, StageCode = 0;
    QString LongVersion, ShortVersion, PackageInfo;
    ::MenuBar* MenuBar = nullptr;

    void _x_SetVersionData(std::int64_t major, std::int64_t minor, std::int64_t bug, std::int64_t nonRelease,
                           std::int64_t stage, const QString& longVersion, const QString& shortVersion,
                           const QString& packageInfo);
};

// The registered application object, or null before start-up made it.
Ventaris* App();

void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
void _LateStartup();
void _MakeDefaultView();
