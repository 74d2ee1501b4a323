// The program bound to a Windows console process: its standard handles, with
// Ctrl+C watched so that a cancelled read is not taken for the end of input,
// and the report named after the executable in the console's code page. The
// deal's random source is the caller's, so that a test build can fix the
// deal.
#pragma once

#include "grid/random_index.h"

namespace column_trick {

int RunWindowsProgram(TRandomIndex& random);

}  // namespace column_trick
