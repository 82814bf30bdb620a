// The explanation texts of the "Global Winds" tab, one per season row.
#pragma once

#include "platform/Types.h"

#include <QStringList>
#include <cstdint>

namespace globalwinds {

// The paragraphs of the explanation of a row of the season popup (0 to 4),
// in order. Throws std::out_of_range for any other row.
QStringList SeasonExplanation(std::int64_t row);

}  // namespace globalwinds
