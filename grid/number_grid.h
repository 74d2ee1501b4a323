// The 27 numbers of the trick laid out as 3 columns of 9 rows.
//
// Cells are stored column by column (index = column * 9 + row) because every
// operation of the trick reads or deals whole columns.
#pragma once

#include <array>
#include <cstdint>

namespace column_trick {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 9;
inline constexpr int kCellCount = kColumns * kRows;

struct TNumberGrid {
  std::array<std::uint8_t, kCellCount> Cells{};

  std::uint8_t At(int column, int row) const { return Cells[column * kRows + row]; }
  std::uint8_t& At(int column, int row) { return Cells[column * kRows + row]; }
};

}  // namespace column_trick
