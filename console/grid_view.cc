/*
 * Formats each row into a fixed-width array and writes it as one console line.
 */
#include "console/grid_view.h"

#include <string_view>

namespace column_trick {

TRowLine GridRowLine(const TNumberGrid& grid, int row) {
  TRowLine line;
  // The two spaces before each cell come from this fill. The last cell starts at 30 + 12 = 42 and
  // ends at index 47, the array's last.
  line.fill(' ');
  constexpr std::size_t kLeadingSpaces = 30;
  for (int column = 0; column < kColumns; ++column) {
    // Each cell is "  |nn|"; numbers below 10 get a leading zero.
    char* cell = line.data() + kLeadingSpaces + static_cast<std::size_t>(column) * 6;
    const int number = grid.At(column, row);
    cell[2] = '|';
    // Two digits hold only numbers from 0 to 99.
    cell[3] = static_cast<char>('0' + number / 10);
    cell[4] = static_cast<char>('0' + number % 10);
    cell[5] = '|';
  }
  return line;
}

void ShowGrid(TConsole& console, const TNumberGrid& grid) {
  for (int row = 0; row < kRows; ++row) {
    const TRowLine line = GridRowLine(grid, row);
    console.WriteLine({line.data(), line.size()});
  }
}

}  // namespace column_trick
