// The whole program over its seams: runs the trick and is the one place that
// turns a failure into the error report and the exit status.
#pragma once

#include "console/byte_stream.h"
#include "console/error_report.h"
#include "grid/random_index.h"

namespace column_trick {

struct TProgramIo {
  TByteSource& Input;
  TByteSink& Output;
  TByteSink& Errors;
  TRandomIndex& Random;
  // Asked only when a report is written, so a normal run never pays for
  // looking up the locale.
  TCharset (*ConsoleCharset)();
};

// The exit status: 0 after the closing Enter, 1 after the error report.
int RunProgram(const TProgramIo& io, const char* argv0);

}  // namespace column_trick
