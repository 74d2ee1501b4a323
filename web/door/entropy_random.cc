#include "web/door/entropy_random.h"

#include <unistd.h>

#include <cstdint>
#include <ctime>

namespace column_trick {

TIndexDraw& TEntropySeededRandom::Seed() {
  std::uint64_t seed = 0;
  // Every browser that runs WebAssembly has crypto.getRandomValues behind
  // getentropy; the time of day would still give a new deal each run.
  if (getentropy(&seed, sizeof seed) != 0) seed = static_cast<std::uint64_t>(std::time(nullptr));
  return SeedEngine(seed);
}

}  // namespace column_trick
