// The "Big Ideas" summaries that a click on a tab's logo shows in the Big
// Ideas window: the heading "Big Ideas", then the tab's paragraphs, each
// block separated from the next by two paragraph breaks.
#pragma once

#include "platform/Types.h"

#include <QStringList>

// The tabs whose logo click is served here (the "Wind" tab has its own).
enum class BigIdeasTab { Overview, Vectors, ColorVectors, AddingVectors, Forces, GlobalWinds };

// The heading of every summary; it is shown bold.
inline constexpr const char* kBigIdeasHeading = "Big Ideas";

// The tab's paragraphs, in order, none holding a line break of its own.
QStringList BigIdeasParagraphs(BigIdeasTab tab);

// "Big Ideas" + cr + cr + paragraph 1, then cr + cr + each further paragraph.
String BigIdeasText(BigIdeasTab tab, const String& cr);

// Replaces the Big Ideas window's text with `text`: the first nine characters
// (the heading) bold, the whole text "Helvetica" 20; then shows the window.
// The window is fetched through its accessor, so one is built when none exists.
void ShowBigIdeas(const String& text);
