// The deal's random source in the browser: Mersenne Twister seeded from the
// system's entropy (crypto.getRandomValues) when the deal starts; or, when
// the page asks for a deal to be replayed, the draws of that deal, which
// the page hands over (its dealDraws, one index a cell, in the order the
// deal fills them). The deal itself, and the program's bytes, are those of
// every platform.
#pragma once

#include <array>

#include "grid/number_grid.h"
#include "grid/random_index.h"

namespace column_trick {

class TEntropySeededRandom final : public TMersenneRandom {
 public:
  TIndexDraw& Seed() override;

 private:
  class THostDraw final : public TIndexDraw {
   public:
    unsigned Below(unsigned count) override;

    std::array<unsigned char, kCellCount> Draws{};
    unsigned Given = 0;
    unsigned Next = 0;
  };

  THostDraw Host;
};

}  // namespace column_trick
