#include "grid/random_index.h"

#include <chrono>

namespace column_trick {

TIndexDraw& TClockSeededRandom::Seed() {
  // The 64-bit engine takes all the bits of the tick count as its seed
  // directly; spreading two words over the state through a seed_seq would
  // cost several times the rest of the run.
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return SeedEngine(static_cast<std::uint64_t>(ticks));
}

unsigned TMersenneRandom::TMersenneDraw::Below(unsigned count) {
  // The distribution rejects out-of-range draws instead of reducing modulo
  // count, so every index is equally likely.
  return std::uniform_int_distribution<unsigned>(0, count - 1)(Engine);
}

}  // namespace column_trick
