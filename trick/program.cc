#include "trick/program.h"

#include "console/console.h"
#include "console/in_out_error.h"
#include "trick/run_trick.h"

namespace column_trick {

int RunProgram(const TProgramIo& io) {
  TConsole console(io.Input, io.Output);
  try {
    RunTrick(console, io.Random);
    return 0;
  } catch (const EInOutError& error) {
    console.FlushQuietly();
    // A report that cannot be written has nowhere left to be reported.
    static_cast<void>(WriteAll(io.Errors, ErrorReport(error, io.Locale)));
    return 1;
  }
}

}  // namespace column_trick
