// Binds the program to a Windows console process: its standard handles, the
// clock and the console's code page.
#include <windows.h>

#include "trick/program.h"
#include "windows/ctrl_c.h"
#include "windows/win_report_locale.h"
#include "windows/win_stream.h"

int main() {
  column_trick::WatchCtrlC();
  column_trick::TWinSource input(GetStdHandle(STD_INPUT_HANDLE));
  column_trick::TWinSink output(GetStdHandle(STD_OUTPUT_HANDLE));
  column_trick::TWinSink errors(GetStdHandle(STD_ERROR_HANDLE));
  column_trick::TClockSeededRandom random;
  const column_trick::TWinReportLocale locale;
  return column_trick::RunProgram({input, output, errors, random, locale});
}
