/*
 * Sets a text area's text, then styles the whole of it, from 0 to its length, as 18-point grey
 * Helvetica.
 */
#include "sections/ExplanationText.h"

#include "platform/Controls.h"

void ShowExplanationText(TextArea* area, const String& text) {
    ::StyledText st = area->StyledText();
    st.Text(text);
    st.Size(0, Len(text), 18);
    st.TextColor(0, Len(text), RGB(100, 100, 100));
    st.Font(0, Len(text), QStringLiteral("Helvetica"));
}
