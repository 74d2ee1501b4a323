// The deal's random source in the browser: Mersenne Twister seeded from the
// system's entropy (crypto.getRandomValues) when the deal starts.
#pragma once

#include "grid/random_index.h"

namespace column_trick {

class TEntropySeededRandom final : public TMersenneRandom {
 public:
  TIndexDraw& Seed() override;
};

}  // namespace column_trick
