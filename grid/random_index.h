// The random source of the deal: seeded once when the deal starts, then asked
// for uniform indices. Tests pass a scripted source; each door's main.cc picks
// the program's, the clock-seeded one below or one of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace column_trick {

// Draws from a seeded source; only seeding hands one out, so no index can be
// asked of a source that was never seeded.
class TIndexDraw {
 public:
  virtual ~TIndexDraw() = default;
  // A uniformly drawn index from 0 to count - 1; count is at least 1.
  virtual unsigned Below(unsigned count) = 0;
};

class TRandomIndex {
 public:
  virtual ~TRandomIndex() = default;
  // The draws of the source seeded now; valid as long as the source, until
  // the next seeding.
  virtual TIndexDraw& Seed() = 0;
};

// Mersenne Twister, made only when it is seeded: an engine built earlier
// would first seed itself with its default value, work thrown away at the
// deal. Each platform's source says where the seed comes from.
class TMersenneRandom : public TRandomIndex {
 protected:
  TIndexDraw& SeedEngine(std::uint64_t seed) { return Draw.emplace(seed); }

 private:
  class TMersenneDraw final : public TIndexDraw {
   public:
    explicit TMersenneDraw(std::uint64_t seed) : Engine(seed) {}
    unsigned Below(unsigned count) override;

   private:
    std::mt19937_64 Engine;
  };

  std::optional<TMersenneDraw> Draw;
};

// Seeded from the high-resolution clock at Seed(), so that the first deal
// depends on when the user pressed Enter.
class TClockSeededRandom final : public TMersenneRandom {
 public:
  TIndexDraw& Seed() override;
};

}  // namespace column_trick
