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

// Mersenne Twister, made only when it is seeded: an engine built earlier
// would first seed itself with its default value, work thrown away at the
// deal. Each platform's source says where the seed comes from.
class TMersenneRandom : public TRandomIndex {
 public:
  unsigned Below(unsigned count) final;

 protected:
  void SeedEngine(std::uint64_t seed) { Engine.emplace(seed); }

 private:
  std::optional<std::mt19937_64> Engine;
};

// Seeded from the high-resolution clock at Seed(), so that the first deal
// depends on when the user pressed Enter.
class TClockSeededRandom final : public TMersenneRandom {
 public:
  void Seed() override;
};

}  // namespace column_trick
