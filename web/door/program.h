// The program bound to its JavaScript host (see web/door/stream.h): the report
// names the module column-trick and keeps its accents, since the page and
// node's streams are UTF-8. The deal's random source is the caller's, so that
// a test build can fix the deal.
#pragma once

#include "grid/random_index.h"

namespace column_trick {

// Hands the exit status to the host before returning it.
int RunWebProgram(TRandomIndex& random);

}  // namespace column_trick
