// Test double for the deal's random source: draws what a function of the
// remaining count says (0 by default, which deals the pool in order) and
// counts the seeding.
#pragma once

#include <functional>
#include <utility>

#include "grid/random_index.h"

namespace column_trick {

class TScriptedRandom final : public TRandomIndex, private TIndexDraw {
 public:
  explicit TScriptedRandom(std::function<unsigned(unsigned)> draw = [](unsigned) { return 0u; })
      : Draw(std::move(draw)) {}

  TIndexDraw& Seed() override {
    ++Seeds;
    if (OnSeed) OnSeed();
    return *this;
  }

  std::function<unsigned(unsigned)> Draw;
  std::function<void()> OnSeed;  // lets a test see when the deal starts
  int Seeds = 0;

 private:
  unsigned Below(unsigned count) override { return Draw(count); }
};

}  // namespace column_trick
