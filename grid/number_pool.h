// The numbers still to be dealt, in ascending order. Taking an entry closes the
// gap, so the remaining entries keep their order and a draw over the remaining
// count always names a number that has not been dealt yet.
#pragma once

#include <array>
#include <cstdint>

#include "grid/number_grid.h"

namespace column_trick {

class NumberPool {
 public:
  NumberPool();  // holds 1 to 27
  unsigned Count() const { return Size; }
  // Removes and returns entry index; index is below Count().
  std::uint8_t Take(unsigned index);

 private:
  std::array<std::uint8_t, kCellCount> Entries{};
  unsigned Size = 0;
};

}  // namespace column_trick
