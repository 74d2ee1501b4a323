#include "grid/deal.h"

#include <array>

#include "grid/number_pool.h"

namespace column_trick {

void DealGrid(TNumberGrid& grid, TRandomIndex& random) {
  TIndexDraw& draw = random.Seed();
  NumberPool pool;
  for (auto& cell : grid.Cells) cell = pool.Take(draw.Below(pool.Count()));
}

void GatherAndRedeal(const TNumberGrid& source, int answer, TNumberGrid& target) {
  // Columns (0-based) picked up for answers 1, 2 and 3: the answered one is
  // always second, so its numbers land in the middle three rows of target.
  static constexpr std::array<std::array<int, kColumns>, kColumns> kPickUpOrder{{
      {1, 0, 2},
      {0, 1, 2},
      {1, 2, 0},
  }};
  int item = 0;
  for (const int column : kPickUpOrder[answer - 1]) {
    for (int row = 0; row < kRows; ++row, ++item) {
      target.At(item % kColumns, item / kColumns) = source.At(column, row);
    }
  }
}

int RevealedNumber(const TNumberGrid& grid, int answer) { return grid.At(answer - 1, kRows / 2); }

}  // namespace column_trick
