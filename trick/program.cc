#include "trick/program.h"

#include <optional>

#include "console/console.h"
#include "console/in_out_error.h"
#include "trick/run_trick.h"

namespace column_trick {

int RunProgram(const TProgramIo& io) {
  // The console's 72 KiB of buffers are the program's own storage, not the
  // stack's: a WebAssembly stack may be as small as 64 KiB. Costs nothing
  // more where the stack would have held them.
  static std::optional<TConsole> place;
  TConsole& console = place.emplace(io.Input, io.Output);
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
