// Binds the program to the process: its standard descriptors, the clock and
// the locale.
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <csignal>

#include "app/fd_stream.h"
#include "app/program.h"

namespace {

column_trick::TCharset LocaleCharset() {
  std::setlocale(LC_CTYPE, "");
  return column_trick::CharsetOfCodeset(nl_langinfo(CODESET));
}

}  // namespace

int main(int /*argc*/, char** argv) {
  // A reader that goes away must give a write error we can report, not kill us.
  std::signal(SIGPIPE, SIG_IGN);

  column_trick::TFdSource input(STDIN_FILENO);
  column_trick::TFdSink output(STDOUT_FILENO);
  column_trick::TFdSink errors(STDERR_FILENO);
  column_trick::TClockSeededRandom random;
  return column_trick::RunProgram({input, output, errors, random, LocaleCharset}, argv[0]);
}
