/*
 * Tests the deal, the gather and the reveal one at a time, then plays the whole trick through all
 * three. Draws come from scripted lambdas, so a grid is either fixed by its test or drawn from an
 * engine with a fixed seed. ZeroDeal supplies the known layout, with columns 1 to 9, 10 to 18 and
 * 19 to 27, that the gather and reveal expectations are written against.
 */
#include "grid/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "grid/scripted_random.h"

namespace column_trick {
namespace {

TNumberGrid ZeroDeal() {
  TScriptedRandom zero([](unsigned) { return 0u; });
  TNumberGrid grid;
  DealGrid(grid, zero);
  return grid;
}

// Reads in the order GatherAndRedeal deals, so each picked-up column shows as nine consecutive
// entries.
std::vector<int> Rows(const TNumberGrid& grid) {
  std::vector<int> numbers;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) numbers.push_back(grid.At(column, row));
  }
  return numbers;
}

// Sorts a copy, leaving the grid as dealt. A duplicate shifts the sorted run: a second 5 in place
// of the 6 puts 5 at index 5, where 6 is expected.
bool HoldsEachNumberOnce(const TNumberGrid& grid) {
  auto cells = grid.Cells;
  std::sort(cells.begin(), cells.end());
  for (int i = 0; i < kCellCount; ++i) {
    if (cells[i] != i + 1) return false;
  }
  return true;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(DealGrid, ZeroGeneratorDealsThePoolInOrderColumnByColumn) {
  TScriptedRandom zero([](unsigned) { return 0u; });
  TNumberGrid grid;
  DealGrid(grid, zero);
  EXPECT_EQ(zero.Seeds, 1);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) EXPECT_EQ(grid.At(column, row), column * 9 + row + 1);
  }
}

TEST(DealGrid, TakenEntriesCloseTheGap) {
  // Always the last entry: 27 down to 1. Always entry 1 while it exists:
  // 2, 3, ..., 27, then the 1 left at the front.
  TScriptedRandom last([](unsigned count) { return count - 1; });
  TNumberGrid grid;
  DealGrid(grid, last);
  EXPECT_EQ(grid.At(0, 0), 27);
  EXPECT_EQ(grid.At(2, 8), 1);

  // The last draw has a count of 1, where index 1 would lie outside the pool, hence the fall back
  // to 0.
  TScriptedRandom second([](unsigned count) { return count > 1 ? 1u : 0u; });
  DealGrid(grid, second);
  EXPECT_EQ(grid.At(0, 0), 2);
  EXPECT_EQ(grid.At(2, 7), 27);
  EXPECT_EQ(grid.At(2, 8), 1);
}

TEST(DealGrid, AnyRandomSourceDealsEachNumberOnceAndDrawsWithinThePool) {
  std::mt19937 engine(12345);
  TScriptedRandom random([&engine](unsigned count) {
    // A count of 0 would make count - 1 below wrap to the largest unsigned value.
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, 27u);
    return std::uniform_int_distribution<unsigned>(0, count - 1)(engine);
  });
  TNumberGrid grid;
  for (int deal = 0; deal < 100; ++deal) {
    DealGrid(grid, random);
    ASSERT_TRUE(HoldsEachNumberOnce(grid));
  }
}

TEST(GatherAndRedeal, PicksTheAnsweredColumnSecondAndDealsRowByRow) {
  const TNumberGrid source = ZeroDeal();
  const std::vector<int> col1 = Range(1, 9), col2 = Range(10, 18), col3 = Range(19, 27);
  // The answered column fills items 9 to 17, which are rows 3 to 5 of the target.
  const struct {
    int Answer;
    std::vector<int> Sequence;
  } cases[] = {
      {1, Concat({col2, col1, col3})},
      {2, Concat({col1, col2, col3})},
      {3, Concat({col2, col3, col1})},
  };
  for (const auto& c : cases) {
    TNumberGrid target;
    GatherAndRedeal(source, c.Answer, target);
    EXPECT_EQ(Rows(target), c.Sequence) << "answer " << c.Answer;
  }
  // The source is only read.
  EXPECT_EQ(source.Cells, ZeroDeal().Cells);
}

TEST(RevealedNumber, IsTheMiddleRowOfTheAnsweredColumnEvenForUntruthfulAnswers) {
  const TNumberGrid grid = ZeroDeal();
  // The middle row has index 4, so column c (from 0) of this deal reveals c * 9 + 5.
  EXPECT_EQ(RevealedNumber(grid, 1), 5);
  EXPECT_EQ(RevealedNumber(grid, 2), 14);
  EXPECT_EQ(RevealedNumber(grid, 3), 23);
}

// Storage is column by column, so index / 9 gives the column: index 13 is in column 2. The number
// must be in the grid; a missing one would give 4, which is no valid answer.
int ColumnNumberOf(const TNumberGrid& grid, int number) {
  const auto at = std::find(grid.Cells.begin(), grid.Cells.end(), number) - grid.Cells.begin();
  return static_cast<int>(at) / kRows + 1;
}

// A number at row r of its column becomes item 9 + r in the first gather, so it lands in row 3 + r
// / 3. The second gather makes it item 12 + r / 3, and items 12 to 14 are all in row 4, the row
// revealed. For r = 8 the rows are 8, 5 and 4. The two grids swap roles, so b still holds the
// first gather when both are checked.
bool TruthfulAnswersReveal(const TNumberGrid& dealt, int chosen) {
  TNumberGrid a = dealt;
  TNumberGrid b;
  GatherAndRedeal(a, ColumnNumberOf(a, chosen), b);
  GatherAndRedeal(b, ColumnNumberOf(b, chosen), a);
  return HoldsEachNumberOnce(b) && HoldsEachNumberOnce(a) &&
         RevealedNumber(a, ColumnNumberOf(a, chosen)) == chosen;
}

TEST(Trick, TruthfulAnswersRevealTheChosenNumberFromEveryStartingCell) {
  std::vector<TNumberGrid> deals;
  // The 27 rotations of the pool put every number in every cell once.
  for (int shift = 0; shift < kCellCount; ++shift) {
    TNumberGrid grid;
    for (int i = 0; i < kCellCount; ++i)
      grid.Cells[i] = static_cast<std::uint8_t>((i + shift) % kCellCount + 1);
    deals.push_back(grid);
  }
  std::mt19937 engine(2026);
  TScriptedRandom random([&engine](unsigned count) {
    return std::uniform_int_distribution<unsigned>(0, count - 1)(engine);
  });
  for (int deal = 0; deal < 300; ++deal) {
    // The new grid is filled through the returned reference before another emplace_back can move
    // the elements.
    DealGrid(deals.emplace_back(), random);
  }

  // Indexed by number, then by starting cell; row 0 stays unused because numbers start at 1.
  std::vector<std::vector<bool>> tried(kCellCount + 1, std::vector<bool>(kCellCount));
  for (const TNumberGrid& dealt : deals) {
    for (int chosen = 1; chosen <= kCellCount; ++chosen) {
      ASSERT_TRUE(TruthfulAnswersReveal(dealt, chosen)) << "chosen " << chosen;
      tried[chosen]
           [std::find(dealt.Cells.begin(), dealt.Cells.end(), chosen) - dealt.Cells.begin()] = true;
    }
  }
  // Shows that the deals above really covered all 27 starting cells for each number.
  for (int chosen = 1; chosen <= kCellCount; ++chosen) {
    EXPECT_EQ(std::count(tried[chosen].begin(), tried[chosen].end(), true), kCellCount);
  }
}

}  // namespace
}  // namespace column_trick
