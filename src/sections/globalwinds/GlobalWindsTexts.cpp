/*
 * Supplies the explanation paragraphs of the Global Winds tab, one fixed list for each row of the
 * season popup. SeasonExplanation is a switch from the row to a brace-initialised QStringList.
 * InfoTextF joins that list with blank lines and shows it, so the order here is the order on
 * screen. Its rows 0 to 4 line up with the rows of kSeasons behind SeasonBelts, and both functions
 * throw std::out_of_range outside that range.
 */
#include "sections/globalwinds/GlobalWindsTexts.h"

#include <stdexcept>
#include <string>

namespace globalwinds {

// Each case builds and returns a new list, so a caller may change the result without touching any
// other call's text.
QStringList SeasonExplanation(std::int64_t row) {
    switch (row) {
    // The row comments name the popup entries in the same order as the rows of kSeasons in
    // PressureBelts.cpp. A new season therefore needs a case here, a row there and a larger
    // kSeasonCount.
    case 0:  // Idealized Global Data
        return {
            QStringLiteral("Large-scale pressure gradients at Earth's surface come from large vertical circulation "
                           "cells, which are driven by the uneven heating of Earth's surface."),
            QStringLiteral("Cold air sinking at the poles makes high pressure, and warm air rising in the tropics "
                           "makes low pressure."),
            QStringLiteral("The cells reach from the ground up to the bottom of the stratosphere. Heat from the warm "
                           "tropical surface expands the equatorial cells, while the cold constricts the polar "
                           "cells."),
            QStringLiteral("When the Moon formed, Earth turned much faster, with a day only 8 hours long, and tidal "
                           "friction has slowed it ever since. Rotation affects the Coriolis force: change the "
                           "rotation period and explore how Earth's wind would differ at such rotation rates."),
        };
    // January's three paragraphs describe the seasonal shift of the cells and the lag between
    // solstice and coldest month.
    case 1:  // January
        return {
            QStringLiteral("The seasonal pattern of solar heating of Earth's surface makes the cells change their "
                           "position, length and height through the year."),
            QStringLiteral("Although the northern winter solstice falls in late December, January is the coldest "
                           "month of the northern hemisphere, because the specific heat of land and water slows "
                           "their cooling. For the same reason January is the warmest month of the southern "
                           "hemisphere."),
            QStringLiteral("Explore how all six cells and their winds change over the year. Winds carry heat and "
                           "water around the planet and help make our weather, so you are exploring climate "
                           "regimes and seasonal weather patterns."),
        };
    // The last paragraph sends the reader to the "Overview" tab by its caption, so renaming that
    // tab means changing this text too.
    case 2:  // April
        return {
            QStringLiteral("April follows the northern spring equinox and the southern fall equinox, so the Sun "
                           "heats the two hemispheres about evenly."),
            QStringLiteral("Rising air tends to bring clouds and precipitation, and sinking air clear skies. Where "
                           "air rises over land for long parts of the year, rainforests grow; where air sinks over "
                           "land for long periods, deserts form."),
            QStringLiteral("The six cells create four latitude bands of deserts and three of rainforests. Compare "
                           "them with the satellite image and the world map on the \"Overview\" tab."),
        };
    // These paragraphs are written as a contrast with January's, which July "mostly reverses", so
    // the two cases should be edited together.
    case 3:  // July
        return {
            QStringLiteral("July mostly reverses the patterns of January: it is the warmest month of the northern "
                           "hemisphere and the coldest of the southern hemisphere."),
            QStringLiteral("The exception: the cell anchored over Antarctica does not reach as far toward the "
                           "equator as the cell over the Arctic."),
            QStringLiteral("Exploring ocean currents will show why. Surface winds drive the surface ocean currents, "
                           "so the processes that make the wind are key to the global ocean currents."),
        };
    // October has four paragraphs; the last ends in a question left open for the reader.
    case 4:  // October
        return {
            QStringLiteral("October follows the northern fall equinox and the southern spring equinox, so the Sun "
                           "heats the two hemispheres about evenly."),
            QStringLiteral("Differences in the heights of the cells create fast winds blowing from west to east, the "
                           "jet streams, at the top of the troposphere, the air between the ground and the "
                           "stratosphere. Jet streams steer storms and intensify them."),
            QStringLiteral("There are four jet streams, at the boundaries between cells, and none at the equator, "
                           "because the two tropical cells are of similar height."),
            QStringLiteral("The greater the difference in height, the stronger the jet stream. Which seasons have "
                           "the strongest jet streams in each hemisphere?"),
        };
    // Rows outside 0 to 4 land here; the popup's index is passed in unchanged.
    default:
        // The message includes the row, e.g. "no season in row 5". InfoTextF has no try block, so
        // the exception leaves the season change handler.
        throw std::out_of_range("no season in row " + std::to_string(row));
    }
}

}  // namespace globalwinds
