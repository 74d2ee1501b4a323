// The program bound to a POSIX process: its standard descriptors, and the
// report named after argv[0] in the locale's character set. The deal's random
// source is the caller's, so that a test build can fix the deal.
#pragma once

#include "grid/random_index.h"

namespace column_trick {

int RunPosixProgram(const char* argv0, TRandomIndex& random);

}  // namespace column_trick
