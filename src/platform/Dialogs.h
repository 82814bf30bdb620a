// Message boxes, the picture-export dialog and Quit: each replaceable so
// that tests run without a screen and read what was shown.
#pragma once

#include "platform/Graphics.h"
#include "platform/Types.h"

#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;

// Shows a modal message box. A CR in the text is a paragraph break.
void MsgBox(const String& text);
void SetMsgBoxHandler(std::function<void(const String&)> handler);

// Asks the user for a file and a format and writes the picture there. The
// file asked about before replacing it is the file written, and the question
// comes once. True only when the file was written completely.
bool ExportPicture(const Picture& pic);
void SetExportPictureHandler(std::function<bool(const Picture&)> handler);

// The file a picture goes to and the format it is written in.
struct PictureTarget {
    String path;
    String format;  // "png", "jpg" or "bmp"
};
// Where a picture given that name is written, with `format` the chosen one
// ("png", "jpg", "bmp"). A name whose suffix belongs to one of those formats
// (.png, .jpg, .jpeg, .bmp, in any case) is kept and is written in the format
// of its suffix. Any other name gets the chosen format's suffix after exactly
// one dot: "dot." becomes "dot.png", "notes.txt" becomes "notes.txt.png".
PictureTarget PictureTargetFor(const String& name, const String& format);

// Writes the picture where PictureTargetFor puts that name, through a
// temporary file that replaces the target only when complete.
bool WritePictureFile(const QImage& image, const String& name, const String& format);

// Ends the program's event loop with that exit code.
void Quit(int code = 0);
