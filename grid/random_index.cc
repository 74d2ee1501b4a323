#include "grid/random_index.h"

#include <chrono>

namespace column_trick {

void TClockSeededRandom::Seed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto bits = static_cast<std::uint64_t>(ticks);
  std::seed_seq seed{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
  Engine.seed(seed);
}

unsigned TClockSeededRandom::Below(unsigned count) {
  // The distribution rejects out-of-range draws instead of reducing modulo
  // count, so every index is equally likely.
  return std::uniform_int_distribution<unsigned>(0, count - 1)(Engine);
}

}  // namespace column_trick
