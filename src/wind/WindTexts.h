// The teaching texts of the "Wind" tab: the challenge list of each wind
// scenario, the explanation text of the tab's text area, and the challenge
// answers with the tab's "Big Ideas" shown by a click on its logo.
//
// Scenarios: 0 "Forces Creating Wind" (straight isobars), 1 "Low Pressure
// System", 2 "High Pressure System". Row 0 of a challenge list is
// "Challenges", the scenario's introduction; every other row is a question.
// Paragraphs are joined by two CR.
#pragma once

#include "platform/Types.h"

#include <QStringList>
#include <cstdint>

// The rows of the challenge popup for a scenario, row 0 first; empty for a
// scenario other than 0, 1 or 2.
QStringList WindChallengeCaptions(std::int64_t scenario);

// The text of the tab's text area: the scenario's introduction for row 0, the
// question with the answer prompt for a challenge row, and empty for any
// other pair (no row selected, a row beyond the list, an unknown scenario).
String WindExplanationText(std::int64_t scenario, std::int64_t row, const String& CR);

// The text of a click on the tab's logo: the selected challenge's question
// and answer, then the tab's "Big Ideas". `headingStart` is where the bold
// nine-character heading "Big Ideas" begins.
struct WindBigIdeas {
    String text;
    std::int64_t headingStart = 0;
};
WindBigIdeas WindBigIdeasText(std::int64_t scenario, std::int64_t row, const String& CR);

// The answer prompt that ends every question in the text area.
inline const String kWindAnswerPrompt = QStringLiteral("Click on the Quillmoor icon below for the answer.");
