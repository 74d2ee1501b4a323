// Drawing a grid: nine lines of three two-digit cells between bars, with no
// heading, so the user counts the columns 1, 2, 3 from the left.
#pragma once

#include <array>

#include "console/console.h"
#include "grid/number_grid.h"

namespace column_trick {

inline constexpr std::size_t kRowLineLength = 48;
using TRowLine = std::array<char, kRowLineLength>;

// 32 spaces, then the row's cells as |nn| two spaces apart: "|05|  |12|  |21|".
TRowLine GridRowLine(const TNumberGrid& grid, int row);

void ShowGrid(TConsole& console, const TNumberGrid& grid);

}  // namespace column_trick
