// One user action (a press or drag step on the plot, a scroll bar change, a
// button press) can reach the same rule several times through the chain of
// change events it sets off. A VectorsUserAction marks the handlers of one action:
// the outermost one opens the action and the nested ones join it, so that a
// message box is shown once per action however often the rule runs.
#pragma once

#include "platform/Types.h"

class VectorsUserAction {
public:
    VectorsUserAction();
    ~VectorsUserAction();
    VectorsUserAction(const VectorsUserAction&) = delete;
    VectorsUserAction& operator=(const VectorsUserAction&) = delete;

    // Shows the message box unless the current action has shown this text.
    static void NoticeOnce(const String& text);
};
