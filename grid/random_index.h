// The random source of the deal: seeded once when the deal starts, then asked
// for uniform indices. Tests pass a scripted source; the program passes a
// clock-seeded one.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace column_trick {

class TRandomIndex {
 public:
  virtual ~TRandomIndex() = default;
  virtual void Seed() = 0;
  // A uniformly drawn index from 0 to count - 1; count is at least 1.
  virtual unsigned Below(unsigned count) = 0;
};

// Mersenne Twister seeded from the high-resolution clock at Seed(), so that the
// first deal depends on when the user pressed Enter.
class TClockSeededRandom final : public TRandomIndex {
 public:
  void Seed() override;
  unsigned Below(unsigned count) override;

 private:
  // Made only at Seed(): an engine built earlier would first seed itself with
  // its default value, work thrown away at the deal.
  std::optional<std::mt19937_64> Engine;
};

}  // namespace column_trick
