// Message boxes, the picture-export dialog, the screen and Quit: each
// replaceable so that tests run without a screen and read what was shown.
#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QSize>
#include <functional>
#include <optional>

// Shows a modal message box. A CR in the text is a paragraph break.
void MsgBox(const String& text);
void SetMsgBoxHandler(std::function<void(const String&)> handler);

// Asks the user for a file and a format and writes the picture there.
// True only when the file was written completely.
bool ExportPicture(const Picture& pic);
void SetExportPictureHandler(std::function<bool(const Picture&)> handler);

// Writes the picture to the path through a temporary file that replaces the
// target only when complete. The format follows `format` ("png", "jpg",
// "bmp"); the path gets that suffix when it has none of its own.
bool WritePictureFile(const QImage& image, String path, const String& format);
// The path a picture of that format is written to: `path`, with the format's
// suffix added when it has none of its own.
String PictureFilePath(String path, const String& format);

// Size of the screen with that index (0 is the first).
struct ScreenInfo {
    int Width = 0;
    int Height = 0;
};
ScreenInfo Screen(int index);
void SetScreenSizeOverride(std::optional<QSize> size);

// Ends the program's event loop with that exit code.
void Quit(int code = 0);
