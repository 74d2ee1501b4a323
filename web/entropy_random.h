// The deal's random source in the browser: Mersenne Twister seeded from the
// system's entropy (crypto.getRandomValues) when the deal starts.
#pragma once

#include <optional>
#include <random>

#include "grid/random_index.h"

namespace column_trick {

class TEntropySeededRandom final : public TRandomIndex {
 public:
  void Seed() override;
  unsigned Below(unsigned count) override;

 private:
  std::optional<std::mt19937_64> Engine;
};

}  // namespace column_trick
