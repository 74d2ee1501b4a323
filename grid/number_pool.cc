/*
 * Keeps the undealt numbers packed at the front of a fixed array, of which the first Size entries
 * count.
 */
#include "grid/number_pool.h"

#include <algorithm>

namespace column_trick {

NumberPool::NumberPool() : Size(kCellCount) {
  for (unsigned i = 0; i < Size; ++i) Entries[i] = static_cast<std::uint8_t>(i + 1);
}

std::uint8_t NumberPool::Take(unsigned index) {
  const std::uint8_t number = Entries[index];
  // For the last entry the range is empty and nothing moves.
  std::copy(Entries.begin() + index + 1, Entries.begin() + Size, Entries.begin() + index);
  --Size;
  return number;
}

}  // namespace column_trick
