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
  const TReportLocale& Locale;
};

// The exit status: 0 after the closing Enter, 1 after the error report. One
// run at a time: the console lives in static storage.
int RunProgram(const TProgramIo& io);

}  // namespace column_trick
