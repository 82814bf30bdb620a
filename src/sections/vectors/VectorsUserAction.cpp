#include "sections/vectors/VectorsUserAction.h"

#include "platform/Dialogs.h"

#include <QStringList>

namespace {
// Handlers run on the GUI thread only, one action at a time.
int depth = 0;
QStringList& shownTexts() {
    static QStringList texts;
    return texts;
}
}  // namespace

VectorsUserAction::VectorsUserAction() {
    if (depth++ == 0) shownTexts().clear();
}

VectorsUserAction::~VectorsUserAction() { --depth; }

void VectorsUserAction::NoticeOnce(const String& text) {
    if (depth > 0 && shownTexts().contains(text)) return;
    shownTexts().push_back(text);
    MsgBox(text);
}
