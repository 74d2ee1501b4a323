#include "web/door/entropy_random.h"

#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

// The draws of a deal to replay, copied at once when the deal starts, or
// none. Looked up on the module, as the streams' functions are: each run's
// host says whether it replays a deal.
EM_JS(int, JsDealDraws, (unsigned char* draws, int capacity), {
  const given = Module.dealDraws;
  if (!given) return 0;
  const size = Math.min(given.length, capacity);
  HEAPU8.set(given.slice(0, size), draws);
  return size;
});

namespace column_trick {

TIndexDraw& TEntropySeededRandom::Seed() {
  Host.Given =
      static_cast<unsigned>(JsDealDraws(Host.Draws.data(), static_cast<int>(Host.Draws.size())));
  if (Host.Given != 0) {
    Host.Next = 0;
    return Host;
  }
  std::uint64_t seed = 0;
  // Every browser that runs WebAssembly has crypto.getRandomValues behind
  // getentropy; the time of day would still give a new deal each run.
  if (getentropy(&seed, sizeof seed) != 0) seed = static_cast<std::uint64_t>(std::time(nullptr));
  return SeedEngine(seed);
}

// The page hands only draws it has checked; one out of range, or missing,
// still deals a number of the pool, the first.
unsigned TEntropySeededRandom::THostDraw::Below(unsigned count) {
  const unsigned draw = Next < Given ? Draws[Next] : 0;
  ++Next;
  return draw < count ? draw : 0;
}

}  // namespace column_trick
