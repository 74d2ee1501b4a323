#include "posix/program.h"

#include <unistd.h>

#include <csignal>

#include "posix/report_locale.h"
#include "posix/stream.h"
#include "trick/program.h"

namespace column_trick {

int RunPosixProgram(const char* argv0, TRandomIndex& random) {
  // A reader that goes away must give a write error we can report, not kill us.
  std::signal(SIGPIPE, SIG_IGN);

  TFdSource input(STDIN_FILENO);
  TFdSink output(STDOUT_FILENO);
  TFdSink errors(STDERR_FILENO);
  const TPosixReportLocale locale(argv0);
  return RunProgram({input, output, errors, random, locale});
}

}  // namespace column_trick
