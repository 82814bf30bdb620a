// The side panel of the "Adding Vectors" tab as plain rules: what each input
// mode does to the step rows, which option boxes each view offers, the
// read-outs of the bars, the random vectors posed on a change of input mode
// and the explanation texts. The window's handlers apply them.
#pragma once

#include "platform/Types.h"

#include <cstdint>

// The step rows and grid boxes of one input mode.
struct InputModeSettings {
    std::int64_t magYMaximum = 0;  // Maximum of the three MagY bars
    std::int64_t dirXMaximum = 0;  // Maximum of the three DirX bars
    String magYCaption;            // caption of the MagY rows
    String dirXCaption;            // caption of the DirX rows
    bool polarGrid = false;        // tick of "Polar Grid"
    bool rectangularGrid = false;  // tick of "Rect Grid"
};

// The settings of an input-mode row; false for a row that is no input mode.
bool InputModeSettingsOf(std::int64_t inputMode, InputModeSettings& out);

// The option boxes of one view. The caption of the first box is set only
// where `setCaption` holds.
struct ViewOptions {
    bool setCaption = false;
    String fromOriginCaption;
    bool fromOriginVisible = false;
    bool reverseOrderVisible = false;
    bool polarVisible = false;
    bool rectangularVisible = false;
};

// The option boxes of a view row; false for a row that is no view.
bool ViewOptionsOf(std::int64_t view, ViewOptions& out);

// The read-out of a bar's value in an input mode: a MagY row shows the
// magnitude and a DirX row the bearing with "º"; in the components mode both
// show their component. False (no read-out) in any other mode.
bool VectorReadout(std::int64_t inputMode, bool dirXRow, std::int64_t value, String& out);

// A random bar value for `rnd` in [0, 1): below the bar's maximum in the
// input mode (100 or 360 for magnitude and direction, 200 otherwise).
std::int64_t RandomBarValue(std::int64_t inputMode, bool dirXRow, double rnd);

// The explanation text for a view and input mode; paragraphs are separated
// by two `cr`. Empty for the practice view.
String AddingVectorsExplanation(std::int64_t view, std::int64_t inputMode, const String& cr);
