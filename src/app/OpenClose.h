// Fitting the main window to the first screen when it opens.
#pragma once

#include <cstdint>

struct WindowPlacement {
    std::int64_t height = 0;  // content height of the main window
    std::int64_t top = 0;
    std::int64_t left = 0;
    bool shortScreen = false;  // the height fell back to the minimum
};

// A screen less than minHeight + 20 high gets the minimum height; the window
// is centred across and set 20 pixels below the centre down, each truncated
// toward zero and never clamped.
WindowPlacement PlaceMainWindow(std::int64_t screenWidth, std::int64_t screenHeight, std::int64_t windowWidth,
                                std::int64_t windowHeight, std::int64_t minHeight);
