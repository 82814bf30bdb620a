// The explanation text area beside each section's diagram.
#pragma once

#include "platform/Types.h"

class TextArea;

// Replaces the area's text with `text` in the style all the section tabs
// share: 18-point grey Helvetica.
void ShowExplanationText(TextArea* area, const String& text);
