// The explanation text of the "Forces" tab, for each mode and number of forces.
#include "app/VentarisWindow.h"
#include "sections/ExplanationText.h"
#include "sections/forces/ForcesWindow.h"

#include <QStringList>

// Reads only the two popups and keeps no state, so both popup change handlers call it again before
// making a new force set.
void VentarisWindow::InfoTextD() {
    // Only row 1 gives the four-force, cyan wording; row 0 and any other row get the three-force,
    // blue wording, matching the colours colourLastForceLabels sets for rows 0 and 1.
    const bool four = NumberForcesPopupMenuD()->ListIndex() == 1;
    const String colour = four ? QStringLiteral("cyan") : QStringLiteral("blue");
    const String count = four ? QStringLiteral("four") : QStringLiteral("three");

    // Used by both mode 1 and mode 2, where the user must work out the resultant of the given
    // forces.
    const String howToFind = QStringLiteral("Find the answer by adding the vectors graphically or by calculation.");

    QStringList paragraphs;
    // The rows are the modes of ForcesMode: 0 explore, 1 judge the set, 2 modify the last force.
    // Each case lists its paragraphs in the order they appear on screen.
    switch (BalancedForcesPopupMenuD()->ListIndex()) {
    case 0:
        // One arg call with two strings fills %1 with the colour and %2 with the count, in that
        // order: with four forces the text reads "the cyan vector … the four vectors".
        paragraphs << QStringLiteral("Move the magnitude and the direction of the %1 vector with the scroll bars "
                                     "until the %2 vectors sum to zero.")
                          .arg(colour, count)
                   << QStringLiteral("How? The %1 vector needs the same magnitude as the sum of the other vectors, "
                                     "and the opposite direction.")
                          .arg(colour)
                   << QStringLiteral("Forces are vectors: each one gives the amount of a push or a pull on an "
                                     "object.")
                   << QStringLiteral("Forces on the same object are balanced when their vectors sum to zero "
                                     "(ΣF = 0).")
                   << QStringLiteral("Forces on the same object are unbalanced when their resultant has a "
                                     "magnitude greater than zero (ΣF > 0).")
                   << QStringLiteral("An object acted on by one or more unbalanced forces accelerates in the "
                                     "direction of the resultant (ΣF).")
                   << QStringLiteral("An object acted on by balanced forces (ΣF = 0) keeps its motion "
                                     "unchanged, both in magnitude and in direction.");
        break;
    case 1:
        paragraphs << QStringLiteral("Decide from the forces given whether they are balanced or unbalanced.")
                   << howToFind
                   << QStringLiteral("Create as many sets of forces as you like, for practice and for "
                                     "self-testing.");
        break;
    case 2:
        paragraphs << QStringLiteral("If the forces given are unbalanced (the magnitude of ΣF > 0), change the "
                                     "magnitude and the direction of the %1 vector until all the forces are "
                                     "balanced (ΣF = 0).")
                          .arg(colour)
                   << howToFind << QStringLiteral("Create as many sets of forces as you like for self-testing.");
        break;
    // Any other mode row leaves the list empty, so the join gives an empty string and the text
    // area is shown with no text.
    default:
        break;
    }

    // CR + CR puts a blank line between neighbouring paragraphs and none after the last.
    const String text = paragraphs.join(CR + CR);
    ShowExplanationText(ChallengeTextAreaD(), text);
}
