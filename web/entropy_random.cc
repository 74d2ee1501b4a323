#include "web/entropy_random.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>

namespace column_trick {

void TEntropySeededRandom::Seed() {
  std::uint64_t seed = 0;
  // Without a source of entropy the clock still gives a new deal each run.
  if (getentropy(&seed, sizeof seed) != 0) {
    seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
  Engine.emplace(seed);
}

unsigned TEntropySeededRandom::Below(unsigned count) {
  return std::uniform_int_distribution<unsigned>(0, count - 1)(*Engine);
}

}  // namespace column_trick
