#include "grid/random_index.h"

#include <gtest/gtest.h>

#include <vector>

namespace column_trick {
namespace {

TEST(ClockSeededRandom, GivesIndicesBelowTheCountAndReachesEachOne) {
  TClockSeededRandom random;
  TIndexDraw& draw = random.Seed();
  std::vector<int> seen(27);
  for (int i = 0; i < 27000; ++i) {
    const unsigned index = draw.Below(27);
    ASSERT_LT(index, 27u);
    ++seen[index];
  }
  for (const int count : seen) EXPECT_GT(count, 800);
  EXPECT_EQ(draw.Below(1), 0u);
}

// Only seeding gives something to draw from: a source that was never seeded
// has no index to give.
template <typename TSource>
concept DrawsUnseeded = requires(TSource source) {
  source.Below(1u);
};
static_assert(!DrawsUnseeded<TClockSeededRandom>);
static_assert(!DrawsUnseeded<TRandomIndex>);

}  // namespace
}  // namespace column_trick
