// The trick from the welcome banner to the closing line, in one fixed order.
#pragma once

#include "console/console.h"
#include "grid/random_index.h"

namespace column_trick {

// Returns after the closing Enter; an input or output failure leaves it by
// EInOutError wherever it happens.
void RunTrick(TConsole& console, TRandomIndex& random);

}  // namespace column_trick
