/*
 * Wraps the JavaScript host's input and its two output channels as byte streams for one RunProgram
 * call, then passes on its status.
 */
#include "web/door/program.h"

#include "trick/program.h"
#include "web/door/stream.h"

namespace column_trick {

int RunWebProgram(TRandomIndex& random) {
  TJsSource input;
  TJsSink output(TJsSink::Output);
  TJsSink errors(TJsSink::Errors);
  const TFixedReportLocale locale("column-trick", TCharset::Utf8);
  const int status = RunProgram({input, output, errors, random, locale});
  HandExitStatus(status);
  return status;
}

}  // namespace column_trick
