/*
 * Turns the tab's row choices into plain values for the window's handlers to apply: each function
 * tells the two input modes apart, or the four views, and anything else falls through to false,
 * 0-based defaults or an empty text.
 */
#include "sections/addingvectors/AddingVectorsPanel.h"

#include "platform/Format.h"
#include "sections/addingvectors/VectorSum.h"

bool InputModeSettingsOf(std::int64_t inputMode, InputModeSettings& out) {
    if (inputMode == kMagnitudeDirection) {
        // Magnitude and direction: MagY bars go to 100 and DirX bars to 360, captioned "Mag" and
        // "Dir", with only the polar grid ticked.
        out = {100, 360, QStringLiteral("Mag"), QStringLiteral("Dir"), true, false};
        return true;
    }
    if (inputMode == kAxialComponents) {
        // Axial components: both bar sets go to 200, captioned "Y" and "X", with only the
        // rectangular grid ticked.
        out = {200, 200, QStringLiteral("Y"), QStringLiteral("X"), false, true};
        return true;
    }
    return false;
}

bool ViewOptionsOf(std::int64_t view, ViewOptions& out) {
    if (view == kViewFromOrigin) {
        // The from-origin view recaptions its first box "Axial Components", hides the
        // reverse-order box and shows both grid boxes.
        out = {true, QStringLiteral("Axial Components"), true, false, true, true};
        return true;
    }
    // The graphical and mathematical views share one set of boxes.
    if (view == kViewGraphically || view == kViewMathematically) {
        out = {true, QStringLiteral("Vectors from Origin"), true, true, false, false};
        return true;
    }
    if (view == kViewPractice) {
        // Practice leaves the first box's caption alone and shows only the two grid boxes.
        out = {false, String(), false, false, true, true};
        return true;
    }
    return false;
}

bool VectorReadout(std::int64_t inputMode, bool dirXRow, std::int64_t value, String& out) {
    if (inputMode == kMagnitudeDirection) {
        // A MagY bar holds tenths, so 57 reads as 5.7; a DirX bar holds whole degrees, so 57 reads
        // as 57 with the "º" sign.
        out = dirXRow ? Str(static_cast<double>(value)) + QChar(0x00BA) : Str(static_cast<double>(value) / 10);
        return true;
    }
    if (inputMode == kAxialComponents) {
        // Bars run 0 to 200 with 100 as zero, so 150 reads as 5 and 30 as -7.
        out = Str(static_cast<double>(value - 100) / 10);
        return true;
    }
    return false;
}

std::int64_t RandomBarValue(std::int64_t inputMode, bool dirXRow, double rnd) {
    // Trunc keeps the result below the maximum: an rnd of 0.999 on a DirX row gives 359, never
    // 360.
    if (inputMode == kMagnitudeDirection) return Trunc(rnd * (dirXRow ? 360 : 100));
    // Every mode other than magnitude and direction takes the 0 to 199 range of the components
    // bars.
    return Trunc(rnd * 200);
}

String AddingVectorsExplanation(std::int64_t view, std::int64_t inputMode, const String& cr) {
    // Two line ends make the blank line between paragraphs.
    const String br = cr + cr;
    // Every non-empty text ends with this paragraph.
    const String resultant = QStringLiteral(
        "To calculate the resultant's magnitude, use the Pythagorean Theorem, and its direction using inverse "
        "tangent.");
    const String practice = QStringLiteral("Practice working with magnitude/direction and axial components.");

    if (view == kViewFromOrigin) {
        if (inputMode == kMagnitudeDirection)
            return QStringLiteral(
                       "One way to view vectors being added is by having them originate from the same point and "
                       "use the polar coordinate grid to measure the magnitude and direction for each vector.") +
                   br +
                   QStringLiteral(
                       "Using graph paper or a well drawn grid, add these data graphically using the 'tail to tip' "
                       "method. Position the tail of one vector to the tip of the other. The resultant vector "
                       "extends from the tail of the first vector to the tip of added vectors.") +
                   br +
                   QStringLiteral(
                       "For 3 vectors, add the tail of the third vector to the tip of the sum of the other two.") +
                   br + resultant;
        if (inputMode == kAxialComponents)
            return QStringLiteral(
                       "Another way to view vectors being added is by having them originate from the same point "
                       "and use the rectangular coordinate grid to measure the axial components of each vector.") +
                   br +
                   QStringLiteral(
                       "Add the individual vectors' X and Y components together to find the resultant's X and Y "
                       "components, respectively.") +
                   br + resultant;
        // The from-origin view has no text for any other input mode.
        return String();
    }
    if (view == kViewGraphically)
        return QStringLiteral(
                   "To add vectors together 'tail to tip', align tail the second vector to the tip of the first.") +
               br +
               QStringLiteral(
                   "If there are three vectors, align the tail of the third vector to the tip of the sum of the "
                   "first two.") +
               br + practice + br + resultant;
    if (view == kViewMathematically)
        return QStringLiteral(
                   "To add vectors mathematically, add the X components together to find the resultant's X "
                   "component, and the Y components to calculate the resultant's Y component. ") +
               br +
               QStringLiteral(
                   "Visually, this is similar to adding vectors together graphically, except the X and Y "
                   "components are added tail to tip separately.") +
               br + practice + br + resultant;
    // The practice view, and any unknown view, gets no text.
    return String();
}
