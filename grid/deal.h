// The three operations the trick rests on: the random deal, the gather with the
// answered column in the middle followed by a deal row by row, and the reveal.
#pragma once

#include "grid/number_grid.h"
#include "grid/random_index.h"

namespace column_trick {

// Seeds random, then fills grid in storage order, each cell drawing one of the
// numbers still in the pool.
void DealGrid(TNumberGrid& grid, TRandomIndex& random);

// answer is a column number 1..3. Picks up the columns of source with the
// answered one second and deals them into target row by row.
void GatherAndRedeal(const TNumberGrid& source, int answer, TNumberGrid& target);

// The middle row of the answered column (answer 1..3).
int RevealedNumber(const TNumberGrid& grid, int answer);

}  // namespace column_trick
