/*
 * Starts the Ctrl+C watch, builds the streams and report locale, then returns RunProgram's status.
 */
#include "windows/program.h"

#include <windows.h>

#include "trick/program.h"
#include "windows/ctrl_c.h"
#include "windows/report_locale.h"
#include "windows/stream.h"

namespace column_trick {

int RunWindowsProgram(TRandomIndex& random) {
  // Comes before the first read, which asks CtrlCPressed about a cancellation.
  WatchCtrlC();
  TWinSource input(GetStdHandle(STD_INPUT_HANDLE));
  TWinSink output(GetStdHandle(STD_OUTPUT_HANDLE));
  TWinSink errors(GetStdHandle(STD_ERROR_HANDLE));
  const TWinReportLocale locale;
  return RunProgram({input, output, errors, random, locale});
}

}  // namespace column_trick
